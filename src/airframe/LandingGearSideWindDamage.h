#pragma once

#include "core/IDamage.h"

namespace ZYR {

class ISimAdapter;
class LandingGear;

// Operating the gear in side-slipping flight.
class LandingGearSideWindDamage : public IDamage
{
public:
    LandingGearSideWindDamage(const ISimAdapter& adapter, const LandingGear& gear, float airspeed_scale,
                              float damage_time_s);
    ~LandingGearSideWindDamage() override;

    // Called every frame by the owner.
    void update(float dt);
    double get_value_diff(float dt) const override;
    const char* get_description() const override;

private:
    const LandingGear& mGear;
    const ISimAdapter& mSimAdapter;
    float mAirspeedScale;
    float mDamageTime;
    float mLastDeploy = 1.0f;
    bool mGearMoving = false;
};

} // namespace ZYR
