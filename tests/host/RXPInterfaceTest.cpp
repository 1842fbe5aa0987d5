#include "host/xplane/RXPInterface.h"

#include <StandinHost.h>
#include <XPLMPlugin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZYR;
using zyr_standin::Host;

namespace {

class RXPInterfaceTest : public ::testing::Test
{
protected:
    void SetUp() override { Host::get().reset(); }
    void TearDown() override { Host::get().reset(); }
    XPLMPluginID install(bool enabled) { return Host::get().add_peer("GTN", RXPInterface::mSignature, enabled); }
};

} // namespace

TEST_F(RXPInterfaceTest, InstalledWhetherEnabledOrNot)
{
    RXPInterface gtn;
    EXPECT_FALSE(gtn.is_gtn_installed());
    Host::get().add_peer("Look-alike", "RealityXP.GTN.other");
    EXPECT_FALSE(gtn.is_gtn_installed());
    install(false);
    EXPECT_TRUE(gtn.is_gtn_installed());
}

TEST_F(RXPInterfaceTest, RequestsCarriedOutAtOnce)
{
    RXPInterface gtn;
    const XPLMPluginID id = install(true);
    gtn.disable_gtn();
    EXPECT_FALSE(Host::get().is_enabled(id));
    gtn.enable_gtn();
    EXPECT_TRUE(Host::get().is_enabled(id));
    // Nothing pending: a frame leaves the plug-in as it is, whoever changes it.
    XPLMDisablePlugin(id);
    gtn.update(0.1f);
    EXPECT_FALSE(Host::get().is_enabled(id));
}

// Each scenario: the state of the host at the request, then what changes before
// the next frame, and the plug-in's state after that frame and after more frames.
TEST_F(RXPInterfaceTest, FailedRequestGetsExactlyOneMoreTryAtTheNextFrame)
{
    struct Case {
        const char* name;
        bool enable_request; // else a disable request
        bool installed_at_request;
        bool enabled_at_request;
        bool refuses_at_request;
        bool installed_at_frame;
        bool refuses_at_frame;
        bool expect_after_frame; // enabled?
    };
    const Case cases[] = {
        {"enable while already enabled: the frame only clears it", true, true, true, false, true, false, true},
        {"enable refused, allowed by the next frame", true, true, false, true, true, false, true},
        {"enable refused again at the frame", true, true, false, true, true, true, false},
        {"enable before the plug-in is loaded", true, false, false, false, true, false, true},
        {"disable before the plug-in is loaded", false, false, true, false, true, false, false},
        {"disable while already disabled", false, true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::get().reset();
        RXPInterface gtn;
        XPLMPluginID id = -1;
        if (c.installed_at_request) {
            id = install(c.enabled_at_request);
            Host::get().set_refuses_enable(id, c.refuses_at_request);
        }
        if (c.enable_request)
            gtn.enable_gtn();
        else
            gtn.disable_gtn();
        if (c.installed_at_request) {
            EXPECT_EQ(c.enabled_at_request, Host::get().is_enabled(id));
        }

        if (!c.installed_at_request)
            id = install(c.enabled_at_request);
        Host::get().set_refuses_enable(id, c.refuses_at_frame);
        gtn.update(0.0f);
        EXPECT_EQ(c.expect_after_frame, Host::get().is_enabled(id));

        // No further attempt: flipped by hand, it stays flipped.
        Host::get().set_refuses_enable(id, false);
        const bool flipped = !c.expect_after_frame;
        if (flipped)
            XPLMEnablePlugin(id);
        else
            XPLMDisablePlugin(id);
        gtn.update(0.0f);
        gtn.update(0.0f);
        EXPECT_EQ(flipped, Host::get().is_enabled(id));
    }
}

TEST_F(RXPInterfaceTest, PendingEnableIsTriedBeforePendingDisable)
{
    RXPInterface gtn;
    gtn.disable_gtn(); // nothing there yet: both stay pending
    gtn.enable_gtn();
    const XPLMPluginID id = install(false);
    gtn.update(0.0f);
    // Enable first switches it on, then the disable switches it off again.
    EXPECT_FALSE(Host::get().is_enabled(id));
    EXPECT_TRUE(gtn.is_gtn_installed());
}
