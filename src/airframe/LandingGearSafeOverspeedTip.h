#pragma once

#include "airframe/GearTip.h"

namespace ZYR {

// Operating the gear above the advised speed, below its limit.
class LandingGearSafeOverspeedTip : public GearTip
{
public:
    LandingGearSafeOverspeedTip(const RetractableLandingGear& gear, const ISimAdapter& adapter, float max_kias,
                                float advised_kias);
    ~LandingGearSafeOverspeedTip() override;

    void update(float dt) override;

protected:
    std::string text() const override;

private:
    float mAdvisedKias;
    float mMaxKias;
};

} // namespace ZYR
