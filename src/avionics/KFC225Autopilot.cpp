/*
 * Runs the autopilot's panel: button commands, altitude knobs, power and self test, and the
 * segment display. Commands pass through on_button, which records the press and decides whether
 * the host acts too. Update then advances the panel's own clock, the powered time and the
 * display's brightness, and draw reads these together with the host's autopilot state to choose
 * what is lit. The displayed modes are read from the host at drawing time, so the panel keeps no
 * copy of them that could go stale.
 */
#include "avionics/KFC225Autopilot.h"

#include <algorithm>
#include <cstdio>

#include "avionics/PanelFonts.h"
#include "avionics/PartSounds.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "host/BitmapFont.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// The first part of the self test shows "PFT" and its seconds; the rest lights everything.
const float mPftSeconds = 4.0f;
// Time after the last knob turn before both knob positions return to 0.
const float mKnobRestSeconds = 0.5f;
// Counted from the last update in which a vertical-speed button was held.
const float mVerticalSpeedShownSeconds = 5.0f;
const float mPitchStepDeg = 0.5f;
const float mUnlitTextAlpha = 0.12f;
// Equals 0.12 * 255, so unlit shapes look as faint as unlit text: text alpha runs 0..1, shape
// alpha 0..255.
const float mUnlitShapeAlpha = 30.6f;

// Ties each host command to the button that shows its press. The constructor registers one handler
// for each row, so a new button needs just a row here and its enumerator.
const struct {
    CommandId id;
    KFC225Autopilot::Button button;
} mButtonCommands[] = {
    {CommandId::autopilot_altitude_hold, KFC225Autopilot::ALT},
    {CommandId::autopilot_servos_toggle, KFC225Autopilot::AP},
    {CommandId::autopilot_approach, KFC225Autopilot::APR},
    {CommandId::autopilot_altitude_arm, KFC225Autopilot::ARM},
    {CommandId::autopilot_fdir_toggle, KFC225Autopilot::FD},
    {CommandId::autopilot_heading, KFC225Autopilot::HDG},
    {CommandId::autopilot_nav, KFC225Autopilot::NAV},
    {CommandId::autopilot_back_course, KFC225Autopilot::REV},
    {CommandId::autopilot_vertical_speed, KFC225Autopilot::VS},
    {CommandId::autopilot_vertical_speed_down, KFC225Autopilot::VSI_DOWN},
    {CommandId::autopilot_vertical_speed_up, KFC225Autopilot::VSI_UP},
    {CommandId::systems_yaw_damper_toggle, KFC225Autopilot::YD},
};

} // namespace

// The y given is the top edge, and drawing goes down by subtracting from it. The display and the
// command handlers call back into this object.
KFC225Autopilot::KFC225Autopilot(ISimAdapter& adapter, const IRatioProvider& power, int x, int y, int width, int height)
    : Autopilot(adapter)
    , mPower(power)
    , mDisplay(adapter, [this] { draw(); })
    , mClicks(adapter, "bendix/click_1.wav", "bendix/click_2.wav")
    , mCommands(adapter)
    , mY(y)
    , mX(x)
    , mWidth(width)
    , mHeight(height)
{
    mDigitFont = PanelFonts::load(mDisplay, "font/digital_red", 0.75f, 38);
    mLabelFont = PanelFonts::load(mDisplay, "font/arial_red", 0.25f, -1);
    for (const auto& command : mButtonCommands) {
        // A copy that the handler captures by value, since the handler outlives this loop.
        const Button button = command.button;
        mCommands.on_command(command.id,
                             [this, button](ISimAdapter::CommandPhase phase) { return on_button(button, phase); });
    }
    const float right = static_cast<float>(x + width);
    const float top = static_cast<float>(y);
    // The triangles hang from the right edge, one pointing up and one down, and light in the test
    // form of draw_segments.
    mTrimUp = {{right - 294, top - 37}, {right - 287, top - 53}, {right - 301, top - 53}};
    mTrimDown = {{right - 301, top - 102}, {right - 287, top - 102}, {right - 294, top - 118}};
}

KFC225Autopilot::~KFC225Autopilot() = default;

void KFC225Autopilot::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

// The press ratio and the clicks work without power, as a real button still moves. The result
// decides whether the host carries out its command as well.
ISimAdapter::CommandResult KFC225Autopilot::on_button(Button button, ISimAdapter::CommandPhase phase)
{
    if (phase == ISimAdapter::COMMAND_BEGIN) {
        mPressRatios[button] = 1.0f;
        play_click_1();
        // Acts at the start of a press, so holding the button does not repeat the step: a held
        // pitch of 3.0 becomes 3.5 with up or 2.5 with down.
        if ((button == VSI_UP || button == VSI_DOWN) && is_pitch_mode()) {
            // The buttons trim the held pitch; the host's vertical-speed target stays.
            ISimAdapter& adapter = get_adapter();
            const float pitch = adapter.get_float(DataId::cockpit2_autopilot_sync_hold_pitch_deg);
            adapter.set_float(DataId::cockpit2_autopilot_sync_hold_pitch_deg,
                              pitch + (button == VSI_UP ? mPitchStepDeg : -mPitchStepDeg));
            return ISimAdapter::COMMAND_HANDLED;
        }
    } else if (phase == ISimAdapter::COMMAND_END) {
        mPressRatios[button] = 0.0f;
        play_click_2();
    }
    // Phases between begin and end come here too. Without power the command stops at the panel.
    return mPowered ? ISimAdapter::COMMAND_CONTINUE_HOST : ISimAdapter::COMMAND_HANDLED;
}

// Pitch hold is what remains when the servos and the flight director are on and no other vertical
// mode is active. A status of 2 means active and 1 armed, as draw_segments also reads them. The
// powered time starts again from 0 after a loss of power, so the self test must run through before
// this mode counts.
bool KFC225Autopilot::is_pitch_mode() const
{
    const ISimAdapter& adapter = get_adapter();
    return mPoweredTime >= mSelfTestSeconds && adapter.get_int(DataId::cockpit2_autopilot_servos_on) != 0 &&
        adapter.get_int(DataId::cockpit2_autopilot_flight_director_mode) != 0 &&
        adapter.get_int(DataId::cockpit2_autopilot_glideslope_status) != 2 &&
        adapter.get_int(DataId::cockpit2_autopilot_altitude_hold_status) != 2 &&
        adapter.get_int(DataId::cockpit2_autopilot_altitude_mode) != 4;
}

void KFC225Autopilot::update(float dt)
{
    Autopilot::update(dt);
    ISimAdapter& adapter = get_adapter();
    mClicks.load();
    // Tried again in each update until the sound exists.
    if (!mDisconnectTone) {
        mDisconnectTone = PartSounds::create_named(adapter, "bendix/2000_hz_tone.wav", EQUALIZER_NONE);
    }
    mClock += dt;
    // Renewed in each update while a button is held, so the five seconds start at its release: let
    // go at clock 20, the vertical speed shows until 25. In pitch mode the buttons change the
    // pitch, and the display stays on altitude.
    if ((mPressRatios[VSI_DOWN] > 0.0f || mPressRatios[VSI_UP] > 0.0f) && !is_pitch_mode()) {
        mVerticalSpeedDisplayTime = mClock;
    }
    float target = 0.0f;
    if (mPower.get_ratioprovider_value() > 0.0f) {
        // A failure acts like lost power: the buttons stop reaching the host and the display
        // fades.
        mPowered = !is_failing();
        target = is_failing() ? 0.0f : 1.0f;
    } else {
        mPowered = false;
    }
    // Lights up four times as fast as it fades. At a rate of 20 a frame of 0.1 s would step from 0
    // to 2, so the limits of 0 and 1 are needed on slow frames.
    const float rate = mPowered ? 20.0f : 5.0f;
    mDisplayRatio = std::min(1.0f, std::max(0.0f, mDisplayRatio + (target - mDisplayRatio) * dt * rate));
    // Restarts from 0 whenever power returns, which runs the self test again.
    mPoweredTime = mPowered ? mPoweredTime + dt : 0.0f;

    const bool servos_on = adapter.get_int(DataId::cockpit2_autopilot_servos_on) != 0;
    // Sounds once, on the change from on to off, and must come before mServosWereOn is
    // overwritten. mPowered is already this update's value, so servos that drop out together with
    // the power make no tone.
    if (!servos_on && mServosWereOn && mPowered) {
        PanelClicks::play_inside(adapter, mDisconnectTone.get());
    }
    mServosWereOn = servos_on;
    // Back at 0, the knobs give the next turn a fresh reference for its direction.
    if (mClock - mKnobRestSeconds > mKnobTime) {
        mLargeKnob = 0;
        mSmallKnob = 0;
    }
}

// Only the direction of the change counts, not its size: a move from 0 to 3 on the large knob
// still adds a single 1000 ft step.
void KFC225Autopilot::turn_knob(int& position, int value, float step_ft)
{
    if (value != position) {
        ISimAdapter& adapter = get_adapter();
        const float altitude = adapter.get_float(DataId::cockpit_autopilot_altitude);
        adapter.set_float(DataId::cockpit_autopilot_altitude, altitude + (position < value ? step_ft : -step_ft));
        position = value;
    }
    // Once the clock has reached five seconds, a time of 0 counts as long past, so the display
    // returns to the altitude being set.
    mVerticalSpeedDisplayTime = 0.0f;
    // Renewed even when the value is unchanged, which puts off the return to 0.
    mKnobTime = mClock;
}

void KFC225Autopilot::set_large_knob_value(int value)
{
    turn_knob(mLargeKnob, value, 1000.0f);
}

int KFC225Autopilot::get_large_knob_value() const
{
    return mLargeKnob;
}

void KFC225Autopilot::set_small_knob_value(int value)
{
    turn_knob(mSmallKnob, value, 100.0f);
}

int KFC225Autopilot::get_small_knob_value() const
{
    return mSmallKnob;
}

// The unlit pass paints the background and the faint segments, and the lit pass draws over them at
// the current brightness. A display too dim to show never begins its lit pass.
void KFC225Autopilot::draw()
{
    if (mDisplay.begin_pass(PanelDisplay::UNLIT, false)) {
        mDisplay.fill(mX, mY, mX + mWidth, mY - mHeight, Color(5, 0, 0));
        // Every segment faintly, powered or not.
        draw_segments(mUnlitTextAlpha, mUnlitShapeAlpha, true);
    }
    if (!PanelDisplay::shows(mDisplayRatio) || !mDisplay.begin_pass(PanelDisplay::LIT, false)) {
        return;
    }
    // By this test mPftSeconds is the length of the closing part, in which everything is lit: a
    // self test of 10 s would count for 6 s and light all for the last 4.
    if (mPowered && mPoweredTime < mSelfTestSeconds - mPftSeconds) {
        char seconds[32];
        // Rounds to the nearest second, so 1.7 shows as 2.
        std::snprintf(seconds, sizeof seconds, "%.0f", mPoweredTime);
        mDigitFont->write("PFT", static_cast<unsigned>(mX + 240), static_cast<unsigned>(mY - 5), mDisplayRatio);
        mDigitFont->write(seconds, static_cast<unsigned>(mX + mWidth - 250), static_cast<unsigned>(mY - 5),
                          mDisplayRatio);
        return;
    }
    // A unit that lost power shows every segment while it fades out.
    draw_segments(mDisplayRatio, mDisplayRatio * 255.0f, mPoweredTime < mSelfTestSeconds);
}

// Draws either the test form, with everything lit, or the present modes. Text and shapes take
// separate alphas because their scales differ.
void KFC225Autopilot::draw_segments(float text_alpha, float shape_alpha, bool test) const
{
    IGraphicsAdapter& graphics = *get_adapter().get_graphics_adapter();
    const ISimAdapter& adapter = get_adapter();
    const int x = mX;
    const int y = mY;
    const int r = mX + mWidth;
    const Color red(219, 31, 36, shape_alpha);
    const auto digits = [&](const char* text, int left, int top) {
        mDigitFont->write(text, static_cast<unsigned>(left), static_cast<unsigned>(top), text_alpha);
    };
    const auto label = [&](const char* text, int left, int top) {
        mLabelFont->write(text, static_cast<unsigned>(left), static_cast<unsigned>(top), text_alpha);
    };

    // The test form lights everything: the autopilot's state is read only to show it.
    const auto state = [&](DataId id) { return test ? 0 : adapter.get_int(id); };
    // In the test form these all read as 0, and the test flag alone lights the segments below.
    const bool servos = state(DataId::cockpit2_autopilot_servos_on) != 0;
    const bool yaw_damper = state(DataId::cockpit2_switches_yaw_damper_on) != 0;
    const int approach = state(DataId::cockpit2_autopilot_approach_status);
    const int nav = state(DataId::cockpit2_autopilot_nav_status);
    const int glideslope = state(DataId::cockpit2_autopilot_glideslope_status);
    const int altitude_hold = state(DataId::cockpit2_autopilot_altitude_hold_status);
    const int heading_mode = state(DataId::cockpit2_autopilot_heading_mode);
    const int altitude_mode = state(DataId::cockpit2_autopilot_altitude_mode);
    const bool back_course = state(DataId::cockpit2_autopilot_backcourse_on) != 0;
    const char* nav_word = back_course ? "REV" : "NAV";

    // The shapes first: once a text has drawn, the atlas's texture is bound.
    if (test || servos) {
        // Four thin bars form a box around AP, while YD gets just a bar above and one below.
        mDisplay.fill(x + 203, y - 17, x + 232, y - 20, red);
        mDisplay.fill(x + 232, y - 17, x + 235, y - 45, red);
        mDisplay.fill(x + 203, y - 42, x + 232, y - 45, red);
        mDisplay.fill(x + 202, y - 17, x + 205, y - 45, red);
    }
    if (test || yaw_damper) {
        mDisplay.fill(x + 205, y - 63, x + 234, y - 66, red);
        mDisplay.fill(x + 205, y - 88, x + 234, y - 91, red);
    }
    if (test) {
        graphics.draw_abs_poly(mTrimUp, red);
        graphics.draw_abs_poly(mTrimDown, red);
    }
    if (test || servos) {
        label("AP", x + 205, y - 18);
    }
    if (test || yaw_damper) {
        label("YD", x + 205, y - 64);
    }
    if (test) {
        // An 8 uses all the segments of a digit.
        digits("888", x + 50, y - 5);
        digits("888", x + 240, y - 5);
        digits("88.888", r - 250, y - 5);
        digits("888", x + 50, y - 65);
        digits("888", x + 240, y - 65);
        label("P", r - 300, y - 56);
        label("T", r - 300, y - 74);
        label("ALERT", r - 240, y - 71);
        label("FPM", r - 130, y - 71);
        label("FT", r - 80, y - 71);
        label("HPA", r - 213, y - 96);
        label("IN", r - 107, y - 96);
        label("HG", r - 80, y - 96);
    } else {
        // The first match wins, so an active approach hides an active NAV. Heading mode 0 shows
        // ROL just while the servos or the flight director are on; otherwise the field stays
        // blank.
        const char* lateral = approach == 2 ? "APR"
            : nav == 2                      ? nav_word
            : heading_mode > 0              ? "HDG"
            : heading_mode == 0 && (servos || adapter.get_int(DataId::cockpit2_autopilot_flight_director_mode) != 0)
            ? "ROL"
            : nullptr;
        // PIT comes last, and is_pitch_mode itself rules out the three modes above it.
        const char* vertical = glideslope == 2 ? "GS"
            : altitude_hold == 2               ? "ALT"
            : altitude_mode == 4               ? "VS"
            : is_pitch_mode()                  ? "PIT"
                                               : nullptr;
        // The lower row has room for one armed word: an armed approach hides an armed glideslope.
        const char* armed_lateral = approach == 1 ? "APR" : glideslope == 1 ? "GS" : nav == 1 ? nav_word : nullptr;
        for (const auto& field : {std::make_pair(lateral, y - 5), std::make_pair(armed_lateral, y - 65)}) {
            if (field.first != nullptr) {
                digits(field.first, x + 50, field.second);
            }
        }
        if (vertical != nullptr) {
            digits(vertical, x + 240, y - 5);
        }
        // Armed altitude goes below the active vertical mode, so VS and ALT can show together
        // during a climb to the set altitude.
        if (altitude_hold == 1) {
            digits("ALT", x + 240, y - 65);
        }
        // With the clock at 24 and the last press at 20, 20 > 19 holds and the vertical speed
        // shows; at 25 it gives way to the altitude.
        const bool vertical_speed = mVerticalSpeedDisplayTime > mClock - mVerticalSpeedShownSeconds;
        char value[32];
        std::snprintf(value, sizeof value, "%.0f",
                      adapter.get_float(vertical_speed ? DataId::cockpit2_autopilot_vvi_dial_fpm
                                                       : DataId::cockpit2_autopilot_altitude_dial_ft));
        char field[32];
        // Pads on the left to five characters, so that 500 takes two spaces and its digits keep to
        // the right.
        std::snprintf(field, sizeof field, "%5s", value);
        digits(field, r - 250, y - 5);
    }
    const char* const arm[] = {"A", "R", "M"};
    // Writes ARM downward, one letter every 18 units. The left column belongs to the armed lateral
    // field, the right one to armed altitude.
    for (int i = 0; i < 3; ++i) {
        if (test || nav == 1 || glideslope == 1) {
            label(arm[i], x + 180, y - 63 - 18 * i);
        }
        if (test || altitude_hold == 1) {
            label(arm[i], x + 370, y - 63 - 18 * i);
        }
    }
}

bool KFC225Autopilot::is_powered() const
{
    // The state as of the last update, false also while the unit is failing.
    return mPowered;
}

float KFC225Autopilot::get_display_ratio() const
{
    return mDisplayRatio;
}

float KFC225Autopilot::get_ap_button_press_ratio() const
{
    // Like the other press ratios, 1 from the command's begin to its end and 0 otherwise, with or
    // without power.
    return mPressRatios[AP];
}

float KFC225Autopilot::get_yd_button_press_ratio() const
{
    return mPressRatios[YD];
}

float KFC225Autopilot::get_fd_button_press_ratio() const
{
    return mPressRatios[FD];
}

float KFC225Autopilot::get_hdg_button_press_ratio() const
{
    return mPressRatios[HDG];
}

float KFC225Autopilot::get_nav_button_press_ratio() const
{
    return mPressRatios[NAV];
}

float KFC225Autopilot::get_apr_button_press_ratio() const
{
    return mPressRatios[APR];
}

float KFC225Autopilot::get_rev_button_press_ratio() const
{
    return mPressRatios[REV];
}

float KFC225Autopilot::get_alt_button_press_ratio() const
{
    return mPressRatios[ALT];
}

float KFC225Autopilot::get_vs_button_press_ratio() const
{
    return mPressRatios[VS];
}

float KFC225Autopilot::get_arm_button_press_ratio() const
{
    return mPressRatios[ARM];
}

float KFC225Autopilot::get_vsi_up_button_press_ratio() const
{
    return mPressRatios[VSI_UP];
}

float KFC225Autopilot::get_vsi_down_button_press_ratio() const
{
    return mPressRatios[VSI_DOWN];
}

void KFC225Autopilot::play_click_1()
{
    // Also called by on_button at the start of a press, with play_click_2 as its partner at the
    // end.
    mClicks.play_press();
}

void KFC225Autopilot::play_click_2()
{
    mClicks.play_release();
}

} // namespace ZYR
