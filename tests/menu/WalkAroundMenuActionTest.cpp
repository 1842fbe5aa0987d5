/*
 * Tests the walk-around menu action on its own, with a fake simulator adapter and real windows
 * drawn on the test host. Three stations write each enter, action and release to a shared journal,
 * while the tests fire commands or click inside the window and compare the journal, the visible
 * windows and the drawn button captions. The action works on the aircraft's walk-around, so it is
 * created after the stations are added and released before the aircraft.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "FakeSimAdapter.h"
#include "TestAircraft.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "economy/WalkAroundMenuAction.h"
#include "ui/TabWindow.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {
namespace {

using Journal = std::vector<std::string>;

// A station that writes down what reaches it.
class NamedStation : public WalkAroundStation
{
public:
    NamedStation(std::string name, Journal& journal)
        : WalkAroundStation(0, 1, -2, 0, 0, 0, 400, 200)
        , mName(std::move(name))
        , mJournal(journal)
    {
        // Taking part in both modes keeps every station in the run when the mode changes, and lets
        // the window offer the other mode.
        set_station_modes({WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT});
    }
    void enter_station() const override { mJournal.push_back(mName + " enter"); }
    void start_action() override { mJournal.push_back(mName + " action"); }
    void end_action() override { mJournal.push_back(mName + " release"); }

private:
    std::string mName;
    Journal& mJournal;
};

// The action over a parked test aircraft, drawing on the stand-in host.
class WalkAroundMenuActionTest : public ZYRTest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        sim.set_graphics_adapter(graphics.get());
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::flightmodel_position_groundspeed, 0.0);
        // Engine 0 is off because a running engine makes the walk-around refuse to start.
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
        aircraft = std::make_unique<Testing::TestAircraft>(sim);
        // The priority holds for postflight only. Preflight follows the order of adding, second,
        // first, third, so the journal tells which rule was used.
        first.set_priority_for_mode(WALKAROUND_POSTFLIGHT);
        for (NamedStation* station : {&second, &first, &third}) {
            aircraft->get_walkaround().add_station(*station);
        }
        action = std::make_unique<WalkAroundMenuAction>(*aircraft, sim);
    }
    void release() override
    {
        // The action was built on the aircraft, so it goes first.
        action.reset();
        aircraft.reset();
    }
    WalkAround& walkaround() { return aircraft->get_walkaround(); }
    bool shown(const std::string& title) const
    {
        for (const zyr_standin::WindowInfo& info : host().windows()) {
            if (info.title == title && info.visible) {
                return true;
            }
        }
        return false;
    }
    // The buttons along the window's bottom that the last frame drew.
    std::vector<std::string> buttons()
    {
        frame();
        std::vector<std::string> drawn;
        for (const char* caption : {"< Previous", "Postflight", "Preflight", "Next >", "Finish"}) {
            if (!graphics->starting(std::string("string '") + caption + "'").empty()) {
                drawn.emplace_back(caption);
            }
        }
        return drawn;
    }
    // The start of the command alone toggles; no end phase is needed.
    void toggle() { sim.fire(CommandId::walkaround_toggle, ISimAdapter::COMMAND_BEGIN); }
    Journal take()
    {
        Journal taken;
        taken.swap(journal);
        return taken;
    }

    FakeSimAdapter sim;
    Journal journal;
    // The stations come after the journal they write to and before the aircraft that uses them, so
    // destruction runs aircraft, stations, journal.
    NamedStation second{"second", journal};
    NamedStation first{"first", journal};
    NamedStation third{"third", journal};
    std::unique_ptr<Testing::TestAircraft> aircraft;
    std::unique_ptr<WalkAroundMenuAction> action;
};

TEST_F(WalkAroundMenuActionTest, TheToggleOpensTheWindowAtTheStationsAndClosesIt)
{
    EXPECT_TRUE(action->controls_camera());
    toggle();
    ASSERT_TRUE(walkaround().is_doing_walkaround());
    ASSERT_TRUE(shown(WalkAroundMenuAction::WINDOW_TITLE));
    UI::TabWindow* window = action->get_window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->get_width(), 400u);
    // The window takes the stations' width of 400, and their height of 200 plus 40 more, where the
    // buttons sit.
    EXPECT_EQ(window->get_height(), 240u);
    EXPECT_EQ(window->tabs_count(), 3u);
    EXPECT_EQ(take(), (Journal{"second enter"}));
    // The first station has no "< Previous", and the last one shows "Finish" in place of "Next >".
    // The mode button names the mode that is not running.
    EXPECT_EQ(buttons(), (Journal{"Postflight", "Next >"}));

    sim.fire(CommandId::walkaround_next, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(take(), (Journal{"first enter"}));
    EXPECT_EQ(buttons(), (Journal{"< Previous", "Postflight", "Next >"}));
    sim.fire(CommandId::walkaround_next, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(buttons(), (Journal{"< Previous", "Postflight", "Finish"}));
    sim.fire(CommandId::walkaround_previous, ISimAdapter::COMMAND_BEGIN);
    // The journal was not taken after the second step forward, so it holds that step's entry as
    // well as the one for going back.
    EXPECT_EQ(take(), (Journal{"third enter", "first enter"}));

    // The action command is the current station's button, held.
    EXPECT_EQ(sim.fire(CommandId::walkaround_action, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    // Holding the command adds no entry: the begin phase presses, the end phase releases.
    sim.fire(CommandId::walkaround_action, ISimAdapter::COMMAND_CONTINUE);
    sim.fire(CommandId::walkaround_action, ISimAdapter::COMMAND_END);
    EXPECT_EQ(take(), (Journal{"first action", "first release"}));

    toggle();
    frame();
    EXPECT_FALSE(walkaround().is_doing_walkaround());
    EXPECT_FALSE(shown(WalkAroundMenuAction::WINDOW_TITLE));
    for (CommandId id : {CommandId::walkaround_next, CommandId::walkaround_action}) {
        sim.fire(id, ISimAdapter::COMMAND_BEGIN);
    }
    EXPECT_TRUE(take().empty()) << "ignored while no walk-around runs";

    // Built once and reused.
    toggle();
    EXPECT_EQ(action->get_window(), window);
    // Still 3 and not 6: opening the window again must not add the stations' tabs a second time.
    EXPECT_EQ(window->tabs_count(), 3u);

    // Destroying the action must remove its command handlers, or the simulator would call into a
    // deleted object.
    action.reset();
    for (CommandId id : {CommandId::walkaround_toggle, CommandId::walkaround_next, CommandId::walkaround_previous,
                         CommandId::walkaround_action}) {
        EXPECT_EQ(sim.handler_count(id), 0) << static_cast<int>(id);
    }
}

TEST_F(WalkAroundMenuActionTest, TheModeButtonStartsARunOfThatModeWithItsPriorityStationFirst)
{
    toggle();
    // Drops the "second enter" of the preflight start, so that only the new run is compared.
    take();
    UI::TabWindow* window = action->get_window();
    ASSERT_NE(window, nullptr);
    // Measured from the top: with a height of 240 this is the top margin plus 215, 5 into the
    // lowest 30. x 110 falls on the mode button, and the click needs both press and release.
    const int y = static_cast<int>(window->get_top_margin() + window->get_height()) - 30 + 5;
    window->manage_clicks(110, y, IWindow::MOUSE_DOWN);
    window->manage_clicks(110, y, IWindow::MOUSE_UP);
    frame();
    EXPECT_TRUE(walkaround().is_mode(WALKAROUND_POSTFLIGHT));
    EXPECT_TRUE(walkaround().is_doing_walkaround());
    EXPECT_TRUE(shown(WalkAroundMenuAction::WINDOW_TITLE));
    EXPECT_EQ(take(), (Journal{"first enter"}));
    EXPECT_EQ(buttons(), (Journal{"Preflight", "Next >"}));
}

TEST_F(WalkAroundMenuActionTest, AOneStationRunShowsOnlyFinishWhichEndsIt)
{
    aircraft = std::make_unique<Testing::TestAircraft>(sim, "single");
    NamedStation only("only", journal);
    // Replaces the two modes set by the constructor. With no postflight station there is no mode
    // button, and a single station is first and last at once, so only Finish remains.
    only.set_station_modes({WALKAROUND_PREFLIGHT});
    aircraft->get_walkaround().add_station(only);
    action = std::make_unique<WalkAroundMenuAction>(*aircraft, sim);
    toggle();
    EXPECT_EQ(buttons(), (Journal{"Finish"}));
    UI::TabWindow* window = action->get_window();
    const int y = static_cast<int>(window->get_top_margin() + window->get_height()) - 30 + 5;
    // 80 from the right edge, x 320 in a window 400 wide, falls on Finish.
    window->manage_clicks(static_cast<int>(window->get_width()) - 80, y, IWindow::MOUSE_DOWN);
    window->manage_clicks(static_cast<int>(window->get_width()) - 80, y, IWindow::MOUSE_UP);
    frame();
    EXPECT_FALSE(walkaround().is_doing_walkaround());
    EXPECT_FALSE(shown(WalkAroundMenuAction::WINDOW_TITLE));
    action.reset();
}

TEST_F(WalkAroundMenuActionTest, InVrANoticeComesFirstOnceAndClosingItOpensTheWindow)
{
    sim.set_value(DataId::graphics_vr_enabled, 1);
    toggle();
    frame();
    EXPECT_TRUE(walkaround().is_doing_walkaround()) << "running while the notice is up";
    EXPECT_TRUE(shown("VR WalkAround"));
    EXPECT_FALSE(shown(WalkAroundMenuAction::WINDOW_TITLE));
    // Toggled off while the notice is open: the notice goes without opening the window.
    toggle();
    frame();
    EXPECT_FALSE(shown("VR WalkAround"));
    EXPECT_FALSE(shown(WalkAroundMenuAction::WINDOW_TITLE));
    EXPECT_FALSE(walkaround().is_doing_walkaround());

    DataContainer state;
    action->save_state(state);
    // The flag is set although the notice went away by the toggle and not by the user: having
    // shown it is enough.
    EXPECT_TRUE(state.get_bool(WalkAroundMenuAction::VR_WARNED_KEY));
    action = std::make_unique<WalkAroundMenuAction>(*aircraft, sim);
    action->load_state(DataContainer());
    toggle();
    frame();
    ASSERT_TRUE(shown("VR WalkAround")) << "a state without the key keeps the notice";
    XPLMWindowID notice = host().find_window("VR WalkAround");
    ASSERT_NE(notice, nullptr);
    host().close_by_user(notice);
    // Gives the host time to act on the close before the window is looked for.
    host().run_seconds(1.0);
    frame();
    EXPECT_TRUE(shown(WalkAroundMenuAction::WINDOW_TITLE));
    EXPECT_TRUE(walkaround().is_doing_walkaround());
    // Ends the run, so that the next action's toggle starts a walk-around instead of stopping this
    // one.
    toggle();

    action = std::make_unique<WalkAroundMenuAction>(*aircraft, sim);
    action->load_state(state);
    toggle();
    frame();
    EXPECT_FALSE(shown("VR WalkAround"));
    EXPECT_TRUE(shown(WalkAroundMenuAction::WINDOW_TITLE)) << "warned before: the window opens at once";
}

TEST_F(WalkAroundMenuActionTest, ARefusedStartOpensNothing)
{
    // The last argument is the value: engine 0 now runs, which makes the start fail.
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    sim.set_value(DataId::graphics_vr_enabled, 1);
    EXPECT_FALSE(action->execute());
    frame();
    EXPECT_FALSE(shown("VR WalkAround"));
    EXPECT_EQ(action->get_window(), nullptr);
    DataContainer state;
    action->save_state(state);
    // VR is on, yet a refused start must not use up the one-time notice.
    EXPECT_FALSE(state.get_bool(WalkAroundMenuAction::VR_WARNED_KEY));
}

} // namespace
} // namespace ZYR
