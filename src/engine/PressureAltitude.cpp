#include "engine/PressureAltitude.h"

#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

float PressureAltitude::feet(const ISimAdapter& adapter)
{
    const double elevation_m =
        FiniteValues::or_fallback(adapter.get_double(DataId::flightmodel_position_elevation), 0.0);
    const float baro = FiniteValues::host_float(adapter, DataId::weather_barometer_sealevel_inhg, 29.92f);
    const double feet = elevation_m * 3.2808399 + (29.92 - baro) * 876.37452845287;
    return static_cast<float>(FiniteValues::or_fallback(feet, 0.0));
}

} // namespace ZYR
