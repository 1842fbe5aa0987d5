/*
 * Checks the fuel quantity gauges and the sloshing that disturbs them. A gauge eases its needle
 * towards the tank's content less the unusable fuel, and adds the effect of waves on top. Waves
 * start when the acceleration changes from one frame to the next, but not during the first
 * seconds, so SetUp gives a steady 1 G and the tests let time pass before they jolt the tank. The
 * variable gauge then passes the settled reading through two curves and blends them by a selector
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AvionicsFixture.h"
#include "avionics/FuelQuantityIndicator.h"
#include "avionics/LiquidWave.h"
#include "avionics/VariableFuelQuantityIndicator.h"
#include "core/IValueProvider.h"

namespace ZYR::AvionicsTest {
namespace {

// Unlike a constant provider, its value is changed after the gauge has been given it, and the next
// reading has to use the new one.
struct Value : IValueProvider {
    float get_valueprovider_value() const override { return value; }
    float value = 0.0f;
};

const float mFrame = 1.0f / 30.0f;

class FuelGaugesTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_engines(1, 0);
        sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
    }
    void set_fuel(int tank, float kg) { sim.set_value(DataId::cockpit2_fuel_fuel_quantity, tank, kg); }
    // A wave that outlives the warm-up.
    void warm_up(LiquidWave& wave)
    {
        // 61 frames are just over two seconds.
        for (int frame = 0; frame < 61; ++frame) {
            wave.update(mFrame);
        }
    }
};

TEST_F(FuelGaugesTest, NeedlesMoveAtTheirTanksRates)
{
    FuelQuantityIndicator first(sim, 0, 0, 100.0f);
    FuelQuantityIndicator fourth(sim, 3, 3, 100.0f);
    EXPECT_STREQ(fourth.get_id(), "indicator.fuelquantity[3]");
    EXPECT_STREQ(fourth.get_name(), "Fuel indicator #4");
    set_fuel(0, 60.0f);
    set_fuel(3, 60.0f);
    first.update(mFrame);
    fourth.update(mFrame);
    // The rate depends on the tank: in one frame tank 0 moves 60 * 0.5 / 30 = 1 kg and tank 3
    // moves 60 * 2 / 30 = 4 kg.
    EXPECT_NEAR(first.get_value(), 60.0f * 0.5f * mFrame, 1e-3);
    EXPECT_NEAR(fourth.get_value(), 60.0f * 2.0f * mFrame, 1e-3);
    for (int frame = 0; frame < 30 * 60; ++frame) {
        first.update(mFrame);
    }
    EXPECT_NEAR(first.get_value(), 60.0f, 1e-3);
    EXPECT_NEAR(first.get_ratio(), 0.6f, 1e-4);
    // Unpowered: down to 0 and no slosh.
    Ratio power(0.0f);
    first.set_powersource(power);
    for (int frame = 0; frame < 30 * 60; ++frame) {
        first.update(mFrame);
    }
    EXPECT_NEAR(first.get_value(), 0.0f, 1e-3);
    EXPECT_EQ(first.get_real_value(), 0.0f);
    EXPECT_EQ(first.get_slosh().get_ratioprovider_value(), 0.0f);
}

TEST_F(FuelGaugesTest, UnusableFuelIsLeftOutAndNoCapacityReadsZero)
{
    FuelQuantityIndicator gauge(sim, 1, 1, 50.0f);
    gauge.set_unusable_fuel_kg(5.0f);
    set_fuel(1, 50.0f);
    for (int frame = 0; frame < 30 * 30; ++frame) {
        gauge.update(mFrame);
    }
    // The needle shows 50 - 5 = 45 kg, and the ratio is 45 of 45 usable, so a full tank still
    // reads 1. The real value and ratio count the whole 50 kg.
    EXPECT_NEAR(gauge.get_value(), 45.0f, 1e-3);
    EXPECT_FLOAT_EQ(gauge.get_ratio(), 1.0f);
    EXPECT_FLOAT_EQ(gauge.get_real_value(), 50.0f);
    EXPECT_FLOAT_EQ(gauge.get_real_ratio(), 1.0f);
    // All of the 5 kg capacity is unusable, so the usable capacity is 0. The ratios must then be 0
    // instead of the result of a division by zero.
    FuelQuantityIndicator empty(sim, 2, 2, 5.0f);
    empty.set_unusable_fuel_kg(5.0f);
    set_fuel(2, 5.0f);
    empty.update(mFrame);
    EXPECT_EQ(empty.get_value(), 0.0f);
    EXPECT_EQ(empty.get_ratio(), 0.0f);
    EXPECT_EQ(empty.get_real_ratio(), 0.0f);
}

TEST_F(FuelGaugesTest, AJoltStartsAFullWaveOnlyAfterTheWarmUp)
{
    LiquidWave wave(sim);
    wave.set_liquid_quantity_ratio(0.5f);
    // A jolt in the very first frame must be ignored, since the wave has no earlier acceleration
    // worth comparing with yet.
    sim.set_value(DataId::flightmodel_forces_g_nrml, 3.0);
    wave.update(mFrame);
    EXPECT_EQ(wave.get_active_count(), 0);
    warm_up(wave);
    // Steady flight: no wave.
    EXPECT_EQ(wave.get_active_count(), 0);
    // A change of 0.1 G within one frame is enough for the full amplitude of 1. The period is
    // checked by its range of 1 to 2 s, not by an exact value.
    sim.set_value(DataId::flightmodel_forces_g_nrml, 3.1);
    wave.update(mFrame);
    ASSERT_EQ(wave.get_active_count(), 1);
    EXPECT_NEAR(wave.get_active(0).amplitude, 1.0f, 1e-3);
    EXPECT_GE(wave.get_active(0).period, 1.0f);
    EXPECT_LT(wave.get_active(0).period, 2.0f);
    EXPECT_GE(wave.get_ratioprovider_value(), 0.0f);
    EXPECT_LE(wave.get_ratioprovider_value(), 1.0f);
    // No time: no wave and no division by zero.
    sim.set_value(DataId::flightmodel_forces_g_nrml, 5.0);
    wave.update(0.0f);
    EXPECT_EQ(wave.get_active_count(), 1);
    EXPECT_TRUE(std::isfinite(wave.get_ratioprovider_value()));
}

TEST_F(FuelGaugesTest, TheWavePoolIsFixed)
{
    LiquidWave wave(sim);
    warm_up(wave);
    float g = 1.0f;
    // Each frame raises the load by another 0.1 G and so starts one more wave, until the pool is
    // full.
    for (int i = 0; i < LiquidWave::POOL_SIZE; ++i) {
        g += 0.1f;
        sim.set_value(DataId::flightmodel_forces_g_nrml, g);
        wave.update(mFrame);
    }
    ASSERT_EQ(wave.get_active_count(), LiquidWave::POOL_SIZE);
    const float oldest = wave.get_active(0).time_left;
    // Weaker than the oldest wave now is: nothing changes.
    g += 0.001f;
    sim.set_value(DataId::flightmodel_forces_g_nrml, g);
    wave.update(mFrame);
    EXPECT_EQ(wave.get_active_count(), LiquidWave::POOL_SIZE);
    // The oldest wave is still at index 0 and has merely aged, so the weak jolt did not restart
    // it.
    EXPECT_LT(wave.get_active(0).time_left, oldest);
    // Stronger: the oldest starts again, as the newest.
    g += 0.1f;
    sim.set_value(DataId::flightmodel_forces_g_nrml, g);
    wave.update(mFrame);
    EXPECT_EQ(wave.get_active_count(), LiquidWave::POOL_SIZE);
    // Waves are ordered from oldest to newest, so the restarted one is at the end. It lives 40 s
    // and has already aged by the frame that started it.
    EXPECT_NEAR(wave.get_active(LiquidWave::POOL_SIZE - 1).time_left, 40.0f - mFrame, 1e-4);
    // All fade out within their life.
    for (int frame = 0; frame < 30 * 41; ++frame) {
        wave.update(mFrame);
    }
    EXPECT_EQ(wave.get_active_count(), 0);
    EXPECT_EQ(wave.get_ratioprovider_value(), 0.0f);
}

TEST_F(FuelGaugesTest, SloshRaisesTheReadingByAtMostAFifth)
{
    FuelQuantityIndicator gauge(sim, 0, 0, 100.0f);
    sim.set_value(DataId::aircraft_overflow_acf_tank_x, 0, 1.0);
    set_fuel(0, 50.0f);
    // One minute brings the needle to 50 kg and passes the warm-up, so what follows is due to
    // slosh alone.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        gauge.update(mFrame);
    }
    EXPECT_NEAR(gauge.get_value(), 50.0f, 1e-3);
    float highest = 0.0f;
    for (int frame = 0; frame < 30 * 10; ++frame) {
        // The side load swings by 0.4 G every frame, which keeps starting waves. The highest
        // reading must rise visibly above 50 kg but not beyond 50 * 1.2 = 60 kg.
        sim.set_value(DataId::flightmodel_forces_g_side, frame % 2 == 0 ? 0.2 : -0.2);
        gauge.update(mFrame);
        highest = std::max(highest, gauge.get_value());
    }
    EXPECT_GT(highest, 50.5f);
    EXPECT_LE(highest, 60.0f + 1e-3);
}

TEST_F(FuelGaugesTest, VariableGaugeBlendsItsTwoCurves)
{
    VariableFuelQuantityIndicator gauge(sim, 0, 0, 49.0f);
    set_fuel(0, 24.5f);
    for (int frame = 0; frame < 30 * 60; ++frame) {
        gauge.update(mFrame);
    }
    EXPECT_NEAR(gauge.get_value(), 24.5f, 1e-3);
    Value selector;
    // At 24.5 kg the first curve gives 24.5 and the second 4.9. The selector blends them from 0 to
    // 13: 6.5 is halfway and gives (24.5 + 4.9) / 2 = 14.7, while -1 and 20 are limited to the
    // ends. The curves are applied on reading, so the loop needs no update.
    gauge.set_function_points(selector, 0.0f, 13.0f, {{0, 0}, {49, 49}},
                              {{0, 0}, {12.25f, 0}, {24.5f, 4.9f}, {36.75f, 31.85f}, {49, 49}});
    const struct {
        float selector;
        float kg;
    } cases[] = {{6.5f, 14.7f}, {-1.0f, 24.5f}, {20.0f, 4.9f}, {13.0f, 4.9f}, {0.0f, 24.5f}};
    for (const auto& c : cases) {
        selector.value = c.selector;
        EXPECT_NEAR(gauge.get_value(), c.kg, 1e-3) << c.selector;
    }
    // The last case left the selector at 0, where the first curve returns the needle value
    // unchanged.
    EXPECT_NEAR(gauge.get_ratio(), 24.5f / 49.0f, 1e-3);
    // Equal bounds: the plain reading.
    gauge.set_function_points(selector, 5.0f, 5.0f, {{0, 0}}, {{0, 0}});
    // The blend would divide by the width of the selector range, here 0. The curves, which would
    // give 0, are therefore not used.
    EXPECT_NEAR(gauge.get_value(), 24.5f, 1e-3);
}

} // namespace
} // namespace ZYR::AvionicsTest
