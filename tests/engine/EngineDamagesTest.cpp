#include <memory>
#include <string>

#include "WearFixture.h"
#include "core/DataContainer.h"
#include "core/ValueProvider.h"
#include "engine/EngineHighChtDamage.h"
#include "engine/EngineHighChtFailure.h"
#include "engine/EngineHighMapDamage.h"
#include "engine/EngineHighPowerDamage.h"
#include "engine/EngineHighRpmDamage.h"
#include "engine/EngineHighRpmFailure.h"
#include "engine/EngineLeanOfPeakDamage.h"
#include "engine/EngineLowChtDamage.h"
#include "engine/EngineLowChtFailure.h"
#include "engine/EngineLowOilPressFailure.h"
#include "engine/EngineLowOilQualityDamage.h"
#include "engine/EngineOversquareDamage.h"
#include "engine/HighITTDamage.h"
#include "engine/HighTorqueDamage.h"
#include "engine/IStoichiometricMonitor.h"
#include "engine/ITT.h"
#include "engine/PowerManager.h"
#include "engine/TurbineMixtureSystem.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Helpers.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class EngineDamagesTest : public WearFixture
{};

} // namespace

TEST_F(EngineDamagesTest, ProportionalDamagesAboveTheirStart)
{
    // The rate grows linearly from 0 at 500 to 1/575 per second at 575 and is not capped there:
    // 650 is 150 above the start, twice the 75 degree span, so it costs 2/575. The query covers 2
    // s, hence the factor 2 in the check.
    EngineHighChtDamage cht(sim, cylinders, 500, 575, 575);
    EXPECT_STREQ(cht.get_description(), "Cylinders 1 high CHT Damage");
    struct Case {
        float cht_f;
        double per_s;
    } cases[] = {{500, 0}, {537.5f, -0.5 / 575}, {575, -1.0 / 575}, {650, -2.0 / 575}};
    for (const Case& c : cases) {
        set_cht(c.cht_f);
        EXPECT_NEAR(cht.get_value_diff(2.0f), 2 * c.per_s, 1e-9) << c.cht_f;
    }

    TurbineMixtureSystem lever(sim, 0, 0.6f);
    ITT itt(sim, lever);
    // 775 lies half way from 750 to 800, so one second costs 0.5 / 100 = 0.005.
    HighITTDamage itt_damage(sim, itt, 750, 800, 100);
    EXPECT_STREQ(itt_damage.get_description(), "Engine #1 ITT high ITT damage");
    sim.set_array(DataId::flightmodel_engine_engn_itt_c, {775});
    EXPECT_NEAR(itt_damage.get_value_diff(1.0f), -0.005, 1e-9);

    // Engine index 1 must read the second array element: (1250 - 1000) / 500 = 0.5, over 10 s
    // gives 0.05. The first element, 2000, would give 0.2.
    HighTorqueDamage torque(sim, 1, 1000, 1500, 10);
    EXPECT_STREQ(torque.get_description(), "Engine 2 high Torque damage");
    sim.set_array(DataId::flightmodel_engine_engn_trq, {2000, 1250});
    EXPECT_NEAR(torque.get_value_diff(1.0f), -0.05, 1e-9);

    // Every damage is off with damages disabled, paused or in replay.
    set_cht(575);
    // Each pass closes exactly one gate: 0 turns damages off, 1 pauses, 2 replays. The CHT of 575
    // and the torque of 1250 would both do harm otherwise.
    for (int gate = 0; gate < 3; ++gate) {
        set_damages(gate != 0);
        sim.set_paused(gate == 1);
        set_replay(gate == 2);
        EXPECT_EQ(cht.get_value_diff(1.0f), 0.0) << gate;
        EXPECT_EQ(torque.get_value_diff(1.0f), 0.0) << gate;
    }
}

TEST_F(EngineDamagesTest, SteadyDamagesWhileTheirConditionHolds)
{
    run_engine(2800);
    // The rate is a flat 1/100 per second however far the limit is exceeded, and 2700 itself is
    // still allowed.
    EngineHighRpmDamage rpm(cylinders, sim, 2700, 100);
    EXPECT_STREQ(rpm.get_description(), "Cylinders 1 high rpm Damage");
    EXPECT_DOUBLE_EQ(rpm.get_value_diff(1.0f), -0.01);
    run_engine(2700);
    EXPECT_EQ(rpm.get_value_diff(1.0f), 0.0);

    FixedMonitor monitor;
    // The corners count as harmful: 100 hp at 0.8 and 150 hp at 0.95 both cost 0.01 per second. 99
    // hp or a consumption of 0.96 falls outside, and a monitor without valid data gives no damage
    // even at a harmful point.
    EngineLeanOfPeakDamage lop(sim, monitor, 100, 150, 0.8f, 0.95f, 100);
    EXPECT_STREQ(lop.get_description(), "Engine 1 lean of peak Damage");
    struct Case {
        float hp;
        float sfc;
        bool valid;
        bool harmful;
    } cases[] = {{120, 0.9f, true, true}, {100, 0.8f, true, true},   {150, 0.95f, true, true},
                 {99, 0.9f, true, false}, {120, 0.96f, true, false}, {120, 0.9f, false, false}};
    for (const Case& c : cases) {
        sim.set_array(DataId::flightmodel_engine_engn_power, {Helpers::hp_to_watts(c.hp)});
        monitor.sfc = c.sfc;
        monitor.valid = c.valid;
        EXPECT_DOUBLE_EQ(lop.get_value_diff(1.0f), c.harmful ? -0.01 : 0.0) << c.hp << " " << c.sfc;
    }
}

TEST_F(EngineDamagesTest, HighMapDamageAndItsTwentySecondTip)
{
    FixedMap map;
    EngineHighMapDamage damage(map, sim, 37.5f, 3600);
    char buffer[IMessenger::BUFFER_SIZE] = "";
    // The tip depends on get_value_diff having seen the exceedance, so asking for the message
    // first gives nothing although 38 is already above 37.5.
    map.map = 38;
    EXPECT_EQ(damage.get_message(buffer), 0) << "nothing before the first exceedance";
    sim.set_elapsed_time(100);
    EXPECT_DOUBLE_EQ(damage.get_value_diff(1.0f), -1.0 / 3600);
    map.map = 37;
    EXPECT_EQ(damage.get_value_diff(1.0f), 0.0);
    // The exceedance was noted at 100 s, so the tip lasts through 119.9 and is gone at 120. It
    // stays up although the pressure has dropped back meanwhile.
    sim.set_elapsed_time(119.9);
    EXPECT_GT(damage.get_message(buffer), 0);
    EXPECT_STREQ(buffer,
                 "When increasing power, pay attention to not exceed the Manifold Pressure limit or you may "
                 "blow up the engine\n");
    sim.set_elapsed_time(120.0);
    EXPECT_EQ(damage.get_message(buffer), 0);
    EXPECT_EQ(damage.get_message_type(), 3);
}

TEST_F(EngineDamagesTest, LowChtDamageByHeadsAndPower)
{
    // Two factors multiply. Cold gives (180 - CHT) / 180, and power gives 0 at 0.65 rising to 1 at
    // 0.9 and staying there. At 90 degrees and 0.775 that is 0.5 * 0.5 = 0.25 per hour.
    EngineLowChtDamage damage(sim, cylinders, power, 180);
    EXPECT_STREQ(damage.get_description(), "Cylinders 1 low CHT Damage");
    run_engine(2500);
    struct Case {
        float cht_f;
        float power_ratio;
        double per_hour;
    } cases[] = {{0, 0.9f, -1}, {0, 1.0f, -1}, {90, 0.9f, -0.5}, {90, 0.775f, -0.25}, {0, 0.65f, 0}, {180, 1, 0}};
    for (const Case& c : cases) {
        set_cht(c.cht_f);
        set_power(c.power_ratio);
        // A wrong ratio would make the expected rates meaningless, so the test stops here first.
        ASSERT_NEAR(power.get_current_power_ratio(), c.power_ratio, 1e-5);
        EXPECT_NEAR(damage.get_value_diff(3600.0f), c.per_hour, 1e-4) << c.cht_f << " " << c.power_ratio;
    }
}

TEST_F(EngineDamagesTest, HighPowerDamageAfterItsTimeLimit)
{
    run_engine(2500);
    EngineHighPowerDamage damage(sim, power, 0.94f, 600, 3600);
    EXPECT_STREQ(damage.get_description(), "Engine 1 high power Damage");
    set_power(0.97f);
    // Exactly 600 s above the limit is still free; the 601st second starts the damage.
    for (int i = 0; i < 600; ++i) {
        damage.update(1.0f);
        EXPECT_EQ(damage.get_value_diff(1.0f), 0.0) << i;
    }
    damage.update(1.0f);
    // (0.97 - 0.94) / (1 - 0.94) = 0.5, taken over 3600 s.
    EXPECT_NEAR(damage.get_value_diff(1.0f), -0.5 / 3600, 1e-7) << "half way from the limit to full power";
    // The timer stops growing once it is past the limit, so this update leaves it at 601.
    damage.update(1.0f);
    EXPECT_FLOAT_EQ(damage.get_time_above_s(), 601.0f) << "at most one frame past the limit";
    set_power(0.9f);
    damage.update(1.0f);
    EXPECT_EQ(damage.get_value_diff(1.0f), 0.0);
    set_damages(false);
    damage.update(1.0f);
    EXPECT_FLOAT_EQ(damage.get_time_above_s(), 0.0f) << "held at 0 with damages off";
}

TEST_F(EngineDamagesTest, OversquareDamageBetweenTheLimitPoints)
{
    FixedMap map;
    FixedRpm rpm;
    EngineOversquareDamage damage(sim, map, rpm, 1800);
    // Each point gives an rpm, the pressure where damage starts and the pressure where it is full.
    // Values between two points are interpolated: at 1500 rpm the start is 32 and the full
    // pressure is (34 + 36) / 2 = 35.
    damage.add_limit_pair(1100, 27, 31);
    damage.add_limit_pair(1400, 32, 34);
    damage.add_limit_pair(1600, 32, 36);
    damage.add_limit_pair(1800, 35, 38);
    EXPECT_STREQ(damage.get_description(), "Engine oversquare Damage");

    // At 1500 rpm, 34 inHg is (34 - 32) / 3 = 2/3 of the full rate, and 36 is capped at 1. At
    // 1100, the lowest point, 29 gives (29 - 27) / 4 = 0.5. Outside 1100 to 1800 rpm there is no
    // damage, whatever the pressure.
    struct Case {
        float rpm;
        float map;
        double per_s;
    } cases[] = {{1500, 34, -2.0 / 3 / 1800}, {1500, 36, -1.0 / 1800}, {1500, 31, 0}, {450, 40, 0}, {1900, 40, 0},
                 {1100, 29, -0.5 / 1800}};
    for (const Case& c : cases) {
        // A new object per case starts its timer at zero; a shared one would carry seconds over
        // from the case before.
        EngineOversquareDamage fresh(sim, map, rpm, 1800);
        fresh.add_limit_pair(1100, 27, 31);
        fresh.add_limit_pair(1400, 32, 34);
        fresh.add_limit_pair(1600, 32, 36);
        fresh.add_limit_pair(1800, 35, 38);
        rpm.rpm = c.rpm;
        map.map = c.map;
        for (int i = 0; i < 4; ++i) {
            fresh.update(1.0f);
            EXPECT_EQ(fresh.get_value_diff(1.0f), 0.0) << "not before 5 s";
        }
        fresh.update(1.0f);
        EXPECT_NEAR(fresh.get_value_diff(1.0f), c.per_s, 1e-9) << c.rpm << " " << c.map;
        EXPECT_EQ(fresh.would_provide_damage(), c.per_s < 0) << c.rpm << " " << c.map;
    }
    // The timer runs back when the engine leaves the box.
    rpm.rpm = 1500;
    map.map = 36;
    for (int i = 0; i < 5; ++i) {
        damage.update(1.0f);
    }
    ASSERT_LT(damage.get_value_diff(1.0f), 0.0);
    // One second outside takes the timer below 5 s. Going back to 36 without another update must
    // therefore find no damage yet.
    map.map = 30;
    damage.update(1.0f);
    map.map = 36;
    EXPECT_EQ(damage.get_value_diff(1.0f), 0.0);
}

TEST_F(EngineDamagesTest, FailuresCountTheirTimeAndTripOnlyWithDamagesOn)
{
    EngineHighChtFailure cht(cylinders, sim, 500, 10);
    EXPECT_STREQ(cht.get_message(),
                 "Cylinders 1 is failing because of a too high cylinder temperature. Tip: Make sure "
                 "to properly cooldown the engine while operating it.");
    EXPECT_STREQ(cht.get_description(), "Cylinders 1 high CHT failure.");
    // The engine has not been started, so 5 s at 520 are not counted although 500 is exceeded.
    set_cht(520);
    cht.update(5.0f);
    EXPECT_FLOAT_EQ(cht.get_time_over_s(), 0.0f) << "a stopped engine never counts";
    run_engine(2000);
    set_damages(false);
    // Eleven seconds pass the 10 s limit. Time is gathered with damages off and only the verdict
    // is held back, which is why the failure appears without another update once they are on.
    for (int i = 0; i < 11; ++i) {
        cht.update(1.0f);
    }
    EXPECT_FALSE(cht.is_failing()) << "counted, but damages are off";
    set_damages(true);
    EXPECT_TRUE(cht.is_failing()) << "at once when damages come back";
    sim.set_paused(true);
    cht.update(1.0f);
    EXPECT_FLOAT_EQ(cht.get_time_over_s(), 11.0f);
    sim.set_paused(false);
    set_cht(499);
    cht.update(1.0f);
    EXPECT_FALSE(cht.is_failing());

    EngineHighRpmFailure timed(cylinders, sim, 2700, 30);
    EXPECT_STREQ(timed.get_message(), "Cylinders 1 is failing because you exceeded 2700RPM for more than 30 seconds.");
    EXPECT_STREQ(timed.get_description(), "Cylinders 1 high RPM failure.");
    // A limit of 0 s fails on the first frame above the rpm, and the message then leaves out the
    // duration.
    EngineHighRpmFailure instant(cylinders, sim, 2700, 0);
    EXPECT_STREQ(instant.get_message(), "Cylinders 1 is failing because you exceeded 2700RPM.");
    run_engine(2750);
    instant.update(0.1f);
    EXPECT_TRUE(instant.is_failing()) << "the first frame above the limit";

    // And through the System that owns it.
    Cylinders engine(1, sim, 2700, 40000, true);
    // The failure is updated before the engine, so that engine.update finds it already tripped and
    // takes the status to 0.
    EngineHighRpmFailure owned(engine, sim, 2700, 0);
    engine.add_failure(owned);
    set_rpm(2750, 1);
    // The first update after construction only counts, so the engine is warmed up before the
    // failure is tried.
    warm_up(engine);
    owned.update(0.1f);
    engine.update(0.1f);
    EXPECT_TRUE(engine.is_failing());
    EXPECT_FLOAT_EQ(engine.get_status(), 0.0f);

    EngineLowChtFailure cold(cylinders, sim, 150, 2000, 1);
    EXPECT_STREQ(cold.get_message(),
                 "Cylinders 1 is failing because you applied too much power when the engine was "
                 "still cold. Tip: keep the engine temperatures in the green arc.");
    EXPECT_STREQ(cold.get_description(), "Cylinders 1 low CHT failure.");
    // The failure needs both conditions for more than 1 s: heads below 150 and rpm above 2000. At
    // 1900 rpm it clears although the heads are still cold.
    set_cht(100);
    run_engine(2100);
    cold.update(1.5f);
    EXPECT_TRUE(cold.is_failing());
    run_engine(1900);
    cold.update(1.5f);
    EXPECT_FALSE(cold.is_failing());
}

TEST_F(EngineDamagesTest, OilPressureFailureAndOilQualityDamage)
{
    OilSystem oil(0, sim, 10, 90);
    EngineLowOilPressFailure press(cylinders, oil, sim, 30, 120);
    EXPECT_STREQ(press.get_message(),
                 "Cylinders 1 is failing because the oil is not lubrificating the cylinders. Tip: "
                 "check the oil pressure while operating the engine.");
    EXPECT_STREQ(press.get_description(), "Cylinders 1 low oil pressure failure.");
    // A single long frame is enough to pass the 120 s limit, so the false result shows that a
    // stopped engine is not counted.
    press.update(200.0f);
    EXPECT_FALSE(press.is_failing()) << "a stopped engine never counts";
    run_engine(1000);
    // The oil system has not been updated yet, so its pressure is still under the 30 psi limit.
    ASSERT_LT(oil.get_press_psi(), 30.0f);
    press.update(121.0f);
    EXPECT_TRUE(press.is_failing());

    EngineLowOilQualityDamage quality(oil, sim, 0.3f, 100);
    EXPECT_STREQ(quality.get_description(), "Engine 1 low oil quality Damage");
    oil.set_quality(0.2f);
    EXPECT_EQ(quality.get_value_diff(1.0f), 0.0) << "oil system not running yet";
    sim.set_array(DataId::flightmodel_engine_engn_running, {1});
    // The oil system learns that the engine runs from its own updates, not from the host value
    // alone. Until then even a quality of 0.2 does no damage.
    for (int i = 0; i < 5; ++i) {
        oil.update(0.1f);
    }
    ASSERT_TRUE(oil.is_running());
    EXPECT_DOUBLE_EQ(quality.get_value_diff(1.0f), -0.01);
    // A quality equal to the limit does no harm; below it the rate is a flat 1/100 per second.
    oil.set_quality(0.3f);
    EXPECT_EQ(quality.get_value_diff(1.0f), 0.0);
}
