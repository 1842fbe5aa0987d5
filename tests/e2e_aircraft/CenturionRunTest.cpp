// Each Centurion test package run by zyr-host from the built plug-in: a whole flight from
// cold and dark, with a disable and enable after the shutdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "FileTestSupport.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"
#include "core/FileDataContainer.h"

namespace {

namespace fs = std::filesystem;

// Flies two Centurion packages with the built plug-in in a separate zyr-host process, so a flight
// is judged only by its exit status, its log and the state file it leaves. SetUp lays out an
// installed aircraft and a settings folder under one temporary directory. The helper run writes
// the scenario, starts the host on those folders and returns the log. The helper state then reads
// the file saved in the same settings folder, so it has something to read only after a run.
struct Package {
    const char* name;
    const char* folder;
    const char* friendly_id;
};

class CenturionRunTest : public ::testing::TestWithParam<Package>
{
protected:
    void SetUp() override
    {
        // The test package as a user has it installed, with the plug-in and the shipped files.
        aircraft = dir.path() + "/X-Plane/Aircraft/Centurion/";
        fs::create_directories(aircraft);
        fs::copy(std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().folder, aircraft,
                 fs::copy_options::recursive);
        const std::string zyr = aircraft + "plugins/ZYR/";
        // create_directory_symlink makes no parent folders and throws when its link already
        // exists, so the copied package has to bring plugins/ZYR/data but no 64, images or sounds
        // entry.
        fs::create_directory_symlink(ZYR_PLUGIN_DIR "/64", zyr + "64");
        for (const char* shared : {"images", "sounds"}) {
            fs::create_directory_symlink(std::string(ZYR_PLUGIN_DIR "/data/") + shared, zyr + "data/" + shared);
        }
        prefs = dir.path() + "/prefs";
        fs::create_directories(prefs);
    }

    std::string run(const std::string& scenario, double seconds)
    {
        const std::string file = dir.path() + "/scenario.txt";
        ZYRTest::write_file(file, scenario);
        int status = 0;
        // The single quotes keep a path with spaces in one argument, and 2>&1 puts error output
        // into the log that the checks search.
        const std::string log = ZYRTest::run_command(ZYR_BINARY_DIR "/bin/zyr-host --quiet --dt 0.25 --seconds " +
                                                         std::to_string(seconds) + " --aircraft '" + aircraft +
                                                         "' --prefs '" + prefs + "' --scenario '" + file + "' 2>&1",
                                                     status);
        // EXPECT and not ASSERT, because a fatal assertion does a plain return and does not
        // compile in a function that returns a string.
        EXPECT_EQ(status, 0) << log;
        EXPECT_EQ(log.find("left behind at stop"), std::string::npos) << log;
        return log;
    }
    // Every key and value of the saved state but the session's times.
    std::map<std::string, std::string> state() const
    {
        ZYR::FileDataContainer file;
        const std::string path = prefs + "/ZYR/" + GetParam().friendly_id + "/default/status.prf";
        EXPECT_TRUE(file.load(path.c_str())) << path;
        std::map<std::string, std::string> items;
        std::istringstream lines(file.to_string());
        // The dot before the name has to match too: a key ending in ".time" is dropped, one ending
        // in ".uptime" is kept.
        const std::regex session_time(R"(\.(time|lastsessionendtime)$)");
        for (std::string line; std::getline(lines, line);) {
            // Only the first equal sign splits the line, so a value may contain more of them. A
            // line without one gives npos and is skipped below.
            const std::size_t equal = line.find('=');
            const std::string key = line.substr(0, equal);
            if (equal != std::string::npos && !std::regex_search(key, session_time)) {
                items[key] = line.substr(equal + 1);
            }
        }
        return items;
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string prefs;
};

TEST_P(CenturionRunTest, FliesFromColdAndDarkAndIsDisabledAndEnabledAgainCleanly)
{
    // The disable and enable fall within the same run, so the state checked at the end has already
    // been saved and loaded once on the way.
    const std::string profile = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
        ZYRTest::read_file(std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam().folder + "/preflight.txt") +
        "at 930 disable\nat 931 enable\n";
    const std::string log = run(profile, 960);
    EXPECT_EQ(log.find("Autostart refused"), std::string::npos) << log;
    EXPECT_EQ(log.find("SystemExtractor"), std::string::npos) << log;
    // 3840 frames: no line may come back frame after frame.
    std::map<std::string, int> counts;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // The time stamp is cut off so that one message logged at different moments counts under
        // one key.
        ++counts[std::regex_replace(line, std::regex(R"(^\[ZYR [0-9:]+\] )"), "")];
    }
    for (const auto& [line, count] : counts) {
        // At 0.25 s a frame, a message repeated in every frame reaches the limit of 20 after 5 s.
        EXPECT_LT(count, 20) << line;
    }
    const std::map<std::string, std::string> flown = state();
    ASSERT_FALSE(flown.empty());
    // Started by the autostart after the walk-around freed it, stopped at the end.
    EXPECT_GT(std::stod(flown.at("aircraft.hobbs")), 13.0 * 60.0);
    // These items are compared as saved text, not as numbers. A missing key makes at() throw,
    // which fails the test.
    EXPECT_EQ(flown.at("system.tiedown[0].enabled"), "0");
    EXPECT_EQ(flown.at("system.engine.preheater.visible"), "0");
    EXPECT_LT(std::stod(flown.at("weightandbalance.fuelstation[0].fuelkg")), 40.0);

    // A gentle flight leaves the engine whole.
    EXPECT_GT(std::stod(flown.at("system.engine[0].status")), 0.99);
}

INSTANTIATE_TEST_SUITE_P(Packages, CenturionRunTest,
                         ::testing::Values(Package{"V3", "carenado_tc210m_v3", "Carenado C210 XP10"},
                                           Package{"V4", "carenado_tc210m_v4", "Carenado C210 XP11"}),
                         [](const ::testing::TestParamInfo<Package>& info) { return std::string(info.param.name); });

} // namespace
