/*
 * Drives the propeller pitch controllers frame by frame against a simulated host and checks the
 * blade pitch they write. A test sets host values such as propeller speed, lever and airspeed,
 * calls update with a time step and reads the commanded pitch back. The measured pitch and the
 * commanded pitch are separate host values, so a result is not fed back by itself and one step can
 * be checked at a time. CSU differs, as it carries its own pitch from update to update. Many
 * expected values are therefore a start pitch plus or minus rate times time.
 */
#include <cmath>
#include <string>

#include "../engine/EngineFixture.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "engine/TurbineMixtureSystem.h"
#include "fuel_oil_prop/CSU.h"
#include "fuel_oil_prop/FixedPitchPropGovernor.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PassivePropGovernor.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/VariableMinPitch.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// One frame, and also the longest step PropGovernor counts, so passing H exercises a full step
// without any capping.
constexpr float H = 1.0f / 30.0f;

// Host speeds are in rad/s while the cases speak in rpm: 2700 rpm becomes about 282.7.
float rads(float rpm)
{
    return rpm * 2.0f * 3.14159265358979f / 60.0f;
}

// Gives both engines a pitch range of 10 to 40 degrees, a lever range of 1000 to 2700 rpm and
// propeller mode 1, normal governing. The expected numbers rest on these values, so a change here
// shifts results in many tests.
class PropGovernorsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        sim.set_array(DataId::aircraft_prop_acf_min_pitch, {10, 10});
        sim.set_array(DataId::aircraft_prop_acf_max_pitch, {40, 40});
        sim.set_value(DataId::aircraft_controls_acf_rsc_mingov_prp, rads(1000));
        sim.set_value(DataId::aircraft_controls_acf_rsc_redline_prp, rads(2700));
        sim.set_array(DataId::cockpit2_engine_actuators_prop_mode, {1, 1});
        // At 20 degrees the small steps of the tests stay clear of both pitch limits.
        set_pitch(20);
    }
    // Plays the host's report of where the blades are. PropGovernor starts a step from this value
    // and not from its own last output, so moving it between updates puts the blades anywhere.
    void set_pitch(float pitch, int engine = 0)
    {
        sim.set_value(DataId::flightmodel2_engines_prop_pitch_deg, engine, pitch);
    }
    void set_prop_radsec(float radsec, int engine = 0)
    {
        sim.set_value(DataId::flightmodel_engine_point_tacrad, engine, radsec);
    }
    void set_lever_radsec(float radsec, int engine = 0)
    {
        sim.set_value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, engine, radsec);
    }
    // Reads the commanded side. It stays at its last value when a controller writes nothing, which
    // is why tests for silent controllers compare write counts instead.
    float written_pitch(int engine = 0) const
    {
        return static_cast<float>(sim.value(DataId::flightmodel_engine_point_pitch_deg_use, engine));
    }
    // Oil pressure built up by an engine turning at 2000 rpm.
    void build_pressure(OilSystem& oil)
    {
        set_rpm(2000);
        // Ten seconds of frames; the feathering test needs more than 5 psi out of them.
        for (int i = 0; i < 300; ++i) {
            oil.update(H);
        }
    }
    OilSystem oil{0, sim, 20, 80};
    OilSystem right_oil{1, sim, 20, 80};
};

} // namespace

TEST_F(PropGovernorsTest, PropGovernorHoldsTheOverrideAndItsIdentity)
{
    PropGovernor left(sim, oil, 0, 2700);
    PropGovernor right(sim, right_oil, 1, 2700);
    EXPECT_STREQ(left.id(), "system.engine[0].prop");
    EXPECT_STREQ(left.name(), "Left Engine Propeller Governor");
    EXPECT_STREQ(right.name(), "Right Engine Propeller Governor");
    EXPECT_TRUE(left.is_running());
    // Enabling takes the blade pitch over from the host, and disabling has to give it back by
    // clearing the same override.
    left.on_enable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_prop_pitch), 1);
    left.on_disable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_prop_pitch), 0);
}

// A positive error means the propeller turns slower than the lever asks, so the pitch goes down to
// let it speed up. The step is capped time x error x time constant: 0.6 rad/s over 1/30 s moves 20
// to 19.98, while 0.3 counts as 0.03 and gives 19.999.
TEST_F(PropGovernorsTest, PropGovernorStepsThePitchByTheSpeedError)
{
    struct Case {
        float dt;
        float error;
        float time_const;
        float step;
    };
    // Dead band: an error below half a rad/s counts a tenth; a frame counts at most 1/30 s.
    for (const Case& c :
         {Case{H, 0.3f, 1, H * 0.03f}, Case{H, 0.6f, 1, H * 0.6f}, Case{0.1f, 0.6f, 1, H * 0.6f},
          Case{H, -0.3f, 0.5f, -H * 0.03f * 0.5f}, Case{H, 20, 1, H * 20}, Case{0.01f, 20, 1, 0.01f * 20}}) {
        PropGovernor governor(sim, oil, 0, 2700);
        // The time constant is a plain factor on the step: 0.5 halves it.
        governor.set_time_const(c.time_const);
        set_pitch(20);
        set_lever_radsec(rads(2700));
        set_prop_radsec(rads(2700) - c.error);
        governor.update(c.dt);
        EXPECT_NEAR(written_pitch(), 20 - c.step, 1e-4) << c.error << " dt " << c.dt;
    }

    PropGovernor governor(sim, oil, 0, 2700);
    set_lever_radsec(rads(2700));
    set_prop_radsec(rads(1500));
    // Being 125.7 rad/s too slow asks for a step of about 4.2 degrees, which from 11 would end
    // near 6.8.
    set_pitch(11);
    governor.update(H);
    EXPECT_FLOAT_EQ(written_pitch(), 10) << "a slow propeller goes no finer than the host's minimum";
    set_prop_radsec(rads(2700) + 1000);
    // A surplus of 1000 rad/s asks for about 33 degrees more, so from 39 the upper limit decides.
    set_pitch(39);
    governor.update(H);
    EXPECT_FLOAT_EQ(written_pitch(), 40) << "nor coarser than its maximum";
}

// The target is a straight line through both ranges: 1850 rpm is the middle of the lever range and
// lands on 1750, the middle of the governed one. Above the range the target is held at 2500. Below
// it the line runs on, so 500 gives 1000 - 500 x 1500 / 1700 = 558.82.
TEST_F(PropGovernorsTest, PropGovernorTargetFollowsTheLeverFromAThousandRpm)
{
    struct Case {
        float lever_rpm;
        float target_rpm;
    };
    // The lever's host range 1000..2700 maps on the governed range 1000..max rpm (here 2500).
    for (const Case& c : {Case{1000, 1000}, Case{2700, 2500}, Case{1850, 1750}, Case{3000, 2500}, Case{500, 558.82f}}) {
        PropGovernor governor(sim, oil, 0, 2500);
        set_pitch(20);
        set_lever_radsec(rads(c.lever_rpm));
        const float target = rads(c.target_rpm);
        // The target cannot be read directly, so it is inferred from the step. Three rad/s lies
        // outside the dead band and must give 0.1 degree; the tolerance allows a target error of
        // about 0.06 rad/s.
        set_prop_radsec(target - 3);
        governor.update(H);
        EXPECT_NEAR(written_pitch(), 20 - H * 3, 2e-3) << c.lever_rpm;
    }
}

TEST_F(PropGovernorsTest, PropGovernorOffsetAppliesOnlyWithTheEngineDifferencesSetting)
{
    PropGovernor governor(sim, oil, 0, 2700);
    // The offset is given in rpm and taken off the target: 30 rpm is 3.14 rad/s, so an error of 5
    // shrinks to 1.86.
    governor.set_rpm_diff(30);
    set_lever_radsec(rads(2700));
    set_prop_radsec(rads(2700) - 5);
    governor.update(H);
    EXPECT_NEAR(written_pitch(), 20 - H * 5, 1e-4);

    // The governor already exists, so the setting has to be looked up during update and not once
    // at construction.
    GeneralSettings::get_instance()->set_setting(SettingsId::engine_differencies, true);
    set_pitch(20);
    governor.update(H);
    EXPECT_NEAR(written_pitch(), 20 - H * (5 - rads(30)), 1e-4);

    DataContainer state;
    governor.save_state(state);
    // The saved offset is in rad/s under the governor's id; loading must not convert it from rpm a
    // second time.
    EXPECT_NEAR(state.get_float("system.engine[0].prop.rpmdiff"), rads(30), 1e-5);
    // This one gets no set_rpm_diff call, so its offset can come from the loaded state alone.
    PropGovernor reloaded(sim, oil, 0, 2700);
    reloaded.load_state(state);
    set_pitch(20);
    reloaded.update(H);
    EXPECT_NEAR(written_pitch(), 20 - H * (5 - rads(30)), 1e-4);
}

TEST_F(PropGovernorsTest, PropGovernorFollowsAMovedAxisAndElseTheHostLever)
{
    PropGovernor governor(sim, oil, 1, 2700);
    sim.set_value(DataId::joystick_joy_mapped_axis_avail, 8, 1); // the common propeller axis
    // Half the axis travel is the middle of the lever range: 1000 + 0.5 x 1700 = 1850 rpm, written
    // to the host lever in rad/s.
    sim.set_value(DataId::joystick_joy_mapped_axis_value, 8, 0.5);
    governor.update(H);
    EXPECT_NEAR(sim.value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 1), rads(1850), 1e-3);

    // The common axis stays available at 0.5, so 2700 rpm shows precedence and not a fallback.
    sim.set_value(DataId::joystick_joy_mapped_axis_avail, 25, 1); // the engine's own axis wins
    sim.set_value(DataId::joystick_joy_mapped_axis_value, 25, 1.0);
    governor.update(H);
    EXPECT_NEAR(sim.value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 1), rads(2700), 1e-3);

    // Both axes keep their values from here on. If the governor wrote the axis on every update,
    // this lever setting would jump back to 2700 rpm.
    set_lever_radsec(rads(1200), 1);
    set_pitch(20, 1);
    set_prop_radsec(rads(1200) - 2, 1);
    governor.update(H);
    EXPECT_NEAR(sim.value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 1), rads(1200), 1e-3)
        << "an axis that did not move leaves the lever to keyboard and panel";
    EXPECT_NEAR(written_pitch(1), 20 - H * 2, 1e-3);
}

// The window ends between 2.9 and 3.1 rad/s. At 202.9 against the master's 200 the error is -2.9,
// and half gain turns 20 into about 20.048. At 203.1 the slave falls back to its own lever at
// 282.7 rad/s, and full gain takes the pitch to about 17.35.
TEST_F(PropGovernorsTest, SynchroniserGovernsTheSlaveToTheMasterWithinItsWindow)
{
    PropGovernor master(sim, oil, 0, 2700);
    PropGovernor slave(sim, right_oil, 1, 2700);
    slave.slave_to(master);
    // The master is never updated here: the slave needs its propeller speed, not its control
    // output.
    set_prop_radsec(200, 0);
    set_lever_radsec(rads(2700), 1);
    char text[IMessenger::BUFFER_SIZE] = "";

    struct Case {
        float apart;
        bool switch_on;
        float step;
        bool message;
    };
    // step = gain x h x error: half gain towards the master, else full gain towards the own lever.
    for (const Case& c :
         {Case{2.9f, true, 0.5f * H * -2.9f, false}, Case{-2.5f, true, 0.5f * H * 2.5f, false},
          Case{3.1f, true, H * (rads(2700) - 203.1f), true}, Case{2.9f, false, H * (rads(2700) - 202.9f), false}}) {
        sim.set_value(DataId::cockpit2_switches_prop_sync_on, c.switch_on ? 1 : 0);
        set_prop_radsec(200 + c.apart, 1);
        set_pitch(20, 1);
        slave.update(H);
        EXPECT_NEAR(written_pitch(1), std::max(10.0f, 20 - c.step), 1e-3) << c.apart;
        text[0] = '\0';
        const int length = slave.get_message(text);
        EXPECT_EQ(length > 0, c.message) << c.apart;
    }
    sim.set_value(DataId::cockpit2_switches_prop_sync_on, 1);
    set_prop_radsec(203.1f, 1);
    // No update comes between the new values and this call, so get_message judges switch and
    // speeds at the moment it is asked.
    slave.get_message(text);
    EXPECT_STREQ(text,
                 "You should manually reduce the RPMs difference below 25 before enabling the automatic prop "
                 "synchronizer.");
    EXPECT_EQ(slave.get_message_type(), 2);
    EXPECT_EQ(master.get_message(text), 0) << "a governor without master never asks";
}

TEST_F(PropGovernorsTest, PropGovernorFeathersBelowItsFeatherSpeedWithOilPressure)
{
    PropGovernor governor(sim, oil, 0, 2700);
    governor.set_feather_rpm_pitch(1900, 80);
    // A lever at 1000 rpm asks for less than the feather speed of 1900, which selects feather
    // mode. The mode changes at once, but the blades wait for oil pressure.
    set_lever_radsec(rads(1000));
    set_prop_radsec(rads(1500));
    governor.update(0.1f);
    EXPECT_EQ(sim.value(DataId::cockpit2_engine_actuators_prop_mode, 0), 0) << "feather mode";
    EXPECT_FLOAT_EQ(written_pitch(), 20) << "without oil pressure the blades stay";

    build_pressure(oil);
    ASSERT_GT(oil.get_press_psi(), 5.0f);
    // The 0.1 s again counts as 1/30 s. The blades close half the remaining distance per second:
    // 20 + 60 x 0.5 / 30 = 21.
    governor.update(0.1f);
    EXPECT_NEAR(written_pitch(), 20 + H * (80 - 20) * 0.5f, 1e-4);
    set_pitch(79.5f);
    governor.update(0.1f);
    EXPECT_GT(written_pitch(), 40) << "the feather pitch lies beyond the governing range";

    set_lever_radsec(rads(2700));
    // One governing step from 45 still ends above 40, so the upper limit is what gets written.
    set_pitch(45);
    governor.update(H);
    EXPECT_EQ(sim.value(DataId::cockpit2_engine_actuators_prop_mode, 0), 1) << "lever up: normal again";
    EXPECT_FLOAT_EQ(written_pitch(), 40) << "governed from where the blades are, within the range";
}

TEST_F(PropGovernorsTest, GovernorsStayFiniteOnAHostWithoutRanges)
{
    // A pitch range or lever range without span gives ratio 1 and the top of the governed range.
    sim.set_value(DataId::aircraft_prop_acf_min_pitch, 0, 20);
    sim.set_value(DataId::aircraft_prop_acf_max_pitch, 0, 20);
    sim.set_value(DataId::aircraft_controls_acf_rsc_mingov_prp, 0);
    sim.set_value(DataId::aircraft_controls_acf_rsc_redline_prp, 0);
    PropGovernor governor(sim, oil, 0, 2700);
    EXPECT_FLOAT_EQ(governor.get_current_pitch_ratio(), 1) << "before the first update";
    set_lever_radsec(0);
    // With the target at the full 2700 rpm this is an ordinary error of 3 rad/s; dividing by the
    // empty lever range would spoil it.
    set_prop_radsec(rads(2700) - 3);
    governor.update(H);
    EXPECT_TRUE(std::isfinite(written_pitch()));
    EXPECT_FLOAT_EQ(governor.get_current_pitch_ratio(), 1);

    // A maximum of 10 below the minimum of 20 has to be treated like an empty range.
    sim.set_value(DataId::aircraft_prop_acf_max_pitch, 0, 10);
    PropGovernor inverted(sim, oil, 0, 2700);
    inverted.update(H);
    EXPECT_FLOAT_EQ(inverted.get_current_pitch_ratio(), 1);

    // Comparisons with NaN are false, so a plain minimum and maximum test can let it through. Keep
    // this in mind when changing the clamping.
    set_pitch(std::nanf(""));
    PropGovernor blind(sim, oil, 0, 2700);
    blind.update(H);
    EXPECT_TRUE(std::isfinite(written_pitch())) << "no NaN reaches the blade pitch";
    // The pitch is still NaN too, so both inputs are bad at once.
    set_prop_radsec(std::nanf(""));
    blind.update(H);
    EXPECT_TRUE(std::isfinite(written_pitch()));
}

// The ratio is (maximum - pitch) / (maximum - minimum): 17.5 within 10 to 40 gives 22.5 / 30 =
// 0.75. Fine pitch is therefore 1 and coarse pitch 0.
TEST_F(PropGovernorsTest, PitchRatiosRunFromFineToCoarse)
{
    PropGovernor governor(sim, oil, 0, 2700);
    governor.update(H);
    set_pitch(17.5f);
    EXPECT_FLOAT_EQ(governor.get_current_pitch_ratio(), 0.75f);
    set_lever_radsec(222);
    EXPECT_FLOAT_EQ(governor.get_propellercommanded_speed_tacrad(), 222);

    // Counted after the governor's own write, so a later increase could come from the passive
    // governors alone.
    const int writes = sim.write_count(DataId::flightmodel_engine_point_pitch_deg_use);
    PassivePropGovernor passive(sim, 0);
    EXPECT_FLOAT_EQ(passive.get_current_pitch_ratio(), 1) << "not yet read";
    passive.update(H);
    EXPECT_FLOAT_EQ(passive.get_current_pitch_ratio(), 0.75f);
    EXPECT_FLOAT_EQ(passive.get_propellercommanded_speed_tacrad(), 222);
    // Reading the range again would give 22.5 / 40 = 0.5625.
    sim.set_value(DataId::aircraft_prop_acf_min_pitch, 0, 0);
    passive.update(H);
    EXPECT_FLOAT_EQ(passive.get_current_pitch_ratio(), 0.75f) << "the range is read once";

    // An empty range, a reversed one and one with a minimum of 0 give ratio 1. The last has a
    // proper span, so the zero minimum alone makes it unusable. A new governor per range is needed
    // because the range is kept after the first update.
    for (const auto& range : {std::make_pair(0.0, 0.0), std::make_pair(30.0, 10.0), std::make_pair(0.0, 40.0)}) {
        sim.set_value(DataId::aircraft_prop_acf_min_pitch, 0, range.first);
        sim.set_value(DataId::aircraft_prop_acf_max_pitch, 0, range.second);
        PassivePropGovernor host(sim, 0);
        host.update(H);
        EXPECT_FLOAT_EQ(host.get_current_pitch_ratio(), 1) << range.first << ".." << range.second;
    }
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_point_pitch_deg_use), writes)
        << "the passive kind writes nothing";
}

TEST_F(PropGovernorsTest, FixedPitchFollowsTheAirspeedCurveAlsoWhilePaused)
{
    // Points pair airspeed with pitch, joined by straight lines: 10 lies halfway between 0 and 20,
    // giving (8.5 + 1) / 2 = 4.75. Beyond the last point its pitch of 0.2 is held.
    FixedPitchPropGovernor governor(sim, 1, {{0, 8.5f}, {20, 1}, {80, 0.15f}, {130, 0.2f}});
    sim.set_value(DataId::aircraft_prop_acf_prop_type, 1, 1);
    governor.on_enable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_prop_pitch), 1);
    EXPECT_EQ(sim.value(DataId::aircraft_prop_acf_prop_type, 1), 0);
    // The curve goes down to 0.15 degrees, below the fixture's minimum of 10, so enabling also
    // widens the host's limits.
    EXPECT_EQ(sim.value(DataId::aircraft_prop_acf_min_pitch, 1), 0);
    EXPECT_EQ(sim.value(DataId::aircraft_prop_acf_max_pitch, 1), 90);
    for (const auto& point : {std::make_pair(10.0, 4.75f), std::make_pair(50.0, 0.575f), std::make_pair(200.0, 0.2f)}) {
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, point.first);
        governor.update(H);
        EXPECT_NEAR(written_pitch(1), point.second, 1e-5) << point.first;
    }
    sim.set_paused(true);
    // The airspeed changes during the pause, so 8.5 can only come from an update that ran while
    // paused.
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 0);
    governor.update(H);
    EXPECT_NEAR(written_pitch(1), 8.5f, 1e-5);
    governor.on_disable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_prop_pitch), 0);
}

// Checks one CSU step in each regime, at a target of 1700 rpm. Unlike PropGovernor it takes long
// time steps in full: the set-up relies on update(1) counting a whole second.
TEST_F(PropGovernorsTest, CsuGovernsReversesAndFeathers)
{
    const float dt = 0.1f;
    struct Case {
        const char* what;
        bool on_ground;
        int mode;
        float power;
        float condition;
        float reverse;
        float rpm;
        float start;
        float expected;
    };
    // Governing moves the pitch by rpm error x time x 0.4: 100 rpm over 0.1 s gives 4 degrees,
    // coarser when too fast. In reverse the direction turns, and the overspeed case ends at 5 - 6
    // = -1. Low power leads to beta on the ground, but at 1550 rpm the unit governs again: 20 - 6
    // = 14.
    for (const Case& c : {
             Case{"governing, overspeed", false, 1, 0.8f, 1, 0, 1800, 30, 30 + 100 * dt * 0.4f},
             Case{"governing, underspeed", false, 1, 0.8f, 1, 0, 1600, 30, 30 - 100 * dt * 0.4f},
             Case{"governing, top limit", false, 1, 0.8f, 1, 0, 2700, 54, 55},
             Case{"cut-off feathers", false, 1, 0.8f, 0.05f, 0, 1200, 30, 31},
             Case{"beta, lever idle", true, 2, 0, 1, 0, 1200, 6, 5},
             Case{"beta, lever at 0.15", true, 1, 0.15f, 1, 0, 1200, 6, 5},
             Case{"beta above 1500 rpm governs", true, 1, 0.1f, 1, 0, 1550, 20, 20 - 150 * dt * 0.4f},
             Case{"reverse, clamped at 3", true, 3, 0, 1, 1, 1200, 6, 3},
             Case{"reverse, overspeed", true, 3, 0, 1, 1, 1800, 6, 5 - 150 * dt * 0.4f},
             Case{"reverse in the air governs", false, 3, 0.8f, 1, 0, 1700, 30, 30},
         }) {
        // A new unit begins at 55 degrees and ignores the host's measured pitch, so the start
        // pitch has to be flown to.
        CSU csu(sim, 0, 1700);
        sim.set_value(DataId::flightmodel_failures_onground_any, c.on_ground ? 1 : 0);
        sim.set_value(DataId::cockpit2_engine_actuators_prop_mode, 0, c.mode);
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, c.power);
        sim.set_value(DataId::flightmodel_engine_engn_mixt, 0, c.condition);
        // For a start of 30 this is 1637.5 rpm: 62.5 too slow x 0.4 over one second takes 25 off
        // 55.
        sim.set_value(DataId::cockpit2_controls_thrust_vector_ratio, c.reverse);
        // Bring the unit to its start pitch: governing in the air moves it by (s - target) x dt x 0.4.
        sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0, rads(1700 + (c.start - 55) / 0.4f));
        // The approach needs the air and an open condition lever, whatever the case asks for. The
        // case's mode may stay set, since even mode 3 governs in the air.
        sim.set_value(DataId::flightmodel_failures_onground_any, 0);
        sim.set_value(DataId::flightmodel_engine_engn_mixt, 0, 1);
        csu.update(1);
        ASSERT_NEAR(csu.get_pitch(), c.start, 1e-2) << c.what;
        sim.set_value(DataId::flightmodel_failures_onground_any, c.on_ground ? 1 : 0);
        sim.set_value(DataId::flightmodel_engine_engn_mixt, 0, c.condition);
        sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0, rads(c.rpm));
        csu.update(dt);
        EXPECT_NEAR(written_pitch(), c.expected, 2e-2) << c.what;
    }

    // The pitch goes 55, 65, 75, 85 and then holds. The limit is tested before a step, so the end
    // value depends on the step size.
    CSU feathering(sim, 0, 1700);
    sim.set_value(DataId::flightmodel_engine_engn_mixt, 0, 0);
    sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0, rads(1200));
    for (int i = 0; i < 40; ++i) {
        feathering.update(1);
    }
    EXPECT_NEAR(written_pitch(), 85, 1e-3) << "from 55 in steps of 10: it stops one step past 79.6";

    CSU stopped(sim, 1, 1700);
    // CSU reads this speed value and not the one set_prop_radsec writes.
    sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 1, rads(100));
    const int writes = sim.write_count(DataId::flightmodel_engine_point_pitch_deg_use);
    stopped.update(dt);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_point_pitch_deg_use), writes)
        << "at 100 rpm it writes nothing";
    stopped.on_enable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_prop_pitch), 1);
    stopped.on_disable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_prop_pitch), 0);
}

TEST_F(PropGovernorsTest, VariableMinPitchMovesTheLimitWithTheConditionLever)
{
    TurbineMixtureSystem condition(sim, 0, 0.5f);
    // Six degrees between 10 and 16 over 2 seconds make the rate of 3 degrees a second.
    VariableMinPitch limit(sim, condition, 10, 16, 2);
    sim.set_value(DataId::flightmodel_engine_engn_mixt, 0, 0.3);
    limit.update(0.5f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_prop_acf_min_pitch, 0), 10) << "read from the host, then held";

    condition.set_conditioning(TurbineMixtureSystem::HIGH_IDLE);
    ASSERT_EQ(condition.get_conditioning(), TurbineMixtureSystem::HIGH_IDLE);
    limit.update(0.5f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_prop_acf_min_pitch, 0), 11.5f) << "3 degrees a second";
    sim.set_paused(true);
    limit.update(0.5f);
    EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_prop_acf_min_pitch, 0), 11.5f);
    sim.set_paused(false);
    // Three steps of 1.5 lead from 11.5 to 16; the fourth must not overshoot.
    for (int i = 0; i < 4; ++i) {
        limit.update(0.5f);
    }
    EXPECT_NEAR(sim.value(DataId::aircraft_prop_acf_min_pitch, 0), 16, 1e-4);
    limit.update(0.5f);
    EXPECT_NEAR(sim.value(DataId::aircraft_prop_acf_min_pitch, 0), 16, 1e-4) << "held at the target";

    condition.set_conditioning(TurbineMixtureSystem::LOW_IDLE);
    // The way back uses the same rate: 16 - 3 = 13 after one second.
    limit.update(1);
    EXPECT_NEAR(sim.value(DataId::aircraft_prop_acf_min_pitch, 0), 13, 1e-4);
}
