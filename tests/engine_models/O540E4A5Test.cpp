#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "../engine/BenchEngine.h"
#include "ShownTexts.h"
#include "VisitOrder.h"
#include "airframe/EnginePreHeater.h"
#include "avionics/Battery.h"
#include "core/DataContainer.h"
#include "core/ISystemVisitor.h"
#include "core/RatioProvider.h"
#include "helpers/OilGrades.h"
#include "engine/EngineDescription.h"
#include "engine/SparkPlugs.h"
#include "engine_models/EngineBeforeStartVisitor.h"
#include "engine_models/O540E4A5.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/FuelFilter.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/OilFilter.h"

namespace ZYR::EngineTest {
namespace {

using Lycoming::O540E4A5;

// The parts others look up by visiting the model.
struct EngineParts : ISystemVisitor {
    EngineDescription* description = nullptr;
    Cylinders* cylinders = nullptr;
    OilSystem* oil = nullptr;
    FuelSystem* lines = nullptr;
    FuelFilter* filter = nullptr;
    FuelPump* pump = nullptr;
    Starter* starter = nullptr;
    SparkPlugs* plugs = nullptr;
    void visit(EngineDescription& part) override { description = &part; }
    void visit(Cylinders& part) override { cylinders = &part; }
    void visit(OilSystem& part) override { oil = &part; }
    void visit(FuelSystem& part) override { lines = &part; }
    void visit(FuelFilter& part) override { filter = &part; }
    void visit(FuelPump& part) override { pump = &part; }
    void visit(DualPumpFuelPump& part) override { pump = &part; }
    void visit(Starter& part) override { starter = &part; }
    void visit(SparkPlugs& part) override { plugs = &part; }
};

// The SF260 on the ramp, cold and dark: parking brake set, battery and magnetos off.
class O540E4A5Test : public BenchFixture
{
protected:
    void SetUp() override
    {
        BenchFixture::SetUp();
        power.set_ratio(1.0f);
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
        sim.set_value(DataId::cockpit_electrical_battery_on, 0);
        sim.set_array(DataId::cockpit2_engine_actuators_ignition_on, {0, 0});
        sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
        selector = std::make_unique<FuelSelector>(sim, 0);
        selector->on_enable();
    }
    std::unique_ptr<O540E4A5> build(bool injected)
    {
        return std::make_unique<O540E4A5>(sim, *selector, battery, power, power, 0.0f, 0.263f, -1.36f, injected);
    }
    static EngineParts parts_of(O540E4A5& engine)
    {
        EngineParts parts;
        engine.accept(parts);
        return parts;
    }
    // The aircraft's frame with this engine, then the host turns the engine.
    void run(O540E4A5& engine, float seconds)
    {
        const float dt = 1.0f / 30.0f;
        for (float t = 0; t < seconds; t += dt) {
            selector->update(dt);
            engine.update(dt);
            shown.poll();
            ZYRTest::rotate_engines(sim, dt);
            sim.advance_time(dt);
        }
    }
    float rpm() const { return sim.get_float(DataId::flightmodel_engine_engn_tacrad, 0) * 60.0f / 6.2831853f; }

    std::unique_ptr<FuelSelector> selector;
    Battery battery{sim, 0, 500};
    RatioProvider power;
    ShownTexts shown;
};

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
        auto engine = build(form.injected);
        EXPECT_STREQ(engine->get_name(), form.name);
        EXPECT_EQ(engine->is_injected(), form.injected);
        ZYRTest::VisitOrder order;
        engine->accept(order);
        Texts expected = common_head;
        expected.push_back(form.pump);
        expected.insert(expected.end(), common_tail.begin(), common_tail.end());
        expected.insert(expected.end(), {form.induction, "MultipleExhausts", "ManifoldPressure"});
        EXPECT_EQ(order.names, expected);
    }
}

TEST_F(O540E4A5Test, BothFormsCarryTheEnginesLimitsAndTheirOwnFuelLines)
{
    struct Form {
        bool injected;
        float lines_hold_s;
        float pump_pressure_psi;
    };
    for (const Form& form : {Form{true, 1.0f, 25.0f}, Form{false, 6.0f, 4.95f}}) {
        SCOPED_TRACE(form.injected ? "injected" : "carburetted");
        auto engine = build(form.injected);
        engine->on_enable();
        EngineParts parts = parts_of(*engine);
        EXPECT_EQ(parts.cylinders->get_cylinders_count(), 6u);
        EXPECT_FLOAT_EQ(parts.cylinders->get_max_rpm(), 2700.0f);
        EXPECT_DOUBLE_EQ(parts.cylinders->get_maximum_tbo_h(), 2000.0);
        EXPECT_DOUBLE_EQ(parts.starter->get_maximum_tbo_h(), 500.0);
        EXPECT_DOUBLE_EQ(parts.oil->get_maximum_tbo_h(), 50.0);
        EXPECT_DOUBLE_EQ(parts.oil->get_filter().get_maximum_tbo_h(), 100.0);
        EXPECT_FLOAT_EQ(parts.oil->get_min_quantity_usg(), 2.0f);
        EXPECT_FLOAT_EQ(parts.oil->get_max_quantity_usg(), 3.0f);
        parts.oil->set_grade(SAE_40);
        EXPECT_NE(parts.oil->get_grade(), SAE_40);
        parts.oil->set_grade(SAE_50);
        EXPECT_EQ(parts.oil->get_grade(), SAE_50);
        EXPECT_EQ(parts.plugs->get_available_sparkplug_types(), (Texts{"Massive", "Fine Wire"}));
        EXPECT_STREQ(parts.plugs->get_current_sparkplug_name(), "Massive");

        // With fuel selected and the boost pump on, the lines fill up to their hold time
        // and the pressure settles at the pump's.
        parts.pump->set_switch(true);
        run(*engine, 20);
        EXPECT_TRUE(parts.pump->is_running());
        EXPECT_NEAR(parts.lines->get_fuel_in_lines_sec(), form.lines_hold_s, 0.05f);
        EXPECT_NEAR(parts.lines->get_fuel_pressure_psi(), form.pump_pressure_psi, 0.05f);
        engine->on_disable();
    }
}

TEST_F(O540E4A5Test, TheFuelPressureTargetFollowsTheEngineAndThePump)
{
    struct Case {
        bool engine_running;
        float rpm;
        bool pump_running;
        float injected_psi;
        float carburetted_psi;
    };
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

TEST_F(O540E4A5Test, EnablingTakesOverTheEngineFuelFlowAndExhaustTemperatures)
{
    const DataId overrides[] = {DataId::operation_override_override_engines,
                                DataId::operation_override_override_fuel_flow,
                                DataId::operation_override_override_itt_egt};
    for (bool injected : {true, false}) {
        SCOPED_TRACE(injected ? "injected" : "carburetted");
        for (DataId id : overrides)
            sim.set_value(id, 0);
        auto engine = build(injected);
        engine->on_enable();
        for (DataId id : overrides)
            EXPECT_EQ(sim.get_int(id), 1);
        engine->on_disable();
        for (DataId id : overrides)
            EXPECT_EQ(sim.get_int(id), 0);
    }
}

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
        shown.reset();
        sim.set_value(DataId::cockpit_electrical_battery_on, 0);
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, 0.0);
        auto engine = build(form.injected);
        engine->on_enable();
        engine->register_messenger(shown);
        engine->autostart();
        run(*engine, 1.0f / 30.0f);
        // Treated as running from the first step, before the host reports it.
        EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
        EXPECT_TRUE(engine->is_running());
        run(*engine, 120);
        EXPECT_EQ(shown.texts, form.steps);
        EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
        EXPECT_TRUE(engine->is_running());
        EXPECT_GT(rpm(), 600.0f);
        EXPECT_LT(rpm(), 1500.0f);
        engine->on_disable();
    }
}

TEST_F(O540E4A5Test, AFlatBatteryEndsTheStartWithTheFailureText)
{
    for (bool injected : {true, false}) {
        SCOPED_TRACE(injected ? "injected" : "carburetted");
        shown.reset();
        sim.set_value(DataId::cockpit_electrical_generator_on, 0, 0.0);
        RatioProvider flat;
        flat.set_ratio(0.0f);
        // The injected pump runs from its own bus: only the starter is left without power.
        auto engine = std::make_unique<O540E4A5>(sim, *selector, battery, flat, injected ? power : flat, 0.0f, 0.263f,
                                                 -1.36f, injected);
        engine->on_enable();
        engine->register_messenger(shown);
        engine->autostart();
        run(*engine, 120);
        ASSERT_FALSE(shown.texts.empty());
        EXPECT_EQ(shown.texts.back(),
                  "The startup attempt failed. Check the status of your engine using the tech report.");
        EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 0);
        EXPECT_FALSE(engine->is_running());
        EXPECT_LT(rpm(), 1.0f);
        engine->on_disable();
    }
}

TEST_F(O540E4A5Test, ItsStateIsSavedAndLoadedBackUnchanged)
{
    for (bool injected : {true, false}) {
        SCOPED_TRACE(injected ? "injected" : "carburetted");
        DataContainer saved;
        {
            auto engine = build(injected);
            engine->on_enable();
            engine->autostart();
            run(*engine, 90);
            // Shut down by the mixture; plugs are changed on the ground with the engine stopped.
            set_mixture(0.0f);
            run(*engine, 30);
            ASSERT_LT(rpm(), 1.0f);
            EngineParts parts = parts_of(*engine);
            parts.oil->set_quantity_ratio(0.6f);
            ASSERT_TRUE(parts.plugs->set_sparkplug_type_index(1));
            engine->save_state(saved);
            engine->on_disable();
        }
        auto fresh = build(injected);
        fresh->load_state(saved);
        DataContainer again;
        fresh->save_state(again);
        EXPECT_EQ(again.to_string(), saved.to_string());
        EXPECT_STREQ(parts_of(*fresh).plugs->get_current_sparkplug_name(), "Fine Wire");
    }
}

TEST_F(O540E4A5Test, ThePreHeaterWarmsTheHeadsAndTheOilOfTheStoppedEngine)
{
    EnginePreHeater preheater(sim);
    auto engine = build(true);
    engine->set_preheater(preheater);
    engine->set_preheater(preheater);
    EXPECT_TRUE(logger.contains("the pre-heater is already attached"));
    engine->on_enable();
    EngineParts parts = parts_of(*engine);
    run(*engine, 5);
    const float cold_cht = parts.cylinders->get_cht_f();
    const float cold_oil = parts.oil->get_temp_f();
    preheater.set_running(true);
    preheater.enable_fast_warmup();
    run(*engine, 30);
    EXPECT_GT(parts.cylinders->get_cht_f(), cold_cht + 10.0f);
    EXPECT_GT(parts.oil->get_temp_f(), cold_oil + 10.0f);
    engine->on_disable();
}

TEST_F(O540E4A5Test, ThePreStartCheckFindsAFailedBoostPumpOfEitherForm)
{
    for (bool injected : {true, false}) {
        SCOPED_TRACE(injected ? "injected" : "carburetted");
        auto engine = build(injected);
        CoreTest::FixedFailure broken("broken");
        broken.failing = true;
        EngineParts parts = parts_of(*engine);
        parts.pump->add_failure(broken);
        run(*engine, 0.1f);
        EngineBeforeStartVisitor check(sim);
        engine->accept(check);
        EXPECT_THAT(check.get_messages(), testing::Contains("The electric pump #1 is experiencing a major failure;"));
        EXPECT_FALSE(check.can_start());
    }
}

TEST_F(O540E4A5Test, SustainedNegativeGStarvesTheCarburettorOnly)
{
    for (bool injected : {true, false}) {
        SCOPED_TRACE(injected ? "injected" : "carburetted");
        sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
        auto engine = build(injected);
        engine->on_enable();
        engine->autostart();
        run(*engine, 60);
        ASSERT_GT(rpm(), 600.0f);
        sim.set_value(DataId::flightmodel_forces_g_nrml, -0.5);
        run(*engine, 4);
        EXPECT_EQ(parts_of(*engine).lines->get_ratioprovider_value(), 1.0f);
        run(*engine, 26);
        EXPECT_EQ(parts_of(*engine).lines->get_ratioprovider_value(), injected ? 1.0f : 0.0f);
        EXPECT_EQ(rpm() > 600.0f, injected);
        engine->on_disable();
    }
}

} // namespace
} // namespace ZYR::EngineTest
