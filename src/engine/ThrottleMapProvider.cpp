/*
 * Blends from the minimum pressure towards the upstream value by the real throttle ratio, adds an
 * rpm term and caps the sum at upstream; nothing is cached between calls.
 */
#include "engine/ThrottleMapProvider.h"

#include <algorithm>

#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"
#include "engine/IThrottleDataProvider.h"

namespace ZYR {

ThrottleMapProvider::ThrottleMapProvider(ISimAdapter&, const IValueProvider& upstream,
                                         const IThrottleDataProvider& throttle, const IRpmProvider& rpm)
    : mUpstream(upstream)
    , mThrottle(throttle)
    , mRpmProvider(rpm)
    , mRpmMapTerm({{0.0f, 8.0f}, {1500.0f, 4.0f}, {rpm.get_max_rpm(), 0.0f}})
{
}

ThrottleMapProvider::~ThrottleMapProvider() = default;

void ThrottleMapProvider::set_min_map(float map)
{
    mMinMap = map;
}

float ThrottleMapProvider::get_valueprovider_value() const
{
    const float u = mUpstream.get_valueprovider_value();
    const float t = FiniteValues::or_fallback(mThrottle.get_real_throttle_ratio(), 0.0f);
    // With upstream 30, minimum 2 and ratio 0.5 this gives 16; at 750 rpm the curve adds 6, so 22
    // is returned.
    const float x = mMinMap + (u - mMinMap) * t;
    return std::min(u, x + mRpmMapTerm.get_y_value(mRpmProvider.get_rpm()));
}

} // namespace ZYR
