#include "avionics/Indicator.h"

#include <algorithm>
#include <cmath>

#include "avionics/PartSounds.h"
#include "avionics/RunningEngines.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/MaintenanceAction.h"
#include "core/Random.h"
#include "core/System.h"
#include "engine/IHarmonicsProvider.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

Indicator::Indicator(ISimAdapter& adapter)
    : m_adapter(adapter)
    , m_overhaul_action(new MaintenanceAction(adapter, [this] {
        m_running_time = 0.0f;
        return true;
    }))
    , m_phase_offset(static_cast<float>(Random::draw() % 10))
    , m_sign(Random::draw() % 2 == 1)
{
    MaintenanceAction& job = *m_overhaul_action;
    job.set_time_callback([] { return System::wall_time(); });
    job.set_availability_callback([this] { return get_error_ratio() > 0.1f; });
    job.set_urgent_callback([this] { return get_error_ratio() > 0.4f; });
    job.set_required_minutes(15);
    job.set_price(50.0f);
    job.set_action_label_callback([](std::string& text) { text = "Calibrate"; });
    job.set_description_callback([this](std::string& text) { text = "Calibrate " + m_name; });
    job.set_status_string_callback([this](std::string& text) {
        const float r = get_error_ratio();
        if (r >= 0.8f) {
            text = "Needs urgent calibration";
        } else if (r >= 0.4f) {
            text = "Needs calibration";
        } else if (r >= 0.1f) {
            text = "Needs small caging";
        } else {
            text = "OK";
        }
    });
}

Indicator::~Indicator() = default;

float Indicator::limited_dt(float dt) { return std::min(1.0f / 30.0f, std::max(0.0f, dt)); }

void Indicator::update(float dt)
{
    dt = limited_dt(dt);
    const bool engine_running = m_engine_count >= 1 && RunningEngines::any(m_adapter, m_engine_count);
    if (engine_running) {
        m_running_time += dt;
    }
    if (m_tapable) {
        if (!m_tap_sound) {
            m_tap_sound = PartSounds::create_named(m_adapter, "finger_tap.wav", EQUALIZER_INTERNAL);
        }
        if (m_engine_count == -1) {
            m_engine_count = m_adapter.get_int(DataId::aircraft_engine_acf_num_engines);
        }
        if (m_tap_sound) {
            m_tap_sound->set_gain(engine_running ? 0.4f : 0.6f);
        }
    }
    float amplitude = 0.0f;
    float frequency = 0.0f;
    const bool paused = m_adapter.is_sim_paused();
    if (!paused) {
        for (const IHarmonicsProvider* source : m_vibration_sources) {
            amplitude = std::max(amplitude, source->get_harmonics_amplitude());
            frequency = std::max(frequency, source->get_harmonics_frequency());
        }
        m_overhaul_action->update(dt);
    }
    m_harmonics_amplitude = std::isfinite(amplitude) ? amplitude : 0.0f;
    if (std::isfinite(frequency)) {
        m_phase += frequency * dt;
    }
    if (m_phase > 3600.0) {
        m_phase = std::fmod(m_phase, 3600.0);
    }
    if (m_tapable) {
        const float target = get_max_tap_error_ratio();
        if (target > m_stuck_target) {
            // Creeps back over about half an hour of running.
            m_stuck_target += (target - m_stuck_target) * dt / 1800.0f;
        } else {
            m_stuck_target = target;
        }
    }
    m_stuck_factor += (m_stuck_target - m_stuck_factor) * dt * 4.0f;
}

void Indicator::visit(IHarmonicsProvider& source) { m_vibration_sources.push_back(&source); }

void Indicator::add_vibration_source(ISystemVisitable& source) { source.accept(*this); }

float Indicator::get_value_with_error(float value) const
{
    double shown = value;
    if (m_phase > 0.0) {
        const double stuck = m_tapable ? m_stuck_factor : 1.0;
        shown += std::sin(m_phase_offset + m_phase) * get_error_ratio() * stuck * m_max_oscillation_amplitude
                 * m_harmonics_amplitude;
    }
    return static_cast<float>(shown + get_error());
}

float Indicator::get_error() const { return get_nominal_error() * m_stuck_factor; }

float Indicator::get_nominal_error() const { return get_error_ratio() * m_max_error * (m_sign ? 1.0f : -1.0f); }

float Indicator::get_error_ratio() const
{
    return std::min(1.0f, std::max(0.0f, m_running_time / m_wear_life));
}

float Indicator::get_max_tap_error_ratio() const
{
    const float r = get_error_ratio();
    return r < 0.5f ? 0.0f : (r - 0.5f) * 4.0f * 2.0f;
}

void Indicator::set_tap(bool tap)
{
    if (tap != m_tap) {
        m_stuck_target *= 0.5f;
        if (m_tap_sound) {
            if (m_tap_sound->is_playing()) {
                m_tap_sound->stop();
            }
            m_tap_sound->play(false);
        }
    }
    m_tap = tap;
}

bool Indicator::get_tap() const { return m_tap; }

void Indicator::set_status(float status)
{
    m_running_time = (1.0f - std::min(1.0f, std::max(0.0f, status))) * m_wear_life;
}

void Indicator::overhaul() { m_running_time = 0.0f; }

void Indicator::save_state(IDataReceiver& receiver) const
{
    if (!m_id.empty() && m_max_error > 0.0f) {
        receiver.set_double((m_id + ".runing_time").c_str(), m_running_time);
        receiver.set_bool((m_id + ".sign").c_str(), m_sign);
    }
    m_overhaul_action->save_state(receiver);
}

void Indicator::load_state(const IDataProvider& provider)
{
    if (!m_id.empty() && m_max_error > 0.0f) {
        const std::string running = m_id + ".runing_time";
        const std::string reset = m_id + ".reset_time";
        const std::string sign = m_id + ".sign";
        if (provider.has_key(running.c_str())) {
            const double value = provider.get_double(running.c_str());
            if (std::isfinite(value)) {
                m_running_time = static_cast<float>(std::max(0.0, value));
            }
        } else if (provider.has_key(reset.c_str())) {
            m_running_time = 18000.0f + 3600.0f * static_cast<float>(Random::draw() % 10);
        }
        if (provider.has_key(sign.c_str())) {
            m_sign = provider.get_bool(sign.c_str());
        }
    }
    if (m_tapable) {
        // A worn gauge comes back already stuck.
        m_stuck_target = get_max_tap_error_ratio();
        m_stuck_factor = m_stuck_target;
    }
    m_overhaul_action->load_state(provider);
}

void Indicator::set_id(const std::string& id)
{
    m_id = id;
    m_overhaul_action->set_id((id + ".overhaul_action").c_str());
}

const char* Indicator::get_id() const { return m_id.c_str(); }

void Indicator::set_name(const std::string& name)
{
    m_name = name;
    m_overhaul_action->set_item_label(name.c_str());
}

const char* Indicator::get_name() const { return m_name.c_str(); }
void Indicator::set_max_error(float error) { m_max_error = error; }
void Indicator::set_max_oscillation_amplitude(float amplitude) { m_max_oscillation_amplitude = amplitude; }
void Indicator::set_tapable(bool tapable) { m_tapable = tapable; }
bool Indicator::is_tapable() const { return m_tapable; }
float Indicator::get_stuck_factor() const { return m_stuck_factor; }
float Indicator::get_stuck_target() const { return m_stuck_target; }
double Indicator::get_phase() const { return m_phase; }
bool Indicator::get_sign() const { return m_sign; }
float Indicator::get_running_time() const { return m_running_time; }
MaintenanceAction* Indicator::get_overhaul_action() const { return m_overhaul_action.get(); }
ISimAdapter& Indicator::get_adapter() const { return m_adapter; }

} // namespace ZYR
