/*
 * Works out the wheel angle on each update and, when the advanced steering setting is on, writes
 * it to the host under the wheel steering override. read_input() picks tiller or cockpit control,
 * update() turns that into a target limited by speed and braking, and mAngle moves towards it in
 * steps. Towing bypasses all this and writes its own angle. The override flag is shared by towing
 * and steering, so each path sets and clears it with care for order.
 */
#include "airframe/Steering.h"

#include <algorithm>
#include <cmath>

#include "airframe/BrakingSystem.h"
#include "core/GeneralSettings.h"
#include "helpers/Helpers.h"
#include "core/IValueProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

Steering::Steering(ISimAdapter& adapter, const BrakingSystem& brakes)
    : System(adapter)
    , mBrakes(brakes)
    , mJoystick(adapter)
{
}

Steering::~Steering() = default;

void Steering::set_max_steer_deg(float degrees)
{
    mMaxSteerDeg = degrees;
}
void Steering::set_steer_max_ratio_nobrakes(float ratio)
{
    // Kept within 0 to 1 so that the blend with braking in update() cannot exceed the full angle.
    mNoBrakeRatio = Helpers::limit_between(ratio, 0.0f, 1.0f);
}
void Steering::set_force_nosewheel_steering(bool force)
{
    mForceNosewheel = force;
}
void Steering::set_steer_opening_degsec(float step)
{
    mOpeningStep = step;
}
void Steering::set_steer_opening_degsec_vaueprovider(const IValueProvider& provider)
{
    mOpeningProvider = &provider;
}
void Steering::set_steer_closing_degsec(float step)
{
    mClosingStep = step;
}
void Steering::set_steer_max_speed_kts(float speed)
{
    mMaxSpeed = speed;
}
void Steering::set_brake_steer_mult(float factor)
{
    mBrakeStepFactor = factor;
}
void Steering::set_diff_steer_mult(float factor)
{
    mDiffStepFactor = factor;
}
void Steering::set_tail_dragger(bool tail_dragger)
{
    mTailDragger = tail_dragger;
}

void Steering::start_towing()
{
    mTowing = true;
    get_adapter().set_int(DataId::operation_override_override_wheel_steer, 1);
}

void Steering::end_towing()
{
    mTowing = false;
    // If advanced steering is on, the next unpaused update takes the override again.
    get_adapter().set_int(DataId::operation_override_override_wheel_steer, 0);
}

bool Steering::is_towing() const
{
    return mTowing;
}
void Steering::set_towing_steering_degrees(float degrees)
{
    mTowingAngle = degrees;
}
float Steering::get_wheel_angle() const
{
    return mAngle;
}

void Steering::on_enable()
{
    System::on_enable();
    // An angle set by the aircraft's configuration wins; the host's value is used only when none
    // was given.
    if (mMaxSteerDeg <= 0.0f) {
        mMaxSteerDeg = get_adapter().get_float(DataId::aircraft_gear_acf_nw_steerdeg1);
    }
}

void Steering::on_disable()
{
    System::on_disable();
    get_adapter().set_int(DataId::operation_override_override_wheel_steer, 0);
}

bool Steering::is_running() const
{
    return true;
}

float Steering::read_input()
{
    float input = 0.0f;
    if (mAxisInUse || mJoystick.is_axis_active(JoystickAxis::nosewheel_tiller)) {
        // Once used, the tiller stays in charge even when its axis is no longer reported active.
        mAxisInUse = true;
        input = mJoystick.get_axis_value(JoystickAxis::nosewheel_tiller);
    }
    const ISimAdapter& sim = get_adapter();
    const float cockpit = GeneralSettings::get_instance()->get_setting(SettingsId::roll_steering)
        ? sim.get_float(DataId::cockpit2_controls_yoke_roll_ratio)
        : sim.get_float(DataId::cockpit2_controls_yoke_heading_ratio);
    // A moved rudder or yoke takes over from the tiller until the tiller is used again.
    if (!mAxisInUse || !Helpers::float_eq(cockpit, mLastInput)) {
        mAxisInUse = false;
        input = cockpit;
    }
    // Stored on every call, so the test above sees movement since the last call and not distance
    // from centre.
    mLastInput = cockpit;
    return input;
}

void Steering::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    if (mTowing) {
        // Set again on each update while towing, so the towing angle holds even if the flag was
        // cleared elsewhere.
        sim.set_int(DataId::operation_override_override_wheel_steer, 1);
        sim.set_float(DataId::flightmodel_parts_tire_steer_cmd, 0, mTowingAngle);
        return;
    }
    if (mForceNosewheel) {
        sim.set_int(DataId::cockpit2_controls_nosewheel_steer_on, 1);
    }
    const float groundspeed = sim.get_float(DataId::flightmodel_position_groundspeed);
    // Counts as full braking from half the braking ratio upwards: 0.25 gives 0.5, and 0.5 or more
    // gives 1.
    const float brake = std::min(1.0f, 2.0f * mBrakes.get_braking_ratio());
    // Without a steering speed (or a steering angle) the wheel cannot be steered.
    float speed_factor = 0.0f;
    if (mMaxSpeed > 0.0f && mMaxSteerDeg > 0.0f) {
        const float speed_ratio = std::min(1.0f, groundspeed / mMaxSpeed);
        // Rolling backwards gives a negative ratio and keeps the full steering angle.
        speed_factor = speed_ratio < 0.0f ? 1.0f : 1.0f - speed_ratio;
    }
    const float input = read_input();
    // With 30 degrees, a no-brake ratio of 0.9, brake 0.5, full input and half the maximum speed:
    // 30 * 0.95 * 1 * 0.5 = 14.25 degrees.
    float target = mMaxSteerDeg * (mNoBrakeRatio + (1.0f - mNoBrakeRatio) * brake) * input * speed_factor;
    if (mTailDragger) {
        target = -target;
    }
    float step = mClosingStep;
    if (std::fabs(target) > std::fabs(mAngle)) {
        // Only the opening step shrinks with speed; the closing step stays whole, so the wheel can
        // still come back when it is fast. A provider takes precedence over the fixed step.
        step = (mOpeningProvider ? mOpeningProvider->get_valueprovider_value() : mOpeningStep) * speed_factor;
        if (brake > 0.1f && !Helpers::float_eq(mBrakeStepFactor, 1.0f)) {
            step *= mBrakeStepFactor;
        }
    }
    const float distance = std::fabs(target - mAngle);
    float move = std::min(distance, step);
    if (!Helpers::float_eq(mDiffStepFactor, 1.0f) && mMaxSteerDeg > 0.0f) {
        // Makes the move shrink as the wheel nears its target: step 0.5, distance 6, factor 2 and
        // 30 degrees give 0.5 * 6 * 0.5 * 2 / 30 = 0.1. The test above keeps the divisor from
        // being zero.
        move = move * distance * 0.5f * mDiffStepFactor / mMaxSteerDeg;
    }
    // A standing wheel does not turn; from 1 m/s forward the whole move applies.
    const float rolling = std::min(std::max(groundspeed, -1.0f), 1.0f);
    const float angle = mAngle + rolling * move * (target >= mAngle ? 1.0f : -1.0f);
    // A host value that is not a number (ground speed, brakes) keeps the last angle.
    if (std::isfinite(angle)) {
        mAngle = angle;
    }
    if (mMaxSteerDeg <= 0.0f || mMaxSpeed <= 0.0f) {
        mAngle = 0.0f;
    }

    if (GeneralSettings::get_instance()->get_setting(SettingsId::advancedsteering)) {
        mOverrideHeld = true;
        sim.set_int(DataId::operation_override_override_wheel_steer, 1);
        sim.set_float(DataId::flightmodel_parts_tire_steer_cmd, 0, mAngle);
    } else if (mOverrideHeld) {
        // The override is given back once, not on every update, so a flag set by others is left
        // alone afterwards.
        mOverrideHeld = false;
        sim.set_int(DataId::operation_override_override_wheel_steer, 0);
    }
}

} // namespace ZYR
