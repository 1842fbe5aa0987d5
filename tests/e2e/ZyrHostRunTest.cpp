// The built plug-in run by zyr-host on the sample aircraft, as the demo does.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "FileTestSupport.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"
#include "host/CommandTable.h"

namespace {

std::string section(const std::string& dump, const std::string& name)
{
    const std::string start = "[" + name + "]\n";
    const auto begin = dump.find(start);
    if (begin == std::string::npos) {
        return "";
    }
    const auto from = begin + start.size();
    const auto end = dump.find("\n[", from);
    return dump.substr(from, end == std::string::npos ? std::string::npos : end + 1 - from);
}

// A copy of the build's sample aircraft in the folder, so that a run's files stay out of the
// build's sample.
void copy_sample_aircraft(const std::string& aircraft)
{
    namespace fs = std::filesystem;
    fs::create_directories(aircraft);
    fs::copy(fs::canonical(ZYR_BINARY_DIR "/sample-aircraft"), aircraft,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

} // namespace

TEST(ZyrHostRunTest, ThePluginLogsAndCreatesItsOwnCommandsOnly)
{
    ZYRTest::TempDir dir;
    const std::string dumpFile = dir.path() + "/dump.txt";
    int status = 0;
    const std::string log = ZYRTest::run_command(
        std::string(ZYR_BINARY_DIR) + "/bin/zyr-host --aircraft " + ZYR_BINARY_DIR +
            "/sample-aircraft --seconds 1 --summary --prefs " + dir.path() + " --dump " + dumpFile + " 2>&1",
        status);
    ASSERT_EQ(status, 0) << log;
    // One line sums the run up in the README's words (a sanitizer may add its own after it); a
    // flight makes no call a real host would answer with 0 or ignore.
    EXPECT_TRUE(std::regex_search(
        log,
        std::regex(
            "\nzyr-host: 60 frames, 1\\.00 simulated seconds, aircraft (recognised: its systems ran|not recognised: "
            "(without an aircraft definition built in, the plug-in found no configuration and stays inert|its "
            "package configuration names no supported aircraft, so the plug-in stays inert|this variant is not "
            "supported by the package, so the plug-in stays inert)); 0 host misuses, \\d+ known read-only writes\n")))
        << log;
    EXPECT_TRUE(std::regex_search(log, std::regex(R"(\[ZYR \d\d:\d\d:\d\d\] Hello! Version 4\.5\.12-h2 here!\n)")))
        << log;
    EXPECT_TRUE(std::regex_search(log, std::regex(R"(\[ZYR \d\d:\d\d:\d\d\] Plugin Disable\n)"))) << log;

    std::ifstream in(dumpFile);
    std::stringstream dump;
    dump << in.rdbuf();
    std::set<std::string> expected;
    for (std::size_t i = 0; i < ZYR::mOwnCommandCount; ++i) {
        expected.insert(std::string(ZYR::mOwnCommands[i].name) + "\t" + ZYR::mOwnCommands[i].description);
    }
    EXPECT_EQ(expected.size(), 27u);
    std::set<std::string> created;
    std::istringstream lines(section(dump.str(), "commands"));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) {
            created.insert(line);
        }
    }
    EXPECT_EQ(created, expected) << dump.str();
}

TEST(ZyrHostRunTest, TheReadmeKneeboardScenarioShowsThreeSectionsOnTheSampleAircraft)
{
    namespace fs = std::filesystem;
    ZYRTest::TempDir dir;
    const std::string aircraft = dir.path() + "/X-Plane/Aircraft/Sample";
    copy_sample_aircraft(aircraft);
    // As the build lays it out, before any run recorded its installation.
    fs::remove(aircraft + "/installation_statux.zyr");
    int status = 0;
    const std::string log =
        ZYRTest::run_command("cd '" + dir.path() + "' && " ZYR_BINARY_DIR "/bin/zyr-host --aircraft '" + aircraft +
                                 "' --seconds 2 --prefs '" + dir.path() +
                                 "' --scenario " ZYR_SOURCE_DIR "/sdk/scenarios/kneeboard-screenshots.txt 2>&1",
                             status);
    ASSERT_EQ(status, 0) << log;
    std::string pictures[3];
    for (int i = 0; i < 3; ++i) {
        std::ifstream in(dir.path() + "/kneeboard-" + std::to_string(i + 1) + ".png", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        pictures[i] = bytes.str();
        ASSERT_FALSE(pictures[i].empty()) << i + 1 << "\n" << log;
    }
    // Three sections, three different pages: a kneeboard that never opened gives three equal screens.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
}

// The plug-in's folder moved out of the host's aircraft folders: the host's log says so on a
// line of its own, and every one of the plug-in's lines ends before the next begins.
TEST(ZyrHostRunTest, AWrongPathIsLoggedOnLinesOfTheirOwn)
{
    ZYRTest::TempDir dir;
    const std::string aircraft = dir.path() + "/Planes/Sample";
    copy_sample_aircraft(aircraft);
    int status = 0;
    const std::string log = ZYRTest::run_command(std::string(ZYR_BINARY_DIR) + "/bin/zyr-host --aircraft '" +
                                                     aircraft + "' --seconds 1 --prefs '" + dir.path() + "' 2>&1",
                                                 status);
    ASSERT_EQ(status, 0) << log;
    EXPECT_TRUE(std::regex_search(log, std::regex(R"(\nThis is the wrong path! [^\n]* you want to ZYR-ize\.\n)")))
        << log;
    for (auto at = log.find("[ZYR "); at != std::string::npos; at = log.find("[ZYR ", at + 1)) {
        EXPECT_TRUE(at == 0 || log[at - 1] == '\n')
            << "runs into the line before: " << log.substr(log.rfind('\n', at) + 1, at + 40 - log.rfind('\n', at));
    }
}

// A state file grown past what a stored file may hold is set aside by zyr-host's plug-in,
// byte for byte, under a name that says so; the session is saved in its place, and a box
// on screen names both. The next session reads what was saved and sets nothing aside.
TEST(ZyrHostRunTest, AnOversizedStateFileIsSetAsideAndTheSessionIsSaved)
{
    namespace fs = std::filesystem;
    ZYRTest::TempDir dir;
    const std::string aircraft = dir.path() + "/X-Plane/Aircraft/Sample";
    copy_sample_aircraft(aircraft);
    const std::string run = std::string(ZYR_BINARY_DIR) + "/bin/zyr-host --aircraft '" + aircraft +
        "' --seconds 2 --prefs '" + dir.path() + "' --dump '" + dir.path() + "/dump.txt' 2>&1";
    int status = 0;
    std::string log = ZYRTest::run_command(run, status);
    ASSERT_EQ(status, 0) << log;
    std::string state;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        if (entry.path().filename() == "status.prf") {
            state = entry.path().string();
        }
    }
    ASSERT_FALSE(state.empty()) << log;
    const std::string aside = state.substr(0, state.size() - 4) + "_too_big_1.prf";
    const std::string big = ZYRTest::read_file(state) + "#" + std::string(1100000, 'x') + "\n";
    ZYRTest::write_file(state, big);

    auto windows = [&dir] { return section(ZYRTest::read_file(dir.path() + "/dump.txt"), "windows"); };
    log = ZYRTest::run_command(run, status);
    ASSERT_EQ(status, 0) << log;
    EXPECT_NE(log.find(state + " is " + std::to_string(big.size()) +
                       " bytes, more than the 1048576 a stored file can hold: it is kept as " + aside +
                       ", and a new one is saved in its place\n"),
              std::string::npos)
        << log;
    EXPECT_TRUE(ZYRTest::read_file(aside) == big) << "the file set aside is not the one the user had";
    const std::string saved = ZYRTest::read_file(state);
    EXPECT_LT(saved.size(), 1048576u);
    EXPECT_NE(saved.find("\naircraft.serialnumber="), std::string::npos) << saved.substr(0, 400);
    EXPECT_TRUE(std::regex_search(windows(), std::regex("\"ZYR set a file aside\"\t[-0-9 ]+\tvisible 1\t")))
        << windows();

    log = ZYRTest::run_command(run, status);
    ASSERT_EQ(status, 0) << log;
    EXPECT_NE(log.find("The aircraft status file " + state + " has been read\n"), std::string::npos) << log;
    EXPECT_EQ(windows().find("set a file aside"), std::string::npos) << windows();
    EXPECT_FALSE(fs::exists(state.substr(0, state.size() - 4) + "_too_big_2.prf"));
    EXPECT_TRUE(ZYRTest::read_file(aside) == big);
}

// The closing line names what kept the systems from running, as the plug-in's log tells it, on
// the sample aircraft laid out each way a user may have it.
TEST(ZyrHostRunTest, TheVerdictSaysWhetherTheSystemsRanOrWhatStoppedThem)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        const char* folder; // below the run's folder
        void (*change)(const std::string& aircraft);
        const char* scenario;
        double seconds;
        const char* verdict;
    };
    // What the build lays out counts as installed through the packaged status file alone.
    const auto not_installed = [](const std::string& aircraft) {
        fs::remove(aircraft + "/installation_statux.zyr");
        fs::remove(aircraft + "/plugins/ZYR/data/installationstatus.cfg");
    };
    const Case cases[] = {
        {"installed", "X-Plane/Aircraft/Sample", [](const std::string&) {}, "", 2,
         "aircraft recognised: its systems ran"},
        {"cut before its state loads", "X-Plane/Aircraft/Sample", [](const std::string&) {}, "", 0.02,
         "aircraft recognised: the run ended before its state was loaded, so its systems did not run"},
        {"not installed", "X-Plane/Aircraft/Sample", not_installed, "", 2,
         "aircraft recognised, package not installed: waiting for \"Enable package\" in the plug-in's menu, so its "
         "systems did not run"},
        {"enabled in the run", "X-Plane/Aircraft/Sample", not_installed,
         "at 0.5 menu \"Tavermond - ZYR/Enable package\"\n", 2,
         "aircraft recognised, package installed in this run: its systems run from the next start"},
        {"its command file gone", "X-Plane/Aircraft/Sample",
         [](const std::string& aircraft) {
             fs::remove(aircraft + "/installation_statux.zyr");
             fs::remove(aircraft + "/plugins/ZYR/data/installationstatus.cfg");
             fs::remove(aircraft + "/plugins/ZYR/data/installation/install.cfg");
         },
         "at 0.5 menu \"Tavermond - ZYR/Enable package\"\n", 2,
         "aircraft recognised, package not installed: its installation failed (the log says why), so its systems "
         "did not run"},
        {"wrong path", "Planes/Sample", [](const std::string&) {}, "", 2,
         "plug-in installed in the wrong path: it must lie in the plugins folder of an aircraft in the Aircraft "
         "folders, so it stays inert"},
        {"no configuration", "X-Plane/Aircraft/Sample",
         [](const std::string& aircraft) { fs::remove(aircraft + "/plugins/ZYR/data/configuration.cfg"); }, "", 2,
         "package configuration missing: the plug-in has no data/configuration.cfg, so it stays inert"},
        {"an unknown aircraft", "X-Plane/Aircraft/Sample",
         [](const std::string& aircraft) {
             std::ofstream(aircraft + "/plugins/ZYR/data/configuration.cfg") << "config=Laminar c172\n";
         },
         "", 2,
         "aircraft not recognised: its package configuration names no supported aircraft, so the plug-in stays "
         "inert"},
    };
    for (const Case& c : cases) {
        ZYRTest::TempDir dir;
        const std::string aircraft = dir.path() + "/" + c.folder;
        copy_sample_aircraft(aircraft);
        c.change(aircraft);
        const std::string scenario = dir.path() + "/scenario.txt";
        std::ofstream(scenario) << c.scenario;
        int status = 0;
        const std::string log = ZYRTest::run_zyr_host(aircraft, dir.path() + "/prefs", scenario, "0.01", c.seconds,
                                                      status, "", "--summary");
        EXPECT_EQ(status, 0) << c.name << "\n" << log;
        EXPECT_NE(log.find(" simulated seconds, " + std::string(c.verdict) + "; 0 host misuses"), std::string::npos)
            << c.name << "\n"
            << log;
    }
}
