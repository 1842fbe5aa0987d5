/*
 * Checks the transponder unit from its keys to the host values, sounds and drawn text. The tests
 * fire key commands by phase, let frames pass with run, and then look at the host's code and mode,
 * the current page or the glyphs of a draw pass. Time matters throughout: the self test, keys held
 * long, the repeated altitude warning and the timers all depend on the frames given. The unit and
 * the host both write the mode, so some tests update the code screen alone to see its effect
 * before the unit's own update overwrites it.
 */
#include <gtest/gtest.h>

#include "GlyphFixture.h"
#include "avionics/GTX330AltMonitorStrategy.h"
#include "avionics/GTX330CodeStrategy.h"
#include "avionics/GTX330CountDownStrategy.h"
#include "avionics/GTX330CountUpStrategy.h"
#include "avionics/GTX330FlightTimeStrategy.h"
#include "avionics/GTX330SettingsStrategy.h"
#include "avionics/GTX330Transponder.h"
#include "core/DataContainer.h"

namespace ZYR::AvionicsTest {
namespace {

using Phase = ISimAdapter::CommandPhase;
const Phase BEGIN = ISimAdapter::COMMAND_BEGIN;
const Phase CONTINUE = ISimAdapter::COMMAND_CONTINUE;
const Phase END = ISimAdapter::COMMAND_END;
// A consumed command ends with the unit; one that is passed on also reaches the host, which then
// carries out its own action.
const auto CONSUMED = ISimAdapter::COMMAND_HANDLED;
const auto PASSED_ON = ISimAdapter::COMMAND_CONTINUE_HOST;

// Y is the upper edge: the unit covers 100 to 900 across and 600 down to 400.
const int X = 100, Y = 600, W = 800, H = 200;

// Digits 0 to 7 are host commands that follow one another in CommandId, so 3 gives the id of digit
// 0 plus 3. The host has no 8 and 9 for a squawk code, so those two keys are commands of the unit.
// The cast relies on the order of the enum.
CommandId digit_key(unsigned d)
{
    if (d == 8) {
        return CommandId::gtx330_button_8;
    }
    if (d == 9) {
        return CommandId::gtx330_button_9;
    }
    return static_cast<CommandId>(static_cast<int>(CommandId::transponder_transponder_digit_0) + static_cast<int>(d));
}

class GTX330TransponderTest : public GlyphFixture
{
protected:
    void SetUp() override
    {
        GlyphFixture::SetUp();
        // On the ground, because a lift-off changes the mode and starts the flight timer.
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
        // Built last, because the constructor already writes to the host: it sets the mode to
        // standby.
        unit = std::make_unique<GTX330Transponder>(sim, power, X, Y, W, H);
    }
    void TearDown() override
    {
        // Destroyed before the base fixture is taken down, so that it can still remove its command
        // handlers and draw callback.
        unit.reset();
        GlyphFixture::TearDown();
    }
    // Frames of dt seconds, the host clock following.
    void run(float seconds, float dt = 0.1f)
    {
        // The small margin absorbs the rounding of repeated additions, which could otherwise add a
        // frame: run(0.1f) must be exactly one. The clock moves before the update, so that the
        // unit sees the time at the end of the frame.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            sim.advance_time(dt);
            unit->update(dt);
        }
    }
    // Past the self test, the code screen shown.
    void switch_on()
    {
        // The self test is still shown after 4.9 s, so 5.1 s is just past it.
        run(5.1f);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(unit->is_display_on());
    }
    void type(const std::vector<unsigned>& digits)
    {
        for (unsigned d : digits) {
            sim.press(digit_key(d), 0);
        }
    }
    // A key held for the given time, with one continue phase per frame.
    void hold(CommandId id, float seconds)
    {
        // The begin phase comes before any time passes, so the whole duration counts as held. Each
        // frame is updated before its continue phase, and the end phase comes without a further
        // frame.
        sim.fire(id, BEGIN);
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) {
            sim.advance_time(0.1);
            unit->update(0.1f);
            sim.fire(id, CONTINUE);
        }
        sim.fire(id, END);
    }
    int host_code() const { return static_cast<int>(sim.value(DataId::cockpit_radios_transponder_code)); }
    int host_mode() const { return static_cast<int>(sim.value(DataId::cockpit_radios_transponder_mode)); }
    GTX330CodeStrategy& screen() const { return unit->get_code_screen(); }

    Ratio power{1.0f};
    // A pointer, so that a test can destroy the unit early and look at what it leaves behind; the
    // reset in TearDown then does nothing.
    std::unique_ptr<GTX330Transponder> unit;
};

TEST_F(GTX330TransponderTest, CodeEntryClearAndTheVfrKey)
{
    sim.set_value(DataId::cockpit_radios_transponder_code, 4521);
    switch_on();
    EXPECT_EQ(screen().get_code(), 4521);

    // Octal digits only: 8 and 9 change nothing.
    type({7, 8, 7, 9, 0});
    EXPECT_TRUE(screen().is_entering());
    EXPECT_EQ(host_code(), 4521);
    // The five keys before gave three valid digits, 7, 7 and 0, so the host still had the old
    // code. The fourth digit completes the entry and sends it at once.
    type({0});
    EXPECT_EQ(host_code(), 7700);
    EXPECT_FALSE(screen().is_entering());

    // 1, 2, then CLR three times: back twice, then the entry is cancelled.
    type({1, 2});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(screen().is_entering()) << i;
        sim.press(CommandId::gtx330_clr, 0);
    }
    EXPECT_FALSE(screen().is_entering());
    // The screen reads the code back from the host in its update, so the cancelled entry is
    // replaced only after a frame.
    run(0.1f);
    EXPECT_EQ(screen().get_code(), 7700);
    EXPECT_EQ(host_code(), 7700);

    // CRSR abandons an entry too.
    type({3});
    sim.press(CommandId::gtx330_crsr, 0);
    run(0.1f);
    EXPECT_EQ(screen().get_code(), 7700);

    // A code different from both 7700 and 1200 shows that the second VFR press restores what was
    // set just before the first one. The frame in between lets the screen take it over.
    sim.set_value(DataId::cockpit_radios_transponder_code, 4521);
    run(0.1f);
    sim.press(CommandId::gtx330_vfr, 0);
    EXPECT_EQ(host_code(), 1200);
    run(0.1f);
    sim.press(CommandId::gtx330_vfr, 0);
    EXPECT_EQ(host_code(), 4521);
}

TEST_F(GTX330TransponderTest, KeyResultsAndClicks)
{
    // Before the first update the display is dark: the host keys are all consumed.
    const CommandId follow_display[] = {CommandId::transponder_transponder_on, CommandId::transponder_transponder_off,
                                        CommandId::transponder_transponder_ident,
                                        CommandId::transponder_transponder_alt};
    const CommandId always_consumed[] = {digit_key(0),
                                         digit_key(7),
                                         digit_key(8),
                                         digit_key(9),
                                         CommandId::gtx330_vfr,
                                         CommandId::gtx330_func,
                                         CommandId::gtx330_clr,
                                         CommandId::gtx330_crsr,
                                         CommandId::gtx330_start_stop,
                                         CommandId::transponder_transponder_standby};
    // The dark pass comes first, since switch_on cannot be undone simply. While dark, the four
    // keys that follow the display are consumed, so the host cannot act on a unit that is off;
    // once lit they are passed on.
    for (bool lit : {false, true}) {
        if (lit) {
            switch_on();
        }
        for (CommandId id : follow_display) {
            EXPECT_EQ(sim.fire(id, BEGIN), lit ? PASSED_ON : CONSUMED) << static_cast<int>(id);
            EXPECT_EQ(sim.fire(id, END), lit ? PASSED_ON : CONSUMED) << static_cast<int>(id);
        }
        for (CommandId id : always_consumed) {
            EXPECT_EQ(sim.fire(id, BEGIN), CONSUMED) << static_cast<int>(id);
            EXPECT_EQ(sim.fire(id, END), CONSUMED) << static_cast<int>(id);
        }
    }
    // The clicks exist from the first update on.
    const int presses = 4 + 10;
    EXPECT_EQ(sounds.last("garmin/click_1.wav").plays, presses);
    EXPECT_EQ(sounds.last("garmin/click_2.wav").plays, presses);
    EXPECT_EQ(sim.published_name(CommandId::gtx330_start_stop), "tavermond/zyr/garmin/gtx330/startstop");
    EXPECT_EQ(sim.published_description(CommandId::gtx330_button_9), "Press the 9 button");

    // Hidden, every key goes to the host at once, without a click or a change of screen.
    unit->set_hidden(true);
    // A new host code during a hidden frame shows whether the screen still updates; it must keep
    // the old one.
    sim.set_value(DataId::cockpit_radios_transponder_code, 2000);
    run(0.1f);
    EXPECT_EQ(sim.fire(digit_key(3), BEGIN), PASSED_ON);
    EXPECT_EQ(sim.fire(digit_key(3), END), PASSED_ON);
    EXPECT_EQ(sim.fire(CommandId::gtx330_func, BEGIN), PASSED_ON);
    EXPECT_FALSE(screen().is_entering());
    EXPECT_EQ(sounds.last("garmin/click_1.wav").plays, presses);
    // The display keeps its state, frozen.
    EXPECT_EQ(unit->get_brightness_ratio(), 1.0f);
    EXPECT_NE(screen().get_code(), 2000);
}

TEST_F(GTX330TransponderTest, SwitchingOnAndOffByHoldingKeys)
{
    // No frame has run yet, so this was written by the constructor.
    EXPECT_EQ(host_mode(), 1) << "a new unit writes standby";
    run(4.9f);
    draw_pass(2);
    // The drawn letters are joined without the gaps between words, so the expected text has no
    // spaces.
    EXPECT_EQ(graphics.text_at("SELFTESTINPROGRESS").kind, "glyph");

    // A short OFF lets the host switch off for a frame; the unit writes standby back.
    sim.set_value(DataId::cockpit_radios_transponder_mode, 0);
    run(0.2f);
    EXPECT_EQ(host_mode(), 1);

    hold(CommandId::transponder_transponder_off, 2.0f);
    run(0.1f);
    EXPECT_FALSE(unit->is_unit_on());
    EXPECT_FALSE(unit->is_display_on());
    EXPECT_EQ(host_mode(), 0);

    // While paused a held key does not count.
    sim.set_paused(true);
    // 3 s would be enough to switch on if the time counted.
    hold(CommandId::transponder_transponder_on, 3.0f);
    EXPECT_FALSE(unit->is_unit_on());
    sim.set_paused(false);

    // STBY held 2 s switches on in standby; still held, the long press selects ground mode.
    sim.fire(CommandId::transponder_transponder_standby, BEGIN);
    run(2.0f);
    EXPECT_TRUE(unit->is_unit_on());
    EXPECT_EQ(host_mode(), 1);
    sim.fire(CommandId::transponder_transponder_standby, CONTINUE);
    sim.fire(CommandId::transponder_transponder_standby, END);
    EXPECT_EQ(host_mode(), 3);
    run(0.1f);
    // The host is in altitude mode, 3, while the screen shows ground: the long press sets both.
    EXPECT_EQ(screen().get_display_mode(), GTX330CodeStrategy::DISPLAY_GROUND);

    // ON and OFF held together: off and on again in the same update, in mode on.
    sim.fire(CommandId::transponder_transponder_on, BEGIN);
    sim.fire(CommandId::transponder_transponder_off, BEGIN);
    run(2.0f);
    sim.fire(CommandId::transponder_transponder_on, END);
    sim.fire(CommandId::transponder_transponder_off, END);
    EXPECT_TRUE(unit->is_unit_on());
    EXPECT_EQ(host_mode(), 2);

    // A short STBY selects standby; ALT held 2 s from off switches on in altitude mode.
    sim.press(CommandId::transponder_transponder_standby, 3);
    EXPECT_EQ(host_mode(), 1);
    hold(CommandId::transponder_transponder_off, 2.0f);
    hold(CommandId::transponder_transponder_alt, 2.0f);
    EXPECT_TRUE(unit->is_unit_on());
    EXPECT_EQ(host_mode(), 3);
}

TEST_F(GTX330TransponderTest, PowerLossAndFailureGoDarkAndComeBackWithASelfTest)
{
    switch_on();
    // Leaves the first page and starts the timer, so that the return to page 1 and the cleared
    // time after the power loss can be told from the initial state.
    sim.press(CommandId::gtx330_func, 0);
    run(0.1f);
    EXPECT_EQ(screen().get_current_page_number(), 2);
    screen().get_count_up_page().on_startstop_press();
    run(1.0f);

    power.value = 0.0f;
    run(0.1f);
    EXPECT_FALSE(unit->is_display_on());
    // The host is switched off as well, or it would go on answering with a dark unit.
    EXPECT_EQ(host_mode(), 0);
    EXPECT_EQ(screen().get_current_page_number(), 1);
    EXPECT_EQ(screen().get_count_up_page().get_time(), 0.0f);
    EXPECT_FALSE(screen().get_count_up_page().is_running());

    power.value = 1.0f;
    run(0.1f);
    EXPECT_TRUE(unit->is_display_on());
    // After a power loss the unit comes back in standby, whatever it was doing before.
    EXPECT_EQ(host_mode(), 1);
    draw_pass(2);
    EXPECT_EQ(graphics.text_at("SELFTESTINPROGRESS").kind, "glyph");

    set_damages(true);
    CoreTest::FixedFailure failure("broken");
    failure.failing = true;
    unit->add_failure(failure);
    run(0.1f);
    EXPECT_FALSE(unit->is_display_on());
    EXPECT_EQ(host_mode(), 0);
    // Besides going dark, the unit reports its failure to the host's own failure value.
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_xpndr), 6.0);
}

TEST_F(GTX330TransponderTest, ModesFromTheHostLiftOffAndGround)
{
    switch_on();
    const struct {
        int host;
        int display;
    } cases[] = {
        {2, GTX330CodeStrategy::DISPLAY_ON},
        {0, GTX330CodeStrategy::DISPLAY_NONE},
        {1, GTX330CodeStrategy::DISPLAY_STANDBY},
        {3, GTX330CodeStrategy::DISPLAY_ALTITUDE},
    };
    for (const auto& c : cases) {
        sim.set_value(DataId::cockpit_radios_transponder_mode, c.host);
        // Updates the screen alone: a full update of the unit would write its own mode back over
        // the 0 set here. Altitude comes last, because the wait below starts from it.
        screen().update(0.1f);
        EXPECT_EQ(screen().get_display_mode(), c.display) << c.host;
    }

    // Altitude on the ground for 24 s shows ground mode while the host stays in altitude.
    run(23.8f);
    EXPECT_EQ(screen().get_display_mode(), GTX330CodeStrategy::DISPLAY_ALTITUDE);
    run(0.3f);
    EXPECT_EQ(screen().get_display_mode(), GTX330CodeStrategy::DISPLAY_GROUND);
    EXPECT_EQ(host_mode(), 3);
    draw_pass(2);
    EXPECT_EQ(graphics.text_at("GND").kind, "glyph");

    // Lift-off in standby selects altitude, even with the unit switched off.
    sim.press(CommandId::transponder_transponder_standby, 0);
    EXPECT_EQ(host_mode(), 1);
    hold(CommandId::transponder_transponder_off, 2.0f);
    run(0.1f);
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    // The screen reacts to the lift-off by writing 3 without asking whether the unit is on. The
    // full update after it sees a unit that is off and writes 0 again.
    screen().update(0.1f);
    EXPECT_EQ(host_mode(), 3);
    run(0.1f);
    EXPECT_EQ(host_mode(), 0);
}

TEST_F(GTX330TransponderTest, TheSettingsPageEditsAndSavesTheVfrCode)
{
    switch_on();
    hold(CommandId::gtx330_func, 1.2f);
    EXPECT_TRUE(unit->is_settings_page_shown());
    EXPECT_EQ(screen().get_current_page_number(), 1) << "the long press is not a FUNC press";

    // CRSR, then 0, 7, 0, 0; 8 and 9 are not squawk digits.
    sim.press(CommandId::gtx330_crsr, 0);
    // 8 and 9 are skipped, which leaves 0700. It is kept as the decimal number 700, so the page
    // shows it without the leading zero.
    type({0, 8, 7, 9, 0, 0});
    EXPECT_EQ(unit->get_settings_page().get_vfr_code(), 700);
    draw_pass(2);
    EXPECT_EQ(graphics.text_at("VFRID700").kind, "glyph");

    // CRSR twice leaves an edit without storing it.
    sim.press(CommandId::gtx330_crsr, 0);
    type({1, 2});
    sim.press(CommandId::gtx330_crsr, 0);
    type({3, 3});
    EXPECT_EQ(unit->get_settings_page().get_vfr_code(), 700);

    // Switching off has to close the page too, and it puts the unit in the off state that is saved
    // below.
    hold(CommandId::transponder_transponder_off, 2.0f);
    run(0.1f);
    EXPECT_FALSE(unit->is_settings_page_shown());

    DataContainer saved;
    unit->save_state(saved);
    EXPECT_EQ(saved.get_int("system.avionics.gtx330.vfrcode"), 700);
    EXPECT_FALSE(saved.get_bool("systems.transponder.gtx330.on"));
    EXPECT_TRUE(saved.has_key("system.avionics.transponder.code"));

    GTX330Transponder other(sim, power, X, Y, W, H);
    other.load_state(saved);
    EXPECT_FALSE(other.is_unit_on());
    EXPECT_EQ(other.get_settings_page().get_vfr_code(), 700);

    // A saved VFR code that no transponder can send is 1200 again, with a log line.
    for (int bad : {1280, 12000, -1, 9}) {
        DataContainer broken;
        broken.set_int("system.avionics.gtx330.vfrcode", bad);
        other.load_state(broken);
        EXPECT_EQ(other.get_settings_page().get_vfr_code(), 1200) << bad;
    }
    EXPECT_NE(logger.lines().find("VFR code 1280"), std::string::npos);
    DataContainer fine;
    // Short numbers are valid, as leading zeros are not stored: 7 stands for 0007.
    fine.set_int("system.avionics.gtx330.vfrcode", 7);
    other.load_state(fine);
    EXPECT_EQ(other.get_settings_page().get_vfr_code(), 7);
}

TEST_F(GTX330TransponderTest, FunctionPagesCycleAndTheAltitudeMonitorTakesOver)
{
    switch_on();
    // FUNC goes through six pages and from the last back to the first.
    for (int expected : {2, 3, 4, 5, 6, 1}) {
        sim.press(CommandId::gtx330_func, 0);
        run(0.1f);
        EXPECT_EQ(screen().get_current_page_number(), expected);
    }
    // The host gives the elevation in metres.
    const double ft = 0.3048;
    sim.set_value(DataId::flightmodel_position_elevation, 5000 * ft);
    run(0.1f);
    // Started on the page object, so 5000 ft becomes the reference while another page is shown.
    // The four presses below then lead to page 5, away from the monitor on page 3.
    screen().get_alt_monitor_page().on_startstop_press();
    for (int i = 0; i < 4; ++i) {
        sim.press(CommandId::gtx330_func, 0);
        run(0.1f);
    }
    ASSERT_EQ(screen().get_current_page_number(), 5);

    // 101 ft from the reference is just past the limit of 100 ft: the page comes up by itself and
    // the warning sounds.
    sim.set_value(DataId::flightmodel_position_elevation, 5101 * ft);
    run(0.1f);
    EXPECT_EQ(screen().get_current_page_number(), 3);
    EXPECT_EQ(sounds.last("garmin/leaving_altitude.wav").plays, 1);
    // The warning repeats every 5 s while outside the limit: 4.8 s later it has not sounded again,
    // at 5.1 s it has.
    run(4.8f);
    EXPECT_EQ(sounds.last("garmin/leaving_altitude.wav").plays, 1);
    run(0.3f);
    EXPECT_EQ(sounds.last("garmin/leaving_altitude.wav").plays, 2);
    EXPECT_EQ(sounds.last("garmin/leaving_altitude.wav").equalizer, EQUALIZER_NONE);

    // Back within 100 ft the page stays until FUNC.
    sim.set_value(DataId::flightmodel_position_elevation, 5040 * ft);
    run(0.1f);
    EXPECT_EQ(screen().get_current_page_number(), 3);
    draw_pass(2);
    EXPECT_EQ(graphics.text_at("040").kind, "glyph") << ::testing::PrintToString(graphics.texts());
    // The unit's two stacked letters stand right before the word.
    EXPECT_EQ(graphics.text_at("ftABOVE").kind, "glyph") << ::testing::PrintToString(graphics.texts());

    // More than 1000 ft from the reference ends the monitoring. FUNC then goes from page 3 to 4,
    // not back to the page that was interrupted.
    sim.set_value(DataId::flightmodel_position_elevation, 6001 * ft);
    run(0.1f);
    EXPECT_FALSE(screen().get_alt_monitor_page().is_active());
    sim.press(CommandId::gtx330_func, 0);
    run(0.1f);
    EXPECT_EQ(screen().get_current_page_number(), 4);
}

TEST_F(GTX330TransponderTest, PressureAndDensityAltitudePages)
{
    switch_on();
    const double hpa_per_inhg = 33.863754;
    // Pressure altitude is shown in hundreds of feet: 3000 ft gives 030, and 10 hPa less adds 30
    // ft per hPa, so 033. Density altitude adds 120 ft per degree above the standard 15 C: at sea
    // level and 25 C this gives 1200.
    const struct {
        double elevation_ft;
        double hpa;
        double oat_c;
        int page;
        const char* shown;
    } cases[] = {
        {3000, 1013.2, 15, 1, "030"},
        {3000, 1003.2, 15, 1, "033"},
        {0, 1013.2, 25, 4, "1200"},
        {0, 1013.2, 25, 4, "25*c"},
    };
    for (const auto& c : cases) {
        sim.set_value(DataId::flightmodel_position_elevation, c.elevation_ft * 0.3048);
        sim.set_value(DataId::weather_barometer_sealevel_inhg, c.hpa / hpa_per_inhg);
        sim.set_value(DataId::weather_temperature_ambient_c, c.oat_c);
        // The pages form a cycle, so pressing FUNC reaches the wanted one in the end. When it is
        // already shown no frame runs here, which is why one follows the loop to take over the new
        // weather.
        while (screen().get_current_page_number() != c.page) {
            sim.press(CommandId::gtx330_func, 0);
            run(0.1f);
        }
        run(0.1f);
        draw_pass(2);
        const Drawn shown = graphics.text_at(c.shown);
        ASSERT_EQ(shown.kind, "glyph") << c.shown << " among " << ::testing::PrintToString(graphics.texts());
        EXPECT_EQ(shown.font, "digital_go_olive");
    }
}

TEST_F(GTX330TransponderTest, TimersCountDownExpireAndRestore)
{
    switch_on();
    GTX330CountDownStrategy& down = screen().get_count_down_page();
    while (screen().get_current_page_number() != 6) {
        sim.press(CommandId::gtx330_func, 0);
        run(0.1f);
    }
    sim.press(CommandId::gtx330_crsr, 0);
    // Six digits are hours, minutes and seconds: 00:05:00 is 300 s. The last one ends the entry,
    // so the page gives up the focus without another CRSR.
    type({0, 0, 0, 5, 0, 0});
    EXPECT_FLOAT_EQ(down.get_remaining_time(), 300.0f);
    EXPECT_FALSE(down.has_focus());
    sim.press(CommandId::gtx330_start_stop, 0);
    // Half-second frames keep the count of updates low. 299 s are not enough, and the next 1.5 s
    // pass zero by 0.5 s.
    run(299.0f, 0.5f);
    EXPECT_FALSE(down.is_expired());
    run(1.5f, 0.5f);
    EXPECT_TRUE(down.is_expired());
    EXPECT_EQ(sounds.last("garmin/timer_expired.wav").plays, 1);
    run(2.0f, 0.5f);
    EXPECT_EQ(sounds.last("garmin/timer_expired.wav").plays, 1);
    // After expiry the time counts up: 0.5 s from before and 2 s more. The sound is not repeated
    // meanwhile.
    EXPECT_NEAR(down.get_remaining_time(), 2.5f, 0.01f);
    // EXPIRED blinks: shown in some frames, not in others.
    int shown = 0;
    for (int i = 0; i < 10; ++i) {
        run(0.1f);
        draw_pass(2);
        shown += graphics.text_at("EXPIRED").kind == "glyph" ? 1 : 0;
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 10);
    sim.press(CommandId::gtx330_clr, 0);
    // CLR goes back to the time that was typed, not to 0.
    EXPECT_FLOAT_EQ(down.get_remaining_time(), 300.0f);
    EXPECT_FALSE(down.is_expired());

    // The cursor cell while a time is typed: 30 px per position, colons not skipped.
    sim.press(CommandId::gtx330_start_stop, 0);
    sim.press(CommandId::gtx330_crsr, 0);
    type({1, 2});
    draw_pass(2);
    const auto rects = graphics.of_kind("rect");
    ASSERT_FALSE(rects.empty());
    // Two typed digits put the cursor at position 2, so 2 * 30 = 60 px from the start of the text
    // at X + W - 250, with 2 px of margin to the left.
    EXPECT_EQ(rects.back().x1, X + W - 250 + 60 - 2);
    EXPECT_EQ(rects.back().r, 212);
}

TEST_F(GTX330TransponderTest, FlightTimerFollowsLiftOffAndTouchdownAndRoundsBySeconds)
{
    switch_on();
    GTX330FlightTimeStrategy& flight = screen().get_flight_time_page();
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    run(0.1f);
    EXPECT_TRUE(flight.is_running());
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    run(0.1f);
    EXPECT_FALSE(flight.is_running());
    // START/STOP overrides it until the next lift-off or touchdown.
    flight.on_startstop_press();
    // The aircraft is still on the ground in this frame, and that must not stop the timer again:
    // only a change of the ground contact does.
    run(0.1f);
    EXPECT_TRUE(flight.is_running());
    flight.on_clr_press();
    EXPECT_EQ(flight.get_time(), 0.0f);

    sim.press(CommandId::gtx330_func, 0);
    run(0.1f);
    ASSERT_EQ(screen().get_current_page_number(), 2);
    // The timer is running, so the frame after the page change has added 0.1 s that would spoil
    // the exact times below.
    flight.on_clr_press();
    // Hours and minutes are cut off but the seconds are rounded: at 3599.6 s the rest of 59.6 is
    // shown as 60. Another 0.4 s makes a full hour and the display is regular again.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{3599.6f, "00:59:60"}, {0.4f, "01:00:00"}};
    for (const auto& c : cases) {
        flight.update(c.seconds);
        draw_pass(2);
        EXPECT_EQ(graphics.text_at(c.shown).kind, "glyph") << ::testing::PrintToString(graphics.texts());
    }
}

TEST_F(GTX330TransponderTest, PassesDrawTheBezelAndOnlyALitDisplay)
{
    // One callback serves both passes.
    EXPECT_EQ(graphics.live_callbacks(), 1);
    draw_pass(1);
    auto rects = graphics.of_kind("rect");
    // The first pass draws the body over the full area, down to 600 - 200 = 400, and then the dark
    // display inside it, 20 px from the left.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].x1, X);
    EXPECT_EQ(rects[0].y2, Y - H);
    EXPECT_EQ(rects[1].x1, X + 20);
    EXPECT_EQ(rects[1].r, 1);
    EXPECT_EQ(graphics.drawn.front().kind, "state");
    EXPECT_EQ(graphics.drawn.front().x1, 100);
    // Dark (before its first update) the lit pass draws nothing.
    draw_pass(2);
    EXPECT_EQ(graphics.drawn.size(), 0u);

    sim.set_value(DataId::cockpit_radios_transponder_code, 1200);
    switch_on();
    draw_pass(2);
    rects = graphics.of_kind("rect");
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].g, 99);
    EXPECT_FLOAT_EQ(rects[0].alpha, 127.0f);
    EXPECT_EQ(graphics.glyphs_of("digital_numbers_olive"), "1200");
    // At a pitch of 70 px from x + 160, each digit right-aligned in its cell.
    const auto glyphs = graphics.of_kind("glyph");
    ASSERT_FALSE(glyphs.empty());
    // The right edge of the first digit: 100 + 160 + 70 = 330.
    EXPECT_EQ(glyphs[0].x2, X + 160 + 70);
    EXPECT_EQ(graphics.text_at("STDBY").kind, "glyph");

    // The glow follows the host's light attenuation.
    sim.set_value(DataId::graphics_misc_light_attenuation_2d, 0.8);
    EXPECT_FLOAT_EQ(unit->get_glow_ratio(), 0.4f);
    // Destroyed by hand to check that the draw callback and the command handlers go with it.
    unit.reset();
    EXPECT_EQ(graphics.live_callbacks(), 0);
    EXPECT_EQ(sim.handler_count(CommandId::gtx330_vfr), 0);
    EXPECT_EQ(sim.handler_count(CommandId::transponder_transponder_alt), 0);
}

} // namespace
} // namespace ZYR::AvionicsTest
