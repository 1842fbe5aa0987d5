#pragma once

#include "airframe/LandingGearSpeedDamage.h"
#include "core/IDamage.h"

namespace ZYR {

class LandingGear;

// Flying the extended gear above its speed; a fixed gear is always extended.
class LandingGearOverspeedDamage : public IDamage
{
public:
    LandingGearOverspeedDamage(const ISimAdapter& adapter, const LandingGear& gear, float limit_kias, float range_kias,
                               float damage_time_s);
    ~LandingGearOverspeedDamage() override;

    double get_value_diff(float dt) const override;
    const char* get_description() const override;

private:
    const LandingGear& mGear;
    LandingGearSpeedDamage mSpeed;
};

} // namespace ZYR
