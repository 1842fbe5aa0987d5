/*
 * Builds the SF260 kneeboard in its two variants, baf and civil, and checks where the checklists
 * differ, how the items read and how the performance tables are drawn. Unlike a fixture that
 * builds in SetUp, this one leaves each test to call build first and to call it again for another
 * variant. The helpers page and table then read whichever board was built last. In section 2, page
 * 1 is checked for its image, page 2 for the take-off table, pages 3 to 7 for cruise and page 8
 * for landing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/SF260KneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

class SF260KneeboardTest : public testing::Test
{
protected:
    // Must run before page or table, since kneeboard is null until then. With set false the setter
    // is left out and baf has no effect, which shows the builder's default.
    const Kneeboard& build(bool baf, bool set)
    {
        // Starts from an empty board on each call. The previous board is destroyed here, so a
        // reference returned by an earlier call must not be used afterwards.
        kneeboard = std::make_unique<Kneeboard>();
        SF260KneeboardBuilder builder(files);
        if (set) {
            // Has to precede BuildKneeboard, which is where the variant takes effect.
            builder.set_is_baf(baf);
        }
        builder.BuildKneeboard(*kneeboard);
        return *kneeboard;
    }
    const KneeboardPage& page(size_t s, size_t p) const { return *kneeboard->get_sections().at(s)->get_pages().at(p); }
    // The argument is a page of section 2, not a table number; the first table on that page is
    // returned.
    const KneeboardTable& table(size_t p) const { return *collect(page(2, p)).tables.at(0); }

    FakeFilesAdapter files;
    std::unique_ptr<Kneeboard> kneeboard;
};

// Todos of the checklist under the title at index t of the page.
size_t items_under(const KneeboardPage& page, size_t t)
{
    size_t title = 0, count = 0;
    bool inside = false;
    for (const KneeboardEntry* entry : page.get_entries()) {
        if (dynamic_cast<const KneeboardTitle*>(entry)) {
            // Compares the old count and then advances it, so title t opens the run and the next
            // title closes it. For t = 1 the titles give false, true, false. Items before the
            // first title belong to no run, labels and images do not end one, and an index past
            // the last title yields 0.
            inside = title++ == t;
        } else if (inside && dynamic_cast<const KneeboardTodo*>(entry)) {
            ++count;
        }
    }
    return count;
}

TEST_F(SF260KneeboardTest, VariantsDifferOnlyInTheirChecklists)
{
    struct Case {
        size_t page, title;
        const char* name;
        size_t baf, civil;
    };
    // The title number counts headings within the page, so {5, 1} is the second heading of page 5.
    // Each row gives the expected item count for both variants, which can be equal, as for TAXI.
    const Case cases[] = {
        {0, 0, "ENGINE START", 23, 15},        {1, 0, "BEFORE TAXI", 10, 9}, {1, 1, "TAXI", 2, 2},
        {2, 0, "BEFORE TAKEOFF", 19, 20},      {3, 0, "TAKEOFF", 6, 6},      {3, 1, "CRUISE", 7, 8},
        {4, 0, "AEROBATIC MANEUVERS", 12, 12}, {5, 1, "DOWNWIND", 8, 9},     {6, 1, "SHUTDOWN", 13, 12},
    };
    for (bool baf : {true, false}) {
        build(baf, true);
        for (const Case& c : cases) {
            EXPECT_EQ(collect(page(0, c.page)).titles.at(c.title)->get_label(), c.name);
            EXPECT_EQ(items_under(page(0, c.page), c.title), baf ? c.baf : c.civil) << c.name << " baf " << baf;
        }
    }
    // Without the setter the civil checklists are built.
    build(true, false);
    // The call above passes baf as true but does not set it; 23 items here would mean the baf list
    // had become the default.
    EXPECT_EQ(items_under(page(0, 0), 0), 15u);

    build(true, true);
    const auto start = todo_texts(page(0, 0));
    // The same fuel pressure check stands twice in the baf start, at 8 and 15, and the civil page
    // built below must hold none.
    EXPECT_EQ(start[8], "Fuel pressure / > 16PSI");
    EXPECT_EQ(start[15], "Fuel pressure / > 16PSI");
    EXPECT_EQ(start[18], "Mixture / RICH for 3 seconds, then CUT-OFF");
    EXPECT_EQ(todo_texts(page(0, 1))[1], "Tip No Trans cuation light / OUT");
    build(false, true);
    const auto civil = todo_texts(page(0, 0));
    EXPECT_EQ(std::count(civil.begin(), civil.end(), "Fuel pressure / > 16PSI"), 0);
    EXPECT_EQ(civil[7], "Fuel selector / EMPTIER MAIN TANK");
    EXPECT_EQ(todo_texts(page(0, 3))[7], "Fuel selector / FULLEST TIP Or FULLEST MAIN");
}

TEST_F(SF260KneeboardTest, ItemsAsPrinted)
{
    build(false, true);
    struct Case {
        size_t section, page, index;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, "Canopy / SECURE"},
        {0, 2, 8, "Magnetos / CHECK (-50fpm aloved each side)"},
        {0, 3, 1, "75kts / ROTATE"},
        {0, 6, 5, "Transponder / STANDBY "},
        {0, 6, 17, "Alternator switch / OFF"},
        {1, 0, 0, "Best Glide Speed / 90 KIAS"},
        {1, 4, 1, "Flaps / 20\u00b0"},
        {1, 4, 10, "Normal Landing / Perform"},
        {2, 0, 13, "Maximum Tailwind / 5 knots"},
    };
    for (const Case& c : cases) {
        const auto texts = todo_texts(page(c.section, c.page));
        ASSERT_LT(c.index, texts.size()) << c.text;
        EXPECT_EQ(texts[c.index], c.text);
    }
    const KneeboardImage& image = *collect(page(2, 1)).images.at(0);
    // Spelled out in full, so this also pins the folder the path is built from. Zooming shows the
    // same picture, as the zoom path equals it.
    EXPECT_EQ(image.get_path(), "/planes/Test/plugins/ZYR/data/images/kneeboard/parameters.png");
    EXPECT_EQ(image.get_zoom_path(), image.get_path());
    EXPECT_TRUE(image.is_zoom_enabled());
    EXPECT_FLOAT_EQ(image.get_width_perc(), 0.685f);
    EXPECT_FLOAT_EQ(image.get_height_perc(), 0.685f);
    EXPECT_EQ(collect(page(2, 2)).labels[0]->get_label(),
              "Flaps 20\u2070, Landing Gear Down, Take-off Power, Hard Surface Runway.");
}

TEST_F(SF260KneeboardTest, TablesCloseGreyInsideAndBlackAtTheEnd)
{
    build(true, true);
    const Color grey(220, 220, 220);
    using V = std::vector<std::string>;

    const KneeboardTable& takeoff = table(2);
    // Three head rows are followed by 14 body rows, which form seven pairs. The first row of a
    // pair names the altitude and the second leaves that cell empty, as rows 15 and 16 show for
    // 6000.
    ASSERT_EQ(takeoff.get_rows().size(), 17u);
    EXPECT_EQ(cell(takeoff, 0, 2).get_label(), "ISA + 0\u2070 C");
    EXPECT_EQ(cell(takeoff, 1, 0).get_top_padding(), 12);
    EXPECT_TRUE(cell(takeoff, 1, 1).get_bottom_border_color().equals(grey));
    EXPECT_EQ(row_texts(takeoff, 15), (V{"6000", "1360", "1580", "--"}));
    EXPECT_EQ(row_texts(takeoff, 16), (V{"", "2100", "2400", "--"}));
    for (size_t r = 3; r < 17; ++r) {
        for (const KneeboardTableCell* c : takeoff.get_rows()[r]->get_cells()) {
            // Body rows start at 3, so the even ones are the second of each pair. Only they draw a
            // bottom line, which keeps a pair together: grey under rows 4 to 14 and black under
            // 16, the end of the table.
            const bool second = r % 2 == 0;
            EXPECT_EQ(c->draw_bottom_border(), second) << r;
            if (second) {
                EXPECT_TRUE(c->get_bottom_border_color().equals(r == 16 ? Color::black : grey)) << r;
            }
        }
    }

    const size_t cruise_rows[] = {9, 7, 9, 6, 7};
    for (size_t i = 0; i < 5; ++i) {
        const KneeboardTable& cruise = table(3 + i);
        const auto rows = cruise.get_rows();
        ASSERT_EQ(rows.size(), cruise_rows[i]);
        // The first row has no cells although the table reports five columns, so the column count
        // must not be read from row 0.
        EXPECT_TRUE(rows[0]->get_cells().empty());
        EXPECT_EQ(cruise.get_cols_number(), 5u);
        for (size_t r = 2; r < rows.size(); ++r) {
            for (const KneeboardTableCell* c : rows[r]->get_cells()) {
                EXPECT_EQ(c->get_rowspan(), 2u);
                // Each body row is closed in grey except the last. With 9 rows, r runs from 2 to 8
                // and only r = 8 meets r + 1 == 9 and expects black.
                EXPECT_TRUE(c->get_bottom_border_color().equals(r + 1 == rows.size() ? Color::black : grey));
            }
        }
    }
    EXPECT_EQ(row_texts(table(3), 8), (V{"2200", "18", "44%", "130", "9.4"}));
    EXPECT_EQ(row_texts(table(7), 2), (V{"2400", "18", "60%", "169", "12.9"}));

    const KneeboardTable& landing = table(8);
    // Here one row serves each altitude, so a head row and seven body rows make 8, and the grey
    // line falls under single rows rather than pairs.
    ASSERT_EQ(landing.get_rows().size(), 8u);
    EXPECT_EQ(row_texts(landing, 0), (V{"P.A", "ISA - 20\u2070 C", "ISA + 0\u2070 C", "ISA + 20\u2070 C"}));
    EXPECT_EQ(row_texts(landing, 7), (V{"6000", "1840", "1980", "--"}));
    EXPECT_TRUE(cell(landing, 7, 0).get_bottom_border_color().equals(Color::black));
    EXPECT_TRUE(cell(landing, 6, 0).get_bottom_border_color().equals(grey));
}

} // namespace
} // namespace ZYR
