#pragma once

#include "engine_models/OneWayAutomaticAction.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// Writes one element of a float array host item.
class FloatvDrefAutomaticAction : public OneWayAutomaticAction
{
public:
    FloatvDrefAutomaticAction(ISimAdapter& adapter, DataId id, float value, int index, float delay);
    ~FloatvDrefAutomaticAction() override;

    void update_action(float dt) override;

private:
    ISimAdapter& mSim;
    DataId mId;
    float mValue;
    int mIndex;
};

} // namespace ZYR
