/*
 * Models the suction of one engine's pump and shares its failure state with the host. Each
 * unpaused update() picks a target, from the engine speed through a curve or the residual value
 * when failing, moves mVacuum towards it and writes the result to the host's gauge.
 */
#include "airframe/VacuumPump.h"

#include <string>

#include "helpers/Helpers.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Used both to write the host's failure item and to set up mHostFailure, so the two directions
// must keep the same number.
const int kHostFailed = 6;
const float kResidualInhg = 0.2f;

} // namespace

// Engine 0 uses the host's first gauge and failure item, any other number the second. mHostFailure
// is built from mFailureId, which must therefore stay declared before it. The id counts from 0,
// the name from 1.
VacuumPump::VacuumPump(ISimAdapter& adapter, unsigned engine_number)
    : System(adapter)
    , mEngine(engine_number)
    , mGauge(engine_number == 0 ? DataId::cockpit_misc_vacuum : DataId::cockpit_misc_vacuum2)
    , mFailureId(engine_number == 0 ? DataId::operation_failures_rel_vacuum : DataId::operation_failures_rel_vacuum2)
    , mHostFailure(adapter, mFailureId, kHostFailed,
                   "The Vacuum pump is failing because of a default X-Plane failure (Flight -> Edit Failures)",
                   "Vacuum pump failing (Flight -> Edit Failures)")
{
    set_id("system.engine[" + std::to_string(engine_number) + "].vacuum.pump");
    set_name("Vacuum Pump #" + std::to_string(engine_number + 1));
    add_failure(mHostFailure);
}

VacuumPump::~VacuumPump() = default;

void VacuumPump::set_vacuum_linear_interpolation(Points points)
{
    mCurve = std::make_unique<LinearInterpolation>(std::move(points));
}

unsigned VacuumPump::get_engine_number() const
{
    return mEngine;
}
float VacuumPump::get_valueprovider_value() const
{
    return mVacuum;
}
void VacuumPump::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

// Follows the engine alone: a failing pump on a running engine still counts as running.
bool VacuumPump::is_running() const
{
    return get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngine)) > 0;
}

void VacuumPump::overhaul()
{
    System::overhaul();
    // update() writes the failed value into the host's item, so an overhaul has to clear it there
    // too.
    get_adapter().set_int(mFailureId, 0);
}

void VacuumPump::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    // The default curve is built only if none was set before the first unpaused update. Its speeds
    // are in rpm and are converted because the host's engine speed is in rad/s: 850 rpm, about 89
    // rad/s, lies midway between 700 and 1000 and gives 4.25 inHg.
    if (!mCurve) {
        Points points;
        const float table[][2] = {{0, 0.2f},    {300, 0.2f},  {500, 2.0f},  {700, 4.0f},
                                  {1000, 4.5f}, {1800, 4.9f}, {2500, 5.2f}, {3000, 5.5f}};
        for (const auto& row : table) {
            points.push_back({Helpers::rpm_to_rads(row[0]), row[1]});
        }
        mCurve = std::make_unique<LinearInterpolation>(points);
    }
    float target = kResidualInhg;
    if (is_failing()) {
        sim.set_int(mFailureId, kHostFailed);
    } else {
        target = mCurve->get_y_value(sim.get_float(DataId::flightmodel_engine_engn_tacrad, static_cast<int>(mEngine)));
    }
    // A lag of about one second: from 0.2 towards 4.9 with dt 0.1 the vacuum rises to 0.67. A
    // failing pump bleeds down the same way instead of dropping at once.
    mVacuum += (target - mVacuum) * dt;
    sim.set_float(mGauge, mVacuum);
}

} // namespace ZYR
