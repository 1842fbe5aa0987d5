#include "avionics/PulseLights.h"

#include <algorithm>
#include <cmath>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/MaintenanceAction.h"
#include "core/System.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const char* const mActiveKey = "systems.PulseLights.active";

} // namespace

PulseLights::PulseLights(const ISimAdapter& adapter, const IRatioProvider& power)
    : m_adapter(adapter)
    , m_power(power)
    , m_switch_action(new MaintenanceAction(adapter, [this] {
        m_mounted = !m_mounted;
        return true;
    }))
{
    MaintenanceAction& job = *m_switch_action;
    job.set_time_callback([] { return System::wall_time(); });
    job.set_id("systems.PulseLights.action");
    job.set_item_label("Pulse Lights");
    job.set_action_label_callback([](std::string& text) { text = "Switch"; });
    job.set_description_callback(
        [this](std::string& text) { text = m_mounted ? "Mount factory lights" : "Mount pulse lights"; });
    job.set_status_string_callback(
        [this](std::string& text) { text = m_mounted ? "Pulse lights in use" : "Factory lights in use"; });
    job.set_price_callback([this] { return m_mounted ? 250.0f : 500.0f; });
    job.set_required_minutes(120);
    job.set_group_id(40);
    job.set_availability_callback([] { return true; });
    job.set_urgent_callback([] { return false; });
}

PulseLights::~PulseLights() = default;

void PulseLights::read_host(LightCopy& lamp, int animation_id, int brightness_id) const
{
    if (m_adapter.get_float_array(static_cast<DataId>(animation_id), lamp.target_animation.data(), 0,
                                  ANIMATION_SIZE)
        != ANIMATION_SIZE) {
        lamp.target_animation.fill(0.0f);
    }
    lamp.target_brightness.fill(0.0f);
    if (m_adapter.get_float_array(static_cast<DataId>(brightness_id), lamp.target_brightness.data(), 0, 4) != 4) {
        lamp.target_brightness.fill(0.0f);
    }
    // A peer's NaN stays out of the published copies.
    for (float& value : lamp.target_animation) {
        value = std::isfinite(value) ? value : 0.0f;
    }
    for (float& value : lamp.target_brightness) {
        value = std::isfinite(value) ? value : 0.0f;
    }
}

void PulseLights::smooth(float* values, const float* targets, int count, float k)
{
    for (int i = 0; i < count; ++i) {
        values[i] += k * (targets[i] - values[i]);
    }
}

void PulseLights::smooth_to_zero(float* values, int count, float k)
{
    for (int i = 0; i < count; ++i) {
        values[i] -= k * values[i];
    }
}

void PulseLights::update(float dt)
{
    if (m_adapter.is_sim_paused()) {
        return;
    }
    m_switch_action->update(dt);
    read_host(m_landing, DataId::graphics_animation_lights_airplane_landing_light,
              DataId::flightmodel2_lights_landing_lights_brightness_ratio);
    read_host(m_taxi, DataId::graphics_animation_lights_airplane_taxi_light,
              DataId::flightmodel2_lights_taxi_lights_brightness_ratio);
    const float k = std::min(0.25f, std::max(0.0f, dt)) * 4.0f;
    const bool landing_on = m_adapter.get_int(DataId::cockpit2_switches_landing_lights_on) != 0;
    const bool taxi_on = m_adapter.get_int(DataId::cockpit2_switches_taxi_light_on) != 0;
    if (m_mounted && landing_on && taxi_on) {
        m_cycle_timer += dt;
        if (m_cycle_timer > 2.0f) {
            m_cycle_timer = 0.0f;
        }
        LightCopy& lit = m_cycle_timer < 1.0f ? m_landing : m_taxi;
        LightCopy& dark = m_cycle_timer < 1.0f ? m_taxi : m_landing;
        smooth(lit.brightness.data(), lit.target_brightness.data(), BRIGHTNESS_SIZE, k);
        smooth(lit.animation.data(), lit.target_animation.data(), ANIMATION_SIZE, k);
        smooth_to_zero(dark.brightness.data(), BRIGHTNESS_SIZE, k);
        dark.animation.fill(0.0f);
    } else {
        const bool powered = m_power.get_ratioprovider_value() > 0.0f;
        if (powered && !landing_on) {
            m_landing.target_brightness[0] = 0.0f;
        }
        if (powered && !taxi_on) {
            m_taxi.target_brightness[0] = 0.0f;
        }
        for (LightCopy* lamp : {&m_landing, &m_taxi}) {
            smooth(lamp->brightness.data(), lamp->target_brightness.data(), BRIGHTNESS_SIZE, k);
            smooth(lamp->animation.data(), lamp->target_animation.data(), ANIMATION_SIZE, k);
        }
        m_cycle_timer = 0.0f;
    }
    m_landing.spill = m_landing.brightness[0];
    m_taxi.spill = m_taxi.brightness[0];
}

void PulseLights::save_state(IDataReceiver& receiver) const
{
    receiver.set_int(mActiveKey, m_mounted ? 1 : 0);
    m_switch_action->save_state(receiver);
}

void PulseLights::load_state(const IDataProvider& provider)
{
    if (provider.has_key(mActiveKey)) {
        m_mounted = provider.get_int(mActiveKey) == 1;
    }
    m_switch_action->load_state(provider);
}

void PulseLights::accept(ISystemVisitor& visitor) { visitor.visit(*this); }

MaintenanceAction& PulseLights::get_switch_action() const { return *m_switch_action; }
bool PulseLights::is_mounted() const { return m_mounted; }
float PulseLights::get_light_1_spill_ratio() const { return m_landing.spill; }
float PulseLights::get_light_2_spill_ratio() const { return m_taxi.spill; }
const float* PulseLights::get_light_1_brightness_array() const { return m_landing.brightness.data(); }
const float* PulseLights::get_light_2_brightness_array() const { return m_taxi.brightness.data(); }
const float* PulseLights::get_light_1_animation_array() const { return m_landing.animation.data(); }
const float* PulseLights::get_light_2_animation_array() const { return m_taxi.animation.data(); }

} // namespace ZYR
