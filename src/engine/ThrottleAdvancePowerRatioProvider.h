#pragma once

#include "core/IRatioProvider.h"
#include "core/IUpdate.h"

namespace ZYR {

class IThrottleDataProvider;

// The short surge after the throttle opens and the dip after it closes.
class ThrottleAdvancePowerRatioProvider : public IRatioProvider, public IUpdate
{
public:
    ThrottleAdvancePowerRatioProvider(const IThrottleDataProvider& throttle, float gain, float decay_per_s);
    ~ThrottleAdvancePowerRatioProvider() override;

    float get_ratioprovider_value() const override;
    void update(float dt) override;

private:
    const IThrottleDataProvider& mThrottle;
    float mLastThrottle = -1.0f;
    float mAdvance = 0.0f;
    float mGain;
    float mDecayPerS;
};

} // namespace ZYR
