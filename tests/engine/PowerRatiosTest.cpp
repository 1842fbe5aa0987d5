/*
 * Checks the separate factors that scale engine power: magnetos, air temperature, a moving
 * throttle, exhaust temperature, fuel flow and misfiring lean cylinders. Most are worked out from
 * current readings when asked, while the throttle and lean-cylinder factors carry a timer or a
 * decaying step and change only in update. A factor of 1 leaves the power alone, and it is what
 * several of them return when they have nothing to judge.
 */
#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "MixtureFixture.h"
#include "engine/EGTPowerRatioProvider.h"
#include "engine/LopPowerRatioProvider.h"
#include "engine/MagnetosPowerRatioProvider.h"
#include "engine/OatPowerRatioProvider.h"
#include "engine/SFCPowerRatioProvider.h"
#include "engine/ThrottleAdvancePowerRatioProvider.h"
#include "helpers/Helpers.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class PowerRatiosTest : public EngineFixture
{};

class MixtureRatiosTest : public MixtureFixture
{};

} // namespace

TEST_F(PowerRatiosTest, MagnetoFailuresComeBeforeTheSwitch)
{
    struct Case {
        unsigned engine;
        DataId failure;
        int position;
        float ratio;
    };
    // For engines 0 and 1 the failed magneto decides, even when the switch position would give the
    // other ratio. For engines 2 and 3 the expected ratio follows the switch alone: 1 gives 0.97,
    // 2 gives 0.945 and 3 gives 1.
    for (const Case& c : {Case{0, DataId::operation_failures_rel_maglft0, 2, 0.97f},
                          Case{0, DataId::operation_failures_rel_magrgt0, 1, 0.945f},
                          Case{1, DataId::operation_failures_rel_maglft1, 3, 0.97f},
                          Case{1, DataId::operation_failures_rel_magrgt1, 3, 0.945f},
                          Case{3, DataId::operation_failures_rel_maglft3, 3, 1.0f},
                          Case{3, DataId::operation_failures_rel_maglft3, 1, 0.97f},
                          Case{2, DataId::operation_failures_rel_maglft2, 2, 0.945f}}) {
        sim.set_value(c.failure, 6);
        sim.set_array(DataId::cockpit2_engine_actuators_ignition_on, {3, 3, 3, 3});
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, static_cast<int>(c.engine), c.position);
        MagnetosPowerRatioProvider magnetos(sim, 0.97f, 0.945f, c.engine);
        EXPECT_FLOAT_EQ(magnetos.get_ratioprovider_value(), c.ratio) << c.engine << " " << c.position;
        // The failure is cleared so that it cannot reach a later case for the same engine.
        sim.set_value(c.failure, 0);
    }
    MagnetosPowerRatioProvider same(sim, 0.96f, 0);
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 1);
    EXPECT_FLOAT_EQ(same.get_ratioprovider_value(), 0.96f);
}

TEST_F(PowerRatiosTest, OatRatioIsAStraightLineThroughTwoPoints)
{
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
    sim.set_value(DataId::flightmodel_position_elevation, 10000.0 / 3.2808399);
    // The points are deviations from the standard temperature. At 10000 ft that is about -5 C, so
    // 55 C is 60 above standard and the line runs on past its last point to 0.9.
    OatPowerRatioProvider line(sim, {{-30.0f, 1.05f}, {30.0f, 0.95f}});
    struct Case {
        float oat_c;
        float ratio;
    };
    for (const Case& c : {Case{-5.0f, 1.0f}, Case{55.0f, 0.9f}, Case{-65.0f, 1.1f}}) {
        sim.set_value(DataId::weather_temperature_ambient_c, c.oat_c);
        EXPECT_NEAR(line.get_ratioprovider_value(), c.ratio, 1e-3) << c.oat_c;
    }
    // With three points there is no extension: the same 60 degrees above standard stays at the
    // last value, 0.95.
    OatPowerRatioProvider held(sim, {{-30.0f, 1.05f}, {0.0f, 1.0f}, {30.0f, 0.95f}});
    sim.set_value(DataId::weather_temperature_ambient_c, 55.0);
    EXPECT_NEAR(held.get_ratioprovider_value(), 0.95f, 1e-4) << "more points: the ends are held";
    sim.set_value(DataId::weather_temperature_ambient_c, std::nan(""));
    EXPECT_NEAR(line.get_ratioprovider_value(), 1.0f, 1e-4)
        << "an air temperature that is not a number counts as standard";
}

TEST_F(PowerRatiosTest, ThrottleAdvanceSurgesAndDecays)
{
    FixedThrottle throttle;
    throttle.commanded = 0.5f;
    ThrottleAdvancePowerRatioProvider advance(throttle, 1.0f, 0.25f);
    advance.update(0.1f);
    EXPECT_FLOAT_EQ(advance.get_ratioprovider_value(), 1.0f) << "the first update only samples";
    throttle.commanded = 0.9f;
    // With no time passing there is no decay, so the whole step of 0.9 - 0.5 = 0.4 shows on top of
    // 1.
    advance.update(0.0f);
    EXPECT_NEAR(advance.get_ratioprovider_value(), 1.4f, 1e-5);
    advance.update(1.0f);
    EXPECT_NEAR(advance.get_ratioprovider_value(), 1.15f, 1e-5) << "0.25 per second";
    throttle.commanded = 0.5f;
    // The new step adds to what is left of the old one: 0.15 - 0.4 = -0.25, hence 0.75.
    advance.update(0.0f);
    EXPECT_NEAR(advance.get_ratioprovider_value(), 0.75f, 1e-5) << "a closing dips";
    // Two seconds move the remainder by 0.5 towards the other side, from -0.25 to +0.25.
    advance.update(2.0f);
    EXPECT_NEAR(advance.get_ratioprovider_value(), 1.25f, 1e-5) << "the step may cross zero";
}

TEST_F(MixtureRatiosTest, MixturePowerRatiosFollowTheCylinders)
{
    EGTPowerRatioProvider egt_ratio(sim, egt);
    SFCPowerRatioProvider sfc_ratio(sim, monitor);
    EXPECT_FLOAT_EQ(sfc_ratio.get_ratioprovider_value(), 1.0f) << "no record yet";
    // Each entry pairs a cylinder with its offset from the ideal fuel flow, so one cylinder runs
    // lean and the other rich. The two asserts below confirm the peak distances on which the
    // expected ratios rest.
    kit.data = {{1, Helpers::pph_to_kgs(-20.0f)}, {2, Helpers::pph_to_kgs(8.0f)}};
    run(3);
    ASSERT_NEAR(egt.get_egt_data()[0].diff_from_peak_f, -200.0f, 0.5f);
    ASSERT_NEAR(egt.get_egt_data()[1].diff_from_peak_f, 100.0f, 0.5f);
    set_prop_rpm(350);
    EXPECT_FLOAT_EQ(egt_ratio.get_ratioprovider_value(), 1.0f) << "propeller below 400 rpm";
    EXPECT_FLOAT_EQ(sfc_ratio.get_ratioprovider_value(), 1.0f);
    set_prop_rpm(2400);
    // The ratio is the mean over the cylinders, not the ratio of the mean: 0.6 for the lean one
    // and 1.0 for the rich one give 0.8.
    EXPECT_NEAR(egt_ratio.get_ratioprovider_value(), (0.6f + 1.0f) / 2.0f, 2e-3);
    // -20 pph and +8 pph from the ideal flow on the fuel-flow curve.
    const float lean = 37.5f + (81.0f - 37.5f) * 0.5f;
    const float rich = 115.5f + (116.5f - 115.5f) * 0.6f;
    // Lean is 59.25 and rich 116.1; their mean of 87.675 over 117 is about 0.749.
    EXPECT_NEAR(sfc_ratio.get_ratioprovider_value(), (lean + rich) / 2.0f / 117.0f, 2e-3);

    // A flat curve shows that new points replace the built-in ones. That is why a fresh provider
    // is made below to test the built-in end value.
    egt_ratio.interpolate_power_ratio_linear({{0.0f, 0.5f}, {1.0f, 0.5f}});
    EXPECT_FLOAT_EQ(egt_ratio.get_ratioprovider_value(), 0.5f);
    kit.data = {{1, Helpers::pph_to_kgs(100.0f)}, {2, Helpers::pph_to_kgs(100.0f)}};
    run(3);
    EGTPowerRatioProvider far_rich(sim, egt);
    ASSERT_NEAR(egt.get_egt_data()[0].diff_from_peak_f, 560.0f, 0.5f);
    EXPECT_FLOAT_EQ(far_rich.get_ratioprovider_value(), 0.75f) << "past 500 F rich: the held end value";

    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
    EXPECT_FLOAT_EQ(far_rich.get_ratioprovider_value(), 1.0f);
}

TEST_F(MixtureRatiosTest, LeanCylindersBeatThePower)
{
    LopPowerRatioProvider lop(sim, egt);
    // One cylinder of four is far lean, so three quarters still fire.
    kit.data = {{1, Helpers::pph_to_kgs(-20.0f)}, {2, 0.0f}, {3, 0.0f}, {4, 0.0f}};
    run(3);
    set_prop_rpm(2400);
    const float dt = 0.04f;
    std::vector<float> ratios;
    for (int i = 0; i < 14; ++i) {
        lop.update(dt);
        ratios.push_back(lop.get_ratioprovider_value());
    }
    // good = 0.75, u = 0.15 s: one frame at good, 0.15 s at 1, then 0.75 x good until the timer passes -u.
    const std::vector<float> expected = {0.75f,   1,       1,     1, 0.5625f, 0.5625f, 0.5625f,
                                         0.5625f, 0.5625f, 0.75f, 1, 1,       1,       0.5625f};
    ASSERT_EQ(ratios.size(), expected.size());
    for (size_t i = 0; i < ratios.size(); ++i) {
        EXPECT_NEAR(ratios[i], expected[i], 1e-4) << i;
    }

    kit.data = {{1, 0.0f}, {2, 0.0f}, {3, 0.0f}, {4, 0.0f}};
    run(3);
    lop.update(dt);
    EXPECT_FLOAT_EQ(lop.get_ratioprovider_value(), 1.0f);

    // Every cylinder misfiring: no beat left, no power.
    const float lean = Helpers::pph_to_kgs(-20.0f);
    kit.data = {{1, lean}, {2, lean}, {3, lean}, {4, lean}};
    run(3);
    for (int i = 0; i < 5; ++i) {
        lop.update(dt);
        EXPECT_FLOAT_EQ(lop.get_ratioprovider_value(), 0.0f) << i;
    }
    sim.set_paused(true);
    // The engine stops while paused, so the old 0 must survive until the first update after the
    // pause, which returns to 1.
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
    lop.update(dt);
    EXPECT_FLOAT_EQ(lop.get_ratioprovider_value(), 0.0f) << "paused: unchanged";
    sim.set_paused(false);
    lop.update(dt);
    EXPECT_FLOAT_EQ(lop.get_ratioprovider_value(), 1.0f) << "stopped";
}
