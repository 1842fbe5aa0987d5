/*
 * Shows one of three host altitudes, picked once by type in the constructor. Each reading fetches
 * that altitude afresh, adds the alternate static error and passes the sum through the error
 * handling of the base class.
 */
#include "avionics/AltimeterIndicator.h"

#include <algorithm>

#include "host/ISimAdapter.h"

namespace ZYR {

AltimeterIndicator::AltimeterIndicator(ISimAdapter& adapter, Type type)
    : Indicator(adapter)
    , mType(type)
    , mAltitude(DataId::cockpit2_gauges_indicators_altitude_ft_pilot)
{
    switch (type) {
        case PILOT:
            set_id("indicator.altimeter");
            set_name("Altimeter #1");
            break;
        case COPILOT:
            set_id("indicator.altimeter2");
            set_name("Altimeter #2");
            mAltitude = DataId::cockpit2_gauges_indicators_altitude_ft_copilot;
            break;
        case STANDBY:
            set_id("indicator.altimeter3");
            set_name("Stby Altimeter");
            mAltitude = DataId::cockpit2_gauges_indicators_altitude_ft_stby;
            break;
        default:
            set_id("indicator.altimeter");
            break;
    }
    set_max_error(100.0f);
    set_max_oscillation_amplitude(10.0f);
}

AltimeterIndicator::~AltimeterIndicator() = default;

void AltimeterIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

// The pilot's airspeed scales the static error for all three types, the copilot's and standby
// included.
float AltimeterIndicator::calculate_value(float altitude_ft) const
{
    const ISimAdapter& adapter = get_adapter();
    const float ratio = adapter.get_float(DataId::cockpit2_switches_alternate_static_air_ratio);
    const float ias = adapter.get_float(DataId::cockpit2_gauges_indicators_airspeed_kts_pilot);
    if (ratio >= 0.1f && ias >= 50.0f) {
        // The error grows with airspeed up to 100 knots: with the ratio at 1, 50 knots adds 50 ft
        // and 120 knots adds 100 ft. Below 50 knots, or below a ratio of 0.1, the altitude stays
        // as it was.
        altitude_ft += ratio * mAlternateStaticGain * std::min(1.0f, ias / 100.0f);
    }
    return get_value_with_error(altitude_ft);
}

float AltimeterIndicator::get_value() const
{
    return calculate_value(get_adapter().get_float(mAltitude));
}

AltimeterIndicator::Type AltimeterIndicator::get_type() const
{
    return mType;
}

} // namespace ZYR
