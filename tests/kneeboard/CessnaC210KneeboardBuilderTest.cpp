/*
 * Checks the Cessna C210 kneeboard: glide weights under both unit settings, checklist numbering,
 * and the distance and cruise tables of the third section. The fixture builds one kneeboard with
 * the builder's default units, and the units test builds further ones to compare with it. Expected
 * table rows are written as text parted by semicolons; split turns them into cells, and
 * block_texts or row_texts gives the built side in the same form.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/CessnaC210KneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

// Cuts at semicolons, strips leading blanks only, and turns the marker "(empty)" into an empty
// string. For example "(empty); 22; 48" gives "", "22" and "48". A blank at the end of a part is
// kept and would make a comparison fail.
std::vector<std::string> split(const char* texts)
{
    std::vector<std::string> parts;
    std::stringstream in(texts);
    std::string part;
    while (std::getline(in, part, ';')) {
        const auto begin = part.find_first_not_of(' ');
        // A part made of blanks alone has no first character to find, and substr would throw on
        // npos, so it is mapped to an empty string first.
        part = begin == std::string::npos ? "" : part.substr(begin);
        parts.push_back(part == "(empty)" ? "" : part);
    }
    return parts;
}

// The distance blocks' two rows joined, as the row member takes them: altitude, then roll and total per temperature.
std::vector<std::string> block_texts(const KneeboardTable& table, std::size_t block)
{
    // Three header rows come first, then two rows per block: block 0 is rows 3 and 4, block 8 is
    // rows 19 and 20.
    const auto upper = row_texts(table, 3 + 2 * block);
    const auto lower = row_texts(table, 4 + 2 * block);
    std::vector<std::string> texts = {upper.at(0)};
    // Interleaves the two rows, so block 0 of the takeoff table reads S.L., 950, 1565, 1035, 1705
    // and so on: one altitude plus five pairs, eleven texts. The first cell of the lower row is
    // not looked at.
    for (std::size_t i = 1; i < 6; ++i) {
        texts.push_back(upper.at(i));
        texts.push_back(lower.at(i));
    }
    return texts;
}

class CessnaC210KneeboardBuilderTest : public KneeboardFixture<>
{
protected:
    // Leaves the units untouched, so the shared kneeboard stands for the default that the units
    // test compares with.
    void SetUp() override { builder.BuildKneeboard(kneeboard); }
    const KneeboardTable& table_on(std::size_t p) const { return *collect(page(2, p)).tables.at(0); }

    CessnaC210KneeboardBuilder builder;
};

TEST_F(CessnaC210KneeboardBuilderTest, UnitsChangeOnlyTheBestGlideWeights)
{
    struct Case {
        const char* name;
        int imperial; // -1: never set
        const char* glides[3];
    };
    // The default and metric rows expect the same weights, which pins metric as the setting a
    // builder has when use_imperial_units is not called.
    const Case cases[] = {
        {"default", -1, {"Maximum Glide - 1700 Kg", "Maximum Glide - 1450 Kg", "Maximum Glide - 1180 Kg"}},
        {"metric", 0, {"Maximum Glide - 1700 Kg", "Maximum Glide - 1450 Kg", "Maximum Glide - 1180 Kg"}},
        {"imperial", 1, {"Maximum Glide - 3800 pounds", "Maximum Glide - 3200 pounds", "Maximum Glide - 2600 pounds"}},
    };
    // Shared by the three cases: the units change the weight in the label but not the speed beside
    // it.
    const char* speeds[3] = {"85 KIAS", "70 KIAS", "75 KIAS"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new builder per case keeps one case's unit setting from reaching the next.
        CessnaC210KneeboardBuilder variant;
        if (c.imperial >= 0) {
            variant.use_imperial_units(c.imperial == 1);
        }
        // Declared in the loop body so that it outlives the section and page pointers taken from
        // it below.
        Kneeboard built;
        variant.BuildKneeboard(built);
        const auto sections = built.get_sections();
        ASSERT_EQ(3u, sections.size());
        const auto speeds_page = todo_texts(*sections[2]->get_pages().at(0));
        // The glide items are the last three, at indexes 9 to 11, so the subscripts below need
        // exactly this size.
        ASSERT_EQ(12u, speeds_page.size());
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(std::string(c.glides[i]) + " / " + speeds[i], speeds_page[9 + i]);
        }
        for (std::size_t s = 0; s < 3; ++s) {
            // Compares the structure with the fixture's kneeboard before the texts, section by
            // section.
            EXPECT_EQ(shape_of(section(s)), shape_of(*sections[s]));
            const auto pages = sections[s]->get_pages();
            // In section 2 the comparison starts at page 1, because page 0 holds the glide weights
            // that may differ. Elsewhere it starts at page 0, so a unit that slipped into another
            // page would show.
            for (std::size_t p = s == 2 ? 1 : 0; p < pages.size(); ++p) {
                EXPECT_EQ(todo_texts(page(s, p)), todo_texts(*pages[p]));
                EXPECT_EQ(title_texts(page(s, p)), title_texts(*pages[p]));
                EXPECT_EQ(label_texts(page(s, p)), label_texts(*pages[p]));
            }
        }
    }
}

TEST_F(CessnaC210KneeboardBuilderTest, CautionAndNotesRunTheNumberingOn)
{
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), todo_numbers(page(0, 0)));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), todo_numbers(page(0, 1)));
    // The speed list has twelve items and expects 0 for each of them, unlike the numbered
    // checklists above.
    EXPECT_EQ(std::vector<int>(12, 0), todo_numbers(page(2, 0)));

    const Collector first = collect(page(0, 0));
    // This caution is the second title on a page that still counts 1 to 10, so the heading must
    // not restart the numbering.
    EXPECT_EQ("CAUTION", first.titles.at(1)->get_label());
    // The address is compared, so the title and its first label must both use the shared dark red
    // constant and not a copy.
    EXPECT_EQ(&Color::darkred, &first.titles.at(1)->get_color());
    EXPECT_EQ(&Color::darkred, &first.labels.at(0)->get_color());

    struct Case {
        std::size_t section, page, index;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 9, "Fuel Selector Valve / EMPTY TANK"},
        {0, 1, 4, "Fuel Flow / WAIT for 60 lbs/hr"},
        {0, 1, 12, "Oil pressure / CHECK"},
        {0, 3, 9, "Magnetos / CHECK (150RPM/125RPM)"},
        {0, 10, 15, "Master Switch / OFF"},
        {1, 1, 4, "Auxiliary Fuel Pump / ON for 3-5 sec with thr 1/2 open, then OFF"},
        {1, 3, 11, "Airplane / EVACUATE"},
        {2, 0, 0, "Vne - Never Exceed Sped / 195 KIAS"},
    };
    for (const Case& c : cases) {
        const auto texts = todo_texts(page(c.section, c.page));
        // Stops the test before an index beyond the page's items is read; the message names the
        // item that was expected.
        ASSERT_LT(c.index, texts.size()) << c.text;
        EXPECT_EQ(c.text, texts[c.index]);
    }
}

TEST_F(CessnaC210KneeboardBuilderTest, DistanceTablesPartTheirBlocksWithGreyLines)
{
    struct Case {
        std::size_t page;
        const char* title;
        const char* first;
        const char* last;
    };
    // The first text is block 0 at sea level and the last is block 8 at 8000 ft. The two distance
    // tables sit on pages 1 and 14, on either side of the cruise pages 2 to 13.
    const Case cases[] = {
        {1, "TAKEOFF PERFORMANCE - 3700 POUNDS", "S.L.; 950; 1565; 1035; 1705; 1125; 1865; 1230; 2045; 1340; 2245",
         "8000; 1580; 2505; 1725; 2760; 1890; 3045; 2070; 3370; 2270; 3755"},
        {14, "LANDING PERFORMANCE - 3700 POUNDS", "S.L.; 725; 1440; 750; 1480; 780; 1520; 805; 1560; 830; 1600",
         "8000; 975; 1815; 1010; 1870; 1050; 1930; 1085; 1980; 1120; 2035"},
    };
    const Color grey(220, 220, 220);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.title, title_texts(page(2, c.page)).at(0));
        const KneeboardTable& table = table_on(c.page);
        EXPECT_EQ(6u, table.get_cols_number());
        // Three header rows and nine blocks of two, 3 + 2 * 9 = 21.
        ASSERT_EQ(21u, table.get_rows().size());
        EXPECT_EQ(
            (std::vector<std::string>{"", " 0\u2070 C", " 10\u2070 C", " 20\u2070 C", " 30\u2070 C", " 40\u2070 C"}),
            row_texts(table, 0));
        EXPECT_EQ(split(c.first), block_texts(table, 0));
        EXPECT_EQ(split(c.last), block_texts(table, 8));
        const char* altitudes[] = {"S.L.", "1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000"};
        for (std::size_t block = 0; block < 9; ++block) {
            EXPECT_EQ(altitudes[block], row_texts(table, 3 + 2 * block).at(0));
            EXPECT_EQ(-9, cell(table, 3 + 2 * block, 0).get_top_padding());
            for (std::size_t col = 0; col < 6; ++col) {
                const KneeboardTableCell& upper = cell(table, 3 + 2 * block, col);
                const KneeboardTableCell& lower = cell(table, 4 + 2 * block, col);
                // With no line between the upper and lower row, the two read as one block under a
                // single altitude.
                EXPECT_FALSE(upper.draw_bottom_border() || upper.draw_top_border() || lower.draw_top_border());
                EXPECT_TRUE(lower.draw_bottom_border() && lower.draw_left_border() && lower.draw_right_border());
                // Only block 8 ends the table, so its line is black; blocks 0 to 7 are parted in
                // grey.
                EXPECT_TRUE(lower.get_bottom_border_color().equals(block == 8 ? Color::black : grey))
                    << "block " << block << " column " << col;
            }
        }
    }
}

TEST_F(CessnaC210KneeboardBuilderTest, CruiseTablesHoldTheirRowsUnderTheHeader)
{
    struct Case {
        int altitude;
        std::size_t calls;
        const char* first;
        const char* last;
    };
    // The calls field is the number of rows below the three header rows. It shrinks from 23 to 17
    // in the cases listed, so the row count has to be given per altitude.
    const Case cases[] = {
        {2000, 23, "2500; 30; ---; ---; ---; 80; 167; 105; 75; 167; 99",
         "(empty); 22; 48; 131; 66; 46; 129; 62; 43; 126; 59"},
        {10000, 23, "2500; 30; ---; ---; ---; 81; 182; 107; 76; 181; 100",
         "(empty); 22; 52; 144; 70; 49; 141; 66; 46; 138; 63"},
        {12000, 23, "2500; 30; ---; ---; ---; 81; 185; 107; 76; 184; 100",
         "(empty); 20; 46; 137; 63; 44; 133; 60; 41; 129; 57"},
        {18000, 22, "2500; 30; ---; ---; ---; 81; 196; 106; 76; 194; 100",
         "(empty); 20; 49; 146; 66; 46; 142; 63; 43; 136; 59"},
        {20000, 20, "2500; 30; ---; ---; ---; 80; 198; 105; 76; 197; 99",
         "(empty); 20; 49; 149; 67; 46; 144; 63; 44; 138; 60"},
        {22000, 20, "2500; 30; ---; ---; ---; 80; 202; 104; 75; 199; 98",
         "(empty); 20; 50; 151; 67; 47; 147; 64; 44; 140; 61"},
        {24000, 17, "2500; 28; 79; 200; 104; 74; 198; 98; 70; 196; 92",
         "(empty); 20; 50; 154; 68; 47; 148; 64; 44; 141; 61"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altitude);
        // The cruise pages follow in steps of 2000 ft: 2000 ft gives 1 + 1 = page 2, and 24000 ft
        // gives 1 + 12 = page 13.
        const std::size_t p = 1 + static_cast<std::size_t>(c.altitude / 2000);
        EXPECT_EQ("CRUISE PERFORMANCE - PRESSURE ALTITUDE " + std::to_string(c.altitude) + " FEET - 3800 POUNDS",
                  title_texts(page(2, p)).at(0));
        const KneeboardTable& table = table_on(p);
        EXPECT_EQ(11u, table.get_cols_number());
        const auto rows = table.get_rows();
        // For 24000 ft this is 3 + 17 = 20 rows. It must hold before row 3 and the last row are
        // read.
        ASSERT_EQ(3 + c.calls, rows.size());
        EXPECT_EQ((std::vector<std::string>{"", "ISA - 20\u2070 C", "ISA + 0\u2070 C", "ISA + 20\u2070 C"}),
                  row_texts(table, 0));
        EXPECT_EQ(std::vector<std::string>(11, ""), row_texts(table, 2));
        EXPECT_EQ(split(c.first), row_texts(table, 3));
        EXPECT_EQ(split(c.last), row_texts(table, rows.size() - 1));
        // Begins at the blank row 2, so that row too must have no bottom line and no dashes.
        for (std::size_t r = 2; r < rows.size(); ++r) {
            const auto texts = row_texts(table, r);
            for (std::size_t col = 0; col < texts.size(); ++col) {
                EXPECT_EQ(r + 1 == rows.size(), cell(table, r, col).draw_bottom_border());
                // Works in both directions: dashes must stand in columns 2 to 4 of row 3 below
                // 24000 ft, and must not appear elsewhere. At 24000 ft that row has figures in
                // those columns, so no cell may hold dashes.
                EXPECT_EQ(r == 3 && col >= 2 && col <= 4 && c.altitude < 24000, texts[col] == "---");
                // Columns 1 to 10 are either filled together or empty together. Column 0 is exempt
                // because a row can leave out the RPM and still hold figures, as the last rows
                // above do.
                EXPECT_TRUE(col == 0 || texts[col].empty() == (texts[1].empty())) << "row " << r;
            }
        }
    }
}

TEST_F(CessnaC210KneeboardBuilderTest, CruiseHeaderSpansTheTemperatureBands)
{
    // Page 2 is the 2000 ft table, taken as the sample for the cruise header.
    const KneeboardTable& table = table_on(2);
    struct Case {
        std::size_t row;
        std::vector<std::string> texts;
        std::vector<unsigned> spans;
    };
    // The spans of the upper row add up to the eleven columns, 2 + 3 + 3 + 3, with the empty
    // corner over RPM and MP and a band over its %BHP, KTAS and PPH.
    const Case cases[] = {
        {0, {"", "ISA - 20\u2070 C", "ISA + 0\u2070 C", "ISA + 20\u2070 C"}, {2, 3, 3, 3}},
        {1,
         {"RPM", "MP", "%BHP", "KTAS", "PPH", "%BHP", "KTAS", "PPH", "%BHP", "KTAS", "PPH"},
         std::vector<unsigned>(11, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(c.texts, row_texts(table, c.row));
        const auto cells = table.get_rows().at(c.row)->get_cells();
        // Keeps the loop from reading past the expected spans if a header row has more cells than
        // listed.
        ASSERT_EQ(c.spans.size(), cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(c.spans[i], cells[i]->get_colspan()) << i;
            EXPECT_EQ(2u, cells[i]->get_rowspan()) << i;
            // Header cells need their four sides drawn, unlike the data rows, where only the last
            // one has a bottom line.
            EXPECT_TRUE(cells[i]->draw_top_border() && cells[i]->draw_right_border() &&
                        cells[i]->draw_bottom_border() && cells[i]->draw_left_border())
                << i;
        }
    }
}

} // namespace
} // namespace ZYR
