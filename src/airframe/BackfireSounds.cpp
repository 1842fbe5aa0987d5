/*
 * Plays one of a small set of engine bangs at random intervals while the monitor's average ratio
 * is above the lower bound. Each update loads the sounds if needed and stops them when the
 * simulation is halted; otherwise it advances them and checks the clock, the monitor's data and
 * the ratio. A bang sets mNextBackfireTime, which keeps the next one at least 2.5 s away.
 */
#include "airframe/BackfireSounds.h"

#include <algorithm>

#include "airframe/SoundLoader.h"
#include "helpers/Helpers.h"
#include "core/system/SimulationState.h"
#include "engine/IStoichiometricMonitor.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// Heard from the cockpit a bang is this much quieter.
constexpr float INTERNAL_VIEW_FACTOR = 0.07f;

} // namespace

BackfireSounds::BackfireSounds(ISimAdapter& adapter, const IStoichiometricMonitor& monitor)
    : System(adapter)
    , mMonitor(monitor)
{
}

BackfireSounds::~BackfireSounds() = default;

bool BackfireSounds::is_running() const
{
    return false;
}

void BackfireSounds::set_min_stoich_ratio(float ratio)
{
    mMinRatio = ratio;
}

void BackfireSounds::set_max_stoich_ratio(float ratio)
{
    mMaxRatio = ratio;
}

void BackfireSounds::set_gain(float gain)
{
    mGain = gain;
}

unsigned BackfireSounds::get_engine_number() const
{
    return mMonitor.get_engine_number();
}

void BackfireSounds::on_disable()
{
    System::on_disable();
    if (!mLoaded) {
        return;
    }
    SoundLoader::release(mSounds.data(), SOUND_COUNT);
    // Makes the next update load the set again.
    mLoaded = false;
}

void BackfireSounds::load()
{
    SoundLoader::load_engine_set(get_adapter(), "engine_backfire_%d.wav", mSounds.data(), SOUND_COUNT, get_x(), get_y(),
                                 get_z());
    // Set whatever the outcome of the load, so that it is not repeated every frame; users of
    // mSounds test each entry for null.
    mLoaded = true;
}

void BackfireSounds::update(float dt)
{
    System::update(dt);
    if (!mLoaded) {
        load();
    }
    ISimAdapter& adapter = get_adapter();
    if (SimulationState::is_halted(adapter)) {
        for (const std::unique_ptr<ISound>& sound : mSounds) {
            if (sound) {
                sound->stop();
            }
        }
        return;
    }
    const float volume = SoundLoader::engine_volume(adapter);
    for (const std::unique_ptr<ISound>& sound : mSounds) {
        if (sound) {
            sound->update(dt);
        }
    }
    const float now = static_cast<float>(adapter.get_elapsed_time());
    // A ratio that is not finite counts as 0, which is under the default lower bound and so gives
    // no bang.
    const float average = SoundLoader::finite_or(mMonitor.get_average_sfc_ratio(), 0.0f);
    const float s = std::min(mMaxRatio, average);
    // The average rather than s is compared, so that equal bounds are a step, not a window
    // nothing fits in.
    if (!(now > mNextBackfireTime) || !mMonitor.has_valid_data() || !(average > mMinRatio)) {
        return;
    }
    // Draws again until the sound differs from the last one, which needs a SOUND_COUNT of at least
    // 2. The first bang accepts any index, because mLastIndex starts at -1.
    int index = static_cast<int>(mRandom.below(SOUND_COUNT));
    while (index == mLastIndex) {
        index = static_cast<int>(mRandom.below(SOUND_COUNT));
    }
    mLastIndex = index;
    float gain = volume * mGain;
    // Varies from 0.8 to 0.998, so that a repeated sound differs a little.
    const float pitch = 0.8f + 0.2f * static_cast<float>(mRandom.below(100)) / 100.0f;
    if (adapter.get_int(DataId::graphics_view_view_is_external) == 0) {
        gain *= INTERNAL_VIEW_FACTOR;
    }
    if (ISound* sound = mSounds[index].get()) {
        sound->set_pitch(pitch);
        sound->set_gain(gain);
        sound->play(false);
    }
    // How far the mixture is from the richest of the window; equal bounds are a step.
    const float leanness = mMaxRatio > mMinRatio ? (mMaxRatio - s) / (mMaxRatio - mMinRatio) : 0.0f;
    const float first = static_cast<float>(mRandom.below(1000)) / 100.0f;
    const float second = static_cast<float>(mRandom.below(1000)) / 100.0f;
    // With the default bounds of 4 and 12, an average of 8 gives a leanness of 0.5, so draws of 6
    // and 4 put the next bang 2.5 + 6 + 2 = 10.5 s away. At 12 or more the second draw drops out
    // and the wait stays under 12.5 s.
    mNextBackfireTime = now + 2.5f + first + second * leanness;
}

} // namespace ZYR
