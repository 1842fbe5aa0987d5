/*
 * Flips the static elements on each run, asking the manager for the current state instead of
 * remembering one.
 */
#include "economy/StaticElementsMenuAction.h"

#include "walkaround/StaticElementsManager.h"

namespace ZYR {

StaticElementsMenuAction::StaticElementsMenuAction(StaticElementsManager& statics)
    : mStatics(statics)
{
}

bool StaticElementsMenuAction::execute()
{
    mStatics.set_all_statics(!mStatics.statics_visible());
    return true;
}

} // namespace ZYR
