/*
 * Checks a tyre together with the parts built around it: braked touchdown damage, the two tips,
 * chocks, the overhaul job, the sounds and the touchdown rate. Tests move the fake host from air
 * to ground by changing its height, speed and gear values between updates, because the code under
 * test reacts to changes from one update to the next. Sim time moves only when a test advances it,
 * and the tips use it to expire. The fixture's damage and tip objects refer to its tyre and
 * brakes, and step() drives them together with the tyre.
 */
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "AirframeFixture.h"
#include "TempDir.h"
#include "airframe/BrakingSystem.h"
#include "airframe/Tire.h"
#include "airframe/TireBrakedContactTip.h"
#include "airframe/TiresBrakedContactDamage.h"
#include "airframe/TiresChocksTip.h"
#include "airframe/TouchDownDataProvider.h"
#include "core/DataContainer.h"
#include "helpers/Helpers.h"
#include "core/IMessenger.h"
#include "core/system/MaintenanceAction.h"
#include "walkaround/ui/WalkAround.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

const DataId kFailure = DataId::operation_failures_rel_tire2;

// The tyre, its damage and its tip are separate objects that must see the same frames, so tests of
// a touchdown use step() and not the tyre's own update().
class TireTest : public AirframeFixture
{
protected:
    // A touchdown of the left main wheel (gear 1) at that groundspeed after some time in the air.
    void touch_down(float groundspeed)
    {
        sim.set_value(DataId::flightmodel_position_y_agl, 30);
        sim.set_value(DataId::flightmodel2_gear_tire_vertical_deflection_mtr, 1, 0);
        // This step in the air is needed so that the next one sees the tyre go from unloaded to
        // loaded, which is what makes a touchdown.
        step();
        sim.set_value(DataId::flightmodel_position_y_agl, 0.5);
        sim.set_value(DataId::flightmodel_position_groundspeed, groundspeed);
        sim.set_value(DataId::flightmodel2_gear_tire_vertical_deflection_mtr, 1, 0.05);
        step();
    }
    // The clock moves after the updates, so the three objects share the same time within a step.
    void step()
    {
        damage.update(0.1f);
        tip.update(0.1f);
        tire.update(0.1f);
        sim.advance_time(0.1);
    }

    // Keep this order: the damage and the tip are built from the tyre and the brakes, which must
    // exist first.
    BrakingSystem brakes{sim, 1};
    // The last argument says whether the tyre has chocks at all; where it does, they start out in
    // place.
    Tire tire{sim, TIRE_LEFT, kFailure, 1, true};
    // The 0.2 is the wear of a touchdown at full braking, which is scaled by the brake ratio at
    // that moment.
    TiresBrakedContactDamage damage{sim, tire, brakes, 0.2f};
    TireBrakedContactTip tip{sim, tire, brakes};
};

} // namespace

TEST_F(TireTest, IdentityAndChocks)
{
    struct Case {
        TireType type;
        const char* id;
        const char* name;
        float left, right;
    };
    // The number in the id follows the tyre type: left, front, right, rear. Chocks hold the side
    // their tyre is on, so chocks at the front or rear ask for no lock on either side.
    const Case cases[] = {{TIRE_LEFT, "system.tires.tire[0]", "Left Tire", 1, 0},
                          {TIRE_FRONT, "system.tires.tire[1]", "Front Tire", 0, 0},
                          {TIRE_RIGHT, "system.tires.tire[2]", "Right Tire", 0, 1},
                          {TIRE_REAR, "system.tires.tire[3]", "Rear Tire", 0, 0}};
    for (const Case& c : cases) {
        Tire chocked(sim, c.type, kFailure, 0, true);
        EXPECT_STREQ(chocked.id(), c.id);
        EXPECT_STREQ(chocked.name(), c.name);
        EXPECT_TRUE(chocked.is_chock_visible());
        EXPECT_FLOAT_EQ(chocked.get_left_ground_locking_request_ratio(), c.left) << c.name;
        EXPECT_FLOAT_EQ(chocked.get_right_ground_locking_request_ratio(), c.right) << c.name;
        chocked.set_chock_visible(false);
        // The ratios are not negative, so a sum of zero means that neither side is locked.
        EXPECT_FLOAT_EQ(
            chocked.get_left_ground_locking_request_ratio() + chocked.get_right_ground_locking_request_ratio(), 0);
    }
    Tire bare(sim, TIRE_LEFT, kFailure, 0, false);
    // A tyre built without chocks ignores the request to show them.
    bare.set_chock_visible(true);
    EXPECT_FALSE(bare.is_chock_visible());
    EXPECT_FLOAT_EQ(bare.get_left_ground_locking_request_ratio(), 0);
    sim.set_value(DataId::operation_prefs_replay_mode, 1);
    // The fixture's tyre still has its chocks in place, but a replay hides them.
    EXPECT_FALSE(tire.is_chock_visible());
}

TEST_F(TireTest, OverhaulJobTexts)
{
    MaintenanceAction& job = *tire.get_overhaul_action();
    tire.set_price(1445);
    EXPECT_FLOAT_EQ(job.get_price(), 1445);
    EXPECT_EQ(job.get_required_minutes(), 30u);
    double now = 0;
    // The job takes its time from this variable by reference, so raising it in the loop moves the
    // job's clock.
    job.set_time_callback([&now] { return now; });
    struct Case {
        float status;
        bool host_failure;
        const char* text;
        bool available, urgent;
    };
    // A job is on offer at 0.7 but not at 0.95, and is urgent at 0.5. The last row has the same
    // wear as the one before, so only the host's failure turns the text into Flat. Keep that row
    // last, since a failed tyre sets the host's failure again on later updates.
    const Case cases[] = {{0.95f, false, "Ok", false, false},
                          {0.7f, false, "Some wearing is visible", true, false},
                          {0.5f, false, "Replace recommended", true, true},
                          {0.5f, true, "Flat", true, true}};
    for (const Case& c : cases) {
        tire.set_status(c.status);
        sim.set_value(kFailure, c.host_failure ? 6 : 0);
        // The tyre goes first so that it has taken in the host's failure before the job builds its
        // text.
        tire.update(0.1f);
        now += 1;
        job.update(0.1f);
        EXPECT_STREQ(job.get_status_string(), c.text);
        EXPECT_STREQ(job.get_action_label(), "Fix");
        EXPECT_EQ(job.is_available(), c.available) << c.text;
        EXPECT_EQ(job.is_urgent(), c.urgent) << c.text;
    }
    tire.overhaul();
    // The overhaul clears the host's failure at once, without another update.
    EXPECT_EQ(sim.value(kFailure), 0);
}

TEST_F(TireTest, BrakedTouchdownCostsTheTyreOnceAndShowsTheTip)
{
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0.5);
    // These 25 steps of 0.1 s make 2.5 s, which passes the first two seconds in which a touchdown
    // does no damage.
    for (int i = 0; i < 25; ++i) {
        step();
    }
    touch_down(6.0f);
    // Brake ratio 0.5 x wear 0.2 takes 0.1 off the status, as a negative difference.
    EXPECT_NEAR(damage.get_value_diff(0.1f), -0.5 * 0.2, 1e-6);
    EXPECT_EQ(message_of(tip), "Do not land with the brakes on. The tires get damaged and may explode.");
    EXPECT_EQ(tip.get_message_type(), 3);
    step();
    // The wheel is still on the ground and braked, but the cost belongs to the frame of the
    // touchdown alone.
    EXPECT_DOUBLE_EQ(damage.get_value_diff(0.1f), 0.0);
    // No update follows, so the tip must compare its age with the clock when it is asked for the
    // message.
    sim.advance_time(20);
    EXPECT_EQ(message_of(tip), "");

    // Just below the speed at which a braked touchdown counts, so there is neither wear nor a tip,
    // although the brakes are still set.
    touch_down(5.5f);
    EXPECT_DOUBLE_EQ(damage.get_value_diff(0.1f), 0.0);
    EXPECT_EQ(message_of(tip), "");
}

TEST_F(TireTest, NoTouchdownDamageInTheFirstTwoSeconds)
{
    sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 0.5);
    touch_down(6.0f);
    EXPECT_DOUBLE_EQ(damage.get_value_diff(0.1f), 0.0);
    // The tip has no such waiting time: the pilot is warned even though the tyre is spared.
    EXPECT_NE(message_of(tip), "");
}

TEST_F(TireTest, HostFailureFailsTheTyreAndIsKeptSet)
{
    sim.set_value(kFailure, 6);
    tire.update(0.1f);
    EXPECT_TRUE(tire.is_failing());
    // The host clears the failure by itself here. The tyre remembers that it has failed and writes
    // the same value back on its next update.
    sim.set_value(kFailure, 0);
    tire.update(0.1f);
    EXPECT_EQ(sim.value(kFailure), 6);
}

TEST_F(TireTest, SavesChocksUnlessEnginesRun)
{
    tire.set_chock_visible(false);
    DataContainer saved;
    tire.save_state(saved);
    EXPECT_TRUE(saved.has_key("system.tires.tire[0].chocks"));
    EXPECT_TRUE(saved.has_key("system.tires.tire[0].status"));
    // The same tyre type gives the same id, and so the same keys in the saved data.
    Tire other(sim, TIRE_LEFT, kFailure, 1, true);
    other.load_state(saved);
    EXPECT_FALSE(other.is_chock_visible());
    DataContainer again;
    other.save_state(again);
    EXPECT_EQ(again.get_bool("system.tires.tire[0].chocks"), saved.get_bool("system.tires.tire[0].chocks"));

    DataContainer chocked;
    chocked.set_bool("system.tires.tire[0].chocks", true);
    other.load_state(chocked);
    EXPECT_TRUE(other.is_chock_visible());
    set_engine_running(true);
    // With an engine running, saved chocks are not put back, and chocks already in place are taken
    // away.
    other.load_state(chocked);
    EXPECT_FALSE(other.is_chock_visible());

    Tire front(sim, TIRE_FRONT, kFailure, 0, false);
    DataContainer none;
    front.save_state(none);
    // A tyre without chocks leaves the key out altogether and does not store a false.
    EXPECT_FALSE(none.has_key("system.tires.tire[1].chocks"));
}

TEST_F(TireTest, RattlesLoadUpToTheFirstMissingFile)
{
    ZYRTest::TempDir dir;
    const std::string folder = dir.path() + "/sounds/groundroll";
    ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
    // Number 6 is left out, so the search stops there and number 7 is not counted.
    for (int i : {1, 2, 3, 4, 5, 7}) {
        std::ofstream(folder + "/rattle_n" + std::to_string(i) + ".wav") << "x";
    }
    ZYRTest::PackageFiles package(dir.path());
    sim.set_files_adapter(&package);
    // The tyre was built before the files existed, so the count shows that it looks for them in
    // update() and not in its constructor.
    tire.update(0.1f);
    EXPECT_EQ(tire.get_rattle_count(), 5u);
}

TEST_F(TireTest, ARattleThatIsNoRegularFileEndsTheList)
{
    ZYRTest::TempDir dir;
    const std::string folder = dir.path() + "/sounds/groundroll";
    ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
    std::ofstream(folder + "/rattle_n1.wav") << "x";
    // Opening a named pipe for reading blocks until a writer appears. The tyre must therefore
    // check the kind of file before opening it, or this test would hang.
    ASSERT_EQ(::mkfifo((folder + "/rattle_n2.wav").c_str(), 0600), 0);
    std::ofstream(folder + "/rattle_n3.wav") << "x";
    ZYRTest::PackageFiles package(dir.path());
    sim.set_files_adapter(&package);
    tire.update(0.1f);
    // The pipe ends the list like a missing file would, so the regular third file is not reached.
    EXPECT_EQ(tire.get_rattle_count(), 1u);
}

TEST_F(TireTest, SoundOffStopsEverythingWhileTheRollDecays)
{
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_value(DataId::flightmodel_position_groundspeed, 25);
    // Ten updates give the roll sound time to build up a gain that can decay below.
    for (int i = 0; i < 10; ++i) {
        tire.update(0.1f);
    }
    ZYRTest::FakeSound* roll = sounds.find("groundroll/roll.wav");
    ASSERT_NE(roll, nullptr);
    EXPECT_TRUE(roll->playing);
    sim.set_value(DataId::operation_sound_sound_on, 0);
    tire.update(0.1f);
    // Taken after the first update with sound off, so the comparison is between two silent updates
    // and shows that the decay goes on.
    const float gain = roll->gain;
    tire.update(0.1f);
    EXPECT_LT(roll->gain, gain);
    ZYRTest::FakeSound* chirp = sounds.find("tire_chirp.wav");
    ASSERT_NE(chirp, nullptr);
    // A touch with a spinning wheel would normally chirp, but it must stay silent while sound is
    // off.
    sim.set_value(DataId::flightmodel2_gear_on_ground, 1, 1);
    sim.set_value(DataId::flightmodel2_gear_tire_rotation_speed_rad_sec, 1, 50);
    tire.update(0.1f);
    EXPECT_EQ(chirp->plays, 0);
}

// From host 11 on the host's ground-contact item tells a touch; a host before 11 has none, and
// there the ground's push on the tyre tells it. Each host's other sign alone makes no chirp.
TEST_F(TireTest, ChirpsOnTouchingAHardSurface)
{
    struct Case {
        int version;
        DataId touch;
        DataId other;
    };
    const Case cases[] = {
        {11000, DataId::flightmodel2_gear_on_ground, DataId::flightmodel2_gear_tire_vertical_force_n_mtr},
        {10410, DataId::flightmodel2_gear_tire_vertical_force_n_mtr, DataId::flightmodel2_gear_on_ground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        sim.set_sim_version(c.version);
        // Built after the version is set, so the tyre sees this row's host from the start.
        Tire landing{sim, TIRE_LEFT, kFailure, 1, true};
        sim.set_value(DataId::aircraft_parts_acf_gear_deploy, 1, 1);
        sim.set_value(DataId::flightmodel2_gear_tire_rotation_speed_rad_sec, 1, 0);
        sim.set_value(c.touch, 1, 0);
        sim.set_value(c.other, 1, 0);
        // Gives the tyre a frame in the air with a still wheel, against which the next one is
        // compared.
        landing.update(0.1f);
        ZYRTest::FakeSound* chirp = sounds.find("tire_chirp.wav");
        ASSERT_NE(chirp, nullptr);
        // The checks count from here and not from zero, so chirps from an earlier row do no harm.
        const int before = chirp->plays;
        sim.set_value(c.other, 1, 2000);
        // The wheel spins up as it does at a touchdown, but the sign that this host does not use
        // must not set off a chirp.
        sim.set_value(DataId::flightmodel2_gear_tire_rotation_speed_rad_sec, 1, 200);
        landing.update(0.1f);
        EXPECT_EQ(chirp->plays, before);
        sim.set_value(c.other, 1, 0);
        sim.set_value(DataId::flightmodel2_gear_tire_rotation_speed_rad_sec, 1, 0);
        // Brings the wheel back to rest in the air, so that the real touch below is again a change
        // from the frame before.
        landing.update(0.1f);
        sim.set_value(c.touch, 1, 1);
        sim.set_value(DataId::flightmodel2_gear_tire_rotation_speed_rad_sec, 1, 200);
        landing.update(0.1f);
        EXPECT_EQ(chirp->plays, before + 1);
        EXPECT_FLOAT_EQ(chirp->gain, 0.5f);
        landing.update(0.1f);
        // Staying on the ground does not repeat the chirp.
        EXPECT_EQ(chirp->plays, before + 1);
    }
}

TEST_F(TireTest, ChocksTip)
{
    WalkAround walkaround(sim);
    // The tip learns about the walkaround through a callback, so walkaround has to outlive it.
    TiresChocksTip chocks(
        tire, [&walkaround] { return walkaround.is_doing_walkaround(); }, sim);
    chocks.update(0.1f);
    EXPECT_EQ(message_of(chocks), "");
    sim.set_value(DataId::cockpit_electrical_battery_on, 1);
    chocks.update(0.1f);
    EXPECT_EQ(
        message_of(chocks),
        "You did not remove the chocks so you won't be able to taxi. Go into walkaround mode and remove the chocks.");
    // With the battery off nothing calls for the tip any longer. It still shows after 19 s and is
    // gone after 21 s, counted from when it appeared; the update in between does not prolong it.
    sim.set_value(DataId::cockpit_electrical_battery_on, 0);
    sim.advance_time(19);
    chocks.update(0.1f);
    EXPECT_NE(message_of(chocks), "");
    sim.advance_time(2);
    EXPECT_EQ(message_of(chocks), "");
    tire.set_chock_visible(false);
    set_engine_running(true);
    chocks.update(0.1f);
    EXPECT_EQ(message_of(chocks), "");
}

TEST_F(TireTest, TouchdownRateOnlyAfterTwentySecondsAirborne)
{
    TouchDownDataProvider touchdowns(sim);
    // Half-second updates mean that fly(25, ...) runs 50 of them, all at one height.
    auto fly = [&](float seconds, float agl) {
        sim.set_value(DataId::flightmodel_failures_onground_any, 0);
        sim.set_value(DataId::flightmodel_position_y_agl, agl);
        for (float t = 0; t < seconds; t += 0.5f) {
            touchdowns.update(0.5f);
        }
    };
    // One update with ground contact at a lower height; the drop from the last airborne height
    // gives the rate.
    auto land = [&](float agl) {
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::flightmodel_position_y_agl, agl);
        touchdowns.update(0.5f);
    };
    fly(25, 1.0f);
    land(0.9f);
    ASSERT_TRUE(touchdowns.is_data_available());
    // The drop of 0.1 m is about 0.328 ft in 0.5 s, or about -39.4 ft/min; a descent is negative.
    EXPECT_NEAR(touchdowns.consume_data(), (Helpers::m_to_ft(0.9f) - Helpers::m_to_ft(1.0f)) / 0.5f * 60, 1e-3);
    // Reading the rate uses it up, so one landing is reported once.
    EXPECT_FALSE(touchdowns.is_data_available());
    // Five seconds is too short a flight. The 25 s from before must not be added to it.
    fly(5, 1.0f);
    land(0.5f);
    EXPECT_FALSE(touchdowns.is_data_available());
}
