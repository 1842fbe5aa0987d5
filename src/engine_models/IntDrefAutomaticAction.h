#pragma once

#include "engine_models/OneWayAutomaticAction.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// Writes one int host item; optionally passed over while it already holds the value.
class IntDrefAutomaticAction : public OneWayAutomaticAction
{
public:
    IntDrefAutomaticAction(ISimAdapter& adapter, DataId id, int value, float delay);
    ~IntDrefAutomaticAction() override;

    void update_action(float dt) override;
    bool is_active() const override;
    void set_skip_if_active(bool skip);

private:
    ISimAdapter& mSim;
    DataId mId;
    int mValue;
    bool mSkipIfSet = false;
};

} // namespace ZYR
