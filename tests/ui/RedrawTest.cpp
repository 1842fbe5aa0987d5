// A window drawn again unchanged draws what it drew before without measuring any text; a
// change to one of its inputs still shows on the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "host/Color.h"
#include "ui/Image.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardPageControl.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableCell.h"
#include "ui/KneeboardTableRow.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/MessageWindow.h"
#include "ui/Progress.h"
#include "ui/TextBox.h"
#include "ui/Window.h"

using namespace ZYR;

namespace {

// Each test builds a window into these members, draws it through draw_twice() or frame(), and
// compares the recorded calls and the number of text measurements.
class RedrawTest : public ZYRTest::UiTest
{
protected:
    // The window goes before the page because its page control works on *page itself: an item
    // added to the page later shows in the window. Plain member destruction would run the other
    // way, page first, so this order has to be applied before the fixture is destroyed.
    void release() override
    {
        notice.reset();
        window.reset();
        strip.reset();
        page.reset();
    }
    // A walk-around station's page: wrapped title, items, note and table.
    void open_page()
    {
        window.reset(new UI::Window(*graphics, "Station", 300, 400));
        page = std::make_unique<KneeboardPage>();
        page->add_title("A title far too long to stand on one line of this narrow page", Color::black, true);
        page->add_todo("Chocks", "REMOVE", Color::black, true, 0);
        page->add_todo("A checklist item whose label runs over more than one line", "CHECK", Color::black, true, 1);
        page->add_lable("A note that wraps onto a second line at the width of the page", Color::black, 1);
        KneeboardTable* table = page->add_table(2, 2);
        KneeboardTableRow* row = table->add_row();
        row->add_cell("Speed", 1, 1, true, true, true, true);
        row->add_cell("A cell too wide for its column", 1, 1, true, true, true, true);
        window->add_control(new UI::KneeboardPageControl(*graphics, *page, 0, 20, 300, 360));
        window->show();
    }
    // The closing quote makes the whole text count: '50' is not found in a drawn '500'.
    bool drawn(const std::string& text) const { return !graphics->starting("string '" + text + "'").empty(); }

    // Shown once, then drawn twice: what the second frame drew and measured.
    struct Redraw {
        std::vector<std::string> first;
        std::vector<std::string> second;
        int second_measures;
    };
    // The counter is zeroed between the two frames, so second_measures holds the second frame's
    // measuring alone. The calls are copied because the following frame records into the same
    // list. The window must already be shown.
    Redraw draw_twice()
    {
        Redraw out;
        frame();
        out.first = graphics->calls;
        graphics->measures = 0;
        frame();
        out.second = graphics->calls;
        out.second_measures = graphics->measures;
        return out;
    }

    std::unique_ptr<MessageBox> notice;
    UI::Window::Handle<UI::Window> window;
    UI::Window::Handle<UI::MessageWindow> strip;
    std::unique_ptr<KneeboardPage> page;
    // Borrowed pointers into the open notice or window, set by a case's open and used by its
    // change. They are stale after release().
    UI::Label* line = nullptr;
    UI::TextBox* field = nullptr;
    UI::Progress* bar = nullptr;
};

TEST_F(RedrawTest, AnUnchangedWindowMeasuresNothingAgainAndAChangeShows)
{
    // open builds and shows a window, change alters one input of it, and shown_after_change is a
    // text the following frame has to draw.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> change;
        const char* shown_after_change;
    };
    const std::vector<Case> cases = {
        {"installer's notice",
         [this] {
             notice = std::make_unique<MessageBox>(*graphics);
             notice->set_title("Quorvane - Tavermond");
             line = notice->add_line("In order to use ZYR, you need to complete the installation.");
             notice->add_line("");
             notice->add_line("Please click on \"Plugins\" -> \"Tavermond - ZYR\" and choose \"Enable package\".");
             notice->show(600, 120, false);
         },
         [this] { line->set_text("Installation completed!"); }, "Installation completed!"},
        {"message strip",
         [this] {
             strip.reset(new UI::MessageWindow(*graphics, "", 5, false));
             const std::string texts[] = {"Carburettor ice is building up",
                                          std::string(40, 'w') + " a message wider than the strip " +
                                              std::string(200, 'w')};
             strip->set_messages(texts, 2);
             strip->show();
         },
         [this] {
             const std::string texts[] = {"Oil pressure is low"};
             strip->set_messages(texts, 1);
         },
         "Oil pressure is low"},
        {"checklist page in a window, an item added", [this] { open_page(); },
         [this] { page->add_todo("Wheel covers", "REMOVE", Color::black, true, 0); }, "Wheel covers"},
        {"checklist page in a window, the window moved", [this] { open_page(); },
         [this] {
             // Another place on the screen: laid out again where it now is.
             window->close();
             window->set_position(IWindow::LEFT);
             window->show();
         },
         "Chocks"},
        {"bar with labelled notches",
         [this] {
             window.reset(new UI::Window(*graphics, "Tyres", 300, 100));
             bar = new UI::Progress(*graphics, 10, 10, 200);
             bar->set_notches(0, 4, 1);
             window->add_control(bar);
             window->show();
         },
         [this] { bar->set_notches(10, 50, 10); }, "50"},
        {"text fields in a window without clipping",
         [this] {
             window.reset(new UI::Window(*graphics, "Fuel", 300, 100));
             field = new UI::TextBox(*graphics, *window, "A text longer than its field", 10, 10, 60);
             window->add_control(field);
             window->add_control(new UI::TextBox(*graphics, *window, "12", 10, 40, 60));
             window->show();
         },
         [this] { field->text("34.5"); }, "34.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        const Redraw redraw = draw_twice();
        // Two empty frames would also be equal, so something has to be drawn for the next check to
        // count.
        EXPECT_GT(redraw.first.size(), 0u);
        EXPECT_EQ(redraw.second, redraw.first);
        EXPECT_EQ(redraw.second_measures, 0);

        c.change();
        frame();
        EXPECT_TRUE(drawn(c.shown_after_change));
        // Needed beside the text check: "Chocks" is on the page before the window moves too, so in
        // that case only different calls show that the layout followed.
        EXPECT_NE(graphics->calls, redraw.first);
        // Everything is dropped here, so the next open starts from empty members.
        release();
    }
}

TEST_F(RedrawTest, APictureThatIsNotInstalledIsMeasuredOnItsFirstDrawOnly)
{
    window.reset(new UI::Window(*graphics, "Station", 300, 200));
    window->add_control(new UI::Image(*graphics, "/nonexistent/tow-bar.png", "", 10, 10, 200, 150));
    window->show();
    const Redraw redraw = draw_twice();
    // These look at the second frame, the last one recorded: the file's name and a note stand in
    // for the picture.
    EXPECT_TRUE(drawn("tow-bar.png"));
    EXPECT_TRUE(drawn("not installed"));
    EXPECT_EQ(redraw.second, redraw.first);
    EXPECT_EQ(redraw.second_measures, 0);
}

TEST_F(RedrawTest, AToolTipIsMeasuredOnTheFirstHoverOnlyAndFollowsTheMouse)
{
    window.reset(new UI::Window(*graphics, "ZYR", 40, 40));
    window->add_control(new UI::Image(*graphics, std::string(ZYR_SOURCE_DIR) + "/data/images/menu/kneeboard.png",
                                      "Kneeboard", 0, 0, 40, 40));
    window->show();
    // Puts the mouse 23 pixels below the window's top, either 20 pixels in, over the 40-pixel
    // picture, or 200 pixels in, past its right edge. The counter is cleared first, so measures
    // covers this one frame.
    const auto hover = [this](bool over) {
        host().set_mouse(window->get_x() + (over ? 20 : 200), window->get_y() - 23);
        graphics->measures = 0;
        frame();
    };
    frame();
    hover(true);
    EXPECT_TRUE(drawn("Kneeboard"));
    const std::vector<std::string> first = graphics->calls;
    // The first hover is left free to measure. Staying, leaving and coming back must then cost
    // nothing, and the tip must vanish in the middle step.
    for (bool over : {true, false, true}) {
        SCOPED_TRACE(over ? "over the picture" : "away from it");
        hover(over);
        EXPECT_EQ(graphics->measures, 0);
        EXPECT_EQ(drawn("Kneeboard"), over);
    }
    // The loop ends over the picture, so its last frame can be compared whole with the first
    // hover.
    EXPECT_EQ(graphics->calls, first);
}

} // namespace
