#include "engine/RetardedFuelFlow.h"

#include <algorithm>
#include <cmath>

#include "core/IManifoldPressureProvider.h"
#include "engine/FiniteValues.h"

namespace ZYR {

namespace {

// At least one sample, so that no delay still reads a history.
std::size_t history_length(unsigned seconds)
{
    return std::max<std::size_t>(1, static_cast<std::size_t>(seconds) * 10);
}

} // namespace

RetardedFuelFlow::RetardedFuelFlow(const IValueProvider& flow, const IManifoldPressureProvider& map, unsigned seconds)
    : m_flow(flow)
    , m_map(map)
    , m_history(history_length(seconds), 0.0f)
    , m_delay_curve({ { 10.0f, static_cast<float>(history_length(seconds) - 1) }, { 17.0f, 0.0f } })
{
}

RetardedFuelFlow::~RetardedFuelFlow() = default;

void RetardedFuelFlow::update(float dt)
{
    m_since_sample_s += dt;
    if (m_since_sample_s > 1.0f / m_sample_rate_hz) {
        m_since_sample_s = 0.0f;
        std::rotate(m_history.rbegin(), m_history.rbegin() + 1, m_history.rend());
        m_history[0] = FiniteValues::or_fallback(m_flow.get_valueprovider_value(), 0.0f);
    }
}

float RetardedFuelFlow::get_valueprovider_value() const
{
    const float index = m_delay_curve.get_y_value(FiniteValues::or_fallback(m_map.get_map(), 0.0f));
    const std::size_t i = std::min(m_history.size() - 1, static_cast<std::size_t>(std::max(0.0f, index)));
    return std::max(m_flow.get_valueprovider_value(), m_history[i]);
}

} // namespace ZYR
