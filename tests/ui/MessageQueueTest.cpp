/*
 * Drives a MessageQueue with scripted messengers and checks when it asks them, what it keeps of
 * their texts and which strip shows them. A test adds messengers, moves the fake simulator's clock
 * on and calls update, then looks at the queue's window, the host's record of it or the recorded
 * graphics calls. The queue refers to the messengers and does not copy them, so a test can change
 * a text between polls and read the asked counter afterwards. The last test builds the strip
 * window directly, without a queue.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FakeSimAdapter.h"
#include "UiFixture.h"
#include "core/IMessenger.h"
#include "ui/MessageQueue.h"
#include "ui/MessageWindow.h"

using namespace ZYR;
using ZYRTest::UiTest;

namespace {

using Lines = std::vector<std::string>;

// A messenger with a fixed type and a text that tests may change between polls; an empty text
// means it has nothing to say.
class TextMessenger : public IMessenger
{
public:
    TextMessenger(int type, std::string text)
        : type(type)
        , text(std::move(text))
    {
    }
    int get_message(char* buffer) const override
    {
        // Counted before the text is looked at, so a silent messenger counts as asked too.
        ++asked;
        if (text.empty())
            return 0;
        // One byte is kept for the terminator, and the returned length does not include it.
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(BUFFER_SIZE - 1));
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
        return static_cast<int>(n);
    }
    int get_message_type() const override { return type; }

    int type;
    std::string text;
    mutable int asked = 0;
};

// Fills the whole buffer without a terminator and claims more than it holds.
class UnterminatedMessenger : public IMessenger
{
public:
    int get_message(char* buffer) const override
    {
        std::memset(buffer, 'x', BUFFER_SIZE);
        return BUFFER_SIZE + 100;
    }
    int get_message_type() const override { return 0; }
};

class MessageQueueTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        sim.set_graphics_adapter(graphics.get());
        sim.set_elapsed_time(10.0);
        // Built last, since the simulator is all it gets: graphics adapter and clock have to be in
        // place there by now.
        queue = std::make_unique<MessageQueue>(sim);
    }
    void release() override { queue.reset(); }
    // One poll: host time moves on by more than the interval first.
    void poll()
    {
        // 0.06 is more than the 0.05 seconds between polls, so one call is enough for the next
        // poll to be due.
        sim.advance_time(0.06);
        queue->update(0.06f);
    }
    // Gives no lines both without a window and with a hidden one; tests that must tell these apart
    // check get_message_window as well.
    Lines shown() const
    {
        const UI::MessageWindow* w = queue->get_message_window();
        return w != nullptr && w->is_visible() ? w->get_messages() : Lines{};
    }
    Lines shown_in_vr() const
    {
        const UI::MessageWindow* w = queue->get_vr_message_window();
        return w != nullptr && w->is_visible() ? w->get_messages() : Lines{};
    }

    FakeSimAdapter sim;
    std::unique_ptr<MessageQueue> queue;
};

// The interval counts from the last poll. The first update asks at once; 0.03 + 0.01 makes 0.04,
// too little; another 0.011 makes 0.051 and polls, and the count starts anew, so the last 0.05 is
// due again.
TEST_F(MessageQueueTest, PollsTwentyTimesASecondOfHostTime)
{
    TextMessenger tip(0, "Lean the mixture");
    queue->add_messenger(tip);
    queue->update(0.0f);
    EXPECT_EQ(tip.asked, 1);
    struct Step {
        double advance;
        int asked;
    };
    // 0.03 + 0.01 stays below the interval; a paused host (no time) never polls.
    for (const Step s : {Step{0.03, 1}, Step{0.01, 1}, Step{0.0, 1}, Step{0.011, 2}, Step{0.0, 2}, Step{0.05, 3}}) {
        sim.advance_time(s.advance);
        // The frame time is the same at each step although only some of them poll: the simulator's
        // clock decides, not this argument.
        queue->update(0.016f);
        EXPECT_EQ(tip.asked, s.asked) << "after +" << s.advance;
    }
    EXPECT_EQ(shown(), (Lines{"Lean the mixture"}));
}

// A type that is switched off must not be asked at all, which is more than dropping its answer;
// hence the check on asked as well as on the lines shown.
TEST_F(MessageQueueTest, SettingsDecideWhichTypesAreAskedAtAll)
{
    struct Case {
        int type;
        SettingsId setting;
        bool on;
        bool asked;
    };
    const Case cases[] = {
        {1, info_messages_on, false, false},
        {1, info_messages_on, true, true},
        {2, failure_messages_on, false, false},
        {2, failure_messages_on, true, true},
        {3, tip_messages_on, false, false},
        {3, tip_messages_on, true, true},
        // Type 0 and unknown types ignore every setting.
        {0, tip_messages_on, false, true},
        {7, info_messages_on, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.on ? " on" : " off"));
        // All three settings first get the opposite value, so that a queue looking at the wrong
        // one fails. For type 1 with info off, failure and tip messages are on, and still nothing
        // may be asked.
        for (SettingsId id : {info_messages_on, failure_messages_on, tip_messages_on})
            settings().set_setting(id, !c.on);
        settings().set_setting(c.setting, c.on);
        // Made after the settings, so the case holds whether they are read here or at the poll.
        queue = std::make_unique<MessageQueue>(sim);
        TextMessenger m(c.type, "text");
        queue->add_messenger(m);
        poll();
        EXPECT_EQ(m.asked > 0, c.asked);
        EXPECT_EQ(shown(), c.asked ? Lines{"text"} : Lines{});
        // The queue has to go before m does at the end of the iteration, as it still refers to it.
        queue.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

// Equal texts are merged when shown, not when messengers are added: a is added twice and asked
// twice in one poll, and b says the same under another type, yet "Gear up" makes one line. The
// lines keep the order of adding.
TEST_F(MessageQueueTest, SameTextIsShownOnceAndSilenceRemovesTheStrip)
{
    TextMessenger a(0, "Gear up");
    TextMessenger b(2, "Gear up");
    TextMessenger c(0, "Flaps");
    TextMessenger quiet(0, "");
    for (const TextMessenger* m : {&a, &b, &c, &quiet, &a})
        queue->add_messenger(*m);
    poll();
    EXPECT_EQ(a.asked, 2);
    EXPECT_EQ(shown(), (Lines{"Gear up", "Flaps"}));
    ASSERT_NE(queue->get_message_window(), nullptr);
    // Strip 5 pixels below the top, 10 from the left, as wide as the screen less 20.
    zyr_standin::WindowInfo info;
    // The strip is the window made last, hence the back of the host's list.
    ASSERT_TRUE(host().window_info(host().windows().back().id, info));
    EXPECT_EQ(info.left, 10);
    EXPECT_EQ(info.top, SCREEN_H - 5);
    EXPECT_EQ(info.right - info.left, SCREEN_W - 20);
    a.text.clear();
    b.text.clear();
    c.text.clear();
    poll();
    // The window is gone, not just hidden.
    EXPECT_EQ(queue->get_message_window(), nullptr);
    EXPECT_EQ(visible_windows(), 0u);
}

TEST_F(MessageQueueTest, ReplayShowsNothing)
{
    TextMessenger m(0, "Stall");
    queue->add_messenger(m);
    poll();
    ASSERT_NE(queue->get_message_window(), nullptr);
    sim.set_value(DataId::operation_prefs_replay_mode, 1);
    poll();
    // Still 1: in replay the messenger is not even asked, and the strip already open is removed.
    // Once replay ends the same messenger is heard again without being added anew.
    EXPECT_EQ(m.asked, 1);
    EXPECT_EQ(queue->get_message_window(), nullptr);
    sim.set_value(DataId::operation_prefs_replay_mode, 0);
    poll();
    EXPECT_EQ(shown(), (Lines{"Stall"}));
}

TEST_F(MessageQueueTest, InVrTheTextsGoToTheVrStripSizedByTheirNumber)
{
    TextMessenger a(0, "one");
    TextMessenger b(0, "two");
    TextMessenger c(0, "three");
    for (const TextMessenger* m : {&a, &b, &c})
        queue->add_messenger(*m);
    sim.set_value(DataId::graphics_vr_enabled, 1);
    poll();
    EXPECT_EQ(shown_in_vr(), (Lines{"one", "two", "three"}));
    EXPECT_EQ(shown(), Lines{});
    ASSERT_NE(queue->get_vr_message_window(), nullptr);
    // 5 plus 20 for each of the three lines.
    EXPECT_EQ(queue->get_vr_message_window()->get_height(), 65u);
    // The VR strip spans the right edge less a third of the left edge, a third of the screen down.
    EXPECT_EQ(queue->get_vr_message_window()->get_width(), static_cast<unsigned>(SCREEN_W));
    EXPECT_EQ(queue->get_vr_message_window()->get_y(), SCREEN_H - SCREEN_H / 3);
    // Leaving VR swaps the strips at the next poll.
    sim.set_value(DataId::graphics_vr_enabled, 0);
    poll();
    EXPECT_EQ(shown(), (Lines{"one", "two", "three"}));
    EXPECT_EQ(shown_in_vr(), Lines{});
    sim.set_value(DataId::graphics_vr_enabled, 1);
    poll();
    // Three and not six: a strip shown again has its lines replaced, not added to.
    EXPECT_EQ(shown_in_vr().size(), 3u);
    EXPECT_EQ(shown(), Lines{});
    // Silence in VR: the VR strip stays open, emptied and 20 high.
    a.text.clear();
    b.text.clear();
    c.text.clear();
    poll();
    // Unlike the normal strip, whose window goes away when all messengers fall silent.
    ASSERT_NE(queue->get_vr_message_window(), nullptr);
    EXPECT_TRUE(queue->get_vr_message_window()->is_visible());
    EXPECT_TRUE(queue->get_vr_message_window()->get_messages().empty());
    EXPECT_EQ(queue->get_vr_message_window()->get_height(), 20u);
}

TEST_F(MessageQueueTest, StripDrawsItsBackgroundUnderEveryLineOneLineEvery20Pixels)
{
    TextMessenger a(0, "first");
    TextMessenger b(0, "second");
    TextMessenger c(0, "third");
    queue->add_messenger(a);
    queue->add_messenger(b);
    queue->add_messenger(c);
    // A bright scene under the strip shows where its band lies.
    const unsigned scene = adapter->register_draw_callback(ZYR::IExtraGraphicsLibrary::WINDOW, [&] {
        adapter->draw_abs_rect(0, SCREEN_H, SCREEN_W, 0, ZYR::Color::white);
    });
    poll();
    frame();
    // The scene is drawn through adapter and not through graphics, so it is missing from the calls
    // compared below. The pixels of the drawn frame can still be read after it is unregistered.
    adapter->unregister_draw_callback(scene);
    const int l = 10;
    const int t = SCREEN_H - 5;
    const int r = SCREEN_W - 10;
    const int bottom = t - 70; // below the third line
    // Wrapped 10 pixels inside the strip's right edge as the lines start 10 inside its left.
    const std::string wrap = std::to_string(SCREEN_W - 40);
    EXPECT_EQ(graphics->calls,
              (Lines{"state 0 0 0 0 1 0 0",
                     "rect " + std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(r) + " " +
                         std::to_string(bottom) + " 0,0,0,96",
                     "string 'first' 20 " + std::to_string(t - 13) + " " + wrap + " 255,255,255,255",
                     "string 'second' 20 " + std::to_string(t - 33) + " " + wrap + " 255,255,255,255",
                     "string 'third' 20 " + std::to_string(t - 53) + " " + wrap + " 255,255,255,255"}));
    // Translucent black over the white scene, under the first and the last line alike.
    const std::vector<int> shaded{159, 159, 159};
    // Black with alpha 96 leaves 255 - 96 = 159 of the white in each channel. The samples at 25
    // and 65 below the top lie in the band, which ends at 70; the one at 75 lies under it.
    EXPECT_EQ(rgb(SCREEN_W / 2, t - 25), shaded);
    EXPECT_EQ(rgb(SCREEN_W / 2, t - 65), shaded);
    EXPECT_EQ(rgb(SCREEN_W / 2, t - 75), (std::vector<int>{255, 255, 255}));
    // The strip is as tall as its lines, which stay inside it.
    EXPECT_EQ(queue->get_message_window()->get_height(), 65u);
}

// With its space the first text has 160 characters, 160 * 7 = 1120 pixels, and breaks there into
// 560 and 553. A wrapped line costs 12 pixels more, where a new message costs 20.
TEST_F(MessageQueueTest, AWrappedMessagePushesTheNextOneDownAndTheStripGrows)
{
    // 160 characters of 7 pixels do not fit a strip of 984 pixels: two lines.
    TextMessenger a(0, std::string(80, 'a') + " " + std::string(79, 'b'));
    TextMessenger b(0, "next");
    queue->add_messenger(a);
    queue->add_messenger(b);
    poll();
    frame();
    const int t = SCREEN_H - 5;
    const Lines strings = graphics->starting("string");
    // A wrapped message is still a single string call; the wrapping happens inside it.
    ASSERT_EQ(strings.size(), 2u);
    // The first baseline is 13 below the top, so this one is 13 + 20 + 12 = 45 below it.
    EXPECT_EQ(strings[1],
              "string 'next' 20 " + std::to_string(t - 13 - 20 - 12) + " " + std::to_string(SCREEN_W - 40) +
                  " 255,255,255,255");
    EXPECT_EQ(queue->get_message_window()->get_height(), 5u + 20u + 12u + 20u);
}

// The first messenger cuts its 5000 characters itself and ends them properly. The second gives no
// terminator and a length 100 too large, so the queue has to limit the text to the buffer on its
// own.
TEST_F(MessageQueueTest, TextIsTakenWithinTheBufferWhateverTheMessengerAnswers)
{
    TextMessenger longest(0, std::string(5000, 'a'));
    UnterminatedMessenger unterminated;
    queue->add_messenger(longest);
    queue->add_messenger(unterminated);
    poll();
    const Lines texts = shown();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], std::string(IMessenger::BUFFER_SIZE - 1, 'a'));
    EXPECT_EQ(texts[1], std::string(IMessenger::BUFFER_SIZE, 'x'));
}

} // namespace

namespace {

// On a second monitor at x 1024 to 2048, chosen as the main screen.
TEST_F(MessageQueueTest, StripIsSizedAndPlacedFromTheMainScreen)
{
    // A monitor is given as index, left, top, right, bottom. With a left edge other than 0,
    // mistakes in the width and position show that a single screen would hide.
    host().set_monitors({{0, 0, SCREEN_H, 1024, 0}, {1, 1024, SCREEN_H, 2048, 0}});
    settings().set_int_setting(mainmonitorindex, 1);
    struct Case {
        const char* name;
        bool vr;
        unsigned y_offset;
        unsigned width;
        int positioning;
    };
    const Case cases[] = {
        // The right edge less 20 less the left edge.
        {"normal strip", false, 5, 2048 - 20 - 1024, xplm_WindowPositionFree},
        // The right edge less a third of the left edge.
        {"VR strip", true, SCREEN_H / 3, 2048 - 1024 / 3, xplm_WindowVR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI::Window::Handle<UI::MessageWindow> strip(new UI::MessageWindow(*graphics, "Hello", c.y_offset, c.vr));
        EXPECT_EQ(strip->get_messages(), Lines{"Hello"});
        // 1004 for the normal strip and 2048 - 341 = 1707 for the VR one, which is thus wider than
        // the monitor itself.
        EXPECT_EQ(strip->get_width(), c.width);
        // A strip with one line opens 30 high in both modes.
        EXPECT_EQ(strip->get_height(), 30u);
        strip->show();
        EXPECT_EQ(strip->get_x(), 1024 + 10);
        EXPECT_EQ(strip->get_y(), SCREEN_H - static_cast<int>(c.y_offset));
        zyr_standin::WindowInfo info;
        ASSERT_TRUE(host().window_info(host().windows().back().id, info));
        EXPECT_EQ(info.layer, xplm_WindowLayerFlightOverlay);
        EXPECT_EQ(info.positioning, c.positioning);
        EXPECT_EQ(info.right - info.left, static_cast<int>(c.width));
        // Resizing reaches the host window.
        strip->height(65);
        // info is a copy taken before the resize, so it has to be fetched again.
        ASSERT_TRUE(host().window_info(host().windows().back().id, info));
        EXPECT_EQ(info.top - info.bottom, 65);
        // Gone before the next case, so that the newest host window is that case's strip.
        strip.reset();
        XPlaneWindow::destroy_pending_windows();
    }
    // No text: an empty strip that draws nothing.
    UI::Window::Handle<UI::MessageWindow> empty(new UI::MessageWindow(*graphics, "", 5, false));
    EXPECT_TRUE(empty->get_messages().empty());
    empty->show();
    frame();
    // Not even the background rectangle is drawn. No frame ran earlier in this test, so the list
    // covers just this one.
    EXPECT_TRUE(graphics->calls.empty());
}

} // namespace
