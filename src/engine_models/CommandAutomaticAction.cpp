/*
 * Sends its host command in the first frame after the delay and ends, so one run sends it once.
 */
#include "engine_models/CommandAutomaticAction.h"

#include "host/ISimAdapter.h"

namespace ZYR {

CommandAutomaticAction::CommandAutomaticAction(ISimAdapter& adapter, CommandId command, float delay)
    : mSim(adapter)
    , mCommand(command)
{
    set_delay(delay);
}

CommandAutomaticAction::~CommandAutomaticAction() = default;

void CommandAutomaticAction::update_action(float)
{
    mSim.command_once(mCommand);
    end();
}

} // namespace ZYR
