/*
 * Follows the fuel flow from the curves and the automatic carburettor that supply a base, through
 * FuelFlow, which applies boosts and writes the result to the host, to the delayed flow shown at
 * low manifold pressure. Inputs are settable providers that the objects read again each time, so a
 * test changes a provider and then updates or reads. FuelFlow, the accelerator pump and the
 * delayed flow change in update, while the curves and the carburettor work out their value on
 * reading.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "EngineFixture.h"
#include "core/IManifoldPressureProvider.h"
#include "core/RatioProvider.h"
#include "core/ValueProvider.h"
#include "engine/AutomaticFuelFlowValueProvider.h"
#include "engine/BasicFuelFlowValueProvider.h"
#include "engine/FuelFlow.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/PowerManager.h"
#include "engine/RetardedFuelFlow.h"
#include "engine/SfcManager.h"
#include "engine/ThrottleCrankValueFuelBoost.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class FuelFlowTest : public EngineFixture
{
protected:
    // Engine index 1 matches the index the FuelFlow objects below are built with.
    float host_flow() const { return static_cast<float>(sim.value(DataId::flightmodel_engine_engn_ff, 1)); }
};

} // namespace

TEST_F(FuelFlowTest, ChainOfBaseRatiosAndValuesClampedAndWritten)
{
    ValueProvider base(0.02f);
    RatioProvider gate;
    gate.set_ratio(1.0f);
    FuelFlow flow(sim, base, gate, 1);
    RatioProvider half, most;
    half.set_ratio(0.5f);
    most.set_ratio(0.8f);
    ValueProvider a(0.001f), b(0.002f);
    flow.add_boost_ratio_provider(half);
    flow.add_boost_ratio_provider(most);
    flow.add_boost_value_provider(a);
    flow.add_boost_value_provider(b);
    // The ratios multiply the base first and the values are added after: 0.02 * 0.5 * 0.8 + 0.001
    // + 0.002 = 0.011. Adding before multiplying would give 0.0092.
    flow.update(0.1f);
    EXPECT_NEAR(flow.get_ff_kg_s(), 0.011f, 1e-7);
    EXPECT_NEAR(host_flow(), 0.011f, 1e-7);
    EXPECT_NEAR(flow.get_ff_kg_s_valueprovider().get_valueprovider_value(), 0.011f, 1e-7);
    // With the ratios at 1 the sum is 1.003, far above the limit, so the result is cut to
    // MAX_FLOW_KGS.
    base.set_value(1.0f);
    half.set_ratio(1.0f);
    most.set_ratio(1.0f);
    flow.update(0.1f);
    EXPECT_FLOAT_EQ(flow.get_ff_kg_s(), FuelFlow::MAX_FLOW_KGS);
    // A NaN passes through sums and products, so it has to be stopped before the write; the host
    // must get a finite number.
    base.set_value(NAN);
    flow.update(0.1f);
    EXPECT_TRUE(std::isfinite(host_flow()));

    // The host's own fuel flow is overridden while the object is enabled and handed back on
    // disabling.
    flow.on_enable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_fuel_flow), 1);
    flow.on_disable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_fuel_flow), 0);
}

TEST_F(FuelFlowTest, EmptyLinesLetTheFlowDecayAndWithoutOverrideNothingIsWritten)
{
    ValueProvider base(0.01f);
    RatioProvider gate;
    gate.set_ratio(1.0f);
    FuelFlow flow(sim, base, gate, 1);
    flow.update(0.1f);
    // With the gate shut the flow falls in a straight line by 0.008 a second: 0.01 reaches 0.002
    // after 1 s, and another 0.25 s takes off the last 0.002. It stops at 0.
    gate.set_ratio(0.0f);
    for (int i = 0; i < 10; ++i) {
        flow.update(0.1f);
    }
    EXPECT_NEAR(host_flow(), 0.002f, 1e-6);
    flow.update(0.25f);
    EXPECT_FLOAT_EQ(host_flow(), 0.0f);

    // The gate is opened again, so a write would be due; the engine override being off is what
    // prevents it.
    sim.set_value(DataId::operation_override_override_engines, 0);
    const int writes = sim.write_count(DataId::flightmodel_engine_engn_ff);
    gate.set_ratio(1.0f);
    flow.update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_engn_ff), writes);
}

TEST_F(FuelFlowTest, BasicCurvesConvertTheirUnits)
{
    RatioProvider lever;
    lever.set_ratio(1.0f);
    BasicFuelFlowValueProvider basic;
    EXPECT_FLOAT_EQ(basic.get_valueprovider_value(), 0.0f) << "not configured";
    basic.set_ff_function_gph(lever, {{0, 0}, {1, 10}});
    // One gallon an hour counts as 0.000757 kg/s, so 10 give 0.00757.
    EXPECT_NEAR(basic.get_valueprovider_value(), 0.00757f, 1e-6);
    // Each call replaces the curve before it. This one takes 2.206 lb to the kilogram and 3600 s
    // to the hour, which makes its end exactly 1 kg/s.
    basic.set_ff_function_pph(lever, {{0, 0}, {1, 2.206f * 3600}});
    EXPECT_NEAR(basic.get_valueprovider_value(), 1.0f, 1e-5);
    basic.set_ff_function_kgs(lever, {{0, 0}, {1, 0.02f}});
    lever.set_ratio(0.5f);
    EXPECT_NEAR(basic.get_valueprovider_value(), 0.01f, 1e-7);
}

TEST_F(FuelFlowTest, SfcBlendsByAltitudeAndLogsAMissingCurveOnceAMinute)
{
    SfcManager sfc(sim);
    // Without curves the result is 0. The second call falls within the same minute and adds no log
    // line; 61 s later the message is logged again.
    EXPECT_FLOAT_EQ(sfc.get_real_sfc(0.75f, 5000), 0.0f);
    EXPECT_FLOAT_EQ(sfc.get_real_sfc(0.75f, 5000), 0.0f);
    EXPECT_EQ(logger.count("Null high altitude or low altitude functions"), 1);
    sim.advance_time(61.0);
    sfc.get_real_sfc(0.75f, 5000);
    EXPECT_EQ(logger.count("Null high altitude or low altitude functions"), 2);

    sfc.set_low_altitude_sfc(2000, 6.85e-08f, 6.25e-08f);
    sfc.set_high_altitude_sfc(10000, 6.8e-08f, 5.8e-08f);
    // 6000 lies midway between the curves at 2000 and 10000, so the first case is the mean of
    // their values at ratio 0.5. The others go past an end: altitudes 0 and 20000 use the nearer
    // curve, and a ratio of 0.2 uses the value for 0.5.
    struct Case {
        float ratio;
        float altitude;
        float sfc;
    } cases[] = {{0.5f, 6000, (6.85e-08f + 6.8e-08f) / 2},
                 {1.0f, 0, 6.25e-08f},
                 {1.0f, 20000, 5.8e-08f},
                 {0.2f, 2000, 6.85e-08f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(sfc.get_real_sfc(c.ratio, c.altitude), c.sfc, 1e-12) << c.ratio << " " << c.altitude;
    }
    ValueProvider richer(1.1f);
    sfc.add_sfc_multiplier(richer);
    EXPECT_NEAR(sfc.get_real_sfc(1.0f, 0), 6.25e-08f * 1.1f, 1e-12);
}

TEST_F(FuelFlowTest, AutomaticCarburettorRangesAndMessages)
{
    FixedRpm rpm;
    rpm.rpm = 2400;
    PowerManager power(sim, rpm, 0, 100);
    // 74570 W is 100 hp, the rated power given above, so the engine delivers half of it.
    ValueProvider best(0.5f * 74570);
    power.add_best_power_value_provider(best);
    power.update(0.1f);
    SfcManager sfc(sim);
    // Both altitude curves are flat and equal, so neither altitude nor power ratio affects the
    // sfc.
    sfc.set_low_altitude_sfc(0, 6e-08f, 6e-08f);
    sfc.set_high_altitude_sfc(10000, 6e-08f, 6e-08f);
    ValueProvider manual(0.01f);
    FixedMixture mixture;
    AutomaticFuelFlowValueProvider automatic(sim, manual, mixture, sfc, power);
    RatioProvider k, lean, rich;
    k.set_ratio(1.0f);
    lean.set_ratio(0.9f);
    rich.set_ratio(1.2f);
    // Power times sfc: 37285 W * 6e-08 = about 0.00224 kg/s.
    const float auto_flow = 0.5f * 74570 * 6e-08f;
    // Up to 0.65 the lever scales the manual flow, 0.8 of it at 0.4 and all of it at 0.65. At 0.66
    // the automatic range begins, but with its three ratios not yet set it gives no flow and keeps
    // the manual message.
    struct Case {
        float lever;
        float flow;
        const char* message;
    } cases[] = {{0.4f, 0.008f, "Mixture Manual Range"},
                 {0.65f, 0.01f, "Mixture Manual Range"},
                 {0.66f, 0.0f, "Mixture Manual Range"}};
    for (const Case& c : cases) {
        mixture.ratio = c.lever;
        EXPECT_NEAR(automatic.get_valueprovider_value(), c.flow, 1e-7) << c.lever;
        char buffer[64] = "";
        automatic.get_message(buffer);
        EXPECT_STREQ(buffer, c.message) << c.lever;
    }
    // With all three ratios set the same lever position of 0.66 gives Auto Rich, and 0.9 gives
    // Auto Lean.
    automatic.set_rpm_vs_ff_ratio(k);
    automatic.set_autolean_enrichment_ratioprovider(lean);
    automatic.set_autorich_enrichment_ratioprovider(rich);
    struct Auto {
        float lever;
        float flow;
        const char* message;
    } autos[] = {{0.66f, auto_flow * 1.2f, "Mixture Auto Rich"}, {0.9f, auto_flow * 0.9f, "Mixture Auto Lean"}};
    for (const Auto& c : autos) {
        mixture.ratio = c.lever;
        EXPECT_NEAR(automatic.get_valueprovider_value(), c.flow, 1e-6) << c.lever;
        char buffer[64] = "";
        automatic.get_message(buffer);
        EXPECT_STREQ(buffer, c.message) << c.lever;
    }
    sim.advance_time(4.1);
    char buffer[64] = "";
    EXPECT_EQ(automatic.get_message(buffer), 0) << "each range shows its message for 4 s";
    // A speed ratio of 0 or less gives no flow, never a division by it.
    for (float bad : {0.0f, -1.0f, NAN}) {
        // NaN compares false with everything, so a plain test for 0 or less would let it through;
        // it too must end in no flow.
        k.set_ratio(bad);
        EXPECT_FLOAT_EQ(automatic.get_valueprovider_value(), 0.0f) << bad;
    }
}

TEST_F(FuelFlowTest, AcceleratorPumpSquirtsOnceWhenOpenedPastAThird)
{
    FixedThrottle throttle;
    FixedMixture mixture;
    mixture.ratio = 0.5f;
    ThrottleCrankValueFuelBoost squirt(throttle, mixture, 0.001f, 0.003f);
    // At mixture 0.5 a full stroke is worth 0.002, and opening by 0.3 gives 0.0006. The second
    // case opens but ends below a third, the third does not move and the last one closes, so they
    // give nothing.
    struct Case {
        float from;
        float to;
        float value;
    } cases[] = {{0.2f, 0.5f, 0.002f * 0.3f}, {0.1f, 0.3f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.8f, 0.6f, 0.0f}};
    for (const Case& c : cases) {
        // This first update sets the starting position. The move from the case before may itself
        // count as an opening, as from 0.3 to 0.5, so the value is read after the second update.
        throttle.commanded = c.from;
        squirt.update(0.05f);
        throttle.commanded = c.to;
        squirt.update(0.05f);
        EXPECT_NEAR(squirt.get_valueprovider_value(), c.value, 1e-7) << c.from << " -> " << c.to;
        squirt.update(0.05f);
        EXPECT_FLOAT_EQ(squirt.get_valueprovider_value(), 0.0f) << "one frame";
    }
}

TEST_F(FuelFlowTest, RetardedFlowShowsTheOldFlowAtLowManifoldPressure)
{
    ValueProvider flow(0.02f);
    FixedMap map;
    RetardedFuelFlow retarded(flow, map, 2);
    // 3.3 s of steady flow fills the whole 2 s history with 0.02. Each step of 0.11 s adds one
    // sample.
    for (int i = 0; i < 30; ++i) {
        retarded.update(0.11f);
    }
    flow.set_value(0.005f);
    // Nine new samples take indexes 0 to 8, so index 9 still holds 0.02 until the next update
    // moves it on.
    for (int i = 0; i < 9; ++i) {
        retarded.update(0.11f);
    }
    map.map = 29;
    EXPECT_FLOAT_EQ(retarded.get_valueprovider_value(), 0.005f) << "high MAP: the current flow";
    map.map = 13.5f;
    EXPECT_FLOAT_EQ(retarded.get_valueprovider_value(), 0.02f) << "index 9 is still the old flow";
    retarded.update(0.11f);
    EXPECT_FLOAT_EQ(retarded.get_valueprovider_value(), 0.005f);
    // The lower the MAP, the older the sample shown. Ten new samples have not reached index 19,
    // the end of the history.
    map.map = 5;
    EXPECT_FLOAT_EQ(retarded.get_valueprovider_value(), 0.02f) << "index 19";
    // No update follows: the present flow is compared on reading, and a sample smaller than it is
    // not shown.
    flow.set_value(0.03f);
    EXPECT_FLOAT_EQ(retarded.get_valueprovider_value(), 0.03f) << "a rising flow passes at once";

    // A delay of 0 still leaves one stored sample, so the fall to 0.01 is not seen before the next
    // update.
    RetardedFuelFlow none(flow, map, 0);
    none.update(0.11f);
    flow.set_value(0.01f);
    EXPECT_FLOAT_EQ(none.get_valueprovider_value(), 0.03f) << "no delay keeps one sample";
}
