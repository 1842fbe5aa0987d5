#pragma once

namespace ZYR {

class ISimAdapter;

// The shared rule of the gear's speed damages: above the limit, the excess
// over the range, spread over the damage time.
class LandingGearSpeedDamage
{
public:
    LandingGearSpeedDamage(const ISimAdapter& adapter, float limit_kias, float range_kias, float damage_time_s);

    // The damage of this frame (negative) when the condition holds.
    double value(bool condition, float dt) const;

private:
    const ISimAdapter& mSimAdapter;
    float mLimit;
    float mRange;
    float mDamageTime;
};

} // namespace ZYR
