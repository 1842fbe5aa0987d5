/*
 * Checks the systems around the cabin and its crew against a fake simulator: bottle oxygen,
 * hypoxia, ventilation, dirt, head movement and the tunnel vision overlay. A test writes simulator
 * values, steps a system through update with a chosen number of seconds, then reads getters,
 * messages or simulator values back. Saved state passes through a DataContainer into another
 * object. Time spent away comes from a clock and not from update, and Dirt takes that clock from a
 * static source, so its test must put the source back.
 */
#include <cmath>
#include <string>

#include "AirframeFixture.h"
#include "GraphicsFakes.h"
#include "TestEngine.h"
#include "airframe/CabinVentilation.h"
#include "airframe/Dirt.h"
#include "airframe/HypoxiaEffect.h"
#include "airframe/IPeopleCountProvider.h"
#include "airframe/OxygenSystem.h"
#include "airframe/PilotHeadMovement.h"
#include "airframe/TunnelVision.h"
#include "core/DataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "core/RatioProvider.h"
#include "helpers/Helpers.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

class People : public IPeopleCountProvider
{
public:
    unsigned get_people_count() const override { return count; }
    // Two people match the set_duration(2, ...) calls below. One test raises the count to 3 to go
    // past what was configured.
    unsigned count = 2;
};

// Only differences from the moment of saving count. The dirt test moves this forward and back and
// leaves it where it ends up.
double mWallClock = 1.8e9;
double wall_clock()
{
    return mWallClock;
}

class CabinOxygenTest : public AirframeFixture
{
protected:
    void set_cabin_ft(float feet) { sim.set_value(DataId::cockpit2_pressurization_indicators_cabin_altitude_ft, feet); }

    People people;
};

} // namespace

TEST_F(CabinOxygenTest, BottleDrainsByPeopleAndLever)
{
    sim.set_elapsed_time(100);
    OxygenSystem oxygen(sim, people, 1800, 2);
    // 1800 PSI over 3600 s is 0.5 PSI a second for two people with the lever fully open, so one
    // second leaves 1799.5. At half lever the drain halves to 0.25 and leaves 1799.25.
    oxygen.set_duration(2, 3600);
    oxygen.set_valve_position_ratio(1);
    oxygen.update(1);
    EXPECT_FLOAT_EQ(oxygen.get_oxygen_pressure_psi(), 1799.5f);
    EXPECT_EQ(sim.value(DataId::cockpit2_oxygen_actuators_o2_valve_on), 1);
    oxygen.set_valve_position_ratio(0.5f);
    oxygen.update(1);
    EXPECT_FLOAT_EQ(oxygen.get_oxygen_pressure_psi(), 1799.25f);
    EXPECT_EQ(message_of(oxygen), "Oxygen lever position: 50%");
    // A third person on a system built for two does not raise the drain: another 0.25 PSI goes,
    // from 1799.25 to 1799.0.
    people.count = 3;
    oxygen.update(1);
    EXPECT_FLOAT_EQ(oxygen.get_oxygen_pressure_psi(), 1799.0f);
    // What the system offers as a ratio provider is the fill fraction times the lever, so a full
    // bottle behind a half-open valve gives about half.
    EXPECT_FLOAT_EQ(oxygen.get_ratioprovider_value(), 1799.0f / 1800 * 0.5f);

    // The count is still 3, but durations are set for one and two people only. The missing one
    // reads 0 and drains nothing; it must neither divide by zero nor borrow the figure for two.
    OxygenSystem four(sim, people, 1800, 4);
    four.set_duration(1, 3600);
    four.set_duration(2, 3600);
    four.set_valve_position_ratio(1);
    four.update(1);
    EXPECT_FLOAT_EQ(four.get_oxygen_pressure_psi(), 1800);
    EXPECT_FLOAT_EQ(four.get_duration_seconds(2), 3600);
    EXPECT_FLOAT_EQ(four.get_duration_seconds(3), 0);
}

TEST_F(CabinOxygenTest, CrewValveCommandsAndFill)
{
    OxygenSystem oxygen(sim, people, 1800, 2);
    // A partly open valve counts as open: the first toggle closes it, and the next opens it fully
    // instead of going back to 0.3.
    oxygen.set_valve_position_ratio(0.3f);
    EXPECT_EQ(sim.fire(CommandId::oxy_crew_valve_toggle, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_FLOAT_EQ(oxygen.get_valve_position_ratio(), 0);
    sim.fire(CommandId::oxy_crew_valve_toggle, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(oxygen.get_valve_position_ratio(), 1);
    sim.fire(CommandId::oxy_crew_valve_off, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(oxygen.get_valve_position_ratio(), 0);

    // 1800 PSI in 100 s is 18 PSI a second, so 80 s take 1440 and leave 360, a fifth of the
    // bottle. The status text and the urgency below rest on that figure.
    oxygen.set_duration(2, 100);
    oxygen.set_valve_position_ratio(1);
    oxygen.update(80);
    ASSERT_FLOAT_EQ(oxygen.get_oxygen_pressure_psi(), 360);
    MaintenanceAction& fill = *oxygen.get_overhaul_action();
    double now = 2.0e9;
    fill.set_time_callback([&now] { return now; });
    fill.update(0.1f);
    EXPECT_STREQ(fill.get_action_label(), "Fill");
    EXPECT_STREQ(fill.get_status_string(), "360 PSI (Max 1800 PSI)");
    EXPECT_TRUE(fill.is_available());
    EXPECT_TRUE(fill.is_urgent());
    EXPECT_NEAR(fill.get_price(), 40, 1);
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    oxygen.overhaul();
    EXPECT_FLOAT_EQ(oxygen.get_oxygen_pressure_psi(), 1800);
}

TEST_F(CabinOxygenTest, AnOpenBottleDrainsWhileAway)
{
    System::set_time_source([] { return 1.0e9; });
    OxygenSystem oxygen(sim, people, 1800, 2);
    oxygen.set_duration(2, 3600);
    DataContainer file;
    file.set_float("system.oxygen.pressionpsi", 900);
    file.set_float("system.oxygen.leverratio", 1);
    // The stamp lies an hour back. At 0.5 PSI a second the open valve would have used 1800 PSI,
    // more than the 900 saved, so the pressure stops at 0 and does not go negative.
    file.set_double("system.oxygen.time", Helpers::curtime() - 3600);
    oxygen.load_state(file);
    EXPECT_FLOAT_EQ(oxygen.get_oxygen_pressure_psi(), 0);

    // A saved pressure above the capacity is cut to the capacity: 900 becomes 500.
    OxygenSystem smaller(sim, people, 500, 2);
    DataContainer big;
    big.set_float("system.oxygen.pressionpsi", 900);
    smaller.load_state(big);
    EXPECT_FLOAT_EQ(smaller.get_oxygen_pressure_psi(), 500);
    // These values are refused, not clamped: the new bottle keeps its full 500 PSI, where a clamp
    // would turn -5 into 0. NaN needs its own check because comparisons with it are false.
    for (const char* bad : {"nan", "-5"}) {
        DataContainer broken;
        broken.set_string("system.oxygen.pressionpsi", bad);
        OxygenSystem checked(sim, people, 500, 2);
        // Emptied for each value, so the count of 1 belongs to this load alone.
        logger.clear();
        checked.load_state(broken);
        EXPECT_FLOAT_EQ(checked.get_oxygen_pressure_psi(), 500) << bad;
        EXPECT_EQ(logger.count("system.oxygen.pressionpsi"), 1) << bad;
    }
}

TEST_F(CabinOxygenTest, HypoxiaCreepsInAboveTheSafeAltitude)
{
    HypoxiaEffect hypoxia(sim);
    RatioProvider bottle;
    hypoxia.add_oxygen_provider(bottle);
    hypoxia.on_enable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_oxygen_system), 1);
    set_cabin_ft(12000);
    hypoxia.update(1);
    EXPECT_EQ(message_of(hypoxia), "");
    // At 12000 ft the limit is 9600 s, or 160 minutes, and no warning is shown yet.
    EXPECT_NEAR(hypoxia.get_current_limit_time_s(), 9600, 1);

    set_cabin_ft(25000);
    // The test runs no update between the climb and this read, so the advice has to follow the
    // altitude by itself.
    EXPECT_EQ(
        message_of(hypoxia),
        "At the current altitude without oxygen your time of useful consciousness is lower than 20 minutes. The "
        "more altitude you get the sooner you may start experiencing hypoxia. Descend to a safer altitude or turn "
        "on the oxygen system (if oxygen is available).");
    // Steps of one second make t the seconds spent at 25000 ft. The bound of 400 ends the loop if
    // hypoxia never sets in.
    float t = 0;
    while (hypoxia.get_current_hypoxia_level() <= 0 && t < 400) {
        hypoxia.update(1);
        t += 1;
    }
    EXPECT_NEAR(t, 316, 2);
    EXPECT_TRUE(hypoxia.is_running());
    EXPECT_EQ(message_of(hypoxia).rfind("You're above the minimum safe altitude without oxygen.", 0), 0u);
    // From onset the level needs about 630 s to climb from 0 to 1, which puts the end near 316 +
    // 630 = 946 s.
    while (hypoxia.get_current_hypoxia_level() < 1 && t < 1200) {
        hypoxia.update(1);
        t += 1;
    }
    EXPECT_NEAR(t, 316 + 630, 3);

    // With oxygen the time above the limit drops to 0 at once, while the level fades by 2/630 a
    // second, twice as fast as it rose.
    bottle.set_ratio(1);
    const float level = hypoxia.get_current_hypoxia_level();
    hypoxia.update(1);
    EXPECT_FLOAT_EQ(hypoxia.get_current_time_above_limit(), 0);
    EXPECT_NEAR(hypoxia.get_current_hypoxia_level(), level - 2.0f / 630, 1e-4);

    // Switching the setting off clears the level in one update, without the gradual recovery
    // above.
    set_setting(SettingsId::enable_hypoxia, false);
    hypoxia.update(1);
    EXPECT_FLOAT_EQ(hypoxia.get_current_hypoxia_level(), 0);
    hypoxia.on_disable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_oxygen_system), 0);
}

TEST_F(CabinOxygenTest, VentilationPulsesTheWindowHeat)
{
    TestEngine engine(sim);
    CabinVentilation vents(sim, engine);
    vents.set_vent_handle_ratio(1.4f);
    EXPECT_FLOAT_EQ(vents.get_vent_handle_ratio(), 1);
    vents.set_defrost_handle_ratio(1);
    engine.set_rpm(2400);
    sim.set_value(DataId::flightmodel_engine_engn_cht_c, 0, 250);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 100);
    int on = 0;
    for (int i = 0; i < 100; ++i) {
        vents.update(0.01f);
        on += static_cast<int>(sim.value(DataId::cockpit2_ice_ice_window_heat_on));
    }
    // With an engine the defrost air depends on cylinder heat: the share grows up to 200 degrees
    // and is capped there. At 100 degrees it would be 0.3 * 0.5 = 0.15, and from 200 on 0.3.
    EXPECT_NEAR(vents.get_defrost_ratio(), 0.3f * std::min(1.0f, engine.cylinders.get_cht_c() / 200), 1e-4);
    vents.set_vent_handle_ratio(-1);
    EXPECT_FALSE(vents.is_running());

    // Without engine parts to find, the lookup is logged and the defrost ratio follows the handle
    // alone, up to the full 1.
    NoEngine turbine;
    CabinVentilation bare(sim, turbine);
    EXPECT_TRUE(logger.contains("SystemExtractor: Cannot find"));
    bare.set_vent_handle_ratio(1);
    bare.set_defrost_handle_ratio(1);
    bare.set_heat_handle_ratio(1);
    bare.update(0.1f);
    EXPECT_FLOAT_EQ(bare.get_defrost_ratio(), 1);

    DataContainer saved;
    bare.save_state(saved);
    EXPECT_FLOAT_EQ(saved.get_float("system.cabinventilation.heat"), 1);
    CabinVentilation loaded(sim, turbine);
    loaded.load_state(saved);
    EXPECT_FLOAT_EQ(loaded.get_heat_handle_ratio(), 1);
}

TEST_F(CabinOxygenTest, DirtCollectsBugsInFlightAndDustWhileParked)
{
    Dirt dirt(sim, "wings");
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 150);
    // 360 steps of 10 s make one hour, which covers the wings fully at 150 knots. Half the speed
    // gives half the bugs in the same hour.
    for (int i = 0; i < 360; ++i) {
        dirt.update(10);
    }
    EXPECT_NEAR(dirt.get_bugs_ratio(), 1, 1e-3);
    dirt.clean();
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 75);
    for (int i = 0; i < 360; ++i) {
        dirt.update(10);
    }
    EXPECT_NEAR(dirt.get_bugs_ratio(), 0.5, 1e-3);

    // The source is static and so applies to the objects created below as well. The state is saved
    // right after cleaning, which makes this moment the zero point for the dust.
    Dirt::set_time_source(wall_clock);
    dirt.clean();
    DataContainer saved;
    dirt.save_state(saved);
    EXPECT_FLOAT_EQ(saved.get_float("dirt.wings.bugs"), 0);
    // Dust fills up in seven days, so 3.5 days of 86400 s give 0.5.
    mWallClock += 3.5 * 86400;
    Dirt parked(sim, "wings");
    parked.load_state(saved);
    EXPECT_NEAR(parked.get_dust_ratio(), 0.5, 1e-4);
    // The same saved state is now 33.5 days old, and the ratio stops at 1.
    mWallClock += 30 * 86400;
    Dirt later(sim, "wings");
    later.load_state(saved);
    EXPECT_FLOAT_EQ(later.get_dust_ratio(), 1);
    // A clock set back adds nothing.
    mWallClock -= 60 * 86400;
    Dirt back(sim, "wings");
    back.load_state(saved);
    EXPECT_FLOAT_EQ(back.get_dust_ratio(), 0);
    // Without this, Dirt objects in later tests would go on reading the clock moved here.
    Dirt::set_time_source(nullptr);
}

TEST_F(CabinOxygenTest, PilotLooksAheadWhenFlyingNeedsIt)
{
    PilotHeadMovement head(sim, camera, 0);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 60);
    sim.set_value(DataId::flightmodel_forces_g_nrml, 1);
    sim.set_elapsed_time(1);
    head.update(1);
    EXPECT_FLOAT_EQ(head.get_heading(), 0);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 120);
    sim.set_value(DataId::graphics_view_view_type, 1018);
    camera.heading = -160;
    camera.pitch = 5;
    // Five seconds in small steps, with the simulator's clock moved along with update, give the
    // head time to turn. The checks afterwards ask for a direction and a least turn, not for an
    // exact angle.
    for (int i = 0; i < 50; ++i) {
        sim.advance_time(0.1);
        head.update(0.1f);
    }
    EXPECT_GT(head.get_heading(), 5);
    EXPECT_LT(head.get_pitch(), 0);
}

namespace {

// The overlay's alphas keep their fractions: 25.5 is not 25.
TEST(TunnelVisionTest, AlphasFollowTheRatio)
{
    struct Case {
        float ratio;
        float centre;
        float edge;
    };
    // The edge alpha is twice the ratio times 255, capped at 255: 0.4 gives 204 and 0.75 gives
    // 255. The centre stays at 25.5 for the two low ratios and reaches 127.5 at 0.75.
    const Case cases[] = {{0.4f, 25.5f, 204.0f}, {0.75f, 127.5f, 255.0f}, {0.25f, 25.5f, 127.5f}, {1.0f, 255.0f, 255.0f}};
    for (const Case& c : cases) {
        ::testing::NiceMock<ZYRTest::MockGraphicsAdapter> graphics;
        // An alpha is never negative here, so -1 shows up in the checks if nothing was drawn.
        float centre = -1.0f;
        float edge = -1.0f;
        // WillOnce also demands exactly one circle per draw; none or two would fail the case.
        EXPECT_CALL(graphics, draw_circle(::testing::_, ::testing::_, ::testing::_, ::testing::_, ::testing::_))
            .WillOnce([&](int, int, int, const Color& inner, const Color& outer) {
                centre = inner.get_alpha();
                edge = outer.get_alpha();
            });
        TunnelVision tunnel(graphics);
        tunnel.set_ratio(c.ratio);
        tunnel.draw();
        EXPECT_FLOAT_EQ(centre, c.centre) << c.ratio;
        EXPECT_FLOAT_EQ(edge, c.edge) << c.ratio;
    }
}

} // namespace
