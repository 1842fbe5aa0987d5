/*
 * Turns the power ratio and the indicated airspeed into two curve values and subtracts their
 * product from the host's plug-in axial force on each update. The factory fills both curves, while
 * the constructor alone leaves them null. The two factor methods dereference their curve
 * unchecked, so update and is_running test both curves before calling them.
 */
#include "engine/AdditionalThrust.h"

#include <utility>

#include "engine/FiniteValues.h"
#include "engine/PowerManager.h"
#include "host/ISimAdapter.h"

namespace ZYR {

std::unique_ptr<AdditionalThrust> AdditionalThrust::from_linear_interpolation(ISimAdapter& adapter,
                                                                              const PowerManager& power,
                                                                              Points power_ratio_curve,
                                                                              Points ias_kt_curve)
{
    std::unique_ptr<AdditionalThrust> thrust(new AdditionalThrust(adapter, power));
    thrust->mPowerRatioCurve.reset(new LinearInterpolation(std::move(power_ratio_curve)));
    thrust->mIasCurve.reset(new LinearInterpolation(std::move(ias_kt_curve)));
    return thrust;
}

// The power manager is kept by reference and must outlive this object.
AdditionalThrust::AdditionalThrust(ISimAdapter& adapter, const PowerManager& power)
    : System(adapter)
    , mPower(power)
{
}

AdditionalThrust::~AdditionalThrust() = default;

float AdditionalThrust::power_factor() const
{
    return mPowerRatioCurve->get_y_value(FiniteValues::or_fallback(mPower.get_current_power_ratio(), 0.0f));
}

float AdditionalThrust::ias_factor() const
{
    return mIasCurve->get_y_value(
        FiniteValues::host_float(get_adapter(), DataId::flightmodel_position_indicated_airspeed));
}

void AdditionalThrust::update(float)
{
    // No wear and no hours: the system update is not run.
    ISimAdapter& sim = get_adapter();
    // The null tests must come before the factor calls below.
    if (sim.is_sim_paused() || sim.get_int(DataId::operation_prefs_replay_mode) > 0 || !mPowerRatioCurve ||
        !mIasCurve) {
        return;
    }
    const float force_n = FiniteValues::or_fallback(power_factor() * ias_factor(), 0.0f);
    if (force_n != 0.0f) {
        // Read, change and write back, so what is already in the shared force is kept: 500 with a
        // product of 200 becomes 300.
        const float axial = FiniteValues::host_float(sim, DataId::flightmodel_forces_faxil_plug_acf);
        sim.set_float(DataId::flightmodel_forces_faxil_plug_acf, axial - force_n);
    }
}

// Both factors must be above zero. Pause and replay are not looked at, so this can be true while
// update applies nothing.
bool AdditionalThrust::is_running() const
{
    if (!mPowerRatioCurve || !mIasCurve) {
        return false;
    }
    return power_factor() > 0.0f && ias_factor() > 0.0f;
}

} // namespace ZYR
