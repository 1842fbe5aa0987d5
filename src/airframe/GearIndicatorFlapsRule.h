#pragma once

#include "airframe/GearIndicatorRule.h"

namespace ZYR {

class ISimAdapter;
class RetractableLandingGear;

// Flaps out beyond the limit with the gear not down.
class GearIndicatorFlapsRule : public GearIndicatorRule
{
public:
    GearIndicatorFlapsRule(const ISimAdapter& adapter, const RetractableLandingGear& gear, float flaps_limit);
    ~GearIndicatorFlapsRule() override;

    bool is_active() const override;
    bool is_running() const override;

private:
    const ISimAdapter& mSimAdapter;
    const RetractableLandingGear& mGear;
    float mFlapsLimit;
};

} // namespace ZYR
