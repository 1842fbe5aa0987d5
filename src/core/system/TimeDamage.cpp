/*
 * Tracks a system's running time and reports a loss of condition once that time passes a
 * threshold. The counter moves in update alone, so get_value_diff, which reads it, is as fresh as
 * the last update.
 */
#include "core/system/TimeDamage.h"

#include "core/system/SimulationState.h"
#include "core/system/System.h"

namespace ZYR {

TimeDamage::TimeDamage(const System& system, const ISimAdapter& adapter, float threshold_s, float seconds)
    : m_adapter(adapter)
    , m_system(system)
    , m_threshold(threshold_s)
    , m_seconds(seconds)
{
}

TimeDamage::~TimeDamage() = default;

void TimeDamage::update(float dt)
{
    // A stop winds the running stretch back at the same rate instead of resetting it.
    if (m_system.is_running()) {
        m_counter += dt;
    } else if (m_counter > 0.0f) {
        m_counter -= dt;
    } else {
        m_counter = 0.0f;
    }
}

double TimeDamage::get_value_diff(float dt) const
{
    if (!SimulationState::damages_act(m_adapter)) {
        return 0.0;
    }
    if (m_counter > m_threshold && m_system.is_running()) {
        // Dividing by m_seconds spreads a loss of 1.0 over that many seconds: with 100, a frame of
        // 0.02 s gives -0.0002.
        return -dt / m_seconds;
    }
    return 0.0;
}

const char* TimeDamage::get_description() const
{
    return "Time based damage";
}

float TimeDamage::get_counter() const
{
    return m_counter;
}

} // namespace ZYR
