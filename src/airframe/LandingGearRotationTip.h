#pragma once

#include "airframe/GearTip.h"

namespace ZYR {

class BrakingSystem;

// Raising the gear with the wheels still spinning.
class LandingGearRotationTip : public GearTip
{
public:
    LandingGearRotationTip(const RetractableLandingGear& gear, const BrakingSystem& brakes, const ISimAdapter& adapter);
    ~LandingGearRotationTip() override;

    void update(float dt) override;

protected:
    std::string text() const override;

private:
    const BrakingSystem& mBrakes;
    bool mBrakedSinceLiftoff = false;
};

} // namespace ZYR
