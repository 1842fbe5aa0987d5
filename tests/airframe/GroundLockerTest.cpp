/*
 * Turns ground locking requests into counter-forces and checks what reaches the simulator. The
 * fixture seeds aerodynamic, propeller and gear forces; a test registers requests with the locker,
 * calls update, and then compares the plug-in forces or counts the writes to them. The locker
 * keeps a reference to a request and reads it during update, so a request must outlive the
 * locker's last update. Tie-down ropes are one source of such requests and are tested without a
 * locker, for their ratios and their saved state.
 */
#include "AirframeFixture.h"
#include "airframe/BrakingSystem.h"
#include "airframe/GroundLocker.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "core/DataContainer.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

// Constant request with a read counter. The counter is mutable because the interface's getters are
// const, and it lets a test see whether the locker asked this request at all.
class FixedRequest : public IGroundLockingRequest
{
public:
    FixedRequest(float right, float left)
        : right(right)
        , left(left)
    {
    }
    float get_right_ground_locking_request_ratio() const override
    {
        // Counting just the right side makes one pass of the locker over this request one read,
        // not two.
        ++reads;
        return right;
    }
    float get_left_ground_locking_request_ratio() const override { return left; }
    float right;
    float left;
    mutable int reads = 0;
};

class GroundLockerTest : public AirframeFixture
{
protected:
    GroundLockerTest()
    {
        // The plug-in forces start at non-zero values, so the expected results show that the
        // locker adds to what is already there instead of overwriting it.
        sim.set_value(DataId::flightmodel_forces_faxil_plug_acf, 100);
        sim.set_value(DataId::flightmodel_forces_faxil_aero, 1000);
        sim.set_value(DataId::flightmodel_forces_faxil_prop, 3000);
        sim.set_value(DataId::flightmodel_forces_faxil_gear, 500);
        sim.set_value(DataId::flightmodel_forces_n_plug_acf, 10);
        sim.set_value(DataId::flightmodel_forces_n_aero, 200);
        sim.set_value(DataId::flightmodel_forces_m_plug_acf, 20);
        sim.set_value(DataId::flightmodel_forces_m_aero, 400);
    }
    // Total writes to the three forces the locker may change. Values seeded with set_value do not
    // count, which is why a fresh fixture can be expected to report 0.
    int writes() const
    {
        return sim.write_count(DataId::flightmodel_forces_faxil_plug_acf) +
            sim.write_count(DataId::flightmodel_forces_n_plug_acf) +
            sim.write_count(DataId::flightmodel_forces_m_plug_acf);
    }

    GroundLocker locker{sim};
};

} // namespace

TEST_F(GroundLockerTest, CancelsTheRequestedShareOfTheForces)
{
    BrakingSystem brakes(sim, 1);
    locker.add_locking_request(brakes);
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0.4);
    locker.update(0.1f);
    // r = 0.8: parking brake 0.4 on both sides.
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_forces_faxil_plug_acf), 100 - 0.8 * (1000 + 3000 - 500));
    // With r = 0.8 this is 10 - 160 = -150. The m force below has an extra factor of 0.75: 20 -
    // 240 = -220.
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_forces_n_plug_acf), 10 - 0.8 * 200);
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_forces_m_plug_acf), 20 - 0.75 * 0.8 * 400);

    // Without the gear's own axial force.
    sim.set_value(DataId::flightmodel_forces_faxil_plug_acf, 100);
    // The axial force had to be put back to 100 first, because the earlier update left -2700 there
    // and the locker adds to it. Without the gear's 500 the sum is 4000, giving 100 - 3200 =
    // -3100.
    locker.set_use_gear_axial_force(false);
    locker.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_forces_faxil_plug_acf), 100 - 0.8 * 4000);
}

TEST_F(GroundLockerTest, WritesNothingWithoutAHoldingRequest)
{
    locker.update(0.1f);
    EXPECT_EQ(writes(), 0);
    FixedRequest none(0, 0);
    // Together the two requests come to -0.5 + 0.2 = -0.3, so a total that is not positive must
    // leave the forces alone.
    FixedRequest negative(-0.5f, 0.2f);
    locker.add_locking_request(none);
    locker.add_locking_request(negative);
    locker.update(0.1f);
    EXPECT_EQ(writes(), 0);
}

TEST_F(GroundLockerTest, StopsSummingOnceAboveOne)
{
    FixedRequest chock(0, 1);
    FixedRequest second(0.5f, 0);
    FixedRequest third(1, 1);
    locker.add_locking_request(chock);
    locker.add_locking_request(second);
    locker.add_locking_request(third);
    locker.update(0.1f);
    // Exactly 1 after the chock: the next request is still read, the one after is not.
    EXPECT_EQ(second.reads, 1);
    EXPECT_EQ(third.reads, 0);
    // The sum had reached 1.5 after the second request, but the share is capped at 1: 100 - 3500,
    // not 100 - 5250.
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_forces_faxil_plug_acf), 100 - 3500);
}

TEST_F(GroundLockerTest, HoldsOnlyLowAndSlowAndRunning)
{
    FixedRequest chock(0, 1);
    locker.add_locking_request(chock);
    struct Case {
        float agl, groundspeed;
        bool paused, replay, held;
    };
    // The height limit is inclusive (5.0 holds, 5.01 does not) while the speed limit is exclusive
    // (9.99 holds, 10.0 does not). Pause and replay each stop the locker even at rest on the
    // ground.
    const Case cases[] = {
        {5.0f, 0, false, false, true},   {5.01f, 0, false, false, false}, {0, 9.99f, false, false, true},
        {0, 10.0f, false, false, false}, {0, 0, true, false, false},      {0, 0, false, true, false},
    };
    for (const Case& c : cases) {
        sim.set_value(DataId::flightmodel_position_y_agl, c.agl);
        sim.set_value(DataId::flightmodel_position_groundspeed, c.groundspeed);
        sim.set_paused(c.paused);
        sim.set_value(DataId::operation_prefs_replay_mode, c.replay ? 1 : 0);
        // Write counts and plug-in forces carry over from case to case, so a case is judged by the
        // increase in writes.
        const int before = writes();
        locker.update(0.1f);
        EXPECT_EQ(writes() > before, c.held) << c.agl << " m, " << c.groundspeed << " m/s";
    }
}

TEST(TieDownTest, PositionsAndRatios)
{
    FakeSimAdapter sim;
    struct Case {
        float right, left;
        int position;
    };
    // Position 0 is left, 1 is right and 2 is both. With neither side tied the position falls back
    // to 0.
    const Case cases[] = {{0, 1, 0}, {1, 0, 1}, {1, 1, 2}, {0, 0, 0}};
    for (const Case& c : cases) {
        TieDown rope(sim, 2, c.right, c.left);
        EXPECT_EQ(rope.get_position(), c.position);
        EXPECT_STREQ(rope.id(), "system.tiedown[2]");
        EXPECT_EQ(rope.get_index(), 2u);
        EXPECT_FLOAT_EQ(rope.get_right_ground_locking_request_ratio(), c.right);
        EXPECT_FLOAT_EQ(rope.get_left_ground_locking_request_ratio(), c.left);
        // A new rope starts attached, so one toggle releases it and both ratios drop to 0.
        rope.toggle();
        EXPECT_FLOAT_EQ(rope.get_right_ground_locking_request_ratio(), 0);
        EXPECT_FLOAT_EQ(rope.get_left_ground_locking_request_ratio(), 0);
        EXPECT_FALSE(rope.is_running());
    }
}

TEST(TieDownTest, InReplayAnAttachedRopeIsNotRunningButStillHolds)
{
    FakeSimAdapter sim;
    TieDown rope(sim, 0, 0, 1);
    EXPECT_TRUE(rope.is_running());
    // Replay changes is_running but not the ratios. Code that must stop holding in replay has to
    // check for replay itself, as the locker does.
    sim.set_value(DataId::operation_prefs_replay_mode, 1);
    EXPECT_FALSE(rope.is_running());
    EXPECT_FLOAT_EQ(rope.get_left_ground_locking_request_ratio(), 1);
}

TEST(TieDownTest, SavesOnlyItsRopeAndDropsItWhenEnginesRun)
{
    FakeSimAdapter sim;
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 2);
    TieDown rope(sim, 1, 1, 0);
    DataContainer saved;
    rope.set_enabled(false);
    rope.save_state(saved);
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_FALSE(saved.get_bool("system.tiedown[1].enabled"));

    DataContainer file;
    file.set_bool("system.tiedown[1].enabled", true);
    rope.load_state(file);
    EXPECT_TRUE(rope.is_running());
    // A container without the rope's key leaves the current state as it is.
    DataContainer empty;
    rope.load_state(empty);
    EXPECT_TRUE(rope.is_running());

    // The second engine runs while the first stands still, so a check of engine 0 alone would not
    // drop the rope.
    sim.set_value(DataId::flightmodel_engine_engn_running, 1, 1);
    rope.load_state(file);
    EXPECT_FALSE(rope.is_running());
    sim.set_value(DataId::flightmodel_engine_engn_running, 1, 0);
    sim.set_value(DataId::operation_prefs_startup_running, 1);
    // Tied again first, so the false below cannot be left over from the previous load.
    rope.set_enabled(true);
    rope.load_state(file);
    EXPECT_FALSE(rope.is_running());
}
