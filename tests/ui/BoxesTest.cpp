#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/ConfirmBox.h"
#include "ui/InputBox.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/TextBox.h"

using namespace ZYR;
using ZYRTest::UiTest;

namespace {

// Top-left corner of a window in host coordinates, where y grows upwards. The defaults stand for a
// window that was not found: corner (0, 0) and not visible.
struct Geometry {
    int left = 0;
    int top = 0;
    bool visible = false;
};

// The host window of that title, or the front-most visible one when the host
// keeps no titles (windows that draw their own title bar).
Geometry geometry(const std::string& title)
{
    Geometry g;
    zyr_standin::WindowInfo info;
    const auto& host = zyr_standin::Host::get();
    // The title lookup fails on a host that keeps no titles. The list runs from back to front, so
    // the reverse search finds the front-most visible window; that is the wanted box only while no
    // other visible window lies in front of it.
    if (!host.window_info(host.find_window(title), info)) {
        const auto all = host.windows();
        auto front = std::find_if(all.rbegin(), all.rend(), [](const zyr_standin::WindowInfo& w) { return w.visible; });
        if (front == all.rend()) {
            // A missing window marks the test as failed but does not stop it, so the caller goes
            // on with the zero geometry and its later checks may fail as well.
            ADD_FAILURE() << "no host window " << title;
            return g;
        }
        info = *front;
    }
    g.left = info.left;
    g.top = info.top;
    g.visible = info.visible;
    return g;
}

bool shown(const std::string& title)
{
    // Unlike geometry, this has no fallback to the front-most window. A title the host does not
    // know and a window that exists but is hidden both give false, so false alone does not prove
    // that the window was destroyed.
    zyr_standin::WindowInfo info;
    return zyr_standin::Host::get().window_info(zyr_standin::Host::get().find_window(title), info) && info.visible;
}

class BoxesTest : public UiTest
{
protected:
    // A test may end with a box still open or with its pointer already empty. Resetting an empty
    // unique_ptr does nothing, so both cases can pass through here.
    void release() override
    {
        message.reset();
        confirm.reset();
        input.reset();
    }
    // Clicks a point given relative to the window's top-left corner.
    static void click_at(const std::string& title, int x, int y)
    {
        // The position is read anew for each click. Offsets count down from the top while host y
        // grows upwards, hence the subtraction: with the corner at (100, 500), offset (150, 44)
        // clicks (250, 456).
        const Geometry g = geometry(title);
        EXPECT_TRUE(host().click(g.left + x, g.top - y)) << title << " " << x << "," << y;
    }
    std::string drawn(const std::string& text) const
    {
        // Gives the first matching call, or an empty string if the text was not drawn, which then
        // fails the caller's comparison. The closing quote is part of the prefix, so looking for
        // "two" does not match a longer text that begins with it.
        for (const auto& line : graphics->starting("string '" + text + "'"))
            return line;
        return "";
    }

    // A shown message box that deletes itself from its close function.
    void show_self_deleting_box()
    {
        message = std::make_unique<MessageBox>(*graphics);
        message->set_title("Notice");
        message->add_line("Bye");
        // The lambda captures the fixture, not the box, and resets the pointer that owns the box
        // while the box is still running its close function. Code in the box that runs after this
        // callback must not touch the box's members.
        message->on_close([this] { message.reset(); });
        message->show(300, 80, false);
        frame();
    }

    // The fixture owns the boxes so that callbacks can delete them through these pointers and a
    // test can then check for nullptr.
    std::unique_ptr<MessageBox> message;
    std::unique_ptr<ConfirmBox> confirm;
    std::unique_ptr<InputBox> input;
};

TEST_F(BoxesTest, MessageBoxPlacesItsLinesAndButtonBelowTheTopMargin)
{
    struct Case {
        bool own_title_bar;
        // Height taken from the content by a title bar the window draws itself: 30 pixels, or 0
        // when the host draws the bar.
        int top;
    };
    for (const Case c : {Case{false, 0}, Case{true, 30}}) {
        SCOPED_TRACE(c.own_title_bar ? "own title bar" : "host title bar");
        host().hide_newer_window_functions(c.own_title_bar);
        message = std::make_unique<MessageBox>(*graphics);
        message->set_title("Notice");
        for (const char* line : {"first", "second", "third"})
            message->add_line(line);
        message->show(400, 200, false);
        frame();
        const Geometry g = geometry("Notice");
        // Lines are 14 pixels apart, with the text's base 13 below the top of its line. The third
        // line under an own title bar starts at 30 + 28 = 58 and is drawn at top - 71. The button
        // follows 20 below the lines: 3 * 14 + 20 = 62. A button 100 wide in a box 400 wide starts
        // at (400 - 100) / 2 = 150.
        for (int i = 0; i < 3; ++i) {
            const std::string text = std::vector<std::string>{"first", "second", "third"}[static_cast<std::size_t>(i)];
            EXPECT_EQ(drawn(text),
                      "string '" + text + "' " + std::to_string(g.left + 15) + " " +
                          std::to_string(g.top - (c.top + 14 * i) - 13) + " 0 255,255,255,255");
        }
        // The default caption, 70 pixels wide, centred on a button at (150, top + 62).
        const int bx = g.left + 150;
        const int by = g.top - (c.top + 62);
        EXPECT_EQ(drawn("Understood"),
                  "string 'Understood' " + std::to_string(bx + 15) + " " + std::to_string(by - 16) +
                      " 0 255,255,255,255");
        EXPECT_EQ(graphics->starting("rect " + std::to_string(bx) + " ").size(), 1u);
        message.reset();
        ZYR::XPlaneWindow::destroy_pending_windows();
    }
}

TEST_F(BoxesTest, MessageBoxClosesOnceByEveryRouteAndKeepsTheWindowOnlyAfterOkOrTheHostsClose)
{
    enum class Route {
        ok,
        escape,
        enter,
        host_close,
        owner_close
    };
    struct Case {
        Route route;
        const char* name;
        // Whether the box still holds its host window after closing by this route. While it does,
        // a further show has no effect until close() is called.
        bool keeps_window;
    };
    const Case cases[] = {
        {Route::ok, "OK button", true},         {Route::escape, "Escape", false},
        {Route::enter, "Return", false},        {Route::host_close, "host close", true},
        {Route::owner_close, "close()", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        message = std::make_unique<MessageBox>(*graphics);
        message->set_title("Notice");
        message->add_line("Something happened");
        int closes = 0;
        message->on_close([&closes] { ++closes; });
        message->show(400, 100, false);
        frame();
        // Without this check a box that never opened would pass the later test for not being
        // visible.
        ASSERT_TRUE(message->is_visible());
        switch (c.route) {
            case Route::ok:
                // Centre of the button in a box 400 wide with one line: x 150 + 50, and y 14 for
                // the line, 20 for the gap and 10 for half the button's height.
                click_at("Notice", 200, 14 + 20 + 10);
                break;
            case Route::escape:
                focus("Notice");
                EXPECT_TRUE(key(27, 27));
                break;
            case Route::enter:
                focus("Notice");
                EXPECT_TRUE(key(13, 13));
                break;
            case Route::host_close:
                host().close_by_user(host().find_window("Notice"));
                // The close function's count is read only after a second of host time has passed
                // since the host's close control was used.
                host().run_seconds(1.0);
                break;
            case Route::owner_close:
                message->close();
                break;
        }
        frame();
        // Checked before the owner's close() below, so it counts the calls made by the tested
        // route alone; a route that reports its closing twice fails here.
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(message->is_visible());
        EXPECT_EQ(message->holds_window(), c.keeps_window);
        // A kept window blocks show until the owner closes the box.
        message->show(400, 100, false);
        EXPECT_EQ(message->is_visible(), !c.keeps_window);
        message->close();
        message->show(400, 100, false);
        EXPECT_TRUE(message->is_visible());
        message.reset();
        ZYR::XPlaneWindow::destroy_pending_windows();
    }
}

TEST_F(BoxesTest, MessageBoxWithoutButtonIgnoresOtherKeys)
{
    message = std::make_unique<MessageBox>(*graphics);
    message->set_title("Notice");
    message->add_line("No button");
    // With the button switched off no rectangle is left to draw, which the check after the frame
    // relies on. Escape still closes the box and lets go of its window.
    message->ok_button(false, "");
    int closes = 0;
    message->on_close([&closes] { ++closes; });
    message->show(300, 80, false);
    frame();
    EXPECT_TRUE(graphics->starting("rect").empty());
    focus("Notice");
    key('a', 'A');
    frame();
    EXPECT_TRUE(message->is_visible());
    key(27, 27);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(message->holds_window());
}

TEST_F(BoxesTest, MessageBoxDeletedFromItsOwnCloseFunctionInsideTheKeyDispatch)
{
    show_self_deleting_box();
    focus("Notice");
    key(13, 13);
    frame();
    EXPECT_EQ(message, nullptr);
    EXPECT_FALSE(shown("Notice"));
}

TEST_F(BoxesTest, MessageBoxDeletedFromItsOwnCloseFunctionInsideTheOkClick)
{
    show_self_deleting_box();
    // The button of a 300-wide box with one line: (100, 34), 100 x 20.
    click_at("Notice", 150, 44);
    frame();
    EXPECT_EQ(message, nullptr);
    EXPECT_FALSE(shown("Notice"));
    // The checks above would also pass with a window that is merely hidden. Flushing the pending
    // windows and then asking for an empty list proves that the deleted box leaves nothing behind
    // in the host.
    ZYR::XPlaneWindow::destroy_pending_windows();
    EXPECT_TRUE(host().windows().empty());
}

struct Answer {
    int calls = 0;
    bool yes = false;
    long words[3] = {0, 0, 0};
};

// The confirm callback is a free function and cannot capture anything, so it shares these
// variables with the tests. They outlive a single test; one that relies on them has to set them
// before the click.
Answer mAnswer;
ConfirmBox* mBox = nullptr;
enum class Then {
    nothing,
    close,
    show_again,
    delete_box
};
Then mThen = Then::nothing;
// Points at the fixture's unique_ptr rather than at the box, so that the callback deletes the box
// through its owner and leaves that pointer null. A raw delete through mBox would leave the owner
// with a dangling pointer.
std::unique_ptr<ConfirmBox>* mOwner = nullptr;

void answer(bool yes, long a, long b, long c)
{
    // The answer is stored before the switch acts on the box, so it is complete even if the box is
    // deleted. mBox must point to a live box for close and show_again, and mOwner must be set for
    // delete_box.
    ++mAnswer.calls;
    mAnswer.yes = yes;
    mAnswer.words[0] = a;
    mAnswer.words[1] = b;
    mAnswer.words[2] = c;
    switch (mThen) {
        case Then::close:
            mBox->close();
            break;
        case Then::show_again:
            mBox->show(300, 120);
            break;
        case Then::delete_box:
            mOwner->reset();
            break;
        case Then::nothing:
            break;
    }
}

TEST_F(BoxesTest, ConfirmBoxAnswersWithTheUserWordsAndLeavesTheWindowToItsCallback)
{
    struct Case {
        const char* name;
        int button_x;
        bool yes;
        Then then;
        bool visible_after;
        // Expected is_shown(), which is not the same as visibility. After an answer that the
        // callback leaves alone, the window is still on screen but the box no longer counts as
        // shown; asking again from inside the callback makes it count once more.
        bool shown_after;
    };
    // Buttons of a 300 x 120 box: Yes at x 80, No at x 160, both at y 95, 60 wide.
    const Case cases[] = {
        {"yes, callback leaves it", 80, true, Then::nothing, true, false},
        {"no, callback closes", 160, false, Then::close, false, false},
        {"yes, callback asks again", 80, true, Then::show_again, true, true},
        {"no, callback deletes the box", 160, false, Then::delete_box, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        confirm = std::make_unique<ConfirmBox>(*graphics);
        confirm->set_title("Question");
        confirm->add_line("Remove it?");
        confirm->on_click(answer, 7, 8, 9);
        mBox = confirm.get();
        mOwner = &confirm;
        mThen = c.then;
        mAnswer = Answer{};
        confirm->show(300, 120);
        frame();
        // Centre of the chosen button: 80 + 30 = 110 for Yes or 160 + 30 = 190 for No, at y 105.
        click_at("Question", c.button_x + 30, 95 + 10);
        frame();
        EXPECT_EQ(mAnswer.calls, 1);
        EXPECT_EQ(mAnswer.yes, c.yes);
        EXPECT_EQ(mAnswer.words[0], 7);
        EXPECT_EQ(mAnswer.words[2], 9);
        EXPECT_EQ(shown("Question"), c.visible_after);
        // After the delete case confirm is null, so the box may not be asked for its state there.
        if (c.then != Then::delete_box) {
            EXPECT_EQ(confirm->is_shown(), c.shown_after);
            // Exactly one host window of the box is left on screen.
            EXPECT_EQ(visible_windows(), c.visible_after ? 1u : 0u);
        } else {
            EXPECT_EQ(confirm, nullptr);
        }
        confirm.reset();
        ZYR::XPlaneWindow::destroy_pending_windows();
    }
}

TEST_F(BoxesTest, BoxesGrowDownToHoldTheirLinesAndButtonsKeepingTheirWidth)
{
    // Height of the box's host window once shown.
    auto shown_height = [](const std::string& title) {
        // Gives width and height as a pair. If no visible window has the title the result is (0,
        // 0), which matches none of the expected sizes.
        for (const auto& w : host().windows())
            if (w.title == title && w.visible)
                return std::make_pair(w.right - w.left, w.top - w.bottom);
        return std::make_pair(0, 0);
    };
    struct Case {
        int lines;
        unsigned height;
        int expected;
    };
    // Seven lines at 600 by 130, as the installation-error notice asks: the button would be cut off.
    for (const Case c : {Case{7, 130, 148}, Case{3, 100, 100}, Case{0, 20, 50}}) {
        SCOPED_TRACE(c.lines);
        message = std::make_unique<MessageBox>(*graphics);
        message->set_title("Notice");
        for (int i = 0; i < c.lines; ++i)
            message->add_line("line " + std::to_string(i));
        message->show(600, c.height, false);
        frame();
        EXPECT_EQ(shown_height("Notice"), std::make_pair(600, c.expected));
        // The button's rounded rectangle (its taller part, 6 in from its left) ends inside the window.
        const Geometry g = geometry("Notice");
        // The button starts at (600 - 100) / 2 = 250, so its taller part starts at 256. With seven
        // lines it ends 98 + 20 + 20 = 138 below the top, 10 above the window's edge.
        const auto rects = graphics->starting("rect " + std::to_string(g.left + 256) + " ");
        ASSERT_EQ(rects.size(), 1u);
        int x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf(rects[0].c_str(), "rect %d %d %d %d", &x1, &y1, &x2, &y2), 4);
        EXPECT_GE(y2, g.top - c.expected);
        message.reset();
        ZYR::XPlaneWindow::destroy_pending_windows();
    }
    confirm = std::make_unique<ConfirmBox>(*graphics);
    confirm->set_title("Question");
    for (int i = 0; i < 6; ++i)
        confirm->add_line("question line");
    confirm->show(300, 80);
    frame();
    EXPECT_EQ(shown_height("Question"), std::make_pair(300, 142));
    input = std::make_unique<InputBox>(*graphics);
    input->set_title("Key");
    for (int i = 0; i < 4; ++i)
        input->add_line("input line");
    input->show(500, 60);
    frame();
    EXPECT_EQ(shown_height("Key"), std::make_pair(500, 121));
}

TEST_F(BoxesTest, OnAnOlderHostBoxesKeepTheirButtonsBelowTheirOwnTitleBar)
{
    // Without titles in the host the box cannot be found by name, so check below keeps the last
    // visible window of the list, the front-most one.
    host().hide_newer_window_functions(true);
    // The front-most box: its height, and every rectangle drawn inside it.
    auto check = [this](int height) {
        zyr_standin::WindowInfo box;
        for (const auto& w : host().windows())
            if (w.visible)
                box = w;
        // The window draws its own 30-pixel title bar above the height it has.
        EXPECT_EQ(box.top - box.bottom, 30 + height);
        for (const std::string& rect : graphics->starting("rect ")) {
            int x1, y1, x2, y2;
            // A failed ASSERT returns from the enclosing function, which has to return void. Here
            // it leaves the lambda, and the test goes on after the call.
            ASSERT_EQ(std::sscanf(rect.c_str(), "rect %d %d %d %d", &x1, &y1, &x2, &y2), 4);
            EXPECT_GE(std::min(y1, y2), box.bottom) << rect;
        }
    };
    confirm = std::make_unique<ConfirmBox>(*graphics);
    confirm->set_title("Question");
    confirm->add_line("one");
    confirm->show(300, 100);
    frame();
    check(100);
    confirm.reset();
    ZYR::XPlaneWindow::destroy_pending_windows();
    message = std::make_unique<MessageBox>(*graphics);
    message->set_title("Notice");
    for (int i = 0; i < 7; ++i)
        message->add_line("line");
    message->show(600, 130, false);
    frame();
    // Seven lines raise the requested 130 to 148, and the title bar comes on top of that: the host
    // window is 178 high.
    check(148);
}

TEST_F(BoxesTest, ConfirmBoxLaysOutPanelButtonsAndLines)
{
    confirm = std::make_unique<ConfirmBox>(*graphics);
    confirm->set_title("Question");
    confirm->add_line("one");
    confirm->add_line("two");
    confirm->show(300, 120);
    frame();
    const Geometry g = geometry("Question");
    // Panel at (10, 5), 280 x 80, in the panel colour.
    EXPECT_EQ(graphics->calls.at(1),
              "rect " + std::to_string(g.left + 10) + " " + std::to_string(g.top - 8) + " " +
                  std::to_string(g.left + 290) + " " + std::to_string(g.top - 88) + " 35,43,54,255");
    // Captions are centred at 7 pixels a character, with halves rounded down. "Yes" is 21 wide on
    // a button of 60, so it starts (60 - 21) / 2 = 19 in; "No" is 14 wide and starts 23 in.
    EXPECT_EQ(drawn("Yes"),
              "string 'Yes' " + std::to_string(g.left + 80 + 19) + " " + std::to_string(g.top - 95 - 16) +
                  " 0 255,255,255,255");
    EXPECT_EQ(drawn("No"),
              "string 'No' " + std::to_string(g.left + 160 + 23) + " " + std::to_string(g.top - 95 - 16) +
                  " 0 255,255,255,255");
    EXPECT_EQ(drawn("two"),
              "string 'two' " + std::to_string(g.left + 20) + " " + std::to_string(g.top - 30 - 13) +
                  " 0 255,255,255,255");
}

struct Typed {
    int calls = 0;
    bool ok = false;
    std::string text;
    // What the callback returns to the box: true lets it close, false keeps it open.
    bool answer = true;
};
Typed mTyped;

bool plain_answer(bool ok, const char* text, void* data)
{
    // data must point to a Typed. The text is copied into a std::string, so the later checks do
    // not depend on how long the box keeps its buffer.
    auto* typed = static_cast<Typed*>(data);
    ++typed->calls;
    typed->ok = ok;
    typed->text = text;
    return typed->answer;
}

TEST_F(BoxesTest, InputBoxLaysOutFieldPasteOkAndCancel)
{
    input = std::make_unique<InputBox>(*graphics);
    input->set_title("Key");
    input->add_line("Enter the key");
    input->add_line("of the aircraft");
    input->set_text("abc");
    input->show(500, 150);
    frame();
    const Geometry g = geometry("Key");
    // Field at (15, 46), 360 wide, 15 high: its border first.
    EXPECT_EQ(graphics->starting("rect " + std::to_string(g.left + 15) + " ").at(0),
              "rect " + std::to_string(g.left + 15) + " " + std::to_string(g.top - 46) + " " +
                  std::to_string(g.left + 375) + " " + std::to_string(g.top - 61) + " 255,255,255,255");
    // OK at (140, 125) and Cancel at (260, 125): inside the box's bottom edge.
    EXPECT_EQ(drawn("OK"),
              "string 'OK' " + std::to_string(g.left + 140 + 43) + " " + std::to_string(g.top - 125 - 16) +
                  " 0 255,255,255,255");
    EXPECT_EQ(drawn("Cancel"),
              "string 'Cancel' " + std::to_string(g.left + 260 + 29) + " " + std::to_string(g.top - 125 - 16) +
                  " 0 255,255,255,255");
    // Paste right of the field, at (390, 40).
    EXPECT_EQ(drawn("Paste"),
              "string 'Paste' " + std::to_string(g.left + 390 + 32) + " " + std::to_string(g.top - 40 - 16) +
                  " 0 255,255,255,255");
    EXPECT_EQ(drawn("of the aircraft"),
              "string 'of the aircraft' " + std::to_string(g.left + 15) + " " + std::to_string(g.top - 16 - 13) +
                  " 0 255,255,255,255");
}

TEST_F(BoxesTest, InputBoxCallbackDecidesWhetherItCloses)
{
    enum class Kind {
        plain,
        function,
        both,
        none
    };
    struct Case {
        const char* name;
        Kind kind;
        bool press_ok;
        bool answer;
        bool open_after;
        int plain_calls;
        int function_calls;
    };
    const Case cases[] = {
        {"plain refuses OK", Kind::plain, true, false, true, 1, 0},
        {"plain accepts Cancel", Kind::plain, false, true, false, 1, 0},
        {"function refuses OK", Kind::function, true, false, true, 0, 1},
        {"function accepts Cancel", Kind::function, false, true, false, 0, 1},
        {"plain wins over function", Kind::both, true, true, false, 1, 0},
        {"no callback closes", Kind::none, true, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mTyped = Typed{};
        mTyped.answer = c.answer;
        int function_calls = 0;
        std::string function_text;
        input = std::make_unique<InputBox>(*graphics);
        input->set_title("Ask");
        input->add_line("Name?");
        input->set_text("ab");
        if (c.kind == Kind::plain || c.kind == Kind::both)
            input->set_callback(plain_answer, &mTyped);
        // In the case "both" the two callbacks are set on the same box, and the expected counts of
        // 1 and 0 show that just the plain one is asked.
        if (c.kind == Kind::function || c.kind == Kind::both) {
            input->set_callback([&, answer = c.answer](bool, const std::string& text) {
                ++function_calls;
                function_text = text;
                return answer;
            });
        }
        input->show(400, 120);
        frame();
        // Type into the field, then press the button: the click commits the edit first.
        // A click past the end of the text puts the caret there.
        click_at("Ask", 45, 16 + 14 + 5);
        host().type_text("cd");
        click_at("Ask", c.press_ok ? 90 + 50 : 210 + 50, 100 + 10);
        frame();
        EXPECT_EQ(mTyped.calls, c.plain_calls);
        EXPECT_EQ(function_calls, c.function_calls);
        if (c.plain_calls > 0) {
            EXPECT_EQ(mTyped.ok, c.press_ok);
            EXPECT_EQ(mTyped.text, "abcd");
        }
        if (c.function_calls > 0) {
            EXPECT_EQ(function_text, "abcd");
        }
        EXPECT_EQ(input->is_visible(), c.open_after);
        ASSERT_NE(input->get_text_box(), nullptr);
        EXPECT_EQ(input->get_text_box()->text(), "abcd");
        // The box keeps its window: a second show changes nothing.
        input->show(400, 120);
        EXPECT_EQ(input->is_visible(), c.open_after);
        input.reset();
        ZYR::XPlaneWindow::destroy_pending_windows();
    }
}

} // namespace

namespace {

TEST_F(BoxesTest, InputBoxDeletedByItsOwnCallbackInsideTheClick)
{
    input = std::make_unique<InputBox>(*graphics);
    input->set_title("Ask");
    input->set_text("x");
    int calls = 0;
    input->set_callback([this, &calls](bool, const std::string& text) {
        // Counting and reading the text come before the reset, because text may refer to memory of
        // the box. Once the box is gone the lambda's own captures may be gone too, so nothing but
        // a constant is returned afterwards.
        ++calls;
        EXPECT_EQ(text, "x");
        input.reset();
        return true;
    });
    input->show(400, 120);
    frame();
    click_at("Ask", 90 + 50, 100 + 10);
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(input, nullptr);
    XPlaneWindow::destroy_pending_windows();
    EXPECT_EQ(visible_windows(), 0u);
}

} // namespace

namespace {

TEST_F(BoxesTest, MessageBoxIsPlacedInVrOnlyWhenAsked)
{
    for (const bool vr : {false, true}) {
        SCOPED_TRACE(vr ? "VR" : "screen");
        message = std::make_unique<MessageBox>(*graphics);
        message->set_title("Notice");
        message->add_line("Fuel low");
        message->show(300, 80, vr);
        zyr_standin::WindowInfo info;
        // No frame is run before this check: the positioning has to be set by show itself.
        ASSERT_TRUE(host().window_info(host().find_window("Notice"), info));
        EXPECT_EQ(info.positioning, vr ? xplm_WindowVR : xplm_WindowPositionFree);
        message.reset();
        ZYR::XPlaneWindow::destroy_pending_windows();
    }
}

bool count_answer(bool, const char*, void* data)
{
    ++*static_cast<int*>(data);
    return true;
}

// The host's own close control answers no question: no callback runs.
TEST_F(BoxesTest, BoxesClosedByTheHostRunNoCallback)
{
    // The table of confirm cases ends with mThen at delete_box and with mBox and mOwner pointing
    // at objects of a finished test. Resetting mThen keeps an unexpected callback from acting on
    // them.
    mAnswer = Answer{};
    mThen = Then::nothing;
    confirm = std::make_unique<ConfirmBox>(*graphics);
    confirm->set_title("Question");
    confirm->add_line("Remove it?");
    confirm->on_click(answer, 0, 0, 0);
    mBox = confirm.get();
    confirm->show(300, 120);
    frame();
    host().close_by_user(host().find_window("Question"));
    host().run_seconds(1.0);
    EXPECT_EQ(mAnswer.calls, 0);
    EXPECT_FALSE(confirm->is_visible());
    // Still counts as shown.
    EXPECT_TRUE(confirm->is_shown());

    int calls = 0;
    input = std::make_unique<InputBox>(*graphics);
    input->set_title("Ask");
    input->set_callback(count_answer, &calls);
    input->show(400, 120);
    frame();
    host().close_by_user(host().find_window("Ask"));
    host().run_seconds(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(input->is_visible());
    // The closed window is kept: a second show changes nothing.
    EXPECT_TRUE(input->holds_window());
    // The host's close only hides the input box, which goes on holding its window, so this show is
    // expected to leave it hidden.
    input->show(400, 120);
    EXPECT_FALSE(input->is_visible());
}

} // namespace
