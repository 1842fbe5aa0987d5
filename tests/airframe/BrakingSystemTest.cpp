/*
 * Tests a braking system on a fake host, fed by host ratios, joystick axes and fired commands. The
 * reported braking ratio and the toggle command respond at once, while brake ratios ramped or
 * steered by the rudder, handle movement, sounds, wear and failures need update() with a time
 * step. Results are read from the object or from the values and write counts it leaves on the
 * host. The last test adds a separate heat model, which reads the same brakes and host and reports
 * how fast they wear.
 */
#include <cmath>

#include "AirframeFixture.h"
#include "airframe/BrakingDamage.h"
#include "airframe/BrakingSystem.h"
#include "core/DataContainer.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/MaintenanceAction.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

// Host ratios from 0, released, to 1, fully applied. They serve as input in some tests and as the
// system's output in others.
const DataId kParking = DataId::cockpit2_controls_parking_brake_ratio;
const DataId kLeft = DataId::cockpit2_controls_left_brake_ratio;
const DataId kRight = DataId::cockpit2_controls_right_brake_ratio;

class BrakingSystemTest : public AirframeFixture
{
protected:
    // Steps only the brakes; the host's clock and its other values stay where the test left them.
    void run(int frames, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i) {
            brakes.update(dt);
        }
    }

    // Built after the base class has prepared the host but before SetUp() destroys the settings
    // instance, so the constructor must not hold on to that instance.
    BrakingSystem brakes{sim, 1};
};

} // namespace

TEST_F(BrakingSystemTest, IdentityAndOverhaulJob)
{
    EXPECT_STREQ(brakes.id(), "system.brakes");
    EXPECT_STREQ(brakes.name(), "Braking System");
    MaintenanceAction& job = *brakes.get_overhaul_action();
    EXPECT_STREQ(job.get_item_label(), "Actuators and disks");
    EXPECT_FLOAT_EQ(job.get_price(), 2000);
    EXPECT_EQ(job.get_required_minutes(), 120u);
    struct Case {
        float status;
        const char* text;
        bool available, urgent;
    };
    // Going down in status, the job first becomes available at 0.85 and urgent only at 0.3; the
    // three steps between change nothing but the text.
    const Case cases[] = {{0.95f, "Ok", false, false},
                          {0.85f, "Some wearing is visible", true, false},
                          {0.7f, "Braking action is reduced", true, false},
                          {0.6f, "Need inspection", true, false},
                          {0.3f, "Damaged", true, true}};
    double now = 0;
    // The callback captures the local clock by reference, so the second added for each case
    // reaches the job before its update.
    job.set_time_callback([&now] { return now; });
    for (const Case& c : cases) {
        brakes.set_status(c.status);
        now += 1;
        job.update(1.0f);
        EXPECT_STREQ(job.get_status_string(), c.text) << c.status;
        EXPECT_EQ(job.is_available(), c.available) << c.status;
        EXPECT_EQ(job.is_urgent(), c.urgent) << c.status;
    }
}

TEST_F(BrakingSystemTest, BrakingRatioBySource)
{
    // This test never calls update(): the ratio is worked out from the host values and held
    // commands at the moment of the call.
    EXPECT_FLOAT_EQ(brakes.get_braking_ratio(), 0);
    sim.set_value(kLeft, 0.3);
    sim.set_value(kRight, 0.5);
    // The two sides are averaged: (0.3 + 0.5) / 2 = 0.4.
    EXPECT_FLOAT_EQ(brakes.get_braking_ratio(), 0.4f);
    sim.set_value(kLeft, 0.01);
    sim.set_value(kRight, 0.01);
    // A ratio of 0.01 on both sides counts as no braking, so slight pedal noise is not reported.
    EXPECT_FLOAT_EQ(brakes.get_braking_ratio(), 0);
    set_axis(JoystickAxis::left_toe_brake, 0.2f);
    set_axis(JoystickAxis::right_toe_brake, 0.6f);
    EXPECT_FLOAT_EQ(brakes.get_braking_ratio(), 0.4f);
    sim.set_value(kParking, 0.3);
    // The parking brake replaces the pedals' 0.4 even though it is lower, so the sources are
    // ranked and not compared for the largest.
    EXPECT_FLOAT_EQ(brakes.get_braking_ratio(), 0.3f);
    sim.fire(CommandId::flight_controls_right_brake, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(brakes.get_braking_ratio(), 0.5f);
    sim.fire(CommandId::flight_controls_brakes_max, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(brakes.get_braking_ratio(), 1);
    sim.fire(CommandId::flight_controls_brakes_regular, ISimAdapter::COMMAND_BEGIN);
    // No command has been ended, so the maximum is still held here; regular braking nevertheless
    // brings the ratio down to 0.5.
    EXPECT_FLOAT_EQ(brakes.get_braking_ratio(), 0.5f);
}

TEST_F(BrakingSystemTest, RegularBrakesWithoutDifferentialLeaveTheHostToBrake)
{
    // The handler lets the host carry out its own braking, so the system must not write any ratio
    // itself. It still reports 0.5, as other code may need to know that the brakes are on.
    EXPECT_EQ(sim.fire(CommandId::flight_controls_brakes_regular, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_CONTINUE_HOST);
    run(5);
    EXPECT_FLOAT_EQ(brakes.get_braking_ratio(), 0.5f);
    EXPECT_EQ(sim.write_count(kLeft), 0);
    EXPECT_EQ(sim.write_count(kRight), 0);
    EXPECT_EQ(sim.write_count(kParking), 0);
}

TEST_F(BrakingSystemTest, DifferentialRegularBrakesDriveTheParkingBrake)
{
    // Both passes must end at 0.33. Smoothing only changes the way there: 0.05 in the first 0.1 s
    // against the full value at once.
    for (bool smooth : {true, false}) {
        set_setting(SettingsId::automatic_differential_brakes, true);
        set_setting(SettingsId::smoothbrakes, smooth);
        sim.set_value(kParking, 0);
        // Handled here, unlike in the test above, because the host's own braking would compete
        // with the ratios the system now writes.
        EXPECT_EQ(sim.fire(CommandId::flight_controls_brakes_regular, ISimAdapter::COMMAND_BEGIN),
                  ISimAdapter::COMMAND_HANDLED);
        brakes.update(0.1f);
        EXPECT_FLOAT_EQ(sim.value(kParking), smooth ? 0.05f : 0.33f) << smooth;
        // At 0.05 an update, 0.33 takes seven updates, so ten more after the first leave room.
        run(10);
        EXPECT_NEAR(sim.value(kParking), 0.33, 1e-6) << smooth;
        // Rudder centred: no differential toe brakes.
        EXPECT_FLOAT_EQ(sim.value(kLeft), 0);
        EXPECT_FLOAT_EQ(sim.value(kRight), 0);
        EXPECT_EQ(sim.value(DataId::operation_override_override_gearbrake), 1);
        sim.fire(CommandId::flight_controls_brakes_regular, ISimAdapter::COMMAND_END);
        // Release is faster than application: two updates reach zero in both modes, while steps of
        // 0.05 would still leave 0.23.
        run(2);
        EXPECT_FLOAT_EQ(sim.value(kParking), 0) << smooth;
    }
    // Turning the setting off has to give the gear brakes back to the host on the next update, or
    // the override would stay in force.
    set_setting(SettingsId::automatic_differential_brakes, false);
    brakes.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_override_override_gearbrake), 0);
}

TEST_F(BrakingSystemTest, DifferentialTargetsFollowTheRudder)
{
    set_setting(SettingsId::automatic_differential_brakes, true);
    // Without smoothing the targets are reached in one update, so single frames can be checked
    // exactly.
    set_setting(SettingsId::smoothbrakes, false);
    sim.set_value(DataId::joystick_yoke_heading_ratio, -1);
    sim.fire(CommandId::flight_controls_brakes_max, ISimAdapter::COMMAND_BEGIN);
    brakes.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kLeft), 1);
    EXPECT_FLOAT_EQ(sim.value(kRight), 0);
    // The right side's own command lifts it.
    sim.fire(CommandId::flight_controls_right_brake, ISimAdapter::COMMAND_BEGIN);
    // The rudder is still fully left, so the right brake can only come from its own command, which
    // began before the maximum was released.
    sim.fire(CommandId::flight_controls_brakes_max, ISimAdapter::COMMAND_END);
    // The toe brakes wait while the parking brake is fully set, one frame here.
    brakes.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kParking), 0);
    brakes.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kRight), 1);
}

TEST_F(BrakingSystemTest, ToggleCommandAndHandle)
{
    EXPECT_EQ(sim.fire(CommandId::flight_controls_brakes_toggle_max, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_HANDLED);
    // The host value changes inside the command handler, with no update in between. The handle's
    // target follows at once, but the handle itself takes time.
    EXPECT_FLOAT_EQ(sim.value(kParking), 1);
    EXPECT_FLOAT_EQ(brakes.get_parking_brake_handle_target(), 1);
    run(2);
    // The handle travels 4 a second, or 0.4 in each update of 0.1 s, so two updates bring it to
    // 0.8.
    EXPECT_FLOAT_EQ(brakes.get_parking_brake_handle_ratio(), 0.8f);
    sim.fire(CommandId::flight_controls_brakes_toggle_max, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(sim.value(kParking), 0);

    struct Case {
        float parking, handle;
        int toggles;
    };
    // Moving the handle toggles the brake only when the two disagree clearly: 0.7 sets a released
    // brake and 0.1 releases a set one. At 0.3 neither state changes, so a handle resting there
    // does not flip the brake back and forth.
    const Case cases[] = {{0, 0.7f, 1}, {1, 0.1f, 1}, {0, 0.3f, 0}, {1, 0.3f, 0}};
    for (const Case& c : cases) {
        sim.set_value(kParking, c.parking);
        // Calls are counted per case, so those of the previous pass are cleared first.
        sim.clear_command_calls();
        brakes.set_parking_brake_handle_ratio(c.handle);
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::flight_controls_brakes_toggle_max),
                  c.toggles)
            << c.parking << " " << c.handle;
        EXPECT_FLOAT_EQ(brakes.get_parking_brake_handle_ratio(), c.handle);
    }
}

TEST_F(BrakingSystemTest, ToePedalsSendTheHandleBack)
{
    // 0.3 lies in the range that toggles nothing, so the parking brake stays off and only the
    // pedals act on the handle.
    brakes.set_parking_brake_handle_ratio(0.3f);
    set_axis(JoystickAxis::left_toe_brake, 0.2f);
    brakes.update(0.05f);
    EXPECT_FLOAT_EQ(brakes.get_parking_brake_handle_target(), 0);
    brakes.update(0.05f);
    // A step of 0.05 s moves the handle by 0.2. Only one such step shows after two updates, 0.3 -
    // 0.2 = 0.1, because the first update just changes the target.
    EXPECT_FLOAT_EQ(brakes.get_parking_brake_handle_ratio(), 0.1f);
}

TEST_F(BrakingSystemTest, HandleSoundOnlyWhileItMovesWithEnginesOff)
{
    brakes.update(0.1f);
    ZYRTest::FakeSound* handle = sounds.find("parking_brake.wav");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->equalizer, EQUALIZER_INTERNAL);
    EXPECT_FLOAT_EQ(handle->rolloff_start, 0.4f);
    sim.fire(CommandId::flight_controls_brakes_toggle_max, ISimAdapter::COMMAND_BEGIN);
    brakes.update(0.1f);
    EXPECT_TRUE(handle->playing);
    // At 0.4 an update the handle reaches its end within three updates, and the sound must stop
    // with it.
    run(5);
    EXPECT_FALSE(handle->playing);
    // The same handle movement is repeated in the other direction, now with an engine running, and
    // must stay silent.
    set_engine_running(true);
    sim.fire(CommandId::flight_controls_brakes_toggle_max, ISimAdapter::COMMAND_BEGIN);
    brakes.update(0.1f);
    EXPECT_FALSE(handle->playing);
}

TEST_F(BrakingSystemTest, CoefficientFromWearAndSpeed)
{
    brakes.set_status(0.5f);
    struct Case {
        float groundspeed, coeff;
    };
    // With status 0.5 the results fit 1 - 0.5 * min(speed / 10, 1): wear costs nothing at
    // standstill, a quarter at 5, and its full half from 10 upwards.
    const Case cases[] = {{0, 1}, {5, 0.75f}, {10, 0.5f}, {20, 0.5f}};
    for (const Case& c : cases) {
        sim.set_value(DataId::flightmodel_position_groundspeed, c.groundspeed);
        brakes.update(0.1f);
        EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_overflow_acf_brake_co), c.coeff) << c.groundspeed;
    }
    // High above the ground the coefficient is left alone.
    const int writes = sim.write_count(DataId::aircraft_overflow_acf_brake_co);
    sim.set_value(DataId::flightmodel_position_y_agl, 11);
    brakes.update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::aircraft_overflow_acf_brake_co), writes);
}

TEST_F(BrakingSystemTest, NegativeCoefficientTakesTheHostsOnce)
{
    // A negative coefficient asks for the host's own value. The host value is set after
    // construction and still used, so it is read during update() and not in the constructor. The
    // fixture's own brakes share this host but are never updated here, so they do not write to it.
    BrakingSystem host(sim, -1);
    sim.set_value(DataId::aircraft_overflow_acf_brake_co, 0.6);
    sim.set_value(DataId::flightmodel_position_groundspeed, 20);
    host.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_overflow_acf_brake_co), 0.6f);
    host.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_overflow_acf_brake_co), 0.6f);
}

TEST_F(BrakingSystemTest, FailingBrakesFailTheHostAndHoldNothing)
{
    LowStatusFailure worn(brakes, 0.1f);
    brakes.add_failure(worn);
    sim.set_value(kParking, 1);
    EXPECT_FLOAT_EQ(brakes.get_left_ground_locking_request_ratio(), 1);
    brakes.set_status(0.05f);
    // Lowering the status is not enough: the failure is found, and passed to the host, during
    // update().
    brakes.update(0.1f);
    ASSERT_TRUE(brakes.is_failing());
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_lbrakes), 6);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_rbrakes), 6);
    // The parking brake is still set to 1, so the drop to zero comes from the failure alone.
    EXPECT_FLOAT_EQ(brakes.get_left_ground_locking_request_ratio(), 0);
    EXPECT_FLOAT_EQ(brakes.get_right_ground_locking_request_ratio(), 0);
    // The overhaul clears both host failures itself, without waiting for an update.
    brakes.overhaul();
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_lbrakes), 0);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_rbrakes), 0);
}

TEST_F(BrakingSystemTest, DiscSoundsWhileBrakingOnTheGround)
{
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    // Only wheel 1 turns; together with full braking on the ground that is enough for the disc
    // sound.
    sim.set_value(DataId::flightmodel2_gear_tire_rotation_speed_rad_sec, 1, 100);
    sim.set_value(kLeft, 1);
    sim.set_value(kRight, 1);
    brakes.update(0.1f);
    ZYRTest::FakeSound* left = sounds.find("brakes_spinning.wav");
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->playing);
    EXPECT_FLOAT_EQ(left->pitch, 1.3f);
    // Pins the total number of sounds made, so adding or removing one in the braking system means
    // changing this figure.
    EXPECT_EQ(sounds.made.size(), 13u);
    sim.set_value(kLeft, 0);
    sim.set_value(kRight, 0);
    run(2);
    EXPECT_FALSE(left->playing);
    brakes.on_disable();
    EXPECT_FALSE(brakes.get_parking_brake_handle_ratio() > 0);
}

TEST_F(BrakingSystemTest, SavesAndLoadsParkingBrakeAndHandle)
{
    sim.set_value(kParking, 1);
    // A handle at 0.9 agrees with a set brake, so it causes no toggle and both values are saved as
    // they stand.
    brakes.set_parking_brake_handle_ratio(0.9f);
    DataContainer saved;
    brakes.save_state(saved);
    EXPECT_FLOAT_EQ(saved.get_float("system.brakes.parking"), 1);
    EXPECT_FLOAT_EQ(saved.get_float("system.brakes.parking_handle"), 0.9f);

    // A second host that has seen none of these values, so the parking ratio found on it can only
    // have been written by load_state().
    FakeSimAdapter other;
    BrakingSystem loaded(other, 1);
    loaded.load_state(saved);
    EXPECT_FLOAT_EQ(other.value(kParking), 1);
    EXPECT_FLOAT_EQ(loaded.get_parking_brake_handle_ratio(), 0.9f);
    DataContainer again;
    loaded.save_state(again);
    // Comparing the whole text also catches items that the checks above do not name.
    EXPECT_EQ(again.to_string(), saved.to_string());
}

TEST_F(BrakingSystemTest, BadStoredValuesKeepTheDefaults)
{
    // Covers both kinds of bad value: numbers that are not finite, and finite ones outside 0 to 1.
    for (const char* text : {"nan", "inf", "2", "-0.5"}) {
        DataContainer file;
        file.set_string("system.brakes.parking", text);
        file.set_string("system.brakes.parking_handle", text);
        logger.clear();
        FakeSimAdapter other;
        BrakingSystem loaded(other, 1);
        loaded.load_state(file);
        // A bad value is dropped and not clamped: the host gets no write at all, not even a
        // corrected one.
        EXPECT_EQ(other.write_count(kParking), 0) << text;
        EXPECT_FLOAT_EQ(loaded.get_parking_brake_handle_ratio(), 0) << text;
        // The trailing space keeps this search from also matching the line about the handle, whose
        // key starts with the same text.
        EXPECT_EQ(logger.count("system.brakes.parking "), 1) << text;
        EXPECT_EQ(logger.count("system.brakes.parking_handle"), 1) << text;
    }
}

TEST_F(BrakingSystemTest, BrakeHeatBuildsToItsLimitThenWears)
{
    // The arguments fit the figures below: a heat limit of 10, 1200 seconds for wear to use up the
    // whole status, and a heating rate of speed / 150, which is 30 / 150 = 0.2 a second.
    BrakingDamage damage(brakes, sim, 10, 1200, 150);
    sim.set_value(kParking, 1);
    sim.set_value(DataId::flightmodel2_gear_tire_rotation_speed_rad_sec, 1, 30);
    ASSERT_TRUE(brakes.is_running());
    // Full braking at 30 rad/s: 0.2 of heat a second, the limit after 50 s.
    for (int i = 0; i < 499; ++i) {
        damage.update(0.1f);
        EXPECT_DOUBLE_EQ(damage.get_value_diff(0.1f), 0.0);
    }
    // Two updates instead of one, so that rounding in the running sum cannot leave the heat just
    // short of 10.
    damage.update(0.1f);
    damage.update(0.1f);
    // Heat may pass the limit by at most one step of 0.02, plus a small allowance for rounding.
    EXPECT_LE(damage.get_heat(), 10.0f + 0.02f + 1e-4f);
    EXPECT_NEAR(damage.get_value_diff(1.0f), -1.0 / 1200, 1e-9);
    // The setting is read when the wear is asked for, so it takes effect without an update and the
    // heat is kept.
    set_setting(SettingsId::damages_on, false);
    EXPECT_DOUBLE_EQ(damage.get_value_diff(1.0f), 0.0);
    set_setting(SettingsId::damages_on, true);
    // Released: the heat falls 5 a second.
    const float heat = damage.get_heat();
    sim.set_value(kParking, 0);
    damage.update(1.0f);
    // About 10 falls to about 5, well above zero, so the full drop is visible; being under the
    // limit again ends the wear at once.
    EXPECT_FLOAT_EQ(damage.get_heat(), heat - 5);
    EXPECT_DOUBLE_EQ(damage.get_value_diff(1.0f), 0.0);
}
