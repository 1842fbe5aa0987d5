#include "avionics/SwitchClickSound.h"

#include <utility>

#include "avionics/PartSounds.h"
#include "core/IRatioProvider.h"
#include "host/ISound.h"

namespace ZYR {

SwitchClickSound::SwitchClickSound(const ISimAdapter& adapter, std::string on_path, std::string off_path,
                                   const IRatioProvider& ratio)
    : m_adapter(adapter)
    , m_ratio(ratio)
    , m_on_path(std::move(on_path))
    , m_off_path(std::move(off_path))
{
}

SwitchClickSound::~SwitchClickSound() = default;

void SwitchClickSound::create()
{
    m_created = true;
    m_on = PartSounds::create(m_adapter, m_on_path, EQUALIZER_NONE);
    m_off = PartSounds::create(m_adapter, m_off_path, EQUALIZER_NONE);
    for (ISound* sound : {m_on.get(), m_off.get()}) {
        if (sound != nullptr) {
            PartSounds::place(m_adapter, *sound, m_x, m_y, m_z);
            sound->set_rolloff_factor(m_rolloff);
            sound->set_gain(m_gain);
        }
    }
}

void SwitchClickSound::update(float dt)
{
    if (!m_created) {
        create();
    }
    const float ratio = m_ratio.get_ratioprovider_value();
    ISound* played = nullptr;
    float pitch = 1.0f;
    if (m_last < 1.0f && ratio >= 1.0f) {
        played = m_on.get();
    } else if (m_last > 0.0f && ratio <= 0.0f) {
        played = m_off ? m_off.get() : m_on.get();
        pitch = m_off ? 1.0f : 0.85f;
    }
    m_last = ratio;
    if (played != nullptr && !played->is_playing()) {
        played->set_pitch(pitch);
        played->play(false);
    }
    for (ISound* sound : {m_on.get(), m_off.get()}) {
        if (sound != nullptr) {
            sound->update(dt);
        }
    }
}

void SwitchClickSound::set_position(float x, float y, float z)
{
    m_x = x;
    m_y = y;
    m_z = z;
    for (ISound* sound : {m_on.get(), m_off.get()}) {
        if (sound != nullptr) {
            PartSounds::place(m_adapter, *sound, x, y, z);
        }
    }
}

void SwitchClickSound::set_rolloff_factor(float factor) { m_rolloff = factor; }

void SwitchClickSound::set_gain(float gain) { m_gain = gain; }

} // namespace ZYR
