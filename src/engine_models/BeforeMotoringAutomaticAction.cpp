/*
 * Chooses the next step of a piston start by a fixed order of tests on the engine's present state.
 * A priming branch may lead back here, so the fuel found at the last visit is kept to tell whether
 * another round is worthwhile.
 */
#include "engine_models/BeforeMotoringAutomaticAction.h"

#include "engine/PrimingBehavior.h"
#include "engine/StartingBehavior.h"
#include "engine/VaporLockBehavior.h"

namespace ZYR {

BeforeMotoringAutomaticAction::BeforeMotoringAutomaticAction(const FuelSystem& fuel_system,
                                                             const PrimingBehavior& priming,
                                                             const StartingBehavior& starting)
    : mFuelSystem(fuel_system)
    , mPriming(priming)
    , mStarting(starting)
{
}

BeforeMotoringAutomaticAction::BeforeMotoringAutomaticAction(const FuelSystem& fuel_system,
                                                             const PrimingBehavior& priming,
                                                             const StartingBehavior& starting,
                                                             const VaporLockBehavior& vapor_lock)
    : BeforeMotoringAutomaticAction(fuel_system, priming, starting)
{
    // Stays null with the shorter constructor, which leaves the vapour test out.
    mVaporLock = &vapor_lock;
}

BeforeMotoringAutomaticAction::~BeforeMotoringAutomaticAction() = default;

AutomaticAction* BeforeMotoringAutomaticAction::get_next()
{
    // Leaves without looking at mRunning, so a delay set on this step would not hold it.
    rewind();
    if (mVaporLock != nullptr && mVaporLock->is_vapor_locked() && mClearVapor != nullptr) {
        // Every way out except priming forgets the fuel mark, so a later priming is not judged
        // against an old round.
        mFuelBeforePriming = -1.0f;
        return mClearVapor;
    }
    if (mStarting.is_flooded() && mUnflood != nullptr) {
        mFuelBeforePriming = -1.0f;
        return mUnflood;
    }
    const float fuel_kg = mPriming.get_fuel_in_head_kg();
    if (mStarting.get_optimal_fuel_in_head_kg() > fuel_kg && mPrime != nullptr) {
        // A round of priming that left the heads no fuller (a dead pump) would loop for ever:
        // crank instead, and let the engine check report the failed start.
        const bool primed_in_vain = mFuelBeforePriming >= 0.0f && fuel_kg <= mFuelBeforePriming;
        // With an optimum of 0.05 kg, 0.02 goes to priming and is remembered; back with 0.03, it
        // primes again; back with 0.03 once more, it starts.
        if (!primed_in_vain) {
            mFuelBeforePriming = fuel_kg;
            return mPrime;
        }
    }
    mFuelBeforePriming = -1.0f;
    return mStart;
}

void BeforeMotoringAutomaticAction::set_start_action(AutomaticAction& step)
{
    mStart = &step;
}

void BeforeMotoringAutomaticAction::set_unflood_action(AutomaticAction& step)
{
    mUnflood = &step;
}

void BeforeMotoringAutomaticAction::set_priming_action(AutomaticAction& step)
{
    mPrime = &step;
}

void BeforeMotoringAutomaticAction::set_clearvapor_action(AutomaticAction& step)
{
    mClearVapor = &step;
}

} // namespace ZYR
