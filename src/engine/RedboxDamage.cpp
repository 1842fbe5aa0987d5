/*
 * Turns high power near peak EGT into engine wear. Each update reads the best power ratio and the
 * EGT offset, has get_rate weigh them against two limit curves and the hours left, and stores the
 * loss for that frame. The damage value and the message both read that stored amount, so they are
 * as fresh as the last update.
 */
#include "engine/RedboxDamage.h"

#include <algorithm>
#include <cstdio>

#include "core/system/SimulationState.h"
#include "engine/Cylinders.h"
#include "engine/Egt.h"
#include "engine/FiniteValues.h"
#include "engine/PowerManager.h"
#include "host/ISimAdapter.h"

namespace ZYR {

RedboxDamage::RedboxDamage(const ISimAdapter& adapter, const PowerManager& power, const Egt& egt,
                           const Cylinders& cylinders)
    : mAdapter(adapter)
    , mPower(power)
    , mEgt(egt)
    , mCylinders(cylinders)
    , mRichLimitCurve({{100.0f, 0.65f}, {125.0f, 0.7f}, {180.0f, 0.75f}, {200.0f, 0.8f}, {201.0f, 2.0f}})
    , mLeanLimitCurve({{-61.0f, 2.0f}, {-60.0f, 0.81f}, {-40.0f, 0.8f}, {-25.0f, 0.75f}, {0.0f, 0.7f}})
    , mDescription(std::string(cylinders.name()) + " redbox Damage")
{
}

RedboxDamage::~RedboxDamage() = default;

void RedboxDamage::set_is_single_engine(bool single)
{
    mIsSingleEngine = single;
}

double RedboxDamage::get_rate(float best_power_ratio, float offset_from_peak_f) const
{
    // Written as a negation so that a NaN ratio also ends here with no wear.
    if (!(best_power_ratio > 0.6f)) {
        return 0.0;
    }
    const float limit = offset_from_peak_f >= 0.0f ? mRichLimitCurve.get_y_value(offset_from_peak_f)
                                                   : mLeanLimitCurve.get_y_value(offset_from_peak_f);
    // The curves climb to 2.0 at their outer ends, which closes the box there. A limit of 1 or
    // more would also make the divisor below zero or negative.
    if (!(best_power_ratio > limit) || !(limit < 1.0f)) {
        return 0.0;
    }
    // Excess is 0 at the limit and 1 at full power: ratio 0.85 at 125 F rich meets limit 0.7, so
    // 0.15 / 0.3 = 0.5.
    const double excess = (best_power_ratio - limit) / static_cast<double>(1.0f - limit);
    // At least one hour left, so that a run-out engine wears on at a finite, growing rate.
    const double remaining_h = std::max(1.0, mCylinders.get_tbo_h());
    return FiniteValues::or_fallback(excess / (remaining_h * 36000.0), 0.0);
}

void RedboxDamage::update(float dt)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const double amount = get_rate(mPower.get_current_best_power_ratio(), mEgt.get_reference_diff_from_peak_f()) * dt;
    if (amount > 0.0) {
        // A single frame outside clears this timer, so the 10 s start over on the next entry.
        mTimeInsideS += dt;
        mCurrentDamage = mTimeInsideS > 10.0f ? amount : 0.0;
    } else {
        mTimeInsideS = 0.0f;
        mCurrentDamage = 0.0;
    }
}

// The frame time is unused because update has already multiplied it in. The message does not
// depend on the check below, so it shows even when damages do not act.
double RedboxDamage::get_value_diff(float) const
{
    if (!SimulationState::damages_act(mAdapter)) {
        return 0.0;
    }
    return -mCurrentDamage;
}

const char* RedboxDamage::get_description() const
{
    return mDescription.c_str();
}

int RedboxDamage::get_message(char* buffer) const
{
    if (!(mCurrentDamage > 0.0)) {
        return 0;
    }
    const char* advice = " Reduce power or lean/enrich mixture to further extend the engine life. Get more information "
                         "in the Engine section of ZYR's manual.";
    if (mIsSingleEngine) {
        return std::sprintf(buffer, "The engine is inside the 'red box'.%s", advice);
    }
    return std::sprintf(buffer, "Engine %d is inside the 'red box'.%s", static_cast<int>(mEgt.get_engine_number()) + 1,
                        advice);
}

int RedboxDamage::get_message_type() const
{
    return 3;
}

} // namespace ZYR
