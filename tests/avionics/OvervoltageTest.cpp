/*
 * Tests the damage done to avionics and radios when an alternator starts or stops while they are
 * on, and the tips that warn about it. Engine running flags drive the alternators; failures and
 * tips compare the alternator state between updates, so each test first updates once to set a
 * baseline and then changes the flag. A failure lasts for one update, and the system holding it
 * must be updated in that same frame to latch it. Tips appear after a stop and are withdrawn by
 * time or by a failure of the equipment.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "AvionicsFixture.h"
#include "avionics/Alternator.h"
#include "avionics/Avionics.h"
#include "avionics/AvionicsOvervoltageFailure.h"
#include "avionics/AvionicsOvervoltageTip.h"
#include "avionics/ComRadio.h"
#include "avionics/RadioOvervoltageFailure.h"
#include "avionics/RadioOvervoltageTip.h"
#include "core/IMessenger.h"

namespace ZYR::AvionicsTest {
namespace {

const DataId mPowerOn = DataId::cockpit2_switches_avionics_power_on;
const DataId mCom1Power = DataId::cockpit2_radios_actuators_com1_power;

// Starts with damages enabled and all switches on, so that a test needs to change only the
// condition it examines.
class OvervoltageTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_damages(true);
        set_engines(2, 0);
        sim.set_value(DataId::cockpit_electrical_generator_on, 0, 1);
        sim.set_value(DataId::cockpit_electrical_generator_on, 1, 1);
        sim.set_value(DataId::cockpit_electrical_battery_on, 1);
        sim.set_value(mPowerOn, 1);
        sim.set_value(mCom1Power, 1);
        // Built here, once the switch values are in place, and not along with the other members.
        master.reset(new Avionics(sim, bus));
    }
    // Returns the tip's current text, empty when there is none, and checks on the way that the
    // reported length matches the text in the buffer.
    std::string message(const IMessenger& tip)
    {
        char buffer[IMessenger::BUFFER_SIZE] = "";
        const int length = tip.get_message(buffer);
        EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
        return length > 0 ? buffer : "";
    }

    Ratio bus{1.0f};
    Engine engine;
    Engine second_engine;
    // Members are built in the order of declaration, so the engines must stay above the
    // alternators that refer to them.
    Alternator alternator{sim, engine, 0};
    Alternator second{sim, second_engine, 1};
    std::unique_ptr<Avionics> master;
    ComRadio com{sim, 1};
};

// Starting and stopping the alternator each cause a draw. Chances outside 0 to 100 act like the
// nearest end: 250 fails as 100 does, and -5 is as harmless as 0.
TEST_F(OvervoltageTest, AlternatorSwitchedWithAvionicsOnFailsAtTheGivenChance)
{
    const struct {
        float percent;
        bool avionics_on;
        bool fails;
    } cases[] = {{100.0f, true, true},
                 {250.0f, true, true},
                 {0.0f, true, false},
                 {-5.0f, true, false},
                 {100.0f, false, false}};
    for (const auto& c : cases) {
        engine.running = false;
        sim.set_value(mPowerOn, c.avionics_on ? 1 : 0);
        AvionicsOvervoltageFailure failure(sim, alternator, c.percent);
        // Records the stopped alternator as the baseline; the next update then sees a start.
        failure.update(0.1f);
        EXPECT_FALSE(failure.is_failing());
        engine.running = true;
        failure.update(0.1f);
        EXPECT_EQ(failure.is_failing(), c.fails) << c.percent << c.avionics_on;
        // One frame only: the holding system latches it.
        failure.update(0.1f);
        EXPECT_FALSE(failure.is_failing());
        engine.running = false;
        failure.update(0.1f);
        EXPECT_EQ(failure.is_failing(), c.fails) << c.percent << c.avionics_on;
    }
}

TEST_F(OvervoltageTest, SeededDrawsAndDamagesOff)
{
    // A constant source gives both failures the same draw, whatever the order of updates. 149
    // lands between the two chances: 49 is not enough to fail, 49.5 is.
    Random::set_source([] { return 149u; });
    AvionicsOvervoltageFailure low(sim, alternator, 49.0f);
    AvionicsOvervoltageFailure high(sim, alternator, 49.5f);
    for (auto* failure : {&low, &high}) {
        failure->update(0.1f);
    }
    engine.running = true;
    low.update(0.1f);
    high.update(0.1f);
    EXPECT_FALSE(low.is_failing());
    EXPECT_TRUE(high.is_failing());
    set_damages(false);
    // The damages setting is consulted when the state is asked for, so it takes effect without
    // another update.
    EXPECT_FALSE(high.is_failing());
}

// Avionics and alternator come on within the same frame. The avionics were off at the previous
// update, so even a chance of 100 causes no failure.
TEST_F(OvervoltageTest, AvionicsTurnedOnWithTheAlternatorDrawsNothing)
{
    sim.set_value(mPowerOn, 0);
    AvionicsOvervoltageFailure failure(sim, alternator, 100.0f);
    failure.update(0.1f);
    sim.set_value(mPowerOn, 1);
    engine.running = true;
    failure.update(0.1f);
    EXPECT_FALSE(failure.is_failing());
}

TEST_F(OvervoltageTest, HoldingSystemFailsUntilOverhaul)
{
    AvionicsOvervoltageFailure failure(sim, alternator, 100.0f);
    master->add_failure(failure);
    engine.running = true;
    failure.update(0.1f);
    engine.running = false;
    failure.update(0.1f);
    // Must run before the next failure update, which ends the one-frame failure. The master then
    // stays failed until its overhaul.
    master->update(0.1f);
    failure.update(0.1f);
    master->update(0.1f);
    EXPECT_TRUE(master->is_failing());
    master->overhaul();
    EXPECT_FALSE(master->is_failing());
}

// The texts take the radio's name from the radio itself. An alternator start with the radio off is
// harmless.
TEST_F(OvervoltageTest, RadioFailureNeedsTheRadioRunningAndNamesIt)
{
    RadioOvervoltageFailure failure(sim, com, alternator, 100.0f);
    EXPECT_STREQ(failure.get_message(),
                 "The Communication Radio 1 is failing because of bus overvoltage or voltage peak. Tip: do not turn "
                 "on or off the Alternator with avionics on.");
    EXPECT_STREQ(failure.get_description(), "Communication Radio 1 overvoltage failure");
    sim.set_value(mCom1Power, 0);
    failure.update(0.1f);
    engine.running = true;
    failure.update(0.1f);
    EXPECT_FALSE(failure.is_failing());
    sim.set_value(mCom1Power, 1);
    // The radio is now on with the alternator already running, which is no transition; this update
    // only sets the baseline for the stop that follows.
    failure.update(0.1f);
    engine.running = false;
    failure.update(0.1f);
    EXPECT_TRUE(failure.is_failing());
}

// Starting the alternator shows nothing; stopping it shows the tip for 20 s. Stopped at 100, the
// tip is still there at 119.9 and gone at 120.
TEST_F(OvervoltageTest, AvionicsTipShownTwentySecondsAfterTheAlternatorStops)
{
    AvionicsOvervoltageTip tip(sim, *master, alternator);
    EXPECT_EQ(tip.get_message_type(), 3);
    engine.running = true;
    tip.update(0.1f);
    EXPECT_EQ(message(tip), "");
    sim.set_elapsed_time(100.0);
    engine.running = false;
    tip.update(0.1f);
    EXPECT_EQ(message(tip),
              "Never turn on or off the alternator when the avionics master switch is in the 'on' "
              "position or you may damage the radios.");
    sim.set_elapsed_time(119.9);
    EXPECT_NE(message(tip), "");
    // No update comes between these checks: the expiry is worked out from the host clock when the
    // message is requested.
    sim.set_elapsed_time(120.0);
    EXPECT_EQ(message(tip), "");

    // With the master off nothing shows.
    sim.set_value(mPowerOn, 0);
    engine.running = true;
    tip.update(0.1f);
    engine.running = false;
    tip.update(0.1f);
    EXPECT_EQ(message(tip), "");
}

// One failure is shared by the master and the radio, so a single flag breaks both.
TEST_F(OvervoltageTest, TipsWithdrawnWhileFailing)
{
    CoreTest::FixedFailure broken("broken");
    master->add_failure(broken);
    com.add_failure(broken);
    AvionicsOvervoltageTip avionics_tip(sim, *master, alternator);
    RadioOvervoltageTip radio_tip(sim, com, alternator);
    engine.running = true;
    avionics_tip.update(0.1f);
    radio_tip.update(0.1f);
    engine.running = false;
    avionics_tip.update(0.1f);
    radio_tip.update(0.1f);
    EXPECT_NE(message(avionics_tip), "");
    EXPECT_EQ(message(radio_tip),
              "Never turn on or off the alternator when an avionic component "
              "(com/nav/adf/xpdr radio) power switch is set 'on' or you may damage the radio.");
    broken.failing = true;
    // The equipment is updated before the tips so that they find it failing. The clock is not
    // moved in this test, so the tips vanish because of the failure and not by expiry.
    master->update(0.1f);
    com.update(0.1f);
    avionics_tip.update(0.1f);
    radio_tip.update(0.1f);
    EXPECT_EQ(message(avionics_tip), "");
    EXPECT_EQ(message(radio_tip), "");
}

// With two alternators the tips watch the pair as a whole: while one still runs, the other
// stopping does not count, and the tip appears when the last one stops.
TEST_F(OvervoltageTest, TwinAlternatorsOneStoppingShowsNoTip)
{
    AvionicsOvervoltageTip avionics_tip(sim, *master, alternator, second);
    RadioOvervoltageTip radio_tip(sim, com, alternator, second);
    engine.running = true;
    second_engine.running = true;
    for (int frame = 0; frame < 2; ++frame) {
        avionics_tip.update(0.1f);
        radio_tip.update(0.1f);
    }
    engine.running = false;
    avionics_tip.update(0.1f);
    radio_tip.update(0.1f);
    EXPECT_EQ(message(avionics_tip), "");
    EXPECT_EQ(message(radio_tip), "");
    second_engine.running = false;
    avionics_tip.update(0.1f);
    radio_tip.update(0.1f);
    EXPECT_NE(message(avionics_tip), "");
    EXPECT_NE(message(radio_tip), "");
}

} // namespace
} // namespace ZYR::AvionicsTest
