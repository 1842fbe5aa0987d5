// zyr-host: loads an aircraft's plug-in and runs it as the host does.
#include "Scenario.h"
#include "StandinHost.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using zyr_standin::Host;

namespace {

// The side of the drawing surface of a run without screenshots, in pixels.
constexpr int SMALL_SURFACE = 64;

// What the host is doing, for the crash message; set before each call into the plug-in.
volatile const char* mStage = "loading the plug-in";

// Reports the signal and the stage held in mStage, then ends the process with _exit. That skips
// exit handlers and destructors, which could touch the broken state again, and drops stream output
// not yet flushed. Status 70 is also what main returns for an exception.
void on_crash(int signal_number)
{
    char text[160];
    const int n = std::snprintf(text, sizeof text, "zyr-host: the plug-in crashed (signal %d, %s) while %s\n",
                                signal_number, strsignal(signal_number), const_cast<const char*>(mStage));
    if (n > 0) {
        (void)!::write(STDERR_FILENO, text, static_cast<size_t>(n));
    }
    ::_exit(70);
}

void install_crash_handlers()
{
    // SA_RESETHAND restores the default action once the handler is entered, so a repeat of the
    // same signal ends the process instead of entering the handler again.
    struct sigaction action {};
    action.sa_handler = on_crash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        sigaction(s, &action, nullptr);
    }
}

// Printed on standard output for --help and on standard error after a bad argument. A new option
// needs its text here, its name in run's list of known options and a branch in the chain there.
const char* const mUsage = "usage: zyr-host --aircraft DIR [--seconds S] [--dt D] [--scenario FILE] [--dump FILE]\n"
                           "                [--prefs DIR] [--version N] [--quiet] [--summary]\n"
                           "                [--trace FILE --trace-items NAME,NAME...]\n"
                           "Loads DIR/plugins/ZYR/64/lin.xpl and runs it: start, enable, S seconds of frames of D\n"
                           "seconds (default 5 and 1/60), disable, stop. The host log goes to standard output.\n"
                           "--scenario runs timed actions (format in sdk/README.md); --dump writes the\n"
                           "published datarefs, created commands, menus and windows after the last frame;\n"
                           "--prefs keeps the host's preferences folder; --version sets the host's version;\n"
                           "--summary ends with one line: frames run, simulated seconds (and apart the time a\n"
                           "scenario's waits held), whether the plug-in recognised the aircraft and ran its\n"
                           "systems or why not, and how many of its calls a\n"
                           "real host would answer with 0 or ignore (misuses), the known harmless writes apart.\n"
                           "--trace writes, after every frame, a line of the simulated time and every element\n"
                           "of the named datarefs, separated by blanks.\n";

// Bad arguments: the reason and the usage on standard error.
int usage(const std::string& why)
{
    std::cerr << "zyr-host: " << why << "\n" << mUsage;
    return 2;
}

// What the plug-in made of the aircraft, from the lines it logs at each step from its enable
// to its systems' first state.
std::string aircraft_outcome(const std::string& log)
{
    // The verdict rests on exact pieces of the plug-in's log, so rewording a message there changes
    // the result here. The tests run from the earliest step to the latest and the first match
    // wins, which makes their order part of the logic.
    const auto said = [&log](const char* text) { return log.find(text) != std::string::npos; };
    // Its own files first: an error there stops it before it recognises anything.
    const bool wrong_path = said("This is the wrong path!");
    const bool no_configuration = said("Cannot load the config file from ");
    // Both faults together are tested first, since either single test below would match too and
    // report only half of the cause.
    if (wrong_path && no_configuration) {
        return "plug-in installed in the wrong path and without its package configuration: it must lie in the "
               "plugins folder of an aircraft in the Aircraft folders, with its data folder, so it stays inert";
    }
    if (wrong_path) {
        return "plug-in installed in the wrong path: it must lie in the plugins folder of an aircraft in the "
               "Aircraft folders, so it stays inert";
    }
    if (no_configuration) {
        return "package configuration missing: the plug-in has no data/configuration.cfg, so it stays inert";
    }
    if (said("Cannot find a configuration for the current aircraft. I'm disabling ZYR.")) {
        return "aircraft not recognised: its package configuration names no supported aircraft, so the plug-in "
               "stays inert";
    }
    if (said("AircraftConfiguration: unknown configuration") ||
        said("Cannot find a configuration for the current airplane")) {
        return "aircraft not recognised: without an aircraft definition built in, the plug-in found no "
               "configuration and stays inert";
    }
    if (said("The current airplane is not supported by this ZYR package.")) {
        return "aircraft not recognised: this variant is not supported by the package, so the plug-in stays inert";
    }
    // The state loads once the package is installed; from then on the systems run and are saved.
    if (said("The configuration is loading the status...")) {
        return "aircraft recognised: its systems ran";
    }
    // None of the refusals was logged up to here. Without this line the plug-in never began a
    // configuration, so nothing can be said for the aircraft.
    if (!said("Initiating the new configuration...")) {
        return "aircraft not recognised: the plug-in logged no configuration";
    }
    // Reached only when the status line tested above is missing, so the configuration was loaded
    // but the run stopped before the next step.
    if (said("New configuration has been loaded")) {
        return "aircraft recognised: the run ended before its state was loaded, so its systems did not run";
    }
    // Not installed: an installation in this run takes effect when the aircraft is loaded again.
    if (said("Installation completed!")) {
        return "aircraft recognised, package installed in this run: its systems run from the next start";
    }
    // The second text is a general prefix, so the completed installation has to be ruled out
    // before this test.
    if (said("Installation error!") || said("ZYR Installation: ")) {
        return "aircraft recognised, package not installed: its installation failed (the log says why), so its "
               "systems did not run";
    }
    return "aircraft recognised, package not installed: waiting for \"Enable package\" in the plug-in's menu, so "
           "its systems did not run";
}

// Accepts only a text that is a finite number from end to end: "1.5" passes, "1.5s" stops at the
// s, an empty text converts nothing, and "inf" and "nan" parse but are not finite. The output is
// written even on failure, so callers must not use it then.
bool number_argument(const char* text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(out);
}

// Standard output is flushed first, so the host log echoed so far comes before the reason when
// both streams go to one place.
int fail(const std::string& why)
{
    std::cout.flush();
    std::cerr << "zyr-host: " << why << "\n";
    return 1;
}

// Every element of each item, in order, after the time.
void write_trace_line(std::ostream& out, double time, const std::vector<std::string>& items)
{
    Host& host = Host::get();
    out << time;
    for (const std::string& item : items) {
        // Tries the item as a float array, then as an int array, and last as a single number. An
        // item thus fills as many columns as it has elements, and exactly one if both arrays are
        // empty.
        const std::vector<float> values = host.get_float_array(item);
        const std::vector<int> whole = values.empty() ? host.get_int_array(item) : std::vector<int>();
        if (values.empty() && whole.empty()) {
            out << ' ' << host.get_double(item);
        }
        for (float value : values) {
            out << ' ' << value;
        }
        for (int value : whole) {
            out << ' ' << value;
        }
    }
    out << '\n';
}

// The comma added to the list closes the last name, so no step is needed after the loop. Empty
// names are dropped: "a,,b" gives a and b, and "," gives an empty list. Blanks stay part of a
// name.
std::vector<std::string> split_names(const std::string& list)
{
    std::vector<std::string> names;
    std::string name;
    for (char c : list + ",") {
        if (c != ',') {
            name += c;
        } else if (!name.empty()) {
            names.push_back(name);
            name.clear();
        }
    }
    return names;
}

// Carries one run from the arguments to the exit status: options, scenario, host set-up, plug-in
// start and enable, frames, dump, disable and stop, summary. Each stage that calls into the
// plug-in first sets mStage, which the crash handler and main read.
int run(int argc, char** argv)
{
    std::string aircraft, scenario_path, dump_path, prefs, trace_path;
    std::vector<std::string> trace_items;
    double seconds = 5.0, dt = 1.0 / 60.0, version = 0.0;
    bool quiet = false;
    bool summary = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Tested in the chain below ahead of the options that take a value, so their ++i cannot
        // run past the last argument. The next argument is taken as the value even if it looks
        // like an option.
        const bool has_value = i + 1 < argc;
        static const char* const with_value[] = {"--aircraft", "--scenario", "--dump",  "--prefs",      "--seconds",
                                                 "--dt",       "--version",  "--trace", "--trace-items"};
        bool known = arg == "--quiet" || arg == "--summary" || arg == "--help" || arg == "-h";
        for (const char* option : with_value) {
            known = known || arg == option;
        }
        // Checked before the missing value, so a mistyped option at the end of the line is
        // reported as unknown.
        if (!known) {
            return usage("unknown option " + arg);
        }
        if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--summary") {
            summary = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << mUsage;
            return 0;
        } else if (!has_value) {
            return usage("missing value after " + arg);
        } else if (arg == "--aircraft") {
            aircraft = argv[++i];
        } else if (arg == "--scenario") {
            scenario_path = argv[++i];
        } else if (arg == "--dump") {
            dump_path = argv[++i];
        } else if (arg == "--prefs") {
            prefs = argv[++i];
        } else if (arg == "--trace") {
            trace_path = argv[++i];
        } else if (arg == "--trace-items") {
            trace_items = split_names(argv[++i]);
        } else if (arg == "--seconds") {
            // Zero seconds is allowed and runs no frames, whereas a frame time of zero is refused
            // below because the simulated time would never reach the end.
            if (!number_argument(argv[++i], seconds) || seconds < 0)
                return usage("bad --seconds");
        } else if (arg == "--dt") {
            if (!number_argument(argv[++i], dt) || dt <= 0)
                return usage("bad --dt");
        } else if (arg == "--version") {
            if (!number_argument(argv[++i], version) || version <= 0)
                return usage("bad --version");
        } else {
            return usage("unknown option " + arg);
        }
    }
    if (aircraft.empty()) {
        return usage("--aircraft is required");
    }
    // Comparing the two tests catches either option given without the other. A list such as ","
    // counts as missing, because split_names returns nothing for it.
    if (trace_path.empty() != trace_items.empty()) {
        return usage("--trace and --trace-items go together");
    }
    std::ofstream trace;
    if (!trace_path.empty()) {
        // Opened before the plug-in is loaded, so a path that cannot be written ends the run
        // early. An existing file is emptied at this point.
        trace.open(trace_path);
        if (!trace) {
            return usage("cannot write " + trace_path);
        }
    }

    zyr_standin::Scenario scenario;
    std::string error;
    if (!scenario_path.empty() && !scenario.load(scenario_path, &error)) {
        std::cerr << "zyr-host: scenario " << scenario_path << ": " << error << "\n";
        return 2;
    }

    Host& host = Host::get();
    host.reset();
    host.set_echo_log(!quiet);
    // As the simulator sees it: the aircraft's real folder, its plugins folder as found there.
    std::error_code ignored;
    fs::path folder = fs::weakly_canonical(fs::absolute(aircraft), ignored);
    // On an error weakly_canonical returns an empty path, and the absolute path, tidied as text
    // without resolving links, takes its place.
    if (folder.empty()) {
        folder = fs::absolute(aircraft).lexically_normal();
    }
    host.set_aircraft(folder.string());
    if (!prefs.empty()) {
        host.set_prefs_folder(fs::absolute(prefs).lexically_normal().string());
    }
    // Zero means that no version was given, since the option itself must be above zero. The
    // fraction is cut off: 12.7 becomes 12.
    if (version > 0) {
        host.set_versions(static_cast<int>(version));
    }
    // The simulator always draws with a current OpenGL context; images need one to load.
    // Only a screenshot needs the whole screen: otherwise a small surface keeps drawing cheap.
    const bool screenshots = std::any_of(scenario.actions().begin(), scenario.actions().end(),
                                         [](const zyr_standin::ScenarioAction& a) { return a.verb == "screenshot"; });
    if (!(screenshots ? host.create_gl_context() : host.create_small_gl_context(SMALL_SURFACE, SMALL_SURFACE))) {
        return fail("cannot create the offscreen OpenGL context");
    }

    const std::string library = (folder / "plugins" / "ZYR" / "64" / "lin.xpl").string();
    install_crash_handlers();
    mStage = "loading the plug-in";
    if (!host.load_plugin(library, &error)) {
        return fail("cannot load " + library + ": " + error);
    }
    mStage = "running the scenario's set-up";
    // Runs after the library is loaded but before XPluginStart, so the plug-in finds the
    // scenario's set-up in place when it starts.
    scenario.run_setup(host);
    mStage = "starting the plug-in (XPluginStart)";
    if (!host.start_plugin()) {
        return fail("XPluginStart of " + library + " answered 0");
    }
    mStage = "enabling the plug-in (XPluginEnable)";
    if (!host.enable_plugin()) {
        // The plug-in has started by now, so it gets its stop, but no disable because the enable
        // failed.
        mStage = "stopping the plug-in (XPluginStop)";
        host.stop_plugin();
        return fail("XPluginEnable of " + library + " answered 0");
    }

    mStage = "running frames";
    // A scenario may change the frame time as it goes ("frames D").
    long frames = 0;
    double simulated = 0.0;
    for (;;) {
        // Used only for the tolerance in the end test. Adding 1/60 three hundred times may land
        // just short of 5, and a millionth of a frame keeps that rounding from adding a 301st
        // frame.
        const double frame = scenario.frame_time() > 0.0 ? scenario.frame_time() : dt;
        // The time a scenario's "wait" held its actions does not count.
        if (simulated >= seconds + scenario.held_seconds() - 1e-6 * frame) {
            break;
        }
        scenario.run_due(host);
        // Read again because the actions just run may have changed the frame time, and this frame
        // must already use the new one.
        const double step = scenario.frame_time() > 0.0 ? scenario.frame_time() : dt;
        host.run_frame(static_cast<float>(step));
        simulated += step;
        ++frames;
        if (trace.is_open()) {
            write_trace_line(trace, host.elapsed_time(), trace_items);
        }
    }
    // The loop leaves before running the actions of its last moment, so those due right at the end
    // are run here.
    scenario.run_due(host);

    if (!dump_path.empty()) {
        // Written while the plug-in is still enabled, before disable and stop can change what it
        // has published.
        std::ofstream out(dump_path);
        out << host.dump();
        if (!out) {
            return fail("cannot write " + dump_path);
        }
    }
    mStage = "disabling the plug-in (XPluginDisable)";
    host.disable_plugin();
    mStage = "stopping the plug-in (XPluginStop)";
    host.stop_plugin();
    mStage = "shutting down";
    // With --quiet the log was not echoed as it came, so it is printed here in one piece.
    if (quiet) {
        std::cout << host.log();
    }
    if (summary) {
        // The time a wait held the aircraft apart: the seconds flown are the scenario's own.
        const double held = scenario.held_seconds();
        // Stays empty when nothing was held, which leaves that part out of the summary line.
        std::string held_part;
        if (held > 0.0) {
            char text[96];
            std::snprintf(text, sizeof text, ", %.2f more held %s (%s)", held,
                          scenario.held_parked() ? "parked" : "by waits", zyr_standin::held_text(held).c_str());
            held_part = text;
        }
        std::printf(
            "zyr-host: %ld frames, %.2f simulated seconds%s, %s; %zu host misuses, %zu known read-only writes\n",
            frames, simulated - held, held_part.c_str(), aircraft_outcome(host.log()).c_str(), host.misuses().size(),
            host.known_read_only_writes().size());
    }
    std::cout.flush();
    // Failed actions do not cut the run short: it finishes and prints its summary, and only the
    // exit status changes to 4.
    if (scenario.failures() > 0) {
        std::cerr << "zyr-host: " << scenario.failures() << " scenario actions could not be carried out\n";
        return 4;
    }
    return 0;
}

} // namespace

// The exit status tells the outcomes apart: 0 for a full run, 1 for a host or plug-in that failed
// to work, 2 for bad arguments or a bad scenario, 4 for failed scenario actions and 70 for a crash
// or an exception.
int main(int argc, char** argv)
{
    try {
        const int status = run(argc, argv);
        // Mesa's exit handlers can hang on a GL context still alive at exit.
        Host::get().reset();
        return status;
    } catch (const std::exception& e) {
        // mStage still holds the last stage set in run, so the message tells which step threw.
        std::cerr << "zyr-host: the plug-in threw an exception while " << const_cast<const char*>(mStage) << ": "
                  << e.what() << "\n";
    } catch (...) {
        std::cerr << "zyr-host: the plug-in threw an exception while " << const_cast<const char*>(mStage) << "\n";
    }
    return 70;
}
