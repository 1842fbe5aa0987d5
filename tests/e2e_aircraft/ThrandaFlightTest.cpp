// The Thranda turboprops from their test packages through the shared flight profile, in
// process on the stand-in host, which runs the turbine itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "FileTestSupport.h"
#include "PluginUnderTest.h"
#include "Scenario.h"
#include "SessionState.h"
#include "TempDir.h"
#include "aircraft/AircraftConfiguration.h"
#include "core/FileDataContainer.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using zyr_standin::Host;

struct Package {
    const char* name;
    const char* folder;
    const char* friendly_id;
    // The state id of the nose or tail wheel, typed front; the amphibian has none.
    bool front_tire;
};

class ThrandaFlightTest : public ::testing::TestWithParam<Package>
{
protected:
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        aircraft = dir.path() + "/X-Plane/Aircraft/" + GetParam().name;
        fs::create_directories(aircraft);
        fs::copy(package(), aircraft, fs::copy_options::recursive);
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
    static std::string package() { return std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().folder; }

    // The package's preflight and the shared profile; the plug-in is disabled at the end,
    // which saves the state.
    void fly()
    {
        Host& host = Host::get();
        zyr_standin::Scenario scenario;
        std::string error;
        const std::string text = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
            ZYRTest::read_file(package() + "/preflight.txt");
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
                climb_n1 = host.get_float_array("sim/flightmodel/engine/ENGN_N1_")[0];
            }
        }
        EXPECT_EQ(scenario.failures(), 0);
        running_at_end = host.get_int_array("sim/flightmodel/engine/ENGN_running")[0];
        host.disable_plugin();
        ASSERT_TRUE(state.load(state_path().c_str()));
    }
    std::string state_path() const
    {
        return dir.path() + "/prefs/ZYR/" + GetParam().friendly_id + "/default/status.prf";
    }
    float value(const char* key) const
    {
        EXPECT_TRUE(state.has_key(key)) << key;
        return state.get_float(key);
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    FileDataContainer state;
    float climb_n1 = 0.0f;
    int running_at_end = -1;
};

TEST_P(ThrandaFlightTest, StartsItselfFliesTheProfileAndASecondSessionKeepsTheState)
{
    fly();
    const std::string log = Host::get().log();
    const std::size_t refused = log.find("Autostart refused");
    EXPECT_EQ(refused, std::string::npos) << log.substr(refused == std::string::npos ? 0 : refused, 400);
    EXPECT_EQ(log.find("SystemExtractor"), std::string::npos);
    // Started by the menu's autostart, at full power in the climb, cut off at the end.
    EXPECT_GT(climb_n1, 90.0f);
    EXPECT_EQ(running_at_end, 0);
    EXPECT_GT(value("aircraft.hobbs"), 13.0f * 60.0f);
    EXPECT_FLOAT_EQ(value("system.landinggear.status"), 1.0f);
    EXPECT_EQ(state.has_key("system.tires.tire[1].status"), GetParam().front_tire);
    std::string serial;
    state.get_string("aircraft.serialnumber", serial);
    EXPECT_GE(std::atoi(serial.c_str()), 100) << serial;
    EXPECT_LE(std::atoi(serial.c_str()), 887) << serial;

    // Enabled again and disabled after one frame, it saves what it had saved.
    const std::map<std::string, std::string> flown = ZYRTest::session_items(state);
    Host& host = Host::get();
    ASSERT_TRUE(host.enable_plugin());
    host.run_frame(0.25f);
    host.disable_plugin();
    FileDataContainer again;
    ASSERT_TRUE(again.load(state_path().c_str()));
    // The turbine, shut down 80 s before, still loses a degree in that quarter second.
    ZYRTest::expect_same_items(flown, ZYRTest::session_items(again), [](const std::string& key, double value) {
        return key == "system.engine[0].ITT" ? 2.0 : 0.01 + std::abs(value) * 1e-4;
    });
}

// The library stays loaded from one start to the next here, as a host may keep it: the new
// session must still bind the aircraft's own items. Its saved chocks are then passed to the
// aircraft, and chocks removed from the aircraft's menu reach the plug-in.
TEST_P(ThrandaFlightTest, ASecondStartOfTheLoadedLibraryKeepsTheAircraftsChocksInStep)
{
    Host& host = Host::get();
    ASSERT_TRUE(host.start_plugin());
    ASSERT_TRUE(host.enable_plugin());
    host.run_seconds(4.0, 0.25f);
    ZYRTest::stop_plugin_under_test();
    ZYRTest::use_plugin_under_test(
        [](ProductId id, ISimAdapter& adapter) { return AircraftConfiguration::from_product_id(id, adapter); });

    host.set_int("thranda/views/chocks", 0);
    ASSERT_TRUE(host.start_plugin());
    ASSERT_TRUE(host.enable_plugin());
    host.run_seconds(4.0, 0.25f);
    // The amphibian's wheels take no chocks.
    EXPECT_EQ(host.get_int("thranda/views/chocks"), GetParam().front_tire ? 1 : 0) << "the saved chocks";
    host.set_int("thranda/views/chocks", 0);
    host.run_seconds(4.0, 0.25f);
    ASSERT_TRUE(host.click_menu("Tavermond - ZYR/Autostart"));
    host.run_frames(2);
    EXPECT_EQ(ZYRTest::host_log_count("A chock is still set"), 0) << host.log();
}

INSTANTIATE_TEST_SUITE_P(
    Packages, ThrandaFlightTest,
    ::testing::Values(Package{"Kodiak", "thranda_kodiak", "Thranda Kodiak XP11", true},
                      Package{"KodiakAmphibian", "thranda_kodiak_amphibian", "Thranda Kodiak XP11", false},
                      Package{"TurboPorter", "thranda_turbo_porter", "Thranda Turbo Porter XP11", true}),
    [](const ::testing::TestParamInfo<Package>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ZYR
