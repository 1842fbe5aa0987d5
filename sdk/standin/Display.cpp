// Drawing callbacks, windows, keyboard focus, screens and the mouse.
#include "State.h"

#include <algorithm>
#include <climits>

using namespace zyr_standin;

namespace {

// Depth of run_draw_phase calls in progress. It is a count, not a flag, so a walk started from
// inside a callback does not purge entries the outer walk still indexes.
int mWalkingDrawCallbacks = 0;

// Drops the entries marked as removed. It shifts the rest down and frees callbacks, so call it
// only while mWalkingDrawCallbacks is zero.
void purge_draw_callbacks()
{
    auto& list = state().draw_callbacks;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return c->removed; }), list.end());
}

void call_key(Window& w, char key, XPLMKeyFlags flags, char vkey, int losing_focus)
{
    if (w.params.handleKeyFunc != nullptr) {
        PluginScope scope(w.owner);
        w.params.handleKeyFunc(&w, key, flags, vkey, w.params.refcon, losing_focus);
    }
}

} // namespace

namespace zyr_standin {

// Turns a handle into a window by looking up its address in the set of live handles. A stale or
// foreign pointer is therefore turned away without being dereferenced, and callers get null for
// it.
Window* window_of(XPLMWindowID id)
{
    if (id == nullptr || state().window_handles.count(id) == 0) {
        return nullptr;
    }
    return static_cast<Window*>(id);
}

void run_draw_phase(XPLMDrawingPhase phase)
{
    State& s = state();
    if (phase == xplm_Phase_Window) {
        set_host_window_state();
    }
    ++mWalkingDrawCallbacks;
    // The count is taken once, so a callback registered during the walk first runs in a later one.
    // Indexing afresh each time survives a reallocation of the list.
    const size_t count = s.draw_callbacks.size();
    // Two passes: callbacks that asked for before the phase run first (1), then those for after it
    // (0), each in order of registration.
    for (int before = 1; before >= 0; --before) {
        for (size_t i = 0; i < count; ++i) {
            DrawCallback* c = s.draw_callbacks[i].get();
            if (c->removed || c->phase != phase || c->before != before) {
                continue;
            }
            PluginScope scope(c->owner);
            c->callback(phase, before, c->ref);
        }
    }
    // Only the outermost walk purges, when the depth is back at zero.
    if (--mWalkingDrawCallbacks == 0) {
        purge_draw_callbacks();
    }
}

void draw_windows()
{
    // Back to front; a window destroyed by a draw call is skipped from then on.
    std::vector<Window*> order;
    for (auto& w : state().windows) {
        order.push_back(w.get());
    }
    // Lower layers come first. The sort is stable, so windows of one layer keep their order in the
    // list, where the last one is the front one.
    std::stable_sort(order.begin(), order.end(), [](Window* a, Window* b) { return a->layer < b->layer; });
    for (Window* w : order) {
        // The handle check must come first: an earlier callback may have destroyed this window,
        // and only live windows should be looked at further.
        if (window_of(w) == nullptr || !w->visible || w->params.drawWindowFunc == nullptr) {
            continue;
        }
        // Set anew for each window, so graphics state changed by one window's callback does not
        // reach the next one.
        set_host_window_state();
        draw_window_decoration(*w);
        PluginScope scope(w->owner);
        w->params.drawWindowFunc(w, w->params.refcon);
    }
}

void change_keyboard_focus(XPLMWindowID id)
{
    State& s = state();
    if (id == s.keyboard_focus) {
        return;
    }
    Window* losing = window_of(s.keyboard_focus);
    // The new focus is stored before the old window is told, so a handler that asks for or changes
    // the focus works from the new value.
    s.keyboard_focus = id;
    if (losing != nullptr) {
        // No key goes with this call: key, flags and virtual key are zero, and the last argument 1
        // marks the loss of focus.
        call_key(*losing, 0, 0, 0, 1);
    }
}

// Takes a window out of use while keeping its object. The focus goes first, while the handle is
// still live, because change_keyboard_focus finds the losing window through window_of.
void destroy_window(Window* w)
{
    State& s = state();
    if (s.keyboard_focus == w) {
        change_keyboard_focus(nullptr);
    }
    if (s.mouse_capture == w) {
        s.mouse_capture = nullptr;
    }
    s.window_handles.erase(w);
    auto& list = s.windows;
    // Searched only now, since the focus handler above may have altered the list or even destroyed
    // this same window. In that case nothing is found and nothing is moved twice.
    auto it = std::find_if(list.begin(), list.end(), [w](const auto& p) { return p.get() == w; });
    if (it != list.end()) {
        // The object is moved, not freed, so pointers still held by a running draw_windows or by a
        // callback stay valid.
        s.destroyed_windows.push_back(std::move(*it));
        list.erase(it);
    }
}

void screen_bounds(int* left, int* top, int* right, int* bottom)
{
    State& s = state();
    int l = 0, t = s.screen_height, r = s.screen_width, b = 0;
    if (!s.monitors.empty()) {
        // Each edge starts at the opposite extreme, so the first monitor replaces all four. With y
        // up, top is the largest value: monitors (0, 1080, 1920, 0) and (1920, 1200, 3840, 0) as
        // left, top, right, bottom give 0, 1200, 3840, 0.
        l = INT_MAX, t = INT_MIN, r = INT_MIN, b = INT_MAX;
        for (const Monitor& m : s.monitors) {
            l = std::min(l, m.left);
            t = std::max(t, m.top);
            r = std::max(r, m.right);
            b = std::min(b, m.bottom);
        }
    }
    if (left)
        *left = l;
    if (top)
        *top = t;
    if (right)
        *right = r;
    if (bottom)
        *bottom = b;
}

} // namespace zyr_standin

int XPLMRegisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase, int inWantsBefore, void* inRefcon)
{
    if (inCallback == nullptr) {
        return 0;
    }
    auto c = std::make_unique<DrawCallback>();
    c->callback = inCallback;
    c->phase = inPhase;
    // Any nonzero value becomes 1, because run_draw_phase and the unregister call compare it for
    // equality.
    c->before = inWantsBefore != 0 ? 1 : 0;
    c->ref = inRefcon;
    c->owner = state().current_plugin;
    state().draw_callbacks.push_back(std::move(c));
    return 1;
}

// Removes one entry whose callback, phase, before flag and reference constant all match. The same
// registration made twice has to be undone twice.
int XPLMUnregisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase, int inWantsBefore,
                               void* inRefcon)
{
    int before = inWantsBefore != 0 ? 1 : 0;
    for (auto& c : state().draw_callbacks) {
        if (!c->removed && c->callback == inCallback && c->phase == inPhase && c->before == before &&
            c->ref == inRefcon) {
            c->removed = true;
            // During a walk the mark is enough, as run_draw_phase skips marked entries and purges
            // at its end. Erasing here would shift the entries under its index.
            if (mWalkingDrawCallbacks == 0) {
                purge_draw_callbacks();
            }
            // Returns at once, since the purge may have invalidated both the loop's iterator and
            // c.
            return 1;
        }
    }
    return 0;
}

XPLMWindowID XPLMCreateWindowEx(XPLMCreateWindow_t* inParams)
{
    if (inParams == nullptr || inParams->structSize < 72) {
        append_log("stand-in: XPLMCreateWindowEx with an unknown structure size refused\n");
        return nullptr;
    }
    auto w = std::make_unique<Window>();
    w->struct_size = inParams->structSize;
    // Sizes from 72 up to 87 count as the older form: layer and decoration then keep the defaults
    // of Window.
    if (inParams->structSize >= 88) {
        w->params = *inParams;
        w->layer = inParams->layer;
        w->decoration = inParams->decorateAsFloatingWindow;
    } else {
        // The older form ends after the reference constant: read no further.
        std::copy_n(reinterpret_cast<const char*>(inParams), 72, reinterpret_cast<char*>(&w->params));
    }
    w->owner = state().current_plugin;
    w->left = inParams->left;
    w->top = inParams->top;
    w->right = inParams->right;
    w->bottom = inParams->bottom;
    w->visible = inParams->visible != 0;
    w->serial = ++state().window_serial;
    // The window's own address serves as its handle. Moving the unique_ptr into the list leaves
    // that address unchanged.
    Window* id = w.get();
    state().window_handles.insert(id);
    state().windows.push_back(std::move(w));
    return id;
}

void XPLMDestroyWindow(XPLMWindowID inWindowID)
{
    if (Window* w = window_of(inWindowID)) {
        destroy_window(w);
    }
}

// For an unknown handle the outputs stay untouched, so callers should set them beforehand.
void XPLMGetWindowGeometry(XPLMWindowID inWindowID, int* outLeft, int* outTop, int* outRight, int* outBottom)
{
    Window* w = window_of(inWindowID);
    if (w == nullptr) {
        return;
    }
    if (outLeft)
        *outLeft = w->left;
    if (outTop)
        *outTop = w->top;
    if (outRight)
        *outRight = w->right;
    if (outBottom)
        *outBottom = w->bottom;
}

void XPLMSetWindowGeometry(XPLMWindowID inWindowID, int inLeft, int inTop, int inRight, int inBottom)
{
    if (Window* w = window_of(inWindowID)) {
        w->left = inLeft;
        w->top = inTop;
        w->right = inRight;
        w->bottom = inBottom;
    }
}

int XPLMGetWindowIsVisible(XPLMWindowID inWindowID)
{
    Window* w = window_of(inWindowID);
    return w != nullptr && w->visible ? 1 : 0;
}

void XPLMSetWindowIsVisible(XPLMWindowID inWindowID, int inIsVisible)
{
    if (Window* w = window_of(inWindowID)) {
        w->visible = inIsVisible != 0;
    }
}

void XPLMTakeKeyboardFocus(XPLMWindowID inWindow)
{
    // Null is let through and releases the focus. A handle that is not live leaves the focus where
    // it is.
    if (inWindow == nullptr || window_of(inWindow) != nullptr) {
        change_keyboard_focus(inWindow);
    }
}

void XPLMBringWindowToFront(XPLMWindowID inWindow)
{
    auto& list = state().windows;
    auto it = std::find_if(list.begin(), list.end(), [inWindow](const auto& p) { return p.get() == inWindow; });
    if (it != list.end()) {
        // Moves the window to the end of the list and keeps the order of the others: A, B, C
        // becomes B, C, A. Layers still win, because draw_windows sorts by them.
        std::rotate(it, it + 1, list.end());
    }
}

int XPLMIsWindowInFront(XPLMWindowID inWindow)
{
    Window* w = window_of(inWindow);
    if (w == nullptr) {
        return 0;
    }
    // In front of every other visible window of its layer.
    auto& list = state().windows;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // Walks from the front and stops at the first window of the layer that is visible or is
        // the one asked about. A hidden window can thus be in front when no visible one of its
        // layer lies above it.
        if ((*it)->layer == w->layer && ((*it)->visible || it->get() == w)) {
            return it->get() == w ? 1 : 0;
        }
    }
    return 0;
}

void XPLMGetScreenSize(int* outWidth, int* outHeight)
{
    if (outWidth)
        *outWidth = state().screen_width;
    if (outHeight)
        *outHeight = state().screen_height;
}

void XPLMGetMouseLocation(int* outX, int* outY)
{
    if (outX)
        *outX = state().mouse_x;
    if (outY)
        *outY = state().mouse_y;
}

void XPLMGetScreenBoundsGlobal(int* outLeft, int* outTop, int* outRight, int* outBottom)
{
    screen_bounds(outLeft, outTop, outRight, outBottom);
}

void XPLMGetAllMonitorBoundsGlobal(XPLMReceiveMonitorBoundsGlobal_f inMonitorBoundsCallback, void* inRefcon)
{
    if (inMonitorBoundsCallback == nullptr) {
        return;
    }
    State& s = state();
    // Without listed monitors the whole screen is reported as monitor 0, matching the fallback in
    // screen_bounds.
    if (s.monitors.empty()) {
        inMonitorBoundsCallback(0, 0, s.screen_height, s.screen_width, 0, inRefcon);
        return;
    }
    // A copy is walked, so a callback that leads to a change of the monitor list cannot upset the
    // loop.
    const std::vector<Monitor> monitors = s.monitors;
    for (const Monitor& m : monitors) {
        inMonitorBoundsCallback(m.index, m.left, m.top, m.right, m.bottom, inRefcon);
    }
}

void XPLMGetMouseLocationGlobal(int* outX, int* outY)
{
    XPLMGetMouseLocation(outX, outY);
}

void XPLMSetWindowGravity(XPLMWindowID inWindowID, float inLeftGravity, float inTopGravity, float inRightGravity,
                          float inBottomGravity)
{
    if (Window* w = window_of(inWindowID)) {
        w->gravity[0] = inLeftGravity;
        w->gravity[1] = inTopGravity;
        w->gravity[2] = inRightGravity;
        w->gravity[3] = inBottomGravity;
    }
}

void XPLMSetWindowResizingLimits(XPLMWindowID inWindowID, int inMinWidthBoxels, int inMinHeightBoxels,
                                 int inMaxWidthBoxels, int inMaxHeightBoxels)
{
    if (Window* w = window_of(inWindowID)) {
        w->limits[0] = inMinWidthBoxels;
        w->limits[1] = inMinHeightBoxels;
        w->limits[2] = inMaxWidthBoxels;
        w->limits[3] = inMaxHeightBoxels;
        w->has_limits = true;
    }
}

void XPLMSetWindowPositioningMode(XPLMWindowID inWindowID, XPLMWindowPositioningMode inPositioningMode,
                                  int inMonitorIndex)
{
    if (Window* w = window_of(inWindowID)) {
        w->positioning = inPositioningMode;
        w->positioning_monitor = inMonitorIndex;
        // Every mode other than xplm_WindowPopOut clears the flag again.
        w->popped_out = inPositioningMode == xplm_WindowPopOut;
    }
}

void XPLMSetWindowTitle(XPLMWindowID inWindowID, const char* inWindowTitle)
{
    if (Window* w = window_of(inWindowID)) {
        w->title = inWindowTitle ? inWindowTitle : "";
    }
}

int XPLMWindowIsPoppedOut(XPLMWindowID inWindowID)
{
    Window* w = window_of(inWindowID);
    return w != nullptr && w->popped_out ? 1 : 0;
}
