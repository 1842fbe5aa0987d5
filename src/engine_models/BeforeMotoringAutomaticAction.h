#pragma once

#include "engine_models/AutomaticAction.h"

namespace ZYR {

class FuelSystem;
class PrimingBehavior;
class StartingBehavior;
class VaporLockBehavior;

// Routes a piston start by the engine's state, in the frame it becomes current:
// clear a vapour lock, unflood, prime, or start. A missing branch falls through
// to the next rule.
class BeforeMotoringAutomaticAction : public AutomaticAction
{
public:
    BeforeMotoringAutomaticAction(const FuelSystem& fuel_system, const PrimingBehavior& priming,
                                  const StartingBehavior& starting);
    BeforeMotoringAutomaticAction(const FuelSystem& fuel_system, const PrimingBehavior& priming,
                                  const StartingBehavior& starting, const VaporLockBehavior& vapor_lock);
    ~BeforeMotoringAutomaticAction() override;

    AutomaticAction* get_next() override;

    void set_start_action(AutomaticAction& step);
    void set_unflood_action(AutomaticAction& step);
    void set_priming_action(AutomaticAction& step);
    void set_clearvapor_action(AutomaticAction& step);

private:
    const FuelSystem& mFuelSystem;
    const PrimingBehavior& mPriming;
    const StartingBehavior& mStarting;
    const VaporLockBehavior* mVaporLock = nullptr;
    AutomaticAction* mStart = nullptr;
    AutomaticAction* mUnflood = nullptr;
    AutomaticAction* mPrime = nullptr;
    AutomaticAction* mClearVapor = nullptr;
    float mFuelBeforePriming = -1.0f; // heads' fuel when last sent to priming; -1: not priming
};

} // namespace ZYR
