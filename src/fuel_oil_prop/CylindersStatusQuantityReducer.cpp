/*
 * Turns average cylinder compression into a quantity loss: a curve gives the share of the full
 * rate, which is one unit per mSeconds. At compression 0.6 the share is 0.1625.
 */
#include "fuel_oil_prop/CylindersStatusQuantityReducer.h"

#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"

namespace ZYR {

CylindersStatusQuantityReducer::CylindersStatusQuantityReducer(const Cylinders& cylinders, float seconds)
    : mCylinders(cylinders)
    , mSeconds(seconds)
    , mCurve({{0.0f, 1.0f}, {0.4f, 0.3f}, {0.8f, 0.025f}, {1.0f, 0.0f}})
{
}

CylindersStatusQuantityReducer::~CylindersStatusQuantityReducer() = default;

double CylindersStatusQuantityReducer::get_value_diff(float dt) const
{
    // Zero, negative and NaN durations mean no loss.
    if (!(mSeconds > 0.0f)) {
        return 0.0;
    }
    // An unusable reading counts as full compression, where the curve gives 0.
    const float compression = FiniteValues::or_fallback(mCylinders.get_cylinders_average_compression_ratio(), 1.0f);
    return -(static_cast<double>(dt) / mSeconds) * mCurve.get_y_value(compression);
}

} // namespace ZYR
