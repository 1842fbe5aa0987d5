/*
 * Checks how the engine instruments turn host values or the state of an engine part into a
 * reading. A test sets those inputs, calls update on the gauge with a frame time and compares the
 * result with a step worked out by hand. An eased needle starts at 0 and covers a share of the gap
 * to its target that grows with the frame time, so the first update shows its rate. Later updates
 * in several tests check pause and loss of power, for which the fixture's power source is set to
 * 0.
 */
#include <gtest/gtest.h>

#include "AvionicsFixture.h"
#include "EngineStub.h"
#include "OilEngine.h"
#include "avionics/Amperometer.h"
#include "avionics/CHTIndicator.h"
#include "avionics/EGTIndicator.h"
#include "avionics/FuelFlowIndicator.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "avionics/RPMIndicator.h"
#include "engine/EngineConfiguration.h"
#include "engine/Cylinders.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace ZYR::AvionicsTest {
namespace {

// An engine model with only its cylinders.
class CylindersEngine : public ZYRTest::EngineStub
{
public:
    CylindersEngine(ISimAdapter& adapter, const FuelSelector& selector)
        : EngineStub(adapter, selector)
        , cylinders(1, adapter, 2700.0f, 100.0f, false)
    {
        // The base class is built before the cylinders member, so the part can be added only here
        // in the body, once it exists.
        add_part(cylinders);
    }
    Cylinders cylinders;
};

class EngineGaugesTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_engines(2, 0);
    }
    // Gauges keep reading this object after set_power_source, so a test cuts their power by
    // setting value to 0. As a fixture member it outlives the gauges, which are locals of the
    // tests.
    Ratio power{1.0f};
};

TEST_F(EngineGaugesTest, EGTFollowsTheHostAlsoWhilePaused)
{
    EGTIndicator egt(sim, 0);
    EXPECT_STREQ(egt.get_id(), "indicator.egt[0]");
    EXPECT_STREQ(egt.get_name(), "EGT Indicator #1");
    sim.set_value(DataId::cockpit2_engine_indicators_egt_deg_c, 0, 1400.0);
    // Paused before the first update: a needle that moves all the same shows that this gauge does
    // not freeze, unlike the CHT and oil gauges.
    sim.set_paused(true);
    egt.update(1.0f / 30.0f);
    // One frame covers a tenth of the gap from 0 to 1400, so the F reading is 140 and the C
    // reading (140 - 32) * 5 / 9 = 60.
    EXPECT_NEAR(egt.get_value_f(), 1400.0f * 0.1f, 1e-2);
    EXPECT_NEAR(egt.get_value_c(), (1400.0f * 0.1f - 32.0f) * 5.0f / 9.0f, 1e-2);
    egt.set_power_source(power);
    power.value = 0.0f;
    egt.update(1.0f / 30.0f);
    // Without power the target is 0: a tenth of 140 is lost and 126 remains.
    EXPECT_NEAR(egt.get_value_f(), 140.0f * 0.9f, 1e-2);
}

TEST_F(EngineGaugesTest, EGTReferenceNeedleCommandsPerGauge)
{
    auto first = std::make_unique<EGTIndicator>(sim, 0);
    EGTIndicator second(sim, 1);
    EXPECT_EQ(sim.published_name(CommandId::egt_ref_needle_up), "tavermond/zyr/egt/ref_needle_1_up");
    EXPECT_EQ(sim.published_description(CommandId::egt_ref_needle_down), "Decrease the EGT reference needle value");
    EXPECT_EQ(sim.published_name(CommandId::egt_ref_needle_up_2), "tavermond/zyr/egt/ref_needle_2_up");
    first->set_reference_needle_ratio(0.99f);
    // A step is 0.025: the first press would give 1.015 and is limited to 1, the second has
    // nothing left to add.
    for (int press = 0; press < 2; ++press) {
        EXPECT_EQ(sim.fire(CommandId::egt_ref_needle_up, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
        EXPECT_FLOAT_EQ(first->get_reference_needle_ratio(), 1.0f);
    }
    // The begin phase moves the needle; these two are handled but must not step again, or one
    // press would count several times.
    for (auto phase : {ISimAdapter::COMMAND_CONTINUE, ISimAdapter::COMMAND_END}) {
        EXPECT_EQ(sim.fire(CommandId::egt_ref_needle_down, phase), ISimAdapter::COMMAND_HANDLED);
    }
    EXPECT_FLOAT_EQ(first->get_reference_needle_ratio(), 1.0f);
    sim.fire(CommandId::egt_ref_needle_down_2, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(second.get_reference_needle_ratio(), 0.0f);
    sim.fire(CommandId::egt_ref_needle_up_2, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(second.get_reference_needle_ratio(), 0.025f);
    EXPECT_FLOAT_EQ(first->get_reference_needle_ratio(), 1.0f);

    first->save_state(state);
    EXPECT_FLOAT_EQ(state.get_float("egtindicator[0].reference"), 1.0f);
    // Held by a unique_ptr so that it can be destroyed here: the destructor must take back the
    // command handlers, which would otherwise refer to a dead gauge.
    first.reset();
    EXPECT_EQ(sim.handler_count(CommandId::egt_ref_needle_up), 0);
    EGTIndicator loaded(sim, 0);
    // 7 is above the range of 0 to 1, so loading must limit it as a key press does.
    state.set_float("egtindicator[0].reference", 7.0f);
    loaded.load_state(state);
    EXPECT_FLOAT_EQ(loaded.get_reference_needle_ratio(), 1.0f);
}

TEST_F(EngineGaugesTest, CHTFollowsTheCylindersAndFreezesWhilePaused)
{
    FuelSelector selector(sim, 1);
    CylindersEngine engine(sim, selector);
    CHTIndicator cht(sim, engine);
    EXPECT_STREQ(cht.get_id(), "indicator.cht[1]");
    EXPECT_EQ(cht.get_engine_number(), 1u);
    const float target = engine.cylinders.get_cht_c();
    cht.update(1.0f / 30.0f);
    // The rate is 0.5 per second, so one frame covers a sixtieth of the gap. The max covers a
    // cylinder temperature below 0 C, for which the needle stays at 0.
    EXPECT_NEAR(cht.get_value_c(), std::max(0.0f, target * 0.5f / 30.0f), 1e-3);
    const float before = cht.get_value_f();
    sim.set_paused(true);
    cht.update(1.0f / 30.0f);
    EXPECT_EQ(cht.get_value_f(), before);
    sim.set_paused(false);
    cht.set_power_source(power);
    power.value = 0.0f;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        cht.update(1.0f / 30.0f);
    }
    EXPECT_NEAR(cht.get_value_f(), 32.0f, 0.1f);
}

TEST_F(EngineGaugesTest, OilPressureFollowsTheOilSystemAndFreezesWhilePaused)
{
    OilEngine engine(sim, 1);
    OilPressureIndicator gauge(sim, engine);
    EXPECT_STREQ(gauge.get_id(), "indicator.oilpressure[1]");
    EXPECT_STREQ(gauge.get_name(), "Oil Press Indicator #2");
    EXPECT_EQ(gauge.get_engine_number(), 1u);
    // The host gives the speed in rad/s: 2700 rpm is 2700 * 2 pi / 60, about 282.7.
    sim.set_value(DataId::flightmodel_engine_engn_tacrad, 1, 2700.0 * 2.0 * 3.14159265358979 / 60.0);
    for (int frame = 0; frame < 1000; ++frame) {
        engine.oil.update(1.0f / 30.0f);
    }
    const float press = engine.oil.get_press_psi();
    // With no real pressure the checks below would compare zeros and prove nothing.
    ASSERT_GT(press, 20.0f);
    // A long frame counts as 1/30 s.
    gauge.update(1.0f);
    EXPECT_NEAR(gauge.get_value(), press * 10.0f / 30.0f, 1e-3);
    const float before = gauge.get_value();
    sim.set_paused(true);
    gauge.update(1.0f / 30.0f);
    EXPECT_EQ(gauge.get_value(), before);
    sim.set_paused(false);
    gauge.set_power_source(power);
    power.value = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        gauge.update(1.0f / 30.0f);
    }
    EXPECT_NEAR(gauge.get_value(), 0.0f, 1e-3);
    EXPECT_GE(gauge.get_value(), 0.0f);
}

TEST_F(EngineGaugesTest, OilGaugesOfAnEngineWithoutOilSystemStayAtRest)
{
    FuelSelector selector(sim, 1);
    CylindersEngine engine(sim, selector);
    OilPressureIndicator press(sim, engine);
    OilTemperatureIndicator temp(sim, engine);
    press.update(1.0f / 30.0f);
    temp.update(1.0f / 30.0f);
    EXPECT_EQ(press.get_value(), 0.0f);
    EXPECT_EQ(temp.get_value_c(), 0.0f);
    // With no oil system to ask, the number falls back to 0 although the selector belongs to
    // engine 1; the name still counts from 1 and shows #2.
    EXPECT_EQ(press.get_engine_number(), 0u);
    EXPECT_STREQ(temp.get_name(), "Oil Temp Indicator #2");
}

TEST_F(EngineGaugesTest, OilTemperatureTakesFramesUpToASecondAndRestsAtTheOffValue)
{
    // Set before the engine is built, because the oil starts at the ambient temperature.
    sim.set_value(DataId::weather_temperature_ambient_c, 20.0);
    OilEngine engine(sim, 0);
    ASSERT_NEAR(engine.oil.get_temp_c(), 20.0f, 1e-3);
    // The needle covers 1.2 times the gap per second and the frame time is limited to 0 to 1 s.
    // From 0 towards 20, 1/30 s gives 0.8 and 1 s gives 24, past the target; 5 s counts as 1 s and
    // gives 24 too, and a negative time moves nothing. Each case needs a new gauge to start from
    // 0.
    struct Case {
        float dt;
        float needle;
    } cases[] = {{1.0f / 30.0f, 20.0f * 1.2f / 30.0f}, {1.0f, 24.0f}, {5.0f, 24.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        OilTemperatureIndicator gauge(sim, engine);
        gauge.update(c.dt);
        EXPECT_NEAR(gauge.get_value_c(), c.needle, 1e-4) << c.dt;
    }

    OilTemperatureIndicator gauge(sim, engine);
    EXPECT_STREQ(gauge.get_id(), "indicator.oiltemperature[0]");
    gauge.update(1.0f);
    sim.set_paused(true);
    gauge.update(1.0f);
    EXPECT_NEAR(gauge.get_value_c(), 24.0f, 1e-4);
    sim.set_paused(false);
    gauge.set_default_off_value(-100.0f);
    gauge.set_power_source(power);
    power.value = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        gauge.update(1.0f);
    }
    EXPECT_NEAR(gauge.get_value_c(), -100.0f, 1e-3);
    // -100 C would convert to -148 F, but the reading stops at the off value.
    EXPECT_NEAR(gauge.get_value_f(), -100.0f, 1e-3) << "the off value limits the F reading too";
}

TEST_F(EngineGaugesTest, FuelFlowEasesInForTwoSecondsThenFollowsTheMean)
{
    FuelFlowIndicator ff(sim, 1);
    EXPECT_STREQ(ff.get_id(), "indicator.ff[1]");
    ff.set_power_source(power);
    sim.set_value(DataId::flightmodel_engine_engn_ff, 1, 0.01);
    ff.update(1.0f / 30.0f);
    // The mean holds one sample; the needle eased at rate 5.
    EXPECT_NEAR(ff.get_value(), 0.01f * 5.0f / 30.0f, 1e-6);
    // After two seconds it is the mean exactly.
    for (int frame = 0; frame < 70; ++frame) {
        ff.update(1.0f / 30.0f);
    }
    EXPECT_FLOAT_EQ(ff.get_value(), 0.01f);
    sim.set_paused(true);
    sim.set_value(DataId::flightmodel_engine_engn_ff, 1, 0.02);
    // While paused neither the new host value of 0.02 nor the frame reaches the mean.
    ff.update(1.0f / 30.0f);
    EXPECT_FLOAT_EQ(ff.get_value(), 0.01f);
    sim.set_paused(false);
    power.value = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        ff.update(1.0f / 30.0f);
    }
    EXPECT_NEAR(ff.get_value(), 0.0f, 1e-4);
}

TEST_F(EngineGaugesTest, RPMShowsTheMeanOfTenFramesNeverNegative)
{
    RPMIndicator rpm(sim, 0);
    EXPECT_EQ(rpm.get_value(), 0.0f);
    // The samples run from 100 to 1200 rpm; the last ten, 300 to 1200, average 750.
    for (int frame = 1; frame <= 12; ++frame) {
        sim.set_value(DataId::cockpit2_engine_indicators_engine_speed_rpm, 0, frame * 100.0);
        rpm.update(1.0f / 30.0f);
    }
    // Frames 3 to 12.
    EXPECT_FLOAT_EQ(rpm.get_value(), 750.0f);
    sim.set_paused(true);
    // Ten frames replace all the samples in the mean, although the simulation is paused. The mean
    // is then -50 and is shown as 0, so this checks both the sampling during pause and the lower
    // limit.
    for (int frame = 0; frame < 10; ++frame) {
        sim.set_value(DataId::cockpit2_engine_indicators_engine_speed_rpm, 0, -50.0);
        rpm.update(1.0f / 30.0f);
    }
    EXPECT_EQ(rpm.get_value(), 0.0f);
}

TEST_F(EngineGaugesTest, LoadmeterOfTheGeneratorNeverReadsBelowZero)
{
    Amperometer generator(sim, 0);
    // Both start as generator gauges. The type chosen by set_type decides which host value is read
    // and whether the needle may go below 0, so the same -5 A gives 0 on one and -5 on the other.
    Amperometer battery(sim, 0);
    battery.set_type(Amperometer::BATTERY);
    EXPECT_STREQ(generator.get_id(), "indicator.amps[0]");
    EXPECT_STREQ(generator.get_name(), "Loadmeter #1");
    sim.set_value(DataId::flightmodel_engine_engn_gen_amp, 0, -5.0);
    sim.set_value(DataId::cockpit2_electrical_battery_amps, 0, -5.0);
    for (int frame = 0; frame < 120; ++frame) {
        generator.update(1.0f / 30.0f);
        battery.update(1.0f / 30.0f);
    }
    EXPECT_EQ(generator.get_value(), 0.0f);
    EXPECT_FLOAT_EQ(battery.get_value(), -5.0f);
}

} // namespace
} // namespace ZYR::AvionicsTest
