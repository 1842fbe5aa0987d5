/*
 * Tests the transponder, autopilot, GPS and G1000 as systems that act through host values. A test
 * sets those values or a saved state, calls the system's switch, update, load or overhaul methods,
 * and checks what was written back. The autopilot tests also depend on simulated time, as
 * altitudes are rounded only after they have rested. The GPS and G1000 tests check how a combined
 * unit passes its switch, failures and overhaul on to its parts.
 */
#include <gtest/gtest.h>

#include "AvionicsFixture.h"
#include "avionics/Autopilot.h"
#include "avionics/G1000.h"
#include "avionics/Gps.h"
#include "avionics/Transponder.h"

namespace ZYR::AvionicsTest {
namespace {

const DataId mMode = DataId::cockpit_radios_transponder_mode;
const DataId mAltitude = DataId::cockpit_autopilot_altitude;
// Rounded together with the selected altitude, so the rounding test sets and checks both.
const DataId mHeld = DataId::cockpit_autopilot_current_altitude;

class IntegratedAvionicsTest : public AvionicsFixture
{
protected:
    // Starts each test with avionics power and battery on, so the switch under test decides
    // whether a unit is running.
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        sim.set_value(DataId::cockpit2_switches_avionics_power_on, 1);
        sim.set_value(DataId::cockpit_electrical_battery_on, 1);
    }
    void run(System& part, float seconds, float dt = 0.1f)
    {
        // The margin keeps rounding in the summed time from adding an update: 1.0 s at 0.1 s steps
        // gives ten.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            part.update(dt);
        }
    }
};

TEST_F(IntegratedAvionicsTest, TransponderSwitchKeepsAModeAboveOne)
{
    Transponder xpdr(sim);
    sim.set_value(mMode, 2);
    // Switching on must not pull a mode of 2 down to 1. From 0, as at the end of this test, it
    // goes to 1.
    xpdr.set_power_switch(true);
    EXPECT_EQ(sim.value(mMode), 2.0);
    EXPECT_TRUE(xpdr.is_running());
    xpdr.set_power_switch(false);
    EXPECT_EQ(sim.value(mMode), 0.0);
    EXPECT_FALSE(xpdr.is_running());
    xpdr.set_power_switch(true);
    EXPECT_EQ(sim.value(mMode), 1.0);
}

TEST_F(IntegratedAvionicsTest, TransponderStateRoundTrip)
{
    Transponder xpdr(sim);
    sim.set_value(DataId::cockpit_radios_transponder_code, 7700);
    sim.set_value(mMode, 3);
    xpdr.save_state(state);
    EXPECT_EQ(state.get_int("system.avionics.transponder.code"), 7700);
    // Code and mode are changed after saving, so the checks below pass only if loading writes them
    // back.
    sim.set_value(DataId::cockpit_radios_transponder_code, 1200);
    sim.set_value(mMode, 0);
    xpdr.load_state(state);
    EXPECT_EQ(sim.value(DataId::cockpit_radios_transponder_code), 7700.0);
    EXPECT_EQ(sim.value(mMode), 3.0);
}

TEST_F(IntegratedAvionicsTest, AutopilotRoundsRestingAltitudesTowardZero)
{
    const struct {
        float selected;
        // The next hundred toward zero: 3470 becomes 3400, while -150 becomes -100 and not -200. A
        // full hundred such as 3000 stays as it is.
        float expected;
    } cases[] = {{3470.0f, 3400.0f}, {5250.0f, 5200.0f}, {-150.0f, -100.0f}, {3000.0f, 3000.0f}};
    for (const auto& c : cases) {
        // A new autopilot for each row, so the resting time starts at zero.
        Autopilot autopilot(sim);
        sim.set_value(mAltitude, c.selected);
        sim.set_value(mHeld, c.selected);
        run(autopilot, 1.0f);
        // After ten updates the altitude has not rested long enough. The rounding has to come
        // within the next two.
        EXPECT_EQ(sim.value(mAltitude), c.selected) << "rounded before a second of rest";
        run(autopilot, 0.2f);
        EXPECT_FLOAT_EQ(sim.value(mAltitude), c.expected) << c.selected;
        EXPECT_FLOAT_EQ(sim.value(mHeld), c.expected) << c.selected;
    }
}

TEST_F(IntegratedAvionicsTest, AutopilotDialTurnedEveryFrameIsNeverRounded)
{
    Autopilot autopilot(sim);
    float altitude = 3470.0f;
    for (int i = 0; i < 50; ++i) {
        // Each change restarts the resting time, so five seconds of turning cause no rounding. The
        // dial ends at 3470 + 50 * 7 = 3820, which is not a full hundred, so a rounding would be
        // seen.
        altitude += 7.0f;
        sim.set_value(mAltitude, altitude);
        autopilot.update(0.1f);
    }
    EXPECT_FLOAT_EQ(sim.value(mAltitude), altitude);
}

TEST_F(IntegratedAvionicsTest, AutopilotWritesStepAndBankModeOnceAndMayLeaveAltitudes)
{
    Autopilot autopilot(sim);
    autopilot.set_round_altitude(false);
    autopilot.set_bank_mode(5);
    sim.set_value(mAltitude, 3470);
    // Well beyond the one second after which rounding would happen, and 30 updates in which the
    // step and bank mode may each be written once.
    run(autopilot, 3.0f);
    EXPECT_EQ(sim.value(mAltitude), 3470.0);
    EXPECT_EQ(sim.value(DataId::aircraft_autopilot_alt_step_ft), 100.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_autopilot_bank_angle_mode), 5.0);
    EXPECT_EQ(sim.write_count(DataId::aircraft_autopilot_alt_step_ft), 1);
    EXPECT_EQ(sim.write_count(DataId::cockpit2_autopilot_bank_angle_mode), 1);
}

TEST_F(IntegratedAvionicsTest, AutopilotCourseIsSavedButNotLoaded)
{
    Autopilot autopilot(sim);
    sim.set_value(mAltitude, 4500);
    sim.set_value(DataId::cockpit_autopilot_heading, 270);
    autopilot.save_state(state);
    // The saved course is taken from the heading value, the only one set to 270 here.
    EXPECT_FLOAT_EQ(state.get_float("system.avionics.autopilot.crs"), 270.0f);
    state.set_float("system.avionics.autopilot.heading", 90.0f);
    // Differs from the heading on purpose: if loading used the course, the heading would end at 10
    // and not at 90.
    state.set_float("system.avionics.autopilot.crs", 10.0f);
    autopilot.load_state(state);
    EXPECT_EQ(sim.value(DataId::cockpit_autopilot_heading), 90.0);
    EXPECT_EQ(sim.value(mAltitude), 4500.0);

    sim.set_value(DataId::cockpit2_autopilot_autopilot_on, 0);
    EXPECT_FALSE(autopilot.is_running());
    autopilot.set_power_switch(true);
    EXPECT_TRUE(autopilot.is_running());
}

TEST_F(IntegratedAvionicsTest, GpsCountsAFailedReceiverAndOverhaulsIt)
{
    Gps gps(sim, 2);
    EXPECT_STREQ(gps.name(), "GPS 2");
    EXPECT_STREQ(gps.id(), "system.avionics.gps2");
    // The failure is stored under the receiver's own key, not the GPS's. The GPS has to count it
    // as its own and name the receiver in its label.
    state.set_bool("system.avionics.nav2.isfailing", true);
    gps.load_state(state);
    EXPECT_TRUE(gps.is_failing());
    EXPECT_STREQ(gps.get_failure_label(), "Nav 2 receiver failed");
    // The failure reaches the host with an update, whereas the overhaul below clears the host
    // items at once, both for the GPS and for its NAV receiver.
    gps.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_g430_gps2), 6.0);
    gps.overhaul();
    EXPECT_FALSE(gps.is_failing());
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_g430_gps2), 0.0);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_nav2), 0.0);
    // With no failed receiver to name, the label falls back to the general text.
    EXPECT_STREQ(gps.get_failure_label(), "Failed");
}

TEST_F(IntegratedAvionicsTest, GpsPowerSwitchOwnOrThroughItsReceivers)
{
    Gps gps(sim, 1);
    sim.set_value(DataId::cockpit2_radios_actuators_com1_power, 1);
    sim.set_value(DataId::cockpit2_radios_actuators_nav1_power, 1);
    sim.set_value(DataId::cockpit2_radios_actuators_gps_power, 1);
    // Without a switch of its own, the GPS switches its COM and NAV receivers and leaves the GPS
    // power value alone.
    gps.set_power_switch(false);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_com1_power), 0.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav1_power), 0.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_gps_power), 1.0);

    sim.set_value(DataId::cockpit2_radios_actuators_com1_power, 1);
    sim.set_value(DataId::cockpit2_radios_actuators_nav1_power, 1);
    // From here the GPS has its own switch, so the roles are reversed: its power value goes to 0
    // and both receivers stay on.
    gps.set_has_power_switch(true);
    gps.set_power_switch(false);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_gps_power), 0.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_com1_power), 1.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav1_power), 1.0);
}

TEST_F(IntegratedAvionicsTest, G1000LoadPowersAllRadiosAndReportsItsParts)
{
    G1000 g1000(sim, true);
    EXPECT_STREQ(g1000.name(), "G1000 + GFC700 Autopilot");
    for (DataId power : {DataId::cockpit2_radios_actuators_com1_power, DataId::cockpit2_radios_actuators_com2_power,
                         DataId::cockpit2_radios_actuators_nav1_power, DataId::cockpit2_radios_actuators_nav2_power}) {
        sim.set_value(power, 0);
    }
    // Loading ignores this saved 0: the G1000 switches all four radios on, whatever the state
    // says.
    state.set_int("system.avionics.com1.power", 0);
    // A failure of the built-in autopilot counts as a failure of the whole G1000, but the label
    // stays general.
    state.set_bool("system.avionics.autopilot.isfailing", true);
    g1000.load_state(state);
    for (DataId power : {DataId::cockpit2_radios_actuators_com1_power, DataId::cockpit2_radios_actuators_com2_power,
                         DataId::cockpit2_radios_actuators_nav1_power, DataId::cockpit2_radios_actuators_nav2_power}) {
        EXPECT_EQ(sim.value(power), 1.0);
    }
    EXPECT_TRUE(g1000.is_failing());
    EXPECT_STREQ(g1000.get_failure_label(), "Failed");
    g1000.update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::operation_failures_rel_otto), 0) << "the G1000 writes no failure item";

    g1000.overhaul();
    EXPECT_FALSE(g1000.is_failing());
    // The second constructor argument is left out here, and the name then no longer mentions the
    // autopilot.
    EXPECT_STREQ(G1000(sim).name(), "G1000");
}

} // namespace
} // namespace ZYR::AvionicsTest
