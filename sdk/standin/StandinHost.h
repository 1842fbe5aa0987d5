#pragma once
// Driver of the stand-in host, for tests and for zyr-host. The SDK functions the
// plug-in calls are in sdk/include; this is the host's side of them.
#include "XPLMCamera.h"
#include "XPLMDefs.h"
#include "XPLMDisplay.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zyr_standin {

enum class DataType {
    Int,
    Float,
    Double,
    IntArray,
    FloatArray,
    Bytes
};

struct DataRefInfo {
    std::string name;
    int types = 0; // the SDK's type bits
    bool writable = false;
    XPLMPluginID owner = 0; // 0: the host's own
    std::string value;      // as zyr-host dumps it: numbers, arrays as "[a, b]", bytes as text
};

struct CommandInfo {
    std::string name;
    std::string description;
    XPLMPluginID creator = 0;
};

struct WindowInfo {
    XPLMWindowID id = nullptr;
    int struct_size = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool visible = false;
    int layer = 0;
    int decoration = 0;
    float gravity[4] = {0, 0, 0, 0};
    bool has_limits = false;
    int limits[4] = {0, 0, 0, 0}; // min width, min height, max width, max height
    std::string title;
    int positioning = 0;
    int positioning_monitor = -1;
    bool popped_out = false;
    bool in_front = false;
    bool focused = false;
};

struct MonitorBounds {
    int index = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct ReceivedMessage {
    XPLMPluginID from = 0;
    int message = 0;
    void* param = nullptr;
};

// The five functions a plug-in exports.
struct PluginEntryPoints {
    int (*start)(char* name, char* signature, char* description) = nullptr;
    void (*stop)() = nullptr;
    int (*enable)() = nullptr;
    void (*disable)() = nullptr;
    void (*receive)(XPLMPluginID from, int message, void* param) = nullptr;
};

// The id of the plug-in under test, whether linked in or loaded from a file.
constexpr XPLMPluginID mPluginUnderTest = 1;

class Host
{
public:
    static Host& get();

    // Everything back to a fresh host: plug-in stopped, tables emptied, catalogue
    // loaded again, default versions, screen, paths and airports.
    void reset();

    // --- configuration ---
    // Below 11000 also without the newer window functions, as host 10 is.
    void set_versions(int xplane_version, int xplm_version = 303);
    // Hides (or shows again) an SDK function from XPLMFindSymbol.
    void hide_symbol(const std::string& name, bool hidden = true);
    // The eight newer window and screen functions, hidden at once: an older host.
    void hide_newer_window_functions(bool hidden = true);
    // Folder of the user's aircraft; the plug-in lies in its plugins/ZYR/64.
    void set_aircraft(const std::string& folder);
    std::string aircraft_folder() const;
    // Folder holding the host's preferences file.
    void set_prefs_folder(const std::string& folder);
    std::string prefs_folder() const;
    void set_echo_log(bool echo);
    bool feature_enabled(const std::string& feature) const;
    void set_screen(int width, int height);
    // Monitors reported by the global screen functions; empty: one monitor the screen's size.
    void set_monitors(const std::vector<MonitorBounds>& monitors);
    void set_mouse(int x, int y);

    // --- datarefs (the host's side: writes ignore the writable flag) ---
    // needs_override: the host's override item that must be set before a plug-in's writes are taken.
    void define(const std::string& name, DataType type, int size = 1, bool writable = true,
                const std::string& needs_override = {});
    bool has_dataref(const std::string& name) const;
    bool is_published(const std::string& name) const; // registered by a plug-in and not withdrawn
    void set_int(const std::string& name, int value);
    void set_float(const std::string& name, float value);
    void set_double(const std::string& name, double value);
    // Sets a scalar of any numeric type; false when there is no such dataref.
    bool set_number(const std::string& name, double value);
    void set_int_array(const std::string& name, const std::vector<int>& values, int offset = 0);
    void set_float_array(const std::string& name, const std::vector<float>& values, int offset = 0);
    void set_bytes(const std::string& name, const std::string& bytes);
    int get_int(const std::string& name) const;
    float get_float(const std::string& name) const;
    double get_double(const std::string& name) const;
    std::vector<int> get_int_array(const std::string& name) const;
    std::vector<float> get_float_array(const std::string& name) const;
    std::string get_bytes(const std::string& name) const;
    std::vector<DataRefInfo> published_datarefs() const;

    // --- commands ---
    bool has_command(const std::string& name) const;
    // As the user pressing a key: false when there is no such command.
    bool command_once(const std::string& name);
    bool command_begin(const std::string& name); // held, continues every frame
    bool command_end(const std::string& name);
    // How often the host's own action ran for a phase (xplm_CommandBegin, ...), that is
    // how often every before-handler let the command through.
    int default_runs(const std::string& name, int phase = 0) const;
    std::string command_description(const std::string& name) const;
    std::vector<CommandInfo> created_commands() const; // created by plug-ins, not the host's own

    // --- frames, in the host's order: clocks, host messages, flight loops, held
    // commands, phase 45 and 50 (before, after), window draws, camera ---
    void run_frame(float dt = 1.0f / 60.0f);
    // The engines' speed from the torque a plug-in writes while it holds the engine override,
    // and without it the host's own turbines (sim/aircraft/prop/acf_en_type 2 or 8): N1, ITT,
    // running and starter (RotationModel), leaving the ITT and fuel flow to a plug-in that holds
    // their overrides; part of every frame, after the flight loops.
    void run_engine_rotation(float dt);
    // The air from the standard atmosphere (Air): elevation from the field's and the height,
    // pressure, temperature, density, true airspeed and the air-data gauges, except those a
    // scenario or test set; part of every frame, before the flight loops.
    void run_air();
    // The items the air gives.
    static std::vector<std::string> air_items();
    // The host items the stand-in wrote by itself since reset, by what gave them: "the frame"
    // (clocks and drawing), "the air", "the rotation model" (engines, blades, turbines and the
    // simulator's work around them) and "the gauges".
    std::map<std::string, std::set<std::string>> given_items() const;
    // The cockpit's gauges from the items they show (fuel, engine speed, EGT, power) and all
    // wheels on the ground with any; part of every frame, after the engine rotation.
    void run_gauges();
    void run_frames(int count, float dt = 1.0f / 60.0f);
    void run_seconds(double seconds, float dt = 1.0f / 60.0f);
    double elapsed_time() const;
    int cycle_number() const;
    void pause(bool paused = true);  // sim/time/paused
    void replay(bool replay = true); // sim/operation/prefs/replay_mode

    // --- plug-in messages ---
    // A host message (sender 0) to every enabled plug-in, delivered at the next frame.
    void post_host_message(int message, void* param = nullptr);
    // Delivered now, from a sender to one plug-in (or XPLM_NO_PLUGIN_ID: all but the sender).
    void send_message(XPLMPluginID from, XPLMPluginID to, int message, void* param = nullptr);

    // --- plug-ins ---
    XPLMPluginID add_peer(const std::string& name, const std::string& signature, bool enabled = true);
    void set_refuses_enable(XPLMPluginID peer, bool refuses = true);
    void set_peer_receiver(XPLMPluginID peer, std::function<void(XPLMPluginID, int, void*)> receiver);
    std::vector<ReceivedMessage> inbox(XPLMPluginID peer) const;
    bool is_enabled(XPLMPluginID id) const;
    // The plug-in under test: entry points linked into this program, or loaded from a file.
    void use_entry_points(const PluginEntryPoints& entry);
    bool load_plugin(const std::string& path, std::string* error = nullptr);
    bool start_plugin();  // XPluginStart; the identity it writes is kept
    bool enable_plugin(); // XPluginEnable, as XPLMEnablePlugin does
    void disable_plugin();
    void stop_plugin(); // XPluginStop, then unloads a loaded library
    std::string plugin_name() const;
    std::string plugin_signature() const;
    std::string plugin_description() const;
    XPLMPluginID calling_plugin() const;

    // --- windows (global desktop coordinates, y up) ---
    std::vector<WindowInfo> windows() const; // back to front
    bool window_info(XPLMWindowID id, WindowInfo& out) const;
    XPLMWindowID find_window(const std::string& title) const;
    XPLMWindowID keyboard_focus() const;
    // Mouse events go to the front-most visible window under the point; drag and
    // release go to the window that took the press. False when no window took it.
    bool mouse_down(int x, int y, bool right = false);
    bool mouse_drag(int x, int y);
    bool mouse_up(int x, int y);
    bool click(int x, int y, bool right = false);
    // Clicks the middle of the text as the last frame drew it (the front-most where it drew it
    // more than once), as a user clicks a button by its label; false when no frame drew it.
    // Texts are kept from keep_drawn_strings(true) on.
    bool click_text(const std::string& text);
    void keep_drawn_strings(bool keep);
    bool scroll(int x, int y, int clicks, int axis = 0);
    // Key events go to the window with the keyboard focus.
    bool type_key(char key, XPLMKeyFlags flags, char virtual_key);
    bool type_text(const std::string& text);
    // The user closes a window with the host's decoration: it becomes invisible.
    void close_by_user(XPLMWindowID id);
    void set_popped_out(XPLMWindowID id, bool popped_out);

    // --- menus ---
    // Path below the plug-ins menu, e.g. "Tavermond - ZYR/Enable package"; a leading
    // "Plugins/" is accepted. Calls the handler of the item's menu; false when not found.
    bool click_menu(const std::string& path);
    // The whole tree, one line per item, indented by two spaces per level.
    std::vector<std::string> menu_lines() const;

    // --- camera ---
    void set_camera(const XPLMCameraPosition_t& position);
    XPLMCameraPosition_t camera() const;
    bool camera_controlled() const;
    // The host takes the camera back (the controller is told it is losing control).
    void take_camera_back();

    // --- navigation ---
    void add_airport(const std::string& id, const std::string& name, float latitude, float longitude,
                     float elevation_m = 0.0f);
    void clear_airports();

    // --- log and graphics ---
    std::string log() const;
    void clear_log();
    // SDK calls from a thread other than the host's main thread, counted by the log.
    int foreign_thread_calls() const;
    // Plug-in calls a real host answers with 0 or ignores: an accessor of another type, a
    // write to a read-only item, an array access past the item's end, a host name the host
    // does not have. Each distinct one (item, accessor, fault) once, as logged, in order.
    std::vector<std::string> misuses() const;
    // Writes to read-only items the plug-in makes on purpose and the host ignores, apart.
    std::vector<std::string> known_read_only_writes() const;
    // The record of graphics calls is kept only when asked for: by record_graphics_calls(true)
    // or by clearing it, which starts a fresh one.
    std::vector<std::string> graphics_calls() const;
    void clear_graphics_calls();
    void record_graphics_calls(bool on);
    // An offscreen OpenGL context the size of the screen, current during frames.
    bool create_gl_context();
    // The same context on a surface of at most width x height pixels at the screen's lower
    // left: everything draws, at the cost of a small picture; what lies beyond is clipped.
    bool create_small_gl_context(int width, int height);
    bool has_gl_context() const;
    bool save_window_png(XPLMWindowID id, const std::string& path) const;
    bool save_screen_png(const std::string& path) const;
    // A part of the screen (left, top, right, bottom, y up), for a window with its decoration.
    bool save_area_png(const std::string& path, int left, int top, int right, int bottom) const;
    std::vector<unsigned char> screen_pixel(int x, int y) const;
    // RGBA of the rectangle's pixels on the screen, row by row from the bottom.
    std::vector<unsigned char> screen_area(int left, int top, int right, int bottom) const;

    // --- zyr-host's dump of the state: published datarefs, created commands, menus, windows ---
    std::string dump() const;

private:
    Host() = default;
    // Whether any engine is a turbine.
    bool run_turbines(int engines, float dt);
    void run_turbine_shafts(int engines, float dt);
    void drain_tanks(int engines, float dt);
    // An aircraft parked at the first frame stays parked until one of its engines has run.
    void hold_parked_aircraft();
    void take_plugin_forces();
    // Logs an engine that stops in flight or with its tanks empty.
    void tell_engine_stops();
    // The generators' current (ENGN_gen_amp) from their switches, failures and engines.
    void run_generators(int engines);
    void follow_mixture_levers(int engines);
    void run_blade_pitch(int engines);
};

} // namespace zyr_standin
