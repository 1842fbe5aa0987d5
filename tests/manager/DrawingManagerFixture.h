#pragma once
#include <memory>

#include "../ui/UiFixture.h"
#include "ManagerFixture.h"

namespace ZYR::ManagerTest {

// The manager's fixture on a stand-in host that draws: an offscreen OpenGL context of
// the screen's size, the real drawing library and graphics adapter behind a recorder.
// Tests make their own manager.
class DrawingManagerFixture : public ManagerFixture
{
protected:
    explicit DrawingManagerFixture(int screen_width = 1024, int screen_height = 768)
        : screen_width(screen_width)
        , screen_height(screen_height)
    {
    }
    void SetUp() override
    {
        ManagerFixture::SetUp();
        manager.reset();
        host().reset();
        host().set_screen(screen_width, screen_height);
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
        release();
        graphics.reset();
        adapter.reset();
        library.reset();
        host().reset();
        ManagerFixture::TearDown();
    }
    // Tests delete what they made here, after the manager and before the drawing goes.
    virtual void release() {}
    static zyr_standin::Host& host() { return zyr_standin::Host::get(); }

    int screen_width;
    int screen_height;
    ZYRTest::GLStateServices services;
    std::unique_ptr<OpenGL> library;
    std::unique_ptr<XPlaneGraphicsAdapter> adapter;
    std::unique_ptr<ZYRTest::RecordingGraphics> graphics;
};

} // namespace ZYR::ManagerTest
