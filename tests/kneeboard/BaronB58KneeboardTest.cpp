#include <gtest/gtest.h>

#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/BaronB58KneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

class BaronB58KneeboardTest : public KneeboardFixture<>
{
protected:
    // The builder is a temporary that is gone once this statement ends, so what the tests read
    // must live in the kneeboard and not in the builder.
    void SetUp() override { BaronB58KneeboardBuilder().BuildKneeboard(kneeboard); }
};

TEST_F(BaronB58KneeboardTest, WarningHeadingsRunOnOrRestartAsPrinted)
{
    struct Case {
        size_t section, page;
        std::vector<int> numbers;
    };
    // Page index 1 counts 1 to 12 straight through its caution and note, whose headings expect no
    // reset below. Page index 7 falls back to 1 after its fourth item, and index 4 expects four
    // zeros ahead of 1 to 6.
    const Case cases[] = {
        {0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0, 4, {0, 0, 0, 0, 1, 2, 3, 4, 5, 6}},
        {0, 7, {1, 2, 3, 4, 1, 2, 3, 4, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(todo_numbers(page(c.section, c.page)), c.numbers) << c.page;
    }
    // Dark red: the headings and their warning texts; the caution opening page 7 is black.
    struct Heading {
        size_t section, page, title;
        const char* text;
        const Color* colour;
        bool reset;
    };
    // The title field is the position among the page's titles. Page index 6 appears twice because
    // its two cautions differ: title 0 is black and lets the count run on, title 2 is dark red and
    // resets it.
    const Heading headings[] = {
        {0, 1, 1, "CAUTION", &Color::darkred, false}, {0, 1, 2, "NOTE", &Color::black, false},
        {0, 2, 1, "CAUTION", &Color::darkred, true},  {0, 6, 0, "CAUTION", &Color::black, false},
        {0, 6, 2, "CAUTION", &Color::darkred, true},  {1, 2, 1, "CAUTION", &Color::darkred, true},
        {1, 4, 2, "WARNING", &Color::darkred, true},
    };
    unsigned dark_red_labels = 0;
    for (const Heading& h : headings) {
        const KneeboardTitle& title = *collect(page(h.section, h.page)).titles.at(h.title);
        EXPECT_EQ(title.get_label(), h.text);
        // Compares addresses, not colour values: the title has to refer to the shared Color
        // constant itself, and an equal copy would fail.
        EXPECT_EQ(&title.get_color(), h.colour) << h.section << "/" << h.page;
        EXPECT_EQ(title.must_reset_counters(), h.reset);
    }
    for (const KneeboardSection* s : kneeboard.get_sections()) {
        for (const KneeboardLable* l : collect(*s).labels) {
            // Adds 1 for a label that refers to the shared dark red constant and 0 otherwise, so a
            // stray red label in whatever section changes the total.
            dark_red_labels += &l->get_color() == &Color::darkred;
        }
    }
    // Equals the number of dark red headings in the table above, though the loop counts labels
    // without tying them to a heading.
    EXPECT_EQ(dark_red_labels, 5u);
}

TEST_F(BaronB58KneeboardTest, ItemsAsPrinted)
{
    struct Case {
        size_t section, page, index;
        const char* text;
    };
    // The strings are matched character for character, including the two blanks before 105 KIAS,
    // so tidying a text in the builder means changing it here too.
    const Case cases[] = {
        {0, 0, 0, "Seats / POSITION AND LOCK"},
        {0, 0, 12, "Emergency Landing Gear Handcrank / STOWED"},
        {0, 3, 20, "Parking Brake / OFF"},
        {0, 4, 5, "Airspeed / ACCELERATE TO AND MANTAIN RECOMMENDED SPEEDS"},
        {0, 9, 12, "Battery and Alternator Switches / OFF"},
        {1, 2, 10, "Warm Up / EXECUTE (1500 RPM and 15 inch Hg)"},
        {1, 4, 8, "Airspeed / MAINTAIN 100 KTS MINIMUM)"},
        {2, 0, 9, "Vy - Best Rate-of-Climb Speed /  105 KIAS"},
    };
    for (const Case& c : cases) {
        const auto texts = todo_texts(page(c.section, c.page));
        // Guards the unchecked subscript that follows. A failed ASSERT leaves the whole test, so
        // the remaining cases are then not run.
        ASSERT_LT(c.index, texts.size()) << c.text;
        EXPECT_EQ(texts[c.index], c.text);
    }
    EXPECT_NE(collect(page(0, 1)).labels.at(1)->get_label().find("IDEL CUT-OFF"), std::string::npos);
    EXPECT_EQ(collect(page(1, 1)).labels.at(2)->get_label(), " a. Mixture Control - IDLE CUT-OFF");
}

TEST_F(BaronB58KneeboardTest, ClimbTablesCloseOnlyOnTheirLastRow)
{
    for (size_t p : {5, 6}) {
        const KneeboardTable& table = *collect(page(0, p)).tables.at(0);
        ASSERT_EQ(table.get_rows().size(), 9u);
        EXPECT_EQ(table.get_cols_number(), 4u);
        EXPECT_EQ(table.get_row_lines(), 2u);
        EXPECT_EQ(cell(table, 0, 0).get_colspan(), 4u);
        // Rows 4 to 8 are the five rows under test, and row 8 is the last of nine. A bottom line
        // on rows 4 to 7 would cut the table apart.
        for (size_t r = 4; r < 9; ++r) {
            for (const KneeboardTableCell* c : table.get_rows()[r]->get_cells()) {
                EXPECT_EQ(c->draw_bottom_border(), r == 8);
            }
        }
    }
    const KneeboardTable& low_boost = *collect(page(0, 6)).tables.at(0);
    EXPECT_EQ(cell(low_boost, 1, 0).get_label(), "FULL THROTTLE AND 2500 RPM WITH LOW BOOST");
    EXPECT_EQ(row_texts(low_boost, 8), (std::vector<std::string>{"8000", "20.0", "17000", "14.6"}));
}

TEST_F(BaronB58KneeboardTest, CruiseTablesHaveThreeBandsOfNineAltitudes)
{
    using V = std::vector<std::string>;
    // Here first is row 4, sea level in the first band, and closing is row 32, 16000 ft in the
    // last band, so the two pin both ends of the data.
    const struct {
        size_t page;
        V first, closing;
    } tables[] = {
        {1,
         {"SL", "-2", "29", "25", "101", "16.8", "194", "187"},
         {"16000", "7", "44", "16", "70", "11.7", "143", "188"}},
        {2,
         {"SL", "-2", "29", "25", "87", "14.5", "189", "182"},
         {"16000", "7", "44", "16", "58", " 9.7", "138", "182"}},
        {4,
         {"SL", "-2", "29", "23", "67", "11.2", "171", "164"},
         {"16000", "7", "44", "16", "52", "8.7", "128", "169"}},
        {8, {"SL", "-2", "29", "21", "50", "8.3", "147", "141"}, {"16000", "7", "44", "16", "45", "7.5", "111", "146"}},
    };
    for (const auto& t : tables) {
        const KneeboardTable& table = *collect(page(2, t.page)).tables.at(0);
        ASSERT_EQ(table.get_rows().size(), 33u);
        EXPECT_EQ(table.get_cols_number(), 8u);
        EXPECT_EQ(row_texts(table, 4), t.first);
        EXPECT_EQ(row_texts(table, 32), t.closing);
        // Rows 0 to 2 are left out. From row 3 on there are three groups of one band row and nine
        // altitude rows, 3 + 3 * 10 = 33, which puts the bands at rows 3, 13 and 23.
        for (size_t r = 3; r < 33; ++r) {
            const auto cells = table.get_rows()[r]->get_cells();
            const bool band = r == 3 || r == 13 || r == 23;
            if (band) {
                ASSERT_EQ(cells.size(), 1u);
                EXPECT_EQ(cells[0]->get_colspan(), 8u);
                EXPECT_TRUE(cells[0]->draw_top_border() && cells[0]->draw_bottom_border());
            } else {
                for (const KneeboardTableCell* c : cells) {
                    EXPECT_FALSE(c->draw_top_border());
                    // Rows 12 and 22 need no bottom line of their own because the band row below
                    // draws its top border; only row 32 has nothing beneath it.
                    EXPECT_EQ(c->draw_bottom_border(), r == 32);
                }
            }
        }
    }
    const KneeboardTable& first = *collect(page(2, 1)).tables.at(0);
    EXPECT_EQ(cell(first, 13, 0).get_label(), "ISA");
    EXPECT_EQ(cell(first, 23, 0).get_label(), "ISA + 20\u00b0C");
    EXPECT_EQ(row_texts(first, 18)[1], "3"); // 8000 ft in the ISA band
    EXPECT_EQ(row_texts(first, 18)[3], "22");
    EXPECT_EQ(collect(page(2, 1)).titles[0]->get_label(),
              "MAXIMUM CRUISE POWER SETTINGS - 20\u00b0 ROP - 25 IN.Hg @ 2500RPM");
}

} // namespace
} // namespace ZYR
