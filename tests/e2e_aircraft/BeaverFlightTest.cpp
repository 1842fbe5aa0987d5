// The Beaver from its test packages (wheels and floats) through the shared flight profile, in
// process on the stand-in host, then enabled again: the second session keeps the state.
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
#include "TempDir.h"
#include "aircraft/AircraftConfiguration.h"
#include "aircraft/thranda/Beaver.h"
#include "core/FileDataContainer.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using zyr_standin::Host;

struct PackageCase {
    const char* name;
    const char* package; // folder below tests/packages
    bool seaplane;
};

class BeaverFlightTest : public ::testing::TestWithParam<PackageCase>
{
protected:
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        aircraft = dir.path() + "/X-Plane/Aircraft/Beaver";
        fs::create_directories(aircraft);
        fs::copy(std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().package, aircraft,
                 fs::copy_options::recursive);
        // The shipped installation list; no pictures, as no screen is drawn here.
        fs::copy(ZYR_SOURCE_DIR "/data/packages/thranda_beaver/installation",
                 aircraft + "/plugins/ZYR/data/installation");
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

    // The package's preparation and the shared profile from cold and dark; the plug-in is disabled at the end, which saves the state.
    void fly()
    {
        Host& host = Host::get();
        zyr_standin::Scenario scenario;
        std::string error;
        const std::string text = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
            ZYRTest::read_file(std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().package + "/preflight.txt");
        ASSERT_TRUE(scenario.parse(text, &error)) << error;
        scenario.run_setup(host);
        ASSERT_TRUE(host.start_plugin());
        ASSERT_TRUE(host.enable_plugin());
        while (host.elapsed_time() < 960.0) {
            // The radial's start needs frames of a tenth of a second or less; once warm it runs on longer ones.
            const float dt = host.elapsed_time() < 120.0 ? 0.1f : 0.25f;
            scenario.run_due(host);
            host.run_frame(dt);
            const double t = host.elapsed_time();
            if (t > 450.0 && t <= 450.0 + dt) {
                const auto* beaver = dynamic_cast<const XPlane::Thranda::Beaver*>(created);
                made_seaplane = beaver != nullptr && beaver->is_seaplane();
                cruise_rpm = host.get_float_array("sim/flightmodel/engine/ENGN_tacrad")[0] * 60.0f / 6.2831853f;
                wobble_pump = host.get_float("thranda/fuel/WobblePump");
                for (const zyr_standin::DataRefInfo& published : host.published_datarefs()) {
                    guard_published =
                        guard_published || published.name == "tavermond/zyr/engine/boostercoil/cover/ratio";
                }
            }
        }
        EXPECT_EQ(scenario.failures(), 0);
        engine_running_at_end = host.get_int_array("sim/flightmodel/engine/ENGN_running")[0];
        host.disable_plugin();
        ASSERT_TRUE(state.load(state_path().c_str()));
    }
    std::string state_path() const { return dir.path() + "/prefs/ZYR/Thranda Beaver XP11/default/status.prf"; }
    static std::map<std::string, std::string> items(const FileDataContainer& file)
    {
        std::map<std::string, std::string> found;
        std::istringstream lines(file.to_string());
        for (std::string line; std::getline(lines, line);) {
            const std::size_t equal = line.find('=');
            const std::string key = line.substr(0, equal);
            const bool session_time = key.size() > 5 && key.compare(key.size() - 5, 5, ".time") == 0;
            if (equal != std::string::npos && !session_time) {
                found[key] = line.substr(equal + 1);
            }
        }
        return found;
    }
    float value(const char* key) const
    {
        EXPECT_TRUE(state.has_key(key)) << key;
        return state.get_float(key);
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    AircraftConfiguration* created = nullptr;
    FileDataContainer state;
    float cruise_rpm = 0.0f;
    float wobble_pump = -1.0f;
    bool made_seaplane = false;
    bool guard_published = false;
    int engine_running_at_end = -1;
};

TEST_P(BeaverFlightTest, FliesFromColdAndDarkAndASecondSessionKeepsTheState)
{
    fly();
    const std::string log = Host::get().log();
    // Nothing is missing but the pictures and recordings, which are not shipped.
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const bool shipped_elsewhere = std::regex_search(line, std::regex(R"(\.(png|wav)|Cannot load image)"));
        const bool missing =
            std::regex_search(line, std::regex(R"(Cannot |cannot |unknown|Error|error|not found|SystemExtractor)"));
        const bool first_flight = line.find("This is ok") != std::string::npos;
        EXPECT_FALSE(missing && !shipped_elsewhere && !first_flight) << line;
    }
    EXPECT_EQ(log.find("Autostart refused"), std::string::npos);

    // Started by the autostart, at cruise power in the cruise, stopped at the end.
    EXPECT_GT(cruise_rpm, 1500.0f);
    EXPECT_GE(wobble_pump, 0.0f);
    EXPECT_TRUE(guard_published);
    EXPECT_EQ(engine_running_at_end, 0);
    EXPECT_EQ(state.has_key("system.tires.tire[3].status"), !GetParam().seaplane);
    EXPECT_EQ(state.has_key("system.engine.preheater.status"), !GetParam().seaplane);
    const float hobbs = value("aircraft.hobbs");
    EXPECT_GT(hobbs, 13.0f * 60.0f);
    EXPECT_LT(hobbs, 15.5f * 60.0f);
    // The engine fed from the front tank, the one the profile fills.
    EXPECT_LT(value("weightandbalance.fuelstation[0].fuelkg"), 40.0f);
    EXPECT_FLOAT_EQ(value("system.landinggear.status"), 1.0f);
    std::string serial_text;
    state.get_string("aircraft.serialnumber", serial_text);
    const int serial = std::atoi(serial_text.c_str());
    EXPECT_GE(serial, 100);
    EXPECT_LE(serial, 887);

    // Enabled again and disabled after the state has loaded, it saves what it had saved.
    const std::map<std::string, std::string> flown = items(state);
    Host& host = Host::get();
    ASSERT_TRUE(host.enable_plugin());
    // The Beaver waits two seconds before it loads its state.
    for (int frame = 0; frame < 10; ++frame) {
        host.run_frame(0.25f);
    }
    host.disable_plugin();
    FileDataContainer again_file;
    ASSERT_TRUE(again_file.load(state_path().c_str()));
    const std::map<std::string, std::string> again = items(again_file);
    EXPECT_EQ(again.size(), flown.size());
    for (const auto& [key, text] : flown) {
        const auto found = again.find(key);
        ASSERT_NE(found, again.end()) << key;
        // Two and a half seconds of cooling and gyro wander leave numbers a hair apart.
        char* end = nullptr;
        const double before = std::strtod(text.c_str(), &end);
        if (end != text.c_str() && *end == '\0') {
            EXPECT_NEAR(std::strtod(found->second.c_str(), nullptr), before, 0.05 + std::fabs(before) * 1e-3) << key;
        } else {
            EXPECT_EQ(found->second, text) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Packages, BeaverFlightTest,
                         ::testing::Values(PackageCase{"Land", "thranda_beaver", false},
                                           PackageCase{"Seaplane", "thranda_beaver_seaplane", true}),
                         [](const ::testing::TestParamInfo<PackageCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace ZYR
