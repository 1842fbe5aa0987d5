/*
 * Drives one aircraft system through its life: it counts running hours, wears, fails and is
 * repaired by its overhaul action. The setters configure the system, update(seconds) then advances
 * hours, damage and the failure value in the simulator, and the overhaul action reports the status
 * or restores the part. CoreFixture supplies the simulated host, the logger and the clock that the
 * tests change between updates.
 */
#include <string>

#include "CoreFixture.h"
#include "core/DataContainer.h"
#include "core/system/GenericSystem.h"
#include "core/system/MaintenanceAction.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

const DataId kFailure = DataId::operation_failures_rel_lbrakes;

// The system is built on the fixture's sim, so a test can change the host and see the effect at
// the next update.
class GenericSystemTest : public CoreFixture
{
protected:
    GenericSystemTest()
        : part(sim, "Compressor", "systems.engine[0].compressor")
    {
    }

    GenericSystem part;
};

} // namespace

TEST_F(GenericSystemTest, NameIdAndDefaults)
{
    EXPECT_STREQ(part.name(), "Compressor");
    EXPECT_STREQ(part.id(), "systems.engine[0].compressor");
    EXPECT_FALSE(part.is_running());
    EXPECT_EQ(part.get_type(), GenericSystem::ENGINE_PART);
    EXPECT_EQ(part.get_index(), 0u);
    EXPECT_FALSE(part.prevents_autostart_if_running());
    EXPECT_STREQ(part.get_overhaul_action()->get_item_label(), "Compressor");
    EXPECT_FLOAT_EQ(part.get_overhaul_action()->get_price(), 500);

    // Without a running predicate no hours are counted.
    part.set_maximum_tbo_h(3000);
    // Time is given in seconds: 3600 is one hour. The same update takes the remaining hours from
    // 3000 to 2999 once the predicate below says the part runs.
    part.update(3600);
    EXPECT_DOUBLE_EQ(part.get_tbo_h(), 3000);
    bool running = true;
    part.set_is_running([&] { return running; });
    part.update(3600);
    EXPECT_DOUBLE_EQ(part.get_tbo_h(), 2999);
}

TEST_F(GenericSystemTest, StatusTexts)
{
    struct Case {
        float status;
        bool failing;
        double maximum;
        double remaining;
        const char* text;
        bool available, urgent;
    };
    // The runtime is the maximum less the remaining hours: 3000 - 2987.5 = 12.5, shown as 12:30.
    // Minutes are cut and not rounded, so 7 h 59.94 min shows as 07:59. With a maximum of 0 the
    // runtime is left out, and a failure outranks the word for the status.
    const Case cases[] = {
        {0.9f, false, 3000, 2987.5, "OK - 12:30/3000 Runtime", false, false},
        {0.9f, false, 0, 0, "OK", false, false},
        {0.8f, false, 0, 0, "OK", false, false}, // 0.8f is just above 0.8 in double
        {0.6f, false, 0, 0, "Worn", true, false},
        {0.5f, false, 0, 0, "Crit.", true, true},
        {0.5f, true, 0, 0, "Fail", true, true},
        {0.3f, false, 1000, 1000 - (7 + 59.94 / 60), "Crit. - 07:59/1000 Runtime", true, true},
    };
    for (const auto& c : cases) {
        GenericSystem s(sim, "Turbine", "systems.turbine");
        s.set_maximum_tbo_h(c.maximum);
        // Loading sets all three values directly under the system's id, without having to wear the
        // part down through updates.
        DataContainer state;
        state.set_double("systems.turbine.tbo", c.remaining);
        state.set_float("systems.turbine.status", c.status);
        state.set_bool("systems.turbine.isfailing", c.failing);
        s.load_state(state);
        clock += 1;
        s.get_overhaul_action()->update(0);
        EXPECT_STREQ(s.get_overhaul_action()->get_status_string(), c.text) << c.status;
        EXPECT_EQ(s.get_overhaul_action()->is_available(), c.available) << c.status;
        EXPECT_EQ(s.get_overhaul_action()->is_urgent(), c.urgent) << c.status;
    }
}

TEST_F(GenericSystemTest, FailureDatarefFollowsTheFailure)
{
    part.set_failure_simvar(kFailure);
    // The part starts above this level, so the first update must not write to the simulator at
    // all.
    part.set_failure_status_level(0.25f);
    part.update(0.1f);
    EXPECT_EQ(sim.write_count(kFailure), 0);

    // A status equal to the failure level already counts as failed: 0.25 against 0.25.
    part.set_status(0.25f);
    part.update(0.1f);
    ASSERT_TRUE(part.is_failing());
    EXPECT_EQ(sim.value(kFailure), 6);

    // Forced every frame, so a host-side repair does not hide the failure; not while paused.
    sim.set_value(kFailure, 0);
    part.update(0.1f);
    EXPECT_EQ(sim.value(kFailure), 6);
    sim.set_value(kFailure, 0);
    sim.set_paused(true);
    part.update(0.1f);
    EXPECT_EQ(sim.value(kFailure), 0);
    sim.set_paused(false);
    // Replay holds the base update only: the failure is still forced.
    set_replay(true);
    part.update(0.1f);
    EXPECT_EQ(sim.value(kFailure), 6);
    set_replay(false);

    // The repair itself sets the value back to 0, without waiting for the next update.
    part.get_overhaul_action()->execute();
    EXPECT_FALSE(part.is_failing());
    EXPECT_EQ(sim.value(kFailure), 0);
    // A healthy part stops writing, so a failure that the host sets by itself is not overwritten
    // in each frame.
    const int writes = sim.write_count(kFailure);
    part.update(0.1f);
    EXPECT_EQ(sim.write_count(kFailure), writes);
}

TEST_F(GenericSystemTest, TboDamageReachesTheLevelAtTheMaximum)
{
    part.set_maximum_tbo_h(3000);
    part.set_failure_status_level(0.25f);
    part.set_tbo_damage_level(0.8f);
    bool running = true;
    part.set_is_running([&] { return running; });
    // 3000 hours in frames of an hour: 3000 * 3600 / 0.2 = 54,000,000 s for the whole status.
    for (int i = 0; i < 3000; ++i) {
        // Each hour takes 0.2 / 3000 of the status. Three thousand small float steps add up
        // rounding errors, hence the tolerance of 5e-4.
        part.update(3600.0f);
    }
    EXPECT_NEAR(part.get_status(), 0.8f, 5e-4);
    EXPECT_NEAR(part.get_tbo_h(), 0.0, 1e-6);
    EXPECT_FALSE(part.is_failing());

    // Stopped: the damage does not act.
    running = false;
    // The predicate captures running by reference, so the change above takes effect at the next
    // update.
    const float stopped_at = part.get_status();
    part.update(3600.0f);
    EXPECT_FLOAT_EQ(part.get_status(), stopped_at);
}

TEST_F(GenericSystemTest, TboDamageWithoutFiniteTimeIsRefused)
{
    bool running = true;
    struct Case {
        double maximum;
        float level;
    };
    // The damage time is the maximum divided by 1 - level. A maximum of 0 gives no time, a level
    // of 1 divides by zero, and 1.5 would make the wear negative.
    for (const Case& c : {Case{0, 0.8f}, Case{3000, 1.0f}, Case{3000, 1.5f}}) {
        logger.clear();
        GenericSystem s(sim, "Igniters", "systems.igniters");
        s.set_maximum_tbo_h(c.maximum);
        s.set_is_running([&] { return running; });
        // The maximum has to be set first, since the level is judged and the refusal logged within
        // this call.
        s.set_tbo_damage_level(c.level);
        EXPECT_EQ(logger.count("GenericSystem: Igniters gets no TBO damage"), 1);
        for (int i = 0; i < 3; ++i) {
            s.update(3600);
        }
        EXPECT_FLOAT_EQ(s.get_status(), 1.0f) << c.maximum << " " << c.level;
    }
}
