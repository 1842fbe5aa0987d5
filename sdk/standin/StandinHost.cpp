/*
 * Plays the simulator's part for a plug-in under test: it holds datarefs, commands, windows and
 * menus in one shared state() and calls the plug-in back as a real host would. Host::reset builds
 * a fresh world with the plug-in as the first entry; then a plug-in is loaded, started and
 * enabled, and run_frame moves time on. A frame passes through messages, air, flight loops,
 * engines, gauges, held commands, drawing and camera, in that order. PluginScope marks whose call
 * is running, 0 being the host, and Giving notes which part of the host wrote a dataref.
 */
#include "StandinHost.h"

#include "Air.h"
#include "FirstOrder.h"
#include "GLContext.h"
#include "HostVersions.h"
#include "PistonOutput.h"
#include "RotationModel.h"
#include "State.h"
#include "TurbineOutput.h"
#include "XPLMGraphics.h"
#include "XPLMPlugin.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace zyr_standin {

namespace {

// The window functions a host below version 11000 lacks; set_versions hides them by name.
const char* const mNewerWindowFunctions[] = {
    "XPLMSetWindowGravity",          "XPLMSetWindowResizingLimits", "XPLMSetWindowTitle",
    "XPLMSetWindowPositioningMode",  "XPLMWindowIsPoppedOut",       "XPLMGetScreenBoundsGlobal",
    "XPLMGetAllMonitorBoundsGlobal", "XPLMGetMouseLocationGlobal",
};

// Numbers the folder of each reset, so that every reset works in a new one.
int mResetCount = 0;

// The stand-in's own items by which an aircraft package gives its propeller's load, blade
// station and inertia, where one set of parameters would let its engine overspeed or lug
// (see RotationModel).
const char* const mPropellerLoadItem = "standin/prop/load_per_degree";
const char* const mBladeStationItem = "standin/prop/blade_station_m";
const char* const mPropellerInertiaItem = "standin/prop/inertia";

// Every host of this process gets its own folder for preferences and aircraft.
std::string process_folder()
{
    const char* tmp = std::getenv("TMPDIR");
    fs::path base = fs::path(tmp && tmp[0] ? tmp : "/tmp") / ("zyr-standin-" + std::to_string(::getpid()));
    // The clean-up is registered once per process. The path is a static because the exit handler
    // captures nothing, and errors are ignored since nobody is left at exit to hear of them.
    static bool mCleanupRegistered = false;
    if (!mCleanupRegistered) {
        mCleanupRegistered = true;
        static std::string mBase = base.string();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(mBase, ignored);
        });
    }
    return base.string();
}

std::string with_slash(std::string folder)
{
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// The plug-in under test. reset puts it in before any peer can be added and add_peer appends, so
// it stays at the front.
Plugin& primary()
{
    return *state().plugins.front();
}

// Expects the folder to end in a slash, which with_slash has seen to.
std::string plugin_file_of(const std::string& aircraft_folder)
{
    return aircraft_folder + "plugins/ZYR/64/lin.xpl";
}

DataRef* host_dataref(const std::string& name)
{
    // The lookup for the host's own writes. Unlike the getters it logs a missing name, and it
    // books the item under the part of the host now writing, if there is one.
    DataRef* d = find_active_dataref(name);
    if (d == nullptr) {
        append_log("stand-in: no dataref " + name + "\n");
    } else if (const char* giver = state().giver) {
        State& s = state();
        // The set of the last giver is kept at hand, as a frame makes many writes in a row from
        // the same one. Givers are compared by pointer, not by text; reset drops the pointer
        // together with the map it points into.
        if (giver != s.given_last) {
            s.given_last = giver;
            s.given_last_names = &s.given[giver];
        }
        s.given_last_names->insert(d->name);
    }
    return d;
}

// The stand-in's own writes within its scope count as given by the named part of it.
class Giving
{
public:
    // Scopes may nest: the giver before is remembered and comes back at the end of the scope.
    // Copying is barred, since a second destructor would restore it again at the wrong time.
    explicit Giving(const char* giver)
        : mBefore(state().giver)
    {
        state().giver = giver;
    }
    ~Giving() { state().giver = mBefore; }
    Giving(const Giving&) = delete;
    Giving& operator=(const Giving&) = delete;

private:
    const char* mBefore;
};

// One shared constant, so that scopes of the frame carry the same pointer and host_dataref need
// not look its set up again.
const char* const mFrameGiver = "the frame";

template <typename T, typename U>
void put_elements(std::vector<T>& target, const std::vector<U>& values, int offset)
{
    // Writes the part that fits: offset 6 into 8 elements with 4 values sets two and drops two. A
    // negative offset or one past the end writes nothing.
    const size_t first = static_cast<size_t>(std::max(offset, 0));
    const size_t count = offset >= 0 && first < target.size() ? std::min(values.size(), target.size() - first) : 0;
    for (size_t i = 0; i < count; ++i) {
        target[first + i] = static_cast<T>(values[i]);
    }
}

// Count elements of a host float array from first on at one value: in place where the host holds
// it, else through the accessors of the plug-in that publishes it.
void fill_elements(DataRef* d, int first, int count, float value)
{
    // A null item is accepted on purpose: run_engine_rotation leaves one out that way when a
    // plug-in holds it.
    if (d == nullptr || first < 0 || count <= 0) {
        return;
    }
    // The elements of a published array live in the plug-in, so the write goes through the SDK
    // under the host's id.
    if (d->accessor) {
        std::vector<float> values(static_cast<std::size_t>(count), value);
        PluginScope host(0);
        XPLMSetDatavf(d, values.data(), first, count);
        return;
    }
    std::vector<float>& elements = d->fvalues;
    // Both ends are cut to the array's size. In an array of 64, 40 elements from 40 on become 40
    // up to 64; a start beyond the end gives an empty range.
    const std::size_t from = std::min(elements.size(), static_cast<std::size_t>(first));
    const std::size_t to = std::min(elements.size(), from + static_cast<std::size_t>(count));
    std::fill(elements.begin() + static_cast<std::ptrdiff_t>(from), elements.begin() + static_cast<std::ptrdiff_t>(to),
              value);
}

template <typename T>
void set_elements(const std::string& name, const std::vector<T>& values, int offset,
                  void (*sdk_write)(XPLMDataRef, T*, int, int))
{
    DataRef* d = host_dataref(name);
    if (d == nullptr) {
        return;
    }
    if (d->accessor) {
        // The SDK's write functions take a pointer to non-const data, hence the copy.
        std::vector<T> copy = values;
        PluginScope host(0);
        sdk_write(d, copy.data(), offset, static_cast<int>(copy.size()));
        return;
    }
    // The host's own arrays take either element type; an item holds only its own.
    put_elements(d->ivalues, values, offset);
    put_elements(d->fvalues, values, offset);
}

std::string format_number(double value)
{
    // Nine significant digits are enough to tell any two floats apart; trailing zeros are left
    // off, so 1 prints as "1".
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

template <typename T>
std::string format_list(const std::vector<T>& values)
{
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        out += (i ? ", " : "") + format_number(static_cast<double>(values[i]));
    }
    return out + "]";
}

// Front to back: higher layers first, then the later in the stacking order.
std::vector<Window*> front_to_back()
{
    // The stacking order runs from back to front, so it is walked backwards, and the stable sort
    // keeps that order within a layer. The pointers are a snapshot: a window's handler may destroy
    // others, so callers check each with window_of before using it.
    std::vector<Window*> order;
    for (auto it = state().windows.rbegin(); it != state().windows.rend(); ++it) {
        order.push_back(it->get());
    }
    std::stable_sort(order.begin(), order.end(), [](Window* a, Window* b) { return a->layer > b->layer; });
    return order;
}

bool contains(const Window& w, int x, int y)
{
    // The edges count as inside. The y axis points up, so top is the larger value.
    return w.visible && x >= w.left && x <= w.right && y <= w.top && y >= w.bottom;
}

XPLMHandleMouseClick_f click_function(const Window& w, bool right)
{
    // A window whose struct_size is below 88 is taken to have no right-click handler, and the
    // field is not read.
    if (right) {
        return w.struct_size >= 88 ? w.params.handleRightClickFunc : nullptr;
    }
    return w.params.handleMouseClickFunc;
}

int call_click(Window* w, bool right, int x, int y, XPLMMouseStatus status)
{
    // Answers 0, as a handler does that declines the click, when the window has no handler for
    // this button. The handler runs as the window's owner, so SDK calls made in it are put down to
    // that plug-in.
    XPLMHandleMouseClick_f f = click_function(*w, right);
    if (f == nullptr) {
        return 0;
    }
    PluginScope scope(w->owner);
    return f(w, x, y, status, w->params.refcon);
}

void forget_owned_by(XPLMPluginID id)
{
    // Removes what a stopped plug-in still has registered and logs how much that was. stop_plugin
    // calls it before it closes the library, since a callback left in the lists would point into
    // unloaded code on the next frame.
    State& s = state();
    int loops = 0, draws = 0, handlers = 0, windows = 0, accessors = 0;
    for (auto& loop : s.flight_loops) {
        // Entries already marked as removed were given back by the plug-in itself; they go out
        // with the rest but do not count as left behind.
        if (!loop->removed && loop->owner == id) {
            loop->removed = true;
            ++loops;
        }
    }
    s.flight_loops.erase(
        std::remove_if(s.flight_loops.begin(), s.flight_loops.end(), [](const auto& l) { return l->removed; }),
        s.flight_loops.end());
    for (auto& c : s.draw_callbacks) {
        if (!c->removed && c->owner == id) {
            c->removed = true;
            ++draws;
        }
    }
    s.draw_callbacks.erase(
        std::remove_if(s.draw_callbacks.begin(), s.draw_callbacks.end(), [](const auto& c) { return c->removed; }),
        s.draw_callbacks.end());
    for (auto& entry : s.commands) {
        auto& list = entry.second->handlers;
        const size_t before = list.size();
        list.erase(std::remove_if(list.begin(), list.end(), [id](const CommandHandler& h) { return h.owner == id; }),
                   list.end());
        handlers += static_cast<int>(before - list.size());
    }
    // Gathered first, because destroying a window changes the list being walked.
    std::vector<Window*> owned;
    for (auto& w : s.windows) {
        if (w->owner == id) {
            owned.push_back(w.get());
        }
    }
    for (Window* w : owned) {
        destroy_window(w);
        ++windows;
    }
    for (auto& entry : s.datarefs) {
        DataRef& d = *entry.second;
        if (d.accessor && d.active && d.owner == id) {
            XPLMUnregisterDataAccessor(&d);
            ++accessors;
        }
    }
    // A camera still under the plug-in's control is released as well, though the log line does not
    // count it.
    if (s.camera_control != nullptr && s.camera_owner == id) {
        release_camera(false);
    }
    if (loops + draws + handlers + windows + accessors > 0) {
        append_log("stand-in: plug-in " + std::to_string(id) + " left behind at stop: " + std::to_string(loops) +
                   " flight loops, " + std::to_string(draws) + " draw callbacks, " + std::to_string(handlers) +
                   " command handlers, " + std::to_string(windows) + " windows, " + std::to_string(accessors) +
                   " dataref accessors\n");
    }
}

void menu_tree(const Menu& menu, int depth, std::vector<std::string>& out)
{
    // Two spaces of indent for each level. The items of a top menu come in at depth 1, below the
    // menu's own name.
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    for (const MenuItem& item : menu.items) {
        out.push_back(indent + (item.separator ? std::string("----") : item.name));
        if (item.submenu != nullptr) {
            menu_tree(*item.submenu, depth + 1, out);
        }
    }
}

} // namespace

void define_dataref(const std::string& name, DataType type, int size, bool writable, int writable_until,
                    const std::string& override_item)
{
    State& s = state();
    // A new name makes an item and enters its address among the known handles; a known name keeps
    // both.
    auto& slot = s.datarefs[name];
    if (!slot) {
        slot = std::make_unique<DataRef>();
        s.dataref_handles.insert(slot.get());
    }
    // Defining again keeps the handle: plug-ins may hold it.
    DataRef& d = *slot;
    // Everything the item held goes, its values and any accessor included, so a redefinition
    // starts from zero.
    d = DataRef{};
    d.name = name;
    d.writable = writable;
    d.writable_until = writable_until;
    d.override_item = override_item;
    // At least one element, so an array defined with size 0 still has a first one.
    d.size = std::max(1, size);
    const size_t n = static_cast<size_t>(d.size);
    // Arrays and bytes get storage of their own here; the scalar types use the item's single value
    // fields.
    switch (type) {
        case DataType::Int:
            d.types = xplmType_Int;
            break;
        case DataType::Float:
            d.types = xplmType_Float;
            break;
        case DataType::Double:
            d.types = xplmType_Double;
            break;
        case DataType::IntArray:
            d.types = xplmType_IntArray;
            d.ivalues.assign(n, 0);
            break;
        case DataType::FloatArray:
            d.types = xplmType_FloatArray;
            d.fvalues.assign(n, 0.0f);
            break;
        case DataType::Bytes:
            d.types = xplmType_Data;
            d.bytes.assign(n, 0);
            break;
    }
}

Host& Host::get()
{
    static Host mHost;
    // The second static runs reset once, on the first call and after mHost exists. reset must not
    // call get() itself: entering a static's initialisation again while it runs is undefined.
    static const bool mReady = (mHost.reset(), true);
    (void)mReady;
    return mHost;
}

namespace {
// SDK calls made before any test touches the driver find a host already set up.
const bool mHostAtLoad = (Host::get(), true);

// The offscreen context, on the surface the last create asked for.
bool create_surface()
{
    const State& s = state();
    // A size of 0 stands for the whole screen. An asked size is cut to the screen's: 4000 by 600
    // on a screen of 1920 by 1080 gives 1920 by 600.
    const int width = s.gl_surface_width > 0 ? std::min(s.gl_surface_width, s.screen_width) : s.screen_width;
    const int height = s.gl_surface_height > 0 ? std::min(s.gl_surface_height, s.screen_height) : s.screen_height;
    return GLContext::instance().create(width, height);
}

} // namespace

void Host::reset()
{
    State& s = state();
    // The plug-in stops first, while the datarefs, windows and menus it may still use in its stop
    // function exist.
    if (!s.plugins.empty()) {
        stop_plugin();
    }
    // Comes after the stop, so that the plug-in can still free its textures with the context
    // alive.
    GLContext::instance().destroy();
    s.xplane_version = 11550;
    s.xplm_version = 303;
    s.hidden_symbols.clear();
    s.features.clear();
    s.echo_log = false;
    s.elapsed_s = 0.0;
    s.cycle = 0;
    s.battery_master = 0;
    s.mixture_levers.clear();
    s.propeller_airspeed_ms = -1.0f;
    s.air_started = false;
    s.parked_values.clear();
    s.parked_told = false;
    s.engines_running = {};
    s.drawing_strings.clear();
    s.drawn_strings.clear();
    s.keeping_drawn_strings = false;
    s.field_elevation_m = 0.0;
    s.air_written.clear();
    s.air_held.clear();
    s.giver = nullptr;
    s.given.clear();
    s.given_last = nullptr;
    s.given_last_names = nullptr;
    {
        // The log and the records of misuse share one mutex, as calls from other threads may write
        // to them. The thread that resets the host counts as the main thread from here on.
        std::lock_guard<std::mutex> lock(s.log_mutex);
        s.log.clear();
        s.main_thread = std::this_thread::get_id();
        s.foreign_thread_calls = 0;
        s.misuse_keys.clear();
        s.misuses.clear();
        s.known_writes.clear();
    }
    // The sets of known handles hold plain addresses of the objects destroyed below. They go with
    // them, or an old address could pass for a live handle.
    s.dataref_handles.clear();
    s.dataref_handles_seen.fill(nullptr);
    s.command_handles.clear();
    s.window_handles.clear();
    s.menu_handles.clear();
    s.datarefs.clear();
    s.commands.clear();
    s.flight_loops.clear();
    s.draw_callbacks.clear();
    s.windows.clear();
    s.destroyed_windows.clear();
    // Window numbering starts anew, so that one test's windows do not depend on those of the test
    // before.
    s.window_serial = 0;
    s.keyboard_focus = nullptr;
    s.mouse_capture = nullptr;
    s.mouse_capture_right = false;
    s.menus.clear();
    s.airports.clear();
    s.plugins.clear();
    s.current_plugin = mPluginUnderTest;
    s.pending_host_messages.clear();
    s.graphics_calls.clear();
    s.recording_graphics = false;
    s.gl_surface_width = 0;
    // Zero means that the next context covers the whole screen.
    s.gl_surface_height = 0;
    s.next_texture = 1;
    std::fill(std::begin(s.bound_texture), std::end(s.bound_texture), 0);
    std::fill(std::begin(s.graphics_state), std::end(s.graphics_state), 0);
    s.screen_width = 1920;
    s.screen_height = 1080;
    s.monitors.clear();
    s.mouse_x = s.mouse_y = 0;
    s.camera = XPLMCameraPosition_t{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    s.camera_control = nullptr;
    s.camera_ref = nullptr;
    s.camera_owner = 0;

    // Fresh folders, so that no test sees the files of the one before.
    const fs::path folder = fs::path(process_folder()) / std::to_string(++mResetCount);
    // The folder of the reset before is deleted; the first reset finds nothing to delete, and the
    // error is ignored.
    std::error_code ignored;
    fs::remove_all(fs::path(process_folder()) / std::to_string(mResetCount - 1), ignored);
    s.prefs_folder = with_slash((folder / "Output" / "preferences").string());
    s.aircraft_folder = with_slash((folder / "Aircraft" / "Sample").string());

    // primary() takes the front of the list, so this entry has to go in before any peer. It has no
    // entry points yet; load_plugin or use_entry_points gives it those.
    auto plugin = std::make_unique<Plugin>();
    plugin->id = mPluginUnderTest;
    plugin->peer = false;
    plugin->path = plugin_file_of(s.aircraft_folder);
    s.plugins.push_back(std::move(plugin));

    // click_menu starts from the first menu, so the plug-ins menu has to be the first one made.
    auto plugins_menu = std::make_unique<Menu>();
    plugins_menu->name = "Plugins";
    s.menu_handles.insert(plugins_menu.get());
    s.menus.push_back(std::move(plugins_menu));

    load_catalogue(catalogue_folder());
    HostVersions::apply(s.xplane_version);
    // Checked beforehand because writing to an item that does not exist would leave a line in the
    // fresh log.
    if (has_dataref("sim/time/sim_speed")) {
        Giving frame(mFrameGiver);
        set_number("sim/time/sim_speed", 1.0);
    }
    add_airport("KSEA", "Seattle Tacoma Intl", 47.4490f, -122.3093f, 131.0f);
    add_airport("KBFI", "Boeing Field King Co Intl", 47.5300f, -122.3020f, 6.0f);
    add_airport("EDDF", "Frankfurt Main", 50.0333f, 8.5706f, 111.0f);
    add_airport("LOWW", "Wien Schwechat", 48.1103f, 16.5697f, 183.0f);
    add_airport("EGLL", "London Heathrow", 51.4706f, -0.4619f, 25.0f);
}

// --- configuration ---

void Host::set_versions(int xplane_version, int xplm_version)
{
    state().xplane_version = xplane_version;
    state().xplm_version = xplm_version;
    HostVersions::apply(xplane_version);
    // The newer window functions came with host 11.
    if (xplane_version < 11000) {
        hide_newer_window_functions(true);
    }
}

void Host::hide_symbol(const std::string& name, bool hidden)
{
    if (hidden) {
        state().hidden_symbols.insert(name);
    } else {
        state().hidden_symbols.erase(name);
    }
}

void Host::hide_newer_window_functions(bool hidden)
{
    for (const char* name : mNewerWindowFunctions) {
        hide_symbol(name, hidden);
    }
}

void Host::set_aircraft(const std::string& folder)
{
    State& s = state();
    s.aircraft_folder = with_slash(folder);
    load_aircraft_datarefs(s.aircraft_folder);
    // Values that are no use as propeller data are reported once here, when the aircraft is set,
    // instead of in each frame that reads them.
    for (const char* item : {mPropellerLoadItem, mBladeStationItem, mPropellerInertiaItem}) {
        if (find_active_dataref(item) != nullptr && !RotationModel::valid_propeller_value(get_float(item))) {
            append_log(std::string("stand-in: ") + item +
                       " is not a positive number; the propeller keeps the default\n");
        }
    }
    // A plug-in loaded from a file keeps the path of that file; without one, the path follows the
    // aircraft.
    if (primary().library == nullptr) {
        primary().path = plugin_file_of(s.aircraft_folder);
    }
}

std::string Host::aircraft_folder() const
{
    return state().aircraft_folder;
}

void Host::set_prefs_folder(const std::string& folder)
{
    state().prefs_folder = with_slash(folder);
}

std::string Host::prefs_folder() const
{
    return state().prefs_folder;
}

void Host::set_echo_log(bool echo)
{
    state().echo_log = echo;
}

bool Host::feature_enabled(const std::string& feature) const
{
    return state().features.count(feature) != 0;
}

void Host::set_screen(int width, int height)
{
    state().screen_width = width;
    state().screen_height = height;
    // The drawing surface has the size of the screen or is cut to it, so an existing context is
    // made anew.
    if (GLContext::instance().is_current()) {
        create_surface();
    }
}

void Host::set_monitors(const std::vector<MonitorBounds>& monitors)
{
    state().monitors = monitors;
}

void Host::set_mouse(int x, int y)
{
    state().mouse_x = x;
    state().mouse_y = y;
}

// --- datarefs ---

void Host::define(const std::string& name, DataType type, int size, bool writable, const std::string& needs_override)
{
    define_dataref(name, type, size, writable, 0, needs_override);
}

bool Host::has_dataref(const std::string& name) const
{
    return find_active_dataref(name) != nullptr;
}

bool Host::is_published(const std::string& name) const
{
    // Published means that a plug-in supplies the value through accessors. The host's own models
    // leave such items alone.
    const DataRef* d = find_active_dataref(name);
    return d != nullptr && d->accessor;
}

void Host::set_int(const std::string& name, int value)
{
    // The scalar setters share set_number, which serves whichever type the item has.
    set_number(name, value);
}

void Host::set_float(const std::string& name, float value)
{
    set_number(name, value);
}

void Host::set_double(const std::string& name, double value)
{
    set_number(name, value);
}

bool Host::set_number(const std::string& name, double value)
{
    DataRef* d = host_dataref(name);
    if (d == nullptr) {
        return false;
    }
    if (d->accessor) {
        PluginScope host(0);
        // A published item may offer several number types; each one it offers gets the value,
        // converted to that type.
        if (d->types & xplmType_Int)
            XPLMSetDatai(d, int_value(value));
        if (d->types & xplmType_Float)
            XPLMSetDataf(d, float_value(value));
        if (d->types & xplmType_Double)
            XPLMSetDatad(d, value);
        return true;
    }
    // For an item of the host's own the value is stored in each form, so a read finds it in
    // whichever field the item's type uses.
    d->ivalue = int_value(value);
    d->fvalue = float_value(value);
    d->dvalue = value;
    return true;
}

void Host::set_int_array(const std::string& name, const std::vector<int>& values, int offset)
{
    set_elements(name, values, offset, XPLMSetDatavi);
}

void Host::set_float_array(const std::string& name, const std::vector<float>& values, int offset)
{
    set_elements(name, values, offset, XPLMSetDatavf);
}

void Host::set_bytes(const std::string& name, const std::string& bytes)
{
    DataRef* d = host_dataref(name);
    if (d == nullptr) {
        return;
    }
    if (d->accessor) {
        std::string copy = bytes;
        PluginScope host(0);
        XPLMSetDatab(d, copy.data(), 0, static_cast<int>(copy.size()));
        return;
    }
    // The rest of the buffer is cleared, so the text ends where the new one does.
    std::fill(d->bytes.begin(), d->bytes.end(), 0);
    // A text longer than the buffer is cut to the buffer's size; one that just fills it has no
    // zero at the end.
    std::copy_n(bytes.begin(), std::min(bytes.size(), d->bytes.size()), d->bytes.begin());
}

int Host::get_int(const std::string& name) const
{
    const DataRef* d = find_active_dataref(name);
    // A missing item reads as 0 without a log line. Many callers count on that: a switch or count
    // that a host does not have acts as off or none.
    if (d == nullptr) {
        return 0;
    }
    PluginScope host(0);
    // The integer form is asked first here, while get_double asks for the double first, so an item
    // with several types is read in the form nearest to the answer.
    if (d->types & xplmType_Int)
        return XPLMGetDatai(const_cast<DataRef*>(d));
    if (d->types & xplmType_Float)
        return int_value(XPLMGetDataf(const_cast<DataRef*>(d)));
    if (d->types & xplmType_Double)
        return int_value(XPLMGetDatad(const_cast<DataRef*>(d)));
    return 0;
}

float Host::get_float(const std::string& name) const
{
    return float_value(get_double(name));
}

double Host::get_double(const std::string& name) const
{
    const DataRef* d = find_active_dataref(name);
    if (d == nullptr) {
        return 0.0;
    }
    PluginScope host(0);
    DataRef* ref = const_cast<DataRef*>(d);
    // The widest type first, so that an item offering both double and float does not lose digits.
    if (d->types & xplmType_Double)
        return XPLMGetDatad(ref);
    if (d->types & xplmType_Float)
        return XPLMGetDataf(ref);
    if (d->types & xplmType_Int)
        return XPLMGetDatai(ref);
    return 0.0;
}

std::vector<int> Host::get_int_array(const std::string& name) const
{
    DataRef* d = find_active_dataref(name);
    if (d == nullptr) {
        return {};
    }
    // An item without an integer array is read as floats, each converted. If it has no float array
    // either, the answer is empty.
    if (!(d->types & xplmType_IntArray)) {
        std::vector<int> out;
        for (float f : get_float_array(name)) {
            out.push_back(int_value(f));
        }
        return out;
    }
    PluginScope host(0);
    // With a null buffer the SDK answers the array's length. The second call answers how many
    // elements were copied, which for a published item is up to the plug-in, so the list is cut to
    // that. A negative answer counts as 0.
    std::vector<int> out(static_cast<size_t>(std::max(0, XPLMGetDatavi(d, nullptr, 0, 0))));
    out.resize(static_cast<size_t>(std::max(0, XPLMGetDatavi(d, out.data(), 0, static_cast<int>(out.size())))));
    return out;
}

std::vector<float> Host::get_float_array(const std::string& name) const
{
    DataRef* d = find_active_dataref(name);
    // An integer array is not converted here: the answer is empty, just as for an unknown name.
    // Code that needs both kinds has to ask for the right one.
    if (d == nullptr || !(d->types & xplmType_FloatArray)) {
        return {};
    }
    PluginScope host(0);
    std::vector<float> out(static_cast<size_t>(std::max(0, XPLMGetDatavf(d, nullptr, 0, 0))));
    out.resize(static_cast<size_t>(std::max(0, XPLMGetDatavf(d, out.data(), 0, static_cast<int>(out.size())))));
    return out;
}

std::string Host::get_bytes(const std::string& name) const
{
    DataRef* d = find_active_dataref(name);
    if (d == nullptr || !(d->types & xplmType_Data)) {
        return {};
    }
    PluginScope host(0);
    int size = XPLMGetDatab(d, nullptr, 0, 0);
    std::string out(static_cast<size_t>(std::max(0, size)), '\0');
    out.resize(static_cast<size_t>(std::max(0, XPLMGetDatab(d, out.data(), 0, static_cast<int>(out.size())))));
    // The text ends at its first zero byte. A buffer without one is taken whole, as find then
    // answers npos.
    return out.substr(0, out.find('\0'));
}

std::vector<DataRefInfo> Host::published_datarefs() const
{
    std::vector<DataRefInfo> out;
    for (auto& entry : state().datarefs) {
        const DataRef& d = *entry.second;
        // Leaves out the host's own items and those a plug-in has withdrawn.
        if (!d.accessor || !d.active) {
            continue;
        }
        DataRefInfo info;
        info.name = d.name;
        info.types = d.types;
        info.writable = d.writable;
        info.owner = d.owner;
        // The first type that matches decides how the value is written, so an item offering both
        // int and double shows as an int.
        if (d.types & xplmType_Int)
            info.value = std::to_string(get_int(d.name));
        else if (d.types & (xplmType_Float | xplmType_Double))
            info.value = format_number(get_double(d.name));
        else if (d.types & xplmType_IntArray)
            info.value = format_list(get_int_array(d.name));
        else if (d.types & xplmType_FloatArray)
            info.value = format_list(get_float_array(d.name));
        else if (d.types & xplmType_Data)
            info.value = get_bytes(d.name);
        out.push_back(info);
    }
    return out;
}

// --- commands ---

bool Host::has_command(const std::string& name) const
{
    return state().commands.count(name) != 0;
}

bool Host::command_once(const std::string& name)
{
    // The answer says whether the command exists, not whether a handler did anything with it.
    XPLMCommandRef ref = XPLMFindCommand(name.c_str());
    PluginScope host(0);
    XPLMCommandOnce(ref);
    return ref != nullptr;
}

bool Host::command_begin(const std::string& name)
{
    XPLMCommandRef ref = XPLMFindCommand(name.c_str());
    PluginScope host(0);
    XPLMCommandBegin(ref);
    return ref != nullptr;
}

bool Host::command_end(const std::string& name)
{
    XPLMCommandRef ref = XPLMFindCommand(name.c_str());
    PluginScope host(0);
    XPLMCommandEnd(ref);
    return ref != nullptr;
}

int Host::default_runs(const std::string& name, int phase) const
{
    auto it = state().commands.find(name);
    // The phases are the SDK's begin, continue and end, 0 to 2; anything else counts as no runs.
    if (it == state().commands.end() || phase < 0 || phase > 2) {
        return 0;
    }
    return it->second->default_runs[phase];
}

std::string Host::command_description(const std::string& name) const
{
    auto it = state().commands.find(name);
    return it == state().commands.end() ? std::string() : it->second->description;
}

std::vector<CommandInfo> Host::created_commands() const
{
    std::vector<CommandInfo> out;
    for (auto& entry : state().commands) {
        // A creator of 0 is the host, so this lists the commands plug-ins made.
        if (entry.second->creator != 0) {
            out.push_back(CommandInfo{entry.second->name, entry.second->description, entry.second->creator});
        }
    }
    return out;
}

// --- frames ---

void Host::run_frame(float dt)
{
    State& s = state();
    // Windows destroyed during a frame are kept until the next begins, so a pointer still in use
    // in that frame does not dangle.
    s.destroyed_windows.clear();

    // clocks
    s.elapsed_s += dt;
    ++s.cycle;
    const bool stopped = get_int("sim/time/paused") != 0 || get_int("sim/operation/prefs/replay_mode") != 0;
    // Open while the host writes and closed before plug-in code runs. Otherwise writes made during
    // a plug-in's callbacks could be booked as the frame's.
    std::optional<Giving> frame(std::in_place, mFrameGiver);
    auto advance = [&](const char* name, double wrap) {
        DataRef* d = find_active_dataref(name);
        if (d != nullptr && !d->accessor) {
            double value = get_double(name) + dt;
            // Clocks with a wrap start over at midnight: 86399.9 and a step of 0.2 give about 0.1.
            // A wrap of 0 lets the value grow.
            set_number(name, wrap > 0.0 ? std::fmod(value, wrap) : value);
        }
    };
    if (!stopped) {
        advance("sim/time/total_running_time_sec", 0.0);
        advance("sim/time/total_flight_time_sec", 0.0);
        advance("sim/time/zulu_time_sec", 86400.0);
        advance("sim/time/local_time_sec", 86400.0);
    }
    if (has_dataref("sim/operation/misc/frame_rate_period") && !is_published("sim/operation/misc/frame_rate_period")) {
        set_number("sim/operation/misc/frame_rate_period", dt);
    }
    frame.reset();

    // host messages
    std::vector<Message> messages;
    // The queue is swapped out first, so a message posted while these are delivered waits for the
    // next frame and cannot lengthen this loop.
    messages.swap(s.pending_host_messages);
    for (const Message& m : messages) {
        deliver_message(0, XPLM_NO_PLUGIN_ID, m.message, m.param);
    }

    // The order matters. The air comes before the flight loops so that plug-ins read this frame's
    // values, and the forces are cleared before them so that what they add stands until the next
    // frame. Engines follow, to use the torque, pitch and overrides just written. The gauges copy
    // the engines' results, and the stops are told once the running flags are settled.
    run_air();
    frame.emplace(mFrameGiver);
    take_plugin_forces();
    frame.reset();
    run_flight_loops(dt);
    run_engine_rotation(dt);
    run_gauges();
    tell_engine_stops();

    // held commands
    std::vector<std::string> held;
    // Names are gathered first and looked up again below, because a handler may create commands or
    // let one go while the others are served.
    for (auto& entry : s.commands) {
        if (entry.second->held > 0) {
            held.push_back(entry.first);
        }
    }
    for (const std::string& name : held) {
        auto it = s.commands.find(name);
        if (it != s.commands.end() && it->second->held > 0) {
            PluginScope host(0);
            run_command_phase(*it->second, xplm_CommandContinue);
        }
    }

    // The drawing matrices the host publishes: window pixels, origin lower left.
    frame.emplace(mFrameGiver);
    const float w = static_cast<float>(s.screen_width), h = static_cast<float>(s.screen_height);
    if (DataRef* d = find_active_dataref("sim/graphics/view/viewport"); d && !d->accessor) {
        // Passed as left, bottom, width and height. The three drawing items are each skipped if a
        // plug-in publishes them.
        set_int_array(d->name, {0, 0, s.screen_width, s.screen_height});
    }
    if (DataRef* d = find_active_dataref("sim/graphics/view/modelview_matrix"); d && !d->accessor) {
        set_float_array(d->name, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    }
    if (DataRef* d = find_active_dataref("sim/graphics/view/projection_matrix"); d && !d->accessor) {
        // Column by column, as OpenGL keeps matrices. It maps x from 0 to w onto -1 to 1: with a
        // width of 1920, x = 960 gives 960 * 2 / 1920 - 1 = 0, the middle.
        set_float_array(d->name, {2.0f / w, 0, 0, 0, 0, 2.0f / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1});
    }
    GLContext::instance().begin_frame();
    frame.reset();
    // The 3-D panel is drawn in two passes: the unlit face, then the lit segments.
    for (int pass : {1, 2}) {
        if (DataRef* d = find_active_dataref("sim/graphics/view/panel_render_type"); d && !d->accessor) {
            // Ends before the drawing callbacks run, so that their writes are not booked as the
            // frame's.
            Giving drawing(mFrameGiver);
            set_int(d->name, pass);
        }
        run_draw_phase(xplm_Phase_Gauges);
    }
    // Cleared after the panel passes, so that only texts from the window phase and the windows can
    // be clicked.
    if (s.keeping_drawn_strings) {
        s.drawing_strings.clear();
    }
    run_draw_phase(xplm_Phase_Window);
    draw_windows();
    if (s.keeping_drawn_strings) {
        // The finished list changes places with the one before, so click_text reads a whole frame,
        // not a half-drawn one.
        s.drawn_strings.swap(s.drawing_strings);
    }
    // A finished frame lets the GL library give back what the frame's drawing took.
    GLContext::instance().end_frame();
    run_camera();
}

namespace {

// An item whose override a plug-in holds is the plug-in's: the host's models neither integrate
// nor recompute it, and take it over from where it stands once the override is released.
bool held_by_plugin(const char* name)
{
    // An item without an override item, or one that does not exist, is not held by this rule.
    DataRef* d = find_active_dataref(name);
    return d != nullptr && !d->override_item.empty() && override_set(*d);
}

} // namespace

void Host::run_engine_rotation(float dt)
{
    Giving giving("the rotation model");
    // Nothing turns, burns or charges while paused.
    if (get_int("sim/time/paused") != 0) {
        return;
    }
    // The simulator's engine arrays have 8 places; a larger count is cut to that.
    const int engines = std::min(get_int("sim/aircraft/engine/acf_num_engines"), 8);
    if (engines <= 0) {
        return;
    }
    // Published before the engines step, and read from the same item that gives the rotation model
    // its pitch below.
    run_blade_pitch(engines);
    State& s = state();
    // Without the override the host runs its own engines: its turbines, and its pistons by the
    // throttle while they run. Either way every propeller turns on the rotation model.
    const bool held = get_int("sim/operation/override/override_engines") != 0;
    // With the override set, the turbines are left to the plug-in too, whatever the engine type.
    const bool turbines = !held && run_turbines(engines, dt);
    if (held) {
        // As the simulator does, a change of the master battery switch switches every battery.
        const int master = get_int("sim/cockpit/electrical/battery_on");
        // Acts on a change only. A battery switched off singly stays off until the master switch
        // moves again.
        if (master != s.battery_master) {
            s.battery_master = master;
            set_int_array("sim/cockpit/electrical/battery_array_on", std::vector<int>(8, master != 0 ? 1 : 0));
        }
    }
    // A moved mixture lever moves its engine's mixture.
    follow_mixture_levers(engines);
    // Follows run_turbines, since the shafts are driven by the gas generator speed it has just
    // written.
    if (turbines) {
        run_turbine_shafts(engines, dt);
    }
    // An index beyond the array reads as 0, so an aircraft or host version with shorter arrays
    // needs no checks of its own.
    const auto at = [](const auto& values, int n) { return n < static_cast<int>(values.size()) ? values[n] : 0; };
    const std::vector<int> types = get_int_array("sim/aircraft/prop/acf_en_type");
    // Read after the turbine shafts have stepped, so a host turbine's entry is already this
    // frame's speed.
    std::vector<float> speeds = get_float_array("sim/flightmodel/engine/ENGN_tacrad");
    const std::vector<int> starters = get_int_array("sim/flightmodel2/engines/starter_making_torque");
    const std::vector<float> pitches = get_float_array("sim/flightmodel/engine/POINT_pitch_deg_use");
    const RotationModel::Parameters propeller = RotationModel::with_propeller(
        {get_float(mPropellerLoadItem), get_float(mBladeStationItem), get_float(mPropellerInertiaItem)});
    const float airspeed_ms = RotationModel::gathered_airspeed_ms(
        s.propeller_airspeed_ms, get_float("sim/flightmodel/position/true_airspeed"), dt, propeller);
    // Kept for the next frame: the gathered airspeed starts from the last one.
    s.propeller_airspeed_ms = airspeed_ms;
    speeds.resize(static_cast<std::size_t>(engines), 0.0f);
    // The torque a plug-in holding the engines wrote, or the host's pistons': what they make from
    // the throttle and the outside air. Their items are written element by element in place.
    std::vector<float> torques;
    std::vector<int> running;
    std::vector<float> throttles;
    float outside_inhg = 0.0f;
    PistonOutput::Parameters piston;
    DataRef* piston_items[4] = {nullptr, nullptr, nullptr, nullptr};
    if (held) {
        torques = get_float_array("sim/flightmodel/engine/ENGN_TRQ");
    } else {
        running = get_int_array("sim/flightmodel/engine/ENGN_running");
        // With the throttle override set, the throttle in use is the one a plug-in writes;
        // otherwise it is the pilot's lever.
        throttles = get_float_array(get_int("sim/operation/override/override_throttles") != 0
                                        ? "sim/flightmodel/engine/ENGN_thro_use"
                                        : "sim/flightmodel/engine/ENGN_thro");
        outside_inhg = get_float("sim/weather/barometer_current_inhg");
        // The first engine's maximum power serves each piston engine of the aircraft.
        piston.max_power_w =
            positive_or(at(get_float_array("sim/aircraft/engine/acf_pmax_per_engine"), 0), piston.max_power_w);
        // Looked up once ahead of the loop. The order has to match the outputs array below:
        // torque, manifold pressure, power, fuel flow.
        piston_items[0] = host_dataref("sim/flightmodel/engine/ENGN_TRQ");
        piston_items[1] = host_dataref("sim/flightmodel/engine/ENGN_MPR");
        piston_items[2] = host_dataref("sim/flightmodel/engine/ENGN_power");
        // While a plug-in overrides the fuel flow its slot stays null, and fill_elements passes
        // over it.
        if (!held_by_plugin("sim/flightmodel/engine/ENGN_FF_")) {
            piston_items[3] = host_dataref("sim/flightmodel/engine/ENGN_FF_");
        }
    }
    DataRef* const speed_items[] = {host_dataref("sim/flightmodel/engine/ENGN_tacrad"),
                                    host_dataref("sim/flightmodel/engine/POINT_tacrad"),
                                    host_dataref("sim/flightmodel2/engines/prop_rotation_speed_rad_sec")};
    // The blades' angle of attack, as the host gives it for every element of each propeller: ten
    // along each of four blades, all alike here. Of its many elements only the engines' own change.
    constexpr int mElementsPerPropeller = 40;
    DataRef* const attacks = host_dataref("sim/flightmodel/parts/alpha_el");
    for (int n = 0; n < engines; ++n) {
        const int type = at(types, n);
        const bool host_turbine = !held && (type == 2 || type == 8);
        // With the engines held this is the plug-in's torque. Otherwise the list is empty and
        // gives 0 until the piston model fills it in below.
        float torque = at(torques, n);
        if (!held && !host_turbine) {
            const PistonOutput::Output out =
                PistonOutput::step({at(running, n) != 0, at(throttles, n), outside_inhg, speeds[n]}, piston);
            torque = out.torque_nm;
            const float outputs[] = {out.torque_nm, out.manifold_inhg, out.power_w, out.fuel_flow_kgs};
            // One element at a time, so the entries of turbines and of places without an engine
            // keep their values.
            for (std::size_t i = 0; i < std::size(outputs); ++i) {
                fill_elements(piston_items[i], n, 1, outputs[i]);
            }
        }
        RotationModel::Engine engine{speeds[n], torque, at(starters, n) != 0, at(pitches, n), airspeed_ms};
        // A host turbine's shaft turned its propeller already.
        if (!host_turbine) {
            speeds[n] = RotationModel::step(engine, dt, propeller);
            // The angle of attack below has to use the new speed, not the one the step began with.
            engine.speed_rads = speeds[n];
            for (DataRef* item : speed_items) {
                fill_elements(item, n, 1, speeds[n]);
            }
        }
        // The second engine, n = 1, fills elements 40 to 79.
        fill_elements(attacks, n * mElementsPerPropeller, mElementsPerPropeller,
                     RotationModel::attack_deg(engine, propeller));
    }
    // Last, as these two read what was written above: the fuel flow for the tanks, and the running
    // flags and speeds for the generators.
    drain_tanks(engines, dt);
    run_generators(engines);
}

void Host::run_generators(int engines)
{
    // A generator makes current while its switch is on, it has not failed and its running engine
    // turns it above its cut-in speed (about 480 rpm, above any cranking); the charging ones share
    // the aircraft's own load of some 10 A (radios, lights, the battery's recharge) and what
    // plug-ins add to the bus.
    constexpr float mCutInRads = 50.0f;
    constexpr float mOwnLoadAmps = 10.0f;
    const auto at = [](const auto& values, int n) { return n < static_cast<int>(values.size()) ? values[n] : 0; };
    const std::vector<int> switches = get_int_array("sim/cockpit/electrical/generator_on");
    const std::vector<int> running = get_int_array("sim/flightmodel/engine/ENGN_running");
    const std::vector<float> speeds = get_float_array("sim/flightmodel/engine/ENGN_tacrad");
    std::vector<float> amps = get_float_array("sim/flightmodel/engine/ENGN_gen_amp");
    // An empty list means the host has no such item or a plug-in publishes none of it; there is
    // nothing to write to.
    if (amps.empty()) {
        return;
    }
    // Starts from zero so that a generator that dropped out since the last frame shows no current.
    std::fill(amps.begin(), amps.end(), 0.0f);
    std::vector<int> charging;
    for (int n = 0; n < engines && n < static_cast<int>(amps.size()); ++n) {
        // The first two generators have a failure item here; the others cannot fail. An item
        // counts as failed at 6 and at no other value.
        const char* failure = n == 0 ? "sim/operation/failures/rel_genera0"
            : n == 1                 ? "sim/operation/failures/rel_genera1"
                                     : nullptr;
        const bool failed = failure != nullptr && get_int(failure) == 6;
        if (at(switches, n) != 0 && !failed && at(running, n) != 0 && at(speeds, n) > mCutInRads) {
            charging.push_back(n);
        }
    }
    float load = mOwnLoadAmps;
    for (const char* bus : {"sim/cockpit2/electrical/bus_load_amps", "sim/cockpit2/electrical/plugin_bus_load_amps"}) {
        for (float value : get_float_array(bus)) {
            // Negative or non-finite values from a plug-in count as no load, so one bad entry
            // cannot spoil the sum.
            load += std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
        }
    }
    for (int n : charging) {
        // With 20 A on the buses beside the aircraft's own 10 A, two charging generators show 15 A
        // each. With none charging the loop does not run, so there is no division by zero.
        amps[static_cast<std::size_t>(n)] = load / static_cast<float>(charging.size());
    }
    set_float_array("sim/flightmodel/engine/ENGN_gen_amp", amps);
}

void Host::follow_mixture_levers(int engines)
{
    State& s = state();
    std::vector<float> levers = get_float_array("sim/cockpit2/engine/actuators/mixture_ratio");
    levers.resize(static_cast<std::size_t>(engines), 0.0f);
    // reset empties this list and the missing entries count as 0, so a lever already forward in
    // the first frame is seen as moved and sets its mixture.
    s.mixture_levers.resize(levers.size(), 0.0f);
    std::vector<float> mixtures = get_float_array("sim/flightmodel/engine/ENGN_mixt");
    mixtures.resize(levers.size(), 0.0f);
    if (levers != s.mixture_levers) {
        for (std::size_t n = 0; n < levers.size(); ++n) {
            // A mixture a plug-in wrote directly stands until the pilot moves that engine's lever;
            // the levers of other engines do not disturb it.
            if (levers[n] != s.mixture_levers[n]) {
                mixtures[n] = levers[n];
            }
        }
        s.mixture_levers = levers;
        set_float_array("sim/flightmodel/engine/ENGN_mixt", mixtures);
    }
}

void Host::drain_tanks(int engines, float dt)
{
    // The engines' fuel flow (kg/s) drains the tanks that hold fuel, shared evenly.
    const auto at = [](const auto& values, int n) { return n < static_cast<int>(values.size()) ? values[n] : 0; };
    const std::vector<float> flows = get_float_array("sim/flightmodel/engine/ENGN_FF_");
    float burnt = 0.0f;
    for (int n = 0; n < engines; ++n) {
        // Kilograms burnt in this frame. A negative flow adds no fuel.
        burnt += std::max(0.0f, at(flows, n)) * dt;
    }
    std::vector<float> tanks = get_float_array("sim/flightmodel/weight/m_fuel");
    // The tank count is held between 0 and the array's length, so the loops below stay inside it.
    const int count =
        std::min(std::max(get_int("sim/aircraft/overflow/acf_num_tanks"), 0), static_cast<int>(tanks.size()));
    int holding = 0;
    for (int t = 0; t < count; ++t) {
        holding += tanks[t] > 0.0f ? 1 : 0;
    }
    if (burnt > 0.0f && holding > 0) {
        for (int t = 0; t < count; ++t) {
            // With 0.02 kg burnt and two tanks holding fuel each gives 0.01 kg. A tank with less
            // than its share ends at 0, and the rest of the share is not taken from the others.
            tanks[t] = tanks[t] > 0.0f ? std::max(0.0f, tanks[t] - burnt / holding) : tanks[t];
        }
        set_float_array("sim/flightmodel/weight/m_fuel", tanks);
    }
}

void Host::run_blade_pitch(int engines)
{
    // The blades stand at the pitch the rotation model turns them at: the one a plug-in
    // writes, or its own.
    std::vector<float> pitches = get_float_array("sim/flightmodel/engine/POINT_pitch_deg_use");
    // Cut or filled up to the engine count, so the write below leaves the places beyond the
    // engines as they are.
    pitches.resize(static_cast<std::size_t>(engines), 0.0f);
    for (float& pitch : pitches) {
        pitch = RotationModel::blade_pitch_deg(pitch);
    }
    set_float_array("sim/flightmodel2/engines/prop_pitch_deg", pitches);
}

namespace {

const char* const mElevation = "sim/flightmodel/position/elevation";

// Runs in step with the values array in run_air, item by item. The static_assert there compares
// the lengths but not the order, so a new item has to go in at the same place in both.
const char* const mAirItems[] = {
    mElevation,
    "sim/weather/barometer_current_inhg",
    "sim/weather/temperature_ambient_c",
    "sim/weather/rho",
    "sim/weather/sigma",
    "sim/weather/speed_sound_ms",
    "sim/flightmodel/position/true_airspeed",
    "sim/flightmodel2/misc/yaw_string_airspeed",
    "sim/cockpit2/gauges/indicators/airspeed_kts_pilot",
    "sim/cockpit2/gauges/indicators/airspeed_kts_copilot",
    "sim/cockpit2/gauges/indicators/altitude_ft_pilot",
    "sim/cockpit2/gauges/indicators/altitude_ft_copilot",
    "sim/cockpit2/gauges/indicators/altitude_ft_stby",
    "sim/cockpit2/gauges/indicators/vvi_fpm_pilot",
    "sim/cockpit2/gauges/indicators/vvi_fpm_copilot",
    // The cabin as an unpressurised one; the item named in metres holds feet, as on host 12.
    "sim/cockpit2/pressurization/indicators/cabin_altitude_ft",
    "sim/cockpit/pressure/cabin_altitude_actual_m_msl",
};

} // namespace

namespace {

// What a scenario sets to fly the aircraft that only an engine's thrust gives: the height, the
// climb and the air over the wings. A ground speed stands, as a tow or a push moves the aircraft.
const char* const mMovingItems[] = {
    "sim/flightmodel/position/y_agl",
    "sim/flightmodel/position/indicated_airspeed",
    "sim/flightmodel/position/vh_ind_fpm",
    "sim/flightmodel/failures/onground_any",
};

// The forces and moments plug-ins add to, which a host's flight model takes every frame.
const char* const mPluginForces[] = {
    "sim/flightmodel/forces/faxil_plug_acf", "sim/flightmodel/forces/fnrml_plug_acf",
    "sim/flightmodel/forces/L_plug_acf",     "sim/flightmodel/forces/M_plug_acf",
    "sim/flightmodel/forces/N_plug_acf",
};

} // namespace

void Host::tell_engine_stops()
{
    // A stop the pilot's shutdown on the ground does not explain is worth a line: a day's
    // summary names it.
    State& s = state();
    const int engines = std::clamp(get_int("sim/aircraft/engine/acf_num_engines"), 0, 8);
    const std::vector<int> running = get_int_array("sim/flightmodel/engine/ENGN_running");
    for (int e = 0; e < engines && e < static_cast<int>(running.size()); ++e) {
        const bool on = running[static_cast<std::size_t>(e)] != 0;
        // Compares with the frame before, so a stop is told once. An engine that was not running
        // at the start gives no line.
        const bool stopped = s.engines_running[static_cast<std::size_t>(e)] && !on;
        s.engines_running[static_cast<std::size_t>(e)] = on;
        if (!stopped) {
            continue;
        }
        // Anything but a set ground flag counts as flight, an item that does not exist included.
        const bool in_flight = get_int("sim/flightmodel/failures/onground_any") == 0;
        const int tanks = std::clamp(get_int("sim/aircraft/overflow/acf_num_tanks"), 0, 9);
        const std::vector<float> fuel = get_float_array("sim/flightmodel/weight/m_fuel");
        double kg = 0.0;
        // A tank count of 0 takes in every element of the fuel array, so an aircraft without that
        // item does not look dry.
        for (std::size_t t = 0; t < fuel.size() && (tanks == 0 || t < static_cast<std::size_t>(tanks)); ++t) {
            kg += std::max(0.0f, fuel[t]);
        }
        // Less than 50 g left counts as empty.
        const bool dry = kg < 0.05;
        // Standing on the ground with fuel left, a stop is taken for an ordinary shutdown.
        if (!in_flight && !dry) {
            continue;
        }
        char line[160];
        // For the first engine this reads like "engine 1 stopped in flight at 120 s: tanks empty";
        // otherwise the fuel left is added below.
        std::snprintf(line, sizeof line, "stand-in: engine %d stopped %s at %.0f s: %s", e + 1,
                      in_flight ? "in flight" : "on the ground", s.elapsed_s, dry ? "tanks empty" : "");
        std::string text = line;
        if (!dry) {
            char left[64];
            std::snprintf(left, sizeof left, "%.1f kg in the tanks", kg);
            text += left;
        }
        append_log(text + "\n");
    }
}

void Host::hold_parked_aircraft()
{
    // An aircraft with engines that stands on the ground at the first frame stays on the ground,
    // in still air, until one of its engines has run: the host gives no take-off, climb or
    // cruise to an aircraft whose engines make no thrust, whatever a scenario sets.
    State& s = state();
    const int engines = std::min(get_int("sim/aircraft/engine/acf_num_engines"), 8);
    // run_air calls this before it sets air_started, so the values are taken in the first frame
    // after a reset and at no later time. An empty list means the aircraft is not held.
    if (!s.air_started) {
        s.parked_values.clear();
        if (engines > 0 && get_int("sim/flightmodel/failures/onground_any") != 0) {
            for (const char* name : mMovingItems) {
                // A missing item gets a 0 to keep its place, as the two lists are matched by index
                // below.
                s.parked_values.push_back(has_dataref(name) ? get_double(name) : 0.0);
            }
        }
    }
    if (s.parked_values.empty()) {
        return;
    }
    const std::vector<int> running = get_int_array("sim/flightmodel/engine/ENGN_running");
    const auto counted = static_cast<std::ptrdiff_t>(
        std::min<std::size_t>(running.size(), static_cast<std::size_t>(std::max(engines, 0))));
    // One running engine lifts the hold for good: the list is not filled again until a reset, even
    // if the engine stops.
    if (std::any_of(running.begin(), running.begin() + counted, [](int on) { return on != 0; })) {
        s.parked_values.clear();
        return;
    }
    for (std::size_t i = 0; i < std::size(mMovingItems); ++i) {
        const char* name = mMovingItems[i];
        if (has_dataref(name) && get_double(name) != s.parked_values[i]) {
            // Said once per reset, although a scenario may push against the hold in every frame.
            if (!s.parked_told) {
                s.parked_told = true;
                append_log("stand-in: no engine has run, so the aircraft stays parked: " + std::string(name) +
                           " and the rest of its flight wait for an engine\n");
            }
            set_number(name, s.parked_values[i]);
        }
    }
}

void Host::take_plugin_forces()
{
    // Plug-ins add their forces to what the host holds; its flight model takes them every frame,
    // so that each frame's hold only what was added in it.
    for (const char* name : mPluginForces) {
        DataRef* d = find_active_dataref(name);
        // Skipping items at zero spares a write and an entry in the giver's list in frames without
        // plug-in forces.
        if (d != nullptr && !d->accessor && d->fvalue != 0.0f) {
            set_number(name, 0.0);
        }
    }
}

std::vector<std::string> Host::air_items()
{
    return std::vector<std::string>(std::begin(mAirItems), std::end(mAirItems));
}

void Host::run_air()
{
    Giving giving("the air");
    State& s = state();
    // Must come first: it puts a parked aircraft's height and speed back before they are read
    // below.
    hold_parked_aircraft();
    const double height_m = get_double("sim/flightmodel/position/y_agl");
    if (!s.air_started) {
        // Parked where the first frame finds the aircraft: the field lies below it.
        s.air_started = true;
        // With an elevation of 131 m and 0 m above ground, the field lies at 131 m; at 500 m above
        // ground later, the aircraft is at 631 m.
        s.field_elevation_m = get_double(mElevation) - height_m;
    }
    Air::Day day;
    // Without such an item the Day keeps its own default; get_float would answer 0 here, which is
    // no usable pressure.
    if (has_dataref("sim/weather/barometer_sealevel_inhg")) {
        day.sea_level_inhg = get_float("sim/weather/barometer_sealevel_inhg");
    }
    if (has_dataref("sim/weather/temperature_sealevel_c")) {
        day.sea_level_c = get_float("sim/weather/temperature_sealevel_c");
    }
    // Whoever holds the elevation decides where the air is taken.
    const auto held_by_others = [&s](const std::string& name, bool nonzero_at_start) {
        // Once an item is found in other hands it stays there until the reset, even if its value
        // later equals the model's.
        if (s.air_held.count(name) != 0) {
            return true;
        }
        const double now = Host::get().get_double(name);
        auto written = s.air_written.find(name);
        // An item not written by the model yet is someone else's if it must start at zero and does
        // not. After that, any value other than the one last written shows another hand.
        if (written == s.air_written.end() ? nonzero_at_start && now != 0.0 : now != written->second) {
            s.air_held.insert(name);
            return true;
        }
        return false;
    };
    // The elevation is asked with false because it is rightly nonzero before the first write; only
    // a later change shows that someone moved the aircraft.
    const double elevation_m = has_dataref(mElevation) && held_by_others(mElevation, false)
        ? get_double(mElevation)
        : s.field_elevation_m + height_m;
    const Air::Point air = Air::at(day, elevation_m);
    const float indicated_kt = get_float("sim/flightmodel/position/indicated_airspeed");
    const float altitude_ft = static_cast<float>(elevation_m / 0.3048);
    const float vertical_fpm = get_float("sim/flightmodel/position/vh_ind_fpm");
    // Same order as mAirItems.
    const double values[] = {
        elevation_m,
        air.pressure_inhg,
        air.temperature_c,
        air.rho_kgm3,
        air.sigma,
        air.speed_sound_ms,
        Air::true_airspeed_ms(indicated_kt, air.sigma),
        indicated_kt,
        indicated_kt,
        indicated_kt,
        altitude_ft,
        altitude_ft,
        altitude_ft,
        vertical_fpm,
        vertical_fpm,
        altitude_ft,
        altitude_ft,
    };
    static_assert(std::size(values) == std::size(mAirItems), "one value per item");
    for (std::size_t i = 0; i < std::size(mAirItems); ++i) {
        const std::string name = mAirItems[i];
        const DataRef* d = find_active_dataref(name);
        // Published items and those already in other hands are left alone.
        if (d == nullptr || d->accessor || s.air_held.count(name) != 0) {
            continue;
        }
        // An item someone else wrote keeps their value: a scenario's or test's own air.
        if (held_by_others(name, name != mElevation)) {
            continue;
        }
        set_number(name, values[i]);
        // Read back instead of keeping the computed double. A float item stores a rounded value,
        // and comparing it with the unrounded one next frame would look like someone else's write.
        s.air_written[name] = get_double(name);
    }
}

void Host::run_gauges()
{
    Giving giving("the gauges");
    const auto mirror = [this](const char* gauge, const char* source, float factor) {
        const DataRef* d = find_active_dataref(gauge);
        // Without the source the gauge keeps its value; an empty list would say nothing anyway.
        if (d == nullptr || d->accessor || !has_dataref(source)) {
            return;
        }
        std::vector<float> values = get_float_array(source);
        for (float& value : values) {
            value *= factor;
        }
        set_float_array(gauge, values);
    };
    mirror("sim/cockpit2/fuel/fuel_quantity", "sim/flightmodel/weight/m_fuel", 1.0f);
    // From radians per second to turns per minute: about 251.3 rad/s reads 2400 rpm.
    mirror("sim/cockpit2/engine/indicators/engine_speed_rpm", "sim/flightmodel/engine/ENGN_tacrad",
           60.0f / 6.2831853f);
    mirror("sim/cockpit2/engine/indicators/EGT_deg_C", "sim/flightmodel/engine/ENGN_EGT_c", 1.0f);
    mirror("sim/cockpit2/engine/indicators/power_watts", "sim/flightmodel/engine/ENGN_power", 1.0f);
    // All wheels on the ground with any of them, as the stand-in has no single wheels.
    if (DataRef* all = find_active_dataref("sim/flightmodel/failures/onground_all"); all && !all->accessor) {
        set_number(all->name, get_int("sim/flightmodel/failures/onground_any"));
    }
}

std::map<std::string, std::set<std::string>> Host::given_items() const
{
    return state().given;
}

bool Host::run_turbines(int engines, float dt)
{
    // Steps the gas generators of the host's own turbines and answers whether there are any, which
    // tells the caller to step the shafts as well.
    const std::vector<int> types = get_int_array("sim/aircraft/prop/acf_en_type");
    const auto at = [](const auto& values, int n) { return n < static_cast<int>(values.size()) ? values[n] : 0; };
    // An aircraft of pistons has nothing here, so that the host's pistons cost what a plug-in's do.
    bool turbines = false;
    for (int n = 0; n < engines; ++n) {
        turbines = turbines || at(types, n) == 2 || at(types, n) == 8;
    }
    if (!turbines) {
        return false;
    }
    // Starters crank while their command is held down, so its hold count is read, not a switch.
    const auto held = [this](const std::string& name) {
        auto it = state().commands.find(name);
        return it != state().commands.end() && it->second->held > 0;
    };
    std::vector<float> n1 = get_float_array("sim/flightmodel/engine/ENGN_N1_");
    std::vector<float> itt = get_float_array("sim/flightmodel/engine/ENGN_ITT_c");
    std::vector<int> running = get_int_array("sim/flightmodel/engine/ENGN_running");
    std::vector<int> starters = get_int_array("sim/flightmodel2/engines/starter_is_running");
    const std::vector<float> levers = get_float_array("sim/cockpit2/engine/actuators/mixture_ratio");
    const bool throttles_overridden = get_int("sim/operation/override/override_throttles") != 0;
    const std::vector<float> throttles = get_float_array(throttles_overridden ? "sim/flightmodel/engine/ENGN_thro_use"
                                                                              : "sim/flightmodel/engine/ENGN_thro");
    // The starters draw on the first bus, or on the first battery while it is on and charged.
    const bool powered = at(get_float_array("sim/cockpit2/electrical/bus_volts"), 0) > 0.0f ||
        (at(get_int_array("sim/cockpit/electrical/battery_array_on"), 0) != 0 &&
         at(get_float_array("sim/cockpit/electrical/battery_charge_watt_hr"), 0) > 0.0f);
    const std::vector<float> tanks = get_float_array("sim/flightmodel/weight/m_fuel");
    const int tank_count = std::min(get_int("sim/aircraft/overflow/acf_num_tanks"), static_cast<int>(tanks.size()));
    // A negative tank count is taken as 0, which makes the range empty and the answer "no fuel".
    const bool fuel_in_tanks =
        std::any_of(tanks.begin(), tanks.begin() + std::max(0, tank_count), [](float kg) { return kg > 0.0f; });
    const float low_idle = get_float("sim/aircraft2/engine/low_idle_ratio");
    const float high_idle = get_float("sim/aircraft2/engine/high_idle_ratio");
    const float oat_c = get_float("sim/weather/temperature_ambient_c");
    for (auto* values : {&n1, &itt}) {
        // Eight places, the most engines the caller passes, so that indexing by engine number
        // stays in range when a host's array is shorter or missing.
        values->resize(8, 0.0f);
    }
    running.resize(8, 0);
    starters.resize(8, 0);
    bool any = false;
    for (int n = 0; n < engines; ++n) {
        const int type = at(types, n);
        if (type != 2 && type != 8) { // free and fixed turbines
            continue;
        }
        any = true;
        // The common command cranks each turbine; the numbered ones serve the first two engines.
        // Without electrical power none of them does.
        const bool cranking = powered &&
            (held("sim/engines/engage_starters") ||
             (n < 2 && held(n == 0 ? "sim/starters/engage_starter_1" : "sim/starters/engage_starter_2")));
        const float lever = at(levers, n);
        const RotationModel::Turbine turbine{n1[n],
                                             itt[n],
                                             running[n] != 0,
                                             cranking,
                                             fuel_in_tanks && RotationModel::fuel_on(lever),
                                             RotationModel::idle_ratio(lever, low_idle, high_idle),
                                             at(throttles, n),
                                             oat_c};
        const RotationModel::Turbine next = RotationModel::step_turbine(turbine, dt);
        // The entries of engines that are not turbines go back as they were read.
        n1[n] = next.n1_pct;
        itt[n] = next.itt_c;
        running[n] = next.running ? 1 : 0;
        starters[n] = cranking ? 1 : 0;
    }
    if (any) {
        set_float_array("sim/flightmodel/engine/ENGN_N1_", n1);
        // An overridden temperature stays as the plug-in wrote it, and the next step starts from
        // there.
        if (!held_by_plugin("sim/flightmodel/engine/ENGN_ITT_c")) {
            set_float_array("sim/flightmodel/engine/ENGN_ITT_c", itt);
        }
        set_int_array("sim/flightmodel/engine/ENGN_running", running);
        // A host before 11 has no such item.
        if (has_dataref("sim/flightmodel2/engines/starter_is_running")) {
            set_int_array("sim/flightmodel2/engines/starter_is_running", starters);
        }
    }
    return any;
}

// Turns each host turbine's propeller shaft from the state run_turbines left behind, and writes
// speed, torque, power, fuel flow and N2.
void Host::run_turbine_shafts(int engines, float dt)
{
    const std::vector<int> types = get_int_array("sim/aircraft/prop/acf_en_type");
    const auto at = [](const auto& values, int n) { return n < static_cast<int>(values.size()) ? values[n] : 0; };
    const std::vector<float> n1 = get_float_array("sim/flightmodel/engine/ENGN_N1_");
    const std::vector<int> running = get_int_array("sim/flightmodel/engine/ENGN_running");
    const std::vector<float> levers = get_float_array("sim/cockpit2/engine/actuators/prop_rotation_speed_rad_sec");
    const std::vector<float> powers = get_float_array("sim/aircraft/engine/acf_pmax_per_engine");
    // A plug-in that holds the pitch turns the blades; the host's governor turns them no finer than its stop.
    const bool pitch_given = get_int("sim/operation/override/override_prop_pitch") != 0;
    const std::vector<float> pitches = get_float_array(pitch_given ? "sim/flightmodel/engine/POINT_pitch_deg_use"
                                                                   : "sim/aircraft/prop/acf_min_pitch");
    // A missing density ratio would read as 0, no air at all; 1 is the sea-level value.
    const float sigma = has_dataref("sim/weather/sigma") ? get_float("sim/weather/sigma") : 1.0f;
    const float min_governed = get_float("sim/aircraft/controls/acf_RSC_mingov_prp");
    const float redline = get_float("sim/aircraft/controls/acf_RSC_redline_prp");
    std::vector<float> speeds = get_float_array("sim/flightmodel2/engines/prop_rotation_speed_rad_sec");
    std::vector<float> torques = get_float_array("sim/flightmodel/engine/ENGN_TRQ");
    std::vector<float> flows = get_float_array("sim/flightmodel/engine/ENGN_FF_");
    std::vector<float> shaft_powers = get_float_array("sim/flightmodel/engine/ENGN_power");
    std::vector<float> n2 = get_float_array("sim/flightmodel/engine/ENGN_N2_");
    // Made eight long for the same reason as in run_turbines: they are indexed by engine number
    // without a check.
    for (auto* values : {&speeds, &torques, &flows, &shaft_powers, &n2}) {
        values->resize(8, 0.0f);
    }
    for (int n = 0; n < engines; ++n) {
        const int type = at(types, n);
        if (type != 2 && type != 8) {
            continue;
        }
        const TurbineOutput::Shaft shaft{at(n1, n),   at(running, n) != 0, sigma,       speeds[n], at(levers, n),
                                         min_governed, redline,             pitch_given, at(pitches, n)};
        const TurbineOutput::Output out =
            TurbineOutput::step(shaft, dt, TurbineOutput::with_max_power(at(powers, n)));
        speeds[n] = out.propeller_rads;
        torques[n] = out.torque_nm;
        flows[n] = out.fuel_flow_kgs;
        shaft_powers[n] = out.power_w;
        n2[n] = out.n2_pct;
    }
    // The three speed items are kept alike, as readers differ in which one they use.
    // run_engine_rotation reads the first right after this.
    set_float_array("sim/flightmodel/engine/ENGN_tacrad", speeds);
    set_float_array("sim/flightmodel/engine/POINT_tacrad", speeds);
    set_float_array("sim/flightmodel2/engines/prop_rotation_speed_rad_sec", speeds);
    set_float_array("sim/flightmodel/engine/ENGN_TRQ", torques);
    set_float_array("sim/flightmodel/engine/ENGN_power", shaft_powers);
    set_float_array("sim/flightmodel/engine/ENGN_N2_", n2);
    if (!held_by_plugin("sim/flightmodel/engine/ENGN_FF_")) {
        set_float_array("sim/flightmodel/engine/ENGN_FF_", flows);
    }
}

void Host::run_frames(int count, float dt)
{
    for (int i = 0; i < count; ++i) {
        run_frame(dt);
    }
}

void Host::run_seconds(double seconds, float dt)
{
    // A step of zero or less would not reach the end.
    if (dt <= 0.0f) {
        return;
    }
    // Rounds up to whole frames. As a float 0.04 is slightly too small, so 1 s divided by it is
    // about 25.0000006; the margin keeps that at 25 frames instead of 26.
    run_frames(static_cast<int>(std::ceil(seconds / dt - 1e-6)), dt);
}

double Host::elapsed_time() const
{
    return state().elapsed_s;
}

int Host::cycle_number() const
{
    return state().cycle;
}

void Host::pause(bool paused)
{
    // Defines the item if the host's catalogue lacks it, so that run_frame, which reads the same
    // name, sees the pause.
    if (!has_dataref("sim/time/paused")) {
        define("sim/time/paused", DataType::Int, 1, true);
    }
    set_number("sim/time/paused", paused ? 1 : 0);
}

void Host::replay(bool replay)
{
    if (!has_dataref("sim/operation/prefs/replay_mode")) {
        // As in pause: run_frame stops the simulator's clocks by this item.
        define("sim/operation/prefs/replay_mode", DataType::Int, 1, true);
    }
    set_number("sim/operation/prefs/replay_mode", replay ? 1 : 0);
}

// --- messages and plug-ins ---

void Host::post_host_message(int message, void* param)
{
    // Delivered at the start of the next frame, in the order posted and from the host, id 0.
    // send_message delivers at once.
    state().pending_host_messages.push_back(Message{0, message, param});
}

void Host::send_message(XPLMPluginID from, XPLMPluginID to, int message, void* param)
{
    deliver_message(from, to, message, param);
}

XPLMPluginID Host::add_peer(const std::string& name, const std::string& signature, bool enabled)
{
    // One above the highest id in use, so ids stay distinct whatever order plug-ins were added in.
    XPLMPluginID id = mPluginUnderTest;
    for (auto& p : state().plugins) {
        id = std::max(id, p->id);
    }
    auto peer = std::make_unique<Plugin>();
    peer->id = id + 1;
    peer->name = name;
    peer->signature = signature;
    peer->description = name;
    peer->path = "/stand-in/plugins/" + name + "/64/lin.xpl";
    peer->enabled = enabled;
    // Peers have no code to start: they count as started, and the enabled flag is the caller's
    // choice.
    peer->started = true;
    state().plugins.push_back(std::move(peer));
    return id + 1;
}

void Host::set_refuses_enable(XPLMPluginID peer, bool refuses)
{
    // Applies to peers alone; the plug-in under test answers for itself through its entry points.
    if (Plugin* p = plugin_of(peer); p && p->peer) {
        p->refuse_enable = refuses;
    }
}

void Host::set_peer_receiver(XPLMPluginID peer, std::function<void(XPLMPluginID, int, void*)> receiver)
{
    if (Plugin* p = plugin_of(peer); p && p->peer) {
        p->on_message = std::move(receiver);
    }
}

std::vector<ReceivedMessage> Host::inbox(XPLMPluginID peer) const
{
    Plugin* p = plugin_of(peer);
    return p ? p->inbox : std::vector<ReceivedMessage>{};
}

bool Host::is_enabled(XPLMPluginID id) const
{
    Plugin* p = plugin_of(id);
    return p != nullptr && p->enabled;
}

void Host::use_entry_points(const PluginEntryPoints& entry)
{
    // Stops with the old entry points before they are replaced, or the running plug-in's own stop
    // function would be lost.
    stop_plugin();
    primary().entry = entry;
}

bool Host::load_plugin(const std::string& path, std::string* error)
{
    auto fail = [error](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    stop_plugin();
    // RTLD_NOW resolves every symbol at load, so a missing one shows up here as an error and not
    // in the middle of a run. RTLD_LOCAL keeps the plug-in's symbols from being used by libraries
    // loaded later.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = ::dlerror();
        return fail(why ? why : "cannot load " + path);
    }
    PluginEntryPoints entry;
    entry.start = reinterpret_cast<decltype(entry.start)>(::dlsym(library, "XPluginStart"));
    entry.stop = reinterpret_cast<decltype(entry.stop)>(::dlsym(library, "XPluginStop"));
    entry.enable = reinterpret_cast<decltype(entry.enable)>(::dlsym(library, "XPluginEnable"));
    entry.disable = reinterpret_cast<decltype(entry.disable)>(::dlsym(library, "XPluginDisable"));
    entry.receive = reinterpret_cast<decltype(entry.receive)>(::dlsym(library, "XPluginReceiveMessage"));
    // All five have to be there: the host calls them without asking again which ones exist.
    if (!entry.start || !entry.stop || !entry.enable || !entry.disable || !entry.receive) {
        ::dlclose(library);
        return fail(path + " lacks one of the five XPlugin entry points");
    }
    // The record changes after each check has passed, so a failed load leaves the stopped
    // plug-in's record without half of a new one. Starting is left to start_plugin.
    Plugin& p = primary();
    p.entry = entry;
    p.library = library;
    p.path = fs::absolute(path).lexically_normal().string();
    return true;
}

bool Host::start_plugin()
{
    Plugin& p = primary();
    // A second call does nothing and answers true.
    if (p.started) {
        return true;
    }
    if (p.entry.start == nullptr) {
        return false;
    }
    // The SDK gives a plug-in three buffers of 256 characters. They start zeroed, and the last
    // byte is set to zero afterwards in case the plug-in filled one to the end.
    char name[256] = {0}, signature[256] = {0}, description[256] = {0};
    int result;
    {
        // Callbacks, windows and datarefs registered during the start are put down to the plug-in,
        // which is how forget_owned_by finds them later.
        PluginScope scope(p.id);
        result = p.entry.start(name, signature, description);
    }
    name[255] = signature[255] = description[255] = '\0';
    p.name = name;
    p.signature = signature;
    p.description = description;
    // A plug-in answers 0 to decline the start; it then does not count as started, and stop_plugin
    // will not call its stop function.
    p.started = result != 0;
    return p.started;
}

bool Host::enable_plugin()
{
    PluginScope host(0);
    return XPLMEnablePlugin(mPluginUnderTest) != 0;
}

void Host::disable_plugin()
{
    PluginScope host(0);
    XPLMDisablePlugin(mPluginUnderTest);
}

void Host::stop_plugin()
{
    Plugin& p = primary();
    // The order is fixed: disable, stop, drop what is left, and close the library last, since each
    // earlier step may still run code in it.
    if (p.started) {
        disable_plugin();
        {
            PluginScope scope(p.id);
            p.entry.stop();
        }
        p.started = false;
        forget_owned_by(p.id);
    }
    if (p.library != nullptr) {
        ::dlclose(p.library);
        p.library = nullptr;
        // The pointers led into the closed library. Entry points given by use_entry_points have no
        // library and stay, so such a plug-in can be started again.
        p.entry = PluginEntryPoints{};
        p.path = plugin_file_of(state().aircraft_folder);
    }
}

std::string Host::plugin_name() const
{
    return primary().name;
}

std::string Host::plugin_signature() const
{
    return primary().signature;
}

std::string Host::plugin_description() const
{
    return primary().description;
}

XPLMPluginID Host::calling_plugin() const
{
    return state().current_plugin;
}

// --- windows ---

bool Host::window_info(XPLMWindowID id, WindowInfo& out) const
{
    Window* w = window_of(id);
    // An unknown or destroyed window answers false and leaves out untouched.
    if (w == nullptr) {
        return false;
    }
    out = WindowInfo{};
    out.id = w;
    out.struct_size = w->struct_size;
    out.left = w->left;
    out.top = w->top;
    out.right = w->right;
    out.bottom = w->bottom;
    out.visible = w->visible;
    out.layer = w->layer;
    out.decoration = w->decoration;
    std::copy(std::begin(w->gravity), std::end(w->gravity), out.gravity);
    out.has_limits = w->has_limits;
    std::copy(std::begin(w->limits), std::end(w->limits), out.limits);
    out.title = w->title;
    out.positioning = w->positioning;
    out.positioning_monitor = w->positioning_monitor;
    out.popped_out = w->popped_out;
    out.in_front = XPLMIsWindowInFront(w) != 0;
    out.focused = state().keyboard_focus == w;
    return true;
}

std::vector<WindowInfo> Host::windows() const
{
    std::vector<WindowInfo> out;
    for (auto& w : state().windows) {
        WindowInfo info;
        window_info(w.get(), info);
        out.push_back(info);
    }
    return out;
}

XPLMWindowID Host::find_window(const std::string& title) const
{
    for (auto& w : state().windows) {
        // If several windows share the title, the one furthest back in the stacking order is
        // found.
        if (w->title == title) {
            return w.get();
        }
    }
    return nullptr;
}

XPLMWindowID Host::keyboard_focus() const
{
    return state().keyboard_focus;
}

bool Host::mouse_down(int x, int y, bool right)
{
    set_mouse(x, y);
    for (Window* w : front_to_back()) {
        // Windows without a handler for this button let the click through to the one behind. The
        // first test guards against a window that an earlier handler in this loop destroyed.
        if (window_of(w) == nullptr || !contains(*w, x, y) || click_function(*w, right) == nullptr) {
            continue;
        }
        const int taken = call_click(w, right, x, y, xplm_MouseDown);
        // A handler that answers 0 declines the click, and the next window behind gets its chance.
        if (taken) {
            // The handler may have closed its own window; then the click counts as taken, but
            // nothing captures the mouse.
            if (window_of(w) != nullptr) {
                state().mouse_capture = w;
                state().mouse_capture_right = right;
            }
            return true;
        }
    }
    return false;
}

bool Host::mouse_drag(int x, int y)
{
    set_mouse(x, y);
    // Drags go to the window that took the press, even when the pointer has left it.
    Window* w = window_of(state().mouse_capture);
    if (w == nullptr) {
        return false;
    }
    call_click(w, state().mouse_capture_right, x, y, xplm_MouseDrag);
    return true;
}

bool Host::mouse_up(int x, int y)
{
    set_mouse(x, y);
    Window* w = window_of(state().mouse_capture);
    const bool right = state().mouse_capture_right;
    // Let go before the handler runs, and also when the window is gone, so that no later drag
    // finds an old capture.
    state().mouse_capture = nullptr;
    if (w == nullptr) {
        return false;
    }
    call_click(w, right, x, y, xplm_MouseUp);
    return true;
}

bool Host::click(int x, int y, bool right)
{
    if (!mouse_down(x, y, right)) {
        return false;
    }
    // The release is sent to the window that took the press; whether that window still exists does
    // not change the answer.
    mouse_up(x, y);
    return true;
}

void Host::keep_drawn_strings(bool keep)
{
    State& s = state();
    // Both lists start empty, so a text can be clicked once a whole frame has been drawn after
    // this call.
    s.keeping_drawn_strings = keep;
    s.drawing_strings.clear();
    s.drawn_strings.clear();
}

bool Host::click_text(const std::string& text)
{
    const std::vector<DrawnString>& drawn = state().drawn_strings;
    // Windows draw back to front: the last drawing of the text is the front-most.
    const auto found =
        std::find_if(drawn.rbegin(), drawn.rend(), [&text](const DrawnString& d) { return d.text == text; });
    if (found == drawn.rend()) {
        return false;
    }
    // The host's glyphs stand 7 pixels high on the base line.
    const float width = XPLMMeasureString(xplmFont_Basic, text.c_str(), static_cast<int>(text.size()));
    // Aims at the middle of the text, 3 pixels above the base line: a text 60 wide drawn at x =
    // 100 is clicked at x = 130.
    return click(found->x + static_cast<int>(width / 2.0f), found->y + 3);
}

bool Host::scroll(int x, int y, int clicks, int axis)
{
    set_mouse(x, y);
    for (Window* w : front_to_back()) {
        if (window_of(w) == nullptr || !contains(*w, x, y) || w->params.handleMouseWheelFunc == nullptr) {
            continue;
        }
        int taken;
        {
            PluginScope scope(w->owner);
            taken = w->params.handleMouseWheelFunc(w, x, y, axis, clicks, w->params.refcon);
        }
        // As with clicks, a window that answers 0 passes the wheel on to the one behind.
        if (taken) {
            return true;
        }
    }
    return false;
}

bool Host::type_key(char key, XPLMKeyFlags flags, char virtual_key)
{
    Window* w = window_of(state().keyboard_focus);
    if (w == nullptr) {
        return false;
    }
    // True means that a window has the focus, even if it has no key handler to hear the key. The
    // last argument, 0, says that the window is not losing the focus.
    if (w->params.handleKeyFunc != nullptr) {
        PluginScope scope(w->owner);
        w->params.handleKeyFunc(w, key, flags, virtual_key, w->params.refcon, 0);
    }
    return true;
}

bool Host::type_text(const std::string& text)
{
    for (char c : text) {
        char key = c;
        char vkey = 0;
        const unsigned char u = static_cast<unsigned char>(c);
        // Virtual key codes of letters are those of the capitals, so both a and A give 65; the
        // character itself keeps its case. Characters without a case here are sent with virtual
        // key 0.
        if (std::isalnum(u))
            vkey = static_cast<char>(std::toupper(u));
        else if (c == ' ')
            vkey = 32;
        else if (c == '\n')
            key = '\r', vkey = 13;
        else if (c == '\b')
            vkey = 8;
        else if (c == '\t')
            vkey = 9;
        else if (c == 27)
            vkey = 27;
        // Each character is one key-down event without a key-up. Shift is set for capitals but not
        // for signs that need it on a keyboard.
        XPLMKeyFlags flags = xplm_DownFlag | (std::isupper(u) ? xplm_ShiftFlag : 0);
        // The focus is looked up for each key, so text stops where a handler gives the focus away.
        if (!type_key(key, flags, vkey)) {
            return false;
        }
    }
    return true;
}

void Host::close_by_user(XPLMWindowID id)
{
    if (Window* w = window_of(id)) {
        // Hides the window without destroying it or telling the plug-in, which has to notice by
        // asking for the visibility.
        w->visible = false;
    }
}

void Host::set_popped_out(XPLMWindowID id, bool popped_out)
{
    if (Window* w = window_of(id)) {
        w->popped_out = popped_out;
    }
}

// --- menus ---

bool Host::click_menu(const std::string& path)
{
    std::vector<std::string> parts = split_text(path, '/');
    // The leading "Plugins" may be given or left out. As the path is split at slashes, an item
    // with a slash in its name cannot be reached.
    if (parts.front() == "Plugins") {
        parts.erase(parts.begin());
    }
    if (parts.empty() || state().menus.empty()) {
        return false;
    }
    Menu* menu = state().menus.front().get();
    for (size_t i = 0; i < parts.size(); ++i) {
        auto it = std::find_if(menu->items.begin(), menu->items.end(),
                               [&](const MenuItem& item) { return !item.separator && item.name == parts[i]; });
        if (it == menu->items.end()) {
            return false;
        }
        // Each name before the last must open a submenu.
        if (i + 1 < parts.size()) {
            if (it->submenu == nullptr) {
                return false;
            }
            menu = it->submenu;
            continue;
        }
        // The last name must be a plain item: one that opens a submenu is not a choice, and a menu
        // without a handler has nobody to tell.
        if (it->submenu != nullptr || menu->handler == nullptr) {
            return false;
        }
        // Copied before the call, because a handler may clear or rebuild the very menu it was
        // called from.
        XPLMMenuHandler_f handler = menu->handler;
        void* menu_ref = menu->menu_ref;
        void* item_ref = it->item_ref;
        PluginScope scope(menu->owner);
        handler(menu_ref, item_ref);
        return true;
    }
    return false;
}

std::vector<std::string> Host::menu_lines() const
{
    std::vector<std::string> out;
    for (auto& menu : state().menus) {
        // Submenus appear below their parent item, so only menus without a parent start a tree.
        if (menu->parent == nullptr) {
            out.push_back(menu->name);
            menu_tree(*menu, 1, out);
        }
    }
    return out;
}

// --- camera ---

void Host::set_camera(const XPLMCameraPosition_t& position)
{
    state().camera = position;
}

XPLMCameraPosition_t Host::camera() const
{
    return state().camera;
}

bool Host::camera_controlled() const
{
    return state().camera_control != nullptr;
}

void Host::take_camera_back()
{
    release_camera(true);
}

// --- navigation ---

void Host::add_airport(const std::string& id, const std::string& name, float latitude, float longitude,
                       float elevation_m)
{
    state().airports.push_back(Airport{id, name, latitude, longitude, elevation_m});
}

void Host::clear_airports()
{
    state().airports.clear();
}

// --- log and graphics ---

std::string Host::log() const
{
    // Answers a copy made under the lock, as another thread may be adding to the log.
    std::lock_guard<std::mutex> lock(state().log_mutex);
    return state().log;
}

void Host::clear_log()
{
    std::lock_guard<std::mutex> lock(state().log_mutex);
    state().log.clear();
}

int Host::foreign_thread_calls() const
{
    std::lock_guard<std::mutex> lock(state().log_mutex);
    return state().foreign_thread_calls;
}

std::vector<std::string> Host::misuses() const
{
    std::lock_guard<std::mutex> lock(state().log_mutex);
    return state().misuses;
}

std::vector<std::string> Host::known_read_only_writes() const
{
    std::lock_guard<std::mutex> lock(state().log_mutex);
    return state().known_writes;
}

std::vector<std::string> Host::graphics_calls() const
{
    return state().graphics_calls;
}

void Host::clear_graphics_calls()
{
    // Besides emptying the list this switches recording on, which reset leaves off: call it before
    // the drawing to be looked at.
    state().graphics_calls.clear();
    state().recording_graphics = true;
}

void Host::record_graphics_calls(bool on)
{
    state().recording_graphics = on;
    // Switching off also drops what was recorded; read the calls first.
    if (!on) {
        state().graphics_calls.clear();
    }
}

bool Host::create_gl_context()
{
    // Zero asks create_surface for the full screen and undoes an earlier small size.
    state().gl_surface_width = 0;
    state().gl_surface_height = 0;
    return create_surface();
}

bool Host::create_small_gl_context(int width, int height)
{
    // Zero is refused because the state uses it to mean the whole screen.
    if (width <= 0 || height <= 0) {
        return false;
    }
    state().gl_surface_width = width;
    state().gl_surface_height = height;
    return create_surface();
}

bool Host::has_gl_context() const
{
    return GLContext::instance().is_current();
}

bool Host::save_window_png(XPLMWindowID id, const std::string& path) const
{
    Window* w = window_of(id);
    // Cuts the window's rectangle out of the drawn surface by its current bounds.
    return w != nullptr && GLContext::instance().save_png(path, w->left, w->top, w->right, w->bottom);
}

bool Host::save_screen_png(const std::string& path) const
{
    // Left, top, right, bottom with y pointing up, so the top is the screen's height and the
    // bottom 0.
    return GLContext::instance().save_png(path, 0, state().screen_height, state().screen_width, 0);
}

bool Host::save_area_png(const std::string& path, int left, int top, int right, int bottom) const
{
    return GLContext::instance().save_png(path, left, top, right, bottom);
}

std::vector<unsigned char> Host::screen_pixel(int x, int y) const
{
    return GLContext::instance().pixel(x, y);
}

std::vector<unsigned char> Host::screen_area(int left, int top, int right, int bottom) const
{
    return GLContext::instance().area(left, top, right, bottom);
}

// --- dump ---

std::string Host::dump() const
{
    // A text form of what the plug-in has made: a heading for each kind, one line for each entry,
    // and tabs between its fields. Datarefs and commands are those of plug-ins alone, while menus
    // and windows are listed as they stand.
    std::ostringstream out;
    out << "[datarefs]\n";
    for (const DataRefInfo& d : published_datarefs()) {
        out << d.name << '\t' << d.value << '\n';
    }
    out << "[commands]\n";
    for (const CommandInfo& c : created_commands()) {
        out << c.name << '\t' << c.description << '\n';
    }
    out << "[menus]\n";
    for (const std::string& line : menu_lines()) {
        out << line << '\n';
    }
    out << "[windows]\n";
    for (const WindowInfo& w : windows()) {
        out << '"' << w.title << "\"\t" << w.left << ' ' << w.top << ' ' << w.right << ' ' << w.bottom << "\tvisible "
            << (w.visible ? 1 : 0) << "\tlayer " << w.layer << '\n';
    }
    return out.str();
}

} // namespace zyr_standin
