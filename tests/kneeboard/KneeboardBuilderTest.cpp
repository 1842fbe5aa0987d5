/*
 * Runs the aircraft builders against tables of expected results, with one parametrised test for
 * each row. A row holds a factory for its builder; the test builds into the fixture's kneeboard
 * and reads the sections back through the collecting helpers. One group checks entry counts,
 * colours, label lines and repeated builds of whole books, another the borders and spans of table
 * headers, and a third the chart images that close some reference sections. The tables are linked
 * by more than their type: the names in the line and colour table must match those of the builder
 * cases.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "FakeFilesAdapter.h"
#include "KneeboardBuilderTestSupport.h"
#include "kneeboard/Arrow3KneeboardBuilder.h"
#include "kneeboard/BaronB58KneeboardBuilder.h"
#include "kneeboard/BonanzaF33ABKneeboardBuilder.h"
#include "kneeboard/BonanzaV35BKneeboardBuilder.h"
#include "kneeboard/Cessna172SPKneeboardBuilder.h"
#include "kneeboard/BeaverKneeboardBuilder.h"
#include "kneeboard/CessnaC210KneeboardBuilder.h"
#include "kneeboard/DR400KneeboardBuilder.h"
#include "kneeboard/KodiakKneeboardBuilder.h"
#include "kneeboard/PC12KneeboardBuilder.h"
#include "kneeboard/SF260KneeboardBuilder.h"
#include "kneeboard/PiperPa18KneeboardBuilder.h"
#include "kneeboard/TurboArrowKneeboardBuilder.h"
#include "kneeboard/TurboPorterKneeboardBuilder.h"

namespace ZYR {
namespace {

using namespace KneeboardTest;

// One builder, or one variant of it, with the contents expected of its book.
struct BuilderCase {
    // Serves as the test name and as the key into mLinesAndWarnings.
    const char* name;
    // Takes the files adapter even for builders that need none, so that the tests can make every
    // case in the same way.
    std::function<std::unique_ptr<KneeboardBuilder>(const ISimFilesAdapter&)> make;
    const char* emergency_label;
    // Normal operations, emergency, references.
    SectionShape sections[3];
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const BuilderCase& c, std::ostream* out)
{
    *out << c.name;
}

// Pages, titles (of them running on), numbered and unnumbered todos, labels, images, tables (and their rows).
SectionShape shape(unsigned pages, unsigned titles, unsigned running, unsigned numbered, unsigned unnumbered,
                   unsigned labels, unsigned images, unsigned tables, unsigned rows)
{
    // The running titles are part of the title count, not added to it: 20 titles with 4 running
    // means that 16 reset the numbering.
    SectionShape s;
    s.counts.pages = pages;
    s.counts.titles = titles;
    s.counts.numbered = numbered;
    s.counts.unnumbered = unnumbered;
    s.counts.labels = labels;
    s.counts.images = images;
    s.counts.tables = tables;
    s.running_titles = running;
    s.table_rows = rows;
    return s;
}

// Fits the make field for builders constructed from the files adapter; the result is handed on as
// the base type.
template <typename T>
std::unique_ptr<KneeboardBuilder> with_files(const ISimFilesAdapter& files)
{
    return std::make_unique<T>(files);
}

// Drops the adapter so that builders with a default constructor fit the same make field.
template <typename T>
std::unique_ptr<KneeboardBuilder> without_files(const ISimFilesAdapter&)
{
    return std::make_unique<T>();
}

const BuilderCase mCases[] = {
    {"Beaver",
     with_files<BeaverKneeboardBuilder>,
     "Emergency",
     {shape(10, 20, 4, 110, 0, 17, 0, 0, 0), shape(4, 4, 0, 33, 0, 7, 0, 0, 0), shape(3, 3, 0, 0, 0, 4, 1, 3, 49)}},
    {"Cessna172SP",
     without_files<Cessna172SPKneeboardBuilder>,
     "Emergency Procedures",
     {shape(5, 9, 0, 72, 0, 4, 0, 0, 0), shape(6, 9, 0, 59, 8, 5, 0, 0, 0), shape(5, 5, 0, 0, 0, 21, 0, 5, 110)}},
    {"Arrow3",
     with_files<Arrow3KneeboardBuilder>,
     "Emergency",
     {shape(10, 11, 0, 95, 0, 0, 0, 0, 0), shape(7, 8, 0, 43, 0, 1, 0, 0, 0), shape(26, 26, 0, 0, 11, 2, 23, 2, 43)}},
    {"BaronB58",
     without_files<BaronB58KneeboardBuilder>,
     "Emergency Procedures",
     {shape(10, 19, 4, 100, 6, 10, 0, 2, 18), shape(5, 12, 0, 49, 0, 17, 0, 0, 0),
      shape(9, 9, 0, 0, 12, 0, 0, 8, 264)}},
    {"BonanzaF33A",
     with_files<BonanzaF33ABKneeboardBuilder>,
     "Emergency",
     {shape(7, 20, 7, 89, 0, 13, 0, 0, 0), shape(6, 14, 0, 50, 3, 16, 0, 0, 0),
      shape(16, 13, 0, 0, 14, 48, 5, 12, 264)}},
    {"BonanzaV35B",
     with_files<BonanzaV35BKneeboardBuilder>,
     "Emergency",
     {shape(7, 20, 7, 87, 0, 13, 0, 0, 0), shape(6, 14, 0, 50, 3, 16, 0, 0, 0),
      shape(16, 13, 0, 0, 14, 48, 5, 12, 264)}},
    {"SF260Civil",
     with_files<SF260KneeboardBuilder>,
     "Emergency Procedures",
     {shape(7, 12, 0, 106, 0, 0, 0, 0, 0), shape(5, 6, 0, 44, 1, 10, 0, 0, 0), shape(9, 10, 0, 0, 14, 18, 1, 7, 63)}},
    {"SF260BAF",
     [](const ISimFilesAdapter& files) {
         auto builder = std::make_unique<SF260KneeboardBuilder>(files);
         builder->set_is_baf(true);
         return std::unique_ptr<KneeboardBuilder>(std::move(builder));
     },
     "Emergency Procedures",
     {shape(7, 12, 0, 113, 0, 0, 0, 0, 0), shape(5, 6, 0, 44, 1, 10, 0, 0, 0), shape(9, 10, 0, 0, 14, 18, 1, 7, 63)}},
    {"TurboArrow",
     with_files<TurboArrowKneeboardBuilder>,
     "Emergency",
     {shape(22, 28, 0, 220, 2, 12, 0, 1, 25), shape(6, 6, 0, 46, 0, 27, 0, 0, 0), shape(17, 17, 0, 0, 8, 0, 16, 0, 0)}},
    {"Centurion",
     [](const ISimFilesAdapter&) { return std::make_unique<CessnaC210KneeboardBuilder>(); },
     "Emergency",
     {shape(11, 25, 9, 124, 0, 9, 0, 0, 0), shape(4, 6, 0, 41, 0, 0, 0, 0, 0),
      shape(15, 15, 0, 0, 12, 25, 0, 14, 341)}},
    {"DR400",
     with_files<DR400KneeboardBuilder>,
     "Emergency Procedures",
     {shape(9, 15, 0, 104, 0, 2, 0, 0, 0), shape(3, 4, 0, 30, 0, 1, 0, 0, 0), shape(6, 0, 0, 0, 0, 0, 6, 0, 0)}},
    {"Kodiak",
     with_files<KodiakKneeboardBuilder>,
     "Emergency",
     {shape(14, 21, 4, 204, 0, 9, 0, 0, 0), shape(20, 27, 2, 258, 11, 22, 0, 0, 0),
      shape(41, 0, 0, 0, 0, 0, 41, 0, 0)}},
    {"PC12",
     with_files<PC12KneeboardBuilder>,
     "Emergency",
     {shape(10, 17, 1, 122, 0, 1, 0, 0, 0), shape(7, 12, 1, 41, 0, 18, 0, 0, 0), shape(11, 1, 0, 0, 12, 6, 10, 0, 0)}},
    {"SuperCub",
     [](const ISimFilesAdapter& files) { return std::make_unique<PiperPa18KneeboardBuilder>(files, true, true); },
     "Emergency",
     {shape(10, 14, 0, 115, 0, 10, 0, 0, 0), shape(3, 8, 0, 34, 0, 6, 0, 0, 0), shape(1, 0, 0, 0, 13, 2, 0, 0, 0)}},
    {"TurboPorter",
     with_files<TurboPorterKneeboardBuilder>,
     "Emergency",
     {shape(9, 19, 5, 108, 0, 20, 0, 0, 0), shape(11, 20, 0, 86, 0, 24, 0, 0, 0), shape(21, 0, 0, 0, 0, 0, 21, 0, 0)}},
};

// A kneeboard to build, per case of a table that names its cases.
template <typename Case>
class BuiltKneeboardTest : public testing::TestWithParam<Case>
{
protected:
    FakeFilesAdapter files;
    // New for each test, so it holds only the sections that the test itself has built.
    Kneeboard kneeboard;
};

// Works for any case type with a name field. GoogleTest needs these names to be unique within a
// suite and made of letters, digits and underscores.
template <typename Case>
std::string case_name(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

using KneeboardBuilderTest = BuiltKneeboardTest<BuilderCase>;

TEST_P(KneeboardBuilderTest, FillsTheThreeSectionsWithTheirEntries)
{
    // The builder is gone at the end of this statement, so the checks below read only what the
    // kneeboard keeps without it.
    GetParam().make(files)->BuildKneeboard(kneeboard);

    // Ends the test on a wrong section layout, before the loop indexes three sections.
    ASSERT_TRUE(has_three_sections(kneeboard, GetParam().emergency_label));
    const auto sections = kneeboard.get_sections();
    for (std::size_t i = 0; i < 3; ++i) {
        // Compares all the counts at once; a mismatch prints both shapes and the label of the
        // section.
        EXPECT_EQ(GetParam().sections[i], shape_of(*sections[i])) << sections[i]->get_label();
    }
}

TEST_P(KneeboardBuilderTest, EntriesKeepOnlyPaletteColours)
{
    GetParam().make(files)->BuildKneeboard(kneeboard);

    for (const KneeboardSection* section : kneeboard.get_sections()) {
        for (const KneeboardPage* page : section->get_pages()) {
            for (const KneeboardEntry* entry : page->get_entries()) {
                // Compares addresses, not colour values: an entry must refer to one of the shared
                // Color constants, and a copy with the same components would fail.
                const Color* colour = &entry->get_color();
                EXPECT_TRUE(colour == &Color::black || colour == &Color::darkred || colour == &Color::red);
            }
        }
    }
}

// Building does not clear the kneeboard, so two builds leave six sections, with section i repeated
// at i + 3.
TEST_P(KneeboardBuilderTest, ASecondBuildAppendsASecondBook)
{
    // One builder does both builds, so anything it carried over from the first would show as a
    // difference in the second.
    const auto builder = GetParam().make(files);
    builder->BuildKneeboard(kneeboard);
    builder->BuildKneeboard(kneeboard);

    const auto sections = kneeboard.get_sections();
    // Guards the access at i + 3 below.
    ASSERT_EQ(6u, sections.size());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sections[i]->get_label(), sections[i + 3]->get_label());
        EXPECT_EQ(shape_of(*sections[i]), shape_of(*sections[i + 3]));
    }
}

// The text lines the labels of each section take, as their counts add up (normal operations, emergency,
// references), and how many entries are dark red and red.
struct LinesAndWarnings {
    // Must equal the name of a BuilderCase exactly, as the rows are found by text and not by
    // position.
    const char* name;
    unsigned lines[3];
    unsigned darkred, red;
};

// Lines and labels are separate counts. The normal operations of Beaver have 17 labels but 21
// lines, so some labels take more than one; the emergency section of Arrow3 has one label and 0
// lines, so a label may also add nothing.
const LinesAndWarnings mLinesAndWarnings[] = {
    {"Beaver", {21, 7, 4}, 0, 0},      {"Cessna172SP", {4, 0, 23}, 0, 0},   {"Arrow3", {0, 0, 0}, 0, 0},
    {"BaronB58", {26, 15, 0}, 10, 0},  {"BonanzaF33A", {20, 28, 0}, 10, 0}, {"BonanzaV35B", {20, 28, 0}, 10, 0},
    {"SF260Civil", {0, 17, 32}, 0, 0}, {"SF260BAF", {0, 17, 32}, 0, 0},     {"TurboArrow", {31, 32, 0}, 0, 0},
    {"Centurion", {27, 0, 37}, 2, 0},  {"DR400", {2, 1, 0}, 0, 0},          {"Kodiak", {0, 3, 0}, 0, 0},
    {"PC12", {3, 15, 0}, 1, 0},        {"SuperCub", {8, 4, 3}, 0, 0},       {"TurboPorter", {26, 32, 0}, 10, 0},
};

TEST_P(KneeboardBuilderTest, LabelsTakeTheirLinesAndWarningsTheirColours)
{
    GetParam().make(files)->BuildKneeboard(kneeboard);

    // Stays null when no row has the name of this case, and the assertion after the loop then ends
    // the test before it is used.
    const LinesAndWarnings* expected = nullptr;
    for (const LinesAndWarnings& l : mLinesAndWarnings) {
        if (std::string(l.name) == GetParam().name) {
            expected = &l;
        }
    }
    ASSERT_NE(expected, nullptr);
    const auto sections = kneeboard.get_sections();
    ASSERT_EQ(3u, sections.size());
    unsigned darkred = 0, red = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        unsigned lines = 0;
        for (const KneeboardPage* page : sections[i]->get_pages()) {
            for (const KneeboardLable* label : collect(*page).labels) {
                lines += label->lines();
            }
            for (const KneeboardEntry* entry : page->get_entries()) {
                // A comparison adds 1 or 0. Entries of every kind count here, not only labels, and
                // over the whole book, while the lines are kept apart by section.
                darkred += &entry->get_color() == &Color::darkred;
                red += &entry->get_color() == &Color::red;
            }
        }
        EXPECT_EQ(expected->lines[i], lines) << sections[i]->get_label();
    }
    EXPECT_EQ(expected->darkred, darkred);
    EXPECT_EQ(expected->red, red);
}

// Runs each test of the suite once for each row of mCases.
INSTANTIATE_TEST_SUITE_P(Builders, KneeboardBuilderTest, testing::ValuesIn(mCases), case_name<BuilderCase>);

// The header rows of a table, a cell as its sides (g: a light grey bottom line), its spans and any padding.
std::vector<std::string> header_of(const KneeboardTable& table, std::size_t rows)
{
    std::vector<std::string> out;
    // Stops at the end of a shorter table; the result then has fewer lines than expected and the
    // comparison fails without reading past the rows.
    for (std::size_t r = 0; r < rows && r < table.get_rows().size(); ++r) {
        // A cell with right, light grey bottom and left sides, one column wide and two rows high,
        // gives "RBgL1x2"; one with right and left sides, a single row and a top padding of 12
        // gives "RL1x1p12". A row without cells gives an empty line.
        std::string line;
        for (const KneeboardTableCell* c : table.get_rows()[r]->get_cells()) {
            line += line.empty() ? "" : " ";
            line += c->draw_top_border() ? "T" : "";
            line += c->draw_right_border() ? "R" : "";
            line += c->draw_bottom_border() ? "B" : "";
            // Looks at the colour value alone, so the mark stands for any bottom colour other than
            // black.
            line += c->get_bottom_border_color().equals(Color::black) ? "" : "g";
            line += c->draw_left_border() ? "L" : "";
            line += std::to_string(c->get_colspan()) + "x" + std::to_string(c->get_rowspan());
            line += c->get_top_padding() != 0 ? "p" + std::to_string(c->get_top_padding()) : "";
        }
        out.push_back(line);
    }
    return out;
}

// One page that holds a single table, with the header expected of it in the notation of header_of.
struct HeaderCase {
    const char* name;
    std::function<std::unique_ptr<KneeboardBuilder>(const ISimFilesAdapter&)> make;
    std::size_t section, page;
    // Its length also sets how many rows are read, so the rows below the header are left
    // unchecked.
    std::vector<std::string> rows;
};

void PrintTo(const HeaderCase& c, std::ostream* out)
{
    *out << c.name;
}

// Three cells with all four sides. Defined above mHeaderCases because that table uses it while it
// is being initialised, and globals of one source file are initialised in order.
const std::string mFramed1x2 = "TRBL1x2 TRBL1x2 TRBL1x2";

// Stacked cells can share one frame: in Arrow3BestPower the first column runs TRL, RL, RL, RBL, so
// only the top cell draws the upper line and only the fourth the lower one. The spans of a row add
// up to the table width there: 1 + 4 x 2 = 9 columns in the first row and 7 x 1 + 2 = 9 in the
// last.
const HeaderCase mHeaderCases[] = {
    {"Cessna172SPDistance",
     without_files<Cessna172SPKneeboardBuilder>,
     2,
     0,
     {"TRL1x2 " + mFramed1x2 + " TRBL1x2 TRBL1x2", "RL1x1p12 RBgL1x1 RBgL1x1 RBgL1x1 RBgL1x1 RBgL1x1",
      "RBL1x1p12 RBL1x1 RBL1x1 RBL1x1 RBL1x1 RBL1x1"}},
    {"Cessna172SPCruise",
     without_files<Cessna172SPKneeboardBuilder>,
     2,
     2,
     {"TRBL2x2 TRBL3x2 TRBL3x2 TRBL3x2", "TRBL1x2 TRBL1x2 " + mFramed1x2 + " " + mFramed1x2 + " " + mFramed1x2}},
    {"Arrow3BestPower",
     with_files<Arrow3KneeboardBuilder>,
     2,
     7,
     {"TRL1x1 TRL2x1 TRL2x1 TRL2x1 TRL2x1", "RL1x1 RL2x1 RL2x1 RL2x1 RL2x1", "RL1x1 RL2x1 RL2x1 RL2x1 RL2x1",
      "RBL1x1 RBL2x1 RBL2x1 RBL2x1 RBL2x1", "RBL1x1 RBL1x1 RBL1x1 RBL1x1 RBL1x1 RBL1x1 RBL1x1 RBL2x1"}},
    {"Arrow3BestEconomy",
     with_files<Arrow3KneeboardBuilder>,
     2,
     8,
     {"TRL1x1 TRL2x1 TRL2x1 TRL2x1", "RL1x1 RL2x1 RL2x1 RL2x1", "RL1x1 RL2x1 RL2x1 RL2x1",
      "RBL1x1 RBL2x1 RBL2x1 RBL2x1", "RBL1x1 RBL1x1 RBL1x1 RBL1x1 RBL1x1 RBL1x1 RBL1x1"}},
    {"TurboArrowPriming", with_files<TurboArrowKneeboardBuilder>, 0, 2, {"TRBL1x1 TRBL2x1", "TRBL1x1 TRBL1x1 TRBL1x1"}},
    {"BaronB58Climb",
     without_files<BaronB58KneeboardBuilder>,
     0,
     5,
     {"TRL4x1", "RBL4x1", "TRL1x1 TRL1x1 TRL1x1 TRL1x1", "RBL1x1 RBL1x1 RBL1x1 RBL1x1"}},
    {"BaronB58Cruise",
     without_files<BaronB58KneeboardBuilder>,
     2,
     1,
     {"TRL1x1 TRL2x1 TRL1x1 TRL2x1 TRL2x1", "RBL1x1 RBL2x1 RBL1x1 RBL2x1 RBL2x1",
      "TRBL1x1 TRBL1x1 TRBL1x1 TRBL1x1 TRBL1x1 TRBL1x1 TRBL1x1 TRBL1x1", "TRBL8x1"}},
    {"SF260Takeoff",
     with_files<SF260KneeboardBuilder>,
     2,
     2,
     {"TRL1x2 " + mFramed1x2, "RL1x1p12 RBgL1x1 RBgL1x1 RBgL1x1", "RBL1x1p12 RBL1x1 RBL1x1 RBL1x1"}},
    {"SF260Cruise",
     with_files<SF260KneeboardBuilder>,
     2,
     3,
     {"", "TRBL1x2 TRBL1x2 " + mFramed1x2, "RBgL1x2 RBgL1x2 RBgL1x2 RBgL1x2 RBgL1x2"}},
    {"SF260Landing",
     with_files<SF260KneeboardBuilder>,
     2,
     8,
     {"TRBL1x2 " + mFramed1x2, "RBgL1x2 RBgL1x2 RBgL1x2 RBgL1x2"}},
    {"BonanzaF33ACruise",
     with_files<BonanzaF33ABKneeboardBuilder>,
     2,
     4,
     {"TRBL1x2 TRBL8x2", "TRBL1x2 TRBL2x2 TRBL1x2 TRBL1x2 TRBL2x2 TRBL1x2 TRBL1x2",
      "TRBL1x2 TRBL1x2 TRBL1x2 TRBL1x2 TRBL1x2 TRBL1x2 TRBL1x2 TRBL1x2 TRBL1x2"}},
};

using KneeboardTableHeaderTest = BuiltKneeboardTest<HeaderCase>;

TEST_P(KneeboardTableHeaderTest, HeaderCellsDrawTheirSidesAndSpans)
{
    const HeaderCase& c = GetParam();
    c.make(files)->BuildKneeboard(kneeboard);
    // A section or page that does not exist makes at() throw, which fails the test instead of
    // reading past the end.
    const KneeboardPage& page = *kneeboard.get_sections().at(c.section)->get_pages().at(c.page);
    const auto tables = collect(page).tables;
    // Makes sure that tables[0] is the only table the page could mean.
    ASSERT_EQ(1u, tables.size());
    EXPECT_EQ(c.rows, header_of(*tables[0], c.rows.size()));
}

INSTANTIATE_TEST_SUITE_P(Builders, KneeboardTableHeaderTest, testing::ValuesIn(mHeaderCases), case_name<HeaderCase>);

// Builders whose references end in numbered chart pages, one image alone on each.
struct ChartCase {
    const char* name;
    std::function<std::unique_ptr<KneeboardBuilder>(const ISimFilesAdapter&)> make;
    // A printf pattern that takes one int, the image number.
    const char* pattern;
    // Both ends are included.
    int first, last;
    float height_perc;
};

// Prints the case by its name in failure messages, as for the other case types.
void PrintTo(const ChartCase& c, std::ostream* out)
{
    *out << c.name;
}

// The ranges agree with the image counts in mCases: 62 to 67 gives the 6 images of DR400, 1 to 10
// the 10 of PC12 and 50 to 70 the 21 of TurboPorter. A page added to a book has to be entered in
// both tables.
const ChartCase mChartCases[] = {
    {"DR400", with_files<DR400KneeboardBuilder>, "kneeboard/%d.png", 62, 67, 1.0f},
    {"PC12", with_files<PC12KneeboardBuilder>, "kneeboard/%d.png", 1, 10, 0.82f},
    {"TurboPorter", with_files<TurboPorterKneeboardBuilder>, "kneeboard/%d.png", 50, 70, 1.0f},
};

using KneeboardChartPagesTest = BuiltKneeboardTest<ChartCase>;

TEST_P(KneeboardChartPagesTest, ChartPagesShowTheNumberedImagesZoomableIntoThemselves)
{
    const ChartCase& c = GetParam();
    c.make(files)->BuildKneeboard(kneeboard);

    const auto pages = kneeboard.get_sections().at(2)->get_pages();
    // The added 1 counts the last image too: 67 - 62 + 1 = 6.
    const std::size_t charts = static_cast<std::size_t>(c.last - c.first + 1);
    // Without this the unsigned subtraction below would wrap round to a huge page index for a
    // section that is too short.
    ASSERT_LE(charts, pages.size());
    // Charts are counted from the end, since other pages may come first: PC12 has 11 reference
    // pages and 10 charts, so they start at index 1.
    const std::size_t first_page = pages.size() - charts;
    for (std::size_t i = 0; i < charts; ++i) {
        const KneeboardPage& page = *pages[first_page + i];
        // Together with the single image asserted below, this proves that nothing else shares the
        // page.
        ASSERT_EQ(1u, page.get_entries().size());
        const auto images = collect(page).images;
        ASSERT_EQ(1u, images.size());
        char name[64];
        // For DR400 the first page gives "kneeboard/62.png" and the sixth "kneeboard/67.png", so
        // the images must follow the order of the pages.
        std::snprintf(name, sizeof name, c.pattern, c.first + static_cast<int>(i));
        const std::string path = files.image(name);
        EXPECT_EQ(path, images[0]->get_path());
        // The zoomed view uses the very same file as the page.
        EXPECT_EQ(path, images[0]->get_zoom_path());
        EXPECT_TRUE(images[0]->is_zoom_enabled());
        EXPECT_EQ(1.0f, images[0]->get_width_perc());
        EXPECT_FLOAT_EQ(c.height_perc, images[0]->get_height_perc());
    }
}

INSTANTIATE_TEST_SUITE_P(Builders, KneeboardChartPagesTest, testing::ValuesIn(mChartCases), case_name<ChartCase>);

} // namespace
} // namespace ZYR
