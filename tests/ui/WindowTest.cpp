/*
 * Drives toolkit windows through a simulated host and checks what reaches their controls. A test
 * builds a window with the fixture's helpers, fills it with Probe controls, shows it and sends
 * frames, clicks, keys or scrolls through the host or straight into the window. Probes write what
 * they receive to one shared journal, so a single comparison checks both which controls were
 * reached and in what order. Much behaviour starts only with the first draw, so tests usually call
 * show(), then frame(), then take() to drop the setup lines before the step under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Probe.h"
#include "UiFixture.h"
#include "core/DataContainer.h"
#include "ui/GraphicalWindow.h"
#include "ui/SidebarWindow.h"
#include "ui/TabWindow.h"
#include "ui/Window.h"

using namespace ZYR;
using ZYRTest::Probe;
using ZYRTest::UiTest;

namespace {

// The journal is declared before the window handles, so it is destroyed after them. Controls write
// to it by reference and must never outlive it.
class WindowTest : public UiTest
{
protected:
    // Drops whichever windows a test left in the handles; resetting an empty handle does nothing.
    void release() override
    {
        window.reset();
        tabs.reset();
        sidebar.reset();
    }
    // Replaces the window held by the fixture, so a reference returned by an earlier call dangles
    // afterwards. The new window is constructed before reset() lets the old one go; tests that
    // need the old one gone first reset the handle themselves.
    UI::Window& make(unsigned w = 300, unsigned h = 200, const char* title = "Tools")
    {
        window.reset(new UI::Window(*graphics, title, w, h));
        return *window;
    }
    // The window owns the probe once it is added, so the returned pointer is only borrowed and
    // dies with the window. Positions count from the window's top left corner, with y growing
    // downwards.
    Probe* probe(UI::Window& into, const std::string& name, int x, int y, int w, int h, bool focusable = false)
    {
        auto* p = new Probe(*graphics, journal, name, x, y, w, h, focusable);
        into.add_control(p);
        return p;
    }
    // The journal lines since the last call.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        // Swapping empties the journal in place, so the references that the controls hold stay
        // valid.
        out.swap(journal);
        return out;
    }

    std::vector<std::string> journal;
    UI::Window::Handle<UI::Window> window;
    UI::Window::Handle<UI::TabWindow> tabs;
    UI::Window::Handle<UI::SidebarWindow> sidebar;
};

using Lines = std::vector<std::string>;

// Screen y grows upwards and get_y() is the top edge. Centred at 400 by 300 on 1920 by 1080, x is
// (1920 - 400) / 2 = 760 and the top is (1080 + 300) / 2 = 690. At height 1000 the centred top
// would be 1040, so the cap applies: 1080 - 80 = 1000, or 30 lower at 970 when the window has its
// own title bar.
TEST_F(WindowTest, StartPositionFollowsTheRuleAndStaysBelowTheScreenTop)
{
    struct Case {
        const char* name;
        IWindow::Position position;
        unsigned w, h;
        bool own_title_bar;
        int x, y;
    };
    const Case cases[] = {
        {"centred", IWindow::CENTER, 400, 300, false, 760, 690},
        {"right", IWindow::RIGHT, 400, 300, false, 1500, 970},
        {"left", IWindow::LEFT, 400, 300, false, 20, 970},
        {"left edge, centred", IWindow::LEFT_CENTER, 400, 300, false, 2, 690},
        {"too tall: capped 80 below the top", IWindow::CENTER, 400, 1000, false, 760, 1000},
        {"too tall with a title bar", IWindow::CENTER, 400, 1000, true, 760, 970},
    };
    host().set_screen(1920, 1080);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host().hide_newer_window_functions(c.own_title_bar);
        UI::Window& w = make(c.w, c.h);
        w.set_position(c.position);
        w.show();
        EXPECT_EQ(w.get_x(), c.x);
        EXPECT_EQ(w.get_y(), c.y);
        // The position is checked again after a frame because drawing must not move the window
        // from where show() put it.
        frame();
        EXPECT_EQ(w.get_x(), c.x);
        EXPECT_EQ(w.get_y(), c.y);
        window.reset();
        // Resetting the handle leaves the host's window pending; destroying it here lets the next
        // case start without it.
        XPlaneWindow::destroy_pending_windows();
    }
}

// Each case first saves a position under the same known conditions, then changes one condition and
// loads into a new window. Only the unchanged case may bring the old position back.
TEST_F(WindowTest, SavedPositionIsUsedOnlyWhileMonitorsAndSettingsAreUnchanged)
{
    struct Case {
        const char* name;
        bool save_windows;
        int monitor_index_now;
        int monitors_now;
        bool restored;
    };
    const Case cases[] = {
        {"same monitors", true, 0, 1, true},
        {"saving off", false, 0, 1, false},
        {"other main monitor", true, 1, 1, false},
        {"monitor added", true, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the monitor and settings changes of the previous case, so that the save always
        // happens with one monitor, index 0 and saving on.
        host().set_monitors({});
        settings().set_int_setting(mainmonitorindex, 0);
        settings().set_setting(savewindows_on, true);
        DataContainer saved;
        {
            UI::Window& w = make(300, 200);
            w.enable_position_saving("tools");
            w.show();
            // The user moves it.
            XPLMSetWindowGeometry(host().find_window("Tools"), 100, 600, 400, 400);
            // Saving needs a window that has been drawn, so the frame must come between the move
            // and save_state().
            frame();
            w.save_state(saved);
            window.reset();
        }
        // The saved x is the middle of the window, not its left edge: 100 + 300 / 2 = 250. Loading
        // turns it back into 250 - 150 = 100. The saved y is the top edge as it stands.
        EXPECT_EQ(saved.get_int("tools.x"), 250);
        EXPECT_EQ(saved.get_int("tools.y"), 600);
        EXPECT_EQ(saved.get_int("tools.monitorindex"), 0);
        EXPECT_EQ(saved.get_int("tools.monitorscount"), 1);

        settings().set_setting(savewindows_on, c.save_windows);
        settings().set_int_setting(mainmonitorindex, c.monitor_index_now);
        // The added monitor lies to the right of the first one, starting at x 1024, so this case
        // differs from the restored one only in the number of monitors.
        if (c.monitors_now == 2)
            host().set_monitors({{0, 0, 768, 1024, 0}, {1, 1024, 768, 2048, 0}});
        UI::Window& w = make(300, 200);
        w.enable_position_saving("tools");
        w.load_state(saved);
        w.show();
        if (c.restored) {
            EXPECT_EQ(w.get_x(), 100);
            EXPECT_EQ(w.get_y(), 600);
        } else {
            EXPECT_NE(w.get_x(), 100);
        }
        window.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

// The first window has a key but no frame, the second a frame but no key. Either gap alone must
// leave the container empty, rather than store a position that was never on screen.
TEST_F(WindowTest, NothingIsSavedBeforeTheFirstDrawOrWithoutAKey)
{
    settings().set_setting(savewindows_on, true);
    DataContainer saved;
    UI::Window& keyed = make();
    keyed.enable_position_saving("tools");
    keyed.show();
    keyed.save_state(saved);
    EXPECT_EQ(saved.size(), 0u);
    window.reset();
    UI::Window& unkeyed = make();
    unkeyed.show();
    frame();
    unkeyed.save_state(saved);
    EXPECT_EQ(saved.size(), 0u);
}

// The boxes of back (10 to 110 by 10 to 60) and front (50 to 150 by 20 to 70) overlap. Overlap
// does not hide a control from the mouse: both hear the click, in the order they were added. The
// hidden probe covers the whole window, yet hears nothing.
TEST_F(WindowTest, ClickReachesEveryControlUnderItAndAnswersWhetherOneConsumedIt)
{
    UI::Window& w = make();
    Probe* back = probe(w, "back", 10, 10, 100, 50);
    Probe* front = probe(w, "front", 50, 20, 100, 50);
    probe(w, "hidden", 0, 0, 300, 200)->hide();
    probe(w, "far", 200, 150, 20, 20);
    w.show();
    frame();
    take();
    // Borders count as inside.
    EXPECT_TRUE(click(w, 60, 60));
    EXPECT_EQ(take(),
              (Lines{"back mouse 60,60 0", "front mouse 60,60 0", "back mouse 60,60 2", "front mouse 60,60 2"}));
    // x 110 is back's right border and y 20 is front's top border, so both are still hit. The
    // answer is 0 because neither probe consumes the press.
    EXPECT_EQ(w.manage_clicks(110, 20, IWindow::MOUSE_DOWN), 0);
    EXPECT_EQ(take(), (Lines{"back mouse 110,20 0", "front mouse 110,20 0"}));
    // First only front consumes, then only back. The answer is 1 both times, so it does not depend
    // on which of the controls under the point took the click.
    front->consumes = true;
    EXPECT_EQ(w.manage_clicks(60, 60, IWindow::MOUSE_DOWN), 1);
    back->consumes = true;
    front->consumes = false;
    EXPECT_EQ(w.manage_clicks(60, 60, IWindow::MOUSE_UP), 1);
    take();
    // Only the hidden probe covers 5,5, so no control is reached.
    EXPECT_EQ(w.manage_clicks(5, 5, IWindow::MOUSE_DOWN), 0);
    EXPECT_TRUE(take().empty());
}

TEST_F(WindowTest, MouseCallbacksComeFirstOnceTheWindowHasBeenDrawn)
{
    UI::Window& w = make();
    probe(w, "button", 0, 0, 300, 200);
    int first = 0;
    int second = 0;
    IWindow::HandlerResult first_answer = IWindow::NOT_HANDLED;
    // The lambda captures first_answer by reference, so assigning to it later changes what the
    // registered callback returns.
    w.register_mouse_callback([&](int, int, IWindow::MouseStatus) {
        ++first;
        return first_answer;
    });
    w.register_mouse_callback([&](int, int, IWindow::MouseStatus) {
        ++second;
        return IWindow::NOT_HANDLED;
    });
    w.show();
    // Before the first frame the click skips the callbacks and goes straight to the controls. The
    // take() below drops the line this leaves in the journal.
    EXPECT_EQ(w.manage_clicks(5, 5, IWindow::MOUSE_DOWN), 0);
    EXPECT_EQ(first + second, 0);
    frame();
    EXPECT_TRUE(w.callbacks_are_set());
    take();
    w.manage_clicks(5, 5, IWindow::MOUSE_DOWN);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(take().size(), 1u);
    // HANDLED ends the dispatch at once: the second callback and the button under the point are
    // both skipped, and the window answers 1.
    first_answer = IWindow::HANDLED;
    EXPECT_EQ(w.manage_clicks(5, 5, IWindow::MOUSE_DOWN), 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(take().empty());
    // clear() removes the callbacks with the controls.
    w.clear();
    EXPECT_EQ(w.manage_clicks(5, 5, IWindow::MOUSE_DOWN), 0);
    // Still 2 from the two clicks after the frame, which shows that the click after clear() no
    // longer ran the callback.
    EXPECT_EQ(first, 2);
}

// Press and release each walk the controls in order. A focusable control under the point takes the
// focus if it lacks it, then gets the mouse event; every other focusable control is told to blur,
// even if it had no focus. That is why "b blur" appears twice per click. The label cannot take
// focus, so it never reports a blur.
TEST_F(WindowTest, ClickMovesTheKeyboardFocusBetweenControlsAndTheHost)
{
    UI::Window& w = make();
    probe(w, "a", 0, 0, 50, 20, true);
    probe(w, "b", 0, 30, 50, 20, true);
    probe(w, "label", 0, 60, 50, 20);
    w.show();
    frame();
    take();
    click(w, 10, 10);
    EXPECT_EQ(host().keyboard_focus(), host().find_window("Tools"));
    EXPECT_EQ(take(), (Lines{"a focus", "a mouse 10,10 0", "b blur", "a mouse 10,10 2", "b blur"}));
    // A focused control keeps its focus, and its edit, when clicked again.
    click(w, 10, 10);
    EXPECT_EQ(take(), (Lines{"a mouse 10,10 0", "b blur", "a mouse 10,10 2", "b blur"}));
    // Outside every focusable control: all are blurred and the host gets the keyboard back.
    click(w, 10, 70);
    EXPECT_EQ(take(), (Lines{"a blur", "b blur", "label mouse 10,70 0", "a blur", "b blur", "label mouse 10,70 2"}));
    EXPECT_EQ(host().keyboard_focus(), nullptr);
}

// The ring follows the order in which the controls were added and wraps at both ends: Tab from c
// goes to a, and Shift+Tab from a goes back to c.
TEST_F(WindowTest, TabCyclesTheFocusRingAndKeysGoToTheKeyFunctionFirst)
{
    UI::Window& w = make();
    Probe* a = probe(w, "a", 0, 0, 50, 20, true);
    probe(w, "b", 0, 30, 50, 20, true);
    Probe* c = probe(w, "c", 0, 60, 50, 20, true);
    w.show();
    frame();
    IWindow::KeyFlag down;
    down.key_down = true;
    IWindow::KeyFlag shift_down = down;
    shift_down.shift = true;
    IWindow::KeyFlag up;
    up.key_up = true;

    c->focus_keyboard();
    take();
    w.manage_keys('\t', down, IWindow::VK_TAB, 0);
    EXPECT_EQ(take(), (Lines{"c blur", "a focus"}));
    w.manage_keys('\t', shift_down, IWindow::VK_TAB, 0);
    EXPECT_EQ(take(), (Lines{"a blur", "c focus"}));
    EXPECT_TRUE(c->has_keyboard_focus());
    EXPECT_FALSE(a->has_keyboard_focus());

    std::vector<std::string> seen;
    IWindow::HandlerResult answer = IWindow::NOT_HANDLED;
    // The function sees a key before the focused control does. NOT_HANDLED passes the key on to c,
    // while HANDLED keeps it from c, as the 'y' press below shows.
    w.on_key([&](char key, const IWindow::KeyFlag& flags, IWindow::VirtualKey, int) {
        seen.push_back(std::string(1, key) + (flags.key_up ? " up" : ""));
        return answer;
    });
    w.manage_keys('x', down, IWindow::VK_NONE, 0);
    w.manage_keys('x', up, IWindow::VK_NONE, 0);
    // Tab's release is an ordinary key.
    w.manage_keys('\t', up, IWindow::VK_TAB, 0);
    EXPECT_EQ(seen, (Lines{"x", "x up", "\t up"}));
    EXPECT_EQ(take(), (Lines{"c key x", "c key x up", "c key \t up"}));
    answer = IWindow::HANDLED;
    w.manage_keys('y', down, IWindow::VK_NONE, 0);
    EXPECT_TRUE(take().empty());
    // With no member focused, Tab moves nothing and reaches nobody.
    c->blur_keyboard();
    take();
    seen.clear();
    w.manage_keys('\t', down, IWindow::VK_TAB, 0);
    EXPECT_TRUE(take().empty());
    // A Tab press belongs to the focus ring even when it moves nothing, so the key function does
    // not see it either.
    EXPECT_TRUE(seen.empty());
}

// Hiding a control does not take it out of the ring. Tab from a lands on the hidden b instead of
// skipping to c, and the next Tab then moves nothing, although c is visible and could take the
// focus.
TEST_F(WindowTest, TabHandsTheFocusToAHiddenMemberButNotFromOne)
{
    UI::Window& w = make();
    Probe* a = probe(w, "a", 0, 0, 50, 20, true);
    Probe* b = probe(w, "b", 0, 30, 50, 20, true);
    probe(w, "c", 0, 60, 50, 20, true);
    b->hide();
    w.show();
    frame();
    IWindow::KeyFlag down;
    down.key_down = true;
    a->focus_keyboard();
    take();
    w.manage_keys('\t', down, IWindow::VK_TAB, 0);
    EXPECT_EQ(take(), (Lines{"a blur", "b focus"}));
    EXPECT_TRUE(b->has_keyboard_focus());
    // A hidden member holding the focus is not where Tab starts from.
    w.manage_keys('\t', down, IWindow::VK_TAB, 0);
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(b->has_keyboard_focus());
}

TEST_F(WindowTest, WheelGoesToTheControlUnderTheScreenPoint)
{
    UI::Window& w = make();
    probe(w, "field", 10, 20, 100, 15, true);
    probe(w, "other", 10, 60, 100, 15, true);
    w.show();
    frame();
    take();
    // Screen y grows upwards, so 25 below the window's top is get_y() - 25. The point 20,25 lies
    // inside field, which spans 10 to 110 by 20 to 35.
    const int sx = w.get_x() + 20;
    const int sy = w.get_y() - 25;
    EXPECT_TRUE(host().scroll(sx, sy, 2));
    // The wheel also moves the focus, as a click does. The control receives the point relative to
    // the window's top left corner with y still growing upwards, hence -25.
    EXPECT_EQ(take(), (Lines{"field focus", "field wheel 20,-25 2", "other blur"}));
}

TEST_F(WindowTest, ControlsAreDrawnInOrderInsideTheClipWithTheirRefresh)
{
    UI::Window& w = make(300, 200);
    probe(w, "first", 10, 20, 10, 10);
    Probe* second = probe(w, "second", 30, 40, 10, 10);
    Probe* hidden = probe(w, "hidden", 0, 0, 10, 10);
    hidden->hide();
    std::vector<std::string> messages;
    static std::vector<std::string>* mMessages = nullptr;
    mMessages = &messages;
    // The handler has no captures, so it reaches this test's list through the static pointer,
    // which must be set again on each run because the list is a local.
    auto record = [](unsigned message, UI::Control* control, long a, long) {
        mMessages->push_back(control->text() + " " + std::to_string(message) + " " + std::to_string(a));
    };
    second->on_message_received(record, 5, 0);
    hidden->on_message_received(record, 6, 0);
    w.enable_scissoring(2, 50);
    w.show();
    frame();
    const int x = w.get_x();
    const int y = w.get_y();
    // Controls draw at screen coordinates: 20 down inside the window is y - 20 on the screen. The
    // hidden probe neither draws nor gets the refresh message, so only second appears in messages.
    EXPECT_EQ(take(),
              (Lines{"first draw " + std::to_string(x + 10) + "," + std::to_string(y - 20),
                     "second draw " + std::to_string(x + 30) + "," + std::to_string(y - 40)}));
    EXPECT_EQ(messages, (Lines{"second 10000 5"}));
    EXPECT_EQ(graphics->starting("scissor"),
              (Lines{"scissor " + std::to_string(x + 3) + " " + std::to_string(y) + " " + std::to_string(x + 349) +
                     " " + std::to_string(y - 210)}));
    // Unlike the refresh, a message sent to the window reaches hidden controls too. The 6 is the
    // value registered with the hidden probe's handler.
    w.send_message(42);
    EXPECT_EQ(messages.back(), "hidden 42 6");
    // A closed window draws nothing.
    w.close();
    EXPECT_TRUE(w.closed());
    frame();
    EXPECT_TRUE(take().empty());
}

// Disposing of a window while it handles a key must not free it under the running dispatch. The
// probe's counter shows when its controls really go: not yet inside the handler, but by the time
// key() has returned. From then on w and field dangle and must not be used.
TEST_F(WindowTest, WindowDisposedInsideItsOwnHandlerGoesOnlyAfterTheDispatch)
{
    int destroyed = 0;
    UI::Window& w = make();
    Probe* field = probe(w, "field", 0, 0, 100, 20, true);
    field->destroyed = &destroyed;
    w.show();
    frame();
    click(w, 5, 5);
    take();
    // Starts at -1 so that the 0 expected later also proves that the handler ran.
    int destroyed_in_dispatch = -1;
    w.on_key([&](char, const IWindow::KeyFlag&, IWindow::VirtualKey, int) {
        // release() gives up the handle's ownership before dispose() takes the window, so that the
        // fixture does not delete it a second time.
        UI::Window::dispose(window.release());
        destroyed_in_dispatch = destroyed;
        // Not handled: the focused field still gets the key from the disposed window.
        return IWindow::NOT_HANDLED;
    });
    EXPECT_TRUE(key('q', 'Q'));
    EXPECT_EQ(destroyed_in_dispatch, 0);
    EXPECT_EQ(take(), (Lines{"field key q"}));
    EXPECT_EQ(destroyed, 1);
    XPlaneWindow::destroy_pending_windows();
    EXPECT_TRUE(host().windows().empty());
}

// Clearing from inside the draw loop must end the loop without freeing the control whose handler
// is running. The first probe draws, "after" is never reached, and the cleared control is still
// alive when the frame ends; it is gone once the window itself is destroyed.
TEST_F(WindowTest, ClearRetiresControlsThatAHandlerIsStillUsing)
{
    UI::Window& w = make();
    int destroyed = 0;
    Probe* p = probe(w, "old", 0, 0, 100, 100);
    p->destroyed = &destroyed;
    probe(w, "after", 0, 0, 100, 100);
    w.register_mouse_callback([](int, int, IWindow::MouseStatus) { return IWindow::NOT_HANDLED; });
    w.show();
    frame();
    take();
    // The first control's refresh rebuilds the window while the draw loop runs.
    static UI::Window* mWindow = nullptr;
    // The handler has no captures, so it finds the window through this static pointer.
    mWindow = &w;
    p->on_message_received(
        [](unsigned message, UI::Control*, long, long) {
            if (message == UI::Control::MESSAGE_REFRESH)
                mWindow->clear();
        },
        0, 0);
    frame();
    EXPECT_EQ(take(), (Lines{"old draw " + std::to_string(w.get_x()) + "," + std::to_string(w.get_y())}));
    EXPECT_EQ(destroyed, 0);
    frame();
    EXPECT_TRUE(take().empty());
    window.reset();
    EXPECT_EQ(destroyed, 1);
}

// The field reports a blur although it never had the focus, while the label ignores both blur and
// focus calls.
TEST_F(WindowTest, BlurReachesOnlyControlsThatCanTakeTheFocus)
{
    UI::Window& w = make();
    Probe* focusable = probe(w, "field", 0, 0, 10, 10, true);
    Probe* plain = probe(w, "label", 0, 0, 10, 10);
    focusable->blur_keyboard();
    plain->blur_keyboard();
    plain->focus_keyboard();
    EXPECT_EQ(take(), (Lines{"field blur"}));
    EXPECT_FALSE(plain->has_keyboard_focus());
}

// A minimal window with its own painting. It notes each ondraw() in the fixture's journal, so the
// order of painting and controls can be compared; the journal must outlive it.
class Painting : public UI::GraphicalWindow
{
public:
    Painting(IGraphicsAdapter& graphics, std::vector<std::string>& journal)
        : GraphicalWindow(graphics, 200, 100, "Painting", "report")
        , journal(journal)
    {
    }
    void ondraw() override { journal.push_back("ondraw"); }

private:
    std::vector<std::string>& journal;
};

TEST_F(WindowTest, GraphicalWindowPaintsInThePlainStateBehindItsControls)
{
    UI::Window::Handle<Painting> painting(new Painting(*graphics, journal));
    EXPECT_EQ(painting->get_width(), 200u);
    EXPECT_EQ(painting->text(), "Painting");
    EXPECT_EQ(painting->get_name(), "report");
    probe(*painting, "icon", 0, 0, 10, 10);
    painting->show();
    frame();
    EXPECT_EQ(
        take(),
        (Lines{"ondraw", "icon draw " + std::to_string(painting->get_x()) + "," + std::to_string(painting->get_y())}));
    // The whole call list is compared, so painting must set the graphics state exactly once and
    // the window may make no other recorded call.
    EXPECT_EQ(graphics->calls, (Lines{"state 0 0 0 0 1 0 0"}));
    // Hidden by the host (not closed through the toolkit): no painting, the controls still drawn.
    XPLMSetWindowIsVisible(host().find_window("Painting"), 0);
    // The draw handler is called directly, so the check does not depend on whether the host would
    // draw a window it has hidden.
    painting->draw_handler();
    EXPECT_EQ(take(),
              (Lines{"icon draw " + std::to_string(painting->get_x()) + "," + std::to_string(painting->get_y())}));
}

// Collects the reported tab indexes in order; the user value given at registration leads back to
// the test's list.
void count_tab(UI::TabWindow&, unsigned index, long user)
{
    reinterpret_cast<std::vector<unsigned>*>(user)->push_back(index);
}

TEST_F(WindowTest, TabWindowShowsOneTabAtATimeAndTabZeroOnEveryShow)
{
    tabs.reset(new UI::TabWindow(*graphics, "Tabs", 300, 200));
    std::vector<unsigned> changes;
    tabs->on_tab_change(count_tab, reinterpret_cast<long>(&changes));
    EXPECT_EQ(tabs->add_tab("one"), 0u);
    EXPECT_EQ(tabs->add_tab("two"), 1u);
    auto* a = new Probe(*graphics, journal, "a", 0, 0, 10, 10);
    auto* b = new Probe(*graphics, journal, "b", 0, 0, 10, 10);
    tabs->add_control(a, 0);
    tabs->add_control(b, 1);
    // Tab 7 does not exist, so the window does not take this control and the test must keep owning
    // it. It stays visible, yet does not appear in the draw lines below.
    auto orphan = std::make_unique<Probe>(*graphics, journal, "orphan", 0, 0, 10, 10);
    tabs->add_control(orphan.get(), 7);
    EXPECT_TRUE(orphan->is_visible());

    tabs->show();
    EXPECT_EQ(tabs->get_current_tab(), 0u);
    EXPECT_TRUE(a->is_visible());
    EXPECT_FALSE(b->is_visible());
    // Moving past either end does nothing and reports nothing: this call stays on tab 0, and the
    // second show_next_tab() stays on tab 1.
    tabs->show_prev_tab();
    EXPECT_EQ(tabs->get_current_tab(), 0u);
    tabs->show_next_tab();
    tabs->show_next_tab();
    EXPECT_EQ(tabs->get_current_tab(), 1u);
    EXPECT_FALSE(a->is_visible());
    EXPECT_TRUE(b->is_visible());
    frame();
    EXPECT_EQ(take(), (Lines{"b draw " + std::to_string(tabs->get_x()) + "," + std::to_string(tabs->get_y())}));
    tabs->close();
    tabs->show();
    EXPECT_EQ(tabs->get_current_tab(), 0u);
    // One entry each for the first show, the move to the second tab, and the second show, which
    // goes back to tab 0.
    EXPECT_EQ(changes, (std::vector<unsigned>{0, 1, 0}));
    tabs->clear();
    EXPECT_EQ(tabs->get_current_tab(), UI::TabWindow::NO_TAB);
    EXPECT_EQ(tabs->tabs_count(), 0u);
}

// The slide moves 4 a frame and stops at its target, so 20 frames reach -24 or -40 and go no
// further. In the third case it first settles at -24, then three frames under the mouse give -24 +
// 3 * 4 = -12.
TEST_F(WindowTest, SideMenuSlidesItsIconsFourPixelsAFrame)
{
    struct Case {
        const char* name;
        bool hide;
        bool mouse_near;
        int start_frames_away;
        int frames;
        int slide;
    };
    // A strip 40 wide: fully hidden is -40.
    const Case cases[] = {
        {"settles 24 pixels in", false, false, 0, 20, -24},
        {"hides completely", true, false, 0, 20, -40},
        {"comes back under the mouse", false, true, 20, 3, -12},
        {"fully back under the mouse", false, true, 20, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings().set_setting(hide_menu, c.hide);
        sidebar.reset(new UI::SidebarWindow(*graphics, "Side", 40, 100, 0));
        Probe* icon = new Probe(*graphics, journal, "icon", 2, 0, 30, 30);
        sidebar->add_control(icon);
        sidebar->show();
        sidebar->update(0.0f);
        // Parks the mouse near the right edge of the screen, away from the strip, so that the menu
        // starts sliding out.
        host().set_mouse(SCREEN_W - 10, 10);
        for (int i = 0; i < c.start_frames_away; ++i)
            frame();
        if (c.mouse_near)
            host().set_mouse(sidebar->get_x() + 50, sidebar->get_y() - 50);
        for (int i = 0; i < c.frames; ++i)
            frame();
        EXPECT_EQ(sidebar->get_slide(), c.slide);
        // The icon keeps its own offset of 2 inside the strip, so at a slide of -24 it stands at
        // -22.
        EXPECT_EQ(icon->x(), 2 + c.slide);
        sidebar.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

// The constructor's 7 always counts: 534 + 7 = 541. The setting's 11 counts only while that
// setting is visible: 541 + 11 = 552. Both rounds use the same window, so update() must work out
// the position afresh and not add to the last one.
TEST_F(WindowTest, SideMenuSitsOnTheLeftEdgeOfTheMainScreen)
{
    sidebar.reset(new UI::SidebarWindow(*graphics, "Side", 40, 100, 7));
    settings().set_int_setting(sidemenuoffset, 11);
    sidebar->show();
    struct Case {
        bool offset_visible;
        int top;
    };
    // y = 100 + 0 + (100 + 768) / 2 = 534, then the vertical offset and the visible extra.
    for (const Case c : {Case{false, 541}, Case{true, 552}}) {
        settings().set_setting_visible(sidemenuoffset, c.offset_visible);
        sidebar->update(0.0f);
        zyr_standin::WindowInfo info;
        ASSERT_TRUE(host().window_info(host().find_window("Side"), info));
        EXPECT_EQ(info.left, 0);
        EXPECT_EQ(info.top, c.top);
    }
}

} // namespace
