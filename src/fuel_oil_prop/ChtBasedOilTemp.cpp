/*
 * Computes how far the oil temperature should move in one step. get_target_temp_f maps head
 * temperature to an oil target along two straight segments, and get_value_diff closes a share of
 * the gap to it, returning the change without applying it.
 */
#include "fuel_oil_prop/ChtBasedOilTemp.h"

#include <algorithm>
#include <cmath>

#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "fuel_oil_prop/OilSystem.h"

namespace ZYR {

ChtBasedOilTemp::ChtBasedOilTemp(const ISimAdapter& adapter, const Cylinders& cylinders, const OilSystem& oil)
    : mSimAdapter(adapter)
    , mCylinders(cylinders)
    , mOilSystem(oil)
{
}

ChtBasedOilTemp::~ChtBasedOilTemp() = default;

void ChtBasedOilTemp::set_cht_temp_f(float low, float high)
{
    mChtLowF = low;
    mChtHighF = high;
}

void ChtBasedOilTemp::set_oil_temp_f(float low, float high)
{
    mOilLowF = low;
    mOilHighF = high;
}

void ChtBasedOilTemp::set_t_constant(double k)
{
    mTConstant = k;
}

float ChtBasedOilTemp::get_target_temp_f() const
{
    const float oat = mOilSystem.get_outside_air_f();
    const float c = FiniteValues::or_fallback(mCylinders.get_cht_f(), oat);
    float target = mOilLowF;
    // Breakpoints that coincide give the low oil temperature rather than a division by zero.
    if (c < mChtLowF) {
        if (std::fabs(mChtLowF - oat) > 1e-6f) {
            // With outside air at 60, low heads 200 and low oil 100, heads at 130 give 60 + 40 *
            // 70 / 140 = 80.
            target = oat + (mOilLowF - oat) * (c - oat) / (mChtLowF - oat);
        }
    } else if (std::fabs(mChtHighF - mChtLowF) > 1e-6f) {
        target = mOilLowF + (mOilHighF - mOilLowF) * (c - mChtLowF) / (mChtHighF - mChtLowF);
    }
    if (!mCylinders.is_running()) {
        // This can fall below the outside air, which is why get_value_diff raises its goal to at
        // least that.
        target *= 0.9f;
    }
    return target;
}

double ChtBasedOilTemp::get_value_diff(float dt) const
{
    const double oat = mOilSystem.get_outside_air_f();
    const double t = mOilSystem.get_temp_f();
    const double goal = std::max(oat, static_cast<double>(get_target_temp_f()));
    const double step = mTConstant * dt * (goal - t);
    // A long dt would overshoot: with constant 1, dt 2, oil at 100 and goal 180 the step is 160,
    // cut here to 80.
    if (step > 0.0 && t + step > goal) {
        return goal - t;
    }
    if (step < 0.0 && t + step < oat) {
        return oat - t;
    }
    return step;
}

} // namespace ZYR
