#include "avionics/Battery.h"

#include <algorithm>
#include <cmath>

#include "avionics/PartSounds.h"
#include "avionics/RunningEngines.h"
#include "avionics/SwitchClickSound.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/IValueUpdater.h"
#include "core/MaintenanceAction.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const int mFailed = 6;

} // namespace

Battery::Battery(ISimAdapter& adapter, unsigned number, float max_charge_wh)
    : System(adapter)
    , m_max_charge(max_charge_wh)
    , m_previous_charge(max_charge_wh)
    , m_number(number)
    , m_on_sound_path(PartSounds::path(adapter, "battery_click.wav"))
    , m_off_sound_path(PartSounds::path(adapter, "battery_click_off.wav"))
{
    set_id(Helpers::format("system.electrical.battery[%u]", number));
    set_name("Battery");
    MaintenanceAction& job = *get_overhaul_action();
    job.set_item_label("Current Charge");
    job.set_action_label_callback([](std::string& text) { text = "Recharge"; });
    job.set_description_callback([](std::string& text) { text = "Recharge battery"; });
    job.set_availability_callback([this] {
        if (m_min_maintenance_voltage > 0.0f) {
            return get_voltage() < m_min_maintenance_voltage;
        }
        return get_charge_ratio() < 0.95f;
    });
    job.set_urgent_callback([this] { return get_charge_ratio() < 0.5f; });
    job.set_status_string_callback([this](std::string& text) {
        text = Helpers::format("%.0f W/hr (Max. %0.f W/hr)", get_charge_wh(), m_max_charge);
    });
    job.set_price_callback([this] { return (1.0f - get_charge_ratio()) * 40.0f * 1.4f; });
    job.set_required_minutes_callback([this] {
        const float minutes = (1.0f - get_charge_ratio()) * 60.0f;
        return minutes > 0.0f ? static_cast<unsigned>(minutes) : 0u;
    });
}

Battery::Battery(ISimAdapter& adapter, unsigned number, float max_charge_wh, const char* name)
    : Battery(adapter, number, max_charge_wh)
{
    set_name(name);
}

Battery::~Battery()
{
    if (m_command_handle != 0) {
        get_adapter().unregister_command(m_command_handle);
    }
}

void Battery::accept(ISystemVisitor& visitor) { visitor.visit(*this); }

double Battery::discharge_sum(float dt) const
{
    double sum = 0.0;
    for (const IValueUpdater* discharger : m_dischargers) {
        sum += discharger->get_value_diff(dt);
    }
    return std::isfinite(sum) ? sum : 0.0;
}

void Battery::add_charge_wh(double wh)
{
    const double charge = std::min<double>(m_max_charge, std::max(0.0, get_charge_wh() + wh));
    get_adapter().set_float(DataId::cockpit_electrical_battery_charge_watt_hr, static_cast<int>(m_number),
                            static_cast<float>(charge));
}

void Battery::on_enable()
{
    System::on_enable();
    if (m_command_handle == 0) {
        m_command_handle = get_adapter().on_command(CommandId::electrical_batteries_toggle,
                                                    [this](ISimAdapter::CommandPhase phase) {
                                                        if (phase == ISimAdapter::COMMAND_BEGIN
                                                            && !m_not_on_toggle_command) {
                                                            set_switch(!get_switch());
                                                        }
                                                        return ISimAdapter::COMMAND_HANDLED;
                                                    });
    }
    // The clock set back drains nothing.
    const double away_s = System::wall_time() - get_last_session_end_time();
    if (!(away_s > 0.0)) {
        return;
    }
    const double drain = discharge_sum(static_cast<float>(away_s)) * m_max_charge;
    if (drain != 0.0) {
        add_charge_wh(drain);
    }
}

void Battery::on_disable()
{
    System::on_disable();
    get_adapter().unregister_command(m_command_handle);
    m_command_handle = 0;
    m_click.reset();
    m_sound_created = false;
}

void Battery::update(float dt)
{
    System::update(dt);
    const bool running = is_running();
    m_testlight_ratio.set_ratio(m_test_position && get_charge_ratio() > 0.0f ? 1.0f : 0.0f);
    if (!m_sound_created) {
        m_click.reset(new SwitchClickSound(get_adapter(), m_on_sound_path, m_off_sound_path, m_switch_ratio));
        m_click->set_position(get_x(), get_y(), get_z());
        m_click->set_rolloff_factor(3.0f);
        m_click->set_gain(m_sound_gain);
        m_sound_created = true;
    }
    // Before the switch is read: the click follows it a frame later.
    m_click->update(dt);
    m_switch_ratio.set_ratio(get_switch() ? 1.0f : 0.0f);

    const double sum = discharge_sum(dt);
    float charge = get_charge_wh();
    if (sum != 0.0 || charge > m_max_charge) {
        charge = static_cast<float>(std::min<double>(m_max_charge, std::max(0.0, charge + sum * m_max_charge)));
        get_adapter().set_float(DataId::cockpit_electrical_battery_charge_watt_hr, static_cast<int>(m_number), charge);
    }
    if (running && m_previous_charge > charge && dt > 0.0f) {
        m_discharge_rate = (charge - m_previous_charge) / dt;
    } else {
        m_discharge_rate = 0.0f;
    }
    m_previous_charge = charge;

    if (is_failing() || !m_connected) {
        get_adapter().set_int(get_failure_id(), mFailed);
    }
}

void Battery::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const std::string key = Helpers::format("system.electrical.battery[%u]", m_number);
    receiver.set_int((key + ".switch").c_str(),
                     get_adapter().get_int(DataId::cockpit_electrical_battery_array_on, static_cast<int>(m_number)));
    receiver.set_float((key + ".charge").c_str(), get_charge_wh());
    receiver.set_bool((key + ".connected").c_str(), m_connected);
    receiver.set_float((key + ".dischargeratio").c_str(), m_discharge_rate);
}

void Battery::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = Helpers::format("system.electrical.battery[%u]", m_number);
    const std::string switch_key = key + ".switch";
    const std::string charge_key = key + ".charge";
    const std::string connected_key = key + ".connected";
    const std::string rate_key = key + ".dischargeratio";
    bool on = false;
    if (provider.has_key(switch_key.c_str())) {
        on = provider.get_int(switch_key.c_str()) > 0;
        set_switch(on);
    }
    if (provider.has_key(charge_key.c_str())) {
        const float charge = provider.get_float(charge_key.c_str());
        if (std::isfinite(charge)) {
            m_previous_charge = charge;
            get_adapter().set_float(DataId::cockpit_electrical_battery_charge_watt_hr, static_cast<int>(m_number),
                                    charge);
        }
    }
    if (provider.has_key(connected_key.c_str())) {
        m_connected = provider.get_bool(connected_key.c_str());
    }
    if (provider.has_key(rate_key.c_str())) {
        const float rate = provider.get_float(rate_key.c_str());
        const double away_s = System::wall_time() - get_last_session_end_time();
        if (rate != 0.0f && std::isfinite(rate) && away_s > 0.0) {
            const double offline = away_s * rate;
            if (on && m_connected && offline != 0.0) {
                add_charge_wh(offline);
            }
        }
    }
    if (!m_not_on_toggle_command && RunningEngines::any(get_adapter())) {
        m_connected = true;
        set_switch(true);
    }
}

bool Battery::is_running() const
{
    return m_connected && get_charge_ratio() > 0.0f && get_switch();
}

void Battery::set_position(float x, float y, float z)
{
    System::set_position(x, y, z);
    if (m_click) {
        m_click->set_position(x, y, z);
    }
}

void Battery::overhaul()
{
    System::overhaul();
    get_adapter().set_int(get_failure_id(), 0);
    get_adapter().set_float(DataId::cockpit_electrical_battery_charge_watt_hr, static_cast<int>(m_number),
                            m_max_charge);
}

float Battery::get_ratioprovider_value() const
{
    if (!is_running()) {
        return 0.0f;
    }
    const float ratio = get_charge_ratio();
    return ratio > 0.75f ? 1.0f : ratio / 0.75f;
}

void Battery::add_discharger(const IValueUpdater& discharger) { m_dischargers.push_back(&discharger); }
void Battery::set_on_sound_path(const char* path) { m_on_sound_path = path; }
void Battery::set_off_sound_path(const char* path) { m_off_sound_path = path; }
void Battery::set_sound_gain(float gain) { m_sound_gain = gain; }
void Battery::set_min_maintenance_voltage(float volts) { m_min_maintenance_voltage = volts; }
void Battery::set_disable_on_all_batteries_on_command(bool disable) { m_not_on_toggle_command = disable; }

void Battery::set_switch(bool on)
{
    get_adapter().set_int(DataId::cockpit_electrical_battery_array_on, static_cast<int>(m_number), on ? 1 : 0);
}

void Battery::set_tristate_switch(int position)
{
    position = std::min(2, std::max(0, position));
    set_switch(position == 0);
    m_test_position = position == 2;
}

int Battery::get_tristate_switch() const
{
    if (get_switch()) {
        return 0;
    }
    return m_test_position ? 2 : 1;
}

bool Battery::get_switch() const
{
    return get_adapter().get_int(DataId::cockpit_electrical_battery_array_on, static_cast<int>(m_number)) > 0;
}

const IRatioProvider& Battery::get_testlight_ratioprovider() const { return m_testlight_ratio; }

void Battery::set_connected(bool connected)
{
    m_connected = connected;
    if (connected) {
        get_adapter().set_int(get_failure_id(), 0);
    }
}

bool Battery::is_connected() const { return m_connected; }

float Battery::get_charge_ratio() const
{
    if (!(m_max_charge > 0.0f)) {
        return 0.0f;
    }
    return get_charge_wh() / m_max_charge;
}

float Battery::get_charge_wh() const
{
    return get_adapter().get_float(DataId::cockpit_electrical_battery_charge_watt_hr, static_cast<int>(m_number));
}

float Battery::get_max_charge_wh() const { return m_max_charge; }

float Battery::get_voltage() const
{
    return get_adapter().get_float(DataId::cockpit2_electrical_battery_voltage_actual_volts,
                                   static_cast<int>(m_number));
}

unsigned Battery::get_number() const { return m_number; }

DataId Battery::get_failure_id() const
{
    if (m_number >= 1 && m_number <= 7) {
        return static_cast<DataId>(DataId::operation_failures_rel_batter0 + static_cast<int>(m_number));
    }
    return DataId::operation_failures_rel_batter0;
}

float Battery::get_discharge_rate() const { return m_discharge_rate; }

} // namespace ZYR
