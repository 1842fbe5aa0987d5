/*
 * Checks two models that change values owned by the host: a kit that multiplies the maximum head
 * temperature while it is mounted, and a fix that adds a share of engine torque to the roll
 * moment. Both are judged by the values left in the fake host and by its write counts, which show
 * whether the host was touched at all.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "engine/EngineTorqueRollFix.h"
#include "engine/WinterizationKit.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class WinterizationKitTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The base figure for the kits on sim: a factor of 1.08 gives 540.
        sim.set_value(DataId::aircraft_engine_acf_max_cht, 500.0);
    }
    float host_max() const { return static_cast<float>(sim.value(DataId::aircraft_engine_acf_max_cht)); }
};

class EngineTorqueRollFixTest : public EngineFixture
{};

} // namespace

TEST_F(WinterizationKitTest, HostMaximumIsReadOnceAndRestoredWhenRemoved)
{
    WinterizationKit kit(sim, 1.08f);
    EXPECT_STREQ(kit.id(), "system.engine.winterization");
    EXPECT_STREQ(kit.name(), "Winterization kit");
    EXPECT_FALSE(kit.is_running());

    kit.enable(true);
    EXPECT_TRUE(kit.is_running());
    EXPECT_FLOAT_EQ(host_max(), 540.0f);
    kit.enable(true);
    EXPECT_FLOAT_EQ(host_max(), 540.0f) << "mounted twice, multiplied once";

    kit.enable(false);
    EXPECT_FALSE(kit.is_running());
    EXPECT_FLOAT_EQ(host_max(), 500.0f);

    // The host's figure changed meanwhile: the first reading stays the base.
    sim.set_value(DataId::aircraft_engine_acf_max_cht, 600.0);
    // Mounting again multiplies the remembered 500, not the 600 now in the host, which would give
    // 648.
    kit.enable(true);
    EXPECT_FLOAT_EQ(host_max(), 540.0f);
    kit.on_disable();
    EXPECT_FLOAT_EQ(host_max(), 500.0f) << "the plug-in stopping puts the host's figure back";
}

TEST_F(WinterizationKitTest, RemovingOrDisablingANeverMountedKitLeavesTheHostAlone)
{
    WinterizationKit kit(sim, 1.145f);
    kit.enable(false);
    kit.on_disable();
    // Comparing the value alone would miss a needless write of the same 500, so the writes are
    // counted too.
    EXPECT_EQ(sim.write_count(DataId::aircraft_engine_acf_max_cht), 0);
    EXPECT_FLOAT_EQ(host_max(), 500.0f);
}

TEST_F(WinterizationKitTest, MountingSurvivesTheState)
{
    struct Case {
        const char* what;
        bool has_key;
        bool mounted;
        float expected_max;
    };
    for (const Case& c : std::vector<Case>{{"mounted", true, true, 572.5f},
                                           {"removed", true, false, 500.0f},
                                           {"no key", false, false, 500.0f}}) {
        FakeSimAdapter host;
        host.set_value(DataId::aircraft_engine_acf_max_cht, 500.0);
        WinterizationKit saved(host, 1.145f);
        saved.enable(c.mounted);
        DataContainer state;
        // Without the key, load_state gets an empty container and the kit has to stay unmounted.
        if (c.has_key) {
            saved.save_state(state);
            EXPECT_EQ(state.get_bool("system.engine.winterization.enabled"), c.mounted) << c.what;
        }
        // The saved kit may have left 572.5 in this host. Putting 500 back gives the second kit a
        // plain base; otherwise it would reach 572.5 * 1.145, about 655.5.
        host.set_value(DataId::aircraft_engine_acf_max_cht, 500.0);
        WinterizationKit loaded(host, 1.145f);
        loaded.load_state(state);
        EXPECT_EQ(loaded.is_running(), c.mounted) << c.what;
        EXPECT_FLOAT_EQ(static_cast<float>(host.value(DataId::aircraft_engine_acf_max_cht)), c.expected_max) << c.what;
    }
}

TEST_F(WinterizationKitTest, TheRepairVisitorDoesNotRemoveIt)
{
    WinterizationKit kit(sim, 1.08f);
    kit.enable(true);
    SystemsRepairVisitor repair;
    kit.accept(repair);
    EXPECT_TRUE(kit.is_running());
    EXPECT_FLOAT_EQ(host_max(), 540.0f);
}

TEST_F(EngineTorqueRollFixTest, AddsItsShareOfTorqueOnlyWhileTheEngineRuns)
{
    struct Case {
        const char* what;
        float rpm;
        bool paused;
        float factor;
        float expected_moment;
    };
    // The expected moment is the 100 already in the host plus torque times factor: 100 + 250 * 0.4
    // = 200 when running, and 100 - 125 = -25 with the negative factor, which is applied like any
    // other.
    for (const Case& c : std::vector<Case>{{"running", 2000, false, 0.4f, 100 + 250 * 0.4f},
                                           {"stopped", 0, false, 0.4f, 100},
                                           {"paused", 2000, true, 0.4f, 100},
                                           {"no factor", 2000, false, 0, 100},
                                           {"negative factor", 2000, false, -0.5f, 100 - 250 * 0.5f}}) {
        // A new host for each case starts the write count at zero and the moment at 100, so no
        // case builds on the sum of the one before.
        FakeSimAdapter host;
        // The host holds the speed in radians per second: 2000 rpm is about 209.4.
        host.set_value(DataId::flightmodel_engine_engn_tacrad, 1, c.rpm * 2.0 * 3.14159265358979 / 60.0);
        host.set_value(DataId::flightmodel_engine_engn_trq, 1, 250.0);
        host.set_value(DataId::flightmodel_forces_l_plug_acf, 100.0);
        Cylinders cylinders(1, host, 2700, 40000, true);
        warm_up(cylinders);
        warm_up(cylinders);
        EngineTorqueRollFix fix(host, cylinders, c.factor);
        host.set_paused(c.paused);
        fix.update(0.1f);
        EXPECT_FLOAT_EQ(static_cast<float>(host.value(DataId::flightmodel_forces_l_plug_acf)), c.expected_moment)
            << c.what;
        // Where nothing is to be added, the moment must not even be written back unchanged.
        if (c.expected_moment == 100) {
            EXPECT_EQ(host.write_count(DataId::flightmodel_forces_l_plug_acf), 0) << c.what;
        }
    }
}
