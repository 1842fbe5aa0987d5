/*
 * Calls for a tip whenever a running gear is flown above the limit speed, whether or not it is
 * moving.
 */
#include "airframe/LandingGearOverspeedTip.h"

#include "airframe/RetractableLandingGear.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LandingGearOverspeedTip::LandingGearOverspeedTip(const RetractableLandingGear& gear, const ISimAdapter& adapter,
                                                 float limit_kias)
    : GearTip(gear, adapter)
    , mLimitKias(limit_kias)
{
}

LandingGearOverspeedTip::~LandingGearOverspeedTip() = default;

void LandingGearOverspeedTip::update(float)
{
    // Failure is tested first and silences the tip. It is also the one case that resets here:
    // slowing down leaves an earlier violation as it was.
    if (mGear.is_failing()) {
        reset();
    } else if (mGear.is_running() && ias() > mLimitKias) {
        violation();
    }
}

std::string LandingGearOverspeedTip::text() const
{
    return Helpers::format("Do not fly faster than %.0fKIAS with the landing gear extended", mLimitKias);
}

} // namespace ZYR
