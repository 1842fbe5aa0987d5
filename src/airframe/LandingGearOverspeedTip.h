#pragma once

#include "airframe/GearTip.h"

namespace ZYR {

// Flying the extended gear above its speed.
class LandingGearOverspeedTip : public GearTip
{
public:
    LandingGearOverspeedTip(const RetractableLandingGear& gear, const ISimAdapter& adapter, float limit_kias);
    ~LandingGearOverspeedTip() override;

    void update(float dt) override;

protected:
    std::string text() const override;

private:
    float mLimitKias;
};

} // namespace ZYR
