/*
 * Decides on each update whether the gear warning applies and whether it is in its on phase, from
 * gear position, gear handle, flaps, manifold pressure and engine speed. The constructor looks up
 * the engine parts, update() works out both flags, and the two getters only report the last
 * result. The pulse phase lives in mCycle and is carried from one update to the next.
 */
#include "airframe/SF260GearWarningRule.h"

#include <cmath>

#include "airframe/RetractableLandingGear.h"
#include "core/ISystemVisitable.h"
#include "core/IManifoldPressureProvider.h"
#include "engine/Cylinders.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const float kPowerMap = 14.0f;
const float kFlapsOut = 0.6f;
const float kPulseOnS = 0.3f;
const float kPulseCycleS = 0.65f;

} // namespace

SF260GearWarningRule::SF260GearWarningRule(const ISimAdapter& adapter, ISystemVisitable& engine,
                                           const RetractableLandingGear& gear, bool steady_in_transit)
    : mSimAdapter(adapter)
    , mGear(gear)
    , mSteadyInTransit(steady_in_transit)
{
    find_parts(engine);
}

SF260GearWarningRule::~SF260GearWarningRule() = default;

bool SF260GearWarningRule::is_active() const
{
    return mActive;
}
bool SF260GearWarningRule::is_running() const
{
    return mRunning;
}

void SF260GearWarningRule::update(float dt)
{
    // Both engine parts are needed to judge power; without them the flags stay as they were.
    if (!mCylinders || !mMapProvider) {
        return;
    }
    const float gear = mGear.get_landing_gear_deploy_ratio();
    const float flaps = mSimAdapter.get_float(DataId::flightmodel2_controls_flap_handle_deploy_ratio);
    const float map = mMapProvider->get_map();
    const float rpm = mCylinders->get_rpm();
    mActive = false;
    mRunning = false;
    const bool engine = mSimAdapter.get_int(DataId::flightmodel_engine_engn_running, 0) != 0;
    // A stopped engine counts as low power whatever its manifold pressure or speed still reads.
    const bool low_power = !engine || map < kPowerMap || rpm < 100.0f;
    bool pulse = false;
    if (gear > 0.0f && gear < 1.0f) {
        if (mSteadyInTransit || (map > kPowerMap && flaps > kFlapsOut)) {
            mCycle = 0.0f;
            mActive = true;
            mRunning = true;
        } else {
            // In transit without the steady warning, low power alone asks for the pulse; the flaps
            // have no say here.
            pulse = low_power;
        }
    } else if (gear <= 0.0f || !mGear.is_gear_handle_down()) {
        if (low_power || flaps > kFlapsOut) {
            pulse = true;
        } else {
            mCycle = 0.0f;
        }
    }
    if (pulse) {
        mCycle += dt;
        mActive = true;
    }
    if (mCycle > 0.0f && mCycle < kPulseOnS) {
        mRunning = true;
    }
    if (mCycle > kPulseCycleS) {
        // Keeping the remainder holds the rhythm: 0.70 becomes 0.05, not 0, so the overshoot
        // counts towards the next cycle.
        mCycle = std::fmod(mCycle, kPulseCycleS);
    }
}

} // namespace ZYR
