/*
 * Checks the object that stands for a whole engine: its name and id, its running state, its hours
 * and the Hobbs time it writes to the host. Without a reference system it uses its own hours and
 * the host's running flag; with one, the maximum, the hours and the running state come from the
 * reference. Hobbs time is written from update, and only after it has been enabled. Hours are
 * counted down to the overhaul, while the Hobbs value is the time already used, in seconds.
 */
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"
#include "core/DataContainer.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "engine/EngineDescription.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

// Records which descriptions visit themselves. The using declaration keeps the other visit
// overloads visible, which the override would otherwise hide. The pointers are not owned.
class DescriptionCollector : public ISystemVisitor
{
public:
    using ISystemVisitor::visit;
    void visit(EngineDescription& description) override { found.push_back(&description); }
    std::vector<EngineDescription*> found;
};

class EngineDescriptionTest : public CoreFixture
{};

} // namespace

TEST_F(EngineDescriptionTest, NamedEngineWithTheCylindersIdVisitsItself)
{
    EngineDescription description(sim, 1, "Engine");
    EXPECT_STREQ(description.name(), "Engine");
    EXPECT_STREQ(description.id(), "system.engine[1]");
    EXPECT_EQ(description.get_engine_number(), 1u);

    description.set_engine_name("Left engine");
    EXPECT_STREQ(description.name(), "Left engine");
    // The overhaul action's label has to follow the rename too.
    EXPECT_STREQ(description.get_overhaul_action()->get_item_label(), "Left engine");

    DescriptionCollector collector;
    description.accept(collector);
    ASSERT_EQ(collector.found.size(), 1u);
    EXPECT_EQ(collector.found[0], &description);
}

TEST_F(EngineDescriptionTest, WithoutReferenceRunsOnItsOwnHostEngine)
{
    struct Case {
        unsigned engine;
        std::vector<double> running;
        // The third case has the other engine running, which must not count for engine 1.
        bool expected;
    } cases[] = {
        {0, {0, 0}, false},
        {0, {1, 0}, true},
        {1, {1, 0}, false},
        {1, {0, 1}, true},
    };
    for (const Case& c : cases) {
        FakeSimAdapter host;
        host.set_array(DataId::flightmodel_engine_engn_running, c.running);
        EngineDescription description(host, c.engine, "Engine");
        EXPECT_EQ(description.is_running(), c.expected) << "engine " << c.engine;
    }
}

TEST_F(EngineDescriptionTest, ReferenceGivesHoursAndRunningState)
{
    struct Case {
        double maximum_h;
        double used_h;
        bool running;
        double total_h;
        double past_h;
    } cases[] = {
        {2000, 150, true, 150, 0},
        {1800, 0, false, 0, 0},
        // Run past the overhaul: the hours beyond it count on.
        {1, 1.5, true, 1.5, 0.5},
    };
    for (const Case& c : cases) {
        TestSystem reference(sim);
        reference.set_maximum_tbo_h(c.maximum_h);
        reference.running = true;
        // Hours are built up in 600 s steps: 1.5 h is 5400 s, or nine updates.
        for (double run_s = 0; run_s < c.used_h * 3600.0; run_s += 600) {
            reference.update(600);
        }
        reference.running = c.running;

        EngineDescription description(sim, 0, "Engine");
        // The description gets its own maximum, and below it the opposite running flag in the
        // host, so the checks pass only if the values come from the reference.
        description.set_maximum_tbo_h(50);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, c.running ? 0 : 1);
        description.set_tbo_reference_system(reference);
        description.enable_default_hobbs_dref_update();

        EXPECT_DOUBLE_EQ(description.get_maximum_tbo_h(), c.maximum_h);
        EXPECT_NEAR(description.get_tbo_h(), reference.get_tbo_h(), 1e-9);
        EXPECT_NEAR(description.get_past_tbo_h(), c.past_h, 1e-6);
        EXPECT_EQ(description.is_running(), c.running);

        // For the last case the total is the 1 h maximum plus 0.5 h past it, so 5400 s are
        // expected. The tolerance of 1 s covers this 0.1 s update.
        description.update(0.1f);
        EXPECT_NEAR(sim.value(DataId::time_hobbs_time), c.total_h * 3600.0, 1.0) << c.maximum_h;
    }
}

TEST_F(EngineDescriptionTest, HobbsWrittenOnlyWhenEnabledFromOwnHours)
{
    EngineDescription description(sim, 0, "Engine");
    description.set_maximum_tbo_h(1000);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    description.update(1800);
    EXPECT_EQ(sim.write_count(DataId::time_hobbs_time), 0);
    EXPECT_NEAR(description.get_tbo_h(), 999.5, 1e-9);

    description.enable_default_hobbs_dref_update();
    // The second half hour brings the total to 3600 s: time run before the enabling is included,
    // though it was not written then.
    description.update(1800);
    EXPECT_EQ(sim.write_count(DataId::time_hobbs_time), 1);
    EXPECT_NEAR(sim.value(DataId::time_hobbs_time), 3600.0, 0.01);
}

// The description is neither repaired nor worn out: its hours belong to its reference.
TEST_F(EngineDescriptionTest, RepairAndWearOutLeaveItAlone)
{
    EngineDescription description(sim, 0, "Engine");
    description.set_maximum_tbo_h(1000);
    // Values in the middle of their range leave room to move both ways, so either a repair or a
    // wear-out would show.
    description.set_tbo_h(400);
    description.set_status(0.5f);

    SystemsRepairVisitor repair;
    description.accept(repair);
    WearOutVisitor wear(static_cast<WornoutLevel>(3));
    description.accept(wear);

    EXPECT_FLOAT_EQ(description.get_status(), 0.5f);
    EXPECT_DOUBLE_EQ(description.get_tbo_h(), 400);
}
