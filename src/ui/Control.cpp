/*
 * Gives the widgets their common base: geometry, caption, default answers to input, keyboard focus
 * and a message listener. Derived classes supply the painting in draw_gl(), while draw() decides
 * whether it happens at all.
 */
#include "ui/Control.h"

#include "host/IGraphicsAdapter.h"

namespace ZYR {
namespace UI {

Control::Control(IGraphicsAdapter& graphics_adapter, const std::string& text, unsigned x, unsigned y, unsigned width,
                 unsigned height)
    : graphics_adapter(graphics_adapter)
    , caption(text)
    , x_pos(static_cast<int>(x))
    , y_pos(static_cast<int>(y))
    , width_px(static_cast<int>(width))
    , height_px(static_cast<int>(height))
{
}

std::string Control::text() const
{
    return caption;
}
// While this answers false, focus_keyboard() and blur_keyboard() do nothing, so a control that
// takes keys has to override it.
bool Control::can_focus_keyboard() const
{
    return false;
}
// True leaves the click unconsumed, the same meaning Button gives it.
bool Control::handle_mouse(int, int, IWindow::MouseStatus, void*)
{
    return true;
}
bool Control::handle_wheel(int, int, int, void*)
{
    return true;
}
bool Control::handle_cursor_status(int, int, void*)
{
    return false;
}
bool Control::handle_wheel(int, int, int, int, void*)
{
    return false;
}
void Control::handle_key(char, const IWindow::KeyFlag&, IWindow::VirtualKey, int) {}
void Control::on_keyboard_blur() {}
void Control::on_keyboard_focus() {}

void Control::set_plain_2d_state() const
{
    graphics_adapter.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
}

int Control::measure(const std::string& text) const
{
    return static_cast<int>(graphics_adapter.measure_string(text.c_str()));
}

// A hidden control neither paints nor sends the refresh message; otherwise the message follows the
// painting.
void Control::draw(const Window& window)
{
    if (hidden)
        return;
    draw_gl(window);
    send_message(MESSAGE_REFRESH);
}

void Control::send_message(unsigned message)
{
    if (message_callback != nullptr)
        message_callback(message, this, message_user1, message_user2);
}

// Holds one listener: a second call replaces the first, and a null callback stops the messages.
void Control::on_message_received(MessageCallback callback, long user1, long user2)
{
    message_callback = callback;
    message_user1 = user1;
    message_user2 = user2;
}

void Control::focus_keyboard()
{
    if (!can_focus_keyboard())
        return;
    // Set before the hook, so that on_keyboard_focus() already sees the new state.
    keyboard_focus = true;
    on_keyboard_focus();
}

void Control::blur_keyboard()
{
    if (!can_focus_keyboard())
        return;
    keyboard_focus = false;
    on_keyboard_blur();
}

} // namespace UI
} // namespace ZYR
