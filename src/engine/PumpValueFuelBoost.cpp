/*
 * Derives a target flow from the pump's requested flow and the throttle, then moves a stored value
 * towards it at each update. A pause holds that value.
 */
#include "engine/PumpValueFuelBoost.h"

#include "engine/FiniteValues.h"
#include "engine/FirstOrderLag.h"
#include "fuel_oil_prop/FuelPump.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PumpValueFuelBoost::PumpValueFuelBoost(const ISimAdapter& adapter, const FuelPump& pump,
                                       const IMixtureDataProvider& mixture)
    : mSim(adapter)
    , mPump(pump)
    , mMixture(mixture)
{
}

PumpValueFuelBoost::~PumpValueFuelBoost() = default;

float PumpValueFuelBoost::get_target_ff() const
{
    if (!mPump.is_running()) {
        return 0.0f;
    }
    // The pump's number doubles as the engine index for the running flag and the throttle, so the
    // two numberings must match.
    const int p = static_cast<int>(mPump.number());
    if (mEngineOffOnly && mSim.get_int(DataId::flightmodel_engine_engn_running, p) != 0) {
        return 0.0f;
    }
    const float thr = FiniteValues::host_float(mSim, DataId::flightmodel_engine_engn_thro, p);
    // By default a closed throttle gives half the requested flow and full throttle all of it.
    return (mA + mB * thr) * mPump.get_requested_fuelflow();
}

void PumpValueFuelBoost::update(float dt)
{
    if (mSim.is_sim_paused()) {
        return;
    }
    const float target = get_target_ff();
    mValue = FirstOrderLag::step(mValue, target, dt, 0.25f, target > mValue ? 1.0f : 4.0f);
}

float PumpValueFuelBoost::get_valueprovider_value() const
{
    return mValue;
}
void PumpValueFuelBoost::with_engine_off_only(bool off_only)
{
    mEngineOffOnly = off_only;
}

void PumpValueFuelBoost::set_min_max_ff_ratios(float a, float b)
{
    // The second value is added by throttle and is not the maximum: 0.2 rising to 0.8 takes a =
    // 0.2 and b = 0.6.
    mA = a;
    mB = b;
}

} // namespace ZYR
