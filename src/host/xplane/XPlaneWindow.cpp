/*
 * Presents one host window and routes the host's draw, mouse, wheel and key callbacks to
 * replaceable functions. Position and size wait in fields until show creates the host window;
 * after that the getters ask the host. Those callbacks open a CallbackScope and turn the host's id
 * back into an object through from, so a handler may close or delete its window: the host window
 * is then hidden and destroyed later from a flight loop callback. Another flight loop callback
 * closes windows that were hidden from outside. Where draws_own_frame says so, the window paints
 * and handles its own title bar.
 */
#include "host/xplane/XPlaneWindow.h"

#include <XPLMProcessing.h>
#include <XPLMUtilities.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/Color.h"
#include "host/FilledDisc.h"
#include "host/IGraphicsAdapter.h"
#include "host/xplane/GLState.h"

namespace ZYR {

// Shared by all windows, since a callback of one may close another. Above zero, it holds back the
// destruction of host windows.
int XPlaneWindow::mCallbackDepth = 0;
std::vector<XPLMWindowID> XPlaneWindow::mPendingDestroy;

namespace {

// Looked up at run time so that the plug-in still loads in a host without these functions. The
// result is then null, and F must match the function's real signature.
template <typename F>
F find(const char* name)
{
    return reinterpret_cast<F>(XPLMFindSymbol(name));
}

// Runs a copy of a handler: the handler may delete the window, and with it the function.
template <typename F, typename... Args>
auto call_copy(const F& function, Args&&... args)
{
    F copy = function;
    return copy(std::forward<Args>(args)...);
}

constexpr float WATCH_INTERVAL = 0.1f;

} // namespace

XPlaneWindow::XPlaneWindow(IGraphicsAdapter& adapter, const char* title, unsigned width, unsigned height)
    : adapter(adapter)
    , title(title != nullptr ? title : "")
    , width(width)
    , height(height)
{
    title_width = this->title.empty() ? 0 : static_cast<int>(adapter.measure_string(this->title.c_str()));
    set_window_gravity = find<SetWindowGravity_f>("XPLMSetWindowGravity");
    set_window_resizing_limits = find<SetWindowResizingLimits_f>("XPLMSetWindowResizingLimits");
    set_window_title = find<SetWindowTitle_f>("XPLMSetWindowTitle");
    set_window_positioning_mode = find<SetWindowPositioningMode_f>("XPLMSetWindowPositioningMode");
    window_is_popped_out = find<WindowIsPoppedOut_f>("XPLMWindowIsPoppedOut");
    create_window_ex = find<CreateWindowEx_f>("XPLMCreateWindowEx");
    // This one function stands for the newer window features as a whole: show relies on it to pick
    // the larger creation structure and calls set_window_gravity without another test.
    support_scissoring = set_window_gravity != nullptr;
    // Null installs the functions that do nothing, so the handlers can call them untested.
    on_draw(nullptr);
    on_click(nullptr);
    on_wheel(nullptr);
    on_key(nullptr);
    on_close(nullptr);
    XPLMRegisterFlightLoopCallback(checkVisibility, WATCH_INTERVAL, this);
}

XPlaneWindow::~XPlaneWindow()
{
    XPLMUnregisterFlightLoopCallback(checkVisibility, this);
    if (window != nullptr) {
        XPLMWindowID id = window;
        // Cleared before the host calls below, so that callbacks they bring about are refused by
        // from.
        window = nullptr;
        XPLMSetWindowIsVisible(id, 0);
        destroy_host_window(id);
    }
}

void XPlaneWindow::destroy_host_window(XPLMWindowID id)
{
    if (mCallbackDepth == 0) {
        XPLMDestroyWindow(id);
        return;
    }
    // The host is inside a callback of a window: hide it now, destroy it later.
    XPLMSetWindowIsVisible(id, 0);
    // Registered for the first waiting id only; later ones share the same run, which empties the
    // list. -1 asks for the next flight loop.
    if (mPendingDestroy.empty())
        XPLMRegisterFlightLoopCallback(destroy_pending, -1.0f, nullptr);
    mPendingDestroy.push_back(id);
}

float XPlaneWindow::destroy_pending(float, float, int, void*)
{
    // Each id stays listed while the host destroys it: the host may still call
    // its callbacks (a window losing the keyboard is told so), and they must
    // not reach an object that may be gone.
    while (!mPendingDestroy.empty()) {
        // An id added during the destroy call goes to the end, so the front is still the one to
        // erase.
        XPLMWindowID id = mPendingDestroy.front();
        XPLMDestroyWindow(id);
        mPendingDestroy.erase(mPendingDestroy.begin());
    }
    return 0.0f;
}

// Destroys the waiting windows at once. It does not look at mCallbackDepth, so it must not be
// called from inside a window callback.
void XPlaneWindow::destroy_pending_windows()
{
    if (mPendingDestroy.empty())
        return;
    XPLMUnregisterFlightLoopCallback(destroy_pending, nullptr);
    destroy_pending(0, 0, 0, nullptr);
}

XPlaneWindow* XPlaneWindow::from(XPLMWindowID id, void* reference)
{
    // The waiting list is searched before the reference is followed, because the object behind a
    // waiting id may be deleted already. The id test below then refuses a window that has been
    // closed, or closed and shown again under a new id.
    if (reference == nullptr || std::find(mPendingDestroy.begin(), mPendingDestroy.end(), id) != mPendingDestroy.end())
        return nullptr;
    XPlaneWindow* self = static_cast<XPlaneWindow*>(reference);
    return self->window == id ? self : nullptr;
}

bool XPlaneWindow::is_popped_out() const
{
    return window_is_popped_out != nullptr && window != nullptr && window_is_popped_out(window) != 0;
}

bool XPlaneWindow::is_visible() const
{
    return window != nullptr && XPLMGetWindowIsVisible(window) == 1;
}

unsigned XPlaneWindow::get_left() const
{
    if (window == nullptr)
        return left;
    int l = 0;
    XPLMGetWindowGeometry(window, &l, nullptr, nullptr, nullptr);
    return static_cast<unsigned>(l);
}

unsigned XPlaneWindow::get_top() const
{
    if (window == nullptr)
        return top;
    int t = 0;
    XPLMGetWindowGeometry(window, nullptr, &t, nullptr, nullptr);
    return static_cast<unsigned>(t);
}

unsigned XPlaneWindow::get_right() const
{
    if (window == nullptr)
        return left + width;
    int r = 0;
    XPLMGetWindowGeometry(window, nullptr, nullptr, &r, nullptr);
    return static_cast<unsigned>(r);
}

unsigned XPlaneWindow::get_bottom() const
{
    if (window == nullptr)
        return top - height - classic_bar();
    int b = 0;
    XPLMGetWindowGeometry(window, nullptr, nullptr, nullptr, &b);
    return static_cast<unsigned>(b);
}

unsigned XPlaneWindow::get_top_margin() const
{
    return support_scissoring || layer_type == FLIGHT_OVERLAY ? 0 : top_margin;
}

void XPlaneWindow::set_left(unsigned value)
{
    left = value;
    if (window == nullptr)
        return;
    int t = 0;
    int b = 0;
    XPLMGetWindowGeometry(window, nullptr, &t, nullptr, &b);
    // The right edge follows from the stored width, so the window moves without changing size:
    // left 100 and width 400 give right 500.
    XPLMSetWindowGeometry(window, static_cast<int>(value), t, static_cast<int>(value + width), b);
}

void XPlaneWindow::set_top(unsigned value)
{
    top = value;
    if (window == nullptr)
        return;
    int l = 0;
    int r = 0;
    XPLMGetWindowGeometry(window, &l, nullptr, &r, nullptr);
    XPLMSetWindowGeometry(window, l, static_cast<int>(value), r, static_cast<int>(value - height - classic_bar()));
}

void XPlaneWindow::set_height(unsigned value)
{
    if (value == height)
        return;
    height = value;
    if (window == nullptr)
        return;
    if (support_scissoring)
        pin_size();
    int l = 0;
    int t = 0;
    int r = 0;
    XPLMGetWindowGeometry(window, &l, &t, &r, nullptr);
    // The top edge stays and the bottom moves: with top 800, no classic bar and a new height of
    // 300, the bottom is 500.
    XPLMSetWindowGeometry(window, l, t, r, t - static_cast<int>(value) - static_cast<int>(classic_bar()));
}

void XPlaneWindow::set_width(unsigned value)
{
    if (value == width)
        return;
    width = value;
    if (window == nullptr)
        return;
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
    XPLMGetWindowGeometry(window, &l, &t, &r, &b);
    // Both edges move by half the change, which keeps the window's middle in place: from 400 to
    // 500, d is 50; a smaller width makes d negative and draws the edges in.
    const int d = (static_cast<int>(value) - (r - l)) / 2;
    XPLMSetWindowGeometry(window, l - d, t, r + d, b);
    if (support_scissoring)
        pin_size();
}

void XPlaneWindow::pin_size() const
{
    if (set_window_resizing_limits == nullptr)
        return;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Equal minimum and maximum keep the user from resizing the window. Callers make sure that the
    // window exists.
    set_window_resizing_limits(window, w, h, w, h);
}

void XPlaneWindow::set_support_vr(bool flag)
{
    support_vr = flag;
    if (set_window_positioning_mode != nullptr && window != nullptr)
        set_window_positioning_mode(window, flag ? xplm_WindowVR : xplm_WindowPositionFree, 0);
}

void XPlaneWindow::show()
{
    if (window != nullptr) {
        XPLMSetWindowIsVisible(window, 1);
    } else if (create_window_ex != nullptr) {
        XPLMCreateWindow_t params{};
        // The window is still null here, so the getters work from the stored fields.
        params.left = static_cast<int>(get_left());
        params.top = static_cast<int>(get_top());
        params.right = static_cast<int>(get_right());
        params.bottom = static_cast<int>(get_bottom());
        params.visible = 1;
        params.drawWindowFunc = draw_handler;
        params.handleMouseClickFunc = mouse_handler;
        params.handleKeyFunc = key_handler;
        params.handleCursorFunc = cursor_status_handler;
        params.handleMouseWheelFunc = wheel_handler;
        params.refcon = this;
        if (support_scissoring) {
            // The size tells the host how far it may read. In a 64-bit build six ints and six
            // pointers make 72 bytes; decoration, layer and the right-click handler add 4 + 4 + 8,
            // giving 88.
            params.structSize = 88;
            const bool overlay = layer_type == FLIGHT_OVERLAY;
            if (support_vr)
                params.decorateAsFloatingWindow =
                    overlay ? xplm_WindowDecorationSelfDecorated : xplm_WindowDecorationRoundRectangle;
            else
                params.decorateAsFloatingWindow =
                    overlay ? xplm_WindowDecorationNone : xplm_WindowDecorationRoundRectangle;
            // The cast relies on our layer numbers being the host's; a value outside the range
            // falls back to the flight overlay layer.
            params.layer = layer_type >= FLIGHT_OVERLAY && layer_type <= GROWL_NOTIFICATIONS
                ? static_cast<XPLMWindowLayer>(layer_type)
                : xplm_WindowLayerFlightOverlay;
            params.handleRightClickFunc = mouse_handler;
            window = create_window_ex(&params);
            if (window == nullptr)
                return;
            // Ties the window to the left and top of the screen area, so it keeps its size when
            // that area changes.
            set_window_gravity(window, 0.0f, 1.0f, 0.0f, 1.0f);
            pin_size();
            if (set_window_title != nullptr)
                set_window_title(window, title.c_str());
            if (support_vr && set_window_positioning_mode != nullptr)
                set_window_positioning_mode(window, xplm_WindowVR, 0);
        } else {
            params.structSize = 72;
            window = create_window_ex(&params);
        }
    }
    watch_visibility = true;
}

void XPlaneWindow::close()
{
    watch_visibility = false;
    if (window == nullptr)
        return;
    // Forgotten first: the host tells a window that loses the keyboard through
    // its key callback, which may close or delete this window again.
    XPLMWindowID id = window;
    window = nullptr;
    // A local copy, so that calling it needs nothing of this object. With `window` already null, a
    // nested close returns early and does not run it again.
    CloseFunction on_closed = close_function;
    blur_keyboard();
    destroy_host_window(id);
    // This window may be gone by now; its close function may delete it too.
    on_closed();
}

void XPlaneWindow::focus_keyboard()
{
    if (window != nullptr)
        XPLMTakeKeyboardFocus(window);
}

void XPlaneWindow::blur_keyboard()
{
    // Gives the keyboard back to the host, whichever window holds it.
    XPLMTakeKeyboardFocus(nullptr);
}

void XPlaneWindow::bring_to_front()
{
    if (window != nullptr && XPLMIsWindowInFront(window) == 0)
        XPLMBringWindowToFront(window);
}

// An empty function is replaced by one that does nothing. Handlers run as copies, so one may
// replace itself while it runs.
void XPlaneWindow::on_draw(DrawFunction function)
{
    draw_function = function ? std::move(function) : [] {};
}

void XPlaneWindow::on_click(ClickFunction function)
{
    click_function = function ? std::move(function) : [](int, int, MouseStatus) { return NOT_HANDLED; };
}

void XPlaneWindow::on_wheel(WheelFunction function)
{
    wheel_function = function ? std::move(function) : [](int, int, int) {};
}

void XPlaneWindow::on_key(KeyFunction function)
{
    key_function = function ? std::move(function) : [](char, KeyFlag const&, VirtualKey, int) {};
}

void XPlaneWindow::on_close(CloseFunction function)
{
    close_function = function ? std::move(function) : [] {};
}

IWindow::VirtualKey XPlaneWindow::to_virtual_key(int host_code)
{
    static const VirtualKey mKeys[] = {
        VK_BACK,     VK_TAB,    VK_NONE,  VK_NONE, VK_CLEAR,   VK_RETURN,             // 8 to 13
        VK_NONE,     VK_NONE,   VK_NONE,  VK_NONE, VK_NONE,    VK_NONE,    VK_NONE,   // 14 to 20
        VK_NONE,     VK_NONE,   VK_NONE,  VK_NONE, VK_NONE,    VK_NONE,    VK_ESCAPE, // 21 to 27
        VK_LEFT,     VK_RIGHT,  VK_UP,    VK_DOWN, VK_SPACE,   VK_PAGE_UP, VK_PAGE_DOWN,
        VK_END,      VK_HOME, // 28 to 36
        VK_LEFT,     VK_UP,     VK_RIGHT, VK_DOWN, VK_PAGE_UP, VK_PRINT,   VK_EXECUTE,
        VK_SNAPSHOT, VK_INSERT, // 37 to 45
        VK_DELETE,   VK_HELP,   // 46, 47
    };
    // The table starts at code 8 and has 40 entries, so 47 reaches the last one, index 39. Code 13
    // gives index 5, VK_RETURN, and 27 gives index 19, VK_ESCAPE. A new key needs both the table
    // and this range extended.
    if (host_code < 8 || host_code > 47)
        return VK_NONE;
    return mKeys[host_code - 8];
}

void XPlaneWindow::draw_frame() const
{
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
    XPLMGetWindowGeometry(window, &l, &t, &r, &b);
    adapter.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
    // The host's y grows upwards, so the bar reaches from t down to t - 30. The two rectangles
    // leave out a 6 by 6 square at each upper corner, which the discs round off.
    adapter.draw_abs_rect(l + 6, t, r - 6, t - 30, Color::windowHandle);
    adapter.draw_abs_rect(l, t - 6, r, t - 30, Color::windowHandle);
    FilledDisc::draw(adapter, l + 6, t - 6, 5, Color::windowHandle);
    FilledDisc::draw(adapter, r - 6, t - 6, 5, Color::windowHandle);
    FilledDisc::draw(adapter, l + 16, t - 15, 5, Color::windowCloseButton);
    if (title_width > 0) {
        // A title wider than the window starts at its left edge instead of far off screen.
        const unsigned tw = static_cast<unsigned>(title_width);
        // A width of 400 and a title of 100 start the text 150 from the left edge. The comparison
        // also keeps the unsigned difference from wrapping.
        const unsigned x = static_cast<unsigned>(l) + (tw < width ? (width - tw) >> 1 : 0u);
        // Light on the dark bar: the button grey would read at 2:1 there.
        adapter.draw_string(title.c_str(), Color::lightGray, static_cast<int>(x), t - 18,
                            static_cast<int>(width));
    }
    adapter.draw_abs_rect(l, t - 30, r, b, Color::windowBackground);
}

void XPlaneWindow::draw_handler(XPLMWindowID id, void* reference)
{
    CallbackScope scope;
    const GLState::Callback drawing;
    XPlaneWindow* self = from(id, reference);
    if (self == nullptr)
        return;
    if (self->draws_own_frame())
        self->draw_frame();
    // Runs after the frame, whose background would otherwise cover it. Nothing may use self
    // afterwards, as the function may delete the window.
    call_copy(self->draw_function);
}

// Returns true when the title bar has used the event, which then does not reach the click
// function.
bool XPlaneWindow::handle_frame_click(int x, int y, XPLMMouseStatus status)
{
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
    XPLMGetWindowGeometry(window, &l, &t, &r, &b);
    switch (status) {
        case xplm_MouseUp:
            // The release that ends a drag stops here, so it cannot count as a click on the close
            // button.
            if (dragging) {
                dragging = false;
                return true;
            }
            // With l = 100 and t = 500 this takes x from 107 to 130 and y from 471 to 499, around
            // the button drawn at 116, 485.
            if (l + 6 < x && x < l + 31 && t - 30 < y && y < t) {
                // May delete this window.
                close();
                return true;
            }
            return false;
        case xplm_MouseDrag:
            if (!dragging)
                return false;
            // Shifts the four edges by the mouse's travel since the last event: drag_x 200 and x
            // 205 move them 5 to the right. Storing x and y afterwards keeps that distance from
            // being added again.
            XPLMSetWindowGeometry(window, l + x - drag_x, t + y - drag_y, r + x - drag_x, b + y - drag_y);
            drag_x = x;
            drag_y = y;
            return true;
        case xplm_MouseDown:
            if (l + 30 <= x && x <= l + static_cast<int>(width) - 30 && t - 30 <= y && y <= t) {
                drag_x = x;
                drag_y = y;
                dragging = true;
                return true;
            }
            return false;
        default:
            return false;
    }
}

int XPlaneWindow::mouse_handler(XPLMWindowID id, int x, int y, XPLMMouseStatus status, void* reference)
{
    CallbackScope scope;
    XPlaneWindow* self = from(id, reference);
    if (self == nullptr)
        return 1;
    // Handlers get distances from the upper left corner, with y counted downwards: for left 100
    // and top 500, a click at 130, 480 becomes 30, 20.
    const double left = self->get_left();
    const double top = self->get_top();
    const int rx = static_cast<int>(std::fabs(std::fabs(static_cast<double>(x)) - left));
    const int ry = static_cast<int>(std::fabs(std::fabs(static_cast<double>(y)) - top));
    MouseStatus mouse = MOUSE_UP;
    if (status == xplm_MouseDown)
        mouse = MOUSE_DOWN;
    else if (status == xplm_MouseDrag)
        mouse = MOUSE_DRAG;
    // A true result may mean that close has deleted the window, so self is not used again.
    if (self->draws_own_frame() && self->handle_frame_click(x, y, status))
        return 1;
    call_copy(self->click_function, rx, ry, mouse);
    // The click function's answer is not passed on: 1 consumes the click, which keeps it from what
    // lies behind and lets the drag and release events follow.
    return 1;
}

int XPlaneWindow::wheel_handler(XPLMWindowID id, int x, int y, int wheel, int clicks, void* reference)
{
    CallbackScope scope;
    XPlaneWindow* self = from(id, reference);
    // Unlike clicks, x and y are handed on in the host's coordinates.
    if (self != nullptr)
        call_copy(self->wheel_function, x, y, wheel != 0 ? wheel : clicks);
    return 1;
}

void XPlaneWindow::key_handler(XPLMWindowID id, char key, XPLMKeyFlags flags, char virtual_key, void* reference,
                               int losing_focus)
{
    CallbackScope scope;
    XPlaneWindow* self = from(id, reference);
    if (self == nullptr)
        return;
    KeyFlag key_flags;
    key_flags.option_alt = (flags & xplm_OptionAltFlag) != 0;
    key_flags.control = (flags & xplm_ControlFlag) != 0;
    key_flags.shift = (flags & xplm_ShiftFlag) != 0;
    key_flags.key_up = (flags & xplm_UpFlag) != 0;
    key_flags.key_down = (flags & xplm_DownFlag) != 0;
    // Codes above 127 become negative here and so come out as VK_NONE.
    const VirtualKey code = to_virtual_key(static_cast<signed char>(virtual_key));
    call_copy(self->key_function, key, static_cast<const KeyFlag&>(key_flags), code, losing_focus);
}

XPLMCursorStatus XPlaneWindow::cursor_status_handler(XPLMWindowID, int, int, void*)
{
    // Leaves the cursor to the host.
    return xplm_CursorDefault;
}

float XPlaneWindow::checkVisibility(float, float, int, void* reference)
{
    XPlaneWindow* self = static_cast<XPlaneWindow*>(reference);
    // The host's own close box merely hides a window; this turns that into a full close, with the
    // close function run. close may delete the object, so self is not used after it.
    if (self != nullptr && self->watch_visibility && self->window != nullptr &&
        XPLMGetWindowIsVisible(self->window) == 0)
        self->close();
    return WATCH_INTERVAL;
}

} // namespace ZYR
