/*
 * Connects the plug-in's drawing to X-Plane: shapes, images and scissoring are passed on to the
 * graphics library, while text, graphics state, screen bounds and the mouse go to the host. The
 * host calls manage_draw_callbacks for the window and gauge phases, and that runs the functions
 * registered here for the phase. GLState is shared by these paths: it remembers the graphics state
 * last set and numbers the passes. Newer host functions are looked up by name at run time, with
 * older calls as a fallback.
 */
#include "host/xplane/XPlaneGraphicsAdapter.h"

#include <XPLMDisplay.h>
#include <XPLMGraphics.h>
#include <XPLMUtilities.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/GeneralSettings.h"
#include "helpers/Helpers.h"
#include "host/Color.h"
#include "host/GlyphFallback.h"
#include "host/xplane/GLState.h"
#include "host/xplane/XPlaneWindow.h"

namespace ZYR {

namespace {

using GetScreenBoundsGlobal_f = void (*)(int*, int*, int*, int*);
using GetAllMonitorBoundsGlobal_f = void (*)(XPLMReceiveMonitorBoundsGlobal_f, void*);
using GetMouseLocationGlobal_f = void (*)(int*, int*);

template <typename F>
F find(const char* name)
{
    // Gives null when the running host lacks the function, so callers must test the result. F has
    // to match the host's signature exactly, as the cast checks nothing.
    return reinterpret_cast<F>(XPLMFindSymbol(name));
}

void count_monitor(int, int, int, int, int, void* reference)
{
    ++*static_cast<int*>(reference);
}

void collect_monitor(int index, int left, int top, int right, int bottom, void* reference)
{
    // The host passes top before right, while the braces take left, right, top, bottom.
    static_cast<XPlaneGraphicsAdapter::Monitors*>(reference)->push_back({index, left, right, top, bottom});
}

void put(int* out, int value)
{
    if (out != nullptr)
        *out = value;
}

// The host's basic font: printable ASCII and Latin-1, typographic dashes, quotes, bullet and
// ellipsis, the superscript digits and the minus sign.
bool host_has_glyph(const void*, char32_t code)
{
    // Superscripts 1, 2 and 3 are part of Latin-1; 4 to 9 are the last range here, and 0 is in the
    // switch below. The control codes 0x7F to 0x9F are left out.
    if ((code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF) || (code >= 0x2074 && code <= 0x2079))
        return true;
    switch (code) {
        case 0x2013:
        case 0x2014:
        case 0x2018:
        case 0x2019:
        case 0x201C:
        case 0x201D:
        case 0x2022:
        case 0x2026:
        case 0x2070:
        case 0x2212:
            return true;
        default:
            return false;
    }
}

} // namespace

XPlaneGraphicsAdapter::XPlaneGraphicsAdapter(IGraphicsLibrary& library)
    : library(library)
{
    // The 0 asks to be called after the host has drawn the phase. The destructor must repeat the
    // same function, phase, flag and reference for the host to find the registration.
    XPLMRegisterDrawCallback(manage_draw_callbacks, xplm_Phase_Window, 0, this);
    XPLMRegisterDrawCallback(manage_draw_callbacks, xplm_Phase_Gauges, 0, this);
}

XPlaneGraphicsAdapter::~XPlaneGraphicsAdapter()
{
    XPLMUnregisterDrawCallback(manage_draw_callbacks, xplm_Phase_Window, 0, this);
    XPLMUnregisterDrawCallback(manage_draw_callbacks, xplm_Phase_Gauges, 0, this);
}

void XPlaneGraphicsAdapter::draw_abs_line(int x1, int y1, int x2, int y2, Color const& colour, int width)
{
    library.draw_abs_line(x1, y1, x2, y2, colour, width);
}

void XPlaneGraphicsAdapter::draw_abs_line(const Points& points, Color const& colour, int width)
{
    library.draw_abs_line(points, colour, width);
}

void XPlaneGraphicsAdapter::draw_abs_poly(const Points& points, Color const& colour)
{
    library.draw_abs_poly(points, colour);
}

void XPlaneGraphicsAdapter::draw_abs_rect(int x1, int y1, int x2, int y2, Color const& colour)
{
    library.draw_abs_rect(x1, y1, x2, y2, colour);
}

void XPlaneGraphicsAdapter::draw_circle(int x, int y, int radius, Color const& colour)
{
    library.draw_circle(x, y, radius, colour);
}

void XPlaneGraphicsAdapter::draw_circle(int x, int y, int radius, Color const& centre, Color const& edge)
{
    library.draw_circle(x, y, radius, centre, edge);
}

IGraphicsImage* XPlaneGraphicsAdapter::new_image(const char* path)
{
    return library.new_image(path);
}

IGraphicsImage* XPlaneGraphicsAdapter::cache_image(const char* path)
{
    return library.cache_image(path);
}

void XPlaneGraphicsAdapter::begin_scissor(int left, int top, int right, int bottom)
{
    library.begin_scissor(left, top, right, bottom);
}

void XPlaneGraphicsAdapter::end_scissor()
{
    library.end_scissor();
}

void XPlaneGraphicsAdapter::set_graphics_state(int fog, int texture_units, int lighting, int alpha_testing,
                                               int alpha_blending, int depth_testing, int depth_writing)
{
    // The same array, in the same order, is compared and later recorded, so the two cannot drift
    // apart.
    const int values[7] = {fog, texture_units, lighting, alpha_testing, alpha_blending, depth_testing, depth_writing};
    GLState& gl = GLState::get();
    if (gl.has_graphics_state(values))
        return;
    // The flush has to come before the change: drawing still held back would otherwise come out
    // under the new state.
    gl.flush();
    XPLMSetGraphicsState(fog, texture_units, lighting, alpha_testing, alpha_blending, depth_testing, depth_writing);
    gl.graphics_state_set(values);
}

void XPlaneGraphicsAdapter::draw_string(const char* text, Color const& colour, int x, int y, int wrap_width)
{
    float rgb[3];
    colour.to_opengl_rgb_array(rgb);
    // The host takes the width by pointer, so it gets a local copy; a width below 1 means no
    // wrapping and passes null.
    int wrap = wrap_width;
    // The host draws the text with its own state, colour and texture.
    GLState& gl = GLState::get();
    gl.forget();
    XPLMDrawString(rgb, x, y, text != nullptr ? host_text(text, shown) : "", wrap_width >= 1 ? &wrap : nullptr,
                   xplmFont_Basic);
    // Forgotten again, because the host's drawing has left a state that matches nothing recorded.
    gl.forget();
}

float XPlaneGraphicsAdapter::measure_string(const char* text) const
{
    if (text == nullptr)
        return 0.0f;
    // Measures the text after the same glyph replacement as draw_string, so the width is that of
    // what is drawn. The length is taken from the replaced text, which may differ from the
    // original.
    const char* host = host_text(text, shown);
    return XPLMMeasureString(xplmFont_Basic, host, static_cast<int>(std::strlen(host)));
}

const char* XPlaneGraphicsAdapter::host_text(const char* text, std::string& shown)
{
    // The result may lie in the shown buffer, which both text methods use, so it must be used up
    // before the next call.
    return GlyphFallback::fit(text, &host_has_glyph, nullptr, shown);
}

unsigned XPlaneGraphicsAdapter::register_draw_callback(DrawingPhase phase, std::function<void()> callback)
{
    auto entry = std::make_unique<DrawCallback_t>();
    // Handles only grow and entries are appended, so the list stays sorted by handle;
    // run_draw_callbacks searches it on that basis. Zero must not be a handle, as the search
    // starts after 0.
    entry->handle = ++last_handle;
    entry->callback = std::move(callback);
    entry->phase = phase == GAUGES ? xplm_Phase_Gauges : xplm_Phase_Window;
    draw_callbacks.push_back(std::move(entry));
    return last_handle;
}

void XPlaneGraphicsAdapter::unregister_draw_callback(unsigned handle)
{
    auto found =
        std::find_if(draw_callbacks.begin(), draw_callbacks.end(),
                     [handle](const std::unique_ptr<DrawCallback_t>& entry) { return entry->handle == handle; });
    if (found == draw_callbacks.end())
        return;
    // The function being unregistered may be the one now running, and destroying it would destroy
    // its captures under it. Its entry is parked until no pass is running; the erase below then
    // removes just the emptied pointer.
    if (passes_running > 0)
        unregistered_while_drawing.push_back(std::move(*found));
    draw_callbacks.erase(found);
}

int XPlaneGraphicsAdapter::manage_draw_callbacks(int phase, int, void* reference)
{
    if (reference != nullptr) {
        // Lives to the end of this block, so it spans the whole run of callbacks.
        const GLState::Callback callback;
        static_cast<XPlaneGraphicsAdapter*>(reference)->run_draw_callbacks(phase);
    }
    return 1;
}

void XPlaneGraphicsAdapter::run_draw_callbacks(int phase)
{
    // A callback may register or unregister others. The list stays in handle order, so the
    // walk goes on after the last handle run; those registered during the pass wait for the
    // next, and an entry unregistered while its function runs lives until the pass ends.
    const unsigned last = last_handle;
    ++passes_running;
    unsigned done = 0;
    for (;;) {
        auto next = std::upper_bound(
            draw_callbacks.begin(), draw_callbacks.end(), done,
            [](unsigned handle, const std::unique_ptr<DrawCallback_t>& entry) { return handle < entry->handle; });
        // Entries of the other phase are passed over without being marked as done; the next search
        // simply starts behind the last one run.
        while (next != draw_callbacks.end() && (*next)->phase != phase)
            ++next;
        if (next == draw_callbacks.end() || (*next)->handle > last)
            break;
        // Refers to the heap object and not to the slot in the vector, so it stays valid when the
        // callback registers others and the vector moves. The handle is saved before the call for
        // the same reason: the list may have changed afterwards.
        DrawCallback_t& entry = **next;
        done = entry.handle;
        if (entry.callback)
            entry.callback();
    }
    // A counter and not a flag, so that a pass started within another does not free entries the
    // outer one still runs.
    if (--passes_running == 0)
        unregistered_while_drawing.clear();
}

IWindow* XPlaneGraphicsAdapter::new_window(const char* title, unsigned width, unsigned height)
{
    // Nothing here keeps or deletes the window; that is left to the caller.
    return new XPlaneWindow(*this, title, width, height);
}

void XPlaneGraphicsAdapter::get_screen_bounds(int* left, int* top, int* right, int* bottom) const
{
    if (auto global = find<GetScreenBoundsGlobal_f>("XPLMGetScreenBoundsGlobal")) {
        global(left, top, right, bottom);
        return;
    }
    int width = 0;
    int height = 0;
    // Without the global call there is one screen with its origin at the lower left: 1920 by 1080
    // gives left 0, top 1080, right 1920, bottom 0.
    XPLMGetScreenSize(&width, &height);
    put(left, 0);
    put(top, height);
    put(right, width);
    put(bottom, 0);
}

int XPlaneGraphicsAdapter::get_screens_count() const
{
    auto all = find<GetAllMonitorBoundsGlobal_f>("XPLMGetAllMonitorBoundsGlobal");
    if (all == nullptr)
        return 1;
    int count = 0;
    // The host calls count_monitor for each monitor before this returns, so a local counter will
    // do. It reports only monitors it covers full screen, so the count can be 0.
    all(count_monitor, &count);
    return count;
}

void XPlaneGraphicsAdapter::get_main_screen_bounds(int* left, int* top, int* right, int* bottom) const
{
    auto all = find<GetAllMonitorBoundsGlobal_f>("XPLMGetAllMonitorBoundsGlobal");
    if (all == nullptr) {
        get_screen_bounds(left, top, right, bottom);
        return;
    }
    int version = 0;
    int xplm = 0;
    XPLMHostApplicationID host = 0;
    XPLMGetVersions(&version, &xplm, &host);
    // Kept between calls: the host reports the same monitors every frame.
    monitors.clear();
    all(collect_monitor, &monitors);
    int index = 0;
    if (monitors.size() >= 2) {
        const float wanted = static_cast<float>(GeneralSettings::get_instance()->get_int_setting(mainmonitorindex));
        // A setting beyond the list is brought into range: with two monitors, 5 becomes 1 and -1
        // becomes 0. With fewer than two the setting is ignored and index 0 is used.
        index = static_cast<int>(Helpers::limit_between(wanted, 0.0f, static_cast<float>(monitors.size() - 1)));
    }
    for (const Monitor& m : monitors) {
        // The host's own index is compared, not the position in the list.
        if (m.index != index)
            continue;
        put(left, m.left);
        put(right, m.right);
        // Older hosts report the vertical edges the other way round.
        put(top, version >= 11300 ? m.top : m.bottom);
        put(bottom, version >= 11300 ? m.bottom : m.top);
        return;
    }
    // No monitor had the index, for instance because the host runs in a window and reported none;
    // the bounds of the whole screen area are used.
    get_screen_bounds(left, top, right, bottom);
}

void XPlaneGraphicsAdapter::get_mouse_location(int* x, int* y) const
{
    const unsigned pass = GLState::get().pass();
    // Within one numbered pass the host is asked once and all callers see the same position. Pass
    // 0 is never answered from the stored position.
    if (pass == 0 || pass != mouse_pass) {
        if (auto global = find<GetMouseLocationGlobal_f>("XPLMGetMouseLocationGlobal"))
            global(&mouse_x, &mouse_y);
        else
            XPLMGetMouseLocation(&mouse_x, &mouse_y);
        mouse_pass = pass;
    }
    if (x != nullptr)
        *x = mouse_x;
    if (y != nullptr)
        *y = mouse_y;
}

} // namespace ZYR
