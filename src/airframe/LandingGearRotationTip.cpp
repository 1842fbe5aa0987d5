/*
 * Watches for the gear being raised before the brakes have been used in the air. A flag remembers
 * braking since the last ground contact, and each update tests it before refreshing it.
 */
#include "airframe/LandingGearRotationTip.h"

#include "airframe/BrakingSystem.h"
#include "airframe/RetractableLandingGear.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LandingGearRotationTip::LandingGearRotationTip(const RetractableLandingGear& gear, const BrakingSystem& brakes,
                                               const ISimAdapter& adapter)
    : GearTip(gear, adapter)
    , mBrakes(brakes)
{
}

LandingGearRotationTip::~LandingGearRotationTip() = default;

void LandingGearRotationTip::update(float)
{
    if (mGear.is_failing()) {
        reset();
    } else if (!mBrakedSinceLiftoff && mGear.is_deploying() &&
               mSimAdapter.get_int(DataId::cockpit2_controls_gear_handle_down) == 0) {
        violation();
    }
    // Ground contact wins over braking, so braking during the takeoff roll does not count. In the
    // air the ratio must exceed 0.4 once; the flag then holds until the next touchdown.
    if (mSimAdapter.get_int(DataId::flightmodel_failures_onground_any) > 0) {
        mBrakedSinceLiftoff = false;
    } else if (mBrakes.get_braking_ratio() > 0.4f) {
        mBrakedSinceLiftoff = true;
    }
}

std::string LandingGearRotationTip::text() const
{
    return "Remember to tap the brakes before raising the landing gear.";
}

} // namespace ZYR
