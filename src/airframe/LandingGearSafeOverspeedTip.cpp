/*
 * Calls for a tip when the gear is moved above the advised speed. The maximum speed plays no part
 * in the test and is used for the wording alone.
 */
#include "airframe/LandingGearSafeOverspeedTip.h"

#include "airframe/RetractableLandingGear.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

LandingGearSafeOverspeedTip::LandingGearSafeOverspeedTip(const RetractableLandingGear& gear, const ISimAdapter& adapter,
                                                         float max_kias, float advised_kias)
    : GearTip(gear, adapter)
    , mAdvisedKias(advised_kias)
    , mMaxKias(max_kias)
{
}

LandingGearSafeOverspeedTip::~LandingGearSafeOverspeedTip() = default;

void LandingGearSafeOverspeedTip::update(float)
{
    // A failing gear resets the tip before any speed is looked at. There is no upper bound in the
    // second test, so speeds above the maximum also count as violations.
    if (mGear.is_failing()) {
        reset();
    } else if (mGear.is_deploying() && ias() > mAdvisedKias) {
        violation();
    }
}

std::string LandingGearSafeOverspeedTip::text() const
{
    return Helpers::format(
        "Even if the maximum operating speed for the landing gear is %.0f KIAS, do not operate it above %.0f KIAS",
        mMaxKias, mAdvisedKias);
}

} // namespace ZYR
