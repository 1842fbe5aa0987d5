/*
 * Works out a target head temperature in Fahrenheit for each exhaust record. An update first
 * gathers the terms that all cylinders share, from the simulator, power, cowl flaps, oil and extra
 * ratios, then applies each cylinder's own mixture factor and stores the results in the inherited
 * target list. That list is rebuilt when the number of records changes. get_target_cht follows the
 * same path for one cylinder but computes afresh and leaves the stored targets alone. Both ways go
 * through shared_terms and then target_of, in that order, because the first fills the ratio buffer
 * the second reads.
 */
#include "engine/CHTAlgorithm.h"

#include <algorithm>
#include <cmath>

#include "core/IRatioProvider.h"
#include "core/LinearInterpolation.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/CylinderOrder.h"
#include "engine/Cylinders.h"
#include "engine/Egt.h"
#include "engine/FiniteValues.h"
#include "engine/PowerManager.h"
#include "engine/WinterizationKit.h"
#include "fuel_oil_prop/OilSystem.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// Without cowl flaps the pointer stays null and their factor is skipped. The effective air curve
// softens cold: -40 F counts as 14 F and -4 F as 32 F, while at 158 F both agree.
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
    // Only a change in count rebuilds the list, so uniqueness is settled here once. Renumbered or
    // reordered records of the same count are caught by in_step_with_records on each update.
    if (mTargetChts.size() != records.size()) {
        mTargetChts.clear();
        for (const auto& record : records) {
            mTargetChts.push_back({record.cylinder_number, 0.0f});
        }
        mTargetsUnique = CylinderOrder::is_unique(mTargetChts, [](const ChtData& target) { return target.cylinder_number; });
    }
    // The parts every cylinder shares are read once a frame; each target is worked out as before.
    const Shared shared = shared_terms();
    if (in_step_with_records()) {
        // Each record's target is the one at its place, and its own factor the one a search finds.
        for (std::size_t place = 0; place < records.size(); ++place) {
            const auto& record = records[place];
            float factor = 1.0f;
            bool has_factor = true;
            // A record numbered 0 stands for the whole engine and takes the average offset, as
            // get_target_cht(0) does, not its own.
            if (record.cylinder_number == 0) {
                has_factor = egt_factor_of(0, factor);
            } else {
                factor = mEgtFactorCurve->get_y_value(record.diff_from_peak_f);
            }
            mTargetChts[place].target_cht_f = target_of(shared, has_factor ? &factor : nullptr);
        }
        return;
    }
    // Fallback when places do not line up: targets are matched by number, and a record whose
    // number has no target changes nothing. Among records sharing a number, egt_factor_of uses the
    // first for all of them.
    for (const auto& record : records) {
        for (ChtData& target : mTargetChts) {
            if (target.cylinder_number == record.cylinder_number) {
                float factor = 1.0f;
                const bool has_factor = egt_factor_of(record.cylinder_number, factor);
                target.target_cht_f = target_of(shared, has_factor ? &factor : nullptr);
            }
        }
    }
}

CHTAlgorithm::Shared CHTAlgorithm::shared_terms() const
{
    Shared shared;
    shared.oat_f = Cylinders::outside_air_f(mAdapter);
    const float p = mPowerManager.get_current_power_ratio();
    const float ias = FiniteValues::host_float(mAdapter, DataId::flightmodel_position_indicated_airspeed);

    // With limits of 200 and 300 F, half power and -4 F outside, this starts at 32 + 200 + 100 *
    // 0.5 = 282 F.
    float t = mEffectiveOatCurve->get_y_value(shared.oat_f) + mChtLowF + (mChtHighF - mChtLowF) * p;
    if (mCowlFlaps != nullptr) {
        t *= mCowlClosedFactor + (mCowlOpenFactor - mCowlClosedFactor) * mCowlFlaps->get_handle_ratio();
    }
    // Not limited: it keeps falling above the reference speed.
    t *= mIasFactor0 + (mIasFactorRef - mIasFactor0) * ias / mIasRefKt;
    shared.before_egt = t;

    // Thin air heats the heads, and so does air denser than the standard.
    const float sigma = FiniteValues::host_float(mAdapter, DataId::weather_sigma, 1.0f);
    // Each 0.1 away from a sigma of 1 adds one mSigmaDiffPerDec: at 5 F, both 0.9 and 1.1 add 5 F.
    shared.sigma_term = std::fabs((sigma - 1.0f) * 10.0f * mSigmaDiffPerDec);
    shared.kit_running = mWinterizationKit != nullptr && mWinterizationKit->is_running();
    const float empty = 1.0f - mOilSystem.get_quantity_ratio();
    // A full system adds nothing. With the default 50 and 20, half the quantity adds 25 + 10 = 35
    // F.
    shared.oil_term = empty * mOilAF + empty * mOilBF;
    // The buffer is mutable because this const method refills it on each call. The resize keeps it
    // level with the list of providers, which may have grown since.
    mChtRatios.resize(mChtRatioProviders.size());
    for (std::size_t i = 0; i < mChtRatioProviders.size(); ++i) {
        mChtRatios[i] = mChtRatioProviders[i]->get_ratioprovider_value();
    }
    return shared;
}

bool CHTAlgorithm::in_step_with_records() const
{
    const auto& records = mEgt.get_egt_data();
    // The sizes must agree before the loop, which indexes both lists with one counter.
    if (!mTargetsUnique || mTargetChts.size() != records.size()) {
        return false;
    }
    for (std::size_t place = 0; place < records.size(); ++place) {
        if (mTargetChts[place].cylinder_number != records[place].cylinder_number) {
            return false;
        }
    }
    return true;
}

bool CHTAlgorithm::egt_factor_of(unsigned cylinder, float& factor) const
{
    if (cylinder == 0) {
        factor = mEgtFactorCurve->get_y_value(mEgt.get_average_diff_from_peak_f());
        return true;
    }
    for (const auto& record : mEgt.get_egt_data()) {
        if (record.cylinder_number == cylinder) {
            factor = mEgtFactorCurve->get_y_value(record.diff_from_peak_f);
            return true;
        }
    }
    return false;
}

// The order matters: the exhaust factor scales only the part built from power, cowl flaps and
// airspeed, while the extra ratios also scale the density, kit and oil terms. The outside air is
// the floor, applied last so that no ratio can pull the target below it.
float CHTAlgorithm::target_of(const Shared& shared, const float* egt_factor) const
{
    float t = shared.before_egt;
    if (egt_factor != nullptr) {
        t *= *egt_factor;
    }
    t += shared.sigma_term;
    if (shared.kit_running) {
        t += mWinterizationKitDiffF;
    }
    t += shared.oil_term;
    for (const float ratio : mChtRatios) {
        t *= ratio;
    }
    // A parameter that makes no number (a reference speed of 0) leaves the heads at the air.
    if (!std::isfinite(t)) {
        return shared.oat_f;
    }
    return std::max(shared.oat_f, t);
}

float CHTAlgorithm::get_target_cht(unsigned cylinder) const
{
    const Shared shared = shared_terms();
    float factor = 1.0f;
    const bool has_factor = egt_factor_of(cylinder, factor);
    // A cylinder without a record gets no exhaust factor, which has the same effect as a factor of
    // 1.
    return target_of(shared, has_factor ? &factor : nullptr);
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
    // The factor runs in a straight line through both points: with 1.0 at rest and 0.9 at 100 kt,
    // 200 kt gives 0.8.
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
    // The kit is held by address and must outlive this object.
    mWinterizationKit = &kit;
    mWinterizationKitDiffF = diff_f;
}

void CHTAlgorithm::add_cht_ratio_provider(const IRatioProvider& provider)
{
    // Held by address too. A provider added twice multiplies the target twice.
    mChtRatioProviders.push_back(&provider);
}

} // namespace ZYR
