/*
 * Checks how the wheel angle follows rudder, tiller, brakes and ground speed, and what reaches the
 * host's steering command and override. A test puts its inputs into the fake host, runs update()
 * in 0.1 s frames, then reads the angle from Steering or the command from the host. The fixture's
 * steering object keeps its angle between settle() calls, so the order of calls within a test
 * matters. Separate Steering objects are built where a start from zero or another set-up is
 * needed.
 */
#include <cmath>

#include "AirframeFixture.h"
#include "airframe/BrakingSystem.h"
#include "airframe/Steering.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

const DataId kCommand = DataId::flightmodel_parts_tire_steer_cmd;
const DataId kOverride = DataId::operation_override_override_wheel_steer;

class SteeringTest : public AirframeFixture
{
protected:
    SteeringTest()
    {
        steering.set_max_steer_deg(30);
        steering.set_steer_max_ratio_nobrakes(0.5f);
        steering.set_steer_max_speed_kts(20);
        steering.set_steer_opening_degsec(100);
        steering.set_steer_closing_degsec(100);
    }
    // Does not reset the wheel, so successive calls continue one movement. At the fixture's rates
    // the default five frames reach the final angle; tests that look at a single step pass 1.
    float settle(float groundspeed, float rudder, int frames = 5)
    {
        sim.set_value(DataId::flightmodel_position_groundspeed, groundspeed);
        sim.set_value(DataId::cockpit2_controls_yoke_heading_ratio, rudder);
        for (int i = 0; i < frames; ++i) {
            steering.update(0.1f);
        }
        return steering.get_wheel_angle();
    }

    // Steering is built on the brakes, so they have to be declared first.
    BrakingSystem brakes{sim, 1};
    Steering steering{sim, brakes};
};

} // namespace

TEST_F(SteeringTest, AuthorityWithAndWithoutBrakes)
{
    struct Case {
        float parking, groundspeed, rudder, angle;
    };
    // The angle is maximum x brake share x (1 - speed / 20). The share runs from 0.5 without
    // brakes to 1 at a brake ratio of 0.5, so a ratio of 0.25 gives 0.75 and 30 x 0.75 x 0.95 =
    // 21.375. The last row is 30 x 0.5 x 0.5 = 7.5.
    const Case cases[] = {
        {0, 1, 1, 14.25f},   // half the angle without brakes, less a little for the speed
        {0.5f, 1, 1, 28.5f}, // braking 0.5 or more gives the full angle
        {0.25f, 1, -1, -21.375f},
        {0, 10, 1, 7.5f},
    };
    for (const Case& c : cases) {
        // A new object per row starts at angle zero, so no row depends on the one before.
        Steering fresh(sim, brakes);
        fresh.set_max_steer_deg(30);
        fresh.set_steer_max_ratio_nobrakes(0.5f);
        fresh.set_steer_max_speed_kts(20);
        fresh.set_steer_opening_degsec(100);
        // Setting the host value is enough; the brakes need no update() of their own for the
        // steering to see it.
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, c.parking);
        sim.set_value(DataId::flightmodel_position_groundspeed, c.groundspeed);
        sim.set_value(DataId::cockpit2_controls_yoke_heading_ratio, c.rudder);
        fresh.update(0.1f);
        EXPECT_FLOAT_EQ(fresh.get_wheel_angle(), c.angle) << c.parking << " " << c.groundspeed;
    }
}

TEST_F(SteeringTest, AtRestTheWheelStaysAndAboveTheSpeedItCentres)
{
    EXPECT_FLOAT_EQ(settle(0, 1), 0);
    const float turned = settle(1, 1);
    EXPECT_GT(turned, 0);
    // Full opposite rudder at a standstill must leave the angle from the previous line untouched.
    EXPECT_FLOAT_EQ(settle(0, -1), turned);
    steering.set_steer_closing_degsec(1);
    // A speed of 25 is above the limit of 20, so the target is zero. With the closing rate at 1
    // the first update takes 14.25 to 13.25, and 50 more are enough to reach the centre.
    EXPECT_FLOAT_EQ(settle(25, 1, 1), turned - 1);
    EXPECT_FLOAT_EQ(settle(25, 1, 50), 0);
}

TEST_F(SteeringTest, WritesTheOverrideOnlyWithAdvancedSteering)
{
    settle(1, 1, 1);
    EXPECT_EQ(sim.value(kOverride), 1);
    EXPECT_FLOAT_EQ(sim.value(kCommand, 0), steering.get_wheel_angle());
    EXPECT_EQ(sim.value(DataId::cockpit2_controls_nosewheel_steer_on), 1);
    set_setting(SettingsId::advancedsteering, false);
    const int commands = sim.write_count(kCommand);
    settle(1, 1, 3);
    EXPECT_EQ(sim.value(kOverride), 0);
    // One write switched the override on and one switched it off; the remaining frames with the
    // setting off do not repeat it.
    EXPECT_EQ(sim.write_count(kOverride), 2);
    EXPECT_EQ(sim.write_count(kCommand), commands);
}

TEST_F(SteeringTest, TailDraggerTurnsTheOtherWay)
{
    const float nose = settle(1, 1, 1);
    Steering tail(sim, brakes);
    tail.set_max_steer_deg(30);
    tail.set_steer_max_ratio_nobrakes(0.5f);
    tail.set_steer_max_speed_kts(20);
    tail.set_steer_opening_degsec(100);
    tail.set_tail_dragger(true);
    // The host still holds the speed and rudder from settle(), so both objects see the same input.
    tail.update(0.1f);
    EXPECT_FLOAT_EQ(tail.get_wheel_angle(), -nose);
}

TEST_F(SteeringTest, NoSteeringAngleOrSpeedWritesZero)
{
    steering.set_steer_max_speed_kts(0);
    settle(1, 1, 3);
    EXPECT_FLOAT_EQ(sim.value(kCommand, 0), 0);

    // No nose-wheel steering on the host.
    Steering none(sim, brakes);
    none.on_enable();
    none.update(0.1f);
    EXPECT_FLOAT_EQ(none.get_wheel_angle(), 0);
    EXPECT_FLOAT_EQ(sim.value(kCommand, 0), 0);

    // A maximum left at 0 takes the host's at enable.
    sim.set_value(DataId::aircraft_gear_acf_nw_steerdeg1, 40);
    Steering from_host(sim, brakes);
    from_host.set_steer_opening_degsec(100);
    from_host.on_enable();
    from_host.update(0.1f);
    // This is 36 x 29 / 30 = 34.8: with no setter called for them, the unbraked share is 0.9 and
    // the speed limit 30.
    EXPECT_FLOAT_EQ(from_host.get_wheel_angle(), 40 * 0.9f * (1 - 1 / 30.0f));
}

TEST_F(SteeringTest, TowingWritesTheTowBarAngle)
{
    steering.start_towing();
    steering.set_towing_steering_degrees(-12);
    // The tow bar angle has to reach the host even with the setting off, which otherwise clears
    // the override.
    set_setting(SettingsId::advancedsteering, false);
    steering.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kCommand, 0), -12);
    EXPECT_EQ(sim.value(kOverride), 1);
    steering.end_towing();
    EXPECT_EQ(sim.value(kOverride), 0);
    steering.on_disable();
    EXPECT_EQ(sim.value(kOverride), 0);
}

TEST_F(SteeringTest, TillerUntilTheRudderMoves)
{
    set_axis(JoystickAxis::nosewheel_tiller, -1);
    EXPECT_LT(settle(1, 0, 1), 0);
    // A moved rudder takes over for as long as it moves; then the tiller again.
    EXPECT_GT(settle(1, 1, 1), 0);
    // The rudder is still at 1 but has not changed since the last frame, so the tiller's direction
    // wins again.
    EXPECT_LT(settle(1, 1, 1), 0);
}

// Two seconds of a ground speed that is not a number keep the last angle, and the
// wheel steers on from it afterwards; with a brake ratio that is not a number it steers unbraked.
TEST_F(SteeringTest, HostValuesThatAreNotNumbersKeepTheAngleFinite)
{
    // The slower rate keeps the first update short of the full 14.25, which leaves room for the
    // larger angle expected after the bad speed.
    steering.set_steer_opening_degsec(10);
    const float turned = settle(1, 1, 1);
    ASSERT_GT(turned, 0.0f);
    sim.set_value(DataId::flightmodel_position_groundspeed, NAN);
    for (int frame = 0; frame < 20; ++frame) {
        steering.update(0.1f);
        EXPECT_FLOAT_EQ(steering.get_wheel_angle(), turned);
    }
    EXPECT_GT(settle(1, 1, 1), turned);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, NAN);
    EXPECT_FLOAT_EQ(settle(1, 1, 100), 14.25f);
    EXPECT_TRUE(sim.non_finite_writes().empty());
}
