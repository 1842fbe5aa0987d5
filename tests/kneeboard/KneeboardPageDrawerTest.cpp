/*
 * Checks where the page drawer puts each kind of entry, by drawing a page in a real window on a
 * recording graphics adapter. A test fills page, calls show and then reads the recorded calls
 * back: texts parses the strings with their positions, and lines are compared as recorded text.
 * Screen y grows upwards, so each entry further down has a smaller y, while distances into the
 * window, such as those of a press, count downwards from its top edge. Expected positions are
 * built up from the window's corner, the top margin, a start 25 below it and the heights of the
 * entries above.
 */
#include <gtest/gtest.h>
#include <lodepng.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "DrawnText.h"
#include "GraphicsFakes.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "ui/GraphicalWindow.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardImageDrawer.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardPageDrawer.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableCell.h"
#include "ui/KneeboardTableRow.h"

using namespace ZYR;
using ZYRTest::UiTest;

namespace {

// A window that walks one page with a drawer on every frame, as the kneeboard window does.
class PageWindow : public UI::GraphicalWindow
{
public:
    // Keeps a reference to the page, so the page has to outlive the window, and entries or
    // counters changed between frames show up in the next one.
    PageWindow(IGraphicsAdapter& graphics, const KneeboardPage& page)
        : UI::GraphicalWindow(graphics, 450, 630, "Page", "page")
        , page(page)
        , drawer(graphics, 0)
    {
    }
    void ondraw() override
    {
        // The drawer lives across frames while its position and numbering belong to one frame, so
        // it is reset first, then given its start, width, window and counter, and only then walks
        // the page.
        drawer.reset();
        // The start is given as a positive distance below the window's top edge.
        drawer.set_initial_y(static_cast<int>(get_top_margin()) + 25);
        drawer.set_width(static_cast<float>(get_width()));
        drawer.set_window(*this);
        drawer.set_todo_start_counter(page.get_todo_start_counter(), 0);
        page.accept(drawer);
        // Left for the tests to read: the vertical position after the last entry, relative to the
        // window's top and negative because it lies below it.
        end_y = drawer.get_y();
    }

    const KneeboardPage& page;
    // Kept as a member rather than made per frame, because a press handed to on_click between two
    // frames has to reach the next walk of the page.
    KneeboardPageDrawer drawer;
    int end_y = 0;
};

class KneeboardPageDrawerTest : public UiTest
{
protected:
    // Lets go of the window through the fixture's hook, as it refers to the page and to the
    // graphics adapter.
    void release() override { window.reset(); }
    // Draws the first frame before returning, so recorded calls can be read at once. The reference
    // holds until the next show or release.
    PageWindow& show()
    {
        window.reset(new PageWindow(*graphics, page));
        window->show();
        frame();
        return *window;
    }
    // The texts drawn, with their screen position, in order.
    struct Text {
        std::string text;
        // The screen position and the wrap width, the three numbers recorded after the text.
        int x, y, wrap;
    };
    std::vector<Text> texts() const
    {
        std::vector<Text> out;
        for (const std::string& line : graphics->starting("string '")) {
            // The prefix "string '" is 8 characters long, so the text starts at 8 and runs to the
            // next quote. In "string 'Fuel' 55 700 300" the quote is at 12, which gives 4
            // characters, and the scan after it reads x 55, y 700 and wrap 300. A drawn text must
            // therefore hold no apostrophe.
            const auto end = line.find('\'', 8);
            Text t{line.substr(8, end - 8), 0, 0, 0};
            std::sscanf(line.c_str() + end + 1, "%d %d %d", &t.x, &t.y, &t.wrap);
            out.push_back(t);
        }
        return out;
    }
    // Picks the item numbers out of all drawn texts by their ending.
    std::vector<std::string> numbers() const
    {
        std::vector<std::string> out;
        for (const Text& t : texts()) {
            // At least one character has to stand before the ". ", as in "1. " or "a. "; labels,
            // actions and runs of dots do not end that way.
            if (t.text.size() >= 3 && t.text.compare(t.text.size() - 2, 2, ". ") == 0) {
                out.push_back(t.text);
            }
        }
        return out;
    }
    // Returns the first exact match, so a test needs a text that is drawn only once or wants the
    // topmost one.
    int text_y(const std::string& text) const
    {
        for (const Text& t : texts()) {
            if (t.text == text) {
                return t.y;
            }
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the caller's comparison goes on with 0.
        ADD_FAILURE() << "not drawn: " << text;
        return 0;
    }
    // Expected positions use the same text measure as the drawing, so they do not depend on the
    // font's actual widths.
    float width_of(const char* text) const { return adapter->measure_string(text); }
    // Writes an opaque red picture into the test's temporary directory, so that pixels of the
    // picture can be told from the page around it.
    std::string png(const std::string& name, unsigned w, unsigned h)
    {
        const std::string path = dir.path() + "/" + name;
        // Four bytes per pixel, all starting at 0; the loop then fills only red and alpha.
        std::vector<unsigned char> pixels(4 * w * h);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = 255;
            pixels[i + 3] = 255;
        }
        // lodepng returns 0 on success.
        EXPECT_EQ(0u, lodepng::encode(path, pixels, w, h));
        return path;
    }

    ZYRTest::TempDir dir;
    KneeboardPage page;
    // Declared after page and so destroyed before it, since the window refers to the page.
    UI::Window::Handle<PageWindow> window;
};

TEST_F(KneeboardPageDrawerTest, NumbersCountPerLevelAndRestartUnderAResettingTitle)
{
    const Color& black = Color::black;
    page.add_todo("A", "1", black, true, 0);
    page.add_todo("B", "2", black, true, 1);
    page.add_todo("C", "3", black, true, 1);
    page.add_todo("D", "4", black, true, 0);
    page.add_todo("E", "5", black, true, 1);
    page.add_todo("F", "6", black, true, 2);
    page.add_todo("G", "7", black, true, 2);
    page.add_todo("no number", "8", black, false, 1);
    page.add_title("Running on", black, false);
    page.add_todo("H", "9", black, true, 0);
    page.add_title("Again", black, true);
    page.add_todo("I", "10", black, true, 0);
    page.add_todo("J", "11", black, true, 1);
    show();
    EXPECT_EQ(numbers(),
              (std::vector<std::string>{"1. ", "a. ", "b. ", "2. ", "a. ", "1. ", "2. ", "3. ", "1. ", "a. "}));

    // The page's start counter numbers its first top-level item; deeper levels start at 1.
    page.set_todo_start_counter(5);
    frame();
    EXPECT_EQ(numbers().at(0), "5. ");
    EXPECT_EQ(numbers().at(1), "a. ");
    // Index 3 is D, the second top-level item, behind A, B and C.
    EXPECT_EQ(numbers().at(3), "6. ");
    // Every frame starts again from the page's own counter.
    frame();
    EXPECT_EQ(numbers().at(0), "5. ");
}

TEST_F(KneeboardPageDrawerTest, ItemsLineUpLabelDotsAndRightAlignedAction)
{
    page.add_todo("Fuel", "BOTH", Color::black, true, 1);
    page.add_todo("Vx", "87 knots", Color::black, false, 0);
    PageWindow& w = show();
    const auto drawn = texts();
    // The numbered item draws four texts, in the order number, label, action, dots; the unnumbered
    // one draws the last three.
    ASSERT_GE(drawn.size(), 7u);
    const int wx = w.get_x();
    // The first item sits 24 below the start position, which is itself 25 below the top margin.
    const int row = w.get_y() - static_cast<int>(w.get_top_margin()) - 25 - 24;
    // Number at the indent, label after it, action at the right margin.
    EXPECT_EQ(drawn[0].text, "a. ");
    // 20 is the side margin and 15 the step of one indent level.
    EXPECT_EQ(drawn[0].x, wx + 20 + 15);
    EXPECT_EQ(drawn[0].y, row);
    EXPECT_EQ(drawn[1].text, "Fuel");
    EXPECT_EQ(drawn[1].x, wx + 20 + 15 + 3 + static_cast<int>(width_of("a. ")));
    // The page leaves 450 - 2 * 20 = 410 for an item; the number and the indent are taken off what
    // the label may use.
    EXPECT_EQ(drawn[1].wrap, static_cast<int>(410 - width_of("a. ") - 15));
    EXPECT_EQ(drawn[2].text, "BOTH");
    EXPECT_EQ(drawn[2].x, wx + 450 - 20 - static_cast<int>(width_of("BOTH")));
    // The dots run from the label's end up to the action.
    const Text& dots = drawn[3];
    EXPECT_EQ(dots.text.find_first_not_of('.'), std::string::npos);
    EXPECT_EQ(dots.x, drawn[1].x + static_cast<int>(width_of("Fuel")));
    const float dots_end = static_cast<float>(dots.x) + width_of(dots.text.c_str());
    const float limit = static_cast<float>(drawn[2].x - 3);
    // The dots are the shortest run that reaches the limit, 3 pixels before the action: with one
    // dot fewer they would end short of it.
    EXPECT_GE(dots_end, limit);
    EXPECT_LT(dots_end - width_of("."), limit);
    // An unnumbered item: no number, the whole width for its label, one item lower.
    EXPECT_EQ(drawn[4].text, "Vx");
    EXPECT_EQ(drawn[4].x, wx + 20 + 3);
    EXPECT_EQ(drawn[4].wrap, 410);
    EXPECT_EQ(drawn[4].y, row - 24);
}

TEST_F(KneeboardPageDrawerTest, TitlesCentreOnTheWindowAndAWrappedLabelTakesAnotherLine)
{
    std::string long_label;
    // At 500 or more, the label is wider than the 410 between the margins and has to wrap.
    while (width_of(long_label.c_str()) < 500.0f) {
        long_label += "Long label ";
    }
    page.add_title("Centred", Color::black, false);
    page.add_todo(long_label.c_str(), "X", Color::black, true, 0);
    page.add_todo("Short", "Y", Color::black, true, 0);
    page.add_todo("Next", "Z", Color::black, true, 0);
    PageWindow& w = show();

    const auto drawn = texts();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].text, "Centred");
    // Centred on the whole window width of 450, but wrapped at the 410 between the margins.
    EXPECT_EQ(drawn[0].x, w.get_x() + (450 - static_cast<int>(width_of("Centred"))) / 2);
    EXPECT_EQ(drawn[0].wrap, 410);
    // The label that did not fit moves the next item one line lower; one that fits does not.
    ASSERT_EQ(drawn[2].text.rfind("Long label", 0), 0u);
    EXPECT_EQ(text_y("Short"), drawn[2].y - 24 - 12);
    EXPECT_EQ(text_y("Next"), text_y("Short") - 24);
}

TEST_F(KneeboardPageDrawerTest, AnActionThatDoesNotFitGoesRightAlignedOntoTheNextLineWithItsDots)
{
    page.add_todo("Preflight Inspection and Weight and Balance Check", "COMPLETE", Color::black, true, 0);
    page.add_todo("Pitch Latch Propeller Blade Pitch (if equipped)", "SEE SUPPLEMENT 2", Color::black, true, 1);
    // Three lines of label at the deepest indent, the action fitting after the last.
    page.add_todo("Flaps retracted, cowl flaps open, mixture rich, fuel pump on, propeller high rpm, throttle "
                  "set for take-off and the landing light on",
                  "CHECK", Color::black, true, 2);
    page.add_todo("Fits", "ON", Color::black, true, 0);
    PageWindow& w = show();
    // Comparing with an empty list makes a failure print the texts that overlap.
    EXPECT_EQ(ZYRTest::overlapping_texts(graphics->calls), std::vector<std::string>{});
    const int right = w.get_x() + 450 - 20;
    struct Expect {
        const char* action;
        const char* label_start;
        int lines_below; // of the action under the label's first line
    };
    for (const Expect& e : {Expect{"COMPLETE", "Preflight", 1}, Expect{"SEE SUPPLEMENT 2", "Pitch", 1},
                            Expect{"CHECK", "Flaps", 2}, Expect{"ON", "Fits", 0}}) {
        SCOPED_TRACE(e.action);
        // Held in a variable because the pointers below point into it.
        const auto all = texts();
        const Text* label = nullptr;
        const Text* action = nullptr;
        const Text* dots = nullptr;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (label == nullptr && all[i].text.rfind(e.label_start, 0) == 0)
                label = &all[i];
            // The search for the action starts once the label has been found, so a match from an
            // earlier item cannot be taken. The dots are the text drawn right after the action.
            if (label != nullptr && action == nullptr && all[i].text == e.action) {
                action = &all[i];
                dots = i + 1 < all.size() ? &all[i + 1] : nullptr;
            }
        }
        ASSERT_TRUE(label != nullptr && action != nullptr && dots != nullptr);
        // Lines are 12 apart. The action of the three-line label is 2 lines down, level with the
        // label's last line, while the ones that do not fit are moved down by 1.
        EXPECT_EQ(action->y, label->y - 12 * e.lines_below);
        EXPECT_EQ(action->x + static_cast<int>(width_of(e.action)), right);
        EXPECT_EQ(dots->text.find_first_not_of('.'), std::string::npos);
        EXPECT_EQ(dots->y, action->y);
        EXPECT_GT(dots->text.size(), 3u);
    }
    // Each following item starts below everything the one before it took.
    EXPECT_EQ(text_y("Fits"), text_y("CHECK") - 24);
}

TEST_F(KneeboardPageDrawerTest, AWrappedCellMakesItsRowTallerAndAWideTitleWrapsInsideTheMargins)
{
    page.add_title("MAXIMUM CRUISE POWER SETTINGS AT EVERY ALTITUDE FROM SEA LEVEL UP TO TWENTY THOUSAND FEET",
                   Color::black, false);
    KneeboardTable& table = *page.add_table(4, 1);
    KneeboardTableRow& first = *table.add_row();
    first.add_cell("Wing span", 1, 1, true, true, true, true);
    first.add_cell("48 ft 0 in, with the wing tip extensions fitted", 1, 1, true, true, true, true);
    first.add_cell("Length", 1, 1, true, true, true, true);
    first.add_cell("30 ft 3 in", 1, 1, true, true, true, true);
    table.add_row()->add_cell("Next row", 4, 1, true, true, true, true);
    page.add_lable("below", Color::black, 0);
    PageWindow& w = show();
    EXPECT_EQ(ZYRTest::overlapping_texts(graphics->calls), std::vector<std::string>{});
    for (const auto& box : ZYRTest::drawn_texts(graphics->calls)) {
        EXPECT_GE(box.left, w.get_x() + 20) << box.text;
        EXPECT_LE(box.right, w.get_x() + 430) << box.text;
    }
    // The title takes two lines of up to 58 characters, the long cell four of 14.
    int title_lines = 0;
    for (const Text& t : texts())
        title_lines += t.text.rfind("MAXIMUM", 0) == 0 || t.text.find("ALTITUDE") != std::string::npos ||
            t.text.find("FEET") != std::string::npos;
    EXPECT_EQ(title_lines, 2);
    // The first title line ends at "SEA", 56 characters long, because adding " LEVEL" would make
    // 62 and pass the limit of 58.
    const int title_y = text_y("MAXIMUM CRUISE POWER SETTINGS AT EVERY ALTITUDE FROM SEA");
    // One 12 for the title's second line, one 12 below the title, then the 25 left above a table.
    const int table_top = title_y - 12 - 12 - 25;
    // The long cell has three extra lines of 12, so the row grows from 15 to 51. A one-line text
    // is centred in the grown row: 3 plus 51 / 2 = 25 puts it 28 below the top of the table.
    EXPECT_EQ(text_y("Wing span"), table_top - 3 - (15 + 36) / 2);
    // The four-line text starts at 10, where a one-line text in a row of normal height would be: 3
    // plus 15 / 2 = 7.
    EXPECT_EQ(text_y("48 ft 0 in,"), table_top - 10);
    // The next row starts below the grown one, whose side borders reach down to it.
    EXPECT_EQ(text_y("Next row"), table_top - 15 - 36 - 10);
    const int left = w.get_x() + 20;
    // The left border of the first cell, which has only one line itself but has to be drawn over
    // the full 51 of its row.
    const std::string side = "line " + std::to_string(left) + " " + std::to_string(table_top) + " " +
        std::to_string(left) + " " + std::to_string(table_top - 51);
    EXPECT_EQ(graphics->starting(side).size(), 1u);
}

TEST_F(KneeboardPageDrawerTest, EntriesMoveDownByTheirOwnHeights)
{
    page.add_title("Plain", Color::black, false);
    page.add_title("Reset", Color::black, true);
    page.add_lable("First", Color::black, 2);
    page.add_lable("Second", Color::black, 0);
    page.add_todo("Item", "DO", Color::black, true, 0);
    page.add_lable("After item", Color::black, 0);
    page.add_table(2, 1)->add_row()->add_cell("cell", 1, 2, true, true, true, true);
    page.add_lable("After table", Color::black, 0);
    PageWindow& w = show();
    const int top = w.get_y() - static_cast<int>(w.get_top_margin()) - 25;
    EXPECT_EQ(text_y("Plain"), top - 25);
    // A resetting title leaves 10 more pixels above it.
    EXPECT_EQ(text_y("Reset"), top - 25 - 12 - 35);
    // A label is drawn 24 below what came before it, here after the 12 the title leaves.
    EXPECT_EQ(text_y("First"), text_y("Reset") - 12 - 24);
    // The label given 2 lines leaves one more line of 12 below it; the one given 0 leaves nothing,
    // so the item follows at the usual 24.
    EXPECT_EQ(text_y("Second"), text_y("First") - 24 - 12);
    EXPECT_EQ(text_y("Item"), text_y("Second") - 24);
    EXPECT_EQ(text_y("After item"), text_y("Item") - 24);
    // The table's row of two text rows is 30 high, below the 25 before the table.
    const int table_top = text_y("After item") - 25;
    EXPECT_EQ(text_y("cell"), table_top - 3 - 15);
    EXPECT_EQ(text_y("After table"), table_top - 30 - 24);
    // The last label adds nothing below itself, so the drawer's final position is the label's own,
    // relative to the window.
    EXPECT_EQ(w.end_y, text_y("After table") - w.get_y());
}

TEST_F(KneeboardPageDrawerTest, TableCellsDrawTheirBordersSpansAndAlignment)
{
    KneeboardTable& table = *page.add_table(4, 1);
    KneeboardTableRow& row = *table.add_row();
    row.add_cell("", 1, 1, false, false, false, false);
    KneeboardTableCell* wide = row.add_cell("WIDE", 2, 2, true, false, true, false);
    wide->set_bottom_border_color(Color(220, 220, 220));
    KneeboardTableCell* right = row.add_cell("R", 1, 1, false, true, false, true);
    right->set_text_alignment(KneeboardTableCell::RIGHT);
    right->set_top_padding(4);
    // The second row has one cell, in the first column. The cell above it is empty and spans one
    // row, yet this cell has to start below the wide one, which spans two.
    table.add_row()->add_cell("L", 1, 1, true, true, true, true)->set_text_alignment(KneeboardTableCell::LEFT);
    PageWindow& w = show();

    const int wx = w.get_x();
    // The first 25 is the page's start position, the second the gap above a table.
    const int ty = w.get_y() - static_cast<int>(w.get_top_margin()) - 25 - 25;
    // Four columns of 102 pixels across the 410 between the margins.
    const int cx = wx + 20 + 102;
    const std::vector<std::string> lines = graphics->starting("line ");
    auto line = [](int x1, int y1, int x2, int y2, const char* colour) {
        return "line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
            std::to_string(y2) + " 1 " + colour;
    };
    // The empty first cell draws nothing; the wide cell its top and grey bottom, 204 wide and 30 high;
    // the right-aligned cell its right and left sides; the second row's cell all four.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], line(cx + 204, ty, cx + 204, ty - 15, "0,0,0,255"));
    EXPECT_EQ(lines[7], line(wx + 20, ty - 30, wx + 20, ty - 45, "0,0,0,255"));
    EXPECT_EQ(lines[0],
              "line " + std::to_string(cx) + " " + std::to_string(ty) + " " + std::to_string(cx + 204) + " " +
                  std::to_string(ty) + " 1 0,0,0,255");
    EXPECT_EQ(lines[1],
              "line " + std::to_string(cx) + " " + std::to_string(ty - 30) + " " + std::to_string(cx + 204) + " " +
                  std::to_string(ty - 30) + " 1 220,220,220,255");
    EXPECT_EQ(lines[2],
              "line " + std::to_string(cx + 306) + " " + std::to_string(ty) + " " + std::to_string(cx + 306) + " " +
                  std::to_string(ty - 15) + " 1 0,0,0,255");
    // The second row starts under the first row's tallest cell.
    EXPECT_EQ(lines[4],
              "line " + std::to_string(wx + 20) + " " + std::to_string(ty - 30) + " " + std::to_string(wx + 20 + 102) +
                  " " + std::to_string(ty - 30) + " 1 0,0,0,255");

    const auto drawn = texts();
    // The empty cell has no text to draw, so the three texts belong to the other three cells.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].x, cx + (204 - static_cast<int>(width_of("WIDE"))) / 2);
    // The wide cell is 30 high, so its text is 3 plus 30 / 2 below the top.
    EXPECT_EQ(drawn[0].y, ty - 3 - 15);
    EXPECT_EQ(drawn[0].wrap, 204);
    EXPECT_EQ(drawn[1].x, cx + 306 - static_cast<int>(width_of("R")));
    // A padding of 4 lowers the text 4 pixels.
    EXPECT_EQ(drawn[1].y, ty - 3 - 7 - 4);
    EXPECT_EQ(drawn[2].x, wx + 20);
}

TEST_F(KneeboardPageDrawerTest, TablesWithoutColumnsOrSpanDrawWithoutWidth)
{
    page.add_table(0, 1)->add_row()->add_cell("none", 3, 1, true, true, true, true);
    KneeboardTable& spanless = *page.add_table(3, 1);
    spanless.add_row()->add_cell("zero", 0, 0, true, true, true, true);
    spanless.add_row();
    page.add_lable("below", Color::black, 0);
    PageWindow& w = show();
    for (const std::string& line : graphics->starting("line ")) {
        int x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf(line.c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2), 4);
        // With no columns or no column span a cell has no width, so its top and bottom borders
        // shrink to a point at the left margin.
        EXPECT_EQ(x1, w.get_x() + 20) << line;
        EXPECT_EQ(x2, x1) << line;
    }
    // The empty row and the zero-height cell take no room.
    const int top = w.get_y() - static_cast<int>(w.get_top_margin()) - 25;
    // 25 above each of the two tables, 15 for the only row with a height, and 24 for the label.
    EXPECT_EQ(text_y("below"), top - 25 - 15 - 25 - 24);
}

TEST_F(KneeboardPageDrawerTest, ImagesScaleToThePageCentredAndZoomOnAPressInside)
{
    const std::string big = png("big.png", 800, 600);
    KneeboardImage& image = *page.add_image(big.c_str());
    image.enable_zoom(true);
    page.add_lable("below", Color::black, 0);
    PageWindow& w = show();

    const int top = w.get_y() - static_cast<int>(w.get_top_margin()) - 25;
    // 800 x 600 on a 450 page: 410 x 307, 20 pixels in from the window's edge.
    EXPECT_EQ(text_y("below"), top - 307 - 12 - 24);
    const int left = w.get_x() + 20;
    // The samples lie a few pixels inside or outside the expected edges, so an edge that is one
    // pixel off through rounding does not fail the test.
    EXPECT_EQ(rgb(left + 2, top - 2), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(rgb(left + 408, top - 305), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(rgb(left - 3, top - 100), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(rgb(left + 413, top - 100), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(rgb(left + 100, top - 310), (std::vector<int>{255, 0, 0}));

    // A press outside the picture stays pending; one inside opens the zoom window.
    const int image_top = static_cast<int>(w.get_top_margin()) + 25;
    const std::size_t before = visible_windows();
    // Here x is 10, left of the picture, which starts at 20. Both coordinates count from the
    // window's top left corner.
    w.drawer.on_click(10, image_top + 50);
    frame();
    EXPECT_TRUE(w.drawer.is_click_pending());
    EXPECT_EQ(visible_windows(), before);
    // The picture covers x 20 to 430 and begins at image_top, so this point is inside it.
    w.drawer.on_click(200, image_top + 50);
    frame();
    EXPECT_FALSE(w.drawer.is_click_pending());
    EXPECT_EQ(visible_windows(), before + 1);
    // Image drawers are looked up by the path of the page's picture, and the zoom window belongs
    // to that drawer.
    const UI::Window* zoom = w.drawer.find_image_drawer(big)->get_zoom_window();
    ASSERT_NE(zoom, nullptr);
    // The zoom window has the full size of the picture, not the size it has on the page.
    EXPECT_EQ(zoom->get_width(), 800u);
    EXPECT_EQ(zoom->get_height(), 600u);
}

TEST_F(KneeboardPageDrawerTest, ImageFractionsCutThePicture)
{
    KneeboardImage& image = *page.add_image(png("small.png", 200, 100).c_str());
    image.set_width_perc(0.5f);
    image.set_height_perc(0.5f);
    page.add_lable("below", Color::black, 0);
    PageWindow& w = show();
    const int top = w.get_y() - static_cast<int>(w.get_top_margin()) - 25;
    // Half of 200 x 100, centred: 100 x 50 at (450 - 100) / 2.
    EXPECT_EQ(text_y("below"), top - 50 - 12 - 24);
    const int left = w.get_x() + 175;
    EXPECT_EQ(rgb(left + 2, top - 2), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(rgb(left - 3, top - 2), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(rgb(left + 103, top - 2), (std::vector<int>{255, 0, 0}));
}

TEST_F(KneeboardPageDrawerTest, AMissingChartIsAFrameNamingItAndLoggedOnce)
{
    ZYRTest::LogCapture log;
    const std::string missing = dir.path() + "/kneeboard/116.png";
    // The same missing file is added twice and two frames are drawn, so it is met four times but
    // may be logged only once.
    page.add_image(missing.c_str())->enable_zoom(true);
    page.add_image(missing.c_str());
    PageWindow& w = show();
    frame();
    const int top = w.get_y() - static_cast<int>(w.get_top_margin()) - 25;
    const int left = w.get_x() + 20;
    const auto lines = graphics->starting("line ");
    // Four sides for each of the two frames. The count stays at 8 after the second redraw because
    // the recorded calls are those of the latest frame.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0],
              "line " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(left + 410) + " " +
                  std::to_string(top) + " 1 0,0,0,255");
    // The bottom side runs from right to left, at the height of 307 that the 800 x 600 picture
    // gets on this page too.
    EXPECT_EQ(lines[2],
              "line " + std::to_string(left + 410) + " " + std::to_string(top - 307) + " " + std::to_string(left) +
                  " " + std::to_string(top - 307) + " 1 0,0,0,255");
    // Inside, in the page's text colour: which chart is missing.
    EXPECT_EQ(graphics->starting("string '116.png'").size(), 2u);
    EXPECT_EQ(graphics->starting("string 'not installed'").size(), 2u);
    const auto said = texts();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[0].text, "116.png");
    EXPECT_EQ(said[0].x, left + (410 - static_cast<int>(width_of("116.png"))) / 2);
    // The second text is below the file name but still above the bottom side of the frame.
    EXPECT_LT(said[1].y, said[0].y);
    EXPECT_GT(said[1].y, top - 307);
    EXPECT_NE(graphics->starting("string 'not installed'")[0].find(" 0,0,0,255"), std::string::npos);
    // The second frame starts one frame and a line below the first.
    EXPECT_EQ(lines[4],
              "line " + std::to_string(left) + " " + std::to_string(top - 319) + " " + std::to_string(left + 410) +
                  " " + std::to_string(top - 319) + " 1 0,0,0,255");
    const auto first = log.lines().find(missing);
    ASSERT_NE(first, std::string::npos);
    // No second mention of the path after the first one.
    EXPECT_EQ(log.lines().find(missing, first + 1), std::string::npos);
    // Nothing to zoom into.
    const std::size_t before = visible_windows();
    // The press is inside the frame of the first entry, which has zoom enabled, and still must not
    // open a window.
    w.drawer.on_click(200, static_cast<int>(w.get_top_margin()) + 25 + 50);
    frame();
    EXPECT_EQ(visible_windows(), before);
}

TEST_F(KneeboardPageDrawerTest, ZoomShowsTheZoomImageWithinTheScreenHeight)
{
    const std::string small = png("small.png", 100, 50);
    const std::string tall = png("tall.png", 300, 1840);
    page.add_image(small.c_str())->enable_zoom(true, tall.c_str());
    PageWindow& w = show();

    const int image_top = static_cast<int>(w.get_top_margin()) + 25;
    // The small picture is centred at (450 - 100) / 2 = 175 and is 100 x 50, so x 200 and 20 down
    // are inside it.
    w.drawer.on_click(200, image_top + 20);
    frame();
    const UI::Window* zoom = w.drawer.find_image_drawer(small)->get_zoom_window();
    ASSERT_NE(zoom, nullptr);
    // The zoom picture, not the page's, sizes the window, shrunk to the screen height less 160.
    int left = 0, top = 0, right = 0, bottom = 0;
    adapter->get_main_screen_bounds(&left, &top, &right, &bottom);
    const int limit = top - bottom - 160;
    // Makes sure that the picture really is too tall for the screen in use; otherwise the sizes
    // below would not test the shrinking.
    ASSERT_LT(limit, 1840);
    EXPECT_EQ(zoom->get_height(), static_cast<unsigned>(limit));
    // The width shrinks by the same factor in whole pixels: on a screen 1080 high the limit is
    // 920, half of 1840, and 300 becomes 150.
    EXPECT_EQ(zoom->get_width(), static_cast<unsigned>(300 * limit / 1840));

    // A later press shows the same window again.
    w.drawer.on_click(200, image_top + 20);
    frame();
    EXPECT_FALSE(w.drawer.is_click_pending());
    // The same address means that the window was kept and shown again, not made anew at each
    // press.
    EXPECT_EQ(w.drawer.find_image_drawer(small)->get_zoom_window(), zoom);
}

} // namespace
