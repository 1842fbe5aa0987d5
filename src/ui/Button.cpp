/*
 * Turns mouse presses and releases into callbacks and draws a rounded button that darkens while
 * held. A press arms the button and runs the before-click callback; the click callback runs only
 * on a release that follows such a press. Offsets inside the window grow downwards, so drawing
 * subtracts them from the window's y.
 */
#include "ui/Button.h"

#include "host/FilledDisc.h"
#include "host/IGraphicsAdapter.h"
#include "ui/Window.h"

namespace ZYR {
namespace UI {

Button::Button(IGraphicsAdapter& graphics_adapter, const std::string& caption, unsigned x, unsigned y, unsigned width)
    : Control(graphics_adapter, caption, x, y, width, 20)
    , caption_width(measure(caption))
{
    // A caption wider than the button widens it, clear of the rounded ends.
    if (caption_width + 2 * CAPTION_MARGIN > static_cast<int>(width))
        Control::width(caption_width + 2 * CAPTION_MARGIN);
}

// With no callback set the answer is false, so a button without one still consumes the click; a
// callback returning 0 gives true.
bool Button::Bound::run() const
{
    if (callback == nullptr)
        return false;
    return callback(user[0], user[1], user[2]) == 0;
}

void Button::on_click(Callback callback, long user1, long user2, long user3)
{
    click.callback = callback;
    click.user[0] = user1;
    click.user[1] = user2;
    click.user[2] = user3;
}

void Button::on_before_click(Callback callback, long user1, long user2, long user3)
{
    before_click.callback = callback;
    before_click.user[0] = user1;
    before_click.user[1] = user2;
    before_click.user[2] = user3;
}

bool Button::handle_mouse(int, int, IWindow::MouseStatus status, void*)
{
    switch (status) {
        case IWindow::MOUSE_DOWN:
            pressed = true;
            return before_click.run();
        case IWindow::MOUSE_UP:
            // A release without an earlier press here stays unconsumed and fires nothing.
            if (!pressed)
                return true;
            pressed = false;
            // The callback may dispose of the window and this button with it.
            return Bound(click).run();
        default:
            return true;
    }
}

void Button::draw_gl(const Window& window)
{
    set_plain_2d_state();
    // Each channel drops by a tenth while pressed: 0.5 gives 0.4 * 255 = 102 instead of 127.5.
    const float d = pressed ? 0.1f : 0.0f;
    const Color fill((background.get_red_ratio() - d) * 255.0f, (background.get_green_ratio() - d) * 255.0f,
                     (background.get_blue_ratio() - d) * 255.0f);
    const int X = window.get_x() + x();
    const int Y = window.get_y() - y();
    const int w = width();
    const int h = height();
    // Two overlapping rectangles leave the corners open and the discs fill them. The shape sits 3
    // pixels low, from Y - 3 to Y - 23 at height 20.
    graphics_adapter.draw_abs_rect(X, Y - 9, X + w, Y - h + 3, fill);
    graphics_adapter.draw_abs_rect(X + 6, Y - 3, X + w - 6, Y - h - 3, fill);
    FilledDisc::draw(graphics_adapter, X + 6, Y - 9, 5, fill);
    FilledDisc::draw(graphics_adapter, X + w - 6, Y - 9, 5, fill);
    FilledDisc::draw(graphics_adapter, X + w - 6, Y - h + 3, 5, fill);
    FilledDisc::draw(graphics_adapter, X + 6, Y - h + 3, 5, fill);
    graphics_adapter.draw_string(caption.c_str(), caption_color, (w - caption_width) / 2 + X, Y - 16, 0);
}

} // namespace UI
} // namespace ZYR
