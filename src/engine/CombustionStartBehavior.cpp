#include "engine/CombustionStartBehavior.h"

#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

CombustionStartBehavior::CombustionStartBehavior(ISimAdapter& adapter, const Cylinders& cylinders)
    : m_sim(adapter)
    , m_cylinders(cylinders)
    , m_default_startup_length([&cylinders] {
        // 5 s for heads at or below 0 C, none at 100 C.
        return (1.0f - Helpers::limit_between(cylinders.get_cht_c(), 0.0f, 100.0f) / 100.0f) * 5.0f;
    })
    , m_startup_length(&m_default_startup_length)
{
}

CombustionStartBehavior::~CombustionStartBehavior() = default;

void CombustionStartBehavior::set_startup_length_valueprovider(const IValueProvider& provider)
{
    m_startup_length = &provider;
}

void CombustionStartBehavior::set_isteresis_rpm(float low, float high)
{
    m_hysteresis_low_rpm = low;
    m_hysteresis_high_rpm = high;
}

void CombustionStartBehavior::set_pops_length_s(float min, float max)
{
    m_min_pop_length_s = min;
    m_max_pop_length_s = max;
}

float CombustionStartBehavior::get_pop_ratio() const
{
    return m_pop_ratio;
}

void CombustionStartBehavior::update(float dt)
{
    const float t = static_cast<float>(m_sim.get_elapsed_time());
    const float rpm = m_cylinders.get_rpm();
    if (m_started && rpm < m_hysteresis_low_rpm) {
        m_start_time = -1.0f;
        m_started = false;
    }
    if (!m_started && rpm > m_hysteresis_high_rpm) {
        m_started = true;
        m_start_time = t;
        m_window_length_s = FiniteValues::or_fallback(m_startup_length->get_valueprovider_value(), 0.0f);
    }
    m_popping = false;
    if (t > m_start_time + m_window_length_s) {
        m_pop_ratio = 0.0f;
        return;
    }
    if (m_pop_remaining_s <= 0.0f && m_window_length_s > 0.0f) {
        m_pop_ratio = 1.0f - (t - m_start_time) / m_window_length_s;
        const float length = m_min_pop_length_s + (m_max_pop_length_s - m_min_pop_length_s) * m_pop_ratio;
        m_next_pop_time = t + length;
        m_pop_remaining_s = length;
    } else if (t > m_next_pop_time && m_pop_remaining_s > 0.0f) {
        m_popping = true;
        m_pop_remaining_s -= dt;
    }
}

float CombustionStartBehavior::get_ratioprovider_value() const
{
    return m_cylinders.get_rpm() < 1500.0f && m_popping ? 0.01f : 1.0f;
}

} // namespace ZYR
