/*
 * Builds the F33A and V35B kneeboards side by side and checks their checklists, chart pages and
 * cruise tables. Some tests compare one aircraft with literal values, and one compares the two
 * with each other after taking out the transponder items. That comparison lets the cruise figures
 * be checked in detail on the F33A alone, because the V35B tables must match them cell for cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/BonanzaF33ABKneeboardBuilder.h"
#include "kneeboard/BonanzaV35BKneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

// Derives from testing::Test directly and holds two kneeboards, so its page helper takes the
// kneeboard as an argument.
class BonanzaKneeboardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        BonanzaF33ABKneeboardBuilder(files).BuildKneeboard(f33a);
        BonanzaV35BKneeboardBuilder(files).BuildKneeboard(v35b);
    }
    static const KneeboardPage& page(const Kneeboard& k, size_t s, size_t p)
    {
        // at() throws on an index that is out of range, so a missing section or page fails the
        // test instead of reading past the end.
        return *k.get_sections().at(s)->get_pages().at(p);
    }

    FakeFilesAdapter files;
    Kneeboard f33a;
    Kneeboard v35b;
};

TEST_F(BonanzaKneeboardTest, HeadingsRunOnInTheNormalChecklistsAndTheEmergencyNoteRestarts)
{
    EXPECT_EQ(todo_numbers(page(f33a, 0, 1)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Two restarts on one page: runs of four, four and two items. Index 8, read on the next line,
    // is therefore the first item of the third run.
    EXPECT_EQ(todo_numbers(page(f33a, 1, 1)), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(todo_texts(page(f33a, 1, 1))[8], "Landing site / SELECT MOST FAVOURITE");
    for (const KneeboardTitle* title : collect(page(f33a, 0, 1)).titles) {
        const bool warning = title->get_label() == "CAUTION";
        // The expected colour follows from the label: CAUTION must refer to the shared dark red
        // constant, other titles on this page to the shared black one.
        EXPECT_EQ(&title->get_color(), warning ? &Color::darkred : &Color::black) << title->get_label();
    }
    EXPECT_EQ(collect(page(f33a, 0, 2)).labels.at(1)->get_label(),
              "Do not operate engine above 1200 RPM until oil temperature reaches 75\u2070 F (24\u2070 C).");
    EXPECT_EQ(collect(page(f33a, 0, 3)).labels.at(1)->get_label(),
              "   b. Elevator - 0\u2070 (3\u2070 nose up if only front seats are occupied)");
    EXPECT_EQ(todo_texts(page(f33a, 0, 3))[11], "Trim / SET");
}

TEST_F(BonanzaKneeboardTest, TheV35BLacksOnlyTheTwoTransponderItems)
{
    EXPECT_EQ(todo_texts(page(f33a, 0, 4))[0], "Transponder / ALT");
    EXPECT_EQ(todo_texts(page(f33a, 0, 6))[9], "Transponder / Standby");
    // The F33A opens this page with the transponder item; without it the power item moves up to
    // index 0.
    EXPECT_EQ(todo_texts(page(v35b, 0, 4))[0], "Power / SET TAKE-OF POWER");
    // Runs of 5, 4 and 8 make 17 items. Index 8, checked next, closes the second run, just ahead
    // of the place where the F33A has its standby item.
    EXPECT_EQ(todo_numbers(page(v35b, 0, 6)), (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(todo_texts(page(v35b, 0, 6))[8], "Cowl Flaps / OPEN");

    for (size_t s = 0; s < 3; ++s) {
        // A mutable copy, because the transponder items are erased from it before the lists are
        // compared.
        auto a = todo_texts(*f33a.get_sections()[s]);
        const auto b = todo_texts(*v35b.get_sections()[s]);
        if (s == 0) {
            // rfind with position 0 can match only at the very start, which makes it a prefix
            // test. Items that merely mention the transponder further on are kept.
            a.erase(std::remove_if(a.begin(), a.end(),
                                   [](const std::string& t) { return t.rfind("Transponder / ", 0) == 0; }),
                    a.end());
        }
        EXPECT_EQ(a, b) << s;
        for (const std::string& t : b) {
            // Uses the shorter prefix without the slash, so a V35B item that starts with the word
            // fails whatever its action is.
            EXPECT_NE(t.rfind("Transponder", 0), 0u) << t;
        }
    }
    // Tables and labels are the same cell for cell.
    const auto pages_a = f33a.get_sections()[2]->get_pages();
    const auto pages_b = v35b.get_sections()[2]->get_pages();
    // Pages 4 to 15 hold the twelve cruise tables, and the 22 rows of the inner loop cover a table
    // from header to closing row.
    for (size_t p = 4; p < 16; ++p) {
        const KneeboardTable& ta = *collect(*pages_a[p]).tables.at(0);
        const KneeboardTable& tb = *collect(*pages_b[p]).tables.at(0);
        for (size_t r = 0; r < 22; ++r) {
            EXPECT_EQ(row_texts(ta, r), row_texts(tb, r));
        }
        EXPECT_EQ(label_texts(*pages_a[p]), label_texts(*pages_b[p]));
    }
}

TEST_F(BonanzaKneeboardTest, ChartPagesHoldTheFiveImagesWithoutTitles)
{
    const char* const names[] = {"takeoff_distance", "climb", "time_fuel_distance_climb", "map_vs_rpm",
                                 "landing_distance"};
    std::vector<const KneeboardImage*> images;
    for (size_t p = 1; p <= 3; ++p) {
        const auto seen = collect(page(v35b, 2, p));
        EXPECT_TRUE(seen.titles.empty());
        // Two images on pages 1 and 2 and one on page 3 make the five expected below.
        EXPECT_EQ(seen.images.size(), p == 3 ? 1u : 2u);
        // Appended in page order, so position i lines up with names[i].
        images.insert(images.end(), seen.images.begin(), seen.images.end());
    }
    ASSERT_EQ(images.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(images[i]->get_path(), files.image(std::string("kneeboard/") + names[i] + ".png"));
        EXPECT_EQ(images[i]->get_zoom_path(), images[i]->get_path());
        EXPECT_TRUE(images[i]->is_zoom_enabled());
        EXPECT_FLOAT_EQ(images[i]->get_height_perc(), 0.7f);
        EXPECT_FLOAT_EQ(images[i]->get_width_perc(), 1.0f);
    }
}

TEST_F(BonanzaKneeboardTest, CruiseTablesRunFromSeaLevelTo16000)
{
    using V = std::vector<std::string>;
    // Table n, counted from 1, sits on page 3 + n, so table 12 is on page 15. The dashes field
    // counts the highest altitudes that have no figures.
    const struct {
        size_t table;
        const char* power;
        const char* condition;
        V first, last_with_figures;
        size_t dashes;
    } cases[] = {
        {1,
         "75% MAX CONTINUOUS POWER (OR FULL THROTTLE) 2500 RPM - 3200 POUNDS",
         "ISA -36\u2070 F (-20\u2070 C)",
         {"SL", "27", "-3", "2500", "23.9", "91.4", "15.2", "159", "165"},
         {"16000", "-30", "-34", "2500", "15.4", "68.1", "11.4", "159", "129"},
         0},
        {6,
         "65% MAX CONTINUOUS POWER (OR FULL THROTTLE) 2300 RPM - 3200 POUNDS",
         "ISA + 36\u2070 F (+20\u2070 C)",
         {"SL", "100", "38", "2300", "24.5", "80.0", "13.3", "156", "151"},
         {"15000", "45", "8", "2300", "16.1", "60.2", "10.0", "147", "113"},
         1},
        {8,
         "55% MAX CONTINUOUS POWER (OR FULL THROTTLE) 2100 RPM - 3200 POUNDS",
         "STANDARD DAY (ISA)",
         {"SL", "63", "17", "2100", "23.6", "68.8", "11.5", "143", "143"},
         {"14000", "13", "-10", "2100", "16.8", "57.8", "9.7", "139", "112"},
         2},
        {12,
         "45% MAX CONTINUOUS POWER (OR FULL THROTTLE) 2100 RPM - 3200 POUNDS",
         "ISA + 36\u2070 F (+20\u2070 C)",
         {"SL", "100", "38", "2100", "21.2", "57.6", "9.6", "132", "127"},
         {"12000", "57", "14", "2100", "17.6", "57.6", "9.6", "138", "111"},
         4},
    };
    for (const auto& c : cases) {
        const KneeboardPage& p = page(f33a, 2, 3 + c.table);
        const auto seen = collect(p);
        EXPECT_EQ(seen.titles.at(0)->get_label(), "CRUISE POWER SETTINGS");
        EXPECT_EQ(seen.labels.at(0)->get_label(), c.power);
        const KneeboardTable& table = *seen.tables.at(0);
        ASSERT_EQ(table.get_rows().size(), 22u);
        EXPECT_EQ(table.get_cols_number(), 9u);
        EXPECT_EQ(cell(table, 0, 1).get_label(), c.condition);
        EXPECT_EQ(cell(table, 0, 1).get_colspan(), 8u);
        EXPECT_EQ(row_texts(table, 3), V(9, ""));
        EXPECT_EQ(row_texts(table, 21), V(9, ""));
        EXPECT_EQ(row_texts(table, 4), c.first);
        // Row 20 is 16000 ft, and the dashed rows are counted back from it. With 4 dashes the row
        // is 16, which is (16 - 4) * 1000 = 12000 ft.
        EXPECT_EQ(row_texts(table, 20 - c.dashes), c.last_with_figures);
        // Seventeen altitudes from sea level in steps of 1000 ft occupy rows 4 to 20; rows 3 and
        // 21 are blank.
        for (size_t r = 0; r < 17; ++r) {
            const auto row = row_texts(table, 4 + r);
            EXPECT_EQ(row[0], r == 0 ? "SL" : std::to_string(r * 1000));
            // With 0 dashes the test never holds, as r ends at 16. With 4 it holds for r = 13 to
            // 16, the rows from 13000 to 16000 ft.
            if (r > 16 - c.dashes) {
                EXPECT_EQ(row, (V{row[0], "-", "-", "-", "-", "-", "-", "-", "-"}));
            }
        }
        for (size_t r = 0; r < 22; ++r) {
            // The loop variable hides the helper function cell inside this loop, so the helper
            // cannot be called here.
            for (const KneeboardTableCell* cell : table.get_rows()[r]->get_cells()) {
                EXPECT_EQ(cell->get_rowspan(), r < 3 ? 2u : 1u);
                // The three header rows draw their lines, the data rows draw none, and the blank
                // row 21 closes the table.
                EXPECT_EQ(cell->draw_bottom_border(), r < 3 || r == 21) << r;
            }
        }
    }
    // One condition, one set of temperatures at every altitude with figures.
    const KneeboardTable& cold_75 = *collect(page(f33a, 2, 4)).tables[0];
    // Page 13 is table 10, the 45% table for the same cold condition as table 1. Table 1 has
    // figures up to 16000 ft, so this one must carry temperatures that far as well.
    const KneeboardTable& cold_45 = *collect(page(f33a, 2, 13)).tables[0];
    for (size_t r = 4; r < 21; ++r) {
        EXPECT_EQ(cell(cold_75, r, 1).get_label(), cell(cold_45, r, 1).get_label());
        EXPECT_EQ(cell(cold_75, r, 2).get_label(), cell(cold_45, r, 2).get_label());
    }
}

} // namespace
} // namespace ZYR
