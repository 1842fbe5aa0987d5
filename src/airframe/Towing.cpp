/*
 * Lets the pilot move the parked aircraft with the joystick. start_towing() takes over the camera
 * and the pitch and roll axes, update() turns those axes into an axial force and a steering angle,
 * and end_towing() gives everything back. Brakes, tie-downs, chocks and preheaters suspend the
 * movement without ending the towing, and get_message() tells the pilot what to remove. The
 * registered parts are held as plain pointers or references to objects owned elsewhere, so they
 * must outlive this one.
 */
#include "airframe/Towing.h"

#include <cmath>
#include <string>

#include "airframe/BrakingSystem.h"
#include "airframe/Steering.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "airframe/TipMessage.h"
#include "core/GeneralSettings.h"
#include "helpers/Helpers.h"
#include "core/INoticeBox.h"
#include "core/LoggedNoticeBox.h"
#include "core/Log.h"
#include "core/Position3D.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"

namespace ZYR {

namespace {

// Below this deflection the force follows the stick directly; from here on it is regulated towards
// a speed.
const float kOpenControlAxis = 0.5f;
const float kDeadBand = 0.075f;
const float kSpeedTolerance = 0.00001f;
const float kSteeringRate = 2.0f;

} // namespace

Towing::Towing(ISimAdapter& adapter)
    : mSimAdapter(adapter)
    , mJoystick(adapter)
{
}

Towing::~Towing() = default;

void Towing::set_notice_box_factory(NoticeBoxFactory factory)
{
    mNoticeBoxFactory = std::move(factory);
}

// The hot spot list holds a raw pointer to the camera position. It is rebuilt here because
// replacing the position destroys the old object, and the list would otherwise point to freed
// memory.
void Towing::set_towing_camera_position(float x, float y, float z, float heading, float pitch, float roll)
{
    mCameraPosition = std::make_unique<Position3D>(x, y, z, heading, pitch, roll, "Towing");
    mHotSpots.clear();
    mHotSpots.push_back(mCameraPosition.get());
}

void Towing::set_max_pull_force(float force)
{
    mMaxPullForce = force;
}
void Towing::set_inversion(bool inverted)
{
    // Stored as a sign that update() multiplies into the roll axis.
    mInversion = inverted ? -1.0f : 1.0f;
}
void Towing::set_steering_camera_range_coeff(float coeff)
{
    mCameraRangeCoeff = coeff;
}
void Towing::set_steering(Steering& steering)
{
    mSteering = &steering;
}
void Towing::set_max_steer_deg(float degrees)
{
    mMaxSteerDeg = degrees;
}
void Towing::add_tiedown_reference(const TieDown& tiedown)
{
    mTieDowns.push_back(&tiedown);
}
void Towing::add_tire_reference(const Tire& tire)
{
    mTires.push_back(&tire);
}
void Towing::add_preheater_reference(const IGroundLockingRequest& preheater)
{
    mPreheaters.push_back(&preheater);
}
void Towing::add_brakingsystem_reference(const BrakingSystem& brakes)
{
    mBrakes = &brakes;
}

// False only when VR is on and the VR walk-around setting is enabled; towing then works without
// touching the camera.
bool Towing::camera_allowed() const
{
    const bool vr = mSimAdapter.get_int(DataId::graphics_vr_enabled) != 0;
    return !(vr && GeneralSettings::get_instance()->get_setting(SettingsId::vr_walkaround));
}

// Answers whether towing is active afterwards, so a repeated call on the ground gives true and
// changes nothing. The ground test comes first and can therefore refuse, with a notice, even while
// towing is under way.
bool Towing::start_towing()
{
    if (!Helpers::on_ground_safe(mSimAdapter)) {
        Log::log("Towing refused: the aircraft is not on the ground with engines off\n");
        // A new box each time: the last one may still be open.
        mRefusal = mNoticeBoxFactory ? mNoticeBoxFactory() : nullptr;
        // Covers both a missing factory and one that answers null, so the calls below have a box
        // to work on.
        if (!mRefusal) {
            mRefusal = std::make_unique<LoggedNoticeBox>();
        }
        mRefusal->set_title("Towing");
        mRefusal->add_line("You can tow the airplane only when it is on the ground with engines off.");
        mRefusal->show(600, 100, mSimAdapter.get_int(DataId::graphics_vr_enabled) != 0);
        return false;
    }
    if (mTowing) {
        return true;
    }
    if (!mCameraPosition) {
        // Logged once per object, so repeated attempts do not fill the log.
        if (!mNoCameraLogged) {
            Log::log("Towing: this aircraft has no towing camera position\n");
            mNoCameraLogged = true;
        }
        return false;
    }
    mTowing = true;
    mSimAdapter.command_once(CommandId::view_3d_cockpit_cmnd_look);
    if (mSteering) {
        mSteering->start_towing();
    }
    ISimCamera* camera = mSimAdapter.get_sim_camera();
    if (camera && camera_allowed()) {
        camera->start_control();
        camera->set_position(*mCameraPosition, false);
    }
    // Towing reads these same two axes, so the host must stop applying them to the flight
    // controls. end_towing() has to set both back to 0, or the pilot would be left without pitch
    // and roll.
    mSimAdapter.set_int(DataId::operation_override_override_joystick_pitch, 1);
    mSimAdapter.set_int(DataId::operation_override_override_joystick_roll, 1);
    return true;
}

void Towing::end_towing()
{
    // Without this guard a stray call would release a camera and overrides that towing never took.
    if (!mTowing) {
        return;
    }
    if (mSteering) {
        mSteering->end_towing();
    }
    ISimCamera* camera = mSimAdapter.get_sim_camera();
    if (camera && camera_allowed()) {
        camera->end_control();
    }
    mSimAdapter.set_int(DataId::operation_override_override_joystick_pitch, 0);
    mSimAdapter.set_int(DataId::operation_override_override_joystick_roll, 0);
    mTowing = false;
}

bool Towing::is_towing() const
{
    return mTowing;
}

bool Towing::any_tiedown() const
{
    for (const TieDown* tiedown : mTieDowns) {
        if (tiedown->is_running()) {
            return true;
        }
    }
    return false;
}

bool Towing::any_chock() const
{
    for (const Tire* tire : mTires) {
        if (tire->is_chock_visible()) {
            return true;
        }
    }
    return false;
}

bool Towing::any_preheater() const
{
    for (const IGroundLockingRequest* preheater : mPreheaters) {
        if (preheater->get_right_ground_locking_request_ratio() > 0.0f) {
            return true;
        }
    }
    return false;
}

// Any one of these is enough to stop the pull. With no brakes registered the brake test is
// skipped.
bool Towing::blocked() const
{
    return (mBrakes && mBrakes->get_braking_ratio() > 0.0f) || any_tiedown() || any_chock() || any_preheater();
}

void Towing::place_camera()
{
    ISimCamera* camera = mSimAdapter.get_sim_camera();
    if (!camera || !mCameraPosition || !camera_allowed()) {
        return;
    }
    const Position3D& base = *mCameraPosition;
    // Swings the camera around the vertical axis by the steering angle times the range
    // coefficient, while its heading turns by the plain steering angle. With coefficient 1, an
    // angle of 90 degrees moves a camera at x 0, z 10 to x -10, z 0. It starts from the stored
    // position on each call, so rounding errors do not add up.
    const float phi = Helpers::deg_to_rad(mCameraRangeCoeff * mSteeringAngle);
    const Position3D swung(base.x() * std::cos(phi) - base.z() * std::sin(phi), base.y(),
                           base.x() * std::sin(phi) + base.z() * std::cos(phi), base.heading() + mSteeringAngle,
                           base.pitch(), base.roll(), base.get_tag());
    camera->set_position(swung, false);
}

void Towing::update(float dt)
{
    // Returns before touching anything, so pull force and steering angle keep their values and
    // carry on once the obstacle is gone.
    if (blocked() || !mTowing || mSimAdapter.is_sim_paused()) {
        return;
    }
    const float axis = mJoystick.get_axis_value(JoystickAxis::pitch);
    const float deflection = std::fabs(axis);
    const float groundspeed = std::fabs(mSimAdapter.get_float(DataId::flightmodel_position_groundspeed));
    if (deflection < kOpenControlAxis) {
        // Reaches at most a quarter of the maximum: deflection 0.4 with a maximum of 1000 gives
        // 0.4 * 0.5 * 1000 = 200.
        mPullForce = deflection * 0.5f * mMaxPullForce;
    } else {
        // Regulates by small corrections to the force of the previous update, so the pull settles
        // where the speed matches the target. With a maximum of 1100 and a speed 0.5 too high, the
        // force drops by 0.5 * 1100 / 11 = 50. Within kSpeedTolerance it is left alone.
        const float target = deflection <= kDeadBand ? 0.0f : mSpeedFactor * deflection;
        if (groundspeed > target + kSpeedTolerance) {
            mPullForce += (target - groundspeed) * mMaxPullForce / 11.0f;
        } else if (groundspeed < target - kSpeedTolerance) {
            mPullForce += deflection * (target - groundspeed) * mMaxPullForce / 7.0f;
        }
    }
    // The force has no sign of its own; the direction comes from the axis below. Without the lower
    // limit, braking corrections could turn the pull around.
    mPullForce = Helpers::limit_between(mPullForce, 0.0f, mMaxPullForce);
    // Added to what the item already holds, so other contributions to the axial force are kept.
    const float axial = mSimAdapter.get_float(DataId::flightmodel_forces_faxil_plug_acf);
    mSimAdapter.set_float(DataId::flightmodel_forces_faxil_plug_acf,
                          axis >= 0.0f ? axial - mPullForce : axial + mPullForce);

    if (mSteering) {
        const float roll = mJoystick.get_axis_value(JoystickAxis::roll);
        // Moves a share of the remaining gap, so the wheel turns smoothly. With dt 0.02 the share
        // is 0.04: from 0 towards 30 degrees the first step is 1.2.
        mSteeringAngle += kSteeringRate * dt * (-mInversion * roll * mMaxSteerDeg - mSteeringAngle);
        mSteering->set_towing_steering_degrees(mSteeringAngle);
    }
    place_camera();
}

int Towing::get_message(char* buffer) const
{
    if (!mTowing) {
        return 0;
    }
    // Builds one phrase from all obstacles, for example "tiedowns and the chocks". Brakes are
    // named only when nothing else is in the way.
    std::string list;
    if (any_tiedown()) {
        list = "tiedowns";
    }
    if (any_chock()) {
        list += list.empty() ? "chocks" : " and the chocks";
    }
    if (any_preheater()) {
        list += list.empty() ? "preheaters" : " and the preheaters";
    }
    if (list.empty() && mBrakes && mBrakes->get_braking_ratio() > 0.1f) {
        list = "brakes";
    }
    if (list.empty()) {
        return TipMessage::copy(buffer, "Use the pitch and roll axis of your joystick to move the airplane around.");
    }
    return TipMessage::copy(
        buffer, ("WARNING: You must disable the " + list + " before being able to tow the aircraft.").c_str());
}

int Towing::get_message_type() const
{
    return 0;
}

// The list is a copy but its pointers still refer to the position owned here, so they are invalid
// after the next set_towing_camera_position(). It is empty until a position has been set.
std::list<Position3D*> Towing::get_hotspot_positions_list() const
{
    return mHotSpots;
}

} // namespace ZYR
