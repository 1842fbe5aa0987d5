/*
 * Computes one frame's damage for the gear's speed rules, growing in step with the excess speed.
 */
#include "airframe/LandingGearSpeedDamage.h"

#include "airframe/DamageGate.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LandingGearSpeedDamage::LandingGearSpeedDamage(const ISimAdapter& adapter, float limit_kias, float range_kias,
                                               float damage_time_s)
    : mSimAdapter(adapter)
    , mLimit(limit_kias)
    , mRange(range_kias)
    , mDamageTime(damage_time_s)
{
}

double LandingGearSpeedDamage::value(bool condition, float dt) const
{
    // A zero range or time disables the rule and avoids dividing by zero.
    if (!condition || !DamageGate::open(mSimAdapter) || mRange <= 0.0f || mDamageTime <= 0.0f) {
        return 0.0;
    }
    const float ias = mSimAdapter.get_float(DataId::flightmodel_position_indicated_airspeed);
    if (ias <= mLimit) {
        return 0.0;
    }
    // Limit 100, range 50, time 10, speed 125 and dt 1 give -(0.5 / 10) = -0.05. The excess is not
    // capped at the range.
    return -static_cast<double>((ias - mLimit) / mRange * dt) / mDamageTime;
}

} // namespace ZYR
