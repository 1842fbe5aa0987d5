/*
 * Keeps one running balance of fuel mass, stepped by update and read by the getters. Above the
 * running rpm an update only burns fuel and returns, so inflow counts only at or below that speed.
 * There the inflow is added first, cranking and heat losses are taken off next, and the clamp at
 * zero comes last. Inflow providers are held by address and must outlive this object.
 */
#include "engine/PrimingBehavior.h"

#include <cmath>

#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PrimingBehavior::PrimingBehavior(const Cylinders& cylinders, const IRatioProvider& fuel_available,
                                 const ISimAdapter& adapter)
    : mSim(adapter)
    , mCylinders(cylinders)
    , mFuelAvailable(fuel_available)
{
}

PrimingBehavior::~PrimingBehavior() = default;

void PrimingBehavior::update(float dt)
{
    const int n = static_cast<int>(mCylinders.get_engine_number());
    const float omega = std::fabs(FiniteValues::or_fallback(mCylinders.get_host_rads(), 0.0f));
    if (omega > Helpers::rpm_to_rads(mRunningMinRpm)) {
        if (mFuelInHeadKg > 0.000001f) {
            // A third of the set rate is burnt: 0.01 kg/s over 0.03 s takes 0.0001 kg.
            mFuelInHeadKg -= dt * mFuelBurnKgsec / 3.0f;
        }
        // A burnt-off head holds nothing, not less.
        if (!(mFuelInHeadKg > 0.000001f)) {
            mFuelInHeadKg = 0.0f;
        }
        return;
    }
    const float thr = FiniteValues::host_float(mSim, DataId::flightmodel_engine_engn_thro, n);
    float q = 0.0f;
    // Without available fuel the inflow stays zero, but the losses below still run.
    if (mFuelAvailable.get_ratioprovider_value() > 0.0f) {
        for (const IValueProvider* inflow : mInflowProviders) {
            q += FiniteValues::or_fallback(inflow->get_valueprovider_value(), 0.0f);
        }
    }
    mFuelInHeadKg += q * dt;
    if (mFuelInHeadKg > 0.0f && omega > 0.5f) {
        if (q * dt > 0.0000001f) {
            // While fuel flows in, the loss is a share of it: 0.5 x 0.85 = 42.5 % at full
            // throttle, crossing zero at throttle 0.15.
            mFuelInHeadKg -= 0.5f * q * dt * (thr - 0.15f);
        } else {
            // The 0.01 keeps some loss with the throttle closed.
            mFuelInHeadKg -= (thr + 0.01f) * mUnfloodingConstant * dt + 0.000005f;
        }
    }
    const float cht_c = mCylinders.get_cht_c();
    if (cht_c > 30.0f) {
        // The ramp reaches half at 100 degrees: 70 / 140 = 0.5.
        const float k = cht_c > 170.0f ? 1.0f : (cht_c - 30.0f) / 140.0f;
        mFuelInHeadKg -= k * 0.000005f * dt;
    }
    // The negated test also catches NaN, which would otherwise stay in the balance for good.
    if (!(mFuelInHeadKg >= 0.0f)) {
        mFuelInHeadKg = 0.0f;
    }
}

float PrimingBehavior::get_valueprovider_value() const
{
    return mFuelInHeadKg;
}

void PrimingBehavior::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void PrimingBehavior::add_fuelflow_data_provider(const IValueProvider& inflow)
{
    mInflowProviders.push_back(&inflow);
}
void PrimingBehavior::set_unflooding_constant(float kgs)
{
    mUnfloodingConstant = kgs;
}
void PrimingBehavior::set_fuel_burn_kgsec(float kgs)
{
    mFuelBurnKgsec = kgs;
}
void PrimingBehavior::set_running_min_rpm(float rpm)
{
    mRunningMinRpm = rpm;
}
float PrimingBehavior::get_fuel_in_head_kg() const
{
    return mFuelInHeadKg;
}
unsigned PrimingBehavior::get_engine_number() const
{
    return mCylinders.get_engine_number();
}

} // namespace ZYR
