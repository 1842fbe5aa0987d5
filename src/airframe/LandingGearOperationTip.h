#pragma once

#include "airframe/GearTip.h"

namespace ZYR {

// Operating the gear above its speed; gone as soon as the gear stops.
class LandingGearOperationTip : public GearTip
{
public:
    LandingGearOperationTip(const RetractableLandingGear& gear, const ISimAdapter& adapter, float limit_kias);
    ~LandingGearOperationTip() override;

    void update(float dt) override;

protected:
    std::string text() const override;

private:
    float mLimitKias;
};

} // namespace ZYR
