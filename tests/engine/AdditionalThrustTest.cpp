/*
 * Checks the extra axial thrust that a power curve and an airspeed curve produce together, using a
 * fake simulator in place of the host. The fixture brings a power manager to a steady power ratio,
 * and each test then sets airspeed, pause, replay or power and steps the thrust object. Results
 * are read back from the simulator's axial force and from how often that value was written.
 */
#include "EngineFixture.h"
#include "core/ValueProvider.h"
#include "engine/AdditionalThrust.h"
#include "engine/PowerManager.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class AdditionalThrustTest : public EngineFixture
{
protected:
    AdditionalThrustTest()
        : power(sim, rpm, 0, 100)
        , best(37285.0f)
    {
    }
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The provider and the rpm must be in place before the update, because that update
        // computes the power ratio the tests read.
        power.add_best_power_value_provider(best);
        rpm.rpm = 2000;
        power.update(0.1f);
        sim.set_value(DataId::flightmodel_forces_faxil_plug_acf, 200.0);
    }
    std::unique_ptr<AdditionalThrust> low_speed_thrust()
    {
        return AdditionalThrust::from_linear_interpolation(sim, power, {{0.0f, 0.0f}, {1.0f, 1000.0f}},
                                                           {{0.0f, 1.0f}, {30.0f, 0.0f}});
    }
    double axial_force() const { return sim.value(DataId::flightmodel_forces_faxil_plug_acf); }

    FixedRpm rpm;
    PowerManager power;
    ValueProvider best;
};

} // namespace

TEST_F(AdditionalThrustTest, AddsThePowerCurveTimesTheAirspeedCurveAsForwardThrust)
{
    // The expected force scales with this ratio, so a zero here would let the loop pass without
    // testing the curves.
    const float ratio = power.get_current_power_ratio();
    ASSERT_GT(ratio, 0.0f);
    struct Case {
        float ias_kt;
        float factor;
    };
    // At 15 kt, halfway along the 0 to 30 kt curve, the factor is 0.5; at -5 kt it is held at the
    // first point's 1.0.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{15.0f, 0.5f}, Case{-5.0f, 1.0f}}) {
        std::unique_ptr<AdditionalThrust> thrust = low_speed_thrust();
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.ias_kt);
        // The update adds to whatever force is present, so each case starts again from 200.
        // Forward thrust is negative on this axis, hence the subtraction below.
        sim.set_value(DataId::flightmodel_forces_faxil_plug_acf, 200.0);
        thrust->update(0.1f);
        EXPECT_NEAR(axial_force(), 200.0 - 1000.0 * ratio * c.factor, 1e-2) << c.ias_kt;
        EXPECT_TRUE(thrust->is_running()) << c.ias_kt;
    }

    std::unique_ptr<AdditionalThrust> thrust = low_speed_thrust();
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 45.0);
    // The loop above has already caused writes, so the check compares against this count instead
    // of zero.
    const int writes = sim.write_count(DataId::flightmodel_forces_faxil_plug_acf);
    thrust->update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_forces_faxil_plug_acf), writes) << "past the curve's end at 0";
    EXPECT_FALSE(thrust->is_running());
    EXPECT_DOUBLE_EQ(thrust->get_status(), 1.0) << "no wear of its own";
}

TEST_F(AdditionalThrustTest, WritesNothingPausedInReplayAtZeroPowerOrWithoutCurves)
{
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 0.0);
    std::unique_ptr<AdditionalThrust> thrust = low_speed_thrust();
    AdditionalThrust bare(sim, power);
    sim.set_paused(true);
    thrust->update(0.1f);
    sim.set_paused(false);
    set_replay(true);
    thrust->update(0.1f);
    set_replay(false);
    bare.update(0.1f);
    EXPECT_FALSE(bare.is_running());
    EXPECT_EQ(sim.write_count(DataId::flightmodel_forces_faxil_plug_acf), 0);

    best.set_value(0.0f);
    // The ratio is recomputed only in the manager's update, so changing the provider alone would
    // leave the earlier power in effect.
    power.update(0.1f);
    ASSERT_FLOAT_EQ(power.get_current_power_ratio(), 0.0f);
    thrust->update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_forces_faxil_plug_acf), 0) << "the power curve is 0 at no power";
    EXPECT_FALSE(thrust->is_running());
}
