/*
 * Plays randomly chosen engine sounds in two phases: sparse pops while the engine is cranked, and
 * a quick crackle just after it first speeds up. The sounds are loaded by the first update and
 * again after a disable. Combustion providers say how strongly each effect applies, and pop()
 * picks and starts one sound. Each phase keeps its own time for the next pop.
 */
#include "airframe/StartupSounds.h"

#include <algorithm>

#include "airframe/SoundLoader.h"
#include "helpers/Helpers.h"
#include "core/system/SimulationState.h"
#include "engine/Cylinders.h"
#include "engine/ICombustionDataProvider.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// Heard from the cockpit a pop is this much quieter.
constexpr float INTERNAL_VIEW_FACTOR = 0.3f;
// How long after first passing the catch speed the engine crackles, seconds.
constexpr float CATCH_WINDOW_S = 2.0f;

} // namespace

StartupSounds::StartupSounds(ISimAdapter& adapter, const Cylinders& cylinders)
    : System(adapter)
    , mCylinders(cylinders)
{
}

StartupSounds::~StartupSounds() = default;

bool StartupSounds::is_running() const
{
    return false;
}

void StartupSounds::add_combustion_data_provider(const ICombustionDataProvider& provider)
{
    // Only the address is stored, so the provider must outlive this object.
    mProviders.push_back(&provider);
}

void StartupSounds::set_gain(float gain)
{
    mGain = gain;
}

void StartupSounds::on_disable()
{
    System::on_disable();
    if (!mLoaded) {
        return;
    }
    SoundLoader::release(mSounds.data(), SOUND_COUNT);
    // Makes the next update load the set again.
    mLoaded = false;
}

void StartupSounds::load()
{
    // The position is read at loading, so it has to be set before the first update.
    SoundLoader::load_engine_set(get_adapter(), "engine_start_%d.wav", mSounds.data(), SOUND_COUNT, get_x(), get_y(),
                                 get_z());
    mLoaded = true;
}

bool StartupSounds::pop(float volume)
{
    int index = static_cast<int>(mRandom.below(SOUND_COUNT));
    // Draws again until the sound differs from the last one. This ends only because SOUND_COUNT is
    // above 1; the initial -1 lets the first draw be any sound.
    while (index == mLastIndex) {
        index = static_cast<int>(mRandom.below(SOUND_COUNT));
    }
    ISound* sound = mSounds[index].get();
    if (sound != nullptr && sound->is_playing()) {
        return false;
    }
    mLastIndex = index;
    float gain = mGain * volume;
    const float pitch = 0.8f + 0.2f * static_cast<float>(mRandom.below(100)) / 100.0f;
    if (get_adapter().get_int(DataId::graphics_view_view_is_external) == 0) {
        // With the default gain of 0.2 and full volume, a pop in the cockpit plays at 0.06.
        gain *= INTERNAL_VIEW_FACTOR;
    }
    if (sound != nullptr) {
        sound->set_pitch(pitch);
        sound->set_gain(gain);
        sound->play(false);
    }
    // Also true when the drawn sound is null, so the caller still sets its next time and the
    // rhythm stays the same.
    return true;
}

void StartupSounds::update(float dt)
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
    float backfire = 0.0f;
    float sparkling = 0.0f;
    for (const ICombustionDataProvider* provider : mProviders) {
        // The strongest provider wins; a value that is not finite counts as no effect.
        backfire = std::max(backfire, SoundLoader::finite_or(provider->get_backfire_ratio(), 0.0f));
        sparkling = std::max(sparkling, SoundLoader::finite_or(provider->get_sparkling_ratio(), 0.0f));
    }
    const float now = static_cast<float>(adapter.get_elapsed_time());
    const float rpm = mCylinders.get_rpm();

    // pop() stands last so that it runs only when all else holds. If it answers false the time is
    // not moved, and the next update tries again.
    if (now > mNextCrankingPopTime && rpm > 10.0f && rpm < 200.0f && backfire > 0.0f && pop(volume)) {
        const float first = static_cast<float>(mRandom.below(200)) / 100.0f;
        const float second = static_cast<float>(mRandom.below(1000)) / 100.0f;
        // Stronger backfire shortens the wait: with backfire 0.5, first 1.0 and second 4.0 the
        // next pop is due after 0.5 + 1.0 + 2.0 = 3.5 s.
        mNextCrankingPopTime = now + 0.5f + first + (1.0f - backfire) * second;
    }
    // The catch is timed once per start. A dip to 200 rpm and back does not open a new window; the
    // speed must first fall to 100 or below.
    if (rpm > 300.0f && mCatchTime < 0.0f) {
        mCatchTime = now;
    } else if (rpm <= 100.0f) {
        mCatchTime = -1000.0f;
    }
    if (mCatchTime + CATCH_WINDOW_S > now && now > mNextCatchingPopTime && rpm > 10.0f && rpm < 1000.0f &&
        sparkling > 0.0f && pop(volume)) {
        mNextCatchingPopTime = now + static_cast<float>(mRandom.below(50)) / 100.0f;
    }
}

} // namespace ZYR
