#pragma once

#include "airframe/GearTip.h"

namespace ZYR {

// Operating the gear while banked.
class LandingGearSideWindTip : public GearTip
{
public:
    LandingGearSideWindTip(const RetractableLandingGear& gear, const ISimAdapter& adapter);
    ~LandingGearSideWindTip() override;

    void update(float dt) override;

protected:
    std::string text() const override;
};

} // namespace ZYR
