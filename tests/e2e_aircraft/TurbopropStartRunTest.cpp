// The turboprops' automatic start, run by zyr-host from the built plug-in, on a stand-in that
// takes a plug-in's ITT only under the host's ITT override, as a real host does: the ITT still
// follows the start curve of the plug-in's ITT part (its rise to light-off, its dip past 38 % N1
// and its peak at the hand-over), where the host's own turbine rises smoothly and lower.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "HostMisuse.h"
#include "HostTrace.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

namespace fs = std::filesystem;

// One frame of the trace: engine 1's ITT, N1, starter and running, and the ITT override.
struct Frame {
    double t = 0.0;
    double itt_c = 0.0;
    double n1_pct = 0.0;
    int starter = 0;
    int running = 0;
    int held = 0;
};

const char* const mItt = "sim/flightmodel/engine/ENGN_ITT_c";
const char* const mN1 = "sim/flightmodel/engine/ENGN_N1_";
const char* const mStarter = "sim/flightmodel2/engines/starter_is_running";
const char* const mRunning = "sim/flightmodel/engine/ENGN_running";
const char* const mHeld = "sim/operation/override/override_itt_egt";
const std::vector<ZYRTest::TracedItem> mTraced = {{mItt}, {mN1}, {mStarter}, {mRunning}, {mHeld}};

std::vector<Frame> read_frames(const std::string& path)
{
    std::vector<Frame> frames;
    for (const ZYRTest::TraceRow& row : ZYRTest::read_trace(path, mTraced)) {
        frames.push_back({row.time, row.at(mItt), row.at(mN1), static_cast<int>(row.at(mStarter)),
                          static_cast<int>(row.at(mRunning)), static_cast<int>(row.at(mHeld))});
    }
    return frames;
}

class TurbopropStartRunTest : public ::testing::TestWithParam<const char*>
{
protected:
    ZYRTest::TempDir dir;
};

TEST_P(TurbopropStartRunTest, TheStartFollowsTheIttCurveUnderTheHostsOverride)
{
    const std::string aircraft = dir.path() + "/X-Plane/Aircraft/" + GetParam() + "/";
    ZYRTest::run_aircraft_script(std::string("install ") + GetParam() + " '" + aircraft + "' '" + ZYR_PLUGIN_DIR + "'");
    const std::string prefs = dir.path() + "/prefs";
    fs::create_directories(prefs);
    const std::string scenario = dir.path() + "/day.txt";
    ZYRTest::write_file(scenario, ZYRTest::run_aircraft_script(std::string("day ") + GetParam()));
    const std::string trace = dir.path() + "/trace.txt";
    int status = 0;
    // The automatic start at 10 s is done well before 120 s.
    const std::string log = ZYRTest::run_zyr_host(aircraft, prefs, scenario, "0.25", 120.0, status, "",
                                                  ZYRTest::trace_options(trace, mTraced));
    ASSERT_EQ(status, 0) << log;
    ZYRTest::expect_no_host_misuse(log);

    const std::vector<Frame> frames = read_frames(trace);
    std::size_t light_off = 0;
    while (light_off < frames.size() && frames[light_off].running == 0) {
        ++light_off;
    }
    ASSERT_LT(light_off, frames.size()) << "no light-off";
    std::size_t hand_over = light_off;
    while (hand_over < frames.size() && frames[hand_over].held != 0) {
        ++hand_over;
    }
    ASSERT_LT(hand_over, frames.size()) << "the ITT override is never handed back";
    EXPECT_GT(frames[hand_over].n1_pct, 62.0) << "handed back at " << frames[hand_over].t << " s";
    // Held from the starter's first turn, given back for good at the hand-over.
    const auto cranking_unheld = std::find_if(frames.begin(), frames.begin() + light_off,
                                              [](const Frame& f) { return f.starter != 0 && f.held == 0; });
    EXPECT_TRUE(cranking_unheld == frames.begin() + light_off) << "not held cranking at " << cranking_unheld->t;
    const auto held_again =
        std::find_if(frames.begin() + hand_over, frames.end(), [](const Frame& f) { return f.held != 0; });
    EXPECT_TRUE(held_again == frames.end()) << "held on the host's turbine at " << held_again->t;

    // The curve between light-off and the hand-over: 627 C at 38 % N1, down to 580 C at 49 %,
    // then 680 C at 62 %, each times a start multiplier of 1 or more; the host's turbine rises
    // without the dip and peaks far lower. Below the 850 C where the ITT damages start.
    double at_38 = 0.0;
    double at_49 = 0.0;
    double peak = 0.0;
    for (std::size_t i = light_off; i < hand_over; ++i) {
        const Frame& f = frames[i];
        if (at_38 == 0.0 && f.n1_pct >= 38.0) {
            at_38 = f.itt_c;
        }
        if (at_49 == 0.0 && f.n1_pct >= 49.0) {
            at_49 = f.itt_c;
        }
        peak = std::max(peak, f.itt_c);
    }
    EXPECT_GT(at_38, 627.0);
    EXPECT_LT(at_49, at_38) << "the curve's dip";
    EXPECT_GT(peak, 680.0);
    EXPECT_LT(peak, 850.0);
}

INSTANTIATE_TEST_SUITE_P(Turboprops, TurbopropStartRunTest, ::testing::Values("PC12", "Kodiak"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
