/*
 * Tests the cylinders of an engine: compression, head temperature, saved state, overhaul, failures
 * and the engine speed they share with a starter. Compression depends on the status and on a floor
 * kept for each cylinder, stored in the state under the word seed. Head temperatures follow
 * targets while the engine turns and fall towards the outside air when it stands still. Most
 * results appear after update() or the fixture's warm_up(), so the tests set host values first,
 * then update, then read. The last test covers a hold that keeps one speed reading for as long as
 * the hold object lives.
 */
#include <cmath>
#include <set>
#include <string>

#include "EngineFixture.h"
#include "StateKeys.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "core/RatioProvider.h"
#include "core/system/MaintenanceAction.h"
#include "engine/EngineSpeedHold.h"
#include "engine/Starter.h"
#include "helpers/Helpers.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// Adds nothing to the base fixture; it gives the tests below their own suite name.
class CylindersTest : public EngineFixture
{};

} // namespace

TEST_F(CylindersTest, IdentityAndFloorsAreDistinctHundredthsBelowSeventy)
{
    // The id counts engines from 0 and the name from 1, so engine 1 is "Cylinders 2".
    Cylinders cylinders(1, sim, 2700, 40000, true);
    EXPECT_STREQ(cylinders.id(), "system.engine[1]");
    EXPECT_STREQ(cylinders.name(), "Cylinders 2");
    cylinders.set_cylinders_count(9);
    DataContainer state;
    cylinders.save_state(state);
    std::set<double> floors;
    for (int i = 0; i < 9; ++i) {
        const std::string key = "system.engine[1].cylinder[" + std::to_string(i) + "].seed";
        const double floor = state.get_double(key.c_str());
        EXPECT_GE(floor, 0.0);
        EXPECT_LE(floor, 0.69);
        // Hundredths such as 0.07 have no exact binary form, so the scaled value is compared with
        // the nearest whole number within a small tolerance.
        EXPECT_NEAR(floor * 100, std::round(floor * 100), 1e-6);
        floors.insert(floor);
        EXPECT_EQ(cylinders.get_cylinder_compression_ratio(i), 1.0);
    }
    // The set drops duplicates, so nine entries for nine cylinders prove that no floor was drawn
    // twice.
    EXPECT_EQ(floors.size(), 9u);

    // The same seed draws the same floors.
    Cylinders twin(1, sim, 2700, 40000, true);
    twin.set_cylinders_count(9);
    DataContainer twin_state;
    twin.save_state(twin_state);
    EXPECT_EQ(twin_state.get_double("system.engine[1].cylinder[4].seed"),
              state.get_double("system.engine[1].cylinder[4].seed"));
}

// The status moves compression linearly between the floor and 1: floor + status * (1 - floor).
// With a floor of 0.69 and a status of 0.5 this is 0.69 + 0.5 * 0.31 = 0.845. At status 0 just the
// floor is left.
TEST_F(CylindersTest, CompressionFallsWithStatusToTheFloor)
{
    struct Case {
        float status;
        double floor;
        double compression;
    } cases[] = {{0.5f, 0.69, 0.845}, {0.0f, 0.69, 0.69}, {1.0f, 0.3, 1.0}, {0.25f, 0.0, 0.25}};
    for (const Case& c : cases) {
        Cylinders cylinders(0, sim, 2700, 40000, true);
        cylinders.set_cylinders_count(4);
        DataContainer state;
        // Puts a chosen floor in place of the drawn one, for the one cylinder that is read below.
        state.set_double("system.engine[0].cylinder[2].seed", c.floor);
        cylinders.load_state(state);
        // Set after loading, so the load cannot change the status under test.
        cylinders.set_status(c.status);
        warm_up(cylinders);
        EXPECT_NEAR(cylinders.get_cylinder_compression_ratio(2), c.compression, 1e-6) << c.status;
    }
}

// There are 70 distinct hundredths from 0.00 to 0.69, so more cylinders could not each have a
// floor of their own. At status 0 compression equals the floor, and the average is (0.00 + 0.69) /
// 2 = 0.345. With no cylinders the average is 1 and not a division by zero.
TEST_F(CylindersTest, MoreThanSeventyCylindersKeepSeventyAndNoneAverageOne)
{
    Cylinders none(0, sim, 2700, 40000, true);
    EXPECT_FLOAT_EQ(none.get_cylinders_average_compression_ratio(), 1.0f);

    Cylinders many(0, sim, 2700, 40000, true);
    many.set_cylinders_count(80);
    EXPECT_EQ(many.get_cylinders_count(), 70u);
    EXPECT_EQ(logger.count("80 cylinders asked, 70 kept"), 1);
    many.set_status(0.0f);
    warm_up(many);
    // The floors are 0.00 .. 0.69 once each.
    EXPECT_NEAR(many.get_cylinders_average_compression_ratio(), 0.345, 1e-5);
}

TEST_F(CylindersTest, ChtStartsAtFiftyNineFollowsTargetsRunningAndCoolsStopped)
{
    Cylinders cylinders(0, sim, 2700, 40000, true);
    FixedChtTargets targets;
    cylinders.set_cht_algorithm(targets);
    warm_up(cylinders);
    EXPECT_FLOAT_EQ(cylinders.get_cht_f(), 59.0f);

    // The two targets decide how many heads are reported; no cylinder count is set in this test.
    targets.set({{1, 300.0f}, {2, 400.0f}});
    set_rpm(2000);
    cylinders.update(1.0f);
    // Ends the test here if the list is shorter, since element 1 is read next.
    ASSERT_EQ(cylinders.get_chts_f().size(), 2u);
    // One second of lag from 59 F with k = 0.00556.
    EXPECT_NEAR(cylinders.get_chts_f()[1].cht_f, 59 + (400 - 59) * 0.00556, 1e-3);
    // The host value is compared with the Fahrenheit reading without conversion, although its name
    // ends in c.
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_cht_c, 0), cylinders.get_cht_f(), 1e-4);

    // After 2000 s the remaining gap is about 341 * e^-11.1, or 0.005 F, which is within the
    // tolerance. The engine reading settles at 400, the hotter of the two heads.
    for (int i = 0; i < 2000; ++i) {
        cylinders.update(1.0f);
    }
    EXPECT_NEAR(cylinders.get_cht_f(), 400.0f, 1e-2);

    set_rpm(0);
    const float hot = cylinders.get_cht_f();
    // Kept to show that the cooler head falls at the rate of the hottest one. By its own 241 F
    // above the air it would lose about 0.013 F a second.
    const float cooler = cylinders.get_chts_f()[0].cht_f;
    cylinders.update(1.0f);
    // Stopped at 400 F in 59 F air: about 0.019 F a second, the same for every cylinder.
    EXPECT_NEAR(cylinders.get_cht_f(), hot - (hot - 59.0) / 18000.0, 1e-4);
    EXPECT_NEAR(cylinders.get_chts_f()[0].cht_f, cooler - (hot - 59.0) / 18000.0, 1e-4);
}

// 30 C is 86 F. A frame of zero length leaves no time to lag towards the 200 F target, so the
// reading of 86 comes from the lower limit at the air temperature.
TEST_F(CylindersTest, RunningHeadsBelowTheAirAreRaisedToIt)
{
    sim.set_value(DataId::weather_temperature_ambient_c, 30.0);
    Cylinders cylinders(0, sim, 2700, 40000, true);
    FixedChtTargets targets;
    targets.set({{1, 200.0f}});
    cylinders.set_cht_algorithm(targets);
    warm_up(cylinders);
    set_rpm(1000);
    cylinders.update(0.0f);
    EXPECT_FLOAT_EQ(cylinders.get_cht_f(), 86.0f);
}

TEST_F(CylindersTest, ReloadWhileStartingRunningWarmsHeadsTo340Once)
{
    Cylinders cylinders(0, sim, 2700, 40000, true);
    FixedChtTargets targets;
    targets.set({{1, 200.0f}, {2, 500.0f}});
    cylinders.set_cht_algorithm(targets);
    warm_up(cylinders);
    set_rpm(2300);
    // Long enough for both heads to settle; one is then below 340 F and one above it.
    for (int i = 0; i < 5000; ++i) {
        cylinders.update(1.0f);
    }
    ASSERT_NEAR(cylinders.get_chts_f()[0].cht_f, 200.0f, 0.1);
    ASSERT_NEAR(cylinders.get_chts_f()[1].cht_f, 500.0f, 0.1);

    // Puts the aircraft 500 above the ground with the engine still turning at 2300 rpm.
    sim.set_value(DataId::flightmodel_position_y_agl, 500.0);
    cylinders.load_state(DataContainer());
    // The first update after a load still reports a stopped engine. The second one sees it running
    // and lifts the 200 F head to 340 F, while the 500 F head keeps its heat.
    cylinders.update(1.0f);
    EXPECT_FALSE(cylinders.is_running());
    cylinders.update(1.0f);
    EXPECT_FLOAT_EQ(cylinders.get_chts_f()[0].cht_f, 340.0f);
    EXPECT_NEAR(cylinders.get_chts_f()[1].cht_f, 500.0f, 0.1);
    // Later frames lag normally.
    cylinders.update(1.0f);
    // The lift is not repeated: the head lags back towards 200 F, losing about 140 * 0.00556 = 0.8
    // F in this second.
    EXPECT_LT(cylinders.get_chts_f()[0].cht_f, 340.0f);
}

// An engine saved running stopped by that session's end at the latest: it cools the same.
TEST_F(CylindersTest, LoadedChtCoolsForTheTimeAwaySavedRunningOrNot)
{
    struct Case {
        bool running;
        double away_s;
        float expected_f;
    } cases[] = {
        {false, 0.0, 400.0f},
        {false, 5 * 3600.0, 400.0f - 5 * 3600.0f * (400.0f - 59.0f) / 18000.0f},
        {true, 5 * 3600.0, 400.0f - 5 * 3600.0f * (400.0f - 59.0f) / 18000.0f},
        {true, 0.0, 400.0f},
    };
    for (const Case& c : cases) {
        DataContainer state;
        state.set_float("system.engine[0].CHT", 400.0f);
        state.set_bool("system.engine[0].running", c.running);
        // Floats of this size lie 128 s apart. The 1.8e9 restored at the end of each row is a
        // multiple of 128 and is saved exactly.
        state.set_float("system.engine[0].time", static_cast<float>(clock));
        clock += c.away_s;
        Cylinders cylinders(0, sim, 2700, 40000, true);
        cylinders.load_state(state);
        EXPECT_NEAR(cylinders.get_cht_f(), c.expected_f, 0.5f) << c.away_s;
        EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_cht_c, 0), cylinders.get_cht_f(), 1e-3);
        // Without this, the row after a five-hour one would save a time rounded by 48 s. That is
        // about 0.9 F of cooling, more than the 0.5 F allowed.
        clock = 1.8e9;
    }
}

TEST_F(CylindersTest, StateKeysRoundTripAndBadValuesKeepTheCurrentOnes)
{
    Cylinders cylinders(0, sim, 2700, 40000, true);
    cylinders.set_cylinders_count(2);
    FixedChtTargets targets;
    targets.set({{1, 250.0f}});
    cylinders.set_cht_algorithm(targets);
    cylinders.set_status(0.5f);
    warm_up(cylinders);
    // The engine turns for ten seconds, so that the running flag is saved as true and the heads
    // have left their starting temperature.
    set_rpm(2000);
    cylinders.update(10.0f);
    DataContainer state;
    cylinders.save_state(state);
    const std::set<std::string> keys = ZYRTest::state_keys(state);
    for (const char* key : {"system.engine[0].cylinder[0].compression", "system.engine[0].cylinder[1].seed",
                            "system.engine[0].CHT", "system.engine[0].running", "system.engine[0].status"}) {
        EXPECT_EQ(keys.count(key), 1u) << key;
    }
    EXPECT_TRUE(state.get_bool("system.engine[0].running"));

    Cylinders copy(0, sim, 2700, 40000, true);
    // The copy needs the same number of cylinders before it loads, as each one has its own keys.
    copy.set_cylinders_count(2);
    copy.load_state(state);
    DataContainer again;
    copy.save_state(again);
    EXPECT_EQ(again.get_double("system.engine[0].cylinder[1].compression"),
              state.get_double("system.engine[0].cylinder[1].compression"));
    EXPECT_EQ(again.get_double("system.engine[0].cylinder[0].seed"),
              state.get_double("system.engine[0].cylinder[0].seed"));
    EXPECT_FLOAT_EQ(copy.get_cht_f(), state.get_float("system.engine[0].CHT"));

    DataContainer edited;
    // The text values stand for a damaged state. Each refused key is logged once, the heads read
    // 59 F afterwards, and what is saved next is finite again.
    edited.set_string("system.engine[0].CHT", "nan");
    edited.set_string("system.engine[0].cylinder[0].seed", "inf");
    copy.load_state(edited);
    EXPECT_FLOAT_EQ(copy.get_cht_f(), 59.0f);
    EXPECT_EQ(logger.count("system.engine[0].CHT is not a number"), 1);
    EXPECT_EQ(logger.count("system.engine[0].cylinder[0].seed is not a number"), 1);
    DataContainer saved;
    copy.save_state(saved);
    EXPECT_TRUE(std::isfinite(saved.get_double("system.engine[0].cylinder[0].seed")));
}

// The status picks the work. At 0.8 it is a fix for a tenth of the full price, and the 1000 hours
// stay. At 0.7 it is an overhaul for a seventh, 40000 / 7 rounded up to 5715, and at 0.5 a
// replacement at full price. The last two set the hours back to the maximum of 2000. Both limits,
// 0.7 and 0.5, already belong to the more costly work.
TEST_F(CylindersTest, FixKeepsHoursOverhaulResetsThemAndClearsHostItems)
{
    struct Case {
        float status;
        double expected_tbo_h;
        const char* description;
        float price;
    } cases[] = {{0.8f, 1000.0, "Fix Cylinders", 4000.0f},
                 {0.7f, 2000.0, "Overhaul Cylinders", 40000.0f / 7},
                 {0.5f, 2000.0, "Replace Cylinders", 40000.0f}};
    for (const Case& c : cases) {
        sim.set_value(DataId::weather_temperature_ambient_c, 10.0);
        Cylinders cylinders(0, sim, 2700, 40000, true);
        cylinders.set_maximum_tbo_h(2000);
        cylinders.set_tbo_h(1000);
        cylinders.set_status(c.status);
        MaintenanceAction& action = *cylinders.get_overhaul_action();
        refresh_texts(cylinders);
        EXPECT_STREQ(action.get_description(), c.description);
        EXPECT_NEAR(action.get_price(), std::ceil(c.price), 1.0);
        EXPECT_EQ(action.get_required_minutes(), 1440u);
        // Gives overhaul() a host fire to clear; the engine failure item must read 0 afterwards as
        // well.
        sim.set_value(DataId::operation_failures_rel_engfir0, 6);
        cylinders.overhaul();
        EXPECT_DOUBLE_EQ(cylinders.get_tbo_h(), c.expected_tbo_h) << c.status;
        EXPECT_FLOAT_EQ(cylinders.get_status(), 1.0f);
        EXPECT_EQ(sim.value(DataId::operation_failures_rel_engfir0), 0);
        EXPECT_EQ(sim.value(DataId::operation_failures_rel_engfai0), 0);
        // New heads start at the temperature of the air: 10 C is 50 F.
        EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_cht_c, 0), 50.0, 1e-4);
    }
}

TEST_F(CylindersTest, RepairVisitorKeepsTheHoursAtAnyStatus)
{
    Cylinders cylinders(0, sim, 2700, 40000, true);
    cylinders.set_maximum_tbo_h(2000);
    cylinders.set_tbo_h(300);
    // At 0.2 overhaul() would replace the cylinders and reset the hours. The visitor restores the
    // status alone and leaves 300.
    cylinders.set_status(0.2f);
    SystemsRepairVisitor repair;
    cylinders.accept(repair);
    EXPECT_FLOAT_EQ(cylinders.get_status(), 1.0f);
    EXPECT_DOUBLE_EQ(cylinders.get_tbo_h(), 300.0);
}

TEST_F(CylindersTest, HostFailuresActOnlyWhenAskedAndOwnFailuresReachTheHost)
{
    set_damages(true);
    {
        // The last constructor argument decides whether host failures count. With false, the
        // failure set in the host changes neither is_failing() nor the status.
        Cylinders ignoring(0, sim, 2700, 40000, false);
        sim.set_value(DataId::operation_failures_rel_engfai0, 6);
        ignoring.update(0.1f);
        EXPECT_FALSE(ignoring.is_failing());
        EXPECT_FLOAT_EQ(ignoring.get_status(), 1.0f);
    }
    {
        // The host failure from the block above is still set, so the same value now makes these
        // cylinders fail. It is cleared at the end of the block to keep it out of the next ones.
        Cylinders failing(0, sim, 2700, 40000, true);
        failing.update(0.1f);
        EXPECT_TRUE(failing.is_failing());
        char message[256] = "";
        failing.get_message(message);
        EXPECT_STREQ(message, "Cylinders failing because of a default X-Plane failure");
        sim.set_value(DataId::operation_failures_rel_engfai0, 0);
    }
    {
        // Engine 9 is past the last host item and shares the ones ending in 7.
        Cylinders burning(9, sim, 2700, 40000, true);
        EXPECT_EQ(burning.get_engine_fire_id(), DataId::operation_failures_rel_engfir7);
        EXPECT_EQ(burning.get_engine_failure_id(), DataId::operation_failures_rel_engfai7);
        sim.set_value(DataId::operation_failures_rel_engfir7, 6);
        // Six seconds of fire take 0.1 off the status, a sixtieth for each second.
        burning.update(6.0f);
        EXPECT_NEAR(burning.get_status(), 0.9f, 1e-5);
        sim.set_value(DataId::operation_failures_rel_engfir7, 0);
    }
    {
        // The argument is false here too, yet the cylinders' own failure is written to the host.
        // It governs reading host failures, not reporting them.
        Cylinders worn(0, sim, 2700, 40000, false);
        CoreTest::FixedFailure own("worn out");
        own.failing = true;
        worn.add_failure(own);
        warm_up(worn);
        EXPECT_EQ(sim.value(DataId::operation_failures_rel_engfai0), 6);
    }
}

// The same bad value is used as target, air temperature and engine speed at once. Whatever comes
// in, the speed, the host temperature and the saved temperature must stay finite.
TEST_F(CylindersTest, HostGarbageNeverReachesTheHostOrTheState)
{
    const double garbage[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 0.0};
    for (double value : garbage) {
        Cylinders cylinders(0, sim, 2700, 40000, true);
        FixedChtTargets targets;
        targets.set({{1, static_cast<float>(value)}});
        cylinders.set_cht_algorithm(targets);
        sim.set_value(DataId::weather_temperature_ambient_c, value);
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, value);
        // Several updates are run because each temperature is worked out from the one before, so a
        // bad value let in once would stay.
        for (int i = 0; i < 5; ++i) {
            cylinders.update(1.0f);
        }
        EXPECT_TRUE(std::isfinite(cylinders.get_rpm())) << value;
        EXPECT_TRUE(std::isfinite(sim.value(DataId::flightmodel_engine_engn_cht_c, 0))) << value;
        DataContainer state;
        cylinders.save_state(state);
        EXPECT_TRUE(std::isfinite(state.get_float("system.engine[0].CHT"))) << value;
    }
}

// A hold stores the speed read when it is made, for one engine on one host, and everything that
// asks for that engine's speed gets the stored value until it ends. The starter serves as a probe:
// with power and engaged, it runs at 200 rpm but not at 2000.
TEST_F(CylindersTest, HeldSpeedIsTheOneReadAsTheHoldBeganForTheCylindersAndTheirStarter)
{
    Cylinders cylinders(0, sim, 2700, 40000, true);
    RatioProvider battery;
    battery.set_ratio(1.0f);
    Starter starter(sim, 0);
    starter.add_power_source(battery);
    starter.set_engaged(true);
    starter.set_speed_source(cylinders);
    Starter other(sim, 1);
    other.add_power_source(battery);
    other.set_engaged(true);
    // Starter 1 gets the cylinders of engine 0 on purpose. The engine numbers differ, so it goes
    // by its own engine's speed in the host.
    other.set_speed_source(cylinders);
    set_rpm(2000);
    set_rpm(2000, 1);
    {
        // The hold lasts until the end of the block and must be a named object; an unnamed one
        // would end with its own statement.
        const EngineSpeedHold hold(sim, cylinders);
        // The host moves the speed only between frames; a change within the hold shows what is kept.
        set_rpm(200);
        set_rpm(200, 1);
        EXPECT_NEAR(cylinders.get_rpm(), 2000.0f, 0.01f);
        EXPECT_NEAR(Helpers::rads_to_rpm(EngineSpeedHold::host_rads(sim, 0)), 2000.0f, 0.01f);
        EXPECT_NEAR(Helpers::rads_to_rpm(EngineSpeedHold::host_rads(sim, 1)), 200.0f, 0.01f)
            << "another engine's speed is read from the host";
        // A second adapter with the same engine number shows that the hold is matched on the host
        // as well as on the engine.
        FakeSimAdapter other_host;
        other_host.set_value(DataId::flightmodel_engine_engn_tacrad, 0, 5.0);
        EXPECT_EQ(EngineSpeedHold::host_rads(other_host, 0), 5.0f) << "and so is another host's";
        EXPECT_FALSE(starter.is_running()) << "the held 2000 rpm";
        EXPECT_TRUE(other.is_running()) << "another engine's cylinders give that starter nothing";
        {
            // Made while the host already says 200, the inner hold still yields the outer 2000,
            // and its end does not release the outer one.
            const EngineSpeedHold inner(sim, cylinders);
            EXPECT_NEAR(cylinders.get_rpm(), 2000.0f, 0.01f) << "a hold within the hold keeps the first read";
        }
        EXPECT_NEAR(cylinders.get_rpm(), 2000.0f, 0.01f) << "until the outer hold ends";
    }
    EXPECT_NEAR(cylinders.get_rpm(), 200.0f, 0.01f) << "read anew once released";
    EXPECT_NEAR(Helpers::rads_to_rpm(EngineSpeedHold::host_rads(sim, 0)), 200.0f, 0.01f);
    EXPECT_TRUE(starter.is_running());
    // A speed that is not a number reads as 0, with a hold or without. The starter then sees a
    // standing engine and runs.
    sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, std::nan(""));
    EXPECT_EQ(cylinders.get_rpm(), 0.0f);
    {
        const EngineSpeedHold hold(sim, cylinders);
        EXPECT_EQ(cylinders.get_rpm(), 0.0f) << "a held speed that is no number still reads 0";
        EXPECT_TRUE(starter.is_running());
    }
}
