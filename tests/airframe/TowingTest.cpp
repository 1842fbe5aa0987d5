/*
 * Checks towing from the toggle command to the forces and angles that reach the host. Towing reads
 * the pitch and roll axes, pushes on the aircraft through the host's axial force and hands its
 * steering angle to Steering, which writes it out. Brakes, tie-downs, chocks and the preheater are
 * registered by reference and can stop the pull without ending the tow. The last test leaves
 * Towing aside and lets a ground locker hold the same aircraft against its propeller.
 */
#include <cmath>
#include <string>

#include "AirframeFixture.h"
#include "airframe/BrakingSystem.h"
#include "airframe/GroundLocker.h"
#include "airframe/Steering.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "airframe/Towing.h"
#include "economy/TowingMenuAction.h"
#include "core/IMessenger.h"
#include "core/LoggedNoticeBox.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

const DataId kAxial = DataId::flightmodel_forces_faxil_plug_acf;

// Stands in for a preheater that locks both sides of the aircraft while it is shown, so a test can
// add and remove that blocker by itself.
class FixedRequest : public IGroundLockingRequest
{
public:
    float get_right_ground_locking_request_ratio() const override { return shown ? 1.0f : 0.0f; }
    float get_left_ground_locking_request_ratio() const override { return shown ? 1.0f : 0.0f; }
    bool shown = false;
};

// A parked single on the ground with the reference single's towing set-up.
class TowingTest : public AirframeFixture
{
protected:
    TowingTest()
    {
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        towing.set_towing_camera_position(0, 0.202f, -4, 180, -0.41f, 0);
        towing.set_steering_camera_range_coeff(0.5f);
        towing.set_max_pull_force(2500);
        towing.set_steering(steering);
        towing.set_max_steer_deg(35);
        towing.add_brakingsystem_reference(brakes);
        towing.add_tiedown_reference(rope);
        towing.add_tire_reference(left);
        towing.add_tire_reference(right);
        towing.add_preheater_reference(preheater);
        // Whatever would block a tow is removed here, so a test starts free to move and puts back
        // the blocker it needs.
        rope.set_enabled(false);
        left.set_chock_visible(false);
        right.set_chock_visible(false);
    }
    // Gives an empty string when there is no message, so tests can compare it directly.
    std::string message() const
    {
        char buffer[IMessenger::BUFFER_SIZE] = "";
        return towing.get_message(buffer) > 0 ? buffer : "";
    }
    float pulled(float axis, float groundspeed)
    {
        set_axis(JoystickAxis::pitch, axis);
        sim.set_value(DataId::flightmodel_position_groundspeed, groundspeed);
        // Cleared before the update, so the value returned comes from this update and not from an
        // earlier one.
        sim.set_value(kAxial, 0);
        towing.update(0.1f);
        return static_cast<float>(sim.value(kAxial));
    }

    // The members below are built from the brakes or registered with towing, which is declared
    // last and so is destroyed first.
    BrakingSystem brakes{sim, 1};
    Steering steering{sim, brakes};
    TieDown rope{sim, 0, 0, 1};
    Tire left{sim, TIRE_LEFT, DataId::operation_failures_rel_tire2, 1, true};
    Tire right{sim, TIRE_RIGHT, DataId::operation_failures_rel_tire3, 2, true};
    FixedRequest preheater;
    Towing towing{sim};
};

} // namespace

TEST_F(TowingTest, RefusedUnlessOnTheGroundWithEnginesOff)
{
    // The action is what connects the toggle command to towing; without it the fired commands
    // would not get there.
    TowingMenuAction action(sim, towing);
    EXPECT_TRUE(action.controls_camera());
    const LoggedNoticeBox* box = nullptr;
    towing.set_notice_box_factory([&box] {
        auto made = std::make_unique<LoggedNoticeBox>();
        // The caller of the factory owns the box. This pointer is only for looking at it while it
        // is alive.
        box = made.get();
        return made;
    });
    set_engine_running(true);
    sim.fire(CommandId::towing_toggle, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FALSE(towing.is_towing());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_shown());
    EXPECT_EQ(box->get_lines(),
              std::vector<std::string>{"You can tow the airplane only when it is on the ground with engines off."});
    set_engine_running(false);
    // The engines are off now, so it is the movement alone that leads to the second refusal.
    sim.set_value(DataId::flightmodel_position_groundspeed, 3);
    // A refused toggle still counts as handled.
    EXPECT_EQ(sim.fire(CommandId::towing_toggle, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_FALSE(towing.is_towing());
    EXPECT_EQ(logger.count("Towing refused"), 2);

    sim.set_value(DataId::flightmodel_position_groundspeed, 0);
    sim.fire(CommandId::towing_toggle, ISimAdapter::COMMAND_BEGIN);
    EXPECT_TRUE(towing.is_towing());
    EXPECT_TRUE(steering.is_towing());
    EXPECT_TRUE(camera.control);
    EXPECT_EQ(sim.value(DataId::operation_override_override_joystick_pitch), 1);
    EXPECT_EQ(sim.value(DataId::operation_override_override_joystick_roll), 1);
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::view_3d_cockpit_cmnd_look), 1);
    // Starting again during a tow succeeds, in contrast to the refusals above.
    EXPECT_TRUE(towing.start_towing());

    // The same command ends the tow and must give back what it took: camera, steering and joystick
    // axes.
    sim.fire(CommandId::towing_toggle, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FALSE(towing.is_towing());
    EXPECT_FALSE(steering.is_towing());
    EXPECT_FALSE(camera.control);
    EXPECT_EQ(sim.value(DataId::operation_override_override_joystick_pitch), 0);
}

TEST_F(TowingTest, WithoutACameraPositionItCannotStart)
{
    Towing bare(sim);
    EXPECT_FALSE(bare.start_towing());
    EXPECT_FALSE(bare.start_towing());
    EXPECT_FALSE(bare.is_towing());
    // Two failed starts, but one line in the log, so repeated attempts do not fill it.
    EXPECT_EQ(logger.count("no towing camera position"), 1);
    EXPECT_TRUE(bare.get_hotspot_positions_list().empty());
    EXPECT_EQ(towing.get_hotspot_positions_list().size(), 1u);
}

TEST_F(TowingTest, InVrWithVrWalkaroundTheCameraIsNeverTaken)
{
    sim.set_value(DataId::graphics_vr_enabled, 1);
    ASSERT_TRUE(towing.start_towing());
    towing.update(0.1f);
    towing.end_towing();
    EXPECT_FALSE(camera.control);
    // A second start shows that ending the first tow did not leave the camera to be taken next
    // time.
    EXPECT_TRUE(towing.start_towing());
    EXPECT_FALSE(camera.control);
}

TEST_F(TowingTest, PullForce)
{
    ASSERT_TRUE(towing.start_towing());
    // The force is opposite in sign to the axis: 0.3 gives 0.15 of the maximum, or -375.
    EXPECT_FLOAT_EQ(pulled(0.3f, 0), -0.15f * 2500);
    EXPECT_FLOAT_EQ(pulled(-0.3f, 0), 0.15f * 2500);
    // At the target speed the force stays as it was.
    const float held = pulled(-1, 0.5f);
    // Below the target speed the force grows with the update, past the 375 from before. Above the
    // target, at 2.5, it is reduced again.
    EXPECT_GT(held, 0.15f * 2500);
    EXPECT_FLOAT_EQ(pulled(-1, 1.5f), held);
    EXPECT_LT(pulled(-1, 2.5f), held);
    for (int i = 0; i < 50; ++i) {
        pulled(1, 0);
    }
    // The force builds up over the updates, and the maximum of 2500 limits it.
    EXPECT_FLOAT_EQ(pulled(1, 0), -2500);
}

TEST_F(TowingTest, SteeringAndCamera)
{
    ASSERT_TRUE(towing.start_towing());
    set_axis(JoystickAxis::roll, 1);
    // The bar turns gradually; these 20 s let it reach its limit of 35. Full positive roll gives
    // the negative end.
    for (int i = 0; i < 200; ++i) {
        towing.update(0.1f);
    }
    EXPECT_NEAR(towing.get_steering_angle(), -35, 0.01);
    // Towing does not write the wheel command itself here; Steering passes the tow bar angle on in
    // its own update.
    steering.update(0.1f);
    EXPECT_NEAR(sim.value(DataId::flightmodel_parts_tire_steer_cmd, 0), -35, 0.01);
    Towing inverted(sim);
    inverted.set_towing_camera_position(0, 0, -4, 180, 0, 0);
    inverted.set_steering(steering);
    inverted.set_max_steer_deg(35);
    // Turns the sign round for the same axis, which is still held at 1, so the result is +35.
    inverted.set_inversion(true);
    ASSERT_TRUE(inverted.start_towing());
    for (int i = 0; i < 200; ++i) {
        inverted.update(0.1f);
    }
    EXPECT_NEAR(inverted.get_steering_angle(), 35, 0.01);
}

TEST_F(TowingTest, BlockersStopTheTowAndAreNamed)
{
    ASSERT_TRUE(towing.start_towing());
    EXPECT_EQ(message(), "Use the pitch and roll axis of your joystick to move the airplane around.");
    EXPECT_EQ(towing.get_message_type(), 0);

    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0.05);
    // Even this light braking stops the pull, but it is too little for the warning; at 0.2 the
    // warning appears.
    EXPECT_FLOAT_EQ(pulled(0.3f, 0), 0);
    EXPECT_EQ(message(), "Use the pitch and roll axis of your joystick to move the airplane around.");
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0.2);
    EXPECT_EQ(message(), "WARNING: You must disable the brakes before being able to tow the aircraft.");

    rope.set_enabled(true);
    left.set_chock_visible(true);
    // The brakes are still at 0.2 but are not named: once other blockers are present, the message
    // lists those instead.
    EXPECT_EQ(message(),
              "WARNING: You must disable the tiedowns and the chocks before being able to tow the aircraft.");
    preheater.shown = true;
    EXPECT_EQ(message(),
              "WARNING: You must disable the tiedowns and the chocks and the preheaters before being able to tow the "
              "aircraft.");
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0);
    rope.set_enabled(false);
    left.set_chock_visible(false);
    EXPECT_FLOAT_EQ(pulled(0.3f, 0), 0);
    // A blocker takes away the force but leaves the tow active, so it goes on as soon as the way
    // is free.
    EXPECT_TRUE(towing.is_towing());
    preheater.shown = false;
    // The same -375 as on a first pull, so no force was built up while the aircraft was blocked.
    EXPECT_FLOAT_EQ(pulled(0.3f, 0), -0.15f * 2500);
    towing.end_towing();
    EXPECT_EQ(message(), "");
}

// Full power against the parking brake and chocks: the locker cancels the
// thrust; released, the thrust is left to roll the aircraft.
TEST_F(TowingTest, ParkingBrakeAndChocksHoldFullPower)
{
    GroundLocker locker(sim);
    locker.add_locking_request(brakes);
    locker.add_locking_request(left);
    locker.add_locking_request(right);
    sim.set_value(DataId::flightmodel_forces_faxil_prop, 2200);
    sim.set_value(DataId::flightmodel_forces_faxil_aero, -40);
    sim.set_value(DataId::flightmodel_forces_faxil_gear, 0);
    auto net = [&] {
        // The locker's force stays in the host until it is replaced, so it is cleared to measure
        // this frame alone.
        sim.set_value(kAxial, 0);
        // The brakes go first so that the locker works with their state from this frame.
        brakes.update(0.1f);
        locker.update(0.1f);
        return sim.value(kAxial) + sim.value(DataId::flightmodel_forces_faxil_prop) +
            sim.value(DataId::flightmodel_forces_faxil_aero);
    };
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1);
    left.set_chock_visible(true);
    right.set_chock_visible(true);
    // Propeller and drag leave 2200 - 40 = 2160, so the locker has to supply -2160.
    EXPECT_NEAR(net(), 0, 1e-3);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0);
    // With the brake released, the chocks on both sides hold the full thrust by themselves.
    EXPECT_NEAR(net(), 0, 1e-3);
    left.set_chock_visible(false);
    right.set_chock_visible(false);
    EXPECT_NEAR(net(), 2160, 1e-3);
}
