/*
 * Works out how far the gear is to be lowered in this frame and whether the lever or the automatic
 * system asks for it. update stores the result in mValueDiff, mRunning and mAutomaticRunning, and
 * the getters only hand these out, so update must run before they are read. The lever position is
 * the only saved state.
 */
#include "airframe/ArrowEmergencyLGExtension.h"

#include <cmath>

#include "airframe/RetractableLandingGear.h"
#include "core/ISystemVisitable.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IManifoldPressureProvider.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const char* const kLeverKey = "system.landinggear.emergencyswitch";
const float kExtensionTimeS = 7.0f;

} // namespace

ArrowEmergencyLGExtension::ArrowEmergencyLGExtension(ISimAdapter& adapter, ISystemVisitable& engine,
                                                     const RetractableLandingGear& gear)
    : mSimAdapter(adapter)
    , mGear(gear)
{
    find_parts(engine);
}

ArrowEmergencyLGExtension::~ArrowEmergencyLGExtension() = default;

// Positions outside 0 to 2 are ignored and the lever stays where it was.
void ArrowEmergencyLGExtension::set_emergency_lever_handle(int position)
{
    if (position >= 0 && position <= 2) {
        mLever = position;
    }
}

int ArrowEmergencyLGExtension::get_emergency_lever_handle() const
{
    return mLever;
}
void ArrowEmergencyLGExtension::set_limit_ias(float kias)
{
    mLimitIas = kias;
}
void ArrowEmergencyLGExtension::set_limit_map(float inhg)
{
    mLimitMap = inhg;
}
bool ArrowEmergencyLGExtension::is_automatic_extension_running() const
{
    return mAutomaticRunning;
}

void ArrowEmergencyLGExtension::save_state(IDataReceiver& receiver) const
{
    receiver.set_int(kLeverKey, mLever);
}

void ArrowEmergencyLGExtension::load_state(const IDataProvider& provider)
{
    if (!provider.has_number(kLeverKey)) {
        return;
    }
    const double lever = provider.get_double(kLeverKey);
    // The whole-number test refuses values such as 1.5, which the cast below would silently cut to
    // 1. A refused value leaves the lever untouched.
    if (!std::isfinite(lever) || lever < 0.0 || lever > 2.0 || lever != std::floor(lever)) {
        Log::log() << "State value " << kLeverKey << " out of range, default kept" << std::endl;
        return;
    }
    mLever = static_cast<int>(lever);
}

void ArrowEmergencyLGExtension::update(float dt)
{
    // No lever position works without a manifold pressure provider, not even 0. The message is
    // logged once rather than every frame.
    if (!mMapProvider) {
        if (!mMissingLogged) {
            Log::log("ArrowEmergencyLGExtension: Cannot load the map provider\n");
            mMissingLogged = true;
        }
        return;
    }
    ISimAdapter& sim = mSimAdapter;
    if (sim.is_sim_paused()) {
        return;
    }
    sim.set_int(DataId::thranda_annunciators_autoextoff, mLever == 2 ? 1 : 0);
    // Cleared first, so that an extension ends in the same frame in which one of its conditions
    // does.
    mAutomaticRunning = false;
    mRunning = false;
    mValueDiff = 0.0f;
    const int handle_down = sim.get_int(DataId::cockpit2_controls_gear_handle_down);
    if (mLever == 0) {
        if (handle_down == 1 && mGear.get_landing_gear_deploy_ratio() < 1.0f) {
            mRunning = true;
            // A full travel takes 7 s, so a frame of 0.07 s gives 0.01. This branch asks for
            // neither power nor a low speed.
            mValueDiff = dt / kExtensionTimeS;
        }
        return;
    }
    // Speed and pressure must both be strictly below their limits, 87 and 14 by default: at 80
    // knots and a pressure of 13 the gear starts down, at 87 knots it does not.
    if (mLever == 1 && mGear.has_power() && mGear.get_ratioprovider_value() < 1.0f &&
        sim.get_float(DataId::flightmodel_position_indicated_airspeed) < mLimitIas &&
        mMapProvider->get_map() < mLimitMap && handle_down == 0) {
        mRunning = true;
        mAutomaticRunning = true;
        mValueDiff = dt / kExtensionTimeS;
    }
}

void ArrowEmergencyLGExtension::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

// The argument is unused, because update has already scaled the step by its own dt.
double ArrowEmergencyLGExtension::get_value_diff(float) const
{
    return mValueDiff;
}

bool ArrowEmergencyLGExtension::is_running() const
{
    return mRunning;
}

} // namespace ZYR
