/*
 * Checks the cowl flap handle of one engine: how it is moved by code, commands and joystick axes,
 * how it settles on detents, when it clicks, and how it is saved, repaired and published. Time is
 * part of most behaviour, so the tests advance the simulated clock by hand between calls. Commands
 * and set_handle_ratio() act at once, whereas axis reading and snapping take place in update().
 * Tables that need untouched write counts, handlers or axes build a new host for each row.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../manager/ManagerFixture.h"
#include "EngineSoundFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"
#include "engine/CowlFlapsSystem.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// Ten of these frames make 1/6 s, the spacing of repeated steps while a command is held.
constexpr double FRAME = 1.0 / 60.0;

// An engine at rest, inside view, the click's sound folder in place, the clock at 50 s.
class CowlFlapsTest : public EngineSoundFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, so the values set below have the last word.
        EngineSoundFixture::SetUp();
        sim.set_array(DataId::flightmodel_engine_engn_running, {0, 0, 0, 0, 0, 0, 0, 0});
        sim.set_value(DataId::graphics_view_view_is_external, 0);
        sim.set_elapsed_time(50.0);
    }
    float host_cowl(int engine = 0) const
    {
        return static_cast<float>(sim.value(DataId::flightmodel_engine_engn_cowl, engine));
    }
    // Goes through the helper for the index, since the availability and the value of an axis are
    // stored in two host arrays under the same index.
    void map_axis(JoystickAxis axis, float value)
    {
        const int index = JoystickHelper(sim).joystickaxis_to_int(axis);
        sim.set_value(DataId::joystick_joy_mapped_axis_avail, index, 1);
        sim.set_value(DataId::joystick_joy_mapped_axis_value, index, value);
    }
    // Looks the record up at each call, so a sound made later in a test is found too.
    const ZYRTest::SoundRecord& click() const { return sounds.last("cowl_handle.wav"); }
};

} // namespace

// Out-of-range targets are clamped and then compared with the present position. Differences of
// 0.00005 and 0.00009 are dropped without a host write, and NaN leaves the handle where it is.
TEST_F(CowlFlapsTest, MovesClampAndIgnoreTinyOrInvalidChanges)
{
    struct Case {
        float from;
        float value;
        float expected;
        bool written;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : std::vector<Case>{{0, 1.7f, 1, true},
                                           {0, 0.00005f, 0, false},
                                           {0.5f, 0.50009f, 0.5f, false},
                                           {0.5f, -2, 0, true},
                                           {0.5f, nan, 0.5f, false},
                                           {0.5f, 0.25f, 0.25f, true}}) {
        FakeSimAdapter host;
        CowlFlapsSystem cowl(0, host);
        cowl.set_handle_ratio(c.from);
        // Taken after the move to the starting position, so that move's own write does not count.
        const int writes = host.write_count(DataId::flightmodel_engine_engn_cowl);
        cowl.set_handle_ratio(c.value);
        EXPECT_FLOAT_EQ(cowl.get_handle_ratio(), c.expected) << c.from << " -> " << c.value;
        EXPECT_FLOAT_EQ(cowl.get_ratioprovider_value(), c.expected);
        // Asks whether there was a write, not how many.
        EXPECT_EQ(host.write_count(DataId::flightmodel_engine_engn_cowl) > writes, c.written) << c.value;
        if (c.written) {
            EXPECT_FLOAT_EQ(static_cast<float>(host.value(DataId::flightmodel_engine_engn_cowl, 0)), c.expected);
        }
    }
}

// A handle left at 0.43 goes to 0.4, the nearest of the tenths, once more than 0.3 s have passed
// since it was moved. The snap happens in each row; a running engine or an outside view silences
// the click alone.
TEST_F(CowlFlapsTest, LeftAloneItSnapsToTheNearestDetentAndClicksOnlyInAQuietCabin)
{
    struct Case {
        const char* what;
        int running_engine; // -1: none
        int external;
        int clicks;
    };
    for (const Case& c :
         std::vector<Case>{{"quiet cabin", -1, 0, 2}, {"engine 6 running", 6, 0, 0}, {"outside view", -1, 1, 0}}) {
        // Stops the engines again, since all rows share one host and the second one starts engine
        // 6.
        sim.set_array(DataId::flightmodel_engine_engn_running, {0, 0, 0, 0, 0, 0, 0, 0});
        if (c.running_engine >= 0) {
            // The handle belongs to engine 0, so this shows that another engine's noise counts as
            // well.
            sim.set_value(DataId::flightmodel_engine_engn_running, c.running_engine, 1);
        }
        sim.set_value(DataId::graphics_view_view_is_external, c.external);
        CowlFlapsSystem cowl(0, sim);
        cowl.update(0.1f);
        // Counted after the first update; an equal count at the end of the row shows that the
        // sound is reused for later clicks.
        const int created = static_cast<int>(sounds.named("cowl_handle.wav").size());

        cowl.set_handle_ratio(0.43f);
        // Exactly 0.3 s is not enough: the wait must be exceeded, which the further 0.01 s does.
        sim.advance_time(0.3);
        cowl.update(0.1f);
        EXPECT_FLOAT_EQ(cowl.get_handle_ratio(), 0.43f) << c.what << ": not yet 0.3 s";
        sim.advance_time(0.01);
        cowl.update(0.1f);
        EXPECT_FLOAT_EQ(cowl.get_handle_ratio(), 0.4f) << c.what;
        EXPECT_FLOAT_EQ(host_cowl(), 0.4f) << c.what;
        // One click for the move past a detent, one for the snap.
        EXPECT_EQ(click().plays, c.clicks) << c.what;
        EXPECT_EQ(static_cast<int>(sounds.named("cowl_handle.wav").size()), created) << "made once";
    }
    EXPECT_EQ(sounds.records.front()->equalizer, EQUALIZER_INTERNAL);
}

// Travel is measured from the detent nearest to the last click, not from the position at which it
// sounded. From 0 the handle clicks at 0.06, which is nearest to 0.1. Then 0.14 is 0.04 away and
// silent, and 0.16 is 0.06 away and clicks. Measured from 0.06, the move to 0.14 would already
// have clicked.
TEST_F(CowlFlapsTest, ClickUsesItsGainAndNeedsHalfADetentOfTravel)
{
    CowlFlapsSystem cowl(0, sim);
    cowl.set_handlesound_gain(0.3f);
    cowl.update(0.1f);
    cowl.set_handle_ratio(0.04f);
    EXPECT_EQ(click().plays, 0) << "less than half a detent from the last click";
    cowl.set_handle_ratio(0.06f);
    EXPECT_EQ(click().plays, 1);
    EXPECT_FLOAT_EQ(click().gain, 0.3f);
    cowl.set_handle_ratio(0.14f);
    EXPECT_EQ(click().plays, 1) << "the click counted from detent 0.1";
    cowl.set_handle_ratio(0.16f);
    EXPECT_EQ(click().plays, 2);
    EXPECT_EQ(click().stops, 1) << "a playing click is stopped first";
}

// The first frame of a press steps at once and later ones wait for the clock, so six steps fit
// into 60 frames. The steps come from the command handler; update() is not called here.
TEST_F(CowlFlapsTest, HeldCommandStepsOneDetentPerTenFramesAtSixtyFramesPerSecond)
{
    CowlFlapsSystem cowl(0, sim);
    sim.advance_time(1.0);
    std::vector<int> step_frames;
    float last = cowl.get_handle_ratio();
    for (int frame = 0; frame < 60; ++frame) {
        const auto phase = frame == 0 ? ISimAdapter::COMMAND_BEGIN : ISimAdapter::COMMAND_CONTINUE;
        EXPECT_EQ(sim.fire(CommandId::flight_controls_cowl_flaps_open, phase), ISimAdapter::COMMAND_HANDLED);
        if (cowl.get_handle_ratio() != last) {
            EXPECT_NEAR(cowl.get_handle_ratio() - last, 0.1f, 1e-6f);
            step_frames.push_back(frame);
            last = cowl.get_handle_ratio();
        }
        sim.advance_time(FRAME);
    }
    EXPECT_EQ(step_frames, (std::vector<int>{0, 10, 20, 30, 40, 50}));
    EXPECT_NEAR(cowl.get_handle_ratio(), 0.6f, 1e-5f);

    // A second is far longer than the repeat interval, so the missing step is due to the end phase
    // and not to the wait.
    sim.advance_time(1.0);
    EXPECT_EQ(sim.fire(CommandId::flight_controls_cowl_flaps_open, ISimAdapter::COMMAND_END),
              ISimAdapter::COMMAND_HANDLED);
    EXPECT_NEAR(cowl.get_handle_ratio(), 0.6f, 1e-5f) << "the end of a press does nothing";
    sim.fire(CommandId::flight_controls_cowl_flaps_closed, ISimAdapter::COMMAND_BEGIN);
    EXPECT_NEAR(cowl.get_handle_ratio(), 0.5f, 1e-5f);
}

// The common step commands reach engines 0, 2 and 3 in the table. Numbered commands move just the
// engine whose index is one lower, so rows that expect 0.5 show an engine ignoring a command meant
// for another. The full-travel commands go straight to 1 or 0 instead of stepping.
TEST_F(CowlFlapsTest, EachEngineAnswersItsOwnCommands)
{
    struct Case {
        CommandId command;
        unsigned engine;
        float expected; // from 0.5, one step of 0.1
    };
    const std::vector<Case> cases{
        {CommandId::flight_controls_cowl_flaps_open, 0, 0.6f},
        {CommandId::flight_controls_cowl_flaps_open, 3, 0.6f},
        {CommandId::flight_controls_cowl_flaps_closed, 2, 0.4f},
        {CommandId::flight_controls_cowl_flaps_open_1, 0, 0.6f},
        {CommandId::flight_controls_cowl_flaps_closed_1, 0, 0.4f},
        {CommandId::flight_controls_cowl_flaps_open_1, 1, 0.5f},
        {CommandId::flight_controls_cowl_flaps_open_2, 1, 0.6f},
        {CommandId::flight_controls_cowl_flaps_closed_2, 1, 0.4f},
        {CommandId::flight_controls_cowl_flaps_open_2, 0, 0.5f},
        {CommandId::flight_controls_cowl_flaps_open_1, 2, 0.5f},
        {CommandId::flight_controls_cowl_flaps_open_2, 2, 0.5f},
        {CommandId::engine_cowl_open_full, 2, 1.0f},
        {CommandId::engine_cowl_close_full, 2, 0.0f},
    };
    for (const Case& c : cases) {
        // A new host for each row keeps the handlers and the clock of one engine out of the next.
        FakeSimAdapter host;
        host.set_elapsed_time(10);
        CowlFlapsSystem cowl(c.engine, host);
        cowl.set_handle_ratio(0.5f);
        host.advance_time(1);
        host.fire(c.command, ISimAdapter::COMMAND_BEGIN);
        EXPECT_NEAR(cowl.get_handle_ratio(), c.expected, 1e-6f)
            << "engine " << c.engine << " command " << static_cast<int>(c.command);
    }
}

// The inner block ends the life of the handle. The counts before it closes prove that handlers
// were registered, so the zeros afterwards mean that they were released.
TEST_F(CowlFlapsTest, DestructionReleasesTheCommandsAndTheClick)
{
    {
        CowlFlapsSystem cowl(1, sim);
        cowl.update(0.1f);
        EXPECT_EQ(sim.handler_count(CommandId::flight_controls_cowl_flaps_open_2), 1);
        EXPECT_EQ(sim.handler_count(CommandId::engine_cowl_open_full), 1);
    }
    for (CommandId id : {CommandId::flight_controls_cowl_flaps_open, CommandId::flight_controls_cowl_flaps_closed,
                         CommandId::flight_controls_cowl_flaps_open_2, CommandId::flight_controls_cowl_flaps_closed_2,
                         CommandId::engine_cowl_open_full, CommandId::engine_cowl_close_full}) {
        EXPECT_EQ(sim.handler_count(id), 0) << static_cast<int>(id);
    }
    // The record belongs to the fixture and can still be read after the handle is gone.
    EXPECT_TRUE(click().deleted);
}

// When both axes are mapped, engine 0 follows the common axis (0.3, not 0.8) and engine 1 follows
// its own (0.7, not 0.3). Engine 2 has no axis of its own and ignores the numbered ones. With no
// usable axis the handle stays at 0.
TEST_F(CowlFlapsTest, JoystickAxisPerEngine)
{
    struct Case {
        const char* what;
        unsigned engine;
        std::vector<std::pair<JoystickAxis, float>> mapped;
        float expected;
    };
    const std::vector<Case> cases{
        {"engine 1, common and second axis",
         1,
         {{JoystickAxis::cowl_flaps, 0.3f}, {JoystickAxis::cowl_flap_2, 0.7f}},
         0.7f},
        {"engine 0, common and first axis",
         0,
         {{JoystickAxis::cowl_flaps, 0.3f}, {JoystickAxis::cowl_flap_1, 0.8f}},
         0.3f},
        {"engine 0, first axis alone", 0, {{JoystickAxis::cowl_flap_1, 0.8f}}, 0.8f},
        {"engine 1, common axis alone", 1, {{JoystickAxis::cowl_flaps, 0.3f}}, 0.3f},
        {"engine 2, common axis", 2, {{JoystickAxis::cowl_flaps, 0.3f}, {JoystickAxis::cowl_flap_2, 0.7f}}, 0.3f},
        {"engine 2, only the engine axes",
         2,
         {{JoystickAxis::cowl_flap_1, 0.8f}, {JoystickAxis::cowl_flap_2, 0.7f}},
         0},
        {"no axis", 0, {}, 0},
    };
    for (const Case& c : cases) {
        FakeSimAdapter host;
        JoystickHelper joystick(host);
        for (const auto& axis : c.mapped) {
            const int index = joystick.joystickaxis_to_int(axis.first);
            host.set_value(DataId::joystick_joy_mapped_axis_avail, index, 1);
            host.set_value(DataId::joystick_joy_mapped_axis_value, index, axis.second);
        }
        // The axes are mapped before the handle exists, and a single update is enough to take over
        // their position.
        CowlFlapsSystem cowl(c.engine, host);
        cowl.update(0.1f);
        EXPECT_FLOAT_EQ(cowl.get_handle_ratio(), c.expected) << c.what;
    }
}

// An axis takes the handle when its value changes. Resting at 0.3, it leaves the 1.0 set by a
// command alone; moving to 0.6, it takes over again. Without this rule a mapped axis would undo
// each command at the next update.
TEST_F(CowlFlapsTest, AStillAxisLeavesTheHandleToTheCommands)
{
    map_axis(JoystickAxis::cowl_flaps, 0.3f);
    CowlFlapsSystem cowl(0, sim);
    cowl.update(0.1f);
    EXPECT_FLOAT_EQ(cowl.get_handle_ratio(), 0.3f);
    sim.fire(CommandId::engine_cowl_open_full, ISimAdapter::COMMAND_BEGIN);
    cowl.update(0.1f);
    EXPECT_FLOAT_EQ(cowl.get_handle_ratio(), 1.0f) << "the axis did not move";
    map_axis(JoystickAxis::cowl_flaps, 0.6f);
    cowl.update(0.1f);
    EXPECT_FLOAT_EQ(cowl.get_handle_ratio(), 0.6f);
}

TEST_F(CowlFlapsTest, HandleSurvivesTheStateAndSnapsAfterLoading)
{
    CowlFlapsSystem saved(0, sim);
    saved.set_handle_ratio(0.75f);
    DataContainer state;
    saved.save_state(state);
    EXPECT_FLOAT_EQ(state.get_float("system.engine[0].cowl.handle"), 0.75f);

    CowlFlapsSystem loaded(0, sim);
    loaded.update(0.1f);
    loaded.load_state(state);
    EXPECT_FLOAT_EQ(loaded.get_handle_ratio(), 0.75f);
    EXPECT_FLOAT_EQ(host_cowl(), 0.75f);
    // Loading counts as a move, so the snap waits its 0.3 s again. 0.75 is 7.5 tenths, which
    // rounds to 8.
    sim.advance_time(0.31);
    loaded.update(0.1f);
    EXPECT_FLOAT_EQ(loaded.get_handle_ratio(), 0.8f) << "halves round away from zero";
    EXPECT_FLOAT_EQ(host_cowl(), 0.8f);

    DataContainer edited;
    // An infinite position is refused: the handle keeps 0.8 and the log names the key.
    edited.set_float("system.engine[0].cowl.handle", std::numeric_limits<float>::infinity());
    loaded.load_state(edited);
    EXPECT_FLOAT_EQ(loaded.get_handle_ratio(), 0.8f);
    EXPECT_NE(logger.text().find("system.engine[0].cowl.handle"), std::string::npos);
}

TEST_F(CowlFlapsTest, AtLeastOneDetent)
{
    CowlFlapsSystem cowl(0, sim);
    // Zero detents are treated as one, leaving 0 and 1 as resting places. 0.4 therefore snaps to
    // 0, and the host never gets the result of a division by zero.
    cowl.set_detents_number(0);
    cowl.set_handle_ratio(0.4f);
    sim.advance_time(1.0);
    cowl.update(0.1f);
    EXPECT_FLOAT_EQ(cowl.get_handle_ratio(), 0.0f);
    EXPECT_TRUE(std::isfinite(host_cowl()));
    cowl.increase_handle_ratio();
    EXPECT_FLOAT_EQ(cowl.get_handle_ratio(), 1.0f) << "one detent is the whole travel";
}

TEST_F(CowlFlapsTest, NamedPerEngineRepairedButNeverWornAndPublishedWritable)
{
    CowlFlapsSystem cowl(1, sim);
    EXPECT_STREQ(cowl.id(), "system.engine[1].cowl");
    EXPECT_STREQ(cowl.name(), "Engine 1 Cowl Flaps");
    EXPECT_FALSE(cowl.is_running());
    EXPECT_EQ(cowl.get_engine_number(), 1u);

    // A status below 1 is needed to tell the two visitors apart: wear leaves 0.4 as it is, repair
    // brings it to 1.
    cowl.set_status(0.4f);
    WearOutVisitor wear(static_cast<WornoutLevel>(3));
    cowl.accept(wear);
    EXPECT_FLOAT_EQ(cowl.get_status(), 0.4f);
    SystemsRepairVisitor repair;
    cowl.accept(repair);
    EXPECT_FLOAT_EQ(cowl.get_status(), 1.0f);

    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    cowl.accept(publisher);
    const std::string name = std::string(InternalDataPublisher::PREFIX) + "engine/cowl/handle_ratio_1";
    // Stops the test if nothing was published under this name, because the last line calls what is
    // stored there.
    ASSERT_EQ(host.floats.count(name), 1u);
    EXPECT_EQ(host.writable.count(name), 1u);
    // The handle moves after publishing, so reading 0.35 shows that the published value is fetched
    // at the time of the call.
    cowl.set_handle_ratio(0.35f);
    EXPECT_FLOAT_EQ(host.floats[name](), 0.35f);
}
