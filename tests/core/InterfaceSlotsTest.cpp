/*
 * Pins the position of virtual operations in the tables of the core interfaces. virtual_slot turns
 * a pointer to a member function into its slot number, without any object being built, and one
 * table-driven test compares that number with the expected one. Reordering virtual functions in
 * these headers, or inserting one ahead of others, moves the slots behind it and fails here even
 * though the code still compiles.
 */
#include <gtest/gtest.h>

#include "VirtualSlot.h"
#include "core/IAction.h"
#include "core/IActivated.h"
#include "core/IFSEconomyIdProvider.h"
#include "core/IHotSpotsProvider.h"
#include "core/ILogger.h"
#include "core/IMessageQueue.h"
#include "core/IMessenger.h"
#include "core/IPluginDisabler.h"
#include "core/IRewardDataProvider.h"
#include "core/IRunnable.h"
#include "core/IStateful.h"
#include "core/IStatusProvider.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/IVersionProvider.h"

using namespace ZYR;
using ZYRTest::virtual_slot;

// Callers built against one layout of these tables must find each operation
// where they expect it: operations first, in order, then the destructor pair,
// except in the reward data provider, whose destructor comes first.
TEST(InterfaceSlots, OperationsSitInTheirFixedSlots)
{
    struct Case {
        // Printed on failure, since bare numbers such as 1 against 0 would not tell which
        // operation moved.
        const char* name;
        long slot;
        // Counted from 0. With the destructor last, the first operation has slot 0; a virtual
        // destructor declared ahead of it would take two entries and push IUpdate::update from 0
        // to 2. That is why the reward data provider's operations start at 2.
        long expected;
    } cases[] = {
        {"IActivated::on_enable", virtual_slot(&IActivated::on_enable), 0},
        {"IActivated::on_disable", virtual_slot(&IActivated::on_disable), 1},
        {"IUpdate::update", virtual_slot(&IUpdate::update), 0},
        {"IStateful::save_state", virtual_slot(&IStateful::save_state), 0},
        {"IStateful::load_state", virtual_slot(&IStateful::load_state), 1},
        {"ISystemVisitable::accept", virtual_slot(&ISystemVisitable::accept), 0},
        {"IRunnable::is_running", virtual_slot(&IRunnable::is_running), 0},
        {"IStatusProvider::get_status", virtual_slot(&IStatusProvider::get_status), 0},
        {"IMessenger::get_message", virtual_slot(&IMessenger::get_message), 0},
        {"IMessenger::get_message_type", virtual_slot(&IMessenger::get_message_type), 1},
        {"IMessageQueue::add_messenger", virtual_slot(&IMessageQueue::add_messenger), 0},
        {"ILogger::log", virtual_slot(&ILogger::log), 0},
        {"IVersionProvider::get_version", virtual_slot(&IVersionProvider::get_version), 0},
        {"IPluginDisabler::trigger_plugin_disable", virtual_slot(&IPluginDisabler::trigger_plugin_disable), 0},
        {"IFSEconomyIdProvider::get_fseconomy_aircraft_id",
         virtual_slot(&IFSEconomyIdProvider::get_fseconomy_aircraft_id), 0},
        {"IHotSpotsProvider::get_hotspot_positions_list", virtual_slot(&IHotSpotsProvider::get_hotspot_positions_list),
         0},
        {"IRewardDataProvider::get_bank_account_initial_amount",
         virtual_slot(&IRewardDataProvider::get_bank_account_initial_amount), 2},
        {"IRewardDataProvider::get_flight_hour_max_reward",
         virtual_slot(&IRewardDataProvider::get_flight_hour_max_reward), 3},
        {"IRewardDataProvider::get_landing_max_reward", virtual_slot(&IRewardDataProvider::get_landing_max_reward), 4},
        {"IAction::execute", virtual_slot(&IAction::execute), 0},
    };
    // A mismatch does not end the loop, so one inserted function shows every listed operation it
    // shifted.
    for (const Case& c : cases) {
        EXPECT_EQ(c.slot, c.expected) << c.name;
    }
}
