// The panel units' commands in the stand-in host: does the host's own handling still run?
#include <gtest/gtest.h>

#include <XPLMUtilities.h>

#include "AvionicsFixture.h"
#include "StandinHost.h"
#include "avionics/GTX330Transponder.h"
#include "avionics/Gma340AudioPanel.h"
#include "avionics/KR87Adf.h"
#include "avionics/KX165ANavCom.h"
#include "avionics/KFC225Autopilot.h"
#include "core/Log.h"
#include "host/xplane/XPlaneAdapter.h"

namespace ZYR::AvionicsTest {
namespace {

using zyr_standin::Host;

// Each test builds its units as locals on this adapter, so they are gone before TearDown destroys
// it.
class PanelCommandsStandinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host().reset();
        host().set_int("sim/time/sim_speed", 1);
        // A fatal failure here leaves SetUp at once and skips the test body, but TearDown still
        // runs, with the adapter still null.
        ASSERT_TRUE(host().create_gl_context());
        adapter.reset(new XPlaneAdapter());
        Log::set_logger(*adapter);
    }
    void TearDown() override
    {
        // The logger was set from the adapter, so it is detached before the adapter is destroyed.
        // The host is reset last, when nothing built on it is left.
        Log::unset_logger();
        adapter.reset();
        host().reset();
    }
    static Host& host() { return Host::get(); }
    // How often the host's own handling ran for a command sent once.
    static int host_runs(const char* name)
    {
        // The host's counter keeps adding up, so the result is the difference around one press: 0
        // means a unit kept the command, 1 that it passed it on. Counting only the begin phase
        // keeps one press from counting twice.
        const int before = host().default_runs(name, xplm_CommandBegin);
        host().command_once(name);
        return host().default_runs(name, xplm_CommandBegin) - before;
    }

    std::unique_ptr<XPlaneAdapter> adapter;
    // The units are built on this ratio, so a test cuts their supply by writing its value.
    Ratio power{1.0f};
};

TEST_F(PanelCommandsStandinTest, TransponderKeysReachTheHostOnlyWhileLitAndAlwaysWhileHidden)
{
    GTX330Transponder unit(*adapter, power, 0, 300, 800, 200);
    // Dark before its first update; digits and standby never reach the host.
    EXPECT_EQ(host_runs("sim/transponder/transponder_ident"), 0);
    // Ten frames of 0.1 s give the unit one second to light up.
    for (int i = 0; i < 10; ++i) {
        unit.update(0.1f);
    }
    ASSERT_TRUE(unit.is_display_on());
    EXPECT_EQ(host_runs("sim/transponder/transponder_ident"), 1);
    EXPECT_EQ(host_runs("sim/transponder/transponder_digit_3"), 0);
    EXPECT_EQ(host_runs("sim/transponder/transponder_standby"), 0);
    EXPECT_EQ(host_runs("tavermond/zyr/garmin/gtx330/func"), 0);
    // The digit and standby keys that gave 0 above now give 1, so a hidden unit hands back even
    // the keys it keeps to itself when lit.
    unit.set_hidden(true);
    EXPECT_EQ(host_runs("sim/transponder/transponder_digit_3"), 1);
    EXPECT_EQ(host_runs("sim/transponder/transponder_standby"), 1);
}

TEST_F(PanelCommandsStandinTest, AutopilotButtonsReachTheHostOnlyWhilePowered)
{
    KFC225Autopilot unit(*adapter, power, 0, 300, 700, 130);
    EXPECT_EQ(host_runs("sim/autopilot/servos_toggle"), 0);
    // The supply is already at 1, yet the first press was kept from the host: the unit takes its
    // power state from update(), so a change of supply needs a frame to show.
    unit.update(0.1f);
    EXPECT_EQ(host_runs("sim/autopilot/servos_toggle"), 1);
    EXPECT_EQ(host_runs("sim/systems/yaw_damper_toggle"), 1);
    power.value = 0.0f;
    unit.update(0.1f);
    EXPECT_EQ(host_runs("sim/autopilot/heading"), 0);
}

TEST_F(PanelCommandsStandinTest, AudioPanelLeavesTheHostItsButtonsAndKeepsItsOwn)
{
    Gma340AudioPanel panel(*adapter, power);
    panel.on_enable();
    panel.update(0.1f);
    power.value = 0.0f;
    EXPECT_EQ(host_runs("sim/audio_panel/monitor_audio_com1"), 1);
    EXPECT_EQ(host_runs("sim/audio_panel/transmit_audio_com2"), 1);
    power.value = 1.0f;
    // The LED is read with no update in between, so the press has to act within the command
    // itself.
    host().command_once("tavermond/zyr/garmin/gma340/com_3");
    EXPECT_TRUE(panel.get_com3_led());
    panel.on_disable();
}

TEST_F(PanelCommandsStandinTest, NavComAndAdfFlipFlopsStayWithTheVisibleUnit)
{
    host().set_int("sim/cockpit2/switches/avionics_power_on", 1);
    host().set_int("sim/cockpit/electrical/battery_on", 1);
    // Active and standby differ so that a swap shows. The radio has to swap them exactly once: a
    // host flip on top of its own would bring 121500 back as the active frequency.
    host().set_int("sim/cockpit2/radios/actuators/com1_frequency_hz_833", 121500);
    host().set_int("sim/cockpit2/radios/actuators/com1_standby_frequency_hz_833", 118000);
    KX165ANavCom radio(*adapter, power, 1, 0, 0, 1100, 130);
    KR87Adf adf(*adapter, power, 1, 0, 0, 700, 60);
    for (int i = 0; i < 3; ++i) {
        radio.update(0.1f);
    }
    EXPECT_EQ(host_runs("sim/radios/com1_standy_flip"), 0);
    EXPECT_EQ(host_runs("sim/radios/nav1_standy_flip"), 0);
    EXPECT_EQ(host_runs("sim/radios/adf1_standy_flip"), 0);
    // Sent once, the press still reaches the mode at the next frames.
    radio.update(0.1f);
    radio.update(0.1f);
    EXPECT_EQ(host().get_int("sim/cockpit2/radios/actuators/com1_frequency_hz_833"), 118000);
    EXPECT_EQ(host().get_int("sim/cockpit2/radios/actuators/com1_standby_frequency_hz_833"), 121500);

    // Once invisible, both units let the same three flip-flops through, each running the host's
    // handling once.
    radio.set_visible(false);
    adf.set_visible(false);
    EXPECT_EQ(host_runs("sim/radios/com1_standy_flip"), 1);
    EXPECT_EQ(host_runs("sim/radios/nav1_standy_flip"), 1);
    EXPECT_EQ(host_runs("sim/radios/adf1_standy_flip"), 1);
}

} // namespace
} // namespace ZYR::AvionicsTest
