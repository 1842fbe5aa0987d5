// Each Baron package from its test package through the shared flight profile, in process on
// the stand-in host; the package's own lines walk round it and move the second engine's levers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "FileTestSupport.h"
#include "PluginUnderTest.h"
#include "Scenario.h"
#include "SavedState.h"
#include "TempDir.h"
#include "aircraft/AircraftConfiguration.h"
#include "core/FileDataContainer.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using zyr_standin::Host;

// Flies each Baron package through 960 simulated seconds, checks engines, saved state and log,
// then enables the plug-in again to see that the state survives. The fixture copies the package
// into a temporary aircraft folder and registers a factory that builds the real aircraft
// configuration; the scenario text then drives the host frame by frame. The state file links the
// two sessions: disabling writes it, and its items are compared before and after the second one.
struct Package {
    const char* folder;
    // Forms a folder name in the state file's path, so it must match the name the plug-in saves
    // under to the letter.
    const char* friendly_id;
};

class BaronB58FlightTest : public ::testing::TestWithParam<Package>
{
protected:
    // Prepares files and factory but does not start the plug-in, because the scenario's setup has
    // to reach the host first.
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        aircraft = dir.path() + "/X-Plane/Aircraft/Baron";
        fs::create_directories(aircraft);
        fs::copy(std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().folder, aircraft,
                 fs::copy_options::recursive);
        fs::create_directories(dir.path() + "/prefs");
        host.set_aircraft(aircraft);
        host.set_prefs_folder(dir.path() + "/prefs");
        ZYRTest::use_plugin_under_test([this](ProductId id, ISimAdapter& adapter) {
            created = AircraftConfiguration::from_product_id(id, adapter);
            return created;
        });
    }
    void TearDown() override
    {
        ZYRTest::stop_plugin_under_test();
        Host::get().reset();
    }

    std::string state_path() const
    {
        return dir.path() + "/prefs/ZYR/" + GetParam().friendly_id + "/default/status.prf";
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    // Stays null unless the plug-in recognises the package and calls the factory, which the test
    // asserts after enabling.
    AircraftConfiguration* created = nullptr;
};

TEST_P(BaronB58FlightTest, FliesOnBothEnginesAndASecondSessionKeepsTheState)
{
    Host& host = Host::get();
    zyr_standin::Scenario scenario;
    std::string error;
    // The texts are joined with nothing between them, so the profile must end in a line break to
    // keep the package's first line separate.
    const std::string text = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
        ZYRTest::read_file(std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().folder + "/preflight.txt");
    ASSERT_TRUE(scenario.parse(text, &error)) << error;
    scenario.run_setup(host);
    ASSERT_TRUE(host.start_plugin());
    ASSERT_TRUE(host.enable_plugin());
    ASSERT_NE(created, nullptr);
    float cruise_rpm[2] = {0.0f, 0.0f};
    const float dt = 0.25f;
    while (host.elapsed_time() < 960.0) {
        // Due lines run before the frame, so the plug-in meets their effect in that same frame.
        scenario.run_due(host);
        host.run_frame(dt);
        const double t = host.elapsed_time();
        // A window one frame wide and open at its lower end: with quarter-second steps, 300.25 is
        // sampled and 300.0 is not, so the speeds are read once.
        if (t > 300.0 && t <= 300.0 + dt) {
            for (int engine : {0, 1}) {
                // Converts radians per second to revolutions per minute: 2000 rpm is about 209.4
                // rad/s.
                cruise_rpm[engine] =
                    host.get_float_array("sim/flightmodel/engine/ENGN_tacrad")[engine] * 60.0f / 6.2831853f;
            }
        }
    }
    EXPECT_EQ(scenario.failures(), 0);
    // Started by the automatic start, the right engine by the left one's chain; both stopped at the end.
    EXPECT_GT(cruise_rpm[0], 2000.0f);
    EXPECT_GT(cruise_rpm[1], 2000.0f);
    EXPECT_EQ(host.get_int_array("sim/flightmodel/engine/ENGN_running")[0], 0);
    EXPECT_EQ(host.get_int_array("sim/flightmodel/engine/ENGN_running")[1], 0);
    // Disabling saves the state, so the file can only be read after this.
    host.disable_plugin();
    FileDataContainer state;
    ASSERT_TRUE(state.load(state_path().c_str()));
    // Taken now because the second session writes to the same path.
    const std::map<std::string, std::string> flown = ZYRTest::saved_items(state_path());
    ASSERT_TRUE(state.has_key("aircraft.hobbs"));
    // The hobbs value is in seconds: at least 810 of the 960 flown must have counted.
    EXPECT_GT(state.get_float("aircraft.hobbs"), 13.5f * 60.0f);
    for (const char* key : {"system.tiedown[0].enabled", "system.tiedown[1].enabled", "system.tiedown[2].enabled",
                            "system.engine.preheater.visible"}) {
        // Checked first, so that a missing key is not mistaken for a zero.
        ASSERT_TRUE(state.has_key(key)) << key;
        EXPECT_EQ(state.get_float(key), 0.0f) << key;
    }
    // Fuel burnt from both tanks.
    for (const char* key : {"weightandbalance.fuelstation[0].fuelkg", "weightandbalance.fuelstation[1].fuelkg"}) {
        ASSERT_TRUE(state.has_key(key)) << key;
        EXPECT_LT(state.get_float(key), 40.0f) << key;
    }
    const std::string& log = host.log();
    EXPECT_EQ(log.find("SystemExtractor"), std::string::npos) << log;
    EXPECT_EQ(log.find("Autostart refused"), std::string::npos) << log;

    // Enabled again and disabled after one frame, it saves what it had saved.
    ASSERT_TRUE(host.enable_plugin());
    host.run_frame(0.25f);
    host.disable_plugin();
    // A quarter of a second of cooling and gyro wander leaves numbers a hair apart.
    ZYRTest::expect_items_kept(flown, ZYRTest::saved_items(state_path()), [](const std::string& key, double value) {
        // The margin grows with the value: 0 may drift by 0.01 and 810 by 0.091, while horizon
        // items get a flat 0.1.
        return ZYRTest::is_horizon_item(key) ? 0.1 : 0.01 + std::fabs(value) * 1e-4;
    });
}

// GoogleTest wants names of letters and digits, so laminar_b58 becomes laminarb58. Names must
// still differ once the underscores are gone.
std::string package_name(const ::testing::TestParamInfo<Package>& info)
{
    std::string name = info.param.folder;
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return name;
}

// A further package needs its folder with a preflight.txt below tests/packages, and the id its
// state is saved under.
INSTANTIATE_TEST_SUITE_P(Packages, BaronB58FlightTest,
                         ::testing::Values(Package{"carenado_baron_b58_v3", "Carenado B58 XP10"},
                                           Package{"carenado_baron_b58_v4", "Carenado B58 XP11"},
                                           Package{"laminar_b58", "Laminar B58 XP11"}),
                         package_name);

} // namespace
} // namespace ZYR
