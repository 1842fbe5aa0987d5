/*
 * Eases a ratio, starting at 1, towards a target set by the pump's flow; the getter returns the
 * last step.
 */
#include "engine/PumpRatioFuelBoost.h"

#include "engine/FirstOrderLag.h"
#include "fuel_oil_prop/FuelPump.h"

namespace ZYR {

PumpRatioFuelBoost::PumpRatioFuelBoost(const FuelPump& pump, float max_ratio)
    : mPump(pump)
    , mMaxRatio(max_ratio)
{
}

PumpRatioFuelBoost::~PumpRatioFuelBoost() = default;

void PumpRatioFuelBoost::update(float dt)
{
    // A flow ratio of 0.5 with a maximum of 1.4 targets 1.2.
    const float target = 1.0f + mPump.get_flow_ratio() * (mMaxRatio - 1.0f);
    mRatio = FirstOrderLag::step(mRatio, target, dt, 1.0f, 1.0f);
}

float PumpRatioFuelBoost::get_ratioprovider_value() const
{
    return mRatio;
}

} // namespace ZYR
