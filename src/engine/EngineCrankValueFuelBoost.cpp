/*
 * Computes a fuel flow for cranking and smooths it over time. The update eases the stored value
 * toward get_target_ff, and readers get that stored value, so it trails changes in the target.
 */
#include "engine/EngineCrankValueFuelBoost.h"

#include "engine/FirstOrderLag.h"
#include "engine/ICombustionDataProvider.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/FuelSystem.h"

namespace ZYR {

EngineCrankValueFuelBoost::EngineCrankValueFuelBoost(const Starter& starter, const IMixtureDataProvider& mixture,
                                                     const FuelSystem& fuel_system,
                                                     const ICombustionDataProvider& combustion, float min_kgs,
                                                     float max_kgs)
    : mStarter(starter)
    , mMixture(mixture)
    , mFuelSystem(fuel_system)
    , mCombustion(combustion)
    , mMinKgs(min_kgs)
    , mMaxKgs(max_kgs)
{
}

EngineCrankValueFuelBoost::~EngineCrankValueFuelBoost() = default;

float EngineCrankValueFuelBoost::get_target_ff() const
{
    // The negated comparison also rejects a NaN pressure.
    if (!mStarter.is_running() || !(mFuelSystem.get_fuel_pressure_psi() > 0.0f)) {
        return 0.0f;
    }
    const float m = mMixture.get_commanded_mixture_ratio();
    // Mixture scales linearly between the limits: 0.002 and 0.006 kg/s at mixture 0.5 give 0.004.
    const float flow = mMinKgs + m * (mMaxKgs - mMinKgs);
    // With flooding allowed, a mixture of at least 0.2 skips the combustion checks; a leaner one
    // still has to pass them.
    if (mAllowFlooding && m >= 0.2f) {
        return flow;
    }
    if (!(mCombustion.get_backfire_ratio() > 0.0f) && mCombustion.get_sparkling_zone_ratio() < 0.6f) {
        return flow;
    }
    return 0.0f;
}

void EngineCrankValueFuelBoost::update(float dt)
{
    mValue = FirstOrderLag::step(mValue, get_target_ff(), dt, 0.25f, 4.0f);
}

float EngineCrankValueFuelBoost::get_valueprovider_value() const
{
    return mValue;
}
void EngineCrankValueFuelBoost::set_allow_flooding(bool allow)
{
    mAllowFlooding = allow;
}

} // namespace ZYR
