#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class FuelPump;
class PrimingBehavior;
class StartingBehavior;

// Primes with the electric pump until the heads hold more than the optimal fuel,
// or for at most 15 s of pump running.
class PrimingAutomaticAction : public OneWayAutomaticAction
{
public:
    PrimingAutomaticAction(FuelPump& pump, const PrimingBehavior& priming, const StartingBehavior& starting);
    ~PrimingAutomaticAction() override;

    void update_action(float dt) override;

private:
    void pump_off();

    FuelPump& mPump;
    const PrimingBehavior& mPriming;
    const StartingBehavior& mStarting;
    float mPumpTime = 0.0f;
};

} // namespace ZYR
