// The PC-12 from its test package through the shared flight profile, in process on the stand-in
// host, so that the test can look at the host's items and disable and enable the plug-in itself.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "FileTestSupport.h"
#include "PluginUnderTest.h"
#include "SavedState.h"
#include "Scenario.h"
#include "TempDir.h"
#include "aircraft/AircraftConfiguration.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using zyr_standin::Host;

class PC12FlightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        aircraft = dir.path() + "/X-Plane/Aircraft/PC12";
        fs::create_directories(aircraft);
        fs::copy(ZYR_SOURCE_DIR "/tests/packages/carenado_pc12", aircraft, fs::copy_options::recursive);
        fs::create_directories(aircraft + "/plugins/ZYR/data/installation");
        fs::copy_file(ZYR_SOURCE_DIR "/data/packages/carenado_pc12/installation/install.cfg",
                      aircraft + "/plugins/ZYR/data/installation/install.cfg");
        fs::create_directories(dir.path() + "/prefs");
        host.set_aircraft(aircraft);
        host.set_prefs_folder(dir.path() + "/prefs");
        ZYRTest::use_plugin_under_test(
            [](ProductId id, ISimAdapter& adapter) { return AircraftConfiguration::from_product_id(id, adapter); });
    }
    void TearDown() override
    {
        ZYRTest::stop_plugin_under_test();
        Host::get().reset();
    }

    std::string state_path() const { return dir.path() + "/prefs/ZYR/Carenado PC12 XP11/default/status.prf"; }
    ZYRTest::TempDir dir;
    std::string aircraft;
};

TEST_F(PC12FlightTest, AFlightOnTheHostsTurbineIsSavedAndADisableAndEnableKeepsIt)
{
    Host& host = Host::get();
    zyr_standin::Scenario scenario;
    std::string error;
    const std::string text = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
        ZYRTest::read_file(ZYR_SOURCE_DIR "/tests/packages/carenado_pc12/preflight.txt");
    ASSERT_TRUE(scenario.parse(text, &error)) << error;
    scenario.run_setup(host);
    ASSERT_TRUE(host.start_plugin());
    ASSERT_TRUE(host.enable_plugin());
    const float dt = 0.25f;
    float cruise_n1 = 0.0f;
    int running_at_taxi_in = -1;
    while (host.elapsed_time() < 930.0) {
        scenario.run_due(host);
        host.run_frame(dt);
        const double t = host.elapsed_time();
        if (t > 450.0 && t <= 450.0 + dt) {
            cruise_n1 = host.get_float_array("sim/flightmodel/engine/ENGN_N1_")[0];
        }
        if (t > 850.0 && t <= 850.0 + dt) {
            running_at_taxi_in = host.get_int_array("sim/flightmodel/engine/ENGN_running")[0];
        }
    }
    EXPECT_EQ(scenario.failures(), 0);
    EXPECT_EQ(host.log().find("Autostart refused"), std::string::npos) << host.log();
    // Started by the autostart, lit through the flight, cut off at 880 s.
    EXPECT_GT(cruise_n1, 80.0f);
    EXPECT_EQ(running_at_taxi_in, 1);
    EXPECT_EQ(host.get_int_array("sim/flightmodel/engine/ENGN_running")[0], 0);
    // The one-time writes stay as written.
    EXPECT_FLOAT_EQ(host.get_float("sim/cockpit2/autopilot/TOGA_pitch_deg"), 7.5f);
    EXPECT_FLOAT_EQ(host.get_float("sim/aircraft/controls/acf_flap_cl"), 1.4f);
    EXPECT_EQ(host.get_int("sim/graphics/misc/kill_map_fms_line"), 1);

    host.disable_plugin();
    EXPECT_EQ(host.get_int("sim/graphics/misc/kill_map_fms_line"), 0);
    const std::map<std::string, std::string> flown = ZYRTest::saved_items(state_path());
    ASSERT_FALSE(flown.empty());
    EXPECT_GT(std::stod(flown.at("aircraft.hobbs")), 13.5 * 60.0);
    EXPECT_EQ(flown.at("system.tires.tire[0].status"), "1.000000");
    EXPECT_EQ(flown.at("system.landinggear.status"), "1.000000");

    // Enabled again, the state loads in the first frame; disabled, it saves what it had saved.
    ASSERT_TRUE(host.enable_plugin());
    host.run_frame(dt);
    host.disable_plugin();
    const std::map<std::string, std::string> again = ZYRTest::saved_items(state_path());
    // A quarter of a second leaves numbers a hair apart and the horizons wandered; the turbine, cut off
    // 50 s before, still cools by more than a degree a frame.
    ZYRTest::expect_items_kept(flown, again, [](const std::string& key, double value) {
        if (key == "system.engine[0].ITT") {
            return 2.0;
        }
        return ZYRTest::is_horizon_item(key) ? 0.1 : 0.01 + std::fabs(value) * 1e-4;
    });
}

} // namespace
} // namespace ZYR
