/*
 * Adds a way out to a one-way step: whenever the engine is not running, the chain goes to the
 * failure step.
 */
#include "engine_models/EngineConditionalAutomaticAction.h"

#include "engine/Cylinders.h"

namespace ZYR {

EngineConditionalAutomaticAction::EngineConditionalAutomaticAction(const Cylinders& cylinders)
    : mCylinders(cylinders)
{
}

EngineConditionalAutomaticAction::~EngineConditionalAutomaticAction() = default;

AutomaticAction* EngineConditionalAutomaticAction::get_next()
{
    AutomaticAction* next = OneWayAutomaticAction::get_next();
    // Tested every frame, even during the delay. The rewind is needed because the step may be left
    // half-way, and the time already waited would shorten its next run.
    if (mFailure != nullptr && !mCylinders.is_running()) {
        rewind();
        return mFailure;
    }
    return next;
}

void EngineConditionalAutomaticAction::set_failure_action(AutomaticAction& step)
{
    mFailure = &step;
}

} // namespace ZYR
