// Each Centurion test package through the shared flight profile, in process on the stand-in
// host: after the flight the state is saved, and a second enable that loads it saves the same.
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
#include "core/FileDataContainer.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using zyr_standin::Host;

struct Package {
    const char* name;
    const char* folder;
    const char* friendly_id;
};

class CenturionFlightTest : public ::testing::TestWithParam<Package>
{
protected:
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        aircraft = dir.path() + "/X-Plane/Aircraft/Centurion";
        fs::create_directories(aircraft);
        fs::copy(std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().folder, aircraft,
                 fs::copy_options::recursive);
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

    std::string state_path() const
    {
        return dir.path() + "/prefs/ZYR/" + GetParam().friendly_id + "/default/status.prf";
    }
    std::map<std::string, std::string> items() const { return ZYRTest::saved_items(state_path()); }

    ZYRTest::TempDir dir;
    std::string aircraft;
};

TEST_P(CenturionFlightTest, AFlightsStateIsSavedAndASecondEnableSavesTheSame)
{
    Host& host = Host::get();
    zyr_standin::Scenario scenario;
    std::string error;
    const std::string text = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
        ZYRTest::read_file(std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().folder + "/preflight.txt");
    ASSERT_TRUE(scenario.parse(text, &error)) << error;
    scenario.run_setup(host);
    ASSERT_TRUE(host.start_plugin());
    ASSERT_TRUE(host.enable_plugin());
    const float dt = 0.25f;
    float cruise_rpm = 0.0f;
    while (host.elapsed_time() < 960.0) {
        scenario.run_due(host);
        host.run_frame(dt);
        const double t = host.elapsed_time();
        if (t > 500.0 && t <= 500.0 + dt) {
            cruise_rpm = host.get_float_array("sim/flightmodel/engine/ENGN_tacrad")[0] * 60.0f / 6.2831853f;
        }
    }
    EXPECT_EQ(scenario.failures(), 0);
    EXPECT_GT(cruise_rpm, 1500.0f);
    EXPECT_EQ(host.get_int_array("sim/flightmodel/engine/ENGN_running")[0], 0);
    host.disable_plugin();
    const std::map<std::string, std::string> flown = items();
    ASSERT_FALSE(flown.empty());
    EXPECT_GT(std::stod(flown.at("aircraft.hobbs")), 13.0 * 60.0);

    // Enabled again, the state loads in the first frame; disabled, it saves what it had saved.
    ASSERT_TRUE(host.enable_plugin());
    host.run_frame(dt);
    host.disable_plugin();
    // The horizons wander with the wall clock, up to a tenth of a degree on a slow run;
    // a quarter of a second of cooling leaves the rest a hair apart.
    ZYRTest::expect_items_kept(flown, items(), [](const std::string& key, double value) {
        return (ZYRTest::is_horizon_item(key) ? 0.1 : 0.01) + std::fabs(value) * 1e-4;
    });
}

INSTANTIATE_TEST_SUITE_P(Packages, CenturionFlightTest,
                         ::testing::Values(Package{"V3", "carenado_tc210m_v3", "Carenado C210 XP10"},
                                           Package{"V4", "carenado_tc210m_v4", "Carenado C210 XP11"}),
                         [](const ::testing::TestParamInfo<Package>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ZYR
