/*
 * Checks the IO-520-BB model as a whole on a simulated host: its start script, the order in which
 * its parts are visited and stepped, its tuning numbers, and its saved state. Tests get their
 * engine from build(), which constructs it for engine 0 and enables it, then drive it through the
 * fixture's frames() and run_until(). Results are read from the host's data, from the texts shown
 * to the pilot, or straight from the model's parts through Probe. Where a test needs more than one
 * engine, it empties the fixture's pointer between them.
 */
#include "FrameOrderNames.h"
#include "TCMModelFixture.h"
#include "airframe/EnginePreHeater.h"
#include "engine/CHTAlgorithm.h"
#include "engine/Cylinders.h"
#include "engine/ManifoldPressure.h"
#include "engine/MultiAltitudePowerProvider.h"
#include "engine/SparkPlugs.h"
#include "engine/Throttle.h"
#include "engine/ThrottleSystem.h"
#include "engine/WinterizationKit.h"
#include "engine_models/IO520BB.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/OilFilter.h"
#include "fuel_oil_prop/OilSystem.h"

namespace ZYR::EngineTest {
namespace {

using ZYR::TCM::IO520BB;
using Bonanza = Probe<IO520BB>;

// Compared word for word with the last text shown, so rewording the message in the model means
// changing it here too.
const char* const FAILED_START = "The startup attempt failed. Check the status of your engine using the tech report.";

class IO520BBTest : public TCMModelFixture
{
protected:
    // The reference stays valid until the pointer is next reset. The new engine is constructed
    // before reset() destroys the one held, so a test that builds again must empty the pointer
    // first, or two engines for index 0 exist at once for a moment.
    Bonanza& build()
    {
        engine.reset(new Bonanza(sim, selector(0), battery, 0.0f, 0.17f, -1.64f));
        enable({engine.get()});
        return *engine;
    }
    // Lets the cold engine settle for 2 s, then waits for the start script to stop. It does not
    // check whether the start succeeded; the caller has to look at the engine for that.
    void start(Bonanza& bonanza)
    {
        frames({engine.get()}, 2);
        bonanza.autostart();
        run_until({engine.get()}, 240, [&] { return !bonanza.mAutostart->is_running(); });
    }
    // Empty until build() is called.
    std::unique_ptr<Bonanza> engine;
};

TEST_F(IO520BBTest, StartsFromColdAndDarkThroughItsScriptToIdle)
{
    Bonanza& bonanza = build();
    frames({engine.get()}, 2);
    EXPECT_FALSE(bonanza.is_running());
    bonanza.autostart();
    // Length and frame time are equal, so this runs a single frame.
    frames({engine.get()}, 1.0f / 30.0f, 1.0f / 30.0f);
    // Running for the aircraft from the first step on, long before the host says so.
    EXPECT_TRUE(bonanza.is_running());
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
    run_until({engine.get()}, 240, [&] { return !bonanza.mAutostart->is_running(); });
    // Tells a script that ended by itself from a wait that ran into its limit.
    EXPECT_FALSE(bonanza.mAutostart->is_running());
    // The whole list is compared, so a missing, repeated or reordered step fails, and so does a
    // failure text at the end. Mixture and throttle appear twice because the script moves both
    // levers twice, the throttle first to full and then back to 1 inch.
    EXPECT_EQ(
        shown.texts,
        (Texts{"Parking brakes: On", "Fuel Selector: Set", "Cowl flaps: Open", "Avionics: off", "Battery: On",
               "Beacon: On", "Propeller: High RPM", "Mixture: full rich", "Throttle: full", "Electric Fuel Pump: on",
               "Mixture: rich", "Throttle: open 1 inch", "Starter: engage", "Alternator: on"}));
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
    // The levers are the pilot's again: the engine settles at idle.
    frames({engine.get()}, 20);
    EXPECT_TRUE(bonanza.is_running());
    EXPECT_GT(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
    EXPECT_GT(bonanza.mCylinders->get_rpm(), 500.0f);
    EXPECT_LT(bonanza.mCylinders->get_rpm(), 1300.0f);
}

// A flat battery is refused before the script runs; one that goes flat as the starter engages
// leaves the engine dead at the check.
TEST_F(IO520BBTest, ABatteryGoingFlatAtTheCrankEndsTheStartWithTheFailureText)
{
    Bonanza& bonanza = build();
    frames({engine.get()}, 2);
    bonanza.autostart();
    // The wait ends on the frame that shows the starter text. The emptiness check comes first
    // because back() on an empty vector is undefined.
    run_until({engine.get()}, 120, [&] { return !shown.texts.empty() && shown.texts.back() == "Starter: engage"; });
    // The charge is gone only now, after the script has passed its own battery check, so the
    // failure has to come from the cranking.
    sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 0);
    run_until({engine.get()}, 120, [&] { return !bonanza.mAutostart->is_running(); });
    EXPECT_FALSE(bonanza.mAutostart->is_running());
    // Fatal on purpose: with fewer than two texts the unsigned index size() - 2 below would wrap
    // around.
    ASSERT_GE(shown.texts.size(), 2u);
    EXPECT_EQ(shown.texts[shown.texts.size() - 2], "Starter: engage");
    EXPECT_EQ(shown.texts.back(), FAILED_START);
    // Counting writes is stricter than reading the value, which would be 0 as well if the script
    // had switched the alternator on and off again.
    EXPECT_EQ(sim.write_count(DataId::cockpit_electrical_generator_on), 0);
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
    EXPECT_FALSE(bonanza.is_running());
}

TEST_F(IO520BBTest, VisitsTheDescriptionFirstThenItsParts)
{
    // This is the order for visitors, not the stepping order: the description leads here but is no
    // part of the frame order, and the starter comes far later than it does in a frame.
    EXPECT_EQ(visit_order(build()),
              (std::vector<std::string>{"EngineDescription",
                                        "Cylinders",
                                        "OilSystem",
                                        "Propeller",
                                        "PropGovernor",
                                        "MixtureHandle",
                                        "FuelPump",
                                        "FuelSystem",
                                        "FuelFilter",
                                        "ThrottleSystem",
                                        "IHarmonicsProvider",
                                        "NacellesCover",
                                        "PropellerAnimation",
                                        "CowlFlapsSystem",
                                        "StartingBehavior",
                                        "PrimingBehavior",
                                        "StoichiometricMonitor",
                                        "SparkPlugs",
                                        "Starter",
                                        "PowerManager",
                                        "Egt",
                                        "FuelFlow",
                                        "FuelFlowSpreadsContainer",
                                        "MultipleExhausts",
                                        "ManifoldPressure"}));
}

TEST_F(IO520BBTest, EachFrameStepsItsPartsInOrder)
{
    // The order is part of the model's behaviour, since a part stepped later in a frame can see
    // what earlier ones have just computed. A deliberate change in the model has to be repeated
    // here. The names are those of the objects' actual types, so swapping a part for a derived
    // class shows up as well.
    EXPECT_EQ(frame_order_names(build().get_frame_order()),
              (PartNames{"OilSystem",
                         "Starter",
                         "StarterLinearSpeedUpdater",
                         "Propeller",
                         "PropGovernor",
                         "MultiAltitudePowerProvider",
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
                         "CHTAlgorithm",
                         "AdditionalThrust",
                         "ThrottleSystem",
                         "Throttle",
                         "VibrationModel",
                         "NacellesCover",
                         "PropellerAnimation",
                         "CowlFlapsSystem",
                         "StoichiometricMonitor",
                         "PowerManager",
                         "SparkPlugs",
                         "BackfireSounds",
                         "EngineCoolingSounds",
                         "StartupSounds",
                         "PumpValueFuelBoost",
                         "FuelFlowSpreadsContainer",
                         "LopPowerRatioProvider",
                         "MultipleExhausts",
                         "PrimingBehavior",
                         "StartingBehavior",
                         "VaporLockBehavior",
                         "EngineLowOilPressFailure",
                         "OilSystemHighPressFailure",
                         "EngineOversquareDamage",
                         "TimeDamage",
                         "RedboxDamage",
                         "EngineOversquareTip",
                         "EngineRpmLowCHTTip",
                         "EngineHighCHTTip",
                         "TCMAutostartConfiguration"}));
}

TEST_F(IO520BBTest, TakesTheHostsEngineFuelFlowAndTemperaturesOverWhileEnabled)
{
    const DataId overrides[] = {DataId::operation_override_override_engines,
                                DataId::operation_override_override_fuel_flow,
                                DataId::operation_override_override_itt_egt,
                                DataId::operation_override_override_cht_oilt};
    // Cleared by hand, so the 1 read for it below must have been written while the engine was
    // built and enabled.
    sim.set_value(DataId::operation_override_override_engines, 0);
    Bonanza& bonanza = build();
    for (DataId id : overrides)
        EXPECT_EQ(sim.get_int(id), 1) << static_cast<int>(id);
    // The host must get all four back, or it would go on waiting for values that a disabled engine
    // no longer writes.
    bonanza.on_disable();
    for (DataId id : overrides)
        EXPECT_EQ(sim.get_int(id), 0) << static_cast<int>(id);
}

TEST_F(IO520BBTest, TunesItsPartsWithTheEnginesNumbers)
{
    Bonanza& bonanza = build();
    OilSystem& oil = part_of<OilSystem>(bonanza);
    Cylinders& cylinders = part_of<Cylinders>(bonanza);
    SparkPlugs& plugs = part_of<SparkPlugs>(bonanza);
    EXPECT_STREQ(bonanza.get_name(), "Teledyne Continental Motors IO-520-BB");
    EXPECT_TRUE(GeneralSettings::get_instance()->is_setting_visible(SettingsId::engine_monitor_on));
    struct Number {
        const char* what;
        double actual;
        double expected;
    };
    // The table keeps one name per number, so a failing line says which one is off. The tolerance
    // leaves room for values held as float: 0.0103 as a float differs from the double by less than
    // 1e-9.
    const Number numbers[] = {
        {"oil change hours", oil.get_maximum_tbo_h(), 50},
        {"oil filter hours", oil.get_filter().get_maximum_tbo_h(), 100},
        {"oil minimum usg", oil.get_min_quantity_usg(), 2},
        {"oil full usg", oil.get_max_quantity_usg(), 3},
        {"cylinder hours", cylinders.get_maximum_tbo_h(), 1700},
        {"cylinders", static_cast<double>(cylinders.get_cylinders_count()), 6},
        {"cylinders max rpm", cylinders.get_max_rpm(), 2700},
        {"starter hours", part_of<Starter>(bonanza).get_maximum_tbo_h(), 500},
        {"pump kg/s", part_of<FuelPump>(bonanza).get_max_fuel_flow(), 0.0103},
        {"plug types", static_cast<double>(plugs.get_available_sparkplug_types_count()), 2},
    };
    for (const Number& n : numbers)
        EXPECT_NEAR(n.actual, n.expected, 1e-6) << n.what;
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Massive");
    EXPECT_EQ(plugs.get_available_sparkplug_types(), (std::vector<std::string>{"Massive", "Fine Wire"}));
    // Only the allowed grades are taken: the third is SAE 50, a grade outside the list is refused.
    oil.set_grade(SAE_50);
    EXPECT_EQ(oil.get_grade(), SAE_50);
    oil.set_grade(SAE_20W50);
    // A refused grade leaves the last accepted one in place.
    EXPECT_EQ(oil.get_grade(), SAE_50);
}

// Sea-level power at 2700 rpm, throttle open (MAP past the chart's top) or closed (below 8 inHg).
TEST_F(IO520BBTest, PowerChartsDependOnTheHostVersion)
{
    struct Case {
        int version;
        float throttle;
        float hp;
    };
    // The version is set before build(), so the engine is constructed with it in place. The two
    // charts are not scaled copies of each other: the newer host gets more power with the throttle
    // open (302.1 against 292.125 hp) but less with it closed (3 against 9 hp).
    for (const Case& c : {Case{11300, 1, 302.1f}, Case{10900, 1, 292.125f}, Case{11300, 0, 3}, Case{10900, 0, 9}}) {
        sim.set_sim_version(c.version);
        Bonanza& bonanza = build();
        EXPECT_NEAR(chart_hp(bonanza, c.throttle), c.hp, 0.05f) << c.version << " throttle " << c.throttle;
        // Frees this engine before the next round constructs another.
        engine.reset();
    }
}

TEST_F(IO520BBTest, TheWinterizationKitRaisesTheHeadTargetWhileMounted)
{
    Bonanza& bonanza = build();
    WinterizationKit kit(sim, 1.2f);
    bonanza.set_winterization_kit(kit);
    frames({engine.get()}, 0.1f, 0.1f);
    // Read with the kit already attached but not yet enabled, so the difference below comes from
    // mounting it and not from attaching it.
    const float without = bonanza.mChtAlgorithm->get_target_cht(1);
    kit.enable(true);
    // No frame runs between enabling the kit and this reading: the target follows the kit at once,
    // and returns at once when it is taken off.
    EXPECT_NEAR(bonanza.mChtAlgorithm->get_target_cht(1) - without, 40.0f, 0.01f);
    kit.enable(false);
    EXPECT_NEAR(bonanza.mChtAlgorithm->get_target_cht(1), without, 0.01f);
}

TEST_F(IO520BBTest, SavesAndLoadsItsStateUnchanged)
{
    Bonanza& bonanza = build();
    start(bonanza);
    frames({engine.get()}, 5);
    // Shut down with the mixture, then the hangar's choices.
    set_mixture(0);
    frames({engine.get()}, 30);
    // Makes sure that the state saved below is that of a stopped engine.
    ASSERT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
    // Not the default type. With "Massive" the test would also pass if loading ignored the plugs.
    ASSERT_TRUE(bonanza.mSparkPlugs->set_sparkplug_type("Fine Wire"));
    DataContainer state;
    bonanza.save_state(state);
    const std::string before = state.to_string();
    EXPECT_NE(before.find("Fine Wire"), std::string::npos);
    bonanza.on_disable();
    // The old engine must be gone before build() constructs its successor.
    engine.reset();

    Bonanza& again = build();
    again.load_state(state);
    // Saving again and comparing the text covers all the saved values at once, including any that
    // loading would drop or alter.
    EXPECT_EQ(saved(again), before);
    EXPECT_STREQ(again.mSparkPlugs->get_current_sparkplug_name(), "Fine Wire");
}

// Each plug type fouls below its lower bound and not at it; the left magneto's plugs take 0.2.
TEST_F(IO520BBTest, PlugsFoulBelowTheirTypesBoundOnly)
{
    struct Case {
        const char* type;
        float rpm;
        bool fouls;
    };
    // Each type is tried 1 rpm below its bound and exactly on it: 899 and 900 for "Massive", 799
    // and 800 for "Fine Wire".
    for (const Case& c : {Case{"Massive", 899, true}, Case{"Massive", 900, false}, Case{"Fine Wire", 799, true},
                          Case{"Fine Wire", 800, false}}) {
        Bonanza& bonanza = build();
        ASSERT_TRUE(bonanza.mSparkPlugs->set_sparkplug_type(c.type));
        set_rpm(c.rpm);
        // 2700 frames of 1/30 s make 90 s. The plugs alone are stepped, so no other part gets a
        // turn to change the rpm.
        for (int i = 0; i < 90 * 30; ++i)
            bonanza.mSparkPlugs->update(1.0f / 30.0f);
        const float left_side = bonanza.mSparkPlugs->get_left_fouling_ratio();
        const float right_side = bonanza.mSparkPlugs->get_right_fouling_ratio();
        SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.rpm));
        if (c.fouls) {
            EXPECT_GT(right_side, 0.0f);
            // The left share of the total, not a ratio of left to right: 0.1 on the left and 0.4
            // on the right give 0.1 / 0.5 = 0.2.
            EXPECT_NEAR(left_side / (left_side + right_side), 0.2f, 1e-4f);
        } else {
            // Exactly 0, because at the bound fouling must not even begin.
            EXPECT_EQ(left_side + right_side, 0.0f);
        }
        engine.reset();
    }
}

TEST_F(IO520BBTest, ASecondPreHeaterIsIgnored)
{
    Bonanza& bonanza = build();
    EnginePreHeater first(sim);
    EnginePreHeater second(sim);
    bonanza.set_preheater(first);
    bonanza.set_preheater(second);
    EXPECT_TRUE(logger.contains("a pre-heater is already attached"));
    // Returns how far the heads warm in 120 s with one cart shown and running and the other hidden
    // and stopped. The temperature is taken after the switch, so a second call measures its own
    // change, whatever the first one left behind.
    const auto warming = [&](EnginePreHeater& shown_cart, EnginePreHeater& hidden_cart) {
        shown_cart.set_visible(true);
        shown_cart.set_running(true);
        hidden_cart.set_visible(false);
        hidden_cart.set_running(false);
        const float before = bonanza.mCylinders->get_cht_f();
        frames({engine.get()}, 120);
        return bonanza.mCylinders->get_cht_f() - before;
    };
    EXPECT_GT(warming(first, second), 0.5f);
    // With the roles swapped the heads must hold their temperature, which shows that the second
    // heater neither replaced the first nor joined it.
    EXPECT_NEAR(warming(second, first), 0.0f, 0.05f);
}

} // namespace
} // namespace ZYR::EngineTest
