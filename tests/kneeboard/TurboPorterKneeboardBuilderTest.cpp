/*
 * Builds the Turbo Porter kneeboard before each test and checks item texts, the numbering around
 * warnings, and the quotation marks in long labels. The warning test walks the whole board in
 * section, page and entry order and lists everything drawn in dark red, so an added, lost or moved
 * warning changes the list. The board is only read.
 */
#include <gtest/gtest.h>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/TurboPorterKneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

class TurboPorterKneeboardBuilderTest : public KneeboardFixture<>
{
protected:
    void SetUp() override { TurboPorterKneeboardBuilder(files).BuildKneeboard(kneeboard); }
};

TEST_F(TurboPorterKneeboardBuilderTest, ChecklistsHoldTheirItems)
{
    struct Case {
        std::size_t section, page, index;
        const char* text;
    };
    // Digits at the start of a label, as in "2.Propeller Area" or "1 Nav Lights", belong to the
    // text and are separate from the number the item is given.
    const Case cases[] = {
        {0, 0, 0, "Doors / CLOSED"},
        {0, 0, 5, "Propeller Control Lever / OAT above +10\u00b0C - set feather"},
        {0, 0, 18, "Oil Temp / CHECK (above -40\u00b0C)"},
        {0, 1, 1, "2.Propeller Area / CLEAR"},
        {0, 5, 1, "ITT / 725\u00b0C (Max. transient 825\u00b0C for 2 seconds)"},
        {0, 8, 7, "1 Nav Lights / OFF"},
        {0, 8, 10, "Battery Master Switch / OFF"},
        {1, 2, 7, "Anti-ice Switch / OFF \u2013 if not required"},
        {1, 10, 0, "Prop control lever / FEATHER"},
    };
    for (const Case& c : cases) {
        const auto texts = todo_texts(page(c.section, c.page));
        ASSERT_LT(c.index, texts.size()) << c.text;
        EXPECT_EQ(c.text, texts[c.index]);
    }
}

TEST_F(TurboPorterKneeboardBuilderTest, RedWarningsOfTheNormalChecklistsRunTheNumberingOn)
{
    // Expects 1 to 19 in one run; a heading that reset the counters would show up as a second 1.
    std::vector<int> page1(19);
    for (int i = 0; i < 19; ++i) {
        page1[i] = i + 1;
    }
    EXPECT_EQ(page1, todo_numbers(page(0, 0)));
    EXPECT_EQ((std::vector<int>{1}), todo_numbers(page(1, 4)));
    // The outer brackets are needed because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6}), todo_numbers(page(1, 7)));

    std::vector<std::string> red;
    for (const KneeboardSection* s : kneeboard.get_sections()) {
        for (const KneeboardPage* p : s->get_pages()) {
            for (const KneeboardEntry* entry : p->get_entries()) {
                // Dark red: pure red reads at 4:1 on the paper.
                if (&entry->get_color() != &Color::darkred) {
                    // The test above compares addresses, so only entries that refer to the shared
                    // darkred object get past this point.
                    continue;
                }
                const auto title = dynamic_cast<const KneeboardTitle*>(entry);
                const auto label = dynamic_cast<const KneeboardLable*>(entry);
                // Titles are listed in full and labels by their first 12 characters, so "IF ENGINE
                // FA" stands for a longer sentence. Any other kind of entry in dark red appears as
                // "?" and fails the comparison.
                red.push_back(title ? title->get_label() : label ? label->get_label().substr(0, 12) : "?");
            }
        }
    }
    // The entries come in pairs, a heading and then the start of its text, for five warnings in
    // all.
    const std::vector<std::string> expected = {"WARNING", "DO NOT MOVE ", "CAUTION", "IF ENGINE FA",
                                               "CAUTION", "DO NOT SELEC", "WARNING", "MAKE SURE TH",
                                               "WARNING", "WITH FLAPS I"};
    EXPECT_EQ(expected, red);
}

TEST_F(TurboPorterKneeboardBuilderTest, TextsKeepTheirQuotesAndApostrophe)
{
    EXPECT_EQ("WITH FLAPS IN LANDING POSITION AND HORIZONTAL STABILIZER TRIM FULL NOSE UP, DO NOT SELECT MAX POWER "
              "BEFORE HORIZONTAL STABILIZER TRIM IS RESET TO \"0\".",
              label_texts(page(0, 6)).at(0));
    EXPECT_NE(std::string::npos, label_texts(page(1, 0)).at(2).find("aircraft\u2019s"));
    EXPECT_EQ("RadioMaster: ", label_texts(page(0, 8)).at(1));
}

} // namespace
} // namespace ZYR
