/*
 * Damages the gear when it moves in slipping flight. update() compares the deploy ratio with the
 * previous frame's and stores whether it moved; get_value_diff() relies on that flag, so update()
 * has to run first in each frame.
 */
#include "airframe/LandingGearSideWindDamage.h"

#include <cmath>

#include "airframe/DamageGate.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LandingGearSideWindDamage::LandingGearSideWindDamage(const ISimAdapter& adapter, const LandingGear& gear,
                                                     float airspeed_scale, float damage_time_s)
    : mGear(gear)
    , mSimAdapter(adapter)
    , mAirspeedScale(airspeed_scale)
    , mDamageTime(damage_time_s)
{
}

LandingGearSideWindDamage::~LandingGearSideWindDamage() = default;

void LandingGearSideWindDamage::update(float)
{
    const float deploy = mSimAdapter.get_float(DataId::aircraft_parts_acf_gear_deploy, 0);
    // The small tolerance keeps float noise in the ratio from counting as movement.
    mGearMoving = std::fabs(deploy - mLastDeploy) > 0.0001f;
    mLastDeploy = deploy;
}

double LandingGearSideWindDamage::get_value_diff(float dt) const
{
    // A zero time or scale switches the damage off and keeps both divisions below valid.
    if (!mGearMoving || !DamageGate::open(mSimAdapter) || mDamageTime <= 0.0f || mAirspeedScale <= 0.0f) {
        return 0.0;
    }
    const float angle =
        Helpers::deg_to_rad(std::fabs(mSimAdapter.get_float(DataId::flightmodel2_misc_yaw_string_angle)));
    const float airspeed = std::fabs(mSimAdapter.get_float(DataId::flightmodel2_misc_yaw_string_airspeed));
    if (std::sin(angle) * airspeed <= 5.0f) {
        return 0.0;
    }
    // With 30 degrees, airspeed and scale both 100, a damage time of 10 and dt 0.1, this gives
    // -(0.01 * 0.5) = -0.005.
    return -static_cast<double>(dt / mDamageTime * (airspeed / mAirspeedScale * std::sin(angle)));
}

const char* LandingGearSideWindDamage::get_description() const
{
    return "Landing gear side wind damage";
}

} // namespace ZYR
