/*
 * Drives a small test system through update() and checks how it wears, fails, counts its hours to
 * overhaul and saves itself. Damages and failures are attached by reference, so a test can change
 * them between frames and read back what the system asked of them. State travels through a
 * DataContainer under keys made of the system's id, a dot and a field name, so the id has to be
 * set before a load. The clock is moved by hand.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "CoreFixture.h"
#include "core/DataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "core/RatioProvider.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

class SystemTest : public CoreFixture
{
protected:
    SystemTest()
        : part(sim)
    {
        part.set_id("system.part");
        part.set_name("Part");
    }

    // Members are built after the base class, so the sim inherited from CoreFixture already exists
    // when part receives it.
    TestSystem part;
};

} // namespace

// Everything that could move is armed first: wear, a failure, running hours and a booked overhaul.
// An update that ignored the freeze would show up in the checks below.
TEST_F(SystemTest, PauseAndReplayFreezeEverything)
{
    FixedDamage damage(-0.1, "wear");
    FixedFailure failure("broken");
    part.add_damage(damage);
    part.add_failure(failure);
    part.set_maximum_tbo_h(100);
    part.running = true;
    part.get_overhaul_action()->enqueue(clock - 10);

    for (int mode = 0; mode < 2; ++mode) {
        // The first pass is paused only and the second is replay only, so each state has to stop
        // the update by itself.
        sim.set_paused(mode == 0);
        set_replay(mode == 1);
        failure.failing = true;
        part.update(3600);
        EXPECT_FLOAT_EQ(part.get_status(), 1.0f);
        EXPECT_FALSE(part.is_failing());
        EXPECT_DOUBLE_EQ(part.get_tbo_h(), 100.0);
        EXPECT_EQ(part.get_overhaul_action()->get_status(), 0u); // not even queued
        EXPECT_EQ(failure.asked, 0);
    }
}

TEST_F(SystemTest, DamagesLowerAndClampStatus)
{
    struct Case {
        float start;
        std::vector<double> diffs;
        float expected;
    };
    const Case cases[] = {
        {0.005f, {-0.01}, 0.0f},    // clamped, not failing
        {0.5f, {-0.1, -0.2}, 0.2f}, // in order, all applied
        {0.5f, {0.3}, 0.5f},        // positive changes are ignored
        {1.5f, {}, 1.0f},           // a loaded status above 1 is clamped at the next update
        {0.8f, {0.0, -0.05}, 0.75f},
    };
    for (const auto& c : cases) {
        TestSystem s(sim);
        std::vector<std::unique_ptr<FixedDamage>> damages;
        for (double d : c.diffs) {
            damages.emplace_back(new FixedDamage(d, "d"));
            s.add_damage(*damages.back());
        }
        DataContainer state;
        s.set_id("s");
        state.set_float("s.status", c.start);
        s.load_state(state);
        s.update(0.1f);
        EXPECT_FLOAT_EQ(s.get_status(), c.expected) << c.start;
        EXPECT_FALSE(s.is_failing());
    }
}

// A turbine part worn over thousands of hours loses less in a frame than a float's step at 1:
// what it logs it must still lose, and save.
TEST_F(SystemTest, DamagesBelowAFloatsStepAddUpAndAreSaved)
{
    // Just below 1 a float's step is about 6e-8, so taking 4e-9 off a float would round back to
    // 1.0 in every frame. Ten thousand frames must take off 4e-5.
    FixedDamage damage(-4e-9, "slow wear");
    part.add_damage(damage);
    part.running = true;
    for (int frame = 0; frame < 10000; ++frame) {
        part.update(0.25f);
    }
    EXPECT_NEAR(part.get_status(), 1.0 - 4e-5, 1e-7);
    DataContainer state;
    part.save_state(state);
    EXPECT_NEAR(state.get_float("system.part.status"), 1.0 - 4e-5, 1e-6);
}

// Failures are polled in the order they were added, and the first that trips ends the polling for
// that frame.
TEST_F(SystemTest, FirstTrippingFailureWinsAndStaysUntilOverhaul)
{
    FixedFailure first("first broke");
    FixedFailure second("second broke");
    FixedDamage damage(-0.1, "wear");
    part.add_failure(first);
    part.add_failure(second);
    part.add_damage(damage);
    first.failing = second.failing = true;

    part.update(0.1f);
    EXPECT_TRUE(part.is_failing());
    EXPECT_EQ(part.get_status(), 0.0f);
    EXPECT_EQ(second.asked, 0);
    EXPECT_EQ(logger.count("Failure - first broke\n"), 1);
    EXPECT_EQ(logger.count("second broke"), 0);

    char buffer[IMessenger::BUFFER_SIZE];
    ASSERT_EQ(part.get_message(buffer), static_cast<int>(std::strlen("first broke")));
    EXPECT_STREQ(buffer, "first broke");
    EXPECT_EQ(part.get_message_type(), 2);

    // Failing: status held at 0 even after a set, failures no longer asked, damages no longer logged.
    first.failing = false;
    part.set_status(0.7f);
    part.update(0.1f);
    EXPECT_EQ(part.get_status(), 0.0f);
    EXPECT_EQ(first.asked, 1);
    // The log was never cleared, so this covers both updates: the frame in which the failure trips
    // logs no wear either.
    EXPECT_EQ(logger.count("Damage"), 0);

    // second.failing is still true, so the checks follow without another update, which would poll
    // it and fail the part again.
    part.overhaul();
    EXPECT_FALSE(part.is_failing());
    EXPECT_FLOAT_EQ(part.get_status(), 1.0f);
    std::strcpy(buffer, "untouched");
    EXPECT_EQ(part.get_message(buffer), 0);
    EXPECT_STREQ(buffer, "untouched");
}

// The text must be cut to BUFFER_SIZE - 1 characters plus a zero byte. The 16 extra '#' characters
// behind that show whether anything was written past the limit.
TEST_F(SystemTest, LongFailureMessageIsCutToBuffer)
{
    const std::string text(5000, 'x');
    FixedFailure failure(text.c_str());
    failure.failing = true;
    part.add_failure(failure);
    part.update(0.1f);
    std::string buffer(IMessenger::BUFFER_SIZE + 16, '#');
    EXPECT_EQ(part.get_message(&buffer[0]), IMessenger::BUFFER_SIZE - 1);
    EXPECT_EQ(buffer[IMessenger::BUFFER_SIZE - 1], '\0');
    EXPECT_EQ(buffer[IMessenger::BUFFER_SIZE], '#');
}

// A running frame takes dt / 3600 hours, times the ratio if there is one, off the remaining hours.
// In the crossing row 7.2 s is 0.002 h: 0.001 becomes -0.001, and the whole 0.002 h goes to the
// past hours.
TEST_F(SystemTest, TboCountingTable)
{
    struct Case {
        const char* label;
        double maximum;
        double remaining;
        // The row that starts at 0 remaining needs a past value above 0, because loading 0 hours
        // with none past the overhaul keeps the part's previous count.
        double past;
        bool running;
        float ratio; // < 0: no ratio provider
        float dt;
        double expect_remaining;
        double expect_past;
    };
    const Case cases[] = {
        {"normal frame", 2000, 1000, 0, true, -1, 3600, 999, 0},
        {"crossing zero keeps the overshoot", 2000, 0.001, 0, true, -1, 7.2f, -0.001, 0.002},
        {"at zero counts past hours", 2000, 0, 0.5, true, -1, 1800, 0, 1.0},
        {"not running", 2000, 1000, 0, false, -1, 3600, 1000, 0},
        {"ratio scales the hours", 2000, 1000, 0, true, 0.5f, 3600, 999.5, 0},
        {"no TBO holds zero", 0, 0, 0, true, -1, 3600, 0, 0},
    };
    for (const auto& c : cases) {
        TestSystem s(sim);
        s.set_id("s");
        // The maximum must be set before the load: without one the stored hours are ignored, and a
        // count above it is cut.
        s.set_maximum_tbo_h(c.maximum);
        DataContainer state;
        state.set_double("s.tbo", c.remaining);
        state.set_double("s.extra_tbo", c.past);
        s.load_state(state);
        RatioProvider ratio;
        if (c.ratio >= 0) {
            ratio.set_ratio(c.ratio);
            s.set_tbo_counter_ratioprovider(ratio);
        }
        s.running = c.running;
        s.update(c.dt);
        EXPECT_NEAR(s.get_tbo_h(), c.expect_remaining, 1e-6) << c.label;
        EXPECT_NEAR(s.get_past_tbo_h(), c.expect_past, 1e-6) << c.label;
    }
}

// Whether the part runs is queried only if there is a count to move, so a maximum of 0 costs no
// call. A frame of 36 s is 0.01 h, which leaves 1999.99 of 2000.
TEST_F(SystemTest, OnlyAPartWithHoursToCountIsAskedWhetherItRuns)
{
    class AskedSystem : public TestSystem
    {
    public:
        using TestSystem::TestSystem;
        bool is_running() const override
        {
            ++asked;
            return running;
        }
        mutable int asked = 0;
    };
    // {maximum, asked, remaining after the frame}: a maximum set below zero leaves a count that
    // the first running frame sets to zero.
    const std::tuple<double, bool, double> cases[] = {
        {0.0, false, 0.0},
        {2000.0, true, 2000.0 - 36.0 / 3600.0},
        {-5.0, true, 0.0},
        {-0.0, true, 0.0},
    };
    for (const auto& [maximum, asked, remaining] : cases) {
        AskedSystem s(sim);
        s.set_maximum_tbo_h(maximum);
        s.running = true;
        s.update(36.0f);
        EXPECT_EQ(s.asked > 0, asked) << maximum;
        EXPECT_DOUBLE_EQ(s.get_tbo_h(), remaining) << maximum;
        // -0.0 compares equal to 0.0, so the check above would accept it; only the sign bit tells
        // them apart.
        EXPECT_FALSE(std::signbit(s.get_tbo_h())) << maximum;
    }
}

// The negative remainder lasts for one frame. The next one sets it to 0 and adds its own 0.002 h
// to the past hours, which makes 0.004.
TEST_F(SystemTest, OvershootFrameThenPastHoursGrow)
{
    part.set_maximum_tbo_h(2000);
    part.set_tbo_h(0.001);
    part.running = true;
    part.update(7.2f);
    EXPECT_NEAR(part.get_tbo_h(), -0.001, 1e-9);
    EXPECT_NEAR(part.get_past_tbo_h(), 0.002, 1e-9);
    part.update(7.2f);
    EXPECT_EQ(part.get_tbo_h(), 0.0);
    EXPECT_NEAR(part.get_past_tbo_h(), 0.004, 1e-9);
}

// Total time is the maximum less the hours left plus the hours past: 2000 - 500 is 1500, and with
// 0 left and 12.5 h run beyond it is 2012.5. The setters clamp hours to 0..maximum and status to
// 0..1.
TEST_F(SystemTest, TotalTimeAndSetters)
{
    part.set_maximum_tbo_h(2000);
    part.set_tbo_h(500);
    EXPECT_DOUBLE_EQ(part.get_total_time_h(), 1500);
    part.set_tbo_h(-3);
    EXPECT_DOUBLE_EQ(part.get_tbo_h(), 0);
    part.set_tbo_h(5000);
    EXPECT_DOUBLE_EQ(part.get_tbo_h(), 2000);
    part.set_tbo_h(0);
    part.running = true;
    part.update(12.5f * 3600);
    EXPECT_DOUBLE_EQ(part.get_total_time_h(), 2012.5);

    part.set_status(1.7f);
    EXPECT_EQ(part.get_status(), 1.0f);
    part.set_status(-0.2f);
    EXPECT_EQ(part.get_status(), 0.0f);

    EXPECT_FALSE(part.is_position_set());
    part.set_position(1, -2, 3);
    EXPECT_TRUE(part.is_position_set());
    EXPECT_EQ(part.get_z(), 3.0f);

    TestSystem next(sim);
    EXPECT_EQ(next.get_uuid(), part.get_uuid() + 1);
}

TEST_F(SystemTest, SaveAndLoadKeys)
{
    part.set_maximum_tbo_h(2000);
    part.set_tbo_h(150);
    part.set_status(0.25f);
    DataContainer saved;
    part.save_state(saved);
    EXPECT_DOUBLE_EQ(saved.get_double("system.part.tbo"), 150);
    EXPECT_TRUE(saved.has_key("system.part.extra_tbo"));
    EXPECT_FLOAT_EQ(saved.get_float("system.part.status"), 0.25f);
    EXPECT_FALSE(saved.get_bool("system.part.isfailing"));
    EXPECT_DOUBLE_EQ(saved.get_double("system.part.time"), clock);
    EXPECT_FALSE(saved.has_key("system.part.overhaul_action.starttime")); // idle job

    struct LoadCase {
        double stored;
        double expected;
    };
    // Hours left of 0 or less, with none past the overhaul, keep what the part had.
    for (const LoadCase& c : {LoadCase{5000, 2000}, LoadCase{-12, 2000}, LoadCase{0, 2000}, LoadCase{300, 300}}) {
        // One part takes all the loads, so the order of the cases counts: 5000 is cut to 2000,
        // then -12 and 0 leave that 2000 in place. Placed after 300, they would keep 300.
        DataContainer state;
        state.set_double("system.part.tbo", c.stored);
        part.load_state(state);
        EXPECT_DOUBLE_EQ(part.get_tbo_h(), c.expected);
    }

    DataContainer loaded;
    loaded.set_float("system.part.status", -0.5f); // a ratio: held to 0..1
    loaded.set_bool("system.part.isfailing", true);
    part.load_state(loaded);
    EXPECT_FLOAT_EQ(part.get_status(), 0.0f);
    // isfailing is still true in this container. Loading does not force the status of a failing
    // part to 0; update() does that.
    loaded.set_float("system.part.status", 7.0f);
    part.load_state(loaded);
    EXPECT_FLOAT_EQ(part.get_status(), 1.0f);
    EXPECT_TRUE(part.is_failing());
    char buffer[64] = "keep";
    EXPECT_EQ(part.get_message(buffer), 0); // the message is not saved
}

TEST_F(SystemTest, NoTboMeansNoTboKeys)
{
    DataContainer saved;
    part.save_state(saved);
    EXPECT_FALSE(saved.has_key("system.part.tbo"));
    EXPECT_FALSE(saved.has_key("system.part.extra_tbo"));

    DataContainer state;
    state.set_double("system.part.tbo", 40);
    state.set_double("system.part.extra_tbo", 4);
    part.load_state(state);
    EXPECT_EQ(part.get_tbo_h(), 0.0);
    EXPECT_EQ(part.get_past_tbo_h(), 0.0);
}

// Without an id the system neither writes nor reads a key, not even for its booked overhaul. The
// two stored names are the ways an empty id could be joined to the field.
TEST_F(SystemTest, EmptyIdIsNotPersistent)
{
    TestSystem anonymous(sim);
    anonymous.set_status(0.3f);
    anonymous.get_overhaul_action()->enqueue(clock);
    DataContainer saved;
    anonymous.save_state(saved);
    EXPECT_EQ(saved.size(), 0u);
    DataContainer state;
    state.set_float(".status", 0.9f);
    state.set_float("status", 0.9f);
    anonymous.load_state(state);
    EXPECT_FLOAT_EQ(anonymous.get_status(), 0.3f);
}

TEST_F(SystemTest, SessionEndTimeKeepsFullPrecision)
{
    // Saved and reloaded twenty seconds later: the gap must be 20 s, not minutes either way.
    clock = 1766851234.567;
    DataContainer saved;
    part.save_state(saved);
    TestSystem reloaded(sim);
    reloaded.set_id("system.part");
    clock += 20;
    reloaded.load_state(saved);
    // At this size neighbouring float values lie 128 s apart, so a time kept as a float could turn
    // the 20 s gap into 0 or 128.
    EXPECT_NEAR(clock - reloaded.get_last_session_end_time(), 20.0, 0.01);

    // A file of an older release holds the time in the float format.
    DataContainer old_file;
    old_file.set_float("system.part.time", 1766851234.0f);
    reloaded.load_state(old_file);
    EXPECT_NEAR(reloaded.get_last_session_end_time(), 1766851234.0, 200.0);
}

// on_enable applies the damages once, for the whole time between the stored session end and the
// clock.
TEST_F(SystemTest, OnEnableAgesByParkedTime)
{
    FixedDamage damage(-0.2, "corrosion");
    part.add_damage(damage);
    DataContainer state;
    state.set_double("system.part.time", clock - 3600);
    part.load_state(state);

    set_damages(false);
    // With damages off the parked time is not used up: the next call still hands over the full
    // 3600 s.
    part.on_enable();
    EXPECT_FLOAT_EQ(part.get_status(), 1.0f);

    set_damages(true);
    part.on_enable();
    EXPECT_FLOAT_EQ(damage.last_dt, 3600.0f);
    EXPECT_FLOAT_EQ(part.get_status(), 0.8f);

    damage.diff = -5;
    part.on_enable();
    EXPECT_EQ(part.get_status(), 0.0f);

    // Never saved: the construction time is the reference.
    TestSystem fresh(sim);
    fresh.add_damage(damage);
    damage.diff = -0.1;
    clock += 30;
    fresh.on_enable();
    EXPECT_FLOAT_EQ(damage.last_dt, 30.0f);
}

// Each damage has its own limit. Seconds 0 to 299 give lines at 0, 60, 120, 180 and 240, so five
// for each; under a shared limit the two would have to split them.
TEST_F(SystemTest, DamageLogLinesAtMostOncePerMinute)
{
    FixedDamage damage(-1e-6, "Overheat");
    FixedDamage other(-1e-6, "Overspeed");
    part.add_damage(damage);
    part.add_damage(other);
    const double start = clock;
    for (int second = 0; second < 300; ++second) {
        clock = start + second;
        part.update(1.0f);
    }
    EXPECT_EQ(logger.count("Damage - Overheat\n"), 5);
    EXPECT_EQ(logger.count("Damage - Overspeed\n"), 5);
}

// The job's texts are refreshed in update(), so each rename here is followed by an update before
// they are read.
TEST_F(SystemTest, OverhaulActionFollowsTheSystem)
{
    part.set_name("Starter");
    MaintenanceAction* action = part.get_overhaul_action();
    part.update(0.1f);
    EXPECT_STREQ(action->get_item_label(), "Starter");
    EXPECT_STREQ(action->get_action_label(), "Fix");
    EXPECT_STREQ(action->get_description(), "Fix Starter");
    EXPECT_STREQ(action->get_status_string(), "OK");
    EXPECT_FLOAT_EQ(action->get_price(), 500);
    EXPECT_EQ(action->get_required_minutes(), 60u);
    EXPECT_FALSE(action->is_available());
    EXPECT_FALSE(action->is_urgent());

    FixedFailure failure("x");
    failure.failing = true;
    part.add_failure(failure);
    clock += 1;
    part.update(0.1f); // the job's labels are refreshed before the failure trips
    EXPECT_STREQ(action->get_status_string(), "OK");
    clock += 1;
    part.update(0.1f);
    EXPECT_STREQ(action->get_status_string(), "Failed");
    EXPECT_TRUE(action->is_available());
    EXPECT_TRUE(action->is_urgent());

    // execute() overhauls the system, but a failure still set would trip again in the update
    // further down, so it is cleared first.
    failure.failing = false;
    EXPECT_TRUE(action->execute());
    EXPECT_EQ(part.overhauls, 1);
    EXPECT_FALSE(part.is_failing());

    const std::string long_name(700, 'n');
    part.set_name(long_name);
    clock += 1;
    part.update(0.1f);
    EXPECT_EQ(std::string(action->get_description()), "Fix " + long_name);
    EXPECT_EQ(std::string(action->get_id()), "system.part.overhaul_action");
}
