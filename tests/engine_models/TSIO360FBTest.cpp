/*
 * Tests the TSIO360FB model as a whole: the order in which its parts are visited and stepped, its
 * tuned numbers, and how it behaves when started, boosted, heated and saved. A test makes a model
 * on the fixture's sim, changes sim values, breaker flags or parts found through part_of, runs it
 * for a while and reads the results. The parts react only when the model is run, so a run stands
 * between a change and its check. Longer procedures, such as the start to idle, are left to the
 * fixture's expect_ helpers, and tests that start or enable the model themselves disable it before
 * they end.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FrameOrderNames.h"
#include "TurboTCMFixture.h"
#include "VisitOrder.h"
#include "core/LambdaRatioProvider.h"
#include "engine/Cylinders.h"
#include "engine/PowerManager.h"
#include "engine/SparkPlugs.h"
#include "engine/StartingBehavior.h"
#include "engine/TurboRpmProvider.h"
#include "engine/MultipleSuperChargerController.h"
#include "engine_models/TSIO360FB.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/OilSystem.h"
#include "engine/Starter.h"

namespace ZYR::EngineTest {
namespace {

class TSIO360FBTest : public TurboTCMFixture
{
protected:
    // As the Turbo Arrow builds it; the breakers' outputs are the test's.
    std::unique_ptr<TCM::TSIO360FB> make()
    {
        // The model is wired to the fixture's own battery and breakers, so a flag changed in
        // mid-test reaches a model that is already built.
        return std::make_unique<TCM::TSIO360FB>(sim, selector(), battery, starter_breaker, pump_breaker, false, 0.0f,
                                                0.11f, -2.0f);
    }
    // Started by its script, then left to settle at the start throttle.
    std::unique_ptr<TCM::TSIO360FB> started()
    {
        // The caller gets a running engine and has to call on_disable when done with it.
        auto model = make();
        start(*model, 10);
        return model;
    }
    // Selects a wastegate kit as the hangar leaves it in the state file.
    static void select_kit(EngineConfiguration& model, int index)
    {
        // The whole state is saved first and only the kit's index is changed, so loading it back
        // leaves everything else as it was, even on a running engine. Index 0 is the fixed
        // wastegate a new model has, 1 the automatic one.
        DataContainer state;
        model.save_state(state);
        state.set_int("system.engine[0].turbocontainer.index", index);
        model.load_state(state);
    }
    // The breakers' outputs: the battery's power while they are closed.
    bool starter_breaker_closed = true;
    // Read anew each time the model asks for power, so opening a breaker works at the next step.
    // An open breaker gives 0; a closed one passes on the battery's ratio, which may itself be 0.
    bool pump_breaker_closed = true;
    LambdaRatioProvider starter_breaker{
        [this] { return starter_breaker_closed ? battery.get_ratioprovider_value() : 0.0f; }};
    LambdaRatioProvider pump_breaker{[this] { return pump_breaker_closed ? battery.get_ratioprovider_value() : 0.0f; }};
};

TEST_F(TSIO360FBTest, VisitsTheEngineDescriptionFirstThenItsPartsInOrder)
{
    auto model = make();
    // The list is compared whole, so a part that is added, dropped or moved fails the test.
    // DualSpeedFuelPump and FuelPump are two separate parts; the breaker test uses the second as
    // the primer.
    EXPECT_EQ(visit_order(*model),
              (std::vector<std::string>{"EngineDescription",
                                        "Cylinders",
                                        "OilSystem",
                                        "Starter",
                                        "Propeller",
                                        "PropGovernor",
                                        "MixtureHandle",
                                        "ThrottleSystem",
                                        "DualSpeedFuelPump",
                                        "FuelPump",
                                        "FuelSystem",
                                        "FuelFilter",
                                        "IHarmonicsProvider",
                                        "NacellesCover",
                                        "PropellerAnimation",
                                        "StartingBehavior",
                                        "PrimingBehavior",
                                        "StoichiometricMonitor",
                                        "SparkPlugs",
                                        "PowerManager",
                                        "Egt",
                                        "FuelFlow",
                                        "SuperCharger",
                                        "TurboRpmProvider",
                                        "FuelFlowSpreadsContainer",
                                        "MultipleExhausts",
                                        "MultipleSuperChargerController",
                                        "ManifoldPressure"}));
}

// The cylinders run a second time after the damages: the wear and head temperatures are tuned to it.
TEST_F(TSIO360FBTest, EachFrameStepsItsPartsInOrderTheCylindersAgainAfterTheDamages)
{
    auto model = make();
    // Repeated names belong to the expected order: PumpValueFuelBoost stands there twice in a row,
    // and Cylinders before and after CHTAlgorithm and the damages. The autostart configuration is
    // last, so its script sees parts that have already been stepped in the same frame.
    EXPECT_EQ(frame_order_names(model->get_frame_order()),
              (PartNames{"OilSystem",
                         "Starter",
                         "StarterLinearSpeedUpdater",
                         "Propeller",
                         "PropGovernor",
                         "ParametricAltitudePowerProvider",
                         "MixtureHandle",
                         "ThrottleSystem",
                         "Throttle",
                         "DualSpeedFuelPump",
                         "FuelPump",
                         "FuelSystem",
                         "FuelFilter",
                         "Cylinders",
                         "VibrationModel",
                         "NacellesCover",
                         "PropellerAnimation",
                         "StoichiometricMonitor",
                         "PowerManager",
                         "SparkPlugs",
                         "BackfireSounds",
                         "StartupSounds",
                         "EngineCoolingSounds",
                         "Egt",
                         "EngineMonitor",
                         "FuelFlow",
                         "PressureReleaseMapProvider",
                         "ManifoldPressure",
                         "Combustion",
                         "PumpValueFuelBoost",
                         "PumpValueFuelBoost",
                         "TurboRpmProvider",
                         "MultipleSuperChargerController",
                         "FuelFlowSpreadsContainer",
                         "LopPowerRatioProvider",
                         "MultipleExhausts",
                         "CHTAlgorithm",
                         "PrimingBehavior",
                         "StartingBehavior",
                         "VaporLockBehavior",
                         "CombustionStartBehavior",
                         "EngineLowOilPressFailure",
                         "OilSystemHighPressFailure",
                         "EngineOversquareDamage",
                         "TimeDamage",
                         "RedboxDamage",
                         "Cylinders",
                         "EngineOversquareTip",
                         "EngineRpmLowCHTTip",
                         "EngineHighCHTTip",
                         "EngineRpmLowOilTempTip",
                         "TCMAutostartConfiguration"}));
}

TEST_F(TSIO360FBTest, TunesItsPartsWithTheEnginesNumbers)
{
    auto model = make();
    EXPECT_STREQ(model->get_name(), "Teledyne Continental Motors TSIO-360-FB");
    // The parts are fetched by type from the finished model, so these values are the ones left
    // after all its tuning.
    Cylinders& cylinders = part_of<Cylinders>(*model);
    EXPECT_EQ(cylinders.get_cylinders_count(), 6u);
    EXPECT_FLOAT_EQ(cylinders.get_max_rpm(), 2575.0f);
    EXPECT_DOUBLE_EQ(cylinders.get_maximum_tbo_h(), 1800.0);
    OilSystem& oil = part_of<OilSystem>(*model);
    EXPECT_FLOAT_EQ(oil.get_min_quantity_usg(), 1.75f);
    EXPECT_FLOAT_EQ(oil.get_max_quantity_usg(), 2.0f);
    EXPECT_DOUBLE_EQ(oil.get_maximum_tbo_h(), 50.0);
    EXPECT_DOUBLE_EQ(part_of<Starter>(*model).get_maximum_tbo_h(), 500.0);
    SparkPlugs& plugs = part_of<SparkPlugs>(*model);
    // A new engine has the first type of the list. The state test picks the other one, so that
    // what it saves differs from the default.
    EXPECT_EQ(plugs.get_available_sparkplug_types(), (std::vector<std::string>{"Massive", "Fine Wire"}));
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Massive");
    EXPECT_FLOAT_EQ(part_of<FuelPump>(*model).get_max_fuel_flow(), 0.01f);
    // The fixed wastegate test relies on this default and selects no kit.
    EXPECT_EQ(part_of<MultipleSuperChargerController>(*model).get_selected_index(), 0u);
}

// The heads' fuel window follows the outside air, not the engine's own temperatures.
TEST_F(TSIO360FBTest, TheFuelTheHeadsNeedFollowsTheOutsideAir)
{
    struct Case {
        float oat_c;
        float optimum_kg;
    };
    // Colder air asks for more fuel, and ever more steeply: from 38 to 0 degrees the need grows by
    // about 0.002 kg a degree, from 0 to -9 by 0.005, and from -9 to -29 by about 0.008. Above 38
    // it no longer falls, so 50 degrees gives the same 0.035 kg.
    for (const Case c : {Case{-29, 0.32f}, Case{-9, 0.155f}, Case{0, 0.11f}, Case{38, 0.035f}, Case{50, 0.035f}}) {
        SCOPED_TRACE(c.oat_c);
        sim.set_value(DataId::weather_temperature_ambient_c, c.oat_c);
        // Made anew after the temperature is set, so no case carries anything over from the one
        // before.
        auto model = make();
        EXPECT_NEAR(part_of<StartingBehavior>(*model).get_optimal_fuel_in_head_kg(), c.optimum_kg, 1e-4);
    }
}

TEST_F(TSIO360FBTest, BothPumpsLoseTheirPowerWithTheFuelPumpBreaker)
{
    auto model = make();
    model->on_enable();
    DualSpeedFuelPump& pump = part_of<DualSpeedFuelPump>(*model);
    FuelPump& primer = part_of<FuelPump>(*model);
    // The breakers pass on the battery's power, so the master switch has to be on before a closed
    // breaker gives anything.
    sim.set_value(DataId::cockpit_electrical_battery_on, 1);
    pump.set_high_switch(true);
    primer.set_switch(true);
    run(*model, 0.1f);
    // Both pumps must be seen running first; otherwise the checks after the breaker opens would
    // also pass for pumps that never ran.
    EXPECT_TRUE(pump.is_on());
    EXPECT_TRUE(primer.is_on());
    // Both pump switches stay on, so the loss of supply is the only thing that can stop the pumps.
    pump_breaker_closed = false;
    run(*model, 0.1f);
    EXPECT_FALSE(pump.is_on());
    EXPECT_FALSE(primer.is_on());
    model->on_disable();
}

TEST_F(TSIO360FBTest, StartsFromColdAndDarkThroughTheContinentalScriptToIdle)
{
    // The model is handed over as built, neither enabled nor started, because the helper covers
    // the whole start.
    auto model = make();
    expect_start_to_idle(*model);
}

TEST_F(TSIO360FBTest, ABatteryGoingFlatAtTheCrankEndsTheStartWithTheFailureText)
{
    auto model = make();
    expect_failure_when_flat_at_the_crank(*model);
}

// Fixed: the turbine gets all the exhaust and the relief valve bleeds the manifold down to
// 41 inHg. Automatic: the wastegate holds the pressure the lever asks for, with 4 % more power.
TEST_F(TSIO360FBTest, TheFixedWastegateLeavesTheReliefValveToHold41Inches)
{
    auto model = started();
    // Set after the start, because started() leaves the lever at the start throttle.
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    // The long run lets the turbine and manifold settle; the pressure is only meaningful once it
    // has stopped climbing.
    run(*model, 60);
    EXPECT_NEAR(model->get_map(), 41.0f, 0.5f);
    // A ratio of 1 sends all the exhaust through the turbine, so the wastegate plays no part in
    // holding the 41 inHg.
    EXPECT_FLOAT_EQ(part_of<TurboRpmProvider>(*model).get_wastegate_ratio(), 1.0f);
    // The fixed wastegate gives no extra power: the factor stays at 1, against 1.04 with the
    // automatic one.
    EXPECT_FLOAT_EQ(part_of<MultipleSuperChargerController>(*model).get_power_ratioprovider().get_ratioprovider_value(),
                    1.0f);
    model->on_disable();
}

TEST_F(TSIO360FBTest, TheAutomaticWastegateHoldsTheLeversPressureWithMorePower)
{
    auto model = started();
    // The kit is changed on the running engine, before the lever is moved, so the whole settling
    // takes place under the automatic wastegate.
    select_kit(*model, 1);
    // 5 inHg closed to 41 inHg open.
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.75);
    // The pressure asked for is 5 + 0.75 x (41 - 5) = 32 inHg. It lies well below the 41 inHg of
    // the relief valve, so reaching it shows the wastegate at work.
    run(*model, 90);
    EXPECT_NEAR(model->get_map(), 32.0f, 1.0f);
    // Below 1 part of the exhaust bypasses the turbine, which is how the pressure is held down at
    // this lever position.
    EXPECT_LT(part_of<TurboRpmProvider>(*model).get_wastegate_ratio(), 1.0f);
    EXPECT_FLOAT_EQ(part_of<MultipleSuperChargerController>(*model).get_power_ratioprovider().get_ratioprovider_value(),
                    1.04f);
    model->on_disable();
}

TEST_F(TSIO360FBTest, ThePreHeaterWarmsTheHeadsAndTheOilOfTheStoppedEngine)
{
    auto model = make();
    expect_preheater_warms(*model);
}

TEST_F(TSIO360FBTest, AWinterizationKitRaisesTheHeadTargetBy35F)
{
    auto model = make();
    // The rise is given in degrees Fahrenheit and belongs to this engine; the helper takes it as
    // an argument.
    expect_winterization_rise(*model, 35.0f);
}

TEST_F(TSIO360FBTest, ItsStateLoadsBackUnchanged)
{
    // The helper gets a way to make models rather than a finished one, so it can build its own.
    // The second function brings a model into a state unlike a new one, with a run engine, the
    // automatic wastegate and the other spark plugs; with defaults alone, a value that was never
    // loaded would go unnoticed.
    expect_state_round_trip([this] { return make(); },
                            [this](EngineConfiguration& model) {
                                start(model, 10);
                                select_kit(model, 1);
                                part_of<SparkPlugs>(model).set_sparkplug_type("Fine Wire");
                                // Runs on after the changes, so the saved state comes from an
                                // engine that has worked with the new kit and plugs.
                                run(model, 5);
                                model.on_disable();
                                // The sim is shared by the models made in this test, so the host's
                                // engine is stopped too and does not keep turning for the next
                                // one.
                                stop_the_host_engine();
                                // Makes sure the kit's index really is in the saved text; if it
                                // were left out, comparing two saved states could not show the
                                // loss.
                                EXPECT_NE(saved(model).find("system.engine[0].turbocontainer.index=1"),
                                          std::string::npos);
                            });
}

} // namespace
} // namespace ZYR::EngineTest
