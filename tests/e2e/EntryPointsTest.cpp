// The entry points driven by the stand-in host, with a small test aircraft.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PluginUnderTest.h"
#include "TestAircraft.h"
#include "XPLMPlugin.h"
#include "core/FileBackup.h"
#include "core/Random.h"
#include "core/plugin/SystemManager.h"
#include "host/ISimAdapter.h"

using namespace ZYR;
using zyr_standin::Host;

namespace {

constexpr float mFrame = 1.0f / 50.0f; // unlike the 0.01 s pause update
// The fixture defines this name on the host while the aircraft asks for DataId::c172_fuel_cutoff;
// both must mean the same dataref, or the binding checks prove nothing.
constexpr const char* mCustomDataRef = "laminar/c172/fuel/fuel_cutoff_selector";

// Records what each update saw.
class RecordingAircraft : public Testing::TestAircraft
{
public:
    using TestAircraft::TestAircraft;
    // The base class enables first, so the flag holds the binding state as enabling leaves it,
    // before any frame.
    void on_enable() override
    {
        TestAircraft::on_enable();
        custom_bound_at_enable = get_sim_adapter().is_data_active(DataId::c172_fuel_cutoff);
    }
    // Both vectors grow by one entry per update, so custom_bound[i] belongs to the update of
    // length dts[i].
    void update(float dt) override
    {
        TestAircraft::update(dt);
        dts.push_back(dt);
        custom_bound.push_back(get_sim_adapter().is_data_active(DataId::c172_fuel_cutoff));
    }
    static inline std::vector<float> dts;
    static inline std::vector<bool> custom_bound;
    // Starts as true, the opposite of what the test expects, so an on_enable that never ran cannot
    // pass for an unbound dataref.
    static inline bool custom_bound_at_enable = true;
};

void write(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
}

class EntryPointsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host& host = Host::get();
        host.reset();
        FileBackup::forget_backups_for_test();
        RecordingAircraft::dts.clear();
        RecordingAircraft::custom_bound.clear();
        RecordingAircraft::custom_bound_at_enable = true;
        // An installed package of a supported aircraft.
        const std::string data = host.aircraft_folder() + "plugins/ZYR/data";
        // The output streams create files but no folders, so this has to come before the writes.
        std::filesystem::create_directories(data);
        write(data + "/configuration.cfg", "config=Laminar C172\n");
        write(host.aircraft_folder() + "installation_status.zyr", "installed=1\n");
        // Defined before the plug-in starts: if it is unbound at enable, that is because binding
        // comes later, not because the dataref is missing.
        host.define(mCustomDataRef, zyr_standin::DataType::Int);
        // Must be in place before start_plugin. The product id is ignored, so whatever product is
        // recognised gets a RecordingAircraft.
        ZYRTest::use_plugin_under_test([](ProductId, ISimAdapter& adapter) {
            auto* aircraft = new RecordingAircraft(adapter);
            // No wait before the state loads, as the tests count on the first update coming in the
            // fourth frame.
            aircraft->set_load_state_wait_s(0.0f);
            return aircraft;
        });
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_TRUE(host.start_plugin());
        ASSERT_TRUE(host.enable_plugin());
    }
    void TearDown() override
    {
        ZYRTest::stop_plugin_under_test();
        FileBackup::forget_backups_for_test();
        Host::get().reset();
    }
    // Compares exactly, which works only while the pause update passes 0.01f itself; a frame of
    // 0.02 s never matches.
    static int pause_updates()
    {
        int n = 0;
        for (float dt : RecordingAircraft::dts) {
            n += dt == 0.01f ? 1 : 0;
        }
        return n;
    }
};

} // namespace

TEST_F(EntryPointsTest, IdentityAndGreeting)
{
    Host& host = Host::get();
    EXPECT_EQ(host.plugin_name(), "Tavermond - ZYR");
    EXPECT_EQ(host.plugin_description(), "ZYR");
    EXPECT_FALSE(host.plugin_signature().empty());
    EXPECT_TRUE(host.feature_enabled("XPLM_USE_NATIVE_PATHS"));
    const std::string log = host.log();
    // Searching from the closing bracket leaves out the time stamp, which changes from run to run.
    EXPECT_NE(log.find("] Hello! Version 4.5.12-h2 here!\n"), std::string::npos) << log;
    EXPECT_NE(log.find("] Plugin Enable\n"), std::string::npos);
}

// A fresh livery's failure points and presets differ from one session to the next.
TEST_F(EntryPointsTest, EachStartSeedsTheRandomSourceAfresh)
{
    Host& host = Host::get();
    std::vector<std::vector<unsigned>> sessions;
    for (int session = 0; session < 3; ++session) {
        host.disable_plugin();
        host.stop_plugin();
        // The same seed before every start: without reseeding by the plug-in, all three sessions
        // would draw the same numbers.
        Random::seed(1);
        ASSERT_TRUE(host.start_plugin());
        ASSERT_TRUE(host.enable_plugin());
        sessions.push_back({Random::draw(), Random::draw(), Random::draw()});
    }
    EXPECT_NE(sessions[0], sessions[1]);
    EXPECT_NE(sessions[1], sessions[2]);
    // The first two checks alone would accept a source that alternates between two sequences.
    EXPECT_NE(sessions[0], sessions[2]);
}

TEST_F(EntryPointsTest, FirstThreeFramesDoNothingThenCustomDatarefsAreBoundBeforeTheFirstUpdate)
{
    Host& host = Host::get();
    host.run_frames(3, mFrame);
    EXPECT_TRUE(RecordingAircraft::dts.empty());
    host.run_frame(mFrame);
    ASSERT_EQ(RecordingAircraft::dts.size(), 1u) << host.log();
    EXPECT_FLOAT_EQ(RecordingAircraft::dts[0], mFrame);
    EXPECT_FALSE(RecordingAircraft::custom_bound_at_enable);
    EXPECT_TRUE(RecordingAircraft::custom_bound[0]);
    host.run_frames(5, mFrame);
    // One update per frame from here on: 1 + 5 = 6.
    EXPECT_EQ(RecordingAircraft::dts.size(), 6u);
}

TEST_F(EntryPointsTest, EachPauseGetsExactlyOneExtraUpdate)
{
    Host& host = Host::get();
    host.pause(true);
    host.run_frames(3, mFrame); // still skipping: no pause update yet
    EXPECT_EQ(pause_updates(), 0);
    host.pause(false);
    host.run_frames(5, mFrame);
    host.pause(true);
    // Ten paused frames may add one pause update, not ten.
    host.run_frames(10, mFrame);
    EXPECT_EQ(pause_updates(), 1);
    host.pause(false);
    host.run_frames(2, mFrame);
    host.pause(true);
    host.run_frames(10, mFrame);
    // The count runs over the whole test, so the second pause brings it from 1 to 2.
    EXPECT_EQ(pause_updates(), 2);
}

TEST_F(EntryPointsTest, CrashStopsUpdatesUntilTheUsersLiveryIsLoaded)
{
    Host& host = Host::get();
    host.run_frames(5, mFrame);
    const std::size_t before = RecordingAircraft::dts.size();
    host.post_host_message(101);
    host.run_frames(10, mFrame);
    // The draw callback's one update of the crash episode, and nothing else.
    EXPECT_EQ(RecordingAircraft::dts.size(), before + 1);
    // The one extra update has the pause length, not the frame length.
    EXPECT_EQ(pause_updates(), 1);
    host.post_host_message(108, reinterpret_cast<void*>(1)); // another aircraft's livery
    host.run_frames(5, mFrame);
    EXPECT_EQ(RecordingAircraft::dts.size(), before + 1);
    host.post_host_message(108, nullptr);
    host.run_frames(5, mFrame);
    // Only growth is checked, which leaves open how many frames pass before updates resume.
    EXPECT_GT(RecordingAircraft::dts.size(), before + 1);
    const std::string log = host.log();
    EXPECT_NE(log.find("] Plane crashed\n"), std::string::npos);
    EXPECT_NE(log.find("] Livery has changed\n"), std::string::npos);
}

TEST_F(EntryPointsTest, MessagesFromPeersAreIgnored)
{
    Host& host = Host::get();
    const XPLMPluginID peer = host.add_peer("Peer", "org.example.peer");
    host.run_frames(5, mFrame);
    const std::size_t before = RecordingAircraft::dts.size();
    // The same numbers act when the host posts them in the other tests; here only the sender
    // differs.
    host.send_message(peer, zyr_standin::mPluginUnderTest, 101);
    host.send_message(peer, zyr_standin::mPluginUnderTest, 103);
    host.run_frames(5, mFrame);
    // Five frames give five updates, so the messages neither stopped the systems nor made them
    // start over.
    EXPECT_EQ(RecordingAircraft::dts.size(), before + 5);
    const std::string log = host.log();
    EXPECT_EQ(log.find("Plane crashed"), std::string::npos);
    EXPECT_EQ(log.find("Airport has changed"), std::string::npos);
}

TEST_F(EntryPointsTest, AirportBeforeTheFirstUpdateLoadsAndAfterItReloads)
{
    Host& host = Host::get();
    host.post_host_message(103);
    host.run_frame(mFrame);
    EXPECT_NE(host.log().find("] Airport has changed\n"), std::string::npos);
    host.run_frames(5, mFrame);
    const std::size_t before = RecordingAircraft::dts.size();
    EXPECT_GT(before, 0u);
    // Clears the first message's line, so that the search below can only find the second one's.
    host.clear_log();
    host.post_host_message(103);
    host.run_frames(3, mFrame);
    EXPECT_NE(host.log().find("] Airport has changed\n"), std::string::npos);
    EXPECT_GT(RecordingAircraft::dts.size(), before);
}

TEST_F(EntryPointsTest, DisableAndEnableAgainKeepsTheFrameCount)
{
    Host& host = Host::get();
    host.run_frames(5, mFrame);
    host.disable_plugin();
    EXPECT_NE(host.log().find("] Plugin Disable\n"), std::string::npos);
    RecordingAircraft::dts.clear();
    ASSERT_TRUE(host.enable_plugin());
    host.run_frame(mFrame); // no new three-frame wait
    // A frame count begun anew would skip this frame and leave the vector empty.
    EXPECT_EQ(RecordingAircraft::dts.size(), 1u);
}
