/*
 * Declares a gear warning rule that holds nothing but the adapter it reads.
 */
#pragma once

#include "airframe/GearIndicatorRule.h"

namespace ZYR {

class ISimAdapter;

// The host's own gear-unsafe annunciator.
class GearIndicatorUnsafeRule : public GearIndicatorRule
{
public:
    explicit GearIndicatorUnsafeRule(const ISimAdapter& adapter);
    ~GearIndicatorUnsafeRule() override;

    bool is_active() const override;
    bool is_running() const override;

private:
    // Not owned; it must outlive the rule.
    const ISimAdapter& mSimAdapter;
};

} // namespace ZYR
