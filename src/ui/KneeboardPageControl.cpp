/*
 * Paints one kneeboard page inside a window by laying a paper-white rectangle and having its own
 * page drawer put the page on top. The control's y becomes the drawer's negative start offset
 * once, in the constructor.
 */
#include "ui/KneeboardPageControl.h"

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "ui/KneeboardPage.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

KneeboardPageControl::KneeboardPageControl(IGraphicsAdapter& graphics_adapter, const KneeboardPage& page, unsigned x,
                                           unsigned y, unsigned width, unsigned height)
    : Control(graphics_adapter, "", x, y, width, height)
    , page(page)
    , drawer(graphics_adapter, -static_cast<int>(y))
{
}

KneeboardPageControl::~KneeboardPageControl() = default;

void KneeboardPageControl::draw_gl(const Window& window)
{
    const int X = window.get_x() + x();
    const int Y = window.get_y() - y() - 3;
    set_plain_2d_state();
    // The paper goes down first, or it would cover the page's text.
    graphics_adapter.draw_abs_rect(X, Y, X + width(), Y - height(), Color::paperwhite);
    // Window and width must be set before draw_page, which draws nothing without a window.
    drawer.set_window(window);
    drawer.set_width(static_cast<float>(width()));
    drawer.draw_page(page);
}

} // namespace UI
} // namespace ZYR
