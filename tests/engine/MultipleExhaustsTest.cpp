/*
 * Checks the exhaust types an engine can carry: the maintenance job that switches between them,
 * the ratios the mounted type supplies, and the saved selection. Both tests register the same two
 * types, so index 0 is Factory and index 1 is Tuned. Executing the job changes the selection, and
 * the ratio providers, the published entry and the saved state then reflect it.
 */
#include <string>

#include "../manager/ManagerFixture.h"
#include "EngineFixture.h"
#include "core/DataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "engine/MultipleExhausts.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class MultipleExhaustsTest : public EngineFixture
{
protected:
    // Factory keeps the default ratios, which the first test reads as 1.0 for power, while Tuned
    // sets four of its own. The order of the two calls fixes the indexes that the saved state
    // refers to.
    void add_shipped_types(MultipleExhausts& exhausts)
    {
        exhausts.add_exhaust_type("Factory", 1800);
        ExhaustType& tuned = exhausts.add_exhaust_type("Tuned", 2700);
        tuned.power_ratio = 1.035f;
        tuned.vibration_ratio = 0.6f;
        tuned.cht_ratio = 0.9f;
        tuned.egt_ratio = 1.03f;
    }
    // Advances the fixture clock before an update with no elapsed time. The tests call it before
    // they read a job's label, so that the texts belong to the current selection.
    void refresh(MaintenanceAction& action)
    {
        clock += 1;
        action.update(0);
    }
};

} // namespace

TEST_F(MultipleExhaustsTest, HangarJobSwitchesToTheNextType)
{
    MultipleExhausts exhausts(sim, 1);
    add_shipped_types(exhausts);
    exhausts.update(0.1f);
    EXPECT_FLOAT_EQ(exhausts.get_power_ratioprovider().get_ratioprovider_value(), 1.0f);
    MaintenanceAction* job = exhausts.get_switch_action();
    ASSERT_NE(job, nullptr);
    refresh(*job);
    EXPECT_STREQ(job->get_action_label(), "Use Tuned");
    EXPECT_STREQ(job->get_description(), "Mount Tuned");
    EXPECT_STREQ(job->get_status_string(), "Factory exhausts in use");
    // The engine index 1 is shown to the user counted from one, as #2, while the id below keeps
    // the zero-based index.
    EXPECT_STREQ(job->get_item_label(), "Eng. #2 Exhaust type");
    EXPECT_STREQ(job->get_id(), "systems.engine[1].set_exhaust_action[0]");
    EXPECT_FLOAT_EQ(job->get_price(), 1800.0f);
    EXPECT_EQ(job->get_group_id(), 31u);
    EXPECT_EQ(job->get_required_minutes(), 240u);

    job->execute();
    exhausts.update(0.1f);
    EXPECT_EQ(exhausts.get_selected(), 1);
    // The job is fetched again after the switch. With two types the one after index 1 wraps round
    // to Factory.
    job = exhausts.get_switch_action();
    refresh(*job);
    EXPECT_STREQ(job->get_action_label(), "Use Factory");
    EXPECT_FLOAT_EQ(job->get_price(), 2700.0f);
    EXPECT_FLOAT_EQ(exhausts.get_power_ratioprovider().get_ratioprovider_value(), 1.035f);
    EXPECT_FLOAT_EQ(exhausts.get_vibrations_ratioprovider().get_ratioprovider_value(), 0.6f);
    EXPECT_FLOAT_EQ(exhausts.get_cht_ratioprovider().get_ratioprovider_value(), 0.9f);
    EXPECT_FLOAT_EQ(exhausts.get_egt_ratioprovider().get_ratioprovider_value(), 1.03f);

    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    exhausts.accept(publisher);
    EXPECT_EQ(host.ints.at(std::string(InternalDataPublisher::PREFIX) + "systems.engine[1].exhaust/selected")(), 1);
}

TEST_F(MultipleExhaustsTest, StoredSelectionIsCheckedAgainstTheTypes)
{
    MultipleExhausts exhausts(sim, 0);
    add_shipped_types(exhausts);
    // No update runs between the job and the save, so the selection must change within execute
    // itself.
    exhausts.get_switch_action()->execute();
    DataContainer state;
    exhausts.save_state(state);
    EXPECT_EQ(state.get_int("systems.engine[0].exhaust_type"), 1);
    MultipleExhausts loaded(sim, 0);
    add_shipped_types(loaded);
    loaded.load_state(state);
    EXPECT_EQ(loaded.get_selected(), 1);

    // Two types make 0 and 1 the valid indexes: 2 is the first past the end, -1 is negative and
    // 1000 is far out. Each must fall back to 0 and log the key once, which gives the count of 3
    // below.
    for (int stored : {2, -1, 1000}) {
        state.set_int("systems.engine[0].exhaust_type", stored);
        MultipleExhausts damaged(sim, 0);
        add_shipped_types(damaged);
        damaged.load_state(state);
        EXPECT_EQ(damaged.get_selected(), 0) << stored;
        ASSERT_NE(damaged.get_switch_action(), nullptr);
        refresh(*damaged.get_switch_action());
        EXPECT_STREQ(damaged.get_switch_action()->get_action_label(), "Use Tuned");
    }
    EXPECT_EQ(logger.count("systems.engine[0].exhaust_type"), 3);

    // With no types registered there is nothing to switch to, and the ratios read 0 instead of the
    // neutral 1.
    MultipleExhausts none(sim, 0);
    none.update(0.1f);
    EXPECT_EQ(none.get_switch_action(), nullptr);
    EXPECT_FLOAT_EQ(none.get_power_ratioprovider().get_ratioprovider_value(), 0.0f);
    EXPECT_FLOAT_EQ(none.get_egt_ratioprovider().get_ratioprovider_value(), 0.0f);
}
