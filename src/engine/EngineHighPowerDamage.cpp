/*
 * Wears the engine once power has stayed above a ratio for longer than a time limit. update keeps
 * the timer, and get_value_diff only reads it, so update has to run each frame for damage to
 * begin.
 */
#include "engine/EngineHighPowerDamage.h"

#include "core/system/SimulationState.h"
#include "engine/FiniteValues.h"
#include "engine/PowerManager.h"
#include "helpers/Helpers.h"

namespace ZYR {

EngineHighPowerDamage::EngineHighPowerDamage(const ISimAdapter& adapter, const PowerManager& power, float ratio_limit,
                                             float time_limit_s, float time_constant_s)
    : mAdapter(adapter)
    , mPower(power)
    , mRatioLimit(ratio_limit)
    , mTimeLimitS(time_limit_s)
    , mTimeConstantS(time_constant_s)
    , mDescription(Helpers::format("Engine %u high power Damage", power.get_engine_number() + 1))
{
}

EngineHighPowerDamage::~EngineHighPowerDamage() = default;

void EngineHighPowerDamage::update(float dt)
{
    // Checked before the halt, so switching damages off resets the timer even in a halted
    // simulation, while a halt alone just freezes it.
    if (!SimulationState::damages_on()) {
        mTimeAboveS = 0.0f;
        return;
    }
    if (SimulationState::is_halted(mAdapter)) {
        return;
    }
    if (mPower.get_current_best_power_ratio() > mRatioLimit) {
        // Up to one frame past the limit, so that an even frame time still gets past it.
        if (mTimeAboveS <= mTimeLimitS) {
            mTimeAboveS += dt;
        }
    } else if (mTimeAboveS > 0.0f) {
        // The allowance comes back at the rate it was used: 60 s above the ratio take 60 s below
        // it to recover.
        mTimeAboveS -= dt;
    }
}

double EngineHighPowerDamage::get_value_diff(float dt) const
{
    // The timer is held at 0 while damages are off.
    if (SimulationState::is_halted(mAdapter) || !(mTimeAboveS > mTimeLimitS) || !(mTimeConstantS > 0.0f) ||
        !(mRatioLimit < 1.0f)) {
        return 0.0;
    }
    // The excess is scaled to the room between limit and full power: with a limit of 0.9, a ratio
    // of 0.95 gives 0.5 and a ratio of 1.0 gives 1. A limit of 1 or more was refused above, which
    // keeps the divisor positive.
    const double excess =
        (mPower.get_current_best_power_ratio() - mRatioLimit) / static_cast<double>(1.0f - mRatioLimit);
    return FiniteValues::or_fallback(-excess * dt / mTimeConstantS, 0.0);
}

const char* EngineHighPowerDamage::get_description() const
{
    return mDescription.c_str();
}

float EngineHighPowerDamage::get_time_above_s() const
{
    return mTimeAboveS;
}

} // namespace ZYR
