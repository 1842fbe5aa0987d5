/*
 * Turns the load factor into an on/off fuel signal: the update moves a timer up or down, and the
 * getter combines that timer with the upstream supply, giving 1 or 0 and never a part ratio.
 */
#include "fuel_oil_prop/NegativeGFuelCutoffBehavior.h"

#include <algorithm>

#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

NegativeGFuelCutoffBehavior::NegativeGFuelCutoffBehavior(const ISimAdapter& adapter, const IRatioProvider& fuel_source,
                                                         float cutoff_s)
    : mSim(adapter)
    , mFuelSource(fuel_source)
    , mCutoffTime(cutoff_s)
{
}

NegativeGFuelCutoffBehavior::~NegativeGFuelCutoffBehavior() = default;

void NegativeGFuelCutoffBehavior::update(float dt)
{
    // A missing or broken load factor reads as level flight.
    const float g = FiniteValues::host_float(mSim, DataId::flightmodel_forces_g_nrml, 1.0f);
    if (g <= 0.0f) {
        // Because of the cap, the first step back at positive g drops the timer below the cut-off,
        // however long the negative g lasted.
        mNegativeGTime = std::min(mNegativeGTime + dt, mCutoffTime);
    } else if (mNegativeGTime > 0.0f) {
        mNegativeGTime -= dt;
    }
}

float NegativeGFuelCutoffBehavior::get_ratioprovider_value() const
{
    // Written as a negation so that a NaN supply also counts as no fuel.
    if (!(mFuelSource.get_ratioprovider_value() > 0.0f)) {
        return 0.0f;
    }
    return mNegativeGTime < mCutoffTime ? 1.0f : 0.0f;
}

} // namespace ZYR
