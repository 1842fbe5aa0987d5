/*
 * Checks how a fuel selector turns the host's selector position and tank contents into 1 (fuel) or
 * 0 (none), how it puts saved positions back and how it offers shut-off commands. Most tests run a
 * table of cases with a new simulated host for each, because the selector adapts to the items a
 * host has, and an item exists once a value is set on it. Saved positions and model defaults are
 * applied by a later update, when a delay in host time is over, so these tests advance the clock
 * between updates.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "StateKeys.h"
#include "VirtualSlot.h"
#include "core/DataContainer.h"
#include "fuel_oil_prop/FuelSelector.h"

using namespace ZYR;
using namespace ZYR::CoreTest;
using ZYRTest::state_keys;
using ZYRTest::virtual_slot;

namespace {

class FuelSelectorTest : public CoreFixture
{};

} // namespace

TEST_F(FuelSelectorTest, OperationsSitInTheirFixedSlots)
{
    // A slot is a method's place in the table of virtual functions, which follows the order of
    // declaration. Inserting or moving a virtual method shifts these numbers, and code built
    // against the old order would then call the wrong method.
    EXPECT_EQ(virtual_slot(&FuelSelector::save_state), 0);
    EXPECT_EQ(virtual_slot(&FuelSelector::load_state), 1);
    EXPECT_EQ(virtual_slot(&FuelSelector::update), 4);
    EXPECT_EQ(virtual_slot(&FuelSelector::get_ratioprovider_value), 5);
    EXPECT_EQ(virtual_slot(&FuelSelector::on_enable), 6);
    EXPECT_EQ(virtual_slot(&FuelSelector::on_disable), 7);
    EXPECT_EQ(virtual_slot(&FuelSelector::get_selector_position), 8);
}

// The selector answers whether the tank of its own host selector item holds fuel.
TEST_F(FuelSelectorTest, RatioFollowsTheSelectedTank)
{
    struct Case {
        const char* name;
        unsigned engine;
        // A negative x puts a tank on the left, a positive one on the right. If the first two are
        // both on the left, the later one counts as the left tank and there is no right one. A
        // third tank does not count for "both", so fuel of {0, 0, 9} gives 0.
        std::vector<double> tank_x;
        int center;
        std::vector<double> fuel;
        // Engine 0 reads the left item and engine 1 the right one; several cases give the other
        // item a different value to catch a mix-up. The positions used are 0 off, 1 left, 2
        // centre, 3 right and 4 both.
        double left_value;
        double right_value;
        float expected;
    } cases[] = {
        {"left tank full", 0, {-2, 2}, -1, {10, 0}, 1, 3, 1},
        {"left tank empty", 0, {-2, 2}, -1, {0, 10}, 1, 3, 0},
        {"engine 1 reads the right item", 1, {-2, 2}, -1, {0, 10}, 1, 3, 1},
        {"right with swapped tanks", 0, {2, -2}, -1, {10, 0}, 3, 0, 1},
        {"both, one tank holds fuel", 0, {-2, 2}, -1, {0, 5}, 4, 0, 1},
        {"both, dry", 0, {-2, 2}, -1, {0, 0, 9}, 4, 0, 0},
        {"centre without a centre tank", 0, {-2, 2}, -1, {10, 10, 10}, 2, 0, 0},
        {"centre tank", 0, {-2, 2}, 2, {0, 0, 10}, 2, 0, 1},
        {"off", 0, {-2, 2}, -1, {10, 10}, 0, 0, 0},
        // Both first tanks on the left: the right side has no tank until the definition sets one.
        {"no right tank", 1, {-2, -1}, -1, {10, 10}, 0, 3, 0},
        {"left is the later tank", 0, {-2, -1}, -1, {0, 10}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        FakeSimAdapter host;
        host.set_array(DataId::aircraft_overflow_acf_tank_x, c.tank_x);
        host.set_array(DataId::flightmodel_weight_m_fuel, c.fuel);
        host.set_value(DataId::fuel_selector_left, c.left_value);
        host.set_value(DataId::fuel_selector_right, c.right_value);
        FuelSelector selector(host, c.engine);
        // The centre tank is given by the caller and not worked out from tank_x: with -1, position
        // 2 yields 0 even though three tanks hold 10 each.
        selector.set_center_tank_index(c.center);
        EXPECT_EQ(selector.get_engine_number(), c.engine) << c.name;
        EXPECT_FLOAT_EQ(selector.get_ratioprovider_value(), c.expected) << c.name;
        // The position is passed on as the host has it, whether or not the chosen tank holds fuel.
        EXPECT_FLOAT_EQ(selector.get_selector_position(),
                        static_cast<float>(c.engine == 0 ? c.left_value : c.right_value))
            << c.name;
    }
}

TEST_F(FuelSelectorTest, EmergencyShutoffCutsTheFuel)
{
    // The limit is 0.4: a value of 0.39 cuts the fuel and 0.4 lets it through, so on this item the
    // low end means shut.
    struct Case {
        bool present;
        double value;
        float expected;
    } cases[] = {{false, 0, 1}, {true, 0, 0}, {true, 0.39, 0}, {true, 0.4, 1}, {true, 1, 1}};
    for (const Case& c : cases) {
        FakeSimAdapter host;
        host.set_array(DataId::aircraft_overflow_acf_tank_x, {-2, 2});
        host.set_array(DataId::flightmodel_weight_m_fuel, {10, 10});
        host.set_value(DataId::fuel_selector_left, 1);
        // An absent item must not be read as 0, which would cut the fuel in an aircraft without
        // this control. The value is therefore set only where the case says the item is present.
        if (c.present) {
            host.set_value(DataId::thranda_fuel_emergfueloilshutoff, c.value);
        }
        FuelSelector selector(host, 0);
        EXPECT_FLOAT_EQ(selector.get_ratioprovider_value(), c.expected) << c.present << " " << c.value;
    }
}

TEST_F(FuelSelectorTest, SavesTheModelItemsOnlyWhereTheAircraftHasThem)
{
    struct Case {
        std::vector<DataId> present;
        std::set<std::string> extra_keys;
    } cases[] = {
        {{}, {}},
        {{DataId::carenado_fuel_selector_left, DataId::carenado_fuel_selector_right},
         {"system.engine[1].fuel.carenado_selector_left", "system.engine[1].fuel.carenado_selector_right"}},
        {{DataId::c172_fuel_selector, DataId::c172_fuel_cutoff},
         {"system.engine[1].fuel.c172_selector", "system.engine[1].fuel.c172_cutoff"}},
        {{DataId::asdg_fuel_tank_selector}, {"system.engine[1].fuel.asdg_tank"}},
    };
    for (const Case& c : cases) {
        FakeSimAdapter host;
        for (DataId id : c.present) {
            // Setting a value is what makes the item exist on this host; which value it is does
            // not matter to the keys.
            host.set_value(id, 1);
        }
        FuelSelector selector(host, 1);
        DataContainer saved;
        selector.save_state(saved);
        std::set<std::string> expected = {"system.engine[1].fuel.selector_old", "system.engine[1].fuel.selector",
                                          "system.engine[1].fuel.selector_right",
                                          "system.engine[1].fuel.selector_left"};
        expected.insert(c.extra_keys.begin(), c.extra_keys.end());
        // Comparing the whole set catches a key too many as well as a missing one.
        EXPECT_EQ(state_keys(saved), expected);
    }
}

// After a load the saved positions return once the delay of unpaused host time has passed
// since the next update.
TEST_F(FuelSelectorTest, SavedPositionsReturnAfterTheDelay)
{
    struct Case {
        const char* name;
        DataId model_item;
        // The delay is 1 s as a rule and 3 s if the host has one of the two model items in this
        // table.
        double delay_s;
    } cases[] = {
        {"plain aircraft", DataId::DATAID_NONE, 1.0},
        {"left fuel switch", DataId::carenado_fuel_selector_left, 3.0},
        {"emergency shutoff", DataId::thranda_fuel_emergfueloilshutoff, 3.0},
    };
    const DataId items[] = {DataId::fuel_selector_old, DataId::fuel_selector, DataId::fuel_selector_right,
                            DataId::fuel_selector_left, DataId::asdg_fuel_tank_selector};
    for (const Case& c : cases) {
        FakeSimAdapter host;
        // This item is saved only where it exists, so it has to be there before save_state runs.
        host.set_value(DataId::asdg_fuel_tank_selector, 0);
        if (c.model_item != DataId::DATAID_NONE) {
            host.set_value(c.model_item, 1);
        }
        // Gives the items 1, 2, 3, 4 and 1. None of these is 0, the value they are cleared to
        // below, so a position that was not put back shows up.
        for (size_t i = 0; i < std::size(items); ++i) {
            host.set_value(items[i], static_cast<double>(i % 4 + 1));
        }
        DataContainer saved;
        FuelSelector(host, 0).save_state(saved);
        for (DataId id : items) {
            host.set_value(id, 0);
        }

        FuelSelector selector(host, 0);
        selector.load_state(saved);
        // The clock jumps to 50 after the load and ten more seconds pass under pause. Neither may
        // use up the delay, or the positions would return too early.
        host.set_elapsed_time(50);
        host.set_paused(true);
        host.set_value(DataId::time_paused, 1);
        selector.update(0.1f);
        host.advance_time(10);
        host.set_value(DataId::time_paused, 0);
        // The delay starts with the first unpaused update.
        selector.update(0.1f);
        // Up to 0.1 s before the end of the delay.
        for (int frame = 1; frame < static_cast<int>(c.delay_s * 10 + 0.5); ++frame) {
            // For a delay of 1 s the loop makes 9 steps, 0.9 s in all, and for 3 s it makes 29.
            // The 0.5 in the bound rounds the product before the cast cuts off its fraction.
            host.advance_time(0.1);
            selector.update(0.1f);
        }
        for (DataId id : items) {
            EXPECT_EQ(host.value(id), 0) << c.name << " early, item " << id;
        }
        // Brings the total to 1.1 s or 3.1 s, clearly past the delay, so rounding in the summed
        // clock cannot decide the result.
        host.advance_time(0.2);
        selector.update(0.1f);
        for (size_t i = 0; i < std::size(items); ++i) {
            EXPECT_EQ(host.value(items[i]), static_cast<double>(i % 4 + 1)) << c.name << ", item " << items[i];
        }
        // Put back once only.
        host.set_value(DataId::fuel_selector_left, 0);
        // A change made after the restore has to stay: a second write would move the selector back
        // against the pilot's choice.
        host.advance_time(5);
        selector.update(0.1f);
        EXPECT_EQ(host.value(DataId::fuel_selector_left), 0) << c.name;
    }
}

TEST_F(FuelSelectorTest, ModelSelectorsAreSteppedBackAfterALoad)
{
    struct Case {
        const char* name;
        double saved_selector;
        double current_selector;
        double saved_cutoff;
        // Expected numbers of command calls, as this model's selector is moved by commands. From
        // both (4), left (1) is a single step down and right (3) a single step up, so the count is
        // not the difference of the values.
        int down;
        int up;
        int shut_down;
    } cases[] = {
        {"left from both", 1, 4, 0, 1, 0, 0}, {"right from both", 3, 4, 0, 0, 1, 0}, {"already left", 1, 1, 0, 0, 0, 0},
        {"both stays", 4, 4, 0, 0, 0, 0},     {"cut off", 4, 4, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        FakeSimAdapter host;
        host.set_value(DataId::c172_fuel_selector, c.saved_selector);
        host.set_value(DataId::c172_fuel_cutoff, c.saved_cutoff);
        DataContainer saved;
        FuelSelector(host, 0).save_state(saved);
        host.set_value(DataId::c172_fuel_selector, c.current_selector);
        // The knob is at 0 when the state is loaded, so a saved 1 takes one shut-down command and
        // a saved 0 takes none.
        host.set_value(DataId::c172_fuel_cutoff, 0);

        FuelSelector selector(host, 0);
        selector.load_state(saved);
        selector.update(0.1f);
        // The update before this starts the delay; 1.5 s later the delay of 1 s is over and the
        // next update sends the steps.
        host.advance_time(1.5);
        selector.update(0.1f);
        using Kind = FakeSimAdapter::CallKind;
        EXPECT_EQ(host.call_count(Kind::once, CommandId::laminar_c172_fuel_selector_dwn), c.down) << c.name;
        EXPECT_EQ(host.call_count(Kind::once, CommandId::laminar_c172_fuel_selector_up), c.up) << c.name;
        EXPECT_EQ(host.call_count(Kind::once, CommandId::starters_shut_down), c.shut_down) << c.name;
    }
}

TEST_F(FuelSelectorTest, TwoTankModelFeedsBothWhenStartedRunningOrInTheAir)
{
    struct Case {
        int startup_running;
        // Height above the ground in metres. The limit itself does not count as flying: 10 leaves
        // the selector at 1 and 10.5 moves it to 2.
        double agl_m;
        double expected;
    } cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 10, 1}, {0, 10.5, 2}};
    for (const Case& c : cases) {
        FakeSimAdapter host;
        host.set_value(DataId::asdg_fuel_tank_selector, 1);
        host.set_value(DataId::operation_prefs_startup_running, c.startup_running);
        host.set_value(DataId::flightmodel_position_y_agl, c.agl_m);
        FuelSelector selector(host, 0);
        // No state is loaded here, yet the change to 2 also waits for the delay: this update
        // starts it and the one after 1.5 s applies it.
        selector.update(0.1f);
        host.advance_time(1.5);
        selector.update(0.1f);
        EXPECT_EQ(host.value(DataId::asdg_fuel_tank_selector), c.expected) << c.startup_running << " " << c.agl_m;
    }
}

// The shut-down command moves the model's cut-off knob: each command runs it only
// when the knob is not already where the command puts it.
TEST_F(FuelSelectorTest, CutoffCommandsMoveTheKnobOnce)
{
    struct Case {
        CommandId command;
        // Knob position before the command. The on command wants it at 0 and the off command at 1;
        // half-way, at 0.5, does not count as there, so off still runs the shut-down.
        double cutoff;
        int shut_downs;
    } cases[] = {
        {CommandId::fuel_selector_shutoff_on, 1, 1},  {CommandId::fuel_selector_shutoff_on, 0, 0},
        {CommandId::fuel_selector_shutoff_off, 0, 1}, {CommandId::fuel_selector_shutoff_off, 0.5, 1},
        {CommandId::fuel_selector_shutoff_off, 1, 0},
    };
    for (const Case& c : cases) {
        FakeSimAdapter host;
        host.set_value(DataId::c172_fuel_cutoff, c.cutoff);
        FuelSelector selector(host, 0);
        // The handlers are registered by update, so it has to run before a command can be fired.
        selector.update(0.1f);
        EXPECT_EQ(host.handler_count(c.command), 1);
        // The three phases of a press are all reported as handled, but together they may run the
        // shut-down once at most.
        for (ISimAdapter::CommandPhase phase :
             {ISimAdapter::COMMAND_BEGIN, ISimAdapter::COMMAND_CONTINUE, ISimAdapter::COMMAND_END}) {
            EXPECT_EQ(host.fire(c.command, phase), ISimAdapter::COMMAND_HANDLED);
        }
        EXPECT_EQ(host.call_count(FakeSimAdapter::CallKind::once, CommandId::starters_shut_down), c.shut_downs)
            << c.command << " " << c.cutoff;
    }
}

TEST_F(FuelSelectorTest, CutoffCommandsExistOnlyWithTheKnobAndUntilDisabled)
{
    // This host has no cut-off knob, so even after an update there is neither a name nor a
    // handler.
    FuelSelector plain(sim, 0);
    plain.update(0.1f);
    EXPECT_EQ(sim.published_name(CommandId::fuel_selector_shutoff_on), "");
    EXPECT_EQ(sim.handler_count(CommandId::fuel_selector_shutoff_on), 0);

    FakeSimAdapter host;
    // The presence of the knob counts, not its position: a value of 0 is enough for the commands
    // to be offered.
    host.set_value(DataId::c172_fuel_cutoff, 0);
    {
        // The inner block ends the selector's life while the host lives on, so the handler counts
        // can be checked after its destruction.
        FuelSelector selector(host, 0);
        selector.update(0.1f);
        // A second update must not register the handlers again; the counts below stay at 1.
        selector.update(0.1f);
        EXPECT_EQ(host.published_name(CommandId::fuel_selector_shutoff_on), "tavermond/zyr/fuelselector/shutoff_on");
        EXPECT_EQ(host.published_description(CommandId::fuel_selector_shutoff_on), "Turn on the shutoff valve");
        EXPECT_EQ(host.published_name(CommandId::fuel_selector_shutoff_off), "tavermond/zyr/fuelselector/shutoff_off");
        EXPECT_EQ(host.published_description(CommandId::fuel_selector_shutoff_off), "Turn off the shutoff valve");
        EXPECT_EQ(host.handler_count(CommandId::fuel_selector_shutoff_on), 1);
        EXPECT_EQ(host.handler_count(CommandId::fuel_selector_shutoff_off), 1);

        // Disabling takes the handlers away though the selector still exists.
        selector.on_disable();
        EXPECT_EQ(host.handler_count(CommandId::fuel_selector_shutoff_on), 0);
        EXPECT_EQ(host.handler_count(CommandId::fuel_selector_shutoff_off), 0);

        // Working again after the next enable.
        selector.on_enable();
        // Enabling is followed by an update here, since that is the step that registers the
        // handlers.
        selector.update(0.1f);
        EXPECT_EQ(host.handler_count(CommandId::fuel_selector_shutoff_off), 1);
    }
    // A selector gone leaves no handler behind.
    EXPECT_EQ(host.handler_count(CommandId::fuel_selector_shutoff_on), 0);
    EXPECT_EQ(host.handler_count(CommandId::fuel_selector_shutoff_off), 0);
    // With no handler left the command is passed on to the host instead of reaching a destroyed
    // selector.
    EXPECT_EQ(host.fire(CommandId::fuel_selector_shutoff_off, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_CONTINUE_HOST);
}
