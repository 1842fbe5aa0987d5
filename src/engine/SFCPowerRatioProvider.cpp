/*
 * Turns the distance of the fuel flow from the ideal one into a power ratio. Each stoichiometric
 * record's offset is read off one curve and the readings are averaged. The ratio is a neutral 1
 * while the engine is not running, when there are no records, or when the average is not finite.
 */
#include "engine/SFCPowerRatioProvider.h"

#include "core/LinearInterpolation.h"
#include "core/Polynomial.h"
#include "engine/EngineTurning.h"
#include "engine/FiniteValues.h"
#include "engine/IStoichiometricData.h"
#include "engine/StoichiometricMonitor.h"
#include "helpers/Helpers.h"

namespace ZYR {

SFCPowerRatioProvider::SFCPowerRatioProvider(ISimAdapter& adapter, const StoichiometricMonitor& monitor)
    : mSimAdapter(adapter)
    , mMonitor(monitor)
{
    Points points;
    const float pph[] = {-25.0f, -15.0f, -5.0f, 5.0f, 10.0f, 15.0f, 30.0f, 40.0f};
    const float power[] = {37.5f, 81.0f, 103.5f, 115.5f, 116.5f, 117.0f, 115.0f, 102.5f};
    for (size_t i = 0; i < sizeof(pph) / sizeof(pph[0]); ++i) {
        // Dividing by the peak of 117 puts the ratio at 1.0 for 15 pph rich; 5 pph lean gives
        // 103.5 / 117, about 0.885.
        points.push_back({Helpers::pph_to_kgs(pph[i]), power[i] / 117.0f});
    }
    mSfcRatioCurve.reset(new LinearInterpolation(points));
}

SFCPowerRatioProvider::~SFCPowerRatioProvider() = default;

// Replaces the built-in curve. No unit conversion happens here, so the x values must already be in
// kg per second.
void SFCPowerRatioProvider::interpolate_power_ratio_linear(const Points& points)
{
    mSfcRatioCurve.reset(new LinearInterpolation(points));
}

// A Lagrange polynomial meets each point but can swing widely between and beyond them, so check
// its shape over the offsets in use.
void SFCPowerRatioProvider::interpolate_power_ratio_poly(const Points& points)
{
    mSfcRatioCurve.reset(Polynomial::from_lagrange(points));
}

float SFCPowerRatioProvider::get_ratioprovider_value() const
{
    const std::vector<IStoichiometricData*>& records = mMonitor.get_data();
    // The test for empty records also keeps the average below from dividing by zero.
    if (!mSfcRatioCurve || !EngineTurning::is_running_above_400_rpm(mSimAdapter, mMonitor.get_engine_number()) ||
        records.empty()) {
        return 1.0f;
    }
    double sum = 0.0;
    for (const IStoichiometricData* record : records) {
        sum += mSfcRatioCurve->get_y_value(static_cast<float>(record->get_offset_from_sfc_kgs()));
    }
    return FiniteValues::or_fallback(static_cast<float>(sum / records.size()), 1.0f);
}

} // namespace ZYR
