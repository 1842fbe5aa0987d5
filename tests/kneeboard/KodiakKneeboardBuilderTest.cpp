/*
 * Builds the Kodiak kneeboard from a fake file adapter and checks the finished tree of sections,
 * pages and entries against fixed tables. The fixture runs the builder before each test, so the
 * tests only read the board, through shared helpers that pick a section or page and sort its
 * entries by kind. Sections 0 and 1 are checked as checklists: item texts, indents, numbers and
 * the headings that run a count on. Section 2 is checked as a run of chart pages with one image
 * each.
 */
#include <gtest/gtest.h>

#include <set>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/KodiakKneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

class KodiakKneeboardBuilderTest : public KneeboardFixture<>
{
protected:
    // The builder is a temporary that is gone when this statement ends, so whatever the tests read
    // has to be held by the kneeboard itself.
    void SetUp() override { KodiakKneeboardBuilder(files).BuildKneeboard(kneeboard); }
};

TEST_F(KodiakKneeboardBuilderTest, ItemsSitAtTheirLevels)
{
    struct Case {
        std::size_t section;
        unsigned numbered[3];
        unsigned unnumbered_at_1;
    };
    // The index into numbered is the indent. Section 1 expects 217 numbered items at indent 0, 35
    // at indent 1 and 6 at indent 2, with 11 more at indent 1 that carry no number.
    const Case cases[] = {{0, {182, 22, 0}, 0}, {1, {217, 35, 6}, 11}};
    for (const Case& c : cases) {
        unsigned numbered[3] = {0, 0, 0};
        unsigned unnumbered_at_1 = 0;
        for (const KneeboardTodo* todo : collect(section(c.section)).todos) {
            if (todo->has_number()) {
                // The indent indexes the array directly, so a numbered item must sit at 0, 1 or 2.
                // A deeper level needs a longer array here and in Case.
                ++numbered[todo->get_indent()];
            } else {
                unnumbered_at_1 += todo->get_indent() == 1 ? 1u : 0u;
            }
        }
        for (int level = 0; level < 3; ++level) {
            EXPECT_EQ(c.numbered[level], numbered[level]) << "section " << c.section << " level " << level;
        }
        EXPECT_EQ(c.unnumbered_at_1, unnumbered_at_1);
    }
}

TEST_F(KodiakKneeboardBuilderTest, SubItemsAreNumberedUnderTheirParents)
{
    struct Case {
        std::size_t section, page;
        std::vector<int> numbers;
    };
    // Sub-items count from 1 under each parent and the parent's count then resumes: in the first
    // row 5 is followed by 1, 2 and then 6. An item without a number reads as 0. In the last row
    // the closing run 1 to 6 opens at index 6, which ChecklistsHoldTheirItems expects at indent 2.
    const Case cases[] = {
        {0, 1, {1, 2, 3, 4, 5, 1, 2, 6, 1, 2, 7, 1, 2, 3, 8, 1, 2, 3, 9, 10}},
        {0, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {1, 0, std::vector<int>(11, 0)},
        {1, 18, {1, 2, 1, 2, 3, 4, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.numbers, todo_numbers(page(c.section, c.page))) << c.section << "/" << c.page;
    }
    std::vector<std::string> running;
    for (std::size_t s = 0; s < 2; ++s) {
        for (const KneeboardTitle* title : collect(section(s)).titles) {
            // A heading that does not reset the counters lets the items below it carry on the
            // count. Such headings are gathered in board order, so moving one fails the comparison
            // as surely as losing one.
            if (!title->must_reset_counters()) {
                running.push_back(title->get_label());
            }
        }
    }
    const std::vector<std::string> expected = {"BATTERY POWERED ENGINE START (Continued)",
                                               "EXTERNAL POWER ENGINE START (Continued)",
                                               "BEFORE TAKEOFF (Continued)",
                                               "From Obstacles to Touchdown",
                                               "STARTER ASSISTED AIRSTART (CONTINUED)",
                                               "NOT STARTER ASSISTED AIRSTART (CONTINUED)"};
    EXPECT_EQ(expected, running);
    for (const KneeboardSection* s : kneeboard.get_sections()) {
        for (const KneeboardPage* p : s->get_pages()) {
            EXPECT_EQ(1, p->get_todo_start_counter());
        }
    }
}

TEST_F(KodiakKneeboardBuilderTest, ChecklistsHoldTheirItems)
{
    struct Case {
        std::size_t section, page, index;
        const char* text;
        int indent;
    };
    const Case cases[] = {
        {0, 0, 0, "Preflight Inspection and Weight and Balance Checks  / COMPLETE", 0},
        {0, 0, 18, "Pitch Latch Propeller Blade Pitch (if equipped) / SEE SUPPLEMENT 2", 0},
        {0, 1, 16, "ITT  / MONITOR (1090\u00b0C Maximum: Limited to 2 sec.)", 1},
        {0, 3, 17, "Fuel Flow / CHECK at 80 to 110 lb/hr", 1},
        {0, 5, 17, "Bus Voltages  / CHECK 26 Volts Minimum", 1},
        {0, 9, 0, "Pitot/Static Heat / ON when OAT < 4\u00b0C and Vis. Moist. Present", 0},
        {1, 0, 0, "6750 Pounds / 142 KIAS", 1},
        {1, 3, 5, "Refer to the Airstart Checklist for engine restart / (Next Page)", 0},
        {1, 13, 1, "ATC / Give Location and Intentions", 1},
        {1, 13, 15, "80 KIAS / Flaps DOWN", 0},
        {1, 17, 9, "Monitor the engine gages and the FUEL PRESS LOW annunciator for signs of fuel starvation / ", 1},
        {1, 18, 6, "AVN Bus Switch / OFF", 2},
    };
    for (const Case& c : cases) {
        const auto todos = collect(page(c.section, c.page)).todos;
        // Stops the test with the item's text when the page is too short, before the index is
        // used.
        ASSERT_LT(c.index, todos.size()) << c.text;
        EXPECT_EQ(c.text, todos[c.index]->get_label() + " / " + todos[c.index]->get_todo());
        EXPECT_EQ(c.indent, todos[c.index]->get_indent()) << c.text;
    }
}

TEST_F(KodiakKneeboardBuilderTest, FiveChartsZoomIntoASeparateImage)
{
    // These charts zoom into a second picture with an _r suffix, the others into the picture
    // already shown: 122 pairs Sec122.png with Sec122_r.png, while 123 uses Sec123.png for both.
    const std::set<int> separate = {122, 124, 126, 128, 135};
    const auto pages = section(2).get_pages();
    ASSERT_EQ(41u, pages.size());
    for (int n = 116; n <= 156; ++n) {
        SCOPED_TRACE(n);
        // Chart n sits on page n - 116, so page 0 shows Sec116 and page 40 shows Sec156. That
        // makes the 41 pages asserted above.
        const KneeboardPage& chart = *pages[static_cast<std::size_t>(n - 116)];
        ASSERT_EQ(1u, chart.get_entries().size());
        const KneeboardImage& image = *collect(chart).images.at(0);
        const std::string name = "kneeboard/Sec" + std::to_string(n);
        EXPECT_EQ(files.image(name + ".png"), image.get_path());
        EXPECT_EQ(files.image(name + (separate.count(n) ? "_r.png" : ".png")), image.get_zoom_path());
        EXPECT_TRUE(image.is_zoom_enabled());
        EXPECT_EQ(1.0f, image.get_width_perc());
        EXPECT_EQ(1.0f, image.get_height_perc());
    }
}

} // namespace
} // namespace ZYR
