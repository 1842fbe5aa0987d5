/*
 * Runs a complete nav/com panel: it takes commands and knob positions, passes them to the current
 * COM and NAV mode, keeps the host's radio power and failure state in step, and draws the display.
 * Input handlers record button presses for update(), while knob turns go straight to the current
 * mode. update() works out whether the unit is on, then runs both modes and switches them when
 * they ask for another. Drawing happens separately through the display's callback and only reads
 * the state left behind by those steps.
 */
#include "avionics/KX165ANavCom.h"

#include <cmath>

#include "avionics/ComRadio.h"
#include "avionics/KX165AActiveOnlyComStrategy.h"
#include "avionics/KX165AActiveOnlyNavStrategy.h"
#include "avionics/KX165AActiveStandbyComStrategy.h"
#include "avionics/KX165AActiveStandbyNavStrategy.h"
#include "avionics/KX165ABearingNavStrategy.h"
#include "avionics/KX165ACdiNavStrategy.h"
#include "avionics/KX165AChannelComStrategy.h"
#include "avionics/KX165AProgramComStrategy.h"
#include "avionics/KX165ATimerNavStrategy.h"
#include "avionics/NavRadio.h"
#include "avionics/PanelClicks.h"
#include "avionics/PanelDisplay.h"
#include "avionics/PartSounds.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "helpers/Numbers.h"
#include "helpers/Strings.h"
#include "host/BitmapFont.h"
#include "host/Color.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const int mFailed = 6;
// Index of the timer in mNavModes, so it has to match the order in which the constructor adds the
// modes.
const int mTimerMode = 5;
const int mLowestChannel = 118000;
// The highest value that 5 kHz steps from 136.000 reach, because 136.995 is skipped. Both limits
// serve to check stored channels on loading.
const int mHighestChannel = 136990;
const Color mSegment(219.0f, 31.0f, 36.0f);
const Color mBackground(5.0f, 0.0f, 0.0f);
// The same faintness as the alpha of 30.6 used for filled shapes, which is on a scale of 0 to 255:
// 0.12 * 255 = 30.6.
const float mFaint = 0.12f;

// The volume thresholds compare the float widened to double, so 0.05f counts as above 0.05.
bool above(float volume, double threshold)
{
    return static_cast<double>(volume) > threshold;
}

// Which deviation-matrix elements exist in a column: rows 0, 2 and 4 are the character
// cells' horizontal bars.
bool cdi_element_exists(unsigned row, unsigned column)
{
    // Horizontal bars come in pairs with a gap after them: row 0 has columns 2, 3, 5, 6, 8, 9, 11
    // and 12. Row 2 runs the same pattern from column 0 to 29, while the vertical bars of rows 1
    // and 3 exist in every column.
    switch (row) {
        case 0:
        case 4:
            return column >= 2 && column <= 12 && column % 3 != 1;
        case 2:
            return column <= 29 && column % 3 != 1;
        default:
            return true;
    }
}

} // namespace

KX165ANavCom::KX165ANavCom(ISimAdapter& adapter, const IRatioProvider& power, unsigned n, int x, int y, int width,
                           int height)
    : AvionicsComponent(adapter)
    , mPower(power)
    , mClicks(new PanelClicks(adapter, "bendix/click_1.wav", "bendix/click_2.wav"))
    , mCommands(adapter)
    , mChannels(CHANNELS, -1)
    , mCom(new ComRadio(adapter, n))
    , mNav(new NavRadio(adapter, n))
    , mNumber(n)
    , mTop(y)
    , mLeft(x)
    , mWidth(width)
    , mHeight(height)
{
    set_name(Helpers::format("Com/Nav Radio %u", n));
    set_id(Helpers::format("system.avionics.navcom%u", n));
    // The same id is also written by update() and set_visible(), which is why both check
    // is_failing() before touching it.
    set_failure_id(n == 1 ? DataId::operation_failures_rel_navcom1 : DataId::operation_failures_rel_navcom2);
    // The position in each list is the mode number that get_next_mode() returns, so reordering
    // these lines would send every mode change to the wrong place.
    mComModes.emplace_back(new KX165AActiveStandbyComStrategy(adapter, n));
    mComModes.emplace_back(new KX165AActiveOnlyComStrategy(adapter, n));
    // The channel and program modes both receive this panel's mChannels, so what one stores the
    // other can recall, and load_state() fills the same list. The entries are therefore changed in
    // place.
    mComModes.emplace_back(new KX165AChannelComStrategy(adapter, n, mChannels));
    mComModes.emplace_back(new KX165AProgramComStrategy(adapter, n, mChannels));
    mNavModes.emplace_back(new KX165AActiveStandbyNavStrategy(adapter, n));
    mNavModes.emplace_back(new KX165AActiveOnlyNavStrategy(adapter, n));
    mNavModes.emplace_back(new KX165ACdiNavStrategy(adapter, n));
    mNavModes.emplace_back(new KX165ABearingNavStrategy(adapter, n, true));
    mNavModes.emplace_back(new KX165ABearingNavStrategy(adapter, n, false));
    mNavModes.emplace_back(new KX165ATimerNavStrategy(adapter, n));
    mCom->set_save_power_state(true);
    mNav->set_save_power_state(true);
    // The callback captures this and uses the modes, fonts and button state, so the display must
    // not call it once those start to go away.
    mDisplay.reset(new PanelDisplay(adapter, [this] { draw(); }));
    mDigits = mDisplay->load_font("font/digital_red", 0.75f, 38);
    mLegends = mDisplay->load_font("font/arial_red", 0.3f, -1);
    register_commands();
}

KX165ANavCom::~KX165ANavCom()
{
    // Dropping the display first ends its draw callback while the members that draw() reads still
    // exist, whatever order they are declared in.
    mDisplay.reset();
}

void KX165ANavCom::register_commands()
{
    // The unit number becomes part of each command name, so two panels can register side by side
    // without a clash.
    const unsigned n = mNumber;
    own_command(0, Helpers::format("tavermond/zyr/avionics/bendix_kx165a/toggle_power_%u", n).c_str(),
                Helpers::format("Toggle power on radio %u", n).c_str(), [this](ISimAdapter::CommandPhase phase) {
                    if (phase == ISimAdapter::COMMAND_BEGIN) {
                        // The COM volume doubles as the power switch. Switching off sets it to 0
                        // and switching on sets it to full, so the earlier volume is not restored.
                        mComVolume = above(mComVolume, 0.1) ? 0.0f : 1.0f;
                    }
                });
    own_command(1, Helpers::format("tavermond/zyr/avionics/bendix_kx165a/toggle_small_com%u_knob", n).c_str(),
                Helpers::format("Push/Pull the com %u knob (switch between 25KHz and 8.33KHz)", n).c_str(),
                [this](ISimAdapter::CommandPhase phase) {
                    if (phase == ISimAdapter::COMMAND_BEGIN) {
                        toggle_com_knob_pull();
                        play_click_1();
                    }
                });
    own_command(2, Helpers::format("tavermond/zyr/avionics/bendix_kx165a/toggle_small_nav%u_knob", n).c_str(),
                Helpers::format("Push/Pull the nav %u knob (switch nav and obs mode)", n).c_str(),
                [this](ISimAdapter::CommandPhase phase) {
                    if (phase == ISimAdapter::COMMAND_BEGIN) {
                        toggle_nav_knob_pull();
                        play_click_1();
                    }
                });
    // Builds a handler for one button. It keeps a reference to a PanelPress member, so it must not
    // outlive the panel. The begin and end phases become press and release, which lets a mode
    // measure how long the button is held; the phase in between changes nothing.
    const auto button = [this](PanelPress& pressed) {
        return [this, &pressed](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                pressed.press();
                play_click_1();
            } else if (phase == ISimAdapter::COMMAND_END) {
                pressed.release();
                play_click_2();
            }
        };
    };
    own_command(3, Helpers::format("tavermond/zyr/avionics/bendix_kx165a/change_radio%u_mode", n).c_str(),
                Helpers::format("Change mode on radio %u", n).c_str(), button(mMode));
    own_command(4, Helpers::format("tavermond/zyr/avionics/bendix_kx165a/change_radio%u_chan", n).c_str(),
                Helpers::format("Change chan on radio %u", n).c_str(), button(mChan));
    // Turns a command into a knob position one step away from the stored one, so that commands and
    // the set_..._knob_value() calls share the logic of turn_knob(). Only the begin phase counts,
    // so holding the command gives a single step.
    const auto knob = [this](Knob which, int step) {
        return [this, which, step](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                turn_knob(which, mKnobs[which] + step);
            }
        };
    };
    own_command(5, Helpers::format("tavermond/zyr/avionics/bendix_kx165a/large_nav_knob_up_%u", n).c_str(),
                Helpers::format("Turn the nav large knob up radio %u", n).c_str(), knob(LARGE_NAV, 1));
    own_command(6, Helpers::format("tavermond/zyr/avionics/bendix_kx165a/large_nav_knob_down_%u", n).c_str(),
                Helpers::format("Turn the nav large knob down radio %u", n).c_str(), knob(LARGE_NAV, -1));
    own_command(7, Helpers::format("tavermond/zyr/avionics/bendix_kx165a/small_nav_knob_up_%u", n).c_str(),
                Helpers::format("Turn the nav small knob up radio %u", n).c_str(), knob(SMALL_NAV, 1));
    own_command(8, Helpers::format("tavermond/zyr/avionics/bendix_kx165a/small_nav_knob_down_%u", n).c_str(),
                Helpers::format("Turn the nav small knob down radio %u", n).c_str(), knob(SMALL_NAV, -1));

    // The flip-flop buttons hook the host's own swap commands instead of publishing new ones, so
    // existing key bindings work the panel too.
    mCommands.on_command(n == 1 ? CommandId::radios_com1_standy_flip : CommandId::radios_com2_standy_flip,
                         [this](ISimAdapter::CommandPhase phase) { return on_flip_flop(phase, mComSwap); });
    mCommands.on_command(n == 1 ? CommandId::radios_nav1_standy_flip : CommandId::radios_nav2_standy_flip,
                         [this](ISimAdapter::CommandPhase phase) { return on_flip_flop(phase, mNavSwap); });
}

void KX165ANavCom::own_command(int index, const char* name, const char* description,
                               std::function<void(ISimAdapter::CommandPhase)> action)
{
    // The index is added to the first id of the unit, so the nine ids of each unit have to be
    // consecutive in CommandId and in the order used by register_commands().
    const int first = mNumber == 1 ? CommandId::kx165a_1_command_1 : CommandId::kx165a_2_command_1;
    const CommandId id = static_cast<CommandId>(first + index);
    ISimAdapter& adapter = get_adapter();
    adapter.publish_command(name, description, id);
    mCommands.on_command(id, [action](ISimAdapter::CommandPhase phase) {
        action(phase);
        return ISimAdapter::COMMAND_HANDLED;
    });
}

ISimAdapter::CommandResult KX165ANavCom::on_flip_flop(ISimAdapter::CommandPhase phase, PanelPress& button)
{
    // A hidden unit leaves the swap to the host.
    if (!is_visible()) {
        return ISimAdapter::COMMAND_CONTINUE_HOST;
    }
    if (phase == ISimAdapter::COMMAND_BEGIN) {
        button.press();
        play_click_1();
    } else if (phase == ISimAdapter::COMMAND_END) {
        button.release();
        play_click_2();
    }
    // The current mode performs the swap itself once it sees the press. Were the host to swap as
    // well, the two swaps would cancel out.
    return ISimAdapter::COMMAND_HANDLED;
}

void KX165ANavCom::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void KX165ANavCom::update(float dt)
{
    AvionicsComponent::update(dt);
    ISimAdapter& adapter = get_adapter();
    // While paused or hidden nothing advances: the clock, the fade, the modes and the button
    // states all keep their values until the next active frame.
    if (adapter.is_sim_paused() || !is_visible()) {
        return;
    }
    // The tone is created on the first active frame rather than in the constructor. It may still
    // be null afterwards, hence the checks before each use.
    if (!mTone) {
        mTone = PartSounds::create_named(adapter, "bendix/2000_hz_tone.wav", EQUALIZER_NONE);
    }
    mClicks->load();
    const bool failing = is_failing();
    // Three conditions must hold together: volume above 0.05, supply power present and no failure.
    // The host's power switches below follow the volume alone, so a lost supply reaches the host
    // through the failure value instead.
    mOn = above(mComVolume, 0.05) && mPower.get_ratioprovider_value() > 0.0f && !failing;
    mClock += dt;
    const int hostPower = above(mComVolume, 0.05) ? 1 : 0;
    const bool first = mNumber == 1;
    adapter.set_int(first ? DataId::cockpit2_radios_actuators_com1_power : DataId::cockpit2_radios_actuators_com2_power,
                    hostPower);
    adapter.set_int(first ? DataId::cockpit2_radios_actuators_nav1_power : DataId::cockpit2_radios_actuators_nav2_power,
                    hostPower);
    // A failure of the unit itself is left as it is. Otherwise the value mirrors mOn, being 0
    // while the panel is on and mFailed while it is off.
    if (!failing) {
        // A dark panel fails the host radio too.
        adapter.set_int(first ? DataId::operation_failures_rel_navcom1 : DataId::operation_failures_rel_navcom2,
                        mOn ? 0 : mFailed);
    }
    if (mOn) {
        // -1 stands for "not powered", so the time is taken in the first powered frame only. The
        // tone below and the staged display in draw_lit() both count from it.
        if (mPowerOnTime <= -1.0f) {
            mPowerOnTime = mClock;
        }
        if (!mTonePlayed && mClock - mPowerOnTime > 2.0f) {
            // Set even when the view is external and nothing is heard; otherwise the tone would
            // sound late, on returning to the cockpit.
            mTonePlayed = true;
            if (mTone && adapter.get_int(DataId::graphics_view_view_is_external) == 0) {
                const float volume =
                    Helpers::limit_between(adapter.get_float(DataId::operation_sound_radio_volume_ratio), 0.0f, 1.0f);
                mTone->set_gain(volume * 0.5f);
                mTone->play(false);
            }
        }
        update_modes(dt);
    } else {
        // Clearing the time and the flag makes the next power-on run through the whole start
        // sequence again, tone included.
        mPowerOnTime = -1.0f;
        if (mTone) {
            mTone->stop();
        }
        mTonePlayed = false;
    }
    const float target = mOn ? 1.0f : 0.0f;
    // Closes a share of dt * 5 of the remaining gap each frame. At dt = 0.02 that is a tenth, so
    // the brightness goes 0, 0.1, 0.19 and so on. The limit matters for long frames: dt = 0.3
    // would otherwise overshoot to 1.5.
    mBrightness = Helpers::limit_between(mBrightness + (target - mBrightness) * dt * 5.0f, 0.0f, 1.0f);
    // Half a second after the last turn the knobs go back to 0. They are set directly rather than
    // through turn_knob(), which would take the return for a turn the other way.
    if (mClock - mLastKnobTime > 0.5f) {
        for (int& knob : mKnobs) {
            knob = 0;
        }
    }
    // Comes last because update_modes() has to read is_down() before the buttons close their
    // frame. It also runs while the unit is off.
    for (PanelPress* button : {&mComSwap, &mNavSwap, &mChan, &mMode}) {
        button->frame_done();
    }
}

void KX165ANavCom::update_modes(float dt)
{
    // The reference is taken before any switch, so deactivate() further down still reaches the
    // mode being left, not the new one. The new mode gets its first update in the next frame.
    KX165AComStrategy& com = *mComModes[mComMode];
    com.set_chan_press(mChan.is_down());
    com.set_swap_press(mComSwap.is_down());
    com.update(dt);
    int next = com.get_next_mode();
    if (next != mComMode) {
        // Going back does not record the mode being left. Mode 2 entered from mode 0 stores 0 as
        // the previous mode, and a returned 4 then leads to 0 again.
        if (next == KX165AComStrategy::PREVIOUS_MODE) {
            next = mPreviousComMode;
        } else {
            mPreviousComMode = mComMode;
        }
        mComMode = next;
        com.deactivate();
    }

    KX165ANavStrategy& nav = *mNavModes[mNavMode];
    nav.set_mode_press(mMode.is_down());
    nav.set_swap_press(mNavSwap.is_down());
    // The pulled state is handed over every frame because the NAV modes also use it for display,
    // for instance to blink the OBS legend. The COM knob's state is passed along with each turn
    // instead.
    nav.set_knob_pulled(mNavKnobPulled);
    nav.update(dt);
    // The timer keeps running while another mode is shown. When it is the current mode it has
    // already been updated above, and a second call would make it run at double speed.
    if (mNavMode != mTimerMode) {
        mNavModes[mTimerMode]->update(dt);
    }
    const int nextNav = nav.get_next_mode();
    // An index outside the list is ignored and the current mode stays.
    if (nextNav != mNavMode && nextNav >= 0 && nextNav < static_cast<int>(mNavModes.size())) {
        mNavMode = nextNav;
        nav.deactivate();
    }
}

void KX165ANavCom::turn_knob(Knob knob, int position)
{
    // Only the direction counts, not the distance: going from 3 to 7 is a single step up, and
    // repeating the same position does nothing. While the unit is off the position is still
    // stored, so the movement is not caught up on at power-on.
    if (mOn && position != mKnobs[knob]) {
        const bool up = position > mKnobs[knob];
        switch (knob) {
            case LARGE_COM:
                mComModes[mComMode]->on_large_knob_change(up);
                break;
            case SMALL_COM:
                mComModes[mComMode]->on_small_knob_change(up, mComKnobPulled);
                break;
            case LARGE_NAV:
                mNavModes[mNavMode]->on_large_knob_change(up);
                break;
            case SMALL_NAV:
                mNavModes[mNavMode]->on_small_knob_change(up);
                break;
        }
    }
    mKnobs[knob] = position;
    // Every call restarts the half second after which update() returns the knobs to 0, even if the
    // position did not change.
    mLastKnobTime = mClock;
}

void KX165ANavCom::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    mCom->save_state(receiver);
    mNav->save_state(receiver);
    const unsigned n = mNumber;
    receiver.set_bool(Helpers::format("system.avionics.kx165a[%u].833pulled", n).c_str(), mComKnobPulled);
    receiver.set_bool(Helpers::format("system.avionics.kx165a[%u].obspulled", n).c_str(), mNavKnobPulled);
    receiver.set_float(Helpers::format("system.avionics.kx165a[%u].comvolume", n).c_str(), mComVolume);
    receiver.set_float(Helpers::format("system.avionics.kx165a[%u].navvolume", n).c_str(), mNavVolume);
    for (unsigned i = 0; i < mChannels.size(); ++i) {
        // Empty channels are left out, so a saved state has keys only for slots that hold a
        // frequency.
        if (mChannels[i] >= 0) {
            receiver.set_int(Helpers::format("system.avionics.kx165a[%u].freq[%u]", n, i).c_str(), mChannels[i]);
        }
    }
}

void KX165ANavCom::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    mCom->load_state(provider);
    mNav->load_state(provider);
    const unsigned n = mNumber;
    const std::string pulled = Helpers::format("system.avionics.kx165a[%u].833pulled", n);
    // Each key is optional: a missing one leaves the present value alone, so states saved without
    // it still load.
    if (provider.has_key(pulled.c_str())) {
        mComKnobPulled = provider.get_bool(pulled.c_str());
    }
    const std::string obs = Helpers::format("system.avionics.kx165a[%u].obspulled", n);
    if (provider.has_key(obs.c_str())) {
        mNavKnobPulled = provider.get_bool(obs.c_str());
    }
    const std::string com = Helpers::format("system.avionics.kx165a[%u].comvolume", n);
    if (provider.has_number(com.c_str())) {
        // Goes through the setter so that a stored volume is held to the range 0 to 1 and a value
        // that is not finite is dropped.
        set_com_volume(provider.get_float(com.c_str()));
    }
    const std::string nav = Helpers::format("system.avionics.kx165a[%u].navvolume", n);
    if (provider.has_number(nav.c_str())) {
        set_nav_volume(provider.get_float(nav.c_str()));
    }
    for (unsigned i = 0; i < mChannels.size(); ++i) {
        const std::string key = Helpers::format("system.avionics.kx165a[%u].freq[%u]", n, i);
        // A missing key keeps the channel the slot already has; it takes a stored negative number
        // to empty it.
        if (!provider.has_number(key.c_str())) {
            continue;
        }
        const int khz = provider.get_int(key.c_str());
        if (khz < 0) {
            mChannels[i] = -1;
        } else if (khz < mLowestChannel || khz > mHighestChannel) {
            Log::log() << "Ignoring the stored channel " << key << "=" << khz << ": not a COM frequency" << std::endl;
        } else {
            mChannels[i] = khz;
        }
    }
}

void KX165ANavCom::set_visible(bool visible)
{
    // Without this check a repeated call would write the host's power, failure and source values
    // again although nothing had changed.
    if (visible == is_visible()) {
        return;
    }
    ISimAdapter& adapter = get_adapter();
    const bool first = mNumber == 1;
    // update() returns early for a hidden unit, so the values written here are not overwritten by
    // this panel until it is shown again. The first active frame after that sets power and failure
    // from the panel's own state once more.
    if (!visible) {
        // The host's own radio works unhindered while the panel is not shown.
        adapter.set_int(
            first ? DataId::cockpit2_radios_actuators_com1_power : DataId::cockpit2_radios_actuators_com2_power, 1);
        adapter.set_int(
            first ? DataId::cockpit2_radios_actuators_nav1_power : DataId::cockpit2_radios_actuators_nav2_power, 1);
        if (!is_failing()) {
            adapter.set_int(first ? DataId::operation_failures_rel_navcom1 : DataId::operation_failures_rel_navcom2, 0);
        }
    } else {
        adapter.set_int(first ? DataId::cockpit2_radios_actuators_hsi_source_select_pilot
                              : DataId::cockpit2_radios_actuators_hsi_source_select_copilot,
                        0);
    }
    AvionicsComponent::set_visible(visible);
}

unsigned KX165ANavCom::get_device_number() const
{
    return mNumber;
}

void KX165ANavCom::set_com_volume(float volume)
{
    // NaN and infinity leave the old volume in place. This matters because the COM volume also
    // decides whether the unit is on.
    if (std::isfinite(volume)) {
        mComVolume = Helpers::limit_between(volume, 0.0f, 1.0f);
    }
}

float KX165ANavCom::get_com_volume() const
{
    return mComVolume;
}

void KX165ANavCom::set_nav_volume(float volume)
{
    if (std::isfinite(volume)) {
        mNavVolume = Helpers::limit_between(volume, 0.0f, 1.0f);
    }
}

float KX165ANavCom::get_nav_volume() const
{
    return mNavVolume;
}

void KX165ANavCom::set_large_com_knob_value(int position)
{
    turn_knob(LARGE_COM, position);
}

int KX165ANavCom::get_large_com_knob_value() const
{
    // Reads 0 again once half a second has passed without a turn, so it is a short-lived position
    // and not a running count. The same holds for the other three knobs.
    return mKnobs[LARGE_COM];
}

void KX165ANavCom::set_small_com_knob_value(int position)
{
    turn_knob(SMALL_COM, position);
}

int KX165ANavCom::get_small_com_knob_value() const
{
    return mKnobs[SMALL_COM];
}

void KX165ANavCom::set_large_nav_knob_value(int position)
{
    turn_knob(LARGE_NAV, position);
}

int KX165ANavCom::get_large_nav_knob_value() const
{
    return mKnobs[LARGE_NAV];
}

void KX165ANavCom::set_small_nav_knob_value(int position)
{
    turn_knob(SMALL_NAV, position);
}

int KX165ANavCom::get_small_nav_knob_value() const
{
    return mKnobs[SMALL_NAV];
}

void KX165ANavCom::toggle_com_knob_pull()
{
    // Pulled, the small COM knob moves in 5 kHz steps instead of 25 kHz. The change applies from
    // the next turn, since the state is passed with it.
    mComKnobPulled = !mComKnobPulled;
}

void KX165ANavCom::set_com_knob_pull(bool pulled)
{
    mComKnobPulled = pulled;
}

bool KX165ANavCom::get_com_knob_pull() const
{
    return mComKnobPulled;
}

void KX165ANavCom::toggle_nav_knob_pull()
{
    // Reaches the current NAV mode at its next update, through set_knob_pulled().
    mNavKnobPulled = !mNavKnobPulled;
}

void KX165ANavCom::set_nav_knob_pull(bool pulled)
{
    mNavKnobPulled = pulled;
}

bool KX165ANavCom::get_nav_knob_pull() const
{
    return mNavKnobPulled;
}

float KX165ANavCom::get_com_swap_button_press_ratio() const
{
    return mComSwap.get_ratio();
}

float KX165ANavCom::get_nav_swap_button_press_ratio() const
{
    return mNavSwap.get_ratio();
}

float KX165ANavCom::get_chan_button_press_ratio() const
{
    return mChan.get_ratio();
}

float KX165ANavCom::get_mode_button_press_ratio() const
{
    return mMode.get_ratio();
}

void KX165ANavCom::play_click_1()
{
    mClicks->play_press();
}

void KX165ANavCom::play_click_2()
{
    mClicks->play_release();
}

int KX165ANavCom::get_com_mode() const
{
    return mComMode;
}

int KX165ANavCom::get_nav_mode() const
{
    return mNavMode;
}

const std::vector<int>& KX165ANavCom::get_channels() const
{
    // Refers to the live list shared with the COM modes, in which a negative entry is an empty
    // channel.
    return mChannels;
}

void KX165ANavCom::draw()
{
    // Both fonts are needed from here on, since the drawing methods use them without checking
    // again.
    if (!is_visible() || !mDigits || !mLegends) {
        return;
    }
    // The unlit pass runs even with the power off, because the dark panel and its faint segments
    // stay visible. Each pass draws only if begin_pass() agrees.
    if (mDisplay->begin_pass(PanelDisplay::UNLIT, true)) {
        draw_unlit();
    }
    // A dark display leaves the lit pass alone, its graphics state too.
    if (mBrightness > 0.01f && mDisplay->begin_pass(PanelDisplay::LIT, false)) {
        draw_lit();
    }
}

void KX165ANavCom::draw_cdi(float alpha, bool lit) const
{
    const KX165ANavStrategy& nav = *mNavModes[mNavMode];
    Color colour(mSegment);
    colour.set_alpha(alpha);
    static const unsigned mRowOrder[] = {1, 3, 0, 2, 4};
    const int x = mLeft;
    const int y = mTop;
    for (unsigned column = 0; column < KX165ANavStrategy::CDI_COLUMNS; ++column) {
        // Columns are 14 units apart, so column 0 starts at x + 619 and column 30 at x + 1039.
        // Within a column the vertical bar takes the first 5 units and the horizontal bar the
        // other 9.
        const int p = x + 619 + 14 * static_cast<int>(column);
        for (unsigned row : mRowOrder) {
            // The unlit pass draws every element that exists, whereas the lit pass needs the
            // current mode to have set it as well. A mode may therefore set elements that do not
            // exist without any effect.
            if (!cdi_element_exists(row, column) || (lit && !nav.get_cdi_led(row, column))) {
                continue;
            }
            switch (row) {
                case 0:
                    mDisplay->fill(p + 5, y - 81, p + 14, y - 85, colour);
                    break;
                case 1:
                    mDisplay->fill(p, y - 81, p + 5, y - 102, colour);
                    break;
                case 2:
                    mDisplay->fill(p + 5, y - 102, p + 14, y - 106, colour);
                    break;
                case 3:
                    mDisplay->fill(p, y - 106, p + 5, y - 126, colour);
                    break;
                default:
                    mDisplay->fill(p + 5, y - 122, p + 14, y - 126, colour);
                    break;
            }
        }
    }
}

void KX165ANavCom::draw_unlit() const
{
    const int x = mLeft;
    const int y = mTop;
    // Vertical positions fall from the top edge, so y minus a distance lies further down the
    // panel.
    mDisplay->fill(x, y, x + mWidth, y - mHeight - 2, mBackground);
    Color faint(mSegment);
    faint.set_alpha(30.6f);
    mDisplay->fill(x + mWidth / 2 - 2, y - 10, x + mWidth / 2 + 2, y - mHeight + 10, faint);
    draw_cdi(30.6f, false);
    mLegends->write("^", x + 825, y - 73, mFaint);
    mLegends->write("v", x + 827, y - 110, 0.2f, 0, mFaint);
    mLegends->write(">", x + 815, y - 88, mFaint);
    mLegends->write("<", x + 835, y - 88, mFaint);
    // Eights switch on all the segments of a digit, giving the faint outline behind the lit text.
    // draw_lit() writes at the same positions, so a field that moves has to be moved in both
    // methods.
    mDigits->write("188.888", x + 25, y - 5, mFaint);
    mLegends->write("T", x + 275, y - 12, mFaint);
    mLegends->write("R", x + 275, y - 35, mFaint);
    mDigits->write("188.888", x + 305, y - 5, mFaint);
    mDigits->write("188.88", x + 595, y - 5, mFaint);
    mDigits->write("188.88", x + 845, y - 5, mFaint);
    mLegends->write("PG", x + 350, y - 100, mFaint);
    mLegends->write("CH", x + 350, y - 75, mFaint);
    mDigits->write("88", x + 385, y - 70, mFaint);
    mLegends->write("O", x + 823, y - 5, 0.25f, 0, mFaint);
    mLegends->write("B", x + 825, y - 25, 0.25f, 0, mFaint);
    mLegends->write("S", x + 824, y - 45, 0.25f, 0, mFaint);
    mLegends->write("TO", x + mWidth - 96, y - 5, mFaint);
    mLegends->write("FR", x + mWidth - 95, y - 35, mFaint);
    mLegends->write("ET", x + mWidth - 95, y - 65, mFaint);
}

void KX165ANavCom::draw_lit() const
{
    const float b = mBrightness;
    const int x = mLeft;
    const int y = mTop;
    // Seconds since power-on, used to bring the fields up in stages: the separator after 0.5 s,
    // NAV after 1 s and COM after 2 s. When the unit goes off mPowerOnTime is -1, so this becomes
    // mClock + 1 and the fields can stay up while the brightness fades.
    const float lit = mClock - mPowerOnTime;
    const KX165AComStrategy& com = *mComModes[mComMode];
    const KX165ANavStrategy& nav = *mNavModes[mNavMode];
    if (lit > 0.5f) {
        Color separator(mSegment);
        separator.set_alpha(b * 255.0f);
        mDisplay->fill(x + mWidth / 2 - 2, y - 10, x + mWidth / 2 + 2, y - mHeight + 10, separator);
    }
    draw_cdi(b * 255.0f, true);
    if (lit > 2.0f) {
        // COM frequencies are in kHz and shown in MHz, so 118025 reads 118.025. NAV values are
        // divided by 100 instead, so 11030 reads 110.30.
        mDigits->write(mComActiveText.of("%.3f", com.get_active_freq() / 1000.0), x + 25, y - 5, b);
        const float standby = com.get_stdby_brightness();
        if (standby > 0.0f) {
            const int khz = com.get_stdby_freq();
            // Zero or a negative frequency, such as the -1 of an empty channel, is drawn as
            // dashes.
            mDigits->write(khz > 0 ? mComStandbyText.of("%.3f", khz / 1000.0) : " -- -", x + 305, y - 5, b * standby);
        }
    }
    // The NAV standby frequency, the course, the timer and LOC all share this position. Nothing
    // here stops them overlapping, so a mode has to return brightness 0 for what it does not show,
    // as the CDI mode does for the standby frequency.
    const int field = x + 845;
    if (lit > 1.0f) {
        mDigits->write(mNavActiveText.of("%.2f", nav.get_active_freq() / 100.0), x + 595, y - 5, b);
        const float standby = nav.get_stdby_brightness();
        if (standby > 0.0f) {
            mDigits->write(mNavStandbyText.of("%.2f", nav.get_stdby_freq() / 100.0), field, y - 5, b * standby);
        }
    }
    const float course = nav.get_obs_brightness();
    if (course > 0.0f) {
        const int obs = nav.get_obs();
        // A negative course stands for no signal. Others are padded to three digits, so 7 reads
        // 007.
        mDigits->write(obs < 0 ? "  ---" : mObsText.of("  %03d", obs), field, y - 5, b * course);
    }
    const float timer = nav.get_et_brightness();
    if (timer > 0.0f) {
        const char* text =
            PanelDisplay::format_timer(mTimerText, static_cast<float>(nav.get_et()), "  :%02.0f", "%2.0f:%02.0f");
        mDigits->write(text, field, y - 5, b * timer);
    }
    if (nav.is_loc()) {
        mDigits->write("  LOC", field, y - 5, b);
    }
    if (com.is_pg_on()) {
        mLegends->write("PG", x + 350, y - 100, b);
    }
    if (com.is_ch_on()) {
        mLegends->write("CH", x + 350, y - 75, b);
    }
    const float channel = com.get_channel_brightness();
    if (channel > 0.0f) {
        const int number = com.get_channel();
        // The leading space keeps a single digit in the right-hand place, so channel 7 lines up
        // with the second digit of channel 12.
        mDigits->write(mChannelText.of(number > 9 ? "%d" : " %d", number), x + 385, y - 70, b * channel);
    }
    // The legends and arrows do not wait for the start stages; they come up with the brightness as
    // soon as the mode reports them on.
    if (nav.is_obs_on()) {
        mLegends->write("O", x + 823, y - 5, 0.25f, 0, b);
        mLegends->write("B", x + 825, y - 25, 0.25f, 0, b);
        mLegends->write("S", x + 824, y - 45, 0.25f, 0, b);
    }
    if (nav.is_to_on()) {
        mLegends->write("TO", x + mWidth - 96, y - 5, b);
    }
    if (nav.is_from_on()) {
        mLegends->write("FR", x + mWidth - 95, y - 35, b);
    }
    if (nav.is_et_on()) {
        mLegends->write("ET", x + mWidth - 95, y - 65, b);
    }
    if (nav.is_arrow_up_on()) {
        mLegends->write("^", x + 825, y - 73, b);
    }
    if (nav.is_arrow_down_on()) {
        mLegends->write("v", x + 827, y - 110, 0.2f, 0, b);
    }
    if (nav.is_arrow_right_on()) {
        mLegends->write(">", x + 815, y - 88, b);
    }
    if (nav.is_arrow_left_on()) {
        mLegends->write("<", x + 835, y - 88, b);
    }
}

} // namespace ZYR
