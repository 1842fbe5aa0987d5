/*
 * Keeps the steps of a start script and chains them through their next step, the last one leading
 * to another engine if there is one.
 */
#include "engine_models/ScriptedAutomationConfiguration.h"

#include "core/IMessageQueue.h"
#include "engine_models/EngineStartAutomaticAction.h"
#include "engine_models/OneWayAutomaticAction.h"

namespace ZYR {

ScriptedAutomationConfiguration::ScriptedAutomationConfiguration() = default;

ScriptedAutomationConfiguration::~ScriptedAutomationConfiguration() = default;

void ScriptedAutomationConfiguration::register_messenger(IMessageQueue& queue)
{
    // Every step: some (the vapour-lock countdown) write their text only while they run.
    for (const auto& step : mSteps)
        queue.add_messenger(*step);
}

void ScriptedAutomationConfiguration::set_next_engine(EngineConfiguration& next)
{
    // A second call destroys the earlier hand-over, so the last step must be pointed at the new
    // one.
    mHandOver = std::make_unique<EngineStartAutomaticAction>(next);
    if (mLast != nullptr)
        mLast->set_next(*mHandOver);
}

void ScriptedAutomationConfiguration::set_last_action(OneWayAutomaticAction& step)
{
    mLast = &step;
}

void ScriptedAutomationConfiguration::link(std::initializer_list<OneWayAutomaticAction*> steps)
{
    // With steps a, b and c, a leads to b and b to c. The last step's successor is left alone, and
    // an empty or one-step list links nothing.
    OneWayAutomaticAction* previous = nullptr;
    for (OneWayAutomaticAction* step : steps) {
        if (previous != nullptr)
            previous->set_next(*step);
        previous = step;
    }
}

} // namespace ZYR
