/*
 * Drives a starter against a simulated host and checks both what it reports and what it writes
 * back. The tests put speeds, key positions, failures or commands into the sim object, call
 * update() where computed power or written values are wanted, then read the sim or the starter.
 * The first test changes the conditions for cranking one at a time, so that a changed answer has
 * one cause. Later ones add heat from a separate speed updater, the maintenance texts, and the
 * choice of command and failure item by engine index.
 */
#include <cmath>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "core/RatioProvider.h"
#include "engine/Starter.h"
#include "engine/StarterLinearSpeedUpdater.h"
#include "helpers/Helpers.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class StarterTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Full by default, so a test has power as soon as it adds the battery, and a starter that
        // stays still does so for another reason.
        battery.set_ratio(1.0f);
    }
    // The starter follows this object after add_power_source(): setting the ratio to 0 later stops
    // it without adding the battery again.
    RatioProvider battery;
};

} // namespace

TEST_F(StarterTest, CranksOnlyPoweredEngagedAndBelow500Rpm)
{
    Starter starter(sim, 0);
    EXPECT_STREQ(starter.id(), "system.engine[0].starter");
    EXPECT_STREQ(starter.name(), "Starter #1");
    EXPECT_FALSE(starter.is_running());
    starter.set_engaged(true);
    EXPECT_FALSE(starter.is_running()) << "no power source";
    starter.add_power_source(battery);
    EXPECT_TRUE(starter.is_running());
    // One rpm above the limit, with the starter still engaged and powered, so speed alone stops
    // it.
    set_rpm(501);
    EXPECT_FALSE(starter.is_running());
    starter.update(0.1f);
    EXPECT_EQ(sim.value(DataId::flightmodel2_engines_starter_making_torque, 0), 0);
    EXPECT_EQ(starter.get_valueprovider_value(), 0.0f);
    set_rpm(100);
    // With the engage flag cleared, only the key can account for the starter running in the next
    // check.
    starter.set_engaged(false);
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 0, 4);
    EXPECT_TRUE(starter.is_running()) << "key at START";
    battery.set_ratio(0.0f);
    EXPECT_FALSE(starter.is_running());
}

TEST_F(StarterTest, CrankingPowerFollowsTheHostVersionsCurve)
{
    // The speed of 50 rpm in rad/s, the unit in which the sim value is written below. Version
    // 10900 is still at 640 here and reaches 1 at twice this speed; version 11000 is already at 1.
    // At half of it, 11000 gives 80, exactly half of 160: a line drawn from 160 to 1 would give
    // 80.5, outside the tolerance.
    const float knee = Helpers::rpm_to_rads(50.0f);
    struct Case {
        int version;
        float rads;
        float power;
    } cases[] = {
        {10900, 0.0f, 2000.0f}, {10900, knee, 640.0f}, {10900, 2 * knee, 1.0f},
        {11000, 0.0f, 160.0f},  {11000, knee, 1.0f},   {11000, knee / 2, 80.0f},
    };
    for (const Case& c : cases) {
        sim.set_sim_version(c.version);
        // A new starter for each case, built after the version is set, so nothing carries over
        // from the previous row.
        Starter starter(sim, 0);
        starter.add_power_source(battery);
        starter.set_engaged(true);
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, c.rads);
        starter.update(0.1f);
        EXPECT_NEAR(starter.get_valueprovider_value(), c.power, 1e-2) << c.version << " at " << c.rads;
        // The torque flag stays 1 even in the rows where the power has dropped to 1.
        EXPECT_EQ(sim.value(DataId::flightmodel2_engines_starter_making_torque, 0), 1);
    }
}

TEST_F(StarterTest, WithoutEngineOverrideOnlyTheSystemPartRuns)
{
    // With the override off, the command still engages the starter and turns the key to 4, but
    // update() must leave the torque item alone.
    sim.set_value(DataId::operation_override_override_engines, 0);
    Starter starter(sim, 0);
    starter.add_power_source(battery);
    sim.fire(CommandId::starters_engage_starter_1, ISimAdapter::COMMAND_BEGIN);
    EXPECT_TRUE(starter.is_engaged());
    EXPECT_EQ(sim.value(DataId::cockpit2_engine_actuators_ignition_key, 0), 4);
    starter.update(0.1f);
    // Counts writes instead of reading the value, because a written 0 would look the same as no
    // write.
    EXPECT_EQ(sim.write_count(DataId::flightmodel2_engines_starter_making_torque), 0);
}

TEST_F(StarterTest, TakesTheFirstEnginesCommandForEngineZeroAndTheSecondForOthers)
{
    // Engine 0 listens to the first starter command, engines 1 and 2 both to the second, and all
    // three to the common one, hence the counts 1, 2 and 3.
    Starter first(sim, 0);
    Starter second(sim, 1);
    Starter third(sim, 2);
    EXPECT_EQ(sim.handler_count(CommandId::starters_engage_starter_1), 1);
    EXPECT_EQ(sim.handler_count(CommandId::starters_engage_starter_2), 2);
    EXPECT_EQ(sim.handler_count(CommandId::engines_engage_starters), 3);

    EXPECT_EQ(sim.fire(CommandId::starters_engage_starter_2, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_FALSE(first.is_engaged());
    EXPECT_TRUE(second.is_engaged());
    EXPECT_TRUE(third.is_engaged());
    EXPECT_EQ(sim.value(DataId::cockpit2_engine_actuators_ignition_key, 2), 4);
    sim.fire(CommandId::starters_engage_starter_2, ISimAdapter::COMMAND_END);
    EXPECT_FALSE(second.is_engaged());
    // Released: the key goes back to BOTH, not OFF.
    EXPECT_EQ(sim.value(DataId::cockpit2_engine_actuators_ignition_key, 1), 3);

    // Without forced ignition, engaging leaves the key where it is, at 3; the earlier starters had
    // theirs moved to 4.
    first.set_force_ignition(false);
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 0, 3);
    // CONTINUE arrives here without a BEGIN before it and is enough to engage the starter.
    sim.fire(CommandId::engines_engage_starters, ISimAdapter::COMMAND_CONTINUE);
    EXPECT_TRUE(first.is_engaged());
    EXPECT_EQ(sim.value(DataId::cockpit2_engine_actuators_ignition_key, 0), 3);
}

TEST_F(StarterTest, UnregistersItsHandlersWhenDestroyed)
{
    {
        // The inner block ends the starter's life while the sim lives on. A handler left behind
        // would still be counted, and would refer to a destroyed object.
        Starter starter(sim, 0);
    }
    EXPECT_EQ(sim.handler_count(CommandId::starters_engage_starter_1), 0);
    EXPECT_EQ(sim.handler_count(CommandId::engines_engage_starters), 0);
}

TEST_F(StarterTest, OverheatsOverALongCrankAndCoolsAtRest)
{
    Starter starter(sim, 0);
    // As the checks below show, the figures are 30 s of cranking before heat builds up, 15 s from
    // there to a ratio of 1, and 30 s to cool from 1 to 0.
    StarterLinearSpeedUpdater heat(starter, 30.0f, 15.0f, 30.0f);
    starter.set_speed_updater(heat);
    starter.add_power_source(battery);
    starter.set_engaged(true);
    MaintenanceAction& action = *starter.get_overhaul_action();
    // One frame of 0.1 s for both objects, so 300 calls are 30 s, 110 are 11 s and 100 are 10 s.
    const auto frame = [&] {
        starter.update(0.1f);
        heat.update(0.1f);
    };
    for (int i = 0; i < 300; ++i) {
        frame();
    }
    EXPECT_NEAR(starter.get_overheat_ratio(), 0.0f, 1e-4) << "full torque for 30 s";
    for (int i = 0; i < 110; ++i) {
        frame();
    }
    // 11 s past the threshold at 1/15 per second.
    EXPECT_NEAR(starter.get_overheat_ratio(), 11.0f / 15.0f, 0.02f);
    refresh_texts(starter);
    EXPECT_STREQ(action.get_status_string(), "Ok - Overheated: let it cool");
    EXPECT_TRUE(action.is_urgent());
    // Kept for comparison after cooling. Speed and battery are the same at both readings, so the
    // gain in power comes from the lower heat.
    const float hot_power = starter.get_valueprovider_value();

    starter.set_engaged(false);
    for (int i = 0; i < 100; ++i) {
        frame();
    }
    // Ten seconds of rest take off 10/30, from about 0.733 to about 0.4, so the starter is still
    // warm when it is engaged again.
    EXPECT_NEAR(starter.get_overheat_ratio(), 11.0f / 15.0f - 10.0f / 30.0f, 0.02f);
    starter.set_engaged(true);
    frame();
    EXPECT_GT(starter.get_valueprovider_value(), hot_power);
}

TEST_F(StarterTest, StatusTextsAndRepairClearTheHostFailure)
{
    // One status from each text band; the exact borders are not fixed here. The job is offered in
    // the first three bands and withheld at 0.9.
    struct Case {
        float status;
        const char* text;
        bool available;
    } cases[] = {{0.2f, "Overhaul needed", true},
                 {0.4f, "Shows visible wearing", true},
                 {0.6f, "Shows some wearing", true},
                 {0.9f, "Ok", false}};
    for (const Case& c : cases) {
        Starter starter(sim, 0);
        starter.set_status(c.status);
        refresh_texts(starter);
        EXPECT_STREQ(starter.get_overhaul_action()->get_status_string(), c.text);
        EXPECT_STREQ(starter.get_overhaul_action()->get_action_label(), "Replace");
        EXPECT_EQ(starter.get_overhaul_action()->is_available(), c.available);
    }

    Starter starter(sim, 0);
    // The same value 6 that a failing starter writes in the last test. The repair visitor must
    // reset the host's item to 0 as well.
    sim.set_value(DataId::operation_failures_rel_startr0, 6);
    SystemsRepairVisitor repair;
    starter.accept(repair);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_startr0), 0);
}

TEST_F(StarterTest, FailureItemOfHighEnginesIsTheLastOne)
{
    // The items end at index 7, so engines 8 and 12 share that of engine 7 instead of running past
    // the end.
    struct Case {
        unsigned engine;
        DataId id;
    } cases[] = {{0, DataId::operation_failures_rel_startr0},
                 {7, DataId::operation_failures_rel_startr7},
                 {8, DataId::operation_failures_rel_startr7},
                 {12, DataId::operation_failures_rel_startr7}};
    for (const Case& c : cases) {
        Starter starter(sim, c.engine);
        EXPECT_EQ(starter.get_failure_id(), c.id) << c.engine;
    }
}

TEST_F(StarterTest, FailingStarterMakesNoTorqueAndFailsTheHostStarter)
{
    Starter starter(sim, 1);
    CoreTest::FixedFailure broken("broken");
    // The starter is powered and engaged below, so without this failure the torque flag would be
    // 1.
    broken.failing = true;
    starter.add_failure(broken);
    starter.add_power_source(battery);
    starter.set_engaged(true);
    starter.update(0.1f);
    EXPECT_EQ(sim.value(DataId::flightmodel2_engines_starter_making_torque, 1), 0);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_startr1), 6);
}
