/*
 * Adds up braking effort times wheel speed as heat, and turns braking into wear while that heat is
 * at its limit. update changes the heat and get_value_diff only reads it, so asking for the wear
 * does not heat anything.
 */
#include "airframe/BrakingDamage.h"

#include "airframe/BrakingSystem.h"
#include "airframe/DamageGate.h"
#include "host/ISimAdapter.h"

namespace ZYR {

BrakingDamage::BrakingDamage(const BrakingSystem& brakes, const ISimAdapter& adapter, float heat_limit,
                             float damage_time_s, float heat_divisor)
    : mBrakes(brakes)
    , mSimAdapter(adapter)
    , mHeatLimit(heat_limit)
    , mDamageTime(damage_time_s)
    , mHeatDivisor(heat_divisor)
{
}

BrakingDamage::~BrakingDamage() = default;

void BrakingDamage::update(float dt)
{
    if (mBrakes.is_running()) {
        if (mHeat < mHeatLimit && mHeatDivisor > 0.0f) {
            // A ratio of 0.5 at wheel speed 100 with a divisor of 10 adds 5 per second, the same
            // rate at which released brakes cool.
            mHeat += mBrakes.get_braking_ratio() * dt * mBrakes.get_wheel_speed() / mHeatDivisor;
        }
    } else if (mHeat > 0.0f) {
        mHeat -= 5.0f * dt;
    }
}

double BrakingDamage::get_value_diff(float dt) const
{
    if (!DamageGate::open(mSimAdapter) || !mBrakes.is_running() || mHeat < mHeatLimit || mDamageTime <= 0.0f) {
        return 0.0;
    }
    // Negative because it is wear: full braking at the heat limit for mDamageTime seconds adds up
    // to -1.
    return -static_cast<double>(mBrakes.get_braking_ratio()) * dt / mDamageTime;
}

const char* BrakingDamage::get_description() const
{
    return "Braking damage";
}

float BrakingDamage::get_heat() const
{
    return mHeat;
}

} // namespace ZYR
