/*
 * Calls for a tip when the gear is moving above the limit speed, and resets that tip once the
 * movement ends.
 */
#include "airframe/LandingGearOperationTip.h"

#include "airframe/RetractableLandingGear.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LandingGearOperationTip::LandingGearOperationTip(const RetractableLandingGear& gear, const ISimAdapter& adapter,
                                                 float limit_kias)
    : GearTip(gear, adapter)
    , mLimitKias(limit_kias)
{
}

LandingGearOperationTip::~LandingGearOperationTip() = default;

void LandingGearOperationTip::update(float)
{
    // Slowing below the limit in mid-travel matches neither branch, so a violation already raised
    // is not reset until is_deploying() turns false.
    if (!mGear.is_deploying()) {
        reset();
    } else if (mGear.is_running() && ias() > mLimitKias) {
        violation();
    }
}

std::string LandingGearOperationTip::text() const
{
    return Helpers::format("Do not lower or retract the landing gear above %.0f KIAS", mLimitKias);
}

} // namespace ZYR
