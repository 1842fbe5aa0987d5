#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine_models/AutomationConfiguration.h"

namespace ZYR {

class EngineConfiguration;
class EngineStartAutomaticAction;
class OneWayAutomaticAction;

// A start script: owns every step it makes, shows their messages, and on twins
// hands over to the next engine after its last step.
class ScriptedAutomationConfiguration : public AutomationConfiguration
{
public:
    ScriptedAutomationConfiguration();
    ~ScriptedAutomationConfiguration() override;

    void register_messenger(IMessageQueue& queue) override;
    // Call after setup_automation(); before it there is no last step to link.
    void set_next_engine(EngineConfiguration& next);

protected:
    template <class Step, class... Args>
    Step& make(Args&&... args)
    {
        auto step = std::make_unique<Step>(std::forward<Args>(args)...);
        Step& made = *step;
        mSteps.push_back(std::move(step));
        return made;
    }
    // A step with its on-screen text and delay.
    template <class Step, class... Args>
    Step& make_shown(const char* message, float delay, Args&&... args)
    {
        Step& step = make<Step>(std::forward<Args>(args)...);
        step.set_message(message);
        step.set_delay(delay);
        return step;
    }
    void set_last_action(OneWayAutomaticAction& step);
    // Chains the steps in order.
    static void link(std::initializer_list<OneWayAutomaticAction*> steps);

private:
    std::vector<std::unique_ptr<AutomaticAction>> mSteps;
    std::unique_ptr<EngineStartAutomaticAction> mHandOver;
    OneWayAutomaticAction* mLast = nullptr;
};

} // namespace ZYR
