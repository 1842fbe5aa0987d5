#include "HostFixture.h"
#include "Scenario.h"
#include "XPLMDisplay.h"
#include "XPLMGraphics.h"
#include "XPLMUtilities.h"

#include <string>
#include <vector>

namespace {

class WindowsTest : public HostFixture
{};

// The window holds a bare pointer to this through its refcon, so an Events must outlive whatever
// input its window can still receive, the message sent on destruction included.
struct Events {
    std::vector<std::string> seen;
};

// Writes the status as its number: 1 for press, 2 for drag, 3 for release. Returning 1 takes the
// click, which makes the window the owner of the drags and the release that follow.
int on_click(XPLMWindowID, int x, int y, XPLMMouseStatus status, void* ref)
{
    static_cast<Events*>(ref)->seen.push_back("click " + std::to_string(status) + " " + std::to_string(x) + "," +
                                              std::to_string(y));
    return 1;
}

int on_right_click(XPLMWindowID, int, int, XPLMMouseStatus status, void* ref)
{
    static_cast<Events*>(ref)->seen.push_back("right " + std::to_string(status));
    return 1;
}

// Returning 0 declines the click, so the host offers it to the window beneath.
int pass_click(XPLMWindowID, int, int, XPLMMouseStatus, void* ref)
{
    static_cast<Events*>(ref)->seen.push_back("passed");
    return 0;
}

void on_key(XPLMWindowID, char key, XPLMKeyFlags flags, char vkey, void* ref, int losing)
{
    // A zero character is written as '-', which keeps a NUL byte out of the text. The virtual key
    // is a char promoted to int, so it prints as a number: the A key gives 65, not "A".
    static_cast<Events*>(ref)->seen.push_back("key " + std::string(1, key ? key : '-') + " " + std::to_string(flags) +
                                              " " + std::to_string(vkey) + " " + std::to_string(losing));
}

int on_wheel(XPLMWindowID, int, int, int wheel, int clicks, void* ref)
{
    static_cast<Events*>(ref)->seen.push_back("wheel " + std::to_string(wheel) + " " + std::to_string(clicks));
    return 1;
}

// Fills in the whole structure whatever size is passed, so the size alone decides which fields the
// host may heed. The layer, decoration and right-click values differ from what the 72-byte form is
// expected to yield, so reading past the stated size would show up in a test.
XPLMWindowID make_window(Events& events, int size, int left, int top, int right, int bottom,
                         XPLMHandleMouseClick_f click = on_click, XPLMDrawWindow_f draw = nullptr)
{
    // Value-initialised, so handlers not set below, such as the cursor one, are null.
    XPLMCreateWindow_t params{};
    params.drawWindowFunc = draw;
    params.structSize = size;
    params.left = left, params.top = top, params.right = right, params.bottom = bottom;
    params.visible = 1;
    params.handleMouseClickFunc = click;
    params.handleKeyFunc = on_key;
    params.handleMouseWheelFunc = on_wheel;
    params.refcon = &events;
    params.decorateAsFloatingWindow = xplm_WindowDecorationRoundRectangle;
    params.layer = xplm_WindowLayerModal;
    params.handleRightClickFunc = on_right_click;
    return XPLMCreateWindowEx(&params);
}

TEST_F(WindowsTest, TheStructureSizeTellsTheGenerations)
{
    Events events;
    struct Case {
        int size;
        bool created;
        int layer, decoration;
        std::vector<std::string> right_click;
    };
    // With 8-byte pointers, 88 is the full structure, 72 ends right after refcon, before
    // decoration, layer and right-click handler, and 40 ends after the left-click handler. The
    // 72-byte form gets a floating, undecorated window, and 40 is refused with a null id.
    const Case cases[] = {
        {88, true, xplm_WindowLayerModal, xplm_WindowDecorationRoundRectangle, {"right 1", "right 3"}},
        {72, true, xplm_WindowLayerFloatingWindows, xplm_WindowDecorationNone, {}},
        {40, false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Drops what the previous case left in the host, so one size cannot influence the next.
        host().reset();
        events.seen.clear();
        XPLMWindowID id = make_window(events, c.size, 100, 500, 300, 400);
        ASSERT_EQ(id != nullptr, c.created);
        if (!c.created) {
            continue;
        }
        zyr_standin::WindowInfo info;
        ASSERT_TRUE(host().window_info(id, info));
        EXPECT_EQ(info.layer, c.layer);
        EXPECT_EQ(info.decoration, c.decoration);
        // The third argument makes it a right click. The full form reports press and release as
        // "right 1" and "right 3"; in the 72-byte form nothing may arrive, not even at the
        // left-click handler.
        host().click(150, 450, true);
        EXPECT_EQ(events.seen, c.right_click) << "the older form has no right-click field";
        int l = 0, t = 0, r = 0, b = 0;
        XPLMGetWindowGeometry(id, &l, &t, &r, &b);
        EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({100, 500, 300, 400}));
        XPLMSetWindowGeometry(id, 10, 60, 50, 20);
        XPLMGetWindowGeometry(id, &l, &t, &r, &b);
        EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({10, 60, 50, 20}));
        XPLMDestroyWindow(id);
        EXPECT_FALSE(host().window_info(id, info));
        XPLMSetWindowIsVisible(id, 1); // a destroyed window is harmless
        EXPECT_EQ(XPLMGetWindowIsVisible(id), 0);
    }
}

TEST_F(WindowsTest, NewerFunctionsAreFoundByNameUnlessHidden)
{
    const char* newer[] = {"XPLMSetWindowGravity",          "XPLMSetWindowResizingLimits", "XPLMSetWindowTitle",
                           "XPLMSetWindowPositioningMode",  "XPLMWindowIsPoppedOut",       "XPLMGetScreenBoundsGlobal",
                           "XPLMGetAllMonitorBoundsGlobal", "XPLMGetMouseLocationGlobal"};
    // Each name is hidden and restored in turn, so a name that stayed hidden by mistake would fail
    // the last check of its own pass.
    for (const char* name : newer) {
        SCOPED_TRACE(name);
        EXPECT_NE(XPLMFindSymbol(name), nullptr);
        host().hide_symbol(name);
        EXPECT_EQ(XPLMFindSymbol(name), nullptr);
        EXPECT_NE(XPLMFindSymbol("XPLMCreateWindowEx"), nullptr) << "the others stay";
        host().hide_symbol(name, false);
        EXPECT_NE(XPLMFindSymbol(name), nullptr);
    }
    // The address found by name must be the linked function itself, so calls by either route reach
    // the same code.
    EXPECT_EQ(XPLMFindSymbol("XPLMSetWindowGravity"), reinterpret_cast<void*>(&XPLMSetWindowGravity));
    // One call must cover the whole list above; a newer function added to one has to be added to
    // the other.
    host().hide_newer_window_functions();
    for (const char* name : newer) {
        EXPECT_EQ(XPLMFindSymbol(name), nullptr) << name;
    }
    EXPECT_EQ(XPLMFindSymbol("XPLMNoSuchFunction"), nullptr);
}

TEST_F(WindowsTest, NewerWindowSettingsAreKept)
{
    Events events;
    XPLMWindowID id = make_window(events, 88, 0, 100, 100, 0);
    XPLMSetWindowGravity(id, 0.0f, 1.0f, 0.0f, 1.0f);
    XPLMSetWindowResizingLimits(id, 200, 100, 200, 100);
    XPLMSetWindowTitle(id, "Settings");
    XPLMSetWindowPositioningMode(id, xplm_WindowVR, 0);
    zyr_standin::WindowInfo info;
    ASSERT_TRUE(host().window_info(id, info));
    EXPECT_EQ(std::vector<float>(info.gravity, info.gravity + 4), std::vector<float>({0, 1, 0, 1}));
    EXPECT_EQ(std::vector<int>(info.limits, info.limits + 4), std::vector<int>({200, 100, 200, 100}));
    EXPECT_EQ(host().find_window("Settings"), id);
    EXPECT_EQ(info.positioning, xplm_WindowVR);
    // A window in VR is not popped out; the answer changes to 1 once the mode is set to pop-out
    // below.
    EXPECT_EQ(XPLMWindowIsPoppedOut(id), 0);
    XPLMSetWindowPositioningMode(id, xplm_WindowPopOut, -1);
    EXPECT_EQ(XPLMWindowIsPoppedOut(id), 1);
}

TEST_F(WindowsTest, MouseEventsGoToTheFrontWindowAndStayWithItUntilRelease)
{
    Events back, front, passing;
    XPLMWindowID back_id = make_window(back, 72, 0, 200, 200, 0);
    // Overlaps the first window from x 100 to 200, and being made later it is in front. The point
    // 150,100 lies in both, so it shows which of the two the host picks.
    make_window(front, 72, 100, 200, 300, 0);
    host().click(150, 100);
    EXPECT_EQ(front.seen, (std::vector<std::string>{"click 1 150,100", "click 3 150,100"}));
    EXPECT_TRUE(back.seen.empty());

    front.seen.clear();
    // The press decides the owner. The drag and release at 20,300 are above both windows, whose
    // tops are at 200, yet still go to the window that took the press.
    host().mouse_down(150, 100);
    host().mouse_drag(20, 300); // outside every window, still the front one's
    host().mouse_up(20, 300);
    EXPECT_EQ(front.seen, (std::vector<std::string>{"click 1 150,100", "click 2 20,300", "click 3 20,300"}));

    XPLMBringWindowToFront(back_id);
    // Raising the back window reverses the order, so the same click at 150,100 now gives it a
    // press and a release, two events.
    EXPECT_EQ(XPLMIsWindowInFront(back_id), 1);
    host().click(150, 100);
    EXPECT_EQ(back.seen.size(), 2u);
    EXPECT_FALSE(host().click(500, 500)) << "no window there";

    // A window that does not take a click lets the one beneath have it.
    make_window(passing, 72, 0, 200, 300, 0, pass_click);
    back.seen.clear();
    host().click(50, 50);
    // One entry, not two: having declined the press, the window is not offered the release, and
    // the back window gets both. Declining clicks does not affect the wheel, which the front
    // window still receives.
    EXPECT_EQ(passing.seen, (std::vector<std::string>{"passed"}));
    EXPECT_EQ(back.seen.size(), 2u);
    EXPECT_TRUE(host().scroll(50, 50, -3));
    EXPECT_EQ(passing.seen.back(), "wheel 0 -3");
}

TEST_F(WindowsTest, KeysGoToTheFocusedWindowAndALosingWindowIsTold)
{
    Events first, second;
    XPLMWindowID a = make_window(first, 88, 0, 100, 100, 0);
    XPLMWindowID b = make_window(second, 88, 200, 100, 300, 0);
    EXPECT_FALSE(host().type_text("x")) << "nobody has the keyboard";
    XPLMTakeKeyboardFocus(a);
    EXPECT_EQ(host().keyboard_focus(), a);
    EXPECT_TRUE(host().type_text("A\n"));
    // Flags 9 are shift (1) plus key down (8), as a capital needs; the newline has key down alone.
    // It arrives as a carriage return with virtual key 13.
    EXPECT_EQ(first.seen, (std::vector<std::string>{"key A 9 65 0", "key \r 8 13 0"}));
    XPLMTakeKeyboardFocus(b);
    // Losing the keyboard is told by a call with no character, no flags and losing set to 1.
    // Destroying the focused window sends the same message, so its refcon must still be valid
    // then.
    EXPECT_EQ(first.seen.back(), "key - 0 0 1");
    XPLMDestroyWindow(b);
    EXPECT_EQ(second.seen.back(), "key - 0 0 1");
    EXPECT_EQ(host().keyboard_focus(), nullptr);
    XPLMTakeKeyboardFocus(a);
    // A null window gives the keyboard up, leaving nobody with it.
    XPLMTakeKeyboardFocus(nullptr);
    EXPECT_EQ(host().keyboard_focus(), nullptr);
}

TEST_F(WindowsTest, ScreensAndMonitors)
{
    host().set_screen(1280, 720);
    int l = -1, t = -1, r = -1, b = -1;
    XPLMGetScreenBoundsGlobal(&l, &t, &r, &b);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({0, 720, 1280, 0}));
    // Each entry is index, left, top, right, bottom. The global bounds become the rectangle around
    // both monitors: left 0, top 1200 from the second, right 3840, bottom -120. Negative
    // coordinates are therefore valid.
    host().set_monitors({{0, 0, 1080, 1920, 0}, {1, 1920, 1200, 3840, -120}});
    XPLMGetScreenBoundsGlobal(&l, &t, &r, &b);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({0, 1200, 3840, -120}));
    std::vector<int> seen;
    XPLMGetAllMonitorBoundsGlobal(
        [](int index, int left, int, int, int, void* ref) {
            // Packs index and left edge into one number: monitor 1 at 1920 gives 1 * 10000 + 1920
            // = 11920. The lambda captures nothing, as it must to serve as a C callback, so the
            // vector travels through ref.
            static_cast<std::vector<int>*>(ref)->push_back(index * 10000 + left);
        },
        &seen);
    EXPECT_EQ(seen, (std::vector<int>{0, 11920}));
    int w = 0, h = 0;
    XPLMGetScreenSize(&w, &h);
    // Still the width given to set_screen, not that of a monitor or of both together.
    EXPECT_EQ(w, 1280);
    host().set_mouse(33, 44);
    int x = 0, y = 0;
    XPLMGetMouseLocationGlobal(&x, &y);
    EXPECT_EQ(x + y, 77);
}

// A window that draws its label at its lower left, as a button does.
void draw_label(XPLMWindowID id, void*)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    XPLMGetWindowGeometry(id, &left, &top, &right, &bottom);
    float white[] = {1, 1, 1};
    XPLMDrawString(white, left + 10, bottom + 10, "FILL TANKS", nullptr, xplmFont_Basic);
}

// A user clicks a button by its label: the click lands in the middle of the text as the last
// frame drew it, in the front-most window that drew it, and only once a frame has drawn it; a
// click under a condition alike.
TEST_F(WindowsTest, AClickOnATextLandsOnItWhereTheLastFrameDrewIt)
{
    for (const char* click : {"click", "if sim/time/paused is 0 click"}) {
        SCOPED_TRACE(click);
        // googletest calls SetUp once before the body; calling it here runs it again at the head
        // of each pass.
        SetUp();
        Events back, front;
        make_window(back, 88, 100, 300, 400, 100, on_click, draw_label);
        // The front label starts at 150 + 10 = 160, the back one at 110. The back label's middle,
        // x 145, lies left of the front window, so choosing the wrong label would reach the back
        // window and fail the check on back.seen.
        make_window(front, 88, 150, 250, 450, 150, on_click, draw_label);
        zyr_standin::Scenario scenario;
        std::string error;
        const std::string c = click;
        ASSERT_TRUE(scenario.parse(
            "at 0 " + c + " \"FILL TANKS\"\nat 0.5 " + c + " \"FILL TANKS\"\nat 0.5 " + c + " \"APPLY\"\n", &error))
            << error;
        scenario.run_setup(host());
        // Runs the line due at 0. No frame has drawn the text yet, so it counts as one failure and
        // clicks nothing.
        scenario.run_due(host());
        EXPECT_EQ(scenario.failures(), 1) << "no frame drew it yet";
        host().run_frame(0.5f);
        scenario.run_due(host());
        EXPECT_TRUE(back.seen.empty());
        // "FILL TANKS" is 10 glyphs of 7 pixels: its middle 35 pixels right of where it begins.
        EXPECT_EQ(front.seen, (std::vector<std::string>{"click 1 195,163", "click 3 195,163"}));
        EXPECT_EQ(scenario.failures(), 2) << "nothing drew \"APPLY\"";
        EXPECT_NE(host().log().find("scenario line 3: no window drew \"APPLY\" to click on"), std::string::npos)
            << host().log();
    }
}

} // namespace
