#pragma once
#include <string>

#include "host/IWindow.h"

namespace ZYR {

class IGraphicsAdapter;

namespace UI {

class Window;

// Base of every widget a window owns, draws and feeds with events. The
// position is an offset from the window's top-left corner, y downwards.
class Control
{
public:
    // Sent by draw after every frame the control is drawn.
    static constexpr unsigned MESSAGE_REFRESH = 10000;
    using MessageCallback = void (*)(unsigned message, Control* control, long user1, long user2);

    Control(IGraphicsAdapter& graphics_adapter, const std::string& text, unsigned x, unsigned y, unsigned width,
            unsigned height);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual std::string text() const;
    virtual bool can_focus_keyboard() const;
    // The event handlers answer true when they did not consume the event.
    virtual bool handle_mouse(int x, int y, IWindow::MouseStatus status, void* context);
    virtual bool handle_wheel(int x, int y, int clicks, void* context);
    virtual bool handle_cursor_status(int x, int y, void* context);
    virtual bool handle_wheel(int x, int y, int wheel, int clicks, void* context);
    virtual void handle_key(char key, const IWindow::KeyFlag& flags, IWindow::VirtualKey virtual_key, int losing_focus);
    virtual void draw_gl(const Window& window) = 0;
    virtual void on_keyboard_blur();
    virtual void on_keyboard_focus();

    void draw(const Window& window);
    void send_message(unsigned message);
    void on_message_received(MessageCallback callback, long user1, long user2);
    void focus_keyboard();
    void blur_keyboard();
    bool has_keyboard_focus() const { return keyboard_focus; }

    int x() const { return x_pos; }
    int y() const { return y_pos; }
    int width() const { return width_px; }
    int height() const { return height_px; }
    void set_x(int value) { x_pos = value; }
    void set_y(int value) { y_pos = value; }
    void width(int value) { width_px = value; }
    void height(int value) { height_px = value; }
    void show() { hidden = false; }
    void hide() { hidden = true; }
    bool is_visible() const { return !hidden; }

protected:
    // Fog, textures, lighting, alpha testing and depth off; blending on.
    void set_plain_2d_state() const;
    // The measured width of a text in whole pixels.
    int measure(const std::string& text) const;

    IGraphicsAdapter& graphics_adapter;
    std::string caption;

private:
    int x_pos;
    int y_pos;
    int width_px;
    int height_px;
    bool hidden = false;
    bool keyboard_focus = false;
    MessageCallback message_callback = nullptr;
    long message_user1 = 0;
    long message_user2 = 0;
};

} // namespace UI
} // namespace ZYR
