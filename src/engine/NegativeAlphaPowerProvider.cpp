/*
 * Multiplies a power read from an angle-of-attack curve by a factor read from an rpm curve. No
 * result is stored: each call takes the angle from the host and the rpm from the cylinders afresh.
 * Both curves have to be set before it gives anything but zero.
 */
#include "engine/NegativeAlphaPowerProvider.h"

#include "engine/Combustion.h"
#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

NegativeAlphaPowerProvider::NegativeAlphaPowerProvider(ISimAdapter& adapter, const Cylinders& cylinders,
                                                       const Combustion& combustion)
    : PowerProvider(adapter)
    , mCylinders(cylinders)
    , mCombustion(combustion)
{
}

NegativeAlphaPowerProvider::~NegativeAlphaPowerProvider() = default;

void NegativeAlphaPowerProvider::interpolate_alpha_linear(Points power_vs_alpha)
{
    mPowerVsAlpha.reset(new LinearInterpolation(std::move(power_vs_alpha)));
}

void NegativeAlphaPowerProvider::interpolate_rpm_linear(Points factor_vs_rpm)
{
    mFactorVsRpm.reset(new LinearInterpolation(std::move(factor_vs_rpm)));
}

float NegativeAlphaPowerProvider::get_valueprovider_value() const
{
    // Without combustion, or with either curve unset, the value is zero and the host is not read.
    if (!mPowerVsAlpha || !mFactorVsRpm || !mCombustion.is_running()) {
        return 0.0f;
    }
    const int e = static_cast<int>(mCylinders.get_engine_number());
    const ISimAdapter& sim = get_adapter();
    // For engine 1 elements 71 and 72 are averaged: -4 and -6 give -5.
    const float alpha = (FiniteValues::host_float(sim, DataId::flightmodel_parts_alpha_el, e * 40 + 31) +
                         FiniteValues::host_float(sim, DataId::flightmodel_parts_alpha_el, e * 40 + 32)) /
        2.0f;
    return mPowerVsAlpha->get_y_value(alpha) * mFactorVsRpm->get_y_value(mCylinders.get_rpm());
}

} // namespace ZYR
