// Each package of an aircraft the host's own model flies, run by zyr-host from
// the shipped plug-in: recognised, installed from the menu, flown, and its
// state kept per livery.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "FileTestSupport.h"
#include "HostMisuse.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"
#include "core/FileDataContainer.h"

namespace {

namespace fs = std::filesystem;

struct Package {
    const char* folder;
    const char* friendly_id;
};

const Package mPackages[] = {
    {"laminar_c172", "Laminar C172 XP11"},
    {"justflight_arrow", "JustFlight Arrow XP11"},
    {"justflight_turbo_arrow", "JustFlight Turbo Arrow XP11"},
    {"justflight_dr400", "JustFlight DR400 XP11"},
};

const char* const mLivery = "sim/aircraft/view/acf_livery_path";

class HostModelAircraftRunTest : public ::testing::TestWithParam<Package>
{
protected:
    void SetUp() override
    {
        // The package as a user unpacks it into the aircraft's folder.
        aircraft = dir.path() + "/X-Plane/Aircraft/" + GetParam().folder + "/";
        const std::string zyr = aircraft + "plugins/ZYR/";
        fs::create_directories(zyr + "data/installation");
        fs::create_directory_symlink(ZYR_PLUGIN_DIR "/64", zyr + "64");
        for (const char* shared : {"images", "sounds"}) {
            fs::create_directory_symlink(std::string(ZYR_PLUGIN_DIR "/data/") + shared, zyr + "data/" + shared);
        }
        const std::string package = std::string(ZYR_SOURCE_DIR "/data/packages/") + GetParam().folder + "/";
        for (const char* file : {"configuration.cfg", "installationstatus.cfg", "installation/install.cfg"}) {
            fs::copy_file(package + file, zyr + "data/" + file);
        }
        prefs = dir.path() + "/prefs";
        fs::create_directories(prefs);
    }

    // One flight: the scenario's lines, then seconds of frames of 0.5 s.
    std::string fly(const std::string& scenario, double seconds)
    {
        const std::string file = dir.path() + "/scenario.txt";
        ZYRTest::write_file(file, scenario);
        int status = 0;
        const std::string log = ZYRTest::run_command(
            ZYR_BINARY_DIR "/bin/zyr-host --quiet --dt 0.5 --seconds " +
                std::to_string(seconds) + " --aircraft '" + aircraft + "' --prefs '" + prefs + "' --scenario '" + file +
                "' --dump '" + dir.path() + "/dump.txt' 2>&1",
            status);
        EXPECT_EQ(status, 0) << log;
        ZYRTest::expect_no_host_misuse(log);
        // Nothing but the charts, which are not shipped, may be missing.
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            const bool chart = std::regex_search(line, std::regex(R"(kneeboard/\d+\.png)"));
            const bool missing =
                std::regex_search(line, std::regex(R"(Cannot |cannot |unknown|Error|error|not found|SystemExtractor)"));
            // A first flight has no settings, menu or state files yet.
            const bool first_flight = line.find("This is ok") != std::string::npos;
            EXPECT_FALSE(missing && !chart && !first_flight) << line;
        }
        return log;
    }
    // The state of a livery as the store reads it back.
    std::string state(const std::string& livery) const
    {
        const std::string path = prefs + "/ZYR/" + GetParam().friendly_id + "/" + livery + "/status.prf";
        ZYR::FileDataContainer file;
        EXPECT_TRUE(file.load(path.c_str())) << path;
        return file.to_string();
    }
    static double hobbs(const std::string& state)
    {
        std::smatch found;
        return std::regex_search(state, found, std::regex(R"(\naircraft\.hobbs=([0-9.]+)\n)")) ? std::stod(found[1])
                                                                                               : -1.0;
    }
    std::string dump() const { return ZYRTest::read_file(dir.path() + "/dump.txt"); }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string prefs;
};

TEST_P(HostModelAircraftRunTest, InstallsFliesAndKeepsItsHourMeterPerLivery)
{
    // Not installed as shipped: the menu offers only the installation.
    std::string log = fly("at 1 menu \"Tavermond - ZYR/Enable package\"\n", 3);
    EXPECT_EQ(log.find("The package is correctly installed"), std::string::npos) << log;
    EXPECT_NE(log.find("Installation completed!"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(aircraft + "installation_statux.zyr"));

    // Three minutes with the host's engine running, the kneeboard open and paged.
    log = fly("set sim/aircraft/engine/acf_num_engines 1\n"
              "set sim/flightmodel/engine/ENGN_running 1\n"
              "at 2 menu \"Tavermond - ZYR/Toggle kneeboard\"\n"
              "at 3 once tavermond/zyr/kneeboard/next_section\n"
              "at 4 once tavermond/zyr/kneeboard/next_page\n"
              "at 5 once tavermond/zyr/kneeboard/prev_page\n"
              "at 6 once tavermond/zyr/kneeboard/prev_section\n"
              "at 7 once tavermond/zyr/kneeboard/next_page\n",
              180);
    EXPECT_NE(log.find("The package is correctly installed"), std::string::npos) << log;
    EXPECT_NE(log.find("New configuration has been loaded"), std::string::npos) << log;
    EXPECT_TRUE(std::regex_search(dump(), std::regex("\"Quorvane - Kneeboard\"\t[-0-9 ]+\tvisible 1\t"))) << dump();
    const std::string flown = state("default");
    EXPECT_GT(hobbs(flown), 170.0) << flown;
    EXPECT_LE(hobbs(flown), 180.0) << flown;

    // Another livery keeps its own hour meter; the engine is off from now on.
    fly(std::string("set ") + mLivery + " \"Aircraft/" + GetParam().folder + "/liveries/Red/\"\n", 5);
    EXPECT_EQ(hobbs(state("Red")), 0.0);
    EXPECT_EQ(state("default"), flown);

    // Back on the first livery: loaded and saved again, unchanged.
    fly("", 5);
    EXPECT_EQ(state("default"), flown);
}

INSTANTIATE_TEST_SUITE_P(FourPackages, HostModelAircraftRunTest, ::testing::ValuesIn(mPackages),
                         [](const ::testing::TestParamInfo<Package>& info) { return std::string(info.param.folder); });

} // namespace
