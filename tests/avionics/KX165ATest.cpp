/*
 * Tests the KX165ANavCom radio, both its frequency arithmetic and the complete unit with its
 * modes, timers, display and saved channels. Most tests power the unit with a short run, operate
 * it with held commands and relative knob turns, and then read the host's values or the captured
 * drawing. Buttons take effect when an update sees them, so a press has to be followed by frames,
 * and how long it is held chooses between two actions. The com and nav halves each have a mode
 * number that decides what the same knobs and buttons do. Several tests add a second unit on the
 * same host to show that the two keep apart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PanelFixture.h"
#include "avionics/KX165AActiveStandbyComStrategy.h"
#include "avionics/KX165AActiveStandbyNavStrategy.h"
#include "avionics/KX165ANavCom.h"
#include "core/ISystemVisitor.h"

namespace ZYR::AvionicsTest {
namespace {

const DataId mComActive = DataId::cockpit2_radios_actuators_com1_frequency_hz_833;
const DataId mComStandby = DataId::cockpit2_radios_actuators_com1_standby_frequency_hz_833;
const DataId mNavActive = DataId::cockpit2_radios_actuators_nav1_frequency_hz;
const DataId mNavStandby = DataId::cockpit2_radios_actuators_nav1_standby_frequency_hz;
// From here on some values are host arrays, addressed by element. The CDI of unit 1 uses element 2
// and that of unit 2 element 3, while the bearing and radial modes of unit 1 read element 0.
const DataId mObs = DataId::cockpit2_radios_actuators_nav_obs_deg_mag_pilot;
const DataId mFlag = DataId::cockpit2_radios_indicators_nav_flag_from_to_pilot;
const DataId mDots = DataId::cockpit2_radios_indicators_nav_hdef_dots_pilot;
const DataId mBearing = DataId::cockpit2_radios_indicators_nav_bearing_deg_mag;
const DataId mFailure = DataId::operation_failures_rel_navcom1;
const CommandId mComFlip = CommandId::radios_com1_standy_flip;
const CommandId mNavFlip = CommandId::radios_nav1_standy_flip;
const CommandId mPower = CommandId::kx165a_1_command_1;
const CommandId mMode = CommandId::kx165a_1_command_4;
const CommandId mChan = CommandId::kx165a_1_command_5;

const char* const mDigits = "font/digital_red";
const char* const mLegends = "font/arial_red";
// Upper left corner of the panel. Drawing goes down with falling y: the background reaches from mY
// to mY - 132.
const int mX = 100;
const int mY = 400;

class KX165ATest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        sim.set_value(DataId::cockpit2_switches_avionics_power_on, 1);
        sim.set_value(DataId::cockpit_electrical_battery_on, 1);
        // Stands at a fixed level so that the gain of the power-up tone can be checked as a
        // number.
        sim.set_value(DataId::operation_sound_radio_volume_ratio, 0.6);
        sim.set_value(mComActive, 121500);
        sim.set_value(mComStandby, 118000);
        sim.set_value(mNavActive, 11030);
        sim.set_value(mNavStandby, 11290);
        unit.reset(new KX165ANavCom(sim, bus, 1, mX, mY, 1100, 130));
    }
    void run(float seconds, float dt = 0.05f)
    {
        // The margin of 1e-4 absorbs the rounding of the summed steps; without it a run could be
        // one frame too long and cross a time limit.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            unit->update(dt);
        }
    }
    // Holds a command for that long, with updates in between.
    void hold(CommandId id, float seconds)
    {
        sim.fire(id, ISimAdapter::COMMAND_BEGIN);
        // These frames are what the unit measures the press by. The tests use 0.2 to 1 s for a
        // short press and 2.2 s or more for a long one.
        run(seconds);
        sim.fire(id, ISimAdapter::COMMAND_END);
        // Lets the unit see the release, because actions of a short press come after it.
        run(0.1f);
    }
    // Writes one more or less than the current position, so the write differs from the stored
    // value and counts as a step.
    void turn_small_com(bool up) { unit->set_small_com_knob_value(unit->get_small_com_knob_value() + (up ? 1 : -1)); }
    void turn_large_com(bool up) { unit->set_large_com_knob_value(unit->get_large_com_knob_value() + (up ? 1 : -1)); }
    bool digits(const std::string& text, int x, int y, float alpha)
    {
        return wrote(mDigits, 38, 0.75f, text, x, y, alpha);
    }

    // Above unit so that it outlives it. Tests set value to cut and restore the supply.
    Ratio bus{1.0f};
    std::unique_ptr<KX165ANavCom> unit;
};

// Calls the strategy directly, without a unit. Frequencies are in kHz, and the MHz part and the
// part below it wrap separately.
TEST_F(KX165ATest, ComFrequencySteps)
{
    KX165AActiveStandbyComStrategy com(sim, 1);
    const struct {
        int from;
        int step;
        bool up;
        int to;
    } cases[] = {
        {118975, 25, true, 118000}, {136000, 1000, true, 118000}, {118000, 1000, false, 136000},
        {118040, 5, true, 118050},  {118090, 5, true, 118100},    {118015, 5, true, 118020},
        {118000, 5, false, 118990}, {118025, 5, false, 118020},   {118050, 5, false, 118040},
        {118010, 25, true, 118025}, {118000, 25, false, 118975},  {118500, 7, true, 118500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.up ? com.increase_frequency(c.from, c.step) : com.decrease_frequency(c.from, c.step), c.to)
            << c.from << (c.up ? " up " : " down ") << c.step;
    }
}

// Nav frequencies are in units of 10 kHz but the steps in kHz, so a step of 50 moves the number by
// 5 and 1000 moves it by 100. The MHz wrap between 108 and 117, again without a carry: 11095 up 50
// is 11000.
TEST_F(KX165ATest, NavFrequencySteps)
{
    KX165AActiveStandbyNavStrategy nav(sim, 1);
    EXPECT_EQ(nav.increase_frequency(11795, 1000), 10895);
    EXPECT_EQ(nav.decrease_frequency(10800, 50), 10895);
    EXPECT_EQ(nav.decrease_frequency(10830, 1000), 11730);
    EXPECT_EQ(nav.increase_frequency(11095, 50), 11000);
}

TEST_F(KX165ATest, VolumeSwitchesTheUnitAndTheHostRadio)
{
    const struct {
        float volume;
        float bus;
        // The host's power switch follows the volume knob alone, on from 0.05 upwards. The failure
        // value also follows the bus, so full volume without supply gives power 1 and failure 6.
        int power;
        int failure;
    } cases[] = {
        {0.04f, 1.0f, 0, 6}, {0.06f, 1.0f, 1, 0}, {0.05f, 1.0f, 1, 0}, {1.0f, 0.0f, 1, 6}, {0.0f, 0.0f, 0, 6},
    };
    for (const auto& c : cases) {
        unit->set_com_volume(c.volume);
        bus.value = c.bus;
        unit->update(0.05f);
        EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_com1_power), c.power) << c.volume;
        EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav1_power), c.power) << c.volume;
        EXPECT_EQ(sim.value(mFailure), c.failure) << c.volume << " bus " << c.bus;
    }

    const struct {
        float before;
        float after;
    } toggles[] = {{0.08f, 1.0f}, {0.5f, 0.0f}, {0.1f, 0.0f}, {0.0f, 1.0f}};
    for (const auto& t : toggles) {
        unit->set_com_volume(t.before);
        EXPECT_EQ(sim.fire(mPower, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
        EXPECT_EQ(sim.fire(mPower, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_HANDLED);
        EXPECT_FLOAT_EQ(unit->get_com_volume(), t.after) << t.before;
    }
}

TEST_F(KX165ATest, KnobStepsOncePerChangedWriteAndRestsAtZero)
{
    run(0.1f);
    // The second write repeats the stored position and is ignored, so one step of 5 is made and
    // not two.
    unit->set_small_com_knob_value(2);
    unit->set_small_com_knob_value(2);
    EXPECT_EQ(sim.value(mComStandby), 118005) << "pulled at construction: 8.33 kHz steps";
    unit->set_com_knob_pull(false);
    // From 2 to 7 is still a single step. It starts at 118005 and goes to the next multiple of 25.
    unit->set_small_com_knob_value(7);
    EXPECT_EQ(sim.value(mComStandby), 118025);
    unit->set_large_com_knob_value(0);
    EXPECT_EQ(sim.value(mComStandby), 136025);
    run(0.6f);
    EXPECT_EQ(unit->get_small_com_knob_value(), 0);
    EXPECT_EQ(unit->get_large_com_knob_value(), 0);

    unit->set_com_volume(0.0f);
    run(0.1f);
    unit->set_small_com_knob_value(3);
    EXPECT_EQ(sim.value(mComStandby), 136025) << "an unit that is off only stores the position";
    EXPECT_EQ(unit->get_small_com_knob_value(), 3);
}

// The unit waits for the release before it swaps, because until then the press may still become a
// long one that selects another mode.
TEST_F(KX165ATest, ComFlipFlopSwapsOnAShortPressAndSelectsActiveOnlyWhenHeld)
{
    run(0.1f);
    hold(mComFlip, 1.0f);
    EXPECT_EQ(sim.value(mComActive), 118000);
    EXPECT_EQ(sim.value(mComStandby), 121500);

    hold(mComFlip, 3.0f);
    // Mode 1 is active only; mode 0 is the normal display with active and standby.
    EXPECT_EQ(unit->get_com_mode(), 1);
    EXPECT_EQ(sim.value(mComActive), 118000) << "no swap after a long press";
    unit->set_com_knob_pull(false);
    turn_small_com(true);
    EXPECT_EQ(sim.value(mComActive), 118025) << "active only tunes the active frequency";
    sim.fire(mComFlip, ISimAdapter::COMMAND_BEGIN);
    // One run before the release shows that this mode is left at the press, unlike the swap.
    run(0.1f);
    EXPECT_EQ(unit->get_com_mode(), 0) << "back at the press";
    sim.fire(mComFlip, ISimAdapter::COMMAND_END);
}

TEST_F(KX165ATest, FlipFlopCommandPhasesAndHiddenUnit)
{
    EXPECT_EQ(sim.fire(mComFlip, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_FLOAT_EQ(unit->get_com_swap_button_press_ratio(), 1.0f);
    // A frame has to see the button down. Without it the ratio would stay at 1 after the release.
    unit->update(0.05f);
    EXPECT_EQ(sim.fire(mComFlip, ISimAdapter::COMMAND_CONTINUE), ISimAdapter::COMMAND_HANDLED);
    EXPECT_EQ(sim.fire(mComFlip, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_HANDLED);
    EXPECT_FLOAT_EQ(unit->get_com_swap_button_press_ratio(), 0.0f);

    unit->set_visible(false);
    // Hiding the unit hands over to the host's own radio at once, without an update: it is left
    // switched on and free of failure.
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_com1_power), 1.0);
    EXPECT_EQ(sim.value(mFailure), 0.0);
    // Every phase must pass through, as the host would otherwise get a press without its release
    // or the reverse.
    for (CommandId id : {mComFlip, mNavFlip}) {
        for (auto phase : {ISimAdapter::COMMAND_BEGIN, ISimAdapter::COMMAND_CONTINUE, ISimAdapter::COMMAND_END}) {
            EXPECT_EQ(sim.fire(id, phase), ISimAdapter::COMMAND_CONTINUE_HOST);
        }
    }
    EXPECT_FLOAT_EQ(unit->get_nav_swap_button_press_ratio(), 0.0f);
    sim.set_value(DataId::cockpit2_radios_actuators_hsi_source_select_pilot, 2);
    unit->set_visible(true);
    // Showing the unit again sets the source back to 0, whatever was selected meanwhile.
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_hsi_source_select_pilot), 0.0);
}

// Both units register on one host, so each needs its own command ids, names and descriptions. A
// command of unit 2 must leave unit 1 untouched.
TEST_F(KX165ATest, OwnCommandsArePublishedPerUnit)
{
    KX165ANavCom second(sim, bus, 2, 0, 0, 1100, 130);
    EXPECT_EQ(sim.published_name(CommandId::kx165a_1_command_2),
              "tavermond/zyr/avionics/bendix_kx165a/toggle_small_com1_knob");
    EXPECT_EQ(sim.published_description(CommandId::kx165a_2_command_9), "Turn the nav small knob down radio 2");
    EXPECT_EQ(sim.published_name(CommandId::kx165a_2_command_4),
              "tavermond/zyr/avionics/bendix_kx165a/change_radio2_mode");
    EXPECT_EQ(sim.fire(CommandId::kx165a_2_command_3, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_TRUE(second.get_nav_knob_pull());
    EXPECT_FALSE(unit->get_nav_knob_pull());
}

TEST_F(KX165ATest, ProgramAndRecallAChannel)
{
    run(0.1f);
    // Longer than 2 s, which opens programming (mode 3) instead of channel recall (mode 2).
    hold(mChan, 2.2f);
    EXPECT_EQ(unit->get_com_mode(), 3);
    hold(mComFlip, 0.2f); // from choosing to editing channel 1
    unit->set_com_knob_pull(false);
    // The channel is empty at first, so the first step up puts it at the bottom of the band,
    // 118000. One large and one small step then make 119025.
    turn_small_com(true);
    EXPECT_EQ(unit->get_channels()[0], 118000);
    turn_large_com(true);
    turn_small_com(true);
    EXPECT_EQ(unit->get_channels()[0], 119025);
    EXPECT_EQ(sim.value(mComStandby), 118000) << "programming writes nothing to the host";
    hold(mChan, 0.2f);
    EXPECT_EQ(unit->get_com_mode(), 0);

    hold(mChan, 0.2f);
    EXPECT_EQ(unit->get_com_mode(), 2);
    // The chosen channel goes to the standby frequency after 5 s without a turn. Together with the
    // frames in hold, 4.6 s have passed here and 5.2 s after the next run.
    run(4.5f);
    EXPECT_EQ(sim.value(mComStandby), 118000);
    run(0.6f);
    EXPECT_EQ(sim.value(mComStandby), 119025);
    EXPECT_EQ(unit->get_com_mode(), 0);
}

TEST_F(KX165ATest, ProgramModeEditsWrapAndEmptyTheChannel)
{
    run(0.1f);
    hold(mChan, 2.2f);
    turn_small_com(false); // choosing: from channel 1 to 32
    hold(mComFlip, 0.2f);
    const struct {
        bool pulled;
        bool up;
        int expected;
    } steps[] = {
        {true, false, 136990},  {true, true, 136000}, {false, true, 136025},  {false, false, 136000},
        {false, false, 136975}, {false, true, -1},    {false, false, 136975}, {true, false, 136970},
    };
    for (const auto& s : steps) {
        unit->set_com_knob_pull(s.pulled);
        turn_small_com(s.up);
        EXPECT_EQ(unit->get_channels()[31], s.expected);
    }
    const struct {
        bool up;
        int expected;
    } large[] = {{true, -1}, {true, 118000}, {false, -1}, {false, 136000}, {false, 135000}};
    for (const auto& l : large) {
        turn_large_com(l.up);
        EXPECT_EQ(unit->get_channels()[31], l.expected);
    }
    hold(mComFlip, 0.2f);
    // While choosing, a turn selects a channel and edits none: from 32 it wraps to 1, and both
    // entries keep their values.
    turn_small_com(true);
    EXPECT_EQ(unit->get_channels()[31], 135000) << "choosing again: channel 1";
    EXPECT_EQ(unit->get_channels()[0], -1);
}

TEST_F(KX165ATest, ChannelModeWithAnEmptyTableReturnsWithoutWriting)
{
    run(0.1f);
    hold(mChan, 0.2f);
    ASSERT_EQ(unit->get_com_mode(), 2);
    run(2.0f);
    render(2);
    EXPECT_TRUE(wrote(mDigits, 38, 0.75f, " -- -", mX + 305, mY - 5, -1.0f));
    EXPECT_TRUE(wrote(mDigits, 38, 0.75f, " 1", mX + 385, mY - 70, -1.0f));
    // Completes the 5 s after which a filled channel would have been written.
    run(3.0f);
    EXPECT_EQ(unit->get_com_mode(), 0);
    // Values set by the test do not count as writes, as SetUp has set this one already; a count of
    // 0 means that the unit itself wrote nothing.
    EXPECT_EQ(sim.write_count(mComStandby), 0);
}

// Short presses of MODE skip mode 1, active only, which is reached by holding the nav flip button.
TEST_F(KX165ATest, NavModesCycleWithMode)
{
    run(0.1f);
    const int expected[] = {2, 3, 4, 5, 0};
    for (int mode : expected) {
        hold(mMode, 0.2f);
        EXPECT_EQ(unit->get_nav_mode(), mode);
    }
    hold(mNavFlip, 3.0f);
    EXPECT_EQ(unit->get_nav_mode(), 1);
    EXPECT_EQ(sim.value(mNavActive), 11030) << "held: no swap";
    sim.fire(mMode, ISimAdapter::COMMAND_BEGIN);
    run(0.1f);
    EXPECT_EQ(unit->get_nav_mode(), 2) << "active only leaves at the press";
    // Held past the 2 s that would centre the needle in the CDI. A press that has already changed
    // the mode is used up: neither holding nor releasing it does anything more.
    run(2.5f);
    EXPECT_EQ(unit->get_nav_mode(), 2) << "the CDI ignores the press that brought it";
    sim.fire(mMode, ISimAdapter::COMMAND_END);
    run(0.1f);
    EXPECT_EQ(unit->get_nav_mode(), 2);
}

TEST_F(KX165ATest, CdiObsWrapsAndNeedleColumns)
{
    run(0.1f);
    hold(mMode, 0.2f);
    ASSERT_EQ(unit->get_nav_mode(), 2);
    unit->set_nav_knob_pull(true);
    run(0.1f);
    // The course wraps in both directions: 360 plus one degree is written as 1, and 0 less one as
    // 359.
    sim.set_value(mObs, 2, 360.0);
    unit->set_small_nav_knob_value(unit->get_small_nav_knob_value() + 1);
    EXPECT_FLOAT_EQ(sim.value(mObs, 2), 1.0);
    sim.set_value(mObs, 2, 0.0);
    unit->set_large_nav_knob_value(unit->get_large_nav_knob_value() - 1);
    EXPECT_FLOAT_EQ(sim.value(mObs, 2), 359.0);

    sim.set_value(mFlag, 2, 1);
    const struct {
        float dots;
        // Single frames catch the needle just after it moved, with column 15 still lit beside the
        // new one. 40 frames are 2 s, enough for the old column to go out.
        int frames;
        std::vector<int> lit; // columns of rows 1 and 3
    } cases[] = {
        {0.0f, 40, {15}}, {10.0f, 1, {15, 30}}, {-10.0f, 1, {1, 15}}, {2.5f, 40, {30}}, {5.0f, 40, {}},
    };
    for (const auto& c : cases) {
        sim.set_value(mDots, 2, c.dots);
        run(0.05f * c.frames);
        render(2);
        std::vector<int> lit;
        for (const DrawnRect& r : rects) {
            // Upper vertical bars: from y - 81 to y - 102.
            if (r.y1 == mY - 81 && r.y2 == mY - 102) {
                // Turns the left edge of a bar back into its column, 14 wide and counted from mX +
                // 619. A bar at x = 929 is column 15.
                lit.push_back((r.x1 - mX - 619) / 14);
            }
        }
        // Sorted on both sides, because the order in which the bars are drawn does not matter.
        std::sort(lit.begin(), lit.end());
        std::vector<int> expected = c.lit;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(lit, expected) << c.dots;
    }
}

TEST_F(KX165ATest, CdiFlagLocalizerAndCentring)
{
    // Long enough for the power-up to finish, so that the texts can be compared at full
    // brightness, alpha 1.
    run(6.0f);
    hold(mMode, 0.2f);
    sim.set_value(mFlag, 2, 0);
    sim.set_value(mObs, 2, 5.0);
    run(0.1f);
    render(2);
    // The flag is made of the CDI's own bars, so it is looked for as a rectangle and not as text.
    EXPECT_TRUE(has_rect(mX + 619 + 14 * 2 + 5, mY - 81, mX + 619 + 14 * 2 + 14, mY - 85)) << "F's top bar";
    EXPECT_TRUE(digits("  005", mX + 845, mY - 5, 1.0f)) << "the course stays without a signal";

    sim.set_value(DataId::cockpit2_radios_indicators_nav_type, 2, 8);
    sim.set_value(mFlag, 2, 1);
    run(0.1f);
    render(2);
    EXPECT_TRUE(wrote(mLegends, -1, 0.3f, ">", mX + 815, mY - 88, 1.0f));
    EXPECT_TRUE(wrote(mLegends, -1, 0.3f, "<", mX + 835, mY - 88, 1.0f));
    EXPECT_FALSE(wrote(mLegends, -1, 0.3f, "^", mX + 825, mY - 73, 1.0f));
    // LOC takes the place of the course, in the same cells, which is why the course must be gone.
    EXPECT_TRUE(digits("  LOC", mX + 845, mY - 5, 1.0f));
    EXPECT_FALSE(digits("  005", mX + 845, mY - 5, 1.0f));

    sim.set_value(DataId::cockpit2_radios_indicators_nav_type, 2, 3);
    sim.set_value(mBearing, 2, 123.4);
    sim.fire(mMode, ISimAdapter::COMMAND_BEGIN);
    // More than 2 s in the CDI copies the bearing into the course, unrounded. After the release
    // the display is in mode 3.
    run(2.2f);
    EXPECT_FLOAT_EQ(sim.value(mObs, 2), 123.4f) << "held MODE centres the needle";
    sim.fire(mMode, ISimAdapter::COMMAND_END);
    run(0.1f);
    EXPECT_EQ(unit->get_nav_mode(), 3);
}

// Start values differ by element, so a write to a wrong one shows. Units 1 and 2 may change only
// elements 2 and 3.
TEST_F(KX165ATest, WritesOnlyItsOwnArrayElements)
{
    KX165ANavCom second(sim, bus, 2, 0, 0, 1100, 130);
    for (int e = 0; e < 4; ++e) {
        sim.set_value(mObs, e, 100.0 + e);
        sim.set_value(DataId::cockpit2_radios_actuators_nav_frequency_hz, e, 1.0);
        sim.set_value(mFlag, e, 1);
    }
    sim.set_value(DataId::cockpit2_radios_actuators_nav2_frequency_hz, 11150);
    const struct {
        KX165ANavCom* unit;
        CommandId mode;
    } units[] = {{unit.get(), mMode}, {&second, CommandId::kx165a_2_command_4}};
    for (const auto& u : units) {
        const auto frames = [&u](int count) {
            for (int i = 0; i < count; ++i) {
                u.unit->update(0.05f);
            }
        };
        // Frames before the press power the unit, those after it let the press be seen, and those
        // after the release change the mode. The other unit gets no frames from this loop.
        frames(2);
        sim.fire(u.mode, ISimAdapter::COMMAND_BEGIN);
        frames(2);
        sim.fire(u.mode, ISimAdapter::COMMAND_END);
        frames(2);
        ASSERT_EQ(u.unit->get_nav_mode(), 2);
        u.unit->set_nav_knob_pull(true);
        frames(1);
        u.unit->set_small_nav_knob_value(u.unit->get_small_nav_knob_value() + 1);
        frames(1);
    }
    EXPECT_EQ(sim.value(mObs, 0), 100.0);
    EXPECT_EQ(sim.value(mObs, 1), 101.0);
    // One knob step each: 102 became 103 for unit 1, and 103 became 104 for unit 2. The
    // frequencies below are copies of each unit's own nav frequency.
    EXPECT_EQ(sim.value(mObs, 2), 103.0);
    EXPECT_EQ(sim.value(mObs, 3), 104.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav_frequency_hz, 0), 1.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav_frequency_hz, 1), 1.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav_frequency_hz, 2), 11030.0);
    EXPECT_EQ(sim.value(DataId::cockpit2_radios_actuators_nav_frequency_hz, 3), 11150.0);
}

TEST_F(KX165ATest, BearingAndRadial)
{
    run(6.0f);
    hold(mMode, 0.2f);
    hold(mMode, 0.2f);
    ASSERT_EQ(unit->get_nav_mode(), 3);
    const struct {
        int flag;
        double bearing;
        const char* to;
        const char* from;
    } cases[] = {{1, 180.0, "  180", "  360"},
                 {1, 270.0, "  270", "  090"},
                 {1, 0.2, "  000", "  180"},
                 {0, 90.0, "  ---", "  ---"}};
    for (const auto& c : cases) {
        sim.set_value(mFlag, 0, c.flag);
        sim.set_value(mBearing, 0, c.bearing);
        unit->update(0.05f);
        render(2);
        EXPECT_TRUE(digits(c.to, mX + 845, mY - 5, 1.0f)) << c.to;
        EXPECT_TRUE(wrote(mLegends, -1, 0.3f, "TO", mX + 1100 - 96, mY - 5, 1.0f));
    }
    hold(mMode, 0.2f);
    ASSERT_EQ(unit->get_nav_mode(), 4);
    for (const auto& c : cases) {
        sim.set_value(mFlag, 0, c.flag);
        sim.set_value(mBearing, 0, c.bearing);
        unit->update(0.05f);
        render(2);
        EXPECT_TRUE(digits(c.from, mX + 845, mY - 5, 1.0f)) << c.from;
        EXPECT_TRUE(wrote(mLegends, -1, 0.3f, "FR", mX + 1100 - 95, mY - 35, 1.0f));
    }
}

TEST_F(KX165ATest, TimerCountsDownFromASetTimeThenFlashes)
{
    run(0.1f);
    for (int i = 0; i < 4; ++i) {
        hold(mMode, 0.2f);
    }
    ASSERT_EQ(unit->get_nav_mode(), 5);
    // Over 2 s in timer mode starts the setting of a time; the short press further down starts the
    // count-down.
    hold(mNavFlip, 2.2f);
    // The count-up time stays when setting starts: dial it down to 0 first.
    unit->set_large_nav_knob_value(unit->get_large_nav_knob_value() - 1);
    unit->set_large_nav_knob_value(unit->get_large_nav_knob_value() + 1);
    unit->set_large_nav_knob_value(unit->get_large_nav_knob_value() + 1);
    // Two large steps up and three small ones make 2:30, or 150 s. After 89 s there are 61 s left,
    // shown as 1:01.
    for (int i = 0; i < 3; ++i) {
        unit->set_small_nav_knob_value(unit->get_small_nav_knob_value() + 1);
    }
    hold(mNavFlip, 0.2f);
    run(89.0f, 0.5f);
    render(2);
    EXPECT_TRUE(digits(" 1:01", mX + 845, mY - 5, 1.0f));
    run(2.0f, 0.5f);
    render(2);
    EXPECT_TRUE(digits("  :59", mX + 845, mY - 5, 1.0f));
    // Brings the count-down to about 150.6 s, just past its end.
    run(59.5f, 0.5f);
    // Expired: counting up from 0 and flashing with the blink level.
    int lit = 0;
    int dark = 0;
    for (int i = 0; i < 20; ++i) {
        run(0.1f);
        render(2);
        (glyphs(mDigits).size() > 20 ? lit : dark) += 1;
    }
    EXPECT_GT(lit, 0);
    EXPECT_GT(dark, 0);
    // With the 2 s of the loop above this passes the 15 s of flashing, so each of the next frames
    // has to be lit.
    run(14.0f);
    for (int i = 0; i < 20; ++i) {
        run(0.1f);
        render(2);
        EXPECT_GT(glyphs(mDigits).size(), 20u) << "steady after 15 s";
    }
    // 168.6 s have run since the start. Less the 150 s that were set, 18.6 s remain, shown as 19.
    EXPECT_TRUE(digits("  :19", mX + 845, mY - 5, 1.0f)) << "counting up from the end of the count-down";
}

TEST_F(KX165ATest, ToneSoundsTwoSecondsAfterPowerUpAndAgainAfterALoss)
{
    run(1.9f);
    EXPECT_EQ(sounds.last("bendix/2000_hz_tone.wav").plays, 0);
    run(0.2f);
    EXPECT_EQ(sounds.last("bendix/2000_hz_tone.wav").plays, 1);
    EXPECT_FLOAT_EQ(sounds.last("bendix/2000_hz_tone.wav").gain, 0.3f);
    bus.value = 0.0f;
    // A single frame without supply is enough to start the 2 s over.
    unit->update(0.05f);
    bus.value = 1.0f;
    run(2.1f);
    EXPECT_EQ(sounds.last("bendix/2000_hz_tone.wav").plays, 2);

    sim.set_value(DataId::graphics_view_view_is_external, 1);
    unit->set_com_volume(0.0f);
    unit->update(0.05f);
    unit->set_com_volume(1.0f);
    run(2.5f);
    sim.fire(mMode, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(sounds.last("bendix/2000_hz_tone.wav").plays, 2) << "skipped outside";
    EXPECT_EQ(sounds.last("bendix/click_1.wav").plays, 0) << "clicks are heard inside only";
    // Going inside between press and release separates the two clicks: the press was silent, the
    // release is heard.
    sim.set_value(DataId::graphics_view_view_is_external, 0);
    sim.fire(mMode, ISimAdapter::COMMAND_END);
    EXPECT_EQ(sounds.last("bendix/click_2.wav").plays, 1);
}

TEST_F(KX165ATest, ChannelTableSaveAndLoad)
{
    run(0.1f);
    unit->save_state(state);
    // Empty channels are left out of the saved state, so a missing key and an empty channel mean
    // the same on loading.
    EXPECT_FALSE(state.has_key("system.avionics.kx165a[1].freq[0]"));
    EXPECT_TRUE(state.has_key("system.avionics.kx165a[1].833pulled"));
    EXPECT_TRUE(state.has_key("system.avionics.navcom1.status"));

    DataContainer saved;
    saved.set_int("system.avionics.kx165a[1].freq[0]", 121500);
    // Just outside the band on both sides: entries below 118000 or above 136990 are loaded as
    // empty, and these two are reported in the log with their key. Channel 32, at 136990, is still
    // accepted.
    saved.set_int("system.avionics.kx165a[1].freq[1]", 99000);
    saved.set_int("system.avionics.kx165a[1].freq[2]", 137000);
    saved.set_int("system.avionics.kx165a[1].freq[3]", -7);
    saved.set_int("system.avionics.kx165a[1].freq[31]", 136990);
    saved.set_float("system.avionics.kx165a[1].comvolume", 0.4f);
    saved.set_bool("system.avionics.kx165a[1].obspulled", true);
    unit->load_state(saved);
    const auto& channels = unit->get_channels();
    EXPECT_EQ(channels[0], 121500);
    EXPECT_EQ(channels[1], -1);
    EXPECT_EQ(channels[2], -1);
    EXPECT_EQ(channels[3], -1);
    EXPECT_EQ(channels[31], 136990);
    EXPECT_FLOAT_EQ(unit->get_com_volume(), 0.4f);
    EXPECT_TRUE(unit->get_nav_knob_pull());
    EXPECT_TRUE(logger.contains("freq[1]"));
    EXPECT_TRUE(logger.contains("freq[2]"));

    // A fresh container, so that keys of rejected entries could come only from the unit and not
    // from the data it was given.
    DataContainer again;
    unit->save_state(again);
    EXPECT_EQ(again.get_int("system.avionics.kx165a[1].freq[0]"), 121500);
    EXPECT_FALSE(again.has_key("system.avionics.kx165a[1].freq[1]"));
    EXPECT_FALSE(again.has_key("system.avionics.kx165a[1].freq[3]"));
}

TEST_F(KX165ATest, DisplayPassesAndPowerUpOrder)
{
    unit->set_com_volume(0.0f);
    run(0.5f);
    render(1);
    // Guards the access to states[0] in the next line.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0], (std::vector<int>{0, 0, 0, 0, 1, 0, 1}));
    EXPECT_TRUE(has_rect(mX, mY, mX + 1100, mY - 132)) << "the background";
    EXPECT_TRUE(digits("188.888", mX + 25, mY - 5, 0.12f));
    EXPECT_TRUE(wrote(mLegends, -1, 0.3f, "T", mX + 275, mY - 12, 0.12f));
    render(2);
    EXPECT_TRUE(rects.empty());
    EXPECT_EQ(glyph_count(), 0) << "a dark unit lights nothing";
    EXPECT_TRUE(states.empty()) << "nor sets a graphics state for it";

    unit->set_com_volume(1.0f);
    const struct {
        // Seconds since the volume was turned up. The separator lights first, then the nav half,
        // then the com half, and each time lies between two of these stages.
        float at;
        bool separator;
        bool nav;
        bool com;
    } steps[] = {{0.4f, false, false, false},
                 {0.8f, true, false, false},
                 {1.5f, true, true, false},
                 {2.5f, true, true, true}};
    float now = 0.0f;
    for (const auto& s : steps) {
        // Runs just the difference to the step before, as the unit's power-up clock keeps going
        // through the loop.
        run(s.at - now);
        now = s.at;
        render(2);
        EXPECT_EQ(has_rect(mX + 548, mY - 10, mX + 552, mY - 120), s.separator) << s.at;
        EXPECT_EQ(wrote(mDigits, 38, 0.75f, "110.30", mX + 595, mY - 5, -1.0f), s.nav) << s.at;
        EXPECT_EQ(wrote(mDigits, 38, 0.75f, "121.500", mX + 25, mY - 5, -1.0f), s.com) << s.at;
        EXPECT_EQ(wrote(mDigits, 38, 0.75f, "118.000", mX + 305, mY - 5, -1.0f), s.com) << s.at;
    }

    unit->set_visible(false);
    render(1);
    EXPECT_TRUE(rects.empty());
    render(2);
    EXPECT_EQ(glyph_count(), 0);
}

// Both command phases arrive before an update could see the button down. The unit has to remember
// the press, act on it in the next frame and only then let the button come up.
TEST_F(KX165ATest, AButtonPressedAndReleasedBetweenFramesIsNotLost)
{
    run(0.1f);
    sim.fire(mComFlip, ISimAdapter::COMMAND_BEGIN);
    sim.fire(mComFlip, ISimAdapter::COMMAND_END);
    EXPECT_FLOAT_EQ(unit->get_com_swap_button_press_ratio(), 1.0f) << "down until a frame has seen it";
    run(0.1f);
    EXPECT_FLOAT_EQ(unit->get_com_swap_button_press_ratio(), 0.0f);
    EXPECT_EQ(sim.value(mComActive), 118000);
    EXPECT_EQ(sim.value(mComStandby), 121500);

    sim.fire(mMode, ISimAdapter::COMMAND_BEGIN);
    sim.fire(mMode, ISimAdapter::COMMAND_END);
    run(0.1f);
    EXPECT_EQ(unit->get_nav_mode(), 2);
    // One click for each of the two releases, played with the command and not held back until the
    // frame that acts on it.
    EXPECT_EQ(sounds.last("bendix/click_2.wav").plays, 2) << "the release click at the release";
}

} // namespace
} // namespace ZYR::AvionicsTest
