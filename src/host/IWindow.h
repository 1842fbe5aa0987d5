/*
 * Declares the abstract window that drawing code is written against, with no behaviour of its own.
 * An implementation answers for geometry, visibility and focus, and takes callbacks through the
 * on_ methods. Input flows back through those callbacks: clicks and wheel turns with a position,
 * keys with their flags and virtual key.
 */
#pragma once
#include <functional>

namespace ZYR {

// One host window: desktop pixels, x to the right, y upwards, top above bottom.
class IWindow
{
public:
    // Press, drag and release all arrive through the one ClickFunction, told apart by this value.
    enum MouseStatus : int {
        MOUSE_DOWN = 0,
        MOUSE_DRAG = 1,
        MOUSE_UP = 2
    };
    // Returned by a ClickFunction alone; wheel and key functions return nothing and so cannot
    // report whether they used the input.
    enum HandlerResult : int {
        NOT_HANDLED = 0,
        HANDLED = 1
    };
    // The host's window layers; a flight overlay gets no frame of its own.
    enum LayerType : int {
        FLIGHT_OVERLAY = 0,
        FLOATING_WINDOWS = 1,
        MODAL = 2,
        GROWL_NOTIFICATIONS = 3
    };
    // Where the toolkit places a new window.
    enum Position : int {
        RIGHT = 0,
        LEFT = 1,
        CENTER = 2,
        LEFT_CENTER = 3
    };
    enum VirtualKey : int {
        VK_NONE = 0,
        VK_RETURN = 1,
        VK_ESCAPE = 2,
        VK_TAB = 3,
        VK_BACK = 4,
        VK_LEFT = 5,
        VK_RIGHT = 6,
        VK_UP = 7,
        VK_DOWN = 8,
        VK_DELETE = 9,
        VK_CLEAR = 10,
        VK_SPACE = 11,
        // The value 12 is skipped, so an array indexed by these keys needs 22 slots for 21 names.
        VK_PAGE_DOWN = 13,
        VK_END = 14,
        VK_HOME = 15,
        VK_PAGE_UP = 16,
        VK_PRINT = 17,
        VK_EXECUTE = 18,
        VK_SNAPSHOT = 19,
        VK_INSERT = 20,
        VK_HELP = 21,
    };

    // The flags start false, so whoever fills one in sets just those that apply.
    class KeyFlag
    {
    public:
        virtual ~KeyFlag() = default;
        bool option_alt = false;
        bool control = false;
        bool shift = false;
        bool key_up = false;
        bool key_down = false;
    };

    using DrawFunction = std::function<void()>;
    using ClickFunction = std::function<HandlerResult(int x, int y, MouseStatus status)>;
    using WheelFunction = std::function<void(int x, int y, int amount)>;
    using KeyFunction = std::function<void(char key, KeyFlag const& flags, VirtualKey key_code, int losing_focus)>;
    using CloseFunction = std::function<void()>;

    virtual bool is_popped_out() const = 0;
    virtual bool is_visible() const = 0;
    virtual unsigned get_left() const = 0;
    // The edges are unsigned, so subtract bottom from top: 900 and 300 give 600. Taken the other
    // way round, the result wraps to a huge number.
    virtual unsigned get_top() const = 0;
    virtual unsigned get_right() const = 0;
    virtual unsigned get_bottom() const = 0;
    virtual unsigned get_width() const = 0;
    virtual unsigned get_height() const = 0;
    virtual unsigned get_top_margin() const = 0;
    virtual bool get_support_scissoring() const = 0;
    virtual void set_left(unsigned left) = 0;
    virtual void set_top(unsigned top) = 0;
    virtual void set_height(unsigned height) = 0;
    virtual void set_width(unsigned width) = 0;
    virtual void set_support_vr(bool support) = 0;
    virtual void set_layer_type(LayerType layer) = 0;
    virtual void show() = 0;
    virtual void close() = 0;
    virtual void focus_keyboard() = 0;
    virtual void blur_keyboard() = 0;
    virtual void bring_to_front() = 0;
    virtual void on_draw(DrawFunction function) = 0;
    virtual void on_click(ClickFunction function) = 0;
    virtual void on_wheel(WheelFunction function) = 0;
    virtual void on_key(KeyFunction function) = 0;
    virtual void on_close(CloseFunction function) = 0;
    virtual ~IWindow() = default;
};

} // namespace ZYR
