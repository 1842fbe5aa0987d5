/*
 * Drives a KFC225Autopilot against a simulated host and checks what it does to host data, sounds
 * and drawn glyphs. Each test gets a freshly built unit from the fixture, writes host values or
 * fires commands into sim, advances the unit with update, and then reads the outcome back from
 * sim, sounds or the graphics recorded by draw_pass. The unit's clock moves through update, so the
 * number and length of frames decide which state it is in. The self-test lasts until 9 s of
 * powered frames have passed, and tests of later behaviour have to run that long first.
 */
#include <gtest/gtest.h>

#include "GlyphFixture.h"
#include "avionics/KFC225Autopilot.h"

namespace ZYR::AvionicsTest {
namespace {

using Phase = ISimAdapter::CommandPhase;
const Phase BEGIN = ISimAdapter::COMMAND_BEGIN;
const Phase END = ISimAdapter::COMMAND_END;
const auto CONSUMED = ISimAdapter::COMMAND_HANDLED;
const auto PASSED_ON = ISimAdapter::COMMAND_CONTINUE_HOST;

const int X = 50, Y = 400, W = 700, H = 130;

class KFC225AutopilotTest : public GlyphFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the unit hooks its command handlers into sim while it is
        // being built: a button fired before any update is already consumed.
        GlyphFixture::SetUp();
        unit = std::make_unique<KFC225Autopilot>(sim, power, X, Y, W, H);
    }
    void TearDown() override
    {
        // The unit must go before the base tears down, since destroying it takes its handlers and
        // draw callbacks out of sim and graphics. A test may have reset it already; resetting an
        // empty unique_ptr does nothing.
        unit.reset();
        GlyphFixture::TearDown();
    }
    // Frames of a quarter second, exact in binary.
    void run(float seconds)
    {
        // The loop stops 1e-4 short of the target so that a rounded sum cannot add a frame.
        // run(8.75f) makes 35 updates and run(0.0f) makes none.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.25f) {
            unit->update(0.25f);
        }
    }
    // Both values are needed for pitch mode: setting either one back to 0 ends it. The unit still
    // reports no pitch mode until its self-test is over.
    void hold_pitch()
    {
        sim.set_value(DataId::cockpit2_autopilot_servos_on, 1);
        sim.set_value(DataId::cockpit2_autopilot_flight_director_mode, 2);
    }
    float pitch() const { return static_cast<float>(sim.value(DataId::cockpit2_autopilot_sync_hold_pitch_deg)); }
    float selected() const { return static_cast<float>(sim.value(DataId::cockpit_autopilot_altitude)); }

    // Tests change value directly and the unit notices at its next update. Declared before unit,
    // so it is destroyed after it.
    Ratio power{1.0f};
    std::unique_ptr<KFC225Autopilot> unit;
};

// Runs all twelve buttons through four states of one unit. The order of the states matters,
// because click counts add up and the first state exists only until the first update.
TEST_F(KFC225AutopilotTest, ButtonsMoveTheirRatiosClickInsideAndReachTheHostOnlyWithPower)
{
    using Getter = float (KFC225Autopilot::*)() const;
    // Pairs each command with the getter of the button it should move, so that a crossed wire
    // between two buttons shows up as a wrong ratio.
    const struct {
        CommandId id;
        Getter ratio;
    } buttons[] = {
        {CommandId::autopilot_servos_toggle, &KFC225Autopilot::get_ap_button_press_ratio},
        {CommandId::systems_yaw_damper_toggle, &KFC225Autopilot::get_yd_button_press_ratio},
        {CommandId::autopilot_fdir_toggle, &KFC225Autopilot::get_fd_button_press_ratio},
        {CommandId::autopilot_heading, &KFC225Autopilot::get_hdg_button_press_ratio},
        {CommandId::autopilot_nav, &KFC225Autopilot::get_nav_button_press_ratio},
        {CommandId::autopilot_approach, &KFC225Autopilot::get_apr_button_press_ratio},
        {CommandId::autopilot_back_course, &KFC225Autopilot::get_rev_button_press_ratio},
        {CommandId::autopilot_altitude_hold, &KFC225Autopilot::get_alt_button_press_ratio},
        {CommandId::autopilot_vertical_speed, &KFC225Autopilot::get_vs_button_press_ratio},
        {CommandId::autopilot_altitude_arm, &KFC225Autopilot::get_arm_button_press_ratio},
        {CommandId::autopilot_vertical_speed_up, &KFC225Autopilot::get_vsi_up_button_press_ratio},
        {CommandId::autopilot_vertical_speed_down, &KFC225Autopilot::get_vsi_down_button_press_ratio},
    };
    // Unpowered before the first update, then powered, then failed, then seen from outside.
    const struct {
        const char* state;
        ISimAdapter::CommandResult result;
        // Running total of plays for each click sound, not the plays of this state. Twelve buttons
        // add 12 when powered and 12 more when failed; the outside state adds nothing and stays at
        // 24.
        int clicks;
    } states[] = {
        {"unpowered, no sounds yet", CONSUMED, 0},
        {"powered", PASSED_ON, 12},
        {"failed", CONSUMED, 24},
        {"outside", PASSED_ON, 24},
    };
    CoreTest::FixedFailure failure("broken");
    set_damages(true);
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        // Compares the text through std::string, as comparing two const char pointers would
        // compare addresses. The first state has no branch: power is already 1, but without an
        // update the unit has not seen it.
        if (std::string(s.state) == "powered") {
            unit->update(0.1f);
        } else if (std::string(s.state) == "failed") {
            unit->add_failure(failure);
            // Set after the failure was handed over, so the unit has to look at this same object
            // during the update rather than at its state when added.
            failure.failing = true;
            unit->update(0.1f);
        } else if (std::string(s.state) == "outside") {
            // The failure has to stop before the overhaul and the update, otherwise the unit would
            // still be failed and the external view would not be the thing under test.
            failure.failing = false;
            unit->overhaul();
            unit->update(0.1f);
            sim.set_value(DataId::graphics_view_view_is_external, 1);
        }
        for (const auto& b : buttons) {
            EXPECT_EQ(sim.fire(b.id, BEGIN), s.result) << static_cast<int>(b.id);
            // A unique_ptr has no ->* operator, hence the raw pointer, and the outer parentheses
            // are needed because a call binds tighter than ->*. The ratio is at 1 straight after
            // the press, without an update, in all four states.
            EXPECT_EQ((unit.get()->*b.ratio)(), 1.0f) << static_cast<int>(b.id);
            EXPECT_EQ(sim.fire(b.id, END), s.result);
            EXPECT_EQ((unit.get()->*b.ratio)(), 0.0f);
        }
        EXPECT_EQ(sounds.last("bendix/click_1.wav").plays, s.clicks);
        EXPECT_EQ(sounds.last("bendix/click_2.wav").plays, s.clicks);
    }
    EXPECT_EQ(sounds.last("bendix/click_1.wav").equalizer, EQUALIZER_INTERNAL);

    // Destroyed by hand so that the clean-up can be checked while sim and graphics still exist.
    unit.reset();
    EXPECT_EQ(sim.handler_count(CommandId::autopilot_servos_toggle), 0);
    EXPECT_EQ(graphics.live_callbacks(), 0);
}

// The same button has two meanings: outside pitch mode the press goes on to the host, in pitch
// mode the unit consumes it and moves the pitch reference by half a degree.
TEST_F(KFC225AutopilotTest, VerticalSpeedButtonsTrimThePitchOnlyAfterTheSelfTest)
{
    hold_pitch();
    sim.set_value(DataId::cockpit2_autopilot_sync_hold_pitch_deg, 3.0);
    // 35 frames, one short of the end of the self-test. The next quarter second brings the total
    // to 9 s.
    run(8.75f);
    EXPECT_FALSE(unit->is_pitch_mode());
    EXPECT_EQ(sim.fire(CommandId::autopilot_vertical_speed_up, BEGIN), PASSED_ON);
    sim.fire(CommandId::autopilot_vertical_speed_up, END);
    EXPECT_EQ(pitch(), 3.0f);

    run(0.25f);
    ASSERT_TRUE(unit->is_pitch_mode());
    EXPECT_EQ(sim.fire(CommandId::autopilot_vertical_speed_up, BEGIN), CONSUMED);
    // The step happens at the press, before the release: 3.0 becomes 3.5. The two presses down
    // that follow give 2.5.
    EXPECT_EQ(pitch(), 3.5f);
    sim.fire(CommandId::autopilot_vertical_speed_up, END);
    sim.press(CommandId::autopilot_vertical_speed_down, 0);
    sim.press(CommandId::autopilot_vertical_speed_down, 0);
    EXPECT_EQ(pitch(), 2.5f);

    // Any of the modes that hold an altitude or a path ends pitch mode.
    const struct {
        DataId id;
        double value;
    } ends[] = {
        {DataId::cockpit2_autopilot_glideslope_status, 2},    {DataId::cockpit2_autopilot_altitude_hold_status, 2},
        {DataId::cockpit2_autopilot_altitude_mode, 4},        {DataId::cockpit2_autopilot_servos_on, 0},
        {DataId::cockpit2_autopilot_flight_director_mode, 0},
    };
    for (const auto& e : ends) {
        // Each value is put back before the next is tried, so every entry has to end pitch mode by
        // itself. No update runs in between, so the answer follows the host data at the moment of
        // the call.
        const double before = sim.value(e.id);
        sim.set_value(e.id, e.value);
        EXPECT_FALSE(unit->is_pitch_mode()) << static_cast<int>(e.id);
        sim.set_value(e.id, before);
        EXPECT_TRUE(unit->is_pitch_mode());
    }
}

// A knob write counts as a step when it differs from the stored position, and the knob returns to
// 0 after a short rest. The waits between the writes decide which of the two applies.
TEST_F(KFC225AutopilotTest, AltitudeKnobsStepOncePerDetent)
{
    sim.set_value(DataId::cockpit_autopilot_altitude, 3000);
    unit->update(0.1f);
    const struct {
        bool large;
        int value;
        float wait;
        float selected;
    } steps[] = {
        {true, 1, 0.25f, 4000},  {true, 1, 0.75f, 4000},  {true, 1, 0.25f, 5000},  {true, -1, 0.75f, 4000},
        {false, 1, 0.75f, 4100}, {false, -1, 0.0f, 4000}, {false, -2, 0.0f, 3900},
    };
    for (const auto& s : steps) {
        if (s.large) {
            unit->set_large_knob_value(s.value);
        } else {
            unit->set_small_knob_value(s.value);
        }
        EXPECT_EQ(selected(), s.selected) << s.large << " " << s.value;
        run(s.wait);
    }
    // The last wait is 0, so no frame has run and the written position is still there.
    EXPECT_EQ(unit->get_small_knob_value(), -2);
    run(0.75f);
    EXPECT_EQ(unit->get_small_knob_value(), 0);
    EXPECT_EQ(unit->get_large_knob_value(), 0);
}

TEST_F(KFC225AutopilotTest, TheDisconnectToneSoundsOnlyInsideAndPowered)
{
    const struct {
        bool powered;
        // Total tones so far. The second case is silent because of the view and the third because
        // of the power, so the count stays at 1 until the fourth.
        bool outside;
        int tones;
    } cases[] = {{true, false, 1}, {true, true, 1}, {false, false, 1}, {true, false, 2}};
    for (const auto& c : cases) {
        power.value = c.powered ? 1.0f : 0.0f;
        sim.set_value(DataId::graphics_view_view_is_external, c.outside ? 1 : 0);
        sim.set_value(DataId::cockpit2_autopilot_servos_on, 1);
        // The unit needs a frame with the servos on before they go off, or it would have no change
        // to react to. This also re-arms it for every case.
        unit->update(0.1f);
        sim.set_value(DataId::cockpit2_autopilot_servos_on, 0);
        unit->update(0.1f);
        EXPECT_EQ(sounds.last("bendix/2000_hz_tone.wav").plays, c.tones) << c.powered << c.outside;
    }
    EXPECT_EQ(sounds.last("bendix/2000_hz_tone.wav").equalizer, EQUALIZER_NONE);
}

TEST_F(KFC225AutopilotTest, TheSelfTestShowsPftItsSecondsThenEverySegment)
{
    // The unlit face and its faint segments are drawn without power.
    power.value = 0.0f;
    unit->update(0.25f);
    draw_pass(1);
    auto rects = graphics.of_kind("rect");
    // Stops the test here if the count is wrong, as the lines below index into the list.
    ASSERT_EQ(rects.size(), 7u);
    EXPECT_EQ(rects[0].r, 5);
    EXPECT_EQ(rects[0].x2, X + W);
    // 30.6 is 0.12 of 255, matching the 0.12 of the faint glyphs on the other scale.
    EXPECT_FLOAT_EQ(rects[1].alpha, 30.6f);
    EXPECT_EQ(graphics.of_kind("poly").size(), 2u);
    EXPECT_EQ(graphics.glyphs_of("digital_red"), "88888888.888888888");
    EXPECT_EQ(graphics.glyphs_of("arial_red"), "APYDPTALERTFPMFTHPAINHGAARRMM");
    for (const Drawn& glyph : graphics.of_kind("glyph")) {
        EXPECT_FLOAT_EQ(glyph.alpha, 0.12f);
    }
    // Dark, the lit pass draws nothing.
    draw_pass(2);
    EXPECT_EQ(graphics.of_kind("glyph").size(), 0u);
    EXPECT_EQ(graphics.of_kind("rect").size(), 0u);

    power.value = 1.0f;
    const struct {
        // Total powered time, not a wait: t carries on from one step to the next. The digit after
        // PFT follows the rounded seconds, so 0.25 shows 0, 2.75 shows 3 and 4.75 shows 5. From
        // 5.0 every segment is lit.
        float until;
        const char* digits;
    } steps[] = {
        {0.25f, "PFT0"}, {2.75f, "PFT3"}, {4.75f, "PFT5"}, {5.0f, "88888888.888888888"}, {8.75f, "88888888.888888888"},
    };
    float t = 0.0f;
    for (const auto& s : steps) {
        for (; t < s.until - 1e-4f; t += 0.25f) {
            unit->update(0.25f);
        }
        draw_pass(2);
        EXPECT_EQ(graphics.glyphs_of("digital_red"), s.digits) << s.until;
    }
    EXPECT_FLOAT_EQ(unit->get_display_ratio(), 1.0f);
    const Drawn pft = graphics.text_at("888");
    ASSERT_EQ(pft.kind, "glyph");
}

TEST_F(KFC225AutopilotTest, AfterTheTestTheDisplayShowsTheAutopilotState)
{
    sim.set_value(DataId::cockpit2_autopilot_altitude_dial_ft, 3400);
    sim.set_value(DataId::cockpit2_autopilot_vvi_dial_fpm, -500);
    run(9.0f);
    const struct {
        const char* name;
        // Host values for this case. They are set back to 0 after drawing, so that no case
        // inherits a mode from the one before.
        std::vector<std::pair<DataId, double>> host;
        // All digit glyphs in one string: lateral mode, vertical mode, then the altitude.
        // ROLPIT3400 is ROL, PIT and 3400.
        const char* digits;
        const char* labels;
    } cases[] = {
        {"nothing engaged", {}, "3400", ""},
        {"roll with servos and director",
         {{DataId::cockpit2_autopilot_servos_on, 1}, {DataId::cockpit2_autopilot_flight_director_mode, 1}},
         "ROLPIT3400",
         "AP"},
        {"heading and altitude hold",
         {{DataId::cockpit2_autopilot_heading_mode, 1}, {DataId::cockpit2_autopilot_altitude_hold_status, 2}},
         "HDGALT3400",
         ""},
        {"back course armed, altitude armed",
         {{DataId::cockpit2_autopilot_nav_status, 1},
          {DataId::cockpit2_autopilot_backcourse_on, 1},
          {DataId::cockpit2_autopilot_altitude_hold_status, 1}},
         "REVALT3400",
         "AARRMM"},
        {"approach with glideslope, yaw damper",
         {{DataId::cockpit2_autopilot_approach_status, 2},
          {DataId::cockpit2_autopilot_glideslope_status, 2},
          {DataId::cockpit2_switches_yaw_damper_on, 1}},
         "APRGS3400",
         "YD"},
    };
    for (const auto& c : cases) {
        for (const auto& item : c.host) {
            sim.set_value(item.first, item.second);
        }
        // No update is needed between setting the values and drawing, because the display takes
        // the modes from the host as it draws.
        draw_pass(2);
        EXPECT_EQ(graphics.glyphs_of("digital_red"), c.digits) << c.name;
        EXPECT_EQ(graphics.glyphs_of("arial_red"), c.labels) << c.name;
        for (const auto& item : c.host) {
            sim.set_value(item.first, 0);
        }
    }

    // A VS button outside pitch mode shows the vertical-speed target for 5 s after release.
    sim.fire(CommandId::autopilot_vertical_speed_up, BEGIN);
    run(0.25f);
    sim.fire(CommandId::autopilot_vertical_speed_up, END);
    // 4.75 s after the release the target is still shown; half a second more makes 5.25 s and the
    // altitude is back. The servos and director are at 0 here, so the button cannot trim the
    // pitch.
    run(4.75f);
    draw_pass(2);
    EXPECT_EQ(graphics.glyphs_of("digital_red"), "-500");
    run(0.5f);
    draw_pass(2);
    EXPECT_EQ(graphics.glyphs_of("digital_red"), "3400");
    // Right-aligned into five characters at the digit pitch.
    const Drawn first = graphics.of_kind("glyph").at(0);
    // The field starts at X + W - 250 = 500. 3400 takes four of its five cells, so the first digit
    // sits in the second cell and ends at 500 + 2 * 38 = 576.
    EXPECT_EQ(first.x2, X + W - 250 + 2 * 38);
    // A knob write ends the vertical-speed display at once.
    sim.fire(CommandId::autopilot_vertical_speed_up, BEGIN);
    unit->update(0.25f);
    sim.fire(CommandId::autopilot_vertical_speed_up, END);
    draw_pass(2);
    EXPECT_EQ(graphics.glyphs_of("digital_red"), "-500");
    // This steps the selected altitude, but the digits come from the dial value set at the top of
    // the test, so they read 3400 again.
    unit->set_small_knob_value(1);
    draw_pass(2);
    EXPECT_EQ(graphics.glyphs_of("digital_red"), "3400");

    // Losing power fades the display out showing every segment.
    power.value = 0.0f;
    // One short frame, so that the fade has begun but not finished; the checks need a ratio above
    // 0 and an alpha below 1.
    unit->update(0.05f);
    EXPECT_GT(unit->get_display_ratio(), 0.0f);
    draw_pass(2);
    EXPECT_EQ(graphics.glyphs_of("digital_red"), "88888888.888888888");
    EXPECT_LT(graphics.of_kind("glyph").at(0).alpha, 1.0f);
}

} // namespace
} // namespace ZYR::AvionicsTest
