/*
 * Turns the speed difference of two propellers into the loudness and pitch of one looping sound.
 * update() reads both governors, advances a beat phase at a rate set by the difference, then
 * scales the pulse by speed, engine volume and, in an external view, camera distance. The sound is
 * created by the first update() and released on disable or destruction. Both governors are held by
 * reference and must outlive this object.
 */
#include "fuel_oil_prop/PropSyncShake.h"

#include <algorithm>
#include <cmath>

#include "core/ISystemVisitor.h"
#include "engine/FiniteValues.h"
#include "engine/PartSound.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

constexpr float AUDIBLE_DISTANCE_M = 1500.0f;

} // namespace

PropSyncShake::PropSyncShake(ISimAdapter& adapter, const PropGovernor& left, const PropGovernor& right, float min_rpm,
                             float max_rpm)
    : mAdapter(adapter)
    , mLeftGovernor(left)
    , mRightGovernor(right)
    , mMinRadsec(Helpers::rpm_to_rads(min_rpm))
    , mMaxRadsec(Helpers::rpm_to_rads(max_rpm))
{
}

PropSyncShake::~PropSyncShake()
{
    release_sound();
}

void PropSyncShake::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void PropSyncShake::on_enable() {}

void PropSyncShake::on_disable()
{
    release_sound();
}

void PropSyncShake::release_sound()
{
    if (mBeatSound) {
        mBeatSound->stop();
    }
    mBeatSound.reset();
    // Clearing the flag lets the next update() create the sound again after a disable.
    mSoundCreated = false;
}

void PropSyncShake::set_sound_gain(float gain)
{
    mSoundGain = gain;
}

void PropSyncShake::set_min_max_pitch(float min, float max)
{
    mMinPitch = min;
    mMaxPitch = max;
}

float PropSyncShake::rpm_difference() const
{
    const float left = Helpers::rads_to_rpm(mLeftGovernor.get_current_radsec());
    const float right = Helpers::rads_to_rpm(mRightGovernor.get_current_radsec());
    // Cut to whole rpm, so propellers less than 1 rpm apart count as equal and the beat falls
    // silent.
    return std::trunc(std::fabs(left - right));
}

float PropSyncShake::get_current_rpm(unsigned engine) const
{
    if (engine > 1) {
        return 0.0f;
    }
    const float left = Helpers::rads_to_rpm(mLeftGovernor.get_current_radsec());
    const float right = Helpers::rads_to_rpm(mRightGovernor.get_current_radsec());
    // With the limit of 400 rpm, 2300 and 2200 both show 2250, while 2300 and 1800 each show their
    // own.
    if (rpm_difference() > mMaxRpmDifference) {
        return engine == 0 ? left : right;
    }
    return (left + right) / 2.0f;
}

void PropSyncShake::update(float dt)
{
    if (!mSoundCreated) {
        mBeatSound = PartSound::create(mAdapter, "engine_prop_whooam.wav", EQUALIZER_ENGINE);
        // Set even when no sound came back, so a failed creation isn't repeated each frame.
        mSoundCreated = true;
    }
    if (mAdapter.is_sim_paused()) {
        if (mBeatSound) {
            mBeatSound->stop();
        }
        return;
    }
    const float left_radsec = mLeftGovernor.get_current_radsec();
    const float right_radsec = mRightGovernor.get_current_radsec();
    const float mean_rpm = Helpers::rads_to_rpm((left_radsec + right_radsec) / 2.0f);

    float beat = 0.0f;
    if (left_radsec >= mMinRadsec) {
        const float difference = rpm_difference();
        // The phase is accumulated, so a changing difference alters the rate without a jump in the
        // sound. At 60 rpm apart it grows by about 3.18 per second; as the absolute sine repeats
        // every pi, that is about one pulse a second.
        mBeatPhase += FiniteValues::or_fallback(dt, 0.0f) * difference * 10.0f / 188.4955592154f;
        // A range without span beats fully from its start.
        const float strength = mMaxRadsec > mMinRadsec
            ? ((left_radsec + right_radsec) / 2.0f - mMinRadsec) / (mMaxRadsec - mMinRadsec)
            : 1.0f;
        beat = strength * std::fabs(std::sin(mBeatPhase));
        // Below 10 rpm the beat fades in proportion, so 4 rpm leaves 0.4 of it. Beyond the maximum
        // difference it is silent, though the phase runs on.
        if (difference <= 10.0f) {
            beat *= difference / 10.0f;
        } else if (difference > mMaxRpmDifference) {
            beat = 0.0f;
        }
    }
    beat *= PartSound::engine_volume(mAdapter);

    float gain = beat * 0.9f;
    float pitch_factor = 1.0f;
    // The external view replaces the cockpit gain of 0.9 with a fade over distance.
    if (mAdapter.get_int(DataId::graphics_view_view_is_external) == 1) {
        const float dx = mAdapter.get_float(DataId::graphics_view_view_x) -
            static_cast<float>(mAdapter.get_double(DataId::flightmodel_position_local_x));
        const float dy = mAdapter.get_float(DataId::graphics_view_view_y) -
            static_cast<float>(mAdapter.get_double(DataId::flightmodel_position_local_y));
        const float dz = mAdapter.get_float(DataId::graphics_view_view_z) -
            static_cast<float>(mAdapter.get_double(DataId::flightmodel_position_local_z));
        const float distance = FiniteValues::or_fallback(std::sqrt(dx * dx + dy * dy + dz * dz), 0.0f);
        if (distance > AUDIBLE_DISTANCE_M) {
            gain = 0.0f;
        } else {
            // At the camera itself the fade is at its full value.
            const float fade = distance > 0.0f ? (AUDIBLE_DISTANCE_M / std::sqrt(distance) - 40.0f) / 100.0f : 1.0f;
            gain = beat * std::min(1.0f, fade);
        }
        // Positive while the camera approaches, per frame.
        const float approach = std::min(0.5f, (mLastCameraDistance - distance) * 0.07f);
        mLastCameraDistance = distance;
        // Coming 2 m closer in a frame gives 0.14 and a factor of 1.14 * 0.3 + 0.7 = 1.042. The
        // factor stays between 0.85 and 1.15, and the fixed 0.85 meets the formula's value at -0.5
        // without a step.
        pitch_factor = approach > -0.5f ? (1.0f + approach) * 0.3f + 0.7f : 0.85f;
    }
    if (!mBeatSound) {
        return;
    }
    // Also starts the loop again after a pause has stopped it.
    if (!mBeatSound->is_playing()) {
        mBeatSound->play(true);
    }
    mBeatSound->set_gain(FiniteValues::or_fallback(gain * mSoundGain, 0.0f));
    const float max_rpm = Helpers::rads_to_rpm(mMaxRadsec);
    // Pitch rises with the mean speed: with limits 0.5 and 1 and a maximum of 2700 rpm, a mean of
    // 1350 rpm gives 0.75.
    const float pitch = max_rpm > 0.0f ? mean_rpm * (mMaxPitch - mMinPitch) / max_rpm + mMinPitch : mMinPitch;
    mBeatSound->set_pitch(FiniteValues::or_fallback(pitch_factor * pitch, 1.0f));
}

} // namespace ZYR
