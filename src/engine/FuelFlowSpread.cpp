/*
 * Collects per-cylinder flow offsets and turns a source value into a vibration ratio through a
 * curve. The ratio stays neutral until set_vibrations_ratio has supplied both source and curve.
 */
#include "engine/FuelFlowSpread.h"

#include "core/IValueProvider.h"
#include "engine/FiniteValues.h"

namespace ZYR {

FuelFlowSpread::FuelFlowSpread(const char* name)
    : mName(name ? name : "")
{
}

FuelFlowSpread::~FuelFlowSpread() = default;

const std::vector<FuelFlowSpreadData>& FuelFlowSpread::get_ff_spread_data() const
{
    return mSpreadData;
}

float FuelFlowSpread::get_ratioprovider_value() const
{
    return get_vibrations_ratio();
}

void FuelFlowSpread::add_ff_spread_usg(unsigned cylinder, float usg_per_h)
{
    // US gallons of fuel at 0.72 kg/l.
    const double kgs = static_cast<double>(usg_per_h) * 3.785 * 0.72 / 3600.0;
    // 10 gallons per hour become about 0.00757 kg/s. Entries are appended, so a repeated cylinder
    // gets a second one.
    mSpreadData.push_back({cylinder, static_cast<float>(kgs)});
}

void FuelFlowSpread::set_vibrations_ratio(const IValueProvider& source, Points points)
{
    // Only the address is kept, so source must outlive this object. A second call replaces both
    // source and curve.
    mVibrationsSource = &source;
    mVibrationsCurve.reset(new LinearInterpolation(std::move(points)));
}

float FuelFlowSpread::get_vibrations_ratio() const
{
    if (!mVibrationsCurve || !mVibrationsSource) {
        return 1.0f;
    }
    // A bad source value is read as 0 on the curve, while a bad curve result gives the neutral 1.
    const float source = FiniteValues::or_fallback(mVibrationsSource->get_valueprovider_value(), 0.0f);
    return FiniteValues::or_fallback(mVibrationsCurve->get_y_value(source), 1.0f);
}

const char* FuelFlowSpread::get_name() const
{
    return mName.c_str();
}

} // namespace ZYR
