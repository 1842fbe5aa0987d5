/*
 * Builds the Turbo Arrow kneeboard before each test and checks it as it is printed: numbers that
 * continue over pages, item and label texts, the priming table and the numbered chart pages.
 * Numbering is read in two ways that must agree, from the start counter of a page and from the
 * numbers its items end up with. The tests only read the board, through the shared helpers.
 */
#include <gtest/gtest.h>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/TurboArrowKneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

class TurboArrowKneeboardTest : public KneeboardFixture<>
{
protected:
    void SetUp() override { TurboArrowKneeboardBuilder(files).BuildKneeboard(kneeboard); }
};

TEST_F(TurboArrowKneeboardTest, ContinuedPagesAndNotesNumberAsPrinted)
{
    struct Case {
        size_t section, page;
        std::vector<int> numbers;
    };
    // A continued page takes up an earlier count, so page 2 opens at 9 and page 9 at 22. Within a
    // page the count can start over: page 7 runs to 14 and then gives 1 to 4.
    const Case cases[] = {
        {0, 2, {9, 10, 11, 12, 13, 14}},
        {0, 3, {1, 2, 3, 4, 5, 1, 2}},
        {0, 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 2, 3, 4}},
        {0, 9, {22, 23, 24, 25, 26, 27, 28}},
        // The clamped reference items take no number; the item after them is the fourth.
        {0, 13, {1, 2, 3, 0, 0, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(todo_numbers(page(c.section, c.page)), c.numbers) << c.page;
    }
    for (const KneeboardTodo* todo : collect(page(0, 13)).todos) {
        // Numbered items stay at the margin and unnumbered ones sit at indent 2, so the numbers 1,
        // 2, 3, 0, 0, 4 go with the indents 0, 0, 0, 2, 2, 0.
        EXPECT_EQ(todo->get_indent(), todo->has_number() ? 0 : 2);
    }
    // The continued pages open with items, not titles.
    for (size_t p : {2, 3, 9}) {
        // The cast gives null for an entry of another kind, such as a title.
        EXPECT_NE(dynamic_cast<const KneeboardTodo*>(page(0, p).get_entries().at(0)), nullptr) << p;
    }
    // The start counter is the number of the page's first item. Page 3 also opens with an item but
    // begins at 1, so a missing title alone does not mean that a count continues.
    EXPECT_EQ(page(0, 2).get_todo_start_counter(), 9);
    EXPECT_EQ(page(0, 3).get_todo_start_counter(), 1);
    EXPECT_EQ(page(0, 9).get_todo_start_counter(), 22);
}

TEST_F(TurboArrowKneeboardTest, ItemsAndLabelsAsPrinted)
{
    struct Case {
        size_t section, page, index;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, "Passengers / BRIEFED"},
        {0, 0, 2, "Trims / CHECK \u2013 T/O position"},
        {0, 1, 0, "Fuel selector / ON (LEAST FULL TANK)"},
        {0, 2, 1, "Primer / HOLD ON WHEN OAT below 20 \u00b0F = - 6 \u00b0C"},
        {0, 3, 0, "Auxiliary fuel pump / ON \u2013 LOW as necessary"},
        {0, 7, 17, "Manifold Pressure Line / DRAIN (5 sec at < 25 inHg)"},
        {0, 17, 19, "Trim to / 75 KIAS"},
        {0, 21, 4, "Tie Downs / SECURE "},
        {1, 0, 3, "MixtureIDLE / CUT-OFF"},
        {1, 2, 0, "Propeller ControlFULL / DECREASE"},
        {1, 5, 10, "LANDING GEAR PUMP CB / RESET"},
        {2, 0, 2, "Turbulent Air Operating Speed (2900LBS) / 124 KIAS)"},
    };
    for (const Case& c : cases) {
        const auto texts = todo_texts(page(c.section, c.page));
        ASSERT_LT(c.index, texts.size()) << c.text;
        EXPECT_EQ(texts[c.index], c.text);
    }
    const auto caution = collect(page(0, 1)).labels;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the label begins with the sentence; what follows it is left open.
    EXPECT_EQ(caution.at(0)->get_label().rfind("If a positive oil pressure is not indicated within 30 seconds "
                                               "following an engine start, stop the engine and determine the trouble.",
                                               0),
              0u);
    EXPECT_EQ(caution.at(0)->lines(), 4u);
    const std::string note = collect(page(0, 10)).labels.at(0)->get_label();
    // The first and last positions differ only when the text occurs at least twice. If it is
    // absent both searches return npos, which are equal, and the check fails.
    EXPECT_NE(note.find("DO NOT EXCEED 4l inHg MANIFOLD PRESSURE"),
              note.rfind("DO NOT EXCEED 4l inHg MANIFOLD PRESSURE"));
    // The limit is spelled with a small letter l, as in the text searched for above; the digits 41
    // must not occur anywhere in the note.
    EXPECT_EQ(note.find("41"), std::string::npos);
}

TEST_F(TurboArrowKneeboardTest, PrimingTableIsFramedAndFormatsItsNumbers)
{
    const KneeboardTable& table = *collect(page(0, 2)).tables.at(0);
    ASSERT_EQ(table.get_rows().size(), 25u);
    EXPECT_EQ(cell(table, 0, 1).get_label(), "Priming Time (s)");
    // Cells are indexed by their place in the row, not by column, so this one cell covers the
    // second and third columns that the rows below fill separately.
    EXPECT_EQ(cell(table, 0, 1).get_colspan(), 2u);
    EXPECT_EQ(cell(table, 1, 0).get_label(), "\u00b0C");
    // The cells hold whole numbers as text with no decimals: "-29", not "-29.0". The first and
    // last data rows, 2 and 24, are among those sampled.
    const struct {
        size_t row;
        const char* cells[3];
    } rows[] = {{2, {"-29", "29", "34"}}, {15, {"0", "9", "11"}}, {23, {"18", "4", "5"}}, {24, {"38", "3", "4"}}};
    for (const auto& r : rows) {
        for (size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(cell(table, r.row, c).get_label(), r.cells[c]);
        }
    }
    for (const KneeboardTableRow* row : table.get_rows()) {
        for (const KneeboardTableCell* c : row->get_cells()) {
            EXPECT_TRUE(c->draw_top_border() && c->draw_right_border() && c->draw_bottom_border() &&
                        c->draw_left_border());
        }
    }
    // The table sits between the first item and the rest.
    EXPECT_EQ(page(0, 2).get_entries().at(1), &table);
}

TEST_F(TurboArrowKneeboardTest, ChartPagesHaveABlankTitleAndTheirNumberedImage)
{
    const auto pages = section(2).get_pages();
    for (int n = 80; n <= 95; ++n) {
        // Picture n stands on page n - 79, so 80.png is on page 1 and 95.png on page 16. Page 0
        // lies outside this loop.
        const auto seen = collect(*pages.at(static_cast<size_t>(n - 79)));
        ASSERT_EQ(seen.images.size(), 1u);
        // The title is a single blank, not an empty string.
        EXPECT_EQ(seen.titles.at(0)->get_label(), " ");
        EXPECT_EQ(seen.images[0]->get_path(), files.image("kneeboard/" + std::to_string(n) + ".png"));
        EXPECT_FLOAT_EQ(seen.images[0]->get_width_perc(), 1.0f);
        EXPECT_FLOAT_EQ(seen.images[0]->get_height_perc(), 0.85f);
        EXPECT_TRUE(seen.images[0]->is_zoom_enabled());
    }
}

} // namespace
} // namespace ZYR
