#pragma once

#include "airframe/BrakedTouchdown.h"
#include "core/IDamage.h"

namespace ZYR {

class BrakingSystem;
class ISimAdapter;
class Tire;

// A touchdown on braked wheels costs the tyre braking ratio x factor of status at once.
class TiresBrakedContactDamage : public IDamage
{
public:
    TiresBrakedContactDamage(const ISimAdapter& adapter, const Tire& tire, const BrakingSystem& brakes, float factor);
    ~TiresBrakedContactDamage() override;

    // Called every frame by the owner.
    void update(float dt);
    double get_value_diff(float dt) const override;
    const char* get_description() const override;

private:
    const ISimAdapter& mSimAdapter;
    BrakedTouchdown mTouchdown;
    float mFactor;
    float mDamage = 0.0f;
    float mRunningTime = 0.0f;
};

} // namespace ZYR
