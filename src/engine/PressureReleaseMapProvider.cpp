/*
 * Subtracts a gradually growing release from an upstream pressure; updates move the release, while
 * the getter reads the upstream afresh.
 */
#include "engine/PressureReleaseMapProvider.h"

#include "engine/FiniteValues.h"

namespace ZYR {

PressureReleaseMapProvider::PressureReleaseMapProvider(const IValueProvider& upstream, float threshold,
                                                       float time_constant)
    : mUpstream(upstream)
    , mThreshold(threshold)
    , mTimeConstant(time_constant)
{
}

PressureReleaseMapProvider::~PressureReleaseMapProvider() = default;

float PressureReleaseMapProvider::get_valueprovider_value() const
{
    return mUpstream.get_valueprovider_value() - mRelease;
}

void PressureReleaseMapProvider::update(float dt)
{
    const float u = mUpstream.get_valueprovider_value();
    if (u > mThreshold) {
        // At 50 over a threshold of 40, dt 0.1 and time constant 2 raise the release from 0 to
        // 0.5, so 49.5 passes.
        mRelease += (u - mThreshold - mRelease) * dt / mTimeConstant;
        mRelease = FiniteValues::or_fallback(mRelease, 0.0f);
    } else {
        // Dropped at once, so the next excess passes whole again.
        mRelease = 0.0f;
    }
}

} // namespace ZYR
