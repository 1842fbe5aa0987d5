#pragma once

#include "core/IRunnable.h"
#include "core/IUpdate.h"

namespace ZYR {

class AutomaticAction;
class IMessageQueue;

// Runs one engine's graph of start steps: idle until execute(), then one step
// per frame until a step hands over to nothing.
class AutomationConfiguration : public IUpdate, public IRunnable
{
public:
    AutomationConfiguration();
    ~AutomationConfiguration() override;
    AutomationConfiguration(const AutomationConfiguration&) = delete;
    AutomationConfiguration& operator=(const AutomationConfiguration&) = delete;

    void update(float dt) override;
    virtual void setup_automation() = 0;
    bool is_running() const override;
    virtual void register_messenger(IMessageQueue& queue) = 0;

    void set_first_action(AutomaticAction& step);
    // Starts from the first step; a running chain is not restarted.
    void execute();

private:
    AutomaticAction* mFirst = nullptr;
    AutomaticAction* mCurrent = nullptr;
};

} // namespace ZYR
