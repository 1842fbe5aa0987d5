#include "avionics/BeaconLight.h"

#include <algorithm>
#include <cmath>

#include "avionics/PartSounds.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

bool playing(const std::unique_ptr<ISound>& sound) { return sound && sound->is_playing(); }
float offset(const std::unique_ptr<ISound>& sound) { return sound ? sound->get_current_offset_ratio() : 0.0f; }
void stop(const std::unique_ptr<ISound>& sound)
{
    if (sound) {
        sound->stop();
    }
}
void play(const std::unique_ptr<ISound>& sound, bool loop)
{
    if (sound) {
        sound->play(loop);
    }
}
void seek(const std::unique_ptr<ISound>& sound, float ratio)
{
    if (sound) {
        sound->set_current_offset_ratio(ratio);
    }
}

} // namespace

BeaconLight::BeaconLight(ISimAdapter& adapter, const char* name, DataId switch_id, const IRatioProvider& power)
    : Light(adapter, name, switch_id)
    , m_power(power)
{
}

BeaconLight::~BeaconLight() = default;

void BeaconLight::on_disable()
{
    Light::on_disable();
    stop(m_stop);
    stop(m_loop);
    stop(m_start);
}

void BeaconLight::set_sounds_gain(float gain) { m_sounds_gain = gain; }

float BeaconLight::get_current_gain() const
{
    const ISimAdapter& adapter = get_adapter();
    if (m_engine_count < 0 || adapter.get_int(DataId::time_paused) != 0) {
        return 0.0f;
    }
    float fastest = 0.0f;
    for (int engine = 0; engine < m_engine_count; ++engine) {
        fastest = std::max(fastest, adapter.get_float(DataId::flightmodel_engine_engn_tacrad, engine));
    }
    if (fastest > m_reference_speed) {
        return 0.1f;
    }
    return (1.1f - fastest / 110.0f) * m_gain_factor;
}

void BeaconLight::update(float dt)
{
    Light::update(dt);
    ISimAdapter& adapter = get_adapter();
    if (!m_sounds_created) {
        m_sounds_created = true;
        m_start = PartSounds::create_named(adapter, "beacon_on.wav", EQUALIZER_EXTERNAL);
        m_loop = PartSounds::create_named(adapter, "beacon_loop.wav", EQUALIZER_EXTERNAL);
        m_stop = PartSounds::create_named(adapter, "beacon_off.wav", EQUALIZER_EXTERNAL);
        for (ISound* sound : {m_start.get(), m_loop.get(), m_stop.get()}) {
            if (sound != nullptr) {
                PartSounds::place(adapter, *sound, get_x(), get_y(), get_z());
                sound->set_gain(std::min(1.0f, std::max(0.0f, m_sounds_gain)));
            }
        }
    }
    if (m_engine_count < 0) {
        m_engine_count = adapter.get_int(DataId::aircraft_engine_acf_num_engines);
    }
    if (adapter.is_sim_paused()) {
        for (ISound* sound : {m_start.get(), m_loop.get(), m_stop.get()}) {
            if (sound != nullptr) {
                sound->set_gain(0.0f);
            }
        }
        return;
    }
    step_sounds(m_power.get_ratioprovider_value() > 0.0f && adapter.get_int(get_switch_id()) > 0);
    const float gain = get_current_gain() * m_sounds_gain;
    const float limited = std::isfinite(gain) ? std::min(1.0f, std::max(0.0f, gain)) : 0.0f;
    for (ISound* sound : {m_start.get(), m_loop.get(), m_stop.get()}) {
        if (sound != nullptr) {
            sound->set_gain(limited);
            sound->update(dt);
        }
    }
}

void BeaconLight::step_sounds(bool on)
{
    switch (m_state) {
    case TURNING:
        if (!on && !playing(m_stop)) {
            play(m_stop, false);
            stop(m_loop);
            m_state = IDLE;
        }
        break;
    case STARTING:
        if (!on && playing(m_start)) {
            // Run down from where the spin-up had got to.
            seek(m_stop, 1.0f - offset(m_start));
            stop(m_start);
            m_state = TURNING;
        }
        if (!playing(m_start) || offset(m_start) > 0.999f) {
            play(m_loop, true);
            stop(m_start);
            m_state = TURNING;
        }
        break;
    default:
        if (on) {
            if (playing(m_stop)) {
                seek(m_start, 1.0f - offset(m_stop));
                stop(m_stop);
            }
            if (!playing(m_start)) {
                play(m_start, false);
                m_state = STARTING;
            }
        }
        break;
    }
}

} // namespace ZYR
