/*
 * Connects the host window's callbacks to the controls and keeps position and lifetime in step
 * with them. The constructor installs one lambda per host event; each opens a DispatchScope first,
 * so a control may clear or dispose of the window while one of its own handlers runs. show() works
 * out x and y before the host window appears, and draw_handler later reads the real position back
 * and records it for save_state. A stored position takes effect only when load_state runs before
 * show().
 */
#include "ui/Window.h"

#include <algorithm>

#include "core/GeneralSettings.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "host/IGraphicsAdapter.h"
#include "ui/Control.h"
#include "ui/IDrawObserver.h"

namespace ZYR {
namespace UI {

namespace {

IDrawObserver* mDrawObserver = nullptr;

} // namespace

void Window::set_draw_observer(IDrawObserver* observer)
{
    mDrawObserver = observer;
}

Window::DispatchScope::DispatchScope(Window& window)
    : window(window)
{
    // Handlers can nest, for instance when one triggers another host event, so this is a count and
    // not a flag.
    ++window.dispatch_depth;
}

// Nothing may use the window after this, which is why the scope is the first local of each host
// lambda and therefore the last one destroyed.
Window::DispatchScope::~DispatchScope()
{
    if (--window.dispatch_depth == 0 && window.dispose_pending)
        delete &window;
}

void Window::dispose(Window* window)
{
    if (window == nullptr)
        return;
    // While a handler runs only the flag is set, and the window stays usable until the depth is
    // back at zero.
    if (window->dispatch_depth > 0)
        window->dispose_pending = true;
    else
        delete window;
}

Window::Window(IGraphicsAdapter& graphics_adapter, const std::string& title, unsigned width, unsigned height)
    : graphics_adapter(graphics_adapter)
    , host(graphics_adapter.new_window(title.c_str(), width, height))
    , title(title)
    , width_px(width)
    , height_px(height)
{
    // Each handler may end with this window disposed: nothing of it is touched
    // after the scope has closed.
    host->on_draw([this] {
        DispatchScope scope(*this);
        draw_handler();
    });
    host->on_click([this](int cx, int cy, IWindow::MouseStatus status) {
        DispatchScope scope(*this);
        // The result is computed before the scope closes, so the host gets its answer even when
        // the click disposed of the window.
        return manage_clicks(cx, cy, status) == 1 ? IWindow::HANDLED : IWindow::NOT_HANDLED;
    });
    host->on_wheel([this](int wx, int wy, int clicks) {
        DispatchScope scope(*this);
        manage_wheel(wx, wy, clicks);
    });
    host->on_key([this](char key, const IWindow::KeyFlag& flags, IWindow::VirtualKey virtual_key, int losing_focus) {
        DispatchScope scope(*this);
        manage_keys(key, flags, virtual_key, losing_focus);
    });
    host->on_close([this] {
        DispatchScope scope(*this);
        is_closed = true;
        // Runs a copy, because the function may install another through on_close() and so destroy
        // the one still executing.
        CloseFunction function = close_function;
        function();
    });
}

Window::~Window()
{
    // The ring only borrows pointers from controls, so it is emptied first; the host goes last, so
    // control destructors run while it still exists.
    focus_ring.clear();
    controls.clear();
    retired_controls.clear();
    host.reset();
}

void Window::add_control(Control* control)
{
    controls.emplace_back(control);
    if (control->can_focus_keyboard())
        focus_ring.push_back(control);
}

void Window::clear()
{
    focus_ring.clear();
    mouse_callbacks.clear();
    // Controls are parked, not deleted: clear() may be called from a handler of one of them, and
    // the dispatch loops still hold raw pointers. They are freed with the window.
    for (auto& control : controls)
        retired_controls.push_back(std::move(control));
    controls.clear();
}

void Window::show()
{
    // Coordinates come first because create_window hands x and y to the host.
    setup_coordinates();
    create_window();
    is_closed = false;
    onshow();
}

void Window::create_window()
{
    // A negative x, on a screen left of the origin, wraps to a large unsigned value; draw_handler
    // casts the reported position back to int.
    host->set_left(static_cast<unsigned>(x));
    host->set_top(static_cast<unsigned>(y));
    host->set_layer_type(layer_type);
    host->show();
}

void Window::onshow() {}
void Window::draw_gl() {}
void Window::close()
{
    host->close();
}
bool Window::is_visible() const
{
    return host->is_visible();
}
void Window::on_close(CloseFunction function)
{
    // An empty function becomes a no-op, since the close handler calls it untested and calling an
    // empty std::function throws.
    close_function = function ? std::move(function) : [] {};
}
void Window::on_key(KeyFunction function)
{
    key_function = std::move(function);
}
void Window::register_mouse_callback(MouseCallback callback)
{
    mouse_callbacks.push_back(std::move(callback));
}

void Window::send_message(unsigned message)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->send_message(message);
}

void Window::width(unsigned value)
{
    // Kept only until the next draw, which overwrites it with the width the host reports.
    width_px = value;
    host->set_width(value);
}

void Window::height(unsigned value)
{
    height_px = value;
    host->set_height(value);
}

void Window::set_support_vr(bool value)
{
    vr = value;
    host->set_support_vr(value);
}

void Window::enable_scissoring(int left_extra, int right_extra)
{
    scissoring = true;
    scissor_left_extra = left_extra;
    scissor_right_extra = right_extra;
}

bool Window::get_support_scissoring() const
{
    return scissoring && host->get_support_scissoring();
}
unsigned Window::get_top_margin() const
{
    return host->get_top_margin();
}

void Window::add_offset_x(int dx)
{
    for (auto& control : controls)
        control->set_x(control->x() + dx);
}

void Window::focus_keyboard()
{
    host->focus_keyboard();
}
void Window::blur_keyboard()
{
    host->blur_keyboard();
}

void Window::setup_coordinates()
{
    const GeneralSettings& settings = *GeneralSettings::get_instance();
    const int screens = graphics_adapter.get_screens_count();
    const int monitor = settings.get_int_setting(mainmonitorindex);
    // A saved position is used only if the screen count and main monitor are the ones noted with
    // it; otherwise it could lie outside the present desktop.
    if (!position_key.empty() && settings.get_setting(savewindows_on) && saved_position_valid &&
        screens == monitors_count && monitor == monitor_index) {
        x = saved_x;
        y = saved_y;
    } else {
        get_start_coords(x, y);
    }
    monitor_index = monitor;
    monitors_count = screens;
}

void Window::get_start_coords(int& out_x, int& out_y) const
{
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
    graphics_adapter.get_main_screen_bounds(&l, &t, &r, &b);
    const int sh = t - b;
    const int sw = r - l;
    const int w = static_cast<int>(width_px);
    const int h = static_cast<int>(height_px);
    int ox = 0;
    int oy = 0;
    switch (position) {
        case IWindow::RIGHT:
            ox = sw - w - 20;
            oy = sh - 110;
            break;
        case IWindow::LEFT:
            ox = 20;
            oy = sh - 110;
            break;
        case IWindow::CENTER:
            ox = (sw - w) / 2;
            // oy is the window's top edge measured up from the screen bottom. On a 1920x1080
            // screen a 400x300 window gets ox 760 and oy 690, leaving 390 above and below.
            oy = (sh + h) / 2;
            break;
        case IWindow::LEFT_CENTER:
            ox = 2;
            oy = (sh + h) / 2;
            break;
    }
    // Keeps the top edge at least 80 below the host's top margin. With no margin, a window 1000
    // high centred on a 1080 screen would start at 1040 and is lowered to 1000.
    oy = std::min(oy, sh - static_cast<int>(get_top_margin()) - 80);
    out_x = l + ox;
    out_y = b + oy;
}

int Window::controls_bottom() const
{
    int bottom = 0;
    for (const auto& control : controls)
        bottom = std::max(bottom, control->y() + control->height());
    return bottom;
}

void Window::draw_handler()
{
    if (is_closed)
        return;
    x = static_cast<int>(host->get_left());
    y = static_cast<int>(host->get_top());
    width_px = host->get_width();
    height_px = host->get_height();
    // A popped-out window's position is not recorded, so the last position before popping out is
    // the one saved.
    if (!host->is_popped_out()) {
        saved_position_valid = true;
        saved_x = x;
        saved_y = y;
    }
    if (mDrawObserver != nullptr)
        mDrawObserver->window_begins(*this);
    draw_gl();
    // Read once, so begin_scissor and end_scissor stay paired even if a control enables scissoring
    // during the draw.
    const bool clip = get_support_scissoring();
    if (clip) {
        // With x 100, y 500, a 200x100 window and no extras this passes 101, 500, 299 and 390; y
        // falls towards the bottom.
        graphics_adapter.begin_scissor(x + 1 + scissor_left_extra, y,
                                       x + scissor_right_extra + static_cast<int>(width_px) - 1,
                                       y - static_cast<int>(height_px) - 10);
    }
    // By index: a control's refresh may add or retire controls.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Hidden controls still get draw(); only the observer is not told of them.
        if (mDrawObserver != nullptr && controls[i]->is_visible())
            mDrawObserver->control_begins(*this, *controls[i]);
        controls[i]->draw(*this);
    }
    if (clip)
        graphics_adapter.end_scissor();
    if (mDrawObserver != nullptr)
        mDrawObserver->window_ends(*this);
    // Until the first full draw, manage_clicks skips the mouse callbacks.
    drawn_once = true;
}

bool Window::hits(const Control& control, int x, int y)
{
    // Both edges count: a control at 10 with width 50 is hit from 10 to 60.
    return control.is_visible() && control.x() <= x && x <= control.x() + control.width() && control.y() <= y &&
        y <= control.y() + control.height();
}

int Window::manage_clicks(int cx, int cy, IWindow::MouseStatus status)
{
    if (drawn_once && host->is_visible()) {
        for (std::size_t i = 0; i < mouse_callbacks.size(); ++i) {
            // Copied because the callback may register another or clear the window, which would
            // destroy the stored function during its call.
            MouseCallback callback = mouse_callbacks[i];
            if (callback(cx, cy, status) == IWindow::HANDLED)
                return 1;
        }
    }
    int result = 0;
    bool focusable_hit = false;
    // By index: a control's handler may clear the window or add controls.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Control* control = controls[i].get();
        if (hits(*control, cx, cy)) {
            if (control->can_focus_keyboard()) {
                focusable_hit = true;
                if (!control->has_keyboard_focus())
                    control->focus_keyboard();
            }
            // A false return counts as the click being used. The loop still goes on, so
            // overlapping controls each receive it.
            if (!control->handle_mouse(cx, cy, status, control))
                result = 1;
        } else if (control->can_focus_keyboard()) {
            control->blur_keyboard();
        }
    }
    if (focusable_hit)
        host->focus_keyboard();
    else
        host->blur_keyboard();
    return result;
}

bool Window::manage_wheel(int wx, int wy, int clicks)
{
    bool result = true;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Control* control = controls[i].get();
        // Wheel positions are desktop pixels, unlike clicks. With the window's y at 500, a control
        // at y 20 and 30 high is hit from 450 to 480.
        const int left = x + control->x();
        const int top = y - control->y();
        const bool hit = control->is_visible() && left <= wx && wx <= left + control->width() &&
            top - control->height() <= wy && wy <= top;
        if (hit) {
            if (!control->has_keyboard_focus())
                control->focus_keyboard();
            if (!control->handle_wheel(wx - x, wy - y, clicks, control))
                result = false;
        } else {
            control->blur_keyboard();
        }
    }
    return result;
}

void Window::manage_keys(char key, const IWindow::KeyFlag& flags, IWindow::VirtualKey virtual_key, int losing_focus)
{
    // Tab presses are consumed here before key_function sees them, even when no control has the
    // focus; releases pass on.
    if (virtual_key == IWindow::VK_TAB && flags.key_down && !focus_ring.empty()) {
        const auto focused = std::find_if(focus_ring.begin(), focus_ring.end(), [](const Control* control) {
            return control->is_visible() && control->has_keyboard_focus();
        });
        if (focused == focus_ring.end())
            return;
        const std::size_t n = focus_ring.size();
        const std::size_t index = static_cast<std::size_t>(focused - focus_ring.begin());
        // Adding n before subtracting keeps the unsigned index from wrapping: with three controls,
        // Shift+Tab from 0 gives 2, and Tab from 2 gives 0.
        const std::size_t next = flags.shift ? (index + n - 1) % n : (index + 1) % n;
        // Fetched before the blur, which may commit an edit and change the ring through its
        // callback.
        Control* target = focus_ring[next];
        (*focused)->blur_keyboard();
        target->focus_keyboard();
        return;
    }
    if (key_function) {
        KeyFunction function = key_function;
        if (function(key, flags, virtual_key, losing_focus) == IWindow::HANDLED)
            return;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->has_keyboard_focus())
            controls[i]->handle_key(key, flags, virtual_key, losing_focus);
    }
}

void Window::save_state(IDataReceiver& receiver) const
{
    if (position_key.empty() || !GeneralSettings::get_instance()->get_setting(savewindows_on) || !saved_position_valid)
        return;
    // Stores the horizontal centre, so a window of another width reopens around the same point:
    // left 300 and width 400 give 500, which a width of 200 loads as 400.
    receiver.set_int((position_key + ".x").c_str(), saved_x + static_cast<int>(width_px / 2));
    receiver.set_int((position_key + ".y").c_str(), saved_y);
    receiver.set_int((position_key + ".monitorindex").c_str(), monitor_index);
    receiver.set_int((position_key + ".monitorscount").c_str(), monitors_count);
}

void Window::load_state(const IDataProvider& provider)
{
    if (position_key.empty() || !GeneralSettings::get_instance()->get_setting(savewindows_on))
        return;
    const std::string kx = position_key + ".x";
    const std::string ky = position_key + ".y";
    // Both coordinates must be present; half a position is ignored.
    if (provider.has_number(kx.c_str()) && provider.has_number(ky.c_str())) {
        saved_x = provider.get_int(kx.c_str()) - static_cast<int>(width_px / 2);
        saved_y = provider.get_int(ky.c_str());
        saved_position_valid = true;
    }
    const std::string ki = position_key + ".monitorindex";
    const std::string kc = position_key + ".monitorscount";
    if (provider.has_number(ki.c_str()))
        monitor_index = provider.get_int(ki.c_str());
    if (provider.has_number(kc.c_str()))
        monitors_count = provider.get_int(kc.c_str());
}

} // namespace UI
} // namespace ZYR
