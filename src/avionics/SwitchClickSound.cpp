/*
 * Compares a ratio with its value at the previous update and plays a click when it arrives at
 * either end. Positions, rolloff and gain are stored first and applied when create() makes the
 * sounds. After that, update() must keep running, as it also advances the sounds.
 */
#include "avionics/SwitchClickSound.h"

#include <utility>

#include "avionics/PartSounds.h"
#include "core/IRatioProvider.h"
#include "host/ISound.h"

namespace ZYR {

SwitchClickSound::SwitchClickSound(const ISimAdapter& adapter, std::string on_path, std::string off_path,
                                   const IRatioProvider& ratio)
    : mAdapter(adapter)
    , mRatio(ratio)
    , mOnPath(std::move(on_path))
    , mOffPath(std::move(off_path))
{
}

SwitchClickSound::~SwitchClickSound() = default;

void SwitchClickSound::create()
{
    // Marks the attempt rather than its success, so missing sounds are not requested again.
    mCreated = true;
    mOn = PartSounds::create(mAdapter, mOnPath, EQUALIZER_NONE);
    mOff = PartSounds::create(mAdapter, mOffPath, EQUALIZER_NONE);
    for (ISound* sound : {mOn.get(), mOff.get()}) {
        if (sound != nullptr) {
            PartSounds::place(mAdapter, *sound, mX, mY, mZ);
            sound->set_rolloff_factor(mRolloff);
            sound->set_gain(mGain);
        }
    }
}

void SwitchClickSound::update(float dt)
{
    if (!mCreated) {
        create();
    }
    const float ratio = mRatio.get_ratioprovider_value();
    ISound* played = nullptr;
    float pitch = 1.0f;
    // Going 0, 0.5, 1 clicks once, at 1. Since mLast starts at 0, a ratio already at 1 clicks in
    // the first update.
    if (mLast < 1.0f && ratio >= 1.0f) {
        played = mOn.get();
    } else if (mLast > 0.0f && ratio <= 0.0f) {
        played = mOff ? mOff.get() : mOn.get();
        pitch = mOff ? 1.0f : 0.85f;
    }
    // Stored even when the click is skipped below, so a skipped click is not made up for later.
    mLast = ratio;
    if (played != nullptr && !played->is_playing()) {
        played->set_pitch(pitch);
        played->play(false);
    }
    for (ISound* sound : {mOn.get(), mOff.get()}) {
        if (sound != nullptr) {
            sound->update(dt);
        }
    }
}

void SwitchClickSound::set_position(float x, float y, float z)
{
    mX = x;
    mY = y;
    mZ = z;
    // Moves sounds that exist already; before the first update both are null and only the stored
    // position counts.
    for (ISound* sound : {mOn.get(), mOff.get()}) {
        if (sound != nullptr) {
            PartSounds::place(mAdapter, *sound, x, y, z);
        }
    }
}

// Takes effect in create(), so it must be set before the first update, as must the gain.
void SwitchClickSound::set_rolloff_factor(float factor)
{
    mRolloff = factor;
}

void SwitchClickSound::set_gain(float gain)
{
    mGain = gain;
}

} // namespace ZYR
