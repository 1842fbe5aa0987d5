/*
 * Tests the single steps of the start scripts one at a time, without a script around them. A step
 * is updated by hand until get_next returns something other than the step itself, which is the
 * signal a chain uses to move on; the bench engine or the fake host supplies the conditions it
 * waits for. Acting and handing over usually take separate frames, so expected frame counts
 * include one for the hand-over. Several steps are run twice to show that their timers and
 * decisions start anew.
 */
#include <memory>
#include <string>
#include <vector>

#include "../engine/BenchEngine.h"
#include "core/ValueProvider.h"
#include "engine_models/BeforeMotoringAutomaticAction.h"
#include "engine_models/ClearVaporLockAutomaticAction.h"
#include "engine_models/FuelSelectorAutomaticAction.h"
#include "engine_models/IntDrefAutomaticAction.h"
#include "engine_models/MixtureAutomaticAction.h"
#include "engine_models/ParkingBrakeAutomaticAction.h"
#include "engine_models/PistonStarterAutomaticAction.h"
#include "engine_models/PrimingAutomaticAction.h"
#include "engine_models/ThrottleAutomaticAction.h"
#include "engine_models/TurbineStarterAutomaticAction.h"

namespace ZYR::EngineTest {
namespace {

// Runs one step alone as a chain would, frame by frame, until it hands over.
int run_until_handed_over(AutomaticAction& step, float dt, int max_frames, const std::function<void()>& after = {})
{
    // Returns the number of the frame that handed over, counted from 1, or -1 if none did. A null
    // successor counts as handed over too, since it also differs from the step. The optional
    // callback runs after the update and before the check, so the engine also gets its frame in
    // the round that ends the loop.
    for (int frame = 1; frame <= max_frames; ++frame) {
        step.update(dt);
        if (after)
            after();
        if (step.get_next() != &step)
            return frame;
    }
    return -1;
}

class AutostartStepsTest : public BenchFixture
{
protected:
    std::string shown(const AutomaticAction& step) const
    {
        char buffer[IMessenger::BUFFER_SIZE] = "";
        // An empty string stands for no message, so both can be compared with one expectation.
        return step.get_message(buffer) > 0 ? buffer : "";
    }
};

struct SelectorCase {
    const char* name;
    bool all_tanks;
    int engines;
    std::vector<double> tanks_kg;
    int left;    // -1: not written
    int outside; // the outside model's selector
    int right;
};

class FuelSelectorStepTest : public AutostartStepsTest, public ::testing::WithParamInterface<SelectorCase>
{};

TEST_P(FuelSelectorStepTest, WritesTheSelectorsOfTanksHoldingFuel)
{
    const SelectorCase& c = GetParam();
    sim.set_value(DataId::aircraft_engine_acf_num_engines, c.engines);
    sim.set_value(DataId::aircraft_overflow_acf_num_tanks, static_cast<double>(c.tanks_kg.size()));
    sim.set_array(DataId::flightmodel_weight_m_fuel, c.tanks_kg);
    // Filled with -1 beforehand, so a selector that the step leaves alone can be told from one set
    // to a real position.
    for (DataId id : {DataId::fuel_selector_left, DataId::fuel_selector_right, DataId::asdg_fuel_tank_selector})
        sim.set_value(id, -1);
    FuelSelectorAutomaticAction step(sim, c.all_tanks);
    step.update(0.1f);
    EXPECT_EQ(sim.get_int(DataId::fuel_selector_left), c.left);
    EXPECT_EQ(sim.get_int(DataId::asdg_fuel_tank_selector), c.outside);
    EXPECT_EQ(sim.get_int(DataId::fuel_selector_right), c.right);
}

// In "single" the 1.5 kg of the first tank is passed over for the 30 kg of the second, which gives
// position 3. In "twin_dry" the right selector is not written although the left one is. "all"
// gives 4 everywhere even with both tanks at 0 kg, so that mode does not look at the contents. The
// names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, FuelSelectorStepTest,
                         ::testing::Values(SelectorCase{"single", false, 1, {1.5, 30}, 3, 3, -1},
                                           SelectorCase{"twin", false, 2, {50, 1}, 1, 1, 1},
                                           SelectorCase{"twin_right_tank", false, 2, {50, 20, 30}, 1, 1, 3},
                                           SelectorCase{"twin_dry", false, 2, {5, 0, 2}, 1, 1, -1},
                                           SelectorCase{"all", true, 1, {0, 0}, 4, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutostartStepsTest, DecisionRoutesVapourBeforeFloodingBeforePrimingAndFallsThroughMissingBranches)
{
    BenchEngine engine(sim, false);
    engine.enable();
    engine.run(0.5f);
    AutomaticAction clear;
    AutomaticAction unflood;
    AutomaticAction prime;
    AutomaticAction start;
    // Builds a new step for each question, so no answer depends on an earlier priming round. The
    // pointer returned stays valid after the step is gone, because it refers to one of the actions
    // declared above.
    auto decision = [&](bool with_vapour, bool all_branches) {
        auto step = with_vapour
            ? std::make_unique<BeforeMotoringAutomaticAction>(engine.lines, engine.priming, engine.start, engine.vapour)
            : std::make_unique<BeforeMotoringAutomaticAction>(engine.lines, engine.priming, engine.start);
        step->set_start_action(start);
        if (all_branches) {
            step->set_clearvapor_action(clear);
            step->set_unflood_action(unflood);
            step->set_priming_action(prime);
        }
        step->set_delay(3.0f); // never waited for
        step->update(0.1f);
        return step->get_next();
    };

    // Dry heads: priming, else start.
    ASSERT_GT(engine.start.get_optimal_fuel_in_head_kg(), engine.priming.get_fuel_in_head_kg());
    EXPECT_EQ(decision(true, true), &prime);
    // The heads are still too dry, but without a priming branch the decision falls through to the
    // start.
    EXPECT_EQ(decision(true, false), &start);

    // Hot standing fuel: the lock is cleared first, but only by a step given the lock.
    sim.set_value(DataId::weather_temperature_ambient_c, 116.0);
    // 30 updates of 10 s, or 300 s at 116 degrees, give the standing fuel time to heat up.
    for (int i = 0; i < 30; ++i)
        engine.lines.update(10.0f);
    ASSERT_TRUE(engine.vapour.is_vapor_locked());
    EXPECT_EQ(decision(true, true), &clear);
    // The fuel is just as hot, but this step was not given the lock and goes on to the dry heads.
    EXPECT_EQ(decision(false, true), &prime);
}

TEST_F(AutostartStepsTest, DecisionSendsAFloodedEngineToUnfloodEvenBelowTheOptimalFuel)
{
    BenchEngine engine(sim, false);
    // A steady extra fuel flow into the priming, enough to flood the engine within the 2 s below.
    ValueProvider flood(0.01f);
    engine.priming.add_fuelflow_data_provider(flood);
    engine.enable();
    engine.run(2.0f);
    ASSERT_TRUE(engine.start.is_flooded());
    // Raising the optimum makes the priming condition true as well. Both branches now apply, so
    // the result shows which one is tested first.
    engine.start.set_optimum_priming_values({{0, 1.0f}}); // the heads now hold too little as well
    AutomaticAction unflood;
    AutomaticAction prime;
    AutomaticAction start;
    BeforeMotoringAutomaticAction step(engine.lines, engine.priming, engine.start);
    step.set_unflood_action(unflood);
    step.set_priming_action(prime);
    step.set_start_action(start);
    step.update(0.1f);
    EXPECT_EQ(step.get_next(), &unflood);
}

TEST_F(AutostartStepsTest, PistonStarterCranksOnTheStartMagnetoUntilTheTimeIsUpThenBothMagnetos)
{
    BenchEngine engine(sim, false);
    engine.enable();
    PistonStarterAutomaticAction step(sim, engine.starter, engine.cylinders);
    step.set_start_magneto(1);
    step.set_max_starter_time(2.0f);
    // Counts as the first frame, so the five frames below make the hand-over the sixth in all.
    step.update(0.5f);
    EXPECT_TRUE(engine.starter.is_engaged());
    // Only the start magneto is on while cranking; the 3 expected after the release means both.
    EXPECT_EQ(sim.get_int(DataId::cockpit2_engine_actuators_ignition_on, 0), 1);
    // The engine never turns here: the limit ends the step.
    EXPECT_EQ(run_until_handed_over(step, 0.5f, 20), 5);
    EXPECT_FALSE(engine.starter.is_engaged());
    EXPECT_EQ(sim.get_int(DataId::cockpit2_engine_actuators_ignition_on, 0), 3);

    // A second run counts its time anew.
    step.update(0.5f);
    EXPECT_TRUE(engine.starter.is_engaged());
}

TEST_F(AutostartStepsTest, PistonStarterOnATurningEngineOnlyReleasesAndSetsBothMagnetos)
{
    BenchEngine engine(sim, false);
    warm_up(engine.cylinders);
    set_rpm(600);
    warm_up(engine.cylinders);
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 1);
    PistonStarterAutomaticAction step(sim, engine.starter, engine.cylinders);
    // An engine at 600 rpm needs no cranking: the first frame sets both magnetos, the second hands
    // over, and the 1 put in above becomes 3.
    EXPECT_EQ(run_until_handed_over(step, 0.1f, 5), 2);
    EXPECT_FALSE(engine.starter.is_engaged());
    EXPECT_EQ(sim.get_int(DataId::cockpit2_engine_actuators_ignition_on, 0), 3);
}

TEST_F(AutostartStepsTest, PumpPrimingStopsAfterFifteenSecondsOfRunningWhenTheHeadsNeverFill)
{
    BenchEngine engine(sim, false);
    engine.enable();
    // An optimum of 100 is out of reach, so only the time limit can end the priming.
    engine.start.set_optimum_priming_values({{0, 100.0f}});
    PrimingAutomaticAction step(engine.pump, engine.priming, engine.start);
    int frames = 0;
    const float dt = 0.5f;
    do {
        // The step is updated before the engine, so the switch it sets takes effect in the
        // engine's frame of the same round.
        step.update(dt);
        engine.frame(dt);
        ++frames;
        if (frames == 2) {
            EXPECT_TRUE(engine.pump.is_running());
        }
    } while (step.get_next() == &step && frames < 100);
    // The limit is strict: frames 2 to 31 give exactly 15.0 s of running, which is not enough, and
    // frame 32 makes it 15.5.
    EXPECT_FALSE(engine.pump.is_switch_on());
    // Switched on in the first frame, it runs from the second; the 32nd exceeds 15 s and
    // the step hands over in the next.
    EXPECT_EQ(frames, 33);
}

TEST_F(AutostartStepsTest, PumpPrimingWithADeadPumpSwitchesItOffAfterFifteenSeconds)
{
    BenchEngine engine(sim, false);
    engine.battery.set_ratio(0.0f);
    engine.enable();
    PrimingAutomaticAction step(engine.pump, engine.priming, engine.start);
    const float dt = 0.5f;
    // Here the time counts from the first frame, in which the pump is asked for, not from its
    // first running frame. 31 * 0.5 = 15.5 s is therefore reached one frame earlier than with a
    // working pump.
    const int frames = run_until_handed_over(step, dt, 100, [&] { engine.frame(dt); });
    EXPECT_FALSE(engine.pump.is_running());
    EXPECT_FALSE(engine.pump.is_switch_on());
    // The 31st frame passes 15 s of asking; the step hands over in the next.
    EXPECT_EQ(frames, 32);
}

TEST_F(AutostartStepsTest, DecisionCranksOnceARoundOfPrimingLeftTheHeadsNoFuller)
{
    BenchEngine engine(sim, false);
    engine.enable();
    engine.run(0.5f);
    AutomaticAction prime;
    AutomaticAction start;
    // The same step is kept for all four decisions, because it has to remember the fuel found at
    // the previous one. A new step each time would answer with priming again and again.
    BeforeMotoringAutomaticAction step(engine.lines, engine.priming, engine.start);
    step.set_priming_action(prime);
    step.set_start_action(start);
    auto route = [&] {
        step.update(0.1f);
        return step.get_next();
    };
    ASSERT_GT(engine.start.get_optimal_fuel_in_head_kg(), engine.priming.get_fuel_in_head_kg());
    EXPECT_EQ(route(), &prime);
    // Priming that works sends the engine back for more.
    engine.pump.set_switch(true);
    engine.run(0.5f);
    // Guards the case: the heads gained fuel but are still below the optimum, so the next answer
    // rests on the gain and not on full heads.
    ASSERT_LT(engine.priming.get_fuel_in_head_kg(), engine.start.get_optimal_fuel_in_head_kg());
    EXPECT_EQ(route(), &prime);
    // A round that gained nothing ends the priming; the next start primes again.
    engine.pump.set_switch(false);
    // No fuel was added since the last decision, so another round would be useless and the engine
    // is cranked as it is.
    EXPECT_EQ(route(), &start);
    // Choosing the start also cleared the memory: the heads are no fuller than before, yet priming
    // is chosen again.
    EXPECT_EQ(route(), &prime);
}

TEST_F(AutostartStepsTest, PumpPrimingEndsOnceTheHeadsHoldMoreThanTheOptimalFuel)
{
    BenchEngine engine(sim, false);
    engine.enable();
    engine.run(1.0f);
    PrimingAutomaticAction step(engine.pump, engine.priming, engine.start);
    const int frames = run_until_handed_over(step, 0.1f, 300, [&] { engine.frame(0.1f); });
    // Rules out the -1 of a step that did not end within 300 frames, or 30 s; the checks below
    // would otherwise judge an unfinished priming.
    ASSERT_GT(frames, 0);
    EXPECT_GT(engine.priming.get_fuel_in_head_kg(), engine.start.get_optimal_fuel_in_head_kg());
    EXPECT_FALSE(engine.pump.is_switch_on());
}

TEST_F(AutostartStepsTest, LeverRequestsHoldTheirLeversOnlyWhileEnabled)
{
    BenchEngine engine(sim, false);
    ThrottleAutomaticAction throttle(sim, 0, 0.4f);
    MixtureAutomaticAction mixture(engine.mixture, 0.0f);
    engine.throttle_system.add_throttle_min_ratio_request(throttle);
    // Registered as minimum and maximum alike, the step pins the mixture to a single value, here
    // 0.
    engine.mixture.add_min_handle_ratio_request(mixture);
    engine.mixture.add_max_handle_ratio_request(mixture);
    EXPECT_FLOAT_EQ(throttle.get_min_allowed_throttle_ratio(), 0.0f);
    // Registering alone must not move the lever: the request stays at its neutral 0 until the step
    // acts.
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_engn_thro), 0);

    EXPECT_EQ(run_until_handed_over(throttle, 0.25f, 10), 4); // 0.5 s delay, act, hand over
    run_until_handed_over(mixture, 0.25f, 10);
    for (int i = 0; i < 3; ++i) {
        // Moves the lever away before each frame, as a pilot would. The requests go on holding
        // after their steps have handed over, and although the throttle request is registered as a
        // minimum, it also brings 0.9 down to 0.4.
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.9);
        engine.frame(0.1f);
        EXPECT_FLOAT_EQ(sim.get_float(DataId::flightmodel_engine_engn_thro, 0), 0.4f);
        EXPECT_FLOAT_EQ(sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, 0), 0.0f);
    }
    // Disabling is what lets go of the levers. The throttle then keeps its 0.9, and the mixture
    // request returns to the full range from 0 to 1, which limits nothing.
    throttle.on_disable();
    mixture.on_disable();
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.9);
    sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 0, 0.7);
    engine.frame(0.1f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::flightmodel_engine_engn_thro, 0), 0.9f);
    EXPECT_FLOAT_EQ(mixture.get_min_allowed_mixture_ratio(), 0.0f);
    EXPECT_FLOAT_EQ(mixture.get_max_allowed_mixture_ratio(), 1.0f);
}

TEST_F(AutostartStepsTest, VapourClearingRunsThePumpForThirtySecondsEachTime)
{
    BenchEngine engine(sim, false);
    ClearVaporLockAutomaticAction step(sim, engine.lines);
    for (int run = 0; run < 2; ++run) {
        // The calls are cleared in each run, so the single pump command expected below belongs to
        // this run alone.
        sim.clear_command_calls();
        sim.set_value(DataId::weather_temperature_ambient_c, -30.0);
        // 60 updates of 10 s in the cold bring the fuel back to full density, which also removes
        // the heat left by the previous run.
        for (int i = 0; i < 60; ++i)
            engine.lines.update(10.0f);
        ASSERT_GE(engine.lines.get_fuel_density_ratio(), 1.0f);
        step.update(1.0f);
        EXPECT_EQ(shown(step), "") << "no lock yet";
        sim.set_value(DataId::weather_temperature_ambient_c, 116.0);
        for (int i = 0; i < 30; ++i)
            engine.lines.update(10.0f);
        ASSERT_LT(engine.lines.get_fuel_density_ratio(), 1.0f);
        step.update(1.0f);
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::fuel_fuel_pump_1_on), 1);
        EXPECT_EQ(shown(step), "Clearing the vapor lock: 30 seconds remaining");
        // The countdown follows the host's clock and not the frame time: 12 s pass there while the
        // update gets only 1 s, and 30 - 12 = 18 remain.
        sim.advance_time(12.0);
        step.update(1.0f);
        EXPECT_EQ(shown(step), "Clearing the vapor lock: 18 seconds remaining");
        // Completes the 30 s exactly. The next frame switches the pump off and the one after it
        // hands over.
        sim.advance_time(18.0);
        EXPECT_EQ(run_until_handed_over(step, 1.0f, 3), 2);
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::fuel_fuel_pump_1_off), 1);
        // Still one command: the pump is switched on once and not again in each frame of the wait.
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::fuel_fuel_pump_1_on), 1);
    }
}

TEST_F(AutostartStepsTest, TurbineStarterPassesTheMinimumN1StrictlyAndReleasesAboveFifty)
{
    // Engines count from 0 and the starter commands from 1, so engine 1 uses starter 2.
    TurbineStarterAutomaticAction step(sim, 1, 13.0f);
    AutomaticAction condition_lever;
    AutomaticAction generator;
    step.set_afterminng_action(condition_lever);
    step.set_afterstart_action(generator);
    auto n1 = [&](double percent) { sim.set_value(DataId::flightmodel_engine_engn_n1, 1, percent); };
    n1(0);
    step.update(0.1f);
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::start, CommandId::starters_engage_starter_2), 1);
    n1(13.0);
    // Exactly 13.0 does not pass the minimum, so the step keeps cranking.
    EXPECT_EQ(run_until_handed_over(step, 0.1f, 3), -1);
    n1(13.1);
    EXPECT_EQ(run_until_handed_over(step, 0.1f, 3), 2);
    // The step is visited twice in one start. After the first hand-over the chain returns to it,
    // and from then on it waits for the engine to run up instead of sending the chain to the
    // condition lever again.
    step.update(0.1f);
    EXPECT_NE(step.get_next(), &condition_lever) << "back from the condition lever, waiting for the start";
    n1(50.5);
    step.update(0.1f);
    // The starter is released at 50.5, before the start counts as complete and the generator
    // follows.
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::end, CommandId::starters_engage_starter_2), 1);
    n1(60.5);
    step.update(0.1f);
    step.update(0.1f);
    EXPECT_EQ(step.get_next(), &generator);
    // The second visit did not engage the starter again.
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::start, CommandId::starters_engage_starter_2), 1);
}

// A start cut short (the plug-in disabled, the aircraft reloaded) destroys the step wherever it
// is; the host keeps a begun command held until its end.
TEST_F(AutostartStepsTest, TurbineStarterDestroyedLeavesNoStarterHeld)
{
    struct Case {
        const char* name;
        // N1 in percent, one frame each, before the step is destroyed.
        std::vector<double> n1;
        // The number of starter commands begun, and so also the number of ends expected: an end
        // without a begin, or a second end after the release above 50, would fail as much as a
        // missing one.
        int begun;
    };
    const Case cases[] = {
        {"never run", {}, 0},
        {"cranking below the minimum", {0, 5}, 1},
        {"past the minimum, the condition lever's step current", {0, 5, 14, 14}, 1},
        {"released above 50", {0, 14, 14, 14, 51}, 1},
        {"started and handed over", {0, 14, 14, 14, 51, 61, 61}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clear_command_calls();
        auto step = std::make_unique<TurbineStarterAutomaticAction>(sim, 0, 13.0f);
        AutomaticAction condition_lever;
        AutomaticAction generator;
        step->set_afterminng_action(condition_lever);
        step->set_afterstart_action(generator);
        bool handed_over = false;
        for (const double percent : c.n1) {
            // Follows the chain's order: the frame after a hand-over belongs to the condition
            // lever's step, so its N1 value is set but this step is not updated. In {0, 14, 14,
            // 14, 51} the third frame hands over, the fourth is the lever's and the fifth releases
            // the starter.
            sim.set_value(DataId::flightmodel_engine_engn_n1, 0, percent);
            // Back from the condition lever's step, as the script leads it.
            if (!handed_over) {
                step->update(0.1f);
                handed_over = step->get_next() != step.get();
            } else {
                handed_over = false;
            }
        }
        // Destroys the step before the counts are read, since its destruction has to end a command
        // still held. Resetting it here also means that it goes before the two actions it points
        // to.
        step.reset();
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::start, CommandId::starters_engage_starter_1), c.begun);
        EXPECT_EQ(sim.held_count(CommandId::starters_engage_starter_1), 0);
        EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::end, CommandId::starters_engage_starter_1), c.begun);
    }
}

TEST_F(AutostartStepsTest, ParkingBrakeTogglesUntilTheBrakeIsFullySet)
{
    ParkingBrakeAutomaticAction step(sim);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0.0);
    step.update(0.1f);
    // The fake host does not move the brake by itself, so the ratio stays at 0 and each update
    // toggles once more.
    step.update(0.1f);
    EXPECT_EQ(step.get_next(), &step);
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::flight_controls_brakes_toggle_max), 2);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
    // With the brake fully set, the step needs one frame to notice and one to hand over, and sends
    // no further toggle, which would release the brake again.
    EXPECT_EQ(run_until_handed_over(step, 0.1f, 3), 2);
    EXPECT_EQ(sim.call_count(FakeSimAdapter::CallKind::once, CommandId::flight_controls_brakes_toggle_max), 2);
}

TEST_F(AutostartStepsTest, IntDrefStepSkipsWithoutMessageWhenTheValueIsAlreadySet)
{
    IntDrefAutomaticAction step(sim, DataId::cockpit_electrical_battery_on, 1, 1.5f);
    step.set_message("Battery: On");
    step.set_skip_if_active(true);
    sim.set_value(DataId::cockpit_electrical_battery_on, 1);
    step.update(0.5f);
    EXPECT_EQ(shown(step), "");
    // Skipping takes a single frame, without the 1.5 s delay. The successor is null because none
    // was linked, not because the step is still busy.
    EXPECT_EQ(step.get_next(), nullptr);
    EXPECT_EQ(sim.write_count(DataId::cockpit_electrical_battery_on), 0);

    sim.set_value(DataId::cockpit_electrical_battery_on, 0);
    // The value no longer matches, so the same step now waits, and this is its first waiting
    // frame.
    step.update(0.5f);
    EXPECT_EQ(shown(step), "Battery: On");
    // Two more frames complete the 1.5 s, the next one writes the value and the last hands over.
    EXPECT_EQ(run_until_handed_over(step, 0.5f, 10), 4);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_battery_on), 1);
}

} // namespace
} // namespace ZYR::EngineTest
