/*
 * Toggles tow mode from the menu or a registered command, both through execute; the command
 * handler captures this, so the destructor has to unregister it.
 */
#include "economy/TowingMenuAction.h"

#include "airframe/Towing.h"
#include "host/ISimAdapter.h"

namespace ZYR {

TowingMenuAction::TowingMenuAction(ISimAdapter& adapter, Towing& towing)
    : mSimAdapter(adapter)
    , mTowing(towing)
{
    mCommandHandle = adapter.on_command(CommandId::towing_toggle, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            execute();
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

TowingMenuAction::~TowingMenuAction()
{
    mSimAdapter.unregister_command(mCommandHandle);
}

bool TowingMenuAction::execute()
{
    if (mTowing.is_towing()) {
        mTowing.end_towing();
        return true;
    }
    // After a failed start, unexecute ends towing if is_towing still reports it, so a false result
    // leaves no tow mode running.
    if (!mTowing.start_towing()) {
        unexecute();
        return false;
    }
    return true;
}

void TowingMenuAction::unexecute()
{
    MenuAction::unexecute();
    if (mTowing.is_towing()) {
        mTowing.end_towing();
    }
}

bool TowingMenuAction::controls_camera() const
{
    return true;
}

} // namespace ZYR
