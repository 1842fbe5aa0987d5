/*
 * Reads the host's gear-unsafe flag on each call and takes any value but 0 as a warning, both
 * active and running.
 */
#include "airframe/GearIndicatorUnsafeRule.h"

#include "host/ISimAdapter.h"

namespace ZYR {

GearIndicatorUnsafeRule::GearIndicatorUnsafeRule(const ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

GearIndicatorUnsafeRule::~GearIndicatorUnsafeRule() = default;

bool GearIndicatorUnsafeRule::is_active() const
{
    return mSimAdapter.get_int(DataId::cockpit2_annunciators_gear_unsafe) != 0;
}

bool GearIndicatorUnsafeRule::is_running() const
{
    return is_active();
}

} // namespace ZYR
