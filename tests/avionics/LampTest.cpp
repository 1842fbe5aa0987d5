/*
 * Drives Lamp and Phosphorus through a simulated host: a test sets a host value or a Ratio, calls
 * update with a step in seconds, then reads back light, glow, wear or maintenance state. A lamp
 * keeps looking at the Ratio it was built with, so a changed value takes effect at the next
 * update. Brightness and wear follow the step passed to update, while the flicker schedule is set
 * from the host clock, so the flicker tests set that clock as well.
 */
#include <gtest/gtest.h>

#include "AvionicsFixture.h"
#include "avionics/Lamp.h"
#include "avionics/Phosphorus.h"

namespace ZYR::AvionicsTest {
namespace {

class LampTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_engines(1, 0);
        // At 1.0 the glow comes out as half the light ratio; at 0.0 it vanishes, as the dimmer
        // test shows.
        sim.set_value(DataId::graphics_misc_light_attenuation_2d, 1.0);
    }
    Ratio on{1.0f};
};

TEST_F(LampTest, LightLagsTowardItsTarget)
{
    Lamp lamp(sim, on, 3, "Gear");
    lamp.update(0.2f);
    EXPECT_FLOAT_EQ(lamp.get_light_ratio(), 1.0f);
    EXPECT_FLOAT_EQ(lamp.get_glow_ratio(), 0.5f);
    on.value = 0.0f;
    lamp.update(1.0f / 60.0f);
    // One frame of 1/60 s takes away a third, a rate of 20 per second, so a full swing needs 0.05
    // s. The 20 frames that follow must end at exactly 0, which a purely proportional decay would
    // not reach.
    EXPECT_NEAR(lamp.get_light_ratio(), 2.0f / 3.0f, 1e-5);
    for (int frame = 0; frame < 20; ++frame) {
        lamp.update(1.0f / 60.0f);
    }
    EXPECT_EQ(lamp.get_light_ratio(), 0.0f);
    EXPECT_EQ(lamp.get_glow_ratio(), 0.0f);
}

TEST_F(LampTest, DimmerAndAmbientLight)
{
    Lamp lamp(sim, on, 0, "Gear");
    Ratio dimmer(1.0f);
    lamp.set_dim_provider(dimmer);
    lamp.update(0.05f);
    // A dimmer ratio of 1 lowers the light to 0.6 rather than raising it, and the glow follows at
    // half of that.
    EXPECT_FLOAT_EQ(lamp.get_light_ratio(), 0.6f);
    EXPECT_FLOAT_EQ(lamp.get_glow_ratio(), 0.3f);
    EXPECT_FLOAT_EQ(lamp.get_ratioprovider_value(), 0.6f);
    sim.set_value(DataId::graphics_misc_light_attenuation_2d, 0.0);
    dimmer.value = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        lamp.update(0.05f);
    }
    EXPECT_FLOAT_EQ(lamp.get_light_ratio(), 1.0f);
    EXPECT_EQ(lamp.get_glow_ratio(), 0.0f);
}

// The limit is inclusive: a life of 0.05 flickers and 0.06 does not. Blinking and the offer of a
// replacement share the same limit.
TEST_F(LampTest, FlickersOnlyInItsLastTwentiethOfLife)
{
    const struct {
        float life;
        bool flickers;
    } cases[] = {{0.06f, false}, {0.05f, true}, {0.01f, true}};
    for (const auto& c : cases) {
        // Reseeding gives each case the same random sequence, so the outcome depends on the life
        // value alone.
        Random::seed(7);
        Lamp lamp(sim, on, 0, "Gear");
        lamp.set_status(c.life);
        bool dimmed = false;
        sim.set_elapsed_time(0.0);
        for (int frame = 0; frame < 30 * 30; ++frame) {
            sim.advance_time(1.0 / 30.0);
            lamp.update(1.0f / 30.0f);
            // The first 11 frames are left out because the lamp is still rising from dark, which
            // would count as dimming.
            dimmed = dimmed || (frame > 10 && lamp.get_light_ratio() < 0.99f);
        }
        EXPECT_EQ(dimmed, c.flickers) << c.life;
        EXPECT_EQ(lamp.is_blinking(), c.flickers) << c.life;
        EXPECT_EQ(lamp.get_overhaul_action()->is_available(), c.flickers) << c.life;
    }
}

TEST_F(LampTest, TapQuietsAFlickeringLamp)
{
    Lamp lamp(sim, on, 0, "Gear");
    lamp.set_status(0.05f);
    sim.set_elapsed_time(100.0);
    lamp.update(0.05f);
    ZYRTest::SoundRecord& tap = sounds.last("finger_tap.wav");
    EXPECT_EQ(tap.equalizer, EQUALIZER_INTERNAL);
    EXPECT_FLOAT_EQ(tap.gain, 0.6f);
    ASSERT_GT(lamp.get_next_flicker_time(), -1.0f);
    lamp.set_tap(true);
    EXPECT_EQ(tap.plays, 1);
    // A tap puts the next flicker 50 s after the current host time: 100 + 50 = 150. A value of -1
    // means none is scheduled.
    EXPECT_FLOAT_EQ(lamp.get_next_flicker_time(), 150.0f);
    tap.playing = false;
    // Still held down, so there is no new press and no second click, even though the sound has
    // ended.
    lamp.set_tap(true);
    EXPECT_EQ(tap.plays, 1);
    lamp.set_tap(false);
    EXPECT_FALSE(lamp.get_tap());
    set_engines(1, 1);
    lamp.update(0.05f);
    EXPECT_FLOAT_EQ(tap.gain, 0.4f);

    // A healthy lamp only clicks.
    Lamp healthy(sim, on, 1, "Stall");
    healthy.update(0.05f);
    healthy.set_tap(true);
    EXPECT_EQ(sounds.last("finger_tap.wav").plays, 1);
    EXPECT_EQ(healthy.get_next_flicker_time(), -1.0f);
}

TEST_F(LampTest, BurnsOutAfterItsLitLifetimeOnly)
{
    Lamp lamp(sim, on, 0, "Gear");
    const float lifetime = lamp.get_lifetime_h();
    EXPECT_GE(lifetime, 20.0f);
    EXPECT_LE(lifetime, 29.9f);
    on.value = 0.0f;
    // 40 dark hours exceed the longest lifetime of 29.9 h, yet no wear is counted.
    for (int hour = 0; hour < 40; ++hour) {
        lamp.update(3600.0f);
    }
    EXPECT_FLOAT_EQ(lamp.get_status(), 1.0f);
    on.value = 1.0f;
    for (int hour = 0; hour < 30 && !lamp.is_failing(); ++hour) {
        lamp.update(3600.0f);
    }
    // The loop stops as soon as the lamp fails; this short step lets the light finish falling to
    // 0.
    lamp.update(0.05f);
    EXPECT_TRUE(lamp.is_failing());
    EXPECT_EQ(lamp.get_light_ratio(), 0.0f);
    MaintenanceAction& job = *lamp.get_overhaul_action();
    refresh(job);
    EXPECT_STREQ(job.get_status_string(), "Failed");
    EXPECT_TRUE(job.is_urgent());
    EXPECT_TRUE(job.is_available());
    EXPECT_STREQ(job.get_action_label(), "Replace");
    EXPECT_STREQ(job.get_description(), "Replace Gear lamp");
    EXPECT_STREQ(job.get_item_label(), "Gear");
    EXPECT_FLOAT_EQ(job.get_price(), 5.0f);
    EXPECT_EQ(job.get_required_minutes(), 5u);
    EXPECT_TRUE(job.execute());
    EXPECT_FALSE(lamp.is_failing());
    EXPECT_EQ(lamp.get_status(), 1.0f);
    // Replacement restores the status but does not draw a new lifetime.
    EXPECT_EQ(lamp.get_lifetime_h(), lifetime);
    refresh(job);
    EXPECT_STREQ(job.get_status_string(), "OK");
}

TEST_F(LampTest, LifetimeIsSavedAndLoaded)
{
    Lamp lamp(sim, on, 3, "Gear");
    lamp.set_status(0.5f);
    lamp.save_state(state);
    EXPECT_FLOAT_EQ(state.get_float("systems.lamp[3].lifetime"), lamp.get_lifetime_h());
    // A new lamp gets its own lifetime, so a value planted in the state proves that 25.5 was
    // loaded. The status stays 0.5, independent of the changed lifetime.
    state.set_float("systems.lamp[3].lifetime", 25.5f);
    Lamp loaded(sim, on, 3, "Gear");
    loaded.load_state(state);
    EXPECT_FLOAT_EQ(loaded.get_lifetime_h(), 25.5f);
    EXPECT_FLOAT_EQ(loaded.get_status(), 0.5f);
}

TEST_F(LampTest, PhosphorusChargesInLightAndGlowsInTheDark)
{
    Phosphorus marking(sim, 2);
    EXPECT_TRUE(marking.is_running());
    sim.set_value(DataId::graphics_misc_cockpit_light_level_r, 0.0);
    marking.update(0.1f);
    EXPECT_NEAR(marking.get_light_ratio(), 1.0f, 1e-4);
    for (int minute = 0; minute < 150; ++minute) {
        marking.update(60.0f);
    }
    // A full charge falls to half in 150 dark minutes.
    EXPECT_NEAR(marking.get_light_ratio(), 0.5f, 1e-3);
    sim.set_value(DataId::graphics_misc_cockpit_light_level_r, 0.5);
    for (int minute = 0; minute < 60; ++minute) {
        marking.update(60.0f);
    }
    EXPECT_FLOAT_EQ(marking.get_charge(), 1.0f);
    // Fully charged, yet at half brightness: a cockpit light level of 0.5 hides half of the glow.
    EXPECT_FLOAT_EQ(marking.get_light_ratio(), 0.5f);
    // Paused: nothing moves.
    sim.set_value(DataId::graphics_misc_cockpit_light_level_r, 0.0);
    sim.set_paused(true);
    // Darkness would bring a full charge close to 1, so an unchanged 0.5 shows that the paused
    // update did nothing.
    marking.update(3600.0f);
    EXPECT_FLOAT_EQ(marking.get_light_ratio(), 0.5f);
}

} // namespace
} // namespace ZYR::AvionicsTest
