#include "engine/CarburettorIcePowerRatioProvider.h"

#include <cmath>

#include "core/Random.h"
#include "engine/Carburettor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// A draw below x: the remainder of the draw divided by x.
float random_below(double x)
{
    if (!(x > 0.0)) {
        return 0.0f;
    }
    return static_cast<float>(std::fmod(static_cast<double>(Random::draw()), x));
}

} // namespace

CarburettorIcePowerRatioProvider::CarburettorIcePowerRatioProvider(const ISimAdapter& adapter,
                                                                   const Carburettor& carburettor)
    : m_sim(adapter)
    , m_carburettor(carburettor)
{
}

CarburettorIcePowerRatioProvider::~CarburettorIcePowerRatioProvider() = default;

float CarburettorIcePowerRatioProvider::get_ratioprovider_value() const
{
    return m_ratio;
}

void CarburettorIcePowerRatioProvider::update(float dt)
{
    if (m_sim.is_sim_paused()) {
        return;
    }
    const float t = static_cast<float>(m_sim.get_elapsed_time());
    const float ice = m_carburettor.get_icing_ratio();
    const float heat = m_carburettor.get_heat_ratio();
    float target = 1.0f;
    if (ice <= 0.0f) {
        m_next_stumble_time = -1.0f;
        m_stumble_remaining_s = -1.0f;
        if (m_pending_delay_s <= 0.0f) {
            m_pending_delay_s = static_cast<float>(Random::draw() % 4 + 1);
        }
    } else {
        if (m_stumble_remaining_s <= 0.0f) {
            bool scheduled = false;
            if (ice > 0.5f && heat <= 0.0f) {
                m_next_stumble_time = t + 1.0f + random_below((1.0 - ice) * 6.0);
                scheduled = true;
            } else if (heat > 0.0f) {
                m_next_stumble_time = t + 0.25f + random_below((1.0 - ice) * 5.0);
                if (m_pending_delay_s > 0.0f) {
                    m_next_stumble_time += m_pending_delay_s;
                    m_pending_delay_s = 0.0f;
                }
                scheduled = true;
            }
            if (scheduled) {
                m_stumble_remaining_s = 0.1f + random_below(ice * 0.1);
            }
        }
        if (t > m_next_stumble_time && m_stumble_remaining_s > 0.0f) {
            m_stumble_remaining_s -= dt;
            if (m_stumble_remaining_s > 0.0f) {
                target = 0.35f;
            } else {
                m_next_stumble_time = -1.0f;
                m_stumble_remaining_s = -1.0f;
            }
        }
    }
    if (m_ratio > target) {
        m_ratio += (target - m_ratio) * dt * 20.0f;
        if (m_ratio < target) {
            m_ratio = target;
        }
    } else {
        m_ratio += (target - m_ratio) * dt * 0.75f;
    }
    if (!std::isfinite(m_ratio)) {
        m_ratio = target;
    }
}

} // namespace ZYR
