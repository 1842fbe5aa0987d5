// An engine's temperatures across sessions, run by zyr-host from the built plug-in on a turboprop
// and a radial: a reload (disable and enable) in the start or in cruise, or a session cut with the
// engine running, then a day's gap. The host's turbine keeps its own ITT once it runs, and an
// engine left running had stopped by its session's end at the latest: the next day it is cold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <filesystem>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "HostMisuse.h"
#include "HostTrace.h"
#include "SavedState.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"
#include "helpers/Helpers.h"

namespace {

namespace fs = std::filesystem;

const char* const mItt = "sim/flightmodel/engine/ENGN_ITT_c";
const char* const mRunning = "sim/flightmodel/engine/ENGN_running";
const char* const mIttHeld = "sim/operation/override/override_itt_egt";
const char* const mAir = "sim/weather/temperature_ambient_c";
// Both in degrees F, as the plug-in writes them.
const char* const mCht = "sim/flightmodel/engine/ENGN_CHT_c";
const char* const mOil = "sim/flightmodel/engine/ENGN_oil_temp_c";
const std::vector<ZYRTest::TracedItem> mTraced = {{mItt}, {mRunning}, {mIttHeld}, {mAir}, {mCht}, {mOil}};

// The careful day's shutdown (condition lever or mixture to cut-off) is at 1060 s, its end at 1110 s.
constexpr double DAY_END_S = 1110.0;
constexpr double CRUISE_S = 600.0;

struct Row {
    const char* name;
    const char* aircraft;
    bool turbine;
    // Disabled here and enabled a second later; 0 for none.
    double reload_s;
    // The session's end: the day's, or a cut in cruise with the engine running.
    double end_s;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

class SessionEndTemperaturesRunTest : public ::testing::TestWithParam<Row>
{
protected:
    void SetUp() override
    {
        aircraft = dir.path() + "/X-Plane/Aircraft/" + GetParam().aircraft + "/";
        ZYRTest::run_aircraft_script(std::string("install ") + GetParam().aircraft + " '" + aircraft + "' '" +
                                     ZYR_PLUGIN_DIR + "'");
        prefs = dir.path() + "/prefs";
        fs::create_directories(prefs);
    }

    std::vector<ZYRTest::TraceRow> run(const std::string& scenario, double seconds, std::string& log)
    {
        return ZYRTest::traced_run(aircraft, prefs, dir.path(), scenario, "0.25", seconds, mTraced, log);
    }

    std::string state_path() const
    {
        for (const auto& entry : fs::recursive_directory_iterator(prefs)) {
            if (entry.path().filename() == "status.prf") {
                return entry.path().string();
            }
        }
        return "";
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string prefs;
};

// The turbine's shutdown after a reload: the host's own ITT falls from where its idle held it,
// under no override of the plug-in, and that ITT is saved.
void expect_host_itt_at_shutdown(const std::vector<ZYRTest::TraceRow>& day, const std::string& state_path)
{
    std::size_t stop = day.size();
    for (std::size_t i = 1; i < day.size(); ++i) {
        if (day[i - 1].at(mRunning) != 0.0 && day[i].at(mRunning) == 0.0) {
            stop = i;
        }
    }
    ASSERT_LT(stop, day.size()) << "no shutdown";
    const double idle_c = day[stop - 1].at(mItt);
    const auto written = std::find_if(day.begin() + static_cast<std::ptrdiff_t>(stop), day.end(),
                                      [idle_c](const ZYRTest::TraceRow& frame) {
                                          return frame.at(mIttHeld) != 0.0 || frame.at(mItt) > idle_c + 0.01;
                                      });
    EXPECT_TRUE(written == day.end()) << "at " << written->time << " s the ITT is " << written->at(mItt)
                                      << " C, override " << written->at(mIttHeld) << ", from " << idle_c
                                      << " C at idle";
    const double saved_f = std::stod(ZYRTest::saved_items(state_path).at("system.engine[0].ITT"));
    EXPECT_NEAR(ZYR::Helpers::degf_to_degc(static_cast<float>(saved_f)), day.back().at(mItt), 0.5);
}

TEST_P(SessionEndTemperaturesRunTest, TheNextDaysEngineIsColdAndStarts)
{
    const Row& row = GetParam();
    const std::string day = ZYRTest::run_aircraft_script(std::string("day ") + row.aircraft);
    std::string first = day;
    if (row.reload_s > 0.0) {
        first +=
            "at " + std::to_string(row.reload_s) + " disable\nat " + std::to_string(row.reload_s + 1.0) + " enable\n";
    }
    std::string log;
    const std::vector<ZYRTest::TraceRow> flown = run(first, row.end_s, log);
    ASSERT_FALSE(flown.empty()) << log;
    const std::string state = state_path();
    ASSERT_FALSE(state.empty()) << log;
    if (row.reload_s > 0.0) {
        const std::size_t enabled_again = log.find("Plugin Enable", log.find("Plugin Disable"));
        ASSERT_NE(enabled_again, std::string::npos) << log;
        EXPECT_NE(log.find("The aircraft status file", enabled_again), std::string::npos) << log;
    }
    if (row.turbine && row.end_s == DAY_END_S) {
        expect_host_itt_at_shutdown(flown, state);
    }
    const bool cut_running = row.end_s < DAY_END_S;
    EXPECT_EQ(ZYRTest::saved_items(state).at("system.engine[0].running"), cut_running ? "1" : "0");

    // A day later, on the state that session left. The turboprop's day waits for a hot ITT to
    // cool before its start: the next day's must not need to.
    ZYRTest::move_session_back(state, 86400.0);
    std::string next_day;
    for (std::size_t start = 0; start < day.size();) {
        const std::size_t end = day.find('\n', start);
        const std::string line = day.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
        if (line.find(" wait ") == std::string::npos) {
            next_day += line;
        }
        start = end == std::string::npos ? day.size() : end + 1;
    }
    const std::vector<ZYRTest::TraceRow> next = run(next_day, 120.0, log);
    EXPECT_EQ(log.find("Autostart refused"), std::string::npos) << log;
    // Before the automatic start at 10 s, the plug-in's writes in place.
    std::size_t parked = 0;
    while (parked + 1 < next.size() && next[parked].time < 5.0) {
        ++parked;
    }
    ASSERT_LT(parked, next.size());
    const double air_c = next[parked].at(mAir);
    if (row.turbine) {
        EXPECT_NEAR(next[parked].at(mItt), air_c, 3.0) << "the ITT";
    } else {
        const double air_f = ZYR::Helpers::degc_to_degf(static_cast<float>(air_c));
        EXPECT_NEAR(next[parked].at(mCht), air_f, 5.0) << "the heads, deg F";
        EXPECT_NEAR(next[parked].at(mOil), air_f, 5.0) << "the oil, deg F";
    }
    bool started = false;
    for (const ZYRTest::TraceRow& frame : next) {
        started = started || frame.at(mRunning) != 0.0;
    }
    EXPECT_TRUE(started) << log;
}

// The PC-12 lights off at some 35 s and is handed to the host's turbine past 62 % N1 at some
// 47 s; the Beaver's radial runs from some 55 s.
INSTANTIATE_TEST_SUITE_P(Sessions, SessionEndTemperaturesRunTest,
                         ::testing::Values(Row{"PC12ReloadInTheStart", "PC12", true, 40.0, DAY_END_S},
                                           Row{"PC12ReloadInCruise", "PC12", true, CRUISE_S, DAY_END_S},
                                           Row{"PC12CutRunning", "PC12", true, 0.0, CRUISE_S},
                                           Row{"BeaverReloadInTheStart", "Beaver", false, 70.0, DAY_END_S},
                                           Row{"BeaverReloadInCruise", "Beaver", false, CRUISE_S, DAY_END_S},
                                           Row{"BeaverCutRunning", "Beaver", false, 0.0, CRUISE_S}),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
