#pragma once

#include "core/IActivated.h"
#include "engine/IMinThrottleRatioRequest.h"
#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class ISimAdapter;

// Holds the engine's host throttle lever at its ratio from the step until a later
// step disables the request.
class ThrottleAutomaticAction : public OneWayAutomaticAction, public IMinThrottleRatioRequest, public IActivated
{
public:
    ThrottleAutomaticAction(ISimAdapter& adapter, unsigned engine, float ratio);
    ~ThrottleAutomaticAction() override;

    void update_action(float dt) override;
    // While enabled it also writes the ratio to the host lever on every poll.
    float get_min_allowed_throttle_ratio() const override;
    void on_enable() override;
    void on_disable() override;

private:
    ISimAdapter& mSim;
    unsigned mEngine;
    float mRatio;
    bool mEnabled = false;
};

} // namespace ZYR
