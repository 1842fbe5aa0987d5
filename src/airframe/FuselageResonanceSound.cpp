/*
 * Loads one sound on the first update and starts it while the engine's speed is strictly inside
 * the band. The gain is set only outside the band and carried into it, so the side the engine
 * comes from decides how loud the passage is. Speeds are held in radians per second, though the
 * setters take rpm.
 */
#include "airframe/FuselageResonanceSound.h"

#include <cmath>

#include "airframe/SoundLoader.h"
#include "helpers/Helpers.h"
#include "core/system/SimulationState.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

FuselageResonanceSound::FuselageResonanceSound(unsigned engine, const ISimAdapter& adapter, const ISimCamera& camera)
    : mAdapter(adapter)
    , mCamera(camera)
    , mEngine(engine)
    , mLowerRads(Helpers::rpm_to_rads(150.0f))
    , mUpperRads(Helpers::rpm_to_rads(500.0f))
{
}

FuselageResonanceSound::~FuselageResonanceSound()
{
    if (mSound) {
        mSound->stop();
    }
}

void FuselageResonanceSound::set_resonance_min_rpm(float rpm)
{
    mLowerRads = Helpers::rpm_to_rads(rpm);
}

void FuselageResonanceSound::set_resonance_max_rpm(float rpm)
{
    mUpperRads = Helpers::rpm_to_rads(rpm);
}

void FuselageResonanceSound::set_resonance_startup_gain(float gain)
{
    mStartupGain = gain;
}

void FuselageResonanceSound::set_resonance_shutdown_gain(float gain)
{
    mShutdownGain = gain;
}

void FuselageResonanceSound::update(float dt)
{
    if (!mLoaded) {
        // Set before the load, so that a failed one is not tried again on every update.
        mLoaded = true;
        mSound = SoundLoader::load(mAdapter, "fuselage_resonance.wav", EQUALIZER_INTERNAL);
        if (mSound) {
            mSound->set_position(mCamera, 0.0f, 0.0f, 0.0f);
            mSound->set_rolloff_factor(1.0f);
        }
    }
    if (!mSound) {
        return;
    }
    if (SimulationState::is_halted(mAdapter) || mAdapter.get_int(DataId::time_paused) != 0) {
        mSound->stop();
        return;
    }
    const float volume = SoundLoader::finite_or(mAdapter.get_float(DataId::operation_sound_engine_volume_ratio), 0.0f);
    const float w = std::fabs(SoundLoader::finite_or(
        mAdapter.get_float(DataId::flightmodel_engine_engn_tacrad, static_cast<int>(mEngine)), 0.0f));
    // With a band of 150 to 500 rpm, an engine climbing from 100 brings the start-up gain into the
    // band, and one falling from 600 brings the shut-down gain.
    if (w < mLowerRads) {
        mSound->set_gain(volume * mStartupGain);
    } else if (w > mUpperRads) {
        mSound->set_gain(volume * mShutdownGain);
    }
    // A sound that ends while the speed is still in the band is started again; leaving the band
    // does not cut it short.
    if (mLowerRads < w && w < mUpperRads && !mSound->is_playing()) {
        mSound->play(false);
    }
    mSound->update(dt);
}

} // namespace ZYR
