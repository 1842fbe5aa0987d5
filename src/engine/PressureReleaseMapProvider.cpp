#include "engine/PressureReleaseMapProvider.h"

#include "engine/FiniteValues.h"

namespace ZYR {

PressureReleaseMapProvider::PressureReleaseMapProvider(const IValueProvider& upstream, float threshold,
                                                       float time_constant)
    : m_upstream(upstream)
    , m_threshold(threshold)
    , m_time_constant(time_constant)
{
}

PressureReleaseMapProvider::~PressureReleaseMapProvider() = default;

float PressureReleaseMapProvider::get_valueprovider_value() const
{
    return m_upstream.get_valueprovider_value() - m_release;
}

void PressureReleaseMapProvider::update(float dt)
{
    const float u = m_upstream.get_valueprovider_value();
    if (u > m_threshold) {
        m_release += (u - m_threshold - m_release) * dt / m_time_constant;
        m_release = FiniteValues::or_fallback(m_release, 0.0f);
    } else {
        m_release = 0.0f;
    }
}

} // namespace ZYR
