// The Beaver's test packages run by zyr-host from the built plug-in, pictures and sounds drawn
// and played on its screen: from cold and dark through start, take-off and climb, disabled and
// enabled again. The whole flight runs in process (BeaverFlightTest): frames of 0.1 s cost.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "FileTestSupport.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

namespace fs = std::filesystem;

class BeaverRunTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        aircraft = dir.path() + "/X-Plane/Aircraft/Beaver/";
        fs::create_directories(aircraft);
        fs::copy(std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam(), aircraft, fs::copy_options::recursive);
        const std::string zyr = aircraft + "plugins/ZYR/";
        fs::create_directory_symlink(ZYR_PLUGIN_DIR "/64", zyr + "64");
        for (const char* shared : {"images", "sounds"}) {
            fs::create_directory_symlink(std::string(ZYR_PLUGIN_DIR "/data/") + shared, zyr + "data/" + shared);
        }
        fs::copy(ZYR_SOURCE_DIR "/data/packages/thranda_beaver/installation", zyr + "data/installation");
        prefs = dir.path() + "/prefs";
        fs::create_directories(prefs);
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string prefs;
};

TEST_P(BeaverRunTest, StartsTakesOffAndIsDisabledAndEnabledAgainCleanly)
{
    const std::string scenario = dir.path() + "/scenario.txt";
    ZYRTest::write_file(
        scenario,
        ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
            ZYRTest::read_file(std::string(ZYR_SOURCE_DIR "/tests/packages/") + GetParam() + "/preflight.txt") +
            "at 300 disable\nat 301 enable\n");
    int status = 0;
    const std::string log =
        ZYRTest::run_command(ZYR_BINARY_DIR "/bin/zyr-host --quiet --dt 0.1 --seconds 310 --aircraft '" + aircraft +
                                 "' --prefs '" + prefs + "' --scenario '" + scenario + "' 2>&1",
                             status);
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(log.find("left behind at stop"), std::string::npos) << log;
    EXPECT_EQ(log.find("Autostart refused"), std::string::npos) << log;
    // Nothing is missing but the makers' pictures and recordings, and no line comes back
    // frame after frame.
    std::map<std::string, int> counts;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const bool not_shipped = std::regex_search(line, std::regex(R"(\.(png|wav)|Cannot load image)"));
        const bool missing =
            std::regex_search(line, std::regex(R"(Cannot |cannot |unknown|Error|error|not found|SystemExtractor)"));
        const bool first_flight = line.find("This is ok") != std::string::npos;
        EXPECT_FALSE(missing && !not_shipped && !first_flight) << line;
        ++counts[std::regex_replace(line, std::regex(R"(^\[ZYR [0-9:]+\] )"), "")];
    }
    for (const auto& [line, count] : counts) {
        EXPECT_LT(count, 20) << line;
    }
    const std::string state = ZYRTest::read_file(prefs + "/ZYR/Thranda Beaver XP11/default/status.prf");
    std::smatch hobbs;
    ASSERT_TRUE(std::regex_search(state, hobbs, std::regex(R"(\naircraft\.hobbs=([0-9.]+)\n)"))) << state;
    // Running from the start some 50 s in to the climb at 300 s.
    EXPECT_GT(std::stod(hobbs[1]), 200.0);
}

INSTANTIATE_TEST_SUITE_P(Packages, BeaverRunTest, ::testing::Values("thranda_beaver", "thranda_beaver_seaplane"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "thranda_beaver" ? "Land" : "Seaplane";
                         });

} // namespace
