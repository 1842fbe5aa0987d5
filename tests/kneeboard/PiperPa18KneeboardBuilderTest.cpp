/*
 * Runs the PA18 builder for the four combinations of its two flags, pitch and floats, and checks
 * what each flag adds, replaces or leaves alone. The parameterised fixture builds one board for
 * each row of mVariants and compares its counts and a few marker items with that row. A separate
 * plain test pins the exact wording of the board built with pitch and without floats.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/PiperPa18KneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

// One flag combination with the results expected from it. The labels array follows the same
// section order as items.
struct Variant {
    bool pitch, floats;
    // Normal operations, emergency, references.
    unsigned items[3];
    unsigned labels[3];
    const char* first_reference;
    const char* stall_speed;
};

// gtest finds this overload through the namespace of Variant, so the two must stay together.
// Without it a failing parameter is printed as raw bytes.
void PrintTo(const Variant& v, std::ostream* out)
{
    *out << "pitch " << v.pitch << ", floats " << v.floats;
}

// Pitch adds 6 normal and 3 emergency items with or without floats: 101 to 107 and 31 to 34, or
// 109 to 115 and 31 to 34. Floats add 8 normal items. The reference values depend on floats only
// when pitch is off; both rows with pitch expect the same first item and stall speed.
const Variant mVariants[] = {
    {false, false, {101, 31, 13}, {8, 6, 2}, "Take Off Run / 200 feet**", "43 mph (37 knots) ** "},
    {true, false, {107, 34, 13}, {10, 6, 2}, "Take Off Run / 35 feet**", "30 mph (26 knots) ** "},
    {false,
     true,
     {109, 31, 12},
     {8, 6, 2},
     "Take Off Run over 50 ft obstacle / Water: 1800 feet/Ground: 1400 feet",
     "53 mph (46 knots) ** "},
    {true, true, {115, 34, 13}, {10, 6, 2}, "Take Off Run / 35 feet**", "30 mph (26 knots) ** "},
};

class PiperPa18VariantTest : public KneeboardFixture<testing::TestWithParam<Variant>>
{
protected:
    void SetUp() override
    {
        PiperPa18KneeboardBuilder(files, GetParam().pitch, GetParam().floats).BuildKneeboard(kneeboard);
    }
    bool holds(std::size_t s, const std::string& text) const
    {
        const auto texts = todo_texts(section(s));
        // Matches the whole text, so "Parking Brake / As required" is not found in a board that
        // holds only "Parking Brake/anchor / As required".
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_P(PiperPa18VariantTest, FlagsAddTheirItemsAndChooseTheReferenceSet)
{
    const Variant& v = GetParam();
    ASSERT_TRUE(has_three_sections(kneeboard, "Emergency"));
    // Page and title counts are the same for all four variants; the flags change only items and
    // labels.
    const unsigned pages[] = {10, 3, 1};
    const unsigned titles[] = {14, 8, 0};
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const Counts counts = collect(section(s)).counts;
        EXPECT_EQ(pages[s], counts.pages);
        EXPECT_EQ(titles[s], counts.titles);
        // Section 2 holds references, whose items carry no number, so the expected count is looked
        // up among the unnumbered ones there and among the numbered ones elsewhere. The line below
        // requires the opposite count to be zero.
        EXPECT_EQ(v.items[s], s == 2 ? counts.unnumbered : counts.numbered);
        EXPECT_EQ(0u, s == 2 ? counts.numbered : counts.unnumbered);
        EXPECT_EQ(v.labels[s], counts.labels);
        EXPECT_EQ(0u, counts.images + counts.tables);
    }
    const auto references = todo_texts(page(2, 0));
    EXPECT_EQ(v.first_reference, references.front());
    EXPECT_EQ(std::string("Stall Speed (power off) / ") + v.stall_speed, references.back());
    EXPECT_EQ("** Flaps extended", label_texts(page(2, 0)).at(0));

    // The flag itself is the expected answer, so one line proves the item present in some variants
    // and absent in the others.
    EXPECT_EQ(v.pitch, holds(0, "Propeller Pitch / Full Fine"));
    EXPECT_EQ(v.pitch, holds(1, "Prop / Cycle and check different positions"));
    EXPECT_EQ(v.floats, holds(0, "Parking Brake/anchor / As required"));
    EXPECT_EQ(!v.floats, holds(0, "Parking Brake / As required"));
    EXPECT_EQ(v.floats, holds(0, "Water Rudder / Retracted"));
}

// Makes one run per row, so a row added to mVariants is tested with no other change.
INSTANTIATE_TEST_SUITE_P(Variants, PiperPa18VariantTest, testing::ValuesIn(mVariants));

TEST(PiperPa18KneeboardBuilderTest, ChecklistsKeepTheirSpellings)
{
    // Works without the fixture because it needs a single fixed variant, and therefore reaches
    // pages through get_sections.
    FakeFilesAdapter files;
    Kneeboard kneeboard;
    PiperPa18KneeboardBuilder(files, true, false).BuildKneeboard(kneeboard);
    const auto pages = kneeboard.get_sections().at(0)->get_pages();

    struct Case {
        std::size_t page, index;
        const char* text;
    };
    // Texts are matched letter for letter, so any change of spelling in the builder has to be
    // repeated here. An item with no action, such as Priming, ends in the separator and its blank.
    const Case cases[] = {
        {0, 0, "Pre flight check acc. AFM, fuel drain / Completed"},
        {1, 3, "Fuel Quantity/Endurance / LH ___ RH ___ Endurance ___hrs"},
        {1, 6, "Propeller Pitch / Full Fine"},
        {1, 7, "Priming / "},
        {1, 12, "Throttle / 1000 RPM"},
        {4, 2, "Mixture Control / Set (Leaned if above 3000ft dens Alt"},
        {7, 0, "ATIS/Weather information / Recived"},
    };
    for (const Case& c : cases) {
        const auto texts = todo_texts(*pages.at(c.page));
        ASSERT_LT(c.index, texts.size()) << c.text;
        EXPECT_EQ(c.text, texts[c.index]);
    }
    const auto start = label_texts(*pages.at(1));
    ASSERT_EQ(8u, start.size());
    // Sub-steps are labels indented by blanks inside the text, six for a lettered step and three
    // for a heading such as Warm Engine.
    EXPECT_EQ("      a. Throttle: Open 1/4 inch", start[1]);
    EXPECT_EQ("      d. Mixture: Idle Cut Off", start[4]);
    EXPECT_EQ("   Warm Engine", start[5]);
    const auto runup = collect(*pages.at(3)).labels;
    ASSERT_EQ(2u, runup.size());
    EXPECT_EQ("   First Flight of the day: cycle 3 times", runup[0]->get_label());
    EXPECT_EQ(0u, runup[0]->lines());
    EXPECT_EQ("Take Off Run over 50 ft obsticle / 200 feet**",
              todo_texts(*kneeboard.get_sections().at(2)->get_pages().at(0)).at(1));
}

} // namespace
} // namespace ZYR
