/*
 * Turns manifold pressure and rpm into a wear rate, and lets it through only once the excess has
 * lasted. get_damage works out the rate from the limit pairs; update uses just its sign to run a
 * timer up or down, and get_value_diff returns the rate while that timer is full. Without regular
 * update calls the timer stays at zero and no damage is given.
 */
#include "engine/EngineOversquareDamage.h"

#include <algorithm>

#include "core/IManifoldPressureProvider.h"
#include "core/system/SimulationState.h"
#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"

namespace ZYR {

EngineOversquareDamage::EngineOversquareDamage(const ISimAdapter& adapter, const IManifoldPressureProvider& map,
                                               const IRpmProvider& rpm, float time_constant_s)
    : mAdapter(adapter)
    , mMap(map)
    , mRpm(rpm)
    , mTimeConstantS(time_constant_s)
{
}

EngineOversquareDamage::~EngineOversquareDamage() = default;

void EngineOversquareDamage::add_limit_pair(float rpm, float map_low_inhg, float map_high_inhg)
{
    mLimitPairs.push_back({rpm, map_low_inhg, map_high_inhg});
}

double EngineOversquareDamage::get_damage(float dt) const
{
    // The negated test also catches a NaN time constant, before it is used as a divisor.
    if (!SimulationState::damages_act(mAdapter) || !(mTimeConstantS > 0.0f)) {
        return 0.0;
    }
    const float rpm = mRpm.get_rpm();
    if (!(rpm >= 500.0f)) {
        return 0.0;
    }
    const float map = mMap.get_map();
    for (std::size_t i = 1; i < mLimitPairs.size(); ++i) {
        const LimitPair& a = mLimitPairs[i - 1];
        const LimitPair& b = mLimitPairs[i];
        if (!(a.rpm <= rpm && rpm <= b.rpm)) {
            continue;
        }
        // Limits are interpolated between neighbouring pairs: with (2000, 24, 26) and (2400, 26,
        // 30), 2200 rpm gives m 0.5, low 25 and high 28. A pressure of 26.5 then wears at (26.5 -
        // 25) / (28 - 25), half the full rate. Two pairs at the same rpm use the first one's
        // limits instead of dividing by zero.
        const float m = b.rpm > a.rpm ? (rpm - a.rpm) / (b.rpm - a.rpm) : 0.0f;
        const float high = a.map_high_inhg + (b.map_high_inhg - a.map_high_inhg) * m;
        const float low = a.map_low_inhg + (b.map_low_inhg - a.map_low_inhg) * m;
        if (map > high) {
            return -dt / static_cast<double>(mTimeConstantS);
        }
        if (map > low) {
            return FiniteValues::or_fallback(-dt / static_cast<double>(mTimeConstantS) * (map - low) / (high - low),
                                             0.0);
        }
        return 0.0;
    }
    return 0.0;
}

void EngineOversquareDamage::update(float dt)
{
    if (SimulationState::is_halted(mAdapter)) {
        return;
    }
    if (get_damage(dt) < 0.0) {
        // Capped at the delay, so that the timer drops below it, and the damage stops, as soon as
        // the excess ends.
        mTimeOversquareS = std::min(mDamageDelayS, mTimeOversquareS + dt);
    } else {
        mTimeOversquareS = std::max(0.0f, mTimeOversquareS - dt);
    }
}

double EngineOversquareDamage::get_value_diff(float dt) const
{
    if (!(mTimeOversquareS >= mDamageDelayS)) {
        return 0.0;
    }
    return get_damage(dt);
}

bool EngineOversquareDamage::would_provide_damage() const
{
    return get_value_diff(1.0f) < 0.0;
}

const char* EngineOversquareDamage::get_description() const
{
    return "Engine oversquare Damage";
}

} // namespace ZYR
