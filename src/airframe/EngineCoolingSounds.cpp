/*
 * Plays ticking sounds from a hot engine after it has stopped. While the engine turns, update()
 * keeps the ticks silent; the first update after that notes the shutdown time. From then on
 * cylinder head temperature sets how often a tick falls due, and the time since shutdown sets how
 * likely it is to be heard. The sounds are loaded by update() on demand, all of them or none.
 */
#include "airframe/EngineCoolingSounds.h"

#include "airframe/SoundLoader.h"
#include "helpers/Helpers.h"
#include "core/LinearInterpolation.h"
#include "core/system/SimulationState.h"
#include "engine/Cylinders.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "host/ISound.h"

namespace ZYR {

// Shared by all instances; while empty, now() uses the real clock.
std::function<double()> EngineCoolingSounds::mTimeSource;

namespace {

// Heads cooler than this, °F, do not tick.
constexpr float MIN_TICK_CHT_F = 150.0f;
constexpr float INTERNAL_VIEW_GAIN = 0.075f;

} // namespace

// The first curve gives seconds between ticks by head temperature in °F: 3.375 s at 250. The
// second gives the chance of a tick by seconds since shutdown, rising to certainty at 300 s and
// fading out by 1800 s.
EngineCoolingSounds::EngineCoolingSounds(ISimAdapter& adapter, const Cylinders& cylinders, float x, float y, float z)
    : mAdapter(adapter)
    , mCylinders(cylinders)
    , mTickInterval(std::make_unique<LinearInterpolation>(Points{{200, 6.0f}, {300, 0.75f}}))
    , mTickProbability(std::make_unique<LinearInterpolation>(Points{{60, 0}, {180, 0.75f}, {300, 1.0f}, {1800, 0}}))
    , mX(x)
    , mY(y)
    , mZ(z)
{
}

EngineCoolingSounds::~EngineCoolingSounds() = default;

void EngineCoolingSounds::set_time_source(std::function<double()> source)
{
    mTimeSource = std::move(source);
}

double EngineCoolingSounds::now()
{
    return mTimeSource ? mTimeSource() : Helpers::curtime();
}

void EngineCoolingSounds::on_enable() {}

void EngineCoolingSounds::on_disable()
{
    for (const std::unique_ptr<ISound>& sound : mSounds) {
        sound->stop();
    }
    // An empty list makes the next update() load the sounds again.
    mSounds.clear();
}

void EngineCoolingSounds::load()
{
    if (mAdapter.get_sound_adapter() == nullptr) {
        return;
    }
    // Used as it stands when the host offers no files adapter.
    char separator[8] = "/";
    if (const ISimFilesAdapter* files = mAdapter.get_files_adapter()) {
        files->get_directory_separator(separator, sizeof separator);
    }
    const ISimCamera* camera = mAdapter.get_sim_camera();
    for (int i = 1; i <= SOUND_COUNT; ++i) {
        std::unique_ptr<ISound> sound = SoundLoader::load(
            mAdapter, Helpers::format("engine%sexhaust_tic_%d.wav", separator, i).c_str(), EQUALIZER_ENGINE);
        if (!sound) {
            // No sound layer: nothing to tick with.
            mSounds.clear();
            return;
        }
        if (camera != nullptr) {
            sound->set_position(*camera, mX, mY, mZ);
        }
        sound->set_rolloff_factor(9.0f);
        mSounds.push_back(std::move(sound));
    }
}

void EngineCoolingSounds::update(float dt)
{
    if (mSounds.empty()) {
        load();
        if (mSounds.empty()) {
            return;
        }
    }
    if (mCylinders.get_rpm() > 100.0f) {
        // Stops the sounds once on the change to running, not on every frame.
        if (mTicking) {
            for (const std::unique_ptr<ISound>& sound : mSounds) {
                sound->stop();
            }
            mTicking = false;
        }
        mEngineWasRunning = true;
        return;
    }
    const double time = now();
    // Sets the shutdown time once per stop, on the first update at 100 rpm or less.
    if (mEngineWasRunning) {
        mShutdownTime = time;
        mEngineWasRunning = false;
    }
    mTicking = true;
    // The schedule runs on the wall clock; while paused or replaying no tick is heard.
    if (SimulationState::is_halted(mAdapter)) {
        for (const std::unique_ptr<ISound>& sound : mSounds) {
            sound->stop();
        }
        return;
    }
    const float cht_f = mCylinders.get_cht_f();
    if (time > mNextTickTime && cht_f > MIN_TICK_CHT_F) {
        bool play = false;
        // Without an earlier schedule this pass only sets the first tick time, so no tick sounds
        // right away.
        if (mNextTickTime > 0.0) {
            // With no shutdown seen, a hot engine ticks each time one is due. Otherwise chance
            // decides: 120 s after shutdown the curve gives 0.375, and 37.5 beats the draws 0 to
            // 37.
            play = mShutdownTime <= 0.0 ||
                mTickProbability->get_y_value(static_cast<float>(time - mShutdownTime)) * 100.0f >
                    static_cast<float>(mRandom.below(100));
        }
        if (play) {
            int index = static_cast<int>(mRandom.below(SOUND_COUNT));
            // Draws again until the sound differs from the last one. This ends only with at least
            // two sounds.
            while (index == mLastIndex) {
                index = static_cast<int>(mRandom.below(SOUND_COUNT));
            }
            mSounds[index]->set_pitch(0.95f + static_cast<float>(mRandom.below(10)) / 100.0f);
            mSounds[index]->play(false);
            mLastIndex = index;
        }
        // Set whether or not a tick was heard. The random factor runs from 1 to 1.99, so at 250 °F
        // the next one is due after 3.4 to 6.7 s.
        mNextTickTime = time +
            static_cast<double>(mTickInterval->get_y_value(cht_f)) *
                (1.0 + static_cast<double>(mRandom.below(100)) / 100.0);
    }
    const float gain = mAdapter.get_int(DataId::graphics_view_view_is_external) != 0 ? 1.0f : INTERNAL_VIEW_GAIN;
    for (const std::unique_ptr<ISound>& sound : mSounds) {
        sound->set_gain(gain);
        sound->update(dt);
    }
}

} // namespace ZYR
