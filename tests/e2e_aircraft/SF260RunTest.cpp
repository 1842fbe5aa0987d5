// The SF260's test package run by zyr-host from the built plug-in, in its civil classic and
// its military G1000 form: from cold and dark through the autostart, warm-up and taxi of the
// shared flight profile to a shutdown, then a second session that must save the state it had.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "FileTestSupport.h"
#include "SavedState.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

namespace fs = std::filesystem;

struct Variant {
    const char* label;
    const char* notes;
    const char* friendly_id;
    // The injected engine's automatic start needs frames nearer a real frame rate.
    const char* dt;
};

// Autostart, warm-up and taxi out: the profile up to there, then its shutdown.
constexpr int mTaxiedAt = 150;

// The profile's lines up to the time, then the shutdown its end has.
std::string taxi_only(const std::string& profile, int until)
{
    std::string kept;
    std::istringstream lines(profile);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("at ", 0) != 0 || std::stod(line.substr(3)) <= until) {
            kept += line + "\n";
        }
    }
    const auto at = [until](int after) { return "at " + std::to_string(until + after) + " "; };
    return kept + at(0) + "set sim/cockpit2/controls/parking_brake_ratio 1\n" + at(10) +
        "set sim/flightmodel/engine/ENGN_thro 0\n" + at(20) + "set sim/cockpit2/engine/actuators/mixture_ratio 0\n" +
        at(20) + "set sim/flightmodel/engine/ENGN_mixt 0\n" + at(40) +
        "set sim/cockpit2/engine/actuators/ignition_key 0\n" + at(45) + "set sim/cockpit/electrical/battery_on 0\n";
}

class SF260RunTest : public ::testing::TestWithParam<Variant>
{
protected:
    void SetUp() override
    {
        // The test package as a user has it installed, with the plug-in and the shared files.
        aircraft = dir.path() + "/X-Plane/Aircraft/SF260/";
        ZYRTest::install_for_zyr_host("dastrel_sf260", aircraft);
        // The variant's notes in place of the package's.
        const std::string datarefs = aircraft + "standin/datarefs.tsv";
        ZYRTest::write_file(datarefs,
                            std::regex_replace(ZYRTest::read_file(datarefs),
                                               std::regex("(sim/aircraft/view/acf_notes\t[^\n]*\t)[^\t\n]*\n"),
                                               std::string("$1") + GetParam().notes + "\n"));
        prefs = dir.path() + "/prefs";
        fs::create_directories(prefs);
    }

    std::string run(const std::string& scenario, double seconds)
    {
        const std::string file = dir.path() + "/scenario.txt";
        ZYRTest::write_file(file, scenario);
        int status = 0;
        const std::string log = ZYRTest::run_zyr_host(aircraft, prefs, file, GetParam().dt, seconds, status);
        EXPECT_EQ(status, 0) << log;
        EXPECT_EQ(log.find("left behind at stop"), std::string::npos) << log;
        return log;
    }
    std::map<std::string, std::string> state() const
    {
        return ZYRTest::saved_items(prefs + "/ZYR/" + GetParam().friendly_id + "/default/status.prf");
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string prefs;
};

TEST_P(SF260RunTest, TaxiesFromColdAndDarkToAShutdownAndASecondSessionKeepsTheState)
{
    const std::string profile = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/flight-profile.txt") +
        ZYRTest::read_file(ZYR_SOURCE_DIR "/tests/packages/dastrel_sf260/preflight.txt");
    // Saved when the plug-in is disabled at the end of the run, parked and shut down.
    const int end = mTaxiedAt + 70;
    const std::string log = run(taxi_only(profile, mTaxiedAt) + "at " + std::to_string(end) + " disable\n", end + 2);
    EXPECT_EQ(log.find("Autostart refused"), std::string::npos) << log;
    EXPECT_EQ(log.find("SystemExtractor"), std::string::npos) << log;
    // Thousands of frames: no line may come back frame after frame (a damage's line comes
    // back at most once a minute).
    for (const auto& [line, count] : ZYRTest::log_line_counts(log)) {
        EXPECT_LT(count, 100) << line;
    }
    const std::map<std::string, std::string> flown = state();
    ASSERT_FALSE(flown.empty());
    // The engine ran from the autostart on.
    EXPECT_GT(std::stod(flown.at("aircraft.hobbs")), mTaxiedAt - 60.0);

    // A second session on the parked aircraft (the profile's lines before its timed ones):
    // enabled, the state loaded, disabled, enabled and disabled again.
    std::string parked;
    std::istringstream profile_lines(profile);
    for (std::string line; std::getline(profile_lines, line);) {
        if (line.rfind("at ", 0) != 0) {
            parked += line + "\n";
        }
    }
    run(parked + "at 1 disable\nat 2 enable\nat 3 disable\n", 4);
    // A few seconds of cooling leave numbers half a percent apart; a stopped gyro's attitude
    // wanders with the session's length, up to a degree.
    ZYRTest::expect_items_kept(flown, state(), [](const std::string& key, double value) {
        return (ZYRTest::is_horizon_item(key) ? 1.0 : 0.1) + std::fabs(value) * 5e-3;
    });
}

INSTANTIATE_TEST_SUITE_P(Variants, SF260RunTest,
                         ::testing::Values(Variant{"CivilClassic", "Dastrel SF260D", "SF260", "0.25"},
                                           Variant{"MilitaryG1000", "Dastrel SF260D BAF G1000", "SF260 Military G1000",
                                                   "0.0625"}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.label); });

} // namespace
