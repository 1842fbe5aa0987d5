#pragma once

#include "engine_models/OneWayAutomaticAction.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// Writes one element of an int array host item.
class IntvDrefAutomaticAction : public OneWayAutomaticAction
{
public:
    IntvDrefAutomaticAction(ISimAdapter& adapter, DataId id, int value, int index, float delay);
    ~IntvDrefAutomaticAction() override;

    void update_action(float dt) override;

private:
    ISimAdapter& mSim;
    DataId mId;
    int mValue;
    int mIndex;
};

} // namespace ZYR
