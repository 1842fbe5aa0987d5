/*
 * Tests the text field through a simulated host: clicks, keys and wheel steps go in, and the
 * committed text, the edit buffer, the caret position and the recorded drawing calls are compared.
 * make() opens a fresh window with one field and clears the change counter. A focused field edits
 * a buffer that becomes its text on Return, Tab or blur and is thrown away on Escape. Loops over a
 * table drop the window after each case. Horizontal positions rest on a host font 7 pixels wide
 * per character, except where NarrowFont replaces it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/TextBox.h"

using namespace ZYR;
using ZYRTest::UiTest;

namespace {

using Lines = std::vector<std::string>;

// Calls of on_change since make(). It stands outside the fixture because on_change is a free
// function and is given no pointer to the test.
int mChanges = 0;
void on_change(UI::TextBox*, long, long, long)
{
    ++mChanges;
}

// Host keys: character and host virtual key.
constexpr char RETURN = 13;
constexpr char ESCAPE = 27;
constexpr char BACKSPACE = 8;
constexpr char DEL = 127;
constexpr char LEFT = 28;
constexpr char RIGHT = 29;

class TextBoxTest : public UiTest
{
public:
    void release() override { window.reset(); }
    // The counter is cleared last, after the setup and a first frame, so tests count only the
    // changes they cause themselves. A max of 0 means no upper limit, as one of the cases below
    // checks. The returned field stays valid until window is reset.
    UI::TextBox& make(const std::string& text, bool numeric = false, float min = 0, float max = 0, unsigned width = 200)
    {
        window.reset(new UI::Window(*graphics, "Field", 300, 100));
        field = new UI::TextBox(*graphics, *window, text, 10, 10, width);
        field->numeric(numeric);
        field->min_value(min);
        field->max_value(max);
        field->on_change(on_change, 0, 0, 0);
        window->add_control(field);
        window->show();
        frame();
        mChanges = 0;
        return *field;
    }
    // A click at r pixels from the field's left edge, which focuses it and places the caret.
    void click_at(int r) { click(*window, 10 + r, 15); }
    void type(const std::string& text) { EXPECT_TRUE(host().type_text(text)); }
    // Delete is the exception: its character is 127 but its virtual key is 46. For the other keys
    // the character doubles as the virtual key.
    void press_key(char k) { EXPECT_TRUE(key(k, k == DEL ? 46 : k)); }
    // Inside the 300 by 100 window but clear of the field, which spans x 10 to 210 and y 10 to 25
    // at the default width, so the click takes the focus away.
    void click_elsewhere() { click(*window, 250, 80); }
    void tab() { EXPECT_TRUE(key('\t', 9)); }
    // A key pressed with a modifier held.
    void held(char k, XPLMKeyFlags modifier) { EXPECT_TRUE(host().type_key(k, xplm_DownFlag | modifier, k)); }

    UI::Window::Handle<UI::Window> window;
    UI::TextBox* field = nullptr;
};

struct Case {
    const char* name;
    std::string initial;
    bool numeric;
    float min, max;
    std::function<void(TextBoxTest&)> act;
    std::string committed;
    int changes;
    bool focused_after = false;
};

TEST_F(TextBoxTest, EditsAreCommittedOnBlurCleanedUpAsNumbers)
{
    const Case cases[] = {
        {"above the range takes the maximum", "", true, 0, 100,
         [](TextBoxTest& t) {
             t.click_at(0);
             t.type("150");
             t.press_key(RETURN);
         },
         "100", 1},
        {"below the range takes the minimum", "", true, 0, 100,
         [](TextBoxTest& t) {
             t.click_at(0);
             t.type("-5");
             t.press_key(RETURN);
         },
         "0", 1},
        {"an emptied field commits 0", "42", true, 0, 100,
         [](TextBoxTest& t) {
             // A click past the text puts the caret at its end: "42" is 14 pixels wide, so 50 is
             // well beyond it.
             t.click_at(50);
             t.press_key(BACKSPACE);
             t.press_key(BACKSPACE);
             t.click_elsewhere();
         },
         "0", 1},
        {"a lone minus commits 0", "", true, -10, 100,
         [](TextBoxTest& t) {
             t.click_at(0);
             t.type("-");
             t.press_key(RETURN);
         },
         "0", 1},
        {"no maximum when it is 0", "", true, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(0);
             t.type("99999");
             t.press_key(RETURN);
         },
         "99999", 1},
        {"letters never reach a number", "7", true, 0, 10,
         [](TextBoxTest& t) {
             t.click_at(50);
             t.type("aA");
             t.press_key(RETURN);
         },
         "7", 0},
        {"a value in range keeps its text", "", true, 0, 10, [](TextBoxTest& t) { t.field->text("7.5"); }, "7.5", 1},
        {"Escape discards the edit", "abc", false, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(50);
             t.type("d");
             t.press_key(ESCAPE);
         },
         "abc", 0},
        {"Left and Right keep the edit pending", "abc", false, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(50);
             t.type("d");
             t.press_key(LEFT);
             t.press_key(RIGHT);
             t.press_key(RETURN);
         },
         "abcd", 1},
        {"Backspace in the middle", "12345", false, 0, 0,
         [](TextBoxTest& t) {
             // 21 pixels is three characters, so the caret stands after the 3: Backspace takes it
             // out and the x goes in its place.
             t.click_at(21);
             t.press_key(BACKSPACE);
             t.type("x");
             t.press_key(RETURN);
         },
         "12x45", 1},
        {"Delete at the start", "12345", false, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(0);
             t.press_key(DEL);
             t.press_key(RETURN);
         },
         "2345", 1},
        {"Delete at the end removes nothing", "12345", false, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(60);
             // Nothing is removed, yet the key counts as an edit: Return reports one change with
             // the same text.
             t.press_key(DEL);
             t.press_key(RETURN);
         },
         "12345", 1},
        {"typing in the middle inserts there", "abc", false, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(7);
             t.type("X-Y z");
             t.press_key(RETURN);
         },
         "aX-Y zbc", 1},
        {"other characters are ignored", "abc", false, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(50);
             t.type("!.,");
             t.press_key(RETURN);
         },
         "abc", 0},
        {"text() commits at once", "abc", false, 0, 0, [](TextBoxTest& t) { t.field->text("xyz"); }, "xyz", 1},
        // With Shift or Control held only typing counts: no editing or caret keys.
        {"Shift P and W type capitals", "abc", false, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(50);
             t.type("PW");
             t.press_key(RETURN);
         },
         "abcPW", 1},
        {"Control Backspace removes nothing", "abc", false, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(50);
             t.held(BACKSPACE, xplm_ControlFlag);
             t.press_key(RETURN);
         },
         "abc", 0},
        {"Shift Return does not commit: Escape still discards", "abc", false, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(50);
             t.type("d");
             t.held(RETURN, xplm_ShiftFlag);
             t.press_key(ESCAPE);
         },
         "abc", 0},
        // A character of several bytes is one character: 7 pixels, one Backspace or Delete.
        {"Backspace removes a whole degree sign", "20\xC2\xB0", false, 0, 0,
         [](TextBoxTest& t) {
             // Four bytes, three characters. Taking off just the last byte would leave a lone 0xC2
             // behind.
             t.click_at(50);
             t.press_key(BACKSPACE);
             t.press_key(RETURN);
         },
         "20", 1},
        {"Delete after a curly quote", "it\xE2\x80\x99s", false, 0, 0,
         [](TextBoxTest& t) {
             // The quote is three bytes long; 14 pixels puts the caret after "it", in front of all
             // three.
             t.click_at(14);
             t.press_key(DEL);
             t.press_key(RETURN);
         },
         "its", 1},
        {"typing after a degree sign", "5\xC2\xB0", false, 0, 0,
         [](TextBoxTest& t) {
             // The expected literal below is split before the C, because C is a hex digit and
             // would be read as part of the escape in front of it.
             t.click_at(50);
             t.type("C");
             t.press_key(RETURN);
         },
         "5\xC2\xB0"
         "C",
         1},
        {"Tab commits and moves on", "abc", false, 0, 0,
         [](TextBoxTest& t) {
             t.click_at(50);
             t.type("d");
             t.tab();
         },
         "abcd", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.initial, c.numeric, c.min, c.max);
        c.act(*this);
        EXPECT_EQ(field->text(), c.committed);
        EXPECT_EQ(mChanges, c.changes);
        // Tab with one field in the ring hands the focus back to it.
        EXPECT_EQ(field->has_keyboard_focus(), c.focused_after);
        // In these cases the edit buffer holds text only while the field has the focus, so a blur
        // must leave it empty.
        EXPECT_EQ(field->get_edit_buffer().empty(), !c.focused_after);
        window.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

TEST_F(TextBoxTest, CaretFollowsClicksAndKeysInWholeCharacters)
{
    make("12345");
    // 7 pixels a character in the host font; the caret starts at the end.
    click_at(100);
    EXPECT_EQ(field->get_char_width(), 7);
    EXPECT_EQ(field->get_caret_px(), 35);
    click_at(21);
    // 22, not 21: away from the end the caret can be reported one pixel into the next character.
    // Dividing by 7 still yields its index, 3.
    EXPECT_EQ(field->get_caret_px(), 22);
    press_key(BACKSPACE);
    EXPECT_EQ(field->get_edit_buffer(), "1245");
    // Compared as an index for that reason: after the Backspace two characters stand before the
    // caret.
    EXPECT_EQ(field->get_caret_px() / 7, 2);
    press_key(LEFT);
    press_key(LEFT);
    // The caret was at index 2, so the third Left finds it at the start already and must not take
    // it further.
    press_key(LEFT);
    EXPECT_EQ(field->get_caret_px(), 1);
    press_key(RIGHT);
    EXPECT_EQ(field->get_caret_px(), 8);
    // Plain 'W' and 'P' are End and Home.
    EXPECT_TRUE(key('W', 'W'));
    EXPECT_EQ(field->get_caret_px(), 28);
    EXPECT_TRUE(key('P', 'P'));
    EXPECT_EQ(field->get_caret_px(), 0);
    EXPECT_EQ(field->get_edit_buffer(), "1245");
    EXPECT_TRUE(field->is_dirty());
}

TEST_F(TextBoxTest, WheelStepsANumberWithinItsRangeAndCommitsOnBlur)
{
    struct WheelCase {
        const char* name;
        std::string initial;
        float min, max;
        int clicks;
        std::string committed;
    };
    // A step is 1 and the result is held to the range: 7 + 3 = 10, 2 - 5 = -3 becomes 1, and a
    // text that is no number counts from 0, so two steps give 2.
    const WheelCase cases[] = {
        {"up three from 7 stops at 10", "7", 0, 10, 3, "10"},
        {"down past the minimum", "2", 1, 10, -5, "1"},
        {"from no number", "-", 0, 10, 2, "2"},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.initial, true, c.min, c.max);
        EXPECT_TRUE(host().scroll(window->get_x() + 20, window->get_y() - 15, c.clicks));
        // The wheel changes only the pending edit; the callback waits for the blur.
        EXPECT_EQ(mChanges, 0);
        click_elsewhere();
        EXPECT_EQ(field->text(), c.committed);
        EXPECT_EQ(mChanges, 1);
        window.reset();
        XPlaneWindow::destroy_pending_windows();
    }
    make("abc");
    host().scroll(window->get_x() + 20, window->get_y() - 15, 3);
    click_elsewhere();
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(mChanges, 0);
}

TEST_F(TextBoxTest, DrawsBorderTextAndCaretClippedOrCut)
{
    struct DrawCase {
        const char* name;
        bool clip;
        bool focused;
        std::string text;
        unsigned width;
        Lines expected; // relative to the field's corner (X, Y)
        bool numeric = false;
    };
    // Offsets from the field's corner have y negative downwards, and text starts at x 2. In the
    // scrolled case the click at 100 puts the caret after 14 characters, 99 pixels into the text.
    // Drawn from 2 it would stand at 101, so everything moves 6 left: text at -4, caret at 95. In
    // the cut case "bcde" is 28 pixels wide, so the caret stands at 2 + 28 = 30.
    const DrawCase cases[] = {
        {"clipped and focused",
         true,
         true,
         "abc",
         100,
         {"scissor -9 10 289 -100", "state 0 0 0 1 1 0 0", "rect 0 0 100 -15 103.02,195.7,235.977,255",
          "rect 1 -1 99 -14 255,255,255,255", "scissor 1 0 99 -15", "string 'abc' 2 -11 0 0,0,0,255", "end scissor",
          "line 23 -3 23 -12 1 0,0,0,255", "end scissor"}},
        {"long text scrolls left to keep the caret inside",
         true,
         true,
         "abcdefghijklmnopq",
         100,
         {"scissor -9 10 289 -100", "state 0 0 0 1 1 0 0", "rect 0 0 100 -15 103.02,195.7,235.977,255",
          "rect 1 -1 99 -14 255,255,255,255", "scissor 1 0 99 -15", "string 'abcdefghijklmnopq' -4 -11 0 0,0,0,255",
          "end scissor", "line 95 -3 95 -12 1 0,0,0,255", "end scissor"}},
        // Five characters fit; the caret at index 5 shows the four before it.
        {"cut to the characters before the caret",
         false,
         true,
         "abcdefghij",
         35,
         {"state 0 0 0 1 1 0 0", "rect 0 0 35 -15 103.02,195.7,235.977,255", "rect 1 -1 34 -14 255,255,255,255",
          "string 'bcde' 2 -11 0 0,0,0,255", "line 30 -3 30 -12 1 0,0,0,255"}},
        {"unfocused shows the committed text",
         false,
         false,
         "abc",
         100,
         {"state 0 0 0 1 1 0 0", "rect 0 0 100 -15 255,255,255,255", "rect 1 -1 99 -14 255,255,255,255",
          "string 'abc' 2 -11 0 0,0,0,255"}},
        // Unfocused, no caret needs room: four digits of 7 pixels stand whole in 30.
        {"unfocused and unclipped, a text that fits is whole",
         false,
         false,
         "9999",
         30,
         {"state 0 0 0 1 1 0 0", "rect 0 0 30 -15 255,255,255,255", "rect 1 -1 29 -14 255,255,255,255",
          "string '9999' 2 -11 0 0,0,0,255"}},
        // The product's numeric fields hold whole numbers; a wider text is cut as any other.
        {"a number too wide is cut to the characters that fit",
         false,
         false,
         "17.876",
         40,
         {"state 0 0 0 1 1 0 0", "rect 0 0 40 -15 255,255,255,255", "rect 1 -1 39 -14 255,255,255,255",
          "string '17.8' 2 -11 0 0,0,0,255"},
         true},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.text, c.numeric, 0, 0, c.width);
        if (c.clip)
            window->enable_scissoring(0, 0);
        if (c.focused)
            click_at(c.width);
        frame();
        const int X = window->get_x() + 10;
        const int Y = window->get_y() - 10;
        Lines relative;
        for (std::string line : graphics->calls) {
            // Numbers are shifted by the corner: x for even, y for odd positions.
            std::istringstream in(line);
            std::string word;
            std::string out;
            int index = 0;
            // rect, line and scissor calls carry four coordinates, a string call two after its
            // text. Later numbers, such as the fifth of a line call, must not be shifted, and "end
            // scissor" does not match because it begins with another word.
            bool numbers = line.rfind("rect", 0) == 0 || line.rfind("line", 0) == 0 || line.rfind("scissor", 0) == 0;
            bool in_string = line.rfind("string", 0) == 0;
            while (in >> word) {
                // A colour is skipped for its commas, a drawn text such as '9999' for its opening
                // quote.
                const bool number = !word.empty() &&
                    (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-') &&
                    word.find(',') == std::string::npos;
                if (number && (numbers ? index < 4 : (in_string && index < 2))) {
                    const int v = std::stoi(word);
                    // With the corner at 110,490, "rect 110 490 210 475" becomes "rect 0 0 100
                    // -15". index moves on only for shifted numbers, so it tells x from y.
                    word = std::to_string(index % 2 == 0 ? v - X : v - Y);
                    ++index;
                }
                out += (out.empty() ? "" : " ") + word;
            }
            relative.push_back(out);
        }
        EXPECT_EQ(relative, c.expected);
        window.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

TEST_F(TextBoxTest, TheFieldAndItsTextShowOnTheRenderedWindow)
{
    make("WWWW", false, 0, 0, 100);
    frame();
    const int X = window->get_x() + 10;
    const int Y = window->get_y() - 10;
    // Inside the field: white, with the text's dark ink where its letters are.
    EXPECT_EQ(rgb(X + 80, Y - 7), (std::vector<int>{255, 255, 255}));
    int dark = 0;
    // Scans the 28 by 13 pixels the text can cover, inside the one-pixel border; more than 20 of
    // the 364 must have a red value below 100.
    for (int x = X + 2; x < X + 30; ++x)
        for (int y = Y - 14; y < Y - 1; ++y)
            dark += rgb(x, y)[0] < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
}

// A host font narrower than a pixel per character.
class NarrowFont : public ZYRTest::RecordingGraphics
{
public:
    using RecordingGraphics::RecordingGraphics;
    // "abc" measures 0.9 pixels, which is 0 as a whole number, and the empty text measures 0.
    float measure_string(const char* text) const override { return 0.3f * static_cast<float>(std::strlen(text)); }
};

TEST_F(TextBoxTest, CharacterWidthBelowOnePixelDividesNothingByZero)
{
    NarrowFont narrow(*adapter);
    for (const std::string initial : {"abc", ""}) {
        SCOPED_TRACE(initial);
        window.reset(new UI::Window(narrow, "Narrow", 300, 100));
        auto* box = new UI::TextBox(narrow, *window, initial, 10, 10, 50);
        window->add_control(box);
        window->show();
        frame();
        click(*window, 12, 15);
        EXPECT_GE(box->get_char_width(), 1);
        type("xy");
        // x and y went in; Backspace takes the y, Left steps before the x and Delete removes it,
        // so the committed text is the initial one wherever the click put the caret.
        press_key(BACKSPACE);
        press_key(LEFT);
        press_key(DEL);
        frame();
        press_key(RETURN);
        EXPECT_EQ(box->text(), initial.empty() ? "" : "abc");
        // narrow is local to this test while window belongs to the fixture, so the window has to
        // go before the test returns.
        window.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

} // namespace
