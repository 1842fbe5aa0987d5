/*
 * Turns the per-cylinder offsets from peak held by an Egt into one power factor for the engine.
 * Each call looks every offset up on a single curve and averages the results, so it reflects
 * whatever the last Egt update left. Either interpolate method replaces the whole curve.
 */
#include "engine/EGTPowerRatioProvider.h"

#include "core/LinearInterpolation.h"
#include "core/Polynomial.h"
#include "engine/Egt.h"
#include "engine/EngineTurning.h"
#include "engine/FiniteValues.h"

namespace ZYR {

// The default curve tops out at 1.0 for 100 F rich of peak and falls faster on the lean side.
EGTPowerRatioProvider::EGTPowerRatioProvider(const ISimAdapter& adapter, const Egt& egt)
    : mSimAdapter(adapter)
    , mEgt(egt)
    , mEgtRatio(new LinearInterpolation({{-200.0f, 0.6f},
                                         {-110.0f, 0.8f},
                                         {-70.0f, 0.89f},
                                         {-30.0f, 0.94f},
                                         {0.0f, 0.96f},
                                         {30.0f, 0.98f},
                                         {100.0f, 1.0f},
                                         {170.0f, 0.99f},
                                         {250.0f, 0.98f},
                                         {300.0f, 0.92f},
                                         {400.0f, 0.85f},
                                         {500.0f, 0.75f}}))
{
}

EGTPowerRatioProvider::~EGTPowerRatioProvider() = default;

void EGTPowerRatioProvider::interpolate_power_ratio_linear(const Points& points)
{
    mEgtRatio.reset(new LinearInterpolation(points));
}

void EGTPowerRatioProvider::interpolate_power_ratio_poly(const Points& points)
{
    mEgtRatio.reset(Polynomial::from_lagrange(points));
}

float EGTPowerRatioProvider::get_ratioprovider_value() const
{
    const std::vector<Egt::EgtData>& records = mEgt.get_egt_data();
    // Egt keeps its last offsets when the engine stops, so the speed check keeps stale ones out.
    // The empty check also protects the division below.
    if (!EngineTurning::is_running_above_400_rpm(mSimAdapter, mEgt.get_engine_number()) || records.empty()) {
        return 1.0f;
    }
    double sum = 0.0;
    for (const Egt::EgtData& record : records) {
        sum += mEgtRatio->get_y_value(record.diff_from_peak_f);
    }
    // With the default curve, two cylinders at +100 and -70 give (1.0 + 0.89) / 2 = 0.945.
    return FiniteValues::or_fallback(static_cast<float>(sum / records.size()), 1.0f);
}

} // namespace ZYR
