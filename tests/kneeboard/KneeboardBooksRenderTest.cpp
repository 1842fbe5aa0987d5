// Every book as a pilot sees it: the first page of each section and the page
// with the widest table, drawn by the kneeboard window on the stand-in host.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../host/ReferenceImage.h"
#include "../ui/UiFixture.h"
#include "DrawnText.h"
#include "FakeSimAdapter.h"
#include "PackageFiles.h"
#include "TempDir.h"
#include "host/ISound.h"
#include "host/ISoundAdapter.h"
#include "kneeboard/Arrow3KneeboardBuilder.h"
#include "kneeboard/BaronB58KneeboardBuilder.h"
#include "kneeboard/BeaverKneeboardBuilder.h"
#include "kneeboard/BonanzaF33ABKneeboardBuilder.h"
#include "kneeboard/BonanzaV35BKneeboardBuilder.h"
#include "kneeboard/Cessna172SPKneeboardBuilder.h"
#include "kneeboard/CessnaC210KneeboardBuilder.h"
#include "kneeboard/DR400KneeboardBuilder.h"
#include "kneeboard/KodiakKneeboardBuilder.h"
#include "kneeboard/PC12KneeboardBuilder.h"
#include "kneeboard/PiperPa18KneeboardBuilder.h"
#include "kneeboard/SF260KneeboardBuilder.h"
#include "kneeboard/TurboArrowKneeboardBuilder.h"
#include "kneeboard/TurboPorterKneeboardBuilder.h"
#include "ui/Kneeboard.h"
#include "economy/KneeboardMenuAction.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardWindow.h"
#include "ui/IKneeboardEntryVisitor.h"

using namespace ZYR;

namespace {

class NoSounds : public ISoundAdapter
{
public:
    ISound* new_sound(const char*, EqualizerType) override { return nullptr; }
    ISound* cache_sound(const char*, EqualizerType) override { return nullptr; }
    IEqualizer* get_equalizer(EqualizerType) override { return nullptr; }
};

// Joins a name, used for test names and picture files, to a function that fills a given kneeboard.
struct Book {
    const char* name;
    std::function<void(const ISimFilesAdapter&, Kneeboard&)> build;
};

// The builder is a temporary that lives only for the one BuildKneeboard call, so the kneeboard
// must not depend on it afterwards.
template <typename Builder>
Book book(const char* name)
{
    return {name,
            [](const ISimFilesAdapter& files, Kneeboard& kneeboard) { Builder(files).BuildKneeboard(kneeboard); }};
}
// The books that need no image folder.
template <typename Builder>
Book plain_book(const char* name)
{
    return {name, [](const ISimFilesAdapter&, Kneeboard& kneeboard) { Builder().BuildKneeboard(kneeboard); }};
}

// Built on the first call and shared from then on. The test parameter is an index into this list,
// so a book added here gets its own test; its name must be unique and hold only letters, digits
// and underscores to serve as a test name.
const std::vector<Book>& books()
{
    static const std::vector<Book> mBooks = {
        plain_book<Cessna172SPKneeboardBuilder>("c172sp"),
        book<Arrow3KneeboardBuilder>("arrow3"),
        book<TurboArrowKneeboardBuilder>("turbo_arrow"),
        plain_book<BaronB58KneeboardBuilder>("baron"),
        book<SF260KneeboardBuilder>("sf260"),
        book<BonanzaF33ABKneeboardBuilder>("bonanza_f33a"),
        book<BonanzaV35BKneeboardBuilder>("bonanza_v35b"),
        plain_book<CessnaC210KneeboardBuilder>("centurion"),
        book<PC12KneeboardBuilder>("pc12"),
        book<BeaverKneeboardBuilder>("beaver"),
        {"super_cub",
         [](const ISimFilesAdapter& files, Kneeboard& kneeboard) {
             // With every option, so that each of its sections is there.
             PiperPa18KneeboardBuilder(files, true, true).BuildKneeboard(kneeboard);
         }},
        book<KodiakKneeboardBuilder>("kodiak"),
        book<TurboPorterKneeboardBuilder>("turbo_porter"),
        book<DR400KneeboardBuilder>("dr400"),
    };
    return mBooks;
}

// The page of the section whose table has the most columns; none without tables.
struct Place {
    std::size_t section = 0;
    std::size_t page = 0;
    // Zero means that no table was found, and section and page then carry no meaning.
    unsigned columns = 0;
};

// Keeps the largest column count among the tables it visits and ignores the other entries.
class TableFinder : public IKneeboardEntryVisitor
{
public:
    void visit(const KneeboardTitle&) override {}
    void visit(const KneeboardTodo&) override {}
    void visit(const KneeboardLable&) override {}
    void visit(const KneeboardImage&) override {}
    void visit(const KneeboardTable& table) override { columns = std::max(columns, table.get_cols_number()); }
    unsigned columns = 0;
};

Place widest_table(const Kneeboard& kneeboard)
{
    Place best;
    const auto sections = kneeboard.get_sections();
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const auto pages = sections[s]->get_pages();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // A new finder for each page, so that a wide table on an earlier page does not count
            // for this one.
            TableFinder finder;
            pages[p]->accept(finder);
            // Strictly greater, so the first of several equally wide tables wins: with 6, 9 and 9
            // columns the second place is kept.
            if (finder.columns > best.columns)
                best = {s, p, finder.columns};
        }
    }
    return best;
}

class KneeboardBooksRenderTest : public ZYRTest::UiTest, public ::testing::WithParamInterface<std::size_t>
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        sim.set_graphics_adapter(graphics.get());
        sim.set_files_adapter(&files);
        sim.set_sound_adapter(&sounds);
    }
    // The action was built on the kneeboard by reference, so it goes first.
    void release() override
    {
        action.reset();
        kneeboard.reset();
    }
    // Builds the book into a new kneeboard and opens its window through the toggle command, as the
    // menu action listens for it. The window returned belongs to the action and is valid only
    // until the next open or release.
    const UI::KneeboardWindow& open(const Book& b)
    {
        // Drops the old action before the kneeboard it refers to is replaced.
        action.reset();
        kneeboard = std::make_unique<Kneeboard>();
        b.build(files, *kneeboard);
        action = std::make_unique<KneeboardMenuAction>(*kneeboard, sim);
        sim.fire(CommandId::kneeboard_toggle, ISimAdapter::COMMAND_BEGIN);
        return *action->get_window();
    }
    // Shows a page and checks that no text lies over another or leaves the paper.
    void check(const UI::KneeboardWindow& window, const std::string& name, std::size_t section, std::size_t page)
    {
        SCOPED_TRACE(name);
        kneeboard->select_section(static_cast<unsigned>(section));
        KneeboardSection& shown = *kneeboard->get_current_section();
        // Goes back to the first page before counting forward, so the page reached does not depend
        // on which one the section showed before. Page 2 is then two steps forward, the third
        // page.
        while (shown.can_go_backward())
            shown.go_backward();
        for (std::size_t p = 0; p < page; ++p)
            shown.go_forward();
        frame();
        // Compared with an empty list rather than by size, so a failure prints the texts that
        // overlap.
        EXPECT_EQ(ZYRTest::overlapping_texts(graphics->calls), std::vector<std::string>{});
        const int l = window.get_x();
        // The paper is 450 wide and 630 high, measured from the window's left and top, with y
        // growing upwards. A window at x 100 and y 700 allows text from 100 to 550 across and no
        // lower than 70; the top edge is not checked.
        const int bottom = window.get_y() - 630;
        for (const auto& box : ZYRTest::drawn_texts(graphics->calls)) {
            EXPECT_GE(box.left, l) << box.text;
            EXPECT_LE(box.right, l + 450) << box.text;
            EXPECT_GE(box.bottom, bottom) << box.text;
        }
        const std::string shot = dir.path() + "/" + name + ".png";
        // A failure here leaves only this helper, so the picture comparison is skipped but the
        // test goes on with its next page.
        ASSERT_TRUE(host().save_window_png(host().find_window(window.text()), shot));
        ZYRTest::expect_like_reference(shot, "kneeboard/" + name);
    }

    ZYRTest::TempDir dir;
    FakeSimAdapter sim;
    ZYRTest::PackageFiles files{std::string(ZYR_SOURCE_DIR) + "/data"};
    NoSounds sounds;
    std::unique_ptr<Kneeboard> kneeboard;
    // Declared after the kneeboard and so destroyed before it, which the reference held by the
    // action requires.
    std::unique_ptr<KneeboardMenuAction> action;
};

// One book a test, so that the books are drawn side by side.
TEST_P(KneeboardBooksRenderTest, FirstPagesAndWidestTablesReadCleanlyAndMatchTheirReferences)
{
    const Book& b = books()[GetParam()];
    const UI::KneeboardWindow& window = open(b);
    const std::size_t sections = kneeboard->get_sections().size();
    // Names count sections from one while the index starts at zero: the first section of dr400 is
    // compared with the reference kneeboard/dr400_1.
    for (std::size_t s = 0; s < sections; ++s)
        check(window, std::string(b.name) + "_" + std::to_string(s + 1), s, 0);
    const Place table = widest_table(*kneeboard);
    // A widest table on a first page was already drawn by the loop above, so only one on a later
    // page gets a picture of its own.
    if (table.columns > 0 && table.page > 0)
        check(window, std::string(b.name) + "_table", table.section, table.page);
}

// The range ends before books().size(), so each index from zero is a valid book.
INSTANTIATE_TEST_SUITE_P(Books, KneeboardBooksRenderTest, ::testing::Range<std::size_t>(0, books().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(books()[info.param].name);
                         });

} // namespace
