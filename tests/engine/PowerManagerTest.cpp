/*
 * Checks how an engine's power is assembled and turned into the torque written to the simulator,
 * and how the power tables that can feed it are interpolated. Value providers add watts, ratio
 * providers and part statuses scale them, and the result is capped before it becomes torque. The
 * torque also depends on the previous frame, through smoothing and spin-down, so those tests rely
 * on the order and length of their updates. The table tests read the providers directly, without a
 * power manager.
 */
#include <cmath>

#include "EngineFixture.h"
#include "core/IManifoldPressureProvider.h"
#include "core/RatioProvider.h"
#include "core/ValueProvider.h"
#include "engine/MultiAltitudePowerProvider.h"
#include "engine/ParametricAltitudePowerProvider.h"
#include "engine/PolynomialPowerProvider.h"
#include "engine/PowerManager.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// A part whose condition the test sets by hand; 1 is the value that takes nothing off the power.
struct FixedStatus : IStatusProvider {
    float status = 1;
    float get_status() const override { return status; }
};

class PowerManagerTest : public EngineFixture
{
protected:
    // Two engines are set up as running with propeller mode 1. The feathering test overrides the
    // mode for its own engine, and the curve test stops the engine to see its power vanish.
    void SetUp() override
    {
        EngineFixture::SetUp();
        sim.set_array(DataId::cockpit2_engine_actuators_prop_mode, {1, 1});
        sim.set_array(DataId::flightmodel_engine_engn_running, {1, 1});
    }
    float torque() const { return static_cast<float>(sim.value(DataId::flightmodel_engine_engn_trq, 0)); }

    FixedRpm rpm;
};

} // namespace

TEST_F(PowerManagerTest, WithoutEngineOverrideNothingIsWritten)
{
    sim.set_value(DataId::operation_override_override_engines, 0);
    PowerManager power(sim, rpm, 0, 180);
    ValueProvider best(50000);
    power.add_best_power_value_provider(best);
    rpm.rpm = 2000;
    power.update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_engn_trq), 0);
    EXPECT_FLOAT_EQ(power.get_current_power_hp(), 0.0f);
    // Enabling still writes the power limit, although the updates above left the torque alone.
    power.on_enable();
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft2_engine_max_power_limited_watts), 5000.0f);
}

TEST_F(PowerManagerTest, LowRpmCapsTheBestPower)
{
    // The provider offers 12000 W throughout. With the limit on, the cap rises with speed from
    // 7000 W at 5 rpm until it no longer bites at 400 rpm; with it off, the full 12000 W passes
    // even at 5 rpm.
    struct Case {
        float rpm;
        bool limit;
        float best_w;
    } cases[] = {{5, true, 7000},    {50, true, 8000},   {250, true, 9000},
                 {400, true, 12000}, {50, false, 12000}, {5, false, 12000}};
    for (const Case& c : cases) {
        PowerManager power(sim, rpm, 0, 180);
        ValueProvider best(12000);
        power.add_best_power_value_provider(best);
        power.set_limit_low_rpm_power(c.limit);
        rpm.rpm = c.rpm;
        power.update(0.1f);
        EXPECT_NEAR(power.get_current_best_power_hp() * 745.7f, c.best_w, 0.1f) << c.rpm << " " << c.limit;
    }
}

TEST_F(PowerManagerTest, RealPowerFromRatiosAndStatusesCappedAtRated)
{
    PowerManager power(sim, rpm, 0, 100);
    ValueProvider best(50000);
    ValueProvider extra(-10000);
    RatioProvider mixture;
    mixture.set_ratio(0.5f);
    FixedStatus worn_a, worn_b;
    worn_a.status = 0.5f;
    worn_b.status = 0.5f;
    power.add_best_power_value_provider(best);
    power.add_real_power_value_provider(extra);
    power.add_real_power_ratio_provider(mixture);
    power.add_status_provider(worn_a);
    power.add_status_provider(worn_b);
    rpm.rpm = 2000;
    power.update(0.1f);
    // The values add first, 50000 - 10000 = 40000 W. The mixture halves that, and each status of
    // 0.5 takes off 15 percent, so 40000 x 0.5 x 0.85 x 0.85 = 14450 W.
    EXPECT_NEAR(power.get_current_power_hp() * 745.7f, 40000 * 0.5f * 0.85f * 0.85f, 0.5f);
    // The best power ignores the extra value, the mixture and the statuses: 50000 W of the rated
    // 100 hp is about 0.67.
    EXPECT_NEAR(power.get_current_best_power_ratio(), 50000 / 74570.0f, 1e-5);

    // 1.2 times the rated power is offered with nothing reducing it, so the cap of 1.05 must show.
    best.set_value(1.2f * 74570);
    extra.set_value(0);
    mixture.set_ratio(1);
    worn_a.status = worn_b.status = 1;
    power.update(0.1f);
    EXPECT_NEAR(power.get_current_power_ratio(), 1.05f, 1e-5);
    rpm.rpm = 0;
    // Torque rises slowly at low rpm, so many one-second updates are needed before it reaches its
    // final value.
    for (int i = 0; i < 2000; ++i) {
        power.update(1.0f);
    }
    // At rest the torque is the power at 1 rpm, capped at 1.1 x the reference torque.
    EXPECT_NEAR(torque(), 1.1 * 74570 / (2700 / 60.0 * 2 * M_PI), 0.01);
}

TEST_F(PowerManagerTest, StopTorqueBrakesAWindmillingPropeller)
{
    // No power provider is added, so the torque comes from the stop torque alone. It opposes the
    // rotation: positive when turning backwards at -100 rpm, negative at 2000 rpm.
    PowerManager power(sim, rpm, 0, 180);
    rpm.rpm = -100;
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 30.0);
    power.update(0.1f);
    EXPECT_NEAR(torque(), 40.8f, 1e-3);
    rpm.rpm = 2000;
    power.update(0.1f);
    EXPECT_NEAR(torque(), -800.0f * 0.68f, 1e-3);
}

TEST_F(PowerManagerTest, RisingTorqueIsSmoothedAtLowRpm)
{
    // A rise from rest towards 100 Nm over 0.02 s gives 100 x 0.02 x 0.15 = 0.3 at 10 rpm and 100
    // x 0.02 x 0.08 = 0.16 at 50 rpm. At 150 rpm the whole 100 Nm arrives at once.
    struct Case {
        float rpm;
        float torque;
    } cases[] = {{10, 0.3f}, {50, 0.16f}, {150, 100.0f}};
    for (const Case& c : cases) {
        PowerManager power(sim, rpm, 0, 180);
        rpm.rpm = c.rpm;
        // Power is torque times angular speed, so this asks for the same 100 Nm at every speed in
        // the table.
        ValueProvider best(100.0f * 2 * static_cast<float>(M_PI) * c.rpm / 60.0f);
        power.add_best_power_value_provider(best);
        power.update(0.02f);
        EXPECT_NEAR(torque(), c.torque, 1e-3) << c.rpm;
    }
}

TEST_F(PowerManagerTest, FeatheredSpinDownHuntsAndAFrameWithoutTimeKeepsTheTorque)
{
    sim.set_value(DataId::cockpit2_engine_actuators_prop_mode, 0, 0);
    PowerManager power(sim, rpm, 0, 180);
    rpm.rpm = 1000;
    power.update(0.0f);
    EXPECT_FLOAT_EQ(torque(), 0.001f) << "settling";
    // These 2.5 s take the torque past its settling phase, so that the next frame shows the steady
    // step.
    for (int i = 0; i < 25; ++i) {
        power.update(0.1f);
    }
    // Speed held: slower than the wanted slowing, so the torque falls by 10 a frame.
    float before = torque();
    power.update(0.1f);
    EXPECT_NEAR(torque(), before - 10.0f, 1e-4);
    before = torque();
    // A frame of no duration must not divide by its time: the torque stays finite and keeps its
    // last value.
    power.update(0.0f);
    EXPECT_TRUE(std::isfinite(torque()));
    EXPECT_FLOAT_EQ(torque(), before);
    rpm.rpm = 0.05f;
    power.update(0.1f);
    // Nearly stopped: a small step and a push, smoothed as it rises at low rpm.
    EXPECT_NEAR(torque(), before + 0.1f * 0.15f * (0.1f + 2.0f), 1e-3);
}

TEST_F(PowerManagerTest, PolynomialBlendsCurvesBetweenRpmKeys)
{
    FixedMap map;
    PolynomialPowerProvider table(sim, map, rpm, 0);
    // The curves are added out of order on purpose, because the table has to sort them by rpm. The
    // second curve for 2400 is refused and logged, and its zeros must not replace the first.
    table.interpolate_polynomial_hp(2700, {{10, 50}, {30, 200}});
    table.interpolate_polynomial_hp(2000, {{10, 30}, {30, 100}});
    table.interpolate_polynomial_hp(2400, {{10, 40}, {30, 150}});
    table.interpolate_polynomial_hp(2400, {{10, 0}, {30, 0}});
    EXPECT_EQ(logger.count("Cannot insert the poly at the proper index!"), 1);
    map.map = 30;
    struct Case {
        float rpm;
        // Halfway between keys the powers are averaged: 2200 rpm gives (100 + 150) / 2 = 125 hp.
        // Below 2000 and above 2700 rpm the end curves are held.
        float hp;
    } cases[] = {{1500, 100}, {2000, 100}, {2200, 125}, {2400, 150}, {2550, 175}, {3000, 200}};
    for (const Case& c : cases) {
        rpm.rpm = c.rpm;
        table.update(0.1f);
        EXPECT_NEAR(table.get_valueprovider_value(), c.hp * 745.7f, 0.1f) << c.rpm;
    }
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
    table.update(0.1f);
    EXPECT_FLOAT_EQ(table.get_valueprovider_value(), 0.0f);
}

TEST_F(PowerManagerTest, MultiAltitudeBlendsTablesByPressureAltitude)
{
    FixedMap map;
    rpm.rpm = 2500;
    MultiAltitudePowerProvider altitudes(sim);
    altitudes.add_polynomial_power_provider(10000, map, rpm, 0)->interpolate_polynomial_hp(2500, {{0, 100}, {40, 100}});
    altitudes.add_polynomial_power_provider(0, map, rpm, 0)->interpolate_polynomial_hp(2500, {{0, 200}, {40, 200}});
    // A second table for the same altitude still returns a usable pointer, so callers can go on
    // configuring it, but it takes no part in the blend. Its 999 hp would show in the cases below.
    PolynomialPowerProvider* twice = altitudes.add_polynomial_power_provider(0, map, rpm, 0);
    ASSERT_NE(twice, nullptr);
    twice->interpolate_polynomial_hp(2500, {{0, 999}, {40, 999}});
    EXPECT_EQ(logger.count("Cannot insert the power provider at the proper index!"), 1);
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
    struct Case {
        double elevation_m;
        // At 2500 ft a quarter of the way from 200 to 100 hp is covered, which leaves 175. Above
        // the highest table its value is held.
        float hp;
    } cases[] = {{2500 / 3.2808399, 175}, {0, 200}, {10000 / 3.2808399, 100}, {20000 / 3.2808399, 100}};
    for (const Case& c : cases) {
        sim.set_value(DataId::flightmodel_position_elevation, c.elevation_m);
        altitudes.update(0.1f);
        EXPECT_NEAR(altitudes.get_valueprovider_value(), c.hp * 745.7f, 1.0f) << c.elevation_m;
    }

    // Three tables are needed for an altitude that falls exactly on an inner key, where a wrong
    // choice of neighbours would show.
    MultiAltitudePowerProvider three(sim);
    three.add_polynomial_power_provider(0, map, rpm, 0)->interpolate_polynomial_hp(2500, {{0, 200}});
    three.add_polynomial_power_provider(5000, map, rpm, 0)->interpolate_polynomial_hp(2500, {{0, 150}});
    three.add_polynomial_power_provider(10000, map, rpm, 0)->interpolate_polynomial_hp(2500, {{0, 100}});
    sim.set_value(DataId::flightmodel_position_elevation, 0.0);
    // 5000 ft exactly, from the sea-level pressure: the middle table's own value.
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92 - 5000 / 876.37452845287);
    three.update(0.1f);
    EXPECT_NEAR(three.get_valueprovider_value(), 150 * 745.7f, 1.0f);
}

TEST_F(PowerManagerTest, ParametricMultipliesItsTable)
{
    FixedMap map;
    rpm.rpm = 2500;
    ParametricAltitudePowerProvider parametric(sim, map, rpm, 0);
    parametric.get_polynomial_power_provider().interpolate_polynomial_hp(2500, {{0, 100}, {40, 100}});
    RatioProvider half;
    half.set_ratio(0.5f);
    parametric.add_power_multiplier_ratioprovider(half);
    parametric.set_pressure_altitude_power_coefficient(0.01f);
    parametric.update(0.1f);
    // The expected 50 hp is 100 x 0.5 alone, so the altitude coefficient adds nothing under the
    // fixture's starting conditions.
    EXPECT_NEAR(parametric.get_valueprovider_value(), 50 * 745.7f, 0.1f);
}
