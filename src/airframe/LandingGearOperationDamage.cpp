/*
 * Passes the gear's deploying flag to the shared speed rule, so damage builds up only while the
 * gear moves above the limit speed; nothing is remembered between calls, and the rule reads the
 * airspeed itself.
 */
#include "airframe/LandingGearOperationDamage.h"

#include "airframe/RetractableLandingGear.h"

namespace ZYR {

LandingGearOperationDamage::LandingGearOperationDamage(const ISimAdapter& adapter, const RetractableLandingGear& gear,
                                                       float limit_kias, float range_kias, float damage_time_s)
    : mGear(gear)
    , mSpeed(adapter, limit_kias, range_kias, damage_time_s)
{
}

LandingGearOperationDamage::~LandingGearOperationDamage() = default;

double LandingGearOperationDamage::get_value_diff(float dt) const
{
    return mSpeed.value(mGear.is_deploying(), dt);
}

const char* LandingGearOperationDamage::get_description() const
{
    return "Landing gear operation damage";
}

} // namespace ZYR
