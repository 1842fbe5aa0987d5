/*
 * Tests the turbine ITT through start, hand-over, cooling and reload, the FADEC's throttle
 * control, the high ITT tip and the inertial separator. A test writes the host's values into sim,
 * calls update() with a time step and reads the result from sim or from the part. The ITT part
 * depends on what it saw in earlier updates, so the starter and running flags have to change in
 * the order of a real start, with an update after each change. FadecTest extends the same fixture
 * because the FADEC is constructed with the ITT part.
 */
#include <cstring>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "core/RatioProvider.h"
#include "engine/EngineHighITTTip.h"
#include "engine/ITT.h"
#include "engine/InertialSeparator.h"
#include "engine/TurboPropFadec.h"
#include "engine/TurbineMixtureSystem.h"
#include "helpers/Helpers.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class TurbopropTest : public EngineFixture
{
protected:
    TurbopropTest()
        : mixture(sim, 0, 0.6f)
        , itt(sim, mixture)
    {
    }
    void SetUp() override
    {
        EngineFixture::SetUp();
        sim.set_array(DataId::flightmodel_engine_engn_itt_c, {15, 15});
        sim.set_array(DataId::flightmodel_engine_engn_running, {0, 0});
        sim.set_array(DataId::flightmodel2_engines_starter_is_running, {0, 0});
        sim.set_array(DataId::flightmodel_engine_engn_n1, {0, 0});
        sim.set_array(DataId::cockpit2_engine_actuators_igniter_on, {0, 0});
        // High idle can raise the start multiplier, so the tests begin from low idle.
        mixture.set_conditioning(TurbineMixtureSystem::LOW_IDLE);
    }
    // Writes the host side of engine 0 only; the part notices the change at its next update().
    void set_engine(int starter, int running, float n1)
    {
        sim.set_value(DataId::flightmodel2_engines_starter_is_running, 0, starter);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, running);
        sim.set_value(DataId::flightmodel_engine_engn_n1, 0, n1);
    }
    // Crank, then light off at the given N1 with the host ITT as it stands.
    void light_off(float n1)
    {
        // The first update shows the part a cranking engine and the second a running one; the
        // change between them is the light-off.
        set_engine(1, 0, n1);
        itt.update(0.1f);
        set_engine(1, 1, n1);
        itt.update(0.1f);
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // goes on.
        ASSERT_EQ(itt.get_start_state(), ITT::STARTING);
    }
    float host_itt_c() const { return static_cast<float>(sim.value(DataId::flightmodel_engine_engn_itt_c, 0)); }

    // Must stay declared before itt: members are built in this order, and itt takes it in its
    // constructor.
    TurbineMixtureSystem mixture;
    ITT itt;
};

} // namespace

TEST_F(TurbopropTest, IttIdentityAndStateKeys)
{
    // The displayed name counts engines from 1, the id from 0.
    EXPECT_STREQ(itt.name(), "Engine #1 ITT");
    EXPECT_STREQ(itt.id(), "systems.engine[0].ITT");
    sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 100.0);
    DataContainer state;
    itt.save_state(state);
    // The host holds Celsius and the state Fahrenheit, so 100 C is saved as 212. No update() ran
    // since the host value was set, so save_state() has to fetch the present one.
    EXPECT_FLOAT_EQ(state.get_float("system.engine[0].ITT"), 212.0f);
    EXPECT_TRUE(state.has_key("system.engine[0].running"));
    EXPECT_FALSE(state.get_bool("system.engine[0].running"));
}

TEST_F(TurbopropTest, ColdStartFollowsTheStartCurveUntilHandover)
{
    // A cold engine keeps the multiplier at 1, so the plain curve shows; a light-off at 100 C
    // would already raise it to 1.38.
    sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 0.0);
    light_off(20);
    // Points of the start curve. It is not monotonic: the ITT peaks at 627 C, sags to 580 C at 49
    // % N1 and climbs again to 680 C at 62 %.
    struct Case {
        float n1;
        float itt_c;
    } cases[] = {{24, 550}, {38, 627}, {49, 580}, {62, 680}};
    for (const Case& c : cases) {
        set_engine(1, 1, c.n1);
        itt.update(0.1f);
        EXPECT_NEAR(host_itt_c(), c.itt_c, 0.05) << c.n1;
        EXPECT_FLOAT_EQ(itt.get_start_multiplier(), 1.0f);
        EXPECT_TRUE(itt.is_running());
    }
    // 62 % N1 was still driven by the part; 63 % is past the end of the curve and ends its
    // control, although the starter still turns.
    set_engine(1, 1, 63);
    itt.update(0.1f);
    EXPECT_EQ(itt.get_start_state(), ITT::HANDED_OVER);
    // The host owns the ITT from here: a value it writes stays.
    sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 700.0);
    itt.update(0.1f);
    EXPECT_EQ(itt.get_start_state(), ITT::HANDED_OVER) << "while the starter runs";
    // HANDED_OVER lasts while the starter turns; its release, with the engine running, brings the
    // part back to IDLE.
    set_engine(0, 1, 70);
    itt.update(0.1f);
    EXPECT_EQ(itt.get_start_state(), ITT::IDLE);
    itt.update(0.1f);
    EXPECT_FLOAT_EQ(host_itt_c(), 700.0f);
}

TEST_F(TurbopropTest, StartMultiplierRaisedByLowN1HighIdleAndHotRestart)
{
    // Each row raises one cause at a time. A low light-off N1 counts only with the igniters on: 6
    // % gives 2.52 with them and 1 without. High idle counts only in warmer air, with nothing
    // added at 5 C, and a hot restart goes by the ITT found at light-off.
    struct Case {
        const char* what;
        float lightoff_n1;
        bool igniter;
        bool high_idle;
        double oat_c;
        double itt_at_lightoff_c;
        float factor;
    } cases[] = {
        {"igniters off", 6, false, false, 15, 0, 1.0f},
        {"light-off at 6 % with igniters", 6, true, false, 15, 0, 2.52f},
        {"light-off at 9 % with igniters", 9, true, false, 15, 0, 1.76f},
        {"light-off at 12 % with igniters", 12, true, false, 15, 0, 1.0f},
        {"high idle at 10 C", 20, false, true, 10, 0, 1.38f},
        {"high idle at 20 C", 20, false, true, 20, 0, 1.76f},
        {"high idle at 5 C", 20, false, true, 5, 0, 1.0f},
        {"hot restart at 100 C", 20, false, false, 15, 100, 1.38f},
        {"hot restart at 300 C", 20, false, false, 15, 300, 1.76f},
    };
    for (const Case& c : cases) {
        // Each row needs a new part, because a multiplier raised by the row before could otherwise
        // carry over.
        TurbineMixtureSystem lever(sim, 0, 0.6f);
        ITT part(sim, lever);
        lever.set_conditioning(c.high_idle ? TurbineMixtureSystem::HIGH_IDLE : TurbineMixtureSystem::LOW_IDLE);
        sim.set_value(DataId::weather_temperature_ambient_c, c.oat_c);
        sim.set_value(DataId::cockpit2_engine_actuators_igniter_on, 0, c.igniter ? 1 : 0);
        sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, c.itt_at_lightoff_c);
        set_engine(1, 0, c.lightoff_n1);
        part.update(0.1f);
        set_engine(1, 1, c.lightoff_n1);
        // The second update at the same N1 checks that the factor is not applied again on every
        // frame.
        part.update(0.1f);
        part.update(0.1f);
        EXPECT_NEAR(part.get_start_multiplier(), c.factor, 1e-4) << c.what;
        // It only grows during that start, whatever comes later.
        set_engine(1, 1, 40);
        sim.set_value(DataId::cockpit2_engine_actuators_igniter_on, 0, 0);
        part.update(0.1f);
        EXPECT_NEAR(part.get_start_multiplier(), c.factor, 1e-4) << c.what;
        // 40 % N1 lies 2/11 of the way from 38 % (627 C) to 49 % (580 C), which gives about 618.5
        // C or 1145.2 F. The factor multiplies the Fahrenheit figure, and the air's difference
        // from 15 C is added afterwards, unscaled. High idle at 10 C: 1145.2 * 1.38 - 5 = 1575.4
        // F, about 857 C.
        const float expected_f = static_cast<float>(c.oat_c - 15) +
            Helpers::degc_to_degf(627.0f + (580.0f - 627.0f) * 2.0f / 11.0f) * c.factor;
        EXPECT_NEAR(host_itt_c(), Helpers::degf_to_degc(expected_f), 0.05) << c.what;
    }
}

// The host takes the ITT from a plug-in only under its override: the part holds it from the
// starter's first turn through the start, and while it cools a loaded ITT, and leaves the ITT
// to the host's turbine otherwise.
TEST_F(TurbopropTest, HoldsTheHostsIttOverrideOnlyWhileItDrivesTheItt)
{
    const auto held = [this] { return sim.get_int(DataId::operation_override_override_itt_egt); };
    // The rows run in order on one part, and each builds on the state left by the one before. In
    // the last row the engine is stopped, yet the override stays free because no loaded ITT is
    // waiting to be cooled.
    struct Step {
        const char* what;
        int starter;
        int running;
        float n1;
        int held;
    } steps[] = {
        {"stopped, nothing saved", 0, 0, 0, 0},
        {"cranking", 1, 0, 10, 1},
        {"the crank given up", 0, 0, 5, 0},
        {"cranking again", 1, 0, 12, 1},
        {"light-off", 1, 1, 20, 1},
        {"spooling up", 1, 1, 50, 1},
        {"past the hand-over", 1, 1, 63, 0},
        {"starter off, running", 0, 1, 70, 0},
        {"shut down", 0, 0, 30, 0},
    };
    for (const Step& step : steps) {
        set_engine(step.starter, step.running, step.n1);
        itt.update(0.1f);
        EXPECT_EQ(held(), step.held) << step.what;
    }
    // A loaded ITT, stopped: held while the part cools it, given back on disable.
    DataContainer saved;
    // 400 F is about 204 C, well above the 15 C air, so the 0.1 s step below still leaves cooling
    // to do.
    saved.set_float("system.engine[0].ITT", 400.0f);
    saved.set_bool("system.engine[0].running", false);
    itt.load_state(saved);
    EXPECT_EQ(held(), 1) << "written at once";
    itt.update(0.1f);
    EXPECT_EQ(held(), 1) << "cooling";
    itt.on_disable();
    EXPECT_EQ(held(), 0);
    // Set by someone else before: it stays set.
    sim.set_value(DataId::operation_override_override_itt_egt, 1);
    set_engine(1, 0, 10);
    itt.update(0.1f);
    itt.on_disable();
    EXPECT_EQ(held(), 1);
}

// The starter is still turning when the engine dies, but the part does not go back to cranking:
// losing the running flag ends the start at once, far below the usual hand-over N1.
TEST_F(TurbopropTest, EngineThatStopsDuringTheStartHandsOver)
{
    light_off(15);
    set_engine(1, 0, 20);
    itt.update(0.1f);
    EXPECT_EQ(itt.get_start_state(), ITT::HANDED_OVER);
}

TEST_F(TurbopropTest, LoadRestoresTheSavedIttAndCoolsItForTheTimeAway)
{
    // 59 F outside; saved 400 F two hours ago with the engine stopped.
    DataContainer saved;
    saved.set_float("system.engine[0].ITT", 400.0f);
    saved.set_bool("system.engine[0].running", false);
    // The time key begins with "systems", as id() does, while the ITT and running keys begin with
    // "system". A changed spelling would no longer match states already saved.
    saved.set_double("systems.engine[0].ITT.time", clock - 7200.0);
    itt.load_state(saved);
    EXPECT_NEAR(host_itt_c(), Helpers::degf_to_degc(400.0f), 1e-3) << "written at once";
    // The load writes the saved value uncooled; the 7200 s away are made up in the first update,
    // whose own step is only 0.1 s.
    itt.update(0.1f);
    EXPECT_NEAR(host_itt_c(), 15.0f, 0.01) << "the step is limited to the outside air";

    // Saved while running: the engine stopped by that session's end at the latest, and has
    // cooled since like a stopped one.
    TurbineMixtureSystem lever(sim, 0, 0.6f);
    ITT running(sim, lever);
    saved.set_bool("system.engine[0].running", true);
    // The host's running flag is 0 here, so the saved true speaks only for the old session and
    // does not stop the cooling.
    running.load_state(saved);
    running.update(0.1f);
    EXPECT_NEAR(host_itt_c(), 15.0f, 0.01);
}

// Loaded while the host's turbine runs (a reload in flight), its ITT stands: the saved one is
// not written, at the load nor once the engine stops, and the override stays the host's.
TEST_F(TurbopropTest, AReloadWithTheHostsTurbineRunningLeavesItsIttAlone)
{
    const auto held = [this] { return sim.get_int(DataId::operation_override_override_itt_egt); };
    for (bool saved_running : {true, false}) {
        SCOPED_TRACE(saved_running ? "saved running" : "saved stopped");
        DataContainer saved;
        // The saved 680 C differs from the host's 550 C, so writing it by mistake would show.
        saved.set_float("system.engine[0].ITT", Helpers::degc_to_degf(680.0f));
        saved.set_bool("system.engine[0].running", saved_running);
        saved.set_double("systems.engine[0].ITT.time", clock - 1.0);
        sim.set_value(DataId::operation_override_override_itt_egt, 0);
        sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 550.0);
        // The host's turbine has to be running before load_state(), because the load already
        // decides whether to write the saved ITT and take the override.
        set_engine(0, 1, 70);
        TurbineMixtureSystem lever(sim, 0, 0.6f);
        ITT part(sim, lever);
        part.load_state(saved);
        EXPECT_FLOAT_EQ(host_itt_c(), 550.0f);
        EXPECT_EQ(held(), 0);
        part.update(0.1f);
        EXPECT_EQ(held(), 0);
        // Shut down: the host's turbine cools from its own ITT.
        set_engine(0, 0, 40);
        sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 540.0);
        // 2.5 s of updates after the shutdown give a saved ITT that was merely put off, not
        // dropped, time to show up.
        for (int i = 0; i < 10; ++i) {
            part.update(0.25f);
        }
        EXPECT_FLOAT_EQ(host_itt_c(), 540.0f);
        EXPECT_EQ(held(), 0);
    }
}

TEST_F(TurbopropTest, CoolerNeverGoesBelowTheOutsideAir)
{
    TurbineMixtureSystem lever(sim, 0, 0.6f);
    ITT part(sim, lever);
    DataContainer saved;
    saved.set_float("system.engine[0].ITT", 32.0f); // 0 C in 15 C air
    part.load_state(saved);
    part.update(1.0f);
    EXPECT_NEAR(host_itt_c(), 15.0f, 1e-3) << "brought to the outside air at once";
    // Once the ITT has reached the outside air, even a step of 100 s must not carry it past.
    part.update(100.0f);
    EXPECT_NEAR(host_itt_c(), 15.0f, 1e-3);
}

TEST_F(TurbopropTest, HighIttTipOnlyWhileCrankingAStoppedHotEngine)
{
    EngineHighITTTip tip(sim, itt, 30.0f);
    // The limit itself does not count: with 30 set, 31 C shows the tip and 30 C does not. A hot
    // engine alone is not enough either; the starter must turn and the engine must not run.
    struct Case {
        int starter;
        int running;
        double itt_c;
        bool shown;
    } cases[] = {{1, 0, 31, true}, {1, 0, 30, false}, {0, 0, 200, false}, {1, 1, 200, false}};
    for (const Case& c : cases) {
        set_engine(c.starter, c.running, 10);
        sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, c.itt_c);
        // itt.update() is not called in this loop, so the tip has to answer from the host's values
        // as they stand.
        char buffer[IMessenger::BUFFER_SIZE] = "";
        const int length = tip.get_message(buffer);
        EXPECT_EQ(length > 0, c.shown) << c.starter << c.running << " " << c.itt_c;
        if (c.shown) {
            EXPECT_STREQ(buffer, "ITT is high already. Let it cool down before introducing fuel.");
            // The returned length leaves out the terminating null.
            EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
        }
    }
    EXPECT_EQ(tip.get_message_type(), 3);
}

namespace {

class FadecTest : public TurbopropTest
{
protected:
    // Sets a neutral state in which only the N1 follow moves the throttle: no thrust vector, no
    // beta, in the air, and torque and ITT low. A test then changes just the value it is about.
    void SetUp() override
    {
        TurbopropTest::SetUp();
        // After the fixture has made the settings afresh.
        owned.reset(new TurboPropFadec(sim, itt, *GeneralSettings::get_instance()));
        sim.set_value(DataId::cockpit2_controls_thrust_vector_ratio, 0.0);
        sim.set_value(DataId::flightmodel_failures_onground_any, 0);
        sim.set_array(DataId::cockpit2_annunciators_beta, {0, 0});
        // Fast enough to keep the slow propeller rule out; at 900 rpm that rule closes the
        // throttle.
        sim.set_array(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, {Helpers::rpm_to_rads(1700), 0});
        sim.set_array(DataId::flightmodel_engine_engn_thro, {0, 0});
        sim.set_array(DataId::flightmodel_engine_engn_thro_use, {0.5, 0});
        sim.set_array(DataId::flightmodel_engine_engn_trq, {1000, 0});
    }
    float throttle_use() const { return static_cast<float>(sim.value(DataId::flightmodel_engine_engn_thro_use, 0)); }

    // Held by pointer because a plain member would be built before SetUp() runs, with a reference
    // to the earlier settings. As a member of the derived class it is destroyed before the mixture
    // and itt of the base.
    std::unique_ptr<TurboPropFadec> owned;
    TurboPropFadec& fadec() { return *owned; }
};

} // namespace

TEST_F(FadecTest, OwnsTheThrottlesWhileEnabled)
{
    // The override is taken on enable and given back on disable; left at 1 it would keep the host
    // off the throttles after the part has gone.
    fadec().on_enable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_throttles), 1);
    fadec().on_disable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_throttles), 0);
}

TEST_F(FadecTest, N1TargetByLeverAndPlace)
{
    // The N1 step is (target - N1) / 50 per second: with N1 on 64 % no change means a 64 % target.
    struct Case {
        // The target runs from 64 % to 100 % over the part of the lever in use: 0 to 1 in the air,
        // 0.3 to 1 on the ground, 0.6 to 1 on the ground in beta. Lever 0.65 on the ground is
        // (0.65 - 0.3) / 0.7 = half way, so 82 %. Beta has no effect in the air.
        const char* where;
        int on_ground;
        int beta;
        float lever;
        float target_pct;
    } cases[] = {
        {"air", 0, 0, 0.0f, 64},         {"air", 0, 0, 0.5f, 82},
        {"air", 0, 0, 1.0f, 100},        {"ground", 1, 0, 0.3f, 64},
        {"ground", 1, 0, 0.65f, 82},     {"ground beta", 1, 1, 0.6f, 64},
        {"ground beta", 1, 1, 0.8f, 82}, {"beta in the air", 0, 1, 0.5f, 82},
    };
    for (const Case& c : cases) {
        sim.set_value(DataId::flightmodel_failures_onground_any, c.on_ground);
        sim.set_value(DataId::cockpit2_annunciators_beta, 0, c.beta);
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, c.lever);
        sim.set_value(DataId::flightmodel_engine_engn_n1, 0, c.target_pct);
        sim.set_value(DataId::flightmodel_engine_engn_thro_use, 0, 0.5);
        fadec().update(0.5f);
        EXPECT_NEAR(throttle_use(), 0.5f, 1e-5) << c.where << " " << c.lever;
    }
    // Below the target the use rises uncapped; above it falls at most 0.1 per second.
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    sim.set_value(DataId::flightmodel_engine_engn_n1, 0, 60.0);
    fadec().update(0.5f);
    // (100 - 60) / 50 = 0.8 per second, so half a second adds 0.4 to the 0.5 left by the last row.
    EXPECT_NEAR(throttle_use(), 0.5f + 0.8f * 0.5f, 1e-5);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.0);
    sim.set_value(DataId::flightmodel_engine_engn_n1, 0, 100.0);
    sim.set_value(DataId::flightmodel_engine_engn_thro_use, 0, 0.5);
    fadec().update(0.5f);
    // (64 - 100) / 50 would be -0.72 per second; the cap holds it to -0.1, so half a second takes
    // off 0.05.
    EXPECT_NEAR(throttle_use(), 0.45f, 1e-5);
}

TEST_F(FadecTest, ThrustVectorAndSlowPropellerOverrideTheLever)
{
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    sim.set_value(DataId::cockpit2_controls_thrust_vector_ratio, 0.02);
    // With N1 at 0 and the lever full, the normal follow would add 0.2 and give 0.7. The expected
    // 0.02 therefore shows that the thrust vector ratio is written directly, not approached in
    // steps.
    fadec().update(0.1f);
    EXPECT_FLOAT_EQ(throttle_use(), 0.02f);
    sim.set_value(DataId::cockpit2_controls_thrust_vector_ratio, 0.0);
    sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0, Helpers::rpm_to_rads(900));
    fadec().update(0.1f);
    EXPECT_FLOAT_EQ(throttle_use(), 0.0f);
}

TEST_F(FadecTest, TorqueCutWinsOverTheIttCut)
{
    fadec().set_torque_limit_lbs(4420);
    fadec().set_itt_limit_c(800, TurboPropFadec::ALWAYS_LIMIT);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    sim.set_value(DataId::flightmodel_engine_engn_n1, 0, 60.0);
    fadec().update(1.0f); // N1 follow: 0.5 + 0.8
    // 0.5 + 0.8 would be 1.3; the throttle use is clamped to 1.
    ASSERT_FLOAT_EQ(throttle_use(), 1.0f);
    sim.set_value(DataId::flightmodel_engine_engn_trq, 0, 4520.0);
    sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 900.0);
    fadec().update(0.5f);
    // 100 over the torque limit takes off 0.001 per unit and second, so 0.05 in half a second. N1
    // is still 40 % below its target, yet nothing is added: a cut replaces the follow step.
    EXPECT_NEAR(throttle_use(), 1.0f - 100.0f * 0.5f * 0.001f, 1e-5) << "torque only";
    sim.set_value(DataId::flightmodel_engine_engn_trq, 0, 4000.0);
    fadec().update(0.5f);
    // With the torque back under its limit the ITT cut gets its turn: 100 C over takes off 0.1 in
    // this one update. It does not scale with dt, so the cut per second depends on the frame rate.
    EXPECT_NEAR(throttle_use(), 0.95f - 0.1f, 1e-5) << "ITT cut per frame, whatever dt";
}

TEST_F(FadecTest, IttLimiterBySetting)
{
    fadec().set_itt_limit_c(800, TurboPropFadec::LIMIT_BY_SETTING);
    // Lever 0.5 in the air asks for 82 % N1, which is also the N1 set, so the follow step is zero
    // and any change comes from the limiter.
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.5);
    sim.set_value(DataId::flightmodel_engine_engn_n1, 0, 82.0);
    fadec().update(0.1f);
    ASSERT_NEAR(throttle_use(), 0.5f, 1e-5);
    sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 810.0);
    GeneralSettings::get_instance()->set_setting(SettingsId::itt_limiter, false);
    fadec().update(0.1f);
    EXPECT_NEAR(throttle_use(), 0.5f, 1e-5) << "setting off: never limited";
    GeneralSettings::get_instance()->set_setting(SettingsId::itt_limiter, true);
    fadec().update(0.1f);
    EXPECT_NEAR(throttle_use(), 0.49f, 1e-5);
    // Three times the time step, but the same cut of 0.01 for 10 C over.
    fadec().update(0.3f);
    EXPECT_NEAR(throttle_use(), 0.48f, 1e-5);
}

TEST_F(FadecTest, NothingWhilePaused)
{
    sim.set_paused(true);
    // Writes are counted because a rewrite of the same value would not show in the value itself.
    const int writes = sim.write_count(DataId::flightmodel_engine_engn_thro_use);
    fadec().update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_engn_thro_use), writes);
}

TEST_F(TurbopropTest, InertialSeparatorMovesOnlyWhilePowered)
{
    RatioProvider power;
    power.set_ratio(0.0f);
    InertialSeparator separator(sim, power, 0);
    separator.set_max_impact_ratio(0.7f);
    separator.set_activation_duration_s(30.0f);
    // The command path numbers the separator from 0, its description from 1.
    EXPECT_EQ(sim.published_name(CommandId::inertial_separator_toggle), "tavermond/zyr/inertial_separator_0/toggle");
    EXPECT_EQ(sim.published_description(CommandId::inertial_separator_toggle), "Toggle inertial separator switch #1");

    EXPECT_EQ(sim.fire(CommandId::inertial_separator_toggle, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    // The command's begin flips the switch. Its end is handled too but must not flip it again, or
    // one press would cancel itself.
    EXPECT_EQ(sim.fire(CommandId::inertial_separator_toggle, ISimAdapter::COMMAND_END), ISimAdapter::COMMAND_HANDLED);
    EXPECT_TRUE(separator.get_switch());
    const int writes = sim.write_count(DataId::cockpit2_ice_anti_ice_engine_air);
    separator.update(10.0f);
    EXPECT_FLOAT_EQ(separator.get_position(), 0.0f);
    EXPECT_EQ(sim.write_count(DataId::cockpit2_ice_anti_ice_engine_air), writes) << "unpowered: host untouched";

    power.set_ratio(1.0f);
    separator.update(15.0f);
    EXPECT_FLOAT_EQ(separator.get_position(), 0.5f);
    // 15 s of a 30 s travel is position 0.5, and the host gets the position times the maximum
    // impact: 0.5 * 0.7 = 0.35.
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(DataId::cockpit2_ice_anti_ice_engine_air, 0)), 0.35f);
    // Another 30 s would lead to 1.5; the position stops at 1, so the host value stops at 0.7.
    separator.update(30.0f);
    EXPECT_FLOAT_EQ(separator.get_position(), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(DataId::cockpit2_ice_anti_ice_engine_air, 0)), 0.7f);
    separator.toggle();
    separator.update(3.0f);
    // Switched off, it travels back at the same rate: 3 s of 30 s takes off 0.1.
    EXPECT_FLOAT_EQ(separator.get_position(), 0.9f);
}

TEST_F(TurbopropTest, InertialSeparatorReleasesItsCommand)
{
    RatioProvider power;
    {
        // The inner scope ends the separator's life before the second count. Its destructor has to
        // remove the handler, or a later command would call into a destroyed object.
        InertialSeparator separator(sim, power, 0);
        EXPECT_EQ(sim.handler_count(CommandId::inertial_separator_toggle), 1);
    }
    EXPECT_EQ(sim.handler_count(CommandId::inertial_separator_toggle), 0);
}
