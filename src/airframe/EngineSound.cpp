/*
 * Plays one sample whose volume is worked out anew each frame. The constructor walks the engine to
 * pick up its cylinders and power manager, the setters only store values, and the first update
 * loads the sound and applies position and cones, so those have to be set before it. From then on
 * each update checks whether the sound may play, multiplies the gain factors, and starts, adjusts
 * or stops the loop.
 */
#include "airframe/EngineSound.h"

#include "airframe/SoundLoader.h"
#include "engine/EngineConfiguration.h"
#include "core/LinearInterpolation.h"
#include "core/system/SimulationState.h"
#include "engine/Cylinders.h"
#include "engine/PowerManager.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

EngineSound::EngineSound(const ISimAdapter& adapter, EngineConfiguration& engine, const char* path)
    : mAdapter(adapter)
    , mPath(path != nullptr ? path : "")
{
    engine.accept(*this);
}

EngineSound::~EngineSound()
{
    if (mSound) {
        mSound->stop();
    }
}

void EngineSound::visit(Cylinders& cylinders)
{
    mCylinders = &cylinders;
}

void EngineSound::visit(PowerManager& power)
{
    mPower = &power;
}

void EngineSound::set_gain(float gain)
{
    mGain = gain;
}

void EngineSound::set_sound_cones(float heading_deg, float inner_deg, float outer_deg)
{
    mConeHeading = heading_deg;
    mConeInner = inner_deg;
    mConeOuter = outer_deg;
}

void EngineSound::set_powerratio_to_gain_linear_interpolation(Points points)
{
    mPowerToGain = std::make_unique<LinearInterpolation>(std::move(points));
}

void EngineSound::set_rpm_to_gain_linear_interpolation(Points points)
{
    mRpmToGain = std::make_unique<LinearInterpolation>(std::move(points));
}

void EngineSound::set_rpm_to_pitch_linear_interpolation(Points points)
{
    mRpmToPitch = std::make_unique<LinearInterpolation>(std::move(points));
}

void EngineSound::set_internal(bool internal)
{
    mEveryView = false;
    mInternalOnly = internal;
}

void EngineSound::set_position(const ISimCamera& camera, float x, float y, float z)
{
    mCamera = &camera;
    mX = x;
    mY = y;
    mZ = z;
}

void EngineSound::create()
{
    // Set before the load, so a sample that fails to load is not asked for again each frame.
    mCreated = true;
    mSound = SoundLoader::load_path(mAdapter, mPath.c_str(), EQUALIZER_ENGINE);
    if (!mSound) {
        return;
    }
    if (mCamera != nullptr) {
        mSound->set_position(*mCamera, mX, mY, mZ);
        mSound->set_rolloff_start_distance(1.5f);
        mSound->set_rolloff_factor(0.15f);
    }
    // The default outer angle of 0 fails this test, so no cone is applied unless set_sound_cones
    // was called.
    if (mConeInner >= 0.0f && mConeOuter > 0.0f) {
        mSound->set_cone_angles(mConeHeading, mConeInner, mConeOuter);
    }
}

bool EngineSound::may_play() const
{
    if (SimulationState::is_halted(mAdapter) || !mCylinders->is_running()) {
        return false;
    }
    if (mEveryView) {
        return true;
    }
    const bool external = mAdapter.get_int(DataId::graphics_view_view_is_external) != 0;
    return mInternalOnly ? !external : external;
}

void EngineSound::update(float dt)
{
    if (!mCreated) {
        create();
    }
    // Must come before may_play, which uses mCylinders without a null check.
    if (!mSound || mCylinders == nullptr || mPower == nullptr) {
        return;
    }
    if (!may_play()) {
        mSound->stop();
        return;
    }
    const float rpm = mCylinders->get_rpm();
    // The factors multiply, and a curve that was not set counts as 1: volume 0.5, own gain 0.8 and
    // an rpm curve giving 0.5 make 0.2.
    float gain = SoundLoader::engine_volume(mAdapter) * mGain;
    if (mRpmToGain) {
        gain *= mRpmToGain->get_y_value(rpm);
    }
    if (mPowerToGain) {
        gain *= mPowerToGain->get_y_value(mPower->get_current_power_ratio());
    }
    gain = SoundLoader::finite_or(gain, 0.0f);
    if (gain > 0.0f) {
        // Asked first so that a loop already playing is not restarted each frame.
        if (!mSound->is_playing()) {
            mSound->play(true);
        }
        mSound->set_gain(gain);
        if (mRpmToPitch) {
            mSound->set_pitch(SoundLoader::finite_or(mRpmToPitch->get_y_value(rpm), 1.0f));
        }
    } else {
        mSound->stop();
    }
    mSound->update(dt);
}

} // namespace ZYR
