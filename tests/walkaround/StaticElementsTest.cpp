/*
 * Checks how an aircraft's ground elements (covers, chocks, ropes, locks) are shown and hidden,
 * both by the program itself and by an aircraft package's datarefs. The first fixture drives
 * StaticElementsManager through its toggle command, the panel switch and the startup and replay
 * datarefs. The second drives ThrandaElementsMonitor, which carries changes between datarefs and
 * elements in both directions and pauses after a change. FakeSimAdapter holds the values, counts
 * writes and fires commands, and time passes only through update() calls. GeneralSettings is
 * shared by the whole process, so the first fixture destroys it before and after each test.
 */
#include <gtest/gtest.h>

#include "FakeSimAdapter.h"
#include "airframe/Canopy.h"
#include "airframe/Elevator.h"
#include "airframe/PitotSystem.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "airframe/TireType.h"
#include "core/GeneralSettings.h"
#include "core/RatioProvider.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/ThrandaElementsMonitor.h"

namespace ZYR {
namespace {

// One of each element, all in place, registered with a manager.
class StaticElementsTest : public ::testing::Test
{
protected:
    // The elements are put in place before the manager gets them, so a test begins with all six
    // states true. The startup dataref has not been set yet, hence no engines-running start is
    // pending.
    StaticElementsTest()
    {
        // Settings left over from another test could have the panel option switched on, and
        // update() would then write the panel dataref in tests that expect no writes.
        GeneralSettings::destroy_instance();
        // The elevator locks are the package's datarefs.
        sim.set_value(DataId::thranda_covers_elevatorcoverl, 1);
        sim.set_value(DataId::thranda_covers_elevatorcoverr, 1);
        elevator.set_support_locks(true);
        canopy.set_cover_visible(true);
        manager = std::make_unique<StaticElementsManager>(sim);
        manager->add_pitot(pitot);
        manager->set_canopy(canopy);
        manager->add_tire(tire);
        // This tire has no chocks and is registered to show that it does not disturb the manager.
        // It is left out of states(), which lists only elements that can be in place.
        manager->add_tire(no_chocks);
        // The cover takes the manager as a visitor and registers itself that way; there is no add
        // call for it here.
        cover.accept(*manager);
        manager->add_tiedown(rope);
        manager->add_elevator(elevator);
    }
    ~StaticElementsTest() override
    {
        // The manager goes first, while the settings and the elements it refers to still exist.
        manager.reset();
        GeneralSettings::destroy_instance();
    }
    // Leaves a single element in place, which is the smallest case in which a toggle must remove
    // rather than show.
    void remove_all_but_pitot()
    {
        canopy.set_cover_visible(false);
        tire.set_chock_visible(false);
        cover.set_nacelles_cover_visible(false);
        rope.set_enabled(false);
        elevator.set_locks_visible(false);
    }
    // One entry for each kind of element. ALL_IN_PLACE and ALL_GONE have six entries and must grow
    // with this list, because vectors of different lengths never compare equal.
    std::vector<bool> states() const
    {
        return {pitot.is_cover_up(),     canopy.is_cover_visible(),
                tire.is_chock_visible(), cover.is_nacelles_cover_visible(),
                rope.is_running(),       elevator.are_locks_visible()};
    }
    // With the default step ten frames make one second. The delays in the tests below are counted
    // this way.
    void frames(int count, float dt = 0.1f)
    {
        for (int i = 0; i < count; ++i) {
            manager->update(dt);
        }
    }

    FakeSimAdapter sim;
    RatioProvider power;
    PitotSystem pitot{sim, power, 0};
    Canopy canopy{sim};
    Tire tire{sim, TIRE_LEFT, DataId::operation_failures_rel_tire1, 0, true};
    Tire no_chocks{sim, TIRE_FRONT, DataId::operation_failures_rel_tire2, 1, false};
    NacellesCover cover{sim, 0};
    TieDown rope{sim, 0, 0, 1};
    Elevator elevator{sim};
    std::unique_ptr<StaticElementsManager> manager;
};

const std::vector<bool> ALL_IN_PLACE(6, true);
const std::vector<bool> ALL_GONE(6, false);

TEST_F(StaticElementsTest, TheToggleCommandRemovesAllWhenAnyIsInPlaceAndShowsAllWhenNone)
{
    ASSERT_EQ(states(), ALL_IN_PLACE);
    // The toggle is one decision for all elements, not a flip of each. With only the pitot cover
    // up, the command clears it and leaves the other five off, where single flips would have shown
    // them.
    remove_all_but_pitot();
    EXPECT_TRUE(manager->statics_visible()) << "one pitot cover is enough";
    EXPECT_EQ(sim.fire(CommandId::walkaround_static_elements_toggle, ISimAdapter::COMMAND_BEGIN),
              ISimAdapter::COMMAND_HANDLED);
    EXPECT_EQ(states(), ALL_GONE);
    EXPECT_FALSE(manager->statics_visible());
    EXPECT_FALSE(no_chocks.is_chock_visible());

    sim.fire(CommandId::walkaround_static_elements_toggle, ISimAdapter::COMMAND_END);
    EXPECT_EQ(states(), ALL_GONE) << "only the begin phase acts";
    sim.fire(CommandId::walkaround_static_elements_toggle, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(states(), ALL_IN_PLACE) << "locks and tie-downs included";

    // Destroying the manager has to unregister its handler, or the next command would call into a
    // deleted object.
    manager.reset();
    EXPECT_EQ(sim.handler_count(CommandId::walkaround_static_elements_toggle), 0);
}

TEST_F(StaticElementsTest, EachKindAloneCountsAsInPlace)
{
    const std::vector<std::function<void()>> keep_only = {
        [this] { pitot.set_cover(true); },        [this] { canopy.set_cover_visible(true); },
        [this] { tire.set_chock_visible(true); }, [this] { cover.set_nacelles_cover_visible(true); },
        [this] { rope.set_enabled(true); },       [this] { elevator.set_locks_visible(true); },
    };
    // Each pass clears everything and puts one kind back, so a kind that statics_visible() did not
    // look at would fail with its own index, for example 4 for the rope.
    for (std::size_t i = 0; i < keep_only.size(); ++i) {
        manager->set_all_statics(false);
        ASSERT_FALSE(manager->statics_visible());
        keep_only[i]();
        EXPECT_TRUE(manager->statics_visible()) << i;
    }
}

TEST_F(StaticElementsTest, InReplayEverythingReadsAsGoneAndTheUpdateDoesNothing)
{
    // The canopy cover follows its own rule, which knows no replay.
    canopy.set_cover_visible(false);
    // This start would remove the elements at the next update, but the replay set on the next line
    // holds it back.
    sim.set_value(DataId::operation_prefs_startup_running, 1);
    sim.set_value(DataId::operation_prefs_replay_mode, 1);
    EXPECT_FALSE(manager->statics_visible());
    frames(3);
    // Read as gone, so a toggle in replay shows them all.
    sim.fire(CommandId::walkaround_static_elements_toggle, ISimAdapter::COMMAND_BEGIN);
    sim.set_value(DataId::operation_prefs_replay_mode, 0);
    EXPECT_EQ(states(), ALL_IN_PLACE) << "the engines-running start waits for the replay's end";
    // The startup value was not used up by the three updates in replay: the first update after the
    // replay still acts on it.
    frames(1);
    EXPECT_EQ(states(), ALL_GONE);
}

TEST_F(StaticElementsTest, AFlightStartedWithEnginesRunningBeginsWithoutElements)
{
    struct Step {
        int startup_running;
        bool paused;
        bool shown_after;
    };
    // After each removal the test puts the elements back to see whether the next step removes them again.
    const Step steps[] = {{0, false, true}, {1, true, true},  {1, false, false},
                          {1, false, true}, {0, false, true}, {1, false, false}};
    // Elements are removed when an unpaused update sees the value go from 0 to 1. In the table, 1
    // while paused removes nothing but stays pending, the next unpaused step removes, the same 1
    // again does nothing, and a 0 in between makes the last 1 count anew.
    int index = 0;
    for (const Step& step : steps) {
        sim.set_value(DataId::operation_prefs_startup_running, step.startup_running);
        sim.set_paused(step.paused);
        frames(1);
        EXPECT_EQ(manager->statics_visible(), step.shown_after) << index++;
        manager->set_all_statics(true);
    }
}

TEST_F(StaticElementsTest, TheStartupValueIsTakenAtConstruction)
{
    sim.set_value(DataId::operation_prefs_startup_running, 1);
    // A second manager, built when the value is already 1. The fixture's own manager knows the
    // same pitot but gets no update here, so only this one can remove the cover.
    StaticElementsManager started(sim);
    started.add_pitot(pitot);
    started.update(0.1f);
    EXPECT_FALSE(pitot.is_cover_up()) << "the first update acts on a non-zero value";
    pitot.set_cover(true);
    started.update(0.1f);
    EXPECT_TRUE(pitot.is_cover_up()) << "once";
}

TEST_F(StaticElementsTest, ThePanelSwitchTogglesTheElementsButNotWithinHalfASecondOfAToggle)
{
    // Set after the manager was built, so the option has to be read while running and not just at
    // construction.
    GeneralSettings::get_instance()->set_setting(SettingsId::use_carenado_static_elements_panel, true);
    // The switch says gone while the elements are in place. The first update has to correct the
    // switch and must not take the difference for a user's move.
    sim.set_value(DataId::thranda_views_staticelements, 0);
    frames(1);
    EXPECT_EQ(sim.value(DataId::thranda_views_staticelements), 1) << "first pass: the panel shows the elements";
    EXPECT_EQ(states(), ALL_IN_PLACE);

    // The manager's own toggle writes the panel; a user's move within 0.5 s is taken as the new reference.
    manager->set_all_statics(false);
    // Written by set_all_statics() itself; no update has run since.
    EXPECT_EQ(sim.value(DataId::thranda_views_staticelements), 0);
    frames(2);
    // The switch moves 0.2 s after the toggle and is seen at 0.3 s, inside the half second, so 1
    // only becomes the new reference. Five frames later 0.8 s have passed, but the switch still
    // equals that reference and nothing is toggled.
    sim.set_value(DataId::thranda_views_staticelements, 1);
    frames(1);
    EXPECT_EQ(states(), ALL_GONE);
    frames(5);
    EXPECT_EQ(states(), ALL_GONE) << "an unchanged panel does nothing";

    // Later, a move of the switch toggles everything, whatever way it went.
    sim.set_value(DataId::thranda_views_staticelements, 0);
    // The switch went from 1 to 0 while the elements were gone. The toggle therefore shows them,
    // and the manager writes 1 back so that the switch agrees again.
    frames(1);
    EXPECT_EQ(states(), ALL_IN_PLACE);
    EXPECT_EQ(sim.value(DataId::thranda_views_staticelements), 1);
}

TEST_F(StaticElementsTest, WithoutTheSettingOrThePanelDatarefThePanelRulesAreSkipped)
{
    sim.set_value(DataId::thranda_views_staticelements, 0);
    // One second is well past the half-second limit, so that limit cannot be the reason why the
    // switch has no effect here.
    frames(10);
    sim.set_value(DataId::thranda_views_staticelements, 1);
    frames(10);
    EXPECT_EQ(states(), ALL_IN_PLACE);
    EXPECT_EQ(sim.write_count(DataId::thranda_views_staticelements), 0);

    GeneralSettings::get_instance()->set_setting(SettingsId::use_carenado_static_elements_panel, true);
    // The option is on from here, so only the inactive dataref keeps update() and
    // set_all_statics() from writing.
    sim.set_active(DataId::thranda_views_staticelements, false);
    frames(10);
    manager->set_all_statics(false);
    EXPECT_EQ(sim.write_count(DataId::thranda_views_staticelements), 0);
}

// The aircraft package's datarefs and the program's elements, kept in step.
class ThrandaMonitorTest : public ::testing::Test
{
protected:
    // All datarefs start at 0 while the program's elements start in place. The two sides disagree
    // everywhere, so the first comparison has to pick a winner.
    ThrandaMonitorTest()
    {
        for (DataId id :
             {DataId::thranda_covers_pitotcoverl, DataId::thranda_covers_pitotcoverr, DataId::thranda_covers_tiedownl,
              DataId::thranda_covers_tiedownr, DataId::thranda_covers_tiedownt, DataId::thranda_views_chocks}) {
            sim.set_value(id, 0);
        }
        for (DataId id : COVERS) {
            sim.set_value(id, 0);
        }
        monitor.add_engine(left_cover);
        monitor.add_engine(right_cover);
        monitor.add_tiedown(left_rope);
        monitor.add_tiedown(right_rope);
        monitor.add_tiedown(tail_rope);
        monitor.add_pitot(left_pitot);
        monitor.add_pitot(right_pitot);
        monitor.add_tire(left_tire);
        monitor.add_tire(right_tire);
    }
    void frames(int count, float dt = 0.1f)
    {
        for (int i = 0; i < count; ++i) {
            monitor.update(dt);
        }
    }
    // Past the start delay and the pause that the first comparison starts.
    void settle()
    {
        // This makes 2.1 s, one frame over the two-second delay. The 2 extra frames on the next
        // line keep the tests independent of how the pause counts its first and last frame.
        frames(21);
        frames(ThrandaElementsMonitor::SUSPENSION_FRAMES + 2);
    }
    std::vector<double> covers() const
    {
        std::vector<double> values;
        for (DataId id : COVERS) {
            values.push_back(sim.value(id));
        }
        return values;
    }

    // The constructor and covers() both walk this array, so the expected lists of five values must
    // change with its length.
    static constexpr DataId COVERS[] = {DataId::thranda_covers_exhaustcoverl, DataId::thranda_covers_exhaustcoverr,
                                        DataId::thranda_covers_intakecover, DataId::thranda_covers_intakecoverr,
                                        DataId::thranda_covers_intakecoverl};

    FakeSimAdapter sim;
    RatioProvider power;
    NacellesCover left_cover{sim, 0};
    NacellesCover right_cover{sim, 1};
    // The ropes differ in their last two arguments, and the tests pair these with the datarefs: 0,
    // 1 with tiedownl, 1, 0 with tiedownr and 1, 1 with tiedownt.
    TieDown left_rope{sim, 0, 0, 1};
    TieDown right_rope{sim, 1, 1, 0};
    TieDown tail_rope{sim, 2, 1, 1};
    PitotSystem left_pitot{sim, power, 0};
    PitotSystem right_pitot{sim, power, 1};
    Tire left_tire{sim, TIRE_LEFT, DataId::operation_failures_rel_tire1, 0, true};
    Tire right_tire{sim, TIRE_RIGHT, DataId::operation_failures_rel_tire2, 1, true};
    ThrandaElementsMonitor monitor{sim};
};

TEST_F(ThrandaMonitorTest, NothingHappensForTwoUnpausedSecondsThenTheProgramsElementsWin)
{
    sim.set_paused(true);
    // Five paused seconds must not count towards the delay. After the 19 unpaused frames that
    // follow, only 1.9 s have passed.
    frames(50);
    sim.set_paused(false);
    frames(19);
    EXPECT_EQ(sim.write_count(DataId::thranda_views_chocks), 0);
    EXPECT_TRUE(left_cover.is_nacelles_cover_visible());
    // Goes from 1.9 s to 2.1 s and so avoids checking at exactly 2.0 s, where a sum of 0.1f steps
    // may fall on either side.
    frames(2);
    // Every element is in place: the aircraft is told so, and its zeros are not applied back.
    EXPECT_EQ(covers(), std::vector<double>(5, 1));
    for (DataId id :
         {DataId::thranda_covers_pitotcoverl, DataId::thranda_covers_pitotcoverr, DataId::thranda_covers_tiedownl,
          DataId::thranda_covers_tiedownr, DataId::thranda_covers_tiedownt, DataId::thranda_views_chocks}) {
        EXPECT_EQ(sim.value(id), 1) << static_cast<int>(id);
    }
    // Once the pause is over, the zeros from the constructor must not return as if the aircraft
    // had changed something.
    frames(ThrandaElementsMonitor::SUSPENSION_FRAMES + 2);
    EXPECT_TRUE(left_cover.is_nacelles_cover_visible());
    EXPECT_TRUE(left_tire.is_chock_visible());
}

TEST_F(ThrandaMonitorTest, AnAircraftTieDownSwitchReachesOnlyTheRopesAtItsPosition)
{
    settle();
    sim.set_value(DataId::thranda_covers_tiedownr, 0);
    frames(1);
    EXPECT_FALSE(right_rope.is_running());
    EXPECT_TRUE(left_rope.is_running());
    EXPECT_TRUE(tail_rope.is_running());
    struct Case {
        DataId id;
        const TieDown& rope;
    };
    for (const Case& c :
         {Case{DataId::thranda_covers_tiedownl, left_rope}, Case{DataId::thranda_covers_tiedownt, tail_rope}}) {
        // The aircraft change before this one started a pause. Without waiting it out, the next
        // switch would not act within the single frame allowed below.
        frames(ThrandaElementsMonitor::SUSPENSION_FRAMES + 2);
        sim.set_value(c.id, 0);
        frames(1);
        EXPECT_FALSE(c.rope.is_running()) << static_cast<int>(c.id);
    }
}

TEST_F(ThrandaMonitorTest, RemovingOneEngineCoverClearsAllFiveDatarefsAndLeavesTheOtherCover)
{
    settle();
    // The five datarefs stand for both engines together, and they read 1 only while both covers
    // are fitted. One removed cover therefore writes 0 to all of them.
    left_cover.set_nacelles_cover_visible(false);
    frames(1);
    EXPECT_EQ(covers(), std::vector<double>(5, 0));
    // Long enough for the written zeros to be read back, which must not remove the right cover
    // too.
    frames(ThrandaElementsMonitor::SUSPENSION_FRAMES + 5);
    EXPECT_TRUE(right_cover.is_nacelles_cover_visible());
    EXPECT_EQ(covers(), std::vector<double>(5, 0));

    // One aircraft cover of the five is enough to fit every program cover.
    sim.set_value(DataId::thranda_covers_intakecoverl, 1);
    frames(1);
    EXPECT_TRUE(left_cover.is_nacelles_cover_visible());
}

TEST_F(ThrandaMonitorTest, TheEchoOfAWriteIsNotSentBack)
{
    settle();
    // Both chocks have to go: one left in place is enough for the dataref to be 1, as the end of
    // this test shows.
    left_tire.set_chock_visible(false);
    right_tire.set_chock_visible(false);
    frames(1);
    EXPECT_EQ(sim.value(DataId::thranda_views_chocks), 0);
    // The aircraft answers its own way a few frames later; the program does not follow it...
    frames(3);
    right_tire.set_chock_visible(true);
    frames(3);
    EXPECT_EQ(sim.value(DataId::thranda_views_chocks), 0) << "suspended";
    // ...but what the program did meanwhile reaches the aircraft once the pause is over.
    frames(ThrandaElementsMonitor::SUSPENSION_FRAMES);
    // The right chock alone gives 1, and this 1 is not taken as an order to put the left one back.
    EXPECT_EQ(sim.value(DataId::thranda_views_chocks), 1);
    EXPECT_TRUE(right_tire.is_chock_visible());
    EXPECT_FALSE(left_tire.is_chock_visible());
}

TEST_F(ThrandaMonitorTest, AnAircraftChangeDuringThePauseIsAppliedWhenItEnds)
{
    settle();
    left_pitot.set_cover(false);
    frames(1);
    EXPECT_EQ(sim.value(DataId::thranda_covers_pitotcoverl), 0);
    frames(4);
    // The dataref changes four frames after the write, still inside the pause. The change is held
    // until the pause ends, not dropped.
    sim.set_value(DataId::thranda_covers_pitotcoverl, 1);
    frames(2);
    EXPECT_FALSE(left_pitot.is_cover_up()) << "not during the pause";
    frames(ThrandaElementsMonitor::SUSPENSION_FRAMES);
    EXPECT_TRUE(left_pitot.is_cover_up());
    EXPECT_TRUE(right_pitot.is_cover_up());
    // Applying it starts another pause; nothing goes back and forth after it.
    const int writes = sim.write_count(DataId::thranda_covers_pitotcoverl);
    // Three times the length of a pause gives an echo time to appear as a further write.
    frames(3 * ThrandaElementsMonitor::SUSPENSION_FRAMES);
    EXPECT_EQ(sim.write_count(DataId::thranda_covers_pitotcoverl), writes);
    EXPECT_TRUE(left_pitot.is_cover_up());
}

TEST_F(ThrandaMonitorTest, PitotCoversFollowTheirOwnSide)
{
    settle();
    sim.set_value(DataId::thranda_covers_pitotcoverr, 0);
    frames(1);
    EXPECT_FALSE(right_pitot.is_cover_up());
    EXPECT_TRUE(left_pitot.is_cover_up());
    // Still the value the monitor wrote during settle(); the change on the right side does not
    // touch it.
    EXPECT_EQ(sim.value(DataId::thranda_covers_pitotcoverl), 1);
}

} // namespace
} // namespace ZYR
