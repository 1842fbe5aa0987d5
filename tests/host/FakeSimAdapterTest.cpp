/*
 * Checks the simulator kept in memory by FakeSimAdapter: its data items, its commands and its call
 * counters. An item or command must be active or present before the adapter's own calls have an
 * effect, while set_value and publish_command let a test bring one into being. Each test builds a
 * new adapter, so counts and handles start afresh.
 */
#include <gtest/gtest.h>

#include "FakeSimAdapter.h"

namespace ZYR {
namespace {

using Phase = ISimAdapter::CommandPhase;
using Result = ISimAdapter::CommandResult;

TEST(FakeSimAdapter, ActivityFollowsTheRealBindings)
{
    FakeSimAdapter sim;
    struct Case {
        DataId id;
        bool active;
    } cases[] = {
        {time_paused, true},
        {flightmodel_engine_engn_running, true},
        {static_cast<DataId>(283), false},
        {carenado_fuel_selector_left, false},
        {c172_fuel_selector, false},
        {DATAID_NONE, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.active, sim.is_data_active(c.id)) << c.id;
    }
    // An inactive item ignores the adapter's writes but takes a test's value.
    sim.set_int(carenado_fuel_selector_left, 2);
    // The ignored write is still counted, so a test can see that it was tried.
    EXPECT_EQ(0, sim.get_int(carenado_fuel_selector_left));
    EXPECT_EQ(1, sim.write_count(carenado_fuel_selector_left));
    // Unlike set_int, this makes the item active, and from then on it reads back.
    sim.set_value(carenado_fuel_selector_left, 3);
    EXPECT_TRUE(sim.is_data_active(carenado_fuel_selector_left));
    EXPECT_EQ(3, sim.get_int(carenado_fuel_selector_left));
}

TEST(FakeSimAdapter, ScalarsAndElementsAreSeparateItems)
{
    FakeSimAdapter sim;
    sim.set_float(flightmodel_engine_engn_thro, 0.25f);
    sim.set_float(flightmodel_engine_engn_thro, 1, 0.75f);
    EXPECT_FLOAT_EQ(0.25f, sim.get_float(flightmodel_engine_engn_thro));
    // The value set without an index does not show up as element 0.
    EXPECT_FLOAT_EQ(0.0f, sim.get_float(flightmodel_engine_engn_thro, 0));
    EXPECT_FLOAT_EQ(0.75f, sim.get_float(flightmodel_engine_engn_thro, 1));
    EXPECT_DOUBLE_EQ(0.75, sim.get_double(flightmodel_engine_engn_thro, 1));
    sim.set_array(flightmodel_engine_engn_running, {1, 0, 1});
    EXPECT_EQ(1, sim.get_int(flightmodel_engine_engn_running, 2));
    // A negative index reads as 0.
    EXPECT_EQ(0, sim.get_int(flightmodel_engine_engn_running, -1));
}

TEST(FakeSimAdapter, ArrayReadsAreOneCallOverTheElements)
{
    FakeSimAdapter sim;
    sim.set_value(graphics_animation_lights_airplane_taxi_light, 2, 0.5);
    float out[4] = {-1, -1, -1, -1};
    // Reading starts at element 1, so element 2 with its 0.5 lands in out[1]. Elements never set
    // count as present and read 0, hence the answer 4.
    EXPECT_EQ(4, sim.get_float_array(graphics_animation_lights_airplane_taxi_light, out, 1, 4));
    EXPECT_EQ(0.0f, out[0]);
    EXPECT_EQ(0.5f, out[1]);
    EXPECT_EQ(1, sim.array_read_count(graphics_animation_lights_airplane_taxi_light));
    // An inactive item gives no elements, whatever number is asked for.
    EXPECT_EQ(0, sim.get_float_array(carenado_fuel_selector_left, out, 0, 4));
}

TEST(FakeSimAdapter, CommandsFanOutLikeTheHost)
{
    FakeSimAdapter sim;
    // 0 is the answer to a refused registration, be it for a command that does not exist or for an
    // empty handler. Refusals use up no handle: the first accepted one below gets 1.
    EXPECT_EQ(0u, sim.on_command(static_cast<CommandId>(68), [](Phase) { return Result::COMMAND_HANDLED; }));
    EXPECT_EQ(0u, sim.on_command(canopy_open_a_bit, [](Phase) { return Result::COMMAND_HANDLED; }));
    EXPECT_EQ(0u, sim.on_command(engines_engage_starters, ISimAdapter::CommandHandler()));

    std::vector<int> calls;
    // Declared before the first handler, which captures it by reference. It gets its value after
    // that registration but before fire reads it.
    unsigned int second = 0;
    const unsigned int first = sim.on_command(engines_engage_starters, [&](Phase phase) {
        calls.push_back(10 + phase);
        sim.unregister_command(second); // detached before its turn: not called
        return Result::COMMAND_CONTINUE_HOST;
    });
    second = sim.on_command(engines_engage_starters, [&](Phase phase) {
        calls.push_back(20 + phase);
        return Result::COMMAND_HANDLED;
    });
    EXPECT_EQ(1u, first);
    EXPECT_EQ(2u, second);
    // The second handler would have answered COMMAND_HANDLED, so this result also shows that it
    // did not run.
    EXPECT_EQ(Result::COMMAND_CONTINUE_HOST, sim.fire(engines_engage_starters, Phase::COMMAND_BEGIN));
    EXPECT_EQ((std::vector<int>{10}), calls);

    // Publishing makes the command exist, so the registration refused above is now accepted.
    sim.publish_command("tavermond/zyr/canopy/open", "Open the canopy a bit", canopy_open_a_bit);
    EXPECT_TRUE(sim.command_exists(canopy_open_a_bit));
    EXPECT_EQ("Open the canopy a bit", sim.published_description(canopy_open_a_bit));
    // Handles run on across commands, and the removed 2 is not given out again.
    EXPECT_EQ(3u, sim.on_command(canopy_open_a_bit, [](Phase) { return Result::COMMAND_HANDLED; }));
    EXPECT_EQ(Result::COMMAND_HANDLED, sim.fire(canopy_open_a_bit, Phase::COMMAND_END));

    EXPECT_FALSE(sim.command_exists(camera_write_position));
    EXPECT_FALSE(sim.command_exists(laminar_c172_fuel_selector_up));
    sim.command_once(laminar_c172_fuel_selector_up);
    sim.start_command(engines_engage_starters);
    // A call to a command that does not exist is recorded all the same.
    EXPECT_EQ(1, sim.call_count(FakeSimAdapter::CallKind::once, laminar_c172_fuel_selector_up));
    EXPECT_EQ(0, sim.call_count(FakeSimAdapter::CallKind::end, engines_engage_starters));
}

} // namespace
} // namespace ZYR
