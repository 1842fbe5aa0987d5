/*
 * Builds the Arrow 3 kneeboard into the fixture and compares the result with hand-written
 * expectations. Checks go through page or section to reach a page, then collect to get the items,
 * titles, images and tables found on it. The tests are tied to positions: inserting a page,
 * checklist item or table row earlier in the builder shifts the indexes used here.
 */
#include <gtest/gtest.h>

#include <set>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "KneeboardCounts.h"
#include "kneeboard/Arrow3KneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

class Arrow3KneeboardTest : public KneeboardFixture<>
{
protected:
    // GoogleTest makes a new fixture for every test, so each one starts from its own build. The
    // builder is a temporary that is gone before the test body runs; only what it put in kneeboard
    // remains.
    void SetUp() override { Arrow3KneeboardBuilder(files).BuildKneeboard(kneeboard); }
};

TEST_F(Arrow3KneeboardTest, ChecklistItemsKeepTheirBlanks)
{
    // Section, page and index count from zero. Leading and trailing spaces in the strings are part
    // of the expectation, so trimming " OFF " to "OFF" would fail.
    struct Case {
        size_t section, page, index;
        const char* label;
        const char* action;
    };
    const Case cases[] = {
        {0, 0, 0, "Seats and Belts", "ADJUST"},
        {0, 1, 6, "Mixture ", " RICH THEN ICO"},
        {0, 5, 6, "Fuel Pump", " OFF "},
        {0, 9, 8, "Controls ", "LOCKED"},
        {1, 0, 0, "Trim ", "79 KIAS"},
        {1, 2, 8, "Gear Indicators ", "3 GREEN "},
        {2, 0, 0, "Vso", "55 KIAS"},
        {2, 0, 10, "Vne", "183 KIAS"},
    };
    for (const Case& c : cases) {
        const auto todos = collect(page(c.section, c.page)).todos;
        // Stops the test before a short page leads to an out-of-range read below.
        ASSERT_LT(c.index, todos.size()) << c.label;
        EXPECT_EQ(todos[c.index]->get_label(), c.label);
        EXPECT_EQ(todos[c.index]->get_todo(), c.action);
    }
}

TEST_F(Arrow3KneeboardTest, ChartPagesRunAroundTheTablesWithTheGaps)
{
    std::vector<int> expected;
    for (int n = 116; n <= 121; ++n) {
        expected.push_back(n);
    }
    for (int n = 127; n <= 145; ++n) {
        // The second run has 19 numbers less these two, so with the six of the first run 23 paths
        // are expected.
        if (n != 133 && n != 142) {
            expected.push_back(n);
        }
    }
    std::vector<std::string> paths;
    for (const KneeboardPage* p : section(2).get_pages()) {
        const auto seen = collect(*p);
        // Section 2 also holds pages without images, such as the speeds and the tables, which must
        // not count as charts.
        if (!seen.images.empty()) {
            ASSERT_EQ(seen.titles.size(), 1u);
            EXPECT_EQ(seen.titles[0]->get_label(), " ");
            const KneeboardImage& image = *seen.images[0];
            EXPECT_FLOAT_EQ(image.get_width_perc(), 0.89f);
            EXPECT_FLOAT_EQ(image.get_height_perc(), 0.59f);
            EXPECT_TRUE(image.is_zoom_enabled());
            EXPECT_EQ(image.get_zoom_path(), image.get_path());
            paths.push_back(image.get_path());
        }
    }
    // Has to be fatal, because the loop indexes expected by the size of paths and paths[0] is read
    // afterwards.
    ASSERT_EQ(paths.size(), expected.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(paths[i], files.image("kneeboard/" + std::to_string(expected[i]) + ".png"));
    }
    // A literal path pins the folder prefix, which the loop takes from files.image and so cannot
    // check by itself.
    EXPECT_EQ(paths[0], "/planes/Test/plugins/ZYR/data/images/kneeboard/116.png");
    // The tables follow the last page of the first run.
    EXPECT_EQ(collect(page(2, 7)).tables.size(), 1u);
    EXPECT_EQ(collect(page(2, 8)).tables.size(), 1u);
}

TEST_F(Arrow3KneeboardTest, PowerTablesCloseEveryThirdRow)
{
    // The collected list dies with this statement, so the reference relies on the table itself
    // living on in the kneeboard.
    const KneeboardTable& power = *collect(page(2, 7)).tables.at(0);
    const KneeboardTable& economy = *collect(page(2, 8)).tables.at(0);
    EXPECT_EQ(power.get_cols_number(), 9u);
    EXPECT_EQ(economy.get_cols_number(), 7u);
    using V = std::vector<std::string>;
    // Data starts at row 5, below the heading rows.
    EXPECT_EQ(row_texts(power, 5), (V{"S.L.", "59", "15", "23.7", "21.7", "26.1", "24.1", "26.3"}));
    EXPECT_EQ(row_texts(power, 22), (V{"14000", "9", "-13", "", "17.5", "", "", ""}));
    EXPECT_EQ(row_texts(economy, 5), (V{"S.L.", "59", "15", "24.8", "22.2", "27.5", "24.5"}));
    EXPECT_EQ(row_texts(economy, 19), (V{"12000", "16", "-9", "", "F.T.", "", ""}));
    // The degree sign here, not the superscript zero.
    EXPECT_EQ(cell(power, 2, 2).get_label(), "100\u00b0F ROP");
    EXPECT_EQ(cell(economy, 4, 1).get_label(), "\u00b0F");
    EXPECT_EQ(cell(power, 4, 7).get_colspan(), 2u);

    const std::set<std::string> closing_power = {"2000", "5000", "7000", "9000", "11000", "14000"};
    const std::set<std::string> closing_economy = {"2000", "5000", "7000", "9000", "12000"};
    for (const auto& [table, closing] : {std::pair{&power, closing_power}, std::pair{&economy, closing_economy}}) {
        const auto rows = table->get_rows();
        for (size_t r = 5; r < rows.size(); ++r) {
            const auto cells = rows[r]->get_cells();
            EXPECT_EQ(cells.size(), table == &power ? 8u : 7u);
            // Borders are matched by altitude label, not row number, so a listed label must have
            // the line under every row that carries it.
            const bool closes = closing.count(cells[0]->get_label()) > 0;
            for (const KneeboardTableCell* c : cells) {
                EXPECT_EQ(c->draw_bottom_border(), closes) << cells[0]->get_label();
            }
        }
    }
    // A column reads F.T. once, then stays empty above it.
    for (size_t col = 3; col < 8; ++col) {
        bool full_throttle = false;
        for (size_t r = 5; r < power.get_rows().size(); ++r) {
            const std::string text = cell(power, r, col).get_label();
            if (full_throttle) {
                EXPECT_EQ(text, "") << r << "/" << col;
            }
            // Updated after the check, so the F.T. row itself may hold text and only later rows
            // must be blank. Cell 4 still reads 17.5 in row 22, so its flag must be unset there.
            full_throttle = full_throttle || text == "F.T.";
        }
    }
}

} // namespace
} // namespace ZYR
