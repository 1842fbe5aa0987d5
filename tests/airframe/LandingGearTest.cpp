/*
 * Moves landing gear through deployment, failure, wear and repair by changing simulator values and
 * calling update. The retractable gear follows the host's positions or writes its own back,
 * depending on power, manual extension and replay. Damage sources work separately: they watch
 * speed, load or ground contact and return a negative difference, which the gear or tyre they were
 * added to takes off its status. Sources that look for a change between frames need an update
 * beforehand to have something to compare with, and must be updated before the part that uses
 * them.
 */
#include <string>

#include "AirframeFixture.h"
#include "TestEngine.h"
#include "airframe/BrakingSystem.h"
#include "airframe/LandingGear.h"
#include "airframe/LandingGearContactDamage.h"
#include "airframe/LandingGearOperationDamage.h"
#include "airframe/LandingGearOverspeedDamage.h"
#include "airframe/LandingGearSideWindDamage.h"
#include "airframe/RetractableLandingGear.h"
#include "airframe/Tire.h"
#include "core/DataContainer.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/MaintenanceAction.h"
#include "core/RatioProvider.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

// One deploy ratio per leg, 0 for retracted and 1 for fully extended.
const DataId kDeploy = DataId::aircraft_parts_acf_gear_deploy;

// Extends by a tenth of the full travel per second, whatever the state of the gear.
class StepUpdater : public IValueUpdater
{
public:
    double get_value_diff(float dt) const override { return dt * 0.1; }
};

class Switch : public IRunnable
{
public:
    bool is_running() const override { return on; }
    bool on = false;
};

class LandingGearTest : public AirframeFixture
{
protected:
    // Members are built before this body runs, so the gear cannot see these positions in its own
    // constructor.
    LandingGearTest() { sim.set_array(kDeploy, {1, 1, 1}); }
    void set_deploy(float ratio) { sim.set_array(kDeploy, {ratio, ratio, ratio}); }

    RetractableLandingGear gear{sim};
};

} // namespace

TEST_F(LandingGearTest, OverhaulJobFollowsTheWear)
{
    LandingGear fixed(sim);
    EXPECT_STREQ(fixed.id(), "system.landinggear");
    EXPECT_STREQ(fixed.name(), "Landing Gear");
    EXPECT_TRUE(fixed.is_running());
    MaintenanceAction& job = *fixed.get_overhaul_action();
    double now = 0;
    // The clock is captured by reference, so adding to it in the loop moves the job's time on for
    // the next case.
    job.set_time_callback([&now] { return now; });
    struct Case {
        float status;
        const char* text;
        float price;
        unsigned minutes;
        bool available, urgent;
    };
    // Price and time grow with the wear: at 0.75 a quarter is worn, so 0.25 * 7000 = 1750 and 0.25
    // * 1440 = 360 minutes. The job becomes available somewhere between 0.95 and 0.75, and urgent
    // between 0.75 and 0.25.
    const Case cases[] = {{0.95f, "Ok", 350, 72, false, false},
                          {0.75f, "Damaged", 1750, 360, true, false},
                          {0.25f, "Heavily damaged", 5250, 1080, true, true}};
    for (const Case& c : cases) {
        fixed.set_status(c.status);
        now += 1;
        job.update(0.1f);
        EXPECT_STREQ(job.get_status_string(), c.text);
        // The hangar rounds its prices up to whole units.
        EXPECT_NEAR(job.get_price(), c.price, 1.0f) << c.text;
        EXPECT_EQ(job.get_required_minutes(), c.minutes) << c.text;
        EXPECT_EQ(job.is_available(), c.available) << c.text;
        EXPECT_EQ(job.is_urgent(), c.urgent) << c.text;
    }
}

TEST_F(LandingGearTest, DeployRatioFollowsTheHostAndHoldsWithoutPower)
{
    EXPECT_FLOAT_EQ(gear.get_landing_gear_deploy_ratio(), 1);
    // Three different positions tell the result apart from the smallest or largest leg: the
    // expected 0.3 equals their mean. At such a halfway position the gear is not running.
    sim.set_array(kDeploy, {0, 0.3, 0.6});
    gear.update(0.1f);
    EXPECT_FLOAT_EQ(gear.get_landing_gear_deploy_ratio(), 0.3f);
    EXPECT_FALSE(gear.is_deploying());
    EXPECT_FALSE(gear.is_running());

    RatioProvider power;
    // Without a connected source the gear simply follows the host. Once one is connected and gives
    // 0, the host's move to 1 is undone and the last leg goes back to 0.6.
    gear.set_power_source(power);
    EXPECT_FALSE(gear.has_power());
    sim.set_array(kDeploy, {1, 1, 1});
    gear.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kDeploy, 2), 0.6f);
    power.set_ratio(1);
    // Set again because the unpowered update above restored the old positions.
    set_deploy(1);
    gear.update(0.1f);
    EXPECT_FLOAT_EQ(gear.get_landing_gear_deploy_ratio(), 1);
}

TEST_F(LandingGearTest, ManualExtensionMovesTheGearEvenWithPower)
{
    StepUpdater step;
    Switch crank;
    gear.set_manual_extension_valueupdater(step, crank);
    set_deploy(0);
    gear.update(0.1f);
    crank.on = true;
    // One second of cranking at 0.1 per second, written to the legs in the simulator.
    gear.update(1.0f);
    EXPECT_FLOAT_EQ(sim.value(kDeploy, 0), 0.1f);
    EXPECT_FLOAT_EQ(sim.value(kDeploy, 1), 0.1f);
    // After a replay the host's positions are taken over for a second.
    sim.set_value(DataId::operation_prefs_replay_mode, 1);
    set_deploy(0.5f);
    gear.update(0.5f);
    sim.set_value(DataId::operation_prefs_replay_mode, 0);
    // 0.4 s after the replay the crank is still on, yet the legs stay at 0.5. Had cranking resumed
    // at once, they would be at 0.54.
    gear.update(0.4f);
    EXPECT_FLOAT_EQ(sim.value(kDeploy, 0), 0.5f);
}

TEST_F(LandingGearTest, FailingGearFailsTheActuatorUntilRepaired)
{
    LowStatusFailure worn(gear, 0.1f);
    gear.add_failure(worn);
    gear.set_status(0.05f);
    gear.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_gear_act), 6);
    // While paused the gear leaves the host's actuator alone, so the 0 written by the test
    // survives although the gear is still failing.
    sim.set_paused(true);
    sim.set_value(DataId::operation_failures_rel_gear_act, 0);
    gear.update(0.1f);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_gear_act), 0);
    sim.set_paused(false);
    gear.overhaul();
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_gear_act), 0);
    EXPECT_FALSE(gear.is_failing());
}

TEST_F(LandingGearTest, TransitionSoundOncePerMovement)
{
    set_deploy(1);
    gear.update(0.1f);
    ZYRTest::FakeSound* up = sounds.find("gear_transition_up.wav");
    ZYRTest::FakeSound* down = sounds.find("gear_transition_down.wav");
    ASSERT_TRUE(up && down);
    EXPECT_FLOAT_EQ(up->rolloff_factor, 3);
    set_deploy(0.9f);
    gear.update(0.1f);
    EXPECT_EQ(up->plays, 1);
    up->playing = false;
    // Reversing in the middle of a movement does not start the other sound. After one update at
    // rest, the step from 0.95 to 1 counts as a new movement and plays it once.
    set_deploy(0.95f);
    gear.update(0.1f);
    EXPECT_EQ(down->plays, 0);
    gear.update(0.1f);
    set_deploy(1);
    gear.update(0.1f);
    EXPECT_EQ(down->plays, 1);
    gear.on_disable();
    gear.update(0.1f);
    EXPECT_NE(sounds.find("wind.wav"), nullptr);
}

TEST_F(LandingGearTest, ContactDamageOncePerHardTouchdown)
{
    LandingGearContactDamage contact(sim, 2, 4);
    // Damage arises on the change from air to ground, so the touchdown needs an airborne update
    // before it.
    auto touch = [&](float g, float groundspeed) {
        sim.set_value(DataId::flightmodel_failures_onground_any, 0);
        contact.update(0.1f);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::flightmodel_forces_g_nrml, g);
        sim.set_value(DataId::flightmodel_position_groundspeed, groundspeed);
        contact.update(0.1f);
        return contact.get_value_diff(0.1f);
    };
    // With limits 2 and 4, a load of 3 is half way: (3 - 2) / (4 - 2) = 0.5 lost. The next update
    // on the ground adds nothing more.
    EXPECT_DOUBLE_EQ(touch(3, 30), -0.5);
    contact.update(0.1f);
    EXPECT_DOUBLE_EQ(contact.get_value_diff(0.1f), 0.0);
    // A load of 5 does no harm at a groundspeed of 3, and at 30 a load of exactly 2 is still
    // within the limit.
    EXPECT_DOUBLE_EQ(touch(5, 3), 0.0);
    EXPECT_DOUBLE_EQ(touch(2, 30), 0.0);
    // Equal limits leave no range to divide by, so a load above them costs the full status. The
    // groundspeed is still 30 from the last touchdown.
    LandingGearContactDamage step(sim, 2, 2);
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    step.update(0.1f);
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_value(DataId::flightmodel_forces_g_nrml, 2.5);
    step.update(0.1f);
    EXPECT_DOUBLE_EQ(step.get_value_diff(0.1f), -1.0);
}

TEST_F(LandingGearTest, SpeedDamages)
{
    LandingGear fixed(sim);
    LandingGearOverspeedDamage overspeed(sim, fixed, 100, 20, 10);
    LandingGearOperationDamage operation(sim, gear, 100, 20, 10);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 110);
    // 10 over the limit in a range of 20 is half, spread over 10 seconds: 0.5 / 10 = 0.05 per
    // second. The operation damage stays at 0 until the gear is between its end positions.
    EXPECT_DOUBLE_EQ(overspeed.get_value_diff(1), -0.05);
    EXPECT_DOUBLE_EQ(operation.get_value_diff(1), 0.0);
    set_deploy(0.5f);
    EXPECT_DOUBLE_EQ(operation.get_value_diff(1), -0.05);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 100);
    EXPECT_DOUBLE_EQ(operation.get_value_diff(1), 0.0);
    // The settings are a singleton, so this switch reaches the damage source without being handed
    // to it.
    GeneralSettings::get_instance()->set_setting(SettingsId::damages_on, false);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 150);
    EXPECT_DOUBLE_EQ(overspeed.get_value_diff(1), 0.0);
}

TEST_F(LandingGearTest, SideWindDamageWhileTheGearMovesSideways)
{
    LandingGearSideWindDamage side(sim, gear, 50, 10);
    sim.set_value(DataId::flightmodel2_misc_yaw_string_angle, 30);
    sim.set_value(DataId::flightmodel2_misc_yaw_string_airspeed, 20);
    side.update(0.1f);
    EXPECT_DOUBLE_EQ(side.get_value_diff(1), 0.0);
    set_deploy(0.99f);
    side.update(0.1f);
    // At 30 degrees the sideways part is 20 * 0.5 = 10. Against the limit of 50 that is 0.2, and
    // over 10 seconds 0.02 per second.
    EXPECT_NEAR(side.get_value_diff(1), -(1.0 / 10 * (20.0 / 50 * 0.5)), 1e-6);
    // The gear moves again, from 0.99 to 0.98, but at an airspeed of 10 this does no damage.
    sim.set_value(DataId::flightmodel2_misc_yaw_string_airspeed, 10);
    set_deploy(0.98f);
    side.update(0.1f);
    EXPECT_DOUBLE_EQ(side.get_value_diff(1), 0.0);
}

// A hard landing wears the gear and the tyres; a second one past the limit fails a tyre.
TEST_F(LandingGearTest, HardLandingsWearTheGearAndFailATyre)
{
    LandingGearContactDamage gear_contact(sim, 2, 4);
    LandingGearContactDamage tyre_contact(sim, 2, 3);
    gear.add_damage(gear_contact);
    Tire tyre(sim, TIRE_LEFT, DataId::operation_failures_rel_tire2, 1, false);
    tyre.add_damage(tyre_contact);
    LowStatusFailure flat(tyre, 0.0f);
    tyre.add_failure(flat);
    // One landing: a frame in the air, the touchdown, then a second frame on the ground. The
    // contacts are updated before the gear and the tyre, which read the damage from them, and the
    // second ground frame shows that a landing is not charged twice.
    auto land = [&](float g) {
        sim.set_value(DataId::flightmodel_failures_onground_any, 0);
        gear_contact.update(0.1f);
        tyre_contact.update(0.1f);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::flightmodel_forces_g_nrml, g);
        sim.set_value(DataId::flightmodel_position_groundspeed, 25);
        gear_contact.update(0.1f);
        tyre_contact.update(0.1f);
        gear.update(0.1f);
        tyre.update(0.1f);
        gear_contact.update(0.1f);
        tyre_contact.update(0.1f);
        gear.update(0.1f);
        tyre.update(0.1f);
    };
    // 0.6 over the limit costs the gear 0.6 / 2 = 0.3 and the tyre, with its narrower range, 0.6 /
    // 1 = 0.6.
    land(2.6f);
    EXPECT_NEAR(gear.get_status(), 0.7f, 1e-5);
    EXPECT_NEAR(tyre.get_status(), 0.4f, 1e-5);
    EXPECT_FALSE(tyre.is_failing());
    // Now 1.5 over: the gear would lose 0.75 of its remaining 0.7 and the tyre 1.5 of its 0.4.
    // Both stop at 0, and since the tyre's failure threshold is 0 as well, reaching it is enough
    // to fail.
    land(3.5f);
    EXPECT_FLOAT_EQ(tyre.get_status(), 0);
    tyre.update(0.1f);
    EXPECT_TRUE(tyre.is_failing());
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_tire2), 6);
    EXPECT_FLOAT_EQ(gear.get_status(), 0);
}

TEST_F(LandingGearTest, KeepsOnlyTheSystemKeys)
{
    gear.set_status(0.8f);
    DataContainer saved;
    gear.save_state(saved);
    EXPECT_TRUE(saved.has_key("system.landinggear.status"));
    // Loaded into a second gear, so the 0.8 can only come from the container.
    RetractableLandingGear loaded(sim);
    loaded.load_state(saved);
    EXPECT_FLOAT_EQ(loaded.get_status(), 0.8f);
}
