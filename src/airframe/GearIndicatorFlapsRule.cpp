/*
 * Compares the gear's deploy ratio and the host's flap handle ratio afresh on each call, keeping
 * no state between calls.
 */
#include "airframe/GearIndicatorFlapsRule.h"

#include "airframe/RetractableLandingGear.h"
#include "host/ISimAdapter.h"

namespace ZYR {

GearIndicatorFlapsRule::GearIndicatorFlapsRule(const ISimAdapter& adapter, const RetractableLandingGear& gear,
                                               float flaps_limit)
    : mSimAdapter(adapter)
    , mGear(gear)
    , mFlapsLimit(flaps_limit)
{
}

GearIndicatorFlapsRule::~GearIndicatorFlapsRule() = default;

bool GearIndicatorFlapsRule::is_active() const
{
    // Both tests are strict: with a limit of 0.5, flaps at exactly 0.5 do not warn.
    return mGear.get_landing_gear_deploy_ratio() < 1.0f &&
        mSimAdapter.get_float(DataId::flightmodel2_controls_flap_handle_deploy_ratio) > mFlapsLimit;
}

bool GearIndicatorFlapsRule::is_running() const
{
    return is_active();
}

} // namespace ZYR
