#include "HostFixture.h"
#include "XPLMCamera.h"
#include "XPLMNavigation.h"
#include "XPLMPlugin.h"
#include "XPLMUtilities.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class PluginsTest : public HostFixture
{};

TEST_F(PluginsTest, PeersAreFoundBySignatureAndMayRefuseToBeEnabled)
{
    const XPLMPluginID browser = host().add_peer("Browser", "example.browser");
    const XPLMPluginID gtn = host().add_peer("GTN", "example.gtn", false);
    EXPECT_NE(browser, gtn);
    EXPECT_EQ(XPLMFindPluginBySignature("example.browser"), browser);
    EXPECT_EQ(XPLMFindPluginBySignature("example.none"), XPLM_NO_PLUGIN_ID);
    EXPECT_EQ(XPLMFindPluginBySignature(""), XPLM_NO_PLUGIN_ID) << "the plug-in under test has not started";
    EXPECT_EQ(XPLMIsPluginEnabled(gtn), 0);
    // While the refusal is set, an enable answers 0 and the peer stays disabled; lifting it lets
    // the same call succeed.
    host().set_refuses_enable(gtn);
    EXPECT_EQ(XPLMEnablePlugin(gtn), 0);
    EXPECT_EQ(XPLMIsPluginEnabled(gtn), 0);
    host().set_refuses_enable(gtn, false);
    EXPECT_EQ(XPLMEnablePlugin(gtn), 1);
    EXPECT_EQ(XPLMIsPluginEnabled(gtn), 1);
    XPLMDisablePlugin(gtn);
    EXPECT_EQ(XPLMIsPluginEnabled(gtn), 0);
    EXPECT_EQ(XPLMEnablePlugin(1234), 0);
    char name[256], path[256], signature[256], description[256];
    XPLMGetPluginInfo(browser, name, path, signature, description);
    EXPECT_STREQ(name, "Browser");
    EXPECT_STREQ(signature, "example.browser");
    // An unknown ID overwrites the name with an empty string, so "Browser" from the call before
    // does not linger. Null outputs are skipped.
    XPLMGetPluginInfo(1234, name, nullptr, nullptr, nullptr);
    EXPECT_STREQ(name, "");
}

TEST_F(PluginsTest, MessagesReachOnlyEnabledPlugins)
{
    const XPLMPluginID a = host().add_peer("A", "example.a");
    const XPLMPluginID b = host().add_peer("B", "example.b", false);
    const XPLMPluginID c = host().add_peer("C", "example.c");
    std::vector<int> heard;
    // Sender and message are packed into one number: message 9 from the plug-in under test, whose
    // ID is 1, gives 1 * 1000 + 9 = 1009.
    host().set_peer_receiver(c, [&](XPLMPluginID from, int message, void*) { heard.push_back(from * 1000 + message); });
    XPLMSendMessageToPlugin(a, 0x01000000, const_cast<char*>("tavermond/zyr/x"));
    XPLMSendMessageToPlugin(b, 7, nullptr);
    // Sending to XPLM_NO_PLUGIN_ID is a broadcast. It is the second entry in the inbox of a and
    // the only one c has heard so far, while b, being disabled, gets neither this nor its own
    // message 7.
    XPLMSendMessageToPlugin(XPLM_NO_PLUGIN_ID, 9, nullptr);
    ASSERT_EQ(host().inbox(a).size(), 2u);
    EXPECT_EQ(host().inbox(a)[0].from, zyr_standin::mPluginUnderTest);
    EXPECT_STREQ(static_cast<const char*>(host().inbox(a)[0].param), "tavermond/zyr/x");
    EXPECT_TRUE(host().inbox(b).empty()) << "disabled";
    EXPECT_EQ(heard, (std::vector<int>{1009}));
    host().send_message(c, XPLM_NO_PLUGIN_ID, 5);
    EXPECT_EQ(host().inbox(c).size(), 1u) << "not to the sender itself";
    EXPECT_EQ(host().inbox(a).back().from, c);
}

// The plug-in under test, linked in: it records what reaches it.
std::vector<std::string> mCalls;
// The enable callback reads this when it is called, so a test must set it before enable_plugin().
int mEnableAnswer = 1;

zyr_standin::PluginEntryPoints recording_plugin()
{
    zyr_standin::PluginEntryPoints entry;
    entry.start = [](char* name, char* signature, char* description) {
        std::strcpy(name, "Recorder");
        std::strcpy(signature, "example.recorder");
        std::strcpy(description, "Records");
        XPLMEnableFeature("XPLM_USE_NATIVE_PATHS", 1);
        // The plug-in already has its ID while its start callback runs, hence "start as 1" in the
        // expected calls.
        mCalls.push_back("start as " + std::to_string(XPLMGetMyID()));
        return 1;
    };
    entry.enable = [] {
        mCalls.push_back("enable");
        return mEnableAnswer;
    };
    entry.disable = [] { mCalls.push_back("disable"); };
    entry.stop = [] { mCalls.push_back("stop"); };
    entry.receive = [](XPLMPluginID from, int message, void* param) {
        // The parameter is printed as a number and not followed, so a test can post the bare value
        // 1 as a pointer; null prints as 0.
        mCalls.push_back("message " + std::to_string(message) + " from " + std::to_string(from) + " param " +
                         std::to_string(reinterpret_cast<intptr_t>(param)));
    };
    return entry;
}

TEST_F(PluginsTest, ThePluginUnderTestRunsThroughItsLifeAsTheHostRunsIt)
{
    mCalls.clear();
    mEnableAnswer = 1;
    host().use_entry_points(recording_plugin());
    // Messages posted while the plug-in is not enabled are dropped by the next frame, not kept for
    // later: neither 101 nor 103 turns up in mCalls after the enable.
    host().post_host_message(101);
    host().run_frame(); // not started: nothing arrives
    ASSERT_TRUE(host().start_plugin());
    EXPECT_EQ(host().plugin_name(), "Recorder");
    EXPECT_TRUE(host().feature_enabled("XPLM_USE_NATIVE_PATHS"));
    EXPECT_EQ(XPLMFindPluginBySignature("example.recorder"), zyr_standin::mPluginUnderTest);
    host().post_host_message(103);
    host().run_frame(); // started but not enabled: nothing arrives
    ASSERT_TRUE(host().enable_plugin());
    host().post_host_message(108, reinterpret_cast<void*>(1));
    host().run_frame();
    const XPLMPluginID peer = host().add_peer("Peer", "example.peer");
    // No frame runs between this send and the disable, yet the message is expected before
    // "disable": a peer's message is delivered within the call. 0x8000 is logged as 32768.
    host().send_message(peer, zyr_standin::mPluginUnderTest, 0x8000);
    host().disable_plugin();
    host().post_host_message(101);
    host().run_frame();
    EXPECT_TRUE(host().enable_plugin()) << "enabled again after a disable";
    // The plug-in is enabled at this point, so stopping it calls disable first and then stop.
    host().stop_plugin();
    EXPECT_EQ(mCalls,
              (std::vector<std::string>{"start as 1", "enable", "message 108 from 0 param 1",
                                        "message 32768 from " + std::to_string(peer) + " param 0", "disable", "enable",
                                        "disable", "stop"}));
}

TEST_F(PluginsTest, AnEnableThatAnswersZeroLeavesThePluginDisabled)
{
    mCalls.clear();
    mEnableAnswer = 0;
    host().use_entry_points(recording_plugin());
    ASSERT_TRUE(host().start_plugin());
    EXPECT_FALSE(host().enable_plugin());
    EXPECT_EQ(XPLMIsPluginEnabled(zyr_standin::mPluginUnderTest), 0);
    host().stop_plugin();
    EXPECT_EQ(mCalls, (std::vector<std::string>{"start as 1", "enable", "stop"})) << "no disable without enable";
}

TEST_F(PluginsTest, PathsPointIntoTheAircraftAndPreferencesFolders)
{
    host().set_aircraft("/x/Aircraft/Tavermond Cub");
    char path[512];
    XPLMGetPluginInfo(XPLMGetMyID(), nullptr, path, nullptr, nullptr);
    EXPECT_STREQ(path, "/x/Aircraft/Tavermond Cub/plugins/ZYR/64/lin.xpl");

    char prefs[512];
    XPLMGetPrefsPath(prefs);
    EXPECT_EQ(std::string(prefs), host().prefs_folder() + "X-Plane.prf");
    // The path is cut in place: the last separator becomes the end of the string and the returned
    // pointer is the file name behind it. The folder therefore loses its slash, which is added
    // back for the comparison below.
    char* name = XPLMExtractFileAndPath(prefs);
    EXPECT_STREQ(name, "X-Plane.prf");
    EXPECT_EQ(std::string(prefs) + "/", host().prefs_folder());
    EXPECT_STREQ(XPLMGetDirectorySeparator(), "/");

    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    };
    // A path that ends in a slash gives an empty file name. Without a separator nothing is cut and
    // the result points at the start, so folder and file both read "plain".
    const Case cases[] = {{"/a/b/c.txt", "/a/b", "c.txt"}, {"/a/b/", "/a/b", ""}, {"plain", "plain", "plain"}};
    for (const Case& c : cases) {
        std::string text = c.path;
        char* f = XPLMExtractFileAndPath(text.data());
        EXPECT_STREQ(f, c.file) << c.path;
        // c_str() is compared because the cut does not change the string's size; comparing the
        // std::string itself would include the characters behind the cut.
        EXPECT_STREQ(text.c_str(), c.folder) << c.path;
    }
}

TEST_F(PluginsTest, VersionsAreConfigurable)
{
    for (int version : {10999, 11200, 11300, 12100}) {
        host().set_versions(version, 400);
        int xplane = 0, xplm = 0;
        XPLMHostApplicationID app = 0;
        XPLMGetVersions(&xplane, &xplm, &app);
        EXPECT_EQ(xplane, version);
        EXPECT_EQ(xplm, 400);
        EXPECT_EQ(app, xplm_Host_XPlane);
    }
    XPLMGetVersions(nullptr, nullptr, nullptr); // harmless
}

TEST_F(PluginsTest, AirportsAreFoundByIdentifierOrNearestPosition)
{
    float lat = 47.52f, lon = -122.30f;
    char id[32] = "unchanged";
    // With neither name nor identifier given, the search takes the airport nearest to the
    // position; the result goes straight into the info call, which fills only id.
    XPLMGetNavAidInfo(XPLMFindNavAid(nullptr, nullptr, &lat, &lon, nullptr, xplm_Nav_Airport), nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, id, nullptr, nullptr);
    EXPECT_STREQ(id, "KBFI");
    lat = 48.0f, lon = 16.0f;
    XPLMGetNavAidInfo(XPLMFindNavAid(nullptr, nullptr, &lat, &lon, nullptr, xplm_Nav_Airport), nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, id, nullptr, nullptr);
    EXPECT_STREQ(id, "LOWW");
    EXPECT_NE(XPLMFindNavAid(nullptr, "EDDF", nullptr, nullptr, nullptr, xplm_Nav_Airport), XPLM_NAV_NOT_FOUND);
    EXPECT_EQ(XPLMFindNavAid(nullptr, "ZZZZ", nullptr, nullptr, nullptr, xplm_Nav_Airport), XPLM_NAV_NOT_FOUND);
    EXPECT_EQ(XPLMFindNavAid(nullptr, "EDDF", nullptr, nullptr, nullptr, 2), XPLM_NAV_NOT_FOUND)
        << "not an airport type";
    host().clear_airports();
    EXPECT_EQ(XPLMFindNavAid(nullptr, nullptr, &lat, &lon, nullptr, xplm_Nav_Airport), XPLM_NAV_NOT_FOUND);
    XPLMGetNavAidInfo(XPLM_NAV_NOT_FOUND, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, id, nullptr, nullptr);
    EXPECT_STREQ(id, "LOWW") << "nothing written for no result";
}

struct Controller {
    int calls = 0;
    // The call with this number is the first to answer 0. With keep_for = 2, call 1 answers 1 and
    // call 2 gives the camera back, so four frames make only two calls.
    int keep_for = 1000;
    int losing = 0;
};

int control(XPLMCameraPosition_t* position, int losing, void* ref)
{
    auto* c = static_cast<Controller*>(ref);
    // The notice of losing the camera is counted apart and returns before the position is touched.
    if (losing) {
        ++c->losing;
        return 0;
    }
    ++c->calls;
    position->heading = 90.0f;
    return c->calls < c->keep_for ? 1 : 0;
}

TEST_F(PluginsTest, TheCameraFollowsItsControllerUntilReleased)
{
    host().set_camera({1, 2, 3, 4, 5, 6, 1});
    XPLMCameraPosition_t read{};
    XPLMReadCameraPosition(&read);
    EXPECT_EQ(read.z, 3.0f);
    Controller first;
    first.keep_for = 2;
    XPLMControlCamera(xplm_ControlCameraForever, control, &first);
    EXPECT_TRUE(host().camera_controlled());
    host().run_frames(4);
    EXPECT_EQ(first.calls, 2) << "answering 0 gives the camera back";
    EXPECT_FALSE(host().camera_controlled());
    EXPECT_EQ(host().camera().heading, 90.0f) << "the pose of the frames it kept";

    Controller second, third;
    // Both controllers share one callback and differ only in the reference, so the losing count
    // shows which of them was told. Nothing runs between the two calls: the takeover itself must
    // notify the second.
    XPLMControlCamera(xplm_ControlCameraForever, control, &second);
    XPLMControlCamera(xplm_ControlCameraUntilViewChanges, control, &third);
    EXPECT_EQ(second.losing, 1) << "taken over";
    host().take_camera_back();
    EXPECT_EQ(third.losing, 1);
    EXPECT_FALSE(host().camera_controlled());
}

} // namespace
