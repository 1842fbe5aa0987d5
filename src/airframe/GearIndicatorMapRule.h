#pragma once

#include "airframe/EnginePartsVisitor.h"
#include "airframe/GearIndicatorRule.h"

namespace ZYR {

class ISystemVisitable;
class RetractableLandingGear;

// Power back (manifold pressure under the limit, or the engine stopped) while
// the gear is not down and locked with its handle down.
class GearIndicatorMapRule : public GearIndicatorRule, public EnginePartsVisitor
{
public:
    GearIndicatorMapRule(ISystemVisitable& engine, const RetractableLandingGear& gear, float map_limit_inhg);
    ~GearIndicatorMapRule() override;

    bool is_active() const override;
    bool is_running() const override;

private:
    const RetractableLandingGear& mGear;
    float mMapLimit;
    mutable bool mMissingLogged = false;
};

} // namespace ZYR
