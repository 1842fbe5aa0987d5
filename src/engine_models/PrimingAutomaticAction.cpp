#include "engine_models/PrimingAutomaticAction.h"

#include "engine/PrimingBehavior.h"
#include "engine/StartingBehavior.h"
#include "fuel_oil_prop/FuelPump.h"

namespace ZYR {

namespace {
constexpr float MAX_PUMP_TIME_S = 15.0f;
} // namespace

PrimingAutomaticAction::PrimingAutomaticAction(FuelPump& pump, const PrimingBehavior& priming,
                                               const StartingBehavior& starting)
    : mPump(pump)
    , mPriming(priming)
    , mStarting(starting)
{
}

PrimingAutomaticAction::~PrimingAutomaticAction() = default;

void PrimingAutomaticAction::update_action(float dt)
{
    if (mPump.is_running())
        mPumpTime += dt;
    if (mPumpTime > MAX_PUMP_TIME_S) {
        pump_off();
        mPumpTime = 0.0f;
        end();
        return;
    }
    if (mStarting.get_optimal_fuel_in_head_kg() >= mPriming.get_fuel_in_head_kg()) {
        if (!mPump.is_running())
            mPump.set_switch(true);
        return;
    }
    pump_off();
    end();
    mPumpTime = 0.0f;
}

void PrimingAutomaticAction::pump_off()
{
    if (mPump.is_running())
        mPump.set_switch(false);
}

} // namespace ZYR
