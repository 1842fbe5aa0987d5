/*
 * Tests the HSI, its AS399A variant and the GNS light interface over simulated time. Each test
 * sets host values, a stub gyro or a power ratio, steps the unit through updates and then checks
 * its getters, the values written back to the host, or the recorded drawing. Update counts matter:
 * flags travel and brightness fades by elapsed time, the DME waits and then samples, and the GNS
 * does not write in its first update.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "airframe/IGyroDataSource.h"
#include "avionics/AS399AHSI.h"
#include "avionics/GnsLightInterface.h"
#include "avionics/HSI.h"

namespace ZYR::AvionicsTest {
namespace {

// A gyro whose speed the test sets directly, with no sign of speeding up or slowing down.
struct Gyro : IGyroDataSource {
    float get_gyro_speed_ratio() const override { return speed; }
    int get_gyro_speed_derivative_sign() const override { return 0; }
    float speed = 1.0f;
};

const char* const mFont = "font/digital_orange";

class HsiAndGnsTest : public PanelFixture
{
protected:
    void run(IUpdate& part, float seconds, float dt = 0.05f)
    {
        // The small margin absorbs rounding in the summed time, which could otherwise add one
        // update. With 0.1 s and steps of 0.05 s exactly two updates run.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            part.update(dt);
        }
    }
    // Fixes the font and drawing settings shared by the AS399A readouts, so a test states only the
    // text, position and alpha.
    bool orange(const std::string& text, int x, int y, float alpha)
    {
        return wrote(mFont, 20, 0.4f, text, x, y, alpha);
    }

    Gyro gyro;
    Ratio power{1.0f};
};

TEST_F(HsiAndGnsTest, HdgFlagFollowsGyroSpeedDriftAndSlaving)
{
    // The rows sit around the limits. A speed ratio of 0.29 shows the flag and 0.3 does not; a
    // drift of 3.0 is accepted and 3.5 is not, in either direction; and without slaving the flag
    // shows even with good speed and small drift.
    const struct {
        float speed;
        float drift;
        int slaved;
        float flag;
    } cases[] = {
        {0.29f, 0.0f, 1, 1.0f}, {0.3f, 2.0f, 1, 0.0f},  {0.3f, 2.0f, 0, 1.0f},
        {1.0f, 3.5f, 1, 1.0f},  {1.0f, -3.5f, 1, 1.0f}, {1.0f, -3.0f, 1, 0.0f},
    };
    for (const auto& c : cases) {
        // A new HSI for each row, so no flag position is carried over from the row before.
        HSI hsi(sim, gyro);
        gyro.speed = c.speed;
        sim.set_value(DataId::cockpit_gyros_dg_drift_ele_deg, c.drift);
        sim.set_value(DataId::cockpit_gyros_gyr_free_slaved, 0, c.slaved);
        // Two updates, because a flag takes time to travel and may be only halfway after one.
        run(hsi, 0.1f);
        EXPECT_FLOAT_EQ(hsi.get_hdg_flag_ratio(), c.flag) << c.speed << " " << c.drift << " " << c.slaved;
    }
}

TEST_F(HsiAndGnsTest, NavAndGsFlagsMoveWithinTheirTravel)
{
    HSI hsi(sim, gyro);
    sim.set_value(DataId::cockpit2_radios_indicators_hsi_display_horizontal_pilot, 1);
    hsi.update(0.05f);
    // The flag moves at 10 per second, so 0.05 s takes it from 1 to 0.5 and the next update to 0.
    // Only the horizontal display was switched on, so the GS flag stays at 1.
    EXPECT_FLOAT_EQ(hsi.get_nav_flag_ratio(), 0.5f);
    EXPECT_FLOAT_EQ(hsi.get_gs_flag_ratio(), 1.0f);
    hsi.update(0.05f);
    EXPECT_FLOAT_EQ(hsi.get_nav_flag_ratio(), 0.0f);
    // One second would move the flag by 10, far past its travel, so it must stop at the end. The
    // same is checked in the other direction below.
    hsi.update(1.0f);
    EXPECT_FLOAT_EQ(hsi.get_nav_flag_ratio(), 0.0f) << "a long frame never leaves 0..1";
    sim.set_value(DataId::cockpit2_radios_indicators_hsi_display_horizontal_pilot, 0);
    hsi.update(1.0f);
    EXPECT_FLOAT_EQ(hsi.get_nav_flag_ratio(), 1.0f);
    // The same rate seen directly: 0.01 s moves 0.2 by 0.1 toward 0. A value already at its target
    // stays there.
    EXPECT_FLOAT_EQ(hsi.get_animated_value(0.2f, 0.0f, 0.01f), 0.1f);
    EXPECT_FLOAT_EQ(hsi.get_animated_value(0.5f, 0.5f, 0.01f), 0.5f);
}

TEST_F(HsiAndGnsTest, As399KeepsTheObsInStepWithTheCourseSource)
{
    AS399AHSI hsi(sim, gyro, power);
    // With source 2 the course in obs_mag leads, and it is copied to the HSI and NAV 1 courses.
    sim.set_value(DataId::cockpit2_radios_actuators_hsi_source_select_pilot, 2);
    sim.set_value(DataId::cockpit_radios_obs_mag, 123.0);
    hsi.update(0.05f);
    EXPECT_FLOAT_EQ(sim.value(DataId::cockpit2_radios_actuators_hsi_obs_deg_mag_pilot), 123.0);
    EXPECT_FLOAT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav1_obs_deg_mag_pilot), 123.0);

    // With source 0 NAV 1 leads instead: its 45 replaces the 123 in the other two.
    sim.set_value(DataId::cockpit2_radios_actuators_hsi_source_select_pilot, 0);
    sim.set_value(DataId::cockpit2_radios_actuators_nav1_obs_deg_mag_pilot, 45.0);
    hsi.update(0.05f);
    EXPECT_FLOAT_EQ(sim.value(DataId::cockpit_radios_obs_mag), 45.0);
    EXPECT_FLOAT_EQ(sim.value(DataId::cockpit2_radios_actuators_hsi_obs_deg_mag_pilot), 45.0);

    sim.set_value(DataId::cockpit2_radios_actuators_hsi_source_select_pilot, 1);
    // Write counts are compared and not values, because the three courses are already equal and
    // writing the same number again would go unnoticed.
    const int writes = sim.write_count(DataId::cockpit_radios_obs_mag) +
        sim.write_count(DataId::cockpit2_radios_actuators_hsi_obs_deg_mag_pilot) +
        sim.write_count(DataId::cockpit2_radios_actuators_nav1_obs_deg_mag_pilot);
    hsi.update(0.05f);
    EXPECT_EQ(sim.write_count(DataId::cockpit_radios_obs_mag) +
                  sim.write_count(DataId::cockpit2_radios_actuators_hsi_obs_deg_mag_pilot) +
                  sim.write_count(DataId::cockpit2_radios_actuators_nav1_obs_deg_mag_pilot),
              writes)
        << "NAV 2 source: nothing written";
}

TEST_F(HsiAndGnsTest, As399DmeDashesThenSamplesEveryOneAndAHalfSeconds)
{
    AS399AHSI hsi(sim, gyro, power);
    sim.set_value(DataId::cockpit_switches_dme_radio_selector, 1);
    sim.set_value(DataId::cockpit_radios_nav1_has_dme, 1);
    sim.set_value(DataId::cockpit2_radios_indicators_nav1_dme_distance_nm, 12.34);
    // A readout of -1 stands for dashes. 4.9 s ends just inside the waiting time, and the next 0.2
    // s takes it past 5 s.
    run(hsi, 4.9f);
    EXPECT_FLOAT_EQ(hsi.get_dme_readout(), -1.0f) << "dashes for 5 s after power-up";
    run(hsi, 0.2f);
    EXPECT_FLOAT_EQ(hsi.get_dme_readout(), 0.0f) << "0.0 until the first sample";
    run(hsi, 1.5f);
    EXPECT_FLOAT_EQ(hsi.get_dme_readout(), 12.34f);
    sim.set_value(DataId::cockpit2_radios_indicators_nav1_dme_distance_nm, 20.0);
    hsi.update(0.05f);
    EXPECT_FLOAT_EQ(hsi.get_dme_readout(), 12.34f) << "held between samples";

    sim.set_value(DataId::cockpit_switches_dme_distance_or_time, 1);
    sim.set_value(DataId::cockpit2_radios_indicators_nav1_dme_time_min, 120.0);
    // A little longer than the sample interval, so that at least one sample falls after the switch
    // to time.
    run(hsi, 1.6f);
    EXPECT_FLOAT_EQ(hsi.get_dme_readout(), -1.0f) << "over 99 minutes";

    Ratio dme{0.0f};
    hsi.set_dme_power_source(dme);
    sim.set_value(DataId::cockpit_switches_dme_distance_or_time, 0);
    hsi.update(0.05f);
    EXPECT_FLOAT_EQ(hsi.get_dme_readout(), -1.0f);
    // When the DME's own supply returns, the distance is back at the next update. A loss of the
    // main power, tested below, starts the 5 s of dashes again.
    dme.value = 1.0f;
    hsi.update(0.05f);
    EXPECT_FLOAT_EQ(hsi.get_dme_readout(), 20.0f);

    power.value = 0.0f;
    hsi.update(0.05f);
    power.value = 1.0f;
    run(hsi, 4.0f);
    EXPECT_FLOAT_EQ(hsi.get_dme_readout(), -1.0f) << "dashes again after a power loss";
}

TEST_F(HsiAndGnsTest, As399ReadoutsOnBothPasses)
{
    AS399AHSI hsi(sim, gyro, power);
    // The arguments are left, top, width and height, with y growing upward: 200 + 120 gives the
    // right edge 320 and 300 - 40 the bottom edge 260.
    hsi.set_course_coordinates(200, 300, 120, 40);
    hsi.set_dme_distance_coordinates(500, 300, 110, 40);
    // The unlit pass draws all segments faintly as "888" and "88.8", although no update has run
    // yet.
    render(1);
    EXPECT_TRUE(has_rect(200, 300, 320, 260));
    EXPECT_TRUE(has_rect(500, 300, 610, 260));
    EXPECT_TRUE(orange("888", 250, 295, 0.12f));
    EXPECT_TRUE(orange("88.8", 510, 295, 0.12f));
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0], (std::vector<int>{0, 0, 0, 0, 1, 0, 0}));
    render(2);
    EXPECT_EQ(glyph_count(), 0) << "brightness 0 draws nothing";

    sim.set_value(DataId::cockpit_switches_dme_radio_selector, 1);
    sim.set_value(DataId::cockpit_radios_nav1_has_dme, 1);
    const struct {
        double course;
        const char* course_text;
        double distance;
        const char* dme_text;
    } cases[] = {{-10.0, "350", 123.4, "123"}, {360.0, "000", 12.34, "12.3"}, {5.0, "005", 5.0, "5.0"}};
    // Lets the waiting time pass and the brightness rise to 1 before the rows are checked.
    run(hsi, 5.0f);
    for (const auto& c : cases) {
        sim.set_value(DataId::cockpit2_radios_actuators_nav_obs_deg_mag_pilot, 0, c.course);
        sim.set_value(DataId::cockpit2_radios_indicators_nav1_dme_distance_nm, c.distance);
        run(hsi, 1.6f);
        render(2);
        EXPECT_TRUE(orange(c.course_text, 250, 295, 1.0f)) << c.course_text;
        EXPECT_TRUE(orange(c.dme_text, 510, 295, 1.0f)) << c.dme_text;
    }
    power.value = 0.0f;
    // 0.1 s at 5 per second takes the brightness from 1 to 0.5. The DME text has already turned to
    // dashes while it is still fading.
    hsi.update(0.1f);
    EXPECT_NEAR(hsi.get_brightness(), 0.5f, 1e-5f) << "fades at 5 per second";
    render(2);
    EXPECT_TRUE(orange("--.-", 510, 295, 0.5f));
}

TEST_F(HsiAndGnsTest, GnsFollowsItsPowerSourceFromTheSecondUpdate)
{
    GnsLightInterface gns(sim, 1);
    Ratio source{0.0f};
    gns.set_power_source(source);
    const DataId switch_id = DataId::cockpit2_radios_actuators_gps_power;
    sim.set_value(switch_id, 0);
    source.value = 1.0f;
    gns.update(0.05f);
    // The value set by the test a few lines above is not counted, so write_count() shows the
    // unit's own writes alone.
    EXPECT_EQ(sim.write_count(switch_id), 0) << "the first update only reads";
    gns.update(0.05f);
    EXPECT_EQ(sim.value(switch_id), 1.0);
    source.value = 0.5f;
    // Several updates, to show that a partial ratio neither switches the unit off at once nor
    // after a while.
    for (int i = 0; i < 4; ++i) {
        gns.update(0.05f);
        EXPECT_EQ(sim.value(switch_id), 1.0) << "a partial ratio keeps it on";
    }
    source.value = 0.0f;
    gns.update(0.05f);
    EXPECT_EQ(sim.value(switch_id), 0.0);
    EXPECT_FLOAT_EQ(gns.get_brightness_ratio(), 0.0f);

    source.value = 1.0f;
    gns.update(0.05f);
    sim.set_value(switch_id, 0); // the user switches the unit off in the host
    // This update leaves the user's change in place, and the next one restores the switch because
    // the source is still powered.
    gns.update(0.05f);
    EXPECT_EQ(sim.value(switch_id), 0.0);
    gns.update(0.05f);
    EXPECT_EQ(sim.value(switch_id), 1.0) << "switched back on an update later";
}

TEST_F(HsiAndGnsTest, GnsBrightnessAndGlow)
{
    GnsLightInterface gns(sim, 2);
    EXPECT_EQ(gns.get_device_number(), 2u);
    sim.set_value(DataId::cockpit2_radios_actuators_gps2_power, 1);
    sim.set_value(DataId::graphics_misc_light_attenuation_2d, 0.8);
    // Read without any update, so brightness and glow follow the host values directly. With an
    // attenuation of 0.8 the glow is 0.4.
    EXPECT_FLOAT_EQ(gns.get_brightness_ratio(), 1.0f);
    EXPECT_FLOAT_EQ(gns.get_glow_ratio(), 0.4f);
    sim.set_value(DataId::operation_failures_rel_g430_gps2, 6);
    EXPECT_FLOAT_EQ(gns.get_glow_ratio(), 0.0f);
    // Two updates are needed, since the first would not write even with a source.
    gns.update(0.05f);
    gns.update(0.05f);
    EXPECT_EQ(sim.write_count(DataId::cockpit2_radios_actuators_gps2_power), 0) << "no source: never written";
}

} // namespace
} // namespace ZYR::AvionicsTest
