/*
 * Runs the transponder panel as a small state machine over three conditions: power, the unit's own
 * switch and the screen in front. Command handlers note which keys are held and pass presses to
 * the current screen; update turns held keys into hold times, and from these come long presses and
 * switching on or off. The host's transponder mode is kept in step with the result, at 0 whenever
 * the unit is dark. Drawing reads the state that update leaves behind, so a key has its effect on
 * the switch and the lighting through update and not directly.
 */
#include "avionics/GTX330Transponder.h"

#include "avionics/GTX330CodeStrategy.h"
#include "avionics/GTX330SettingsStrategy.h"
#include "avionics/PanelFonts.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "host/BitmapFont.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const char* const mOnKey = "systems.transponder.gtx330.on";
// Holding a mode key this long switches the unit on or off.
const float mSwitchSeconds = 2.0f;
// A key held beyond this is a long press; 100 marks one as handled.
const float mLongPressSeconds = 1.0f;
// The long-press tests accept times above 1 and below 100. Setting the time to 100 leaves that
// window, and further updates only add to it, so one hold fires once.
const float mLongPressHandled = 100.0f;
const float mSelfTestSeconds = 5.0f;

// Digits 8 and 9 are not among these; they come from the panel's own commands below.
const CommandId mHostCommands[] = {
    CommandId::transponder_transponder_digit_0, CommandId::transponder_transponder_digit_1,
    CommandId::transponder_transponder_digit_2, CommandId::transponder_transponder_digit_3,
    CommandId::transponder_transponder_digit_4, CommandId::transponder_transponder_digit_5,
    CommandId::transponder_transponder_digit_6, CommandId::transponder_transponder_digit_7,
    CommandId::transponder_transponder_on,      CommandId::transponder_transponder_off,
    CommandId::transponder_transponder_ident,   CommandId::transponder_transponder_standby,
    CommandId::transponder_transponder_alt,
};

const struct {
    const char* name;
    const char* description;
    CommandId id;
} mOwnCommands[] = {
    {"tavermond/zyr/garmin/gtx330/vfr", "Press the VFR button", CommandId::gtx330_vfr},
    {"tavermond/zyr/garmin/gtx330/func", "Press the FUNC button", CommandId::gtx330_func},
    {"tavermond/zyr/garmin/gtx330/clr", "Press the CLR button", CommandId::gtx330_clr},
    {"tavermond/zyr/garmin/gtx330/crsr", "Press the CRSR button", CommandId::gtx330_crsr},
    {"tavermond/zyr/garmin/gtx330/startstop", "Press the Start/Stop button", CommandId::gtx330_start_stop},
    {"tavermond/zyr/garmin/gtx330/digit_8", "Press the 8 button", CommandId::gtx330_button_8},
    {"tavermond/zyr/garmin/gtx330/digit_9", "Press the 9 button", CommandId::gtx330_button_9},
};

// The digit of a digit key, or -1.
int digit_of(CommandId id)
{
    // Relies on the ids of digits 0 to 7 being consecutive in the enumeration: the id five after
    // digit 0 gives n = 5. Other ids fall outside 0 to 7 and go on to the two tests for 8 and 9.
    const int first = static_cast<int>(CommandId::transponder_transponder_digit_0);
    const int n = static_cast<int>(id) - first;
    if (n >= 0 && n <= 7) {
        return n;
    }
    if (id == CommandId::gtx330_button_8) {
        return 8;
    }
    return id == CommandId::gtx330_button_9 ? 9 : -1;
}

} // namespace

GTX330Transponder::GTX330Transponder(ISimAdapter& adapter, const IRatioProvider& power, int x, int y, int width,
                                     int height)
    : Transponder(adapter)
    , mPower(power)
    , mClicks(adapter, "garmin/click_1.wav", "garmin/click_2.wav")
    , mDisplay(adapter, [this] { draw(); })
    , mCommands(adapter)
    , mY(y)
    , mX(x)
    , mWidth(width)
    , mHeight(height)
{
    // Matches mUnitOn, which starts as true; a saved state loaded later may switch the unit off
    // again.
    adapter.set_int(DataId::cockpit_radios_transponder_mode, 1);
    mNumbersOlive = PanelFonts::load(mDisplay, "font/digital_numbers_olive", 0.65f, 70);
    // 30, not 70: the code screen's cursor cells rely on it.
    mNumbersBlack = PanelFonts::load(mDisplay, "font/digital_numbers_black", 0.65f, 30);
    mLettersOlive = PanelFonts::load(mDisplay, "font/digital_go_olive", 0.5f, -1);
    mLettersBlack = PanelFonts::load(mDisplay, "font/digital_go_black", 0.5f, -1);
    // The order matters: both screens take references to the fonts, and the code screen also takes
    // one to the settings page, so each must exist before it is dereferenced here. The members are
    // declared in the same order, so the screens are destroyed before the fonts they refer to.
    mSettingsPage.reset(new GTX330SettingsStrategy(adapter, *mLettersOlive, *mLettersBlack));
    mCodeScreen.reset(new GTX330CodeStrategy(adapter, *mSettingsPage, power, *mNumbersOlive, *mNumbersBlack,
                                             *mLettersOlive, *mLettersBlack));
    // Not null from here on; the key handlers, update and draw use it without a check.
    mCurrentScreen = mCodeScreen.get();

    for (CommandId id : mHostCommands) {
        // The id is captured by value because the handler runs long after the loop variable is
        // gone.
        mCommands.on_command(id, [this, id](ISimAdapter::CommandPhase phase) { return on_key(id, phase); });
    }
    for (const auto& command : mOwnCommands) {
        adapter.publish_command(command.name, command.description, command.id);
    }
    for (const auto& command : mOwnCommands) {
        const CommandId id = command.id;
        mCommands.on_command(id, [this, id](ISimAdapter::CommandPhase phase) { return on_key(id, phase); });
    }
}

// Defined here, where the font and screen types are complete, as the unique_ptr members need for
// deleting them.
GTX330Transponder::~GTX330Transponder() = default;

void GTX330Transponder::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

ISimAdapter::CommandResult GTX330Transponder::display_result() const
{
    // While the display is lit the host also carries out the key; while it is dark the key stops
    // here, so it cannot change the host's transponder behind a dark panel.
    return mDisplayOn ? ISimAdapter::COMMAND_CONTINUE_HOST : ISimAdapter::COMMAND_HANDLED;
}

ISimAdapter::CommandResult GTX330Transponder::on_key(CommandId id, ISimAdapter::CommandPhase phase)
{
    if (mHidden) {
        return ISimAdapter::COMMAND_CONTINUE_HOST;
    }
    const bool begin = phase == ISimAdapter::COMMAND_BEGIN;
    const bool end = phase == ISimAdapter::COMMAND_END;
    // Records just the edges of a press; the continue phase leaves the flag alone. The hold time
    // itself is advanced or cleared by update.
    const auto hold = [this, begin, end](Key key) {
        if (begin) {
            mHeld[key] = true;
        } else if (end) {
            mHeld[key] = false;
        }
    };
    // The default for digits, STBY and the panel's own keys: the host does not get them, even if
    // the dark display makes a digit press do nothing.
    ISimAdapter::CommandResult result = ISimAdapter::COMMAND_HANDLED;
    const int digit = digit_of(id);
    if (digit >= 0) {
        if (begin && mDisplayOn) {
            mCurrentScreen->on_digit_press(static_cast<unsigned>(digit));
        }
    } else {
        switch (id) {
            case CommandId::transponder_transponder_on:
                hold(KEY_ON);
                result = display_result();
                break;
            case CommandId::transponder_transponder_off:
                hold(KEY_OFF);
                result = display_result();
                break;
            case CommandId::transponder_transponder_ident:
                result = display_result();
                break;
            case CommandId::transponder_transponder_standby:
                // The long press fires during the hold, as soon as the time passes 1 s. A release
                // then finds a time of at least 100 and does not count as a short press as well.
                if (phase == ISimAdapter::COMMAND_CONTINUE && mUnitOn && mHoldTimes[KEY_STBY] > mLongPressSeconds &&
                    mHoldTimes[KEY_STBY] < mLongPressHandled) {
                    mHoldTimes[KEY_STBY] = mLongPressHandled;
                    mCurrentScreen->on_long_stdby_press();
                } else if (end && mUnitOn && mHoldTimes[KEY_STBY] < mLongPressSeconds) {
                    mCurrentScreen->on_stdby_press();
                }
                hold(KEY_STBY);
                break;
            case CommandId::transponder_transponder_alt:
                if (begin && mUnitOn) {
                    mCurrentScreen->on_alt_press();
                }
                hold(KEY_ALT);
                result = display_result();
                break;
            case CommandId::gtx330_func:
                // Held for 0.4 s, FUNC does nothing until its release, which calls press_func.
                // Held for 1.2 s, it opens the settings page during the hold, and the release does
                // nothing more.
                if (phase == ISimAdapter::COMMAND_CONTINUE && mHoldTimes[KEY_FUNC] > mLongPressSeconds &&
                    mHoldTimes[KEY_FUNC] < mLongPressHandled) {
                    mHoldTimes[KEY_FUNC] = mLongPressHandled;
                    long_press_func();
                }
                hold(KEY_FUNC);
                // Still sees the full hold time although hold has just cleared the flag, because
                // the time drops to 0 only in the next update.
                if (end && mHoldTimes[KEY_FUNC] < mLongPressSeconds) {
                    press_func();
                }
                break;
            case CommandId::gtx330_vfr:
                if (begin) {
                    press_vfr();
                }
                break;
            case CommandId::gtx330_clr:
                if (begin) {
                    press_clr();
                }
                break;
            case CommandId::gtx330_crsr:
                if (begin) {
                    press_crsr();
                }
                break;
            case CommandId::gtx330_start_stop:
                if (begin) {
                    press_startstop();
                }
                break;
            default:
                break;
        }
    }
    // Keys click even when the display is dark; the continue phase makes no sound.
    if (begin) {
        play_click_1();
    } else if (end) {
        play_click_2();
    }
    return result;
}

bool GTX330Transponder::is_powered() const
{
    // Needs both a supply above zero and a unit that is not failing.
    return mPower.get_ratioprovider_value() > 0.0f && !is_failing();
}

void GTX330Transponder::go_dark_or_idle()
{
    // Runs on every active update without power or with the unit off, so the self test starts over
    // at the next switch-on, the settings page is left and the host's mode is held at 0.
    mOnTime = 0.0f;
    mCurrentScreen = mCodeScreen.get();
    get_adapter().set_int(DataId::cockpit_radios_transponder_mode, 0);
}

void GTX330Transponder::update(float dt)
{
    Transponder::update(dt);
    if (mHidden) {
        return;
    }
    mClicks.load();
    ISimAdapter& adapter = get_adapter();
    // A pause freezes the self test and the hold times, so a key held through it gains no time.
    if (adapter.is_sim_paused()) {
        return;
    }
    if (is_powered()) {
        // Uses the switch as the previous update left it: a unit switched on further down lights
        // up one update later.
        mDisplayOn = mUnitOn;
        if (mUnitOn) {
            mOnTime += dt;
        } else {
            go_dark_or_idle();
        }
    } else {
        mDisplayOn = false;
        go_dark_or_idle();
    }
    mCurrentScreen->update(dt);
    for (int key = 0; key < KEYS; ++key) {
        // A released key drops to 0 at once, so separate short presses never add up to the 2 s.
        mHoldTimes[key] = mHeld[key] ? mHoldTimes[key] + dt : 0.0f;
    }
    if (mHoldTimes[KEY_OFF] >= mSwitchSeconds) {
        mUnitOn = false;
    }
    // The unit can be switched on only with power, whereas holding OFF works without it.
    if (!mUnitOn && is_powered() &&
        (mHoldTimes[KEY_ON] >= mSwitchSeconds || mHoldTimes[KEY_ALT] >= mSwitchSeconds ||
         mHoldTimes[KEY_STBY] >= mSwitchSeconds)) {
        mUnitOn = true;
        // STBY selects mode 1, ON mode 2 and ALT mode 3. If several are down, STBY goes before ON
        // and ON before ALT.
        const int mode = mHoldTimes[KEY_STBY] > 0.0f ? 1 : mHoldTimes[KEY_ON] > 0.0f ? 2 : 3;
        adapter.set_int(DataId::cockpit_radios_transponder_mode, mode);
    }
    // Only while lit: dark, the unit holds the host at off.
    if (mUnitOn && is_powered() && adapter.get_int(DataId::cockpit_radios_transponder_mode) == 0) {
        adapter.set_int(DataId::cockpit_radios_transponder_mode, 1);
    }
}

void GTX330Transponder::draw()
{
    const int left = mX;
    const int top = mY;
    // The frame and the black glass belong to the unlit pass and are drawn whether or not the unit
    // is on. Since y grows upwards, the bottom edge is top - mHeight, and the glass lies 20 pixels
    // inside the frame on each side.
    if (mDisplay.begin_pass(PanelDisplay::UNLIT, false)) {
        mDisplay.fill(left, top, left + mWidth, top - mHeight, Color(15, 15, 15));
        mDisplay.fill(left + 20, top - 20, left + mWidth - 20, top - mHeight + 20, Color(1, 1, 1));
    }
    if (!mDisplayOn || !mDisplay.begin_pass(PanelDisplay::LIT, false)) {
        return;
    }
    mDisplay.fill(left + 20, top - 20, left + mWidth - 20, top - mHeight + 20, Color(56, 99, 7, 127));
    // mOnTime counts powered, unpaused time since switching on, so for the first 5 s this text
    // takes the place of the current screen.
    if (mOnTime < mSelfTestSeconds) {
        mLettersOlive->write("Garmin GTX 330ES (c) 1999-2014", static_cast<unsigned>(left + 20),
                             static_cast<unsigned>(top - 10), 0.7f, 0, 1.0f);
        mLettersOlive->write("8/9=LRU INFO           Garmin Ltd or Subs", static_cast<unsigned>(left + 20),
                             static_cast<unsigned>(top - 70));
        mLettersOlive->write("SELF TEST IN PROGRESS", static_cast<unsigned>(left + 180),
                             static_cast<unsigned>(top - 110));
    } else {
        mCurrentScreen->draw(left, top, mWidth, mHeight);
    }
}

void GTX330Transponder::save_state(IDataReceiver& receiver) const
{
    Transponder::save_state(receiver);
    mSettingsPage->save_state(receiver);
    receiver.set_bool(mOnKey, mUnitOn);
}

void GTX330Transponder::load_state(const IDataProvider& provider)
{
    Transponder::load_state(provider);
    mSettingsPage->load_state(provider);
    // Without a saved value the switch keeps its position. The host's mode is not written here;
    // the next active update brings it into line.
    if (provider.has_key(mOnKey)) {
        mUnitOn = provider.get_bool(mOnKey);
    }
}

void GTX330Transponder::set_hidden(bool hidden)
{
    mHidden = hidden;
}

void GTX330Transponder::press_digit(unsigned n)
{
    // The press methods do nothing on a dark display and make no click; the sounds for commands
    // come from on_key.
    if (mDisplayOn) {
        mCurrentScreen->on_digit_press(n);
    }
}

void GTX330Transponder::press_vfr()
{
    if (mDisplayOn) {
        mCurrentScreen->on_vfr_press();
    }
}

void GTX330Transponder::press_func()
{
    if (mDisplayOn) {
        mCurrentScreen->on_func_press();
    }
}

void GTX330Transponder::press_clr()
{
    if (mDisplayOn) {
        mCurrentScreen->on_clr_press();
    }
}

void GTX330Transponder::press_crsr()
{
    if (mDisplayOn) {
        mCurrentScreen->on_crsr_press();
    }
}

void GTX330Transponder::press_startstop()
{
    if (mDisplayOn) {
        mCurrentScreen->on_startstop_press();
    }
}

void GTX330Transponder::long_press_func()
{
    if (mDisplayOn) {
        // From the settings page, only go_dark_or_idle leads back to the code screen.
        mCurrentScreen = mSettingsPage.get();
    }
}

void GTX330Transponder::play_click_1()
{
    mClicks.play_press();
}

void GTX330Transponder::play_click_2()
{
    mClicks.play_release();
}

float GTX330Transponder::get_brightness_ratio() const
{
    return mDisplayOn ? 1.0f : 0.0f;
}

float GTX330Transponder::get_glow_ratio() const
{
    // With a light attenuation of 0.8 a lit display glows at 0.4; a dark one gives 0.
    return get_brightness_ratio() * get_adapter().get_float(DataId::graphics_misc_light_attenuation_2d) * 0.5f;
}

bool GTX330Transponder::is_unit_on() const
{
    return mUnitOn;
}

bool GTX330Transponder::is_display_on() const
{
    return mDisplayOn;
}

bool GTX330Transponder::is_settings_page_shown() const
{
    // Compares the pointers, so it stays true on a lit panel during the self test, when draw shows
    // the test text instead.
    return mCurrentScreen == mSettingsPage.get();
}

GTX330CodeStrategy& GTX330Transponder::get_code_screen() const
{
    return *mCodeScreen;
}

GTX330SettingsStrategy& GTX330Transponder::get_settings_page() const
{
    return *mSettingsPage;
}

} // namespace ZYR
