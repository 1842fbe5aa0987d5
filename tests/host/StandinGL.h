#pragma once
#include <GL/gl.h>
#include <XPLMDisplay.h>
#include <XPLMGraphics.h>
#include <gtest/gtest.h>
#include <lodepng.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GLStateServices.h"
#include "StandinHost.h"
#include "TempDir.h"
#include "host/xplane/OpenGL.h"
#include "host/xplane/XPlaneGraphicsAdapter.h"

namespace ZYRTest {

// A fresh stand-in host with an offscreen OpenGL context of 200 x 150 pixels.
class StandinGLTest : public ::testing::Test
{
protected:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 150;

    void SetUp() override
    {
        host().reset();
        host().set_screen(WIDTH, HEIGHT);
        host().record_graphics_calls(true);
        ASSERT_TRUE(host().create_gl_context());
    }
    void TearDown() override { host().reset(); }

    static zyr_standin::Host& host() { return zyr_standin::Host::get(); }

    // Runs one frame with the drawing done after the host's window phase.
    void draw(std::function<void()> drawing)
    {
        mDrawing = std::move(drawing);
        XPLMRegisterDrawCallback(run_drawing, xplm_Phase_Window, 0, this);
        host().run_frame();
        XPLMUnregisterDrawCallback(run_drawing, xplm_Phase_Window, 0, this);
        mDrawing = nullptr;
    }

    std::vector<unsigned char> pixel(int x, int y) const { return host().screen_pixel(x, y); }
    // The colour of a pixel as red, green and blue, alpha left out.
    std::vector<int> rgb(int x, int y) const
    {
        auto p = pixel(x, y);
        return {p[0], p[1], p[2]};
    }

    // The whole screen, rows top down, RGBA.
    std::vector<unsigned char> screen() const
    {
        const std::string path = dir.path() + "/screen.png";
        std::vector<unsigned char> image;
        unsigned w = 0;
        unsigned h = 0;
        if (!host().save_screen_png(path) || lodepng::decode(image, w, h, path) != 0)
            ADD_FAILURE() << "no screen";
        return image;
    }

    TempDir dir;
    GLStateServices services;

private:
    static int run_drawing(XPLMDrawingPhase, int, void* reference)
    {
        auto* self = static_cast<StandinGLTest*>(reference);
        if (self->mDrawing)
            self->mDrawing();
        return 1;
    }
    std::function<void()> mDrawing;
};

// The same host with the real drawing library and graphics adapter on it.
class StandinGraphicsTest : public StandinGLTest
{
protected:
    void SetUp() override
    {
        StandinGLTest::SetUp();
        library = std::make_unique<ZYR::OpenGL>(services, services);
        adapter = std::make_unique<ZYR::XPlaneGraphicsAdapter>(*library);
        library->set_extra_graphics_library(*adapter);
    }
    void TearDown() override
    {
        adapter.reset();
        library.reset();
        StandinGLTest::TearDown();
    }

    std::unique_ptr<ZYR::OpenGL> library;
    std::unique_ptr<ZYR::XPlaneGraphicsAdapter> adapter;
};

} // namespace ZYRTest

namespace ZYRTest {

// Columns from x_from to x_to (exclusive) with at least one pixel between
// bottom and top (exclusive) that differs from the background colour.
inline std::vector<int> ink_columns(const zyr_standin::Host& host, int x_from, int x_to, int bottom, int top,
                                    const std::vector<unsigned char>& background)
{
    std::vector<int> columns;
    for (int x = x_from; x < x_to; ++x) {
        for (int y = bottom; y < top; ++y) {
            auto p = host.screen_pixel(x, y);
            if (std::abs(p[0] - background[0]) > 40 || std::abs(p[1] - background[1]) > 40 ||
                std::abs(p[2] - background[2]) > 40) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

} // namespace ZYRTest
