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
    mVaporLock = &vapor_lock;
}

BeforeMotoringAutomaticAction::~BeforeMotoringAutomaticAction() = default;

AutomaticAction* BeforeMotoringAutomaticAction::get_next()
{
    rewind();
    if (mVaporLock != nullptr && mVaporLock->is_vapor_locked() && mClearVapor != nullptr)
        return mClearVapor;
    if (mStarting.is_flooded() && mUnflood != nullptr)
        return mUnflood;
    if (mStarting.get_optimal_fuel_in_head_kg() > mPriming.get_fuel_in_head_kg() && mPrime != nullptr)
        return mPrime;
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
