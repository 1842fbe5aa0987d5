// The probe preloaded into zyr-host counts what a plug-in allocates in a frame, also when the C
// library or the C++ runtime does it for the plug-in, and not what the host allocates while it
// serves the plug-in's call. The tiny plug-in's draw callback does one of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers keep the allocator themselves and must come first in the process.
constexpr bool mProbeAvailable = false;
#else
constexpr bool mProbeAvailable = true;
#endif

std::map<std::string, std::string> probe_figures(const std::string& mode, const ZYRTest::TempDir& dir)
{
    const std::string figures = dir.path() + "/figures.txt";
    // 40 frames; the window leaves out the first ones, where the plug-in still sets itself up.
    const std::string command = "ZYR_TINY_MODE=" + mode +
        " LD_PRELOAD=" ZYR_BINARY_DIR "/bin/zyr-host-probe.so ZYR_PROBE_OUT='" + figures +
        "' ZYR_PROBE_FROM=10 ZYR_PROBE_TO=30 " ZYR_BINARY_DIR "/bin/zyr-host --quiet --dt 0.05 --seconds 2 "
        "--aircraft " ZYR_BINARY_DIR "/sdk-test/tiny-aircraft --prefs '" +
        dir.path() + "' 2>&1";
    int status = 0;
    const std::string output = ZYRTest::run_command(command, status);
    EXPECT_EQ(status, 0) << output;
    std::map<std::string, std::string> values = ZYRTest::read_probe_figures(figures);
    EXPECT_EQ(values["plugin_found"], "1") << output;
    EXPECT_EQ(values["window_frames"], "20") << output;
    return values;
}

TEST(HostProbeTest, CountsWhatIsAllocatedForThePluginAndNotWhatTheHostAllocates)
{
    if (!mProbeAvailable) {
        GTEST_SKIP() << "no probe in sanitizer builds";
    }
    struct Case {
        const char* mode;
        long least; // allocations counted over the window's 20 frames
        long most;
    };
    const Case cases[] = {
        {"draw-nothing", 0, 0},
        // strdup's malloc is called from the C library, not from the plug-in's code.
        {"draw-strdup", 20, 20},
        {"draw-fopen", 20, 40},
        {"draw-string", 20, 40},
        {"draw-host", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ZYRTest::TempDir dir;
        std::map<std::string, std::string> figures = probe_figures(c.mode, dir);
        const long counted = std::atol(figures["plugin_allocations"].c_str());
        EXPECT_GE(counted, c.least);
        EXPECT_LE(counted, c.most);
    }
}

} // namespace
