// Every supported aircraft, laid out as a user has it installed and flown by zyr-host from the
// built plug-in into cruise, its panels and shown windows drawn through the real host adapter:
// once settled, nothing is allocated for the plug-in's code in a frame. The probe preloaded
// into zyr-host counts the allocations made by the plug-in's code and by the C and C++ runtime
// it calls, not the host's or the GL library's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers keep the allocator themselves and must come first in the process.
constexpr bool mProbeAvailable = false;
#else
constexpr bool mProbeAvailable = true;
#endif

const char* const mDt = "0.25";

std::vector<std::string> aircraft_names()
{
    int status = 0;
    std::istringstream lines(ZYRTest::run_command("bash " ZYR_SOURCE_DIR "/scripts/aircraft list", status));
    std::vector<std::string> names;
    for (std::string name; std::getline(lines, name);) {
        names.push_back(name);
    }
    return names;
}

// The frame of a run at mDt in which the time t has passed.
long frame_at(double seconds)
{
    return static_cast<long>(seconds / std::atof(mDt)) + 1;
}

class SteadyHostFrameRunTest : public ::testing::TestWithParam<std::string>
{
protected:
    // Flies the shared profile up to the end of the window [from_s, to_s) and answers the
    // probe's figures over the window.
    std::map<std::string, std::string> fly(const std::string& name, double from_s, double to_s)
    {
        const std::string aircraft = dir.path() + "/X-Plane/Aircraft/" + name + "/";
        const std::string prefs = dir.path() + "/prefs";
        const std::string scenario = dir.path() + "/scenario.txt";
        const std::string figures = dir.path() + "/figures.txt";
        fs::create_directories(prefs);
        int status = 0;
        const std::string script = "bash " ZYR_SOURCE_DIR "/scripts/aircraft ";
        std::string output = ZYRTest::run_command(
            script + "install " + name + " '" + aircraft + "' '" + ZYR_PLUGIN_DIR + "' 2>&1", status);
        EXPECT_EQ(status, 0) << output;
        ZYRTest::write_file(scenario, ZYRTest::run_command(script + "day " + name + " flight-profile.txt", status));
        EXPECT_EQ(status, 0);
        const std::string probe = std::string("LD_PRELOAD=" ZYR_BINARY_DIR "/bin/zyr-host-probe.so ZYR_PROBE_OUT='") +
            figures + "' ZYR_PROBE_FROM=" + std::to_string(frame_at(from_s)) +
            " ZYR_PROBE_TO=" + std::to_string(frame_at(to_s)) +
            (std::getenv("ZYR_TRACE_ALLOCATIONS") != nullptr ? " ZYR_PROBE_TRACE=1" : "");
        output = ZYRTest::run_command(probe + " " ZYR_BINARY_DIR "/bin/zyr-host --quiet --dt " + mDt + " --seconds " +
                                          std::to_string(to_s) + " --aircraft '" + aircraft + "' --prefs '" + prefs +
                                          "' --scenario '" + scenario + "' 2>&1",
                                      status);
        EXPECT_EQ(status, 0) << output;
        log = output;
        std::map<std::string, std::string> values = ZYRTest::read_probe_figures(figures);
        EXPECT_EQ(values["plugin_found"], "1") << "the probe did not find lin.xpl in zyr-host";
        return values;
    }

    ZYRTest::TempDir dir;
    std::string log;
};

TEST_P(SteadyHostFrameRunTest, AllocatesNothingInCruise)
{
    if (!mProbeAvailable) {
        GTEST_SKIP() << "no probe in sanitizer builds";
    }
    // Cruise from 400 s; the first minute of it settles the lags and shows what it shows.
    std::map<std::string, std::string> figures = fly(GetParam(), 460.0, 520.0);
    EXPECT_EQ(figures["window_frames"], std::to_string(frame_at(520.0) - frame_at(460.0)));
    EXPECT_EQ(figures["plugin_allocations"], "0")
        << figures["plugin_allocated_bytes"] << " bytes over " << figures["window_frames"]
        << " frames; ZYR_TRACE_ALLOCATIONS=1 prints each one's stack as offsets in lin.xpl (addr2line -e)\n"
        << log;
    // Its windows and panels did draw in those frames: a plug-in that drew nothing would pass too.
    EXPECT_GT(std::atol(figures["gl_plugin_draw"].c_str()), 0);
}

// A cruise frame's panels, texts and windows go to OpenGL in few calls: the plug-in's own and
// those the host makes for it (its graphics state and texture binds, and its own frame, about
// 20), without the vertices of the host's own text, which are the host's to draw. Drawn one
// vertex at a time and with every state set again, the SF260 took 3,500 and the Baron 490.
TEST_F(SteadyHostFrameRunTest, DrawsACruiseFrameInFewGLCalls)
{
    if (!mProbeAvailable) {
        GTEST_SKIP() << "no probe in sanitizer builds";
    }
    struct Case {
        const char* aircraft;
        long most;
    };
    for (const Case& c : {Case{"SF260", 500}, Case{"BaronB58V4", 250}}) {
        SCOPED_TRACE(c.aircraft);
        std::map<std::string, std::string> figures = fly(c.aircraft, 460.0, 520.0);
        const long frames = std::atol(figures["window_frames"].c_str());
        ASSERT_GT(frames, 0);
        long calls = 0;
        for (const char* kind : {"draw", "state", "vertex", "other"}) {
            calls += std::atol(figures[std::string("gl_plugin_") + kind].c_str());
        }
        for (const char* kind : {"draw", "state", "other"}) {
            calls += std::atol(figures[std::string("gl_host_") + kind].c_str());
        }
        EXPECT_LE(calls / frames, c.most) << log;
        EXPECT_GT(std::atol(figures["gl_plugin_draw"].c_str()), 0);
    }
}

// The count above sees the plug-in's allocations: its start allocates plenty.
TEST_F(SteadyHostFrameRunTest, CountsThePluginsOwnAllocationsAtItsStart)
{
    if (!mProbeAvailable) {
        GTEST_SKIP() << "no probe in sanitizer builds";
    }
    std::map<std::string, std::string> figures = fly("SF260", 0.5, 15.0);
    EXPECT_GT(std::atol(figures["plugin_allocations"].c_str()), 100);
    EXPECT_GT(std::atol(figures["gl_plugin_draw"].c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(Fleet, SteadyHostFrameRunTest, ::testing::ValuesIn(aircraft_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
