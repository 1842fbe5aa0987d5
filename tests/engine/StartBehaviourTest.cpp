/*
 * Tests what decides whether an engine fires and keeps running: fuel in the heads, the delay while
 * cranking, flooding, vapour in the lines, too rich a mixture and the throttle bump after a start.
 * The behaviour classes work alike: update() looks at such things as rpm, starter, fuel and
 * elapsed time, and getters then return the lowest or highest ratio allowed. A highest ratio of 0
 * means no combustion and 1 means no limit. The tests move the simulated clock themselves, apart
 * from the time step they give to update().
 */
#include <cmath>
#include <cstring>
#include <string>

#include "EngineFixture.h"
#include "core/GeneralSettings.h"
#include "helpers/Helpers.h"
#include "core/Random.h"
#include "core/RatioProvider.h"
#include "core/ValueProvider.h"
#include "engine/EngineStartLowCHTTip.h"
#include "engine/IFuelPump.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/MixtureStopBehavior.h"
#include "engine/PrimingBehavior.h"
#include "engine/SpoolupBehavior.h"
#include "engine/Starter.h"
#include "engine/StartingBehavior.h"
#include "engine/VaporLockBehavior.h"
#include "fuel_oil_prop/FuelSystem.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// A fuel pump whose state is a plain field, so that a test can switch it on at the moment the
// vapour is to be cleared.
struct NoPump : IFuelPump {
    bool on = false;
    bool is_on() const override { return on; }
    unsigned number() const override { return 0; }
};

class StartBehaviourTest : public EngineFixture
{
protected:
    // The priming is fed by lines_full, a ratio the test sets, and not by the lines object. That
    // keeps the fuel in the heads independent of the vapour that FuelSystem works out.
    StartBehaviourTest()
        : cylinders(0, sim, 2700, 40000, true)
        , starter(sim, 0)
        , lines(sim, cylinders, pump, feed)
        , priming(cylinders, lines_full, sim)
    {
    }
    void SetUp() override
    {
        EngineFixture::SetUp();
        battery.set_ratio(1.0f);
        starter.add_power_source(battery);
        lines_full.set_ratio(1.0f);
        sim.set_elapsed_time(100.0);
    }
    // Fills the heads with the given mass: a stopped engine keeps all of the inflow.
    void prime(float kg)
    {
        // The flow lasts one frame of 0.1 s, so the mass is divided by that time: 0.01 kg becomes
        // 0.1 kg/s.
        ValueProvider squirt(kg / 0.1f);
        PrimingBehavior& heads = priming;
        heads.add_fuelflow_data_provider(squirt);
        heads.update(0.1f);
        // The squirt ends with this frame.
        squirt.set_value(0.0f);
        heads.update(0.0f);
    }

    // The order matters, since members are built from top to bottom: cylinders, pump and feed have
    // to come before lines, and lines_full before priming.
    Cylinders cylinders;
    RatioProvider battery;
    Starter starter;
    NoPump pump;
    RatioProvider feed;
    FuelSystem lines;
    RatioProvider lines_full;
    PrimingBehavior priming;
    FixedMixture mixture;
};

} // namespace

TEST_F(StartBehaviourTest, PrimingNeedsFuelInTheLinesAndStaysInAStillColdEngine)
{
    // 0.001 kg/s for 1 s is 0.001 kg, and finding exactly that amount shows that a cold engine at
    // rest loses nothing. With the lines empty the same flow brings no fuel.
    ValueProvider primer(0.001f);
    priming.add_fuelflow_data_provider(primer);
    lines_full.set_ratio(0.0f);
    priming.update(1.0f);
    EXPECT_FLOAT_EQ(priming.get_fuel_in_head_kg(), 0.0f);
    lines_full.set_ratio(1.0f);
    priming.update(1.0f);
    EXPECT_FLOAT_EQ(priming.get_valueprovider_value(), 0.001f);
}

TEST_F(StartBehaviourTest, CrankingSweepsEvaporationDriesAndRunningBurns)
{
    // Each row fills in 0.01 kg and then cranks for one second at 100 rpm. A closed throttle
    // leaves 0.01 - 0.000025 - 0.000005 = 0.00997 kg, an open one 0.00747 kg. Full throttle sweeps
    // out about a hundred times as much, which fits the advice given for a flooded engine.
    struct Case {
        float throttle;
        float per_second;
    } cases[] = {{0.0f, 0.000025f}, {1.0f, 0.002525f}};
    for (const Case& c : cases) {
        PrimingBehavior heads(cylinders, lines_full, sim);
        ValueProvider squirt(0.01f);
        heads.add_fuelflow_data_provider(squirt);
        heads.update(1.0f);
        squirt.set_value(0.0f);
        set_rpm(100);
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, c.throttle);
        heads.update(1.0f);
        EXPECT_NEAR(heads.get_fuel_in_head_kg(), 0.01f - c.per_second - 0.000005f, 1e-7) << c.throttle;
        // Stopped again, so that the next filling is kept whole.
        set_rpm(0);
    }

    // Heads at 100 C dry at 0.0000025 kg/s.
    load_cht(cylinders, 212.0f);
    PrimingBehavior warm(cylinders, lines_full, sim);
    ValueProvider squirt(0.001f);
    warm.add_fuelflow_data_provider(squirt);
    warm.update(1.0f);
    squirt.set_value(0.0f);
    warm.update(10.0f);
    // The second spent filling dries the heads too, so it is 11 s and not 10: 11 * 0.0000025 =
    // 0.0000275 kg.
    EXPECT_NEAR(warm.get_fuel_in_head_kg(), 0.001f - 11 * 0.0000025f, 1e-8);

    // Running at 501 rpm burns 0.01 / 3 kg/s: 0.001 kg last 0.3 s.
    set_rpm(501);
    warm.update(0.1f);
    warm.update(0.1f);
    EXPECT_NEAR(warm.get_fuel_in_head_kg(), 0.001f - 11 * 0.0000025f - 0.2f * 0.01f / 3, 1e-8);
    // About 0.000306 kg is left and this frame would burn 0.000333 kg, so the amount is cut off at
    // 0.
    warm.update(0.1f);
    EXPECT_FLOAT_EQ(warm.get_fuel_in_head_kg(), 0.0f) << "never negative";
}

TEST_F(StartBehaviourTest, SpoolupBumpsOncePerStart)
{
    // The bump is half a sine wave, 2 s long and 0.1 high: the full 0.1 after 1 s and nothing
    // after 2.1 s. The update() that first sees the engine turning at 800 rpm marks its start.
    SpoolupBehavior spoolup(sim, cylinders, 2.0f, 0.1f);
    warm_up(cylinders);
    set_rpm(800);
    spoolup.update(0.1f);
    sim.advance_time(1.0);
    spoolup.update(0.1f);
    EXPECT_NEAR(spoolup.get_min_allowed_throttle_ratio(), 0.1f, 1e-5);
    sim.advance_time(1.1);
    spoolup.update(0.1f);
    EXPECT_FLOAT_EQ(spoolup.get_min_allowed_throttle_ratio(), 0.0f);
    set_rpm(300);
    sim.advance_time(1.0);
    spoolup.update(0.1f);
    set_rpm(800);
    sim.advance_time(1.0);
    spoolup.update(0.1f);
    EXPECT_FLOAT_EQ(spoolup.get_min_allowed_throttle_ratio(), 0.0f) << "not re-armed";
    // 300 rpm was not low enough to arm another bump, but 50 is. The update at 800 rpm, with the
    // clock unmoved, sets the new start, and 0.5 s later the value is 0.1 * sin(45 degrees) =
    // 0.0707.
    set_rpm(50);
    spoolup.update(0.1f);
    set_rpm(800);
    spoolup.update(0.1f);
    sim.advance_time(0.5);
    spoolup.update(0.1f);
    EXPECT_NEAR(spoolup.get_min_allowed_throttle_ratio(), 0.1f * std::sin(3.14159265f / 4), 1e-4);
}

TEST_F(StartBehaviourTest, LongRichCrankingStopsCombustionUntilLeaned)
{
    // 0.5 is the mixture limit and 2 s the time allowed above it. The 21 frames of 0.1 s make 2.1
    // s, just over.
    MixtureStopBehavior stop(mixture, starter, cylinders, 0.5f, 2.0f);
    starter.set_engaged(true);
    set_rpm(150);
    for (int i = 0; i < 21; ++i) {
        stop.update(0.1f);
    }
    EXPECT_FLOAT_EQ(stop.get_max_allowed_ratio(), 0.0f);
    mixture.ratio = 0.5f;
    // There is no update() before this check: the mixture is looked at when the ratio is asked
    // for, whereas the long cranking is remembered, and later forgotten, in update().
    EXPECT_FLOAT_EQ(stop.get_max_allowed_ratio(), 1.0f);
    mixture.ratio = 1.0f;
    starter.set_engaged(false);
    stop.update(0.1f);
    EXPECT_FLOAT_EQ(stop.get_max_allowed_ratio(), 0.0f) << "forgotten only at a standstill";
    set_rpm(0);
    stop.update(0.1f);
    EXPECT_FLOAT_EQ(stop.get_max_allowed_ratio(), 1.0f);
}

namespace {

class StartingBehaviorTest : public StartBehaviourTest
{
protected:
    StartingBehaviorTest()
        : start(sim, temperature, priming, lines, starter)
    {
        // Each of these calls gives two points of a curve, a temperature in C with an amount in
        // kg. At 0 C the engine fires between 0.001 and 0.003 kg, at 100 C between 0.0005 and
        // 0.0015 kg, so a warm engine needs less.
        start.set_minimum_priming_values(0, 0.001f, 100, 0.0005f);
        start.set_maximum_priming_values(0, 0.003f, 100, 0.0015f);
        start.set_optimum_priming_values(0, 0.002f, 100, 0.001f);
        start.set_behavioral_rpm_limit(300);
    }
    ValueProvider temperature{0.0f};
    StartingBehavior start;
};

} // namespace

TEST_F(StartingBehaviorTest, ColdStartIsDelayedLongerThanAHotOne)
{
    // From 0 C up the delay falls by 0.005 s a degree, so 100 C gives 1.2 - 0.5 = 0.7 s. Below 0 C
    // it does not grow any further.
    struct Case {
        float temperature_c;
        float delay_s;
    } cases[] = {{-10.0f, 1.2f}, {0.0f, 1.2f}, {100.0f, 0.7f}, {200.0f, 0.2f}};
    for (const Case& c : cases) {
        temperature.set_value(c.temperature_c);
        StartingBehavior fresh(sim, temperature, priming, lines, starter);
        // A window from 0 to 1 kg accepts even dry heads, so only the delay can hold the ratio at
        // 0.
        fresh.set_minimum_priming_values(0, 0.0f, 100, 0.0f);
        fresh.set_maximum_priming_values(0, 1.0f, 100, 1.0f);
        fresh.set_behavioral_rpm_limit(300);
        // One update with the starter off comes first, so that the next one sees it being engaged
        // and times the delay from there.
        starter.set_engaged(false);
        fresh.update(0.05f);
        starter.set_engaged(true);
        const double start_time = sim.get_elapsed_time();
        fresh.update(0.05f);
        EXPECT_FLOAT_EQ(fresh.get_max_allowed_ratio(), 0.0f);
        sim.set_elapsed_time(start_time + c.delay_s - 0.01);
        fresh.update(0.05f);
        EXPECT_FLOAT_EQ(fresh.get_max_allowed_ratio(), 0.0f) << c.temperature_c;
        sim.set_elapsed_time(start_time + c.delay_s + 0.01);
        fresh.update(0.05f);
        EXPECT_FLOAT_EQ(fresh.get_max_allowed_ratio(), 1.0f) << c.temperature_c;
        sim.set_elapsed_time(start_time + 10);
    }
}

TEST_F(StartingBehaviorTest, WindowEdgesCountInsideAndAboveItFloods)
{
    // At 0 C the zone is (kg - 0.001) / 0.002: 0.002 kg gives 0.5 and 0.004 kg gives 1.5, while
    // amounts under the window are held at 0. Inside the window the ratio may lie between 0.6 and
    // 1; too little and too much fuel both give 0. The starter stays off, so no delay interferes.
    struct Case {
        float kg;
        float max_ratio;
        float min_ratio;
        bool flooded;
        float zone;
    } cases[] = {
        {0.0005f, 0, 0, false, 0},      {0.001f, 1, 0.6f, false, 0}, {0.002f, 1, 0.6f, false, 0.5f},
        {0.003f, 1, 0.6f, false, 1.0f}, {0.004f, 0, 0, true, 1.5f},
    };
    for (const Case& c : cases) {
        PrimingBehavior heads(cylinders, lines_full, sim);
        ValueProvider squirt(c.kg);
        heads.add_fuelflow_data_provider(squirt);
        heads.update(1.0f);
        StartingBehavior judge(sim, temperature, heads, lines, starter);
        judge.set_minimum_priming_values(0, 0.001f, 100, 0.0005f);
        judge.set_maximum_priming_values(0, 0.003f, 100, 0.0015f);
        judge.set_behavioral_rpm_limit(300);
        judge.update(0.05f);
        EXPECT_FLOAT_EQ(judge.get_max_allowed_ratio(), c.max_ratio) << c.kg;
        EXPECT_FLOAT_EQ(judge.get_min_allowed_ratio(), c.min_ratio) << c.kg;
        EXPECT_EQ(judge.is_flooded(), c.flooded) << c.kg;
        EXPECT_NEAR(judge.get_sparkling_zone_ratio(), c.zone, 1e-5) << c.kg;
        char message[512] = "";
        EXPECT_EQ(judge.get_message(message) > 0, c.flooded);
        if (c.flooded) {
            EXPECT_STREQ(message,
                         "Engine #1 is flooded by fuel. Set mixture full lean, max throttle and crank the engine. "
                         "As soon as it starts, set mixture full rich again and reduce the RPMs.");
        }
    }
}

TEST_F(StartingBehaviorTest, ZeroWidthWindowAndUnsetCurvesNeverDivide)
{
    PrimingBehavior heads(cylinders, lines_full, sim);
    ValueProvider squirt(0.001f);
    heads.add_fuelflow_data_provider(squirt);
    StartingBehavior narrow(sim, temperature, heads, lines, starter);
    // The lowest and highest amounts are equal, so the width of the window is 0 and cannot be
    // divided by. The zone is fixed by comparison instead: 0 up to and at 0.001 kg, 2 above it.
    narrow.set_minimum_priming_values({{0, 0.001f}});
    narrow.set_maximum_priming_values({{0, 0.001f}});
    EXPECT_FLOAT_EQ(narrow.get_sparkling_zone_ratio(), 0.0f);
    heads.update(1.0f);
    EXPECT_FLOAT_EQ(narrow.get_sparkling_zone_ratio(), 0.0f) << "at the single point";
    heads.update(1.0f);
    EXPECT_FLOAT_EQ(narrow.get_sparkling_zone_ratio(), 2.0f) << "above it: flooded";

    // Without curves and an rpm limit the behaviour puts no restriction on the engine. It says so
    // in the log once, although two updates run.
    StartingBehavior unset(sim, temperature, heads, lines, starter);
    unset.update(0.05f);
    unset.update(0.05f);
    EXPECT_FLOAT_EQ(unset.get_max_allowed_ratio(), 1.0f);
    EXPECT_FLOAT_EQ(unset.get_min_allowed_ratio(), 0.0f);
    EXPECT_FLOAT_EQ(unset.get_sparkling_zone_ratio(), 0.0f);
    EXPECT_EQ(logger.count("priming curves or rpm limit not set"), 1);
}

TEST_F(StartingBehaviorTest, AnEngineLoadedRunningIsLeftAloneForTenSeconds)
{
    // The flag has to be set before the first update(), because that is what marks the engine as
    // already running when it was loaded.
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    start.update(0.05f);
    EXPECT_FLOAT_EQ(start.get_max_allowed_ratio(), 1.0f) << "dry heads";
    sim.advance_time(9.9);
    start.update(0.05f);
    EXPECT_FLOAT_EQ(start.get_max_allowed_ratio(), 1.0f);
    sim.advance_time(0.2);
    start.update(0.05f);
    // 10.1 s have passed, so the empty heads, under the minimum of 0.001 kg, now count.
    EXPECT_FLOAT_EQ(start.get_max_allowed_ratio(), 0.0f);
    set_rpm(301);
    start.update(0.05f);
    EXPECT_FLOAT_EQ(start.get_max_allowed_ratio(), 1.0f) << "above the behavioural limit";
}

TEST_F(StartingBehaviorTest, FloodedCrankingBackfiresWithTheSeededDraw)
{
    prime(0.01f);
    starter.set_engaged(true);
    start.update(0.05f);
    // 2 s is past the 1.2 s delay at 0 C, and 0.01 kg is well above the maximum of 0.003 kg.
    sim.advance_time(2.0);
    int backfires = 0;
    // 1000 frames at 9 % give 90 backfires on average with a standard deviation of about 9, so the
    // bounds of 50 and 140 lie more than four deviations away.
    for (int i = 0; i < 1000; ++i) {
        start.update(0.05f);
        backfires += start.get_backfire_ratio() > 0.0f ? 1 : 0;
        EXPECT_TRUE(start.is_flooded());
    }
    // 9 % a frame.
    EXPECT_GT(backfires, 50);
    EXPECT_LT(backfires, 140);
}

TEST_F(StartBehaviourTest, VaporLockDrawsWithTheLiquidShare)
{
    VaporLockBehavior lock(sim, cylinders, lines);
    set_rpm(100);
    lock.update(0.05f);
    EXPECT_FLOAT_EQ(lock.get_max_allowed_ratio(), 1.0f) << "below 150 rpm never limited";
    // Standing fuel at about 229 F turns to vapour.
    sim.set_value(DataId::weather_temperature_ambient_c, 116.0);
    lines.on_enable();
    for (int i = 0; i < 100; ++i) {
        lines.update(1.0f);
    }
    const float liquid = lines.get_fuel_ratio();
    // The draws further down depend on this range: 99 has to lie above the share and 10 below it,
    // and the half-second hold applies only to a share above 0.4.
    ASSERT_LT(liquid, 0.8f);
    ASSERT_GT(liquid, 0.4f);
    char buffer[256] = "";
    EXPECT_GT(lock.get_message(buffer), 0);
    EXPECT_STREQ(buffer,
                 "Engine 1 is experiencing a vapor lock. Set mixture cut off and run the electrical fuel pump for "
                 "at least 30 seconds.");

    sim.advance_time(11.0);
    set_rpm(2000);
    Random::set_source([] { return 99u; });
    lock.update(0.05f);
    EXPECT_FLOAT_EQ(lock.get_max_allowed_ratio(), 0.0f) << "a draw above the liquid share";
    // With a draw below the liquid share, the share itself becomes the limit. The 0 drawn just
    // 0.05 s earlier gives way at once.
    Random::set_source([] { return 10u; });
    sim.advance_time(0.05);
    lock.update(0.05f);
    EXPECT_FLOAT_EQ(lock.get_max_allowed_ratio(), liquid) << "not held: a new draw every frame";
    Random::set_source([] { return 99u; });
    sim.advance_time(0.1);
    lock.update(0.05f);
    EXPECT_FLOAT_EQ(lock.get_max_allowed_ratio(), liquid) << "a share above 0.4 holds half a second";
    // 0.6 s after the draw of 10 the hold has run out, and the 99 takes effect.
    sim.advance_time(0.5);
    lock.update(0.05f);
    EXPECT_FLOAT_EQ(lock.get_max_allowed_ratio(), 0.0f);

    // The pump clears the vapour; with all liquid the last draw stays until the engine slows.
    pump.on = true;
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    lines.update(0.05f);
    EXPECT_FLOAT_EQ(lines.get_fuel_ratio(), 1.0f);
    sim.advance_time(0.1);
    lock.update(0.05f);
    EXPECT_FLOAT_EQ(lock.get_max_allowed_ratio(), 0.0f);
    set_rpm(100);
    lock.update(0.05f);
    EXPECT_FLOAT_EQ(lock.get_max_allowed_ratio(), 1.0f);
}

TEST_F(StartBehaviourTest, LowChtTipShowsTheUnitsSetting)
{
    // Loading an empty state brings the heads to the ambient temperature. -10 C, or 14 F, is under
    // the limit of 5 C.
    sim.set_value(DataId::weather_temperature_ambient_c, -10.0);
    cylinders.load_state(DataContainer());
    const float limit = Helpers::degc_to_degf(5.0f);
    EngineStartLowCHTTip advice(cylinders, limit, true);
    char buffer[512] = "";
    GeneralSettings::get_instance()->set_setting(SettingsId::imperialunits_on, false);
    EXPECT_GT(advice.get_message(buffer), 0);
    EXPECT_STREQ(buffer,
                 "Engine 1 CHT is -10 degrees C that is too low for a correct startup. Open the hangar and turn "
                 "on the engine pre-heater.");
    // The unit is looked up for each message, so the same object changes from C to F without being
    // rebuilt.
    GeneralSettings::get_instance()->set_setting(SettingsId::imperialunits_on, true);
    advice.get_message(buffer);
    EXPECT_STREQ(buffer,
                 "Engine 1 CHT is 14 degrees F that is too low for a correct startup. Open the hangar and turn "
                 "on the engine pre-heater.");
    // The last argument selects the text: true advises the pre-heater, false gives a general
    // caution that names no temperature.
    EngineStartLowCHTTip plain(cylinders, limit, false);
    plain.get_message(buffer);
    EXPECT_STREQ(buffer,
                 "Engine temperature is cold, start with caution and monitor oil pressure. Do not apply rapid or "
                 "large throttle inputs until oil pressure is stable and under limits.");
    // Exactly at the limit there is no tip; the temperature has to be below it.
    sim.set_value(DataId::weather_temperature_ambient_c, 5.0);
    cylinders.load_state(DataContainer());
    EXPECT_EQ(plain.get_message(buffer), 0);
}
