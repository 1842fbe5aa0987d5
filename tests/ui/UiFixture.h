#pragma once
#include <GL/gl.h>
#include <XPLMDisplay.h>
#include <XPLMGraphics.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GLStateServices.h"
#include "StandinHost.h"
#include "core/GeneralSettings.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/IWindow.h"
#include "host/xplane/OpenGL.h"
#include "host/xplane/XPlaneGraphicsAdapter.h"
#include "host/xplane/XPlaneWindow.h"
#include "ui/Window.h"

namespace ZYRTest {

// The host's drawing service, with every primitive the toolkit asks for
// written down as one line of text before it is drawn.
class RecordingGraphics : public ZYR::IGraphicsAdapter
{
public:
    // Only refers to the inner adapter, which has to outlive the recorder.
    explicit RecordingGraphics(ZYR::IGraphicsAdapter& inner)
        : inner(inner)
    {
    }

    // Components are printed as a stream prints them, on a scale of 255 and without trailing
    // zeros: a full 255 gives "255" and an alpha of 0.35 gives "89.25". Expected lines in the
    // tests depend on this form.
    static std::string rgba(ZYR::Color const& c)
    {
        std::ostringstream out;
        out << c.get_red() << ',' << c.get_green() << ',' << c.get_blue() << ',' << c.get_alpha();
        return out.str();
    }
    // Each point brings its own leading space, so callers add none after the word: "poly 1,2 3,4".
    static std::string points(const ZYR::Points& list)
    {
        std::ostringstream out;
        for (const auto& p : list)
            out << ' ' << p.x << ',' << p.y;
        return out.str();
    }

    void draw_abs_line(int x1, int y1, int x2, int y2, ZYR::Color const& c, int width) override
    {
        // The width comes before the colour, which keeps the colour the last word of the line;
        // tests cut it off at the last space.
        record("line " + nums({x1, y1, x2, y2, width}) + " " + rgba(c));
        inner.draw_abs_line(x1, y1, x2, y2, c, width);
    }
    void draw_abs_line(const ZYR::Points& list, ZYR::Color const& c, int width) override
    {
        record("polyline" + points(list) + " " + std::to_string(width) + " " + rgba(c));
        inner.draw_abs_line(list, c, width);
    }
    void draw_abs_poly(const ZYR::Points& list, ZYR::Color const& c) override
    {
        record("poly" + points(list) + " " + rgba(c));
        inner.draw_abs_poly(list, c);
    }
    void draw_abs_rect(int x1, int y1, int x2, int y2, ZYR::Color const& c) override
    {
        record("rect " + nums({x1, y1, x2, y2}) + " " + rgba(c));
        inner.draw_abs_rect(x1, y1, x2, y2, c);
    }
    void draw_circle(int x, int y, int radius, ZYR::Color const& c) override
    {
        record("circle " + nums({x, y, radius}) + " " + rgba(c));
        inner.draw_circle(x, y, radius, c);
    }
    void draw_circle(int x, int y, int radius, ZYR::Color const& a, ZYR::Color const& b) override
    {
        record("circle " + nums({x, y, radius}) + " " + rgba(a) + " " + rgba(b));
        inner.draw_circle(x, y, radius, a, b);
    }
    // Loading an image leaves no line in the record, and neither does cache_image.
    ZYR::IGraphicsImage* new_image(const char* path) override { return inner.new_image(path); }
    ZYR::IGraphicsImage* cache_image(const char* path) override { return inner.cache_image(path); }
    void begin_scissor(int l, int t, int r, int b) override
    {
        record("scissor " + nums({l, t, r, b}));
        inner.begin_scissor(l, t, r, b);
    }
    void end_scissor() override
    {
        record("end scissor");
        inner.end_scissor();
    }
    void set_graphics_state(int a, int b, int c, int d, int e, int f, int g) override
    {
        record("state " + nums({a, b, c, d, e, f, g}));
        inner.set_graphics_state(a, b, c, d, e, f, g);
    }
    void draw_string(const char* text, ZYR::Color const& c, int x, int y, int wrap) override
    {
        record("string '" + std::string(text) + "' " + nums({x, y, wrap}) + " " + rgba(c));
        // The callback gets a reference into calls. One that records or clears while it runs must
        // copy the line first, as the vector may move its contents.
        if (before_text)
            before_text(calls.back(), c);
        inner.draw_string(text, c, x, y, wrap);
    }
    float measure_string(const char* text) const override
    {
        // Counted in a const method, hence the mutable counter. It is a running total that frame()
        // does not reset.
        ++measures;
        return inner.measure_string(text);
    }
    unsigned register_draw_callback(DrawingPhase phase, std::function<void()> callback) override
    {
        // What the callback draws is recorded only if it draws through the recorder itself.
        return inner.register_draw_callback(phase, std::move(callback));
    }
    void unregister_draw_callback(unsigned handle) override { inner.unregister_draw_callback(handle); }
    // Over the recorder, so that what a window draws of its own frame is recorded too.
    ZYR::IWindow* new_window(const char* title, unsigned width, unsigned height) override
    {
        return new ZYR::XPlaneWindow(*this, title, width, height);
    }
    void get_screen_bounds(int* l, int* t, int* r, int* b) const override { inner.get_screen_bounds(l, t, r, b); }
    int get_screens_count() const override { return inner.get_screens_count(); }
    void get_main_screen_bounds(int* l, int* t, int* r, int* b) const override
    {
        inner.get_main_screen_bounds(l, t, r, b);
    }
    void get_mouse_location(int* x, int* y) const override { inner.get_mouse_location(x, y); }

    // Grows with every recorded call until frame() empties it.
    std::vector<std::string> calls;
    // How many texts were measured.
    mutable int measures = 0;
    // Told of each text, once recorded, just before it is drawn: only what lies behind it is on the screen then.
    std::function<void(const std::string& call, ZYR::Color const& colour)> before_text;
    // Lines that begin with the prefix, in order.
    std::vector<std::string> starting(const std::string& prefix) const
    {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so "line" does not find
        // "polyline". The prefix "poly" would find both kinds; "poly " with its space finds
        // polygons alone.
        for (const auto& line : calls)
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line);
        return out;
    }

private:
    void record(const std::string& line) { calls.push_back(line); }
    // Joins numbers with single spaces and none at the ends: {1, -2, 3} gives "1 -2 3".
    static std::string nums(std::initializer_list<int> values)
    {
        std::string out;
        for (int v : values)
            out += (out.empty() ? "" : " ") + std::to_string(v);
        return out;
    }

    ZYR::IGraphicsAdapter& inner;
};

// A fresh stand-in host with an offscreen OpenGL context, the real drawing
// library and graphics adapter behind a recorder, and default settings.
class UiTest : public ::testing::Test
{
protected:
    // Screen coordinates start at the bottom left, so the top edge is at SCREEN_H.
    static constexpr int SCREEN_W = 1024;
    static constexpr int SCREEN_H = 768;

    void SetUp() override
    {
        // Drops settings left by an earlier test, so that the next use starts from the defaults.
        ZYR::GeneralSettings::destroy_instance();
        host().reset();
        host().set_screen(SCREEN_W, SCREEN_H);
        // A failure ends SetUp here, yet TearDown still runs; resetting the pointers that are
        // still empty does nothing.
        ASSERT_TRUE(host().create_gl_context());
        library = std::make_unique<ZYR::OpenGL>(services, services);
        adapter = std::make_unique<ZYR::XPlaneGraphicsAdapter>(*library);
        // The library and the adapter need each other: the adapter is built on the library, and
        // only then can the library be told of it.
        library->set_extra_graphics_library(*adapter);
        graphics = std::make_unique<RecordingGraphics>(*adapter);
    }
    void TearDown() override
    {
        // The order matters from here on. Windows go first, then those still waiting to be
        // destroyed, then recorder, adapter and library, each before the object it refers to, and
        // the host last.
        release();
        ZYR::XPlaneWindow::destroy_pending_windows();
        graphics.reset();
        adapter.reset();
        library.reset();
        host().reset();
        ZYR::GeneralSettings::destroy_instance();
    }
    // Tests delete what they made here, before the host goes.
    virtual void release() {}

    static zyr_standin::Host& host() { return zyr_standin::Host::get(); }
    static ZYR::GeneralSettings& settings() { return *ZYR::GeneralSettings::get_instance(); }

    // One host frame, recording only what it draws.
    void frame()
    {
        // Also drops what was recorded since the last frame, such as calls made while a window was
        // being set up.
        graphics->calls.clear();
        host().run_frame();
    }
    // A click at a position relative to the window's top-left corner, y downwards.
    static bool click(const ZYR::UI::Window& window, int x, int y)
    {
        // Window y runs down and screen y runs up, hence the subtraction: y 15 in a window whose
        // top is at 434 is screen row 419.
        return host().click(window.get_x() + x, window.get_y() - y);
    }
    static bool press(const ZYR::UI::Window& window, int x, int y)
    {
        // Leaves the button held down until a release is sent.
        return host().mouse_down(window.get_x() + x, window.get_y() - y);
    }
    static bool release_at(const ZYR::UI::Window& window, int x, int y)
    {
        return host().mouse_up(window.get_x() + x, window.get_y() - y);
    }
    // Gives the host window of that title the keyboard focus, as the user would.
    static void focus(const std::string& title) { XPLMTakeKeyboardFocus(host().find_window(title)); }
    // A key press with the host's codes.
    static bool key(char character, char virtual_key, bool shift = false)
    {
        // Sends the key going down only; no matching key-up event follows.
        return host().type_key(character, xplm_DownFlag | (shift ? xplm_ShiftFlag : 0), virtual_key);
    }
    static std::vector<int> rgb(int x, int y)
    {
        // The alpha is left out. The position is in screen pixels, not relative to a window.
        auto p = host().screen_pixel(x, y);
        return {p[0], p[1], p[2]};
    }
    static std::size_t visible_windows()
    {
        std::size_t count = 0;
        for (const auto& w : host().windows())
            count += w.visible ? 1 : 0;
        return count;
    }

    // Declared first, so it is destroyed after the library that was given it.
    GLStateServices services;
    std::unique_ptr<ZYR::OpenGL> library;
    std::unique_ptr<ZYR::XPlaneGraphicsAdapter> adapter;
    std::unique_ptr<RecordingGraphics> graphics;
};

} // namespace ZYRTest
