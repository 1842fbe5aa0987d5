#include "fuel_oil_prop/CustomFuelSelector.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"
#include "host/ISimFilesAdapter.h"
#include "host/ISound.h"
#include "host/ISoundAdapter.h"

namespace ZYR {

namespace {

constexpr int HOST_TANKS = 9;
constexpr unsigned COMMANDED_POSITIONS = 5;

bool host_tank(int tank)
{
    return tank >= 0 && tank < HOST_TANKS;
}

} // namespace

CustomFuelSelector::CustomFuelSelector(ISimAdapter& adapter, unsigned selector)
    : FuelSelector(adapter, selector)
    , m_selector_number(selector)
{
    const std::string n = std::to_string(selector);
    const std::string shown = std::to_string(selector + 1);
    add_command("tavermond/zyr/fuelselector/next_" + n, "Move the fuel selector #" + shown + " to the next position",
                command(CommandId::custom_fuel_selector_1_next, CommandId::custom_fuel_selector_2_next), [this] { next(); });
    for (CommandId host : { CommandId::fuel_fuel_tank_selector_rgt_one, CommandId::fuel_fuel_tank_selector_lft_one }) {
        const bool forward = host == CommandId::fuel_fuel_tank_selector_rgt_one;
        m_command_handles.push_back(adapter.on_command(host, [this, forward](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                forward ? next() : prev();
            }
            return ISimAdapter::COMMAND_HANDLED;
        }));
    }
    add_command("tavermond/zyr/fuelselector/prev_" + n, "Move the fuel selector #" + shown + " to the previous position",
                command(CommandId::custom_fuel_selector_1_previous, CommandId::custom_fuel_selector_2_previous),
                [this] { prev(); });
    add_command("tavermond/zyr/fuelselector/shutoff_toggle_" + n, "Toggle the fuel shutoff #" + shown,
                command(CommandId::custom_fuel_selector_1_shutoff_toggle, CommandId::custom_fuel_selector_2_shutoff_toggle),
                [this] { m_shut_off = !m_shut_off; });
    add_command("tavermond/zyr/fuelselector/shutoff_on_" + n, "Close the fuel shutoff #" + shown,
                command(CommandId::custom_fuel_selector_1_shutoff_on, CommandId::custom_fuel_selector_2_shutoff_on),
                [this] { m_shut_off = true; });
    add_command("tavermond/zyr/fuelselector/shutoff_off_" + n, "Open the fuel shutoff #" + shown,
                command(CommandId::custom_fuel_selector_1_shutoff_off, CommandId::custom_fuel_selector_2_shutoff_off),
                [this] { m_shut_off = false; });
}

CustomFuelSelector::~CustomFuelSelector()
{
    for (unsigned handle : m_command_handles) {
        get_adapter().unregister_command(handle);
    }
}

CommandId CustomFuelSelector::command(CommandId first, CommandId other) const
{
    return m_selector_number == 0 ? first : other;
}

void CustomFuelSelector::add_command(const std::string& name, const std::string& description, CommandId id,
                                     std::function<void()> action)
{
    ISimAdapter& sim = get_adapter();
    sim.publish_command(name.c_str(), description.c_str(), id);
    m_command_handles.push_back(sim.on_command(id, [action](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            action();
        }
        return ISimAdapter::COMMAND_HANDLED;
    }));
}

std::string CustomFuelSelector::key(const char* suffix) const
{
    return "system.engine[" + std::to_string(get_engine_number()) + "]" + suffix;
}

void CustomFuelSelector::push_tank_index(int tank, const char* name)
{
    push_tank_indexes({ tank }, name);
}

void CustomFuelSelector::push_tank_indexes(const std::vector<int>& tanks, const char* name)
{
    const unsigned index = static_cast<unsigned>(m_positions.size());
    m_positions.push_back({ tanks, name != nullptr ? name : "" });
    if (index >= COMMANDED_POSITIONS) {
        // The host has set-position command numbers for five positions only.
        Log::log() << "Fuel selector #" << m_selector_number + 1 << ": position " << index + 1
                   << " has no set-position command" << std::endl;
        return;
    }
    const CommandId first = static_cast<CommandId>(CommandId::custom_fuel_selector_1_position_0 + static_cast<int>(index));
    const CommandId other = static_cast<CommandId>(CommandId::custom_fuel_selector_2_position_0 + static_cast<int>(index));
    add_command("tavermond/zyr/fuelselector/set_position_" + std::to_string(m_selector_number) + "_" +
                    std::to_string(index),
                "Select fuel selector #" + std::to_string(m_selector_number + 1) + " position #" +
                    std::to_string(index + 1),
                command(first, other), [this, index] { set_selector_position(static_cast<float>(index)); });
}

void CustomFuelSelector::set_selector_position(float position)
{
    if (m_positions.empty() || !std::isfinite(position)) {
        return;
    }
    m_selector_position = position;
    m_last_set_time = static_cast<float>(get_adapter().get_elapsed_time());
}

float CustomFuelSelector::get_selector_position() const
{
    return m_selector_position;
}

int CustomFuelSelector::get_integer_position() const
{
    const int n = static_cast<int>(m_positions.size());
    if (n == 0) {
        return 0;
    }
    const float rounded = std::round(m_selector_position);
    if (!std::isfinite(rounded) || std::fabs(rounded) > 1e6f) {
        return 0;
    }
    int r = static_cast<int>(rounded) % n;
    if (r < 0) {
        r += n;
    }
    return r;
}

void CustomFuelSelector::next()
{
    m_selector_position += 1.0f;
    m_last_step_time = static_cast<float>(get_adapter().get_elapsed_time());
}

void CustomFuelSelector::prev()
{
    m_selector_position -= 1.0f;
    m_last_step_time = static_cast<float>(get_adapter().get_elapsed_time());
}

void CustomFuelSelector::set_shut_off(bool shut_off) { m_shut_off = shut_off; }
bool CustomFuelSelector::get_shut_off() const { return m_shut_off; }

void CustomFuelSelector::set_position(float x, float y, float z)
{
    m_sound_x = x;
    m_sound_y = y;
    m_sound_z = z;
    m_sound_positioned = true;
}

float CustomFuelSelector::get_ratioprovider_value() const
{
    if (m_shut_off || m_positions.empty()) {
        return 0.0f;
    }
    for (int tank : m_positions[static_cast<std::size_t>(get_integer_position())].tanks) {
        if (host_tank(tank) && get_adapter().get_float(DataId::flightmodel_weight_m_fuel, tank) > 0.01f) {
            return 1.0f;
        }
    }
    return 0.0f;
}

void CustomFuelSelector::update(float dt)
{
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    const int index = get_integer_position();
    if (!m_click_loaded) {
        m_click_loaded = true;
        ISoundAdapter* sounds = sim.get_sound_adapter();
        const ISimFilesAdapter* files = sim.get_files_adapter();
        if (sounds != nullptr && files != nullptr) {
            char path[ISimFilesAdapter::PATH_SIZE] = "";
            files->get_sound_path(path, sizeof path, "fuel_selector.wav");
            m_click_sound.reset(sounds->new_sound(path, EQUALIZER_INTERNAL));
            if (m_click_sound && !m_click_sound->is_loaded()) {
                static std::set<std::string> logged;
                if (logged.insert(path).second) {
                    Log::log() << "Sound " << path << " could not be loaded; it stays silent" << std::endl;
                }
            }
            if (m_click_sound && m_sound_positioned && sim.get_sim_camera() != nullptr) {
                m_click_sound->set_position(*sim.get_sim_camera(), m_sound_x, m_sound_y, m_sound_z);
                m_click_sound->set_gain(0.1f);
                m_click_sound->set_rolloff_factor(4.0f);
            }
        }
    }
    const DataId selector = get_engine_number() == 0 ? DataId::fuel_selector_left : DataId::fuel_selector_right;
    sim.set_int(selector, m_shut_off ? 0 : 4);
    if (!m_shut_off) {
        for (int tank = 0; tank < HOST_TANKS; ++tank) {
            sim.set_int(DataId::cockpit2_fuel_fuel_tank_pump_on, tank, 0);
        }
        if (!m_positions.empty()) {
            for (int tank : m_positions[static_cast<std::size_t>(index)].tanks) {
                if (host_tank(tank)) {
                    sim.set_int(DataId::cockpit2_fuel_fuel_tank_pump_on, tank, 1);
                }
            }
        }
    }
    const float now = static_cast<float>(sim.get_elapsed_time());
    const float n = static_cast<float>(m_positions.size());
    if (now - 0.5f > m_last_set_time && n > 0.0f) {
        if (m_selector_position >= n) {
            m_selector_position = std::fmod(m_selector_position, n);
        }
        while (m_selector_position < 0.0f) {
            m_selector_position += n;
        }
        const float r = std::round(m_selector_position);
        if (std::fabs(m_selector_position - r) <= 1e-5f) {
            m_selector_position = static_cast<float>(get_integer_position());
        } else {
            m_selector_position += (r - m_selector_position) * dt * 7.0f;
        }
    }
    if (index != m_previous_index && m_click_sound) {
        m_click_sound->play(false);
    }
    if (m_sound_positioned && m_click_sound) {
        m_click_sound->update(dt);
    }
    m_previous_index = index;
}

void CustomFuelSelector::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

int CustomFuelSelector::get_message(char* buffer) const
{
    if (m_positions.empty() || !(get_adapter().get_elapsed_time() < m_last_step_time + 5.0)) {
        return 0;
    }
    return std::sprintf(buffer, "Tank selector switched to %s",
                        m_positions[static_cast<std::size_t>(get_integer_position())].name.c_str());
}

int CustomFuelSelector::get_message_type() const
{
    return 1;
}

void CustomFuelSelector::save_state(IDataReceiver& receiver) const
{
    receiver.set_float(key(".fuel.selector.position").c_str(), m_selector_position);
    receiver.set_bool(key(".fuel.shutoff").c_str(), m_shut_off);
}

void CustomFuelSelector::load_state(const IDataProvider& provider)
{
    FiniteValues::load_float(provider, key(".fuel.selector.position"), m_selector_position);
    const std::string shutoff = key(".fuel.shutoff");
    if (provider.has_key(shutoff.c_str())) {
        m_shut_off = provider.get_bool(shutoff.c_str());
    }
    m_previous_index = get_integer_position();
}

} // namespace ZYR
