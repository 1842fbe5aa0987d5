/*
 * Drives plugin windows against a simulated X-Plane host and checks both sides: what the host was
 * told about a window, and what the window reports or passes on. The fixture builds a window
 * through the graphics adapter, the test shows it, and mouse, key, wheel and time are then
 * injected through host() and read back with info() or from the recorded clicks and closes. Which
 * host functions can be found decides between a modern and a classic window, so tests hide
 * functions before they make the window. No host window exists before show().
 */
#include <gtest/gtest.h>

#include <XPLMDisplay.h>

#include <memory>
#include <string>
#include <vector>

#include "StandinGL.h"
#include "host/Color.h"
#include "host/xplane/OpenGL.h"
#include "host/xplane/XPlaneGraphicsAdapter.h"
#include "host/xplane/XPlaneWindow.h"

using namespace ZYR;
using zyr_standin::WindowInfo;

namespace {

// What a screen pixel reads as where the window has painted nothing.
const std::vector<int> mBlackPixel = {0, 0, 0};

// One recorded mouse event. The comparison lets whole vectors of clicks be checked at once, so
// order and number count as well as the positions.
struct Click {
    int x, y;
    IWindow::MouseStatus status;
    bool operator==(const Click& o) const { return x == o.x && y == o.y && status == o.status; }
};

// Has to stay in the namespace of Click: googletest finds it through the argument type and would
// print raw bytes in a failure message without it.
std::ostream& operator<<(std::ostream& out, const Click& c)
{
    return out << "(" << c.x << ", " << c.y << ", " << c.status << ")";
}

class XPlaneWindowTest : public ZYRTest::StandinGraphicsTest
{
public:
    // The window goes first, then the host windows still waiting for destruction, and the base
    // fixture last, so that both steps still have a host to talk to.
    void TearDown() override
    {
        window.reset();
        XPlaneWindow::destroy_pending_windows();
        StandinGraphicsTest::TearDown();
    }

    // A window of 300 x 200 at left 100, top 800, recording its events.
    XPlaneWindow& make(const char* title = "Report")
    {
        // The replacement is built before reset() deletes the previous window. References returned
        // by an earlier make() dangle from here on.
        window.reset(static_cast<XPlaneWindow*>(adapter->new_window(title, 300, 200)));
        window->set_left(100);
        window->set_top(800);
        // The click and close functions capture the fixture, which outlives the window because
        // TearDown() deletes the window first.
        window->on_click([this](int x, int y, IWindow::MouseStatus status) {
            clicks.push_back({x, y, status});
            return IWindow::HANDLED;
        });
        window->on_close([this] { ++closed; });
        return *window;
    }
    // Meant for tests with exactly one host window. Any other number is recorded as a failure, but
    // the test runs on with a default WindowInfo, so further mismatches may follow from the first.
    WindowInfo info() const
    {
        WindowInfo result;
        const auto all = host().windows();
        if (all.size() != 1)
            ADD_FAILURE() << all.size() << " host windows";
        else
            result = all.front();
        return result;
    }
    std::size_t host_windows() const { return host().windows().size(); }
    // Minimum width and height, then maximum width and height, as the host last received them.
    std::vector<int> limits() const
    {
        const WindowInfo i = info();
        return std::vector<int>(i.limits, i.limits + 4);
    }

    // Owned here, so a callback can delete the window by resetting this pointer while the window
    // is still running that callback.
    std::unique_ptr<XPlaneWindow> window;
    std::vector<Click> clicks;
    int closed = 0;
};

} // namespace

TEST_F(XPlaneWindowTest, ModernWindowIsDecoratedByTheHost)
{
    XPlaneWindow& w = make();
    EXPECT_TRUE(w.get_support_scissoring());
    EXPECT_EQ(0u, w.get_top_margin());
    // Host coordinates grow upwards: the right edge is 100 + 300 = 400 and the bottom edge is 800
    // - 200 = 600.
    EXPECT_EQ(400u, w.get_right());
    EXPECT_EQ(600u, w.get_bottom());
    EXPECT_FALSE(w.is_visible());
    EXPECT_EQ(0u, host_windows());

    w.show();
    const WindowInfo i = info();
    // Six ints and six pointers make 72 bytes on a 64-bit build. Decoration, layer and the
    // right-click function add 16, which gives 88 for the modern creation struct.
    EXPECT_EQ(88, i.struct_size);
    EXPECT_EQ(100, i.left);
    EXPECT_EQ(800, i.top);
    EXPECT_EQ(400, i.right);
    EXPECT_EQ(600, i.bottom);
    EXPECT_TRUE(i.visible);
    EXPECT_EQ(xplm_WindowLayerFloatingWindows, i.layer);
    EXPECT_EQ(xplm_WindowDecorationRoundRectangle, i.decoration);
    // In the order left, top, right, bottom: 0 ties an edge to the left or bottom of the screen
    // and 1 to the right or top. The window thus follows the top left corner and keeps its size
    // when the screen changes.
    EXPECT_EQ((std::vector<float>{0, 1, 0, 1}), std::vector<float>(i.gravity, i.gravity + 4));
    EXPECT_TRUE(i.has_limits);
    // Minimum and maximum are equal, so the user cannot resize the window by its frame.
    EXPECT_EQ((std::vector<int>{300, 200, 300, 200}), std::vector<int>(i.limits, i.limits + 4));
    EXPECT_EQ("Report", i.title);
    EXPECT_EQ(xplm_WindowPositionFree, i.positioning);
    EXPECT_TRUE(w.is_visible());
    EXPECT_EQ(0u, w.get_top_margin());
}

TEST_F(XPlaneWindowTest, LayerAndVrChooseDecorationAndPositioning)
{
    struct Case {
        bool vr;
        int layer;
        int decoration;
        int host_layer;
        int positioning;
    };
    // Only layer 0 goes without a host frame, and in VR it has to be self-decorated instead of
    // undecorated. Layer 9 is outside the known range: the host gets layer 0, yet the window keeps
    // its round rectangle because the frame is chosen from the value that was set.
    const Case cases[] = {
        {false, 0, xplm_WindowDecorationNone, 0, xplm_WindowPositionFree},
        {false, 1, xplm_WindowDecorationRoundRectangle, 1, xplm_WindowPositionFree},
        {false, 2, xplm_WindowDecorationRoundRectangle, 2, xplm_WindowPositionFree},
        {false, 3, xplm_WindowDecorationRoundRectangle, 3, xplm_WindowPositionFree},
        {true, 0, xplm_WindowDecorationSelfDecorated, 0, xplm_WindowVR},
        {true, 1, xplm_WindowDecorationRoundRectangle, 1, xplm_WindowVR},
        {false, 9, xplm_WindowDecorationRoundRectangle, 0, xplm_WindowPositionFree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vr) + " " + std::to_string(c.layer));
        XPlaneWindow& w = make();
        // VR and layer are set before show() because the host takes decoration and layer when the
        // window is created.
        w.set_support_vr(c.vr);
        w.set_layer_type(static_cast<IWindow::LayerType>(c.layer));
        w.show();
        const WindowInfo i = info();
        EXPECT_EQ(c.decoration, i.decoration);
        EXPECT_EQ(c.host_layer, i.layer);
        EXPECT_EQ(c.positioning, i.positioning);
        if (c.vr) {
            EXPECT_EQ(0, i.positioning_monitor);
        }
        window.reset();
    }
}

TEST_F(XPlaneWindowTest, VrCanBeSwitchedOnAShownWindow)
{
    XPlaneWindow& w = make();
    w.show();
    // Positioning is a separate host call, so a change on a shown window must reach the host at
    // once and not wait for the next show().
    w.set_support_vr(true);
    EXPECT_EQ(xplm_WindowVR, info().positioning);
    w.set_support_vr(false);
    EXPECT_EQ(xplm_WindowPositionFree, info().positioning);
}

TEST_F(XPlaneWindowTest, ClassicWindowMakesRoomForItsOwnTitleBar)
{
    // Must come before make(): the scissoring and margin answers below are expected before the
    // window is ever shown.
    host().hide_newer_window_functions();
    struct Case {
        int layer;
        unsigned margin;
    };
    for (const Case& c : {Case{1, 30}, Case{0, 0}, Case{2, 30}}) {
        SCOPED_TRACE(c.layer);
        XPlaneWindow& w = make();
        w.set_layer_type(static_cast<IWindow::LayerType>(c.layer));
        EXPECT_FALSE(w.get_support_scissoring());
        EXPECT_EQ(c.margin, w.get_top_margin());
        // 800 - 200 - 30 = 570. Layer 0 has a top margin of 0 but the same bottom edge, so the
        // margin cannot be used to work out the height of the host window.
        EXPECT_EQ(570u, w.get_bottom());
        w.show();
        const WindowInfo i = info();
        EXPECT_EQ(72, i.struct_size);
        EXPECT_EQ(800, i.top);
        // The host window is 30 pixels taller than the content, with or without a frame.
        EXPECT_EQ(570, i.bottom);
        EXPECT_FALSE(i.has_limits);
        EXPECT_EQ("", i.title);
        EXPECT_EQ(i.bottom, static_cast<int>(w.get_bottom()));
        window.reset();
    }
}

TEST_F(XPlaneWindowTest, EachNewerFunctionIsUsedOnlyWhenPresent)
{
    struct Case {
        const char* hidden;
        int struct_size;
        bool limits;
        const char* title;
        int positioning;
        bool popped_out;
        std::size_t windows;
    };
    // Gravity is the function that decides the kind of window: without it the struct shrinks to 72
    // bytes, and limits, title and VR positioning are left out too, even though their functions
    // are present. Hiding one of the others costs just its own effect. Without XPLMCreateWindowEx
    // there is no host window at all.
    const Case cases[] = {
        {"", 88, true, "Report", xplm_WindowVR, true, 1},
        {"XPLMSetWindowGravity", 72, false, "", xplm_WindowPositionFree, true, 1},
        {"XPLMSetWindowResizingLimits", 88, false, "Report", xplm_WindowVR, true, 1},
        {"XPLMSetWindowTitle", 88, true, "", xplm_WindowVR, true, 1},
        {"XPLMSetWindowPositioningMode", 88, true, "Report", xplm_WindowPositionFree, true, 1},
        {"XPLMWindowIsPoppedOut", 88, true, "Report", xplm_WindowVR, false, 1},
        {"XPLMCreateWindowEx", 0, false, "", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden);
        // Brings back the function hidden in the previous round. The previous window is already
        // deleted by then, so it never meets a host that has forgotten it.
        host().reset();
        ASSERT_TRUE(host().create_gl_context());
        if (*c.hidden != '\0')
            host().hide_symbol(c.hidden);
        XPlaneWindow& w = make();
        w.set_support_vr(true);
        w.show();
        ASSERT_EQ(c.windows, host_windows());
        if (c.windows == 0) {
            // show() without a creation function leaves the window hidden, and closing it must not
            // count as a close.
            EXPECT_FALSE(w.is_visible());
            w.close();
            EXPECT_EQ(0, closed);
            continue;
        }
        const WindowInfo i = info();
        EXPECT_EQ(c.struct_size, i.struct_size);
        EXPECT_EQ(c.limits, i.has_limits);
        EXPECT_EQ(c.title, i.title);
        EXPECT_EQ(c.positioning, i.positioning);
        // The state is changed on the host's side, so the window has to ask the host. Without the
        // function to ask with, it answers false.
        host().set_popped_out(i.id, true);
        EXPECT_EQ(c.popped_out, w.is_popped_out());
        // Growing the window keeps working, limits or not.
        w.set_height(250);
        // 800 - 250 = 550 for a modern window. A classic one ends at 520 because of its 30 extra
        // pixels, which are added back here.
        EXPECT_EQ(550, info().bottom + (c.struct_size == 72 ? 30 : 0));
        window.reset();
    }
}

TEST_F(XPlaneWindowTest, GeometryFollowsTheSetters)
{
    XPlaneWindow& w = make();
    w.show();
    // Moving keeps the size: the right edge goes from 400 to 450 along with the left one.
    w.set_left(150);
    EXPECT_EQ(150, info().left);
    EXPECT_EQ(450, info().right);
    EXPECT_EQ(800, info().top);
    w.set_top(700);
    EXPECT_EQ(700, info().top);
    EXPECT_EQ(500, info().bottom);
    EXPECT_EQ(150, info().left);
    // Height grows downwards from a fixed top, 700 - 250 = 450. The limits must follow, or they
    // would still hold the window at 200.
    w.set_height(250);
    EXPECT_EQ(450, info().bottom);
    EXPECT_EQ(700, info().top);
    EXPECT_EQ((std::vector<int>{300, 250, 300, 250}), limits());
    EXPECT_EQ(250u, w.get_height());
    EXPECT_EQ(150u, w.get_left());
    EXPECT_EQ(700u, w.get_top());
    EXPECT_EQ(450u, w.get_right());
    EXPECT_EQ(450u, w.get_bottom());

    host().hide_newer_window_functions();
    // Deletes the modern window, so w must not be used below. Its host window goes with it, which
    // leaves info() a single window to find.
    XPlaneWindow& classic = make();
    classic.show();
    classic.set_top(700);
    // 700 - 200 - 30 = 470, and with a height of 100 below, 700 - 100 - 30 = 570.
    EXPECT_EQ(470, info().bottom);
    classic.set_height(100);
    EXPECT_EQ(570, info().bottom);
}

TEST_F(XPlaneWindowTest, WidthChangesMoveBothSidesByHalfTheDifference)
{
    struct Case {
        unsigned width;
        int left, right;
    };
    // Half the difference is rounded towards zero. From 100 to 105 the difference is 5 and each
    // side moves by 2, giving 98 and 202. From 100 to 95 each side moves in by 2, giving 102 and
    // 198. From 100 to 300 each side moves by 100.
    const Case cases[] = {{105, 98, 202}, {95, 102, 198}, {100, 100, 200}, {300, 0, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        window.reset(static_cast<XPlaneWindow*>(adapter->new_window("w", 100, 50)));
        window->set_left(100);
        window->set_top(500);
        window->show();
        window->set_width(c.width);
        EXPECT_EQ(c.left, info().left);
        EXPECT_EQ(c.right, info().right);
        EXPECT_EQ(c.width, window->get_width());
        if (c.width != 100) {
            EXPECT_EQ((std::vector<int>{static_cast<int>(c.width), 50, static_cast<int>(c.width), 50}), limits());
        }
    }
}

TEST_F(XPlaneWindowTest, ClicksArriveRelativeToTheTopLeft)
{
    XPlaneWindow& w = make();
    w.show();
    // x counts from the left edge, 200 - 100 = 100, and y downwards from the top edge, 800 - 700 =
    // 100.
    EXPECT_TRUE(host().mouse_down(200, 700));
    EXPECT_TRUE(host().mouse_drag(210, 690));
    EXPECT_TRUE(host().mouse_up(215, 685));
    // Passing true here still ends in an ordinary MOUSE_DOWN: the click function is not told of a
    // difference.
    EXPECT_TRUE(host().mouse_down(110, 790, true));
    EXPECT_EQ((std::vector<Click>{{100, 100, IWindow::MOUSE_DOWN},
                                  {110, 110, IWindow::MOUSE_DRAG},
                                  {115, 115, IWindow::MOUSE_UP},
                                  {10, 10, IWindow::MOUSE_DOWN}}),
              clicks);
    // A modern window leaves its title bar to the host: a press there is a click.
    clicks.clear();
    host().mouse_down(120, 790);
    host().mouse_up(120, 790);
    EXPECT_EQ(2u, clicks.size());
    EXPECT_EQ(0, closed);
}

TEST_F(XPlaneWindowTest, ClassicTitleBarDragsAndCloses)
{
    host().hide_newer_window_functions();
    XPlaneWindow& w = make();
    w.show();

    // Outside the drag area the press is a click; the release on the close button closes.
    EXPECT_TRUE(host().mouse_down(120, 790));
    EXPECT_EQ((std::vector<Click>{{20, 10, IWindow::MOUSE_DOWN}}), clicks);
    EXPECT_TRUE(host().mouse_up(120, 790));
    EXPECT_EQ(1u, clicks.size());
    EXPECT_EQ(1, closed);
    // Closing hides the host window at once but leaves its destruction to the next flight loop,
    // since the close runs inside that window's own mouse callback.
    EXPECT_FALSE(host().windows().at(0).visible);
    host().run_frame();
    EXPECT_EQ(0u, host_windows());

    // The title bar drags the window and keeps its size; no event reaches the click function.
    clicks.clear();
    w.show();
    // From x 140 to 170 and y 790 to 785 the window moves by +30 and -5. Left goes from 100 to
    // 130, top from 800 to 795, and right and bottom move by the same amounts.
    EXPECT_TRUE(host().mouse_down(140, 790));
    EXPECT_TRUE(host().mouse_drag(160, 780));
    EXPECT_TRUE(host().mouse_drag(170, 785));
    EXPECT_TRUE(host().mouse_up(170, 785));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(130, info().left);
    EXPECT_EQ(795, info().top);
    EXPECT_EQ(430, info().right);
    EXPECT_EQ(565, info().bottom);

    // Shown again after a close, a window comes back where it was placed, not where it was dragged.
    w.close();
    w.show();
    EXPECT_EQ(100, info().left);
    EXPECT_EQ(800, info().top);
    EXPECT_EQ(2, closed);
}

TEST_F(XPlaneWindowTest, ClassicOverlayHasNoFrameToClick)
{
    host().hide_newer_window_functions();
    XPlaneWindow& w = make();
    w.set_layer_type(IWindow::FLIGHT_OVERLAY);
    w.show();
    // These are the points that closed and dragged the framed window. Without a frame each event
    // must come through as a click, the release included.
    host().mouse_down(120, 790);
    host().mouse_up(120, 790);
    host().mouse_down(140, 790);
    EXPECT_EQ(
        (std::vector<Click>{{20, 10, IWindow::MOUSE_DOWN}, {20, 10, IWindow::MOUSE_UP}, {40, 10, IWindow::MOUSE_DOWN}}),
        clicks);
    EXPECT_EQ(0, closed);
}

TEST_F(XPlaneWindowTest, WheelGivesAbsolutePositionAndAxisOrClicks)
{
    XPlaneWindow& w = make();
    std::vector<std::vector<int>> wheels;
    w.on_wheel([&](int x, int y, int amount) { wheels.push_back({x, y, amount}); });
    w.show();
    // Unlike clicks, wheel positions stay in host coordinates. The third value is the click count
    // on axis 0 and the axis number otherwise, so 5 clicks on axis 1 arrive as 1.
    EXPECT_TRUE(host().scroll(200, 700, 3, 0));
    EXPECT_TRUE(host().scroll(200, 700, -2, 0));
    EXPECT_TRUE(host().scroll(210, 690, 5, 1));
    EXPECT_EQ((std::vector<std::vector<int>>{{200, 700, 3}, {200, 700, -2}, {210, 690, 1}}), wheels);
}

TEST_F(XPlaneWindowTest, KeysWithFlagsAndVirtualKeys)
{
    XPlaneWindow& w = make();
    struct Key {
        char key;
        bool alt, control, shift, up, down;
        IWindow::VirtualKey code;
        int losing_focus;
    };
    // The flags arrive by reference, so their values are copied out for checking after the
    // callback has returned.
    std::vector<Key> keys;
    w.on_key([&](char key, IWindow::KeyFlag const& f, IWindow::VirtualKey code, int losing) {
        keys.push_back({key, f.option_alt, f.control, f.shift, f.key_up, f.key_down, code, losing});
    });
    w.show();
    // Needs a shown window, because the host gives keyboard focus to a host window.
    w.focus_keyboard();
    EXPECT_EQ(info().id, host().keyboard_focus());
    ASSERT_TRUE(host().type_key('a', xplm_ShiftFlag | xplm_DownFlag, 37));
    ASSERT_TRUE(host().type_key('\r', xplm_OptionAltFlag | xplm_ControlFlag | xplm_UpFlag, 13));
    // Fatal on purpose, as the checks below index both entries.
    ASSERT_EQ(2u, keys.size());
    EXPECT_EQ('a', keys[0].key);
    EXPECT_TRUE(keys[0].shift && keys[0].down);
    EXPECT_FALSE(keys[0].alt || keys[0].control || keys[0].up);
    EXPECT_EQ(IWindow::VK_LEFT, keys[0].code);
    EXPECT_TRUE(keys[1].alt && keys[1].control && keys[1].up);
    EXPECT_FALSE(keys[1].shift || keys[1].down);
    EXPECT_EQ(IWindow::VK_RETURN, keys[1].code);
    w.blur_keyboard();
    EXPECT_EQ(nullptr, host().keyboard_focus());
}

TEST(XPlaneWindowKeys, VirtualKeyTable)
{
    // Pairs of host key code and expected virtual key. Several codes share a result, such as 28
    // and 37 or 33 and 41, and unmapped codes give 0. Negative input is possible because the host
    // passes the code as a char: 186 becomes -70 where char is signed.
    const std::pair<int, int> cases[] = {{8, 4},   {9, 3},   {12, 10}, {13, 1},  {27, 2},  {28, 5},  {29, 6},  {30, 7},
                                         {31, 8},  {32, 11}, {33, 16}, {34, 13}, {35, 14}, {36, 15}, {37, 5},  {38, 7},
                                         {39, 6},  {40, 8},  {41, 16}, {42, 17}, {43, 18}, {44, 19}, {45, 20}, {46, 9},
                                         {47, 21}, {7, 0},   {10, 0},  {26, 0},  {48, 0},  {65, 0},  {-70, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, XPlaneWindow::to_virtual_key(c.first)) << c.first;
}

TEST_F(XPlaneWindowTest, VisibilityWatchClosesAWindowTheUserClosed)
{
    XPlaneWindow& w = make();
    w.show();
    // Long enough for the watch to run while the window is visible, which must not be taken for a
    // close.
    host().run_seconds(0.3);
    EXPECT_EQ(0, closed);
    host().close_by_user(info().id);
    // The host sends no event when the user closes a window, so the window has to notice by
    // polling its visibility, here within 0.15 seconds.
    host().run_seconds(0.15);
    EXPECT_EQ(1, closed);
    EXPECT_EQ(0u, host_windows());
    EXPECT_FALSE(w.is_visible());
    // The watch must report a close once and then stay quiet.
    host().run_seconds(0.5);
    EXPECT_EQ(1, closed);

    // A close function may delete the window from inside the watch.
    w.on_close([this] {
        // Counted before the reset, because deleting the window may also destroy this function and
        // its captured pointer.
        ++closed;
        window.reset();
    });
    w.show();
    host().close_by_user(info().id);
    host().run_seconds(0.15);
    EXPECT_EQ(2, closed);
    EXPECT_EQ(nullptr, window);
    // A watch that survived its window would call into freed memory during this time.
    host().run_seconds(0.5);
    EXPECT_EQ(0u, host_windows());
}

TEST_F(XPlaneWindowTest, CloseCallsTheCloseFunctionOnceAndOnlyForAShownWindow)
{
    XPlaneWindow& w = make();
    // Never shown, so there is nothing to close and the close function stays silent.
    w.close();
    EXPECT_EQ(0, closed);
    w.show();
    w.focus_keyboard();
    w.close();
    EXPECT_EQ(1, closed);
    // Keyboard focus has to be given back, or typed keys would still go to the closed window.
    EXPECT_EQ(nullptr, host().keyboard_focus());
    w.close();
    // Gives the visibility watch time to run: it must not report the same close a second time.
    host().run_seconds(0.5);
    EXPECT_EQ(1, closed);
    // An empty close function is one that does nothing.
    w.on_close(nullptr);
    w.show();
    w.close();
    EXPECT_EQ(1, closed);
}

TEST_F(XPlaneWindowTest, DestroyingTheWindowRemovesItsHostWindowWithoutClosing)
{
    // Deletion is not a close: the host window disappears immediately and the close function is
    // left alone, now and in later flight loops.
    make().show();
    window.reset();
    EXPECT_EQ(0u, host_windows());
    EXPECT_EQ(0, closed);
    host().run_seconds(0.5);
    EXPECT_EQ(0, closed);
}

TEST_F(XPlaneWindowTest, WindowClosedOrDeletedInsideItsOwnCallbacks)
{
    // arm installs the callbacks before the window is shown, and trigger injects the one host
    // event that sets them off.
    struct Case {
        const char* name;
        bool classic;
        bool delete_in_close;
        std::function<void(XPlaneWindowTest&, XPlaneWindow&)> arm;
        std::function<void(XPlaneWindowTest&)> trigger;
    };
    // All four callbacks close the window, and the trigger decides which one runs. None of them
    // touches w after close(), because the close function may have deleted it by then.
    auto closing = [](XPlaneWindowTest& t, XPlaneWindow& w) {
        w.on_click([&w](int, int, IWindow::MouseStatus) {
            w.close();
            return IWindow::HANDLED;
        });
        w.on_key([&w](char, IWindow::KeyFlag const&, IWindow::VirtualKey, int) { w.close(); });
        w.on_wheel([&w](int, int, int) { w.close(); });
        w.on_draw([&w] { w.close(); });
        (void)t;
    };
    // Captures the fixture and not the window, since the window is gone once reset() returns.
    auto deleting = [](XPlaneWindowTest& t, XPlaneWindow& w) {
        w.on_click([&t](int, int, IWindow::MouseStatus) {
            t.window.reset();
            return IWindow::HANDLED;
        });
        w.on_key([&t](char, IWindow::KeyFlag const&, IWindow::VirtualKey, int) { t.window.reset(); });
        w.on_wheel([&t](int, int, int) { t.window.reset(); });
        w.on_draw([&t] { t.window.reset(); });
    };
    auto nothing = [](XPlaneWindowTest&, XPlaneWindow&) {};
    // This point lies in the content area, 100 pixels in from the left and top. The close button
    // case uses (120, 790) in the title bar instead.
    auto press = [](XPlaneWindowTest& t) { t.host().mouse_down(200, 700); };
    auto key = [](XPlaneWindowTest& t) {
        t.window->focus_keyboard();
        t.host().type_key('\r', xplm_DownFlag, 13);
    };
    auto wheel = [](XPlaneWindowTest& t) { t.host().scroll(200, 700, 1); };
    auto frame = [](XPlaneWindowTest& t) { t.host().run_frame(); };
    auto close_button = [](XPlaneWindowTest& t) {
        t.host().mouse_down(120, 790);
        t.host().mouse_up(120, 790);
    };
    const Case cases[] = {
        {"click closes", false, false, closing, press},
        {"click closes, close deletes", false, true, closing, press},
        {"click deletes", false, false, deleting, press},
        {"key closes, close deletes", false, true, closing, key},
        {"key deletes", false, false, deleting, key},
        {"wheel deletes", false, false, deleting, wheel},
        {"draw closes, close deletes", false, true, closing, frame},
        {"draw deletes", false, false, deleting, frame},
        {"classic close button, close deletes", true, true, nothing, close_button},
        {"classic click deletes", true, false, deleting, press},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the hidden functions of a classic round before the next case chooses its own.
        host().reset();
        ASSERT_TRUE(host().create_gl_context());
        if (c.classic)
            host().hide_newer_window_functions();
        // The assignment destroys the old adapter, so the library must be given the new one before
        // a window is made.
        adapter = std::make_unique<XPlaneGraphicsAdapter>(*library);
        library->set_extra_graphics_library(*adapter);
        closed = 0;
        XPlaneWindow& w = make();
        if (c.delete_in_close)
            w.on_close([this] {
                ++closed;
                window.reset();
            });
        c.arm(*this, w);
        w.show();
        c.trigger(*this);
        if (c.delete_in_close) {
            EXPECT_EQ(1, closed);
        }
        // Hidden at once, gone by the next flight loop; nothing else reaches the old window.
        for (const WindowInfo& i : host().windows())
            EXPECT_FALSE(i.visible);
        host().run_frame();
        // Pressed where the window used to be: neither the host nor a leftover callback may reach
        // it.
        host().mouse_down(200, 700);
        host().run_frame();
        EXPECT_EQ(0u, host_windows());
        // Needed for cases that only closed the window. Where a callback deleted it, the pointer
        // is already null and this does nothing.
        window.reset();
        host().run_frame();
        EXPECT_EQ(0u, host_windows());
    }
}

TEST_F(XPlaneWindowTest, BringToFrontOnlyWhenBehind)
{
    XPlaneWindow& first = make("first");
    first.show();
    // Two windows are open here, so info() cannot be used and the host is asked by title. This one
    // is a local and is deleted before TearDown() runs.
    std::unique_ptr<IWindow> second(adapter->new_window("second", 100, 100));
    second->show();
    auto in_front = [&](const char* title) {
        WindowInfo i;
        host().window_info(host().find_window(title), i);
        return i.in_front;
    };
    EXPECT_TRUE(in_front("second"));
    EXPECT_FALSE(in_front("first"));
    first.bring_to_front();
    EXPECT_TRUE(in_front("first"));
    EXPECT_FALSE(in_front("second"));
    // Already in front, so the second call must leave the order as it is and not send the window
    // back.
    first.bring_to_front();
    EXPECT_TRUE(in_front("first"));
}

#include "ReferenceImage.h"

TEST_F(XPlaneWindowTest, ClassicFrameReference)
{
    // The screen size is set before the context is created, so the pixels read below belong to a
    // 400 x 300 screen.
    host().set_screen(400, 300);
    ASSERT_TRUE(host().create_gl_context());
    host().hide_newer_window_functions();
    window.reset(static_cast<XPlaneWindow*>(adapter->new_window("Maintenance", 300, 150)));
    window->set_left(50);
    window->set_top(260);
    // Draws nothing, so the picture holds just the frame and background that the window paints
    // itself.
    window->on_draw([] {});
    window->show();
    host().run_frame();
    const WindowInfo i = info();
    // 260 - 150 - 30 = 80. The sample points below rely on this placement, so the test stops if it
    // is wrong.
    ASSERT_EQ(80, i.bottom);
    auto colour = [&](int x, int y) { return rgb(x, y); };
    auto of = [](const Color& c) {
        return std::vector<int>{static_cast<int>(c.get_red()), static_cast<int>(c.get_green()),
                                static_cast<int>(c.get_blue())};
    };
    // 25 pixels below the top, still inside the 30 pixels of the title bar.
    EXPECT_EQ(of(Color::windowHandle), colour(50 + 100, 260 - 25));
    EXPECT_EQ(of(Color::windowHandle), colour(50 + 2, 260 - 20)); // below the rounded corner
    EXPECT_EQ(of(Color::windowCloseButton), colour(50 + 16, 260 - 15));
    EXPECT_EQ(of(Color::windowBackground), colour(50 + 150, 150));
    EXPECT_EQ(mBlackPixel, colour(50, 259)); // the corner is rounded
    EXPECT_EQ(mBlackPixel, colour(40, 150));

    // The single pixels above tell which part is wrong, while the saved picture checks the frame
    // as a whole.
    const std::string shot = dir.path() + "/classic_window.png";
    ASSERT_TRUE(host().save_window_png(i.id, shot));
    ZYRTest::expect_like_reference(shot, "classic_window");
}
