/*
 * Declares a steering system that is set up through its setters, picks up a missing steering angle
 * when enabled, and then advances its wheel angle in update(). Towing can take over at any time
 * between start_towing() and end_towing().
 */
#pragma once

#include "core/system/JoystickHelper.h"
#include "core/system/System.h"

namespace ZYR {

class BrakingSystem;
class IValueProvider;

// Nose- or tail-wheel steering: the angle the pilot can command shrinks with
// groundspeed and grows with braking; the wheel follows in limited steps.
class Steering : public System
{
public:
    Steering(ISimAdapter& adapter, const BrakingSystem& brakes);
    ~Steering() override;

    // Zero or less means the angle is read from the host in on_enable().
    void set_max_steer_deg(float degrees);
    void set_steer_max_ratio_nobrakes(float ratio);
    void set_force_nosewheel_steering(bool force);
    // The largest move in one update while the angle grows; the closing step serves while it
    // shrinks.
    void set_steer_opening_degsec(float step);
    // Kept as a pointer, so the provider must outlive this object.
    void set_steer_opening_degsec_vaueprovider(const IValueProvider& provider);
    void set_steer_closing_degsec(float step);
    // Compared with the groundspeed in m/s.
    void set_steer_max_speed_kts(float speed);
    // Applies to the opening step only, and only when the doubled braking ratio is above 0.1.
    void set_brake_steer_mult(float factor);
    void set_diff_steer_mult(float factor);
    void set_tail_dragger(bool tail_dragger);

    void start_towing();
    void end_towing();
    bool is_towing() const;
    void set_towing_steering_degrees(float degrees);
    float get_wheel_angle() const;

    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

private:
    // Changes mAxisInUse and mLastInput, so call it once per update; a second call would no longer
    // see the control's movement.
    float read_input();

    const BrakingSystem& mBrakes;
    JoystickHelper mJoystick;
    float mMaxSteerDeg = 0.0f;
    float mNoBrakeRatio = 0.9f;
    float mOpeningStep = 0.5f;
    const IValueProvider* mOpeningProvider = nullptr;
    float mClosingStep = 1.2f;
    float mMaxSpeed = 30.0f;
    float mBrakeStepFactor = 1.0f;
    float mDiffStepFactor = 1.0f;
    bool mTailDragger = false;
    bool mForceNosewheel = true;
    float mAngle = 0.0f;
    bool mTowing = false;
    float mTowingAngle = 0.0f;
    bool mAxisInUse = false;
    float mLastInput = 0.0f;
    // True while advanced steering holds the host's override; towing does not use it.
    bool mOverrideHeld = false;
};

} // namespace ZYR
