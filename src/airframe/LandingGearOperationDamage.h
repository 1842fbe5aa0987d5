/*
 * Ties one gear to its own copy of the shared speed rule, so this damage keeps a limit, range and
 * time separate from the other speed damages.
 */
#pragma once

#include "airframe/LandingGearSpeedDamage.h"
#include "core/IDamage.h"

namespace ZYR {

class RetractableLandingGear;

// Operating the gear above its speed.
class LandingGearOperationDamage : public IDamage
{
public:
    LandingGearOperationDamage(const ISimAdapter& adapter, const RetractableLandingGear& gear, float limit_kias,
                               float range_kias, float damage_time_s);
    ~LandingGearOperationDamage() override;

    double get_value_diff(float dt) const override;
    const char* get_description() const override;

private:
    // Held by reference, so the gear must outlive this object.
    const RetractableLandingGear& mGear;
    LandingGearSpeedDamage mSpeed;
};

} // namespace ZYR
