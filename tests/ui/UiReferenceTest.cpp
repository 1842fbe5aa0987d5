// The message strip and a window of every widget, as a pilot sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../host/ReferenceImage.h"
#include "DrawnText.h"
#include "FakeSimAdapter.h"
#include "PackageFiles.h"
#include "TempDir.h"
#include "TextLayoutCheck.h"
#include "UiFixture.h"
#include "core/IMessenger.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/ColorBox.h"
#include "ui/Image.h"
#include "ui/InputBox.h"
#include "ui/Label.h"
#include "ui/MessageQueue.h"
#include "ui/Panel.h"
#include "ui/Progress.h"
#include "ui/Switch.h"
#include "ui/TextBox.h"

using namespace ZYR;

namespace {

// A messenger with one fixed text, which it offers each time it is asked.
class Says : public IMessenger
{
public:
    explicit Says(std::string text)
        : text(std::move(text))
    {
    }
    int get_message(char* buffer) const override
    {
        // The buffer must hold 2048 bytes. The "%s" keeps a percent sign in the text from being
        // read as a format, and the length returned below matches what was written as long as the
        // text is under 2048 bytes.
        std::snprintf(buffer, 2048, "%s", text.c_str());
        return static_cast<int>(text.size());
    }
    int get_message_type() const override { return 0; }
    std::string text;
};

class UiReferenceTest : public ZYRTest::UiTest
{
protected:
    void SetUp() override
    {
        // Has to run first: it creates the recorder whose pointer the simulator is given next.
        UiTest::SetUp();
        sim.set_graphics_adapter(graphics.get());
        sim.set_files_adapter(&files);
        sim.set_elapsed_time(10.0);
        layout = std::make_unique<ZYRTest::TextLayoutCheck>(*graphics);
    }
    void release() override
    {
        // The queue and the window go before the layout check, and all three before the base class
        // resets the recorder they were built on.
        queue.reset();
        window.reset();
        layout.reset();
    }
    // The texts of the last frame stay apart, and the area looks as its reference does.
    void check(const std::string& name, int left, int top, int right, int bottom)
    {
        // A fault is noted without stopping, so the picture is still saved and compared.
        EXPECT_EQ(layout->take_faults(), std::vector<std::string>{});
        const std::string shot = dir.path() + "/" + name + ".png";
        ASSERT_TRUE(host().save_area_png(shot, left, top, right, bottom));
        // The name serves twice, for the shot in the temporary directory and for the reference
        // under "ui/", so each check needs a name of its own.
        ZYRTest::expect_like_reference(shot, "ui/" + name);
    }

    FakeSimAdapter sim;
    ZYRTest::PackageFiles files;
    ZYRTest::TempDir dir;
    std::unique_ptr<MessageQueue> queue;
    UI::Window::Handle<UI::Window> window;
    std::unique_ptr<ZYRTest::TextLayoutCheck> layout;
};

TEST_F(UiReferenceTest, TheMessageStripShadesEveryMessage)
{
    // The literal is split before the F because a hex escape takes every hex digit that follows,
    // and F is one.
    Says first("Engine 1: cylinder head temperature above 460 \xC2\xB0"
               "F");
    Says second("Carburettor ice is forming: apply carburettor heat");
    Says third("Tip: lean the mixture for the best power above 5000 ft");
    queue = std::make_unique<MessageQueue>(sim);
    for (const Says* says : {&first, &second, &third})
        queue->add_messenger(*says);
    // A bright sky under the strip.
    const unsigned sky = adapter->register_draw_callback(
        IExtraGraphicsLibrary::WINDOW, [&] { adapter->draw_abs_rect(0, SCREEN_H, SCREEN_W, 0, Color(120, 170, 220)); });
    // The simulator's clock and the time given to the queue move by the same step.
    sim.advance_time(0.06);
    queue->update(0.06f);
    frame();
    // The sky is drawn through the adapter, past the recorder, so it is on the screen but not
    // among the recorded calls. It can go now because the check reads the finished frame and draws
    // no other.
    adapter->unregister_draw_callback(sky);
    // The strip's area is the top left of the screen, 520 pixels wide and 90 high.
    check("message_strip", 0, SCREEN_H, 520, SCREEN_H - 90);
}

TEST_F(UiReferenceTest, AWindowOfEveryWidget)
{
    window.reset(new UI::Window(*graphics, "Widgets", 480, 260));
    window->add_control(new UI::Label(*graphics,
                                      "Oil temperature 75 \xC2\xB0"
                                      "C",
                                      15, 5, 200));
    // Static, so the colour is still there when TearDown takes the panel down after the test body
    // has ended.
    static const Color mTeal(20, 90, 110);
    auto* panel = new UI::Panel(*graphics, 15, 25, 300, 60, mTeal);
    panel->set_border_radius(6);
    window->add_control(panel);
    window->add_control(new UI::Button(*graphics, "Repair", 25, 40, 80));
    // Narrower than its caption: the button widens to show it whole.
    window->add_control(new UI::Button(*graphics, "Overhaul the whole engine", 115, 40, 70));
    window->add_control(new UI::Checkbox(sim, "Damages on", 335, 30));
    auto* swatch = new UI::ColorBox(*graphics, 335, 55, 40, 15);
    swatch->set_value(Color::darkorange);
    window->add_control(swatch);
    auto* progress = new UI::Progress(*graphics, 15, 100, 200);
    progress->value(60);
    progress->set_notches(0, 4, 1);
    window->add_control(progress);
    auto* choice = new UI::Switch(*graphics, 15, 145, 0);
    choice->add_option("Metric");
    choice->add_option("Imperial");
    choice->add_option("Both");
    // The options come first, since an index with no option behind it is ignored. Index 1 is
    // "Imperial".
    choice->set_selected_index(1);
    window->add_control(choice);
    window->add_control(new UI::TextBox(*graphics, *window, "N12345", 15, 180, 150));
    window->add_control(new UI::Image(*graphics, std::string(ZYR_SOURCE_DIR) + "/data/images/menu/kneeboard.png", "",
                                      340, 100, 64, 64));
    window->show();
    // Two frames are run, and the recorded calls that remain are those of the second.
    frame();
    frame();
    // The 20 rows above the window's top take in its title bar; the rest is the 480 by 260 given
    // at creation.
    check("widgets", window->get_x(), window->get_y() + 20, window->get_x() + 480, window->get_y() - 260);
}

TEST_F(UiReferenceTest, TheInputBoxShowsItsFieldAndButtonsInside)
{
    InputBox box(*graphics);
    box.set_title("Economy key");
    box.add_line("Enter the key of your account.");
    box.add_line("It is kept on this computer only.");
    box.set_text("ABCD-1234");
    box.show(500, 100);
    frame();
    zyr_standin::WindowInfo info;
    // The box is found by its title, so this must match set_title above. The assertion keeps the
    // edges below from being read unfilled.
    ASSERT_TRUE(host().window_info(host().find_window("Economy key"), info));
    for (const std::string& rect : graphics->starting("rect ")) {
        int x1, y1, x2, y2;
        if (std::sscanf(rect.c_str(), "rect %d %d %d %d", &x1, &y1, &x2, &y2) == 4) {
            // Screen y runs upwards, so the smaller of the two is the rectangle's lower edge
            // whichever corner was given first. It may touch the window's bottom but not pass it.
            EXPECT_GE(std::min(y1, y2), info.bottom) << rect;
        }
    }
    // Ten rows below the window are included, so anything drawn past its bottom edge would change
    // the picture.
    check("input_box", info.left, info.top + 20, info.right, info.bottom - 10);
}

} // namespace
