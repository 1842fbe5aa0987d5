/*
 * Keeps the handle of each command handler it registers and unregisters them all on destruction,
 * so the adapter must outlive this object.
 */
#include "avionics/PanelCommands.h"

namespace ZYR {

PanelCommands::PanelCommands(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

PanelCommands::~PanelCommands()
{
    for (unsigned handle : mHandles) {
        mSimAdapter.unregister_command(handle);
    }
}

void PanelCommands::on_command(CommandId id, ISimAdapter::CommandHandler handler)
{
    mHandles.push_back(mSimAdapter.on_command(id, std::move(handler)));
}

} // namespace ZYR
