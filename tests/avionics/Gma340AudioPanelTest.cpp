/*
 * Tests the GMA 340 audio panel by reading its lights as one line of text. A table pairs each
 * light with its getter, and lit() walks it to list the names that are on. The tests change host
 * values, button commands or the power ratio and compare that line directly, with no panel update
 * in between, so the getters have to reflect the current state. Click counts and command results
 * cover the sounds and what is passed on to the host.
 */
#include <gtest/gtest.h>

#include "AvionicsFixture.h"
#include "avionics/Gma340AudioPanel.h"

namespace ZYR::AvionicsTest {
namespace {

using Getter = bool (Gma340AudioPanel::*)() const;

// Pairs a light's name in the expected texts with the member function that reports it.
struct Led {
    const char* name;
    Getter get;
};

// The order here is the order of names in lit(), so moving a row changes the expected strings:
// marker_mute comes last, which is why a test expects "sens_hi marker_mute" and not the reverse.
const Led mLeds[] = {
    {"com1", &Gma340AudioPanel::get_com1_led},
    {"com2", &Gma340AudioPanel::get_com2_led},
    {"com3", &Gma340AudioPanel::get_com3_led},
    {"com1_2", &Gma340AudioPanel::get_com1_2_led},
    {"com1_mic", &Gma340AudioPanel::get_com1_mic_led},
    {"com2_mic", &Gma340AudioPanel::get_com2_mic_led},
    {"com3_mic", &Gma340AudioPanel::get_com3_mic_led},
    {"nav1", &Gma340AudioPanel::get_nav1_led},
    {"nav2", &Gma340AudioPanel::get_nav2_led},
    {"dme", &Gma340AudioPanel::get_dme_led},
    {"adf", &Gma340AudioPanel::get_adf_led},
    {"spkr", &Gma340AudioPanel::get_spkr_led},
    {"pa", &Gma340AudioPanel::get_pa_led},
    {"pilot", &Gma340AudioPanel::get_pilot_led},
    {"crew", &Gma340AudioPanel::get_crew_led},
    {"sens_hi", &Gma340AudioPanel::get_sens_hi_led},
    {"sens_lo", &Gma340AudioPanel::get_sens_lo_led},
    {"inner_marker", &Gma340AudioPanel::get_inner_marker_led},
    {"middle_marker", &Gma340AudioPanel::get_middle_marker_led},
    {"outer_marker", &Gma340AudioPanel::get_outer_marker_led},
    {"marker_mute", &Gma340AudioPanel::get_marker_mute_led},
};

// Gives each test a powered, enabled panel that has been updated once.
class Gma340AudioPanelTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        panel = std::make_unique<Gma340AudioPanel>(sim, power);
        panel->on_enable();
        panel->update(0.1f);
    }
    void TearDown() override
    {
        // Handlers are removed and the panel destroyed while the simulated host is still set up,
        // so the base clean-up has to come last. A test that disables the panel itself enables it
        // again to keep this pair balanced.
        panel->on_disable();
        panel.reset();
        AvionicsFixture::TearDown();
    }
    // The names of the lights that are lit.
    std::string lit() const
    {
        std::string out;
        for (const Led& led : mLeds) {
            // Calls the getter through its member pointer, which needs a plain object pointer;
            // hence get().
            if ((panel.get()->*led.get)()) {
                out += out.empty() ? "" : " ";
                out += led.name;
            }
        }
        return out;
    }
    // How often the named sound from the garmin folder has been played so far.
    int clicks(const char* name) const { return sounds.last(std::string("garmin/") + name).plays; }
    void tap(CommandId id) { sim.press(id, 0); }

    // Handed to the panel at construction. Tests change value afterwards to switch the power on or
    // off under a running panel.
    Ratio power{1.0f};
    std::unique_ptr<Gma340AudioPanel> panel;
};

TEST_F(Gma340AudioPanelTest, LightsFollowTheHostSelectionsAndTheFlags)
{
    // The starting state: high sensitivity is the default, so sens_hi appears in most of the
    // expected texts below.
    EXPECT_EQ(lit(), "sens_hi");
    const struct {
        DataId id;
        double value;
        const char* lit;
    } cases[] = {
        {DataId::cockpit2_radios_actuators_audio_selection_com1, 1, "com1 sens_hi"},
        {DataId::cockpit2_radios_actuators_audio_selection_com2, 1, "com2 sens_hi"},
        {DataId::cockpit2_radios_actuators_audio_selection_nav1, 1, "nav1 sens_hi"},
        {DataId::cockpit2_radios_actuators_audio_selection_nav2, 1, "nav2 sens_hi"},
        {DataId::cockpit2_radios_actuators_audio_selection_adf1, 1, "adf sens_hi"},
        {DataId::cockpit2_radios_actuators_audio_dme_enabled, 1, "dme sens_hi"},
        {DataId::cockpit2_radios_actuators_audio_marker_enabled, 1, "sens_hi marker_mute"},
        {DataId::cockpit2_radios_indicators_over_inner_marker, 1, "sens_hi inner_marker"},
        {DataId::cockpit2_radios_indicators_over_middle_marker, 1, "sens_hi middle_marker"},
        {DataId::cockpit2_radios_indicators_over_outer_marker, 1, "sens_hi outer_marker"},
        // The microphone selection: 6 is COM 1, 7 COM 2, anything else neither.
        {DataId::cockpit2_radios_actuators_audio_com_selection, 6, "com1_mic sens_hi"},
        {DataId::cockpit2_radios_actuators_audio_com_selection, 7, "com2_mic sens_hi"},
        {DataId::cockpit2_radios_actuators_audio_com_selection, 8, "sens_hi"},
    };
    for (const auto& c : cases) {
        sim.set_value(c.id, c.value);
        EXPECT_EQ(lit(), c.lit) << static_cast<int>(c.id) << " = " << c.value;
        // Back to 0, so each row is tested alone. For the microphone selection 0 also means
        // neither COM, so no light is carried over.
        sim.set_value(c.id, 0);
    }

    // Own buttons flip a flag inside the panel. Button 7 swaps sens_hi for sens_lo, and the others
    // add one light beside sens_hi.
    const struct {
        CommandId id;
        const char* lit;
    } buttons[] = {
        {CommandId::gma340_button_1, "com1_2 sens_hi"}, {CommandId::gma340_button_2, "com3_mic sens_hi"},
        {CommandId::gma340_button_3, "com3 sens_hi"},   {CommandId::gma340_button_4, "crew sens_hi"},
        {CommandId::gma340_button_5, "pa sens_hi"},     {CommandId::gma340_button_6, "pilot sens_hi"},
        {CommandId::gma340_button_7, "sens_lo"},        {CommandId::gma340_button_8, "spkr sens_hi"},
    };
    for (const auto& b : buttons) {
        tap(b.id);
        EXPECT_EQ(lit(), b.lit) << sim.published_name(b.id);
        // The second tap must undo the first, which proves a toggle and also restores the starting
        // state for the next row.
        tap(b.id);
        EXPECT_EQ(lit(), "sens_hi") << sim.published_name(b.id);
    }
}

TEST_F(Gma340AudioPanelTest, TestLightsEverythingWhileHeldAndOnlyWithPower)
{
    // Joined in the same way as lit() does it, so the two strings match only when each light in
    // the table is on.
    std::string all;
    for (const Led& led : mLeds) {
        all += all.empty() ? "" : " ";
        all += led.name;
    }
    // BEGIN without END keeps the button held while the lights are read.
    sim.fire(CommandId::gma340_button_9, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(lit(), all);
    sim.fire(CommandId::gma340_button_9, ISimAdapter::COMMAND_END);
    EXPECT_EQ(lit(), "sens_hi");

    // Without power nothing is lit, whatever the host selects or TEST says.
    sim.set_value(DataId::cockpit2_radios_actuators_audio_selection_com1, 1);
    power.value = 0.0f;
    // Pressed while the power is off and never released. When power returns, only the normal
    // lights may show, so the press must not have been remembered.
    sim.fire(CommandId::gma340_button_9, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(lit(), "");
    power.value = 1.0f;
    EXPECT_EQ(lit(), "com1 sens_hi") << "TEST pressed without power is not held";
}

TEST_F(Gma340AudioPanelTest, ButtonsWithoutPowerClickButChangeNothing)
{
    // Tapped with power, so COM 1/2 is on before the power goes.
    tap(CommandId::gma340_button_1);
    power.value = 0.0f;
    tap(CommandId::gma340_button_3);
    // With power this tap would switch COM 1/2 off again. Without it the flag has to stay set.
    tap(CommandId::gma340_button_1);
    // One tap with power and two without make three clicks, so the click does not depend on power.
    // Each tap plays click_1 and click_2 once.
    EXPECT_EQ(clicks("click_1.wav"), 3);
    EXPECT_EQ(clicks("click_2.wav"), 3);
    power.value = 1.0f;
    // COM 3 stays off, and COM 1/2 kept its flag through the power loss.
    EXPECT_EQ(lit(), "com1_2 sens_hi");
}

TEST_F(Gma340AudioPanelTest, HostButtonsClickAndPassOnOwnButtonsAreConsumed)
{
    const CommandId host[] = {
        CommandId::audio_panel_monitor_audio_com1,  CommandId::audio_panel_monitor_audio_com2,
        CommandId::audio_panel_monitor_audio_nav1,  CommandId::audio_panel_monitor_audio_nav2,
        CommandId::audio_panel_monitor_audio_adf1,  CommandId::audio_panel_monitor_audio_dme,
        CommandId::audio_panel_monitor_audio_mkr,   CommandId::audio_panel_transmit_audio_com1,
        CommandId::audio_panel_transmit_audio_com2,
    };
    int expected = 0;
    // The whole list is run with and without power, so nine commands give 18 presses in total.
    for (float ratio : {1.0f, 0.0f}) {
        power.value = ratio;
        for (CommandId id : host) {
            // CONTINUE is sent as well, to show that holding a button adds no further click: the
            // count rises by one per press, not per phase.
            for (auto phase : {ISimAdapter::COMMAND_BEGIN, ISimAdapter::COMMAND_CONTINUE, ISimAdapter::COMMAND_END}) {
                EXPECT_EQ(sim.fire(id, phase), ISimAdapter::COMMAND_CONTINUE_HOST) << static_cast<int>(id);
            }
            ++expected;
        }
    }
    // Checked before the panel's own buttons are fired below, since those click too and would
    // raise the count.
    EXPECT_EQ(clicks("click_1.wav"), expected);
    EXPECT_EQ(clicks("click_2.wav"), expected);
    EXPECT_EQ(sounds.last("garmin/click_1.wav").equalizer, EQUALIZER_INTERNAL);

    EXPECT_EQ(sim.published_name(CommandId::gma340_button_7), "tavermond/zyr/garmin/gma340/sens");
    EXPECT_EQ(sim.published_description(CommandId::gma340_button_9), "Press the TEST button");
    // Builds the ids by counting up from button 1, which relies on the nine button commands being
    // consecutive in the enum. Power is still 0 from the loop above, so the buttons are consumed
    // even without it.
    for (int i = 0; i < 9; ++i) {
        const auto id = static_cast<CommandId>(static_cast<int>(CommandId::gma340_button_1) + i);
        EXPECT_EQ(sim.fire(id, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
        EXPECT_EQ(sim.fire(id, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_HANDLED);
    }

    // Disabling must remove the handlers for host commands and own buttons alike; one of each kind
    // is checked.
    panel->on_disable();
    EXPECT_EQ(sim.handler_count(CommandId::audio_panel_monitor_audio_com1), 0);
    EXPECT_EQ(sim.handler_count(CommandId::gma340_button_9), 0);
    // TearDown() disables the panel again, so it has to be enabled here.
    panel->on_enable();
}

} // namespace
} // namespace ZYR::AvionicsTest
