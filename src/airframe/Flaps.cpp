/*
 * Follows the host's flap deploy ratio from frame to frame and steps in where needed. update has
 * three paths: at a walk-around station it nudges the flaps and puts them back, without power it
 * writes the last known position over the host's, and otherwise it reads the new position and
 * drives the motor sounds from the change. mDeploy and mPreviousDeploy carry the position between
 * frames, so on_enable and load_state set both together. Sounds are loaded on demand from update
 * and released on disable.
 */
#include "airframe/Flaps.h"

#include <algorithm>
#include <cmath>

#include "airframe/SoundLoader.h"
#include "airframe/StateValue.h"
#include "core/ISystemVisitable.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Random.h"
#include "engine/Cylinders.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const DataId kDeploy = DataId::flightmodel2_controls_flap_handle_deploy_ratio;
const DataId kHandle = DataId::cockpit2_controls_flap_ratio;
const char* const kDeflectionKey = "system.flaps.0.deflection";
const char* const kHandleKey = "system.flaps.handle.position";
// A change of the deploy ratio between two updates, not per second: from 0.500 to 0.502 counts as
// moving.
const float kMovingSpeed = 0.001f;

} // namespace

Flaps::Flaps(ISimAdapter& adapter)
    : System(adapter)
{
    set_id("system.flaps");
    set_name("Flaps");
}

Flaps::Flaps(ISimAdapter& adapter, const IRatioProvider& power)
    : Flaps(adapter)
{
    mPower = &power;
}

Flaps::~Flaps() = default;

void Flaps::add_engine(ISystemVisitable& engine)
{
    engine.accept(*this);
}
void Flaps::visit(Cylinders& cylinders)
{
    mCylinders.push_back(&cylinders);
}
void Flaps::set_sound_max_rpm(float rpm)
{
    mSoundMaxRpm = rpm;
}
void Flaps::set_sound_max_gain(float gain)
{
    mSoundMaxGain = gain;
}
void Flaps::set_check_diff(float diff)
{
    mCheckDiff = diff;
}
void Flaps::set_mute_motor_sound(bool mute)
{
    mMuteMotorSound = mute;
}
void Flaps::start_walkaround()
{
    mInWalkaround = true;
}
void Flaps::end_walkaround()
{
    mInWalkaround = false;
}
void Flaps::enter_walkaround_station()
{
    mStationActive = true;
}
void Flaps::exit_walkaround_station()
{
    mStationActive = false;
}
bool Flaps::ui_should_mute_sounds() const
{
    return mStationActive;
}
void Flaps::check(bool pressed)
{
    mCheckPressed = pressed;
}
bool Flaps::is_running() const
{
    return mMoved;
}
float Flaps::get_ratioprovider_value() const
{
    return mDeploy;
}
// Without a power source given, the flaps count as powered.
bool Flaps::powered() const
{
    return mPower == nullptr || mPower->get_ratioprovider_value() > 0.0f;
}

void Flaps::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void Flaps::on_enable()
{
    System::on_enable();
    mDeploy = get_adapter().get_float(kDeploy);
    mPreviousDeploy = mDeploy;
}

void Flaps::on_disable()
{
    System::on_disable();
    unload_sounds();
}

// All or nothing: mSoundsLoaded becomes true only when all five samples exist, so code that sees
// it set may use each entry unchecked. After a failure the next update tries again.
void Flaps::load_sounds()
{
    if (mSoundsLoaded) {
        return;
    }
    ISimAdapter& sim = get_adapter();
    const char* const files[SOUNDS] = {"flaps_on.wav", "flaps_off.wav", "flaps_loop.wav", "flaps_check_1.wav",
                                       "flaps_check_2.wav"};
    for (int i = 0; i < SOUNDS; ++i) {
        mSounds[i] = SoundLoader::load(sim, files[i], i < CHECK_1 ? EQUALIZER_EXTERNAL : EQUALIZER_NONE);
        if (!mSounds[i]) {
            return;
        }
        if (i < CHECK_1) {
            SoundLoader::place(sim, mSounds[i].get(), get_x(), get_y(), get_z());
            mSounds[i]->set_rolloff_factor(2.0f);
        }
    }
    mSoundsLoaded = true;
}

void Flaps::unload_sounds()
{
    if (!mSoundsLoaded) {
        return;
    }
    for (auto& sound : mSounds) {
        sound->stop();
        sound.reset();
    }
    mSoundsLoaded = false;
}

void Flaps::play_check(SoundId id)
{
    if (mSoundsLoaded) {
        // Varies the pitch a little: a draw of 25 gives 0.95, and 49, the highest remainder,
        // 0.998.
        mSounds[id]->set_pitch(0.9f + static_cast<float>(Random::draw() % 50) * 0.1f / 50.0f);
        mSounds[id]->play(false);
    }
}

// The fastest engine decides. Below the limit the gain falls in a straight line: 250 rpm with the
// default 1000 and full volume gives 0.75. At 1000 or above, or without power, it is 0.
void Flaps::set_motor_gains()
{
    const ISimAdapter& sim = get_adapter();
    const float volume = Helpers::limit_between(sim.get_float(DataId::operation_sound_engine_volume_ratio), 0.0f, 1.0f);
    float rpm = 0.0f;
    for (const Cylinders* cylinders : mCylinders) {
        rpm = std::max(rpm, cylinders->get_rpm());
    }
    float gain = 0.0f;
    if (!powered()) {
        gain = 0.0f;
    } else if (rpm > 0.0f && rpm < mSoundMaxRpm) {
        gain = (1.0f - rpm / mSoundMaxRpm) * volume * mSoundMaxGain;
    } else if (rpm <= 0.0f) {
        gain = mSoundMaxGain * volume;
    }
    for (SoundId id : {ON, LOOP, OFF}) {
        mSounds[id]->set_gain(gain);
    }
}

// Steps are 0 for idle, 1 for the start sample and 2 for the loop. The loop is started again once
// past 0.9 of its length, before it runs out, and the stop sample follows only from step 2.
void Flaps::run_motor_sounds(float speed)
{
    ISound& on = *mSounds[ON];
    ISound& loop = *mSounds[LOOP];
    if (speed > kMovingSpeed) {
        if (mMotorState == 0 && !on.is_playing() && !loop.is_playing()) {
            on.play(false);
            mMotorState = 1;
        } else if ((mMotorState == 1 && !on.is_playing()) ||
                   (mMotorState == 2 && loop.is_playing() && loop.get_current_offset_ratio() > 0.9f)) {
            loop.stop();
            loop.play(false);
            mMotorState = 2;
        }
    } else if (speed < kMovingSpeed && mMotorState == 2 && loop.is_playing()) {
        loop.stop();
        mSounds[OFF]->play(false);
        mMotorState = 0;
    }
}

void Flaps::update(float dt)
{
    System::update(dt);
    load_sounds();
    if (mSoundsLoaded) {
        for (SoundId id : {ON, OFF, LOOP}) {
            mSounds[id]->update(dt);
        }
    }
    ISimAdapter& sim = get_adapter();
    if (mInWalkaround && mStationActive) {
        const float current = sim.get_float(kDeploy);
        if (mCheckPressed) {
            // mDeploy still holds the position from before the check, as this path returns before
            // reading it anew. From 0.5 the default target is 0.49; from 0, with nothing to take
            // away, it is 0.01.
            const float target = mDeploy > 0.0f ? mDeploy - mCheckDiff : mCheckDiff;
            if (!Helpers::float_eq(current, target)) {
                play_check(CHECK_1);
                sim.set_float(kDeploy, target);
                sim.set_float(kHandle, target);
            }
            // Remembers that a return is due, so the branch below runs once after the release.
            mCheckMoved = true;
        } else if (mCheckMoved) {
            if (!Helpers::float_eq(current, mDeploy)) {
                play_check(CHECK_2);
                sim.set_float(kDeploy, mDeploy);
                sim.set_float(kHandle, mDeploy);
            }
            mCheckMoved = false;
        }
        return;
    }
    // Pins the flaps by writing back the last position each frame. The walk-around skips this, so
    // there the new position is read even without power.
    if (!mInWalkaround && !powered()) {
        sim.set_float(kDeploy, mPreviousDeploy);
        if (mHoldHandleWithoutPower) {
            sim.set_float(kHandle, mPreviousDeploy);
        }
        return;
    }
    mDeploy = sim.get_float(kDeploy);
    if (!Helpers::float_eq(mDeploy, mPreviousDeploy)) {
        mMoved = true;
    }
    if (!mMuteMotorSound && mSoundsLoaded) {
        const float speed = std::fabs(mDeploy - mPreviousDeploy);
        // Gains go first, so a sample started below begins at the right level; they also follow
        // the engines while the stop sample plays out.
        if (speed > kMovingSpeed || mSounds[OFF]->is_playing()) {
            set_motor_gains();
        }
        run_motor_sounds(speed);
    }
    // Last, as the speed above is the difference from the old value.
    mPreviousDeploy = mDeploy;
}

void Flaps::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_float(kDeflectionKey, get_adapter().get_float(kDeploy));
    receiver.set_float(kHandleKey, get_adapter().get_float(kHandle));
}

void Flaps::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    float deflection = 0.0f;
    if (StateValue::load_float(provider, kDeflectionKey, 0.0f, 1.0f, deflection)) {
        // Both are set, so the next update does not take the restored position for a movement.
        mDeploy = deflection;
        mPreviousDeploy = deflection;
        get_adapter().set_float(kDeploy, deflection);
    }
    float handle = 0.0f;
    if (StateValue::load_float(provider, kHandleKey, 0.0f, 1.0f, handle)) {
        get_adapter().set_float(kHandle, handle);
    }
}

} // namespace ZYR
