#include "engine/StarterLinearSpeedUpdater.h"

#include "engine/Starter.h"

namespace ZYR {

StarterLinearSpeedUpdater::StarterLinearSpeedUpdater(const Starter& starter, float heat_time_s, float fade_time_s,
                                                     float recover_time_s)
    : m_starter(starter)
    , m_heat_time_s(heat_time_s)
    , m_fade_time_s(fade_time_s)
    , m_recover_time_s(recover_time_s)
{
}

StarterLinearSpeedUpdater::~StarterLinearSpeedUpdater() = default;

void StarterLinearSpeedUpdater::update(float dt)
{
    if (m_starter.is_running()) {
        m_heat += dt / m_heat_time_s;
    } else if (m_heat > 0.0f) {
        m_heat -= dt / m_recover_time_s;
    } else {
        m_heat = 0.0f;
    }
}

double StarterLinearSpeedUpdater::get_value_diff(float dt) const
{
    if (m_starter.is_running() && m_heat > 1.0f) {
        return -dt / m_fade_time_s;
    }
    return dt / m_recover_time_s;
}

} // namespace ZYR
