/*
 * Turns the host's pilot or copilot airspeed into a reading with errors. Both getters go through
 * calculate_value(), which adds the sideslip and alternate static errors before the base class
 * applies its own.
 */
#include "avionics/AirspeedIndicator.h"

#include <algorithm>

#include "host/ISimAdapter.h"

namespace ZYR {

AirspeedIndicator::AirspeedIndicator(ISimAdapter& adapter)
    : Indicator(adapter)
    , mSideslipError({{-15.0f, -15.0f}, {-4.5f, 0.0f}, {4.5f, 0.0f}, {15.0f, -12.0f}})
{
    set_id("indicator.asi");
    set_max_error(10.0f);
    set_max_oscillation_amplitude(1.0f);
    set_name("Airspeed Indicator");
}

AirspeedIndicator::~AirspeedIndicator() = default;

void AirspeedIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float AirspeedIndicator::calculate_value(float ias) const
{
    const ISimAdapter& adapter = get_adapter();
    const float ratio = adapter.get_float(DataId::cockpit2_switches_alternate_static_air_ratio);
    float value = ias + mSideslipError.get_y_value(adapter.get_float(DataId::flightmodel2_misc_yaw_string_angle));
    // Adds nothing below 50 knots or below a ratio of 0.1; at 80 knots and ratio 1 the full
    // mAlternateStaticGain is added.
    if (!(ratio < 0.1f || ias < 50.0f)) {
        value += std::min(50.0f, ias) * ratio * mAlternateStaticGain / 50.0f;
    }
    return get_value_with_error(value);
}

float AirspeedIndicator::get_value() const
{
    return calculate_value(get_adapter().get_float(DataId::cockpit2_gauges_indicators_airspeed_kts_pilot));
}

float AirspeedIndicator::get_copilot_value() const
{
    return calculate_value(get_adapter().get_float(DataId::cockpit2_gauges_indicators_airspeed_kts_copilot));
}

} // namespace ZYR
