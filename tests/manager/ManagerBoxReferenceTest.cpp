// The manager's notice for an aircraft this package does not support, as the user sees it.
#include <memory>
#include <string>
#include <vector>

#include "../host/ReferenceImage.h"
#include "../ui/UiFixture.h"
#include "DrawnText.h"
#include "ManagerFixture.h"

namespace ZYR::ManagerTest {
namespace {

class ManagerBoxReferenceTest : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        manager.reset();
        host().reset();
        host().set_screen(1024, 768);
        ASSERT_TRUE(host().create_gl_context());
        library = std::make_unique<OpenGL>(services, services);
        adapter = std::make_unique<XPlaneGraphicsAdapter>(*library);
        library->set_extra_graphics_library(*adapter);
        graphics = std::make_unique<ZYRTest::RecordingGraphics>(*adapter);
        sim.set_graphics_adapter(graphics.get());
    }
    void TearDown() override
    {
        manager.reset();
        XPlaneWindow::destroy_pending_windows();
        graphics.reset();
        adapter.reset();
        library.reset();
        host().reset();
        ManagerFixture::TearDown();
    }
    static zyr_standin::Host& host() { return zyr_standin::Host::get(); }

    ZYRTest::GLStateServices services;
    std::unique_ptr<OpenGL> library;
    std::unique_ptr<XPlaneGraphicsAdapter> adapter;
    std::unique_ptr<ZYRTest::RecordingGraphics> graphics;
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
    graphics->calls.clear();
    host().run_frame();
    zyr_standin::WindowInfo box;
    for (const auto& w : host().windows())
        if (w.visible)
            box = w;
    ASSERT_TRUE(box.visible);
    EXPECT_EQ(box.right - box.left, 550);
    EXPECT_EQ(ZYRTest::overlapping_texts(graphics->calls), std::vector<std::string>{});
    for (const auto& text : ZYRTest::drawn_texts(graphics->calls)) {
        EXPECT_LE(text.right, box.right) << text.text;
        EXPECT_GE(text.bottom, box.bottom) << text.text;
    }
    const std::string shot = shots.path() + "/unsupported.png";
    ASSERT_TRUE(host().save_area_png(shot, box.left, box.top + 20, box.right, box.bottom));
    ZYRTest::expect_like_reference(shot, "boxes/unsupported_aircraft");
    manager->on_disable();
}

} // namespace
} // namespace ZYR::ManagerTest
