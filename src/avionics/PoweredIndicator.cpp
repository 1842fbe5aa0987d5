/*
 * Adds an optional power source and a needle step to a gauge. The source is kept by address and
 * must outlive the gauge; with none set the gauge counts as powered.
 */
#include "avionics/PoweredIndicator.h"

#include <cmath>

#include "core/IRatioProvider.h"

namespace ZYR {

PoweredIndicator::PoweredIndicator(ISimAdapter& adapter)
    : Indicator(adapter)
{
}

PoweredIndicator::~PoweredIndicator() = default;

void PoweredIndicator::set_power_source(const IRatioProvider& power)
{
    mPower = &power;
}

bool PoweredIndicator::is_powered() const
{
    return mPower == nullptr || mPower->get_ratioprovider_value() > 0.0f;
}

float PoweredIndicator::approach(float needle, float target, float dt, float rate)
{
    // Each step builds on the last, so one NaN would stay in the needle.
    if (!std::isfinite(target)) {
        return needle;
    }
    return static_cast<float>(needle + static_cast<double>(dt) * (static_cast<double>(target) - needle) * rate);
}

} // namespace ZYR
