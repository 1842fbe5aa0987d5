/*
 * Passes on whether the automatic gear extension is running as a gear warning; active and running
 * are one answer, so the rule adds no pulse of its own.
 */
#include "airframe/GearIndicatorArrowAutoExtRule.h"

#include "airframe/ArrowEmergencyLGExtension.h"

namespace ZYR {

GearIndicatorArrowAutoExtRule::GearIndicatorArrowAutoExtRule(const ArrowEmergencyLGExtension& extension)
    : mExtension(extension)
{
}

GearIndicatorArrowAutoExtRule::~GearIndicatorArrowAutoExtRule() = default;

bool GearIndicatorArrowAutoExtRule::is_active() const
{
    return mExtension.is_automatic_extension_running();
}
bool GearIndicatorArrowAutoExtRule::is_running() const
{
    return is_active();
}

} // namespace ZYR
