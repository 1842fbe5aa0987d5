#pragma once

#include "core/IDamage.h"

namespace ZYR {

class ISimAdapter;

// A hard touchdown: the g load beyond the threshold, as a share of the range
// up to the maximum, is taken off the gear at once.
class LandingGearContactDamage : public IDamage
{
public:
    LandingGearContactDamage(const ISimAdapter& adapter, float g_threshold, float g_max);
    ~LandingGearContactDamage() override;

    // Called every frame by the owner.
    void update(float dt);
    double get_value_diff(float dt) const override;
    const char* get_description() const override;

private:
    const ISimAdapter& mSimAdapter;
    float mThreshold;
    float mMax;
    float mDamage = 0.0f;
    bool mWasOnGround = true;
};

} // namespace ZYR
