#include "engine/PowerManager.h"

#include <algorithm>
#include <cmath>

#include "core/IRatioProvider.h"
#include "core/IStatusProvider.h"
#include "core/ISystemVisitor.h"
#include "core/IValueProvider.h"
#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PowerManager::PowerManager(ISimAdapter& adapter, const IRpmProvider& rpm, unsigned engine_number, float rated_hp)
    : m_adapter(adapter)
    , m_rpm_provider(rpm)
    , m_engine_number(engine_number)
    , m_stop_torque(new LinearInterpolation({ { -2000.0f, 800.0f },
                                              { -500.0f, 200.0f },
                                              { -100.0f, 60.0f },
                                              { -10.0f, 10.0f },
                                              { 0.0f, 0.0f },
                                              { 10.0f, -10.0f },
                                              { 100.0f, -60.0f },
                                              { 500.0f, -200.0f },
                                              { 2000.0f, -800.0f } }))
    , m_stop_torque_ias_factor({ { 0.0f, 0.2f }, { 50.0f, 1.0f } })
    , m_rated_power_w(Helpers::hp_to_watts(rated_hp))
    , m_reference_torque(static_cast<double>(rated_hp) * 745.7 /
                         (static_cast<double>(rpm.get_max_rpm()) / 60.0 * 2.0 * 3.14159265358979323846))
{
}

PowerManager::~PowerManager() = default;

void PowerManager::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void PowerManager::on_enable()
{
    m_adapter.set_float(DataId::aircraft2_engine_max_power_limited_watts, 5000.0f);
}

void PowerManager::on_disable()
{
}

void PowerManager::update(float dt)
{
    if (m_adapter.is_sim_paused() || m_adapter.get_int(DataId::operation_prefs_replay_mode) >= 1 ||
        m_adapter.get_int(DataId::operation_override_override_engines) == 0) {
        return;
    }
    float rpm = m_rpm_provider.get_rpm();
    float best = 0.0f;
    for (const IValueProvider* provider : m_best_power_values) {
        best += FiniteValues::or_fallback(provider->get_valueprovider_value(), 0.0f);
    }
    if (m_limit_low_rpm_power) {
        if (rpm < 10.0f && best > 7000.0f) {
            best = 7000.0f;
        } else if (rpm < 100.0f && best > 8000.0f) {
            best = 8000.0f;
        } else if (rpm < 300.0f && best > 9000.0f) {
            best = 9000.0f;
        }
    }
    for (const IRatioProvider* ratio : m_best_power_ratios) {
        best *= ratio->get_ratioprovider_value();
    }
    best = FiniteValues::or_fallback(best, 0.0f);
    m_best_power_w = best;
    m_best_power_ratio = m_rated_power_w != 0.0f ? m_best_power_w / m_rated_power_w : 0.0f;

    float power = best;
    for (const IValueProvider* provider : m_real_power_values) {
        power += FiniteValues::or_fallback(provider->get_valueprovider_value(), 0.0f);
    }
    for (const IRatioProvider* ratio : m_real_power_ratios) {
        power *= ratio->get_ratioprovider_value();
    }
    for (const IStatusProvider* status : m_status_providers) {
        power *= 0.7f + 0.3f * status->get_status();
    }
    power = FiniteValues::or_fallback(power, 0.0f);
    if (static_cast<double>(power) > 1.05 * static_cast<double>(m_rated_power_w)) {
        power = static_cast<float>(1.05 * static_cast<double>(m_rated_power_w));
    }
    m_power_w = power;

    float torque;
    if (power != 0.0f) {
        rpm = std::max(rpm, 1.0f);
        torque = power / Helpers::rpm_to_rads(rpm);
        for (const IRatioProvider* ratio : m_torque_ratios) {
            torque *= ratio->get_ratioprovider_value();
        }
    } else if (m_adapter.get_int(DataId::cockpit2_engine_actuators_prop_mode, static_cast<int>(m_engine_number)) != 0) {
        const float ias = FiniteValues::host_float(m_adapter, DataId::flightmodel_position_indicated_airspeed);
        torque = m_stop_torque->get_y_value(rpm) * m_stop_torque_ias_factor.get_y_value(ias);
    } else {
        torque = spin_down_hold(rpm, dt);
    }
    m_last_rpm = rpm;
    if (m_settle_timer < 3.0f) {
        m_settle_timer += std::max(dt, 0.0f);
    }
    if (static_cast<double>(torque) > 1.1 * m_reference_torque) {
        torque = static_cast<float>(1.1 * m_reference_torque);
    }
    const float k = std::min(dt, 1.0f);
    if (torque > m_torque && rpm >= 0.0f && rpm <= 20.0f) {
        torque = m_torque + k * (torque - m_torque) * 0.15f;
    } else if (torque > m_torque && rpm > 20.0f && rpm < 100.0f) {
        torque = m_torque + k * (torque - m_torque) * 0.08f;
    }
    m_torque = FiniteValues::or_fallback(torque, m_torque);
    m_adapter.set_float(DataId::flightmodel_engine_engn_trq, static_cast<int>(m_engine_number), m_torque);
}

float PowerManager::spin_down_hold(float rpm, float dt) const
{
    if (m_settle_timer <= 2.0f || std::fabs(rpm) <= 1e-16f) {
        return 0.001f;
    }
    // Without time there is no rate: the torque stays.
    if (!(dt > 0.0f)) {
        return m_torque;
    }
    const float rate = (rpm - m_last_rpm) / dt;
    const float limit = rpm < 100.0f ? -rpm : -300.0f;
    const float step = std::fabs(rpm) > 0.1f ? 10.0f : 0.1f;
    float torque;
    if (rate < limit) {
        torque = m_torque + step;
    } else if (rate > limit) {
        torque = m_torque - step;
    } else {
        torque = 0.001f;
    }
    if (rpm < 0.1f) {
        torque += 2.0f;
    }
    return torque;
}

void PowerManager::add_best_power_value_provider(const IValueProvider& provider) { m_best_power_values.push_back(&provider); }
void PowerManager::add_best_power_ratio_provider(const IRatioProvider& provider) { m_best_power_ratios.push_back(&provider); }
void PowerManager::add_real_power_value_provider(const IValueProvider& provider) { m_real_power_values.push_back(&provider); }
void PowerManager::add_real_power_ratio_provider(const IRatioProvider& provider) { m_real_power_ratios.push_back(&provider); }
void PowerManager::add_torque_ratio_provider(const IRatioProvider& provider) { m_torque_ratios.push_back(&provider); }
void PowerManager::add_status_provider(const IStatusProvider& provider) { m_status_providers.push_back(&provider); }

void PowerManager::set_stoptorque(Points points)
{
    m_stop_torque.reset(new LinearInterpolation(std::move(points)));
}

void PowerManager::set_limit_low_rpm_power(bool limit) { m_limit_low_rpm_power = limit; }
float PowerManager::get_current_power_hp() const { return m_power_w / 745.7f; }
float PowerManager::get_current_best_power_hp() const { return m_best_power_w / 745.7f; }
float PowerManager::get_current_power_ratio() const { return m_rated_power_w != 0.0f ? m_power_w / m_rated_power_w : 0.0f; }
float PowerManager::get_current_best_power_ratio() const { return m_best_power_ratio; }
float PowerManager::get_torque() const { return m_torque; }
unsigned PowerManager::get_engine_number() const { return m_engine_number; }

} // namespace ZYR
