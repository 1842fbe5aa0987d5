/*
 * Models exhaust gas temperature per cylinder and hands one cylinder's value to the host. Each
 * unpaused update works out a peak from power, outside air and density, shifts it by each
 * cylinder's fuel flow offset, and eases the stored records toward the result. The getters read
 * those records, so they show the state after the last update. Enabling holds the host's override
 * and disabling releases it.
 */
#include "engine/Egt.h"

#include <algorithm>

#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/LinearInterpolation.h"
#include "core/Polynomial.h"
#include "engine/FiniteValues.h"
#include "engine/HeldAir.h"
#include "engine/IStoichiometricData.h"
#include "engine/PowerManager.h"
#include "engine/StoichiometricMonitor.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// The curves give, in order: rise over outside air by power ratio, offset from peak in F by fuel
// flow offset in kg/s, a flow multiplier by power ratio, and the weight of the offset by power
// ratio.
Egt::Egt(ISimAdapter& adapter, const StoichiometricMonitor& monitor, const PowerManager& power)
    : mSimAdapter(adapter)
    , mMonitor(monitor)
    , mPowerManager(power)
    , mEgtRiseCurve(new LinearInterpolation(
          {{0.0f, 500.0f}, {0.5f, 1500.0f}, {0.75f, 1500.0f}, {1.1f, 1530.0f}, {2.0f, 2000.0f}}))
    , mEgtdiffVsFfdiffCurve(new LinearInterpolation({{Helpers::pph_to_kgs(-60.0f), -560.0f},
                                                     {0.0f, -20.0f},
                                                     {Helpers::pph_to_kgs(2.0f), 0.0f},
                                                     {Helpers::pph_to_kgs(8.0f), 100.0f},
                                                     {Helpers::pph_to_kgs(20.0f), 210.0f},
                                                     {Helpers::pph_to_kgs(100.0f), 560.0f}}))
    , mPowerVsFfMultiplierCurve(new LinearInterpolation({{0.07f, 10.0f}, {0.4f, 1.0f}}))
    , mDiffWeightCurve(new LinearInterpolation({{0.0f, 0.25f}, {0.45f, 1.0f}}))
    , mAverageDiff(0.0f)
    , mOverride(adapter, DataId::operation_override_override_itt_egt)
{
}

Egt::~Egt() = default;

void Egt::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void Egt::on_enable()
{
    mOverride.hold();
}

void Egt::on_disable()
{
    mOverride.release();
}

void Egt::set_reference_cyl_number(unsigned cylinder)
{
    mReferenceCylNumber = cylinder;
}

// Only the address is kept, so the provider must outlive this object. Adding one twice applies its
// ratio twice.
void Egt::add_egt_ratio_provider(const IRatioProvider& provider)
{
    mEgtRatioProviders.push_back(&provider);
}

void Egt::interpolate_egt_linear(const Points& points)
{
    mEgtRiseCurve.reset(new LinearInterpolation(points));
}

void Egt::interpolate_egt_poly(const Points& points)
{
    mEgtRiseCurve.reset(Polynomial::from_lagrange(points));
}

void Egt::interpolate_egtdiff_vs_ffdiff_linear(const Points& points)
{
    mEgtdiffVsFfdiffCurve.reset(new LinearInterpolation(points));
}

void Egt::set_power_vs_ff_multiplier(const Points& points)
{
    mPowerVsFfMultiplierCurve.reset(new LinearInterpolation(points));
}

void Egt::update(float dt)
{
    // A pause leaves the records, the host value and the average as they were.
    if (mSimAdapter.is_sim_paused()) {
        return;
    }
    const int engine = static_cast<int>(mPowerManager.get_engine_number());
    const float p = FiniteValues::or_fallback(mPowerManager.get_current_best_power_ratio(), 0.0f);
    const float oat_c = FiniteValues::or_fallback(HeldAir::oat_c(mSimAdapter), 15.0f);
    const float oat_f = Helpers::degc_to_degf(Helpers::limit_between(oat_c, -150.0f, 150.0f));
    const float sigma = FiniteValues::host_float(mSimAdapter, DataId::weather_sigma, 1.0f);
    const bool running = mSimAdapter.get_int(DataId::flightmodel_engine_engn_running, engine) != 0;

    const std::vector<IStoichiometricData*>& data = mMonitor.get_data();
    // Records are made on the first update that finds monitor data, and their number and cylinder
    // numbers then stay fixed. Later updates only refresh the data pointers by position. A record
    // beyond the monitor's current count gets null and cools toward outside air.
    if (mEgtData.empty()) {
        for (const IStoichiometricData* item : data) {
            mEgtData.push_back({item->get_cylinder_number(), 0.0f, 0.0f, item});
        }
    } else {
        // The monitor may have rebuilt its records.
        const size_t count = std::min(mEgtData.size(), data.size());
        for (size_t i = 0; i < mEgtData.size(); ++i) {
            mEgtData[i].data = i < count ? data[i] : nullptr;
        }
    }
    // The share of the remaining gap closed this frame: dt 0.05 gives 0.5, and 0.1 or more gives
    // 1, which lands on the target. The clamp prevents overshoot after a long frame and movement
    // away from the target on a negative dt.
    const float step = std::min(std::max(dt, 0.0f), 0.1f) * 10.0f;
    // The curves of the power are the same for every cylinder: looked up once a frame.
    struct PowerTerms {
        float peak = 0.0f;
        float ff_multiplier = 0.0f;
        float diff_weight = 0.0f;
        float floor = 0.0f;
    } terms;
    if (running) {
        // Thinner air raises the peak: with a rise of 1500, outside air at 59 F and sigma 0.8, it
        // is 1559 * 1.04, about 1621 F.
        terms.peak = (mEgtRiseCurve->get_y_value(p) + oat_f) * ((1.0f - sigma) * 0.2f + 1.0f);
        terms.ff_multiplier = mPowerVsFfMultiplierCurve->get_y_value(p);
        terms.diff_weight = mDiffWeightCurve->get_y_value(p);
        // The lowest target for a running cylinder. The default curve gives 520 at 0.01, so at 59
        // F the floor is 579 F.
        terms.floor = oat_f + mEgtRiseCurve->get_y_value(0.01f);
    }
    for (size_t i = 0; i < mEgtData.size(); ++i) {
        EgtData& record = mEgtData[i];
        float target = oat_f;
        if (running && record.data != nullptr) {
            float peak = terms.peak;
            // The ratios scale the peak before the mixture offset is applied, and the floor comes
            // last, so no ratio can pull the target below it.
            for (const IRatioProvider* ratio : mEgtRatioProviders) {
                peak *= ratio->get_ratioprovider_value();
            }
            const float offset = static_cast<float>(record.data->get_offset_from_sfc_kgs());
            const float diff_target = mEgtdiffVsFfdiffCurve->get_y_value(offset * terms.ff_multiplier);
            // The stored offset follows its own lag, while the temperature target below uses the
            // unlagged one so that it is not smoothed twice. With the engine stopped this line is
            // skipped and the last offset stays.
            record.diff_from_peak_f += step * (diff_target - record.diff_from_peak_f);
            // The sign lets both sides of peak cool the gas: at weight 1, an offset of 100 with a
            // ratio of 1.1 gives peak - 100, and -60 with a ratio of 0.9 gives peak - 60.
            const float sign = record.data->get_sfc_ratio() > 1.0f ? -1.0f : 1.0f;
            target = std::max(peak + sign * diff_target * terms.diff_weight, terms.floor);
        }
        record.egt_f += (target - record.egt_f) * step;
        // Each step builds on the previous value, so a non-finite one would otherwise stay in the
        // record for good.
        record.egt_f = FiniteValues::or_fallback(record.egt_f, oat_f);
        record.diff_from_peak_f = FiniteValues::or_fallback(record.diff_from_peak_f, 0.0f);
    }
    const EgtData* reference = find_reference();
    mSimAdapter.set_float(DataId::flightmodel_engine_engn_egt_c, engine, reference ? reference->egt_f : 0.0f);
    // Refreshes the object handed out by get_average_diff_from_peak_f_valueprovider, which
    // therefore changes only here.
    mAverageDiff.set_value(get_average_diff_from_peak_f());
}

// Returns the first match, or null before any records exist or when no cylinder has the reference
// number; callers turn null into 0.
const Egt::EgtData* Egt::find_reference() const
{
    for (const EgtData& record : mEgtData) {
        if (record.cylinder_number == mReferenceCylNumber) {
            return &record;
        }
    }
    return nullptr;
}

const std::vector<Egt::EgtData>& Egt::get_egt_data() const
{
    return mEgtData;
}

float Egt::get_reference_egt_f() const
{
    const EgtData* reference = find_reference();
    return reference ? reference->egt_f : 0.0f;
}

float Egt::get_reference_diff_from_peak_f() const
{
    const EgtData* reference = find_reference();
    return reference ? reference->diff_from_peak_f : 0.0f;
}

float Egt::get_average_egt_f() const
{
    if (mEgtData.empty()) {
        return 0.0f;
    }
    double sum = 0.0;
    for (const EgtData& record : mEgtData) {
        sum += record.egt_f;
    }
    return static_cast<float>(sum / mEgtData.size());
}

float Egt::get_average_diff_from_peak_f() const
{
    if (mEgtData.empty()) {
        return 0.0f;
    }
    double sum = 0.0;
    for (const EgtData& record : mEgtData) {
        sum += record.diff_from_peak_f;
    }
    return static_cast<float>(sum / mEgtData.size());
}

const ValueProvider& Egt::get_average_diff_from_peak_f_valueprovider() const
{
    return mAverageDiff;
}

unsigned Egt::get_engine_number() const
{
    return mPowerManager.get_engine_number();
}

} // namespace ZYR
