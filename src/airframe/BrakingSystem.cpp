/*
 * Runs the wheel brakes and the parking brake handle on top of the host's brake datarefs. Command
 * handlers registered in the constructor record what is held or commanded; update then takes the
 * braking ratio, moves the handle, drives the toe and parking brakes, scales the host's brake
 * coefficient by wear and plays the sounds. The host's gear-brake override is taken only with
 * automatic differential brakes, and mOverrideHeld makes sure it is given back when that setting
 * goes off or the system is disabled.
 */
#include "airframe/BrakingSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "airframe/SoundLoader.h"
#include "airframe/StateValue.h"
#include "core/GeneralSettings.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "core/Random.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const int kHostFailed = 6;
// Full travel takes a quarter of a second.
const float kHandleRate = 4.0f; // handle travel per second
const float kSmoothRate = 0.5f; // brake ratio per second with smooth brakes
const float kToeReleaseAxis = 0.05f;

bool setting(SettingsId id)
{
    return GeneralSettings::get_instance()->get_setting(id);
}

} // namespace

BrakingSystem::BrakingSystem(ISimAdapter& adapter, float max_braking_coeff)
    : System(adapter)
    , mMaxCoeff(max_braking_coeff)
    , mJoystick(adapter)
{
    set_id("system.brakes");
    set_name("Braking System");
    MaintenanceAction* action = get_overhaul_action();
    action->set_item_label("Actuators and disks");
    action->set_price(2000.0f);
    action->set_required_minutes(120);
    // The overhaul is on offer below a status of 0.9 and becomes urgent below 0.5.
    action->set_availability_callback([this] { return get_status() < 0.9f; });
    action->set_urgent_callback([this] { return get_status() < 0.5f; });
    action->set_status_string_callback([this](std::string& text) {
        const float status = get_status();
        // Tested from the top down, so each text covers the range under the one before: 0.7 gives
        // "Braking action is reduced". Failure is looked at only at 0.5 or below.
        if (status > 0.9f) {
            text = "Ok";
        } else if (status > 0.8f) {
            text = "Some wearing is visible";
        } else if (status > 0.65f) {
            text = "Braking action is reduced";
        } else if (status > 0.5f) {
            text = "Need inspection";
        } else if (is_failing()) {
            text = "Total system failure";
        } else {
            text = "Damaged";
        }
    });

    mHandles[0] =
        adapter.on_command(CommandId::flight_controls_brakes_toggle_max, [this](ISimAdapter::CommandPhase phase) {
            ISimAdapter& sim = get_adapter();
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                // Anything below 1 counts as released, so a partly set brake is first set fully
                // and released by the next press.
                const float value = sim.get_float(DataId::cockpit2_controls_parking_brake_ratio) < 1.0f ? 1.0f : 0.0f;
                mCommandedParking = value;
                mHandleTarget = value;
                sim.set_float(DataId::cockpit2_controls_parking_brake_ratio, value);
            }
            // Outside the phase test, so the toe brakes are put to 0 in each phase of the command,
            // not just at its start.
            sim.set_float(DataId::cockpit2_controls_left_brake_ratio, 0.0f);
            sim.set_float(DataId::cockpit2_controls_right_brake_ratio, 0.0f);
            return ISimAdapter::COMMAND_HANDLED;
        });
    mHandles[1] = adapter.on_command(CommandId::flight_controls_brakes_max, [this](ISimAdapter::CommandPhase phase) {
        return command_braking(phase, mBrakesMaxHeld, 1.0f);
    });
    mHandles[2] =
        adapter.on_command(CommandId::flight_controls_brakes_regular, [this](ISimAdapter::CommandPhase phase) {
            return command_braking(phase, mBrakesRegularHeld, 0.33f);
        });
    mHandles[3] = adapter.on_command(CommandId::flight_controls_left_brake, [this](ISimAdapter::CommandPhase phase) {
        // BEGIN sets the flag, END clears it and CONTINUE leaves it alone, so it is true while the
        // command is held. The host still carries out its own braking.
        if (phase != ISimAdapter::COMMAND_CONTINUE) {
            mLeftHeld = phase == ISimAdapter::COMMAND_BEGIN;
        }
        mHandleTarget = 0.0f;
        return ISimAdapter::COMMAND_CONTINUE_HOST;
    });
    mHandles[4] = adapter.on_command(CommandId::flight_controls_right_brake, [this](ISimAdapter::CommandPhase phase) {
        if (phase != ISimAdapter::COMMAND_CONTINUE) {
            mRightHeld = phase == ISimAdapter::COMMAND_BEGIN;
        }
        mHandleTarget = 0.0f;
        return ISimAdapter::COMMAND_CONTINUE_HOST;
    });
}

BrakingSystem::~BrakingSystem()
{
    // The handlers capture this and would be called on a destroyed object if they stayed
    // registered.
    for (unsigned handle : mHandles) {
        get_adapter().unregister_command(handle);
    }
}

// Shared by the maximum and the regular brake command. The held flag feeds get_braking_ratio,
// while ratio becomes the parking brake value that drive_parking_brake works towards; the end of
// the command clears both.
ISimAdapter::CommandResult BrakingSystem::command_braking(ISimAdapter::CommandPhase phase, bool& held, float ratio)
{
    if (phase == ISimAdapter::COMMAND_BEGIN) {
        held = true;
        mCommandedParking = ratio;
    } else if (phase == ISimAdapter::COMMAND_END) {
        held = false;
        mCommandedParking = 0.0f;
    }
    mHandleTarget = 0.0f;
    // With automatic differential brakes the command is ours alone.
    return setting(SettingsId::automatic_differential_brakes) ? ISimAdapter::COMMAND_HANDLED
                                                              : ISimAdapter::COMMAND_CONTINUE_HOST;
}

void BrakingSystem::set_max_braking_coeff(float coeff)
{
    mMaxCoeff = coeff;
}
void BrakingSystem::set_spinning_gain(float gain)
{
    mSpinningGain = gain;
}
void BrakingSystem::set_squeaks_gain(float gain)
{
    mSquealsGain = gain;
}

void BrakingSystem::set_parking_brake_handle_position(float x, float y, float z)
{
    mHandleX = x;
    mHandleY = y;
    mHandleZ = z;
}

float BrakingSystem::get_parking_brake_handle_ratio() const
{
    return mHandleRatio;
}

// Moves the handle at once, without the travel of move_handle. The host's brake is toggled only
// above 0.5 or below 0.2; in between, at 0.3 for instance, it is left alone, so small movements
// around one limit do not switch it back and forth.
void BrakingSystem::set_parking_brake_handle_ratio(float ratio)
{
    if (!std::isfinite(ratio)) {
        return;
    }
    mHandleRatio = ratio;
    mHandleTarget = ratio;
    ISimAdapter& sim = get_adapter();
    if (ratio > 0.5f && sim.get_float(DataId::cockpit2_controls_parking_brake_ratio) < 1.0f) {
        sim.command_once(CommandId::flight_controls_brakes_toggle_max);
    }
    if (ratio < 0.2f && sim.get_float(DataId::cockpit2_controls_parking_brake_ratio) > 0.0f) {
        sim.command_once(CommandId::flight_controls_brakes_toggle_max);
    }
}

// The first source that applies wins: held commands, then the parking brake, then the mean of the
// toe brakes. It also records in mToeAxesInUse whether joystick toe axes supplied the value, which
// update relies on; a held command or a set parking brake leaves that false.
float BrakingSystem::get_braking_ratio() const
{
    const ISimAdapter& sim = get_adapter();
    mToeAxesInUse = false;
    if (mBrakesRegularHeld) {
        return 0.5f;
    }
    if (mBrakesMaxHeld) {
        return 1.0f;
    }
    if (mLeftHeld || mRightHeld) {
        return 0.5f;
    }
    const float parking = sim.get_float(DataId::cockpit2_controls_parking_brake_ratio);
    if (parking > 0.0f) {
        return parking;
    }
    float mean = 0.0f;
    if (mJoystick.is_axis_active(JoystickAxis::left_toe_brake) ||
        mJoystick.is_axis_active(JoystickAxis::right_toe_brake)) {
        mToeAxesInUse = true;
        mean = (mJoystick.get_axis_value(JoystickAxis::left_toe_brake) +
                mJoystick.get_axis_value(JoystickAxis::right_toe_brake)) /
            2.0f;
    } else {
        mean = (sim.get_float(DataId::cockpit2_controls_left_brake_ratio) +
                sim.get_float(DataId::cockpit2_controls_right_brake_ratio)) /
            2.0f;
    }
    // Axis noise up to 0.01 counts as no braking. One toe at 0.8 and the other at 0 give 0.4.
    return mean <= 0.01f ? 0.0f : mean;
}

float BrakingSystem::get_wheel_speed() const
{
    // The tyre at index 1 stands for all of them, in the sounds as well as in is_running.
    return get_adapter().get_float(DataId::flightmodel2_gear_tire_rotation_speed_rad_sec, 1);
}

void BrakingSystem::load_sounds()
{
    ISimAdapter& sim = get_adapter();
    mLeftDisc = SoundLoader::load(sim, "brakes_spinning.wav", EQUALIZER_EXTERNAL);
    mRightDisc = SoundLoader::load(sim, "brakes_spinning.wav", EQUALIZER_EXTERNAL);
    mHandleSound = SoundLoader::load(sim, "parking_brake.wav", EQUALIZER_INTERNAL);
    for (int i = 0; i < SQUEALS; ++i) {
        // Five files serve all the squeals: i = 5 takes brakes_1.wav again, as i = 0 does, but is
        // placed on the other side below.
        const std::string name = "brakes_" + std::to_string(i % 5 + 1) + ".wav";
        mSqueals[i] = SoundLoader::load(sim, name.c_str(), EQUALIZER_EXTERNAL);
    }
    if (!mLeftDisc || !mRightDisc || !mHandleSound) {
        // No sound layer: try again on a later frame.
        mLeftDisc.reset();
        mRightDisc.reset();
        mHandleSound.reset();
        for (auto& squeal : mSqueals) {
            squeal.reset();
        }
        return;
    }
    const float x = get_x();
    const float y = get_y();
    const float z = get_z();
    SoundLoader::place(sim, mLeftDisc.get(), x, y, z);
    SoundLoader::place(sim, mRightDisc.get(), -x, y, z);
    // With a handle x of -1000 or less the sound falls back to the position of the system itself.
    if (mHandleX > -1000.0f) {
        SoundLoader::place(sim, mHandleSound.get(), mHandleX, mHandleY, mHandleZ);
    } else {
        SoundLoader::place(sim, mHandleSound.get(), x, y, z);
    }
    mHandleSound->set_rolloff_start_distance(0.4f);
    mHandleSound->set_rolloff_factor(1.0f);
    for (int i = 0; i < SQUEALS; ++i) {
        SoundLoader::place(sim, mSqueals[i].get(), i < 5 ? x : -x, y, z);
    }
    mSoundsLoaded = true;
}

void BrakingSystem::stop_disc_sounds()
{
    if (!mSoundsLoaded) {
        return;
    }
    // The handle's sound is left out, as it does not depend on the wheels.
    mLeftDisc->stop();
    mRightDisc->stop();
    for (auto& squeal : mSqueals) {
        squeal->stop();
    }
}

void BrakingSystem::unload_sounds()
{
    if (!mSoundsLoaded) {
        return;
    }
    mHandleSound->stop();
    stop_disc_sounds();
    mLeftDisc.reset();
    mRightDisc.reset();
    mHandleSound.reset();
    for (auto& squeal : mSqueals) {
        squeal.reset();
    }
    mSoundsLoaded = false;
}

void BrakingSystem::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void BrakingSystem::on_enable()
{
    System::on_enable();
    mEngineCount = Helpers::engine_count(get_adapter());
}

void BrakingSystem::on_disable()
{
    System::on_disable();
    unload_sounds();
    // An override left set would stay in force in the host after this system has stopped driving
    // the brakes.
    if (mOverrideHeld) {
        get_adapter().set_int(DataId::operation_override_override_gearbrake, 0);
        mOverrideHeld = false;
    }
}

bool BrakingSystem::engines_running() const
{
    const ISimAdapter& sim = get_adapter();
    // With one engine only index 0 counts; otherwise either of the first two is enough.
    if (mEngineCount == 1) {
        return sim.get_int(DataId::flightmodel_engine_engn_running, 0) == 1;
    }
    return sim.get_int(DataId::flightmodel_engine_engn_running, 0) != 0 ||
        sim.get_int(DataId::flightmodel_engine_engn_running, 1) != 0;
}

void BrakingSystem::move_handle(float dt)
{
    if (Helpers::float_eq(mHandleRatio, mHandleTarget)) {
        return;
    }
    const float step = kHandleRate * dt;
    // Snapping to the target within the last step keeps the handle from swinging around it; at a
    // dt of 0.02 the step is 0.08.
    if (std::fabs(mHandleTarget - mHandleRatio) <= step) {
        mHandleRatio = mHandleTarget;
    } else {
        mHandleRatio += mHandleTarget > mHandleRatio ? step : -step;
    }
}

// Writes one toe brake, rising at 0.5 per second when smooth and otherwise at once; a fall is
// immediate. From 0 towards 1 with a dt of 0.02, the first frame writes 0.01. The early return
// needs both an unchanged target and a host value that has reached it, or a smooth rise would end
// after its first step. Without automatic differential brakes the target is 0 and nothing is
// written, which leaves the toe brakes to the host.
void BrakingSystem::drive_toe_brake(DataId id, float target, float& last, bool auto_diff, bool smooth, float dt)
{
    ISimAdapter& sim = get_adapter();
    const float current = sim.get_float(id);
    if (Helpers::float_eq(target, last) && target <= current) {
        return;
    }
    if (target > 0.0f || auto_diff) {
        sim.set_float(id, target > current && smooth ? current + kSmoothRate * dt : target);
    }
    last = target;
}

// Raises the parking brake in steps when smooth and lowers it at once. A last step that goes past
// the commanded value is put right by the second branch in the next frame. When both values agree,
// -1 marks the order as done and update stops calling this; without smooth the value is simply
// written again each time.
void BrakingSystem::drive_parking_brake(bool smooth, float dt)
{
    ISimAdapter& sim = get_adapter();
    const float host = sim.get_float(DataId::cockpit2_controls_parking_brake_ratio);
    if (mCommandedParking > host && smooth) {
        sim.set_float(DataId::cockpit2_controls_parking_brake_ratio, host + kSmoothRate * dt);
    } else if (host > mCommandedParking || !smooth) {
        sim.set_float(DataId::cockpit2_controls_parking_brake_ratio, mCommandedParking);
    } else {
        mCommandedParking = -1.0f;
    }
}

void BrakingSystem::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    // A negative coefficient is replaced by the aircraft's own. It has to be read before the worn
    // value is written to the same dataref further down, and is then kept; reading it every frame
    // would apply the wear again and again.
    if (mMaxCoeff < 0.0f) {
        mMaxCoeff = sim.get_float(DataId::aircraft_overflow_acf_brake_co);
    }
    if (!mSoundsLoaded) {
        load_sounds();
    }
    // Must come before mToeAxesInUse is read below, since this call sets it.
    const float braking = get_braking_ratio();
    const bool smooth = setting(SettingsId::smoothbrakes);
    const bool auto_diff = setting(SettingsId::automatic_differential_brakes);
    const bool running = engines_running();

    move_handle(dt);
    if (mSoundsLoaded) {
        // The handle is heard only in frames in which it has moved, and only with the engines off.
        // The comparison works because mPreviousHandleRatio is updated after it.
        if (running || Helpers::float_eq(mHandleRatio, mPreviousHandleRatio)) {
            if (mHandleSound->is_playing()) {
                mHandleSound->pause();
            }
        } else if (!mHandleSound->is_playing()) {
            mHandleSound->play(true);
        }
    }
    mPreviousHandleRatio = mHandleRatio;

    const bool left_axis = mJoystick.is_axis_active(JoystickAxis::left_toe_brake);
    const bool right_axis = mJoystick.is_axis_active(JoystickAxis::right_toe_brake);
    const float left_value = mJoystick.get_axis_value(JoystickAxis::left_toe_brake);
    const float right_value = mJoystick.get_axis_value(JoystickAxis::right_toe_brake);
    // A toe axis pressed beyond 0.05 sends the handle back and orders the parking brake released;
    // smaller values may be an axis at rest. The order reaches the host through
    // drive_parking_brake, so only with automatic differential brakes.
    if ((left_axis || right_axis) && (left_value > kToeReleaseAxis || right_value > kToeReleaseAxis)) {
        mHandleTarget = 0.0f;
        mCommandedParking = 0.0f;
    }

    float left_target = 0.0f;
    float right_target = 0.0f;
    if (auto_diff) {
        sim.set_int(DataId::operation_override_override_gearbrake, 1);
        mOverrideHeld = true;
        if (mToeAxesInUse) {
            left_target = left_value;
            right_target = right_value;
        } else {
            // The rudder input shares out the braking: a heading ratio of 0.5 at a braking ratio
            // of 0.6 gives 0.3 on the right and -0.3 on the left, which the max below raises to 0.
            const float yaw = sim.get_float(DataId::joystick_yoke_heading_ratio) * braking;
            left_target = -yaw;
            right_target = yaw;
        }
        // A held single brake command means full braking on its side, whatever the axes or the
        // rudder input say.
        left_target = std::max(left_target, mLeftHeld ? 1.0f : 0.0f);
        right_target = std::max(right_target, mRightHeld ? 1.0f : 0.0f);
    } else if (mOverrideHeld) {
        sim.set_int(DataId::operation_override_override_gearbrake, 0);
        mOverrideHeld = false;
    }

    // While the parking brake is fully set, the toe brakes are not driven.
    if (sim.get_float(DataId::cockpit2_controls_parking_brake_ratio) < 1.0f) {
        drive_toe_brake(DataId::cockpit2_controls_left_brake_ratio, left_target, mLastLeftTarget, auto_diff, smooth,
                        dt);
        drive_toe_brake(DataId::cockpit2_controls_right_brake_ratio, right_target, mLastRightTarget, auto_diff, smooth,
                        dt);
    }
    if (auto_diff && mCommandedParking >= 0.0f) {
        drive_parking_brake(smooth, dt);
    }

    // Above 10 m the coefficient and the failures are not written and play_sounds is not called.
    if (sim.get_float(DataId::flightmodel_position_y_agl) > 10.0f) {
        return;
    }
    float coeff = mMaxCoeff * get_status();
    const float groundspeed = sim.get_float(DataId::flightmodel_position_groundspeed);
    // Below 10 m/s a weak brake gains strength as the aircraft slows: a coefficient of 0.4 becomes
    // 0.7 at 5 m/s and 1 at standstill, so worn brakes still hold a standing aircraft.
    if (coeff < 1.0f && groundspeed < 10.0f) {
        coeff = std::min(1.0f, coeff + (10.0f - groundspeed) * (1.0f - coeff) / 10.0f);
    }
    sim.set_float(DataId::aircraft_overflow_acf_brake_co, coeff);
    if (is_failing()) {
        sim.set_int(DataId::operation_failures_rel_lbrakes, kHostFailed);
        sim.set_int(DataId::operation_failures_rel_rbrakes, kHostFailed);
        return;
    }
    play_sounds(braking, dt);
}

// The disc level follows its target while braked wheels turn on the ground and sinks by 1 per
// second afterwards. The discs are stopped only when the level has run down to 0, which avoids a
// sudden cut. One level and one pitch serve both sides.
void BrakingSystem::play_sounds(float braking, float dt)
{
    if (!mSoundsLoaded) {
        return;
    }
    ISimAdapter& sim = get_adapter();
    const bool on_ground = sim.get_int(DataId::flightmodel_failures_onground_any) != 0;
    const float wheel = get_wheel_speed();
    const float volume = Helpers::limit_between(sim.get_float(DataId::operation_sound_ground_volume_ratio), 0.0f, 1.0f);
    if (on_ground && get_braking_ratio() > 0.01f && wheel > 1.0f) {
        // Wheel speed 200 gives a pitch of 1.8; the cap of 3.5 is reached at 540.
        const float pitch = std::min(3.5f, wheel / 200.0f + 0.8f);
        mLeftDisc->set_pitch(pitch);
        mRightDisc->set_pitch(pitch);
        // A braking ratio of 0.25 at wheel speed 400 with a gain of 1 gives 0.5 * 0.4 = 0.2. The
        // next line closes only a share dt of the gap, so the sound swells rather than jumps.
        const float target = std::min(1.0f, std::sqrt(braking) * wheel / 1000.0f * mSpinningGain);
        mDiscLevel += (target - mDiscLevel) * dt;
        if (!mLeftDisc->is_playing()) {
            mLeftDisc->play(true);
        }
        if (!mRightDisc->is_playing()) {
            mRightDisc->play(true);
        }
        // There is one chance of a squeal each time the braked wheels slow below 30. The flag is
        // set even when the draw stays silent, and is cleared once the braking condition above no
        // longer holds.
        if (wheel < 30.0f && !mSquealPlayed) {
            mSquealPlayed = true;
            if (Random::draw() % 100 > 50) {
                ISound& squeal = *mSqueals[Random::draw() % SQUEALS];
                squeal.set_gain((wheel - 10.0f) * mSquealsGain * volume / 20.0f);
                squeal.play(false);
            }
        }
    } else {
        mSquealPlayed = false;
        if (mDiscLevel <= 0.0f) {
            stop_disc_sounds();
            mDiscLevel = 0.0f;
        } else {
            mDiscLevel -= dt;
        }
    }
    mLeftDisc->set_gain(mDiscLevel * volume);
    mRightDisc->set_gain(mDiscLevel * volume);
    mLeftDisc->update(dt);
    mRightDisc->update(dt);
    mHandleSound->update(dt);
    for (auto& squeal : mSqueals) {
        squeal->update(dt);
    }
}

void BrakingSystem::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    // Taken from the host rather than from mCommandedParking, which may be -1 once an order is
    // done.
    receiver.set_float("system.brakes.parking", get_adapter().get_float(DataId::cockpit2_controls_parking_brake_ratio));
    receiver.set_float("system.brakes.parking_handle", mHandleRatio);
}

void BrakingSystem::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    float parking = 0.0f;
    if (StateValue::load_float(provider, "system.brakes.parking", 0.0f, 1.0f, parking)) {
        get_adapter().set_float(DataId::cockpit2_controls_parking_brake_ratio, parking);
    }
    // Ratio, target and previous ratio are made equal, so that loading neither sets the handle
    // travelling nor starts its sound.
    if (StateValue::load_float(provider, "system.brakes.parking_handle", 0.0f, 1.0f, mHandleRatio)) {
        mHandleTarget = mHandleRatio;
        mPreviousHandleRatio = mHandleRatio;
    }
}

bool BrakingSystem::is_running() const
{
    // Turning wheels are needed too: an aircraft standing on its parking brake is not running, so
    // BrakingDamage gathers no heat from it.
    return get_braking_ratio() > 0.0f && get_wheel_speed() > 0.0f;
}

void BrakingSystem::overhaul()
{
    System::overhaul();
    // update sets these failures but does not clear them, so without this the host's brakes would
    // stay failed after the repair.
    get_adapter().set_int(DataId::operation_failures_rel_lbrakes, 0);
    get_adapter().set_int(DataId::operation_failures_rel_rbrakes, 0);
}

// A failed system asks for no locking, even with the parking brake set. Both sides get the same
// answer, since there is only one parking brake ratio.
float BrakingSystem::get_right_ground_locking_request_ratio() const
{
    const float parking = get_adapter().get_float(DataId::cockpit2_controls_parking_brake_ratio);
    return parking > 0.0f && !is_failing() ? parking : 0.0f;
}

float BrakingSystem::get_left_ground_locking_request_ratio() const
{
    return get_right_ground_locking_request_ratio();
}

} // namespace ZYR
