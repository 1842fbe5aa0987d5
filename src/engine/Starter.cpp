#include "engine/Starter.h"

#include <algorithm>
#include <string>

#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/IValueUpdater.h"
#include "core/LinearInterpolation.h"
#include "core/MaintenanceAction.h"
#include "engine/FiniteValues.h"
#include "engine/PartSound.h"
#include "helpers/Helpers.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

constexpr int KEY_BOTH = 3;
constexpr int KEY_START = 4;

void stop_sound(const std::unique_ptr<ISound>& sound)
{
    if (sound) {
        sound->stop();
    }
}

bool playing(const std::unique_ptr<ISound>& sound)
{
    return sound && sound->is_playing();
}

void play(const std::unique_ptr<ISound>& sound, float pitch, bool loop)
{
    if (sound) {
        sound->set_pitch(pitch);
        sound->play(loop);
    }
}

} // namespace

Starter::Starter(ISimAdapter& adapter, unsigned engine_number)
    : System(adapter)
    , m_engine_number(engine_number)
    , m_max_rads(Helpers::rpm_to_rads(50.0f))
{
    set_id("system.engine[" + std::to_string(engine_number) + "].starter");
    set_name("Starter #" + std::to_string(engine_number + 1));

    const int engine = static_cast<int>(engine_number);
    const CommandId own = engine_number == 0 ? CommandId::starters_engage_starter_1 : CommandId::starters_engage_starter_2;
    m_engage_command_handle = adapter.on_command(
        own, [this, engine](ISimAdapter::CommandPhase phase) { return engage_on_command(phase, engine); });
    m_all_starters_command_handle = adapter.on_command(
        CommandId::engines_engage_starters,
        [this, engine](ISimAdapter::CommandPhase phase) { return engage_on_command(phase, engine); });

    MaintenanceAction& action = *get_overhaul_action();
    action.set_action_label_callback([](std::string& text) { text = "Replace"; });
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
        const float overheat = get_overheat_ratio();
        if (overheat > 0.9f) {
            text += " - Very overheated!";
        } else if (overheat > 0.5f) {
            text += " - Overheated: let it cool";
        } else if (overheat > 0.25f) {
            text += " - Overheating";
        }
    });
    action.set_availability_callback([this] { return get_status() < 0.7f; });
    action.set_urgent_callback([this] { return get_status() < 0.3f || get_overheat_ratio() > 0.5f; });
}

Starter::~Starter()
{
    unload_sounds();
    get_adapter().unregister_command(m_engage_command_handle);
    get_adapter().unregister_command(m_all_starters_command_handle);
}

void Starter::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

ISimAdapter::CommandResult Starter::engage_on_command(ISimAdapter::CommandPhase phase, int engine)
{
    m_engaged = phase != ISimAdapter::COMMAND_END;
    if (m_force_ignition) {
        get_adapter().set_int(DataId::cockpit2_engine_actuators_ignition_key, engine,
                              phase == ISimAdapter::COMMAND_END ? KEY_BOTH : KEY_START);
    }
    return ISimAdapter::COMMAND_HANDLED;
}

float Starter::engine_rads() const
{
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_engn_tacrad,
                                    static_cast<int>(m_engine_number));
}

float Starter::max_power() const
{
    float power = 0.0f;
    for (const IRatioProvider* source : m_power_sources) {
        power = std::max(power, FiniteValues::or_fallback(source->get_ratioprovider_value(), 0.0f));
    }
    return power;
}

bool Starter::is_running() const
{
    if (!(max_power() > 0.0f)) {
        return false;
    }
    const int key = get_adapter().get_int(DataId::cockpit2_engine_actuators_ignition_key,
                                          static_cast<int>(m_engine_number));
    if (engine_rads() > Helpers::rpm_to_rads(500.0f)) {
        return false;
    }
    return m_engaged || key == KEY_START;
}

float Starter::get_valueprovider_value() const
{
    return is_running() ? m_cranking_power : 0.0f;
}

void Starter::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.get_int(DataId::operation_override_override_engines) == 0) {
        return;
    }
    const float omega = engine_rads();
    if (m_speed_updater != nullptr) {
        const double diff = FiniteValues::or_fallback(m_speed_updater->get_value_diff(dt), 0.0);
        m_cool_ratio = Helpers::limit_between(m_cool_ratio + static_cast<float>(diff), 0.0f, 1.0f);
    }
    const float power = max_power();
    const float factor = get_status() * m_cool_ratio * power;
    int making_torque = 0;
    if (!is_running() || is_failing()) {
        m_cranking_power = 0.0f;
    } else {
        if (!m_cranking_curve) {
            if (sim.get_sim_version() < 11000) {
                m_cranking_curve.reset(
                    new LinearInterpolation({ { 0.0f, 2000.0f }, { m_max_rads, 640.0f }, { 2.0f * m_max_rads, -50.0f } }));
            } else {
                m_cranking_curve.reset(
                    new LinearInterpolation({ { 0.0f, 160.0f }, { m_max_rads, 0.0f }, { 2.0f * m_max_rads, -50.0f } }));
            }
        }
        m_cranking_power = Helpers::limit_between(m_cranking_curve->get_y_value(omega) * factor, 1.0f, 10000.0f);
        making_torque = 1;
    }
    sim.set_int(DataId::flightmodel2_engines_starter_making_torque, static_cast<int>(m_engine_number), making_torque);
    if (is_failing()) {
        sim.set_int(get_failure_id(), 6);
    }
    if (!m_sounds_loaded) {
        load_sounds();
    }
    if (omega > 100.0f || power <= 0.0f) {
        if (!m_sounds_stopped) {
            stop_sound(m_start_sound);
            stop_sound(m_running_sound);
            stop_sound(m_stop_sound);
            m_sounds_stopped = true;
        }
        return;
    }
    m_sounds_stopped = false;
    update_sounds(dt, factor);
}

void Starter::update_sounds(float dt, float factor)
{
    const ISimAdapter& sim = get_adapter();
    const float pitch = (factor * 0.5f + 0.5f) * (m_rpm_ratio * 0.25f + 0.75f);
    const bool inside = sim.get_int(DataId::graphics_view_view_is_external) == 0;
    float gain = PartSound::engine_volume(sim);
    if (inside) {
        gain *= 0.9f;
    }
    gain *= m_sound_gain_correction;
    if (inside) {
        gain *= 0.8f;
    }
    gain *= pitch;
    for (const std::unique_ptr<ISound>* sound : { &m_start_sound, &m_running_sound, &m_stop_sound }) {
        if (*sound) {
            (*sound)->set_gain(gain);
        }
    }
    for (const std::unique_ptr<ISound>* sound : { &m_start_sound, &m_stop_sound, &m_running_sound }) {
        if (*sound) {
            (*sound)->update(dt);
        }
    }

    const float corrected = pitch * m_sound_pitch_correction;
    const bool running = is_running();
    switch (m_sound_state) {
    case 0:
        if (running) {
            if (!playing(m_start_sound)) {
                play(m_start_sound, corrected, false);
            }
            m_sound_state = 1;
        }
        break;
    case 1:
        if (!running) {
            if (playing(m_start_sound) && m_stop_sound) {
                m_stop_sound->set_current_offset_ratio(m_start_sound->get_current_offset_ratio());
            }
            stop_sound(m_start_sound);
            stop_sound(m_running_sound);
            m_sound_state = 2;
        } else if ((!playing(m_start_sound) || m_start_sound->get_current_offset_ratio() > 0.97f) &&
                   !playing(m_running_sound)) {
            play(m_running_sound, corrected, true);
            m_sound_state = 2;
        }
        break;
    case 2:
        if (m_running_sound) {
            m_running_sound->set_pitch(corrected);
        }
        if (!running) {
            if (playing(m_running_sound)) {
                m_running_sound->stop();
            }
            if (!playing(m_stop_sound)) {
                play(m_stop_sound, corrected, false);
            }
            m_sound_state = 0;
        }
        break;
    default:
        break;
    }
}

void Starter::overhaul()
{
    System::overhaul();
    get_adapter().set_int(get_failure_id(), 0);
}

void Starter::on_disable()
{
    System::on_disable();
    if (m_sounds_loaded) {
        unload_sounds();
    }
}

void Starter::load_sounds()
{
    ISimAdapter& sim = get_adapter();
    m_start_sound = PartSound::load(sim, "engine_starter_start.wav", *this);
    m_running_sound = PartSound::load(sim, "engine_starter_running.wav", *this);
    m_stop_sound = PartSound::load(sim, "engine_starter_stop.wav", *this);
    m_sounds_loaded = true;
}

void Starter::unload_sounds()
{
    stop_sound(m_start_sound);
    stop_sound(m_running_sound);
    stop_sound(m_stop_sound);
    m_start_sound.reset();
    m_running_sound.reset();
    m_stop_sound.reset();
    m_sounds_loaded = false;
}

void Starter::set_engaged(bool engaged) { m_engaged = engaged; }
void Starter::set_force_ignition(bool force) { m_force_ignition = force; }
void Starter::set_max_rads(float rads) { m_max_rads = rads; }
void Starter::set_sound_pitch_correction(float correction) { m_sound_pitch_correction = correction; }
void Starter::set_sound_gain_correction(float correction) { m_sound_gain_correction = correction; }
void Starter::set_speed_updater(const IValueUpdater& updater) { m_speed_updater = &updater; }
void Starter::add_power_source(const IRatioProvider& source) { m_power_sources.push_back(&source); }
unsigned Starter::get_engine_number() const { return m_engine_number; }
float Starter::get_rpm_ratio() const { return m_rpm_ratio; }
float Starter::get_overheat_ratio() const { return 1.0f - m_cool_ratio; }
bool Starter::is_engaged() const { return m_engaged; }

DataId Starter::get_failure_id() const
{
    // The host has eight starter failures; every engine beyond shares the last.
    const unsigned item = m_engine_number > 7 ? 7 : m_engine_number;
    return static_cast<DataId>(DataId::operation_failures_rel_startr0 + static_cast<int>(item));
}

} // namespace ZYR
