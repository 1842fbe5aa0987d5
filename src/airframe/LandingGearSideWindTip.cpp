/*
 * Calls for a tip when the gear is moved while the airplane is banked, judging by the roll angle
 * alone and not by the yaw string that the side wind damage uses.
 */
#include "airframe/LandingGearSideWindTip.h"

#include <cstdlib>

#include "airframe/RetractableLandingGear.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LandingGearSideWindTip::LandingGearSideWindTip(const RetractableLandingGear& gear, const ISimAdapter& adapter)
    : GearTip(gear, adapter)
{
}

LandingGearSideWindTip::~LandingGearSideWindTip() = default;

void LandingGearSideWindTip::update(float)
{
    // The cast drops the fraction before the comparison: 5.9 degrees counts as 5 and passes, while
    // 6.0 to either side is a violation.
    if (mGear.is_failing()) {
        reset();
    } else if (mGear.is_deploying() &&
               std::abs(static_cast<int>(mSimAdapter.get_float(DataId::flightmodel_position_true_phi))) >= 6) {
        violation();
    }
}

std::string LandingGearSideWindTip::text() const
{
    return "Avoid to operate the gear while turning or you may damage the gear doors. Keep the airplane straight and "
           "coordinated while lowering the landing gear.";
}

} // namespace ZYR
