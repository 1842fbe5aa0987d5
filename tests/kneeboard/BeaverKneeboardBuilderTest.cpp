/*
 * Checks the Beaver kneeboard against literal texts, numbering, table rows and one chart image.
 * SetUp runs the builder on the fixture's kneeboard, and most tests only read the result by
 * zero-based section and page. The table-row test is different: it calls the builder's row method
 * directly on a kneeboard of its own, which leaves the shared one as built.
 */
#include <gtest/gtest.h>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/BeaverKneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

class BeaverKneeboardBuilderTest : public KneeboardFixture<>
{
protected:
    void SetUp() override { builder.BuildKneeboard(kneeboard); }

    // Kept as a member, since add_table_row is called on it after SetUp has finished.
    BeaverKneeboardBuilder builder{files};
};

TEST_F(BeaverKneeboardBuilderTest, ChecklistsKeepTheirSpellingsAndBlanks)
{
    struct Case {
        std::size_t section, page, index;
        const char* text;
    };
    // Blanks count: the double blank before OPEN and the run of blanks before 30InHg belong to the
    // expected text.
    const Case cases[] = {
        {0, 0, 0, "Ignition / OFF"},
        {0, 0, 15, "Carburettor hot air lever / COLD"},
        {0, 1, 0, "Fuel and Oil Emergency Lever /  OPEN"},
        {0, 1, 8, "Ignition Switches / ON (BOTH)"},
        {0, 5, 14, "Carbutettor Heat / COLD"},
        {0, 6, 5, "Power (normal weight) /    30InHg 2000RPM"},
        {0, 9, 12, "All Switches / OFF exc. generator field switch"},
    };
    for (const Case& c : cases) {
        const auto texts = todo_texts(page(c.section, c.page));
        ASSERT_LT(c.index, texts.size()) << c.text;
        EXPECT_EQ(c.text, texts[c.index]);
    }
    EXPECT_EQ("After oil temperature as reached 100\u00b0F (40\u00b0C):", label_texts(page(0, 3)).at(0));
}

TEST_F(BeaverKneeboardBuilderTest, NotesAndTheContinuedStartRunTheNumberingOn)
{
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7}), todo_numbers(page(0, 3)));
    // Nine items in two runs: the seventh starts again at 1. The page's own start counter, checked
    // next, is 1 and agrees with the first number here.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3}), todo_numbers(page(0, 2)));
    EXPECT_EQ(1, page(0, 2).get_todo_start_counter());
    for (const KneeboardTitle* title : collect(section(0)).titles) {
        // Compares addresses, so a title in this section has to use the shared black constant and
        // not an equal colour of its own.
        EXPECT_EQ(&Color::black, &title->get_color()) << title->get_label();
    }
}

TEST_F(BeaverKneeboardBuilderTest, TableRowsAreBorderlessWithTheLabelOverTwoColumns)
{
    Kneeboard scratch;
    // The fresh table has no rows yet, so the row added next is row 0. It is given four columns,
    // which the spans 2 + 1 + 1 below fill exactly.
    KneeboardTable& table = *scratch.add_section("s", Color::paperwhite)->add_page()->add_table(4, 1);
    const KneeboardTableCell* last = builder.add_table_row(table, "Service Ceiling", "a", "b");

    const auto cells = table.get_rows().at(0)->get_cells();
    ASSERT_EQ(3u, cells.size());
    // The method hands back the last cell of the row, checked by identity and not by its text.
    EXPECT_EQ(cells[2], last);
    const unsigned spans[] = {2, 1, 1};
    const KneeboardTableCell::TextAlignment alignments[] = {KneeboardTableCell::LEFT, KneeboardTableCell::RIGHT,
                                                            KneeboardTableCell::RIGHT};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(spans[i], cells[i]->get_colspan());
        EXPECT_EQ(1u, cells[i]->get_rowspan());
        EXPECT_EQ(alignments[i], cells[i]->get_text_alignment());
        // The four sides are joined with "or" under EXPECT_FALSE, so a single drawn border on a
        // cell is enough to fail.
        EXPECT_FALSE(cells[i]->draw_top_border() || cells[i]->draw_right_border() || cells[i]->draw_bottom_border() ||
                     cells[i]->draw_left_border());
    }
}

TEST_F(BeaverKneeboardBuilderTest, ReferenceTablesShowBothVariants)
{
    const auto general = collect(page(2, 0)).tables;
    const auto continued = collect(page(2, 1)).tables;
    // These sizes must hold before the cases are set up, because the initialisers already
    // subscript general[0], continued[0] and continued[1].
    ASSERT_EQ(1u, general.size());
    ASSERT_EQ(2u, continued.size());
    struct Case {
        const KneeboardTable* table;
        std::size_t rows, row;
        std::vector<std::string> texts;
    };
    // Three texts stand for four columns because the first cell spans two. Rows 30, 14 and 2 are
    // the last rows of tables with 31, 15 and 3 rows, so an added or lost row shows up in both
    // checks.
    const Case cases[] = {
        {general[0], 31, 0, {"", "Landplane", "Ski/Seaplane"}},
        {general[0], 31, 1, {"", "(5.100lbs)", " (5,100/5,090lbs)"}},
        {general[0], 31, 2, {"", "", ""}},
        {general[0], 31, 4, {" Sea Level mph (kmh)", "156 (251)", "144 (232)"}},
        {general[0], 31, 30, {" ft (m)", "18,000 (5490)", "15,750 (4800)"}},
        {continued[0], 15, 14, {" Tip Tanks", "5.7 hrs", "5.68 hrs"}},
        {continued[1], 3, 0, {"Flaps mph (kmh)", "105 (169)", "105 (169)"}},
        {continued[1], 3, 2, {"Cruising mph (kmh)", "145 (233)", "145 (233)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(4u, c.table->get_cols_number());
        EXPECT_EQ(1u, c.table->get_row_lines());
        EXPECT_EQ(c.rows, c.table->get_rows().size());
        EXPECT_EQ(c.texts, row_texts(*c.table, c.row));
    }
}

TEST_F(BeaverKneeboardBuilderTest, ThePerformanceChartFollowsABlankTitle)
{
    const Collector chart = collect(page(2, 2));
    ASSERT_EQ(1u, chart.titles.size());
    // The title is present and holds one blank; an empty label would fail.
    EXPECT_EQ(" ", chart.titles[0]->get_label());
    ASSERT_EQ(1u, chart.images.size());
    EXPECT_EQ(files.image("kneeboard/perf.png"), chart.images[0]->get_path());
    EXPECT_EQ(files.image("kneeboard/perf.png"), chart.images[0]->get_zoom_path());
    EXPECT_TRUE(chart.images[0]->is_zoom_enabled());
    EXPECT_EQ(1.0f, chart.images[0]->get_width_perc());
    // 1.0f is exactly representable and can be compared with EXPECT_EQ, while 0.85f is rounded, so
    // this check allows a few units in the last place.
    EXPECT_FLOAT_EQ(0.85f, chart.images[0]->get_height_perc());
}

} // namespace
} // namespace ZYR
