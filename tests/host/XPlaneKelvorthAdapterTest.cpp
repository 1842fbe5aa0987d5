#include "host/xplane/XPlaneKelvorthAdapter.h"

#include <StandinHost.h>
#include <gtest/gtest.h>

#include "FakeSimAdapter.h"
#include "host/xplane/XPlaneAdapter.h"

using namespace ZYR;
using zyr_standin::Host;

namespace {

const DataId mOverride = tavermond_kelvorth_pistonengine_override_vibration;
const DataId mRatio = tavermond_kelvorth_pistonengine_vibration_ratio;
const DataId mFrequency = tavermond_kelvorth_pistonengine_vibration_freq;
const DataId mSensitivity = tavermond_kelvorth_gforce_sensitivity;

class KelvorthAdapterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host::get().reset();
        sim.set_value(mSensitivity, 0.35);
        // Two engines start with equal values, so a write to the wrong element or to the whole
        // array shows up.
        sim.set_array(mRatio, {0.7, 0.7});
        sim.set_array(mFrequency, {20.0, 20.0});
        sim.set_value(mOverride, 0);
    }
    void TearDown() override { Host::get().reset(); }

    // Calls each setter once and addresses engine 1, not 0, so that a lost index is noticed.
    void drive(IShakeAdapter& shake)
    {
        shake.override_engine_vibrations(true);
        shake.set_engine_vibration_ratio(1, 0.4f);
        shake.set_engine_vibration_frequency(1, 31.0f);
        shake.set_gforce_general_sensitivity(0.6f);
    }
    // Stays at 0 after SetUp: the seeding there does not count as a write.
    int writes() const
    {
        return sim.write_count(mOverride) + sim.write_count(mRatio) + sim.write_count(mFrequency) +
            sim.write_count(mSensitivity);
    }

    FakeSimAdapter sim;
};

} // namespace

TEST_F(KelvorthAdapterTest, DoesNothingUntilEnabledWithThePluginPresent)
{
    Host::get().add_peer("Camera shake", XPlaneKelvorthAdapter::mSignature);
    // Each round lacks one condition: first the plug-in is there but on_enable is not called, then
    // on_enable is called after the reset has removed the plug-in.
    for (bool enable : {false, true}) {
        SCOPED_TRACE(enable ? "enabled, plug-in absent" : "plug-in present, not yet enabled");
        if (enable)
            Host::get().reset(); // the host no longer has it
        XPlaneKelvorthAdapter shake(sim);
        if (enable)
            shake.on_enable();
        EXPECT_FALSE(shake.is_shake_available());
        // The fake holds 0.35, so 0 shows that the dataref is not consulted while the plug-in is
        // unavailable.
        EXPECT_EQ(0.0f, shake.get_gforce_general_sensitivity());
        drive(shake);
        EXPECT_EQ(0, writes());
    }
}

TEST_F(KelvorthAdapterTest, WritesTheShakeDatarefsWhenPresent)
{
    // Another plug-in comes first, so taking the first one found would fail.
    Host::get().add_peer("Other", "test.other");
    Host::get().add_peer("Camera shake", XPlaneKelvorthAdapter::mSignature);
    XPlaneKelvorthAdapter shake(sim);
    shake.on_enable();
    ASSERT_TRUE(shake.is_shake_available());
    EXPECT_FLOAT_EQ(0.35f, shake.get_gforce_general_sensitivity());

    drive(shake);
    EXPECT_EQ(1.0, sim.value(mOverride));
    EXPECT_FLOAT_EQ(0.4f, float(sim.value(mRatio, 1)));
    EXPECT_FLOAT_EQ(0.7f, float(sim.value(mRatio, 0))); // other engines untouched
    EXPECT_FLOAT_EQ(31.0f, float(sim.value(mFrequency, 1)));
    EXPECT_FLOAT_EQ(20.0f, float(sim.value(mFrequency, 0)));
    EXPECT_FLOAT_EQ(0.6f, shake.get_gforce_general_sensitivity());

    shake.on_disable(); // leaves the last values with the plug-in
    EXPECT_EQ(1.0, sim.value(mOverride));
    shake.override_engine_vibrations(false);
    EXPECT_EQ(0.0, sim.value(mOverride));
}

TEST_F(KelvorthAdapterTest, LookupRepeatsAtEveryEnable)
{
    XPlaneKelvorthAdapter shake(sim);
    shake.on_enable();
    EXPECT_FALSE(shake.is_shake_available());
    Host::get().add_peer("Camera shake", XPlaneKelvorthAdapter::mSignature);
    // The plug-in arrived after the enable, so it stays unnoticed until the next one.
    EXPECT_FALSE(shake.is_shake_available());
    shake.on_disable();
    shake.on_enable();
    EXPECT_TRUE(shake.is_shake_available());
}

TEST_F(KelvorthAdapterTest, HostAdapterLooksThePluginUpAtEachEnable)
{
    Host::get().add_peer("Camera shake", XPlaneKelvorthAdapter::mSignature);
    Host::get().define("tavermond/kelvorth/gforce/sensitivity", zyr_standin::DataType::Float);
    Host::get().set_float("tavermond/kelvorth/gforce/sensitivity", 0.25f);
    XPlaneAdapter host_adapter;
    IShakeAdapter* shake = host_adapter.get_shake_adapter();
    ASSERT_NE(nullptr, shake);
    // The plug-in and its value of 0.25 already exist, but building the host adapter does not look
    // them up; on_enable does.
    EXPECT_EQ(0.0f, shake->get_gforce_general_sensitivity());
    host_adapter.on_enable();
    EXPECT_FLOAT_EQ(0.25f, shake->get_gforce_general_sensitivity());
    shake->set_gforce_general_sensitivity(0.75f);
    host_adapter.on_disable();
    // Disabling must not restore the 0.25 from before.
    EXPECT_FLOAT_EQ(0.75f, Host::get().get_float("tavermond/kelvorth/gforce/sensitivity"));
}
