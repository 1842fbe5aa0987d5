/*
 * Turns the gap between the outside air temperature and the standard temperature at the current
 * pressure altitude into a power ratio, through a curve built once in the constructor.
 */
#include "engine/OatPowerRatioProvider.h"

#include "core/LinearInterpolation.h"
#include "core/Polynomial.h"
#include "engine/FiniteValues.h"
#include "engine/HeldAir.h"
#include "engine/PressureAltitude.h"
#include "host/ISimAdapter.h"

namespace ZYR {

OatPowerRatioProvider::OatPowerRatioProvider(const ISimAdapter& adapter, const Points& points)
    : mSimAdapter(adapter)
{
    // Two points make a straight line that goes on beyond them.
    if (points.size() == 2) {
        mOatRatio.reset(Polynomial::from_lagrange(points));
    } else {
        mOatRatio.reset(new LinearInterpolation(points));
    }
}

OatPowerRatioProvider::~OatPowerRatioProvider() = default;

float OatPowerRatioProvider::get_ratioprovider_value() const
{
    // At 5000 ft the standard is 15 - 10 = 5 °C, so air at 15 °C enters the curve as +10.
    const float standard_c = 15.0f + PressureAltitude::feet(mSimAdapter) * -2.0f / 1000.0f;
    // When the fallback applies, the deviation is zero.
    const float oat_c = FiniteValues::or_fallback(HeldAir::oat_c(mSimAdapter), standard_c);
    return FiniteValues::or_fallback(mOatRatio->get_y_value(oat_c - standard_c), 1.0f);
}

} // namespace ZYR
