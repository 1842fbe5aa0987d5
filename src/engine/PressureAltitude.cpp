/*
 * Converts elevation to feet and corrects it for sea-level pressure, with fallbacks for non-finite
 * inputs.
 */
#include "engine/PressureAltitude.h"

#include "engine/FiniteValues.h"
#include "engine/HeldAir.h"
#include "host/ISimAdapter.h"

namespace ZYR {

float PressureAltitude::feet(const ISimAdapter& adapter)
{
    const double elevation_m =
        FiniteValues::or_fallback(HeldAir::elevation_m(adapter), 0.0);
    const float baro = FiniteValues::or_fallback(HeldAir::sealevel_baro_inhg(adapter), 29.92f);
    // 1000 m at 28.92 inHg gives 3280.8 + 876.4 = 4157.2 ft.
    const double feet = elevation_m * 3.2808399 + (29.92 - baro) * 876.37452845287;
    return static_cast<float>(FiniteValues::or_fallback(feet, 0.0));
}

} // namespace ZYR
