/*
 * Checks the parts that correct the host's forces, moments and coefficients, frame by frame. A
 * test sets speed, height, angle or wind, runs update and compares the target with a number worked
 * out from a table of points. Several parts add to what the host already holds, so the target is
 * usually written again before a frame; where it isn't, the earlier result is meant to remain.
 * Write counts separate a part that adds zero from one that doesn't act.
 */
#include <cmath>

#include "AirframeFixture.h"
#include "airframe/AirfoilParameter.h"
#include "airframe/ControlAuthority.h"
#include "airframe/FlapsGearRatioProvider.h"
#include "airframe/GroundWindEffectAutoFix.h"
#include "airframe/GroundWindEffectFix.h"
#include "airframe/PolynomialDragCoefficient.h"
#include "airframe/ReplacementDragSystem.h"
#include "airframe/StallBuffeting.h"
#include "helpers/Helpers.h"
#include "core/RatioProvider.h"
#include "core/ValueProvider.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

const DataId kYaw = DataId::flightmodel_forces_n_plug_acf;
const DataId kPitch = DataId::flightmodel_forces_m_plug_acf;
// Like the pitch item, this one is checked as a sum with the value the host held before the frame.
const DataId kNormal = DataId::flightmodel_forces_fnrml_plug_acf;
const DataId kCd = DataId::aircraft_bodies_acf_fuse_cd;

class FlightModelTest : public AirframeFixture
{
protected:
    // At 60 the parts with a minimum airspeed act without more setup; the airspeed of 19 used
    // further down is too slow for them.
    FlightModelTest() { sim.set_value(DataId::flightmodel_position_indicated_airspeed, 60); }
};

} // namespace

// Reference 5 gives 500 in the table, the ratio provider halves it to 250, and this is added to
// the 100 already there.
TEST_F(FlightModelTest, AirfoilParameterAddsInsideItsWindow)
{
    ValueProvider aoa(5);
    RatioProvider half;
    half.set_ratio(0.5f);
    AirfoilParameter moment(sim, aoa, kPitch, {{0, 0}, {10, 1000}});
    moment.add_ratioprovider(half);
    moment.set_max_agl_ft(1000);
    sim.set_value(kPitch, 100);
    sim.set_value(DataId::flightmodel_position_y_agl, 0);
    moment.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kPitch), 100 + 250);
    // Half way up the window, half the effect; at its top nothing, yet still active.
    sim.set_value(kPitch, 0);
    // The host's height is in metres and the window in feet, hence the conversion. At 500 of 1000
    // ft the 250 shrinks to 125.
    sim.set_value(DataId::flightmodel_position_y_agl, Helpers::ft_to_m(500));
    moment.update(0.1f);
    EXPECT_NEAR(sim.value(kPitch), 125, 1e-3);
    sim.set_value(DataId::flightmodel_position_y_agl, Helpers::ft_to_m(1000));
    // The target keeps the 125 of the previous frame. At exactly 1000 ft a zero is added, which
    // shows as one more write; at 1001 ft there is no write at all.
    const int writes = sim.write_count(kPitch);
    moment.update(0.1f);
    EXPECT_EQ(sim.write_count(kPitch), writes + 1);
    EXPECT_NEAR(sim.value(kPitch), 125, 1e-3);
    sim.set_value(DataId::flightmodel_position_y_agl, Helpers::ft_to_m(1001));
    moment.update(0.1f);
    EXPECT_EQ(sim.write_count(kPitch), writes + 1);
}

// A height, speed or reference that is not a number adds nothing; a damaged force
// item takes this part's force alone.
TEST_F(FlightModelTest, AirfoilParameterAddsOnlyFiniteForces)
{
    ValueProvider aoa(5);
    AirfoilParameter moment(sim, aoa, kPitch, {{0, 0}, {10, 1000}});
    moment.set_max_agl_ft(1000);
    // With good input the result would be 100 + 500 = 600. A bad height or speed leaves the 100,
    // and a bad force item is replaced, leaving 500.
    struct Case {
        DataId item;
        double value;
        double force; // what the host holds after the frame
    };
    const Case cases[] = {
        {DataId::flightmodel_position_y_agl, NAN, 100},
        {DataId::flightmodel_position_indicated_airspeed, NAN, 100},
        {DataId::flightmodel_position_y_agl, HUGE_VAL, 100},
        {kPitch, NAN, 500},
        {kPitch, HUGE_VAL, 500},
    };
    for (const Case& c : cases) {
        sim.set_value(DataId::flightmodel_position_y_agl, 0);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, 50);
        sim.set_value(kPitch, 100);
        // The bad value has to be written last, or the good defaults above would overwrite it.
        sim.set_value(c.item, c.value);
        moment.update(0.1f);
        EXPECT_EQ(sim.value(kPitch), c.force) << static_cast<int>(c.item) << " " << c.value;
    }
    // Height and airspeed are still good from the last case, so the reference is the one bad input
    // here.
    aoa.set_value(NAN);
    sim.set_value(kPitch, 100);
    moment.update(0.1f);
    EXPECT_EQ(sim.value(kPitch), 100);
    EXPECT_TRUE(sim.non_finite_writes().empty());
}

// Reference 100 gives 1 in the table. This target is replaced, not added to: the 7 becomes 1 and
// not 8.
TEST_F(FlightModelTest, AirfoilParameterOverwritesOtherTargetsAndKeepsItsAirspeedWindow)
{
    sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, 100);
    AirfoilParameter taxi(sim, DataId::flightmodel_engine_engn_tacrad, DataId::aircraft_overflow_acf_brake_co,
                          {{0, 0}, {200, 2}});
    taxi.set_simvar_index(0);
    // With the linear effect off, height doesn't scale the result, so none is set here.
    taxi.set_linear_effect_agl(false);
    taxi.set_debug("taxi");
    sim.set_value(DataId::aircraft_overflow_acf_brake_co, 7);
    taxi.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_overflow_acf_brake_co), 1);
    EXPECT_TRUE(logger.contains("taxi: Ref=100 Force=1"));
    sim.set_value(DataId::aircraft_overflow_acf_brake_co, 7);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 19);
    taxi.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_overflow_acf_brake_co), 7);
    // The lower minimum lets an airspeed of 19 through, so the 7 that remains is due to the
    // setting, which has to be switched on first.
    taxi.set_min_ias(-10);
    taxi.set_control_setting(SettingsId::correct_roll);
    taxi.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_overflow_acf_brake_co), 7);
    set_setting(SettingsId::correct_roll, true);
    taxi.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_overflow_acf_brake_co), 1);
}

// The fixture's airspeed of 60 gives 120 in the table, and a control at 0.5 makes that 60, added
// to the 10 in the host.
TEST_F(FlightModelTest, ControlAuthorityAddsTheScaledControl)
{
    ControlAuthority authority(sim, DataId::cockpit2_controls_yoke_pitch_ratio, kPitch, {{0, 0}, {100, 200}});
    authority.set_min_agl_ft(100);
    sim.set_value(DataId::cockpit2_controls_yoke_pitch_ratio, 0.5);
    sim.set_value(kPitch, 10);
    // The limit is in feet, the height in metres: 30 m is about 98 ft and too low, 31 m is about
    // 102 ft and high enough.
    sim.set_value(DataId::flightmodel_position_y_agl, 30);
    authority.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kPitch), 10);
    sim.set_value(DataId::flightmodel_position_y_agl, 31);
    authority.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kPitch), 10 + 60);
}

TEST_F(FlightModelTest, GroundWindTurnsARollingAircraft)
{
    GroundWindEffectFix fix(sim);
    for (const Point& p : Points{{0, 0}, {45, 100}, {90, 110}, {180, 0}}) {
        fix.add_pair(static_cast<int>(p.x), p.y);
    }
    // A second pair for the same angle must be ignored; if it replaced the first, the 45 degree
    // cases would give 9990 instead of 1000.
    fix.add_pair(45, 999);
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_value(DataId::flightmodel_position_groundspeed, 3);
    sim.set_value(DataId::cockpit2_gauges_indicators_wind_speed_kts, 10);
    sim.set_value(DataId::cockpit2_gauges_indicators_wind_heading_deg_mag, 100);
    struct Case {
        float heading;
        float moment;
    };
    // The moment is the table value at the angle between heading and wind, times the wind of 10,
    // signed by side. Heading 235 is 135 degrees off, halfway from 110 to 0, so 55 * 10 = 550.
    // Heading 55 is 45 degrees off on the other side, so -1000.
    const Case cases[] = {{145, 1000}, {55, -1000}, {235, 550}, {100, 0}, {280, 0}};
    float clock = 1;
    for (const Case& c : cases) {
        sim.set_value(kYaw, 0);
        sim.set_value(DataId::flightmodel_position_psi, c.heading);
        // The time has to advance for each case, because a repeated time brings no correction.
        sim.set_value(DataId::time_zulu_time_sec, clock++);
        fix.update(0.1f);
        EXPECT_NEAR(sim.value(kYaw), c.moment, 1e-3) << c.heading;
    }
    // The same simulation time again: no second correction.
    sim.set_value(kYaw, 0);
    sim.set_value(DataId::flightmodel_position_psi, 145);
    fix.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kYaw), 0);
    // Standing still, or the parking brake set: none.
    sim.set_value(DataId::time_zulu_time_sec, clock++);
    sim.set_value(DataId::flightmodel_position_groundspeed, 0.05);
    fix.update(0.1f);
    sim.set_value(DataId::flightmodel_position_groundspeed, 3);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1);
    fix.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kYaw), 0);
    // Only a full brake holds the aircraft: released or partly set, the wind acts.
    for (const float brake : {0.0f, 0.5f, 0.99f}) {
        sim.set_value(kYaw, 0);
        sim.set_value(DataId::time_zulu_time_sec, clock++);
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, brake);
        fix.update(0.1f);
        EXPECT_NEAR(sim.value(kYaw), 1000, 1e-3) << "brake " << brake;
    }

    // The last brake case left 1000 in the yaw moment. It has to be cleared even while the host is
    // paused.
    GroundWindEffectAutoFix cleaner(sim);
    sim.set_paused(true);
    cleaner.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kYaw), 0);
}

// At 100 knots the tables give 0.03 for 2000 ft and 0.05 for 6000 ft, so 4000 ft gets 0.04. Below
// and above the two altitudes the nearer table is held, not extended.
TEST_F(FlightModelTest, DragBlendsBetweenAltitudes)
{
    PolynomialDragCoefficient cd(sim);
    cd.add_linear_interpolation(2000, {{0, 0.02f}, {200, 0.04f}});
    cd.add_linear_interpolation(6000, {{0, 0.04f}, {200, 0.06f}});
    struct Case {
        float feet, value;
    };
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 100);
    for (const Case& c : {Case{4000, 0.04f}, Case{0, 0.03f}, Case{8000, 0.05f}}) {
        sim.set_value(DataId::flightmodel_position_elevation, c.feet / 3.2808399);
        cd.update(0.1f);
        EXPECT_NEAR(cd.get_valueprovider_value(), c.value, 1e-6) << c.feet;
    }
    ReplacementDragSystem drag(sim);
    drag.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kCd), 0);
    ValueProvider cowl(0.01f);
    // The coefficient still holds 0.05 from the 8000 ft case, and the other provider adds 0.01.
    // Reordering the cases above would change this sum.
    drag.add_drag_provider(cd);
    drag.add_drag_provider(cowl);
    drag.update(0.1f);
    EXPECT_NEAR(sim.value(kCd), 0.06, 1e-6);
}

TEST_F(FlightModelTest, DragPolynomialHeldOutsideItsRangeAndBadBlendsKept)
{
    PolynomialDragCoefficient cd(sim);
    // The polynomial is 0 + 0.001 * airspeed for 87 to 115. An airspeed of 60 is raised to 87,
    // which gives 0.087 rather than 0.060.
    cd.add_polynomial_coefficients(2000, 87, 115, {0.0, 0.001});
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 60);
    cd.update(0.1f);
    EXPECT_FLOAT_EQ(cd.get_valueprovider_value(), 0.087f);

    PolynomialDragCoefficient odd(sim);
    RatioProvider factor;
    // A factor above 1 isn't cut down: -2000 * 2 = -4000. Both tables are flat and equal, so the
    // result has to be the same below the lower altitude and halfway between the two.
    factor.set_ratio(2);
    odd.add_ratio_provider(factor);
    odd.add_linear_interpolation(2000, {{0, -2000}, {100, -2000}});
    odd.add_linear_interpolation(6000, {{0, -2000}, {100, -2000}});
    sim.set_value(DataId::flightmodel_position_elevation, 0);
    odd.update(0.1f);
    EXPECT_FLOAT_EQ(odd.get_valueprovider_value(), -4000);
    sim.set_value(DataId::flightmodel_position_elevation, 4000 / 3.2808399);
    odd.update(0.1f);
    EXPECT_FLOAT_EQ(odd.get_valueprovider_value(), -4000);

    FlapsGearRatioProvider gear_flaps(sim, 0.5f, 2);
    // The host's gear deployment is an array: the first gear's counts.
    sim.set_value(DataId::aircraft_parts_acf_gear_deploy, 0, 1);
    sim.set_value(DataId::aircraft_parts_acf_gear_deploy, 1, 0.25);
    sim.set_value(DataId::flightmodel2_controls_flap_handle_deploy_ratio, 0.5);
    EXPECT_FLOAT_EQ(gear_flaps.get_ratioprovider_value(), 1.5f);
}

// One condition is broken at a time: too low at 4 m, an angle equal to the limit of 10, then the
// external view. Each must leave the force unwritten, so the first write comes when all of them
// are met.
TEST_F(FlightModelTest, StallBuffetOnlyWhenStalledAloftInTheCockpit)
{
    StallBuffeting buffet(sim, 10, 1000, 32.5f);
    sim.set_value(DataId::flightmodel2_misc_aoa_angle_degrees, 12);
    sim.set_value(DataId::flightmodel_position_y_agl, 4);
    buffet.update(0.1f);
    EXPECT_EQ(sim.write_count(kNormal), 0);
    sim.set_value(DataId::flightmodel_position_y_agl, 100);
    sim.set_value(DataId::flightmodel2_misc_aoa_angle_degrees, 10);
    buffet.update(0.1f);
    EXPECT_EQ(sim.write_count(kNormal), 0);
    sim.set_value(DataId::flightmodel2_misc_aoa_angle_degrees, 12);
    sim.set_value(DataId::graphics_view_view_is_external, 1);
    buffet.update(0.1f);
    EXPECT_EQ(sim.write_count(kNormal), 0);
    sim.set_value(DataId::graphics_view_view_is_external, 0);
    // The phase comes from the host's elapsed time, not from the 0.1 passed to update. 32.5 * 0.05
    // is 1.625 rad, whose sine is about 0.9985, so the force becomes about 1008.5.
    sim.set_elapsed_time(0.05);
    sim.set_value(kNormal, 10);
    buffet.update(0.1f);
    EXPECT_NEAR(sim.value(kNormal), 10 + 1000 * std::sin(32.5 * 0.05), 1e-2);
    ZYRTest::FakeSound* sound = sounds.find("stall_buffet.wav");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->playing && sound->looping);
    // The looping sound doesn't end by itself, so a paused frame has to stop it.
    sim.set_paused(true);
    buffet.update(0.1f);
    EXPECT_FALSE(sound->playing);
}
