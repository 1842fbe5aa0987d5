// The Bonanza test packages through the shared flight profile, in process on the stand-in
// host: cold and dark, the walk-around, the automatic start and a whole flight; then the
// plug-in is disabled, enabled again and disabled after one frame, and saves what it had saved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "FileTestSupport.h"
#include "PluginUnderTest.h"
#include "Scenario.h"
#include "StateKeys.h"
#include "TempDir.h"
#include "aircraft/AircraftConfiguration.h"
#include "core/FileDataContainer.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using zyr_standin::Host;

struct Package {
    const char* folder;
    const char* friendly_id;
};

class BonanzaFlightTest : public ::testing::TestWithParam<Package>
{
protected:
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        aircraft = dir.path() + "/X-Plane/Aircraft/Bonanza";
        fs::create_directories(aircraft);
        fs::copy(package_dir(), aircraft, fs::copy_options::recursive);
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
    std::string package_dir() const { return std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().folder; }
    std::map<std::string, std::string> saved_state() const
    {
        FileDataContainer file;
        EXPECT_TRUE(file.load((dir.path() + "/prefs/ZYR/" + GetParam().friendly_id + "/default/status.prf").c_str()));
        return ZYRTest::state_items(file);
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    AircraftConfiguration* created = nullptr;
};

TEST_P(BonanzaFlightTest, FliesFromColdAndDarkAndASecondSessionSavesTheSameState)
{
    Host& host = Host::get();
    zyr_standin::Scenario scenario;
    std::string error;
    const std::string text = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
        ZYRTest::read_file(package_dir() + "/preflight.txt");
    ASSERT_TRUE(scenario.parse(text, &error)) << error;
    scenario.run_setup(host);
    ASSERT_TRUE(host.start_plugin());
    ASSERT_TRUE(host.enable_plugin());
    float cruise_rpm = 0.0f;
    const float dt = 0.25f;
    while (host.elapsed_time() < 960.0) {
        scenario.run_due(host);
        host.run_frame(dt);
        const double t = host.elapsed_time();
        if (t > 450.0 && t <= 450.0 + dt) {
            cruise_rpm = host.get_float_array("sim/flightmodel/engine/ENGN_tacrad")[0] * 60.0f / 6.2831853f;
        }
    }
    EXPECT_EQ(scenario.failures(), 0);
    host.disable_plugin();

    const std::string& log = host.log();
    EXPECT_EQ(log.find("Autostart refused"), std::string::npos) << log;
    EXPECT_EQ(log.find("SystemExtractor"), std::string::npos) << log;
    // 3840 frames: no line may come back frame after frame.
    std::map<std::string, int> counts;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        ++counts[std::regex_replace(line, std::regex(R"(^\[ZYR [0-9:]+\] )"), "")];
    }
    for (const auto& [line, count] : counts) {
        EXPECT_LT(count, 20) << line;
    }

    const std::map<std::string, std::string> flown = saved_state();
    ASSERT_FALSE(flown.empty());
    EXPECT_GT(cruise_rpm, 2000.0f);
    // Some 14 minutes of engine time, fuel from both tanks, the tie-downs left off.
    const double hobbs = std::stod(flown.at("aircraft.hobbs"));
    EXPECT_GT(hobbs, 13.0 * 60.0);
    EXPECT_LT(hobbs, 15.0 * 60.0);
    for (const char* key : {"weightandbalance.fuelstation[0].fuelkg", "weightandbalance.fuelstation[1].fuelkg"}) {
        EXPECT_LT(std::stod(flown.at(key)), 39.0) << key;
        EXPECT_GT(std::stod(flown.at(key)), 20.0) << key;
    }
    for (const char* key : {"system.tiedown[0].enabled", "system.tiedown[1].enabled", "system.tiedown[2].enabled"}) {
        EXPECT_EQ(flown.at(key), "0") << key;
    }

    ASSERT_TRUE(host.enable_plugin());
    // The state loads in the first frame.
    host.run_frame(dt);
    host.disable_plugin();
    const std::map<std::string, std::string> again = saved_state();
    EXPECT_EQ(again.size(), flown.size());
    for (const auto& [key, text] : flown) {
        const auto found = again.find(key);
        ASSERT_NE(found, again.end()) << key;
        // A quarter of a second of cooling and of the attitude gyro wandering leaves numbers a hair apart.
        char* end = nullptr;
        const double before = std::strtod(text.c_str(), &end);
        if (end != text.c_str() && *end == '\0') {
            EXPECT_NEAR(std::strtod(found->second.c_str(), nullptr), before, 0.05 + std::fabs(before) * 1e-4) << key;
        } else {
            EXPECT_EQ(found->second, text) << key;
        }
    }
}

// Parked on a high field: the stand-in gives the cabin altitude in feet, in the item of feet and,
// as host 12 does, in the one named in metres. Hypoxia waits for the time of useful
// consciousness at the cabin's height in feet.
TEST_P(BonanzaFlightTest, HypoxiaFollowsTheCabinAltitudeInFeet)
{
    struct Case {
        float cabin_ft;
        double seconds;
        bool hypoxic;
    };
    // Below the safe 10,000 ft none ever comes; at 25,000 ft some 315 s of useful consciousness.
    for (const Case& c : {Case{9000.0f, 600.0, false}, Case{25000.0f, 300.0, false}, Case{25000.0f, 420.0, true}}) {
        Host& host = Host::get();
        host.reset();
        host.set_aircraft(aircraft);
        host.set_prefs_folder(dir.path() + "/prefs");
        ZYRTest::use_plugin_under_test(
            [](ProductId id, ISimAdapter& adapter) { return AircraftConfiguration::from_product_id(id, adapter); });
        host.set_double("sim/flightmodel/position/elevation", c.cabin_ft * 0.3048);
        ASSERT_TRUE(host.start_plugin());
        ASSERT_TRUE(host.enable_plugin());
        while (host.elapsed_time() < c.seconds) {
            host.run_frame(0.5f);
        }
        EXPECT_NEAR(host.get_float("sim/cockpit/pressure/cabin_altitude_actual_m_msl"), c.cabin_ft, 1.0f);
        EXPECT_NEAR(host.get_float("sim/cockpit2/pressurization/indicators/cabin_altitude_ft"), c.cabin_ft, 1.0f);
        const float level = host.get_float("tavermond/zyr/hypoxia/level");
        EXPECT_EQ(level > 0.0f, c.hypoxic) << c.cabin_ft << " ft after " << c.seconds << " s: level " << level;
        host.disable_plugin();
        host.stop_plugin();
        ZYRTest::expect_no_host_misuse();
    }
}

INSTANTIATE_TEST_SUITE_P(Packages, BonanzaFlightTest,
                         ::testing::Values(Package{"carenado_bonanza_f33_v3", "Carenado F33 XP10"},
                                           Package{"carenado_bonanza_f33_v4", "Carenado F33 XP11"},
                                           Package{"carenado_bonanza_v35b_v3", "Carenado V35 XP10"}),
                         [](const ::testing::TestParamInfo<Package>& info) {
                             return std::string(info.param.folder).substr(std::string("carenado_bonanza_").size());
                         });

} // namespace
} // namespace ZYR
