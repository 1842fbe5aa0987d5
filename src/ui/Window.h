#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IStateful.h"
#include "host/IWindow.h"

namespace ZYR {

class IGraphicsAdapter;

namespace UI {

class Control;
class IDrawObserver;

// The toolkit's window over one host window: owns its controls, places itself
// when shown, remembers its position and routes clicks, wheel and keys to the
// controls with a keyboard-focus ring. Screen positions are desktop pixels,
// y upwards; control positions and clicks are relative to the top-left corner,
// y downwards.
class Window : public IStateful
{
public:
    using MouseCallback = std::function<IWindow::HandlerResult(int x, int y, IWindow::MouseStatus status)>;
    using KeyFunction = std::function<IWindow::HandlerResult(char key, const IWindow::KeyFlag& flags,
                                                             IWindow::VirtualKey virtual_key, int losing_focus)>;
    using CloseFunction = std::function<void()>;

    // Deletes a window now or, when called from inside one of the window's own
    // handlers, as soon as the outermost of them has returned.
    static void dispose(Window* window);
    struct Disposer {
        void operator()(Window* window) const { dispose(window); }
    };
    template <typename T>
    using Handle = std::unique_ptr<T, Disposer>;

    Window(IGraphicsAdapter& graphics_adapter, const std::string& title, unsigned width, unsigned height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    ~Window() override;
    virtual void close();
    virtual void clear();
    virtual void onshow();
    virtual void draw_gl();
    virtual void get_start_coords(int& x, int& y) const;
    virtual int manage_clicks(int x, int y, IWindow::MouseStatus status);
    virtual bool manage_wheel(int x, int y, int clicks);
    virtual void manage_keys(char key, const IWindow::KeyFlag& flags, IWindow::VirtualKey virtual_key,
                             int losing_focus);
    virtual bool callbacks_are_set() const { return drawn_once; }
    virtual void create_window();

    // Takes ownership.
    void add_control(Control* control);
    void show();
    bool is_visible() const;
    void on_close(CloseFunction function);
    void on_key(KeyFunction function);
    void register_mouse_callback(MouseCallback callback);
    void send_message(unsigned message);
    void width(unsigned value);
    void height(unsigned value);
    unsigned get_width() const { return width_px; }
    unsigned get_height() const { return height_px; }
    int get_x() const { return x; }
    int get_y() const { return y; }
    std::string text() const { return title; }
    bool closed() const { return is_closed; }
    IGraphicsAdapter& get_graphics_adapter() const { return graphics_adapter; }
    void set_position(IWindow::Position value) { position = value; }
    void set_layer_type(IWindow::LayerType value) { layer_type = value; }
    void set_support_vr(bool value);
    void enable_scissoring(int left_extra, int right_extra);
    bool get_support_scissoring() const;
    unsigned get_top_margin() const;
    void enable_position_saving(const std::string& key) { position_key = key; }
    void add_offset_x(int dx);
    // The lowest edge of its controls, hidden ones included, from the top (y downwards); 0 without any.
    int controls_bottom() const;
    void focus_keyboard();
    void blur_keyboard();
    void setup_coordinates();
    void draw_handler();

    // One observer for every window's drawing, or none; the caller keeps it alive.
    static void set_draw_observer(IDrawObserver* observer);

protected:
    IWindow& host_window() const { return *host; }

private:
    // Counts the window's handlers running; the last one out deletes a disposed window.
    class DispatchScope
    {
    public:
        explicit DispatchScope(Window& window);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        Window& window;
    };

    static bool hits(const Control& control, int x, int y);

    IGraphicsAdapter& graphics_adapter;
    std::unique_ptr<IWindow> host;
    std::string title;
    std::string position_key;
    int x = 0;
    int y = 0;
    unsigned width_px;
    unsigned height_px;
    int saved_x = 0;
    int saved_y = 0;
    bool saved_position_valid = false;
    int monitor_index = 0;
    int monitors_count = 0;
    IWindow::Position position = IWindow::CENTER;
    IWindow::LayerType layer_type = IWindow::FLOATING_WINDOWS;
    bool vr = false;
    bool scissoring = false;
    int scissor_left_extra = 0;
    int scissor_right_extra = 0;
    bool drawn_once = false;
    bool is_closed = false;
    std::vector<MouseCallback> mouse_callbacks;
    CloseFunction close_function = [] {};
    KeyFunction key_function;
    std::vector<std::unique_ptr<Control>> controls;
    std::vector<Control*> focus_ring;
    std::vector<std::unique_ptr<Control>> retired_controls;
    int dispatch_depth = 0;
    bool dispose_pending = false;
};

} // namespace UI
} // namespace ZYR
