#include <gtest/gtest.h>

#include <XPLMDisplay.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StandinGL.h"
#include "core/GeneralSettings.h"
#include "host/Color.h"
#include "host/xplane/OpenGL.h"
#include "host/xplane/XPlaneGraphicsAdapter.h"

using namespace ZYR;
using zyr_standin::Host;
using zyr_standin::MonitorBounds;

namespace {

class XPlaneGraphicsAdapterTest : public ZYRTest::StandinGraphicsTest
{
protected:
    // The settings singleton is not a fixture member, so it has to be dropped by hand. Otherwise
    // the main monitor index set in one test would still hold in the next.
    void TearDown() override
    {
        StandinGraphicsTest::TearDown();
        GeneralSettings::destroy_instance();
    }
    // Keeps the recorded order. Searching backwards from position 0 can match only at the very
    // start of a call, which makes it a prefix test.
    std::vector<std::string> calls_starting(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& call : host().graphics_calls())
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }
    struct Bounds {
        // The -9 marks a value the adapter has not written. The monitor test also reads left == -9
        // as "expect the whole desktop".
        int left = -9, top = -9, right = -9, bottom = -9;
        bool operator==(const Bounds& o) const
        {
            return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
        }
    };
    Bounds screen_bounds() const
    {
        Bounds b;
        adapter->get_screen_bounds(&b.left, &b.top, &b.right, &b.bottom);
        return b;
    }
    Bounds main_screen_bounds() const
    {
        Bounds b;
        adapter->get_main_screen_bounds(&b.left, &b.top, &b.right, &b.bottom);
        return b;
    }

    std::vector<std::string> ran;
};

} // namespace

TEST_F(XPlaneGraphicsAdapterTest, HandlesCountUpAndAreNeverReused)
{
    // Handles start at 1.
    EXPECT_EQ(1u, adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] { ran.push_back("a"); }));
    EXPECT_EQ(2u, adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] { ran.push_back("b"); }));
    // Removing the same handle twice, or one that was never given out, must change nothing for the
    // callbacks that remain.
    adapter->unregister_draw_callback(1);
    adapter->unregister_draw_callback(1);
    adapter->unregister_draw_callback(77);
    // The freed handle 1 is not given out again, so an owner still holding it cannot remove
    // somebody else's callback by mistake.
    EXPECT_EQ(3u, adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] { ran.push_back("c"); }));
    host().run_frame();
    EXPECT_EQ((std::vector<std::string>{"b", "c"}), ran);
}

TEST_F(XPlaneGraphicsAdapterTest, CallbacksRunInTheirPhaseInRegistrationOrder)
{
    adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] { ran.push_back("window 1"); });
    adapter->register_draw_callback(IExtraGraphicsLibrary::GAUGES, [&] { ran.push_back("gauges 1"); });
    // An empty function may be registered; the frame has to pass over it, since calling an empty
    // std::function throws.
    adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, nullptr);
    adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] { ran.push_back("window 2"); });
    adapter->register_draw_callback(IExtraGraphicsLibrary::GAUGES, [&] { ran.push_back("gauges 2"); });
    host().run_frame();
    // The gauge phase runs once per panel pass, unlit and lit.
    EXPECT_EQ((std::vector<std::string>{"gauges 1", "gauges 2", "gauges 1", "gauges 2", "window 1", "window 2"}), ran);

    // Without a reference the host callback does nothing, and always lets the host go on.
    ran.clear();
    EXPECT_EQ(1, XPlaneGraphicsAdapter::manage_draw_callbacks(xplm_Phase_Window, 0, nullptr));
    // Here the reference is the adapter itself, so its window list runs without a frame. The gauge
    // callbacks stay out because the phase does not match.
    EXPECT_EQ(1, XPlaneGraphicsAdapter::manage_draw_callbacks(xplm_Phase_Window, 0, adapter.get()));
    EXPECT_EQ((std::vector<std::string>{"window 1", "window 2"}), ran);

    // Destroyed, the adapter leaves no host callback behind.
    adapter.reset();
    ran.clear();
    host().run_frame();
    EXPECT_TRUE(ran.empty());
}

TEST_F(XPlaneGraphicsAdapterTest, CallbacksMayChangeTheListWhileItRuns)
{
    // Both handles are declared ahead of the lambda and captured by reference, because their
    // values are known only after registration returns.
    unsigned second = 0;
    unsigned first = 0;
    first = adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] {
        ran.push_back("first");
        // The callback removes itself and then goes on using its captures, so the adapter must
        // keep the running function alive until it returns.
        adapter->unregister_draw_callback(first);
        adapter->unregister_draw_callback(second);
        adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] { ran.push_back("late"); });
    });
    second = adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] { ran.push_back("second"); });
    host().run_frame();
    // "second" was removed before its turn and must not run, though it was in the list when the
    // frame began. "late" has to wait for the next frame.
    EXPECT_EQ((std::vector<std::string>{"first"}), ran);
    host().run_frame();
    // The second frame adds only "late": "first" removed itself during the first frame and is not
    // called again.
    EXPECT_EQ((std::vector<std::string>{"first", "late"}), ran);
}

TEST_F(XPlaneGraphicsAdapterTest, PrimitivesReachTheLibrary)
{
    adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] {
        adapter->draw_abs_rect(10, 10, 40, 40, Color::red);
        adapter->draw_abs_poly(Points{{50, 10}, {80, 10}, {80, 40}, {50, 40}}, Color::green);
        adapter->draw_circle(120, 25, 10, Color::white);
        adapter->draw_abs_line(Points{{10, 60}, {190, 60}}, Color::yellow, 3);
        // The scissor covers x 0 to 100 from y 100 up, while the rectangle below spans x 0 to 200
        // and y 80 to 120, so only part of it may show.
        adapter->begin_scissor(0, 150, 100, 100);
        adapter->draw_abs_rect(0, 80, 200, 120, Color::red);
        adapter->end_scissor();
    });
    host().run_frame();
    EXPECT_EQ((std::vector<int>{255, 0, 0}), rgb(25, 25));
    EXPECT_EQ((std::vector<int>{0, 255, 0}), rgb(65, 25));
    EXPECT_EQ((std::vector<int>{255, 255, 255}), rgb(120, 25));
    EXPECT_EQ((std::vector<int>{255, 255, 0}), rgb(100, 60));
    // (50, 110) lies in both the rectangle and the scissor and is red. (150, 110) lies in the
    // rectangle only and stays black.
    EXPECT_EQ((std::vector<int>{255, 0, 0}), rgb(50, 110));
    EXPECT_EQ((std::vector<int>{0, 0, 0}), rgb(150, 110));
    // The same pointer from both shows that the adapter passes image requests to the library and
    // keeps no cache of its own.
    EXPECT_EQ(library->cache_image("/no/such.png"), adapter->cache_image("/no/such.png"));
}

TEST_F(XPlaneGraphicsAdapterTest, HostTextInTheColourWithOrWithoutWrapping)
{
    // The checks below count in whole glyphs, which works because each character measured here has
    // the same width: "abc" is three times "A".
    const int glyph = static_cast<int>(adapter->measure_string("A"));
    ASSERT_GT(glyph, 2);
    EXPECT_FLOAT_EQ(3.0f * glyph, adapter->measure_string("abc"));
    EXPECT_FLOAT_EQ(0.0f, adapter->measure_string(""));
    host().clear_graphics_calls();
    adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] {
        // The last argument is the wrap width, and only a positive one counts. In the recorded
        // calls 200 arrives as 200, while 0 and -5 both arrive as "-", meaning no width is given
        // to the host.
        adapter->draw_string("one line", Color(255, 0, 0, 0), 20, 100, 0);
        adapter->draw_string("wrapped", Color::green, 20, 50, 200);
        adapter->draw_string("negative", Color::green, 20, 30, -5);
    });
    host().run_frame();
    EXPECT_EQ((std::vector<std::string>{"XPLMDrawString 20 100 - one line", "XPLMDrawString 20 50 200 wrapped",
                                        "XPLMDrawString 20 30 - negative"}),
              calls_starting("XPLMDrawString"));
    // Alpha is ignored: a transparent red is drawn red, in the first glyph's cell.
    int brightest = 0;
    // Searches the cell of the "o" of "one line", which starts at x 20 and y 100. Only pixels
    // without green or blue count, so the result is the strongest pure red; the exact glyph shape
    // does not matter.
    for (int x = 20; x < 20 + glyph; ++x)
        for (int y = 100; y < 108; ++y)
            if (rgb(x, y)[1] == 0 && rgb(x, y)[2] == 0)
                brightest = std::max(brightest, rgb(x, y)[0]);
    EXPECT_GT(brightest, 200);
}

TEST_F(XPlaneGraphicsAdapterTest, HostTextReachesTheHostInCharactersItsFontHas)
{
    const float glyph = adapter->measure_string("A");
    // The trade mark sign as "TM", measured as drawn; a quote the font has stays as it is.
    EXPECT_FLOAT_EQ(2 * glyph, adapter->measure_string("\u2122"));
    host().clear_graphics_calls();
    // The last character is not in the host's font and is dropped with nothing in its place, so
    // the expected text ends in the space before it.
    adapter->draw_string("G1000\u2122 Pilot\u2019s \u4E2D", Color::white, 10, 20, 0);
    EXPECT_EQ((std::vector<std::string>{"XPLMDrawString 10 20 - G1000TM Pilot\u2019s "}),
              calls_starting("XPLMDrawString"));
}

TEST_F(XPlaneGraphicsAdapterTest, HostTextOfAnyLengthReachesTheHostWhole)
{
    // With its terminator, a text of 255 just fits a 256-byte buffer and one of 256 no longer
    // does; 700 is well past it. An empty text must still produce one call.
    for (std::size_t length : {std::size_t{0}, std::size_t{255}, std::size_t{256}, std::size_t{700}}) {
        const std::string text(length, 'w');
        host().clear_graphics_calls();
        adapter->draw_string(text.c_str(), Color::green, 0, 0, 0);
        EXPECT_EQ((std::vector<std::string>{"XPLMDrawString 0 0 - " + text}), calls_starting("XPLMDrawString"))
            << length;
    }
}

TEST_F(XPlaneGraphicsAdapterTest, GraphicsStateGoesToTheHost)
{
    host().clear_graphics_calls();
    adapter->set_graphics_state(0, 1, 0, 0, 1, 0, 0);
    // The second argument is a number of texture units, not a flag, so 2 must arrive as 2.
    adapter->set_graphics_state(1, 2, 1, 1, 0, 1, 1);
    EXPECT_EQ((std::vector<std::string>{"XPLMSetGraphicsState 0 1 0 0 1 0 0", "XPLMSetGraphicsState 1 2 1 1 0 1 1"}),
              calls_starting("XPLMSetGraphicsState"));
}

TEST_F(XPlaneGraphicsAdapterTest, OlderHostsFallBackToTheMainWindow)
{
    host().hide_newer_window_functions();
    host().set_screen(1920, 1080);
    host().set_mouse(300, 400);
    // Bounds run left, top, right, bottom with y growing upwards, so a 1920 by 1080 window reads
    // 0, 1080, 1920, 0.
    EXPECT_TRUE((Bounds{0, 1080, 1920, 0} == screen_bounds()));
    EXPECT_TRUE((Bounds{0, 1080, 1920, 0} == main_screen_bounds()));
    EXPECT_EQ(1, adapter->get_screens_count());
    int left = -1;
    // Callers may pass null for the edges they do not need; the others are still filled in.
    adapter->get_screen_bounds(&left, nullptr, nullptr, nullptr);
    EXPECT_EQ(0, left);
    int x = 0;
    int y = 0;
    adapter->get_mouse_location(&x, &y);
    EXPECT_EQ(300, x);
    EXPECT_EQ(400, y);
}

TEST_F(XPlaneGraphicsAdapterTest, MouseIsWhereTheHostHasItInEveryDrawingPassAndOutside)
{
    std::vector<std::pair<int, int>> seen;
    // Starts from -1 each time, so a call that writes nothing cannot pass with the previous
    // position.
    const auto read = [&] {
        int x = -1;
        int y = -1;
        adapter->get_mouse_location(&x, &y);
        seen.emplace_back(x, y);
    };
    // Reads twice in one pass, because the first read must not disturb the second.
    adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] {
        read();
        read();
    });
    adapter->register_draw_callback(IExtraGraphicsLibrary::GAUGES, read);
    // The places include a step in x alone, a point left of the screen and a return to an earlier
    // position, so neither a change nor a negative value may be overlooked.
    const std::vector<std::pair<int, int>> places = {{300, 400}, {301, 400}, {-50, 7}, {301, 400}};
    for (const auto& place : places) {
        seen.clear();
        host().set_mouse(place.first, place.second);
        host().run_frame();
        // Both reads of the window pass and every gauges pass (the host may run more than one).
        EXPECT_GE(seen.size(), 3u);
        EXPECT_EQ((std::vector<std::pair<int, int>>(seen.size(), place)), seen) << place.first << " " << place.second;
        // Moves the mouse with no frame in between: (300, 400) becomes (400, 300), and the direct
        // read must give the new place, not the one the last frame saw.
        host().set_mouse(place.second, place.first);
        seen.clear();
        read();
        EXPECT_EQ((std::pair<int, int>(place.second, place.first)), seen.at(0));
    }
    int y = -1;
    adapter->get_mouse_location(nullptr, &y);
    // The last place was (301, 400) and was then swapped to (400, 301), so y is 301.
    EXPECT_EQ(301, y);
}

TEST_F(XPlaneGraphicsAdapterTest, MainScreenIsTheChosenMonitor)
{
    // Each entry is index, left, top, right, bottom. The heights differ, so picking the wrong
    // monitor shows in the top edge as well.
    const std::vector<MonitorBounds> three = {{0, 0, 1080, 1920, 0}, {1, 1920, 1200, 3840, 0}, {2, 3840, 900, 5280, 0}};
    struct Case {
        const char* name;
        std::vector<MonitorBounds> monitors;
        int setting;
        int version;
        Bounds bounds;
    };
    // For example, setting 7 with three monitors is clamped to index 2, giving 3840, 900, 5280, 0.
    // In the last case setting 0 is within the count of two, but the monitors are numbered 4 and
    // 5, so none matches. Its empty bounds keep the -9 and select the desktop comparison.
    const Case cases[] = {
        {"index clamped to the last monitor", three, 7, 11300, {3840, 900, 5280, 0}},
        {"negative index gives the first", three, -1, 11300, {0, 1080, 1920, 0}},
        {"second monitor", three, 1, 11300, {1920, 1200, 3840, 0}},
        {"older host swaps top and bottom", three, 1, 11200, {1920, 0, 3840, 1200}},
        {"one monitor ignores the setting", {{0, 10, 700, 1010, 0}}, 5, 11300, {10, 700, 1010, 0}},
        {"no monitor with the chosen index: the whole desktop", {{4, 0, 10, 10, 0}, {5, 10, 10, 20, 0}}, 0, 11300, {}},
    };
    host().set_screen(1920, 1080);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host().set_monitors(c.monitors);
        host().set_versions(c.version);
        // The setting is changed under a living adapter, so it has to be read again at each query.
        GeneralSettings::get_instance()->set_int_setting(mainmonitorindex, c.setting);
        const Bounds b = main_screen_bounds();
        const Bounds expected = c.bounds.left == -9 ? screen_bounds() : c.bounds;
        EXPECT_TRUE(expected == b) << b.left << " " << b.top << " " << b.right << " " << b.bottom;
        EXPECT_EQ(static_cast<int>(c.monitors.size()), adapter->get_screens_count());
    }
    // Even with an empty monitor list the count is 1, so callers never have to deal with zero
    // screens.
    host().set_monitors({});
    EXPECT_EQ(1, adapter->get_screens_count());
}

TEST_F(XPlaneGraphicsAdapterTest, EachNewerScreenFunctionIsUsedOnlyWhenPresent)
{
    host().set_screen(1920, 1080);
    // The chosen monitor lies left of the origin, so its bounds cannot be confused with those of
    // the main window.
    host().set_monitors({{0, -1920, 1080, 0, 0}, {1, 0, 1080, 1920, 0}});
    GeneralSettings::get_instance()->set_int_setting(mainmonitorindex, 0);

    // The function comes and goes while the adapter lives, and the count follows from 1 to 2. A
    // lookup made once at construction would miss this.
    host().hide_symbol("XPLMGetAllMonitorBoundsGlobal");
    EXPECT_EQ(1, adapter->get_screens_count());
    EXPECT_TRUE(screen_bounds() == main_screen_bounds());
    host().hide_symbol("XPLMGetAllMonitorBoundsGlobal", false);
    EXPECT_EQ(2, adapter->get_screens_count());
    EXPECT_TRUE((Bounds{-1920, 1080, 0, 0} == main_screen_bounds()));

    // Without the desktop function the bounds come from the main window's size, even though the
    // monitor list is available again.
    host().hide_symbol("XPLMGetScreenBoundsGlobal");
    EXPECT_TRUE((Bounds{0, 1080, 1920, 0} == screen_bounds()));
}

#include <lodepng.h>

#include "host/IGraphicsImage.h"
#include "host/xplane/XPlaneAdapter.h"

TEST_F(XPlaneGraphicsAdapterTest, HostAdapterWiresTheDrawingServices)
{
    // The adapter hands its drawing to the library, so it goes first. With the fixture's pair
    // gone, the pixels below can come only from the host adapter.
    adapter.reset();
    library.reset();
    XPlaneAdapter host_adapter;
    IGraphicsAdapter* graphics = host_adapter.get_graphics_adapter();
    ASSERT_NE(nullptr, graphics);
    const std::string png = dir.path() + "/red.png";
    // 4 * 4 * 4 is 4 by 4 pixels of four bytes, all 255. The image is therefore opaque white, in
    // spite of its file name.
    ASSERT_EQ(0u, lodepng::encode(png, std::vector<unsigned char>(4 * 4 * 4, 255), 4, 4));
    IGraphicsImage* image = graphics->cache_image(png.c_str());
    ASSERT_TRUE(image->loaded());
    graphics->register_draw_callback(IExtraGraphicsLibrary::WINDOW, [&] {
        graphics->begin_scissor(0, 150, 100, 0);
        graphics->draw_abs_rect(0, 0, 200, 150, Color::green);
        graphics->end_scissor();
        // The image is drawn with the current colour, so it is set to white here to keep the green
        // of the rectangle from tinting it.
        glColor4f(1, 1, 1, 1);
        image->draw(120, 60, 160, 20);
    });
    host().run_frame();
    // Images made through the host adapter reach the host graphics state; scissors
    // follow the host's matrices.
    EXPECT_EQ((std::vector<int>{255, 255, 255}), rgb(140, 40));
    // The rectangle reaches x 200 but the scissor ends at 100: x 50 is green, and x 105, just past
    // the edge, stays black.
    EXPECT_EQ((std::vector<int>{0, 255, 0}), rgb(50, 75));
    EXPECT_EQ((std::vector<int>{0, 0, 0}), rgb(105, 75));
    EXPECT_NE(nullptr, host_adapter.get_sim_camera());
    EXPECT_NE(nullptr, host_adapter.get_menu_adapter());
    EXPECT_NE(nullptr, host_adapter.get_navdata_adapter());
}
