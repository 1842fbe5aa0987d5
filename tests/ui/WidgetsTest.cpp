/*
 * Tests the basic widgets by putting them in a window, drawing a frame and comparing the recorded
 * primitives and the screen's pixels with numbers worked out by hand. A test calls make, then add,
 * then draw, and may use X and Y only once draw has set them. Mouse events go either straight to
 * the window's manage_clicks, whose answer tells whether the event was consumed, or through the
 * host. The click callbacks are plain functions, so they leave their traces in file-level
 * variables; SetUp clears the click counters and the answer, but not the stored words or the
 * switch's own counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeSimAdapter.h"
#include "GraphicsFakes.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "UiFixture.h"
#include "host/ISimFilesAdapter.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/ColorBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Progress.h"
#include "ui/Switch.h"

using namespace ZYR;
using ZYRTest::UiTest;

namespace {

using Lines = std::vector<std::string>;

int mClicks = 0;
int mBeforeClicks = 0;
long mWords[3] = {0, 0, 0};
// What both click callbacks return, so that a test can choose whether the event counts as
// consumed.
int mAnswer = 1;

int on_click(long a, long b, long c)
{
    ++mClicks;
    mWords[0] = a;
    mWords[1] = b;
    mWords[2] = c;
    return mAnswer;
}
int on_before(long, long, long)
{
    ++mBeforeClicks;
    return mAnswer;
}
// Returns nothing, unlike the button's callbacks, and stores only the first word; the other two
// keep their earlier values.
void on_toggle(long a, long, long)
{
    ++mClicks;
    mWords[0] = a;
}

class WidgetsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        sim.set_graphics_adapter(graphics.get());
        sim.set_files_adapter(&files);
        // These outlive a test, so counts left by the previous one must be cleared.
        mClicks = 0;
        mBeforeClicks = 0;
        mAnswer = 1;
    }
    void release() override { window.reset(); }
    // Replaces the window of an earlier call, so pointers to that window's controls must not be
    // used afterwards.
    UI::Window& make(unsigned w = 400, unsigned h = 300)
    {
        window.reset(new UI::Window(*graphics, "Widgets", w, h));
        return *window;
    }
    // Hands back the pointer it was given with its own type, so a test can build, add and keep a
    // control in one line. A window must have been made first.
    template <typename T>
    T* add(T* control)
    {
        window->add_control(control);
        return control;
    }
    // Shows the window and draws one frame; X and Y are its top-left corner.
    void draw()
    {
        // Shown only if it is not visible yet, so a test can call draw again to see the effect of
        // a change.
        if (!window->is_visible())
            window->show();
        frame();
        X = window->get_x();
        Y = window->get_y();
    }
    static std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    // One recorded rectangle, split into numbers and colour, with the whole line kept for
    // comparing.
    struct Rect {
        int x1, y1, x2, y2;
        std::string colour;
        std::string line;
    };
    std::vector<Rect> rects_drawn() const
    {
        std::vector<Rect> out;
        for (const std::string& line : graphics->starting("rect ")) {
            Rect r{0, 0, 0, 0, "", line};
            // Skips the five characters of "rect ". The colour has no spaces in it, so a single
            // read takes all of it, such as "75,80,89,255".
            std::istringstream in(line.substr(5));
            in >> r.x1 >> r.y1 >> r.x2 >> r.y2 >> r.colour;
            out.push_back(r);
        }
        return out;
    }
    // The rectangles drawn other than the one-pixel rows that fill discs.
    Lines shapes() const
    {
        Lines out;
        // The height alone decides, so a real rectangle one pixel high would be left out too,
        // while one of height zero is kept.
        for (const Rect& r : rects_drawn())
            if (std::abs(r.y2 - r.y1) != 1)
                out.push_back(r.line);
        return out;
    }
    // The filled discs drawn, as "disc X Y RADIUS COLOUR", from the bounds of their rows.
    Lines discs() const
    {
        Lines out;
        std::vector<Rect> rows;
        // Turns the rows gathered so far into one disc and empties the list. Bounds of 15 to 25
        // across give a centre of 20 and a radius of 5. The halves are integer divisions, and the
        // colour is taken from the first row.
        auto flush = [&] {
            if (rows.empty())
                return;
            int left = rows[0].x1, right = rows[0].x2, bottom = rows[0].y1, top = rows[0].y2;
            for (const Rect& r : rows) {
                left = std::min(left, r.x1);
                right = std::max(right, r.x2);
                bottom = std::min(bottom, r.y1);
                top = std::max(top, r.y2);
            }
            out.push_back("disc " + at((left + right) / 2, (bottom + top) / 2) + " " +
                          std::to_string((right - left) / 2) + " " + rows[0].colour);
            rows.clear();
        };
        for (const Rect& r : rects_drawn()) {
            // A taller rectangle cannot be part of a disc, so it closes the one being gathered.
            if (std::abs(r.y2 - r.y1) != 1) {
                flush();
                continue;
            }
            // A disc's rows run upwards one pixel at a time.
            if (!rows.empty() && r.y1 != rows.back().y2)
                flush();
            rows.push_back(r);
        }
        // The last disc has nothing after it to close it.
        flush();
        return out;
    }
    // Leaves a wide line width set before the windows draw, as an earlier drawing might.
    void widen_lines_first()
    {
        // Drawn through the adapter, so it adds no line to the record. The handle is not kept, and
        // the callback stays registered for the rest of the test.
        adapter->register_draw_callback(IExtraGraphicsLibrary::WINDOW,
                                        [this] { adapter->draw_abs_line(0, 0, 1, 0, Color::black, 4); });
    }

    FakeSimAdapter sim;
    ZYRTest::PackageFiles files;
    UI::Window::Handle<UI::Window> window;
    int X = 0;
    int Y = 0;
};

TEST_F(WidgetsTest, ButtonIsARoundedRectangleWithItsCaptionCentred)
{
    make();
    add(new UI::Button(*graphics, "Go", 20, 30, 100));
    draw();
    // The button's corner on the screen. Its body starts 3 pixels further down and is 20 high,
    // from by - 3 to by - 23, and the caption of 14 pixels starts at (100 - 14) / 2 = 43.
    const int bx = X + 20;
    const int by = Y - 30;
    const std::string fill = " 75,80,89,255";
    // The body is two overlapping rectangles, one over the full width between the corner discs'
    // centres and one over the full height, 6 pixels in from either side.
    EXPECT_EQ(shapes(),
              (Lines{
                  "rect " + at(bx, by - 9) + " " + at(bx + 100, by - 17) + fill,
                  "rect " + at(bx + 6, by - 3) + " " + at(bx + 94, by - 23) + fill,
              }));
    // One disc fills each corner, clockwise from the top left.
    EXPECT_EQ(discs(),
              (Lines{
                  "disc " + at(bx + 6, by - 9) + " 5" + fill,
                  "disc " + at(bx + 94, by - 9) + " 5" + fill,
                  "disc " + at(bx + 94, by - 17) + " 5" + fill,
                  "disc " + at(bx + 6, by - 17) + " 5" + fill,
              }));
    // "Go" is 14 pixels wide in the host font.
    EXPECT_EQ(graphics->starting("string"), (Lines{"string 'Go' " + at(bx + 43, by - 16) + " 0 255,255,255,255"}));
    // On screen: the fill between the caption and the edge.
    EXPECT_EQ(rgb(bx + 10, by - 12), (std::vector<int>{75, 80, 89}));
}

TEST_F(WidgetsTest, RoundedCornersHaveNoRimOutsideTheShape)
{
    make();
    add(new UI::Button(*graphics, "Go", 20, 30, 100));
    auto* panel = add(new UI::Panel(*graphics, 20, 100, 100, 50));
    panel->set_border_radius(8);
    // Must be registered before the frame is drawn, since the test is about the line width left
    // over from it.
    widen_lines_first();
    draw();
    // The window's own background, read from the same frame, so the test does not depend on its
    // colour.
    const auto outside = rgb(X + 5, Y - 5);
    // Just beyond each corner's arc, where a rim drawn as a wide line would show.
    const int bx = X + 20;
    const int by = Y - 30;
    // The disc here is centred at 6,9 with radius 5. The point 1,5 is 5 across and 4 down from the
    // centre, about 6.4 pixels away, so it is just outside.
    EXPECT_EQ(rgb(bx + 1, by - 5), outside);
    EXPECT_EQ(rgb(bx + 98, by - 21), outside);
    const int px = X + 20;
    const int py = Y - 103;
    // With a border radius of 8 the disc is centred at 8,8 with radius 7, and the point 1,2 is
    // about 9.2 pixels from its centre.
    EXPECT_EQ(rgb(px + 1, py - 2), outside);
    EXPECT_EQ(rgb(px + 98, py - 48), outside);
    // Inside, the fill reaches the arcs.
    EXPECT_EQ(rgb(bx + 3, by - 8), (std::vector<int>{75, 80, 89}));
    EXPECT_EQ(rgb(px + 4, py - 5), (std::vector<int>{35, 43, 54}));
}

TEST_F(WidgetsTest, ACaptionWiderThanItsButtonWidensIt)
{
    make();
    auto* wide = add(new UI::Button(*graphics, "Reinstall everything", 20, 30, 60));
    auto* fits = add(new UI::Button(*graphics,
                                    "\xC2\xB0"
                                    "C",
                                    20, 60, 60));
    // 20 characters of 7 pixels and 5 pixels clear of each rounded end; two characters fit 60.
    EXPECT_EQ(wide->width(), 150);
    // Both widths are read before any frame is drawn, so the widening does not wait for drawing.
    EXPECT_EQ(fits->width(), 60);
    draw();
    // Each caption is centred in the final width: (150 - 140) / 2 = 5 and (60 - 14) / 2 = 23.
    EXPECT_EQ(graphics->starting("string"),
              (Lines{
                  "string 'Reinstall everything' " + at(X + 20 + 5, Y - 30 - 16) + " 0 255,255,255,255",
                  // Two characters, 14 pixels, whatever their bytes.
                  "string '\xC2\xB0"
                  "C' " +
                      at(X + 20 + 23, Y - 60 - 16) + " 0 255,255,255,255",
              }));
    // The widened button's body reaches past the whole caption.
    EXPECT_EQ(rgb(X + 20 + 148, Y - 30 - 12), (std::vector<int>{75, 80, 89}));
}

TEST_F(WidgetsTest, ButtonKeepsACopyOfItsBackground)
{
    make();
    auto* button = add(new UI::Button(*graphics, "", 0, 0, 100));
    {
        // This colour is gone before the frame is drawn, so a button that kept only a reference to
        // it would have nothing valid to draw with.
        const Color passing(10, 200, 30);
        button->set_bg_color(passing);
    }
    draw();
    const Lines rects = shapes();
    // Guards the index below, and shows that an empty caption still leaves the two body
    // rectangles.
    ASSERT_EQ(rects.size(), 2u);
    // The colour is the last word of a recorded line, so cutting at the last space gives it.
    EXPECT_EQ(rects[0].substr(rects[0].rfind(' ') + 1), "10,200,30,255");
    EXPECT_EQ(rgb(X + 10, Y - 12), (std::vector<int>{10, 200, 30}));
}

TEST_F(WidgetsTest, ButtonRunsItsCallbacksOnPressAndReleaseOverIt)
{
    struct Case {
        const char* name;
        bool with_callbacks;
        int answer;
        int consumed;
    };
    const Case cases[] = {
        {"callback consumes", true, 1, 1},
        {"callback leaves it", true, 0, 0},
        {"no callback consumes", false, 0, 1},
    };
    // Each round makes its own window and button and clears the counters, so no press carries over
    // from one round to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mClicks = 0;
        mBeforeClicks = 0;
        mAnswer = c.answer;
        make();
        auto* button = add(new UI::Button(*graphics, "", 0, 0, 100));
        if (c.with_callbacks) {
            button->on_click(on_click, 4, 5, 6);
            button->on_before_click(on_before, 0, 0, 0);
        }
        draw();
        // With callbacks their answer is passed on; without any, the button consumes the press
        // itself.
        EXPECT_EQ(window->manage_clicks(10, 10, IWindow::MOUSE_DOWN), c.consumed);
        EXPECT_TRUE(button->is_pressed());
        // A drag is not consumed and leaves the button pressed.
        EXPECT_EQ(window->manage_clicks(12, 10, IWindow::MOUSE_DRAG), 0);
        EXPECT_EQ(window->manage_clicks(10, 10, IWindow::MOUSE_UP), c.consumed);
        EXPECT_FALSE(button->is_pressed());
        // The button is no longer pressed, so a second release is neither consumed nor counted;
        // the counts below stay at 1.
        EXPECT_EQ(window->manage_clicks(10, 10, IWindow::MOUSE_UP), 0);
        EXPECT_EQ(mBeforeClicks, c.with_callbacks ? 1 : 0);
        EXPECT_EQ(mClicks, c.with_callbacks ? 1 : 0);
        if (c.with_callbacks) {
            // The words given when the callback was set come back unchanged, the first and the
            // last being checked.
            EXPECT_EQ(mWords[0], 4);
            EXPECT_EQ(mWords[2], 6);
        }
        // Resetting the handle is not enough to start the next round clean, so the windows waiting
        // to be destroyed are ended as well.
        window.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

TEST_F(WidgetsTest, ButtonReleasedElsewhereStaysPressedUntilAReleaseOverIt)
{
    make();
    auto* button = add(new UI::Button(*graphics, "", 10, 10, 100));
    button->on_click(on_click, 0, 0, 0);
    draw();
    press(*window, 20, 15);
    // The host takes screen positions here, unlike press and release_at, which convert from the
    // window's.
    host().mouse_drag(X + 300, Y - 250);
    // Still inside the 400 by 300 window but off the button, which covers 10 to 110 across.
    release_at(*window, 300, 250);
    EXPECT_EQ(mClicks, 0);
    EXPECT_TRUE(button->is_pressed());
    draw();
    // Drawn a shade darker: 0.1 off each ratio.
    EXPECT_EQ(graphics->calls.at(1).substr(graphics->calls.at(1).rfind(' ') + 1), "49.5,54.5,63.5,255");
    // The half values round up on the screen: 49.5, 54.5 and 63.5 become 50, 55 and 64.
    EXPECT_EQ(rgb(X + 20, Y - 22), (std::vector<int>{50, 55, 64}));
    // The press was never finished, so a release over the button counts as the click even though
    // the mouse went elsewhere in between.
    window->manage_clicks(20, 15, IWindow::MOUSE_UP);
    EXPECT_EQ(mClicks, 1);
}

TEST_F(WidgetsTest, CheckboxTogglesOnReleaseAndDrawsItsSprite)
{
    make();
    auto* box = add(new UI::Checkbox(sim, "Damages", 10, 40));
    box->on_click(on_toggle, 77, 0, 0);
    draw();
    const int bx = X + 10;
    const int by = Y - 40;
    EXPECT_EQ(graphics->starting("string"), (Lines{"string 'Damages' " + at(bx + 30, by - 13) + " 0 255,255,255,255"}));
    // The unchecked sprite: a light box with a grey border.
    EXPECT_EQ(rgb(bx + 10, by - 9), (std::vector<int>{250, 250, 250}));
    // The press is consumed but changes nothing yet: the state and the callback wait for the
    // release.
    EXPECT_EQ(window->manage_clicks(15, 45, IWindow::MOUSE_DOWN), 1);
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(mClicks, 0);
    EXPECT_EQ(window->manage_clicks(15, 45, IWindow::MOUSE_UP), 1);
    EXPECT_TRUE(box->checked());
    EXPECT_EQ(mClicks, 1);
    // The word set with on_click arrives first, so one callback can tell several boxes apart.
    EXPECT_EQ(mWords[0], 77);
    // The sprite on the screen changes only with a new frame, so it is drawn again before the
    // pixel is read.
    draw();
    // The checked sprite has its dark tick through the middle.
    EXPECT_EQ(rgb(bx + 9, by - 14), (std::vector<int>{40, 60, 90}));
    // The same toggle by way of the host's mouse, where a single call makes the press and the
    // release.
    click(*window, 15, 45);
    EXPECT_FALSE(box->checked());
}

TEST_F(WidgetsTest, ProgressFillsItsShareOfTheRangeAndNeverDividesByZero)
{
    struct Case {
        const char* name;
        float min, max, value;
        unsigned w, h;
        std::string fill; // the fill rectangle relative to the bar's corner (X, Y')
    };
    // The fill's length is the value's share of the range times the bar's length. For 15 in 10 to
    // 20 that is half of 200, so 100. For the upright bar, 25 of 100 on 80 pixels is 20, so the
    // fill runs from -60 to the bottom at -80.
    const Case cases[] = {
        {"half of 10..20", 10, 20, 15, 200, 9, "0 0 100 -9"},
        {"above the range is clamped", 10, 20, 99, 200, 9, "0 0 200 -9"},
        {"below the range is clamped", 10, 20, -5, 200, 9, "0 0 0 -9"},
        {"equal bounds fill nothing", 5, 5, 5, 200, 9, "0 0 0 -9"},
        {"vertical bar fills from the bottom", 0, 100, 25, 10, 80, "0 -60 10 -80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        auto* bar = add(new UI::Progress(*graphics, 5, 10, c.w, c.h));
        bar->min_value(c.min);
        bar->max_value(c.max);
        bar->value(c.value);
        draw();
        const int bx = X + 5;
        // The control's y of 10 and the 3 pixels that the drawing lies below it.
        const int by = Y - 13;
        const auto rects = graphics->starting("rect");
        // The background and the fill and nothing more, since no notches are set. The fill is
        // drawn even when its width is zero.
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_EQ(rects[0],
                  "rect " + at(bx, by) + " " + at(bx + static_cast<int>(c.w), by - static_cast<int>(c.h)) +
                      " 180,180,180,255");
        int x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf(rects[1].c_str(), "rect %d %d %d %d", &x1, &y1, &x2, &y2), 4);
        // Corners are compared relative to the bar, so the expected texts do not depend on where
        // the window stands.
        EXPECT_EQ(at(x1 - bx, y1 - by) + " " + at(x2 - bx, y2 - by), c.fill);
        // White at the default alpha of 0.35, which is 89.25 of 255.
        EXPECT_EQ(rects[1].substr(rects[1].rfind(' ') + 1), "255,255,255,89.25");
        window.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

TEST_F(WidgetsTest, ProgressNotchesAreEvenlySpacedAndLabelledInsideTheControl)
{
    struct Case {
        const char* name;
        float first, last, step;
        Lines labels;
        std::vector<int> offsets;
        // Each label centred on its notch, the end ones kept within the bar's ends.
        std::vector<int> label_x;
        int height;
    };
    // Four steps on 200 pixels put the notches 50 apart. A digit is 7 wide, so the label at 50
    // starts 3 to its left, at 47. The first would start left of the bar and is held at 0, and the
    // last is held at 200 - 7 = 193.
    const Case cases[] = {
        {"0 to 4 by 1 on 200 pixels",
         0,
         4,
         1,
         {"0", "1", "2", "3", "4"},
         {0, 50, 100, 150, 200},
         {0, 47, 97, 147, 193},
         30},
        {"empty range: one notch", 3, 3, 1, {"3"}, {0}, {0}, 30},
        {"no step: no notches", 0, 4, 0, {}, {}, {}, 9},
        {"backwards range: no notches", 4, 0, 1, {}, {}, {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        auto* bar = add(new UI::Progress(*graphics, 0, 0, 200));
        bar->set_notches(c.first, c.last, c.step);
        // The labels below the bar are the control's too.
        EXPECT_EQ(bar->height(), c.height);
        draw();
        // The bar's lower edge: 3 pixels down to the bar and then its default height of 9.
        const int bottom = Y - 3 - 9;
        Lines labels;
        std::vector<int> label_x;
        for (const auto& line : graphics->starting("string")) {
            char text[16];
            int x = 0;
            int y = 0;
            // Reads at most 15 characters up to the closing quote, which leaves room for the
            // terminating zero in the buffer of 16.
            ASSERT_EQ(std::sscanf(line.c_str(), "string '%15[^']' %d %d", text, &x, &y), 3);
            labels.push_back(text);
            label_x.push_back(x - X);
            EXPECT_EQ(y, bottom - 16);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(label_x, c.label_x);
        const Lines lines = graphics->starting("line");
        // One line per label, and the guard for the offsets indexed below.
        ASSERT_EQ(lines.size(), c.labels.size());
        // From 6 pixels below the top edge to 6 below the bottom; the first one pixel inside the left edge.
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const int x = X + c.offsets[k];
            // Only the upper end of the first notch moves in by one pixel; its lower end stays at
            // the bar's left edge.
            EXPECT_EQ(lines[k], "line " + at(k == 0 ? x + 1 : x, Y - 3 - 6) + " " + at(x, bottom - 6) + " 1 0,0,0,255");
        }
        window.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

TEST_F(WidgetsTest, ProgressStepOfZeroKeepsThePreviousStepAndColoursAgree)
{
    make();
    auto* named = add(new UI::Progress(*graphics, 0, 0, 200));
    auto* ratios = add(new UI::Progress(*graphics, 0, 20, 200));
    named->set_notches(0, 2, 1);
    // The new end of 4 is taken while the step of 1 stays, which gives the five labels 0 to 4
    // counted below. With no earlier step to fall back on, a step of zero gives no notches.
    named->set_notches(0, 4, 0);
    named->set_color(Color::red);
    // Ratios from 0 to 1 here, so 1, 0, 0 has to come out as the named red, 255,0,0.
    ratios->set_color_rgb(1, 0, 0);
    // Full alpha is set on this bar only; the other keeps the default and its fill stays at 89.25.
    ratios->set_alpha(1.0f);
    draw();
    EXPECT_EQ(graphics->starting("string").size(), 5u);
    const auto rects = graphics->starting("rect");
    // Each bar's background and fill; the first one's scale stands on a ground of its own.
    ASSERT_EQ(rects.size(), 5u);
    // Index 1 is the first bar's fill. Its background and the ground of its scale are drawn too,
    // which puts the second bar's pair at 3 and 4.
    EXPECT_EQ(rects[1].substr(rects[1].rfind(' ') + 1), "255,0,0,89.25");
    EXPECT_EQ(rects[4].substr(rects[4].rfind(' ') + 1), "255,0,0,255");
    // Opaque red over the grey background.
    EXPECT_EQ(rgb(X + 50, Y - 20 - 8), (std::vector<int>{255, 0, 0}));
}

// Not cleared by SetUp, so a test that uses it must set it to zero itself.
int mSwitchChanges = 0;
void on_switch(long, long, long)
{
    ++mSwitchChanges;
}

TEST_F(WidgetsTest, SwitchSelectsTheSegmentUnderAPress)
{
    make();
    auto* sw = add(new UI::Switch(*graphics, 10, 10, 200));
    // Captions 42 and 63 pixels wide: segments of 73.
    sw->add_option("Metric");
    sw->add_option("Imperial!");
    sw->on_value_change(on_switch, 0, 0, 0);
    mSwitchChanges = 0;
    struct Press {
        int offset;
        unsigned selected;
        int changes;
    };
    // Every segment is as wide as the longest caption with 5 pixels on either side, 63 + 10 = 73.
    // So 72 is the last pixel of the first and 146 still belongs to the second. The count goes up
    // only when the selection changes: 75 and 72 change it, the other three do not.
    for (const Press p : {Press{75, 1, 1}, Press{140, 1, 1}, Press{146, 1, 1}, Press{72, 0, 2}, Press{0, 0, 2}}) {
        SCOPED_TRACE(p.offset);
        EXPECT_EQ(window->manage_clicks(10 + p.offset, 15, IWindow::MOUSE_DOWN), 1);
        EXPECT_EQ(sw->get_selected_index(), p.selected);
        EXPECT_EQ(mSwitchChanges, p.changes);
    }
    // Position 80 is in the second segment, but a release selects nothing, so index 0 stays.
    EXPECT_EQ(window->manage_clicks(10 + 80, 15, IWindow::MOUSE_UP), 0);
    EXPECT_EQ(sw->get_selected_index(), 0u);
    // There are two options, so index 2 is past the end and the selection stays as it was.
    sw->set_selected_index(2);
    EXPECT_EQ(sw->get_selected_index(), 0u);
    sw->set_selected_index(1);
    draw();
    const int sx = X + 10;
    const int sy = Y - 10;
    const Lines strings = graphics->starting("string");
    // Each caption is centred in its segment of 73: (73 - 42) / 2 gives 15 after rounding down,
    // and (73 - 63) / 2 gives 5.
    EXPECT_EQ(strings,
              (Lines{"string 'Metric' " + at(sx + 15, sy - 16) + " 0 255,255,255,255",
                     "string 'Imperial!' " + at(sx + 73 + 5, sy - 16) + " 0 255,255,255,255"}));
    // Rounded outer ends; the selected segment is blue.
    const Lines circles = discs();
    // Two discs for each outer end and none where the segments meet.
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[2], "disc " + at(sx + 73 + 63 + 4, sy - 9) + " 5 69,119,178,255");
    // One point in each segment: 30 is in the first, which has the plain fill, and 100 in the
    // second, which is selected.
    EXPECT_EQ(rgb(sx + 30, sy - 20), (std::vector<int>{75, 80, 89}));
    EXPECT_EQ(rgb(sx + 100, sy - 4), (std::vector<int>{69, 119, 178}));
}

TEST_F(WidgetsTest, PanelLabelAndColorBoxDrawInTheirColours)
{
    make();
    const Color teal(0, 128, 128);
    auto* panel = add(new UI::Panel(*graphics, 10, 10, 100, 50, teal));
    // A radius of 5 gives the discs below a centre 5 pixels in from each edge and a radius of 4.
    panel->set_border_radius(5);
    add(new UI::Panel(*graphics, 200, 10, 40, 40));
    auto* label = add(new UI::Label(*graphics, "Oil", 10, 80, 100));
    // Given as ratios, so 0.5 is recorded as 127.5.
    label->set_color(1.0f, 0.5f, 0.0f);
    auto* swatch = add(new UI::ColorBox(*graphics, 10, 120, 30, 20));
    swatch->set_value(Color::darkorange);
    draw();
    const int px = X + 10;
    const int py = Y - 13;
    EXPECT_EQ(
        discs(),
        (Lines{"disc " + at(px + 5, py - 5) + " 4 0,128,128,255", "disc " + at(px + 95, py - 5) + " 4 0,128,128,255",
               "disc " + at(px + 95, py - 45) + " 4 0,128,128,255",
               "disc " + at(px + 5, py - 45) + " 4 0,128,128,255"}));
    // The corner is part of the prefix, which picks out the second panel alone. Having no border
    // radius, it is one plain rectangle.
    EXPECT_EQ(graphics->starting("rect " + at(X + 200, Y - 13)),
              (Lines{"rect " + at(X + 200, Y - 13) + " " + at(X + 240, Y - 53) + " 35,43,54,255"}));
    EXPECT_EQ(graphics->starting("string"), (Lines{"string 'Oil' " + at(X + 10, Y - 93) + " 0 255,127.5,0,255"}));
    EXPECT_EQ(label->measure_string(), 21);
    // The width follows the new text at once, without a frame in between: 8 characters of 7 pixels
    // make 56.
    label->set_text("Oil temp");
    EXPECT_EQ(label->measure_string(), 56);
    const float sx = static_cast<float>(X + 10);
    const float sy = static_cast<float>(Y - 126);
    // Built with a stream, as the recorder builds its own line, so the coordinates come out in the
    // same form.
    std::ostringstream outline;
    // Five points for four corners: the first is repeated to close the outline.
    outline << "polyline " << sx << ',' << sy << ' ' << sx + 30 << ',' << sy << ' ' << sx + 30 << ',' << sy - 20 << ' '
            << sx << ',' << sy - 20 << ' ' << sx << ',' << sy << " 1 127,127,127,255";
    EXPECT_EQ(graphics->starting("polyline"), (Lines{outline.str()}));
    EXPECT_EQ(rgb(X + 50, Y - 40), (std::vector<int>{0, 128, 128}));
    EXPECT_EQ(rgb(X + 25, Y - 136), (std::vector<int>{230, 114, 37}));
}

TEST_F(WidgetsTest, ImageLoadsOnceLogsAFailureOnceAndShowsItsTooltip)
{
    // In place before the images exist, so it catches a message whether it comes on creation or on
    // drawing.
    ZYRTest::LogCapture log;
    make();
    add(new UI::Image(*graphics, std::string(ZYR_SOURCE_DIR) + "/data/images/menu/paper.png", "", 10, 10, 45, 64));
    auto* missing = add(new UI::Image(*graphics, "/nonexistent/picture.png", "Tow bar", 100, 10, 40, 40));
    // Held by reference in the callback, so the test can change the answer between two presses.
    IWindow::HandlerResult click_answer = IWindow::HANDLED;
    int clicks = 0;
    missing->on_click([&](int x, int y) {
        ++clicks;
        // The callback gets the position in the window, not in the image, whose corner is at
        // 100,10.
        EXPECT_EQ(x, 110);
        EXPECT_EQ(y, 20);
        return click_answer;
    });
    // Keeps the pointer off the images, so that no tooltip is drawn in the first two frames.
    host().set_mouse(0, 0);
    // Drawn twice on purpose: an image that tried to load again in each frame would log its
    // failure twice.
    draw();
    draw();
    std::size_t ours = 0;
    for (std::size_t at = log.lines().find("Cannot load image "); at != std::string::npos;
         at = log.lines().find("Cannot load image ", at + 1))
        ++ours;
    EXPECT_EQ(ours, 1u) << log.lines();
    // The paper sheet is drawn into the control.
    const auto sheet = rgb(X + 30, Y - 40);
    // A margin of 4 allows for small differences in how the picture is drawn.
    EXPECT_NEAR(sheet[0], 252, 4);
    EXPECT_NEAR(sheet[2], 247, 4);
    // The tooltip's background is a polygon, so none here means that no tooltip was shown.
    EXPECT_TRUE(graphics->starting("poly ").empty());
    // Hovering the missing image still shows its tooltip.
    host().set_mouse(X + 120, Y - 30);
    draw();
    const int right = X + 140;
    const auto strings = graphics->starting("string");
    EXPECT_EQ(strings, (Lines{"string 'Tow bar' " + at(right + 10, Y - 13 - 23) + " 0 0,0,0,255"}));
    EXPECT_EQ(graphics->starting("poly ").size(), 1u);
    // The callback's answer decides: HANDLED consumes the press, and NOT_HANDLED, just below,
    // leaves it.
    EXPECT_EQ(window->manage_clicks(110, 20, IWindow::MOUSE_DOWN), 1);
    click_answer = IWindow::NOT_HANDLED;
    EXPECT_EQ(window->manage_clicks(110, 20, IWindow::MOUSE_DOWN), 0);
    // A release does not reach the callback, so the count ends at the two presses.
    EXPECT_EQ(window->manage_clicks(110, 20, IWindow::MOUSE_UP), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ImageDimsAtNightThroughItsProxy)
{
    make();
    auto* picture =
        add(new UI::Image(*graphics, std::string(ZYR_SOURCE_DIR) + "/data/images/menu/paper.png", "", 10, 10, 45, 64));
    picture->dim_at_night(true);
    picture->set_proxy(sim);
    // The simulator's light level, read through the proxy; it has to be set before the frame that
    // is checked.
    sim.set_value(DataId::graphics_misc_light_attenuation_2d, 0.8);
    draw();
    const auto rects = graphics->starting("rect");
    // The picture itself is not recorded as a rectangle, so the only one is the dark cover laid
    // over it.
    ASSERT_EQ(rects.size(), 1u);
    // Black at half alpha over exactly the image's area, 45 by 64. The sheet's 252 therefore drops
    // to about 126, within the margin below.
    EXPECT_EQ(rects[0], "rect " + at(X + 10, Y - 13) + " " + at(X + 55, Y - 77) + " 0,0,0,127.5");
    const auto p = rgb(X + 30, Y - 40);
    EXPECT_NEAR(p[0], 127, 4);
}

} // namespace
