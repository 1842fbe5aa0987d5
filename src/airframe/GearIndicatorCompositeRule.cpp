/*
 * Joins several rules into one by asking them in the order they were added and stopping at the
 * first that says yes.
 */
#include "airframe/GearIndicatorCompositeRule.h"

namespace ZYR {

GearIndicatorCompositeRule::GearIndicatorCompositeRule() = default;
GearIndicatorCompositeRule::~GearIndicatorCompositeRule() = default;

void GearIndicatorCompositeRule::add_rule(const GearIndicatorRule& rule)
{
    // Only the address is stored, so the rule must outlive this object.
    mRules.push_back(&rule);
}

bool GearIndicatorCompositeRule::is_active() const
{
    for (const GearIndicatorRule* rule : mRules) {
        if (rule->is_active()) {
            return true;
        }
    }
    return false;
}

bool GearIndicatorCompositeRule::is_running() const
{
    for (const GearIndicatorRule* rule : mRules) {
        if (rule->is_running()) {
            return true;
        }
    }
    return false;
}

} // namespace ZYR
