#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "FakeSimAdapter.h"
#include "PackageFiles.h"
#include "TestAircraft.h"
#include "core/DataContainer.h"
#include "economy/KneeboardMenuAction.h"
#include "host/ISimFilesAdapter.h"
#include "host/ISound.h"
#include "host/ISoundAdapter.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardPageControl.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardWindow.h"

using namespace ZYR;
using ZYRTest::PackageFiles;
using ZYRTest::UiTest;

namespace {

// A loaded sound that counts how it is played.
class CountingSound : public ISound
{
public:
    void update(float) override {}
    // The interface makes play and stop const, which is why the two counters they raise are
    // mutable.
    void play(bool) const override { ++plays; }
    void stop() const override { ++stops; }
    void pause() const override {}
    void set_base_gain(float) override {}
    void set_base_gain(float, bool) override {}
    void set_gain(float, bool) override {}
    void set_gain(float) override {}
    void set_pitch(float) override {}
    void set_velocity(float, float, float) override {}
    void set_position(const ISimCamera&, float, float, float) override {}
    void set_cone_angles(float, float, float) override {}
    void set_rolloff_factor(float) override {}
    void set_rolloff_start_distance(float) override {}
    float get_current_offset_ratio() const override { return 0.0f; }
    void set_current_offset_ratio(float) override {}
    bool is_playing() const override { return false; }
    bool is_loaded() const override { return true; }

    mutable int plays = 0;
    mutable int stops = 0;
};

// Hands out one shared sound from cache_sound and notes each path asked for, so a test can check
// both which file was requested and how often it was played. A sound from new_sound is a separate
// heap object whose counts do not show up in page.
class Sounds : public ISoundAdapter
{
public:
    ISound* new_sound(const char*, EqualizerType) override { return new CountingSound; }
    ISound* cache_sound(const char* path, EqualizerType) override
    {
        paths.push_back(path);
        // The address of a member is returned, so the receiver must not delete it, and it is valid
        // only as long as the fixture's sounds object.
        return &page;
    }
    IEqualizer* get_equalizer(EqualizerType) override { return nullptr; }

    CountingSound page;
    std::vector<std::string> paths;
};

// Fixture with a three-page section that has no border colour and a one-page section that has one.
// The action and control window are declared last, so even without release() they would be
// destroyed before the book, the simulator and the adapters declared above them.
class KneeboardWindowTest : public UiTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because graphics is handed to the simulator on the
        // next line.
        UiTest::SetUp();
        sim.set_graphics_adapter(graphics.get());
        sim.set_files_adapter(&files);
        sim.set_sound_adapter(&sounds);
        normal = kneeboard.add_section("Normal Operations", Color::paperwhite);
        emergency = kneeboard.add_section("Emergency", Color::paperwhite);
        emergency->set_border_color(Color::darkorange);
        // Titles count from 1 while page indices count from 0: index 2 carries "Normal page 3".
        for (int p = 0; p < 3; ++p) {
            normal->add_page()->add_title(("Normal page " + std::to_string(p + 1)).c_str(), Color::black, true);
        }
        emergency->add_page()->add_title("Emergency page", Color::black, true);
    }
    void release() override
    {
        action.reset();
        control_window.reset();
    }
    // Makes the action and shows its window through the toggle command, then draws one frame so
    // that the recorded calls and pixels are ready to be checked. Adapters, sections or data
    // values that should affect the first frame must be set before this call.
    KneeboardMenuAction& open()
    {
        action = std::make_unique<KneeboardMenuAction>(kneeboard, sim);
        EXPECT_EQ(sim.fire(CommandId::kneeboard_toggle, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
        frame();
        return *action;
    }
    // Dereferences without a check, so it may be used only after a toggle or execute() has created
    // the window.
    const UI::KneeboardWindow& window() const { return *action->get_window(); }
    bool drawn(const std::string& text) const
    {
        // The closing quote is part of the prefix, so the whole text has to match: looking for
        // "Normal page 1" would not accept "Normal page 10". The loop returns on the first hit and
        // reaches the end only when there is none.
        for (const std::string& line : graphics->starting("string '" + text + "'")) {
            (void)line;
            return true;
        }
        return false;
    }
    // A tab is its label's measured width plus 20, cut to a whole pixel: a label measuring 101.6
    // gives 121.
    int tab_width(const char* label) const { return static_cast<int>(adapter->measure_string(label) + 20.0f); }
    // Rectangles drawn, as "x1 y1 x2 y2 r,g,b,a" relative to the window's left and top edges.
    std::vector<std::string> rects() const
    {
        std::vector<std::string> out;
        const int l = window().get_x();
        const int t = window().get_y();
        for (const std::string& line : graphics->starting("rect ")) {
            int x1, y1, x2, y2;
            char colour[64];
            // The width of 63 leaves room for the terminating zero in the 64-character buffer.
            // Reading stops at a blank, which works because the colour is written as one word with
            // commas.
            std::sscanf(line.c_str(), "rect %d %d %d %d %63s", &x1, &y1, &x2, &y2, colour);
            // Screen y grows upwards, so y is subtracted from the window's top to give a distance
            // downwards. With the top at 600, a rectangle edge at y 557 becomes 43.
            out.push_back(std::to_string(x1 - l) + " " + std::to_string(t - y1) + " " + std::to_string(x2 - l) + " " +
                          std::to_string(t - y2) + " " + colour);
        }
        return out;
    }
    // Compares whole lines, so coordinates and colour must both match exactly for a hit.
    static bool contains(const std::vector<std::string>& lines, const std::string& line)
    {
        for (const std::string& l : lines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

    FakeSimAdapter sim;
    PackageFiles files{std::string(ZYR_SOURCE_DIR) + "/data"};
    Sounds sounds;
    Kneeboard kneeboard;
    KneeboardSection* normal = nullptr;
    KneeboardSection* emergency = nullptr;
    // Null until a test creates it; SetUp leaves this out so that a test can change adapters or
    // values beforehand.
    std::unique_ptr<KneeboardMenuAction> action;
    UI::Window::Handle<UI::Window> control_window;
};

TEST_F(KneeboardWindowTest, ToggleCommandOpensClosesAndReopensInPlace)
{
    open();
    ASSERT_NE(action->get_window(), nullptr);
    EXPECT_TRUE(window().is_visible());
    EXPECT_EQ(window().get_width(), 450u);
    EXPECT_EQ(window().get_height(), 630u);
    EXPECT_TRUE(drawn("Normal page 1"));
    EXPECT_NE(host().find_window("Quorvane - Kneeboard"), nullptr);
    // The position is noted before hiding, to be compared after the window has been shown again.
    const int x = window().get_x();
    const int y = window().get_y();

    // Only the begin phase acts; every phase is handled.
    for (auto phase : {ISimAdapter::COMMAND_CONTINUE, ISimAdapter::COMMAND_END}) {
        EXPECT_EQ(sim.fire(CommandId::kneeboard_toggle, phase), ISimAdapter::COMMAND_HANDLED);
    }
    EXPECT_TRUE(window().is_visible());
    // The window is visible here, so a second begin phase hides it; the one after go_forward shows
    // it again.
    sim.fire(CommandId::kneeboard_toggle, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FALSE(window().is_visible());
    // The section and page stay where they were while hidden.
    normal->go_forward();
    sim.fire(CommandId::kneeboard_toggle, ISimAdapter::COMMAND_BEGIN);
    frame();
    EXPECT_TRUE(window().is_visible());
    EXPECT_EQ(window().get_x(), x);
    EXPECT_EQ(window().get_y(), y);
    EXPECT_TRUE(drawn("Normal page 2"));

    // Destroying the action must also take its handler out of the simulator, otherwise a later
    // command would call into a dead object.
    action.reset();
    EXPECT_EQ(sim.handler_count(CommandId::kneeboard_toggle), 0);
}

TEST_F(KneeboardWindowTest, EveryShowFollowsTheHostsVrState)
{
    action = std::make_unique<KneeboardMenuAction>(kneeboard, sim);
    // The sequence 0, 1, 0 covers the change into VR and the change back, both on the same window.
    for (const int vr : {0, 1, 0}) {
        SCOPED_TRACE(vr);
        // The value is set while the window is hidden, so it is the following show that has to
        // pick it up.
        sim.set_value(DataId::graphics_vr_enabled, vr);
        sim.fire(CommandId::kneeboard_toggle, ISimAdapter::COMMAND_BEGIN);
        frame();
        zyr_standin::WindowInfo info;
        ASSERT_TRUE(host().window_info(host().find_window("Quorvane - Kneeboard"), info));
        EXPECT_EQ(info.positioning, vr == 1 ? xplm_WindowVR : xplm_WindowPositionFree);
        // Hides the window again, so that the first toggle of the next pass shows it rather than
        // hiding it.
        sim.fire(CommandId::kneeboard_toggle, ISimAdapter::COMMAND_BEGIN);
        EXPECT_FALSE(window().is_visible());
    }
}

TEST_F(KneeboardWindowTest, SavedPositionIsAppliedWhenTheWindowIsMade)
{
    settings().set_setting(savewindows_on, true);
    action = std::make_unique<KneeboardMenuAction>(kneeboard, sim);
    DataContainer saved;
    // The stored x is the window's horizontal centre: left edge 300 plus half of the 450 width
    // gives 525. The stored y is the top edge as it stands.
    saved.set_int("kneeboard.x", 300 + 225);
    saved.set_int("kneeboard.y", 600);
    // Monitor index and count are taken from the current set-up, so the saved position belongs to
    // the screens in use.
    saved.set_int("kneeboard.monitorindex", settings().get_int_setting(mainmonitorindex));
    saved.set_int("kneeboard.monitorscount", adapter->get_screens_count());
    action->load_state(saved);
    DataContainer nothing;
    // Position data has been loaded but no window exists yet, and in that state save_state adds no
    // entries at all.
    action->save_state(nothing);
    EXPECT_EQ(nothing.size(), 0u);

    action->execute();
    frame();
    EXPECT_EQ(window().get_x(), 300);
    EXPECT_EQ(window().get_y(), 600);
    DataContainer again;
    action->save_state(again);
    // Saving turns the left edge 300 back into the centre 525, so a load and save cycle does not
    // shift the window.
    EXPECT_EQ(again.get_int("kneeboard.x"), 525);
    EXPECT_EQ(again.get_int("kneeboard.y"), 600);
}

TEST_F(KneeboardWindowTest, TabsSelectTheirSectionOnThePressOnly)
{
    open();
    const int top = static_cast<int>(window().get_top_margin());
    // Tabs start 4 pixels from the left edge and follow each other without a gap, so the second
    // begins where the first one's width ends. Adding 5 puts the press safely inside it.
    const int second = 4 + tab_width("Normal Operations");
    EXPECT_TRUE(press(window(), second + 5, top + 10));
    EXPECT_EQ(kneeboard.get_current_section(), emergency);
    frame();
    EXPECT_TRUE(drawn("Emergency page"));
    // The release over the first tab is swallowed and selects nothing.
    kneeboard.select_section(1);
    // The release is reported as handled although it changes nothing; selection belongs to the
    // press alone.
    EXPECT_TRUE(release_at(window(), 10, top + 10));
    EXPECT_EQ(kneeboard.get_current_section(), emergency);
    EXPECT_TRUE(click(window(), 10, top + 10));
    EXPECT_EQ(kneeboard.get_current_section(), normal);
    // Presses on the tabs never reach the page.
    EXPECT_FALSE(window().get_page_drawer().is_click_pending());
    // Below the tabs, a press reaches the page, not the sections.
    press(window(), second + 5, top + 40);
    EXPECT_EQ(kneeboard.get_current_section(), normal);
    EXPECT_TRUE(window().get_page_drawer().is_click_pending());
}

TEST_F(KneeboardWindowTest, CornersTurnPagesWithTheSoundUntilTheEnd)
{
    open();
    // Comparing the whole list also proves that opening the window asks for the page sound exactly
    // once.
    EXPECT_EQ(sounds.paths, (std::vector<std::string>{std::string(ZYR_SOURCE_DIR) + "/data/sounds/menu/page_2.wav"}));
    const int h = static_cast<int>(window().get_height());
    const int w = static_cast<int>(window().get_width());
    // With a width of 450 this is 435, and prev_x below is 25; the clicks land at y 620 of 630, so
    // they hit the two bottom corners.
    const int next_x = w - 25 - 20 + 30;
    const int prev_x = 20 - 25 + 30;
    // Expected page index and total plays after each click. With three pages, two clicks forward
    // reach index 2 and two plays; the third click finds no further page and leaves both as they
    // were. The way back behaves the same at index 0.
    const struct {
        int x;
        unsigned page;
        int plays;
    } steps[] = {
        {next_x, 1, 1}, {next_x, 2, 2}, {next_x, 2, 2}, {prev_x, 1, 3}, {prev_x, 0, 4}, {prev_x, 0, 4},
    };
    for (const auto& s : steps) {
        click(window(), s.x, h - 30 + 20);
        EXPECT_EQ(normal->get_current_page_index(), s.page);
        EXPECT_EQ(sounds.page.plays, s.plays);
        // Each page turn stops the sound once as well as playing it, so the two counts stay equal.
        EXPECT_EQ(sounds.page.stops, s.plays);
        frame();
    }
    // A press on a corner does not reach the page.
    EXPECT_FALSE(window().get_page_drawer().is_click_pending());
}

TEST_F(KneeboardWindowTest, TabsAreOutlinedAndTheOthersShaded)
{
    open();
    const int l = window().get_x();
    // Screen y of the tabs' upper edge. Since y grows upwards, T - 25 is the lower edge.
    const int T = window().get_y() - static_cast<int>(window().get_top_margin());
    const std::string grey = ZYRTest::RecordingGraphics::rgba(Color(165.75f, 165.75f, 165.75f));
    const std::string shade = ZYRTest::RecordingGraphics::rgba(Color(0.0f, 0.0f, 0.0f, 12.75f));
    // Builds the exact text the recording graphics writes for a line, so that a match covers
    // position and colour together.
    auto line = [&](int x1, int y1, int x2, int y2) {
        return "line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
            std::to_string(y2) + " 1 " + grey;
    };
    auto rect = [](int x1, int y1, int x2, int y2, const std::string& colour) {
        return "rect " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
            std::to_string(y2) + " " + colour;
    };
    struct Tab {
        const char* label;
        int x, tw;
    };
    const int first = tab_width("Normal Operations");
    const Tab tabs[] = {{"Normal Operations", l + 4, first}, {"Emergency", l + 4 + first, tab_width("Emergency")}};
    // Each section is made current in turn, so both tabs are checked in both roles.
    for (unsigned current = 0; current < 2; ++current) {
        kneeboard.select_section(current);
        frame();
        const auto lines = graphics->starting("line ");
        const auto rects = graphics->starting("rect ");
        for (unsigned k = 0; k < 2; ++k) {
            const Tab& t = tabs[k];
            SCOPED_TRACE(std::string(t.label) + (k == current ? " current" : " other"));
            EXPECT_TRUE(contains(lines, line(t.x, T, t.x + t.tw, T)));
            EXPECT_TRUE(contains(lines, line(t.x + t.tw, T, t.x + t.tw, T - 24)));
            // Only the tabs behind the current one are closed at the bottom and shaded.
            EXPECT_EQ(k != current, contains(lines, line(t.x, T - 25, t.x + t.tw, T - 24)));
            EXPECT_EQ(k != current, contains(rects, rect(t.x, T, t.x + t.tw, T - 25, shade)));
            const auto labels = graphics->starting("string '" + std::string(t.label) + "' ");
            // An assertion rather than an expectation, because labels[0] is read next and an empty
            // list has no such element.
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_NE(labels[0].find("' " + std::to_string(t.x + 10) + " " + std::to_string(T - 15) + " 0 " +
                                     ZYRTest::RecordingGraphics::rgba(Color::black)),
                      std::string::npos)
                << labels[0];
        }
    }
}

TEST_F(KneeboardWindowTest, CornersShowOnlyWhereThePageCanTurn)
{
    open();
    const int l = window().get_x();
    const int r = l + static_cast<int>(window().get_width());
    const int b = window().get_y() - static_cast<int>(window().get_height());
    // How light the paper is just inside each bottom corner, where the turned-up corner shades it.
    auto light = [&](int x) {
        // The three channels are added up, so a darker pixel gives a smaller sum. The at() calls
        // throw instead of reading past the end if fewer than three values come back.
        const std::vector<int> p = rgb(x, b + 10);
        return p.at(0) + p.at(1) + p.at(2);
    };
    int left[3], right[3];
    for (int page = 0; page < 3; ++page) {
        // Both corners are measured before the page is turned, so index page holds the values of
        // the page drawn by the latest frame.
        left[page] = light(l + 5);
        right[page] = light(r - 5);
        normal->go_forward();
        frame();
    }
    // The previous-page corner from the second page on, the next-page corner up to the last but one.
    EXPECT_LT(left[1], left[0] - 30);
    EXPECT_LT(left[2], left[0] - 30);
    EXPECT_LT(right[0], right[2] - 30);
    EXPECT_LT(right[1], right[2] - 30);
}

TEST_F(KneeboardWindowTest, TheTurnedCornersStayInsideTheWindow)
{
    open();
    const int l = window().get_x();
    const int r = l + static_cast<int>(window().get_width());
    const int b = window().get_y() - static_cast<int>(window().get_height());
    // The strips read below reach 5 pixels past each side of the window, so these must lie on the
    // screen for the pixels to mean anything.
    ASSERT_GE(l, 5);
    ASSERT_LE(r + 5, SCREEN_W);
    // The screen beside the window's bottom corners, where nothing else is drawn.
    const std::vector<int> black = {0, 0, 0};
    // Counts the pixels that are not black in a strip 40 high, starting at the window's bottom
    // edge. The upper bound is excluded, so beside(r, r + 5) starts with the first column outside
    // the window.
    auto beside = [&](int from, int to) {
        int lit = 0;
        for (int x = from; x < to; ++x)
            for (int y = b; y < b + 40; ++y)
                lit += rgb(x, y) == black ? 0 : 1;
        return lit;
    };
    // The middle page shows both corners.
    normal->go_forward();
    frame();
    EXPECT_EQ(beside(r, r + 5), 0) << "past the right edge";
    EXPECT_EQ(beside(l - 5, l), 0) << "past the left edge";
    // Both corners are drawn, inside: the paper is shaded just inside each.
    EXPECT_NE(rgb(r - 3, b + 3), rgb(r - 60, b + 3));
    EXPECT_NE(rgb(l + 3, b + 3), rgb(l + 60, b + 3));
}

TEST_F(KneeboardWindowTest, OnlyASectionWithItsOwnBorderGetsAFrameOverThePaper)
{
    open();
    const int T = static_cast<int>(window().get_top_margin());
    const Color& o = Color::darkorange;
    // The border colour is used with an alpha of 204 out of 255, for the tinted tab as well as for
    // the frame.
    const std::string c = ZYRTest::RecordingGraphics::rgba(Color(o.get_red(), o.get_green(), o.get_blue(), 204));
    const int b = 630;
    // The paper section draws no frame; the bordered section's tab is tinted with its border colour.
    const auto paper_rects = rects();
    const int second = 4 + tab_width("Normal Operations");
    EXPECT_TRUE(contains(paper_rects,
                         std::to_string(second) + " " + std::to_string(T) + " " +
                             std::to_string(second + tab_width("Emergency")) + " " + std::to_string(T + 25) + " " + c));
    for (const std::string& r : paper_rects) {
        // rfind with position 0 can match only at the start, so a result of 0 means the line
        // begins with "0 618", the top left of the frame's bottom strip.
        EXPECT_NE(r.rfind("0 " + std::to_string(b - 12), 0), 0u) << r;
    }
    kneeboard.select_section(1);
    frame();
    const auto frame_rects = rects();
    // The four strips are 5 thick and meet without overlapping: the top one runs from 5 to 445
    // between the sides, the sides end at 618, and the bottom one takes the full width from 618 to
    // 623. An overlap would show, as the colour is translucent.
    EXPECT_TRUE(contains(frame_rects, "5 " + std::to_string(T + 25) + " 445 " + std::to_string(T + 30) + " " + c));
    EXPECT_TRUE(contains(frame_rects, "445 " + std::to_string(T + 25) + " 450 " + std::to_string(b - 12) + " " + c));
    EXPECT_TRUE(contains(frame_rects, "0 " + std::to_string(b - 12) + " 450 " + std::to_string(b - 7) + " " + c));
    EXPECT_TRUE(contains(frame_rects, "0 " + std::to_string(T + 25) + " 5 " + std::to_string(b - 12) + " " + c));
}

TEST_F(KneeboardWindowTest, WithoutPaperTheTabsAndSectionAreSolid)
{
    PackageFiles nowhere("/nonexistent");
    // The adapter must be swapped before open(), so that the window looks for its paper in a
    // folder that has none and falls back to plain colours.
    sim.set_files_adapter(&nowhere);
    open();
    const int T = static_cast<int>(window().get_top_margin());
    const auto solid = rects();
    EXPECT_TRUE(
        contains(solid,
                 "0 " + std::to_string(T + 25) + " 450 630 " +
                     ZYRTest::RecordingGraphics::rgba(Color(Color::paperwhite.get_red(), Color::paperwhite.get_green(),
                                                            Color::paperwhite.get_blue()))));
    EXPECT_TRUE(contains(solid,
                         "4 " + std::to_string(T) + " " + std::to_string(4 + tab_width("Normal Operations")) + " " +
                             std::to_string(T + 25) + " " + ZYRTest::RecordingGraphics::rgba(Color::paperwhite)));
    EXPECT_TRUE(drawn("Normal page 1"));
    // nowhere ends with this test body while the fixture's action is still alive, so the simulator
    // is pointed back at the fixture's files before that.
    sim.set_files_adapter(&files);
}

TEST_F(KneeboardWindowTest, NightDimsTabsAndPage)
{
    sim.set_value(DataId::graphics_misc_light_attenuation_2d, 1.0);
    open();
    const int T = static_cast<int>(window().get_top_margin());
    // The dark layer starts 2 pixels above the tabs' lower edge and ends at 636, 6 below the 630
    // high window.
    EXPECT_TRUE(contains(rects(), "0 " + std::to_string(T + 23) + " 450 636 0,0,0,178.5"));
    // Changed while the window is open: the next frame has to follow the new value without a
    // reopen.
    sim.set_value(DataId::graphics_misc_light_attenuation_2d, 0.3);
    frame();
    for (const std::string& r : rects()) {
        EXPECT_EQ(r.find("0,0,0,178.5"), std::string::npos);
    }
}

TEST_F(KneeboardWindowTest, PageAndSectionCommandsTurnTheShownPageSilently)
{
    Testing::TestAircraft aircraft(sim);
    // Must run before the book is used: the lines below index two sections and a second page
    // without checking that they exist.
    aircraft.init();
    Kneeboard& book = aircraft.get_kneeboard();
    book.get_sections()[0]->get_pages()[1]->add_title("Second page", Color::black, true);
    book.get_sections()[1]->get_pages()[0]->add_title("Other section", Color::black, true);
    action = std::make_unique<KneeboardMenuAction>(book, sim);
    action->execute();
    frame();
    EXPECT_FALSE(drawn("Second page"));
    sim.fire(CommandId::kneeboard_next_page, ISimAdapter::COMMAND_BEGIN);
    frame();
    EXPECT_TRUE(drawn("Second page"));
    sim.fire(CommandId::kneeboard_next_section, ISimAdapter::COMMAND_BEGIN);
    frame();
    EXPECT_TRUE(drawn("Other section"));
    // Two commands are sent before one frame, which must lead back to the first page of the first
    // section.
    sim.fire(CommandId::kneeboard_prev_section, ISimAdapter::COMMAND_BEGIN);
    sim.fire(CommandId::kneeboard_prev_page, ISimAdapter::COMMAND_BEGIN);
    frame();
    EXPECT_FALSE(drawn("Second page"));
    EXPECT_FALSE(drawn("Other section"));
    // Turning by command plays nothing, unlike a click on a page corner.
    EXPECT_EQ(sounds.page.plays, 0);
    // The action refers to the aircraft's book, and aircraft is a local that is destroyed at the
    // end of this body, so the action has to go first.
    action.reset();
}

TEST_F(KneeboardWindowTest, EveryPageNumbersFromItsOwnStartCounter)
{
    KneeboardSection& list = *kneeboard.add_section("List", Color::paperwhite);
    KneeboardPage& first = *list.add_page();
    first.add_title("Start", Color::black, true);
    for (const char* item : {"One", "Two", "Three"}) {
        first.add_todo(item, "SET", Color::black, true, 0);
    }
    KneeboardPage& continued = *list.add_page();
    continued.set_todo_start_counter(4);
    continued.add_todo("Four", "SET", Color::black, true, 0);
    continued.add_todo("Sub", "SET", Color::black, true, 1);
    list.add_page()->add_todo("Own", "SET", Color::black, true, 0);
    // Index 2 is the new section, after the two added in SetUp.
    kneeboard.select_section(2);
    open();

    // Collects the item numbers drawn in the last frame, in drawing order. The text starts at
    // offset 8, the length of "string '", and is kept if it ends in a full stop and a blank with
    // something before them: "1. " and "a. " pass, "SET" does not.
    auto numbers = [this] {
        std::vector<std::string> out;
        for (const std::string& line : graphics->starting("string '")) {
            const auto end = line.find('\'', 8);
            const std::string text = line.substr(8, end - 8);
            if (text.size() > 2 && text.compare(text.size() - 2, 2, ". ") == 0) {
                out.push_back(text);
            }
        }
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(numbers(), (V{"1. ", "2. ", "3. "}));
    list.go_forward();
    frame();
    // The item at level 0 takes the start counter 4, and the one at level 1 below it is lettered
    // from a.
    EXPECT_EQ(numbers(), (V{"4. ", "a. "}));
    // Not where the previous page ended: a page without a counter starts at 1.
    list.go_forward();
    frame();
    EXPECT_EQ(numbers(), (V{"1. "}));
    list.go_backward();
    frame();
    // Going back gives the same numbers again, so drawing a page must not advance its stored start
    // counter.
    EXPECT_EQ(numbers(), (V{"4. ", "a. "}));
}

TEST_F(KneeboardWindowTest, PageControlDrawsItsPageOnPaperWhite)
{
    control_window.reset(new UI::Window(*graphics, "Station", 400, 300));
    KneeboardPage page;
    page.set_todo_start_counter(3);
    page.add_todo("Chocks", "REMOVE", Color::black, true, 0);
    // Placed 40 below the window's top, 400 wide and 200 high.
    control_window->add_control(new UI::KneeboardPageControl(*graphics, page, 0, 40, 400, 200));
    control_window->show();
    frame();
    const int l = control_window->get_x();
    const int t = control_window->get_y();
    const auto paper = graphics->starting("rect ");
    ASSERT_FALSE(paper.empty());
    // The paper must be the last rectangle drawn. It lies 3 pixels lower than the control's own
    // position: with the window top at 500 it runs from y 457 to 257, which keeps the full height
    // of 200.
    EXPECT_EQ(paper.back(),
              "rect " + std::to_string(l) + " " + std::to_string(t - 43) + " " + std::to_string(l + 400) + " " +
                  std::to_string(t - 243) + " " + ZYRTest::RecordingGraphics::rgba(Color::paperwhite));
    EXPECT_TRUE(drawn("3. "));
    // The page starts 40 pixels below the window's top edge.
    const auto items = graphics->starting("string 'Chocks'");
    ASSERT_EQ(items.size(), 1u);
    int x = 0, y = 0;
    // Skips the fixed text in front, so that the first two numbers read are the string's x and y.
    std::sscanf(items[0].c_str() + std::string("string 'Chocks' ").size(), "%d %d", &x, &y);
    EXPECT_EQ(y, t - 40 - 24);
}

} // namespace
