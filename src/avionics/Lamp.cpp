#include "avionics/Lamp.h"

#include <algorithm>
#include <cmath>

#include "avionics/PartSounds.h"
#include "avionics/RunningEngines.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/LowStatusFailure.h"
#include "core/MaintenanceAction.h"
#include "core/Random.h"
#include "core/TimeDamage.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

Lamp::Lamp(ISimAdapter& adapter, const IRatioProvider& on_signal, unsigned index, const char* name)
    : System(adapter)
    , m_on_signal(on_signal)
    , m_lifetime(20.0f + static_cast<float>(Random::draw() % 100) / 10.0f)
    , m_index(index)
    , m_phase(static_cast<float>(Random::draw() % 1000) / 1000.0f)
{
    set_name(name);
    set_id(Helpers::format("systems.lamp[%u]", index));
    MaintenanceAction& job = *get_overhaul_action();
    const std::string description = Helpers::format("Replace %s lamp", name);
    job.set_action_label_callback([](std::string& text) { text = "Replace"; });
    job.set_description_callback([description](std::string& text) { text = description; });
    job.set_required_minutes(5);
    job.set_price(5.0f);
    job.set_availability_callback([this] { return is_failing() || is_blinking(); });
    job.set_status_string_callback([this](std::string& text) {
        text = is_failing() ? "Failed" : (is_blinking() ? "Going to fail" : "OK");
    });
}

Lamp::~Lamp() = default;

void Lamp::accept(ISystemVisitor& visitor) { visitor.visit(*this); }

float Lamp::lag(float value, float target, float k)
{
    const float next = value + (target - value) * k * 20.0f;
    return target <= 0.0f && next <= 0.001f ? 0.0f : next;
}

void Lamp::update(float dt)
{
    ISimAdapter& adapter = get_adapter();
    if (!m_time_damage) {
        m_time_damage.reset(new TimeDamage(*this, adapter, 0.0f, m_lifetime * 3600.0f));
        add_damage(*m_time_damage);
        m_low_status_failure.reset(new LowStatusFailure(*this, 0.0f));
        add_failure(*m_low_status_failure);
        m_tap_sound = PartSounds::create_named(adapter, "finger_tap.wav", EQUALIZER_INTERNAL);
    }
    if (m_engine_count < 0) {
        m_engine_count = adapter.get_int(DataId::aircraft_engine_acf_num_engines);
    }
    if (m_tap_sound) {
        m_tap_sound->set_gain(RunningEngines::any(adapter, m_engine_count) ? 0.4f : 0.6f);
    }
    System::update(dt);
    if (adapter.is_sim_paused()) {
        return;
    }
    m_time_damage->update(dt);

    const float on = m_on_signal.get_ratioprovider_value();
    float target = on;
    const float life = get_status();
    if (!(on > 0.0f) || is_failing()) {
        target = 0.0f;
    } else if (life > m_flicker_threshold) {
        m_next_flicker_time = -1.0f;
        m_flicker_remaining = -1.0f;
    } else {
        const float now = static_cast<float>(adapter.get_elapsed_time());
        if (now > m_next_flicker_time && m_flicker_remaining > 0.0f) {
            m_flicker_remaining -= dt;
            target = 0.5f;
        } else if (m_flicker_remaining <= 0.0f) {
            // The nearer its end, the sooner the next flicker.
            const float a = static_cast<float>(Random::draw() % 100);
            const float b = static_cast<float>(Random::draw() % 100);
            m_next_flicker_time = now + m_phase + 0.01f + a / 100.0f * (life / m_flicker_threshold) * 10.0f;
            m_flicker_remaining = b / 1000.0f + 0.01f;
        }
    }
    const float glow_target = target * adapter.get_float(DataId::graphics_misc_light_attenuation) * 0.5f;
    const float k = std::min(0.05f, std::max(0.0f, dt));
    m_light_ratio = lag(m_light_ratio, target, k);
    m_glow_ratio = lag(m_glow_ratio, std::isfinite(glow_target) ? glow_target : 0.0f, k);
}

void Lamp::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_float((std::string(id()) + ".lifetime").c_str(), m_lifetime);
}

void Lamp::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string key = std::string(id()) + ".lifetime";
    if (provider.has_key(key.c_str())) {
        const float lifetime = provider.get_float(key.c_str());
        if (std::isfinite(lifetime) && lifetime > 0.0f) {
            m_lifetime = lifetime;
        }
    }
}

bool Lamp::is_running() const { return m_on_signal.get_ratioprovider_value() > 0.0f; }

float Lamp::get_ratioprovider_value() const { return get_light_ratio(); }

void Lamp::set_dim_provider(const IRatioProvider& dimmer) { m_dimmer = &dimmer; }

float Lamp::get_light_ratio() const { return m_light_ratio * get_dim(); }

float Lamp::get_glow_ratio() const { return m_glow_ratio * get_dim(); }

float Lamp::get_dim() const
{
    return m_dimmer == nullptr ? 1.0f : 0.6f + 0.4f * (1.0f - m_dimmer->get_ratioprovider_value());
}

bool Lamp::is_blinking() const { return get_status() <= m_flicker_threshold; }

void Lamp::set_tap(bool tap)
{
    if (!m_tap && tap && m_tap_sound && !m_tap_sound->is_playing()) {
        m_tap_sound->play(false);
    }
    if (tap && m_next_flicker_time > -1.0f) {
        m_next_flicker_time = static_cast<float>(get_adapter().get_elapsed_time()) + get_status() * 1000.0f;
    }
    m_tap = tap;
}

bool Lamp::get_tap() const { return m_tap; }
unsigned Lamp::get_index() const { return m_index; }
float Lamp::get_lifetime_h() const { return m_lifetime; }
float Lamp::get_next_flicker_time() const { return m_next_flicker_time; }

} // namespace ZYR
