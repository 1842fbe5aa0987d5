#pragma once
#include <XPLMDisplay.h>

#include <string>
#include <vector>

#include "host/IWindow.h"

namespace ZYR {

class IGraphicsAdapter;

// A host window. With the host's newer window functions the host draws the
// decoration; without them the window draws its own title bar and frame and
// moves itself when the title bar is dragged.
//
// A window may be closed, or deleted by its owner, from inside one of its own
// callbacks: its host window is then hidden at once and destroyed at the next
// flight loop, and the callback touches nothing of the object afterwards.
class XPlaneWindow : public IWindow
{
public:
    XPlaneWindow(IGraphicsAdapter& adapter, const char* title, unsigned width, unsigned height);
    ~XPlaneWindow() override;
    XPlaneWindow(const XPlaneWindow&) = delete;
    XPlaneWindow& operator=(const XPlaneWindow&) = delete;

    bool is_popped_out() const override;
    bool is_visible() const override;
    unsigned get_left() const override;
    unsigned get_top() const override;
    unsigned get_right() const override;
    unsigned get_bottom() const override;
    unsigned get_width() const override { return width; }
    unsigned get_height() const override { return height; }
    unsigned get_top_margin() const override;
    bool get_support_scissoring() const override { return support_scissoring; }
    void set_left(unsigned value) override;
    void set_top(unsigned value) override;
    void set_height(unsigned value) override;
    void set_width(unsigned value) override;
    void set_support_vr(bool flag) override;
    void set_layer_type(LayerType layer) override { layer_type = layer; }
    void show() override;
    void close() override;
    void focus_keyboard() override;
    void blur_keyboard() override;
    void bring_to_front() override;
    void on_draw(DrawFunction function) override;
    void on_click(ClickFunction function) override;
    void on_wheel(WheelFunction function) override;
    void on_key(KeyFunction function) override;
    void on_close(CloseFunction function) override;

    // The host virtual key code as the window's VirtualKey; 0 for every other code.
    static VirtualKey to_virtual_key(int host_code);
    // Destroys the host windows whose destruction waits for the next flight loop.
    static void destroy_pending_windows();

    static void draw_handler(XPLMWindowID id, void* reference);
    static int mouse_handler(XPLMWindowID id, int x, int y, XPLMMouseStatus status, void* reference);
    static int wheel_handler(XPLMWindowID id, int x, int y, int wheel, int clicks, void* reference);
    static void key_handler(XPLMWindowID id, char key, XPLMKeyFlags flags, char virtual_key, void* reference,
                            int losing_focus);
    static XPLMCursorStatus cursor_status_handler(XPLMWindowID id, int x, int y, void* reference);
    static float checkVisibility(float since_last_call, float since_last_loop, int counter, void* reference);

private:
    using SetWindowGravity_f = void (*)(XPLMWindowID, float, float, float, float);
    using SetWindowResizingLimits_f = void (*)(XPLMWindowID, int, int, int, int);
    using SetWindowTitle_f = void (*)(XPLMWindowID, const char*);
    using SetWindowPositioningMode_f = void (*)(XPLMWindowID, XPLMWindowPositioningMode, int);
    using WindowIsPoppedOut_f = int (*)(XPLMWindowID);
    using CreateWindowEx_f = XPLMWindowID (*)(XPLMCreateWindow_t*);

    // Counts the window callbacks running, so that host windows are not destroyed under them.
    class CallbackScope
    {
    public:
        CallbackScope() { ++mCallbackDepth; }
        ~CallbackScope() { --mCallbackDepth; }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

    // The classic title bar below the content's top edge; none in the modern case.
    unsigned classic_bar() const { return support_scissoring ? 0 : top_margin; }
    bool draws_own_frame() const { return !support_scissoring && layer_type != FLIGHT_OVERLAY; }
    void draw_frame() const;
    // Limits the host's resizing to the window's own size.
    void pin_size() const;
    // True when the click went to the own frame.
    bool handle_frame_click(int x, int y, XPLMMouseStatus status);
    static void destroy_host_window(XPLMWindowID id);
    // The window behind a callback, or null when the host window is on its way out.
    static XPlaneWindow* from(XPLMWindowID id, void* reference);
    static float destroy_pending(float since_last_call, float since_last_loop, int counter, void* reference);

    IGraphicsAdapter& adapter;
    std::string title;
    bool support_scissoring = false;
    bool support_vr = false;
    bool dragging = false;
    bool watch_visibility = false;
    unsigned top = 0;
    unsigned left = 0;
    unsigned width;
    unsigned height;
    int drag_x = 0;
    int drag_y = 0;
    unsigned top_margin = 30;
    int title_width = 0;
    XPLMWindowID window = nullptr;
    SetWindowGravity_f set_window_gravity = nullptr;
    SetWindowResizingLimits_f set_window_resizing_limits = nullptr;
    SetWindowTitle_f set_window_title = nullptr;
    SetWindowPositioningMode_f set_window_positioning_mode = nullptr;
    WindowIsPoppedOut_f window_is_popped_out = nullptr;
    CreateWindowEx_f create_window_ex = nullptr;
    DrawFunction draw_function;
    ClickFunction click_function;
    WheelFunction wheel_function;
    KeyFunction key_function;
    CloseFunction close_function;
    LayerType layer_type = FLOATING_WINDOWS;

    static int mCallbackDepth;
    static std::vector<XPLMWindowID> mPendingDestroy;
};

} // namespace ZYR
