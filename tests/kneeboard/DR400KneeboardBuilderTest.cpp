#include <gtest/gtest.h>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/DR400KneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

class DR400KneeboardBuilderTest : public KneeboardFixture<>
{
protected:
    void SetUp() override { DR400KneeboardBuilder(files).BuildKneeboard(kneeboard); }
};

TEST_F(DR400KneeboardBuilderTest, ChecklistsBeginAndEndWithTheirItems)
{
    struct Case {
        std::size_t section, page;
        std::size_t index;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, "Internal and external inspection / COMPLETED"},
        {0, 0, 6, "Passenger Briefing / COMPLETED"},
        {0, 1, 13, "Throttle / 1000RPM"},
        {0, 3, 1, "Oil Temperature / > 40\u00b0C"},
        {0, 7, 11, "Speed / 68 KTS + 1/2 GUST"},
        {0, 8, 11, "Eletrical Switches / OFF"},
        {0, 8, 13, "Flaps / FULL"},
        {1, 0, 9, "Emergency Descent / Vno - 140 KTS"},
        {1, 2, 8, "Canopy / UNLATCH"},
    };
    for (const Case& c : cases) {
        const auto texts = todo_texts(page(c.section, c.page));
        // Stops before texts[c.index] could read past the end of a shorter page.
        ASSERT_LT(c.index, texts.size()) << c.text;
        EXPECT_EQ(c.text, texts[c.index]);
    }
}

TEST_F(DR400KneeboardBuilderTest, EveryTitleRestartsTheNumberingAndLabelsDoNot)
{
    struct Case {
        std::size_t section, page;
        std::vector<int> numbers;
    };
    // A fall back to 1 marks a title that resets the counters: 1 to 7 then 1, 2 is one restart
    // within the page.
    const Case cases[] = {
        {0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {0, 2, {1, 2, 3, 4, 5, 6, 7, 1, 2}},
        {0, 7, {1, 2, 3, 1, 2, 3, 4, 5, 6, 1, 2, 3}},
        {1, 0, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.numbers, todo_numbers(page(c.section, c.page))) << c.section << "/" << c.page;
    }
}

} // namespace
} // namespace ZYR
