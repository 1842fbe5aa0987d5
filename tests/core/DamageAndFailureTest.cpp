/*
 * Covers the rules by which parts lose condition and fail: damages and reducers return a signed
 * change for a time step, while failures answer yes or no. Most damage and failure rules stay
 * silent when the damages setting is off, and some also when the simulator is paused or in replay.
 * The fixture's engine part supplies the status, remaining hours and running state they look at.
 * Random draws are replaced by fixed sources, so failure times can be worked out by hand.
 */
#include <memory>

#include "CoreFixture.h"
#include "core/DataContainer.h"
#include "core/system/IntDatarefBasedDamage.h"
#include "core/system/IntDatarefBasedFailure.h"
#include "core/LambdaQuantityReducer.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/RandomFailure.h"
#include "core/system/TimeDamage.h"
#include "core/TimeQualityReducer.h"
#include "core/TimeQuantityReducer.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

const DataId kBrakes = DataId::operation_failures_rel_lbrakes;

class DamageAndFailureTest : public CoreFixture
{
protected:
    DamageAndFailureTest()
        : engine(sim)
    {
        // Name and id must be set before a failure is built on the engine: the name goes into its
        // texts and the id starts its saved-state key.
        engine.set_name("Engine");
        engine.set_id("engine");
    }

    TestSystem engine;
};

} // namespace

TEST_F(DamageAndFailureTest, IntDatarefDamageHonoursTheGate)
{
    IntDatarefBasedDamage damage(sim, kBrakes, 6, 600, "Brakes overheating");
    EXPECT_STREQ(damage.get_description(), "Brakes overheating");
    struct Case {
        const char* label;
        int value;
        bool paused, replay, damages;
        double expected;
    };
    const Case cases[] = {
        {"at the value", 6, false, false, true, -0.5 / 600},
        {"other value", 5, false, false, true, 0},
        {"paused", 6, true, false, true, 0},
        {"replay", 6, false, true, true, 0},
        {"damages off", 6, false, false, false, 0},
    };
    for (const auto& c : cases) {
        sim.set_value(kBrakes, c.value);
        sim.set_paused(c.paused);
        set_replay(c.replay);
        set_damages(c.damages);
        EXPECT_NEAR(damage.get_value_diff(0.5f), c.expected, 1e-9) << c.label;
    }
}

TEST_F(DamageAndFailureTest, TimeDamageCountsTheRunningStretch)
{
    TimeDamage damage(engine, sim, 30, 60);
    EXPECT_STREQ(damage.get_description(), "Time based damage");
    engine.running = true;
    for (int s = 0; s < 30; ++s) {
        damage.update(1);
        EXPECT_EQ(damage.get_value_diff(1), 0.0) << "second " << s; // counter not above 30 yet
    }
    // The counter now runs from 31 to 40, above the limit of 30, and each one-second step costs
    // 1/60.
    for (int s = 30; s < 40; ++s) {
        damage.update(1);
        EXPECT_NEAR(damage.get_value_diff(1), -1.0 / 60, 1e-9);
    }
    // A 20 s stop winds the stretch back to 20, so 10 s of running bring the damage back.
    engine.running = false;
    for (int s = 0; s < 20; ++s) {
        damage.update(1);
    }
    EXPECT_FLOAT_EQ(damage.get_counter(), 20);
    engine.running = true;
    for (int s = 0; s < 10; ++s) {
        damage.update(1);
        EXPECT_EQ(damage.get_value_diff(1), 0.0);
    }
    // Takes the counter from 30 to 31, past the limit again.
    damage.update(1);
    EXPECT_LT(damage.get_value_diff(1), 0.0);

    // The counter stays at 31 from here, since update isn't called again. Each zero below
    // therefore comes from the one condition just changed.
    set_damages(false);
    EXPECT_EQ(damage.get_value_diff(1), 0.0);
    set_damages(true);
    sim.set_paused(true);
    EXPECT_EQ(damage.get_value_diff(1), 0.0);
    sim.set_paused(false);
    engine.running = false;
    EXPECT_EQ(damage.get_value_diff(1), 0.0); // stopped: no damage whatever the counter
}

TEST_F(DamageAndFailureTest, TimeDamageCounterOvershootsOnceThenRests)
{
    TimeDamage damage(engine, sim, 30, 60);
    engine.running = true;
    damage.update(0.3f);
    engine.running = false;
    damage.update(0.5f);
    // Stopping takes off the whole step without a floor: 0.3 - 0.5 = -0.2. The next stopped update
    // brings it to exactly 0.
    EXPECT_NEAR(damage.get_counter(), -0.2f, 1e-6);
    damage.update(0.5f);
    EXPECT_EQ(damage.get_counter(), 0.0f);
}

TEST_F(DamageAndFailureTest, IntDatarefFailureIgnoresTheGate)
{
    IntDatarefBasedFailure failure(sim, kBrakes, 6, "desc", "Brakes failing (Flight -> Edit Failures)");
    EXPECT_STREQ(failure.get_description(), "desc");
    EXPECT_STREQ(failure.get_message(), "Brakes failing (Flight -> Edit Failures)");
    // Damages off, pause and replay are set together, and the failure must still follow the
    // simulator's value alone.
    set_damages(false);
    sim.set_paused(true);
    set_replay(true);
    sim.set_value(kBrakes, 6);
    EXPECT_TRUE(failure.is_failing());
    sim.set_value(kBrakes, 0);
    EXPECT_FALSE(failure.is_failing());
}

TEST_F(DamageAndFailureTest, LowStatusFailureAtItsLevel)
{
    LowStatusFailure failure(engine, 0.2f);
    EXPECT_STREQ(failure.get_description(), "Engine low status failure.");
    EXPECT_STREQ(failure.get_message(),
                 "Engine is failing because you did not manage it correctly. Usually this is caused by different kind "
                 "of damages. Tip: turn on the in-flight tips to get real time suggestions and avoid this failure.");
    engine.set_name("Renamed"); // texts are fixed at construction
    EXPECT_STREQ(failure.get_description(), "Engine low status failure.");

    struct Case {
        float status;
        bool damages;
        bool failing;
    };
    for (const Case& c :
         {Case{0.21f, true, false}, Case{0.2f, true, true}, Case{0.0f, true, true}, Case{0.1f, false, false}}) {
        engine.set_status(c.status);
        set_damages(c.damages);
        EXPECT_EQ(failure.is_failing(), c.failing) << c.status;
    }
}

TEST_F(DamageAndFailureTest, RandomFailureTripPoints)
{
    // 18000 + 0 minutes: 300 hours.
    Random::set_source([] { return 42000u; });
    // The range is 60000 - 18000 = 42000 wide, so a draw of 42000 wraps to 0. The draw happens in
    // the constructor, which is why the source is set first.
    RandomFailure failure(engine, 18000, 60000);
    EXPECT_FLOAT_EQ(failure.get_expected_failure_h(), 300);
    EXPECT_EQ(failure.get_state_key(), "engine.random.expected");
    EXPECT_STREQ(failure.get_message(), "Engine is failing. This is a mechanical failure that you cannot prevent.");
    EXPECT_STREQ(failure.get_description(), "Engine random failure.");

    engine.set_maximum_tbo_h(2000);
    struct Case {
        double remaining;
        float status;
        bool running, damages;
        bool failing;
    };
    const Case cases[] = {
        {1700.5, 1, true, true, false},  {1699.9, 1, true, true, true}, {1699.9, 1, false, true, false},
        {1699.9, 1, true, false, false}, {2000, 0, false, false, true}, // a dead part fails whatever the settings
    };
    for (const auto& c : cases) {
        engine.set_tbo_h(c.remaining);
        engine.set_status(c.status);
        engine.running = c.running;
        set_damages(c.damages);
        EXPECT_EQ(failure.is_failing(), c.failing) << c.remaining << " running " << c.running;
    }

    TestSystem no_tbo(sim);
    no_tbo.running = true;
    // The draw gives an expected time of 0 hours here, which no hours used would already reach. A
    // part with no maximum set must still not fail.
    RandomFailure never(no_tbo, 0, 60);
    EXPECT_FALSE(never.is_failing());
}

TEST_F(DamageAndFailureTest, RandomFailureDrawUsesTheRange)
{
    struct Case {
        unsigned draw, min, max;
        float hours;
    };
    const Case cases[] = {
        {0, 3000, 60000, 50},
        {56999, 3000, 60000, 999},  // (3000 + 56999) / 60 = 999.98, whole hours
        {57000, 3000, 60000, 50},   // wraps
        {123, 10000, 1000000, 168}, // (10000 + 123) / 60
    };
    for (const auto& c : cases) {
        Random::set_source([&] { return c.draw; });
        EXPECT_FLOAT_EQ(RandomFailure(engine, c.min, c.max).get_expected_failure_h(), c.hours) << c.draw;
    }
}

TEST_F(DamageAndFailureTest, RandomFailureWithEmptyRangeFailsAtTheMinimum)
{
    int draws = 0;
    Random::set_source([&] {
        ++draws;
        return 7u;
    });
    // The maximum equals the minimum, then lies below it. An unsigned width would be 0 or wrap to
    // a huge number, so the minimum is used, 6000 / 60 = 100 hours, with one log line and no draw.
    for (unsigned max : {6000u, 0u}) {
        logger.clear();
        RandomFailure failure(engine, 6000, max);
        EXPECT_FLOAT_EQ(failure.get_expected_failure_h(), 100);
        EXPECT_EQ(logger.count("RandomFailure: Engine"), 1);
    }
    EXPECT_EQ(draws, 0);
}

TEST_F(DamageAndFailureTest, RandomFailureStateSurvivesReload)
{
    Random::set_source([] { return 0u; });
    RandomFailure failure(engine, 3000, 60000);
    DataContainer state;
    // The draw of 0 gave 50 hours, so reading 321.5 shows that the stored value replaced it.
    state.set_float("engine.random.expected", 321.5f);
    failure.load_state(state);
    EXPECT_FLOAT_EQ(failure.get_expected_failure_h(), 321.5f);

    DataContainer empty;
    // A state without the key keeps the current value; it neither clears it nor draws again.
    failure.load_state(empty);
    EXPECT_FLOAT_EQ(failure.get_expected_failure_h(), 321.5f);

    // The custom id replaces what follows the system id in the key. Saving then writes the new key
    // and not the old one.
    failure.set_custom_id(".random.new_expected");
    DataContainer saved;
    failure.save_state(saved);
    EXPECT_FLOAT_EQ(saved.get_float("engine.random.new_expected"), 321.5f);
    EXPECT_FALSE(saved.has_key("engine.random.expected"));
}

TEST_F(DamageAndFailureTest, ReducersOverTime)
{
    TimeQualityReducer quality(2 * 2000 * 3600.0f);
    TimeQuantityReducer quantity(100);
    // A double is needed: one frame takes about 1.7e-8, less than a float near 1 can register, so
    // a float sum would never move.
    double q = 1;
    for (int frame = 0; frame < 3600 * 4; ++frame) {
        q += quality.get_value_diff(0.25f);
    }
    // The loop covers 14400 frames of 0.25 s, one hour, out of 2 * 2000 hours: 1 / 4000 = 0.00025.
    EXPECT_NEAR(1 - q, 0.00025, 1e-8);
    EXPECT_NEAR(quantity.get_value_diff(25), -0.25, 1e-9);

    LambdaQuantityReducer lambda([](float dt) { return -2.0 * dt; });
    EXPECT_DOUBLE_EQ(lambda.get_value_diff(0.5f), -1.0);
}
