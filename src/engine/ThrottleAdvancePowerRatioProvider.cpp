/*
 * Sums the throttle's movements and bleeds the sum away at a constant rate, giving a power factor
 * around 1.
 */
#include "engine/ThrottleAdvancePowerRatioProvider.h"

#include "engine/FiniteValues.h"
#include "engine/IThrottleDataProvider.h"

namespace ZYR {

ThrottleAdvancePowerRatioProvider::ThrottleAdvancePowerRatioProvider(const IThrottleDataProvider& throttle, float gain,
                                                                     float decay_per_s)
    : mThrottle(throttle)
    , mGain(gain)
    , mDecayPerS(decay_per_s)
{
}

ThrottleAdvancePowerRatioProvider::~ThrottleAdvancePowerRatioProvider() = default;

float ThrottleAdvancePowerRatioProvider::get_ratioprovider_value() const
{
    return 1.0f + mGain * mAdvance;
}

void ThrottleAdvancePowerRatioProvider::update(float dt)
{
    const float t = FiniteValues::or_fallback(mThrottle.get_commanded_throttle_ratio(), 0.0f);
    // The first update only records the lever, so a throttle already open causes no surge.
    if (mLastThrottle <= -1.0f) {
        mLastThrottle = t;
        return;
    }
    // Opening from 0.2 to 0.7 adds 0.5, which with a gain of 0.1 gives a factor of 1.05 before
    // decay.
    mAdvance += t - mLastThrottle;
    // The step may cross zero and come back; it is not held there.
    if (mAdvance < -0.001f) {
        mAdvance += dt * mDecayPerS;
    } else if (mAdvance > 0.001f) {
        mAdvance -= dt * mDecayPerS;
    } else {
        // Within 0.001 of zero the remainder is dropped.
        mAdvance = 0.0f;
    }
    mAdvance = FiniteValues::or_fallback(mAdvance, 0.0f);
    mLastThrottle = t;
}

} // namespace ZYR
