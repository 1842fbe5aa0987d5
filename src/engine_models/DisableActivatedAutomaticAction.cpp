/*
 * Calls on_disable() once when its delay is over, then ends; the target is held by reference and
 * must outlive it.
 */
#include "engine_models/DisableActivatedAutomaticAction.h"

#include "core/IActivated.h"

namespace ZYR {

DisableActivatedAutomaticAction::DisableActivatedAutomaticAction(IActivated& activated)
    : mActivated(activated)
{
}

DisableActivatedAutomaticAction::~DisableActivatedAutomaticAction() = default;

void DisableActivatedAutomaticAction::update_action(float)
{
    mActivated.on_disable();
    end();
}

} // namespace ZYR
