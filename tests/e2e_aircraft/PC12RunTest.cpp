// The PC-12's test package run by zyr-host from the built plug-in: its walk-around, a look at the
// kneeboard's charts, which are not shipped, and a disable and enable in flight. Its whole day is
// flown with the other aircraft's.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "FileTestSupport.h"
#include "SavedState.h"
#include "HostMisuse.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

namespace fs = std::filesystem;

class PC12RunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test package as a user has it installed, with the plug-in and the shipped files.
        aircraft = dir.path() + "/X-Plane/Aircraft/PC12/";
        fs::create_directories(aircraft);
        fs::copy(ZYR_SOURCE_DIR "/tests/packages/carenado_pc12", aircraft, fs::copy_options::recursive);
        const std::string zyr = aircraft + "plugins/ZYR/";
        fs::create_directory_symlink(ZYR_PLUGIN_DIR "/64", zyr + "64");
        for (const char* shared : {"images", "sounds"}) {
            fs::create_directory_symlink(std::string(ZYR_PLUGIN_DIR "/data/") + shared, zyr + "data/" + shared);
        }
        fs::create_directories(zyr + "data/installation");
        fs::copy_file(ZYR_SOURCE_DIR "/data/packages/carenado_pc12/installation/install.cfg",
                      zyr + "data/installation/install.cfg");
        prefs = dir.path() + "/prefs";
        fs::create_directories(prefs);
    }

    std::string run(const std::string& scenario, double seconds) { return run(scenario, seconds, prefs); }
    std::string run(const std::string& scenario, double seconds, const std::string& prefs_folder)
    {
        const std::string file = dir.path() + "/scenario.txt";
        ZYRTest::write_file(file, scenario);
        int status = 0;
        const std::string log = ZYRTest::run_command(
            ZYR_BINARY_DIR "/bin/zyr-host --quiet --dt 0.25 --seconds " + std::to_string(seconds) + " --aircraft '" +
                aircraft + "' --prefs '" + prefs_folder + "' --scenario '" + file + "' 2>&1",
            status);
        EXPECT_EQ(status, 0) << log;
        EXPECT_EQ(log.find("left behind at stop"), std::string::npos) << log;
        ZYRTest::expect_no_host_misuse(log);
        // Nothing is missing but the makers' charts and recordings, which are not shipped.
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            const bool chart = std::regex_search(line, std::regex(R"(images/kneeboard/\d+\.png)"));
            const bool sound = line.find("could not be loaded; it stays silent") != std::string::npos;
            const bool first_flight = line.find("This is ok") != std::string::npos;
            const bool missing =
                std::regex_search(line, std::regex(R"(Cannot |cannot |unknown|Error|error|not found|SystemExtractor)"));
            EXPECT_FALSE(missing && !chart && !sound && !first_flight) << line;
        }
        return log;
    }
    std::map<std::string, std::string> state() const { return state(prefs); }
    static std::map<std::string, std::string> state(const std::string& prefs_folder)
    {
        return ZYRTest::saved_items(prefs_folder + "/ZYR/Carenado PC12 XP11/default/status.prf");
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string prefs;
};

TEST_F(PC12RunTest, TheWalkAroundFreesItAndAMissingChartIsLoggedOnce)
{
    // After the walk-around, a look at the first chart, which is not shipped.
    const std::string profile = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
        ZYRTest::read_file(ZYR_SOURCE_DIR "/tests/packages/carenado_pc12/preflight.txt") +
        "at 6 menu \"Tavermond - ZYR/Toggle kneeboard\"\n"
        "at 6.5 once tavermond/zyr/kneeboard/next_section\n"
        "at 7 once tavermond/zyr/kneeboard/next_section\n"
        "at 7.5 once tavermond/zyr/kneeboard/next_page\n"
        "at 8.5 menu \"Tavermond - ZYR/Toggle kneeboard\"\n";
    const std::string log = run(profile, 12);
    EXPECT_EQ(log.find("Autostart refused"), std::string::npos) << log;
    const std::string chart = "images/kneeboard/1.png";
    const std::size_t first = log.find(chart);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(chart, first + 1), std::string::npos) << "logged once";

    const std::map<std::string, std::string> saved = state();
    ASSERT_FALSE(saved.empty());
    // The walk-around took off the chocks and covers.
    for (const char* key : {"system.tires.tire[0].chocks", "system.tires.tire[2].chocks",
                            "system.engine[0].nacelles.showcover", "systems.pitot.cover", "systems.pitot.cover[1]"}) {
        EXPECT_EQ(saved.at(key), "0") << key;
    }
    EXPECT_TRUE(saved.count("systems.pressurization.random.new_expected"));
    EXPECT_TRUE(saved.count("systems.ecs.switch"));
}

TEST_F(PC12RunTest, DisabledAndEnabledInFlightItFliesOnWithItsStateKept)
{
    // One first session walks around and leaves a state file, so that both flights below start
    // from the same serial number and the same random draws.
    const std::string profile = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt");
    const std::string preflight = ZYRTest::read_file(ZYR_SOURCE_DIR "/tests/packages/carenado_pc12/preflight.txt");
    run(profile + preflight, 8);
    std::string settings; // the tanks and batteries, without the walk-around
    std::istringstream lines(preflight);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("set ", 0) == 0) {
            settings += line + "\n";
        }
    }
    const std::string through = dir.path() + "/through";
    const std::string interrupted = dir.path() + "/interrupted";
    fs::copy(prefs, through, fs::copy_options::recursive);
    fs::copy(prefs, interrupted, fs::copy_options::recursive);
    run(profile + settings, 520, through);
    // In the cruise, 700 ft up; zyr-host disables it again at the end.
    const std::string log = run(profile + settings + "at 450 disable\nat 451 enable\n", 520, interrupted);
    const std::size_t enabled_again = log.find("Plugin Enable", log.find("Plugin Disable"));
    ASSERT_NE(enabled_again, std::string::npos) << log;
    EXPECT_NE(log.find("The aircraft status file " + interrupted, enabled_again), std::string::npos) << log;

    std::map<std::string, std::string> flown = state(through);
    std::map<std::string, std::string> resumed = state(interrupted);
    ASSERT_FALSE(flown.empty());
    ASSERT_FALSE(resumed.empty());
    EXPECT_EQ(resumed.at("system.engine[0].running"), "1");
    EXPECT_EQ(resumed.at("system.tires.tire[0].chocks"), "0");
    // Started at 10 s; the hour meter stood still only for the second it was disabled.
    const double hobbs = std::stod(flown.at("aircraft.hobbs"));
    EXPECT_GT(hobbs, 8 * 60.0);
    EXPECT_NEAR(std::stod(resumed.at("aircraft.hobbs")), hobbs - 1.0, 0.3);
    flown.erase("aircraft.hobbs");
    resumed.erase("aircraft.hobbs");
    // Everything else flew on as if it had never been disabled, the gyros' wander apart.
    ZYRTest::expect_items_kept(flown, resumed, [](const std::string& key, double value) {
        return ZYRTest::is_horizon_item(key) ? 0.1 : 0.01 + std::fabs(value) * 1e-4;
    });
}

} // namespace
