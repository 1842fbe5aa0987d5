#include "fuel_oil_prop/FuelPump.h"

#include <algorithm>
#include <string>

#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/MaintenanceAction.h"
#include "engine/FiniteValues.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/PartSound.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

FuelPump::FuelPump(unsigned engine, const IMixtureDataProvider& mixture, const IRatioProvider& power,
                   ISimAdapter& adapter, Type type)
    : System(adapter)
    , m_number(engine)
    , m_mixture_provider(mixture)
    , m_power_provider(power)
    , m_type(type)
    , m_engine_count(adapter.get_int(DataId::aircraft_engine_acf_num_engines))
    , m_gain_curve({ { 0.0f, 1.0f }, { 1300.0f, 0.0f } })
{
    register_commands();
    const bool primer = type == PRIMER;
    set_id("system.engine[" + std::to_string(engine) + "]." + (primer ? "primer" : "fuelpump"));
    set_name(std::string(primer ? "Primer" : "Electric Fuel Pump") + " #" + std::to_string(engine + 1));

    MaintenanceAction& action = *get_overhaul_action();
    action.set_status_string_callback([this](std::string& text) {
        const float status = get_status();
        if (status < 0.3f) {
            text = "Overhaul needed";
        } else if (status < 0.5f) {
            text = "Shows visible wearing";
        } else if (status < 0.7f) {
            text = "Shows some wearing";
        } else {
            text = "Ok";
        }
    });
    action.set_availability_callback([this] { return get_status() < 0.7f; });
    action.set_urgent_callback([this] { return get_status() < 0.5f; });
    action.set_action_label_callback([](std::string& text) { text = "Replace"; });
    action.set_price(720.0f);
}

FuelPump::~FuelPump()
{
    unload_sounds();
    for (unsigned handle : m_command_handles) {
        get_adapter().unregister_command(handle);
    }
}

void FuelPump::register_commands()
{
    ISimAdapter& sim = get_adapter();
    const bool first = m_number == 0;
    const auto toggle = [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            set_switch(!m_switch_on);
        }
        return ISimAdapter::COMMAND_HANDLED;
    };
    const auto on = [this](ISimAdapter::CommandPhase) {
        set_switch(true);
        return ISimAdapter::COMMAND_HANDLED;
    };
    const auto off = [this](ISimAdapter::CommandPhase) {
        set_switch(false);
        return ISimAdapter::COMMAND_HANDLED;
    };
    if (m_type == PRIMER) {
        m_command_handles.push_back(sim.on_command(
            first ? CommandId::fuel_fuel_pump_1_prime : CommandId::fuel_fuel_pump_2_prime,
            [this](ISimAdapter::CommandPhase phase) {
                if (phase == ISimAdapter::COMMAND_BEGIN) {
                    set_switch(true);
                } else if (phase == ISimAdapter::COMMAND_END) {
                    set_switch(false);
                }
                return ISimAdapter::COMMAND_HANDLED;
            }));
        return;
    }
    m_command_handles.push_back(sim.on_command(CommandId::fuel_fuel_pumps_tog, toggle));
    m_command_handles.push_back(sim.on_command(CommandId::fuel_fuel_pumps_on, on));
    m_command_handles.push_back(sim.on_command(CommandId::fuel_fuel_pumps_off, off));
    m_command_handles.push_back(
        sim.on_command(first ? CommandId::fuel_fuel_pump_1_tog : CommandId::fuel_fuel_pump_2_tog, toggle));
    m_command_handles.push_back(
        sim.on_command(first ? CommandId::fuel_fuel_pump_1_on : CommandId::fuel_fuel_pump_2_on, on));
    m_command_handles.push_back(
        sim.on_command(first ? CommandId::fuel_fuel_pump_1_off : CommandId::fuel_fuel_pump_2_off, off));
}

void FuelPump::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void FuelPump::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        update_sounds(dt);
        return;
    }
    const float m = FiniteValues::or_fallback(m_mixture_provider.get_commanded_mixture_ratio(), 0.0f);
    m_host_failure = sim.get_int(get_pump_simvar()) == 6;
    m_powered = m_power_provider.get_ratioprovider_value() > 0.0f;
    sim.set_int(DataId::cockpit_engine_fuel_pump_on, static_cast<int>(m_number), m_switch_on ? 1 : 0);
    float f = get_target_fuelflow();
    if (f > 0.0f) {
        f *= m;
    }
    m_requested_fuelflow = FiniteValues::or_fallback(f, 0.0f);
    const float t = get_target_rpm_ratio() - 0.02f * m;
    if (m_rpm_ratio < 0.93f && t > 0.0f) {
        m_rpm_ratio = t;
    } else {
        m_rpm_ratio += (t - m_rpm_ratio) * dt;
    }
    m_rpm_ratio = FiniteValues::or_fallback(m_rpm_ratio, 0.0f);
    m_rpm_ratioprovider.set_ratio(m_rpm_ratio);
    update_sounds(dt);
}

void FuelPump::load_sounds()
{
    ISimAdapter& sim = get_adapter();
    m_start_sound = PartSound::load(sim, "engine_fuel_pump_start.wav", *this);
    m_running_sound = PartSound::load(sim, "engine_fuel_pump_running.wav", *this);
    m_stop_sound = PartSound::load(sim, "engine_fuel_pump_stop.wav", *this);
    m_sounds_loaded = true;
}

void FuelPump::unload_sounds()
{
    for (std::unique_ptr<ISound>* sound : { &m_start_sound, &m_running_sound, &m_stop_sound }) {
        if (*sound) {
            (*sound)->stop();
            sound->reset();
        }
    }
    m_sounds_loaded = false;
}

void FuelPump::update_sounds(float dt)
{
    if (!m_sounds_loaded) {
        load_sounds();
    }
    ISimAdapter& sim = get_adapter();
    ISound* const all[] = { m_start_sound.get(), m_stop_sound.get(), m_running_sound.get() };
    if (sim.is_sim_paused()) {
        for (ISound* sound : all) {
            if (sound != nullptr) {
                sound->set_gain(0.0f);
            }
        }
        return;
    }
    float highest = 0.0f;
    for (int engine = 0; engine < m_engine_count; ++engine) {
        highest = std::max(highest, FiniteValues::host_float(sim, DataId::flightmodel_engine_engn_tacrad, engine));
    }
    const float g = m_gain_curve.get_y_value(Helpers::rads_to_rpm(highest)) * PartSound::engine_volume(sim);
    for (ISound* sound : all) {
        if (sound != nullptr) {
            sound->set_gain(m_sounds_gain * g);
            sound->update(dt);
        }
    }
    if (!m_start_sound || !m_running_sound || !m_stop_sound) {
        return;
    }
    const bool on = is_on();
    switch (m_sound_state) {
    case 0:
        if (on) {
            if (!m_start_sound->is_playing()) {
                m_start_sound->set_pitch(m_rpm_ratio);
                m_start_sound->play(false);
            }
            m_sound_state = 1;
        }
        break;
    case 1:
        if (on) {
            if (m_start_sound->is_playing() && m_start_sound->get_current_offset_ratio() <= 0.95f) {
                break;
            }
            if (m_running_sound->is_playing()) {
                break;
            }
            m_running_sound->set_pitch(m_rpm_ratio);
            m_running_sound->play(true);
            m_start_sound->stop();
            m_sound_state = 2;
        } else {
            if (m_start_sound->is_playing()) {
                m_stop_sound->set_current_offset_ratio(m_start_sound->get_current_offset_ratio());
            }
            m_start_sound->stop();
            m_running_sound->stop();
            m_sound_state = 2;
        }
        break;
    case 2:
        m_running_sound->set_pitch(m_rpm_ratio);
        if (!on) {
            if (m_running_sound->is_playing()) {
                m_running_sound->stop();
            }
            if (!m_stop_sound->is_playing()) {
                m_stop_sound->set_pitch(m_rpm_ratio);
                m_stop_sound->play(false);
            }
            m_sound_state = 0;
        }
        break;
    default:
        break;
    }
}

void FuelPump::on_disable()
{
    System::on_disable();
    if (m_sounds_loaded) {
        unload_sounds();
    }
}

void FuelPump::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    if (*id() != '\0') {
        receiver.set_bool((std::string(id()) + ".switch").c_str(), m_switch_on);
    }
}

void FuelPump::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = std::string(id()) + ".switch";
    if (provider.has_key(key.c_str())) {
        m_switch_on = provider.get_bool(key.c_str());
    }
}

bool FuelPump::is_running() const
{
    return is_on();
}

void FuelPump::overhaul()
{
    System::overhaul();
    if (Helpers::on_ground_safe(get_adapter())) {
        m_host_failure = false;
        get_adapter().set_int(get_pump_simvar(), 0);
    }
}

bool FuelPump::is_on() const
{
    return m_powered && !m_host_failure && m_switch_on;
}

void FuelPump::set_switch(bool on) { m_switch_on = on; }
void FuelPump::set_max_fuel_flow(float kgs) { m_max_fuel_flow = kgs; }
unsigned FuelPump::number() const { return m_number; }

float FuelPump::get_target_fuelflow() const
{
    if (is_failing()) {
        return 0.0f;
    }
    return is_running() ? m_max_fuel_flow : 0.0f;
}

float FuelPump::get_target_rpm_ratio() const
{
    if (is_failing()) {
        return 0.0f;
    }
    return is_running() ? 1.0f : 0.0f;
}

bool FuelPump::is_switch_on() const { return m_switch_on; }
float FuelPump::get_max_fuel_flow() const { return m_max_fuel_flow; }
FuelPump::Type FuelPump::get_type() const { return m_type; }
float FuelPump::get_requested_fuelflow() const { return m_requested_fuelflow; }

float FuelPump::get_flow_ratio() const
{
    return m_requested_fuelflow > 0.0f && m_max_fuel_flow > 0.0f ? m_requested_fuelflow / m_max_fuel_flow : 0.0f;
}

float FuelPump::get_rpm_ratio() const { return m_rpm_ratio; }
const IRatioProvider& FuelPump::get_rpm_ratioprovider() const { return m_rpm_ratioprovider; }
void FuelPump::set_sounds_gain(float gain) { m_sounds_gain = gain; }

DataId FuelPump::get_pump_simvar() const
{
    const unsigned item = m_number > 7 ? 7 : m_number;
    return static_cast<DataId>(DataId::operation_failures_rel_ele_fuepmp0 + static_cast<int>(item));
}

} // namespace ZYR
