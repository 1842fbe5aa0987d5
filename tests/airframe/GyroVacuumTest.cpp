/*
 * Steps gyros, heading wander, vacuum pumps and the low vacuum warning through simulated time and
 * compares the results with hand-calculated values. Power sources set the speed a gyro aims for,
 * and the wander objects use that speed to decide how the heading offset in the simulator moves.
 * Tests that expect normal drift or slaving therefore spin the gyro up first. Pumps turn engine
 * speed into suction, and the warning compares suction sources with a threshold.
 */
#include <cmath>

#include "AirframeFixture.h"
#include "airframe/FreeGyroWander.h"
#include "airframe/Gyro.h"
#include "airframe/GyroFreeSlaveController.h"
#include "airframe/LowVacuumWarning.h"
#include "airframe/SlavedGyroWander.h"
#include "airframe/VacuumPump.h"
#include "core/DataContainer.h"
#include "helpers/Helpers.h"
#include "core/system/LowStatusFailure.h"
#include "core/RatioProvider.h"
#include "core/ValueProvider.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

// Heading offset shared by the wander tests. It is both input and output: a test writes a starting
// offset here and reads the moved one back.
const DataId kOffset = DataId::cockpit_gyros_dg_drift_vac_deg;

class GyroTest : public AirframeFixture
{
protected:
    // Full power, but not yet connected: a test that wants the gyro to turn must call
    // add_power_source itself.
    GyroTest() { power.set_ratio(1); }
    void spin(Gyro& target, float seconds, float dt = 0.1f)
    {
        // The small slack absorbs the rounding of the summed 0.1 steps, so that 5 seconds give 50
        // updates and not 51.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            target.update(dt);
        }
    }

    RatioProvider power;
    Gyro gyro{sim, 5, "system.vacuum.gyro", "Pneumatic Gyros"};
};

} // namespace

TEST_F(GyroTest, SpinsUpInItsTimeAndDownTwentyTimesSlower)
{
    gyro.add_power_source(power);
    spin(gyro, 5);
    // Spinning up in 5 s means 0.02 per 0.1 s update, so the tolerance allows for being about one
    // update off.
    EXPECT_NEAR(gyro.get_gyro_speed_ratio(), 1, 0.021);
    EXPECT_EQ(gyro.get_gyro_speed_derivative_sign(), 1);
    spin(gyro, 1);
    EXPECT_NEAR(gyro.get_gyro_speed_ratio(), 1, 0.021);
    power.set_ratio(0);
    // Running down takes 20 times 5 s = 100 s, so 50 s cost half of the speed.
    spin(gyro, 50);
    EXPECT_NEAR(gyro.get_gyro_speed_ratio(), 0.5f, 0.021);
    EXPECT_EQ(gyro.get_gyro_speed_derivative_sign(), -1);
    spin(gyro, 51);
    EXPECT_LE(gyro.get_gyro_speed_ratio(), 0.0f);
}

TEST_F(GyroTest, TargetIsTheStrongestSourceAboveATenth)
{
    RatioProvider weak;
    RatioProvider weaker;
    weak.set_ratio(0.08f);
    weaker.set_ratio(0.05f);
    gyro.add_power_source(weaker);
    gyro.add_power_source(weak);
    // Both sources are connected, but 0.08 and 0.05 lie under the tenth a source must exceed to
    // count.
    EXPECT_FALSE(gyro.is_running());
    spin(gyro, 2);
    EXPECT_FLOAT_EQ(gyro.get_gyro_speed_ratio(), 0);
    // The gyro aims for 0.9, the larger of the two. Adding the sources up would give 1.2, and
    // taking the one connected last would give 0.3.
    weak.set_ratio(0.3f);
    weaker.set_ratio(0.9f);
    spin(gyro, 20);
    EXPECT_NEAR(gyro.get_gyro_speed_ratio(), 0.9f, 0.021);
}

TEST_F(GyroTest, AFailingGyroRunsDownWithItsSoundRunning)
{
    gyro.add_power_source(power);
    LowStatusFailure worn(gyro, 0.5f);
    gyro.add_failure(worn);
    spin(gyro, 6);
    ZYRTest::FakeSound* loop = sounds.find("gyroLoop.wav");
    ASSERT_NE(loop, nullptr);
    // The fake sound does not end by itself, so the test marks the spin-up as finished to let the
    // loop take over.
    sounds.find("gyroUp.wav")->playing = false;
    spin(gyro, 0.2f);
    EXPECT_TRUE(loop->playing);
    // Below the failure's threshold of 0.5 the gyro runs down although its power is still full. At
    // 1 / (5 * 20) per second it loses 0.01 in the second that follows.
    gyro.set_status(0.4f);
    const float before = gyro.get_gyro_speed_ratio();
    spin(gyro, 1);
    EXPECT_NEAR(gyro.get_gyro_speed_ratio(), before - 0.01f, 1e-4);
    EXPECT_TRUE(gyro.is_running());
    EXPECT_TRUE(loop->playing);
}

TEST_F(GyroTest, SoundPhasesAndPause)
{
    gyro.add_power_source(power);
    sim.set_value(DataId::operation_sound_fan_volume_ratio, 1);
    gyro.update(0.1f);
    ZYRTest::FakeSound* up = sounds.find("gyroUp.wav");
    ZYRTest::FakeSound* loop = sounds.find("gyroLoop.wav");
    ZYRTest::FakeSound* down = sounds.find("gyroDn.wav");
    ASSERT_TRUE(up && loop && down);
    EXPECT_EQ(gyro.get_sound_phase(), 1);
    EXPECT_FLOAT_EQ(up->gain, 1);
    // Power lost half way through the spin-up: the run-down starts from the mirrored point.
    up->offset = 0.3f;
    power.set_ratio(0);
    gyro.update(0.1f);
    EXPECT_FLOAT_EQ(down->offset, 0.7f);
    gyro.update(0.1f);
    EXPECT_TRUE(down->playing);
    EXPECT_EQ(gyro.get_sound_phase(), 0);
    sim.set_paused(true);
    gyro.update(0.1f);
    // Pausing mutes the run-down through its gain; the phase stays as it was.
    EXPECT_FLOAT_EQ(down->gain, 0);
    EXPECT_EQ(gyro.get_sound_phase(), 0);
    // Engines above 1000 rpm drown the gyro.
    sim.set_paused(false);
    sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, Helpers::rpm_to_rads(1200));
    Gyro loud(sim, 5, "system.electrical.gyro", "Electric Gyros");
    loud.update(0.1f);
    EXPECT_FLOAT_EQ(sounds.find("gyroUp.wav")->gain, 0);
}

TEST_F(GyroTest, FreeWanderDriftsWithTheEarthAndLagsWhenSlow)
{
    FreeGyroWander wander(sim, gyro, kOffset);
    EXPECT_STREQ(wander.id(), "system.gyros[0]");
    gyro.add_power_source(power);
    spin(gyro, 6);
    sim.set_value(DataId::flightmodel_position_latitude, 45);
    sim.set_value(DataId::flightmodel_position_longitude, 10);
    // This update gives the wander its starting longitude, so that the next change counts as one
    // degree travelled.
    wander.update(0.1f);
    sim.set_value(DataId::flightmodel_position_longitude, 11);
    // 101 steps make 10.1 s. One degree of longitude at latitude 45 moves the offset by sin(45°) =
    // 0.7071, plus the small 0.1 / 720 = 0.00014.
    for (int i = 0; i < 101; ++i) {
        wander.update(0.1f);
    }
    EXPECT_NEAR(sim.value(kOffset), std::sin(M_PI / 4) + 0.1 / 720, 1e-4);
    // Across the date line: the short way round.
    sim.set_value(kOffset, 0);
    // The long jump to 179.5 is worked off first and the offset zeroed after it, so only the
    // crossing is measured. From 179.5 to -179.5 is 1 degree the short way; the plain difference
    // of -359 would move the offset by about 254 degrees.
    sim.set_value(DataId::flightmodel_position_longitude, 179.5);
    for (int i = 0; i < 101; ++i) {
        wander.update(0.1f);
    }
    sim.set_value(kOffset, 0);
    sim.set_value(DataId::flightmodel_position_longitude, -179.5);
    for (int i = 0; i < 101; ++i) {
        wander.update(0.1f);
    }
    EXPECT_NEAR(sim.value(kOffset), std::sin(M_PI / 4) * 1.0 + 0.1 / 720, 1e-3);

    // Never powered, so its speed stays 0 and it cannot follow a turn.
    Gyro still(sim, 5, "system.vacuum.gyro", "Pneumatic Gyros");
    FreeGyroWander lagging(sim, still, DataId::cockpit_gyros_dg_drift_ele_deg);
    sim.set_value(DataId::flightmodel_position_mag_psi, 355);
    lagging.update(0.1f);
    // Turning from 355 to 5 is 10 degrees through north. The offset takes up the whole turn, so 5
    // - 10 = -5 still reads as 355.
    sim.set_value(DataId::flightmodel_position_mag_psi, 5);
    lagging.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::cockpit_gyros_dg_drift_ele_deg), -10);
}

TEST_F(GyroTest, WanderKeepsTheIndicatedHeading)
{
    FreeGyroWander wander(sim, gyro, kOffset);
    sim.set_value(DataId::flightmodel_position_mag_psi, 100);
    sim.set_value(kOffset, 30);
    DataContainer saved;
    wander.save_state(saved);
    // What is saved is the indicated heading, 100 + 30 = 130, not the offset. Loaded at an
    // aircraft heading of 120, it gives an offset of 130 - 120 = 10.
    EXPECT_FLOAT_EQ(saved.get_float("system.gyros[0].heading"), 130);
    sim.set_value(DataId::flightmodel_position_mag_psi, 120);
    FreeGyroWander loaded(sim, gyro, kOffset);
    loaded.load_state(saved);
    EXPECT_FLOAT_EQ(sim.value(kOffset), 10);
}

TEST_F(GyroTest, SlavingPullsTheOffsetBack)
{
    gyro.add_power_source(power);
    spin(gyro, 6);
    SlavedGyroWander slaved(sim, gyro, kOffset);
    sim.set_value(kOffset, 20);
    slaved.update(0.1f);
    // The rate builds up gradually: 0.5 after the first 0.1 s, and no more than 5 during the
    // following 10 s.
    EXPECT_NEAR(slaved.get_slaving_rate(), 0.5f, 1e-4);
    for (int i = 0; i < 100; ++i) {
        slaved.update(0.1f);
        EXPECT_LE(slaved.get_slaving_rate(), 5.0f);
    }
    EXPECT_LT(sim.value(kOffset), 20);
    // 350 is 10 degrees to the other side of zero, so the signed rate has to fall. Treating it as
    // a large positive offset would raise the rate instead.
    sim.set_value(kOffset, 350);
    const float before = slaved.get_slaving_rate();
    slaved.update(0.1f);
    EXPECT_LT(slaved.get_slaving_rate(), before);
    slaved.set_slaved(false);
    // The updates over 20 s let any remaining slaving die away before the offset is sampled and
    // expected to stand still.
    for (int i = 0; i < 200; ++i) {
        slaved.update(0.1f);
    }
    const double frozen = sim.value(kOffset);
    slaved.update(0.1f);
    EXPECT_DOUBLE_EQ(sim.value(kOffset), frozen);

    RatioProvider free_switch;
    GyroFreeSlaveController controller(sim, free_switch, 1);
    controller.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit_gyros_gyr_free_slaved, 1), 0);
    free_switch.set_ratio(1);
    controller.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit_gyros_gyr_free_slaved, 1), 1);
}

TEST_F(GyroTest, VacuumFollowsTheEngine)
{
    VacuumPump pump(sim, 0);
    EXPECT_STREQ(pump.id(), "system.engine[0].vacuum.pump");
    // The id counts engines from 0, the displayed name from 1.
    EXPECT_STREQ(pump.name(), "Vacuum Pump #1");
    sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, Helpers::rpm_to_rads(1000));
    for (int i = 0; i < 50; ++i) {
        pump.update(0.02f);
    }
    // Suction starts at 0.2 and closes 2% of the gap to 4.5 in a 0.02 s step. After 50 steps
    // 0.98^50 = 0.364 of the gap is left, which gives about 2.93.
    EXPECT_NEAR(pump.get_valueprovider_value(), 0.2 + (4.5 - 0.2) * (1 - std::pow(0.98, 50)), 1e-3);
    EXPECT_FLOAT_EQ(sim.value(DataId::cockpit_misc_vacuum), pump.get_valueprovider_value());
    sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, Helpers::rpm_to_rads(400));
    for (int i = 0; i < 2000; ++i) {
        pump.update(0.02f);
    }
    EXPECT_NEAR(pump.get_valueprovider_value(), 1.1f, 1e-3);
    sim.set_paused(true);
    const double gauge = sim.value(DataId::cockpit_misc_vacuum);
    pump.update(1);
    EXPECT_DOUBLE_EQ(sim.value(DataId::cockpit_misc_vacuum), gauge);
}

TEST_F(GyroTest, VacuumFailsBothWaysWithTheHost)
{
    // Engine index 3 works on the second vacuum failure and the second gauge.
    VacuumPump second(sim, 3);
    sim.set_value(DataId::operation_failures_rel_vacuum2, 6);
    second.update(0.1f);
    EXPECT_TRUE(second.is_failing());
    // Clearing the failure in the host is not enough: the pump has taken it over and writes 6 back
    // at its next update. Only the overhaul below resets both sides.
    sim.set_value(DataId::operation_failures_rel_vacuum2, 0);
    second.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_vacuum2), 6);
    EXPECT_GT(sim.write_count(DataId::cockpit_misc_vacuum2), 0);
    second.overhaul();
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_vacuum2), 0);
    EXPECT_FALSE(second.is_failing());
}

TEST_F(GyroTest, LowVacuumWarning)
{
    LowVacuumWarning warning(sim, 4);
    // With no source connected there is no suction to report, so the warning is on.
    warning.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit2_annunciators_low_vacuum), 1);
    ValueProvider a(3.9f);
    // One source above 4 is enough to clear the warning, even though the other one is at 3.9.
    ValueProvider b(4.2f);
    warning.add_vacuum_source(a);
    warning.add_vacuum_source(b);
    warning.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit2_annunciators_low_vacuum), 0);
    // Exactly 4 does not count as low; the warning returns once both sources are under it.
    a.set_value(4);
    b.set_value(4);
    warning.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit_warnings_annunciators_low_vacuum), 0);
    b.set_value(3);
    a.set_value(3.5f);
    warning.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit_warnings_annunciators_low_vacuum), 1);
}
