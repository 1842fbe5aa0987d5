/*
 * Drives a Battery against a simulated host and checks charge, switch, failure, sound, saved state
 * and its recharge job. Tests set host values through sim, let frames pass with update(seconds),
 * and move clock for time that passes between flights. The battery writes its results back to the
 * same host values, so charge() reads what the part has done. Capacity is 100 W/hr in nearly all
 * cases, which lets a charge be read as a percentage.
 */
#include <gtest/gtest.h>

#include "AvionicsFixture.h"
#include "avionics/Battery.h"
#include "avionics/UnusedBatteryDischarger.h"

namespace ZYR::AvionicsTest {
namespace {

const DataId mCharge = DataId::cockpit_electrical_battery_charge_watt_hr;
const DataId mSwitch = DataId::cockpit_electrical_battery_array_on;

class BatteryTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        // One engine, not running. Loading with a running engine forces the battery on and
        // connected, which would hide the saved values in the load tests.
        set_engines(1, 0);
        // A full battery for the tests that create one with a capacity of 100.
        sim.set_value(mCharge, 0, 100.0);
    }
    void set_charge(float wh) { sim.set_value(mCharge, 0, wh); }
    float charge() const { return static_cast<float>(sim.value(mCharge, 0)); }
};

// The ratio stays at 1 until the charge is well down: 80 of 100 still gives 1.0, 60 gives 0.8 and
// 0 gives 0. An open switch or a disconnected pole gives 0 whatever the charge, and the battery
// counts as running just when the ratio is above 0.
TEST_F(BatteryTest, PowerRatioFollowsChargeSwitchAndPoles)
{
    Battery battery(sim, 0, 100.0f);
    const struct {
        float charge;
        bool on;
        bool connected;
        float ratio;
    } cases[] = {
        {80, true, true, 1.0f},  {60, true, true, 0.8f},  {0, true, true, 0.0f},
        {80, false, true, 0.0f}, {80, true, false, 0.0f},
    };
    for (const auto& c : cases) {
        set_charge(c.charge);
        battery.set_switch(c.on);
        battery.set_connected(c.connected);
        EXPECT_NEAR(battery.get_ratioprovider_value(), c.ratio, 1e-6) << c.charge << " " << c.on << c.connected;
        EXPECT_EQ(battery.is_running(), c.ratio > 0.0f);
    }
    // A battery without capacity gives 0, not a division by zero.
    Battery empty(sim, 1, 0.0f);
    empty.set_switch(true);
    EXPECT_EQ(empty.get_charge_ratio(), 0.0f);
    EXPECT_EQ(empty.get_ratioprovider_value(), 0.0f);
}

TEST_F(BatteryTest, FailureItemByNumber)
{
    // Number 9 has no failure item of its own and falls back to that of battery 0, while its id
    // keeps the 9.
    const struct {
        unsigned number;
        DataId failure;
    } cases[] = {
        {0, DataId::operation_failures_rel_batter0},
        {1, DataId::operation_failures_rel_batter1},
        {7, DataId::operation_failures_rel_batter7},
        {9, DataId::operation_failures_rel_batter0},
    };
    for (const auto& c : cases) {
        Battery battery(sim, c.number, 100.0f);
        EXPECT_EQ(battery.get_failure_id(), c.failure) << c.number;
        EXPECT_STREQ(battery.id(), ("system.electrical.battery[" + std::to_string(c.number) + "]").c_str());
    }
}

TEST_F(BatteryTest, DisconnectedBatteryIsFailedEveryFrameUntilConnected)
{
    Battery battery(sim, 0, 100.0f);
    // Disconnecting alone writes nothing to the host; the failure value 6 appears with the next
    // update.
    battery.set_connected(false);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_batter0), 0.0);
    battery.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_batter0), 6.0);
    // The host clears the failure, as a repair on its side would. The next update sets it again
    // because the battery is still disconnected.
    sim.set_value(DataId::operation_failures_rel_batter0, 0);
    battery.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_batter0), 6.0);
    // Reconnecting clears the failure at once, without waiting for an update.
    battery.set_connected(true);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_batter0), 0.0);
}

// Position 0 is on, 1 is off and 2 is off with the test light. Positions outside the range are
// clamped: 5 reads back as 2 and -1 as 0.
TEST_F(BatteryTest, TristateSwitchAndTestLight)
{
    Battery battery(sim, 0, 100.0f);
    const struct {
        int position;
        int host;
        int read;
        float light;
    } cases[] = {{2, 0, 2, 1.0f}, {0, 1, 0, 0.0f}, {1, 0, 1, 0.0f}, {5, 0, 2, 1.0f}, {-1, 1, 0, 0.0f}};
    for (const auto& c : cases) {
        battery.set_tristate_switch(c.position);
        battery.update(0.0f);
        EXPECT_EQ(sim.value(mSwitch, 0), c.host) << c.position;
        EXPECT_EQ(battery.get_tristate_switch(), c.read) << c.position;
        EXPECT_EQ(battery.get_testlight_ratioprovider().get_ratioprovider_value(), c.light) << c.position;
    }
    battery.set_tristate_switch(2);
    // The test light needs charge as well as position 2, so an empty battery leaves it dark.
    set_charge(0.0f);
    battery.update(0.0f);
    EXPECT_EQ(battery.get_testlight_ratioprovider().get_ratioprovider_value(), 0.0f);
}

TEST_F(BatteryTest, ToggleCommandIsConsumedEvenWhenIgnored)
{
    Battery battery(sim, 0, 100.0f);
    Battery ignoring(sim, 1, 100.0f);
    // This battery keeps its switch when the toggle command comes, yet the command still counts as
    // handled.
    ignoring.set_disable_on_all_batteries_on_command(true);
    battery.on_enable();
    ignoring.on_enable();
    EXPECT_EQ(sim.fire(CommandId::electrical_batteries_toggle, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_HANDLED);
    EXPECT_EQ(sim.value(mSwitch, 0), 1.0);
    EXPECT_EQ(sim.value(mSwitch, 1), 0.0);
    // The switch changes on BEGIN alone. CONTINUE and END are handled too but leave it as it is,
    // otherwise holding the button would flip it again.
    for (auto phase : {ISimAdapter::COMMAND_CONTINUE, ISimAdapter::COMMAND_END}) {
        EXPECT_EQ(sim.fire(CommandId::electrical_batteries_toggle, phase), ISimAdapter::COMMAND_HANDLED);
    }
    EXPECT_EQ(sim.value(mSwitch, 0), 1.0);
    sim.fire(CommandId::electrical_batteries_toggle, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(sim.value(mSwitch, 0), 0.0);
    battery.on_disable();
    ignoring.on_disable();
    // Both batteries registered a handler in on_enable, so both must be disabled before the count
    // is back to 0.
    EXPECT_EQ(sim.handler_count(CommandId::electrical_batteries_toggle), 0);
}

TEST_F(BatteryTest, ClickFollowsTheSwitchOneFrameLater)
{
    Battery battery(sim, 0, 100.0f);
    battery.set_position(1.0f, 2.0f, 3.0f);
    // The first update must come before the lookups below, as the sound records exist only once
    // the battery has made its sounds.
    battery.update(0.1f);
    ZYRTest::SoundRecord& on = sounds.last("battery_click.wav");
    ZYRTest::SoundRecord& off = sounds.last("battery_click_off.wav");
    EXPECT_EQ(on.rolloff_factor, 3.0f);
    EXPECT_EQ(on.z, 3.0f);
    battery.set_switch(true);
    battery.update(0.1f);
    // The frame right after the switch change is still silent; the click comes with the following
    // one.
    EXPECT_EQ(on.plays, 0);
    battery.update(0.1f);
    EXPECT_EQ(on.plays, 1);
    battery.set_switch(false);
    battery.update(0.1f);
    battery.update(0.1f);
    EXPECT_EQ(off.plays, 1);
    battery.on_disable();
    EXPECT_TRUE(on.deleted);
}

TEST_F(BatteryTest, SelfDischargeOnlyWhileIdleAndDamagesAct)
{
    Battery battery(sim, 0, 100.0f);
    UnusedBatteryDischarger discharger(battery, sim, 1000.0f);
    battery.add_discharger(discharger);
    battery.update(10.0f);
    // A full discharge takes 1000 s, so 10 s take 1% of 100 W/hr and leave 99.
    EXPECT_NEAR(charge(), 99.0f, 1e-3);
    battery.set_connected(false);
    battery.update(10.0f);
    // Disconnected, the battery drains at a tenth of that rate: 10 s cost 0.1 instead of 1.
    EXPECT_NEAR(charge(), 98.9f, 1e-3);
    battery.set_connected(true);
    // Each case has one reason for the charge to stay at 50: damages off, pause, replay, or the
    // switch being on. In the first three the switch is off, so the battery would otherwise drain.
    struct Case {
        const char* what;
        bool damages, paused, replay, on;
    } cases[] = {{"damages off", false, false, false, false},
                 {"paused", true, true, false, false},
                 {"replay", true, false, true, false},
                 {"running", true, false, false, true}};
    for (const Case& c : cases) {
        set_damages(c.damages);
        sim.set_paused(c.paused);
        set_replay(c.replay);
        battery.set_switch(c.on);
        set_charge(50.0f);
        battery.update(10.0f);
        EXPECT_FLOAT_EQ(charge(), 50.0f) << c.what;
    }
    // A discharger without a time changes nothing rather than dividing by zero.
    UnusedBatteryDischarger instant(battery, sim, 0.0f);
    EXPECT_EQ(instant.get_value_diff(1.0f), 0.0);
}

// The drain for time away is applied in on_enable. Of 1000 s, 500 s take half the charge when
// connected, but a tenth of that, 5 W/hr, when disconnected. A clock that went backwards must not
// add charge.
TEST_F(BatteryTest, DrainBetweenFlights)
{
    const struct {
        const char* what;
        bool connected;
        double away_s;
        float expected;
    } cases[] = {{"connected, half the time", true, 500.0, 50.0f},
                 {"disconnected, half the time", false, 500.0, 95.0f},
                 {"clock set back", true, -500.0, 100.0f}};
    for (const auto& c : cases) {
        set_charge(100.0f);
        Battery battery(sim, 0, 100.0f);
        UnusedBatteryDischarger discharger(battery, sim, 1000.0f);
        battery.add_discharger(discharger);
        battery.set_connected(c.connected);
        // The clock moves after the battery is built and before on_enable, so this step is the
        // time away.
        clock += c.away_s;
        battery.on_enable();
        EXPECT_NEAR(charge(), c.expected, 1e-3) << c.what;
        battery.on_disable();
        // Puts the clock back so that each case starts from the same time.
        clock -= c.away_s;
    }
}

// A battery saved with its switch on goes on losing charge at the saved rate in W/hr per second.
// An hour at -0.01 takes 36, so 100 becomes 64, and 10 stops at 0 instead of -26. A save time in
// the future changes nothing.
TEST_F(BatteryTest, LoadingDrainsALeftOnBatteryAtItsLastRate)
{
    const struct {
        const char* what;
        double saved_at;
        float rate;
        float before;
        float expected;
    } cases[] = {{"an hour ago", -3600.0, -0.01f, 100.0f, 64.0f},
                 {"never below 0", -3600.0, -0.01f, 10.0f, 0.0f},
                 {"saved in the future", 3600.0, -0.01f, 100.0f, 100.0f}};
    for (const auto& c : cases) {
        Battery battery(sim, 0, 100.0f);
        DataContainer saved;
        saved.set_double("system.electrical.battery[0].time", clock + c.saved_at);
        saved.set_int("system.electrical.battery[0].switch", 1);
        saved.set_float("system.electrical.battery[0].charge", c.before);
        saved.set_bool("system.electrical.battery[0].connected", true);
        saved.set_float("system.electrical.battery[0].dischargeratio", c.rate);
        battery.load_state(saved);
        EXPECT_NEAR(charge(), c.expected, 1e-3) << c.what;
        EXPECT_EQ(sim.value(mSwitch, 0), 1.0);
    }
}

TEST_F(BatteryTest, DischargeRateNeedsAFrameThatTakesTime)
{
    Battery battery(sim, 0, 100.0f);
    battery.set_switch(true);
    battery.update(0.1f);
    set_charge(99.0f);
    battery.update(0.1f);
    // 1 W/hr lost in 0.1 s gives -10 per second; the rate is negative while discharging.
    EXPECT_NEAR(battery.get_discharge_rate(), -10.0f, 1e-3);
    set_charge(98.0f);
    // The charge fell again, but over 0 s, so a plain division would give an infinite rate. The
    // saved value must be 0 as well, because load_state multiplies it by the time away.
    battery.update(0.0f);
    EXPECT_EQ(battery.get_discharge_rate(), 0.0f) << "no rate from a frame of no time";
    DataContainer saved;
    battery.save_state(saved);
    EXPECT_EQ(saved.get_float("system.electrical.battery[0].dischargeratio"), 0.0f);
}

TEST_F(BatteryTest, SaveAndLoadRoundTrip)
{
    Battery battery(sim, 0, 100.0f);
    battery.set_switch(true);
    battery.set_connected(false);
    set_charge(42.0f);
    battery.save_state(state);
    EXPECT_EQ(state.get_int("system.electrical.battery[0].switch"), 1);
    EXPECT_FLOAT_EQ(state.get_float("system.electrical.battery[0].charge"), 42.0f);
    EXPECT_FALSE(state.get_bool("system.electrical.battery[0].connected"));
    EXPECT_TRUE(state.has_key("system.electrical.battery[0].dischargeratio"));

    // The host gets a different switch position and charge first, so the checks below pass only if
    // load_state wrote both.
    sim.set_value(mSwitch, 0, 0);
    set_charge(90.0f);
    Battery loaded(sim, 0, 100.0f);
    loaded.load_state(state);
    EXPECT_EQ(sim.value(mSwitch, 0), 1.0);
    EXPECT_FLOAT_EQ(charge(), 42.0f);
    EXPECT_FALSE(loaded.is_connected());
}

TEST_F(BatteryTest, LoadingWithAnEngineRunningConnectsAndSwitchesOn)
{
    set_engines(2, 0);
    // The second of two engines runs, so the check has to look beyond the first engine. It
    // overrides the saved off switch and the saved disconnection.
    sim.set_value(DataId::flightmodel_engine_engn_running, 1, 1);
    state.set_int("system.electrical.battery[0].switch", 0);
    state.set_bool("system.electrical.battery[0].connected", false);
    Battery battery(sim, 0, 100.0f);
    battery.load_state(state);
    EXPECT_TRUE(battery.is_connected());
    EXPECT_EQ(sim.value(mSwitch, 0), 1.0);

    // The state holds keys for battery 0 alone, so the running engine is what could switch battery
    // 1 on. The flag that ignores the toggle command also prevents that.
    sim.set_value(mSwitch, 1, 0);
    Battery kept(sim, 1, 100.0f);
    kept.set_disable_on_all_batteries_on_command(true);
    kept.load_state(state);
    EXPECT_EQ(sim.value(mSwitch, 1), 0.0);
}

// Price and time follow the missing charge, about 0.56 and 0.6 minutes per W/hr, with the price
// rounded up. At 60, 40 are missing: 22.4 becomes 23, and the time is 24 minutes. At 95 the job
// has a price but is not offered.
TEST_F(BatteryTest, RechargeJob)
{
    Battery battery(sim, 0, 100.0f);
    MaintenanceAction& job = *battery.get_overhaul_action();
    const struct {
        float charge;
        bool available;
        bool urgent;
        float price;
        unsigned minutes;
    } cases[] = {{25, true, true, 42, 45},
                 {0, true, true, 56, 60},
                 {60, true, false, 23, 24},
                 {50, true, false, 28, 30},
                 {95, false, false, 3, 3},
                 {100, false, false, 0, 0}};
    for (const auto& c : cases) {
        set_charge(c.charge);
        EXPECT_EQ(job.is_available(), c.available) << c.charge;
        EXPECT_EQ(job.is_urgent(), c.urgent) << c.charge;
        EXPECT_FLOAT_EQ(job.get_price(), c.price) << c.charge;
        EXPECT_EQ(job.get_required_minutes(), c.minutes) << c.charge;
    }
    set_charge(25.0f);
    refresh(job);
    EXPECT_STREQ(job.get_item_label(), "Current Charge");
    EXPECT_STREQ(job.get_action_label(), "Recharge");
    EXPECT_STREQ(job.get_description(), "Recharge battery");
    EXPECT_STREQ(job.get_status_string(), "25 W/hr (Max. 100 W/hr)");

    // By voltage instead of charge once a maintenance voltage is set.
    set_charge(100.0f);
    battery.set_min_maintenance_voltage(24.0f);
    // The battery is full, so the voltage alone decides here: 23.5 is below the limit of 24 and
    // offers the job, 24.5 does not.
    sim.set_value(DataId::cockpit2_electrical_battery_voltage_actual_volts, 0, 23.5);
    EXPECT_TRUE(job.is_available());
    sim.set_value(DataId::cockpit2_electrical_battery_voltage_actual_volts, 0, 24.5);
    EXPECT_FALSE(job.is_available());

    set_charge(10.0f);
    sim.set_value(DataId::operation_failures_rel_batter0, 6);
    // Running the job fills the battery to its capacity and also clears its host failure.
    EXPECT_TRUE(job.execute());
    EXPECT_FLOAT_EQ(charge(), 100.0f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_batter0), 0.0);
}

// A custom name must not change the job: 25 of 100 costs 42 and takes 45 minutes, as for an
// unnamed battery.
TEST_F(BatteryTest, ANamedBatteryKeepsTheRechargeJob)
{
    set_charge(25.0f);
    Battery battery(sim, 0, 100.0f, "Standby Battery");
    MaintenanceAction& job = *battery.get_overhaul_action();
    refresh(job);
    EXPECT_STREQ(battery.name(), "Standby Battery");
    EXPECT_FLOAT_EQ(job.get_price(), 42.0f);
    EXPECT_EQ(job.get_required_minutes(), 45u);
}

} // namespace
} // namespace ZYR::AvionicsTest
