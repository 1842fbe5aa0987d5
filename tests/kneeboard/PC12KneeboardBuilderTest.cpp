/*
 * Builds the PC12 kneeboard before each test and compares item texts, item numbers, labels and
 * colours with fixed expectations. The tests share no state beyond the fixture's freshly built
 * board, which they only read.
 */
#include <gtest/gtest.h>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/PC12KneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

class PC12KneeboardBuilderTest : public KneeboardFixture<>
{
protected:
    void SetUp() override { PC12KneeboardBuilder(files).BuildKneeboard(kneeboard); }
};

TEST_F(PC12KneeboardBuilderTest, ChecklistsHoldTheirItems)
{
    struct Case {
        std::size_t section, page, index;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, "Pre-Flight Inspection / Completed"},
        {0, 0, 7, "Flap Lever / 0\u00b0"},
        {0, 1, 0, "Battery 1 & 2 Switches / On"},
        {0, 2, 15, "Flaps / Set 15\u00b0"},
        {0, 3, 3, "Pusher  / Test"},
        {0, 9, 6, "Battery Master / Off <10%Ng"},
        {1, 0, 7, "After the aircraft has stopped / Evacuate."},
        {1, 3, 3, "Final Approach Speed / 98 KIAS Flaps 15\u00b0"},
        {1, 5, 3, "Touch down / CONDITION LEVER CUT-OFF/FEATHER"},
    };
    for (const Case& c : cases) {
        const auto texts = todo_texts(page(c.section, c.page));
        // Must come before the lookup below, as operator[] does not check the index.
        ASSERT_LT(c.index, texts.size()) << c.text;
        EXPECT_EQ(c.text, texts[c.index]);
    }
}

TEST_F(PC12KneeboardBuilderTest, HeadingsRunOnOrRestartTheNumbering)
{
    struct Case {
        std::size_t section, page;
        std::vector<int> numbers;
    };
    // The first page counts 1 to 13 without a break although it holds a NOTE heading. On page 5 of
    // section 1 the count starts over twice, giving 1, 2, 1, 1. The twelve zeros are items that
    // carry no number.
    const Case cases[] = {
        {0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {1, 5, {1, 2, 1, 1}},
        {2, 0, std::vector<int>(12, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.numbers, todo_numbers(page(c.section, c.page))) << c.section << "/" << c.page;
    }
    const auto note = collect(page(0, 1)).titles.at(0);
    EXPECT_EQ("NOTE", note->get_label());
    // Addresses are compared, so the entry has to refer to the shared Color object itself; a copy
    // with equal values would fail.
    EXPECT_EQ(&Color::darkred, &note->get_color());
    EXPECT_EQ(&Color::black, &collect(page(0, 1)).labels.at(0)->get_color());
}

TEST_F(PC12KneeboardBuilderTest, ClimbSpeedsKeepTheirBlanksAndQuotationMarks)
{
    const auto labels = label_texts(page(2, 0));
    const std::vector<std::string> expected = {"VCLIMB (climb airspeeds)",   "   0\u2019         160 KIAS",
                                               "   15,000\u2019    150KIAS", "   20,000\u2019    140 KIAS",
                                               "   25,000\u2019    130KIAS", "   30,000\u2019    115KIAS"};
    EXPECT_EQ(expected, labels);
    EXPECT_EQ("VSO (stall, landing configuration)  / 60 KIAS", todo_texts(page(2, 0)).back());
}

} // namespace
} // namespace ZYR
