/*
 * Checks the Cessna 172SP checklists and the five performance tables of the third section. SetUp
 * builds the kneeboard, and the tests read items, labels and cells back by zero-based position.
 * Tables 0, 1 and 4 are distance tables with two rows per altitude, while 2 and 3 are cruise
 * tables, and the tests branch on those indexes, so reordering the pages affects several of them.
 */
#include <gtest/gtest.h>

#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/Cessna172SPKneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

class Cessna172SPKneeboardTest : public KneeboardFixture<>
{
protected:
    void SetUp() override { Cessna172SPKneeboardBuilder().BuildKneeboard(kneeboard); }
    // The reference is to the table itself, not to the collected list it was found through, so
    // callers can keep it while the kneeboard exists.
    const KneeboardTable& table(size_t p) const { return *collect(page(2, p)).tables.at(0); }
};

TEST_F(Cessna172SPKneeboardTest, ChecklistsBeginAndEndWithTheirItems)
{
    struct Case {
        size_t section, page, index;
        const char* label;
        const char* action;
    };
    // Label and action are compared apart here, without the joining slash, so the trailing blank
    // in "Mixture " is visible and has to match.
    const Case cases[] = {
        {0, 0, 0, "Seatbelts/Shoulder Harness", "FASTENED"},
        {0, 0, 2, "Fuel Selector", "BOTH"},
        {0, 0, 11, "Starter", "ENGAGE"},
        {0, 2, 17, "Mixture ", "RICH (BELOW 3000 FT)"},
        {0, 4, 16, "Fuel", "RIGHT TANK"},
        {1, 0, 0, "Engine Failure After T.O. (Flaps Up)", "70 KTS"},
        {1, 0, 7, "Landing Without Engine Power (Flaps Down)", "65 KTS"},
        {1, 5, 13, "Tower Lights Signals", "OBSERVE"},
    };
    for (const Case& c : cases) {
        const auto todos = collect(page(c.section, c.page)).todos;
        ASSERT_LT(c.index, todos.size()) << c.label;
        EXPECT_EQ(todos[c.index]->get_label(), c.label);
        EXPECT_EQ(todos[c.index]->get_todo(), c.action);
    }
    // The emergency airspeeds are a reference list, without numbers.
    for (const KneeboardTodo* todo : collect(page(1, 0)).todos) {
        EXPECT_FALSE(todo->has_number());
    }
    // Labels take no numbers: the two items after the cold-start steps are 11 and 12.
    const std::vector<int> start = todo_numbers(page(0, 0));
    ASSERT_EQ(start.size(), 12u);
    EXPECT_EQ(start[10], 11);
    EXPECT_EQ(start[11], 12);
    EXPECT_EQ(todo_numbers(page(1, 1)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6}));
    // The cold-start steps are labels between the numbered items, their dots part of the text.
    const auto labels = collect(page(0, 0)).labels;
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[1]->get_label(), "   a. Aux. Pump.....ON");
    // Entries keep the different kinds in page order, so this fixes where the labels begin: eleven
    // entries come first. It compares pointers, so it must be the very same label.
    EXPECT_EQ(page(0, 0).get_entries().at(11), labels[0]);
}

TEST_F(Cessna172SPKneeboardTest, TablesUseTheSuperscriptZeroAndTheirRows)
{
    EXPECT_EQ(collect(page(2, 0)).labels[0]->get_label(),
              "Flaps 10\u2070, Full Throttle Prior to Brake Release, Paved, Level, Dry runway.");
    // A blank, the number, the superscript zero, a blank and C.
    EXPECT_EQ(cell(table(0), 0, 1).get_label(), " 0\xE2\x81\xB0 C");
    EXPECT_EQ(cell(table(0), 0, 5).get_label(), " 40\u2070 C");
    EXPECT_EQ(cell(table(2), 0, 1).get_label(), "ISA - 20\u2070 C");
    EXPECT_EQ(cell(table(2), 0, 1).get_colspan(), 3u);
    EXPECT_EQ(cell(table(2), 0, 0).get_rowspan(), 2u);
    EXPECT_EQ(collect(page(2, 3)).titles[0]->get_label(), "CRUISE PERFORMANCE - 2550 POUNDS");

    // Distance tables: 3 header rows and two rows per altitude; cruise: 2 header rows and the data.
    const size_t rows[] = {21, 21, 24, 23, 21};
    for (size_t p = 0; p < 5; ++p) {
        EXPECT_EQ(table(p).get_rows().size(), rows[p]) << p;
        EXPECT_EQ(table(p).get_cols_number(), p == 2 || p == 3 ? 11u : 6u);
    }
    auto texts = [](const KneeboardTable& t, size_t r) {
        std::vector<std::string> out;
        for (const KneeboardTableCell* c : t.get_rows().at(r)->get_cells()) {
            out.push_back(c->get_label());
        }
        return out;
    };
    using V = std::vector<std::string>;
    // Row 3 carries the altitude and row 4 leaves that cell empty. The pair for 8000 ft starts at
    // row 3 + 2 * 8 = 19, and its second row, 20, ends the table.
    EXPECT_EQ(texts(table(0), 3), (V{"S.L.", "860", "925", "995", "1070", "1150"}));
    EXPECT_EQ(texts(table(0), 4), (V{"", "1465", "1575", "1690", "1810", "1945"}));
    EXPECT_EQ(texts(table(1), 19), (V{"8000", "1270", "1370", "1475", "1580", "1695"}));
    EXPECT_EQ(texts(table(4), 20), (V{"", "1585", "1630", "1670", "1715", "1755"}));
    EXPECT_EQ(texts(table(2), 3), (V{"2000", "2550", "83", "117", "11.1", "77", "118", "10.5", "72", "117", "9.9"}));
    EXPECT_EQ(texts(table(2), 23), (V{"", "2200", "48", "96", "7.1", "45", "94", "6.7", "43", "92", "6.4"}));
    EXPECT_EQ(texts(table(3), 3), (V{"8000", "2700", "83", "125", "11.1", "77", "124", "10.4", "71", "123", "9.7"}));
    EXPECT_EQ(texts(table(3), 22), (V{"", "2300", "47", "98", "6.9", "44", "95", "6.6", "41", "92", "6.3"}));
    EXPECT_EQ(texts(table(3), 2), V(11, ""));
}

TEST_F(Cessna172SPKneeboardTest, DistanceTableLinesAreGreyInsideAndBlackAtTheEnd)
{
    const Color grey(220, 220, 220);
    for (size_t p : {0, 1, 4}) {
        const KneeboardTable& t = table(p);
        // Under "GRND ROLL" grey, under "50 FT" black, the padding raising the side headings.
        EXPECT_TRUE(cell(t, 1, 1).get_bottom_border_color().equals(grey));
        EXPECT_TRUE(cell(t, 2, 1).get_bottom_border_color().equals(Color::black));
        EXPECT_EQ(cell(t, 1, 0).get_top_padding(), 12);
        EXPECT_EQ(cell(t, 3, 0).get_top_padding(), -9);
        const size_t rows = t.get_rows().size();
        for (size_t r = 3; r < rows; ++r) {
            for (const KneeboardTableCell* c : t.get_rows()[r]->get_cells()) {
                // Row 3 is the upper row of the first pair and row 4 the lower. In a table of 21
                // rows the last, row 20, is a lower row too, so the closing line falls on it.
                const bool second = (r - 3) % 2 == 1;
                EXPECT_EQ(c->draw_bottom_border(), second) << p << "/" << r;
                EXPECT_TRUE(c->draw_left_border() && c->draw_right_border() && !c->draw_top_border());
                if (second) {
                    // The colour matters only where a bottom line is drawn, so upper rows are not
                    // tested for it. Row 20 is black, and the lower rows before it are grey.
                    EXPECT_TRUE(c->get_bottom_border_color().equals(r + 1 == rows ? Color::black : grey))
                        << p << "/" << r;
                }
            }
        }
    }
    // Cruise tables close only on their last row.
    const KneeboardTable& cruise = table(2);
    // Starts at the blank row 2, below the two header rows that have lines of their own, and
    // samples the first column only.
    for (size_t r = 2; r < cruise.get_rows().size(); ++r) {
        EXPECT_EQ(cell(cruise, r, 0).draw_bottom_border(), r + 1 == cruise.get_rows().size());
    }
}

} // namespace
} // namespace ZYR
