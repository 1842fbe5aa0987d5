/*
 * Checks the corrections and needle movements of the flight instruments against values written to
 * a simulated host. Airspeed, altitude and vertical speed are worked out when they are read,
 * without an update, and depend on how far the alternate static source is open. The G meter and
 * the flaps needle move in update, where the chronometer crown also plays its click. The G meter
 * and the crown are also saved and loaded into a second instance through the fixture's state.
 */
#include <gtest/gtest.h>

#include "AvionicsFixture.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/AltimeterIndicator.h"
#include "avionics/ChronoCrown.h"
#include "avionics/FlapsIndicator.h"
#include "avionics/GMeter.h"
#include "avionics/MaxValueIndicator.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/IValueProvider.h"

namespace ZYR::AvionicsTest {
namespace {

// A provider with a constant value. MaxValueIndicator is given its address, so it has to live as
// long as the indicator.
struct Fixed : IValueProvider {
    explicit Fixed(float value)
        : value(value)
    {
    }
    float get_valueprovider_value() const override { return value; }
    float value;
};

class FlightGaugesTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_engines(1, 0);
    }
    // Sets the pilot's airspeed in knots, the opening of the alternate static source from 0 to 1,
    // and the yaw string angle. The altimeter test uses it too, since its correction depends on
    // the first two.
    void air(float ias, float alternate, float yaw)
    {
        sim.set_value(DataId::cockpit2_gauges_indicators_airspeed_kts_pilot, ias);
        sim.set_value(DataId::cockpit2_switches_alternate_static_air_ratio, alternate);
        sim.set_value(DataId::flightmodel2_misc_yaw_string_angle, yaw);
    }
};

TEST_F(FlightGaugesTest, AirspeedWithAlternateStaticAndSideslip)
{
    AirspeedIndicator asi(sim);
    // At 80 kt a fully open alternate static adds 10 kt and a half open one 5; an opening of 0.05
    // adds nothing, nor does a full one at 45 kt. Sideslip takes off 12 kt at +15 and 15 kt at
    // -15, so the sign matters, while an angle of 4 has no effect.
    const struct {
        float ias, alternate, yaw, shown;
    } cases[] = {{80, 1, 0, 90}, {80, 1, 15, 78},    {80, 1, -15, 75}, {80, 1, 4, 90},
                 {45, 1, 0, 45}, {80, 0.05f, 0, 80}, {80, 0.5f, 0, 85}};
    for (const auto& c : cases) {
        air(c.ias, c.alternate, c.yaw);
        EXPECT_NEAR(asi.get_value(), c.shown, 1e-3) << c.ias << " " << c.alternate << " " << c.yaw;
    }
    // The copilot's reading comes from its own host value, so the pilot's 80 kt must not show up
    // in it.
    sim.set_value(DataId::cockpit2_gauges_indicators_airspeed_kts_copilot, 100.0);
    air(80, 0, 0);
    EXPECT_NEAR(asi.get_copilot_value(), 100.0f, 1e-3);
}

TEST_F(FlightGaugesTest, AltimetersByTypeWithAlternateStatic)
{
    const struct {
        AltimeterIndicator::Type type;
        const char* id;
        const char* name;
        DataId altitude;
    } types[] = {{AltimeterIndicator::PILOT, "indicator.altimeter", "Altimeter #1",
                  DataId::cockpit2_gauges_indicators_altitude_ft_pilot},
                 {AltimeterIndicator::COPILOT, "indicator.altimeter2", "Altimeter #2",
                  DataId::cockpit2_gauges_indicators_altitude_ft_copilot},
                 {AltimeterIndicator::STANDBY, "indicator.altimeter3", "Stby Altimeter",
                  DataId::cockpit2_gauges_indicators_altitude_ft_stby}};
    for (const auto& t : types) {
        AltimeterIndicator altimeter(sim, t.type);
        EXPECT_STREQ(altimeter.get_id(), t.id);
        EXPECT_STREQ(altimeter.get_name(), t.name);
        sim.set_value(t.altitude, 1000.0);
        // With the alternate static fully open the error depends on airspeed: 50 ft at 50 kt, 100
        // ft at 150 kt and none at 40 kt.
        air(50, 1, 0);
        EXPECT_NEAR(altimeter.get_value(), 1050.0f, 1e-3) << t.id;
        air(150, 1, 0);
        EXPECT_NEAR(altimeter.get_value(), 1100.0f, 1e-3) << t.id;
        air(40, 1, 0);
        EXPECT_NEAR(altimeter.get_value(), 1000.0f, 1e-3) << t.id;
    }
}

TEST_F(FlightGaugesTest, VerticalSpeedLagsAndEveryReadingAdvancesIt)
{
    VerticalSpeedIndicator vsi(sim);
    sim.set_value(DataId::flightmodel_position_vh_ind_fpm, 1000.0);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 100.0);
    // Reading the value moves the needle, so the result is kept in a variable; a second call just
    // to print it would change the state under test.
    const float first = vsi.get_value();
    // sin(0) + 1.5 = 1.5: a sixtieth of the gap, plus the static-source term of +1.
    EXPECT_NEAR(first, 1001.0f / 60.0f, 1e-3);
    // Both sides share one needle state: the copilot's reading goes on from the pilot's instead of
    // repeating its first step.
    const float second = vsi.get_copilot_value();
    EXPECT_GT(second, first);
    // Opening the alternate static keeps the sign +1; closing it turns it to -1.
    sim.set_value(DataId::cockpit2_switches_alternate_static_air_ratio, 1.0);
    EXPECT_FLOAT_EQ(vsi.get_static_source_value(0.0f), 1.0f);
    sim.set_value(DataId::cockpit2_switches_alternate_static_air_ratio, 0.0);
    EXPECT_FLOAT_EQ(vsi.get_static_source_value(0.0f), -1.0f);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 40.0);
    // Below the full airspeed effect the term is halved at 40 kt, and the sign left by the last
    // switch movement stays -1.
    EXPECT_FLOAT_EQ(vsi.get_static_source_value(0.0f), -0.5f);
}

TEST_F(FlightGaugesTest, GMeterMemoryNeedlesAndReset)
{
    GMeter gmeter(sim);
    EXPECT_EQ(sim.published_name(CommandId::g_meter_reset), "tavermond/zyr/indicators/gmeter_reset");
    EXPECT_EQ(sim.published_description(CommandId::g_meter_reset), "Reset the GMeter");
    sim.set_value(DataId::flightmodel_failures_onground_all, 1);
    // On the ground the meter has to show 1 whatever load the host reports, so a hard 5 G must not
    // reach the needles.
    sim.set_value(DataId::flightmodel_forces_g_nrml, 5.0);
    gmeter.update(0.02f);
    EXPECT_FLOAT_EQ(gmeter.get_value(), 1.0f);
    sim.set_value(DataId::flightmodel_failures_onground_all, 0);
    sim.set_value(DataId::flightmodel_forces_g_nrml, 3.0);
    // 0.4 s at 3 G and then 0.4 s at 1 G: the needle comes back, the maximum stays at 3, and the
    // minimum stays at 1 because the load was not lower than that.
    for (int frame = 0; frame < 20; ++frame) {
        gmeter.update(0.02f);
    }
    sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
    for (int frame = 0; frame < 20; ++frame) {
        gmeter.update(0.02f);
    }
    EXPECT_FLOAT_EQ(gmeter.get_max_value(), 3.0f);
    EXPECT_FLOAT_EQ(gmeter.get_min_value(), 1.0f);
    // Saved before the reset, so that the load at the end brings back 3 and not the 1 that the
    // reset leaves.
    gmeter.save_state(state);
    EXPECT_FLOAT_EQ(state.get_float("indicator.gmeter.max"), 3.0f);
    EXPECT_EQ(sim.fire(CommandId::g_meter_reset, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    // The memory needle gets one second of frames to run back to 1 after the command.
    for (int frame = 0; frame < 30; ++frame) {
        gmeter.update(1.0f / 30.0f);
    }
    EXPECT_NEAR(gmeter.get_max_value(), 1.0f, 0.02f);
    GMeter loaded(sim);
    loaded.load_state(state);
    EXPECT_FLOAT_EQ(loaded.get_max_value(), 3.0f);
}

TEST_F(FlightGaugesTest, FlapsNeedleWithScaleOffValueAndLongFrames)
{
    // The handle ratio is multiplied by the full scale value, so 1.0 stands for 50. Without power
    // the target is the off value, -10, instead.
    FlapsIndicator flaps(sim, 50.0f);
    Ratio power(1.0f);
    flaps.set_power_source(power);
    flaps.set_value_when_off(-10.0f);
    sim.set_value(DataId::flightmodel2_controls_flap_handle_deploy_ratio, 1.0);
    for (int frame = 0; frame < 60; ++frame) {
        flaps.update(1.0f / 30.0f);
    }
    EXPECT_NEAR(flaps.get_value(), 50.0f, 1e-2);
    power.value = 0.0f;
    // One long frame lands on the target rather than swinging past it.
    flaps.update(2.0f);
    EXPECT_NEAR(flaps.get_value(), -10.0f, 1e-3);
    // A further long frame must not move a needle that has arrived.
    flaps.update(0.5f);
    EXPECT_NEAR(flaps.get_value(), -10.0f, 1e-3);
}

TEST_F(FlightGaugesTest, MaxValueShowsTheLargestWithoutWear)
{
    Fixed three(3.0f), seven(7.0f);
    MaxValueIndicator none(sim, "tavermond/zyr/none", {});
    MaxValueIndicator both(sim, "tavermond/zyr/max", {&three, &seven});
    // With no providers the search returns its start value, a number below any reading expected of
    // a gauge.
    EXPECT_FLOAT_EQ(none.get_value(), -1000000.0f);
    EXPECT_FLOAT_EQ(both.get_value(), 7.0f);
    EXPECT_STREQ(both.get_id(), "tavermond/zyr/max");
}

TEST_F(FlightGaugesTest, ChronoCrownClicksWithTheEnginesStopped)
{
    ChronoCrown crown(sim, camera, 0.1f, 0.2f, 0.3f);
    crown.update(0.1f);
    // Kept as a reference, so the later checks see the play count and gain of this same sound
    // change.
    ZYRTest::SoundRecord& click = sounds.last("magneto_key.wav");
    EXPECT_FLOAT_EQ(click.base_gain, 0.025f);
    EXPECT_FLOAT_EQ(click.rolloff_factor, 2.0f);
    EXPECT_FLOAT_EQ(click.rolloff_start, 0.5f);
    EXPECT_EQ(click.plays, 0);
    // The value is the remainder of the position by 60 with the sign kept: 75 gives 15, -5 stays
    // -5 and 60 gives 0.
    const struct {
        int position, value;
    } cases[] = {{75, 15}, {-5, -5}, {60, 0}};
    for (const auto& c : cases) {
        crown.set_value(c.position);
        EXPECT_EQ(crown.get_value(), c.value) << c.position;
    }
    // Three changes of position before one update make a single click.
    crown.update(0.1f);
    EXPECT_EQ(click.plays, 1);
    EXPECT_FLOAT_EQ(click.gain, 1.0f);
    // With the engine running the click is silent: its gain becomes 0.
    set_engines(1, 1);
    click.playing = false;
    crown.set_value(61);
    crown.update(0.1f);
    EXPECT_FLOAT_EQ(click.gain, 0.0f);
    crown.save_state(state);
    // The raw position is saved, not the remainder: 61 is stored and the loaded crown shows 1.
    EXPECT_EQ(state.get_int("chrono.crown"), 61);
    ChronoCrown loaded(sim, camera, 0.0f, 0.0f, 0.0f);
    loaded.load_state(state);
    loaded.update(0.1f);
    EXPECT_EQ(loaded.get_value(), 1);
    // Asks for the newest sound again, which now belongs to the loaded crown: taking over a saved
    // position must not click.
    EXPECT_EQ(sounds.last("magneto_key.wav").plays, 0);
}

} // namespace
} // namespace ZYR::AvionicsTest
