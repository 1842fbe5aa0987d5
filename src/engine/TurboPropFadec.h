#pragma once

#include "core/IActivated.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class GeneralSettings;
class ISimAdapter;
class ITT;

// The turboprop's engine control: takes the throttle from the host and drives the
// throttle use so that N1 follows the power lever, cutting back above the torque limit
// and, by its limiter type, above the ITT limit.
class TurboPropFadec : public IUpdate, public IActivated
{
public:
    enum ITTLimiterType {
        ALWAYS_LIMIT = 0,
        LIMIT_BY_SETTING = 1,
        NEVER_LIMIT = 2
    };

    TurboPropFadec(ISimAdapter& adapter, const ITT& itt, const GeneralSettings& settings);
    ~TurboPropFadec() override;

    void update(float dt) override;
    void on_enable() override;
    void on_disable() override;

    void set_itt_limit_c(float limit_c, ITTLimiterType type);
    void set_torque_limit_lbs(float limit);
    float get_throttle_use() const;

private:
    bool itt_limited() const;

    ISimAdapter& mAdapter;
    const ITT& mItt;
    const GeneralSettings& mSettings;
    LinearInterpolation mAirN1Curve;
    LinearInterpolation mGroundN1Curve;
    LinearInterpolation mGroundBetaN1Curve;
    ITTLimiterType mIttLimiterType = NEVER_LIMIT;
    float mThrottleUse = 0.0f;
    float mIttLimitC = 0.0f;
    float mTorqueLimit = 0.0f;
};

} // namespace ZYR
