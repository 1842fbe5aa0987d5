#include "avionics/VerticalSpeedIndicator.h"

#include <cmath>

#include "host/ISimAdapter.h"

namespace ZYR {

VerticalSpeedIndicator::VerticalSpeedIndicator(ISimAdapter& adapter)
    : Indicator(adapter)
{
    set_max_error(100.0f);
    set_max_oscillation_amplitude(100.0f);
    set_name("Vertical Speed Indicator");
}

VerticalSpeedIndicator::~VerticalSpeedIndicator() = default;

void VerticalSpeedIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float VerticalSpeedIndicator::get_static_source_value(float value) const
{
    const ISimAdapter& adapter = get_adapter();
    const bool alternate = adapter.get_float(DataId::cockpit2_switches_alternate_static_air_ratio) > 0.1f;
    if (alternate != mLastAlternateStatic) {
        mStaticSourceSign = alternate ? 1 : -1;
    }
    mLastAlternateStatic = alternate;
    const float ias = adapter.get_float(DataId::flightmodel_position_indicated_airspeed);
    float e = 0.0f;
    if (ias > 60.0f) {
        e = 1.0f;
    } else if (ias > 20.0f) {
        e = (ias - 20.0f) / 40.0f;
    }
    return value + static_cast<float>(mStaticSourceSign) * e;
}

float VerticalSpeedIndicator::get_lagged_value(float target) const
{
    if (!std::isfinite(target)) {
        return mLagged;
    }
    const double wobble = (std::sin(5.0 * get_adapter().get_elapsed_time()) + 1.5) * 40.0;
    mLagged = static_cast<float>(mLagged + (static_cast<double>(target) - mLagged) / wobble);
    return mLagged;
}

float VerticalSpeedIndicator::get_value() const
{
    const float vs = get_adapter().get_float(DataId::flightmodel_position_vh_ind_fpm);
    return get_value_with_error(get_lagged_value(get_static_source_value(vs)));
}

float VerticalSpeedIndicator::get_copilot_value() const
{
    return get_value();
}

} // namespace ZYR
