#include "engine/ThrottleMapProvider.h"

#include <algorithm>

#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"
#include "engine/IThrottleDataProvider.h"

namespace ZYR {

ThrottleMapProvider::ThrottleMapProvider(ISimAdapter&, const IValueProvider& upstream,
                                         const IThrottleDataProvider& throttle, const IRpmProvider& rpm)
    : m_upstream(upstream)
    , m_throttle(throttle)
    , m_rpm_provider(rpm)
    , m_rpm_map_term({ { 0.0f, 8.0f }, { 1500.0f, 4.0f }, { rpm.get_max_rpm(), 0.0f } })
{
}

ThrottleMapProvider::~ThrottleMapProvider() = default;

void ThrottleMapProvider::set_min_map(float map)
{
    m_min_map = map;
}

float ThrottleMapProvider::get_valueprovider_value() const
{
    const float u = m_upstream.get_valueprovider_value();
    const float t = FiniteValues::or_fallback(m_throttle.get_real_throttle_ratio(), 0.0f);
    const float x = m_min_map + (u - m_min_map) * t;
    return std::min(u, x + m_rpm_map_term.get_y_value(m_rpm_provider.get_rpm()));
}

} // namespace ZYR
