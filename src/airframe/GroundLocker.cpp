/*
 * Adds counter-forces against the aircraft's axial force, yaw moment and pitch moment, scaled by
 * one ratio. Each update sums the left and right ratios of the registered requests, limits the sum
 * to 1, checks height and speed, then passes the three results to PluginForces::add. Pause, replay
 * or an empty request list ends the update before any force is touched. Requests are held as bare
 * pointers, so each must outlive the locker.
 */
#include "airframe/GroundLocker.h"

#include <cmath>

#include "airframe/PluginForces.h"

#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Above this height (m) or from this groundspeed (m/s) nothing holds the aircraft.
const float kMaxAglM = 5.0f;
const float kMaxGroundspeedMs = 10.0f;

} // namespace

GroundLocker::GroundLocker(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

GroundLocker::~GroundLocker() = default;

void GroundLocker::set_use_gear_axial_force(bool use)
{
    mUseGearAxialForce = use;
}

void GroundLocker::add_locking_request(const IGroundLockingRequest& request)
{
    mRequests.push_back(&request);
}

void GroundLocker::update(float)
{
    ISimAdapter& sim = mSimAdapter;
    if (sim.is_sim_paused() || sim.get_int(DataId::operation_prefs_replay_mode) != 0 || mRequests.empty()) {
        return;
    }
    float sum = 0.0f;
    for (const IGroundLockingRequest* request : mRequests) {
        sum += request->get_left_ground_locking_request_ratio();
        sum += request->get_right_ground_locking_request_ratio();
        // Further requests can't raise the ratio, which is limited to 1 below.
        if (sum > 1.0f) {
            break;
        }
    }
    if (sum <= 0.0f) {
        return;
    }
    const float ratio = Helpers::limit_between(sum, 0.0f, 1.0f);
    // Written so that a height or speed that is not a number holds nothing.
    if (!(sim.get_float(DataId::flightmodel_position_y_agl) <= kMaxAglM &&
          sim.get_float(DataId::flightmodel_position_groundspeed) < kMaxGroundspeedMs)) {
        return;
    }
    // The gear's force is subtracted: aero 300, prop -1000 and gear 100 give -800, and a ratio of
    // 0.5 then adds +400.
    const float gear = mUseGearAxialForce ? sim.get_float(DataId::flightmodel_forces_faxil_gear) : 0.0f;
    const float axial = sim.get_float(DataId::flightmodel_forces_faxil_aero) +
        sim.get_float(DataId::flightmodel_forces_faxil_prop) - gear;
    PluginForces::add(sim, DataId::flightmodel_forces_faxil_plug_acf, -ratio * axial);
    PluginForces::add(sim, DataId::flightmodel_forces_n_plug_acf,
                      -ratio * sim.get_float(DataId::flightmodel_forces_n_aero));
    // Pitch is countered by three quarters: ratio 0.5 against a moment of 1000 adds -375.
    PluginForces::add(sim, DataId::flightmodel_forces_m_plug_acf,
                      static_cast<float>(-0.75 * static_cast<double>(ratio) *
                                         static_cast<double>(sim.get_float(DataId::flightmodel_forces_m_aero))));
}

} // namespace ZYR
