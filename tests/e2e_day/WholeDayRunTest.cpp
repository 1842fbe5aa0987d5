// Every supported aircraft of scripts/aircraft.tsv, laid out as a user has it installed, flown
// by zyr-host from the built plug-in through its whole day, as scripts/demo flies it: cold and
// dark, its walk-around, its start, taxi, take-off, climb, cruise, descent, landing, taxi in
// and shutdown. A second session then loads the state the first saved, and must save the
// same condition again; and a second day on that state flies as the first did.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "FlightProfiles.h"
#include "GovernedSpeed.h"
#include "HostMisuse.h"
#include "HostTrace.h"
#include "SavedState.h"
#include "TempDir.h"
#include "ZyrHostProcess.h"

namespace {

namespace fs = std::filesystem;

struct Flight {
    std::string name;
    std::string profile;
    // How many engines the condition summary names.
    int engines = 0;
    // Started by the plug-in's automatic start, which its pre-start check may refuse.
    bool autostart = false;
};

void PrintTo(const Flight& flight, std::ostream* out)
{
    *out << flight.name;
}

// The rows of the aircraft table.
std::vector<Flight> flights()
{
    std::vector<Flight> rows;
    std::istringstream lines(ZYRTest::read_file(ZYR_SOURCE_DIR "/scripts/aircraft.tsv"));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) {
            fields.push_back(cell);
        }
        if (line.empty() || line[0] == '#' || fields.size() < 7 || fields[0] == "name") {
            continue;
        }
        rows.push_back({fields[0], fields[3], std::atoi(fields[6].c_str()), fields[4] == "autostart"});
    }
    return rows;
}

std::vector<Flight> autostarted_flights()
{
    std::vector<Flight> rows = flights();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Flight& flight) { return !flight.autostart; }),
               rows.end());
    return rows;
}

// The condition a second session must save again: the hour meter, every part's hours to
// overhaul, wear and failure, and the fuel.
bool is_condition_item(const std::string& key)
{
    static const std::regex condition(
        R"(^aircraft\.hobbs$|\.(tbo|extra_tbo|status|isfailing)$|^weightandbalance\.fuelstation\[\d+\]\.fuelkg$)");
    return std::regex_search(key, condition);
}

// The fuel the day's scenario puts in the tanks before the start, the last such line winning.
double loaded_fuel_kg(const std::string& scenario)
{
    double total = 0.0;
    std::istringstream lines(scenario);
    const std::string set = "set sim/flightmodel/weight/m_fuel ";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(set, 0) == 0) {
            std::istringstream values(line.substr(set.size()));
            total = 0.0;
            for (double kg = 0.0; values >> kg;) {
                total += kg;
            }
        }
    }
    return total;
}

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What the day's trace follows, in its order.
const char* const mLever = "sim/cockpit2/engine/actuators/prop_rotation_speed_rad_sec";
const char* const mPropeller = "sim/flightmodel/engine/POINT_tacrad";
const char* const mPropellerType = "sim/aircraft/prop/acf_prop_type";
const char* const mOverride = "sim/operation/override/override_engines";
const char* const mFuelFlow = "sim/flightmodel/engine/ENGN_FF_";
const char* const mTanks = "sim/flightmodel/weight/m_fuel";
const char* const mManifold = "sim/flightmodel/engine/ENGN_MPR";
const std::vector<ZYRTest::TracedItem> mTraced = {{mLever},    {mPropeller}, {mPropellerType}, {mOverride},
                                                  {mFuelFlow}, {mTanks},     {mManifold}};

double sum_of(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double value : values) {
        sum += value;
    }
    return sum;
}

class WholeDayRunTest : public ::testing::TestWithParam<Flight>
{
protected:
    void SetUp() override
    {
        aircraft = dir.path() + "/X-Plane/Aircraft/" + GetParam().name + "/";
        ZYRTest::run_script("aircraft install " + GetParam().name + " '" + aircraft + "' '" + ZYR_PLUGIN_DIR + "'");
        prefs = dir.path() + "/prefs";
        fs::create_directories(prefs);
    }

    // The scenario's own frame times apply; dt before the first.
    std::string run(const std::string& scenario, double seconds, const char* dt = "0.25",
                    const std::string& options = "")
    {
        const std::string file = dir.path() + "/scenario.txt";
        ZYRTest::write_file(file, scenario);
        int status = 0;
        const std::string log = ZYRTest::run_zyr_host(aircraft, prefs, file, dt, seconds, status, "", options);
        EXPECT_EQ(status, 0) << log;
        EXPECT_EQ(log.find("left behind at stop"), std::string::npos) << log;
        ZYRTest::expect_no_host_misuse(log);
        EXPECT_EQ(log.find("Autostart refused"), std::string::npos) << log;
        EXPECT_EQ(log.find("no automatic start for this aircraft"), std::string::npos) << log;
        EXPECT_EQ(log.find("SystemExtractor"), std::string::npos) << log;
        return log;
    }
    // The one state the fresh preferences hold.
    std::string state_file() const
    {
        std::string found;
        for (const auto& entry : fs::recursive_directory_iterator(prefs)) {
            if (entry.path().filename() == "status.prf") {
                EXPECT_TRUE(found.empty()) << found << " and " << entry.path();
                found = entry.path().string();
            }
        }
        EXPECT_FALSE(found.empty()) << "no state saved";
        return found;
    }
    std::map<std::string, std::string> condition() const
    {
        std::map<std::string, std::string> items;
        for (const auto& [key, value] : ZYRTest::saved_items(state_file())) {
            if (is_condition_item(key)) {
                items[key] = value;
            }
        }
        return items;
    }
    // Flown by its kneeboard's numbers, a day costs nothing but wear by hours: no damage but
    // the time based, no failure but a mechanical one no handling prevents, and every part at
    // 0.99 or more but the lit lamps, whose bulbs wear by the hours they burn, and a part such
    // a failure took, which the state must show as failing at its drawn failure point.
    void expect_only_wear_by_hours(const std::string& log, const std::map<std::string, std::string>& flown) const
    {
        const std::string mechanical = "This is a mechanical failure that you cannot prevent.";
        int mechanical_failures = 0;
        for (const auto& [line, count] : ZYRTest::log_line_counts(log)) {
            if (line.rfind("Damage - ", 0) == 0) {
                EXPECT_EQ(line, "Damage - Time based damage");
            }
            if (line.rfind("Failure - ", 0) == 0) {
                EXPECT_TRUE(ends_with(line, mechanical)) << line;
                mechanical_failures += ends_with(line, mechanical) ? count : 0;
            }
        }
        const std::map<std::string, std::string> saved = ZYRTest::saved_items(state_file());
        const auto drawn_failure_took = [&saved](const std::string& part) {
            const auto failing = saved.find(part + ".isfailing");
            const auto point = saved.lower_bound(part + ".random.");
            return failing != saved.end() && failing->second != "0" && point != saved.end() &&
                point->first.rfind(part + ".random.", 0) == 0;
        };
        int taken = 0;
        for (const auto& [key, value] : flown) {
            if (!ends_with(key, ".status") || key.find("lamp[") != std::string::npos || std::stod(value) >= 0.99) {
                continue;
            }
            const std::string part = key.substr(0, key.size() - std::string(".status").size());
            if (mechanical_failures > 0 && drawn_failure_took(part)) {
                ++taken;
            } else {
                ADD_FAILURE() << key << " = " << value;
            }
        }
        EXPECT_LE(taken, mechanical_failures);
    }
    // Flown by the numbers, no propeller the plug-in governs runs more than 5 % over its lever's
    // speed once 2 s have passed since the profile's last step.
    void expect_governed_speed(const std::string& day, const std::vector<ZYRTest::TraceRow>& trace) const
    {
        ZYRTest::GovernedSpeed speed(day);
        ASSERT_TRUE(speed.has_steps());
        for (const ZYRTest::TraceRow& row : trace) {
            const bool held = row.items.at(mOverride).at(0) != 0.0;
            for (int n = 0; n < GetParam().engines; ++n) {
                const double type = row.items.at(mPropellerType).at(n);
                speed.add(row.time, n, static_cast<float>(row.items.at(mLever).at(n)),
                          static_cast<float>(row.items.at(mPropeller).at(n)), held && (type == 1.0 || type == 2.0));
            }
        }
        // The plug-in's constant-speed governor keeps its offset in the state.
        if (ZYRTest::saved_items(state_file()).count("system.engine[0].prop.rpmdiff") != 0) {
            EXPECT_GT(speed.checked(), 0);
        }
        EXPECT_LE(speed.worst_ratio(), 1.05) << speed.worst();
    }
    std::string summary() const
    {
        return ZYRTest::run_script("condition-summary '" + state_file() + "' " + GetParam().name);
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string prefs;
};

TEST_P(WholeDayRunTest, FliesTheWholeDayAndASecondSessionKeepsItsCondition)
{
    const auto started = std::chrono::steady_clock::now();
    const std::string day = ZYRTest::run_script("aircraft day " + GetParam().name);
    // zyr-host disables the plug-in at the end, which saves the state, parked and shut down.
    const double shut_down_s = ZYRTest::last_action_s(day);
    const std::string trace = dir.path() + "/trace.txt";
    const std::string log =
        run(day, shut_down_s + 25.0, "0.25", ZYRTest::trace_options(trace, mTraced));
    const std::vector<ZYRTest::TraceRow> traced = ZYRTest::read_trace(trace, mTraced);
    ASSERT_FALSE(traced.empty());
    // The tanks as the pilot fuelled them before the start at 10 s.
    const auto start =
        std::find_if(traced.begin(), traced.end(), [](const ZYRTest::TraceRow& row) { return row.time >= 10.0; });
    ASSERT_NE(start, traced.end());
    const double fuelled_kg = sum_of(start->items.at(mTanks));
    EXPECT_GE(fuelled_kg, loaded_fuel_kg(day) - 1e-3) << "less than the set-up loads";
    const double wall_minutes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 60.0;
    const std::map<std::string, std::string> flown = condition();
    ASSERT_FALSE(flown.empty());
    // Started some 10 to 60 s in, stopped in the shutdown.
    const double hobbs = std::stod(flown.at("aircraft.hobbs"));
    EXPECT_GT(hobbs, 0.8 * shut_down_s);
    EXPECT_LT(hobbs, shut_down_s);

    // A part that logs a damage has lost condition, and logs it at most once a minute.
    std::set<std::string> worn;
    for (const auto& [key, value] : flown) {
        if (ends_with(key, ".status") && std::stod(value) < 1.0) {
            worn.insert(key);
        }
    }
    const int most = static_cast<int>(worn.size()) * (static_cast<int>(std::ceil(wall_minutes)) + 1);
    for (const auto& [line, count] : ZYRTest::log_line_counts(log)) {
        if (line.rfind("Damage - ", 0) == 0) {
            EXPECT_FALSE(worn.empty()) << line << ": no part saved a loss";
            EXPECT_LE(count, most) << line;
        } else {
            // Thousands of frames: no other line comes back frame after frame.
            EXPECT_LT(count, 20) << line;
        }
        // Nothing is missing but the makers' pictures and recordings, which are not shipped;
        // a first flight has no settings, menu or state files yet.
        const bool not_shipped = std::regex_search(line, std::regex(R"(\.(png|wav)\b|Cannot load image)"));
        const bool first_flight = line.find("This is ok") != std::string::npos;
        const bool missing = std::regex_search(line, std::regex(R"(Cannot |cannot |unknown|Error|error|not found)"));
        EXPECT_FALSE(missing && !not_shipped && !first_flight) << line;
    }

    if (GetParam().profile.rfind("careful-", 0) == 0) {
        expect_only_wear_by_hours(log, flown);
        expect_governed_speed(day, traced);
    }

    // The host drains the tanks by the fuel flow our piston engines write, frame by frame, all day:
    // so the engines hold the host's engines in every frame they burn. An aircraft the host flies
    // burns by the host's own engine.
    if ((GetParam().engines > 0 || !GetParam().autostart) && GetParam().profile != "careful-turboprop.txt") {
        double flown_kg = 0.0;
        double before_s = start->time;
        for (auto row = start + 1; row != traced.end(); ++row) {
            flown_kg += sum_of(row->items.at(mFuelFlow)) * (row->time - before_s);
            before_s = row->time;
        }
        const double drained_kg = fuelled_kg - sum_of(traced.back().items.at(mTanks));
        EXPECT_GT(flown_kg, 1.0);
        EXPECT_NEAR(drained_kg, flown_kg, 0.01 * flown_kg) << drained_kg << " kg drained, " << flown_kg << " kg flowed";
    }

    // The host's own engine of an aircraft it flies ran the day by the throttle: its manifold
    // pressure well below the outside air's at idle and near it at full throttle, and back at the
    // outside air's once stopped; and the plug-in's hour meter saw it run.
    if (!GetParam().autostart) {
        double least = 100.0;
        double most = 0.0;
        for (const ZYRTest::TraceRow& row : traced) {
            if (row.time > 20.0 && row.time < shut_down_s - 30.0) {
                least = std::min(least, row.items.at(mManifold).at(0));
                most = std::max(most, row.items.at(mManifold).at(0));
            }
        }
        EXPECT_LT(least, 15.0);
        EXPECT_GT(most, 25.0);
        EXPECT_GT(traced.back().items.at(mManifold).at(0), 29.0);
    }

    // Our engines burnt fuel from the stations the state keeps. A turboprop, on the host's own
    // turbine, burns between a PT6's ground-idle flow and its take-off flow, 40 to 350 kg an
    // hour, over the hours its meter ran.
    double stations = 0.0;
    for (const auto& [key, value] : flown) {
        if (ends_with(key, "fuelkg")) {
            stations += std::stod(value);
        }
    }
    const bool turboprop = GetParam().profile == "careful-turboprop.txt";
    if (stations > 0.0 && (flown.count("system.engine[0].tbo") || turboprop)) {
        EXPECT_LT(stations, fuelled_kg);
    }
    if (turboprop) {
        const double burnt_kg_per_hour = (fuelled_kg - stations) / (hobbs / 3600.0);
        EXPECT_GT(burnt_kg_per_hour, 40.0) << stations << " kg left of " << fuelled_kg;
        EXPECT_LT(burnt_kg_per_hour, 350.0) << stations << " kg left of " << fuelled_kg;
    }

    // The summary names every engine, and every fuel station the state keeps.
    const std::string summed = summary();
    for (int engine = 1; engine <= 8; ++engine) {
        const bool named = summed.find(": engine " + std::to_string(engine) + ": condition ") != std::string::npos;
        EXPECT_EQ(named, engine <= GetParam().engines) << engine << "\n" << summed;
    }
    EXPECT_EQ(summed.find("condition unknown"), std::string::npos) << summed;
    const std::regex station(R"(fuelstation\[(\d+)\])");
    for (const auto& item : flown) {
        std::smatch found;
        if (std::regex_search(item.first, found, station)) {
            const std::string tank = ": tank " + std::to_string(std::stoi(found[1]) + 1) + ": ";
            EXPECT_NE(summed.find(tank), std::string::npos) << item.first << "\n" << summed;
        }
    }

    // A second session on the parked aircraft loads that state after its first frames and saves
    // it again. An engine shut down a minute before may still be hot enough for its cylinders
    // to wear in those frames: at most 0.1 s at twice the rate at the limit of 500 s.
    std::string parked;
    std::istringstream profile(ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/" + GetParam().profile));
    for (std::string line; std::getline(profile, line);) {
        if (line.rfind("at ", 0) != 0) {
            parked += line + "\n";
        }
    }
    run(parked, 0.1, "0.01");
    ZYRTest::expect_items_kept(flown, condition(), [](const std::string& key, double value) {
        return ends_with(key, ".status") ? 4e-4 : 1e-5 + std::fabs(value) * 1e-7;
    });
    EXPECT_EQ(summary(), summed);
}

INSTANTIATE_TEST_SUITE_P(Aircraft, WholeDayRunTest, ::testing::ValuesIn(flights()),
                         [](const ::testing::TestParamInfo<Flight>& info) { return info.param.name; });

class SecondDayRunTest : public WholeDayRunTest
{};

// The day again on the state the first saved, as a second scripts/demo flies it: its walk-around
// finds the tie-downs, chocks and covers off and leaves them so, a turbine still hot from the
// first day waits to cool, and the engines start and run a day again.
TEST_P(SecondDayRunTest, TheDayFliesAgainOnTheStateTheFirstSaved)
{
    const std::string day = ZYRTest::run_script("aircraft day " + GetParam().name);
    const double shut_down_s = ZYRTest::last_action_s(day);
    run(day, shut_down_s + 25.0);
    const double first = std::stod(condition().at("aircraft.hobbs"));
    const std::string before = dir.path() + "/first-day.prf";
    fs::copy_file(state_file(), before);

    const std::string log = run(day, shut_down_s + 25.0);
    const double second = std::stod(condition().at("aircraft.hobbs"));
    EXPECT_GT(second - first, 0.8 * shut_down_s) << first << " min, then " << second;
    EXPECT_LT(second - first, shut_down_s);
    if (GetParam().profile == "careful-turboprop.txt") {
        EXPECT_NE(log.find(" parked for the ITT to fall below 40 °C\n"), std::string::npos)
            << "the turbine was still hot\n"
            << log;
    }
    // Nor did its start cost more than the first: a turbine started hot takes ITT damage.
    if (GetParam().profile.rfind("careful-", 0) == 0) {
        expect_only_wear_by_hours(log, condition());
    }
    const std::string summed =
        ZYRTest::run_script("condition-summary --before '" + before + "' '" + state_file() + "' " + GetParam().name);
    EXPECT_NE(summed.find(" min of it this day\n"), std::string::npos) << summed;
    EXPECT_EQ(summed.find("not flown"), std::string::npos) << summed;
}

INSTANTIATE_TEST_SUITE_P(Aircraft, SecondDayRunTest, ::testing::ValuesIn(autostarted_flights()),
                         [](const ::testing::TestParamInfo<Flight>& info) { return info.param.name; });

// An aircraft laid out in a fresh folder, for a day of its own.
class LaidOutAircraftTest : public ::testing::Test
{
protected:
    void install(const std::string& name)
    {
        aircraft = dir.path() + "/X-Plane/Aircraft/" + name + "/";
        prefs = dir.path() + "/prefs";
        fs::create_directories(prefs);
        ZYRTest::run_script("aircraft install " + name + " '" + aircraft + "' '" + ZYR_PLUGIN_DIR + "'");
    }
    // The state the days saved, or nothing.
    std::string saved_state() const
    {
        for (const auto& entry : fs::recursive_directory_iterator(prefs)) {
            if (entry.path().filename() == "status.prf") {
                return entry.path().string();
            }
        }
        return "";
    }
    // A day of the scenario on the aircraft, its log also written to day.log; answers the log.
    std::string fly_day(const std::string& day, int& status)
    {
        const std::string file = dir.path() + "/day.txt";
        ZYRTest::write_file(file, day);
        const std::string log =
            ZYRTest::run_zyr_host(aircraft, prefs, file, "0.25", ZYRTest::last_action_s(day) + 25.0, status);
        ZYRTest::write_file(day_log(), log);
        return log;
    }
    std::string day_log() const { return dir.path() + "/day.log"; }
    // scripts/condition-summary of the state against the one before the day, with the day's log.
    std::string summary(const std::string& before, const std::string& name, int& status) const
    {
        return ZYRTest::run_command("bash " ZYR_SOURCE_DIR "/scripts/condition-summary --before '" + before +
                                        "' --log '" + day_log() + "' '" + saved_state() + "' " + name,
                                    status);
    }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string prefs;
};

// An aircraft laid out in a fresh folder, for a day of its own.
class RefusedDayTest : public LaidOutAircraftTest
{};

// A day whose start is refused, the Super Cub's without its walk-around, its tie-downs still
// set: no engine runs, and the summary against the state before it ends saying the day was not
// flown, with status 3, as scripts/demo then exits.
TEST_F(RefusedDayTest, TheSummaryOfADayWithNoEngineStartedSaysItWasNotFlown)
{
    install("SuperCub");
    int status = 0;
    const std::string log =
        fly_day(ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/careful-single-piston.txt"), status);
    EXPECT_EQ(status, 0) << log;
    ASSERT_FALSE(saved_state().empty()) << log;
    // It ends with the reason the plug-in logged for refusing the start.
    const std::string summed = summary("/dev/null", "SuperCub", status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status << "\n" << summed;
    EXPECT_TRUE(std::regex_search(summed,
                                  std::regex("\nSuperCub: the day was not flown: no engine started, and the "
                                             "hour meter stayed at 0\\.0 min: Autostart refused: A tiedown "
                                             "is still set;[^\n]*\n$")))
        << summed;
}

// The Baron's day with its chocks and tie-downs left on: its start is refused, so it stays parked
// while the profile would fly it. Its engines never turn, however fast the profile's airspeed:
// none windmills, none takes fuel, and the tanks end as full as they were loaded.
TEST_F(RefusedDayTest, ABaronLeftTiedDownStaysParkedWithItsEnginesStillAndItsTanksFull)
{
    install("BaronB58V3");
    // The package's set-up lines, without the walk-around's.
    std::string day = ZYRTest::read_file(ZYR_SOURCE_DIR "/sdk/scenarios/careful-twin-piston.txt");
    std::istringstream preflight(
        ZYRTest::read_file(ZYR_SOURCE_DIR "/tests/packages/carenado_baron_b58_v3/preflight.txt"));
    for (std::string line; std::getline(preflight, line);) {
        if (line.rfind("at ", 0) != 0) {
            day += line + "\n";
        }
    }
    const std::string file = dir.path() + "/day.txt";
    ZYRTest::write_file(file, day);
    const std::string trace = dir.path() + "/trace.txt";
    int status = 0;
    const std::string log =
        ZYRTest::run_zyr_host(aircraft, prefs, file, "0.25", ZYRTest::last_action_s(day) + 25.0, status, "",
                              ZYRTest::trace_options(trace, mTraced));
    ASSERT_EQ(status, 0) << log;
    ZYRTest::expect_no_host_misuse(log);
    EXPECT_NE(log.find("Autostart refused: A chock is still set;"), std::string::npos) << log;
    EXPECT_NE(log.find("stand-in: no engine has run, so the aircraft stays parked"), std::string::npos) << log;
    const std::vector<ZYRTest::TraceRow> rows = ZYRTest::read_trace(trace, mTraced);
    ASSERT_FALSE(rows.empty());
    double fastest = 0.0;
    double most_flow = 0.0;
    for (const ZYRTest::TraceRow& row : rows) {
        const std::vector<double>& speeds = row.items.at(mPropeller);
        const std::vector<double>& flows = row.items.at(mFuelFlow);
        fastest = std::max({fastest, speeds.at(0), speeds.at(1)});
        most_flow = std::max({most_flow, flows.at(0), flows.at(1)});
    }
    EXPECT_EQ(fastest, 0.0);
    EXPECT_EQ(most_flow, 0.0);
    EXPECT_NEAR(sum_of(rows.back().items.at(mTanks)), loaded_fuel_kg(day), 1e-3);
}

// zyr-host started on a demo's aircraft and the state its day saved, with no set-up of its own:
// bare, and on the kneeboard example of sdk/README.md as written. The aircraft loads parked on the
// ramp, so the plug-in loads the state's fuel into the host's tanks and saves it again, rather than
// taking the host's for an aircraft loaded in the air.
TEST_F(LaidOutAircraftTest, ABareStartOnADaysStateKeepsItsFuel)
{
    install("BaronB58V3");
    int status = 0;
    const std::string log = fly_day(ZYRTest::run_script("aircraft day BaronB58V3"), status);
    ASSERT_EQ(status, 0) << log;
    const std::string state = saved_state();
    ASSERT_FALSE(state.empty()) << log;
    const auto fuel = [&state] {
        std::map<std::string, double> tanks;
        for (const auto& [key, value] : ZYRTest::saved_items(state)) {
            if (ends_with(key, ".fuelkg")) {
                tanks[key] = std::stod(value);
            }
        }
        return tanks;
    };
    const std::map<std::string, double> flown = fuel();
    ASSERT_EQ(flown.size(), 2u);
    for (const auto& [tank, kg] : flown) {
        EXPECT_GT(std::fabs(kg - 80.0), 1.0) << tank << ": as the host's tanks hold the fuel of a bare start";
    }
    const std::string host = ZYR_BINARY_DIR "/bin/zyr-host --aircraft '" + aircraft + "' --prefs '" + prefs + "' ";
    const std::string starts[] = {"--seconds 5 --summary",
                                  "--seconds 2 --summary --scenario " ZYR_SOURCE_DIR
                                  "/sdk/scenarios/kneeboard-screenshots.txt"};
    for (const std::string& start : starts) {
        const std::string run = ZYRTest::run_command("cd '" + dir.path() + "' && " + host + start + " 2>&1", status);
        ASSERT_EQ(status, 0) << start << "\n" << run;
        EXPECT_NE(run.find(", aircraft recognised: its systems ran; 0 host misuses"), std::string::npos) << run;
        for (const auto& [tank, kg] : fuel()) {
            EXPECT_NEAR(kg, flown.at(tank), 0.01) << start << ": " << tank;
        }
    }
}

// Ten days in a row on one preferences folder, as scripts/demo flies them: the pilot fills the
// tanks before each start, so the tenth day takes off with the fuel of the second and flies as
// it did, with no engine stopped.
TEST_F(LaidOutAircraftTest, TenDaysInARowOnTheBaronAllFly)
{
    install("BaronB58V3");
    const std::string day = ZYRTest::run_script("aircraft day BaronB58V3");
    const std::string before = dir.path() + "/before.prf";
    ZYRTest::write_file(before, "");
    std::vector<std::string> tanks;
    for (int n = 1; n <= 10; ++n) {
        int status = 0;
        const std::string log = fly_day(day, status);
        ASSERT_EQ(status, 0) << "day " << n << "\n" << log;
        const std::string summed = summary(before, "BaronB58V3", status);
        EXPECT_EQ(status, 0) << "day " << n << "\n" << summed;
        EXPECT_TRUE(std::regex_search(summed, std::regex(R"(, 1[67]\.\d min of it this day\n)"))) << "day " << n << "\n"
                                                                                                  << summed;
        std::smatch left;
        ASSERT_TRUE(std::regex_search(summed, left, std::regex(R"(tank 1: ([0-9.]+ kg)\n)"))) << summed;
        tanks.push_back(left[1]);
        fs::copy_file(saved_state(), before, fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(tanks[9], tanks[1]) << "day 10 took off with other fuel than day 2";
}

// A day whose pilot did not fuel, on tanks that hold less than the day burns: the engines stop
// in the climb, and the summary names each stop and ends with status 5, as scripts/demo exits.
TEST_F(LaidOutAircraftTest, ADayThatRunsDryNamesEachStopAndEndsNonZero)
{
    install("BaronB58V3");
    std::string day;
    std::istringstream lines(ZYRTest::run_script("aircraft day BaronB58V3"));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("FILL TANKS") == std::string::npos && line.find("\"APPLY\"") == std::string::npos &&
            line.find("Show weight & balance") == std::string::npos) {
            day += line + "\n";
        }
    }
    day += "set sim/flightmodel/weight/m_fuel 4 4\n";
    int status = 0;
    const std::string log = fly_day(day, status);
    ASSERT_EQ(status, 0) << log;
    const std::string summed = summary("/dev/null", "BaronB58V3", status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5) << status << "\n" << summed;
    for (int engine : {1, 2}) {
        EXPECT_TRUE(std::regex_search(summed,
                                      std::regex("\nBaronB58V3: engine " + std::to_string(engine) +
                                                 " stopped in flight at \\d+ s: tanks empty\n")))
            << summed;
    }
}

} // namespace
