// The turboprops' automatic start, run by zyr-host from the built plug-in, on a stand-in that
// takes a plug-in's ITT only under the host's ITT override, as a real host does: the ITT still
// follows the start curve of the plug-in's ITT part (its rise to light-off, its dip past 38 % N1
// and its peak at the hand-over), where the host's own turbine rises smoothly and lower. A
// reload in the start leaves the host's starter released, as the host keeps a begun command
// held until its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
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

std::vector<Frame> frames_of(const std::vector<ZYRTest::TraceRow>& rows)
{
    std::vector<Frame> frames;
    for (const ZYRTest::TraceRow& row : rows) {
        frames.push_back({row.time, row.at(mItt), row.at(mN1), static_cast<int>(row.at(mStarter)),
                          static_cast<int>(row.at(mRunning)), static_cast<int>(row.at(mHeld))});
    }
    return frames;
}

class TurbopropDayRun : public ::testing::Test
{
protected:
    // The aircraft's day with the scenario lines added, flown for the seconds; answers the trace
    // and gives the host's log.
    std::vector<Frame> fly(const std::string& name, const std::string& added, double seconds, std::string& log)
    {
        const std::string aircraft = dir.path() + "/X-Plane/Aircraft/" + name + "/";
        ZYRTest::run_aircraft_script("install " + name + " '" + aircraft + "' '" + ZYR_PLUGIN_DIR + "'");
        const std::string prefs = dir.path() + "/prefs";
        fs::create_directories(prefs);
        return frames_of(ZYRTest::traced_run(aircraft, prefs, dir.path(),
                                             ZYRTest::run_aircraft_script("day " + name) + added, "0.25", seconds,
                                             mTraced, log));
    }

    ZYRTest::TempDir dir;
};

class TurbopropStartRunTest : public TurbopropDayRun, public ::testing::WithParamInterface<const char*>
{};

TEST_P(TurbopropStartRunTest, TheStartFollowsTheIttCurveUnderTheHostsOverride)
{
    std::string log;
    // The automatic start at 10 s is done well before 120 s.
    const std::vector<Frame> frames = fly(GetParam(), "", 120.0, log);
    ASSERT_FALSE(frames.empty()) << log;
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

struct ReloadRow {
    const char* name;
    const char* aircraft;
    // Disabled here and enabled a second later, the starter turning and the engine not yet lit.
    double disable_s;
};

void PrintTo(const ReloadRow& row, std::ostream* out)
{
    *out << row.name;
}

class TurbopropReloadRunTest : public TurbopropDayRun, public ::testing::WithParamInterface<ReloadRow>
{};

// The start is asked for once: after the reload the engine stays as the cut start left it, its
// starter released, and the condition lever's move at 280 s lights nothing.
TEST_P(TurbopropReloadRunTest, AReloadWhileCrankingReleasesTheStarter)
{
    const ReloadRow& row = GetParam();
    std::string log;
    const std::vector<Frame> frames =
        fly(row.aircraft,
            "at " + std::to_string(row.disable_s) + " disable\nat " + std::to_string(row.disable_s + 1.0) + " enable\n",
            300.0, log);
    const auto disabled =
        std::find_if(frames.begin(), frames.end(), [&row](const Frame& f) { return f.t >= row.disable_s; });
    ASSERT_TRUE(disabled != frames.begin() && disabled != frames.end()) << log;
    const Frame& before = *(disabled - 1);
    ASSERT_TRUE(before.starter != 0 && before.running == 0) << "not cranking at " << before.t << " s";

    // From the frame after the disable on, the starter stands still and nothing lights.
    const auto turning =
        std::find_if(disabled + 1, frames.end(), [](const Frame& f) { return f.starter != 0 || f.running != 0; });
    EXPECT_TRUE(turning == frames.end()) << "starter " << turning->starter << ", running " << turning->running << " at "
                                         << turning->t << " s";
    const auto lever_moved = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.t >= 280.0; });
    ASSERT_TRUE(lever_moved != frames.end());
    EXPECT_LT(lever_moved->n1_pct, 1.0) << "N1 at " << lever_moved->t << " s";
    EXPECT_LT(frames.back().itt_c, 100.0);
    EXPECT_EQ(log.find("high ITT damage"), std::string::npos) << log;
}

// The PC-12 cranks below the minimum N1; the Kodiak has passed it, its condition lever going to
// ground idle.
INSTANTIATE_TEST_SUITE_P(Reloads, TurbopropReloadRunTest,
                         ::testing::Values(ReloadRow{"PC12BelowTheMinimum", "PC12", 30.0},
                                           ReloadRow{"KodiakPastTheMinimum", "Kodiak", 40.5}),
                         [](const ::testing::TestParamInfo<ReloadRow>& info) { return std::string(info.param.name); });

} // namespace
