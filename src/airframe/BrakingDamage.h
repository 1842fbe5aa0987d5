#pragma once

#include "core/IDamage.h"

namespace ZYR {

class BrakingSystem;
class ISimAdapter;

// Brake heat: builds up while the brakes hold turning wheels and, once at its
// limit, wears the part it is attached to (the brakes or a main tyre).
class BrakingDamage : public IDamage
{
public:
    BrakingDamage(const BrakingSystem& brakes, const ISimAdapter& adapter, float heat_limit, float damage_time_s,
                  float heat_divisor);
    ~BrakingDamage() override;

    // Called every frame by the owner.
    void update(float dt);
    double get_value_diff(float dt) const override;
    const char* get_description() const override;
    float get_heat() const;

private:
    const BrakingSystem& mBrakes;
    const ISimAdapter& mSimAdapter;
    float mHeatLimit;
    float mDamageTime;
    float mHeatDivisor;
    float mHeat = 0.0f;
};

} // namespace ZYR
