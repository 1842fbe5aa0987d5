// The Super Cub towed with its engine off, by zyr-host from the built plug-in: the tow pulls by
// the ground speed the scenario gives it, as a tow bar in a real host would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "FlightProfiles.h"
#include "HostMisuse.h"
#include "HostTrace.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

// One frame of the trace: its time, the tow's pull as the plug-in added it, the ground speed.
struct Frame {
    double time = 0.0;
    double axial_n = 0.0;
    double groundspeed_ms = 0.0;
};

const char* const mPull = "sim/flightmodel/forces/faxil_plug_acf";
const char* const mGroundspeed = "sim/flightmodel/position/groundspeed";
const std::vector<ZYRTest::TracedItem> mTraced = {{mPull}, {mGroundspeed}};

std::vector<Frame> read_frames(const std::string& path)
{
    std::vector<Frame> frames;
    for (const ZYRTest::TraceRow& row : ZYRTest::read_trace(path, mTraced)) {
        frames.push_back({row.time, row.at(mPull), row.at(mGroundspeed)});
    }
    return frames;
}

// The frame nearest before a time.
Frame at(const std::vector<Frame>& frames, double time)
{
    Frame found;
    for (const Frame& frame : frames) {
        if (frame.time <= time) {
            found = frame;
        }
    }
    return found;
}

TEST(TowRunTest, AnEngineOffTowPullsByTheGroundSpeedTheScenarioGives)
{
    ZYRTest::TempDir dir;
    const std::string aircraft = dir.path() + "/X-Plane/Aircraft/SuperCub/";
    ZYRTest::run_aircraft_script("install SuperCub '" + aircraft + "' '" + ZYR_PLUGIN_DIR + "'");
    // Parked with the engine off and the brake off, its tie-downs taken off by the walk-around,
    // then towed forward with the stick at 0.8, which asks for 1.2 m/s: standing, then faster
    // than that, then slower.
    const std::string scenario = dir.path() + "/tow.txt";
    ZYRTest::write_file(scenario, "set sim/flightmodel/failures/onground_any 1\n"
                                  "set sim/flightmodel/position/groundspeed 0\n"
                                  "set sim/cockpit2/controls/parking_brake_ratio 0\n" +
                                      ZYRTest::preparation_of("asdg_super_cub") +
                                      "at 6 once tavermond/zyr/towing/toggle\n"
                                      "at 7 set sim/joystick/joy_mapped_axis_value 0 0.8\n"
                                      "at 12 set sim/flightmodel/position/groundspeed 2\n"
                                      "at 18 set sim/flightmodel/position/groundspeed 1\n");
    const std::string trace = dir.path() + "/trace.txt";
    int status = 0;
    const std::string log = ZYRTest::run_zyr_host(aircraft, dir.path() + "/prefs", scenario, "0.25", 24.0, status, "",
                                                  ZYRTest::trace_options(trace, mTraced));
    ASSERT_EQ(status, 0) << log;
    ZYRTest::expect_no_host_misuse(log);
    EXPECT_EQ(log.find("Towing refused"), std::string::npos) << log;
    const std::vector<Frame> frames = read_frames(trace);
    ASSERT_FALSE(frames.empty());

    // Before the stick moves the tow holds nothing; standing, it pulls with all it has.
    EXPECT_EQ(at(frames, 6.9).axial_n, 0.0);
    EXPECT_NEAR(at(frames, 11.9).axial_n, -2500.0, 1.0);
    EXPECT_EQ(at(frames, 11.9).groundspeed_ms, 0.0);
    // Faster than asked: the ground speed stands, and the pull lets go.
    EXPECT_EQ(at(frames, 17.9).groundspeed_ms, 2.0);
    EXPECT_NEAR(at(frames, 17.9).axial_n, 0.0, 1.0);
    // Slower than asked: it pulls again, more with every frame.
    const double early = at(frames, 19.0).axial_n;
    const double late = at(frames, 23.0).axial_n;
    EXPECT_LT(early, -1.0);
    EXPECT_LT(late, early);
    EXPECT_EQ(at(frames, 23.0).groundspeed_ms, 1.0);
}

} // namespace
