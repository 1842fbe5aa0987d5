/*
 * Panel setters and commands change a small set of flags, ratios and knob positions, and update()
 * turns these into the host's power mode, the timers and the display brightness on every unpaused
 * frame. Setters and commands meet in the same methods, so a knob moved either way goes through
 * turn_knob(). Frequencies are not kept here but read from and written to the host, while volume,
 * modes and knob pull go into the saved state. update() also decides whether the unit is on, and
 * the FRQ, FLT/ET and SET/RST presses and the needle value depend on that result until the next
 * update.
 */
#include "avionics/KR87Adf.h"

#include <cmath>

#include "avionics/PanelClicks.h"
#include "avionics/PanelDisplay.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "helpers/Numbers.h"
#include "helpers/Strings.h"
#include "host/BitmapFont.h"
#include "host/Color.h"

namespace ZYR {

namespace {

const Color mBackground(5.0f, 0.0f, 0.0f);
// Takes the place of mBrightness in the unlit pass, so segments that are off still show faintly
// behind the lit ones.
const float mFaint = 0.12f;

// Moves a button ratio towards 1 when latched and towards 0 otherwise, at 20 per second, so full
// travel takes 0.05 s. With dt 0.02 it goes 0, 0.4, 0.8, and the limit then gives 1.0 instead of
// 1.2.
float travel(float ratio, bool latched, float dt)
{
    return Helpers::limit_between(ratio + (latched ? 20.0f : -20.0f) * dt, 0.0f, 1.0f);
}

} // namespace

KR87Adf::KR87Adf(ISimAdapter& adapter, const IRatioProvider& power, unsigned n, int x, int y, int width, int height)
    : AdfRadio(adapter, n)
    , mPower(power)
    , mClicks(new PanelClicks(adapter, "bendix/click_1.wav", "bendix/click_2.wav"))
    , mCommands(adapter)
    , mNumber(n)
    , mTop(y)
    , mLeft(x)
    , mWidth(width)
    , mHeight(height)
{
    // The callback captures this and is handed over before the fonts are loaded, which is why
    // draw() checks both font pointers first.
    mDisplay.reset(new PanelDisplay(adapter, [this] { draw(); }));
    mDigits = mDisplay->load_font("font/digital_red", 0.75f, 38);
    mLegends = mDisplay->load_font("font/arial_red", 0.3f, -1);

    mCommands.on_command(n == 1 ? CommandId::radios_adf1_standy_flip : CommandId::radios_adf2_standy_flip,
                         [this](ISimAdapter::CommandPhase phase) {
                             // A hidden unit leaves the swap to the host.
                             if (!is_visible()) {
                                 return ISimAdapter::COMMAND_CONTINUE_HOST;
                             }
                             if (phase == ISimAdapter::COMMAND_BEGIN) {
                                 // The press acts on the begin phase, and the ratio and click
                                 // follow even when the unit is off and press_frq() does nothing.
                                 press_frq();
                                 mFrqRatio = 1.0f;
                                 play_click_1();
                             } else if (phase == ISimAdapter::COMMAND_END) {
                                 mFrqRatio = 0.0f;
                                 play_click_2();
                             }
                             return ISimAdapter::COMMAND_HANDLED;
                         });
    const std::string prefix = "tavermond/zyr/avionics/bendix_kr87/";
    own_command(0, prefix + Helpers::format("toggle_power_%u", n), Helpers::format("Toggle power on radio %u", n),
                [this](ISimAdapter::CommandPhase phase) {
                    if (phase == ISimAdapter::COMMAND_BEGIN) {
                        // The same threshold as in update(), so one toggle switches the volume
                        // from on to off or back. An earlier setting such as 0.4 is not
                        // remembered: off and on again gives 1.0.
                        mVolume = static_cast<double>(mVolume) > 0.1 ? 0.0f : 1.0f;
                    }
                });
    // Builds the action for a push that flips a state. The toggle is captured by copy because the
    // parameter is gone by the time the command runs. Nothing happens on release, as the latched
    // ratios are moved by update().
    const auto latch = [this](std::function<void()> toggle) {
        return [this, toggle](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                toggle();
                play_click_1();
            }
        };
    };
    own_command(1, prefix + Helpers::format("toggle_small_knob_%u", n),
                Helpers::format("Push/Pull the adf %u knob (switch between 1KHz and 10KHz sweep)", n),
                latch([this] { toggle_knob_pull(); }));
    own_command(2, prefix + Helpers::format("toggle_adf_%u", n), Helpers::format("Toggle ADF mode on ADF %u", n),
                latch([this] { toggle_adf(); }));
    own_command(3, prefix + Helpers::format("toggle_bfo_%u", n), Helpers::format("Toggle BFO mode on ADF %u", n),
                latch([this] { toggle_bfo(); }));
    // Builds the action for a momentary button, whose ratio stays at 1 until the command ends. The
    // ratio is captured by reference to a member of this object, so it remains valid after the
    // helper returns.
    const auto button = [this](std::function<void()> press, float& ratio) {
        return [this, press, &ratio](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                press();
                ratio = 1.0f;
                play_click_1();
            } else if (phase == ISimAdapter::COMMAND_END) {
                ratio = 0.0f;
                play_click_2();
            }
        };
    };
    own_command(4, prefix + Helpers::format("fltet_%u", n), Helpers::format("Press the FLT/ET button on ADF %u", n),
                button([this] { press_fltet(); }, mFltEtRatio));
    own_command(5, prefix + Helpers::format("setrst_%u", n), Helpers::format("Press the SET/RST button on ADF %u", n),
                button([this] { press_setrst(); }, mSetRstRatio));
    // Passes the stored position plus or minus one, which differs from the stored one, so each
    // command gives exactly one step in turn_knob().
    const auto knob = [this](bool large, int step) {
        return [this, large, step](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                turn_knob(large, (large ? mLargeKnob : mSmallKnob) + step);
            }
        };
    };
    own_command(6, prefix + Helpers::format("large_knob_up_%u", n),
                Helpers::format("Turn the large knob up on ADF %u", n), knob(true, 1));
    own_command(7, prefix + Helpers::format("large_knob_down_%u", n),
                Helpers::format("Turn the large knob down on ADF %u", n), knob(true, -1));
    own_command(8, prefix + Helpers::format("small_knob_up_%u", n),
                Helpers::format("Turn the small knob up on ADF %u", n), knob(false, 1));
    own_command(9, prefix + Helpers::format("small_knob_down_%u", n),
                Helpers::format("Turn the small knob down on ADF %u", n), knob(false, -1));
}

KR87Adf::~KR87Adf()
{
    // The fonts are declared after the display and would be destroyed before it, while its
    // callback draws with them. Dropping the display first ends that dependency.
    mDisplay.reset();
}

// Publishes a command under this unit's own id and registers its action. The result is
// COMMAND_HANDLED in every phase, so actions need to deal only with the phases they care about.
void KR87Adf::own_command(int index, const std::string& name, const std::string& description,
                          std::function<void(ISimAdapter::CommandPhase)> action)
{
    // The id is the unit's first id plus the index, so the ids for indexes 0 to 9 must stay
    // consecutive in CommandId and an index must not be used twice.
    const int first = mNumber == 1 ? CommandId::kr87_1_command_1 : CommandId::kr87_2_command_1;
    const CommandId id = static_cast<CommandId>(first + index);
    ISimAdapter& adapter = get_adapter();
    adapter.publish_command(name.c_str(), description.c_str(), id);
    mCommands.on_command(id, [action](ISimAdapter::CommandPhase phase) {
        action(phase);
        return ISimAdapter::COMMAND_HANDLED;
    });
}

void KR87Adf::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void KR87Adf::update(float dt)
{
    AdfRadio::update(dt);
    mClicks->load();
    ISimAdapter& adapter = get_adapter();
    // Returning before the clock advances freezes the timers, button travel, fade and power-up
    // delays during a pause. Loading the clicks comes earlier and goes on.
    if (adapter.is_sim_paused()) {
        return;
    }
    // The comparison is made in double, where 0.1f is slightly above 0.1, so a volume of exactly
    // 0.1f counts as on.
    mOn = static_cast<double>(mVolume) > 0.1 && mPower.get_ratioprovider_value() > 0.0f && !is_failing();
    mClock += dt;
    int power = 0;
    if (mOn) {
        // BFO takes precedence over ADF: 3 with BFO latched, otherwise 2 in ADF mode and 1 in ANT
        // mode. An off unit sends 0.
        power = mBfoMode ? 3 : (mAdfMode ? 2 : 1);
    }
    adapter.set_int(mNumber == 1 ? DataId::cockpit2_radios_actuators_adf1_power
                                 : DataId::cockpit2_radios_actuators_adf2_power,
                    power);
    if (mOn) {
        // -1 marks an unpowered unit, so the time is stamped on the first powered frame and kept
        // until power is lost.
        if (mPowerOnTime <= -1.0f) {
            mPowerOnTime = mClock;
        }
        mFlightTimer += dt;
        mElapsedTimer += dt;
    } else {
        // Losing power clears both timers, so they restart from zero, and re-arms the power-up
        // delays.
        mPowerOnTime = -1.0f;
        mFlightTimer = 0.0f;
        mElapsedTimer = 0.0f;
    }
    const float target = mOn ? 1.0f : 0.0f;
    // Closes a share of the remaining gap, so at dt 0.02 the brightness rises 0, 0.1, 0.19. Above
    // dt 0.2 the step would overshoot, and the limit holds it within 0 to 1.
    mBrightness = Helpers::limit_between(mBrightness + (target - mBrightness) * dt * 5.0f, 0.0f, 1.0f);
    mBfoRatio = travel(mBfoRatio, mBfoMode, dt);
    mAdfRatio = travel(mAdfRatio, mAdfMode, dt);
    // After half a second without a turn the positions return to 0. They are set directly because
    // going through turn_knob() would retune the radio.
    if (mClock - mLastKnobTime > 0.5f) {
        mLargeKnob = 0;
        mSmallKnob = 0;
    }
}

float KR87Adf::get_valueprovider_value() const
{
    if (mOn && mAdfMode && mClock - mPowerOnTime > 2.0f) {
        return get_adapter().get_float(mNumber == 1 ? DataId::cockpit2_radios_indicators_adf1_relative_bearing_deg
                                                    : DataId::cockpit2_radios_indicators_adf2_relative_bearing_deg);
    }
    return 90.0f;
}

// Compares the new position with the stored one and uses only the direction: going from 0 to 3 is
// one step up, not three. The large knob changes the hundreds, the small one the tens, or the
// units when pulled.
void KR87Adf::turn_knob(bool large, int position)
{
    ISimAdapter& adapter = get_adapter();
    const bool first = mNumber == 1;
    // With a timer shown the knobs tune the active frequency.
    const DataId target = mRightDisplay != 0 ? (first ? DataId::cockpit2_radios_actuators_adf1_frequency_hz
                                                      : DataId::cockpit2_radios_actuators_adf2_frequency_hz)
                                             : (first ? DataId::cockpit2_radios_actuators_adf1_standby_frequency_hz
                                                      : DataId::cockpit2_radios_actuators_adf2_standby_frequency_hz);
    int f = adapter.get_int(target);
    int& stored = large ? mLargeKnob : mSmallKnob;
    if (position != stored) {
        const bool up = position > stored;
        if (large) {
            int hundreds = f / 100;
            if (up) {
                // Wraps from 17 hundreds to 1 and keeps the last two digits: 1699 becomes 1799,
                // and 1750 becomes 150.
                hundreds = f <= 1699 ? hundreds + 1 : 1;
            } else {
                // The reverse wrap: 250 becomes 150, and 150 becomes 1750.
                hundreds = f >= 200 ? hundreds - 1 : 17;
            }
            f = hundreds * 100 + f % 100;
        } else if (!mKnobPulled) {
            // The tens wrap without carrying into the hundreds, and the units digit is kept. From
            // 1295, up gives 105, reduced to 5, so 1205; down from there gives -5, raised to 95,
            // so 1295 again.
            int tens = f % 100 + (up ? 10 : -10);
            if (tens >= 100) {
                tens %= 10;
            } else if (tens < 0) {
                tens += 100;
            }
            f = f - f % 100 + tens;
        } else {
            // The last digit wraps on its own: 1209 goes up to 1200, and 1200 goes down to 1209.
            int units = f % 10 + (up ? 1 : -1);
            if (units >= 10) {
                units = 0;
            } else if (units < 0) {
                units = 9;
            }
            f = f - f % 10 + units;
        }
    }
    adapter.set_int(target, f);
    stored = position;
    // Refreshed even when the position is unchanged, so repeated writes of the same value put off
    // the return to 0.
    mLastKnobTime = mClock;
}

void KR87Adf::save_state(IDataReceiver& receiver) const
{
    AdfRadio::save_state(receiver);
    const unsigned n = mNumber;
    receiver.set_bool(Helpers::format("system.avionics.kr87[%u].bfo", n).c_str(), mBfoMode);
    receiver.set_bool(Helpers::format("system.avionics.kr87[%u].adf", n).c_str(), mAdfMode);
    receiver.set_bool(Helpers::format("system.avionics.kr87[%u].knobpulled", n).c_str(), mKnobPulled);
    receiver.set_float(Helpers::format("system.avionics.kr87[%u].volume", n).c_str(), mVolume);
}

void KR87Adf::load_state(const IDataProvider& provider)
{
    AdfRadio::load_state(provider);
    const unsigned n = mNumber;
    const std::string bfo = Helpers::format("system.avionics.kr87[%u].bfo", n);
    // A missing key leaves the current setting alone.
    if (provider.has_key(bfo.c_str())) {
        mBfoMode = provider.get_bool(bfo.c_str());
        // The ratio jumps to its end position so that the button does not travel after loading.
        mBfoRatio = mBfoMode ? 1.0f : 0.0f;
    }
    const std::string adf = Helpers::format("system.avionics.kr87[%u].adf", n);
    if (provider.has_key(adf.c_str())) {
        mAdfMode = provider.get_bool(adf.c_str());
        mAdfRatio = mAdfMode ? 1.0f : 0.0f;
    }
    const std::string pulled = Helpers::format("system.avionics.kr87[%u].knobpulled", n);
    if (provider.has_key(pulled.c_str())) {
        mKnobPulled = provider.get_bool(pulled.c_str());
    }
    const std::string volume = Helpers::format("system.avionics.kr87[%u].volume", n);
    if (provider.has_number(volume.c_str())) {
        // Goes through set_volume() so that a stored value gets the same finite check and range
        // limit as one from the panel.
        set_volume(provider.get_float(volume.c_str()));
    }
}

unsigned KR87Adf::get_device_number() const
{
    return mNumber;
}

void KR87Adf::set_volume(float volume)
{
    // NaN and infinities are ignored and the previous volume stays; finite values are limited, so
    // 1.5 becomes 1.
    if (std::isfinite(volume)) {
        mVolume = Helpers::limit_between(volume, 0.0f, 1.0f);
    }
}

float KR87Adf::get_volume() const
{
    return mVolume;
}

void KR87Adf::set_large_knob_value(int position)
{
    turn_knob(true, position);
}

int KR87Adf::get_large_knob_value() const
{
    return mLargeKnob;
}

void KR87Adf::set_small_knob_value(int position)
{
    turn_knob(false, position);
}

int KR87Adf::get_small_knob_value() const
{
    return mSmallKnob;
}

void KR87Adf::toggle_knob_pull()
{
    mKnobPulled = !mKnobPulled;
}

void KR87Adf::set_knob_pull(bool pulled)
{
    mKnobPulled = pulled;
}

bool KR87Adf::get_knob_pull() const
{
    return mKnobPulled;
}

void KR87Adf::press_frq()
{
    if (!mOn) {
        return;
    }
    // With a timer shown, the first press just brings back the standby frequency; it takes a
    // second press to swap.
    if (mRightDisplay != 0) {
        mRightDisplay = 0;
        return;
    }
    ISimAdapter& adapter = get_adapter();
    const bool first = mNumber == 1;
    const DataId active = first ? DataId::cockpit2_radios_actuators_adf1_frequency_hz
                                : DataId::cockpit2_radios_actuators_adf2_frequency_hz;
    const DataId standby = first ? DataId::cockpit2_radios_actuators_adf1_standby_frequency_hz
                                 : DataId::cockpit2_radios_actuators_adf2_standby_frequency_hz;
    // Both values are read before either is written, otherwise one frequency would be lost.
    const int a = adapter.get_int(active);
    const int s = adapter.get_int(standby);
    adapter.set_int(active, s);
    adapter.set_int(standby, a);
}

void KR87Adf::press_fltet()
{
    if (mOn) {
        // From the standby display this goes to the flight timer, then alternates 1, 2, 1. The way
        // back to 0 is press_frq().
        mRightDisplay = mRightDisplay == 1 ? 2 : 1;
    }
}

void KR87Adf::press_setrst()
{
    if (mOn) {
        // Resets the elapsed timer whichever display is showing; the flight timer runs on until
        // power is lost.
        mElapsedTimer = 0.0f;
    }
}

void KR87Adf::toggle_adf()
{
    mAdfMode = !mAdfMode;
}

void KR87Adf::toggle_bfo()
{
    mBfoMode = !mBfoMode;
}

float KR87Adf::get_adf_button_press_ratio() const
{
    return mAdfRatio;
}

float KR87Adf::get_bfo_button_press_ratio() const
{
    return mBfoRatio;
}

float KR87Adf::get_swap_button_press_ratio() const
{
    return mFrqRatio;
}

float KR87Adf::get_fltet_button_press_ratio() const
{
    return mFltEtRatio;
}

float KR87Adf::get_setrst_button_press_ratio() const
{
    return mSetRstRatio;
}

void KR87Adf::play_click_1()
{
    mClicks->play_press();
}

void KR87Adf::play_click_2()
{
    mClicks->play_release();
}

bool KR87Adf::is_on() const
{
    return mOn;
}

int KR87Adf::get_right_display() const
{
    return mRightDisplay;
}

void KR87Adf::draw()
{
    if (!mDigits || !mLegends) {
        return;
    }
    if (mDisplay->begin_pass(PanelDisplay::UNLIT, false)) {
        draw_unlit();
    }
    // A dark display leaves the lit pass alone, its graphics state too.
    if (mBrightness > 0.01f && mClock - mPowerOnTime > 0.8f && mDisplay->begin_pass(PanelDisplay::LIT, false)) {
        draw_lit();
    }
}

void KR87Adf::draw_unlit() const
{
    const int x = mLeft;
    const int y = mTop;
    mDisplay->fill(x, y, x + mWidth, y - mHeight - 3, mBackground);
    // The leading digit needs just a 1 because tuning stops at 1799. These positions must match
    // draw_lit() so that lit text covers its faint segments.
    mDigits->write("1888", x + 220, y - 20, mFaint);
    mDigits->write("8888", x + 470, y - 20, mFaint);
    mDigits->write(":", x + 515, y - 20, mFaint);
    mLegends->write("ANT", x + 75, y - 25, mFaint);
    mLegends->write("ADF", x + 75, y - 51, mFaint);
    mLegends->write("BFO", x + 380, y - 25, mFaint);
    mLegends->write("FRQ", x + 400, y - 51, mFaint);
    mLegends->write("FLT", x + 630, y - 25, mFaint);
    mLegends->write("ET", x + 642, y - 51, mFaint);
}

void KR87Adf::draw_lit() const
{
    const float b = mBrightness;
    const int x = mLeft;
    const int y = mTop;
    const ISimAdapter& adapter = get_adapter();
    const bool first = mNumber == 1;
    const int active = adapter.get_int(first ? DataId::cockpit2_radios_actuators_adf1_frequency_hz
                                             : DataId::cockpit2_radios_actuators_adf2_frequency_hz);
    // Padding to four places keeps the digits aligned: 350 is written with a leading blank.
    mDigits->write(mActiveText.of("%4d", active), x + 220, y - 20, b);
    if (mRightDisplay == 0) {
        const int standby = adapter.get_int(first ? DataId::cockpit2_radios_actuators_adf1_standby_frequency_hz
                                                  : DataId::cockpit2_radios_actuators_adf2_standby_frequency_hz);
        mDigits->write(mRightText.of("%4d", standby), x + 470, y - 20, b);
    } else {
        // Whole seconds keep the cached text unchanged within a second: 12.9 is shown as 12.
        const float t = std::floor(mRightDisplay == 1 ? mFlightTimer : mElapsedTimer);
        mDigits->write(PanelDisplay::format_timer(mRightText, t, "  %02.0f", "%2.0f%02.0f"), x + 470, y - 20, b);
        mDigits->write(":", x + 515, y - 20, b);
    }
    mLegends->write(mAdfMode ? "ADF" : "ANT", x + 75, mAdfMode ? y - 51 : y - 25, b);
    if (mBfoMode) {
        mLegends->write("BFO", x + 380, y - 25, b);
    }
    if (mRightDisplay == 0) {
        mLegends->write("FRQ", x + 400, y - 51, b);
    } else if (mRightDisplay == 1) {
        mLegends->write("FLT", x + 630, y - 25, b);
    } else {
        mLegends->write("ET", x + 642, y - 51, b);
    }
}

} // namespace ZYR
