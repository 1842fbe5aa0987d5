// Host log, versions, features, paths, symbol lookup and commands.
#include "State.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "StandinHost.h"
#include <sys/stat.h>

using namespace zyr_standin;

namespace zyr_standin {

// Appends the text as given, with no line break added. The lock covers the counter, the log and
// the echo, so a call from a wrong thread is counted, yet its text still lands whole.
void append_log(const std::string& text)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.log_mutex);
    if (std::this_thread::get_id() != s.main_thread) {
        // The SDK may only be called from the host's main thread; count it so tests see it.
        ++s.foreign_thread_calls;
    }
    s.log += text;
    if (s.echo_log) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
}

// Turns a handle into a command only if it is in the set that XPLMCreateCommand fills. The pointer
// is looked up, not followed, so a foreign handle gives null instead of a bad read.
Command* command_of(XPLMCommandRef ref)
{
    if (ref == nullptr || state().command_handles.count(ref) == 0) {
        return nullptr;
    }
    return static_cast<Command*>(ref);
}

// The host's own action of its light switch commands: the switch item follows.
static void run_own_action(const Command& command)
{
    static const std::map<std::string, std::pair<const char*, int>> switches = {
        {"sim/lights/beacon_lights_on", {"sim/cockpit2/switches/beacon_on", 1}},
        {"sim/lights/beacon_lights_off", {"sim/cockpit2/switches/beacon_on", 0}},
        {"sim/lights/strobe_lights_on", {"sim/cockpit2/switches/strobe_lights_on", 1}},
        {"sim/lights/strobe_lights_off", {"sim/cockpit2/switches/strobe_lights_on", 0}},
        {"sim/lights/nav_lights_on", {"sim/cockpit2/switches/navigation_lights_on", 1}},
        {"sim/lights/nav_lights_off", {"sim/cockpit2/switches/navigation_lights_on", 0}},
        {"sim/lights/landing_lights_on", {"sim/cockpit2/switches/landing_lights_on", 1}},
        {"sim/lights/landing_lights_off", {"sim/cockpit2/switches/landing_lights_on", 0}},
        {"sim/lights/taxi_lights_on", {"sim/cockpit2/switches/taxi_light_on", 1}},
        {"sim/lights/taxi_lights_off", {"sim/cockpit2/switches/taxi_light_on", 0}},
    };
    const auto found = switches.find(command.name);
    // The creator is the plug-in that was current at creation, so 0 means none was; a command that
    // a plug-in created under one of these names moves no switch.
    if (command.creator == 0 && found != switches.end()) {
        Host::get().set_int(found->second.first, found->second.second);
    }
}

// Runs one phase in two passes: handlers registered as before, then the host's own action and the
// remaining handlers. A before handler that returns 0 ends the phase. With A (before, returns 1),
// B (after) and C (before, returns 0), A and C run, B does not, and default_runs stays as it was.
// The result of an after handler has no effect.
void run_command_phase(Command& command, XPLMCommandPhase phase)
{
    // A handler may run the same command again, so this is a depth count and not a flag.
    ++command.walking;
    bool stopped = false;
    // Handlers added during the walk wait for the next phase; removed ones are skipped.
    const size_t count = command.handlers.size();
    for (int pass = 0; pass < 2; ++pass) {
        const int before = pass == 0 ? 1 : 0;
        if (pass == 1) {
            if (stopped) {
                break;
            }
            ++command.default_runs[phase];
            if (phase == xplm_CommandBegin) {
                run_own_action(command);
            }
        }
        for (size_t i = 0; i < count && i < command.handlers.size(); ++i) {
            // A copy, because a callback may register another handler and make the vector move its
            // elements.
            CommandHandler handler = command.handlers[i];
            if (handler.removed || (handler.before != 0) != (before != 0)) {
                continue;
            }
            PluginScope scope(handler.owner);
            int result = handler.callback(&command, phase, handler.ref);
            if (before && result == 0) {
                stopped = true;
                break;
            }
        }
    }
    // Only the outermost run erases, since an inner one would shift the indexes that the outer
    // loop still uses.
    if (--command.walking == 0) {
        auto& list = command.handlers;
        for (size_t i = 0; i < list.size();) {
            if (list[i].removed) {
                list.erase(list.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
}

} // namespace zyr_standin

void XPLMDebugString(const char* inString)
{
    if (inString != nullptr) {
        append_log(inString);
    }
}

void XPLMGetVersions(int* outXPlaneVersion, int* outXPLMVersion, XPLMHostApplicationID* outHostID)
{
    if (outXPlaneVersion) {
        *outXPlaneVersion = state().xplane_version;
    }
    if (outXPLMVersion) {
        *outXPLMVersion = state().xplm_version;
    }
    if (outHostID) {
        *outHostID = xplm_Host_XPlane;
    }
}

void XPLMEnableFeature(const char* inFeature, int inEnable)
{
    if (inFeature == nullptr) {
        return;
    }
    if (inEnable) {
        state().features.insert(inFeature);
    } else {
        state().features.erase(inFeature);
    }
}

// A name in hidden_symbols is reported as absent even if the table has it.
void* XPLMFindSymbol(const char* inString)
{
    if (inString == nullptr || state().hidden_symbols.count(inString) != 0) {
        return nullptr;
    }
    return find_sdk_symbol(inString);
}

// The buffer must hold 512 bytes; a longer path is cut to fit.
void XPLMGetPrefsPath(char* outPrefsPath)
{
    if (outPrefsPath == nullptr) {
        return;
    }
    const std::string& folder = state().prefs_folder;
    // The host's preferences folder always exists.
    for (size_t i = 1; i < folder.size(); ++i) {
        // Makes each level in turn: /a/b/ creates /a and then /a/b. The last level is made only
        // when the folder ends in a slash, which the file name appended below needs too.
        if (folder[i] == '/') {
            ::mkdir(folder.substr(0, i).c_str(), 0755);
        }
    }
    std::snprintf(outPrefsPath, 512, "%sX-Plane.prf", folder.c_str());
}

const char* XPLMGetDirectorySeparator(void)
{
    return "/";
}

// Splits in place: /a/b.txt becomes /a, and the result points at b.txt inside the same buffer.
// Without a slash the text is unchanged and returned whole.
char* XPLMExtractFileAndPath(char* inFullPath)
{
    if (inFullPath == nullptr) {
        return nullptr;
    }
    char* last = std::strrchr(inFullPath, '/');
    if (last == nullptr) {
        return inFullPath;
    }
    *last = '\0';
    return last + 1;
}

XPLMCommandRef XPLMFindCommand(const char* inName)
{
    if (inName == nullptr) {
        return nullptr;
    }
    auto it = state().commands.find(inName);
    if (it == state().commands.end()) {
        // Other plug-ins' and aircraft's commands may well be missing; the host's own may not.
        if (plugin_calling() && in_host_group(state().commands, inName)) {
            // The return address is that of this function's caller, so the builtin must stay
            // directly in here; in a helper it would name this function instead.
            note_misuse(inName, "XPLMFindCommand", "names no command of the host, no handle",
                        __builtin_return_address(0));
        }
        return nullptr;
    }
    return it->second.get();
}

XPLMCommandRef XPLMCreateCommand(const char* inName, const char* inDescription)
{
    if (inName == nullptr || inName[0] == '\0') {
        return nullptr;
    }
    // Creates an empty slot when the name is new. An existing command is returned as it is,
    // keeping its first description and creator.
    auto& slot = state().commands[inName];
    if (!slot) {
        slot = std::make_unique<Command>();
        slot->name = inName;
        slot->description = inDescription ? inDescription : "";
        slot->creator = state().current_plugin;
        state().command_handles.insert(slot.get());
    }
    return slot.get();
}

void XPLMCommandBegin(XPLMCommandRef inCommand)
{
    if (Command* c = command_of(inCommand)) {
        // Counted before the handlers run, so that one of them can already end the command.
        ++c->held;
        run_command_phase(*c, xplm_CommandBegin);
    }
}

void XPLMCommandEnd(XPLMCommandRef inCommand)
{
    Command* c = command_of(inCommand);
    // An end without a matching begin runs nothing. Two begins need two ends, and each end runs
    // the phase.
    if (c == nullptr || c->held == 0) {
        return;
    }
    --c->held;
    run_command_phase(*c, xplm_CommandEnd);
}

// Leaves the held count alone, so it neither needs nor disturbs a begin in progress.
void XPLMCommandOnce(XPLMCommandRef inCommand)
{
    if (Command* c = command_of(inCommand)) {
        run_command_phase(*c, xplm_CommandBegin);
        run_command_phase(*c, xplm_CommandEnd);
    }
}

void XPLMRegisterCommandHandler(XPLMCommandRef inComand, XPLMCommandCallback_f inHandler, int inBefore, void* inRefcon)
{
    Command* c = command_of(inComand);
    if (c == nullptr || inHandler == nullptr) {
        return;
    }
    CommandHandler handler;
    handler.callback = inHandler;
    handler.before = inBefore != 0 ? 1 : 0;
    handler.ref = inRefcon;
    handler.owner = state().current_plugin;
    c->handlers.push_back(handler);
}

// All four values must match, and one call removes one entry: a handler registered twice needs two
// calls.
void XPLMUnregisterCommandHandler(XPLMCommandRef inComand, XPLMCommandCallback_f inHandler, int inBefore,
                                  void* inRefcon)
{
    Command* c = command_of(inComand);
    if (c == nullptr) {
        return;
    }
    int before = inBefore != 0 ? 1 : 0;
    for (size_t i = 0; i < c->handlers.size(); ++i) {
        CommandHandler& h = c->handlers[i];
        if (!h.removed && h.callback == inHandler && h.before == before && h.ref == inRefcon) {
            if (c->walking > 0) {
                // Marked instead of erased, as the running loop counts by index; run_command_phase
                // sweeps it out when the outermost run ends.
                h.removed = true;
            } else {
                c->handlers.erase(c->handlers.begin() + static_cast<long>(i));
            }
            return;
        }
    }
}
