/*
 * Checks that a SimulationFrame freezes the wall time and the halted state of one host for as long
 * as it is open. Parts updated inside the frame work with the values taken at its opening, and
 * later changes show only after it closes. Frames nest, with the innermost one current, and each
 * thread has its own.
 */
#include <thread>

#include "CoreFixture.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/SimulationFrame.h"
#include "core/system/SimulationState.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

using SimulationFrameTest = CoreFixture;
using SimulationFrameThreadTest = CoreFixture;

} // namespace

TEST_F(SimulationFrameTest, PartsSeeTheClockAndPauseOfTheFrameUntilItCloses)
{
    TestSystem part(sim);
    FixedDamage damage(-0.1, "wear");
    part.add_damage(damage);
    // The start time lies an hour back, so the job is already due when the part is updated.
    part.get_overhaul_action()->enqueue(clock - 3600);
    const double opened = clock;
    {
        const SimulationFrame frame(sim);
        // What the host and the clock do after the frame opened belongs to the next frame.
        clock += 30.0;
        sim.set_paused(true);
        set_replay(true);
        EXPECT_DOUBLE_EQ(System::wall_time(), opened);
        EXPECT_FALSE(SimulationState::is_halted(sim));
        part.update(1.0f);
        EXPECT_FLOAT_EQ(part.get_status(), 0.9f);
        part.update(1.0f); // the job, queued, goes to work within the frame
        EXPECT_EQ(part.get_overhaul_action()->get_status(), static_cast<unsigned>(MaintenanceAction::IN_WORK));
    }
    EXPECT_DOUBLE_EQ(System::wall_time(), opened + 30.0);
    EXPECT_TRUE(SimulationState::is_halted(sim));
    part.update(1.0f);
    // Of the three updates so far only the two inside the frame wore the part, by 0.1 each: 1.0 to
    // 0.9 to 0.8. The third ran after closing, with the host paused, and changed nothing.
    EXPECT_FLOAT_EQ(part.get_status(), 0.8f);

    // Halted when the frame opens: the whole frame is.
    const SimulationFrame frame(sim);
    sim.set_paused(false);
    set_replay(false);
    EXPECT_TRUE(SimulationState::is_halted(sim));
    part.update(1.0f);
    EXPECT_FLOAT_EQ(part.get_status(), 0.8f);
}

TEST_F(SimulationFrameTest, AnotherHostAndAnInnerFrameKeepTheirOwnState)
{
    FakeSimAdapter other;
    const SimulationFrame frame(sim);
    other.set_paused(true);
    EXPECT_TRUE(SimulationState::is_halted(other));
    other.set_paused(false);
    EXPECT_FALSE(SimulationState::is_halted(other));

    sim.set_paused(true);
    {
        // The inner frame covers only other, taken while it was running. While it is current, sim
        // is read live, which is why its pause shows inside this block and is hidden again by the
        // outer frame afterwards.
        const SimulationFrame inner(other);
        other.set_paused(true);
        EXPECT_FALSE(SimulationState::is_halted(other));
        EXPECT_TRUE(SimulationState::is_halted(sim));
        EXPECT_EQ(SimulationFrame::current(), &inner);
    }
    EXPECT_EQ(SimulationFrame::current(), &frame);
    EXPECT_FALSE(SimulationState::is_halted(sim));
    EXPECT_TRUE(SimulationState::is_halted(other));
}

TEST_F(SimulationFrameThreadTest, AFrameIsOnlyItsOwnThreads)
{
    const SimulationFrame frame(sim);
    clock += 5.0;
    // Starts out non-null, so the null below can only have been written by the other thread.
    const SimulationFrame* seen = &frame;
    std::thread other([&seen] { seen = SimulationFrame::current(); });
    other.join();
    EXPECT_EQ(seen, nullptr);
    // The opening thread still sees the frame's time, 5 seconds behind the advanced clock.
    EXPECT_DOUBLE_EQ(System::wall_time(), clock - 5.0);
}
