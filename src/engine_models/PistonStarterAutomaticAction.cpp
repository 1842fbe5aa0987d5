/*
 * Works one engine's starter and ignition from update_action, which is called over and over with
 * the frame time until one of its three stop conditions ends the step.
 */
#include "engine_models/PistonStarterAutomaticAction.h"

#include "engine/Cylinders.h"
#include "engine/Starter.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {
constexpr float MAX_OVERHEAT_RATIO = 0.6f;
constexpr int BOTH_MAGNETOS = 3;
} // namespace

PistonStarterAutomaticAction::PistonStarterAutomaticAction(ISimAdapter& adapter, Starter& starter,
                                                           const Cylinders& cylinders)
    : mSim(adapter)
    , mStarter(starter)
    , mCylinders(cylinders)
{
}

PistonStarterAutomaticAction::~PistonStarterAutomaticAction() = default;

void PistonStarterAutomaticAction::update_action(float dt)
{
    const int engine = static_cast<int>(mCylinders.get_engine_number());
    // All three must hold to crank on. With the defaults, 499 rpm at an overheat ratio of exactly
    // 0.6 still cranks, 500 rpm does not. The time is tested before dt is added, so the last frame
    // may run past the limit.
    if (mCylinders.get_rpm() < mStartRpm && mStarter.get_overheat_ratio() <= MAX_OVERHEAT_RATIO &&
        mCrankingTime < mMaxCrankingTime) {
        mSim.set_int(DataId::cockpit2_engine_actuators_ignition_on, engine, mStartMagneto);
        mStarter.set_engaged(true);
        mCrankingTime += dt;
        return;
    }
    mStarter.set_engaged(false);
    mSim.set_int(DataId::cockpit2_engine_actuators_ignition_on, engine, BOTH_MAGNETOS);
    end();
    // Cleared here so that a later run of the same step gets its full cranking time again.
    mCrankingTime = 0.0f;
}

void PistonStarterAutomaticAction::set_start_magneto(int position)
{
    mStartMagneto = position;
}

void PistonStarterAutomaticAction::set_max_starter_time(float seconds)
{
    mMaxCrankingTime = seconds;
}

void PistonStarterAutomaticAction::set_start_rpm(float rpm)
{
    mStartRpm = rpm;
}

} // namespace ZYR
