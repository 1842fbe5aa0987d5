/*
 * Turns a pilot's head by choosing target angles and easing the current ones towards them. An
 * unpaused update calls decide once the simulator clock has passed mNextDecision, then clamps the
 * targets and moves heading and pitch a little closer. The getters hand out the eased angles, so a
 * new target shows as a smooth turn.
 */
#include "airframe/PilotHeadMovement.h"

#include <cmath>

#include "core/ISystemVisitor.h"
#include "core/Random.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"

namespace ZYR {

namespace {

// The host's view type of the free outside camera.
const int kOutsideCameraView = 1018;

} // namespace

PilotHeadMovement::PilotHeadMovement(const ISimAdapter& adapter, const ISimCamera& camera, unsigned pilot)
    : mSimAdapter(adapter)
    , mCamera(camera)
    , mPilot(pilot)
{
}

PilotHeadMovement::~PilotHeadMovement() = default;

float PilotHeadMovement::get_heading() const
{
    return mHeading;
}
float PilotHeadMovement::get_pitch() const
{
    return mPitch;
}
unsigned PilotHeadMovement::get_number() const
{
    return mPilot;
}
void PilotHeadMovement::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void PilotHeadMovement::decide(float dt, float now)
{
    const ISimAdapter& sim = mSimAdapter;
    const float ias = sim.get_float(DataId::flightmodel_position_indicated_airspeed);
    const float g = sim.get_float(DataId::flightmodel_forces_g_nrml);
    const float throttle = sim.get_float(DataId::flightmodel_engine_engn_thro, 0);
    const bool running = sim.get_int(DataId::flightmodel_engine_engn_running, 0) != 0;
    // Load factor outside 0 to 2, the airspeed band, or slow with a running engine above half
    // throttle brings the head to the front. Setting mNextDecision to now repeats this test on the
    // next frame instead of after a 5 second wait.
    if (g < 0.0f || g > 2.0f || (ias > 15.0f && ias < 90.0f) || (ias < 16.0f && throttle > 0.5f && running)) {
        mTargetHeading = 0.0f;
        mTargetPitch = 0.0f;
        mGlanceTimer = 0.0f;
        mNextDecision = now;
        return;
    }
    const float camera_pitch = mCamera.get_pitch();
    const float camera_heading = mCamera.get_heading();
    // Looking back at the camera is the opposite direction, kept within half a turn: -170 becomes
    // 10, 170 becomes -10.
    const float turned = camera_heading < 0.0f ? camera_heading + 180.0f : camera_heading - 180.0f;
    if (sim.get_int(DataId::graphics_view_view_type) == kOutsideCameraView && camera_pitch > -20.0f &&
        camera_pitch < 20.0f && turned > -45.0f && turned < 45.0f) {
        // The timer wraps at 15, so the head follows the camera for 10 seconds and looks ahead for
        // 5.
        if (mGlanceTimer < 10.0f) {
            mTargetHeading = turned;
            mTargetPitch = -camera_pitch;
        } else {
            mTargetHeading = 0.0f;
            mTargetPitch = -2.0f;
        }
        mGlanceTimer = std::fmod(mGlanceTimer + dt, 15.0f);
        mNextDecision = now;
        return;
    }
    // Glances alternate with looking ahead, 5 seconds each. A remainder of 45 gives a heading of
    // 15.
    if (Helpers::float_eq(mTargetHeading, 0.0f)) {
        mTargetHeading = static_cast<float>(static_cast<int>(Random::draw() % 60) - 30);
        mTargetPitch = static_cast<float>(Random::draw() % 5) - 2.5f;
    } else {
        mTargetHeading = 0.0f;
        mTargetPitch = 0.0f;
    }
    mGlanceTimer = 0.0f;
    mNextDecision = now + 5.0f;
}

void PilotHeadMovement::update(float dt)
{
    if (mSimAdapter.is_sim_paused()) {
        return;
    }
    const float now = static_cast<float>(mSimAdapter.get_elapsed_time());
    if (now > mNextDecision) {
        decide(dt, now);
    }
    mTargetHeading = Helpers::limit_between(mTargetHeading, -45.0f, 45.0f);
    mTargetPitch = Helpers::limit_between(mTargetPitch, -10.0f, 10.0f);
    // Closes the fraction dt of the gap: with dt 0.02, a target 30 degrees away moves the head 0.6
    // degrees.
    mHeading += (mTargetHeading - mHeading) * dt;
    mPitch += (mTargetPitch - mPitch) * dt;
}

} // namespace ZYR
