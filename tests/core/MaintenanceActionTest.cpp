/*
 * Checks the life of a maintenance job. enqueue books a start and an end, and later updates move
 * the status from IDLE through QUEUED and IN_WORK back to IDLE, calling the action at the end. The
 * fixture's job reads its time from a variable, so tests pass hours by assigning to it. Pause and
 * replay hold the job, and its id forms the keys under which a booking is saved.
 */
#include "CoreFixture.h"
#include "core/DataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/SimulationFrame.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

class MaintenanceActionTest : public CoreFixture
{
protected:
    MaintenanceActionTest()
        : job(sim, [this] {
            ++done;
            return true;
        })
    {
        job.set_time_callback([this] { return now; });
        // Times are in seconds, so a job booked at 1000 ends at 1000 + 60 * 60 = 4600.
        job.set_required_minutes(60);
        job.set_id("system.x.overhaul_action");
    }

    int done = 0;
    double now = 500;
    // Declared last, so the counter and the time its callbacks use are initialized before it and
    // outlive it.
    MaintenanceAction job;
};

} // namespace

TEST_F(MaintenanceActionTest, LabelsAppearAtFirstUpdateOutsidePause)
{
    EXPECT_STREQ(job.get_item_label(), "Unknown system");
    EXPECT_STREQ(job.get_description(), "");
    EXPECT_STREQ(job.get_status_string(), "");
    EXPECT_STREQ(job.get_action_label(), "");
    EXPECT_TRUE(job.is_available());
    EXPECT_FALSE(job.is_urgent());
    EXPECT_FALSE(job.get_available_in_flight());

    // An update during pause leaves the labels empty.
    sim.set_paused(true);
    job.update(0.1f);
    EXPECT_STREQ(job.get_description(), "");
    sim.set_paused(false);
    job.update(0.1f);
    EXPECT_STREQ(job.get_description(), "Unknown system overhaul");
    EXPECT_STREQ(job.get_status_string(), "Ok");
    EXPECT_STREQ(job.get_action_label(), "Fix");

    // Refreshed at most four times a second.
    int calls = 0;
    job.set_status_string_callback([&](std::string& text) { text = "call " + std::to_string(++calls); });
    // 0.2 s after the last refresh is under the quarter second; the next 0.1 s passes it and the
    // callback runs once.
    now += 0.2;
    job.update(0.1f);
    EXPECT_EQ(calls, 0);
    now += 0.1;
    job.update(0.1f);
    EXPECT_STREQ(job.get_status_string(), "call 1");
}

TEST_F(MaintenanceActionTest, ScheduleRunsOneTransitionPerFrame)
{
    EXPECT_DOUBLE_EQ(job.enqueue(1000.0), 4600.0);
    // Booking alone does not change the status; the next update does.
    EXPECT_EQ(job.get_status(), MaintenanceAction::IDLE);

    struct Step {
        double time;
        unsigned status;
        int done;
    };
    // 500 picks up the booking, 1000 is the start and 4600 the end, each reached exactly. The step
    // at 9000 shows that the action does not run again.
    const Step steps[] = {
        {500, MaintenanceAction::QUEUED, 0},   {999, MaintenanceAction::QUEUED, 0},
        {1000, MaintenanceAction::IN_WORK, 0}, {4599, MaintenanceAction::IN_WORK, 0},
        {4600, MaintenanceAction::IDLE, 1},    {9000, MaintenanceAction::IDLE, 1},
    };
    for (const auto& s : steps) {
        now = s.time;
        job.update(0.1f);
        EXPECT_EQ(job.get_status(), s.status) << s.time;
        EXPECT_EQ(done, s.done) << s.time;
    }
    // -1 means that nothing is booked.
    EXPECT_EQ(job.get_start_time(), -1.0);
    EXPECT_EQ(job.get_end_time(), -1.0);
}

TEST_F(MaintenanceActionTest, PauseAndReplayHoldTheJob)
{
    // The start is already past at 500, yet it takes two updates to reach IN_WORK, one for each
    // transition.
    job.enqueue(0);
    job.update(0.1f);
    job.update(0.1f);
    ASSERT_EQ(job.get_status(), MaintenanceAction::IN_WORK);
    // Far past the end at 3600, so only pause and replay keep the job from completing.
    now = 1e6;
    sim.set_paused(true);
    job.update(0.1f);
    sim.set_paused(false);
    set_replay(true);
    job.update(0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(job.get_status(), MaintenanceAction::IN_WORK);
    set_replay(false);
    job.update(0.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(MaintenanceActionTest, WithNoClockOfItsOwnAJobKeepsTheFramesTime)
{
    MaintenanceAction own(sim, [this] {
        ++done;
        return true;
    });
    own.set_required_minutes(60);
    own.enqueue(clock + 100.0);
    own.update(0.1f);
    ASSERT_EQ(own.get_status(), MaintenanceAction::QUEUED);
    clock += 100.0;
    {
        // Opened when the clock stands at the booked start. The 3600 s added next would complete
        // the job, but updates inside this block still see the start time.
        const SimulationFrame frame(sim);
        clock += 3600.0;
        own.update(0.1f);
        ASSERT_EQ(own.get_status(), MaintenanceAction::IN_WORK);
        own.update(0.1f);
        EXPECT_EQ(done, 0) << "the frame's time is the one read as it opened";
        EXPECT_EQ(own.get_estimated_minutes_to_end(), 60.0f);
    }
    // With the frame closed, the live clock is read again and stands at the end.
    EXPECT_EQ(own.get_estimated_minutes_to_end(), 0.0f);
    own.update(0.1f);
    EXPECT_EQ(done, 1);

    // The fixture's job has a clock of its own, still at 500; an empty one is the wall clock.
    job.enqueue(clock);
    job.update(0.1f);
    job.update(0.1f);
    EXPECT_EQ(job.get_status(), MaintenanceAction::QUEUED);
    job.set_time_callback(nullptr);
    job.update(0.1f);
    EXPECT_EQ(job.get_status(), MaintenanceAction::IN_WORK);
}

TEST_F(MaintenanceActionTest, EstimatedMinutesAndPrice)
{
    // Without a running job the estimate is 1, whatever the required minutes.
    EXPECT_EQ(job.get_estimated_minutes_to_end(), 1.0f);
    job.enqueue(now);
    job.update(0.1f);
    EXPECT_EQ(job.get_estimated_minutes_to_end(), 1.0f); // queued
    job.update(0.1f);
    // 61 s left round up to 2 minutes.
    now = job.get_end_time() - 61;
    EXPECT_EQ(job.get_estimated_minutes_to_end(), 2.0f);

    job.set_price(499.2f);
    // Prices round up to a whole number, from the callback as well: 120.01 gives 121.
    EXPECT_EQ(job.get_price(), 500.0f);
    job.set_price_callback([] { return 120.01f; });
    EXPECT_EQ(job.get_price(), 121.0f);
    // The callback takes the place of the fixed 60 minutes: 20 * 60 = 1200.
    job.set_required_minutes_callback([] { return 20u; });
    EXPECT_EQ(job.get_required_minutes(), 20u);
    EXPECT_DOUBLE_EQ(job.enqueue(0), 1200.0);
}

TEST_F(MaintenanceActionTest, ExecuteAndStopFromAnyState)
{
    job.enqueue(now);
    job.update(0.1f);
    // Drops the booking, so even a time far past the old end runs nothing.
    job.stop();
    EXPECT_EQ(job.get_status(), MaintenanceAction::IDLE);
    now = 1e7;
    job.update(0.1f);
    EXPECT_EQ(done, 0);

    job.enqueue(now + 100);
    job.set_action_callback([this] {
        ++done;
        return false;
    });
    // Runs the action at once, although the start is 100 s away, and returns its result. The
    // booking is cleared even when the action reports false.
    EXPECT_FALSE(job.execute());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(job.get_start_time(), -1.0);
    EXPECT_EQ(job.get_status(), MaintenanceAction::IDLE);
}

TEST_F(MaintenanceActionTest, StateKeys)
{
    DataContainer idle;
    job.save_state(idle);
    EXPECT_EQ(idle.size(), 0u);

    // No update follows, so the booking is saved while the status is still IDLE.
    job.enqueue(1000);
    DataContainer booked;
    job.save_state(booked);
    EXPECT_DOUBLE_EQ(booked.get_double("system.x.overhaul_action.starttime"), 1000);
    EXPECT_DOUBLE_EQ(booked.get_double("system.x.overhaul_action.endtime"), 4600);

    // Only a start time: not scheduled.
    MaintenanceAction other(sim, [] { return true; });
    other.set_id("system.x.overhaul_action");
    DataContainer half;
    half.set_double("system.x.overhaul_action.starttime", 1000);
    other.load_state(half);
    EXPECT_EQ(other.get_start_time(), -1.0);
    other.update(0.1f);
    EXPECT_EQ(other.get_status(), MaintenanceAction::IDLE);

    // A job that ended while the simulator was not running completes within three updates.
    MaintenanceAction reloaded(sim, [this] {
        ++done;
        return true;
    });
    reloaded.set_id("system.x.overhaul_action");
    reloaded.set_time_callback([this] { return now; });
    // No required minutes are set on this job: the end comes from the loaded 4600.
    reloaded.load_state(booked);
    now = 10000;
    // One update each for QUEUED, IN_WORK and completion.
    for (int i = 0; i < 3; ++i) {
        reloaded.update(0.1f);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(reloaded.get_status(), MaintenanceAction::IDLE);

    // Without an id there is no key to save under, so even a booked job writes nothing.
    MaintenanceAction anonymous(sim, [] { return true; });
    anonymous.enqueue(1000);
    DataContainer none;
    anonymous.save_state(none);
    EXPECT_EQ(none.size(), 0u);
}
