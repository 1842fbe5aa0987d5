/*
 * Checks the attitude sources, the attitude indicator and the RMI frame by frame, with stub gyro,
 * attitude and power values that the tests change between updates. The gyro's speed ratio and
 * trend move the indicator between run-down, erecting and erect, and the source supplies the
 * attitude it settles on. The RMI eases its card and needles towards host values, with angles
 * wrapped at 180 degrees, so the tests watch the direction of travel as well as the end value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AvionicsFixture.h"
#include "airframe/IGyroDataSource.h"
#include "avionics/AttitudeDataSource.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/ElectricalPilotAttitudeDataSource.h"
#include "avionics/RMI.h"
#include "avionics/VacuumPilotAttitudeDataSource.h"
#include "core/IValueProvider.h"

namespace ZYR::AvionicsTest {
namespace {

// The trend is 1 while the gyro spins up, -1 while it runs down and 0 at a steady speed. Nothing
// derives it from the ratio here, so a test has to set both to describe a phase.
struct Gyro : IGyroDataSource {
    float get_gyro_speed_ratio() const override { return ratio; }
    int get_gyro_speed_derivative_sign() const override { return trend; }
    float ratio = 0.0f;
    int trend = 0;
};

struct Attitude : IAttitudeDataSource {
    float get_pitch() const override { return pitch; }
    float get_roll() const override { return roll; }
    float pitch = 0.0f;
    float roll = 0.0f;
};

// The gyro and the source are shared by the indicators a test builds. These see later writes to
// them, so one assignment before an update() steers them all.
class AttitudeTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_engines(1, 0);
    }
    // Pitch 8, roll -12, as a run-down indicator loaded from a file.
    void tumbled(AttitudeIndicator& adi)
    {
        // Replaces the starting attitude with known numbers. The state holds no time, and the
        // caller then finds 8 and -12 unchanged, so no offline run-down is added on this load.
        DataContainer saved;
        saved.set_float("instruments.attitude.0.pitch", 8.0f);
        saved.set_float("instruments.attitude.0.roll", -12.0f);
        adi.load_state(saved);
    }
    Gyro gyro;
    Attitude source;
};

// Six different values give the sums 1 + 2, 3 + 4 and 5 + 6, so a source reading another source's
// pair would show up as a wrong sum.
TEST_F(AttitudeTest, TheThreeSourcesReadTheHost)
{
    sim.set_value(DataId::flightmodel_position_true_theta, 1.0);
    sim.set_value(DataId::flightmodel_position_true_phi, 2.0);
    sim.set_value(DataId::cockpit2_gauges_indicators_pitch_electric_deg_pilot, 3.0);
    sim.set_value(DataId::cockpit2_gauges_indicators_roll_electric_deg_pilot, 4.0);
    sim.set_value(DataId::cockpit2_gauges_indicators_pitch_vacuum_deg_pilot, 5.0);
    sim.set_value(DataId::cockpit2_gauges_indicators_roll_vacuum_deg_pilot, 6.0);
    AttitudeDataSource truth(sim);
    ElectricalPilotAttitudeDataSource electric(sim);
    VacuumPilotAttitudeDataSource vacuum(sim);
    EXPECT_EQ(truth.get_pitch() + truth.get_roll(), 3.0f);
    EXPECT_EQ(electric.get_pitch() + electric.get_roll(), 7.0f);
    EXPECT_EQ(vacuum.get_pitch() + vacuum.get_roll(), 11.0f);
}

TEST_F(AttitudeTest, ANewIndicatorStartsTumbled)
{
    // The index counts from 0 and the name from 1, so index 1 is called #2.
    AttitudeIndicator adi(sim, 1, gyro, source);
    EXPECT_STREQ(adi.get_name(), "Attitude indicator #2");
    EXPECT_EQ(adi.get_pitch(), adi.get_tumble_pitch());
    EXPECT_GE(adi.get_tumble_pitch(), -10.0f);
    EXPECT_LE(adi.get_tumble_pitch(), 9.0f);
    EXPECT_GE(adi.get_tumble_roll(), -15.0f);
    EXPECT_LE(adi.get_tumble_roll(), 14.0f);
}

TEST_F(AttitudeTest, ErectRunDownTumbleAndErectAgain)
{
    AttitudeIndicator adi(sim, 0, gyro, source);
    adi.set_pitch_tumble_data(0.08f, 2.0f);
    adi.set_roll_tumble_data(0.08f, 2.0f);
    tumbled(adi);
    gyro.ratio = 0.5f;
    gyro.trend = 1;
    // A frame without time changes the state but not the attitude: the swing starts exactly where
    // the indicator lay, so there is no jump on leaving run-down.
    adi.update(0.0f);
    EXPECT_EQ(adi.get_state(), AttitudeIndicator::ERECTING);
    EXPECT_NEAR(adi.get_pitch(), 8.0f, 1e-4);
    EXPECT_NEAR(adi.get_roll(), -12.0f, 1e-4);
    // Spinning below full speed: it follows with a dying swing but never settles.
    for (int frame = 0; frame < 30 * 20; ++frame) {
        adi.update(1.0f / 30.0f);
    }
    EXPECT_EQ(adi.get_state(), AttitudeIndicator::ERECTING);
    EXPECT_NEAR(adi.get_pitch(), 0.0f, 0.1f);
    gyro.ratio = 1.0f;
    gyro.trend = 0;
    adi.update(1.0f / 30.0f);
    EXPECT_EQ(adi.get_state(), AttitudeIndicator::ERECT);
    // Once erect, the indicator shows the source without easing, which is why the next checks
    // compare exactly after a single frame.
    source.pitch = 5.0f;
    source.roll = -20.0f;
    adi.update(1.0f / 30.0f);
    EXPECT_EQ(adi.get_pitch(), 5.0f);
    EXPECT_EQ(adi.get_roll(), -20.0f);

    // Running down: new tumble targets once, not every frame.
    gyro.ratio = 0.05f;
    gyro.trend = -1;
    adi.update(1.0f / 30.0f);
    EXPECT_EQ(adi.get_state(), AttitudeIndicator::RUN_DOWN);
    // Read after the first run-down frame, since entering that state is what draws the targets.
    // Reading them earlier would compare against the old ones.
    const float tumble_pitch = adi.get_tumble_pitch();
    const float tumble_roll = adi.get_tumble_roll();
    for (int frame = 0; frame < 100; ++frame) {
        adi.update(1.0f / 30.0f);
    }
    EXPECT_EQ(adi.get_tumble_pitch(), tumble_pitch);
    EXPECT_EQ(adi.get_tumble_roll(), tumble_roll);
    const float gap = std::fabs(tumble_pitch - adi.get_pitch());
    // Ten seconds close 2 percent of the gap, so 10 degrees become 9.8. That is 0.002 per second,
    // the same rate that gives the factor 7.2 for an hour offline.
    adi.update(10.0f);
    EXPECT_NEAR(std::fabs(tumble_pitch - adi.get_pitch()), gap * (1.0f - 0.02f), 1e-3);

    // A long frame while erecting settles the swing instead of growing it.
    gyro.ratio = 0.5f;
    gyro.trend = 1;
    adi.update(1.0f / 30.0f);
    adi.update(1000.0f);
    adi.update(0.0f);
    // The source still holds 5 and -20 from the erect phase, so this is where the swing has to
    // end.
    EXPECT_NEAR(adi.get_pitch(), 5.0f, 1e-3);
    EXPECT_NEAR(adi.get_roll(), -20.0f, 1e-3);
}

// Both indicators share one gyro and one source and differ just in their index, so the failure
// item must act on index 0 alone. The failed one keeps its state as well as its attitude: it stays
// in run-down while the other starts erecting.
TEST_F(AttitudeTest, TheHostFailureFreezesIt)
{
    AttitudeIndicator pilot(sim, 0, gyro, source);
    AttitudeIndicator copilot(sim, 1, gyro, source);
    const float pitch = pilot.get_pitch();
    sim.set_value(DataId::operation_failures_rel_ss_ahz, 6);
    gyro.ratio = 0.5f;
    gyro.trend = 1;
    for (int frame = 0; frame < 30; ++frame) {
        pilot.update(1.0f / 30.0f);
        copilot.update(1.0f / 30.0f);
    }
    EXPECT_EQ(pilot.get_pitch(), pitch);
    EXPECT_EQ(pilot.get_state(), AttitudeIndicator::RUN_DOWN);
    EXPECT_EQ(copilot.get_state(), AttitudeIndicator::ERECTING);
}

TEST_F(AttitudeTest, OfflineTimeActsOnLoad)
{
    AttitudeIndicator adi(sim, 0, gyro, source);
    adi.save_state(state);
    EXPECT_DOUBLE_EQ(state.get_double("instruments.attitude.0.time"), clock);
    // The saved pitch is 15 degrees short of its target. At 0.002 per second that moves 0.03
    // degrees a second, so the 25 degrees from -5 to the stop at 20 take about 833 s. An hour is
    // well beyond that, which leaves room for the rounding of a time kept as float. A time in the
    // future counts as none elapsed and leaves -5.
    const struct {
        const char* what;
        double saved_at;
        bool as_float;
        float pitch;
    } cases[] = {{"an hour ago", -3600.0, false, 20.0f},
                 {"an hour ago, an old file's float time", -3600.0, true, 20.0f},
                 {"from the future", 3600.0, false, -5.0f}};
    for (const auto& c : cases) {
        DataContainer saved;
        saved.set_float("instruments.attitude.0.pitch", -5.0f);
        saved.set_float("instruments.attitude.0.roll", 0.0f);
        saved.set_float("instruments.attitude.0.spooldownpitch", 10.0f);
        saved.set_float("instruments.attitude.0.spooldownroll", 100.0f);
        // The time may lie under the same key as either type, and load_state() has to accept both.
        if (c.as_float) {
            saved.set_float("instruments.attitude.0.time", static_cast<float>(clock + c.saved_at));
        } else {
            saved.set_double("instruments.attitude.0.time", clock + c.saved_at);
        }
        AttitudeIndicator loaded(sim, 0, gyro, source);
        loaded.load_state(saved);
        // The saved target of 100 comes back limited to 60.
        EXPECT_FLOAT_EQ(loaded.get_tumble_roll(), 60.0f) << c.what;
        // -5 + 15 x 7.2 = 103, held at the stop.
        EXPECT_NEAR(loaded.get_pitch(), c.pitch, 1e-3) << c.what;
        EXPECT_LE(std::fabs(loaded.get_roll()), 60.0f) << c.what;
    }
}

// The power member must stay above rmi: members are initialised in the order they are declared,
// and rmi is given power.
class RmiTest : public AvionicsFixture
{
protected:
    Ratio power{1.0f};
    RMI rmi{sim, power};
};

TEST_F(RmiTest, AnglesWrapTheShortWay)
{
    // The range includes -180 but not 180, so 180 and 540 both become -180.
    const struct {
        float in, out;
    } wraps[] = {{180, -180}, {190, -170}, {-190, 170}, {540, -180}, {-180, -180}, {0, 0}};
    for (const auto& w : wraps) {
        EXPECT_FLOAT_EQ(RMI::constrainAngle(w.in), w.out) << w.in;
    }
    // The difference runs from the first angle to the second: -170 - 170 = -340, which wraps to
    // 20. Half of that added to 170 is 180, which wraps to -180.
    EXPECT_FLOAT_EQ(RMI::angleDiff(170.0f, -170.0f), 20.0f);
    EXPECT_FLOAT_EQ(RMI::reach_value(170.0f, -170.0f, 0.5f), -180.0f);
}

TEST_F(RmiTest, CardAndNeedlesThroughPlusMinus180)
{
    EXPECT_STREQ(rmi.get_name(), "RMI");
    // Without this call the card follows the magnetic heading item, as the next test relies on.
    rmi.set_heading_dataref(DataId::cockpit_gyros_psi_ind_elec_pilot_degm);
    sim.set_value(DataId::cockpit_gyros_psi_ind_elec_pilot_degm, 170.0);
    sim.set_value(DataId::cockpit2_radios_indicators_adf2_relative_bearing_deg, 40.0);
    for (int frame = 0; frame < 30 * 10; ++frame) {
        rmi.update(1.0f / 30.0f);
    }
    EXPECT_NEAR(rmi.get_magnetic_heading(), 170.0f, 1e-2);
    sim.set_value(DataId::cockpit_gyros_psi_ind_elec_pilot_degm, -170.0);
    bool crossed = false;
    for (int frame = 0; frame < 30 * 10; ++frame) {
        rmi.update(1.0f / 30.0f);
        const float card = rmi.get_magnetic_heading();
        // Going the long way from 170 to -170 would pass through 0, so a magnitude that stays near
        // 170 or above proves the short way on every frame. The sign change shows that the card
        // did cross.
        EXPECT_TRUE(std::fabs(card) >= 169.9f) << card;
        EXPECT_LT(card, 180.0f);
        crossed = crossed || card < 0.0f;
    }
    EXPECT_TRUE(crossed);
    EXPECT_NEAR(rmi.get_magnetic_heading(), -170.0f, 1e-2);
    // A needle closes a quarter of its gap a frame at 30 frames a second.
    EXPECT_NEAR(rmi.get_adf2_relative_bearing(), 40.0f, 1e-2);
    sim.set_value(DataId::cockpit2_radios_indicators_nav1_relative_bearing_deg, 100.0);
    // The starting reading need not be known: from 0, for example, one frame would reach 25 of the
    // 100 degrees.
    const float before = rmi.get_nav1_relative_bearing();
    rmi.update(1.0f / 30.0f);
    EXPECT_NEAR(rmi.get_nav1_relative_bearing(), before + (100.0f - before) * 0.25f, 1e-3);
}

TEST_F(RmiTest, UnpoweredNeedlesFallTo90AndTheCardStays)
{
    sim.set_value(DataId::cockpit2_radios_indicators_adf1_relative_bearing_deg, -100.0);
    sim.set_value(DataId::flightmodel_position_mag_psi, 30.0);
    for (int frame = 0; frame < 30 * 10; ++frame) {
        rmi.update(1.0f / 30.0f);
    }
    power.value = 0.0f;
    sim.set_value(DataId::flightmodel_position_mag_psi, 90.0);
    // 90 - (-100) is 190, which wraps to -170, so the needle first moves down past -100 instead of
    // up through 0. The heading item has also moved to 90, so a card that still followed it would
    // leave 30.
    rmi.update(1.0f / 30.0f);
    // From -100 to 90 the short way is through -180.
    EXPECT_LT(rmi.get_adf1_relative_bearing(), -100.0f);
    for (int frame = 0; frame < 30 * 10; ++frame) {
        rmi.update(1.0f / 30.0f);
    }
    EXPECT_NEAR(rmi.get_adf1_relative_bearing(), 90.0f, 1e-2);
    EXPECT_NEAR(rmi.get_magnetic_heading(), 30.0f, 1e-2);
}

TEST_F(RmiTest, ABearingProviderReplacesTheHostsADF1)
{
    struct Bearing : IValueProvider {
        float get_valueprovider_value() const override { return 45.0f; }
    } bearing;
    rmi.set_adf1_bearing_provider(bearing);
    // The host's own bearing is set far away on purpose, so a needle at 45 can only have taken its
    // value from the provider.
    sim.set_value(DataId::cockpit2_radios_indicators_adf1_relative_bearing_deg, -100.0);
    for (int frame = 0; frame < 30 * 10; ++frame) {
        rmi.update(1.0f / 30.0f);
    }
    EXPECT_NEAR(rmi.get_adf1_relative_bearing(), 45.0f, 1e-2);
    // Paused, it keeps moving.
    sim.set_paused(true);
    sim.set_value(DataId::cockpit2_radios_indicators_adf2_relative_bearing_deg, 80.0);
    rmi.update(1.0f / 30.0f);
    EXPECT_GT(rmi.get_adf2_relative_bearing(), 0.0f);
}

} // namespace
} // namespace ZYR::AvionicsTest
