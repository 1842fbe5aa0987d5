// The plug-in through its entry points on the stand-in host, with the
// definition the factory makes for each installed package.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "InstalledPackage.h"
#include "PluginUnderTest.h"
#include "TempDir.h"
#include "aircraft/AircraftConfiguration.h"
#include "core/FileDataContainer.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardSection.h"

namespace ZYR {
namespace {

using zyr_standin::Host;

struct Package {
    const char* config;
    const char* friendly_id;
};

const Package mPackages[] = {
    {"Laminar C172", "Laminar C172 XP11"},
    {"JustFlight Arrow", "JustFlight Arrow XP11"},
    {"JustFlight Turbo Arrow", "JustFlight Turbo Arrow XP11"},
    {"JustFlight DR400", "JustFlight DR400 XP11"},
};

class HostModelAircraftPluginTest : public ::testing::TestWithParam<Package>
{
protected:
    void SetUp() override
    {
        Host& host = Host::get();
        // The host is one object shared by the tests in this process, so values left by an earlier
        // one are cleared before anything is set.
        host.reset();
        ZYRTest::install_test_package(dir.path(), GetParam().config);
        // The host's engine runs from the start.
        host.set_int("sim/aircraft/engine/acf_num_engines", 1);
        host.set_int_array("sim/flightmodel/engine/ENGN_running", {1});
        // The factory's own definition, kept in sight for the test.
        ZYRTest::use_plugin_under_test([this](ProductId id, ISimAdapter& adapter) {
            // Runs whenever the plug-in asks for a definition, so the pointer follows the latest
            // one made.
            created = AircraftConfiguration::from_product_id(id, adapter);
            return created;
        });
        ASSERT_TRUE(host.start_plugin());
        ASSERT_TRUE(host.enable_plugin());
    }
    void TearDown() override
    {
        // The plug-in is stopped first, so that it still has its host's values while it shuts
        // down.
        ZYRTest::stop_plugin_under_test();
        Host::get().reset();
    }
    // The aircraft state as the store reads it back.
    std::string state() const
    {
        FileDataContainer file;
        EXPECT_TRUE(
            file.load((Host::get().prefs_folder() + "ZYR/" + GetParam().friendly_id + "/default/status.prf").c_str()));
        return file.to_string();
    }

    ZYRTest::TempDir dir;
    // Not deleted here. It stays null until the factory callback has run, which the test checks
    // before using it.
    AircraftConfiguration* created = nullptr;
};

TEST_P(HostModelAircraftPluginTest, AutostartKneeboardCommandsAndStateAcrossAReload)
{
    Host& host = Host::get();
    ASSERT_NE(created, nullptr);
    EXPECT_STREQ(created->friendly_id(), GetParam().friendly_id);
    host.run_frames(10);
    created->autostart();
    EXPECT_EQ(ZYRTest::host_log_count("] no automatic start for this aircraft\n"), 1);
    // 1800 frames of 0.1 s. The hour meter counts seconds, and the check for more than 170 leaves
    // 10 s of slack.
    host.run_seconds(180, 0.1f);
    EXPECT_GT(created->get_hobbs_seconds(), 170.0);

    Kneeboard& kneeboard = created->get_kneeboard();
    ASSERT_FALSE(kneeboard.is_empty());
    // Looks up the current section on each call, since the section commands below change which one
    // that is.
    const auto page = [&kneeboard] { return kneeboard.get_current_section()->get_current_page_index(); };
    EXPECT_TRUE(host.command_once("tavermond/zyr/kneeboard/next_page"));
    EXPECT_EQ(page(), 1u);
    host.command_once("tavermond/zyr/kneeboard/prev_page");
    EXPECT_EQ(page(), 0u);
    host.command_once("tavermond/zyr/kneeboard/next_section");
    EXPECT_EQ(kneeboard.get_current_section_index(), 1u);
    host.command_once("tavermond/zyr/kneeboard/prev_section");
    EXPECT_EQ(kneeboard.get_current_section_index(), 0u);

    // With the engine off the hour meter stands still, so the ten frames after the next enable add
    // nothing and the two saved texts can be compared whole.
    host.set_int_array("sim/flightmodel/engine/ENGN_running", {0});
    host.disable_plugin();
    const std::string saved = state();
    // The newline ties the match to the start of a key, and the 1 is the first digit of a reading
    // such as 179.
    EXPECT_NE(saved.find("\naircraft.hobbs=1"), std::string::npos) << saved;
    ASSERT_TRUE(host.enable_plugin());
    host.run_frames(10);
    EXPECT_GT(created->get_hobbs_seconds(), 170.0);
    host.disable_plugin();
    EXPECT_EQ(state(), saved);
    ASSERT_TRUE(host.enable_plugin());
}

INSTANTIATE_TEST_SUITE_P(FourPackages, HostModelAircraftPluginTest, ::testing::ValuesIn(mPackages),
                         [](const ::testing::TestParamInfo<Package>& info) {
                             std::string name;
                             for (const char* c = info.param.config; *c != '\0'; ++c) {
                                 // Test names may not contain spaces, so "Laminar C172" becomes
                                 // "Laminar_C172". The cast is needed because isalnum is undefined
                                 // for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

} // namespace
} // namespace ZYR
