// The layout check the window tests rely on: what it calls a fault and what it lets pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TextLayoutCheck.h"
#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Progress.h"
#include "ui/TextBox.h"
#include "CaseName.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"

using namespace ZYR;

namespace {

// An empty fault list is as strict as a full one, since the test compares the counts before it
// looks at the texts.
struct Case {
    const char* name;
    std::function<void(IGraphicsAdapter&, UI::Window&)> build;
    // A part of each fault expected, in order; none for a clean window.
    std::vector<std::string> faults;
    // On a host without the newer window functions: the window draws its own title bar.
    bool own_title_bar = false;
};

class TextLayoutCheckTest : public ZYRTest::UiTest, public ::testing::WithParamInterface<Case>
{
protected:
    // TearDown calls this first, so the window goes while the recorder and the host it draws with
    // still exist.
    void release() override { window.reset(); }
    UI::Window::Handle<UI::Window> window;
};

TEST_P(TextLayoutCheckTest, FindsEveryTextOutOfItsPlace)
{
    // Made before the window so that it is in place for the first frame, and gone at the end of
    // the test body, before TearDown resets the recorder.
    ZYRTest::TextLayoutCheck check(*graphics);
    host().hide_newer_window_functions(GetParam().own_title_bar);
    window.reset(new UI::Window(*graphics, "Box", 200, 100));
    GetParam().build(*graphics, *window);
    window->show();
    frame();
    const std::vector<std::string> faults = check.take_faults();
    // Stops on a different count, because the loop below indexes both lists with the same i.
    ASSERT_EQ(faults.size(), GetParam().faults.size()) << ::testing::PrintToString(faults);
    for (std::size_t i = 0; i < faults.size(); ++i)
        EXPECT_NE(faults[i].find(GetParam().faults[i]), std::string::npos) << faults[i];
    // A clean row would also pass if nothing had been looked at; this shows that the one window
    // was.
    EXPECT_EQ(check.windows_checked(), 1);
}

// A blue fill over a light grid, as a chart draws it, with a white label on it, on a dark
// ground of its own or not.
class GridUnderFill : public UI::Control
{
public:
    GridUnderFill(IGraphicsAdapter& g, bool ground)
        : Control(g, "", 10, 10, 180, 60)
        , ground(ground)
    {
    }
    void draw_gl(const UI::Window& window) override
    {
        // Window positions are screen pixels with y upwards, while control positions count down
        // from the window's top. With the window's corner at 412,434 this gives left 422 and top
        // 421, so the text starts at 442,391.
        const int left = window.get_x() + static_cast<int>(x());
        const int top = window.get_y() - 3 - static_cast<int>(y());
        graphics_adapter.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
        graphics_adapter.draw_abs_rect(left, top, left + 180, top - 60, Color::panelBackground);
        for (int column = left + 4; column < left + 180; column += 8)
            graphics_adapter.draw_abs_line(column, top, column, top - 60, Color(229.5f, 229.5f, 229.5f, 153.0f), 1);
        // Alpha 204 is 0.8, so a fifth of what lies below shows through. A grid line over the
        // panel colour is about 152,155,159, and under this fill it becomes 85,126,174, the colour
        // named in the expected fault.
        graphics_adapter.draw_abs_rect(left, top, left + 180, top - 60, Color(69.0f, 119.0f, 178.0f, 204.0f));
        // Has to come after the fill and before the text. It spans 18 to 72 across and 17 to 33
        // down, around a text that takes 20 to 68 and 22 to 30, so no grid line is left under a
        // letter.
        if (ground)
            graphics_adapter.draw_abs_rect(left + 18, top - 17, left + 72, top - 33, Color::panelBackground);
        graphics_adapter.draw_string("Takeoff", Color::white, left + 20, top - 30, 0);
    }

private:
    bool ground;
};

// 7 pixels a character on the stand-in host.
const Case mCases[] = {
    {"a white label on a fill with grid lines under it",
     [](IGraphicsAdapter& g, UI::Window& w) { w.add_control(new GridUnderFill(g, false)); },
     {"'Takeoff' (442..490 x 391..399) reads at 4.2:1 on 85,126,174 where lines run under it"}},
    {"the same label on a dark ground of its own",
     [](IGraphicsAdapter& g, UI::Window& w) { w.add_control(new GridUnderFill(g, true)); },
     {}},
    {"a label on its panel",
     [](IGraphicsAdapter& g, UI::Window& w) {
         w.add_control(new UI::Panel(g, 10, 10, 180, 40));
         w.add_control(new UI::Label(g, "Fuel", 20, 20, 100));
     },
     {}},
    {"labels whose boxes overlap but whose texts do not",
     [](IGraphicsAdapter& g, UI::Window& w) {
         // The two texts start 14 pixels apart and are 9 high, so 5 clear rows lie between them
         // although the labels' boxes meet.
         w.add_control(new UI::Label(g, "first line", 10, 10, 100));
         w.add_control(new UI::Label(g, "second line", 10, 24, 100));
     },
     {}},
    {"a label running out of its panel",
     [](IGraphicsAdapter& g, UI::Window& w) {
         // The panel ends at 70, but 16 characters take 112 pixels and run from 20 to 132.
         w.add_control(new UI::Panel(g, 10, 10, 60, 40));
         w.add_control(new UI::Label(g, "Cruise fuel flow", 20, 20, 40));
     },
     {"runs into the control at 10,10 60x40"}},
    {"a label running under a text box",
     [](IGraphicsAdapter& g, UI::Window& w) {
         // 18 characters end at 136, past the box's left edge at 100, so the label meets both the
         // box and the text in it: two faults.
         w.add_control(new UI::Label(g, "Flight time (min):", 10, 10, 80));
         w.add_control(new UI::TextBox(g, w, "60", 100, 10, 30));
     },
     {"runs into the control at 100,10 30x15 '60'", "overlap"}},
    {"a text past the window's edge",
     [](IGraphicsAdapter& g, UI::Window& w) {
         w.add_control(new UI::Label(g, "Takeoff weight: 2701 Lbs", 60, 10, 100));
     },
     {"leaves the window"}},
    {"a text drawn outside its own control",
     [](IGraphicsAdapter& g, UI::Window& w) {
         // Forced back to its place: the caption no longer fits the button.
         auto* button = new UI::Button(g, "Overhaul", 10, 10, 80);
         button->width(40);
         w.add_control(button);
     },
     {"leaves the control at 10,10 40x20 'Overhaul'"}},
    {"a number cut to the characters that fit",
     [](IGraphicsAdapter& g, UI::Window& w) { w.add_control(new UI::TextBox(g, w, "123456", 10, 10, 30)); },
     {"'123' shown for '123456'"}},
    {"a dim label on a dark panel, a bright one beside it",
     [](IGraphicsAdapter& g, UI::Window& w) {
         w.add_control(new UI::Panel(g, 10, 10, 180, 40));
         auto* dim = new UI::Label(g, "Oil", 20, 20, 40);
         dim->set_color(0.35f, 0.35f, 0.35f);
         w.add_control(dim);
         auto* bright = new UI::Label(g, "Fuel", 80, 20, 40);
         // This grey stands at about 6.8:1 on the panel, so only the darker label beside it is
         // reported.
         bright->set_color(0.7f, 0.7f, 0.7f);
         w.add_control(bright);
     },
     {"'Oil' (432..452 x 401..409) reads at 2.0:1 on 35,43,54"}},
    {"a text box: black on its white field",
     [](IGraphicsAdapter& g, UI::Window& w) { w.add_control(new UI::TextBox(g, w, "N12345", 10, 10, 80)); },
     {}},
    {"a progress bar's scale on the window",
     [](IGraphicsAdapter& g, UI::Window& w) {
         auto* bar = new UI::Progress(g, 10, 10, 150);
         bar->value(3);
         // The notches bring the number labels; without them the bar would give the check no text
         // to look at.
         bar->set_notches(0, 4, 1);
         w.add_control(bar);
     },
     {}},
    {"a window with its own title bar", [](IGraphicsAdapter&, UI::Window&) {}, {}, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutCheckTest, ::testing::ValuesIn(mCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and refuses duplicates, so the rows' names must still differ
                             // once converted.
                             return TestSupport::case_name(info.param.name);
                         });

} // namespace
