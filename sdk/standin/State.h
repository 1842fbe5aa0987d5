#pragma once
// The stand-in host's internal state, shared by the SDK functions and the driver.
// Everything lives on the host's main thread, except the log, which is guarded.
#include "HostNumbers.h"
#include "StandinHost.h"
#include "XPLMCamera.h"
#include "XPLMDataAccess.h"
#include "XPLMDisplay.h"
#include "XPLMMenus.h"
#include "XPLMNavigation.h"
#include "XPLMProcessing.h"
#include "XPLMUtilities.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace zyr_standin {

struct DataRef {
    std::string name;
    XPLMDataTypeID types = xplmType_Unknown;
    bool writable = false;
    int writable_until = 0;    // host version from which plug-ins may no longer write it; 0: never
    std::string override_item; // the host's override a plug-in's write needs set; empty: none
    DataRef* override_ref = nullptr; // override_item once found
    int size = 1;              // declared element count of arrays and byte data
    XPLMPluginID owner = 0;    // 0: the host's own
    bool active = true;        // false once its accessors were unregistered
    bool accessor = false;     // values come from a plug-in's accessors
    int ivalue = 0;
    float fvalue = 0.0f;
    double dvalue = 0.0;
    std::vector<int> ivalues;
    std::vector<float> fvalues;
    std::vector<uint8_t> bytes;
    XPLMGetDatai_f read_int = nullptr;
    XPLMSetDatai_f write_int = nullptr;
    XPLMGetDataf_f read_float = nullptr;
    XPLMSetDataf_f write_float = nullptr;
    XPLMGetDatad_f read_double = nullptr;
    XPLMSetDatad_f write_double = nullptr;
    XPLMGetDatavi_f read_int_array = nullptr;
    XPLMSetDatavi_f write_int_array = nullptr;
    XPLMGetDatavf_f read_float_array = nullptr;
    XPLMSetDatavf_f write_float_array = nullptr;
    XPLMGetDatab_f read_data = nullptr;
    XPLMSetDatab_f write_data = nullptr;
    void* read_ref = nullptr;
    void* write_ref = nullptr;
    // The accessors whose read-only write of this item was already noted: a plug-in repeating
    // it each frame builds no text.
    std::vector<const char*> read_only_noted;
    // A host before 11 as its own list gives the item, where that differs: absent, or writable
    // (or not) with no override.
    bool older_lacks = false;
    bool older_rule = false;
    bool older_writable = false;
};

struct CommandHandler {
    XPLMCommandCallback_f callback = nullptr;
    int before = 1;
    void* ref = nullptr;
    XPLMPluginID owner = 0;
    bool removed = false;
};

struct Command {
    std::string name;
    std::string description;
    XPLMPluginID creator = 0; // 0: one of the host's own
    std::vector<CommandHandler> handlers;
    int walking = 0;                 // depth of handler walks in progress
    int held = 0;                    // begins without their end
    int default_runs[3] = {0, 0, 0}; // the host's own action, per phase
};

struct FlightLoop {
    XPLMFlightLoop_f callback = nullptr;
    void* ref = nullptr;
    XPLMPluginID owner = 0;
    float interval = 0.0f; // as last set: negative frames, positive seconds, 0 inactive
    int frames_left = 0;
    double due_s = 0.0;
    double last_call_s = 0.0;
    bool removed = false;
};

struct DrawCallback {
    XPLMDrawCallback_f callback = nullptr;
    XPLMDrawingPhase phase = 0;
    int before = 0;
    void* ref = nullptr;
    XPLMPluginID owner = 0;
    bool removed = false;
};

struct Window {
    XPLMCreateWindow_t params{};
    int struct_size = 0;
    XPLMPluginID owner = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool visible = false;
    XPLMWindowLayer layer = xplm_WindowLayerFloatingWindows;
    XPLMWindowDecoration decoration = xplm_WindowDecorationNone;
    float gravity[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int limits[4] = {0, 0, 0, 0};
    bool has_limits = false;
    std::string title;
    XPLMWindowPositioningMode positioning = xplm_WindowPositionFree;
    int positioning_monitor = -1;
    bool popped_out = false;
    uint64_t serial = 0; // creation order, shown in dumps
};

struct MenuItem {
    std::string name;
    void* item_ref = nullptr;
    bool separator = false;
    struct Menu* submenu = nullptr;
};

struct Menu {
    std::string name;
    Menu* parent = nullptr;
    int parent_item = -1;
    XPLMMenuHandler_f handler = nullptr;
    void* menu_ref = nullptr;
    XPLMPluginID owner = 0;
    std::vector<MenuItem> items;
};

// A text drawn with XPLMDrawString, from the left of its base line.
struct DrawnString {
    int x = 0;
    int y = 0;
    std::string text;
};

struct Airport {
    std::string id;
    std::string name;
    float latitude = 0.0f;
    float longitude = 0.0f;
    float elevation_m = 0.0f;
};

using Message = ReceivedMessage;

using EntryPoints = PluginEntryPoints;

struct Plugin {
    XPLMPluginID id = 0;
    std::string name;
    std::string signature;
    std::string description;
    std::string path;
    bool enabled = false;
    bool refuse_enable = false; // peers only: the host answers a refusal
    bool peer = true;           // false for the plug-in under test
    bool started = false;
    EntryPoints entry;
    void* library = nullptr;    // dlopen handle of a loaded plug-in
    std::vector<Message> inbox; // what peers received
    std::function<void(XPLMPluginID, int, void*)> on_message;
};

using Monitor = MonitorBounds;

struct State {
    // host identity and configuration
    int xplane_version = 11550;
    int xplm_version = 303;
    std::set<std::string> hidden_symbols;
    std::set<std::string> features;
    std::string prefs_folder;    // ends with '/'
    std::string aircraft_folder; // ends with '/'
    bool echo_log = false;

    // clocks
    double elapsed_s = 0.0;
    int cycle = 0;
    // The master battery switch and the mixture levers as the last frame left them.
    int battery_master = 0;
    std::vector<float> mixture_levers;
    // The airspeed the propellers last met, m/s; below 0 before the first frame that turned them.
    float propeller_airspeed_ms = -1.0f;
    // The air: the field's elevation, taken at the first frame, the values the air last
    // wrote, and the items someone else set, which the air leaves alone from then on.
    bool air_started = false;
    // The values of the items that move the aircraft, held while it stands parked with no engine
    // run yet (empty once one has, or when it did not start parked); whether that was logged.
    std::vector<double> parked_values;
    bool parked_told = false;
    // Which engines ran at the end of the last frame, to tell a stop that was not a shutdown.
    std::array<bool, 8> engines_running{};
    double field_elevation_m = 0.0;
    std::map<std::string, double> air_written;
    std::set<std::string> air_held;
    // Who of the stand-in is writing now (a frame's clocks and drawing, the air, the engine
    // rotation, the gauges), and what each wrote by itself since reset.
    const char* giver = nullptr;
    std::map<std::string, std::set<std::string>> given;
    // The names of the giver that wrote last, so that each of its writes finds them without a new key.
    const char* given_last = nullptr;
    std::set<std::string>* given_last_names = nullptr;

    // log
    mutable std::mutex log_mutex;
    std::string log;
    std::thread::id main_thread;
    int foreign_thread_calls = 0;
    // Plug-in calls a real host answers with 0 or ignores, each distinct one once (guarded by
    // log_mutex); the read-only writes known to be harmless apart.
    std::set<std::string> misuse_keys;
    std::vector<std::string> misuses;
    std::vector<std::string> known_writes;

    // tables; the handle sets hold every address a handle of that kind may point to
    // Asked on every read and write a plug-in makes, so hashed.
    std::unordered_set<const void*> dataref_handles;
    std::array<const void*, 512> dataref_handles_seen{}; // a few of them, emptied with it
    std::set<const void*> command_handles;
    std::set<const void*> window_handles;
    std::set<const void*> menu_handles;
    std::map<std::string, std::unique_ptr<DataRef>> datarefs;
    std::map<std::string, std::unique_ptr<Command>> commands;
    std::vector<std::unique_ptr<FlightLoop>> flight_loops;
    std::vector<std::unique_ptr<DrawCallback>> draw_callbacks;
    std::vector<std::unique_ptr<Window>> windows;           // back to front
    std::vector<std::unique_ptr<Window>> destroyed_windows; // freed between frames, not inside callbacks
    uint64_t window_serial = 0;
    XPLMWindowID keyboard_focus = nullptr;
    XPLMWindowID mouse_capture = nullptr;
    bool mouse_capture_right = false;
    std::vector<std::unique_ptr<Menu>> menus; // menus[0]: the plug-ins menu
    std::vector<Airport> airports;
    std::vector<std::unique_ptr<Plugin>> plugins; // plugins[0]: the plug-in under test, id 1
    XPLMPluginID current_plugin = 1;
    std::vector<Message> pending_host_messages;
    std::vector<std::string> graphics_calls; // kept only while recording_graphics
    bool recording_graphics = false;
    // The texts drawn with XPLMDrawString in this frame and the last one, kept only while
    // keeping_drawn_strings, for a click on a text.
    std::vector<DrawnString> drawing_strings;
    std::vector<DrawnString> drawn_strings;
    bool keeping_drawn_strings = false;
    int gl_surface_width = 0; // 0: the screen's size
    int gl_surface_height = 0;
    int next_texture = 1;
    int bound_texture[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int graphics_state[7] = {0, 0, 0, 0, 0, 0, 0};

    // screens and mouse
    int screen_width = 1920;
    int screen_height = 1080;
    std::vector<Monitor> monitors;
    int mouse_x = 0;
    int mouse_y = 0;

    // camera
    XPLMCameraPosition_t camera{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    XPLMCameraControl_f camera_control = nullptr;
    void* camera_ref = nullptr;
    XPLMPluginID camera_owner = 0;
};

State& state();

// Sets the calling plug-in for the SDK functions while a callback runs.
class PluginScope
{
public:
    explicit PluginScope(XPLMPluginID id)
        : mPrevious(state().current_plugin)
    {
        state().current_plugin = id;
    }
    ~PluginScope() { state().current_plugin = mPrevious; }
    PluginScope(const PluginScope&) = delete;
    PluginScope& operator=(const PluginScope&) = delete;

private:
    XPLMPluginID mPrevious;
};

// Internal services shared between the SDK functions and the driver.
void append_log(const std::string& text);
// A plug-in's call a real host answers with 0 or ignores: logged and counted once per item,
// accessor and fault. caller is the return address of the SDK function.
void note_misuse(const std::string& item, const char* accessor, const std::string& fault, const void* caller);
// Whether a plug-in (not the host's own side) is calling the SDK.
bool plugin_calling();
// Whether the override an item's writes need is set (an item without one needs none).
bool override_set(DataRef& d);
// Whether a name lies in one of the host's own groups ("sim/" and the part after it, e.g.
// "sim/cockpit2/"), as some name of the table does: a missing name there is a host name the host
// lacks, not another plug-in's or an aircraft's.
template <typename Table>
bool in_host_group(const Table& table, const std::string& name)
{
    const std::size_t slash = name.rfind("sim/", 0) == 0 ? name.find('/', 4) : std::string::npos;
    if (slash == std::string::npos) {
        return false;
    }
    const std::string group = name.substr(0, slash + 1);
    const auto it = table.lower_bound(group);
    return it != table.end() && it->first.compare(0, group.size(), group) == 0;
}
DataRef* find_active_dataref(const std::string& name);
Command* command_of(XPLMCommandRef ref);
void run_command_phase(Command& command, XPLMCommandPhase phase);
Window* window_of(XPLMWindowID id);
Plugin* plugin_of(XPLMPluginID id);
void deliver_message(XPLMPluginID from, XPLMPluginID to, int message, void* param);
// Whether graphics calls are recorded now: only when a test asked for the record.
bool recording_graphics();
void record_graphics_call(const char* line);
void load_catalogue(const std::string& folder);
// An aircraft package's own datarefs (ending in a slash): its "standin/datarefs.tsv", the catalogue's
// format with an optional fifth field, the starting value. Nothing happens without the file.
void load_aircraft_datarefs(const std::string& aircraft_folder);
// Every field between separators, empty ones included.
std::vector<std::string> split_text(const std::string& text, char separator);
void define_dataref(const std::string& name, DataType type, int size, bool writable, int writable_until = 0,
                    const std::string& override_item = {});
std::string catalogue_folder();
void* find_sdk_symbol(const std::string& name);
void run_flight_loops(float dt);
void run_draw_phase(XPLMDrawingPhase phase);
void draw_windows();
// The graphics state the host sets before its window drawing and each window:
// plain 2-D, depth testing and writing off. Not recorded as a plug-in call.
void set_host_window_state();
// The frame the host draws around a decorated window, with a GL context.
void draw_window_decoration(const Window& w);
void change_keyboard_focus(XPLMWindowID id);
void destroy_window(Window* w);
void screen_bounds(int* left, int* top, int* right, int* bottom);
void run_camera();
void release_camera(bool tell_controller);

} // namespace zyr_standin
