/*
 * Runs whole autostart scripts against a simulated piston engine and judges them by the sequence
 * of messages, the final engine state and the values and commands given to the host. A script
 * first receives its parts, then builds its chain, then is executed and updated each frame
 * together with the engine, because its steps wait for what the engine does. The cases cover
 * successful starts, a flat battery, the second engine and a script lacking parts.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "RightEngine.h"
#include "engine_models/BendixAutostartConfiguration.h"
#include "engine_models/CarburettorAutostartConfiguration.h"
#include "engine_models/TCMAutostartConfiguration.h"

namespace ZYR::EngineTest {
namespace {

// The scripts on the bench engine, parked cold and dark as an engine model would be.
class AutostartScriptsTest : public ModelFixture
{
protected:
    // The parts go in before setup_automation, which builds the chain from them and gives up when
    // it lacks some. A part set by the caller itself, such as the vapour lock, therefore has to be
    // set before this call.
    void give_parts(PistonAutostartConfiguration& script, BenchEngine& engine)
    {
        script.set_starter(engine.starter);
        script.set_starting_behavior(engine.start);
        script.set_priming_behavior(engine.priming);
        script.set_fuel_system(engine.lines);
        script.set_fuel_pump(engine.pump);
        script.setup_automation();
        script.register_messenger(shown);
    }
    // The engine's frame with the script last, then the host turns the engine.
    void run(BenchEngine& engine, AutomationConfiguration& script, float seconds)
    {
        const float dt = 1.0f / 30.0f;
        // Stops as soon as the script ends; the seconds only bound a script that hangs, 180 s
        // being about 5400 frames. Callers check is_running afterwards to tell the two apart.
        for (float t = 0; t < seconds && script.is_running(); t += dt) {
            engine.frame(dt, false);
            script.update(dt);
            // Polled after the update in every frame, so that a message shown only briefly is
            // still caught.
            shown.poll();
            ZYRTest::rotate_engines(sim, dt);
            sim.advance_time(dt);
        }
    }
};

TEST_F(AutostartScriptsTest, BendixPrimesWithThePumpThenStartsAtCutOffFromColdAndDark)
{
    BenchEngine engine(sim, false);
    engine.enable();
    BendixAutostartConfiguration script(sim, engine.cylinders, engine.throttle_system, engine.mixture, false);
    give_parts(script, engine);
    script.execute();
    run(engine, script, 180);
    EXPECT_FALSE(script.is_running());
    // The whole list is compared, so order and repeats count: the closed mixture is announced
    // twice in a row, by two separate showings.
    EXPECT_EQ(shown.texts,
              (Texts{"Parking brakes: On", "Fuel Selector: Set", "Avionics: off", "Battery: On", "Beacon: On",
                     "Mixture: full rich", "Throttle: open 1 inch", "Electric Fuel Pump: on", "Mixture: closed",
                     "Mixture: closed", "Throttle: open 1 inch", "Starter: engage", "Alternator: on"}));
    EXPECT_TRUE(engine.combustion.is_running());
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
}

TEST_F(AutostartScriptsTest, CarburettorSkipsTheBatteryAlreadyOnAndRunsAgainFromTheStart)
{
    sim.set_value(DataId::cockpit_electrical_battery_on, 1);
    BenchEngine engine(sim, true);
    engine.enable();
    CarburettorAutostartConfiguration script(sim, engine.cylinders, engine.throttle_system, engine.mixture);
    give_parts(script, engine);
    script.execute();
    run(engine, script, 120);
    EXPECT_FALSE(script.is_running());
    EXPECT_EQ(shown.texts,
              (Texts{"Parking brakes: On", "Fuel Selector: Set", "Avionics: off", "Beacon: On", "Fuel Pump: on",
                     "Mixture: rich", "Throttle: open 1 inch", "Starter: engage", "Fuel Pump: off", "Alternator: on"}));
    EXPECT_TRUE(engine.combustion.is_running());
    // Checked before the second run below, which may send the command again.
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::fuel_fuel_pump_1_off), 1);

    // Cleared so that front and back belong to the second run only. The battery is already on in
    // both runs, hence no battery message in the list above.
    shown.texts.clear();
    script.execute();
    run(engine, script, 120);
    ASSERT_FALSE(shown.texts.empty());
    EXPECT_EQ(shown.texts.front(), "Parking brakes: On");
    EXPECT_EQ(shown.texts.back(), "Alternator: on");
}

TEST_F(AutostartScriptsTest, AFlatBatteryEndsWithTheFailureTextAndNoAlternator)
{
    BenchEngine engine(sim, true);
    // Set before the engine is enabled, so the script meets the flat battery from its first frame.
    engine.battery.set_ratio(0.0f);
    engine.enable();
    CarburettorAutostartConfiguration script(sim, engine.cylinders, engine.throttle_system, engine.mixture);
    give_parts(script, engine);
    script.execute();
    run(engine, script, 120);
    EXPECT_FALSE(script.is_running());
    ASSERT_GE(shown.texts.size(), 2u);
    EXPECT_EQ(shown.texts[shown.texts.size() - 2], "Fuel Pump: off");
    // The failure text replaces the alternator step as the end of the chain, after the pump has
    // been switched off.
    EXPECT_EQ(shown.texts.back(), "The startup attempt failed. Check the status of your engine using the tech report.");
    EXPECT_EQ(sim.write_count(DataId::cockpit_electrical_generator_on), 0);
    EXPECT_FALSE(engine.combustion.is_running());
}

// With no power the boost pump never runs, so priming cannot fill the heads: the injected
// scripts stop priming once a round gains nothing, crank in vain and end on the failure text
// instead of priming for ever.
TEST_F(AutostartScriptsTest, InjectedScriptsWithAFlatBatteryStopPrimingAndEndOnTheFailureText)
{
    for (const bool tcm : {false, true}) {
        SCOPED_TRACE(tcm ? "TCM" : "Bendix");
        BenchEngine engine(sim, false);
        engine.battery.set_ratio(0.0f);
        engine.enable();
        std::unique_ptr<PistonAutostartConfiguration> script;
        if (tcm)
            script = std::make_unique<TCMAutostartConfiguration>(sim, engine.cylinders, engine.throttle_system,
                                                                 engine.mixture);
        else
            script = std::make_unique<BendixAutostartConfiguration>(sim, engine.cylinders, engine.throttle_system,
                                                                    engine.mixture, false);
        // Has to come before give_parts, which builds the chain.
        script->set_vaporlock_behavior(engine.vapour);
        // The message record outlives the script of each round and is emptied before the next
        // script registers.
        shown.reset();
        give_parts(*script, engine);
        script->execute();
        run(engine, *script, 180);
        EXPECT_FALSE(script->is_running());
        // Priming must have been tried at least once; how many rounds it takes is left open.
        EXPECT_GE(std::count(shown.texts.begin(), shown.texts.end(), std::string("Electric Fuel Pump: on")), 1);
        ASSERT_FALSE(shown.texts.empty());
        EXPECT_EQ(shown.texts.back(),
                  "The startup attempt failed. Check the status of your engine using the tech report.");
        EXPECT_FALSE(engine.pump.is_switch_on());
        EXPECT_FALSE(engine.combustion.is_running());
    }
}

TEST_F(AutostartScriptsTest, TheRightEnginesScriptSetsTheRightPropellerLever)
{
    RightEngine right(sim);
    TCMAutostartConfiguration script(sim, right.cylinders, right.throttle, right.mixture);
    script.set_starter(right.starter);
    script.set_starting_behavior(right.start);
    script.set_priming_behavior(right.priming);
    script.set_fuel_system(right.lines);
    script.set_fuel_pump(right.pump);
    script.setup_automation();
    script.execute();
    const DataId lever = DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec;
    // Both levers start at 0, so a value written to the wrong engine would show in the left one.
    sim.set_array(lever, {0, 0});
    // Ends at the first write to the lever, or after 900 frames, which are 30 s. The engine itself
    // is not simulated here, as the steps up to the lever do not need it to turn.
    for (int frame = 0; frame < 900 && sim.write_count(lever) == 0; ++frame)
        script.update(1.0f / 30.0f);
    // 282.74 rad/s is 2700 rpm: 2700 * 2 * pi / 60.
    EXPECT_FLOAT_EQ(sim.get_float(lever, 1), 282.74f);
    EXPECT_FLOAT_EQ(sim.get_float(lever, 0), 0.0f);
}

TEST_F(AutostartScriptsTest, AScriptMissingAPartBuildsNothing)
{
    BenchEngine engine(sim, false);
    TCMAutostartConfiguration script(sim, engine.cylinders, engine.throttle_system, engine.mixture);
    script.set_starter(engine.starter);
    // With only the starter given, the script logs the error and leaves the chain without a first
    // step, so the execute below has nothing to start.
    script.setup_automation();
    script.execute();
    EXPECT_FALSE(script.is_running());
    EXPECT_TRUE(logger.contains("Cannot autostart: nullptrs"));
}

} // namespace
} // namespace ZYR::EngineTest
