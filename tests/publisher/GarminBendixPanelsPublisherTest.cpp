/*
 * Publishes a GMA 340 audio panel into a recording host and checks which names appear and what
 * they read. The panel hands its values to the publisher, which passes them on to the host, and
 * the test then calls the recorded getters.
 */
#include <gtest/gtest.h>

#include "../manager/ManagerFixture.h"
#include "avionics/Gma340AudioPanel.h"
#include "core/RatioProvider.h"
#include "publisher/InternalDataPublisher.h"

namespace ZYR {
namespace {

using ManagerTest::RecordingPublisher;

class GarminBendixPanelsPublisherTest : public CoreTest::CoreFixture
{
protected:
    // Must stay above publisher, which is built from it.
    RecordingPublisher host;
    InternalDataPublisher publisher{host};
};

TEST_F(GarminBendixPanelsPublisherTest, TheAudioPanelLightsAreReadOnlyIntegers)
{
    RatioProvider power;
    power.set_ratio(1.0f);
    Gma340AudioPanel panel(sim, power);
    panel.accept(publisher);
    const std::string prefix = "tavermond/zyr/avionics/garmin/gma340/";
    for (const char* led :
         {"com1_led",       "com2_led",     "com3_led",         "com1_2_led",        "com1_mic_led",
          "com2_mic_led",   "com3_mic_led", "nav1_led",         "nav2_led",          "dme_led",
          "adf_led",        "spkr_led",     "pa_led",           "pilot_led",         "crew_led",
          "sens_hi_led",    "sens_lo_led",  "inner_marker_led", "middle_marker_led", "outer_marker_led",
          "marker_mute_led"}) {
        // ASSERT stops here on a missing name, before the getters are called below.
        ASSERT_EQ(host.ints.count(prefix + led), 1u) << led;
    }
    EXPECT_TRUE(host.writable.empty());
    EXPECT_EQ(host.ints[prefix + "sens_hi_led"](), 1);
    EXPECT_EQ(host.ints[prefix + "nav2_led"](), 0);
    // The panel is not published again, so the change from 0 to 1 shows that the getter reads the
    // current state.
    sim.set_value(DataId::cockpit2_radios_actuators_audio_selection_nav2, 1);
    EXPECT_EQ(host.ints[prefix + "nav2_led"](), 1);
}

} // namespace
} // namespace ZYR
