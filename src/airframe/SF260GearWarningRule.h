#pragma once

#include "airframe/EnginePartsVisitor.h"
#include "airframe/GearIndicatorRule.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISystemVisitable;
class ISimAdapter;
class RetractableLandingGear;

// The SF260's gear warning: steady while the gear travels at high power with
// flaps out, pulsed (0.3 s on in every 0.65 s) at low power with the gear not
// down and locked.
class SF260GearWarningRule : public GearIndicatorRule, public IUpdate, public EnginePartsVisitor
{
public:
    SF260GearWarningRule(const ISimAdapter& adapter, ISystemVisitable& engine, const RetractableLandingGear& gear,
                         bool steady_in_transit);
    ~SF260GearWarningRule() override;

    bool is_active() const override;
    bool is_running() const override;
    void update(float dt) override;

private:
    const ISimAdapter& mSimAdapter;
    const RetractableLandingGear& mGear;
    float mCycle = 0.0f;
    bool mActive = false;
    bool mRunning = false;
    bool mSteadyInTransit;
};

} // namespace ZYR
