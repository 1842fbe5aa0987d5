#pragma once
#include <vector>

#include "airframe/GearIndicatorRule.h"

namespace ZYR {

// Warns when any of its rules warns; an empty one never does.
class GearIndicatorCompositeRule : public GearIndicatorRule
{
public:
    GearIndicatorCompositeRule();
    ~GearIndicatorCompositeRule() override;

    // Kept by reference, not owned.
    void add_rule(const GearIndicatorRule& rule);
    bool is_active() const override;
    bool is_running() const override;

private:
    std::vector<const GearIndicatorRule*> mRules;
};

} // namespace ZYR
