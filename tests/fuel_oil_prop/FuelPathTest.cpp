/*
 * Checks the path of fuel from the pump through the lines: flow, speed, commands and repair of
 * FuelPump, then filling, emptying, pressure, vapour and temperature of FuelSystem. The first
 * fixture supplies mixture and electric power; the second adds a pump, a feed ratio and the lines
 * that read both. Time passes through update calls, with the pump updated before the lines so that
 * they see its state of the same frame.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "../engine/EngineFixture.h"
#include "core/RatioProvider.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "engine/IMixtureDataProvider.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSystem.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class FuelPathTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // A pump needs power as well as its switch, so power is there from the start and a test
        // that wants a power loss takes it away.
        power.set_ratio(1.0f);
    }
    FixedMixture mixture;
    RatioProvider power;
};

} // namespace

TEST_F(FuelPathTest, PumpDeliversItsFlowTimesTheMixtureWhileOnPoweredAndWhole)
{
    FuelPump pump(0, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP);
    EXPECT_STREQ(pump.id(), "system.engine[0].fuelpump");
    EXPECT_STREQ(pump.name(), "Electric Fuel Pump #1");
    pump.set_max_fuel_flow(0.01f);
    pump.set_switch(true);
    // Half mixture halves the flow: 0.01 x 0.5 = 0.005, and the ratio is that flow over the
    // maximum, 0.5. The speed target is 1 less 2 % of the lever, here 1 - 0.02 x 0.5 = 0.99.
    mixture.ratio = 0.5f;
    pump.update(0.1f);
    EXPECT_TRUE(pump.is_on());
    EXPECT_FLOAT_EQ(pump.get_requested_fuelflow(), 0.005f);
    EXPECT_FLOAT_EQ(pump.get_flow_ratio(), 0.5f);
    EXPECT_FLOAT_EQ(pump.get_rpm_ratio(), 0.99f) << "switched on, it jumps to speed";
    EXPECT_EQ(sim.value(DataId::cockpit_engine_fuel_pump_on, 0), 1);

    mixture.ratio = 0.0f;
    // With the lever at 0 the 2 % load is gone and the target is 1, so the speed rises past 0.99
    // although no fuel is asked for.
    pump.update(0.1f);
    EXPECT_FLOAT_EQ(pump.get_requested_fuelflow(), 0.0f) << "idle cut-off";
    EXPECT_GT(pump.get_rpm_ratio(), 0.99f);

    mixture.ratio = 1.0f;
    sim.set_value(DataId::operation_failures_rel_ele_fuepmp0, 6);
    // Stopped by the failure, the pump runs down gradually: the target is 0 - 0.02 x 1 = -0.02,
    // and a step of 0.1 s closes a tenth of the gap.
    const float spinning = pump.get_rpm_ratio();
    pump.update(0.1f);
    EXPECT_FALSE(pump.is_on());
    EXPECT_FLOAT_EQ(pump.get_requested_fuelflow(), 0.0f);
    EXPECT_NEAR(pump.get_rpm_ratio(), spinning + (-0.02f - spinning) * 0.1f, 1e-5);
    sim.set_value(DataId::operation_failures_rel_ele_fuepmp0, 0);
    power.set_ratio(0.0f);
    // A power loss stops the pump but leaves the switch where it was, so is_on and is_switch_on
    // can differ.
    pump.update(0.1f);
    EXPECT_FALSE(pump.is_on());
    EXPECT_TRUE(pump.is_switch_on());

    // No maximum flow has been set; the ratio must then be 0 and not the result of a division by
    // zero.
    FuelPump unset(0, mixture, power, sim, FuelPump::PRIMER);
    EXPECT_FLOAT_EQ(unset.get_flow_ratio(), 0.0f);
}

TEST_F(FuelPathTest, PumpCommandsFollowTheFirstAndSecondPumpRule)
{
    FuelPump first(0, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP);
    FuelPump second(1, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP);
    FuelPump third(2, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP);
    // Index 0 follows the pump 1 commands, while index 1 and index 2 both follow pump 2. The on
    // command is taken in its CONTINUE phase and the off command below in its END phase, which is
    // harmless because repeating them changes nothing.
    sim.fire(CommandId::fuel_fuel_pump_2_on, ISimAdapter::COMMAND_CONTINUE);
    EXPECT_FALSE(first.is_switch_on());
    EXPECT_TRUE(second.is_switch_on());
    EXPECT_TRUE(third.is_switch_on());
    EXPECT_EQ(sim.fire(CommandId::fuel_fuel_pump_1_tog, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    sim.fire(CommandId::fuel_fuel_pump_1_tog, ISimAdapter::COMMAND_CONTINUE);
    sim.fire(CommandId::fuel_fuel_pump_1_tog, ISimAdapter::COMMAND_END);
    EXPECT_TRUE(first.is_switch_on()) << "a toggle acts once per press";
    sim.fire(CommandId::fuel_fuel_pumps_off, ISimAdapter::COMMAND_END);
    EXPECT_FALSE(first.is_switch_on());
    EXPECT_FALSE(third.is_switch_on());

    FuelPump primer(1, mixture, power, sim, FuelPump::PRIMER);
    EXPECT_STREQ(primer.id(), "system.engine[1].primer");
    EXPECT_STREQ(primer.name(), "Primer #2");
    // A primer is held, not latched: BEGIN turns it on and END turns it off.
    sim.fire(CommandId::fuel_fuel_pump_2_prime, ISimAdapter::COMMAND_BEGIN);
    EXPECT_TRUE(primer.is_switch_on());
    sim.fire(CommandId::fuel_fuel_pump_2_prime, ISimAdapter::COMMAND_END);
    EXPECT_FALSE(primer.is_switch_on());

    DataContainer state;
    second.set_switch(true);
    second.save_state(state);
    EXPECT_TRUE(state.get_bool("system.engine[1].fuelpump.switch"));
    // The container holds the second pump's keys, so loading it must leave the first pump's switch
    // as it was.
    first.load_state(state);
    EXPECT_FALSE(first.is_switch_on());
}

TEST_F(FuelPathTest, PumpRepairClearsTheHostFailureOnlyOnTheGround)
{
    FuelPump pump(9, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP);
    // Index 9 is mapped to failure item 7, not to an id beyond it.
    EXPECT_EQ(pump.get_pump_simvar(), DataId::operation_failures_rel_ele_fuepmp7);
    sim.set_value(DataId::operation_failures_rel_ele_fuepmp7, 6);
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    pump.set_status(0.4f);
    SystemsRepairVisitor repair;
    // The repair brings the part's own status to 1 either way; being on the ground decides whether
    // the host's failure is cleared too. A second repair after landing therefore still has an
    // effect.
    pump.accept(repair);
    EXPECT_FLOAT_EQ(pump.get_status(), 1.0f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_ele_fuepmp7), 6) << "in flight the host failure stays";
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    pump.accept(repair);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_ele_fuepmp7), 0);
}

namespace {

// Adds fuel lines behind a pump, with a feed ratio that a test sets to 0 to cut the supply.
class FuelLinesTest : public FuelPathTest
{
protected:
    FuelLinesTest()
        : pump(0, mixture, power, sim, FuelPump::ELECTRIC_FUEL_PUMP)
        , lines(sim, rpm, pump, feed)
    {
    }
    void SetUp() override
    {
        FuelPathTest::SetUp();
        feed.set_ratio(1.0f);
        lines.on_enable();
    }
    // Runs frames of dt. The 0.0001 s taken off the end keeps float rounding in t from adding a
    // frame too many, so run(2.1f) makes 42 steps of 0.05 s.
    void run(float seconds, float dt = 0.05f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            pump.update(dt);
            lines.update(dt);
        }
    }
    // The order matters: lines is constructed from rpm, feed and pump, and members are built in
    // order of declaration, so it has to stay last.
    FixedRpm rpm;
    RatioProvider feed;
    FuelPump pump;
    FuelSystem lines;
};

} // namespace

TEST_F(FuelLinesTest, LinesFillAndRunDryAtFullThrottleInTheBurnoutTime)
{
    EXPECT_STREQ(lines.id(), "system.engine[0].fuel");
    EXPECT_STREQ(lines.name(), "Engine 0 Fuel System");
    run(2.1f);
    EXPECT_FLOAT_EQ(lines.get_ratioprovider_value(), 1.0f);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    feed.set_ratio(0.0f);
    // The lines hold 2 s of fuel at full throttle: they still deliver after 1.9 s and are dry
    // after 2.2 s. They then count up from -2, so a restored feed gives nothing at 1.9 s and fuel
    // again at 2.1 s.
    run(1.9f);
    EXPECT_FLOAT_EQ(lines.get_ratioprovider_value(), 1.0f);
    run(0.3f);
    EXPECT_FLOAT_EQ(lines.get_ratioprovider_value(), 0.0f);
    EXPECT_FLOAT_EQ(lines.get_fuel_in_lines_sec(), -2.0f) << "emptied lines must refill";
    feed.set_ratio(1.0f);
    run(1.9f);
    EXPECT_FLOAT_EQ(lines.get_ratioprovider_value(), 0.0f);
    run(0.2f);
    EXPECT_FLOAT_EQ(lines.get_ratioprovider_value(), 1.0f);
}

TEST_F(FuelLinesTest, IdleBurnsTheLinesInTwoAndAHalfBurnoutTimesAndAStoppedEngineKeepsThem)
{
    run(2.1f);
    feed.set_ratio(0.0f);
    run(10.0f);
    EXPECT_FLOAT_EQ(lines.get_ratioprovider_value(), 1.0f) << "stopped engine keeps its fuel";
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.0);
    // Idle burns 1 / 2.5 = 0.4 of the full-throttle rate, so 2 s of fuel last 5 s: still there at
    // 4.9 s, gone at 5.3 s.
    run(4.9f);
    EXPECT_FLOAT_EQ(lines.get_ratioprovider_value(), 1.0f);
    run(0.4f);
    EXPECT_FLOAT_EQ(lines.get_ratioprovider_value(), 0.0f);
}

TEST_F(FuelLinesTest, PressureStepsByFrameWhenStillAndByTimeWhenRunning)
{
    run(2.1f);
    const float before = lines.get_fuel_pressure_psi();
    // With the pump off, one update closes 1/150 of the gap to 24 psi whatever its length; a share
    // by time would close half of it in this step of 0.5 s.
    lines.update(0.5f);
    EXPECT_NEAR(lines.get_fuel_pressure_psi(), before + (24.0f - before) / 150.0f, 1e-4);
    pump.set_switch(true);
    pump.update(0.05f);
    const float pumped = lines.get_fuel_pressure_psi();
    // With the pump running the share is the step length in seconds, capped at 0.5, so a long
    // frame of 2 s cannot overshoot the target.
    lines.update(2.0f);
    EXPECT_NEAR(lines.get_fuel_pressure_psi(), pumped + 0.5f * (24.0f - pumped), 1e-4) << "at most half the gap";

    // Pump pressure while the pump runs; a stopped engine's share of it by rpm.
    lines.set_target_fuel_pressure_psi(5.0f, 30.0f, 1000.0f);
    const float engine_driven = lines.get_fuel_pressure_psi();
    lines.update(0.5f);
    EXPECT_NEAR(lines.get_fuel_pressure_psi(), engine_driven + 0.5f * (30.0f - engine_driven), 1e-4);
    pump.set_switch(false);
    pump.update(0.05f);
    // 500 of the 1000 rpm give half of the 5 psi, so the target is 2.5 psi. The pump is off, so
    // the slow step of 1/150 applies again.
    rpm.rpm = 500;
    const float windmilling = lines.get_fuel_pressure_psi();
    lines.update(0.5f);
    EXPECT_NEAR(lines.get_fuel_pressure_psi(), windmilling + (2.5f - windmilling) / 150.0f, 1e-4);
}

TEST_F(FuelLinesTest, VapourGrowsInHotStandingFuelAndClearsWithThePump)
{
    run(10.0f);
    EXPECT_FLOAT_EQ(lines.get_vapor_ratio(), 0.0f) << "below 122 F";
    EXPECT_FLOAT_EQ(lines.get_fuel_ratio(), 1.0f);
    // Fuel at 230 F: (230 - 122) / 216 x 0.008 a second.
    sim.set_value(DataId::weather_temperature_ambient_c, (230.0 / 0.95 - 32) / 1.8);
    // A new system is built after the air has been heated, so its fuel starts at 0.95 of the air's
    // Fahrenheit temperature. One second then gives 108 / 216 x 0.008 = 0.004 of vapour, and one
    // second of pumping clears it.
    FuelSystem warm(sim, rpm, pump, feed);
    warm.on_enable();
    warm.update(1.0f);
    EXPECT_NEAR(warm.get_vapor_ratio(), (warm.get_fuel_temp() - 122.0f) / 216.0f * 0.008f, 1e-4);
    pump.set_switch(true);
    pump.update(0.05f);
    warm.update(1.0f);
    EXPECT_FLOAT_EQ(warm.get_vapor_ratio(), 0.0f);
}

TEST_F(FuelLinesTest, PumpOnWithTheEngineStoppedCoolsThePipesBelowTheAir)
{
    pump.set_switch(true);
    pump.update(0.05f);
    lines.update(0.05f);
    EXPECT_FLOAT_EQ(lines.get_pipes_target_temp(), 59.0f - 10.0f);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    sim.set_value(DataId::flightmodel_engine_engn_cht_c, 0, 359.0);
    // The cylinder head value is 359 - 59 = 300 above the air and the pipes take a third of that:
    // 59 + 100 = 159, reached in a single step of 0.05 s.
    lines.update(0.05f);
    EXPECT_FLOAT_EQ(lines.get_pipelines_temp(), 59.0f + 300.0f / 3.0f) << "a running engine's pipes take the target";
    // Density falls in a straight line with temperature; at 59 it is about 0.6825.
    EXPECT_NEAR(lines.get_fuel_density(), 0.73403275f - 0.000872727f * lines.get_fuel_temp(), 1e-6);
}

TEST_F(FuelLinesTest, HostGarbageKeepsTheLinesFinite)
{
    const double garbage[] = {NAN, INFINITY, -1e30, 1e30};
    // The same lines go through the four values without a reset, so a NaN that got into their
    // state in the first round would still show in the later ones.
    for (double value : garbage) {
        sim.set_value(DataId::weather_temperature_ambient_c, value);
        sim.set_value(DataId::flightmodel_engine_engn_cht_c, 0, value);
        sim.set_value(DataId::flightmodel_engine_engn_ff, 0, value);
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, value);
        run(1.0f);
        EXPECT_TRUE(std::isfinite(lines.get_fuel_pressure_psi())) << value;
        EXPECT_TRUE(std::isfinite(lines.get_fuel_temp())) << value;
        EXPECT_TRUE(std::isfinite(lines.get_pipelines_temp())) << value;
        EXPECT_TRUE(std::isfinite(lines.get_vapor_ratio())) << value;
    }
}
