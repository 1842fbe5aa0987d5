/*
 * Adds click sounds to the host's audio buttons and supplies the buttons the host lacks as
 * commands of its own. Presses of those flip flags kept in this panel, while the lights for host
 * functions are read from the host each time they are asked for. Every light goes through one test
 * that combines panel power, the TEST button and its own condition. The command handlers live from
 * on_enable to on_disable.
 */
#include "avionics/Gma340AudioPanel.h"

#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const CommandId mHostCommands[] = {
    CommandId::audio_panel_monitor_audio_com1,  CommandId::audio_panel_monitor_audio_com2,
    CommandId::audio_panel_monitor_audio_nav1,  CommandId::audio_panel_monitor_audio_nav2,
    CommandId::audio_panel_monitor_audio_adf1,  CommandId::audio_panel_monitor_audio_dme,
    CommandId::audio_panel_monitor_audio_mkr,   CommandId::audio_panel_transmit_audio_com1,
    CommandId::audio_panel_transmit_audio_com2,
};

// Ties a published command to the member function its press calls. A null function marks a button
// that acts for as long as it is held, which on_enable handles through press_test.
struct OwnButton {
    const char* name;
    const char* description;
    CommandId id;
    void (Gma340AudioPanel::*toggle)();
};

// TEST is held rather than toggled: it has no toggle here.
const OwnButton mOwnButtons[] = {
    {"tavermond/zyr/garmin/gma340/com_1_2", "Press the COM 1/2 button", CommandId::gma340_button_1,
     &Gma340AudioPanel::press_com1_2},
    {"tavermond/zyr/garmin/gma340/com_3_mic", "Press the COM 3 MIC button", CommandId::gma340_button_2,
     &Gma340AudioPanel::press_com3_mic},
    {"tavermond/zyr/garmin/gma340/com_3", "Press the COM 3 button", CommandId::gma340_button_3,
     &Gma340AudioPanel::press_com3},
    {"tavermond/zyr/garmin/gma340/crew", "Press the CREW button", CommandId::gma340_button_4,
     &Gma340AudioPanel::press_crew},
    {"tavermond/zyr/garmin/gma340/pa", "Press the PA button", CommandId::gma340_button_5, &Gma340AudioPanel::press_pa},
    {"tavermond/zyr/garmin/gma340/pilot", "Press the PILOT button", CommandId::gma340_button_6,
     &Gma340AudioPanel::press_pilot},
    {"tavermond/zyr/garmin/gma340/sens", "Press the SENS button", CommandId::gma340_button_7,
     &Gma340AudioPanel::press_sens},
    {"tavermond/zyr/garmin/gma340/spkr", "Press the SPKR button", CommandId::gma340_button_8,
     &Gma340AudioPanel::press_spkr},
    {"tavermond/zyr/garmin/gma340/test", "Press the TEST button", CommandId::gma340_button_9, nullptr},
};

} // namespace

Gma340AudioPanel::Gma340AudioPanel(ISimAdapter& adapter, const IRatioProvider& power)
    : mSimAdapter(adapter)
    , mPower(power)
    , mClicks(adapter, "garmin/click_1.wav", "garmin/click_2.wav")
{
}

Gma340AudioPanel::~Gma340AudioPanel() = default;

void Gma340AudioPanel::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

// Call it once per on_disable: a second call would register every handler again, and one press
// would then toggle a flag twice and leave it unchanged.
void Gma340AudioPanel::on_enable()
{
    for (CommandId id : mHostCommands) {
        // The host performs its own audio buttons whatever the panel's power.
        mCommandHandles.push_back(mSimAdapter.on_command(id, [this](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                play_click_1();
            } else if (phase == ISimAdapter::COMMAND_END) {
                play_click_2();
            }
            return ISimAdapter::COMMAND_CONTINUE_HOST;
        }));
    }
    for (const OwnButton& button : mOwnButtons) {
        mSimAdapter.publish_command(button.name, button.description, button.id);
    }
    for (const OwnButton& button : mOwnButtons) {
        // Copied so that the handler holds the function pointer itself and needs no reference to
        // the loop variable.
        const auto toggle = button.toggle;
        mCommandHandles.push_back(mSimAdapter.on_command(button.id, [this, toggle](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                // Toggling buttons act on the press alone; TEST also needs the release below,
                // which ends the lamp test.
                if (toggle != nullptr) {
                    (this->*toggle)();
                } else {
                    press_test(true);
                }
                // The click sounds without power too, since power is checked inside toggle and
                // press_test.
                play_click_1();
            } else if (phase == ISimAdapter::COMMAND_END) {
                if (toggle == nullptr) {
                    press_test(false);
                }
                play_click_2();
            }
            // These commands belong to the panel, so nothing is passed on to the host.
            return ISimAdapter::COMMAND_HANDLED;
        }));
    }
}

// Must run before the panel is destroyed, because the handlers capture this. Clearing the list
// lets a later on_enable start afresh and keeps a second on_disable from removing a handle twice.
void Gma340AudioPanel::on_disable()
{
    for (unsigned handle : mCommandHandles) {
        mSimAdapter.unregister_command(handle);
    }
    mCommandHandles.clear();
}

void Gma340AudioPanel::update(float)
{
    mClicks.load();
}

bool Gma340AudioPanel::is_powered() const
{
    return mPower.get_ratioprovider_value() > 0.0f;
}

void Gma340AudioPanel::toggle(bool& flag)
{
    // Without power a press changes nothing, but the flags keep their values, so the lights return
    // as they were when power comes back.
    if (is_powered()) {
        flag = !flag;
    }
}

void Gma340AudioPanel::press_test(bool held)
{
    // A press without power is not remembered: if power arrives while the button is still down,
    // the test starts only at the next press. A release clears the flag with or without power.
    mTest = held && is_powered();
}

void Gma340AudioPanel::press_sens()
{
    // Like the other toggling buttons, it hands its own flag to toggle, so the power rule is
    // written in one place. The flags are independent: setting one never clears another.
    toggle(mSens);
}

void Gma340AudioPanel::press_com3()
{
    toggle(mCom3);
}

void Gma340AudioPanel::press_com3_mic()
{
    toggle(mCom3Mic);
}

void Gma340AudioPanel::press_com1_2()
{
    toggle(mCom12);
}

void Gma340AudioPanel::press_spkr()
{
    toggle(mSpkr);
}

void Gma340AudioPanel::press_pilot()
{
    toggle(mPilot);
}

void Gma340AudioPanel::press_pa()
{
    toggle(mPa);
}

void Gma340AudioPanel::press_crew()
{
    toggle(mCrew);
}

void Gma340AudioPanel::play_click_1()
{
    mClicks.play_press();
}

void Gma340AudioPanel::play_click_2()
{
    mClicks.play_release();
}

bool Gma340AudioPanel::lit(bool condition) const
{
    // Power comes first: without it TEST lights nothing. With power, TEST lights every lamp
    // whatever its condition, including pairs that otherwise exclude each other, such as SENS HI
    // and LO.
    return is_powered() && (mTest || condition);
}

bool Gma340AudioPanel::host_on(DataId id) const
{
    // Any non-zero value counts as on.
    return mSimAdapter.get_int(id) != 0;
}

bool Gma340AudioPanel::get_com1_led() const
{
    // Follows the host's selection and not the button press, so it is also right when the
    // selection is changed elsewhere in the host.
    return lit(host_on(DataId::cockpit2_radios_actuators_audio_selection_com1));
}

bool Gma340AudioPanel::get_com2_led() const
{
    return lit(host_on(DataId::cockpit2_radios_actuators_audio_selection_com2));
}

bool Gma340AudioPanel::get_com3_led() const
{
    // COM 3 has no host value here; its light shows the panel's own flag.
    return lit(mCom3);
}

bool Gma340AudioPanel::get_com1_2_led() const
{
    return lit(mCom12);
}

bool Gma340AudioPanel::get_com1_mic_led() const
{
    // One host selector feeds both microphone lights: 6 lights this one and 7 the COM 2 one.
    // Outside TEST at most one of the two is lit, and any other value leaves both dark.
    return lit(mSimAdapter.get_int(DataId::cockpit2_radios_actuators_audio_com_selection) == 6);
}

bool Gma340AudioPanel::get_com2_mic_led() const
{
    return lit(mSimAdapter.get_int(DataId::cockpit2_radios_actuators_audio_com_selection) == 7);
}

bool Gma340AudioPanel::get_com3_mic_led() const
{
    // Independent of that selector, so it can be lit together with the COM 1 or COM 2 microphone
    // light.
    return lit(mCom3Mic);
}

bool Gma340AudioPanel::get_nav1_led() const
{
    return lit(host_on(DataId::cockpit2_radios_actuators_audio_selection_nav1));
}

bool Gma340AudioPanel::get_nav2_led() const
{
    return lit(host_on(DataId::cockpit2_radios_actuators_audio_selection_nav2));
}

bool Gma340AudioPanel::get_dme_led() const
{
    return lit(host_on(DataId::cockpit2_radios_actuators_audio_dme_enabled));
}

bool Gma340AudioPanel::get_adf_led() const
{
    return lit(host_on(DataId::cockpit2_radios_actuators_audio_selection_adf1));
}

bool Gma340AudioPanel::get_spkr_led() const
{
    return lit(mSpkr);
}

bool Gma340AudioPanel::get_pa_led() const
{
    return lit(mPa);
}

bool Gma340AudioPanel::get_pilot_led() const
{
    return lit(mPilot);
}

bool Gma340AudioPanel::get_crew_led() const
{
    return lit(mCrew);
}

bool Gma340AudioPanel::get_sens_hi_led() const
{
    // The opposite of the LO light: with power and without TEST exactly one of the two is lit, and
    // SENS swaps them.
    return lit(!mSens);
}

bool Gma340AudioPanel::get_sens_lo_led() const
{
    return lit(mSens);
}

bool Gma340AudioPanel::get_inner_marker_led() const
{
    // The three marker lights follow the host's indications directly, with nothing latched here,
    // so each goes out as soon as its value returns to 0.
    return lit(host_on(DataId::cockpit2_radios_indicators_over_inner_marker));
}

bool Gma340AudioPanel::get_middle_marker_led() const
{
    return lit(host_on(DataId::cockpit2_radios_indicators_over_middle_marker));
}

bool Gma340AudioPanel::get_outer_marker_led() const
{
    return lit(host_on(DataId::cockpit2_radios_indicators_over_outer_marker));
}

bool Gma340AudioPanel::get_marker_mute_led() const
{
    return lit(host_on(DataId::cockpit2_radios_actuators_audio_marker_enabled));
}

} // namespace ZYR
