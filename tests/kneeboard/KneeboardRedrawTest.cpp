// The kneeboard window drawn again on an unchanged page measures no text and draws what it drew
// before; whatever changes what the page shows is drawn on the very next frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "FakeSimAdapter.h"
#include "PackageFiles.h"
#include "economy/KneeboardMenuAction.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTodo.h"

using namespace ZYR;

namespace {

class KneeboardRedrawTest : public ZYRTest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        sim.set_graphics_adapter(graphics.get());
        sim.set_files_adapter(&files);
        build("Fuel selector");
    }
    void release() override { action.reset(); }

    // The book as an aircraft builds it: the first page opens with a wrapped note.
    void build(const char* first_item)
    {
        KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);
        kneeboard.add_section("Emergency", Color::paperwhite);
        KneeboardPage* first = normal->add_page();
        first->add_lable("A note at the top of the page that wraps onto a second line of the kneeboard page, "
                         "and a third",
                         Color::black, 1);
        first_todo = first->add_todo(first_item, "BOTH", Color::black, true, 0);
        first->add_todo("Mixture", "RICH", Color::black, true, 1);
        first->add_title("Before take-off", Color::black, true);
        normal->add_page()->add_title("Cruise", Color::black, true);
    }
    KneeboardPage& shown_page() const { return *kneeboard.get_current_section()->get_current_page(); }
    bool drawn(const std::string& text) const { return !graphics->starting("string '" + text + "'").empty(); }

    // Frames until the page is only drawn (a page opening with a note lays out once more
    // after its own end), then one more: it measures nothing and draws the same.
    void expect_steady()
    {
        frame();
        frame();
        const std::vector<std::string> before = graphics->calls;
        graphics->measures = 0;
        frame();
        EXPECT_EQ(graphics->measures, 0);
        EXPECT_EQ(graphics->calls, before);
    }

    FakeSimAdapter sim;
    ZYRTest::PackageFiles files{std::string(ZYR_SOURCE_DIR) + "/data"};
    Kneeboard kneeboard;
    KneeboardTodo* first_todo = nullptr;
    std::unique_ptr<KneeboardMenuAction> action;
};

TEST_F(KneeboardRedrawTest, AnUnchangedPageMeasuresNothingAndEveryChangeShowsAtOnce)
{
    action = std::make_unique<KneeboardMenuAction>(kneeboard, sim);
    ASSERT_EQ(sim.fire(CommandId::kneeboard_toggle, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    frame();
    ASSERT_TRUE(drawn("Fuel selector"));
    ASSERT_TRUE(drawn("1. "));
    expect_steady();

    struct Change {
        const char* name;
        std::function<void()> make;
        const char* shown;
        const char* gone;
    };
    const std::vector<Change> changes = {
        {"an item that loses its number", [this] { first_todo->set_has_number(false); }, "Fuel selector", "1. "},
        {"an entry added to the shown page",
         [this] { shown_page().add_todo("Fuel pump", "ON", Color::black, true, 0); }, "Fuel pump", nullptr},
        // Built again, the new pages and entries may well take the old ones' addresses.
        {"the book built again",
         [this] {
             kneeboard.clear();
             build("Fuel valve");
         },
         "Fuel valve", "Fuel selector"},
        {"a turned page", [this] { kneeboard.get_current_section()->go_forward(); }, "Cruise", "Fuel valve"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        frame();
        EXPECT_TRUE(drawn(change.shown));
        if (change.gone != nullptr) {
            EXPECT_FALSE(drawn(change.gone));
        }
        expect_steady();
    }
}

} // namespace
