/*
 * Checks the receivers that sit on top of the host's radios: their names, power switches, failures
 * and saved state. The radios keep frequencies and switches in the host's data, so the tests write
 * there, call the radio and read the same values back. State tests save, overwrite the host's
 * values and load, so that a match can only come from the saved state. The last test covers a
 * receiver that copies one navigation frequency to another on each update unless the simulator is
 * paused.
 */
#include <gtest/gtest.h>

#include "AvionicsFixture.h"
#include "avionics/AdfRadio.h"
#include "avionics/ComRadio.h"
#include "avionics/CoupledNavReceiver.h"
#include "avionics/DME.h"
#include "avionics/Marker.h"
#include "avionics/NavRadio.h"

namespace ZYR::AvionicsTest {
namespace {

class ReceiversTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        // Running depends on these as well as on a radio's own switch: the ADF stops when the
        // battery goes off, and the marker when the avionics switch does.
        sim.set_value(DataId::cockpit2_switches_avionics_power_on, 1);
        sim.set_value(DataId::cockpit_electrical_battery_on, 1);
    }
};

TEST_F(ReceiversTest, NamesIdsAndHostRadios)
{
    // Name and id carry the number as given, while the host values are picked separately: COM 3
    // and ADF 0 both work on the host's second radio.
    const struct {
        std::unique_ptr<AvionicsComponent> radio;
        const char* name;
        const char* id;
        DataId power;
        DataId failure;
    } cases[] = {
        {std::make_unique<NavRadio>(sim, 1), "Navigation Radio 1", "system.avionics.nav1",
         DataId::cockpit2_radios_actuators_nav1_power, DataId::operation_failures_rel_nav1},
        {std::make_unique<NavRadio>(sim, 2), "Navigation Radio 2", "system.avionics.nav2",
         DataId::cockpit2_radios_actuators_nav2_power, DataId::operation_failures_rel_nav2},
        {std::make_unique<ComRadio>(sim, 3), "Communication Radio 3", "system.avionics.com3",
         DataId::cockpit2_radios_actuators_com2_power, DataId::operation_failures_rel_com2},
        {std::make_unique<AdfRadio>(sim, 0), "ADF Receiver 0", "system.avionics.adf0",
         DataId::cockpit2_radios_actuators_adf2_power, DataId::operation_failures_rel_adf2},
        {std::make_unique<DME>(sim), "DME", "system.avionics.dme", DataId::cockpit2_radios_actuators_dme_power,
         DataId::operation_failures_rel_dme},
    };
    set_damages(true);
    for (const auto& c : cases) {
        EXPECT_STREQ(c.radio->name(), c.name);
        EXPECT_STREQ(c.radio->id(), c.id);
        c.radio->set_power_switch(true);
        // Compared with zero and not with 1, because the ADF switches on with 2.
        EXPECT_GT(sim.value(c.power), 0.0) << c.id;
        EXPECT_TRUE(c.radio->is_running()) << c.id;
        c.radio->set_power_switch(false);
        EXPECT_EQ(sim.value(c.power), 0.0) << c.id;
        EXPECT_FALSE(c.radio->is_running()) << c.id;

        CoreTest::FixedFailure failure("broken");
        failure.failing = true;
        c.radio->add_failure(failure);
        // The failure reaches the host during update(), whereas overhaul() below clears the host's
        // value by itself.
        c.radio->update(0.1f);
        EXPECT_EQ(sim.value(c.failure), 6.0) << c.id;
        c.radio->overhaul();
        EXPECT_EQ(sim.value(c.failure), 0.0) << c.id;
    }
}

TEST_F(ReceiversTest, AdfPowerIsTwoAndRunsAboveZero)
{
    AdfRadio adf(sim, 2);
    adf.set_power_switch(true);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_adf2_power), 2.0);
    // The radio writes 2 when switched on, but 1 set from outside must also count as running.
    sim.set_value(DataId::cockpit2_radios_actuators_adf2_power, 1);
    EXPECT_TRUE(adf.is_running());
    sim.set_value(DataId::cockpit_electrical_battery_on, 0);
    EXPECT_FALSE(adf.is_running());
}

TEST_F(ReceiversTest, NavStateRoundTripAndPowerAtLoad)
{
    NavRadio nav(sim, 1);
    sim.set_value(DataId::cockpit2_radios_actuators_nav1_frequency_hz, 11030);
    sim.set_value(DataId::cockpit2_radios_actuators_nav1_standby_frequency_hz, 10850);
    // Saved while switched off, so the loads below can show whether the saved switch is respected.
    sim.set_value(DataId::cockpit2_radios_actuators_nav1_power, 0);
    sim.set_value(DataId::cockpit_switches_dme_distance_or_time, 1);
    sim.set_value(DataId::cockpit_switches_dme_radio_selector, 2);
    nav.save_state(state);
    for (const char* suffix : {".actfreq", ".sbyfreq", ".power", ".dme_distance_time", ".dme_nav_sel"}) {
        EXPECT_TRUE(state.has_key((std::string("system.avionics.nav1") + suffix).c_str())) << suffix;
    }
    for (DataId id : {DataId::cockpit2_radios_actuators_nav1_frequency_hz,
                      DataId::cockpit2_radios_actuators_nav1_standby_frequency_hz,
                      DataId::cockpit_switches_dme_distance_or_time, DataId::cockpit_switches_dme_radio_selector}) {
        // Cleared so that the values checked after loading can't be left over from before the
        // save. The power value is already 0.
        sim.set_value(id, 0);
    }
    nav.load_state(state);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav1_frequency_hz), 11030.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav1_standby_frequency_hz), 10850.0);
    EXPECT_EQ(sim.value(DataId::cockpit_switches_dme_distance_or_time), 1.0);
    EXPECT_EQ(sim.value(DataId::cockpit_switches_dme_radio_selector), 2.0);
    // Without the flag the radio comes on whatever was saved.
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav1_power), 1.0);
    nav.set_save_power_state(true);
    // The same state as before now switches the radio off, because the flag makes load_state() use
    // the saved 0.
    nav.load_state(state);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav1_power), 0.0);
    // With the flag and no saved power the switch stays.
    DataContainer empty;
    sim.set_value(DataId::cockpit2_radios_actuators_nav1_power, 1);
    // An empty state must leave the host alone: the switch stays at 1, and the frequency stays at
    // 11030 instead of dropping to 0.
    nav.load_state(empty);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav1_power), 1.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav1_frequency_hz), 11030.0);
}

TEST_F(ReceiversTest, ComDmeAndAdfStateKeys)
{
    ComRadio com(sim, 2);
    DME dme(sim);
    AdfRadio adf(sim, 1);
    sim.set_value(DataId::cockpit2_radios_actuators_com2_frequency_hz_833, 121505);
    sim.set_value(DataId::cockpit2_radios_actuators_dme_standby_frequency_hz, 11210);
    sim.set_value(DataId::cockpit2_radios_actuators_adf1_frequency_hz, 350);
    // Saved as off and set to 2 before loading, so the 0 at the end can only come from the saved
    // state. COM and DME come on instead, as their save flag was never set.
    sim.set_value(DataId::cockpit2_radios_actuators_adf1_power, 0);
    com.save_state(state);
    dme.save_state(state);
    adf.save_state(state);
    EXPECT_EQ(state.get_int("system.avionics.com2.actfreq"), 121505);
    EXPECT_EQ(state.get_int("system.avionics.dme.sbyfreq"), 11210);
    EXPECT_EQ(state.get_int("system.avionics.adf1.actfreq"), 350);
    // The DME selector is stored by the navigation radio, not by the COM radio.
    EXPECT_FALSE(state.has_key("system.avionics.com2.dme_nav_sel"));
    sim.set_value(DataId::cockpit2_radios_actuators_com2_frequency_hz_833, 0);
    sim.set_value(DataId::cockpit2_radios_actuators_adf1_power, 2);
    com.load_state(state);
    dme.load_state(state);
    adf.load_state(state);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_com2_frequency_hz_833), 121505.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_com2_power), 1.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_dme_power), 1.0);
    // The ADF's saved switch always returns.
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_adf1_power), 0.0);
}

TEST_F(ReceiversTest, MarkerHasOnlyTheBaseKeysAndRule)
{
    Marker marker(sim);
    marker.save_state(state);
    for (const char* suffix : {".actfreq", ".sbyfreq", ".power"}) {
        // The marker has no frequency or switch to keep, so none of these keys may appear in its
        // state.
        EXPECT_FALSE(state.has_key((std::string("system.avionics.marker") + suffix).c_str())) << suffix;
    }
    // No switch of its own is set here: the marker runs as soon as the avionics have power.
    EXPECT_TRUE(marker.is_running());
    sim.set_value(DataId::cockpit2_switches_avionics_power_on, 0);
    EXPECT_FALSE(marker.is_running());
}

TEST_F(ReceiversTest, CoupledReceiverCopiesOneElementUnlessPaused)
{
    const DataId frequencies = DataId::cockpit2_radios_actuators_nav_frequency_hz;
    // All three elements differ, so a copy from or to the wrong one would be noticed.
    sim.set_value(frequencies, 0, 10900);
    sim.set_value(frequencies, 1, 11030);
    sim.set_value(frequencies, 2, 10850);
    // Copies element 1 to element 2, leaving element 0 untouched.
    CoupledNavReceiver coupled(sim, 1, 2);
    // The paused frame comes first: element 2 must still hold 10850 here, before the next frame
    // turns it into 11030.
    sim.set_paused(true);
    coupled.update(0.1f);
    EXPECT_EQ(sim.value(frequencies, 2), 10850.0);
    sim.set_paused(false);
    coupled.update(0.1f);
    EXPECT_EQ(sim.value(frequencies, 2), 11030.0);
    EXPECT_EQ(sim.value(frequencies, 0), 10900.0);
}

} // namespace
} // namespace ZYR::AvionicsTest
