/*
 * Builds a complete SF260 for given plane notes and checks which names it passes to the publisher.
 * The notes select the panel, so publish() sets them before it constructs, initialises and visits
 * the aircraft, and a test may call it again with other notes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../manager/ManagerFixture.h"
#include "aircraft/dastrel/SF260.h"
#include "core/GeneralSettings.h"
#include "publisher/InternalDataPublisher.h"

namespace ZYR {
namespace {

using ManagerTest::RecordingPublisher;
using XPlane::Dastrel::SF260;

class SF260PublisherTest : public CoreTest::CoreFixture
{
protected:
    void publish(const char* notes)
    {
        sim.set_plane_notes(notes);
        aircraft = std::make_unique<SF260>(sim);
        aircraft->init();
        // Starts empty each time; otherwise the gpstype recorded for the first panel would still
        // be counted after the G1000 one.
        host = RecordingPublisher();
        InternalDataPublisher publisher(host);
        aircraft->accept(publisher);
    }
    void TearDown() override
    {
        // Destroyed before the fixture's own teardown, because it was built on the fixture's sim.
        aircraft.reset();
        CoreFixture::TearDown();
    }

    RecordingPublisher host;
    std::unique_ptr<SF260> aircraft;
};

TEST_F(SF260PublisherTest, TheHeadsetPilotSeatAndAvionicsTypeArePublishedForTheCockpit)
{
    publish("");
    ASSERT_EQ(host.floats.count("tavermond/zyr/headset/ratio"), 1u);
    EXPECT_EQ(host.writable.count("tavermond/zyr/headset/ratio"), 0u);
    ASSERT_EQ(host.ints.count("tavermond/zyr/pilot/position"), 1u);
    ASSERT_EQ(host.ints.count("tavermond/zyr/avionics/gpstype"), 1u);
    EXPECT_EQ(host.ints["tavermond/zyr/avionics/gpstype"](), 0);
    // Adding both counts accepts the name as an int or as a float, but not as neither or both.
    EXPECT_EQ(host.ints.count("tavermond/zyr/avionics/bendixking/kfc225/ap_press_ratio") +
                  host.floats.count("tavermond/zyr/avionics/bendixking/kfc225/ap_press_ratio"),
              1u);

    // The G1000 panel has no GPS slot to choose.
    publish("G1000");
    EXPECT_EQ(host.floats.count("tavermond/zyr/headset/ratio"), 1u);
    EXPECT_EQ(host.ints.count("tavermond/zyr/pilot/position"), 1u);
    EXPECT_EQ(host.ints.count("tavermond/zyr/avionics/gpstype"), 0u);
}

} // namespace
} // namespace ZYR
