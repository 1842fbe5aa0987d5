/*
 * Has the engine searched for its cylinders and manifold pressure source on construction, then
 * weighs them against the gear on each call. Without both parts it never warns.
 */
#include "airframe/GearIndicatorMapRule.h"

#include "airframe/RetractableLandingGear.h"
#include "core/ISystemVisitable.h"
#include "core/IManifoldPressureProvider.h"
#include "core/Log.h"
#include "engine/Cylinders.h"

namespace ZYR {

GearIndicatorMapRule::GearIndicatorMapRule(ISystemVisitable& engine, const RetractableLandingGear& gear,
                                           float map_limit_inhg)
    : mGear(gear)
    , mMapLimit(map_limit_inhg)
{
    find_parts(engine);
}

GearIndicatorMapRule::~GearIndicatorMapRule() = default;

bool GearIndicatorMapRule::is_active() const
{
    if (!mCylinders || !mMapProvider) {
        // The flag is mutable so that this const query can log the problem once and not on every
        // call.
        if (!mMissingLogged) {
            Log::log("GearIndicatorMapRule: cannot find cylinders\n");
            mMissingLogged = true;
        }
        return false;
    }
    if (mGear.get_landing_gear_deploy_ratio() >= 1.0f && mGear.is_gear_handle_down()) {
        return false;
    }
    // With a limit of 15, a pressure of 12 warns and 15 does not, unless the engine turns below
    // 100 rpm.
    return mMapLimit > mMapProvider->get_map() || mCylinders->get_rpm() < 100.0f;
}

bool GearIndicatorMapRule::is_running() const
{
    return is_active();
}

} // namespace ZYR
