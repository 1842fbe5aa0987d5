#include "avionics/LiquidWave.h"

#include <algorithm>
#include <cmath>

#include "core/LinearInterpolation.h"
#include "core/Random.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LiquidWave::LiquidWave(const ISimAdapter& adapter)
    : m_fill_curve(new LinearInterpolation({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}))
    , m_adapter(adapter)
{
    for (int i = 0; i < POOL_SIZE; ++i) {
        m_free[static_cast<std::size_t>(i)] = i;
    }
}

LiquidWave::~LiquidWave() = default;

float LiquidWave::get_wave_ratio(float time_left, float amplitude) const
{
    return time_left / m_wave_life * amplitude;
}

float LiquidWave::get_wave_ratio(const wave_t& wave) const { return get_wave_ratio(wave.time_left, wave.amplitude); }

void LiquidWave::start_wave(float excitation)
{
    int record = -1;
    if (m_free_count > 0) {
        record = m_free[0];
        std::copy(m_free.begin() + 1, m_free.begin() + m_free_count, m_free.begin());
        --m_free_count;
    } else if (excitation > get_wave_ratio(m_pool[static_cast<std::size_t>(m_active[0])])) {
        // The pool is in use: the oldest wave starts again if the new one is stronger.
        record = m_active[0];
        std::copy(m_active.begin() + 1, m_active.begin() + m_active_count, m_active.begin());
        --m_active_count;
    }
    if (record < 0) {
        return;
    }
    wave_t& wave = m_pool[static_cast<std::size_t>(record)];
    wave.time_left = m_wave_life;
    wave.amplitude = excitation;
    wave.phase = static_cast<float>(Random::draw() % static_cast<unsigned>(m_wave_life));
    wave.period = m_period_base * 0.5f
                  + static_cast<float>(Random::draw() % static_cast<unsigned>(m_period_base * 50.0f)) / 100.0f;
    m_active[static_cast<std::size_t>(m_active_count++)] = record;
}

void LiquidWave::update(float dt)
{
    if (m_adapter.is_sim_paused()) {
        return;
    }
    dt = std::min(1.0f / 30.0f, std::max(0.0f, dt));
    m_warmup_timer += dt;
    if (m_warmup_timer > m_wave_life) {
        m_warmup_timer = 0.0f;
    }
    const float normal = m_adapter.get_float(DataId::flightmodel_forces_g_nrml);
    const float axial = m_adapter.get_float(DataId::flightmodel_forces_g_axil);
    const float side = m_adapter.get_float(DataId::flightmodel_forces_g_side);
    float excitation = 0.0f;
    // No time passed: no wave, rather than a division by zero.
    if (m_warmup_timer >= 0.0f && dt > 0.0f) {
        excitation = (std::fabs(normal - m_last_normal) * m_normal_factor + std::fabs(axial - m_last_axial) * m_axial_factor
                      + std::fabs(side - m_last_side) * m_side_factor)
                     / 3.0f / dt;
        excitation = std::isfinite(excitation) ? std::min(1.0f, std::max(0.0f, excitation)) : 0.0f;
    }
    m_last_normal = normal;
    m_last_axial = axial;
    m_last_side = side;
    if (excitation > 0.01f) {
        start_wave(excitation);
    }
    while (m_active_count > 0 && m_pool[static_cast<std::size_t>(m_active[0])].time_left <= 0.0f) {
        m_free[static_cast<std::size_t>(m_free_count++)] = m_active[0];
        std::copy(m_active.begin() + 1, m_active.begin() + m_active_count, m_active.begin());
        --m_active_count;
    }
    if (m_active_count == 0) {
        m_slosh_ratio = 0.0f;
        return;
    }
    const double fill = m_fill_curve->get_y_value(m_fill_ratio);
    double sum = 0.0;
    for (int i = 0; i < m_active_count; ++i) {
        wave_t& wave = m_pool[static_cast<std::size_t>(m_active[static_cast<std::size_t>(i)])];
        sum += get_wave_ratio(wave)
               * std::cos((m_wave_life - wave.time_left + wave.phase) / wave.period * 2.0 * 3.14159265359) * fill;
        wave.time_left -= dt;
    }
    m_slosh_ratio = static_cast<float>(std::min(1.0, std::max(0.0, sum)));
}

float LiquidWave::get_ratioprovider_value() const { return m_slosh_ratio; }

void LiquidWave::set_g_factors(float normal, float axial, float side)
{
    m_normal_factor = normal;
    m_axial_factor = axial;
    m_side_factor = side;
}

void LiquidWave::set_liquid_quantity_ratio(float ratio) { m_fill_ratio = std::isfinite(ratio) ? ratio : 0.0f; }

int LiquidWave::get_active_count() const { return m_active_count; }

const LiquidWave::wave_t& LiquidWave::get_active(int index) const
{
    return m_pool[static_cast<std::size_t>(m_active[static_cast<std::size_t>(index)])];
}

} // namespace ZYR
