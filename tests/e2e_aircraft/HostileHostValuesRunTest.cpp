// Hostile host values given to the built plug-in by zyr-host, in flight.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "FileTestSupport.h"
#include "SavedState.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

namespace fs = std::filesystem;

// A host that gives values that are not numbers, infinities and huge ones in cruise: the
// stand-in holds them as a host would, no part writes anything but finite values, and
// the state saved stays finite.
TEST(HostileHostValuesRunTest, TheSuperCubInCruiseLeavesOnlyFiniteValues)
{
    std::string hostile;
    const char* items[] = {"sim/flightmodel/position/groundspeed", "sim/flightmodel/position/y_agl",
                           "sim/flightmodel/position/indicated_airspeed", "sim/flightmodel/position/mag_psi",
                           "sim/flightmodel/failures/onground_any", "sim/weather/sigma"};
    const char* values[] = {"nan", "inf", "-inf", "1e30", "-1e30"};
    // Six items with five values each, 2 s apart, make 30 lines from 420 s to 478 s and leave the
    // counter at 480. At 0.25 s a frame each value is followed by 8 frames before the next line.
    int at = 420;
    for (const char* item : items) {
        for (const char* value : values) {
            // These lines put no item back before moving on, so its last value, -1e30, can still
            // be there while the next items get theirs.
            hostile += "at " + std::to_string(at) + " set " + item + " " + value + "\n";
            at += 2;
        }
    }
    // Cruise again.
    hostile += "at " + std::to_string(at) +
        " set sim/flightmodel/position/groundspeed 45\nat " + std::to_string(at) +
        " set sim/flightmodel/position/y_agl 700\nat " + std::to_string(at) +
        " set sim/flightmodel/position/indicated_airspeed 85\nat " + std::to_string(at) +
        " set sim/flightmodel/position/mag_psi 90\nat " + std::to_string(at) +
        " set sim/flightmodel/failures/onground_any 0\nat " + std::to_string(at) + " set sim/weather/sigma 0.9\n";
    ZYRTest::TempDir dir;
    const std::string aircraft = dir.path() + "/X-Plane/Aircraft/SuperCub/";
    int status = 0;
    const std::string installed = ZYRTest::run_command("bash " ZYR_SOURCE_DIR "/scripts/aircraft install SuperCub '" +
                                                           aircraft + "' '" ZYR_PLUGIN_DIR "' 2>&1",
                                                       status);
    // Fatal, because without an installed aircraft the flight below would prove nothing.
    ASSERT_EQ(status, 0) << installed;
    const std::string prefs = dir.path() + "/prefs";
    fs::create_directories(prefs);
    const std::string scenario = dir.path() + "/scenario.txt";
    ZYRTest::write_file(scenario, ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
                                      ZYRTest::read_file(ZYR_SOURCE_DIR "/tests/packages/asdg_super_cub/preflight.txt") +
                                      hostile);
    // The run ends at 500 s, which leaves 20 s or 80 frames of ordinary values before the state is
    // read.
    const std::string log = ZYRTest::run_zyr_host(aircraft, prefs, scenario, "0.25", at + 20, status);
    EXPECT_EQ(status, 0) << log;
    // The two checks after this one want messages to be absent and would pass on an empty log, so
    // this one demands a line that must be there.
    EXPECT_NE(log.find("Loading the X320..."), std::string::npos) << log;
    EXPECT_EQ(log.find("scenario line"), std::string::npos) << log;
    EXPECT_EQ(log.find("not finite was not written"), std::string::npos) << log;
    const std::map<std::string, std::string> saved =
        ZYRTest::saved_items(prefs + "/ZYR/ASDG Super Cub/default/status.prf");
    // An empty map would let the loop below pass without checking anything.
    ASSERT_FALSE(saved.empty());
    for (const auto& [key, value] : saved) {
        for (const char* bad : {"nan", "inf"}) {
            // A plain substring search, so "-nan" and "-inf" are caught as well, and so would be a
            // text value containing those letters. A huge but finite number passes.
            EXPECT_EQ(value.find(bad), std::string::npos) << key << "=" << value;
        }
    }
}

} // namespace
