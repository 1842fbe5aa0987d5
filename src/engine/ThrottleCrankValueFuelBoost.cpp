/*
 * Turns a rise of the throttle between two updates into a fuel value scaled by the mixture lever.
 */
#include "engine/ThrottleCrankValueFuelBoost.h"

#include "engine/FiniteValues.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/IThrottleDataProvider.h"

namespace ZYR {

ThrottleCrankValueFuelBoost::ThrottleCrankValueFuelBoost(const IThrottleDataProvider& throttle,
                                                         const IMixtureDataProvider& mixture, float min, float max)
    : mThrottle(throttle)
    , mMixture(mixture)
    , mMin(min)
    , mMax(max)
{
}

ThrottleCrankValueFuelBoost::~ThrottleCrankValueFuelBoost() = default;

void ThrottleCrankValueFuelBoost::update(float)
{
    // A reading that is not finite repeats the last one and so counts as no movement.
    const float thr = FiniteValues::or_fallback(mThrottle.get_commanded_throttle_ratio(), mLastThrottle);
    const float m = mMixture.get_commanded_mixture_ratio();
    if (thr > mLastThrottle && thr > 0.3f) {
        // With min 1, max 3 and mixture 0.5, going from 0.4 to 0.6 gives 2 * 0.2 = 0.4.
        mValue = FiniteValues::or_fallback((mMin + (mMax - mMin) * m) * (thr - mLastThrottle), 0.0f);
    } else {
        mValue = 0.0f;
    }
    mLastThrottle = thr;
}

float ThrottleCrankValueFuelBoost::get_valueprovider_value() const
{
    return mValue;
}

} // namespace ZYR
