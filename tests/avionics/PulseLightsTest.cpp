/*
 * Checks PulseLights, which mirrors the host's landing light (light 1) and taxi light (light 2)
 * and, with a kit mounted, alternates them. The fixture fills the host's light arrays and turns
 * both switches on. Tests then advance time through update() and read the resulting arrays and
 * spill ratios. The kit is mounted either directly through the saved state or by the maintenance
 * job, which completes during update() and not while the simulator is paused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AvionicsFixture.h"
#include "avionics/PulseLights.h"

namespace ZYR::AvionicsTest {
namespace {

class PulseLightsTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        // Elements 7 and 8 lie near the end of the nine, so reading too few elements would show up
        // as zeros.
        sim.set_value(DataId::graphics_animation_lights_airplane_landing_light, 7, 0.8);
        // The host's lights have nine animation elements, its landing lights sixteen brightness
        // ratios (four are used) and its taxi light one.
        sim.set_value(DataId::graphics_animation_lights_airplane_taxi_light, 8, 0.6);
        sim.set_value(DataId::flightmodel2_lights_landing_lights_brightness_ratio, 0, 1.0);
        sim.set_value(DataId::flightmodel2_lights_landing_lights_brightness_ratio, 3, 0.5);
        // Lies just past the four elements in use, so it must not turn up in the unit's brightness
        // array.
        sim.set_value(DataId::flightmodel2_lights_landing_lights_brightness_ratio, 4, 0.7);
        sim.set_value(DataId::flightmodel2_lights_taxi_lights_brightness_ratio, 0, 1.0);
        switches(true, true);
    }
    void switches(bool landing, bool taxi)
    {
        // The kit pulses only with both switches on; with one off, the lights follow the host.
        sim.set_value(DataId::cockpit2_switches_landing_lights_on, landing ? 1 : 0);
        sim.set_value(DataId::cockpit2_switches_taxi_light_on, taxi ? 1 : 0);
    }
    void mount()
    {
        // Takes the short way through load_state() instead of waiting for the maintenance job to
        // finish.
        state.set_int("systems.PulseLights.active", 1);
        lights.load_state(state);
    }
    Ratio power{1.0f};
    // Declared after power, which it refers to. It is constructed before SetUp fills in the host's
    // lights, so those values reach it only at the first update().
    PulseLights lights{sim, power};
};

TEST_F(PulseLightsTest, FactoryLightsFollowTheHostReadInOneCallEach)
{
    // One second is long enough for the arrays to reach the host's values in a single frame.
    lights.update(1.0f);
    EXPECT_FLOAT_EQ(lights.get_light_1_animation_array()[7], 0.8f);
    EXPECT_FLOAT_EQ(lights.get_light_2_animation_array()[8], 0.6f);
    EXPECT_FLOAT_EQ(lights.get_light_1_brightness_array()[3], 0.5f);
    EXPECT_EQ(lights.get_light_1_brightness_array()[4], 0.0f);
    EXPECT_FLOAT_EQ(lights.get_light_2_brightness_array()[0], 1.0f);
    EXPECT_FLOAT_EQ(lights.get_light_1_spill_ratio(), 1.0f);
    // Checked before the second instance runs, since that one reads through the same sim and would
    // raise the counts.
    EXPECT_EQ(sim.array_read_count(DataId::graphics_animation_lights_airplane_landing_light), 1);
    EXPECT_EQ(sim.array_read_count(DataId::flightmodel2_lights_taxi_lights_brightness_ratio), 1);
    // A short frame closes its share of the gap.
    PulseLights fresh(sim, power);
    // A frame of 0.1 s closes 0.4 of the gap: from 0 towards 0.8 that gives 0.32.
    fresh.update(0.1f);
    EXPECT_FLOAT_EQ(fresh.get_light_1_animation_array()[7], 0.8f * 0.4f);
}

TEST_F(PulseLightsTest, MountedKitAlternatesTheTwoLights)
{
    mount();
    // The time within the cycle runs 0.25, 0.75, 1.25, 1.75 and 2.25 s over this test. The landing
    // light has the first second and the taxi light the next, so the checks fall at 0.25, 1.25 and
    // 2.25 s.
    lights.update(0.25f);
    EXPECT_FLOAT_EQ(lights.get_light_1_animation_array()[7], 0.8f);
    EXPECT_EQ(lights.get_light_2_animation_array()[8], 0.0f);
    lights.update(0.5f);
    lights.update(0.5f);
    // Taxi phase: the landing light's animation is dark at once, its brightness fades.
    EXPECT_EQ(lights.get_light_1_animation_array()[7], 0.0f);
    EXPECT_FLOAT_EQ(lights.get_light_2_animation_array()[8], 0.6f);
    EXPECT_FLOAT_EQ(lights.get_light_1_brightness_array()[0], 0.0f);
    lights.update(0.5f);
    lights.update(0.5f);
    // Past 2 s the cycle restarts with the landing phase.
    EXPECT_FLOAT_EQ(lights.get_light_1_animation_array()[7], 0.8f);
    EXPECT_EQ(lights.get_light_2_animation_array()[8], 0.0f);
}

TEST_F(PulseLightsTest, OneSwitchOffStopsThePulsing)
{
    mount();
    // The taxi light's animation still reads 0.6 below, because only the switch changes here and
    // not the host's animation value.
    switches(true, false);
    lights.update(1.0f);
    lights.update(1.0f);
    EXPECT_FLOAT_EQ(lights.get_light_1_animation_array()[7], 0.8f);
    EXPECT_FLOAT_EQ(lights.get_light_2_animation_array()[8], 0.6f);
    // The taxi light's spill is forced dark while powered...
    EXPECT_EQ(lights.get_light_2_spill_ratio(), 0.0f);
    // ...and without power it is the host's own value.
    power.value = 0.0f;
    lights.update(1.0f);
    EXPECT_FLOAT_EQ(lights.get_light_2_spill_ratio(), 1.0f);
}

TEST_F(PulseLightsTest, PauseFreezesArraysAndJob)
{
    // Leaves the array part of the way to 0.8, so that any progress during the pause would be
    // visible.
    lights.update(0.1f);
    const float before = lights.get_light_1_animation_array()[7];
    MaintenanceAction& job = lights.get_switch_action();
    // Queued three hours back for a job of 120 minutes, so it is already due and only the pause
    // holds it up.
    job.enqueue(clock - 3 * 3600.0);
    sim.set_paused(true);
    for (int frame = 0; frame < 5; ++frame) {
        lights.update(0.1f);
    }
    EXPECT_EQ(lights.get_light_1_animation_array()[7], before);
    EXPECT_FALSE(lights.is_mounted());
}

TEST_F(PulseLightsTest, SwitchJobTogglesTheKit)
{
    MaintenanceAction& job = lights.get_switch_action();
    // Brings the job's texts, price and availability up to date before they are read.
    refresh(job);
    EXPECT_STREQ(job.get_item_label(), "Pulse Lights");
    EXPECT_STREQ(job.get_action_label(), "Switch");
    EXPECT_STREQ(job.get_description(), "Mount pulse lights");
    EXPECT_STREQ(job.get_status_string(), "Factory lights in use");
    EXPECT_FLOAT_EQ(job.get_price(), 500.0f);
    EXPECT_EQ(job.get_required_minutes(), 120u);
    EXPECT_EQ(job.get_group_id(), 40u);
    EXPECT_TRUE(job.is_available());
    EXPECT_FALSE(job.is_urgent());
    job.enqueue(clock);
    // Saved while the job is pending: its start time is stored, but the kit does not count as
    // active until the work is done.
    lights.save_state(state);
    EXPECT_TRUE(state.has_key("systems.PulseLights.action.starttime"));
    EXPECT_EQ(state.get_int("systems.PulseLights.active"), 0);
    // Three steps of an hour cover the 120 minutes with an hour to spare. The clock alone
    // completes nothing; the job is carried out in update().
    for (int step = 0; step < 3; ++step) {
        clock += 3600.0;
        lights.update(0.1f);
    }
    EXPECT_TRUE(lights.is_mounted());
    refresh(job);
    EXPECT_STREQ(job.get_status_string(), "Pulse lights in use");
    EXPECT_STREQ(job.get_description(), "Mount factory lights");
    // The job now offers the way back, at half the price of mounting the kit.
    EXPECT_FLOAT_EQ(job.get_price(), 250.0f);
    // Only 1 mounts the kit.
    state.set_int("systems.PulseLights.active", 2);
    lights.load_state(state);
    EXPECT_FALSE(lights.is_mounted());
}

} // namespace
} // namespace ZYR::AvionicsTest
