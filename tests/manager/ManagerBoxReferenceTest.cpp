// The manager's notice for an aircraft this package does not support, as the user sees it.
#include <memory>
#include <string>
#include <vector>

#include "../host/ReferenceImage.h"
#include "DrawingManagerFixture.h"
#include "TextLayoutCheck.h"

namespace ZYR::ManagerTest {
namespace {

class ManagerBoxReferenceTest : public DrawingManagerFixture
{
protected:
    ZYRTest::TempDir shots;
};

TEST_F(ManagerBoxReferenceTest, TheUnsupportedAircraftNoticeHoldsItsLinesAndMatchesItsReference)
{
    // The manager's own notice box: the message box in a host window.
    manager = std::make_unique<SystemManager>(sim, [](ProductId, ISimAdapter& sim) -> AircraftConfiguration* {
        auto* aircraft = new Testing::TestAircraft(sim);
        aircraft->supported = false;
        aircraft->unsupported_reason = "Only the 1.2 version of this aircraft is supported.";
        return aircraft;
    });
    manager->on_enable();
    ZYRTest::TextLayoutCheck layout(*graphics);
    graphics->calls.clear();
    host().run_frame();
    zyr_standin::WindowInfo box;
    for (const auto& w : host().windows())
        if (w.visible)
            box = w;
    ASSERT_TRUE(box.visible);
    EXPECT_EQ(box.right - box.left, 550);
    EXPECT_EQ(layout.take_faults(), std::vector<std::string>{});
    const std::string shot = shots.path() + "/unsupported.png";
    ASSERT_TRUE(host().save_area_png(shot, box.left, box.top + 20, box.right, box.bottom));
    ZYRTest::expect_like_reference(shot, "boxes/unsupported_aircraft");
    manager->on_disable();
}

} // namespace
} // namespace ZYR::ManagerTest
