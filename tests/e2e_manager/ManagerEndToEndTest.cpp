#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InstalledPackage.h"
#include "PluginUnderTest.h"
#include "TempDir.h"
#include "TestAircraft.h"
#include "core/Log.h"
#include "core/plugin/SystemManager.h"
#include "economy/EconomySystem.h"
#include "economy/IBank.h"
#include "economy/XCPLPBank.h"
#include "host/xplane/XPlaneAdapter.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;
using zyr_standin::Host;

const char* const mLivery = "sim/aircraft/view/acf_livery_path";
const char* const mSpeed = "sim/flightmodel/position/indicated_airspeed";

// The plug-in through its entry points on the stand-in host, in an installed
// package whose configuration is the test aircraft.
class ManagerEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        aircraft = ZYRTest::install_test_package(dir.path());
        host.define(mLivery, zyr_standin::DataType::Bytes, 1024);
        // The factory runs later, when the plug-in builds its aircraft, and reads
        // unsupported_reason through the captured fixture at that moment. A test can therefore set
        // the reason after SetUp, as long as it does so before start().
        ZYRTest::use_plugin_under_test([this](ProductId, ISimAdapter& adapter) -> AircraftConfiguration* {
            auto* created = new Testing::TestAircraft(adapter);
            created->unsupported_reason = unsupported_reason;
            return created;
        });
        host.set_bytes(mLivery, "Aircraft/Test Plane/");
    }
    // A failed ASSERT here returns from this helper and not from the calling test, which then goes
    // on without a running plug-in.
    void start()
    {
        ASSERT_TRUE(Host::get().start_plugin());
        ASSERT_TRUE(Host::get().enable_plugin());
    }
    static int menu_count()
    {
        int count = 0;
        for (const std::string& line : Host::get().menu_lines()) {
            count += line.find("Tavermond - ZYR") != std::string::npos ? 1 : 0;
        }
        return count;
    }
    static bool has_menu() { return menu_count() > 0; }
    void TearDown() override
    {
        ZYRTest::stop_plugin_under_test();
        Host::get().reset();
    }

    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    // Aircraft state files under the preferences, by the livery folder they lie in.
    std::vector<std::string> state_files(const std::string& name) const
    {
        // A file at .../Test Plane/status.prf yields "Test Plane". The iterator throws when the
        // prefs folder is missing, and it visits entries in no fixed order, so a caller expecting
        // several names has to sort them.
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path() + "/prefs")) {
            if (entry.path().filename() == name) {
                found.push_back(entry.path().parent_path().filename().string());
            }
        }
        return found;
    }
    static int count(const std::string& text) { return ZYRTest::host_log_count(text); }

    ZYRTest::TempDir dir;
    std::string aircraft;
    std::string unsupported_reason;
};

TEST_F(ManagerEndToEndTest, LoadsAfterThePauseThenSavesOnceAMinuteAtLowSpeed)
{
    start();
    Host& host = Host::get();
    host.pause(true);
    host.run_frames(120);
    EXPECT_EQ(count("The configuration is loading the status"), 0);
    host.pause(false);
    host.run_frames(10);
    EXPECT_EQ(count("The configuration is loading the status"), 1);
    EXPECT_TRUE(state_files("status.prf").empty());
    // In flight, however long, nothing is saved.
    host.set_number(mSpeed, 120.5);
    host.run_seconds(62, 0.5f);
    EXPECT_TRUE(state_files("status.prf").empty());
    host.set_number(mSpeed, 40);
    host.run_seconds(62, 0.5f);
    // This counts files, not saves: one livery folder has the file after 62 s at 40, two seconds
    // more than the one-minute interval.
    EXPECT_EQ(state_files("status.prf").size(), 1u);
    EXPECT_TRUE(host.is_published("tavermond/zyr/utils/always_1"));
}

TEST_F(ManagerEndToEndTest, ACrashThenALiveryChangeSavesToTheOldAndLoadsTheNew)
{
    start();
    Host& host = Host::get();
    host.run_frames(10);
    host.post_host_message(101);
    host.run_frames(5);
    host.set_bytes(mLivery, "Aircraft/Test Plane/liveries/Red/");
    // The new path is set before message 108 is posted, so it can already be read when the plug-in
    // hears of the change.
    host.post_host_message(108, nullptr);
    host.run_frames(5);
    // Saved to the old livery's files, loaded from the new one's.
    EXPECT_EQ(state_files("status_manager.prf"), (std::vector<std::string>{"Test Plane"}));
    EXPECT_EQ(count("Livery has changed"), 1);
    EXPECT_EQ(count("/Red/status.prf was not found. This is ok! I'm loading the default status."), 1);
    host.set_number(mSpeed, 40);
    host.run_seconds(62, 0.5f);
    std::vector<std::string> saved = state_files("status_manager.prf");
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (std::vector<std::string>{"Red", "Test Plane"}));
}

TEST_F(ManagerEndToEndTest, AnAirportLoadBeforeAndAfterTheFirstUpdate)
{
    start();
    Host& host = Host::get();
    // The first frames are skipped: an airport now only loads.
    host.post_host_message(103);
    // One frame is not enough for the first update, so there is no loaded state yet; a save here
    // would write a state that was never read.
    host.run_frame();
    EXPECT_TRUE(state_files("status_manager.prf").empty());
    host.run_frames(10);
    host.post_host_message(103);
    host.run_frames(2);
    EXPECT_EQ(state_files("status_manager.prf").size(), 1u);
}

TEST_F(ManagerEndToEndTest, DisableAndEnableAgain)
{
    start();
    Host& host = Host::get();
    host.run_frames(10);
    host.disable_plugin();
    EXPECT_FALSE(host.is_published("tavermond/zyr/utils/always_1"));
    EXPECT_EQ(state_files("status.prf").size(), 1u);
    // Settings and menu data per aircraft, beside its livery folders.
    const std::string folder = host.prefs_folder() + "ZYR/test_aircraft/";
    std::ifstream settings(folder + "settings.prf");
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    // rfind with position 0 can match only at the start, which makes this a prefix test. The
    // leading newline in the next two searches ties each key to the start of a line, and the
    // header found here means that a key is never on the first one.
    EXPECT_EQ(text.rfind("# File saved on ", 0), 0u);
    EXPECT_NE(text.find("\ncurrentversion=0\n"), std::string::npos);
    EXPECT_NE(text.find("\ngeneralsettings.savestatus_on=1\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder + "menudata.prf"));
    ASSERT_TRUE(host.enable_plugin());
    host.run_frames(10);
    EXPECT_TRUE(host.is_published("tavermond/zyr/utils/always_1"));
    // Over both enables the message appears once: the first found no status file, the second reads
    // the one saved on disabling.
    EXPECT_EQ(count("The aircraft status file"), 1);
    EXPECT_EQ(menu_count(), 1);
}

TEST_F(ManagerEndToEndTest, APackageNamingNoSupportedAircraftLeavesThePlugInEnabledAndInert)
{
    // Replaced before start(), because the aircraft is chosen by this file. The host goes on
    // listing the plug-in as enabled, but after 30 frames it has logged its message just once and
    // created nothing.
    write(aircraft + "/plugins/ZYR/data/configuration.cfg", "config=Some Other Plane\n");
    start();
    Host& host = Host::get();
    host.run_frames(30);
    EXPECT_EQ(count("Cannot find a configuration for the current aircraft. I'm disabling ZYR."), 1);
    EXPECT_TRUE(host.is_enabled(zyr_standin::mPluginUnderTest));
    EXPECT_FALSE(has_menu());
    EXPECT_FALSE(host.is_published("tavermond/zyr/utils/always_1"));
    EXPECT_FALSE(fs::exists(dir.path() + "/prefs/ZYR/test_aircraft"));
}

TEST_F(ManagerEndToEndTest, AnUnsupportedVariantShowsItsNoticeAndBuildsNoMenu)
{
    unsupported_reason = "This package needs version 2 of the aircraft.";
    start();
    Host& host = Host::get();
    host.run_frames(10);
    EXPECT_FALSE(has_menu());
    EXPECT_FALSE(host.is_published("tavermond/zyr/utils/always_1"));
    bool shown = false;
    for (const auto& window : host.windows()) {
        // The notice is recognised by its size of 550 by 100. Host coordinates grow upwards, so
        // the height is top minus bottom.
        shown = shown || (window.visible && window.right - window.left == 550 && window.top - window.bottom == 100);
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(host.is_enabled(zyr_standin::mPluginUnderTest));
}

TEST_F(ManagerEndToEndTest, TheMenuOfAnInstalledPackage)
{
    start();
    Host::get().run_frames(5);
    EXPECT_TRUE(has_menu());
    EXPECT_TRUE(Host::get().click_menu("Tavermond - ZYR/Disable package"));
}

// The manager over the real host adapter, driven frame by frame as the
// maintenance window would drive it.
TEST_F(ManagerEndToEndTest, EconomySwitchAndResetOverTheHostAdapter)
{
    Host& host = Host::get();
    auto adapter = std::make_unique<XPlaneAdapter>();
    // The logger refers to the adapter from here on, so it is unset below before the adapter is
    // destroyed.
    Log::set_logger(*adapter);
    Testing::TestAircraft* created = nullptr;
    auto manager = std::make_unique<SystemManager>(*adapter, [&created](ProductId, ISimAdapter& sim) {
        created = new Testing::TestAircraft(sim);
        return created;
    });
    // As at plug-in start: the manager, then the enables.
    adapter->on_enable();
    manager->on_enable();
    ASSERT_NE(manager->get_configuration(), nullptr);
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            host.run_frame(0.1f);
            manager->update(0.1f);
        }
    };
    frames(5);
    ASSERT_TRUE(manager->is_state_loaded());

    // Refused while the host has no plug-in with the X-CPL-Pilot signature; add_peer supplies one,
    // and the same switch succeeds further down.
    EXPECT_FALSE(manager->set_economy_system_type(ECONOMY_XCPLP));
    host.add_peer("X-CPL-Pilot", XCPLPBank::get_xcplp_signature());
    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_STANDALONE));
    IBank& bank = *manager->get_economy_system()->get_bank();
    ASSERT_TRUE(bank.withdraw(400.0, "repairs"));
    // Saved together with the withdrawal under the standalone economy. The other economy has no
    // status saved, so the part is at 1.0 there, and switching back restores 0.3 and the balance
    // of 10000 - 400 = 9600.
    created->part->set_status(0.3f);
    manager->save_state();
    const std::string zyr = host.prefs_folder() + "ZYR/";
    EXPECT_TRUE(fs::exists(zyr + "default_economy.prf"));
    EXPECT_TRUE(fs::exists(zyr + "test_aircraft/Test Plane/status_defaulteconomy.prf"));

    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_XCPLP));
    EXPECT_FLOAT_EQ(created->part->get_status(), 1.0f);
    ASSERT_TRUE(manager->set_economy_system_type(ECONOMY_STANDALONE));
    EXPECT_FLOAT_EQ(created->part->get_status(), 0.3f);
    EXPECT_DOUBLE_EQ(manager->get_economy_system()->get_bank()->get_balance(), 9600.0);

    manager->reset_economy_system();
    EXPECT_DOUBLE_EQ(manager->get_economy_system()->get_bank()->get_balance(), 10000.0);
    EXPECT_FLOAT_EQ(created->part->get_status(), 1.0f);
    frames(2);
    // Shut down in the reverse order of the start: the manager is disabled and destroyed while the
    // adapter it refers to still exists.
    manager->on_disable();
    adapter->on_disable();
    manager.reset();
    Log::unset_logger();
    adapter.reset();
}

} // namespace
} // namespace ZYR
