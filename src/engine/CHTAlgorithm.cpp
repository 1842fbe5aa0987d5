#include "engine/CHTAlgorithm.h"

#include <algorithm>
#include <cmath>

#include "core/IRatioProvider.h"
#include "core/LinearInterpolation.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Cylinders.h"
#include "engine/Egt.h"
#include "engine/FiniteValues.h"
#include "engine/PowerManager.h"
#include "engine/WinterizationKit.h"
#include "fuel_oil_prop/OilSystem.h"
#include "host/ISimAdapter.h"

namespace ZYR {

CHTAlgorithm::CHTAlgorithm(const PowerManager& power_manager, const Egt& egt, const OilSystem& oil_system,
                           const ISimAdapter& adapter)
    : mPowerManager(power_manager)
    , mCowlFlaps(nullptr)
    , mEgt(egt)
    , mOilSystem(oil_system)
    , mAdapter(adapter)
    , mEffectiveOatCurve(new LinearInterpolation({{-40.0f, 14.0f}, {-4.0f, 32.0f}, {158.0f, 158.0f}}))
    // Hottest about 40 F rich of peak, cooler richer and leaner.
    , mEgtFactorCurve(new LinearInterpolation(
          {{-140.0f, 0.734f}, {-40.0f, 0.915f}, {0.0f, 0.96f}, {40.0f, 1.0f}, {140.0f, 0.95f}, {290.0f, 0.89f}}))
{
}

CHTAlgorithm::CHTAlgorithm(const PowerManager& power_manager, const CowlFlapsSystem& cowl_flaps, const Egt& egt,
                           const OilSystem& oil_system, const ISimAdapter& adapter)
    : CHTAlgorithm(power_manager, egt, oil_system, adapter)
{
    mCowlFlaps = &cowl_flaps;
}

CHTAlgorithm::~CHTAlgorithm() = default;

void CHTAlgorithm::update(float)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const auto& records = mEgt.get_egt_data();
    if (mTargetChts.size() != records.size()) {
        mTargetChts.clear();
        for (const auto& record : records) {
            mTargetChts.push_back({record.cylinder_number, 0.0f});
        }
    }
    for (const auto& record : records) {
        for (ChtData& target : mTargetChts) {
            if (target.cylinder_number == record.cylinder_number) {
                target.target_cht_f = get_target_cht(record.cylinder_number);
            }
        }
    }
}

float CHTAlgorithm::get_target_cht(unsigned cylinder) const
{
    const float oat_f = Cylinders::outside_air_f(mAdapter);
    const float p = mPowerManager.get_current_power_ratio();
    const float ias = FiniteValues::host_float(mAdapter, DataId::flightmodel_position_indicated_airspeed);

    float t = mEffectiveOatCurve->get_y_value(oat_f) + mChtLowF + (mChtHighF - mChtLowF) * p;
    if (mCowlFlaps != nullptr) {
        t *= mCowlClosedFactor + (mCowlOpenFactor - mCowlClosedFactor) * mCowlFlaps->get_handle_ratio();
    }
    // Not limited: it keeps falling above the reference speed.
    t *= mIasFactor0 + (mIasFactorRef - mIasFactor0) * ias / mIasRefKt;

    if (cylinder == 0) {
        t *= mEgtFactorCurve->get_y_value(mEgt.get_average_diff_from_peak_f());
    } else {
        for (const auto& record : mEgt.get_egt_data()) {
            if (record.cylinder_number == cylinder) {
                t *= mEgtFactorCurve->get_y_value(record.diff_from_peak_f);
                break;
            }
        }
    }

    // Thin air heats the heads, and so does air denser than the standard.
    const float sigma = FiniteValues::host_float(mAdapter, DataId::weather_sigma, 1.0f);
    t += std::fabs((sigma - 1.0f) * 10.0f * mSigmaDiffPerDec);
    if (mWinterizationKit != nullptr && mWinterizationKit->is_running()) {
        t += mWinterizationKitDiffF;
    }
    const float empty = 1.0f - mOilSystem.get_quantity_ratio();
    t += empty * mOilAF + empty * mOilBF;
    for (const IRatioProvider* provider : mChtRatioProviders) {
        t *= provider->get_ratioprovider_value();
    }
    // A parameter that makes no number (a reference speed of 0) leaves the heads at the air.
    if (!std::isfinite(t)) {
        return oat_f;
    }
    return std::max(oat_f, t);
}

void CHTAlgorithm::set_cht_limits(float low_f, float high_f)
{
    mChtLowF = low_f;
    mChtHighF = high_f;
}

void CHTAlgorithm::set_oil_params(float a_f, float b_f)
{
    mOilAF = a_f;
    mOilBF = b_f;
}

void CHTAlgorithm::set_cowl_params(float closed_factor, float open_factor)
{
    mCowlClosedFactor = closed_factor;
    mCowlOpenFactor = open_factor;
}

void CHTAlgorithm::set_ias_params(float ias_ref_kt, float factor_0, float factor_ref)
{
    mIasRefKt = ias_ref_kt;
    mIasFactor0 = factor_0;
    mIasFactorRef = factor_ref;
}

void CHTAlgorithm::set_sigma_diff_per_dec(float diff_f)
{
    mSigmaDiffPerDec = diff_f;
}

void CHTAlgorithm::set_winterization_kit_diff(const WinterizationKit& kit, float diff_f)
{
    mWinterizationKit = &kit;
    mWinterizationKitDiffF = diff_f;
}

void CHTAlgorithm::add_cht_ratio_provider(const IRatioProvider& provider)
{
    mChtRatioProviders.push_back(&provider);
}

} // namespace ZYR
