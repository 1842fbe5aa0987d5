/*
 * Tests the menu that SystemManager builds for an aircraft, run through the X-Plane adapter
 * against a simulated host. The fixture's flags are read by a factory in enable(), which turns
 * them into a HidingAircraft whose hooks decide which built-in entries and side icons exist. Tests
 * also add JournalActions, then click menu items or icons or fire commands on the host, and
 * compare the shared journal with the calls they expect. Saved state is checked by disabling the
 * manager and reading menudata.prf from the preferences folder. Flags have to be set before
 * enable(), and the manager is disabled before the adapter.
 */
#include <XPLMDefs.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <StandinHost.h>
#include <gtest/gtest.h>

#include "InstalledPackage.h"
#include "TempDir.h"
#include "TestAircraft.h"
#include "airframe/PitotSystem.h"
#include "airframe/Towing.h"
#include "core/DataContainer.h"
#include "core/FileDataContainer.h"
#include "core/GeneralSettings.h"
#include "core/IStateful.h"
#include "core/RatioProvider.h"
#include "core/Log.h"
#include "core/plugin/SystemManager.h"
#include "economy/Menu.h"
#include "economy/MenuAction.h"
#include "host/xplane/XPlaneAdapter.h"
#include "ui/Kneeboard.h"
#include "ui/SidebarWindow.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/ui/WalkAroundStation.h"
#include "walkaround/StaticElementsManager.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using zyr_standin::Host;
using Journal = std::vector<std::string>;

// Writes down what the menu does with it; keeps a run count as its state.
class JournalAction : public MenuAction, public IStateful
{
public:
    // The journal is held by reference and written to even from the destructor, so it must outlive
    // the action.
    JournalAction(std::string name, bool camera, Journal& journal)
        : mName(std::move(name))
        , mCamera(camera)
        , mJournal(journal)
    {
    }
    ~JournalAction() override { mJournal.push_back(mName + " deleted"); }
    bool execute() override
    {
        ++runs;
        mJournal.push_back(mName + " execute");
        return true;
    }
    void unexecute() override { mJournal.push_back(mName + " unexecute"); }
    bool controls_camera() const override { return mCamera; }
    void save_state(IDataReceiver& receiver) const override { receiver.set_int(key().c_str(), runs); }
    // A missing key leaves the count as it is instead of resetting it to 0.
    void load_state(const IDataProvider& provider) override
    {
        if (provider.has_key(key().c_str())) {
            runs = provider.get_int(key().c_str());
        }
    }

    int runs = 0;

private:
    // The name is part of the key, so two actions with the same name would share one saved count.
    // "Walk" is stored as test.Walk.runs.
    std::string key() const { return "test." + mName + ".runs"; }

    std::string mName;
    bool mCamera;
    Journal& mJournal;
};

// An aircraft whose optional equipment is switched by public flags. The factory sets them after
// construction, so the setup hooks, which read them, have to run later than that.
class HidingAircraft : public Testing::TestAircraft
{
public:
    using TestAircraft::TestAircraft;
    bool hide_ui() const override { return hide; }
    // The static elements are not part of the base aircraft, so they are passed to the visitor
    // here. Without this a visitor would not reach them, and when none were created only the base
    // is visited.
    void accept(ISystemVisitor& visitor) override
    {
        TestAircraft::accept(visitor);
        if (statics) {
            statics->accept(visitor);
        }
    }
    // The pitot is built before the manager it is added to, and it draws on the aircraft's own
    // power member. Call this before the manager starts using the aircraft.
    void with_static_elements()
    {
        pitot = std::make_unique<PitotSystem>(get_sim_adapter(), power);
        statics = std::make_unique<StaticElementsManager>(get_sim_adapter());
        statics->add_pitot(*pitot);
    }

    bool hide = false;
    bool with_kneeboard = false;
    bool with_walkaround = false;
    WalkAroundStation station{0, 1, -3, 0, 0, 0, 300, 100};
    // Members are destroyed in reverse order of declaration: statics first, then the pitot added
    // to it, then the power the pitot was built with. Keep these three in this order.
    RatioProvider power;
    std::unique_ptr<PitotSystem> pitot;
    std::unique_ptr<StaticElementsManager> statics;

protected:
    void setup_towing(Towing& towing) override
    {
        TestAircraft::setup_towing(towing);
        towing.set_towing_camera_position(0, 0.2f, -4, 180, 0, 0);
    }
    void setup_walkaround(WalkAround& walkaround) override
    {
        TestAircraft::setup_walkaround(walkaround);
        if (with_walkaround) {
            walkaround.add_station(station);
        }
    }
    // Without the flag the base hook is skipped too, so the kneeboard gets no sections and the
    // menu is expected to leave out its entry.
    void setup_kneeboard(Kneeboard& kneeboard) override
    {
        if (with_kneeboard) {
            TestAircraft::setup_kneeboard(kneeboard);
        }
    }
};

// The manager and its menu over the host adapter on the stand-in host, in an
// installed package.
class MenuTest : public ::testing::Test
{
protected:
    // The host is reset and given a screen and GL context before the adapter exists, and the
    // images are linked before a test can enable a manager that loads icons. The logger comes last
    // because it is the adapter itself.
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        host.set_screen(1920, 1080);
        // Icons and the kneeboard load their pictures as textures.
        ASSERT_TRUE(host.create_gl_context());
        const std::string aircraft = ZYRTest::install_test_package(dir.path());
        // The package's own images: the icons and the kneeboard's paper.
        fs::create_directory_symlink(ZYR_SOURCE_DIR "/data/images", aircraft + "/plugins/ZYR/data/images");
        adapter = std::make_unique<XPlaneAdapter>();
        Log::set_logger(*adapter);
    }
    // Undoes SetUp in reverse. A test that has already disabled and reset its manager skips the
    // first block, so nothing is disabled twice. The manager must go here, not with the members:
    // journal is declared after it and would be destroyed first, while deleted actions still write
    // to it.
    void TearDown() override
    {
        if (manager) {
            manager->on_disable();
            adapter->on_disable();
        }
        manager.reset();
        // The logger is the adapter, so it is unset before the adapter is destroyed.
        Log::unset_logger();
        adapter.reset();
        Host::get().reset();
    }

    // One manager for the test, as in the plug-in; each call enables it again.
    void enable(bool hide = false, int offset = 0)
    {
        // Stored in members because the factory outlives this call: it captures the fixture, not
        // the arguments, and reads the values of the moment whenever the manager asks for an
        // aircraft.
        hide_ui = hide;
        side_menu_offset = offset;
        if (!manager) {
            manager = std::make_unique<SystemManager>(*adapter, [this](ProductId, ISimAdapter& sim) {
                auto* created = new HidingAircraft(sim);
                created->hide = hide_ui;
                created->set_side_menu_offset(side_menu_offset);
                created->with_kneeboard = with_kneeboard;
                created->set_support_towing(with_towing);
                created->set_fully_support_weightandbalance_window(full_weightandbalance);
                created->with_walkaround = with_walkaround;
                if (with_statics) {
                    created->with_static_elements();
                }
                return created;
            });
        }
        // The adapter is enabled first and, in the tests, disabled last, so the manager works on
        // an enabled adapter.
        adapter->on_enable();
        manager->on_enable();
        // A fatal assertion here leaves only this helper; the calling test goes on.
        ASSERT_NE(manager->get_menu(), nullptr);
    }
    // Hands the action to the menu and returns a plain pointer for looking into it. The pointer is
    // taken before the move empties the unique_ptr, and it dangles once the menu is gone, which
    // happens on disable. Without an icon the action gets a menu entry but no place in the side
    // menu.
    JournalAction* add(const char* name, bool camera, const char* icon = nullptr)
    {
        auto action = std::make_unique<JournalAction>(name, camera, journal);
        JournalAction* kept = action.get();
        manager->get_menu()->add_action(name, std::move(action), icon, name);
        return kept;
    }
    // Each pass runs the host first and then the manager, both by 0.1 s, so frames(10) lets about
    // one second go by.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Host::get().run_frame(0.1f);
            manager->update(0.1f);
        }
    }
    // Takes the first window with that title, visible or not, so callers check info.visible
    // themselves. When nothing matches, out keeps its old content.
    static bool find_window(const std::string& title, zyr_standin::WindowInfo& out)
    {
        for (const zyr_standin::WindowInfo& info : Host::get().windows()) {
            if (info.title == title) {
                out = info;
                return true;
            }
        }
        return false;
    }
    // Returns the entries since the last call and leaves the journal empty, so each comparison
    // covers only the latest step.
    Journal take()
    {
        Journal taken;
        taken.swap(journal);
        return taken;
    }

    ZYRTest::TempDir dir;
    std::unique_ptr<XPlaneAdapter> adapter;
    std::unique_ptr<SystemManager> manager;
    Journal journal;
    // The values from here down are read by the factory in enable(); changing one affects the next
    // aircraft created, not the current one.
    bool hide_ui = false;
    int side_menu_offset = 0;
    bool with_kneeboard = false;
    bool with_towing = false;
    bool full_weightandbalance = true;
    bool with_statics = false;
    bool with_walkaround = false;
};

TEST_F(MenuTest, ActionsThatDriveTheCameraTakeTurns)
{
    enable();
    add("Walk", true);
    add("Tow", true);
    add("Notes", false);
    struct Step {
        const char* item;
        Journal expected;
    };
    // The steps build on each other. A camera action first has the other camera action unexecuted,
    // whether or not that one ever ran: the first click on Walk already gives "Tow unexecute".
    // Notes does not drive the camera and stops nothing. The repeated Walk shows that an action is
    // not unexecuted before its own run.
    const Step steps[] = {
        {"Walk", {"Tow unexecute", "Walk execute"}},
        {"Tow", {"Walk unexecute", "Tow execute"}},
        {"Notes", {"Notes execute"}},
        {"Walk", {"Tow unexecute", "Walk execute"}},
        {"Walk", {"Tow unexecute", "Walk execute"}},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(Host::get().click_menu(std::string("Tavermond - ZYR/") + step.item)) << step.item;
        EXPECT_EQ(take(), step.expected) << step.item;
    }
}

TEST_F(MenuTest, IconsMakeTheSideMenuAndRunTheirActions)
{
    enable();
    add("Walk", true, "menu/walkaround.png");
    add("Notes", false);
    add("Load", false, "menu/weightandbalance.png");
    UI::SidebarWindow* side = manager->get_menu()->get_side_menu();
    ASSERT_NE(side, nullptr);
    // Below the weight and balance icon every configuration has.
    EXPECT_EQ(side->get_height(), 3 * Menu::ICON_SIZE);
    frames(2);
    zyr_standin::WindowInfo info;
    ASSERT_TRUE(find_window("ZYR", info));
    EXPECT_TRUE(info.visible);
    // The mouse at the left edge keeps the icons slid in.
    Host::get().set_mouse(info.left + 5, info.top - 5);
    frames(10);
    // Read again because the window has moved while sliding in, and the clicks below are worked
    // out from its current left and top.
    ASSERT_TRUE(find_window("ZYR", info));
    // Host y grows upwards, so going down means subtracting from top. Two icon heights plus 20
    // lands in the third icon, Load; one height plus 20 lands in the second, Walk.
    ASSERT_TRUE(Host::get().click(info.left + 20, info.top - 2 * static_cast<int>(Menu::ICON_SIZE) - 20));
    EXPECT_EQ(take(), (Journal{"Load execute"}));
    ASSERT_TRUE(Host::get().click(info.left + 20, info.top - static_cast<int>(Menu::ICON_SIZE) - 20));
    EXPECT_EQ(take(), (Journal{"Walk execute"}));

    // Gone with the menu, actions included.
    manager->on_disable();
    EXPECT_FALSE(find_window("ZYR", info));
    // The deletions are in the journal before manager.reset(), so it is disabling that destroys
    // the actions, in the order they were added.
    EXPECT_EQ(take(), (Journal{"Walk deleted", "Notes deleted", "Load deleted"}));
    adapter->on_disable();
    // Reset here so that TearDown does not disable the manager a second time.
    manager.reset();
}

TEST_F(MenuTest, TheSideMenuFollowsTheConfigurationsOffsetAndItsWishToHideTheUI)
{
    struct Case {
        bool hide;
        int offset;
    };
    int top_without_offset = 0;
    // The case without offset has to come first, because it records the top edge the second case
    // is measured from: an offset of 30 must put the window 30 higher. The same manager serves all
    // three passes.
    for (const Case& c : {Case{false, 0}, Case{false, 30}, Case{true, 0}}) {
        enable(c.hide, c.offset);
        add("Walk", true, "menu/walkaround.png");
        frames(1);
        zyr_standin::WindowInfo info;
        if (c.hide) {
            EXPECT_EQ(manager->get_menu()->get_side_menu(), nullptr);
            EXPECT_FALSE(find_window("ZYR", info));
            // The menu entry stays.
            ASSERT_TRUE(Host::get().click_menu("Tavermond - ZYR/Walk"));
            EXPECT_EQ(take(), (Journal{"Walk execute"}));
        } else {
            ASSERT_TRUE(find_window("ZYR", info)) << c.offset;
            if (c.offset == 0) {
                top_without_offset = info.top;
            } else {
                EXPECT_EQ(info.top, top_without_offset + c.offset);
            }
        }
        manager->on_disable();
        adapter->on_disable();
        // Drops the "Walk deleted" entry left by disabling. Otherwise the hidden case would find
        // the earlier passes' entries in front of its "Walk execute".
        take();
    }
    manager.reset();
}

TEST_F(MenuTest, AKneeboardWithSectionsIsToggledFromTheMenuTheSideMenuAndItsCommand)
{
    const std::string title = "Quorvane - Kneeboard";
    const std::string command = "tavermond/zyr/kneeboard/toggle";
    // A closed kneeboard may still be listed by the host, so being found is not enough; it must
    // also be visible.
    const auto shown = [&title] {
        zyr_standin::WindowInfo info;
        return find_window(title, info) && info.visible;
    };
    enable();
    const std::vector<std::string> without = manager->get_menu()->get_labels();
    EXPECT_EQ(std::count(without.begin(), without.end(), Menu::KNEEBOARD_LABEL), 0);
    ASSERT_NE(manager->get_menu()->get_side_menu(), nullptr);
    EXPECT_EQ(manager->get_menu()->get_side_menu()->get_height(), Menu::ICON_SIZE) << "the weight and balance icon only";
    manager->on_disable();
    adapter->on_disable();

    with_kneeboard = true;
    enable();
    GeneralSettings::get_instance()->set_setting(SettingsId::savewindows_on, true);
    const std::vector<std::string> with = manager->get_menu()->get_labels();
    EXPECT_EQ(std::count(with.begin(), with.end(), Menu::KNEEBOARD_LABEL), 1);
    ASSERT_NE(manager->get_menu()->get_side_menu(), nullptr);
    EXPECT_FALSE(shown());

    // The three ways of toggling act on one state: the menu entry opens the kneeboard, the command
    // closes it and the icon opens it again.
    ASSERT_TRUE(Host::get().click_menu(std::string("Tavermond - ZYR/") + Menu::KNEEBOARD_LABEL));
    frames(2);
    EXPECT_TRUE(shown());
    ASSERT_TRUE(Host::get().command_once(command));
    frames(1);
    EXPECT_FALSE(shown());
    zyr_standin::WindowInfo side;
    ASSERT_TRUE(find_window("ZYR", side));
    Host::get().set_mouse(side.left + 5, side.top - 5);
    frames(10);
    ASSERT_TRUE(find_window("ZYR", side));
    // 20 below the top edge is inside the first icon, which is the kneeboard's; weight and balance
    // comes after it.
    ASSERT_TRUE(Host::get().click(side.left + 20, side.top - 20));
    frames(2);
    EXPECT_TRUE(shown());
    // The icon is one the package ships.
    EXPECT_EQ(Host::get().log().find("Cannot load image"), std::string::npos) << Host::get().log();

    // The window's place goes to the menu file; the command is let go with the menu.
    zyr_standin::WindowInfo before;
    // The position is noted while the window is still open, since the disable below takes it away.
    ASSERT_TRUE(find_window(title, before));
    manager->on_disable();
    const std::string menu_file = Host::get().prefs_folder() + "ZYR/test_aircraft/menudata.prf";
    FileDataContainer file;
    // Loaded only after the disable, which is what writes the file.
    ASSERT_TRUE(file.load(menu_file.c_str()));
    ASSERT_TRUE(file.has_key("kneeboard.x"));
    EXPECT_FALSE(shown());
    // The result is not asserted, since the command may no longer have a handler; what counts is
    // that no window appears.
    Host::get().command_once(command);
    frames(1);
    EXPECT_FALSE(shown());
    adapter->on_disable();

    // Enabled again, the kneeboard opens where the menu file puts it.
    file.set_int("kneeboard.x", file.get_int("kneeboard.x") + 100);
    file.set_int("kneeboard.y", file.get_int("kneeboard.y") - 50);
    // The edit is made while the manager is disabled. It must be saved before enable(), which
    // reads the file, and after the disable, which would overwrite it. Moving x by 100 and y by
    // -50 must shift left and top by the same amounts.
    ASSERT_TRUE(file.save(menu_file.c_str()));
    enable();
    ASSERT_TRUE(Host::get().command_once(command));
    frames(2);
    zyr_standin::WindowInfo after;
    ASSERT_TRUE(find_window(title, after));
    EXPECT_TRUE(after.visible);
    EXPECT_EQ(after.left, before.left + 100);
    EXPECT_EQ(after.top, before.top - 50);
}

TEST_F(MenuTest, TowModeIsToggledFromTheMenuAndItsCommandOnlyWhenTheAircraftTows)
{
    enable();
    const std::vector<std::string> without = manager->get_menu()->get_labels();
    EXPECT_EQ(std::count(without.begin(), without.end(), Menu::TOWING_LABEL), 0);
    manager->on_disable();
    adapter->on_disable();

    with_towing = true;
    enable();
    const std::vector<std::string> with = manager->get_menu()->get_labels();
    EXPECT_EQ(std::count(with.begin(), with.end(), Menu::TOWING_LABEL), 1);
    ASSERT_NE(manager->get_menu()->get_side_menu(), nullptr);
    // Fetched after the second enable(), because the towing object belongs to the aircraft made by
    // that call.
    Towing* towing = manager->get_configuration()->get_towing();
    ASSERT_NE(towing, nullptr);
    Host& host = Host::get();
    // Towing starts only on the ground, so the dataref is set before the click.
    host.set_int("sim/flightmodel/failures/onground_any", 1);
    ASSERT_TRUE(host.click_menu(std::string("Tavermond - ZYR/") + Menu::TOWING_LABEL));
    EXPECT_TRUE(towing->is_towing());
    ASSERT_TRUE(host.command_once("tavermond/zyr/towing/toggle"));
    EXPECT_FALSE(towing->is_towing());
    // Not on the ground: refused with a box, and tow mode stays off.
    host.set_int("sim/flightmodel/failures/onground_any", 0);
    // The command still counts as handled when towing is refused; the refusal shows only in the
    // state and the message box.
    ASSERT_TRUE(host.command_once("tavermond/zyr/towing/toggle"));
    frames(1);
    EXPECT_FALSE(towing->is_towing());
    zyr_standin::WindowInfo box;
    EXPECT_TRUE(find_window("Towing", box));
    EXPECT_EQ(Host::get().log().find("Cannot load image"), std::string::npos) << Host::get().log();
}

TEST_F(MenuTest, StaticElementsAreToggledFromTheMenuOnlyWhenTheAircraftHasThem)
{
    enable();
    const std::vector<std::string> without = manager->get_menu()->get_labels();
    EXPECT_EQ(std::count(without.begin(), without.end(), Menu::STATIC_ELEMENTS_LABEL), 0);
    manager->on_disable();
    adapter->on_disable();

    with_statics = true;
    enable();
    const std::vector<std::string> with = manager->get_menu()->get_labels();
    EXPECT_EQ(std::count(with.begin(), with.end(), Menu::STATIC_ELEMENTS_LABEL), 1);
    // The pitot is a member of the test's own aircraft class, so the configuration has to be cast
    // back to it.
    auto* aircraft = dynamic_cast<HidingAircraft*>(manager->get_configuration());
    ASSERT_NE(aircraft, nullptr);
    // The cover starts fitted, so the first click takes it off and the second puts it back.
    ASSERT_TRUE(aircraft->pitot->is_cover_up());
    ASSERT_TRUE(Host::get().click_menu(std::string("Tavermond - ZYR/") + Menu::STATIC_ELEMENTS_LABEL));
    EXPECT_FALSE(aircraft->pitot->is_cover_up());
    ASSERT_TRUE(Host::get().click_menu(std::string("Tavermond - ZYR/") + Menu::STATIC_ELEMENTS_LABEL));
    EXPECT_TRUE(aircraft->pitot->is_cover_up());
}

TEST_F(MenuTest, TheWalkAroundHasItsEntryAndIconWhenItHasStationsAndTakesTheCameraFromTowing)
{
    with_towing = true;
    enable();
    const std::vector<std::string> without = manager->get_menu()->get_labels();
    EXPECT_EQ(std::count(without.begin(), without.end(), Menu::WALKAROUND_LABEL), 0);
    ASSERT_NE(manager->get_menu()->get_side_menu(), nullptr);
    // Towing is on in both runs, so the walk-around is the only difference between the two icon
    // counts.
    const unsigned icons_without = manager->get_menu()->get_side_menu()->get_height() / Menu::ICON_SIZE;
    manager->on_disable();
    adapter->on_disable();

    with_walkaround = true;
    enable();
    const std::vector<std::string> with = manager->get_menu()->get_labels();
    EXPECT_EQ(std::count(with.begin(), with.end(), Menu::WALKAROUND_LABEL), 1);
    EXPECT_EQ(manager->get_menu()->get_side_menu()->get_height() / Menu::ICON_SIZE, icons_without + 1);
    Host& host = Host::get();
    host.set_int("sim/flightmodel/failures/onground_any", 1);
    Towing* towing = manager->get_configuration()->get_towing();
    ASSERT_NE(towing, nullptr);
    ASSERT_TRUE(host.click_menu(std::string("Tavermond - ZYR/") + Menu::TOWING_LABEL));
    // Towing has to be active here, or the check after the walk-around starts would pass without
    // anything having been stopped.
    ASSERT_TRUE(towing->is_towing());
    WalkAround& walkaround = manager->get_configuration()->get_walkaround();
    ASSERT_TRUE(host.click_menu(std::string("Tavermond - ZYR/") + Menu::WALKAROUND_LABEL));
    EXPECT_FALSE(towing->is_towing()) << "towing gives up the camera first";
    EXPECT_TRUE(walkaround.is_doing_walkaround());
    frames(1);
    zyr_standin::WindowInfo window;
    EXPECT_TRUE(find_window("Quorvane - WalkAround", window));
    ASSERT_TRUE(host.command_once("tavermond/zyr/walkaround/toggle"));
    EXPECT_FALSE(walkaround.is_doing_walkaround());
    EXPECT_EQ(Host::get().log().find("Cannot load image"), std::string::npos) << Host::get().log();

    // The VR notice's flag travels with the menu's state.
    manager->on_disable();
    FileDataContainer file;
    ASSERT_TRUE(file.load((Host::get().prefs_folder() + "ZYR/test_aircraft/menudata.prf").c_str()));
    // VR was not turned on in this test, so the key is written even when no notice was shown.
    EXPECT_TRUE(file.has_key("walkaround.vr_warned"));
    adapter->on_disable();
    manager.reset();
}

TEST_F(MenuTest, ActionsKeepTheirStateInTheMenuFile)
{
    enable();
    JournalAction* walk = add("Walk", true);
    add("Notes", false);
    // Two clicks on Walk and none on Notes give the counts 2 and 0 that are checked below.
    Host::get().click_menu("Tavermond - ZYR/Walk");
    Host::get().click_menu("Tavermond - ZYR/Walk");
    DataContainer saved;
    manager->get_menu()->save_state(saved);
    EXPECT_EQ(saved.get_int("test.Walk.runs"), 2);
    EXPECT_EQ(saved.get_int("test.Notes.runs"), 0);
    // Set to a value that differs from the saved one, so that only a real load can bring back 2.
    walk->runs = 7;
    manager->get_menu()->load_state(saved);
    EXPECT_EQ(walk->runs, 2);

    // Disabling writes the menu file and deletes the actions, so walk must not be used after this.
    manager->on_disable();
    FileDataContainer file;
    ASSERT_TRUE(file.load((Host::get().prefs_folder() + "ZYR/test_aircraft/menudata.prf").c_str()));
    EXPECT_EQ(file.get_int("test.Walk.runs"), 2);
    adapter->on_disable();
    manager.reset();
}

} // namespace
} // namespace ZYR

namespace ZYR {
namespace {

TEST_F(MenuTest, TheWeightAndBalanceEntryFollowsTheWindowsForm)
{
    struct Case {
        bool full;
        const char* label;
        const char* other;
    };
    for (const Case& c : {Case{true, Menu::WEIGHTANDBALANCE_LABEL, Menu::FUEL_LABEL},
                          Case{false, Menu::FUEL_LABEL, Menu::WEIGHTANDBALANCE_LABEL}}) {
        full_weightandbalance = c.full;
        // Each form of the window gets a fresh manager. On the first pass there is none yet and
        // the reset does nothing. The labels exclude each other: the full form shows the weight
        // and balance label, the other form the fuel label.
        manager.reset();
        enable();
        const std::vector<std::string> labels = manager->get_menu()->get_labels();
        EXPECT_EQ(std::count(labels.begin(), labels.end(), c.label), 1) << c.label;
        EXPECT_EQ(std::count(labels.begin(), labels.end(), c.other), 0) << c.label;
        // Its icon is one the package ships.
        frames(1);
        EXPECT_EQ(Host::get().log().find("Cannot load image"), std::string::npos) << Host::get().log();
        manager->on_disable();
        adapter->on_disable();
    }
    manager.reset();
}

} // namespace
} // namespace ZYR
