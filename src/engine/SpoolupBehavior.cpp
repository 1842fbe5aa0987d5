#include "engine/SpoolupBehavior.h"

#include <cmath>

#include "engine/Cylinders.h"
#include "host/ISimAdapter.h"

namespace ZYR {

SpoolupBehavior::SpoolupBehavior(const ISimAdapter& adapter, const Cylinders& cylinders, float duration_s,
                                 float amplitude)
    : m_sim(adapter)
    , m_cylinders(cylinders)
    , m_duration_s(duration_s)
    , m_amplitude(amplitude)
{
}

SpoolupBehavior::~SpoolupBehavior() = default;

void SpoolupBehavior::update(float)
{
    const float t = static_cast<float>(m_sim.get_elapsed_time());
    const float rpm = m_cylinders.get_rpm();
    const bool running = m_cylinders.is_running();
    const bool started_now = running && rpm > 400.0f;
    const bool stopped = !running && rpm < 100.0f;
    if (m_started) {
        if (stopped) {
            m_start_time = -1.0f;
            m_started = false;
        }
    } else if (started_now) {
        m_started = true;
        m_start_time = t;
    }
    if (m_start_time <= -1.0f || t - m_start_time > m_duration_s || !(m_duration_s > 0.0f)) {
        m_min_throttle = 0.0f;
    } else {
        m_min_throttle = m_amplitude * std::sin(3.14159265358979f * (t - m_start_time) / m_duration_s);
    }
}

float SpoolupBehavior::get_min_allowed_throttle_ratio() const
{
    return m_min_throttle;
}

} // namespace ZYR
