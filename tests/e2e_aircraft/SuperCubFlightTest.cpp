// The Super Cub from its test package through the shared flight profile, in process on the
// stand-in host, so that the test can look at the host's items and the aircraft's parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <filesystem>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "PluginUnderTest.h"
#include "SavedState.h"
#include "Scenario.h"
#include "TempDir.h"
#include "aircraft/AircraftConfiguration.h"
#include "core/FileDataContainer.h"
#include "ui/MessageQueue.h"
#include "ui/MessageWindow.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using zyr_standin::Host;

// A touchdown at 5 g with the parking brake set.
const char* const mHardLanding = "at 799 set sim/cockpit2/controls/parking_brake_ratio 1\n"
                                 "at 800 set sim/flightmodel/forces/g_nrml 5\n"
                                 "at 802 set sim/cockpit2/controls/parking_brake_ratio 0\n";

class SuperCubFlightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        aircraft = dir.path() + "/X-Plane/Aircraft/Super Cub";
        fs::create_directories(aircraft);
        fs::copy(ZYR_SOURCE_DIR "/tests/packages/asdg_super_cub", aircraft, fs::copy_options::recursive);
        for (const char* file : {"x320.cfg", "x340.cfg"}) {
            fs::copy_file(std::string(ZYR_SOURCE_DIR "/data/packages/asdg_super_cub/") + file,
                          aircraft + "/plugins/ZYR/data/" + file);
        }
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

    // The package's walk-around and the shared profile, then extra lines; the plug-in is
    // disabled at the end, which saves the state.
    void fly(const std::string& extra)
    {
        Host& host = Host::get();
        zyr_standin::Scenario scenario;
        std::string error;
        const std::string text = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
            ZYRTest::read_file(ZYR_SOURCE_DIR "/tests/packages/asdg_super_cub/preflight.txt") + extra;
        ASSERT_TRUE(scenario.parse(text, &error)) << error;
        scenario.run_setup(host);
        ASSERT_TRUE(host.start_plugin());
        ASSERT_TRUE(host.enable_plugin());
        const float dt = 0.25f;
        while (host.elapsed_time() < 960.0) {
            scenario.run_due(host);
            host.run_frame(dt);
            const double t = host.elapsed_time();
            if (t > 300.0 && t <= 300.0 + dt) {
                cruise_rpm = host.get_float_array("sim/flightmodel/engine/ENGN_tacrad")[0] * 60.0f / 6.2831853f;
            }
            if (t > 800.5 && t <= 800.5 + dt) {
                const UI::MessageWindow* window = created->get_message_queue().get_message_window();
                if (window != nullptr) {
                    shown_at_touchdown = window->get_messages();
                }
            }
        }
        EXPECT_EQ(scenario.failures(), 0);
        engine_running_at_end = host.get_int_array("sim/flightmodel/engine/ENGN_running")[0];
        host.disable_plugin();
        ASSERT_TRUE(state.load(state_path().c_str()));
    }
    std::string state_path() const { return dir.path() + "/prefs/ZYR/ASDG Super Cub/default/status.prf"; }
    float value(const char* key) const
    {
        EXPECT_TRUE(state.has_key(key)) << key;
        return state.get_float(key);
    }
    bool shown(const std::string& text) const
    {
        return std::find(shown_at_touchdown.begin(), shown_at_touchdown.end(), text) != shown_at_touchdown.end();
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    AircraftConfiguration* created = nullptr;
    FileDataContainer state;
    float cruise_rpm = 0.0f;
    int engine_running_at_end = -1;
    std::vector<std::string> shown_at_touchdown;
};

TEST_F(SuperCubFlightTest, AFlightLeavesItsHoursFuelAndTouchdownInTheStateAndASecondSessionKeepsIt)
{
    fly("");
    // Started by the autostart after the walk-around freed the tie-downs, stopped at the end.
    EXPECT_GT(cruise_rpm, 2000.0f);
    EXPECT_EQ(engine_running_at_end, 0);
    for (const char* key : {"system.tiedown[0].enabled", "system.tiedown[1].enabled", "system.tiedown[2].enabled"}) {
        EXPECT_EQ(value(key), 0.0f) << key;
    }
    // Some 14 minutes of engine time on the hour meter; the engine's hours to overhaul count
    // tach time, slower than that below the reference speed.
    const float hobbs = value("aircraft.hobbs");
    EXPECT_GT(hobbs, 13.5f * 60.0f);
    EXPECT_LT(hobbs, 14.5f * 60.0f);
    const float tach_h = 2000.0f - value("system.engine[0].tbo");
    EXPECT_GT(tach_h, 0.5f * hobbs / 3600.0f);
    EXPECT_LT(tach_h, hobbs / 3600.0f);
    // Fuel burnt from both tanks.
    for (const char* key : {"weightandbalance.fuelstation[0].fuelkg", "weightandbalance.fuelstation[1].fuelkg"}) {
        EXPECT_LT(value(key), 39.0f) << key;
        EXPECT_GT(value(key), 30.0f) << key;
    }
    // A soft touchdown leaves the gear and the tyres whole, and no tip.
    EXPECT_FLOAT_EQ(value("system.landinggear.status"), 1.0f);
    EXPECT_FLOAT_EQ(value("system.tires.tire[0].status"), 1.0f);
    EXPECT_FLOAT_EQ(value("system.tires.tire[2].status"), 1.0f);
    EXPECT_FALSE(shown("Do not land with the brakes on. The tires get damaged and may explode."));

    // Enabled again and disabled after one frame, it saves what it had saved.
    const std::map<std::string, std::string> flown = ZYRTest::saved_items(state_path());
    Host& host = Host::get();
    ASSERT_TRUE(host.enable_plugin());
    // The state loads in the first frame.
    host.run_frame(0.25f);
    host.disable_plugin();
    // A quarter of a second of cooling and gyro wander leaves numbers a hair apart.
    ZYRTest::expect_items_kept(flown, ZYRTest::saved_items(state_path()), [](const std::string& key, double value) {
        return ZYRTest::is_horizon_item(key) ? 0.1 : 0.01 + std::fabs(value) * 1e-4;
    });
}

TEST_F(SuperCubFlightTest, AHardLandingWithTheBrakesSetDamagesGearAndTyresAndSaysWhy)
{
    fly(mHardLanding);
    // 5 g: a seventh of the gear's range (4 to 11 g), a quarter of the tyres' (3 to 11 g) and their braked contact.
    EXPECT_NEAR(value("system.landinggear.status"), 1.0f - 1.0f / 7.0f, 0.01f);
    for (const char* key : {"system.tires.tire[0].status", "system.tires.tire[2].status"}) {
        EXPECT_LT(value(key), 0.75f) << key;
        EXPECT_GT(value(key), 0.0f) << key;
    }
    EXPECT_NE(Host::get().log().find("Damage - Landing gear contact damage"), std::string::npos);
    EXPECT_TRUE(shown("Do not land with the brakes on. The tires get damaged and may explode."));
}

} // namespace
} // namespace ZYR
