/*
 * Draws a filled rectangle in a colour owned elsewhere and outlines it. Only a pointer is kept, so
 * a changed colour shows at the next draw, and the colour must outlive its use here.
 */
#include "ui/ColorBox.h"

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

ColorBox::ColorBox(IGraphicsAdapter& graphics_adapter, unsigned x, unsigned y, unsigned width, unsigned height)
    : Control(graphics_adapter, "", x, y, width, height)
{
}

void ColorBox::draw_gl(const Window& window)
{
    if (value_colour == nullptr)
        return;
    set_plain_2d_state();
    const float X = static_cast<float>(window.get_x() + x());
    // Six pixels lower than the control's own y: window y 500 and y 40 put the top at 454.
    const float Y = static_cast<float>(window.get_y() - y() - 6);
    const float w = static_cast<float>(width());
    const float h = static_cast<float>(height());
    graphics_adapter.draw_abs_rect(static_cast<int>(X), static_cast<int>(Y), static_cast<int>(X + w),
                                   static_cast<int>(Y - h), *value_colour);
    graphics_adapter.draw_abs_line({{X, Y}, {X + w, Y}, {X + w, Y - h}, {X, Y - h}, {X, Y}}, Color(127, 127, 127), 1);
}

} // namespace UI
} // namespace ZYR
