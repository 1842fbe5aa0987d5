#pragma once

#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

class FuelPump;
class HandPrimer;
class PrimingBehavior;
class StartingBehavior;

// Primes with the electric pump (for at most 15 s of its running) or strokes the hand
// primer until the heads hold more than the optimal fuel.
class PrimingAutomaticAction : public OneWayAutomaticAction
{
public:
    PrimingAutomaticAction(FuelPump& pump, const PrimingBehavior& priming, const StartingBehavior& starting);
    PrimingAutomaticAction(HandPrimer& primer, const PrimingBehavior& priming, const StartingBehavior& starting);
    ~PrimingAutomaticAction() override;

    void update_action(float dt) override;

private:
    void pump_off();
    void stroke(float dt);

    FuelPump* mPump = nullptr;
    HandPrimer* mPrimer = nullptr;
    const PrimingBehavior& mPriming;
    const StartingBehavior& mStarting;
    float mPumpTime = 0.0f;
    float mDeadPumpTime = 0.0f; // switched on, not running
    // 0 pushing the handle up, 1 pulling it back.
    int mStrokeDirection = 0;
};

} // namespace ZYR
