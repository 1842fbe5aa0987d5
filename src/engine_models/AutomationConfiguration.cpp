/*
 * Drives the chain of steps: each frame it updates the current step and then asks it for the next,
 * which gets its first update a frame later. Steps are held by plain pointer, so they must outlive
 * the runs that use them.
 */
#include "engine_models/AutomationConfiguration.h"

#include "engine_models/AutomaticAction.h"

namespace ZYR {

AutomationConfiguration::AutomationConfiguration() = default;

AutomationConfiguration::~AutomationConfiguration() = default;

void AutomationConfiguration::update(float dt)
{
    if (mCurrent == nullptr)
        return;
    mCurrent->update(dt);
    mCurrent = mCurrent->get_next();
}

bool AutomationConfiguration::is_running() const
{
    return mCurrent != nullptr;
}

void AutomationConfiguration::set_first_action(AutomaticAction& step)
{
    mFirst = &step;
}

void AutomationConfiguration::execute()
{
    if (mFirst != nullptr && mCurrent == nullptr)
        mCurrent = mFirst;
}

} // namespace ZYR
