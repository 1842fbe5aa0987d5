/*
 * Drives engine tips with simulated cylinders, power and clock and checks the exact sentence
 * shown. A test sets the conditions, calls update and reads the message through text(). The tips
 * end in different ways: some run out with the sim clock, some vanish in the update after their
 * condition ends, and the high power tip judges the power at the moment it is read. A tip that
 * depends on a damage or on the oil system gets the same object the test drives, so that object
 * must be in the wanted state first.
 */
#include <string>

#include "WearFixture.h"
#include "core/DataContainer.h"
#include "core/ValueProvider.h"
#include "engine/EngineHighCHTTip.h"
#include "engine/EngineHighPowerTip.h"
#include "engine/EngineLeanOfPeakTip.h"
#include "engine/EngineLowChtDamage.h"
#include "engine/EngineOversquareDamage.h"
#include "engine/EngineOversquareTip.h"
#include "engine/EngineRpmLowCHTTip.h"
#include "engine/EngineRpmLowOilTempTip.h"
#include "engine/IStoichiometricMonitor.h"
#include "engine/PowerManager.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Helpers.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class EngineTipsTest : public WearFixture
{
protected:
    // Checks on the way that the reported length equals the characters written, without the
    // terminator, and that the type is 3, even for an empty message. A length of 0 comes back as
    // "", which the tests read as no tip.
    static std::string text(const IMessenger& tip)
    {
        char buffer[IMessenger::BUFFER_SIZE] = "";
        const int length = tip.get_message(buffer);
        EXPECT_EQ(length, static_cast<int>(std::string(buffer).size()));
        EXPECT_EQ(tip.get_message_type(), 3);
        return length > 0 ? buffer : "";
    }
};

} // namespace

TEST_F(EngineTipsTest, HighChtTipHoldsTwentySecondsAndClearsOnFailure)
{
    EngineHighCHTTip tip(cylinders, sim, 400);
    const std::string full =
        "Avoid high engine temperatures (CHT) if possible or you may damage the cylinders. Open the cowl flaps and "
        "reduce the engine power.";
    run_engine(2000);
    set_cht(410);
    sim.set_elapsed_time(50);
    tip.update(0.1f);
    // The clock still reads 50, so dropping below the 400 limit does not remove the tip. It lasts
    // until 50 + 20 = 70 and is already gone at exactly 70.0.
    set_cht(390);
    tip.update(0.1f);
    sim.set_elapsed_time(69.9);
    EXPECT_EQ(text(tip), full);
    sim.set_elapsed_time(70.0);
    EXPECT_EQ(text(tip), "");

    // Without cowl flaps the advice to open them is left out. Without a CHT indicator the text
    // speaks of oil temperature, although CHT still triggers it.
    tip.has_cowl_flaps(false);
    tip.has_cht_indicator(false);
    set_cht(410);
    tip.update(0.1f);
    EXPECT_EQ(text(tip),
              "Avoid high oil temperatures if possible or you may damage the cylinders. Reduce the engine "
              "power.");
    CoreTest::FixedFailure failure("broken");
    failure.failing = true;
    cylinders.add_failure(failure);
    // CHT stays at 410 and the clock stands still, so the hold that has just begun cannot have run
    // out: the failure alone clears the tip.
    cylinders.update(0.1f);
    tip.update(0.1f);
    EXPECT_EQ(text(tip), "") << "cleared at once when the cylinders fail";
}

TEST_F(EngineTipsTest, LeanOfPeakTipAfterFiveSecondsInsideOnly)
{
    FixedMonitor monitor;
    monitor.sfc = 0.9f;
    EngineLeanOfPeakTip tip(monitor, sim, 100, 150, 0.8f, 0.95f);
    // 120 hp lies inside the 100 to 150 band and an sfc of 0.9 inside 0.8 to 0.95; both must hold
    // for the time to count.
    sim.set_array(DataId::flightmodel_engine_engn_power, {Helpers::hp_to_watts(120)});
    for (int i = 0; i < 4; ++i) {
        tip.update(1.0f);
    }
    monitor.sfc = 1.0f;
    tip.update(1.0f);
    monitor.sfc = 0.9f;
    tip.update(1.0f);
    EXPECT_EQ(text(tip), "") << "4 s inside, then out: the count starts again";
    // One second is already counted from the update above, so these five pass the 5 s mark.
    for (int i = 0; i < 5; ++i) {
        tip.update(1.0f);
    }
    EXPECT_EQ(text(tip),
              "The current mixture setting is harmful for the engine at the current power. Increase or "
              "decrease the mixture.");
    monitor.sfc = 0.7f;
    tip.update(1.0f);
    EXPECT_EQ(text(tip), "") << "leaving removes it at once";
}

TEST_F(EngineTipsTest, OversquareTipFollowsTheDamage)
{
    FixedMap map;
    FixedRpm rpm;
    EngineOversquareDamage damage(sim, map, rpm, 1800);
    damage.add_limit_pair(1400, 32, 34);
    damage.add_limit_pair(1600, 32, 36);
    EngineOversquareTip tip(sim, damage);
    // 1500 rpm lies between the two limit pairs, and a MAP of 36 is not below any limit given in
    // either.
    rpm.rpm = 1500;
    map.map = 36;
    for (int i = 0; i < 4; ++i) {
        // The damage is updated before the tip, so the tip sees this frame's state. Four seconds
        // are too short; the fifth brings the tip.
        damage.update(1.0f);
        tip.update(1.0f);
    }
    EXPECT_EQ(text(tip), "") << "not before the damage acts";
    damage.update(1.0f);
    tip.update(1.0f);
    EXPECT_EQ(text(tip),
              "You're operating the engine above the MAP/RPM limits. Reduce the MAP or increase the RPMs. To "
              "know the engine's limits refer to the Manual and to the cruise settings you find in "
              "Kneeboard's References section.");
    // No update follows, so the message ends by the clock alone.
    sim.advance_time(20);
    EXPECT_EQ(text(tip), "");
}

TEST_F(EngineTipsTest, LowChtTipOnlyWhileItsDamageActs)
{
    // The damage is never updated in this test: the tip's own update is enough to notice a change
    // of power or of the damages setting.
    EngineLowChtDamage damage(sim, cylinders, power, 180);
    EngineRpmLowCHTTip tip(damage, sim);
    run_engine(2500);
    set_cht(100);
    set_power(0.9f);
    tip.update(1.0f);
    EXPECT_EQ(text(tip),
              "Avoid high RPMs while the cylinders are still cold. Wait for the CHT to reach the green arc.");
    set_power(0.6f);
    tip.update(1.0f);
    EXPECT_EQ(text(tip), "") << "cleared as soon as the damage stops";
    // Power returns to the value that showed the tip, which leaves the damages setting as the one
    // difference.
    set_power(0.9f);
    set_damages(false);
    tip.update(1.0f);
    EXPECT_EQ(text(tip), "") << "damages off: never shown";
}

TEST_F(EngineTipsTest, LowOilTempTipInTheFirstFiveMinutes)
{
    OilSystem oil(0, sim, 10, 90);
    EngineRpmLowOilTempTip tip(oil, cylinders, sim, 100, 1400);
    run_engine(1500);
    sim.set_array(DataId::flightmodel_engine_engn_running, {1});
    // The oil system has to see the engine running before the tip can act. The two asserts stop
    // the test if the oil is not running or is no longer colder than the tip's limit of 100.
    for (int i = 0; i < 5; ++i) {
        oil.update(0.1f);
    }
    ASSERT_TRUE(oil.is_running());
    ASSERT_LT(oil.get_temp_f(), 100.0f);
    tip.update(1.0f);
    EXPECT_EQ(text(tip),
              "Avoid high RPMs while the oil is still cold or before 2-5 minutes after startup. Wait for the "
              "oil temp to reach the green arc or you may damage the engine.");
    // The turbo wording is chosen when the message is read, so it changes a tip already on show
    // without an update.
    tip.set_has_turbo(true);
    EXPECT_NE(text(tip).find("damage the turbo."), std::string::npos);

    EngineRpmLowOilTempTip late(oil, cylinders, sim, 100, 1400);
    // One long step uses up the five minutes. The short update after it meets the same cold oil
    // and 1500 rpm that raised the first tip.
    late.update(300.0f);
    sim.advance_time(30);
    late.update(0.1f);
    EXPECT_EQ(text(late), "") << "after 300 s of running never, however cold the oil";
}

TEST_F(EngineTipsTest, HighPowerTipFollowsTheLiveRatioAndTimer)
{
    EngineHighPowerTip tip(power, 0.88f, 600);
    run_engine(2500);
    set_power(0.9f);
    // 500 s of the 600 s limit gives the early warning; 101 more make 601 s and change the text to
    // exceeded.
    for (int i = 0; i < 500; ++i) {
        tip.update(1.0f);
    }
    EXPECT_EQ(text(tip),
              "Engine 1 is about to exceeded the Maximum Continuous Power time limit of 10 minutes. Be "
              "ready to reduce power.");
    for (int i = 0; i < 101; ++i) {
        tip.update(1.0f);
    }
    EXPECT_EQ(text(tip), "Engine 1 exceeded the Maximum Continuous Power time limit of 10 minutes. Reduce power.");
    // No update follows: the ratio is compared with 0.88 on reading, while the timer still stands
    // past its limit.
    set_power(0.85f);
    EXPECT_EQ(text(tip), "") << "below the ratio, whatever the timer";
    // Time below the ratio runs the timer back, here far enough that 0.9 no longer brings even the
    // early warning.
    for (int i = 0; i < 400; ++i) {
        tip.update(1.0f);
    }
    set_power(0.9f);
    EXPECT_EQ(text(tip), "") << "the timer ran back";
}
