#include "ui/Panel.h"

#include "host/FilledDisc.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

Panel::Panel(IGraphicsAdapter& graphics_adapter, int x, int y, int width, int height)
    : Panel(graphics_adapter, x, y, width, height, Color::panelBackground)
{
}

Panel::Panel(IGraphicsAdapter& graphics_adapter, int x, int y, int width, int height, const Color& colour)
    : Control(graphics_adapter, "", static_cast<unsigned>(x), static_cast<unsigned>(y), static_cast<unsigned>(width),
              static_cast<unsigned>(height))
    , colour(&colour)
{
}

void Panel::draw_gl(const Window& window)
{
    set_plain_2d_state();
    const int X = window.get_x() + x();
    const int Y = window.get_y() - y() - 3;
    const int X2 = X + width();
    const int Y2 = Y - height();
    const int r = border_radius;
    if (r < 1) {
        graphics_adapter.draw_abs_rect(X, Y, X2, Y2, *colour);
        return;
    }
    graphics_adapter.draw_abs_rect(X, Y - r, X2, Y2 + r, *colour);
    graphics_adapter.draw_abs_rect(X + r, Y, X2 - r, Y2, *colour);
    FilledDisc::draw(graphics_adapter, X + r, Y - r, r - 1, *colour);
    FilledDisc::draw(graphics_adapter, X2 - r, Y - r, r - 1, *colour);
    FilledDisc::draw(graphics_adapter, X2 - r, Y2 + r, r - 1, *colour);
    FilledDisc::draw(graphics_adapter, X + r, Y2 + r, r - 1, *colour);
}

} // namespace UI
} // namespace ZYR
