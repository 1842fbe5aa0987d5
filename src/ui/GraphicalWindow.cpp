/*
 * Runs the base window's drawing, then gives a visible window a set graphics state and calls
 * ondraw, which does nothing unless a subclass overrides it.
 */
#include "ui/GraphicalWindow.h"

#include "host/IGraphicsAdapter.h"

namespace ZYR {
namespace UI {

GraphicalWindow::GraphicalWindow(IGraphicsAdapter& graphics_adapter, unsigned width, unsigned height,
                                 const std::string& title, const std::string& name)
    : Window(graphics_adapter, title, width, height)
    , name(name)
{
}

void GraphicalWindow::draw_gl()
{
    Window::draw_gl();
    // A hidden window leaves the graphics state untouched.
    if (!host_window().is_visible())
        return;
    get_graphics_adapter().set_graphics_state(0, 0, 0, 0, 1, 0, 0);
    ondraw();
}

void GraphicalWindow::ondraw() {}

} // namespace UI
} // namespace ZYR
