/*
 * Brings fuel to the heads through one of two sources, fixed by the constructor used: the other
 * source's pointer stays null and its branches are skipped. On each call update_action first
 * counts the pump's time, then gives up, primes on or finishes. The clocks and the stroke
 * direction live between calls.
 */
#include "engine_models/PrimingAutomaticAction.h"

#include "engine/PrimingBehavior.h"
#include "engine/StartingBehavior.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/HandPrimer.h"

namespace ZYR {

namespace {
constexpr float MAX_PUMP_TIME_S = 15.0f;
} // namespace

PrimingAutomaticAction::PrimingAutomaticAction(FuelPump& pump, const PrimingBehavior& priming,
                                               const StartingBehavior& starting)
    : mPump(&pump)
    , mPriming(priming)
    , mStarting(starting)
{
}

PrimingAutomaticAction::PrimingAutomaticAction(HandPrimer& primer, const PrimingBehavior& priming,
                                               const StartingBehavior& starting)
    : mPrimer(&primer)
    , mPriming(priming)
    , mStarting(starting)
{
}

PrimingAutomaticAction::~PrimingAutomaticAction() = default;

void PrimingAutomaticAction::update_action(float dt)
{
    if (mPump != nullptr) {
        // Two clocks, so each kind of time has its own 15 s: 10 s dead and then 10 s running does
        // not give up.
        if (mPump->is_running())
            mPumpTime += dt;
        else
            mDeadPumpTime += dt;
    }
    // A pump that never runs (no power, failed) would otherwise keep the start waiting for ever.
    if (mPumpTime > MAX_PUMP_TIME_S || mDeadPumpTime > MAX_PUMP_TIME_S) {
        // No null check is needed: the clocks advance only with a pump, so the hand primer never
        // gets here.
        if (mPump->is_switch_on())
            mPump->set_switch(false);
        mPumpTime = 0.0f;
        mDeadPumpTime = 0.0f;
        end();
        return;
    }
    if (mStarting.get_optimal_fuel_in_head_kg() >= mPriming.get_fuel_in_head_kg()) {
        if (mPump != nullptr && !mPump->is_running())
            mPump->set_switch(true);
        else if (mPrimer != nullptr)
            stroke(dt);
        return;
    }
    pump_off();
    end();
    mPumpTime = 0.0f;
    mDeadPumpTime = 0.0f;
    mStrokeDirection = 0;
}

void PrimingAutomaticAction::pump_off()
{
    if (mPump != nullptr && mPump->is_running())
        mPump->set_switch(false);
}

// One full stroke a second: up to the stop, back down to it.
void PrimingAutomaticAction::stroke(float dt)
{
    // At dt 0.25 the handle moves by 0.5, so two frames take it up and two bring it back.
    const float step = mStrokeDirection == 0 ? 2.0f * dt : -2.0f * dt;
    mPrimer->set_handle_ratio(mPrimer->get_handle_ratio() + step);
    // Read back from the primer, so the turn follows the position it really took.
    const float handle = mPrimer->get_handle_ratio();
    if (handle >= 1.0f)
        mStrokeDirection = 1;
    else if (handle <= 0.0f)
        mStrokeDirection = 0;
}

} // namespace ZYR
