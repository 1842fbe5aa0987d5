// The aircraft made for host 10 on a host 10, which lacks the newer hosts' starter, gear-contact,
// matrix and sound items and has the oil temperature read-only: each flies its careful day, then
// its careless day on the state the first left, by zyr-host from the built plug-in. Its engines
// start and stop, the gear takes the ground, the hour meter grows by each day's running, and the
// plug-in makes no call the host answers with 0 or ignores.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "FlightProfiles.h"
#include "HostMisuse.h"
#include "HostTrace.h"
#include "SavedState.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

struct Aircraft {
    const char* name; // as scripts/aircraft takes it
    const char* friendly_id;
    int engines;
};

void PrintTo(const Aircraft& aircraft, std::ostream* out)
{
    *out << aircraft.name;
}

const Aircraft mAircraft[] = {
    {"BaronB58V3", "Carenado B58 XP10", 2},
    {"BonanzaF33V3", "Carenado F33 XP10", 1},
    {"BonanzaV35BV3", "Carenado V35 XP10", 1},
    {"CenturionV3", "Carenado C210 XP10", 1},
};

// What a day's trace of ENGN_running showed: each engine's first and last running frame.
struct Running {
    std::vector<double> first;
    std::vector<double> last;
    std::vector<int> at_end;
    double end_s = 0.0;
};

const char* const mRunning = "sim/flightmodel/engine/ENGN_running";
const std::vector<ZYRTest::TracedItem> mTraced = {{mRunning}};

Running read_running(const std::string& path, int engines)
{
    Running running{std::vector<double>(engines, -1.0), std::vector<double>(engines, -1.0),
                    std::vector<int>(engines, 0)};
    for (const ZYRTest::TraceRow& row : ZYRTest::read_trace(path, mTraced)) {
        for (int n = 0; n < engines; ++n) {
            const int value = static_cast<int>(row.at(mRunning, static_cast<std::size_t>(n)));
            if (value != 0) {
                running.first[n] = running.first[n] < 0.0 ? row.time : running.first[n];
                running.last[n] = row.time;
            }
            running.at_end[n] = value;
        }
        running.end_s = row.time;
    }
    return running;
}

// The damages a log names, each once.
std::set<std::string> damages(const std::string& log)
{
    std::set<std::string> names;
    for (const auto& [line, count] : ZYRTest::log_line_counts(log)) {
        if (line.rfind("Damage - ", 0) == 0) {
            names.insert(line.substr(9));
        }
    }
    return names;
}

class Host10DayTest : public ::testing::TestWithParam<Aircraft>
{
protected:
    void SetUp() override
    {
        aircraft = dir.path() + "/X-Plane/Aircraft/" + GetParam().name + "/";
        ZYRTest::run_aircraft_script("install " + std::string(GetParam().name) + " '" + aircraft + "' '" +
                                     ZYR_PLUGIN_DIR + "'");
    }

    // One day of the scenario on the state the last left, to 25 s after its shutdown; answers the log.
    std::string fly(const std::string& day, const std::string& trace)
    {
        const std::string scenario = dir.path() + "/day.txt";
        ZYRTest::write_file(scenario, day);
        int status = 0;
        const std::string log = ZYRTest::run_zyr_host(
            aircraft, dir.path() + "/prefs", scenario, "0.25", ZYRTest::last_action_s(day) + 25.0, status, "",
            "--version 10410 --summary " + ZYRTest::trace_options(trace, mTraced));
        EXPECT_EQ(status, 0) << log;
        EXPECT_NE(log.find("aircraft recognised: its systems ran; 0 host misuses"), std::string::npos) << log;
        ZYRTest::expect_no_host_misuse(log);
        EXPECT_EQ(log.find("Autostart refused"), std::string::npos) << log;
        return log;
    }

    // Every engine started and stopped again, and the hour meter grew by the time they ran.
    double expect_engines_ran(const std::string& trace, double hobbs_before)
    {
        const Running running = read_running(trace, GetParam().engines);
        double ran_s = 0.0;
        for (int n = 0; n < GetParam().engines; ++n) {
            EXPECT_GT(running.first[n], 0.0) << "engine " << n << " never ran";
            EXPECT_EQ(running.at_end[n], 0) << "engine " << n << " still runs";
            EXPECT_LT(running.last[n], running.end_s - 10.0) << "engine " << n;
            ran_s = std::max(ran_s, running.last[n] - running.first[n]);
        }
        const double hobbs = std::stod(ZYRTest::saved_items(state_file()).at("aircraft.hobbs"));
        EXPECT_GT(ran_s, 300.0);
        EXPECT_NEAR(hobbs - hobbs_before, ran_s, 1.0);
        return hobbs;
    }

    std::string state_file() const
    {
        return dir.path() + "/prefs/ZYR/" + GetParam().friendly_id + "/default/status.prf";
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
};

TEST_P(Host10DayTest, TheCarefulAndCarelessDaysFlyWithoutTheNewerHostsItems)
{
    const std::string careful_trace = dir.path() + "/careful.txt";
    const std::string careful = fly(ZYRTest::run_aircraft_script("day " + std::string(GetParam().name)), careful_trace);
    const double hobbs = expect_engines_ran(careful_trace, 0.0);
    EXPECT_EQ(damages(careful), std::set<std::string>{"Time based damage"});

    // The careless day's hard landing on set brakes, as the gear takes the ground there.
    const std::string careless_trace = dir.path() + "/careless.txt";
    const std::string careless =
        fly(ZYRTest::run_aircraft_script("day " + std::string(GetParam().name) + " careless.txt"), careless_trace);
    expect_engines_ran(careless_trace, hobbs);
    const std::set<std::string> made = damages(careless);
    for (const char* expected : {"Landing gear contact damage", "Tire braked contact damage"}) {
        EXPECT_EQ(made.count(expected), 1u) << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Aircraft, Host10DayTest, ::testing::ValuesIn(mAircraft),
                         [](const ::testing::TestParamInfo<Aircraft>& info) { return info.param.name; });

} // namespace
