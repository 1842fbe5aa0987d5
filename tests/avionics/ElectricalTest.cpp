/*
 * Checks the parts that make, pass on and use electrical power: alternators, the low-voltage
 * warning, circuit breakers, bus loads and a battery left parked. Power travels as a ratio from a
 * provider through breakers to its users, while switches, failures, annunciators and bus amps are
 * host values in sim. Tests change an input such as engine.running or a Ratio's value, then call
 * update to let the part write its outcome. Some host values are shared between parts, so several
 * tests watch who may change them.
 */
#include <gtest/gtest.h>

#include "AvionicsFixture.h"
#include "avionics/Alternator.h"
#include "avionics/Battery.h"
#include "avionics/BusLoad.h"
#include "avionics/CircuitBreaker.h"
#include "avionics/LowVoltsWarning.h"
#include "avionics/UnusedBatteryDischarger.h"

namespace ZYR::AvionicsTest {
namespace {

const DataId mGenOn = DataId::cockpit_electrical_generator_on;
const DataId mBusLoad = DataId::cockpit2_electrical_plugin_bus_load_amps;

class ElectricalTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        // One stopped engine. Breaker clicks are heard only with engines stopped, so the sound
        // tests rely on this.
        set_engines(1, 0);
    }
    // The two generator-off and the two low-voltage annunciators of generator n.
    std::vector<double> annunciators(int n) const
    {
        // The order matters to callers that pick an entry: [0] is the first generator-off light.
        // The low-voltage pair takes no index because all generators share it.
        return {sim.value(DataId::cockpit2_annunciators_generator_off, n),
                sim.value(DataId::cockpit_warnings_annunciators_generator_off, n),
                sim.value(DataId::cockpit_warnings_annunciators_low_voltage),
                sim.value(DataId::cockpit2_annunciators_low_voltage)};
    }
};

TEST_F(ElectricalTest, EngineStartBringsTheGeneratorOnline)
{
    Engine engine;
    Alternator alternator(sim, engine, 0);
    sim.set_value(mGenOn, 0, 1);
    alternator.update(0.1f);
    // The generator switch is on but the engine stands still, so all four lights are lit.
    EXPECT_EQ(annunciators(0), std::vector<double>(4, 1.0));
    engine.running = true;
    alternator.update(0.1f);
    EXPECT_TRUE(alternator.is_running());
    EXPECT_EQ(annunciators(0), std::vector<double>(4, 0.0));
    // Switched off by the pilot: off again.
    sim.set_value(mGenOn, 0, 0);
    alternator.update(0.1f);
    EXPECT_EQ(annunciators(0), std::vector<double>(4, 1.0));
    // Held on.
    alternator.set_force_on(true);
    // Two frames leave room for the switch to be written back in one and the lights to follow in
    // the next.
    alternator.update(0.1f);
    alternator.update(0.1f);
    EXPECT_EQ(sim.value(mGenOn, 0), 1.0);
    EXPECT_EQ(annunciators(0), std::vector<double>(4, 0.0));
}

// With the field off, the alternator holds its host failure at 6 and stops running. With the field
// back on, the failure returns to 0.
TEST_F(ElectricalTest, FieldSwitchHoldsAndRestoresTheHostFailure)
{
    Engine engine;
    engine.running = true;
    Ratio field(1.0f);
    Alternator alternator(sim, engine, 1);
    alternator.set_field_ratioprovider(field);
    sim.set_value(mGenOn, 1, 1);
    sim.set_value(DataId::operation_failures_rel_genera1, 0);
    alternator.update(0.1f);
    EXPECT_TRUE(alternator.is_running());
    // The value set by the test itself is not counted, so 0 here means that the alternator wrote
    // nothing while its field was on.
    EXPECT_EQ(sim.write_count(DataId::operation_failures_rel_genera1), 0);
    field.value = 0.0f;
    alternator.update(0.1f);
    EXPECT_FALSE(alternator.is_running());
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_genera1), 6.0);
    // A failure set meanwhile is overwritten by the held value.
    sim.set_value(DataId::operation_failures_rel_genera1, 3);
    alternator.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_genera1), 6.0);
    field.value = 1.0f;
    alternator.update(0.1f);
    // The 3 set during the hold was overwritten and does not come back.
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_genera1), 0.0);
    EXPECT_EQ(annunciators(1)[0], 0.0);
}

TEST_F(ElectricalTest, AlternatorStateAndStartupRunning)
{
    Engine engine;
    Alternator alternator(sim, engine, 0);
    sim.set_value(mGenOn, 0, 1);
    alternator.save_state(state);
    EXPECT_TRUE(state.get_bool("system.electrical.alternator[0].on"));
    state.set_bool("system.electrical.alternator[0].on", false);
    alternator.load_state(state);
    EXPECT_EQ(sim.value(mGenOn, 0), 0.0);
    // Starting with engines running wins over the saved position: the state still says off, yet
    // the generator is switched on.
    sim.set_value(DataId::operation_prefs_startup_running, 1);
    alternator.load_state(state);
    EXPECT_EQ(sim.value(mGenOn, 0), 1.0);
}

TEST_F(ElectricalTest, LowVoltsWarningOverSeveralAlternators)
{
    Engine left, right;
    Alternator a(sim, left, 0), b(sim, right, 1);
    sim.set_value(mGenOn, 0, 1);
    sim.set_value(mGenOn, 1, 1);
    // With no alternator added nothing can supply power, so the warning is lit.
    LowVoltsWarning empty(sim);
    empty.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit2_annunciators_low_voltage), 1.0);
    LowVoltsWarning warning(sim);
    warning.add_alternator(a);
    warning.add_alternator(b);
    // One running alternator out of two is enough to put the warning out. The alternators are not
    // updated here, so the warning has to ask them for their current state.
    right.running = true;
    warning.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit2_annunciators_low_voltage), 0.0);
    EXPECT_EQ(sim.value(DataId::cockpit_warnings_annunciators_low_voltage), 0.0);
    right.running = false;
    // The warning keeps following the alternators during a pause.
    sim.set_paused(true);
    warning.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit2_annunciators_low_voltage), 1.0);
}

TEST_F(ElectricalTest, BreakerChainPassesPowerWhileIn)
{
    Ratio battery(0.8f);
    CircuitBreaker bus(sim, battery, "bus");
    CircuitBreaker radio(sim, bus, "radio");
    EXPECT_STREQ(radio.id(), "system.electrical.cb.radio");
    EXPECT_STREQ(radio.name(), "Circuit Breaker");
    EXPECT_FLOAT_EQ(radio.get_ratioprovider_value(), 0.8f);
    EXPECT_TRUE(radio.is_running());
    // Pulling the first breaker cuts the power behind it. The radio breaker stays in, but counts
    // as not running because no power arrives.
    bus.set_switch(false);
    EXPECT_EQ(bus.get_ratioprovider_value(), 0.0f);
    EXPECT_EQ(radio.get_ratioprovider_value(), 0.0f);
    EXPECT_TRUE(radio.is_switch_on());
    EXPECT_FALSE(radio.is_running());
}

TEST_F(ElectricalTest, BreakerClicksOnlyInsideWithEnginesStopped)
{
    Ratio battery(1.0f);
    CircuitBreaker breaker(sim, battery, "starter");
    // A new breaker is already in, so this changes nothing and must not create a sound.
    breaker.set_switch(true);
    EXPECT_TRUE(sounds.named("circuit_breaker.wav").empty());
    // Outside: stored silently, and no sound is made.
    sim.set_value(DataId::graphics_view_view_is_external, 1);
    breaker.set_switch(false);
    EXPECT_TRUE(sounds.named("circuit_breaker.wav").empty());
    sim.set_value(DataId::graphics_view_view_is_external, 0);
    // The first audible change creates the sound; later clicks reuse it, which the last check
    // confirms with a single record.
    breaker.set_switch(true);
    ASSERT_EQ(sounds.named("circuit_breaker.wav").size(), 1u);
    ZYRTest::SoundRecord& click = sounds.last("circuit_breaker.wav");
    EXPECT_EQ(click.equalizer, EQUALIZER_INTERNAL);
    EXPECT_EQ(click.plays, 1);
    // The pitch lies between 0.95 and 1.04 and is kept for the life of the breaker, so later
    // clicks must sound the same.
    const float pitch = click.pitch;
    EXPECT_GE(pitch, 0.95f);
    EXPECT_LE(pitch, 1.04f);
    breaker.set_switch(false);
    EXPECT_EQ(click.plays, 2);
    // With an engine running the switch still moves, but the play count stays at 2.
    set_engines(1, 1);
    breaker.set_switch(true);
    EXPECT_EQ(click.plays, 2);
    EXPECT_TRUE(breaker.is_switch_on());
    EXPECT_EQ(click.pitch, pitch);
    EXPECT_EQ(sounds.named("circuit_breaker.wav").size(), 1u);
}

TEST_F(ElectricalTest, BreakerPositionIsSaved)
{
    Ratio battery(1.0f);
    CircuitBreaker breaker(sim, battery, "starter");
    breaker.set_switch(false);
    breaker.save_state(state);
    EXPECT_FALSE(state.get_bool("system.electrical.cb.starter.in"));
    // Counted after the first breaker has clicked, so any further record would come from loading,
    // which must stay silent.
    const std::size_t made = sounds.records.size();
    CircuitBreaker loaded(sim, battery, "starter");
    loaded.load_state(state);
    EXPECT_FALSE(loaded.is_switch_on());
    EXPECT_EQ(sounds.records.size(), made);
}

// Several loads add to one host value, and each replaces just the share it added before. A base of
// 1 with loads of 5 and 2 gives 8; when the first loses power, 8 - 5 leaves 3.
TEST_F(ElectricalTest, BusLoadsReplaceOnlyTheirOwnShare)
{
    sim.set_value(mBusLoad, 0, 1.0);
    Ratio first(1.0f), second(1.0f);
    BusLoad five(sim, first, 5.0f), two(sim, second, 2.0f);
    five.update(0.1f);
    two.update(0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(mBusLoad, 0)), 8.0f);
    first.value = 0.0f;
    five.update(0.1f);
    two.update(0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(mBusLoad, 0)), 3.0f);
    sim.set_paused(true);
    first.value = 1.0f;
    // Paused, the load does not write, although its power is back.
    five.update(0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(mBusLoad, 0)), 3.0f);
    sim.set_paused(false);
    // The first load has no share left to take away, the second removes its 2, and the base of 1
    // remains.
    five.on_disable();
    two.on_disable();
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(mBusLoad, 0)), 1.0f);
    // The host cleared its load: the base is 0, never negative.
    two.update(0.1f);
    sim.set_value(mBusLoad, 0, 0.0);
    // The host value is 0 while the part still remembers a share of 2. The base would be -2, so it
    // is held at 0 and the new total is 2.
    two.update(0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(mBusLoad, 0)), 2.0f);
    // Cleared again before the part goes: its removal leaves 0, not -2.
    sim.set_value(mBusLoad, 0, 0.0);
    two.on_disable();
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(mBusLoad, 0)), 0.0f);
}

TEST_F(ElectricalTest, ParkedDrainThenRecharge)
{
    sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 100.0);
    Battery battery(sim, 0, 100.0f);
    // 31536000 s are 365 days, the time in which the idle battery would empty itself.
    UnusedBatteryDischarger discharger(battery, sim, 31536000.0f);
    battery.add_discharger(discharger);
    // Parked for three months of the year.
    clock += 31536000.0 * 0.75;
    battery.on_enable();
    EXPECT_NEAR(battery.get_charge_ratio(), 0.25f, 1e-3);
    MaintenanceAction& job = *battery.get_overhaul_action();
    EXPECT_TRUE(job.is_urgent());
    // 75 of 100 W/hr are missing after nine months, which takes 45 minutes to recharge.
    EXPECT_EQ(job.get_required_minutes(), 45u);
    // The job runs on clock time, not on the seconds given to update. Moving the clock 2701 s, one
    // second past 45 minutes, lets the next update finish it.
    job.enqueue(clock);
    battery.update(0.1f);
    battery.update(0.1f);
    clock += 45 * 60 + 1;
    battery.update(0.1f);
    EXPECT_FLOAT_EQ(battery.get_charge_ratio(), 1.0f);
    EXPECT_FALSE(job.is_available());
    battery.on_disable();
}

} // namespace
} // namespace ZYR::AvionicsTest
