/*
 * Registers one draw function and a list of command handlers with the host and takes them back on
 * destruction, the draw function first. The adapter must outlive this object.
 */
#include "avionics/PanelRegistrations.h"

#include "host/IGraphicsAdapter.h"

namespace ZYR {

PanelRegistrations::PanelRegistrations(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

PanelRegistrations::~PanelRegistrations()
{
    IGraphicsAdapter* graphics = mSimAdapter.get_graphics_adapter();
    if (graphics != nullptr && mDrawHandle != 0) {
        graphics->unregister_draw_callback(mDrawHandle);
    }
    for (unsigned handle : mCommandHandles) {
        mSimAdapter.unregister_command(handle);
    }
}

void PanelRegistrations::draw_in_gauge_phase(std::function<void()> draw)
{
    if (IGraphicsAdapter* graphics = mSimAdapter.get_graphics_adapter()) {
        // Only one draw handle is kept, so call this at most once per object; a second handle
        // would replace the first.
        mDrawHandle = graphics->register_draw_callback(IExtraGraphicsLibrary::GAUGES, std::move(draw));
    }
}

void PanelRegistrations::on_command(CommandId id, ISimAdapter::CommandHandler handler)
{
    mCommandHandles.push_back(mSimAdapter.on_command(id, std::move(handler)));
}

} // namespace ZYR
