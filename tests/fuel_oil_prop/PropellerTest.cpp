/*
 * Checks one propeller object against a simulated host: its repair job, bending on ground contact,
 * the pitch range given to the host, the feathering noise and the saved state. Tests set host
 * items, construct a Propeller for an engine index and call update, since bending and noise are
 * decided there. The pitch range instead goes out in on_enable, and the lever in load_state.
 * Recorded sounds and write counts show what the propeller did.
 */
#include <cmath>
#include <string>

#include "../engine/EngineSoundFixture.h"
#include "core/DataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "fuel_oil_prop/Propeller.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// The starting point is a lowered gear, two variable-pitch propellers and a host pitch range of 5
// to 50 degrees. The volume of 0.8 is a factor in the expected noise gain.
class PropellerTest : public EngineSoundFixture
{
protected:
    void SetUp() override
    {
        EngineSoundFixture::SetUp();
        sim.set_value(DataId::operation_sound_engine_volume_ratio, 0.8);
        sim.set_array(DataId::aircraft_parts_acf_gear_deploy, {1, 1, 1});
        sim.set_array(DataId::aircraft_prop_acf_prop_type, {1, 1});
        sim.set_array(DataId::aircraft_prop_acf_min_pitch, {5, 5});
        sim.set_array(DataId::aircraft_prop_acf_max_pitch, {50, 50});
    }
    void set_on_ground(bool on_ground) { sim.set_value(DataId::flightmodel_failures_onground_any, on_ground ? 1 : 0); }
    // A propeller at the given blade pitch, speed and airspeed, in the feathering band 30..40 degrees.
    void feather_conditions(float pitch, float rpm, float ias)
    {
        sim.set_value(DataId::flightmodel2_engines_prop_pitch_deg, 0, pitch);
        set_rpm(rpm);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, ias);
    }
};

} // namespace

TEST_F(PropellerTest, NamesItsJobByTheEngineCount)
{
    Propeller single(0, sim);
    EXPECT_STREQ(single.id(), "system.engine[0].prop");
    EXPECT_STREQ(single.name(), "Engine 0 Propeller");
    MaintenanceAction& job = *single.get_overhaul_action();
    EXPECT_STREQ(job.get_item_label(), "Propeller");
    EXPECT_FLOAT_EQ(job.get_price(), 2000.0f);
    EXPECT_EQ(job.get_required_minutes(), 1440u);
    // The description and status are read after this refresh; the item label and price above are
    // available without it.
    refresh_texts(single);
    EXPECT_STREQ(job.get_description(), "Fix Engine 0 Propeller");
    EXPECT_STREQ(job.get_action_label(), "Fix");
    EXPECT_STREQ(job.get_status_string(), "Ok");
    EXPECT_FALSE(job.is_available());

    sim.set_value(DataId::aircraft_engine_acf_num_engines, 2);
    // Built after the engine count is set to 2. Labels then count from 1 while names keep the
    // index from 0, so index 1 is "Propeller #2" but "Engine 1 Propeller".
    Propeller left(0, sim);
    Propeller right(1, sim);
    EXPECT_STREQ(left.get_overhaul_action()->get_item_label(), "Propeller #1");
    EXPECT_STREQ(right.get_overhaul_action()->get_item_label(), "Propeller #2");
    EXPECT_STREQ(right.name(), "Engine 1 Propeller");
    right.set_overhaul_price(900.0f);
    EXPECT_FLOAT_EQ(right.get_overhaul_action()->get_price(), 900.0f);
}

TEST_F(PropellerTest, AStrikeOnTheGroundBendsItUntilTheHangarRepairsIt)
{
    struct Case {
        const char* what;
        float gear_deploy;
        DataId failure;
    };
    for (const Case& c : {Case{"gear-up contact", 0.3f, DataId::operation_failures_rel_engsep7},
                          Case{"separated engine", 1.0f, DataId::operation_failures_rel_engsep1},
                          Case{"seized engine", 1.0f, DataId::operation_failures_rel_seize_1}}) {
        sim.set_value(DataId::aircraft_parts_acf_gear_deploy, 0, c.gear_deploy);
        sim.set_value(c.failure, 6);
        sim.set_value(DataId::flightmodel_engine_engn_running, 1, 1);
        // A new propeller for each case, as a bend would otherwise carry over. In the gear-up case
        // the failed item carries number 7 and not this engine's 1, so the gear at 0.3 is what
        // bends it.
        Propeller prop(1, sim);
        set_on_ground(false);
        prop.update(0.1f);
        EXPECT_FALSE(prop.is_bent()) << c.what << ": nothing happens in the air";
        EXPECT_TRUE(prop.is_running()) << c.what;

        set_on_ground(true);
        prop.update(0.1f);
        EXPECT_TRUE(prop.is_bent()) << c.what << ": the first frame on the ground";
        EXPECT_FALSE(prop.is_running()) << c.what;
        // Both causes are taken away to show that the bend is remembered and not worked out again
        // from the host in each frame.
        sim.set_value(DataId::aircraft_parts_acf_gear_deploy, 0, 1.0);
        sim.set_value(c.failure, 0);
        prop.update(0.1f);
        EXPECT_TRUE(prop.is_bent()) << c.what << ": lowering the gear does not straighten it";
        refresh_texts(prop);
        MaintenanceAction& job = *prop.get_overhaul_action();
        EXPECT_STREQ(job.get_status_string(), "Bent") << c.what;
        EXPECT_TRUE(job.is_available()) << c.what;
        EXPECT_TRUE(job.is_urgent()) << c.what;

        // Both failures are set again whatever the case was, so the zeros expected after execute
        // can come from the repair alone.
        sim.set_value(DataId::operation_failures_rel_engsep1, 6);
        sim.set_value(DataId::operation_failures_rel_seize_1, 6);
        job.execute();
        EXPECT_FALSE(prop.is_bent()) << c.what;
        EXPECT_EQ(sim.value(DataId::operation_failures_rel_engsep1), 0) << c.what << ": the engine can run again";
        EXPECT_EQ(sim.value(DataId::operation_failures_rel_seize_1), 0) << c.what;
        sim.set_value(c.failure, 0);
        // Back in the air, so the next case begins without ground contact.
        set_on_ground(false);
    }
}

TEST_F(PropellerTest, NoStrikeWhilePausedOrWhenItCannotBend)
{
    sim.set_value(DataId::aircraft_parts_acf_gear_deploy, 0, 0.0);
    set_on_ground(true);
    Propeller paused(0, sim);
    sim.set_paused(true);
    paused.update(0.1f);
    EXPECT_FALSE(paused.is_bent());
    sim.set_paused(false);
    // The gear is still up on the ground, so the strike skipped during the pause is found in the
    // first running frame.
    paused.update(0.1f);
    EXPECT_TRUE(paused.is_bent());

    Propeller radial(0, sim);
    radial.set_can_be_bent(false);
    // The gear is also still up, so two causes are present at once and the propeller must
    // withstand both.
    sim.set_value(DataId::operation_failures_rel_seize_0, 6);
    radial.update(0.1f);
    EXPECT_FALSE(radial.is_bent());
}

TEST_F(PropellerTest, GivesTheHostItsPitchRangeOnlyWhenVariableAndFullySet)
{
    struct Case {
        int type;
        float min;
        float max;
        float host_min;
        float host_max;
    };
    for (const Case& c : {Case{1, 12, 25, 12, 25}, Case{2, 9, 38, 9, 38}, Case{0, 12, 25, 5, 50},
                          Case{1, -100, -100, 5, 50}, Case{1, 12, -100, 5, 50}, Case{1, -100, 25, 5, 50}}) {
        // Put back for each case, because an earlier one may have replaced the host's range. Types
        // 1 and 2 hand over their limits, type 0 does not, and a -100 on either side keeps the
        // host at 5 to 50: one limit alone is not passed on.
        sim.set_value(DataId::aircraft_prop_acf_prop_type, 0, c.type);
        sim.set_value(DataId::aircraft_prop_acf_min_pitch, 0, 5);
        sim.set_value(DataId::aircraft_prop_acf_max_pitch, 0, 50);
        Propeller prop(0, sim);
        prop.set_feather_pitch(c.min, c.max);
        prop.on_enable();
        EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_prop_acf_min_pitch, 0), c.host_min) << c.type << " " << c.min;
        EXPECT_FLOAT_EQ(sim.value(DataId::aircraft_prop_acf_max_pitch, 0), c.host_max) << c.type << " " << c.max;
    }
    Propeller untouched(0, sim);
    sim.set_value(DataId::aircraft_prop_acf_prop_type, 0, 1);
    // The host already holds 5 here, so counting writes is a stricter check than looking at the
    // value.
    const int writes = sim.write_count(DataId::aircraft_prop_acf_min_pitch);
    untouched.on_enable();
    EXPECT_EQ(sim.write_count(DataId::aircraft_prop_acf_min_pitch), writes) << "never set: the host keeps its range";
}

TEST_F(PropellerTest, FeatheringNoiseRisesOverItsPitchBand)
{
    Propeller prop(0, sim);
    prop.set_position(1, 2, 3);
    prop.set_feather_multiplier_and_ref(0.5f, 30, 40);
    prop.on_enable();
    EXPECT_TRUE(sounds.records.empty()) << "nothing before the first update";
    struct Case {
        float pitch;
        float a;
    };
    // a is the position in the band, (pitch - 30) / (40 - 30), held at 1 above the end. At 35 it
    // is 0.5, giving a gain of 0.8 x 0.5 x 0.5 = 0.2 and a pitch of 0.85 - 0.175 = 0.675. At 45 it
    // stays at 1, with gain 0.4 and pitch 0.5: the noise gets deeper as it gets louder.
    for (const Case& c : {Case{35, 0.5f}, Case{40, 1.0f}, Case{45, 1.0f}, Case{30.5f, 0.05f}}) {
        feather_conditions(c.pitch, 1200, 40);
        prop.update(0.1f);
        const auto& sound = sounds.last("propeller_feather.wav");
        EXPECT_TRUE(sound.playing) << c.pitch;
        EXPECT_NEAR(sound.gain, 0.8f * c.a * 0.5f, 1e-5) << c.pitch;
        EXPECT_NEAR(sound.pitch, 0.85f - 0.35f * c.a, 1e-5) << c.pitch;
    }
    const auto& sound = sounds.last("propeller_feather.wav");
    EXPECT_EQ(sounds.records.size(), 1u);
    EXPECT_EQ(sound.equalizer, EQUALIZER_ENGINE);
    EXPECT_TRUE(sound.placed);
    EXPECT_FLOAT_EQ(sound.z, 3.0f);
    EXPECT_EQ(sound.loops, 1) << "started once, looping";

    struct Silent {
        const char* what;
        float pitch;
        float rpm;
        float ias;
    };
    // Each case sits exactly on one limit with the other two conditions met, so the limits
    // themselves count as silent.
    for (const Silent& s : {Silent{"at the start pitch", 30, 1200, 40}, Silent{"at 70 knots", 35, 1200, 70},
                            Silent{"at 300 rpm", 35, 300, 40}}) {
        // Starts the noise again first; without this a sound stopped by the case before would let
        // the next one pass unnoticed.
        feather_conditions(35, 1200, 40);
        prop.update(0.1f);
        ASSERT_TRUE(sound.playing) << s.what;
        feather_conditions(s.pitch, s.rpm, s.ias);
        prop.update(0.1f);
        EXPECT_FALSE(sound.playing) << s.what;
    }

    feather_conditions(35, 1200, 40);
    prop.update(0.1f);
    sim.set_paused(true);
    prop.update(0.1f);
    EXPECT_FLOAT_EQ(sound.gain, 0.0f) << "silent while paused";

    prop.on_disable();
    EXPECT_TRUE(sound.deleted);
    EXPECT_FALSE(sound.playing);
}

TEST_F(PropellerTest, FeatheringNoiseNeedsAVariablePitchAndABand)
{
    struct Case {
        const char* what;
        int type;
        float start;
        float end;
    };
    for (const Case& c :
         {Case{"fixed pitch", 0, 30, 40}, Case{"band never set", 1, 0, 0}, Case{"band upside down", 1, 40, 30}}) {
        sim.set_value(DataId::aircraft_prop_acf_prop_type, 0, c.type);
        Propeller prop(0, sim);
        prop.set_feather_multiplier_and_ref(1, c.start, c.end);
        prop.on_enable();
        // With a proper band of 30 to 40 this would be full noise. A band of 0 to 0 has no width
        // to divide by, and 40 to 30 would give (45 - 40) / (30 - 40) = -0.5, so neither may start
        // the sound or spoil its gain.
        feather_conditions(45, 1200, 40);
        prop.update(0.1f);
        const auto& sound = sounds.last("propeller_feather.wav");
        EXPECT_EQ(sound.loops, 0) << c.what;
        EXPECT_TRUE(std::isfinite(sound.gain)) << c.what;
    }
}

TEST_F(PropellerTest, KeepsTheLeverAndTheBendInTheStateFile)
{
    sim.set_value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 1, 230.0);
    Propeller prop(1, sim);
    sim.set_value(DataId::aircraft_parts_acf_gear_deploy, 0, 0.0);
    set_on_ground(true);
    prop.update(0.1f);
    ASSERT_TRUE(prop.is_bent());
    DataContainer state;
    prop.save_state(state);
    // The keys carry the engine index and are part of the file format, "bended" included; renaming
    // one would lose the value from states already saved.
    EXPECT_FLOAT_EQ(state.get_float("system.engine[1].prop.handle"), 230.0f);
    EXPECT_TRUE(state.get_bool("system.engine[1].prop.bended"));

    // Moves the host's lever away, so that finding 230 afterwards proves load_state wrote it back.
    sim.set_value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 1, 100.0);
    Propeller reloaded(1, sim);
    reloaded.load_state(state);
    EXPECT_TRUE(reloaded.is_bent());
    EXPECT_FLOAT_EQ(sim.value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 1), 230.0f);

    Propeller fresh(1, sim);
    const int writes = sim.write_count(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec);
    fresh.load_state(DataContainer());
    EXPECT_FALSE(fresh.is_bent());
    EXPECT_EQ(sim.write_count(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec), writes)
        << "a file without the lever leaves the host's lever alone";

    DataContainer broken;
    // A lever value that is present but not a number must not reach the host either.
    broken.set_float("system.engine[1].prop.handle", std::nanf(""));
    fresh.load_state(broken);
    EXPECT_TRUE(std::isfinite(sim.value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 1)));
}
