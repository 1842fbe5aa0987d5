#include "avionics/StrobeLight.h"

#include <cmath>

#include "avionics/PartSounds.h"
#include "core/DatarefValueProvider.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

IValueProvider* host_flash(const ISimAdapter& adapter)
{
    return new DatarefValueProvider(adapter, DataId::flightmodel2_lights_strobe_flash_now, false);
}

} // namespace

StrobeLight::StrobeLight(ISimAdapter& adapter, const char* name)
    : Light(adapter, name, DataId::cockpit2_switches_strobe_lights_on)
    , m_own_source(host_flash(adapter))
    , m_right_source(*m_own_source)
    , m_left_source(*m_own_source)
{
}

StrobeLight::StrobeLight(ISimAdapter& adapter, const char* name, DatarefValueProvider& left,
                         DatarefValueProvider& right)
    : Light(adapter, name, DataId::cockpit2_switches_strobe_lights_on)
    , m_right_source(right)
    , m_left_source(left)
{
}

StrobeLight::~StrobeLight() = default;

void StrobeLight::on_disable()
{
    Light::on_disable();
    for (ISound* sound : {m_left.get(), m_right.get()}) {
        if (sound != nullptr) {
            sound->stop();
        }
    }
    m_left.reset();
    m_right.reset();
    m_sounds_created = false;
}

void StrobeLight::update(float dt)
{
    Light::update(dt);
    ISimAdapter& adapter = get_adapter();
    if (!m_sounds_created) {
        m_sounds_created = true;
        m_left = PartSounds::create_named(adapter, "strobe.wav", EQUALIZER_EXTERNAL);
        m_right = PartSounds::create_named(adapter, "strobe.wav", EQUALIZER_EXTERNAL);
        const float wing = std::fabs(get_x());
        if (m_left) {
            PartSounds::place(adapter, *m_left, -wing, get_y(), get_z());
        }
        if (m_right) {
            PartSounds::place(adapter, *m_right, wing, get_y(), get_z());
        }
        for (ISound* sound : {m_left.get(), m_right.get()}) {
            if (sound != nullptr) {
                sound->set_rolloff_start_distance(0.1f);
                sound->set_rolloff_factor(5.0f);
            }
        }
    }
    if (adapter.is_sim_paused()) {
        for (ISound* sound : {m_left.get(), m_right.get()}) {
            if (sound != nullptr) {
                sound->stop();
            }
        }
        m_previous_right = false;
        m_previous_left = false;
        return;
    }
    flash(m_right_source, m_right.get(), m_previous_right, dt);
    flash(m_left_source, m_left.get(), m_previous_left, dt);
}

void StrobeLight::flash(const IValueProvider& source, ISound* sound, bool& previous, float dt)
{
    const bool lit = source.get_valueprovider_value() > 0.0f;
    if (!previous && lit && sound != nullptr) {
        if (sound->is_playing()) {
            sound->stop();
        }
        sound->play(false);
    }
    if (sound != nullptr) {
        sound->update(dt);
    }
    previous = lit;
}

} // namespace ZYR
