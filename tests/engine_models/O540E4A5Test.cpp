/*
 * Tests one piston engine model in its injected and carburetted forms, mostly by running the same
 * body once for each value of a bool. A test builds the model over the simulated host, battery and
 * bus held by the fixture, steps it with frames or a scripted start, and reads parts back by type
 * or through a visitor. Host values and shown texts belong to the fixture and not to the model, so
 * passes that depend on them call restart() or rewrite the values before building the next model.
 * Fuel pressure targets are checked apart from this, through a static function that needs no
 * model.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "FrameOrderNames.h"
#include "ModelFixture.h"
#include "VisitOrder.h"
#include "airframe/EnginePreHeater.h"
#include "engine/Cylinders.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "engine/WinterizationKit.h"
#include "engine_models/EngineBeforeStartVisitor.h"
#include "engine_models/O540E4A5.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/OilFilter.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/OilGrades.h"

namespace ZYR::EngineTest {
namespace {

using Lycoming::O540E4A5;

// Compared as a whole with the last text shown after a failed start, so a change in the model's
// wording has to be repeated here.
const char* const FAILED = "The startup attempt failed. Check the status of your engine using the tech report.";

class O540E4A5Test : public ModelFixture
{
protected:
    // As the SF260 builds it; the pump may run from another bus than the starter.
    std::unique_ptr<O540E4A5> make(bool injected, const IRatioProvider* pump_power = nullptr)
    {
        // With a null pump_power the one bus is passed twice, so draining it takes power from the
        // starter and the pump together. Passing a separate provider is how the flat battery test
        // keeps a pump alive while the starter is dead.
        return std::make_unique<O540E4A5>(sim, selector(), battery, bus, pump_power ? *pump_power : bus, 0.0f, 0.263f,
                                          -1.36f, injected);
    }
    // The boost pump: a main and auxiliary pump on the injected form.
    static FuelPump& pump_of(O540E4A5& model)
    {
        // The forms expose their pump under different types, and parts are looked up by type, so
        // the form has to be known before the lookup. Both results bind to the FuelPump base,
        // which lets callers switch the pump or fail it without caring which form they hold.
        if (model.is_injected())
            return part_of<DualPumpFuelPump>(model);
        return part_of<FuelPump>(model);
    }
    float rpm(O540E4A5& model) { return part_of<Cylinders>(model).get_rpm(); }
};

// Both lists share a head of six names and a tail of fourteen. The pump goes between them and the
// induction part with two more names goes after, giving 24 in all. Whole lists are compared, so a
// missing, extra or swapped part fails, including one that belongs to the other form.
TEST_F(O540E4A5Test, EachFormIsNamedAndVisitedInItsOrderWithoutThePartsItDoesNotBuild)
{
    const Texts common_head = {"EngineDescription", "Cylinders",    "OilSystem",
                               "Propeller",         "PropGovernor", "MixtureHandle"};
    const Texts common_tail = {"FuelSystem",
                               "FuelFilter",
                               "ThrottleSystem",
                               "IHarmonicsProvider",
                               "NacellesCover",
                               "PropellerAnimation",
                               "StartingBehavior",
                               "PrimingBehavior",
                               "StoichiometricMonitor",
                               "SparkPlugs",
                               "Starter",
                               "PowerManager",
                               "Egt",
                               "FuelFlow"};
    struct Form {
        bool injected;
        const char* name;
        const char* pump;
        const char* induction;
    };
    for (const Form& form : {Form{true, "Lycoming IO-540-E4A5", "DualPumpFuelPump", "FuelFlowSpreadsContainer"},
                             Form{false, "Lycoming O-540-E4A5", "FuelPump", "Carburettor"}}) {
        SCOPED_TRACE(form.name);
        auto model = make(form.injected);
        EXPECT_STREQ(model->get_name(), form.name);
        EXPECT_EQ(model->is_injected(), form.injected);
        // Declared inside the loop because the visitor gathers names: one shared by both passes
        // would still hold the first form's list when the second is compared.
        ZYRTest::VisitOrder order;
        model->accept(order);
        Texts expected = common_head;
        expected.push_back(form.pump);
        expected.insert(expected.end(), common_tail.begin(), common_tail.end());
        expected.insert(expected.end(), {form.induction, "MultipleExhausts", "ManifoldPressure"});
        EXPECT_EQ(order.names, expected);
    }
}

// The stepping order is a separate contract from the visiting order: Starter is second here but
// near the end when visited. The carburetted list has 49 entries and the injected one 46. They
// differ in the pump, in the parts between FuelFlow and LopPowerRatioProvider (six against three),
// and in the autostart script at the end. A part that is moved, added or dropped in the model
// needs the same edit here.
TEST_F(O540E4A5Test, EachFormStepsItsOwnPartsInOrderEachFrame)
{
    const struct {
        bool injected;
        PartNames order;
    } forms[] = {
        {false,
         PartNames{"OilSystem",
                   "Starter",
                   "StarterLinearSpeedUpdater",
                   "Propeller",
                   "PropGovernor",
                   "ParametricAltitudePowerProvider",
                   "MixtureHandle",
                   "FuelPump",
                   "FuelSystem",
                   "FuelFilter",
                   "Cylinders",
                   "EngineMonitor",
                   "Egt",
                   "Combustion",
                   "ManifoldPressure",
                   "FuelFlow",
                   "ThrottleCrankValueFuelBoost",
                   "Carburettor",
                   "CarburettorIceMapProvider",
                   "CarburettorIcePowerRatioProvider",
                   "RetardedFuelFlow",
                   "NegativeGFuelCutoffBehavior",
                   "LopPowerRatioProvider",
                   "EngineCrankValueFuelBoost",
                   "MultipleExhausts",
                   "CHTAlgorithm",
                   "ThrottleSystem",
                   "Throttle",
                   "VibrationModel",
                   "NacellesCover",
                   "PropellerAnimation",
                   "StoichiometricMonitor",
                   "PowerManager",
                   "SparkPlugs",
                   "BackfireSounds",
                   "StartupSounds",
                   "EngineCoolingSounds",
                   "PrimingBehavior",
                   "StartingBehavior",
                   "CombustionStartBehavior",
                   "EngineLowOilPressFailure",
                   "OilSystemHighPressFailure",
                   "EngineOversquareDamage",
                   "TimeDamage",
                   "RedboxDamage",
                   "EngineOversquareTip",
                   "EngineRpmLowCHTTip",
                   "EngineHighCHTTip",
                   "CarburettorAutostartConfiguration"}},
        {true,
         PartNames{"OilSystem",
                   "Starter",
                   "StarterLinearSpeedUpdater",
                   "Propeller",
                   "PropGovernor",
                   "ParametricAltitudePowerProvider",
                   "MixtureHandle",
                   "DualPumpFuelPump",
                   "FuelSystem",
                   "FuelFilter",
                   "Cylinders",
                   "EngineMonitor",
                   "Egt",
                   "Combustion",
                   "ManifoldPressure",
                   "FuelFlow",
                   "PumpValueFuelBoost",
                   "FuelFlowSpreadsContainer",
                   "MixtureStopBehavior",
                   "LopPowerRatioProvider",
                   "EngineCrankValueFuelBoost",
                   "MultipleExhausts",
                   "CHTAlgorithm",
                   "ThrottleSystem",
                   "Throttle",
                   "VibrationModel",
                   "NacellesCover",
                   "PropellerAnimation",
                   "StoichiometricMonitor",
                   "PowerManager",
                   "SparkPlugs",
                   "BackfireSounds",
                   "StartupSounds",
                   "EngineCoolingSounds",
                   "PrimingBehavior",
                   "StartingBehavior",
                   "CombustionStartBehavior",
                   "EngineLowOilPressFailure",
                   "OilSystemHighPressFailure",
                   "EngineOversquareDamage",
                   "TimeDamage",
                   "RedboxDamage",
                   "EngineOversquareTip",
                   "EngineRpmLowCHTTip",
                   "EngineHighCHTTip",
                   "BendixAutostartConfiguration"}},
    };
    for (const auto& form : forms) {
        auto model = make(form.injected);
        // Read straight after construction, with no enable and no frame before it, so the order
        // has to be complete once the constructor returns.
        EXPECT_EQ(frame_order_names(model->get_frame_order()), form.order) << "injected " << form.injected;
    }
}

TEST_F(O540E4A5Test, BothFormsCarryTheEnginesLimitsAndTheirOwnFuelLines)
{
    struct Form {
        bool injected;
        float lines_hold_s;
        float pump_pressure_psi;
    };
    // The expected pressures are the same 25 and 4.95 psi that the target function gives for a
    // running pump with the engine stopped, so this pass checks that the stepped fuel system
    // really arrives at that target.
    for (const Form& form : {Form{true, 1.0f, 25.0f}, Form{false, 6.0f, 4.95f}}) {
        SCOPED_TRACE(form.injected ? "injected" : "carburetted");
        restart();
        auto model = make(form.injected);
        enable({model.get()});
        Cylinders& cylinders = part_of<Cylinders>(*model);
        OilSystem& oil = part_of<OilSystem>(*model);
        SparkPlugs& plugs = part_of<SparkPlugs>(*model);
        EXPECT_EQ(cylinders.get_cylinders_count(), 6u);
        EXPECT_FLOAT_EQ(cylinders.get_max_rpm(), 2700.0f);
        EXPECT_DOUBLE_EQ(cylinders.get_maximum_tbo_h(), 2000.0);
        EXPECT_DOUBLE_EQ(part_of<Starter>(*model).get_maximum_tbo_h(), 500.0);
        EXPECT_DOUBLE_EQ(oil.get_maximum_tbo_h(), 50.0);
        EXPECT_DOUBLE_EQ(oil.get_filter().get_maximum_tbo_h(), 100.0);
        EXPECT_FLOAT_EQ(oil.get_min_quantity_usg(), 2.0f);
        EXPECT_FLOAT_EQ(oil.get_max_quantity_usg(), 3.0f);
        oil.set_grade(SAE_40);
        // A grade the engine does not take must not stick. The test asks for no error, just that
        // the grade read back is something else; SAE_50 then shows that the setter does work for
        // an accepted grade.
        EXPECT_NE(oil.get_grade(), SAE_40);
        oil.set_grade(SAE_50);
        EXPECT_EQ(oil.get_grade(), SAE_50);
        EXPECT_EQ(plugs.get_available_sparkplug_types(), (Texts{"Massive", "Fine Wire"}));
        EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Massive");

        // With fuel selected and the boost pump on, the lines fill up to their hold time
        // and the pressure settles at the pump's.
        FuelPump& pump = pump_of(*model);
        FuelSystem& lines = part_of<FuelSystem>(*model);
        pump.set_switch(true);
        // One wait serves both forms, so it has to be long enough for the larger figure, the six
        // seconds of fuel in the carburetted lines. The engine is not started here: the pressure
        // comes from the boost pump alone.
        frames({model.get()}, 20);
        EXPECT_TRUE(pump.is_running());
        EXPECT_NEAR(lines.get_fuel_in_lines_sec(), form.lines_hold_s, 0.05f);
        EXPECT_NEAR(lines.get_fuel_pressure_psi(), form.pump_pressure_psi, 0.05f);
    }
}

// The target depends on nothing but the four arguments, so the table can hit exact limits that
// would be hard to reach by stepping a model.
TEST_F(O540E4A5Test, TheFuelPressureTargetFollowsTheEngineAndThePump)
{
    struct Case {
        bool engine_running;
        float rpm;
        bool pump_running;
        float injected_psi;
        float carburetted_psi;
    };
    // With combustion and between 500 and 1000 rpm, both ends excluded, the target falls in a
    // straight line and ignores the pump: from 35 to 25 psi injected and from 7 to 5 psi
    // carburetted. At 501 rpm that is 35 - 1 * 0.02 = 34.98, at 750 it is 35 - 250 * 0.02 = 30,
    // and at 999 it is 25.02. Outside the ramp a running pump decides first, then combustion, then
    // whether the propeller turns faster than 2 rpm.
    const Case cases[] = {
        {false, 0, false, 0, 0},       // at rest
        {false, 2.5f, false, 1, 0.5f}, // the propeller still turning
        {false, 2, false, 0, 0},       // just at rest
        {false, 0, true, 25, 4.95f},   // pump on, engine stopped
        {true, 2400, true, 25, 4.95f}, // pump on while running
        {true, 2400, false, 24, 4.2f}, // engine-driven pump alone
        {true, 500, false, 24, 4.2f},  // the ramp starts above 500 rpm
        {true, 501, true, 34.98f, 6.996f},
        {true, 750, true, 30, 6}, // half-way down the ramp, pump or not
        {true, 999, false, 25.02f, 5.004f},
        {true, 1000, false, 24, 4.2f}, // and ends below 1000 rpm
        {false, 750, false, 1, 0.5f},  // windmilling without combustion: no ramp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "running " << c.engine_running << ", " << c.rpm << " rpm, pump "
                                        << c.pump_running);
        EXPECT_NEAR(O540E4A5::target_fuel_pressure_psi(true, c.engine_running, c.rpm, c.pump_running), c.injected_psi,
                    1e-3f);
        EXPECT_NEAR(O540E4A5::target_fuel_pressure_psi(false, c.engine_running, c.rpm, c.pump_running),
                    c.carburetted_psi, 1e-3f);
    }
}

TEST_F(O540E4A5Test, EnablingTakesOverTheEngineFuelFlowAndTemperatures)
{
    const DataId overrides[] = {DataId::operation_override_override_engines,
                                DataId::operation_override_override_fuel_flow,
                                DataId::operation_override_override_itt_egt,
                                DataId::operation_override_override_cht_oilt};
    for (bool injected : {true, false}) {
        SCOPED_TRACE(injected ? "injected" : "carburetted");
        // Cleared before the model is built, so that a 1 read after on_enable must have been
        // written by this model and not left by an earlier pass.
        for (DataId id : overrides)
            sim.set_value(id, 0);
        auto model = make(injected);
        model->on_enable();
        for (DataId id : overrides)
            EXPECT_EQ(sim.get_int(id), 1);
        model->on_disable();
        for (DataId id : overrides)
            EXPECT_EQ(sim.get_int(id), 0);
    }
    // A host without the override of the head and oil temperatures (before 11) has none to take.
    sim.set_active(DataId::operation_override_override_cht_oilt, false);
    // Counting writes is needed because the value cannot tell: enabling and then disabling would
    // set 1 and then 0, which is what the loop above left there anyway.
    const int writes = sim.write_count(DataId::operation_override_override_cht_oilt);
    auto model = make(true);
    model->on_enable();
    model->on_disable();
    EXPECT_EQ(sim.write_count(DataId::operation_override_override_cht_oilt), writes);
}

// The texts are compared as a complete sequence, so repeats count: the injected script shows
// "Mixture: closed" twice running and opens the throttle twice. Leaving the fuel pump on is also
// part of the injected expectation, while the carburetted script has a "Fuel Pump: off" step after
// the starter.
TEST_F(O540E4A5Test, StartsFromColdAndDarkThroughItsScriptAndIdles)
{
    struct Form {
        bool injected;
        Texts steps;
    };
    const Form forms[] = {
        {true,
         {"Parking brakes: On", "Fuel Selector: Set", "Avionics: off", "Battery: On", "Beacon: On",
          "Mixture: full rich", "Throttle: open 1 inch", "Electric Fuel Pump: on", "Mixture: closed", "Mixture: closed",
          "Throttle: open 1 inch", "Starter: engage", "Alternator: on"}},
        {false,
         {"Parking brakes: On", "Fuel Selector: Set", "Avionics: off", "Battery: On", "Beacon: On",
          "Propeller: High RPM", "Fuel Pump: on", "Mixture: rich", "Throttle: open 1 inch", "Starter: engage",
          "Fuel Pump: off", "Alternator: on"}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.injected ? "injected" : "carburetted");
        restart();
        auto model = make(form.injected);
        enable({model.get()});
        frames({model.get()}, 1);
        model->autostart();
        frames({model.get()}, 1.0f / 30.0f);
        // Treated as running from the first step, before the host reports it.
        EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
        EXPECT_TRUE(model->is_running());
        // Two minutes have to cover the whole script and the settling that follows, because the
        // rpm band below is meant for an idling engine and not for one still being cranked.
        frames({model.get()}, 120);
        EXPECT_EQ(shown.texts, form.steps);
        EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
        EXPECT_TRUE(model->is_running());
        EXPECT_GT(rpm(*model), 600.0f);
        EXPECT_LT(rpm(*model), 1500.0f);
    }
}

TEST_F(O540E4A5Test, AFlatBatteryEndsTheStartWithTheFailureText)
{
    for (bool injected : {true, false}) {
        SCOPED_TRACE(injected ? "injected" : "carburetted");
        restart();
        bus.set_ratio(0.0f);
        // The injected pump runs from its own bus: only the starter is left without power.
        RatioProvider pump_bus;
        // Injected, the pump gets 1 and the starter 0; carburetted, both get 0. The provider is
        // declared before the model so that it is destroyed after it, as the model is built on a
        // reference to it.
        pump_bus.set_ratio(injected ? 1.0f : 0.0f);
        auto model = make(injected, &pump_bus);
        start_from_cold_and_dark({model.get()}, 120);
        // An assertion and not an expectation, since back() on an empty vector is undefined
        // behaviour.
        ASSERT_FALSE(shown.texts.empty());
        EXPECT_EQ(shown.texts.back(), FAILED);
        EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 0);
        EXPECT_FALSE(model->is_running());
        EXPECT_LT(rpm(*model), 1.0f);
    }
}

TEST_F(O540E4A5Test, ItsStateIsSavedAndLoadedBackUnchanged)
{
    for (bool injected : {true, false}) {
        SCOPED_TRACE(injected ? "injected" : "carburetted");
        restart();
        // The first callable builds a model and the second brings one into a state worth saving:
        // run, shut down, low on oil and with other plugs. A model left at its defaults would
        // compare equal even if a value were never written to the saved state.
        expect_state_round_trip([&] { return make(injected); },
                                [&](EngineConfiguration& model) {
                                    start_from_cold_and_dark({&model}, 90);
                                    // Shut down by the mixture: plugs are changed with the engine stopped.
                                    set_mixture(0.0f);
                                    frames({&model}, 30);
                                    part_of<OilSystem>(model).set_quantity_ratio(0.6f);
                                    // The result is checked because a refused change would leave
                                    // the plugs at their initial type, and the round trip would
                                    // then no longer cover the choice of plugs.
                                    EXPECT_TRUE(part_of<SparkPlugs>(model).set_sparkplug_type_index(1));
                                });
    }
}

TEST_F(O540E4A5Test, ThePreHeaterWarmsTheHeadsAndTheOilOfTheStoppedEngine)
{
    EnginePreHeater preheater(sim);
    auto model = make(true);
    model->set_preheater(preheater);
    // The second call is deliberate: attaching again must be noticed and logged, and the heating
    // checked below must still work afterwards.
    model->set_preheater(preheater);
    EXPECT_TRUE(logger.contains("the pre-heater is already attached"));
    enable({model.get()});
    Cylinders& cylinders = part_of<Cylinders>(*model);
    OilSystem& oil = part_of<OilSystem>(*model);
    frames({model.get()}, 5);
    // The baselines are taken after five seconds of frames with the heater off, so that any
    // settling of the model itself is not counted as heating.
    const float cold_cht = cylinders.get_cht_f();
    const float cold_oil = oil.get_temp_f();
    preheater.set_running(true);
    preheater.enable_fast_warmup();
    // Just the model is stepped, so the warming has to come through its link to the heater. The
    // fast warm-up is switched on to get a rise of more than 10 F within 30 seconds.
    frames({model.get()}, 30);
    EXPECT_GT(cylinders.get_cht_f(), cold_cht + 10.0f);
    EXPECT_GT(oil.get_temp_f(), cold_oil + 10.0f);
}

TEST_F(O540E4A5Test, ThePreStartCheckFindsAFailedBoostPumpOfEitherForm)
{
    for (bool injected : {true, false}) {
        SCOPED_TRACE(injected ? "injected" : "carburetted");
        auto model = make(injected);
        CoreTest::FixedFailure broken("broken");
        broken.failing = true;
        pump_of(*model).add_failure(broken);
        // One short frame runs between attaching the failure and making the check. The engine is
        // never started, so the refusal cannot come from a running engine, and both forms must
        // report their pump as #1.
        frames({model.get()}, 0.1f);
        EngineBeforeStartVisitor check(sim);
        model->accept(check);
        EXPECT_THAT(check.get_messages(), testing::Contains("The electric pump #1 is experiencing a major failure;"));
        EXPECT_FALSE(check.can_start());
    }
}

TEST_F(O540E4A5Test, SustainedNegativeGStarvesTheCarburettorOnly)
{
    for (bool injected : {true, false}) {
        SCOPED_TRACE(injected ? "injected" : "carburetted");
        restart();
        auto model = make(injected);
        start_from_cold_and_dark({model.get()}, 60);
        // Without this guard a carburetted engine that never started would meet the low rpm
        // expected at the end and hide a broken start.
        ASSERT_GT(rpm(*model), 600.0f);
        FuelSystem& lines = part_of<FuelSystem>(*model);
        sim.set_value(DataId::flightmodel_forces_g_nrml, -0.5);
        // Two samples bracket the cut: after 4 seconds at -0.5 g both forms still get full fuel,
        // and after 30 seconds in total the carburetted one gets none. A brief push-over must
        // therefore not stop the engine.
        frames({model.get()}, 4);
        EXPECT_EQ(lines.get_ratioprovider_value(), 1.0f);
        frames({model.get()}, 26);
        EXPECT_EQ(lines.get_ratioprovider_value(), injected ? 1.0f : 0.0f);
        // Compares two bools, so it demands more than 600 rpm of the injected engine and 600 or
        // less of the carburetted one.
        EXPECT_EQ(rpm(*model) > 600.0f, injected);
    }
}

TEST_F(O540E4A5Test, TheHeadTemperatureTargetsAreTheSameOnEveryHostVersionAndRiseWithTheWinterizationKit)
{
    struct Case {
        int version;
        bool kit_mounted;
    };
    std::vector<float> targets;
    // The order matters to the indexes used at the end: entries 0 and 1 differ in host version
    // alone, and entries 1 and 2 in the kit alone.
    for (const Case& c : {Case{11300, false}, Case{11350, false}, Case{11350, true}}) {
        restart();
        // The version and the kit are set before the model is built, so that construction already
        // sees them.
        sim.set_sim_version(c.version);
        WinterizationKit kit(sim, 1.08f);
        kit.enable(c.kit_mounted);
        auto model = make(true);
        model->set_winterization_kit(kit);
        start_from_cold_and_dark({model.get()}, 60);
        // A failed assertion leaves the test at once, so the comparisons after the loop are
        // reached with all three targets in the vector.
        ASSERT_TRUE(model->is_running());
        targets.push_back(part_of<Cylinders>(*model).get_chts_f().front().target_cht_f);
    }
    EXPECT_FLOAT_EQ(targets[1], targets[0]);
    // The expected gain from the mounted kit is a difference of about 40 F between targets, not
    // measured head temperatures, so it does not depend on how far the heads have warmed up after
    // a minute.
    EXPECT_NEAR(targets[2] - targets[1], 40.0f, 0.5f);
}

} // namespace
} // namespace ZYR::EngineTest
