// The Super Cub's test package run by zyr-host from the built plug-in: a whole flight from
// cold and dark, then a second session that only loads and saves the state again.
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

// Builds an installed aircraft folder in a temporary directory, flies it in a separate host
// process and judges the result from two things: the log text and the state file left under the
// prefs folder. SetUp() prepares the folders, run() blocks until the host has ended, and only then
// does state() have a file to read.
class SuperCubRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test package as a user has it installed, with the plug-in and the shipped files.
        aircraft = dir.path() + "/X-Plane/Aircraft/Super Cub/";
        fs::create_directories(aircraft);
        fs::copy(ZYR_SOURCE_DIR "/tests/packages/asdg_super_cub", aircraft, fs::copy_options::recursive);
        const std::string zyr = aircraft + "plugins/ZYR/";
        // The links and file copies below create no parent folders, so plugins/ZYR and its data
        // folder must already have come with the package copied above.
        fs::create_directory_symlink(ZYR_PLUGIN_DIR "/64", zyr + "64");
        for (const char* shared : {"images", "sounds"}) {
            fs::create_directory_symlink(std::string(ZYR_PLUGIN_DIR "/data/") + shared, zyr + "data/" + shared);
        }
        for (const char* file : {"x320.cfg", "x340.cfg"}) {
            fs::copy_file(std::string(ZYR_SOURCE_DIR "/data/packages/asdg_super_cub/") + file, zyr + "data/" + file);
        }
        prefs = dir.path() + "/prefs";
        fs::create_directories(prefs);
    }

    std::string run(const std::string& scenario, double seconds)
    {
        const std::string file = dir.path() + "/scenario.txt";
        ZYRTest::write_file(file, scenario);
        int status = 0;
        // The quotes keep the space in "Super Cub" from splitting the path, and 2>&1 brings error
        // output into the log that the checks search.
        const std::string log = ZYRTest::run_command(ZYR_BINARY_DIR "/bin/zyr-host --quiet --dt 0.25 --seconds " +
                                                         std::to_string(seconds) + " --aircraft '" + aircraft +
                                                         "' --prefs '" + prefs + "' --scenario '" + file + "' 2>&1",
                                                     status);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(status, 0) << log;
        EXPECT_EQ(log.find("left behind at stop"), std::string::npos) << log;
        return log;
    }
    std::map<std::string, std::string> state() const
    {
        return ZYRTest::saved_items(prefs + "/ZYR/ASDG Super Cub/default/status.prf");
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string prefs;
};

TEST_F(SuperCubRunTest, FliesFromColdAndDarkAndIsDisabledAndEnabledAgainCleanly)
{
    // The texts are joined without a separator, so each must end its own last line.
    const std::string profile = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
        ZYRTest::read_file(ZYR_SOURCE_DIR "/tests/packages/asdg_super_cub/preflight.txt") +
        "at 930 disable\nat 931 enable\n";
    const std::string log = run(profile, 960);
    EXPECT_NE(log.find("Loading the X320..."), std::string::npos) << log;
    EXPECT_EQ(log.find("Autostart refused"), std::string::npos) << log;
    EXPECT_EQ(log.find("SystemExtractor"), std::string::npos) << log;
    // 3840 frames: no line may come back frame after frame.
    for (const auto& [line, count] : ZYRTest::log_line_counts(log)) {
        // At 0.25 s a frame, even a line logged once a second would count about 960 and fail.
        EXPECT_LT(count, 20) << line;
    }
    const std::map<std::string, std::string> flown = state();
    // Stops here on an empty map, where at() below would throw.
    ASSERT_FALSE(flown.empty());
    EXPECT_GT(std::stod(flown.at("aircraft.hobbs")), 13.0 * 60.0);
}

} // namespace
