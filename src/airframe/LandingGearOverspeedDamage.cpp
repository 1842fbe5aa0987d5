/*
 * Passes the gear's running flag, not its deploying flag, to the shared speed rule, so the damage
 * goes on for as long as the gear runs above the limit, whether or not it is moving.
 */
#include "airframe/LandingGearOverspeedDamage.h"

#include "airframe/LandingGear.h"

namespace ZYR {

LandingGearOverspeedDamage::LandingGearOverspeedDamage(const ISimAdapter& adapter, const LandingGear& gear,
                                                       float limit_kias, float range_kias, float damage_time_s)
    : mGear(gear)
    , mSpeed(adapter, limit_kias, range_kias, damage_time_s)
{
}

LandingGearOverspeedDamage::~LandingGearOverspeedDamage() = default;

double LandingGearOverspeedDamage::get_value_diff(float dt) const
{
    return mSpeed.value(mGear.is_running(), dt);
}

const char* LandingGearOverspeedDamage::get_description() const
{
    return "Landing gear overspeed damage";
}

} // namespace ZYR
