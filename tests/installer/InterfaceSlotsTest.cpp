/*
 * Pins the place of each listed operation in its interface's virtual table, so that reordering the
 * declarations or putting a new virtual function between them fails here rather than in code that
 * relies on the slots.
 */
#include <gtest/gtest.h>

#include "VirtualSlot.h"
#include "installer/setup/ISetupAdapter.h"
#include "installer/InstallerCommand.h"

using namespace ZYR;
using ZYRTest::virtual_slot;

// The setup adapter's operations follow IActivated's two and the destructor
// pair; a command's destructor pair comes before execute and unexecute.
TEST(InstallerInterfaceSlots, OperationsSitInTheirFixedSlots)
{
    // The destructor pair takes two slots: 2 and 3 in ISetupAdapter, hence the step from 1 to 4,
    // and 0 and 1 in InstallerCommand, hence the start at 2. A virtual function declared ahead of
    // an operation moves it and those after it by one.
    const struct {
        const char* name;
        long slot;
        long expected;
    } cases[] = {
        {"on_enable", virtual_slot(&ISetupAdapter::on_enable), 0},
        {"on_disable", virtual_slot(&ISetupAdapter::on_disable), 1},
        {"on_airplane_configuration_ready", virtual_slot(&ISetupAdapter::on_airplane_configuration_ready), 4},
        {"is_product_installed", virtual_slot(&ISetupAdapter::is_product_installed), 5},
        {"perform_current_action", virtual_slot(&ISetupAdapter::perform_current_action), 6},
        {"install", virtual_slot(&ISetupAdapter::install), 7},
        {"uninstall", virtual_slot(&ISetupAdapter::uninstall), 8},
        {"update", virtual_slot(&ISetupAdapter::update), 9},
        {"get_product_id", virtual_slot(&ISetupAdapter::get_product_id), 10},
        {"InstallerCommand::execute", virtual_slot(&InstallerCommand::execute), 2},
        {"InstallerCommand::unexecute", virtual_slot(&InstallerCommand::unexecute), 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.slot, c.expected) << c.name;
    }
}
