/*
 * Checks Light, BeaconLight and StrobeLight against a fake host that records commands and dataref
 * writes, and fake sounds that record plays, stops and gains. Lights read their switch from a
 * dataref and act on changes during update, so most tests alternate between setting a value and
 * updating. Sounds do not end by themselves here: a test clears the playing flag of a record to
 * let the next stage begin. Records are looked up after an update and then watched through
 * references.
 */
#include <gtest/gtest.h>

#include "AvionicsFixture.h"
#include "avionics/BeaconLight.h"
#include "avionics/Light.h"
#include "avionics/StrobeLight.h"
#include "core/system/DatarefValueProvider.h"

namespace ZYR::AvionicsTest {
namespace {

using Kind = FakeSimAdapter::CallKind;

// Shared by the light, strobe and, through BeaconTest, beacon tests.
class LightsTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_engines(1, 0);
    }
};

// Without a power source the ratio is that of the switch alone. With one, a supply of 0 gives a
// ratio of 0 and a stopped light although the switch stays on.
TEST_F(LightsTest, IdentityAndPowerSource)
{
    Ratio power(1.0f);
    Light nav(sim, "nav", DataId::cockpit2_switches_navigation_lights_on);
    EXPECT_STREQ(nav.id(), "system.electrical.light.nav");
    EXPECT_STREQ(nav.name(), "nav lights");
    sim.set_value(DataId::cockpit2_switches_navigation_lights_on, 1);
    EXPECT_EQ(nav.get_ratioprovider_value(), 1.0f);
    nav.set_power_source(power);
    EXPECT_TRUE(nav.is_running());
    power.value = 0.0f;
    EXPECT_EQ(nav.get_ratioprovider_value(), 0.0f);
    EXPECT_FALSE(nav.is_running());
    // A dimmer passes its ratio through.
    Light panel(sim, "panel", DataId::cockpit2_switches_panel_brightness_ratio, 2);
    // The index given at construction, here 2, selects the array element that is read.
    sim.set_value(DataId::cockpit2_switches_panel_brightness_ratio, 2, 0.6);
    EXPECT_FLOAT_EQ(panel.get_ratioprovider_value(), 0.6f);
}

// Five standard switches go through host commands and must not be written directly as well. For
// other datarefs set_switch writes the value itself, touching only the element with the light's
// own index.
TEST_F(LightsTest, StandardSwitchesRunTheHostCommandsOthersAreWritten)
{
    const struct {
        DataId id;
        CommandId on, off;
    } cases[] = {
        {DataId::cockpit2_switches_beacon_on, CommandId::lights_beacon_lights_on, CommandId::lights_beacon_lights_off},
        {DataId::cockpit2_switches_strobe_lights_on, CommandId::lights_strobe_lights_on,
         CommandId::lights_strobe_lights_off},
        {DataId::cockpit2_switches_navigation_lights_on, CommandId::lights_nav_lights_on,
         CommandId::lights_nav_lights_off},
        {DataId::cockpit2_switches_landing_lights_on, CommandId::lights_landing_lights_on,
         CommandId::lights_landing_lights_off},
        {DataId::cockpit2_switches_taxi_light_on, CommandId::lights_taxi_lights_on, CommandId::lights_taxi_lights_off},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the counts of 1 belong to this switch alone.
        sim.clear_command_calls();
        Light light(sim, "x", c.id);
        light.set_switch(true);
        light.set_switch(false);
        EXPECT_EQ(sim.call_count(Kind::once, c.on), 1) << c.id;
        EXPECT_EQ(sim.call_count(Kind::once, c.off), 1) << c.id;
        EXPECT_EQ(sim.write_count(c.id), 0) << c.id;
    }
    Light other(sim, "other", DataId::cockpit_electrical_battery_on);
    other.set_switch(true);
    EXPECT_EQ(sim.value(DataId::cockpit_electrical_battery_on), 1.0);
    // Unlike the landing light dataref in the table, this array has no command mapping, so element
    // 1 is written and element 0 must stay at 0.
    Light left(sim, "landing_left", DataId::cockpit2_switches_landing_lights_switch, 1);
    left.set_switch(true);
    EXPECT_EQ(sim.value(DataId::cockpit2_switches_landing_lights_switch, 1), 1.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_switches_landing_lights_switch, 0), 0.0);
}

// Follows a switch value through save, load and the first running update. On and off switches are
// stored as int, dimmers as float, under a key made from the light's id.
TEST_F(LightsTest, SavedSwitchReachesTheHostInTheFirstUpdate)
{
    Light nav(sim, "nav", DataId::cockpit2_switches_navigation_lights_on);
    Light panel(sim, "panel", DataId::cockpit2_switches_panel_brightness_ratio, 0);
    // Saved before any update: nothing to restore.
    nav.save_state(state);
    panel.save_state(state);
    // -1 marks a switch that no update has read yet. Loading it must leave the host alone, hence
    // no command and no write below.
    EXPECT_EQ(state.get_int("system.electrical.light.nav.switch"), -1);
    EXPECT_FLOAT_EQ(state.get_float("system.electrical.light.panel.switch"), -1.0f);
    nav.load_state(state);
    panel.load_state(state);
    nav.update(0.1f);
    panel.update(0.1f);
    EXPECT_TRUE(sim.command_calls().empty());
    EXPECT_EQ(sim.write_count(DataId::cockpit2_switches_panel_brightness_ratio), 0);

    sim.set_value(DataId::cockpit2_switches_navigation_lights_on, 1);
    sim.set_value(DataId::cockpit2_switches_panel_brightness_ratio, 0, 0.6);
    nav.update(0.1f);
    panel.update(0.1f);
    nav.save_state(state);
    panel.save_state(state);
    // The host is put back to off after saving, so that a value of 1 or 0.6 seen later can only
    // come from the restore.
    sim.set_value(DataId::cockpit2_switches_navigation_lights_on, 0);
    sim.set_value(DataId::cockpit2_switches_panel_brightness_ratio, 0, 0.0);
    Light loaded_nav(sim, "nav", DataId::cockpit2_switches_navigation_lights_on);
    Light loaded_panel(sim, "panel", DataId::cockpit2_switches_panel_brightness_ratio, 0);
    loaded_nav.load_state(state);
    loaded_panel.load_state(state);
    // Paused: still pending.
    sim.set_paused(true);
    loaded_nav.update(0.1f);
    EXPECT_EQ(sim.call_count(Kind::once, CommandId::lights_nav_lights_on), 0);
    sim.set_paused(false);
    loaded_nav.update(0.1f);
    // The second update proves that the restore is done once; repeating it would override later
    // switch changes by the pilot.
    loaded_nav.update(0.1f);
    loaded_panel.update(0.1f);
    EXPECT_EQ(sim.call_count(Kind::once, CommandId::lights_nav_lights_on), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(DataId::cockpit2_switches_panel_brightness_ratio, 0)), 0.6f);
}

// Saving between load and the first update must write the pending value, not the -1 of a light
// that has never been updated; otherwise the stored switch would be lost. A separate container
// makes sure the values checked are newly written ones.
TEST_F(LightsTest, ASaveBeforeTheFirstUpdateKeepsTheLoadedSwitch)
{
    state.set_int("system.electrical.light.nav.switch", 1);
    state.set_float("system.electrical.light.panel.switch", 0.6f);
    Light nav(sim, "nav", DataId::cockpit2_switches_navigation_lights_on);
    Light panel(sim, "panel", DataId::cockpit2_switches_panel_brightness_ratio, 0);
    nav.load_state(state);
    panel.load_state(state);
    DataContainer saved;
    nav.save_state(saved);
    panel.save_state(saved);
    EXPECT_EQ(saved.get_int("system.electrical.light.nav.switch"), 1);
    EXPECT_FLOAT_EQ(saved.get_float("system.electrical.light.panel.switch"), 0.6f);
}

// Adds a power supply for the beacon, which sees later changes to its value.
class BeaconTest : public LightsTest
{
protected:
    void switch_on(bool on) { sim.set_value(DataId::cockpit2_switches_beacon_on, on ? 1 : 0); }
    Ratio power{1.0f};
};

// Walks through the whole cycle: the start sound plays once, the loop takes over when it ends, and
// switching off stops the loop and plays the stop sound once.
TEST_F(BeaconTest, StartLoopAndStop)
{
    BeaconLight beacon(sim, "beacon", DataId::cockpit2_switches_beacon_on, power);
    beacon.set_position(0.0f, 1.5f, -3.0f);
    beacon.update(0.1f);
    ZYRTest::SoundRecord& start = sounds.last("beacon_on.wav");
    ZYRTest::SoundRecord& loop = sounds.last("beacon_loop.wav");
    ZYRTest::SoundRecord& stop = sounds.last("beacon_off.wav");
    EXPECT_EQ(start.equalizer, EQUALIZER_EXTERNAL);
    EXPECT_EQ(loop.y, 1.5f);
    EXPECT_EQ(start.plays, 0);
    switch_on(true);
    beacon.update(0.1f);
    EXPECT_EQ(start.plays, 1);
    beacon.update(0.1f);
    // The start sound is still marked as playing, so the loop has to wait.
    EXPECT_EQ(loop.loops, 0);
    start.playing = false;
    beacon.update(0.1f);
    EXPECT_EQ(loop.loops, 1);
    EXPECT_FLOAT_EQ(loop.gain, 1.0f);
    switch_on(false);
    beacon.update(0.1f);
    EXPECT_EQ(stop.plays, 1);
    EXPECT_FALSE(loop.playing);
    beacon.update(0.1f);
    EXPECT_EQ(stop.plays, 1);
}

// Switching off during the run-up skips the loop and begins the run-down at the matching speed.
// With the start sound 0.3 of the way through, the stop sound begins at 1 - 0.3 = 0.7, so only its
// last 0.3 is heard.
TEST_F(BeaconTest, SwitchedOffWhileStartingRunsDownFromTheMirroredPosition)
{
    BeaconLight beacon(sim, "beacon", DataId::cockpit2_switches_beacon_on, power);
    switch_on(true);
    beacon.update(0.1f);
    ZYRTest::SoundRecord& start = sounds.last("beacon_on.wav");
    ZYRTest::SoundRecord& stop = sounds.last("beacon_off.wav");
    start.offset_ratio = 0.3f;
    switch_on(false);
    beacon.update(0.1f);
    EXPECT_FLOAT_EQ(stop.offset_ratio, 0.7f);
    EXPECT_FALSE(start.playing);
    // Another update while off must not play the stop sound again.
    beacon.update(0.1f);
    EXPECT_EQ(stop.plays, 1);
}

// The beacon gain falls linearly as 1.1 - rads / 110 and is held at 0.1 from below: 55 gives 0.6,
// 110 gives 0.1, and 200 stays there.
TEST_F(BeaconTest, GainFallsWithEngineSpeed)
{
    BeaconLight beacon(sim, "beacon", DataId::cockpit2_switches_beacon_on, power);
    beacon.set_sounds_gain(0.4f);
    beacon.update(0.1f);
    ZYRTest::SoundRecord& loop = sounds.last("beacon_loop.wav");
    const struct {
        float rads;
        float gain;
    } cases[] = {{0, 1.1f}, {55, 0.6f}, {110, 0.1f}, {200, 0.1f}};
    for (const auto& c : cases) {
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, c.rads);
        beacon.update(0.1f);
        EXPECT_NEAR(beacon.get_current_gain(), c.gain, 1e-5) << c.rads;
        // The sounds gain multiplies the beacon gain, so a standing engine gives 1.1 * 0.4 = 0.44,
        // which needs no limiting.
        EXPECT_NEAR(loop.gain, c.gain * 0.4f, 1e-5) << c.rads;
    }
    // Without the sounds gain the product is held at 1.
    BeaconLight loud(sim, "beacon2", DataId::cockpit2_switches_beacon_on, power);
    sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, 0.0);
    loud.update(0.1f);
    // With a factor of 1 the product would be 1.1, so the limit becomes visible.
    EXPECT_FLOAT_EQ(sounds.last("beacon_loop.wav").gain, 1.0f);
}

// A switch that is on has no effect without power, and power returning during a pause starts
// nothing until the pause ends.
TEST_F(BeaconTest, NoPowerNoSoundAndPauseFreezes)
{
    power.value = 0.0f;
    BeaconLight beacon(sim, "beacon", DataId::cockpit2_switches_beacon_on, power);
    switch_on(true);
    beacon.update(0.1f);
    beacon.update(0.1f);
    ZYRTest::SoundRecord& start = sounds.last("beacon_on.wav");
    EXPECT_EQ(start.plays, 0);
    power.value = 1.0f;
    sim.set_paused(true);
    beacon.update(0.1f);
    EXPECT_EQ(start.plays, 0);
    EXPECT_EQ(start.gain, 0.0f);
    sim.set_paused(false);
    // The turn-on was not used up by the paused update, so the start sound plays now.
    beacon.update(0.1f);
    EXPECT_EQ(start.plays, 1);
    beacon.on_disable();
    EXPECT_FALSE(start.playing);
    // Disabling silences the beacon but keeps its sounds loaded, whereas the strobe deletes its
    // own.
    EXPECT_FALSE(start.deleted);
}

// Each wing has its own flash provider and sound. A sound plays when its flash value goes from 0
// to 1, not for every frame in which it is 1.
TEST_F(LightsTest, StrobeSoundsOnEachRisingFlash)
{
    DatarefValueProvider left(sim, DataId::flightmodel2_lights_strobe_flash_now, false);
    // Any dataref that stays at 0 would do here; it keeps the right wing dark so that the two
    // sides can be told apart.
    DatarefValueProvider right(sim, DataId::flightmodel_failures_onground_all, false);
    StrobeLight strobe(sim, "strobe", left, right);
    strobe.set_position(5.0f, 0.5f, 1.0f);
    strobe.update(0.1f);
    ASSERT_EQ(sounds.named("strobe.wav").size(), 2u);
    ZYRTest::SoundRecord& l = *sounds.named("strobe.wav")[0];
    ZYRTest::SoundRecord& r = *sounds.named("strobe.wav")[1];
    // One position serves both wings: the left sound gets the mirrored x, -5 for 5.
    EXPECT_EQ(l.x, -5.0f);
    EXPECT_EQ(r.x, 5.0f);
    EXPECT_EQ(r.rolloff_factor, 5.0f);
    EXPECT_FLOAT_EQ(r.rolloff_start, 0.1f);
    sim.set_value(DataId::flightmodel2_lights_strobe_flash_now, 1);
    // Three lit frames count as a single flash.
    for (int frame = 0; frame < 3; ++frame) {
        strobe.update(0.1f);
    }
    EXPECT_EQ(l.plays, 1);
    EXPECT_EQ(r.plays, 0);
    sim.set_value(DataId::flightmodel2_lights_strobe_flash_now, 0);
    strobe.update(0.1f);
    sim.set_value(DataId::flightmodel2_lights_strobe_flash_now, 1);
    strobe.update(0.1f);
    // Restarted from the beginning.
    EXPECT_EQ(l.plays, 2);
    // The first sound was still marked as playing, so it is stopped before being played again.
    EXPECT_EQ(l.stops, 1);
    sim.set_paused(true);
    strobe.update(0.1f);
    EXPECT_FALSE(l.playing);
    sim.set_paused(false);
    strobe.update(0.1f);
    // The flash value is still 1 when the pause ends, and the sound plays once more without the
    // host value having dropped.
    EXPECT_EQ(l.plays, 3);
    strobe.on_disable();
    EXPECT_TRUE(l.deleted);
}

TEST_F(LightsTest, AMissingSoundFileIsLoggedOncePerPath)
{
    sounds.loads = false;
    StrobeLight strobe(sim, "strobe");
    strobe.update(0.1f);
    strobe.on_disable();
    strobe.update(0.1f);
    // Two sounds per update round: disabling discards them and the next update tries to load both
    // again, making 4. The log still holds a single message for the path.
    EXPECT_EQ(sounds.named("strobe.wav").size(), 4u);
    EXPECT_EQ(logger.count("strobe.wav could not be loaded"), 1);
}

TEST_F(LightsTest, StrobeWithTheHostFlashForBothWings)
{
    StrobeLight strobe(sim, "strobe");
    // An update with the flash at 0 comes first, so that the following 1 is a rising edge.
    strobe.update(0.1f);
    sim.set_value(DataId::flightmodel2_lights_strobe_flash_now, 1);
    strobe.update(0.1f);
    for (const auto& record : sounds.named("strobe.wav")) {
        EXPECT_EQ(record->plays, 1);
    }
}

} // namespace
} // namespace ZYR::AvionicsTest
