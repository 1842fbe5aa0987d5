/*
 * Checks the feeds that move fuel between tanks: an electric one with a switch, power, a light and
 * an overflow message, and a direct one that runs without a switch. Tank contents live in the
 * sim's fuel array in kg, so a test fills the array, updates the feed and reads the array back.
 * Most steps last 1 s, which makes the flow in kg/s equal to the kg moved per update. Loading a
 * saved state also moves fuel, for the time that has passed since the save.
 */
#include <string>

#include "../engine/EngineFixture.h"
#include "core/DataContainer.h"
#include "core/RatioProvider.h"
#include "fuel_oil_prop/DirectFuelFeed.h"
#include "fuel_oil_prop/ElectricFuelFeed.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class FuelFeedTest : public EngineFixture
{
protected:
    // The feeds start with full power; a test that needs a dead supply lowers the ratio itself.
    void SetUp() override
    {
        EngineFixture::SetUp();
        power.set_ratio(1.0f);
    }
    void set_tanks(const std::vector<double>& kg) { sim.set_array(DataId::flightmodel_weight_m_fuel, kg); }
    double tank(int index) const { return sim.value(DataId::flightmodel_weight_m_fuel, index); }
    // Goes by the returned length, not the buffer, to tell whether there is a message.
    std::string message(const System& system)
    {
        char buffer[IMessenger::BUFFER_SIZE] = "";
        return system.get_message(buffer) > 0 ? buffer : "";
    }
    RatioProvider power;
};

} // namespace

TEST_F(FuelFeedTest, FeedTakesEqualSharesFromTheSourcesUpToTheCapacity)
{
    // lost_each is what each of the two sources gives up. With room, the 0.01 kg step costs each
    // 0.005 kg. At 49.995 of 50 kg only 0.005 kg fits, so each gives 0.0025 kg, unless overflow is
    // allowed: then they lose the full share and the destination stays put. A tank already above
    // its capacity is left alone, not trimmed to 50 kg.
    struct Case {
        const char* what;
        double destination;
        bool overflow;
        double destination_after;
        double lost_each;
        bool message;
    };
    // One step of 0.01 kg from sources of 10 kg and 9 kg into a destination of capacity 50 kg.
    for (const Case& c :
         {Case{"room", 20.0, false, 20.01, 0.005, false}, Case{"almost full", 49.995, false, 50.0, 0.0025, false},
          Case{"almost full, overflowing", 49.995, true, 49.995, 0.005, true},
          Case{"over the capacity", 51.0, false, 51.0, 0.0, false}}) {
        // A new feed for each case, so that no message or state carries over from the one before.
        ElectricFuelFeed feed(sim, 0, power, "Aux Fuel Pump");
        feed.set_tanks_from({2, 3});
        feed.set_tank_to(1, 50.0f);
        feed.set_fuelflow_kgs(0.01f);
        feed.set_can_overflow(c.overflow);
        feed.set_switch(true);
        set_tanks({0, c.destination, 10, 9});
        feed.update(1.0f);
        EXPECT_NEAR(tank(1), c.destination_after, 1e-4) << c.what;
        EXPECT_NEAR(tank(2), 10.0 - c.lost_each, 1e-5) << c.what;
        EXPECT_NEAR(tank(3), 9.0 - c.lost_each, 1e-5) << c.what;
        EXPECT_EQ(!message(feed).empty(), c.message) << c.what;
    }

    ElectricFuelFeed feed(sim, 1, power, "Aux Fuel Pump");
    feed.set_tanks_from({2, 3});
    feed.set_tank_to(1, 50.0f);
    feed.set_fuelflow_kgs(0.01f);
    feed.set_switch(true);
    // The equal share is 0.005 kg, but tank 3 holds only 0.001 kg. It stops at zero instead of
    // going negative, and tank 2 still gives just its own share: 10 - 0.005 = 9.995.
    set_tanks({0, 20, 10, 0.001});
    feed.update(1.0f);
    EXPECT_NEAR(tank(2), 9.995, 1e-5);
    EXPECT_FLOAT_EQ(static_cast<float>(tank(3)), 0.0f) << "the small one ends empty";
    EXPECT_NEAR(tank(1), 20.01, 1e-4) << "the destination gains the whole step";

    // The first update fills the last 0.005 kg, taking 0.0025 kg from each source; the second
    // finds no room.
    set_tanks({0, 49.995, 10, 10});
    feed.set_can_overflow(false);
    feed.update(1.0f);
    feed.update(1.0f);
    EXPECT_NEAR(tank(2), 9.9975, 1e-5) << "full: the next step moves nothing";
}

TEST_F(FuelFeedTest, OverflowMessageNamesThePumpUntilItStops)
{
    ElectricFuelFeed feed(sim, 0, power, "Aux Fuel Pump");
    EXPECT_STREQ(feed.id(), "system.engine.fuel.feed[0]");
    // No destination capacity is set, which is what makes the feed overflow on its first update.
    feed.set_tank_from(0);
    feed.set_switch(true);
    set_tanks({20, 0});
    feed.update(1.0f);
    EXPECT_EQ(message(feed),
              "The main tank is now full and it's oveflowing. Switch off the Aux Fuel Pump. Next time, "
              "do not wait for this message to be shown.")
        << "a capacity of 0 overflows at once";
    EXPECT_EQ(feed.get_message_type(), 2);
    feed.set_switch(false);
    // The message is checked after an update with the switch off, not straight after the switch
    // moves.
    feed.update(1.0f);
    EXPECT_EQ(message(feed), "");
}

TEST_F(FuelFeedTest, LightAndMinimumFuel)
{
    ElectricFuelFeed feed(sim, 0, power, "Feed");
    feed.set_tanks_from({0, 2});
    feed.set_tank_to(1, 50.0f);
    feed.set_min_fuel_for_transfer_kg(5.0f);
    feed.set_switch(true);
    // The minimum is compared with the sources together: 3 + 2 = 5 kg is not enough, while 3.5 + 2
    // = 5.5 kg below is. The 10 kg in the destination does not count.
    set_tanks({3, 10, 2});
    feed.update(1.0f);
    EXPECT_FALSE(feed.is_feeding()) << "exactly the minimum: no transfer";
    EXPECT_DOUBLE_EQ(tank(1), 10.0);
    // The light follows the transfer, not the switch, so the two ratios differ here.
    EXPECT_FLOAT_EQ(feed.get_light_ratioprovider().get_ratioprovider_value(), 0.0f);
    EXPECT_FLOAT_EQ(feed.get_switch_ratioprovider().get_ratioprovider_value(), 1.0f);

    set_tanks({3.5, 10, 2});
    feed.update(1.0f);
    EXPECT_TRUE(feed.is_running());
    EXPECT_TRUE(feed.is_light_on());
    EXPECT_FLOAT_EQ(feed.get_light_ratioprovider().get_ratioprovider_value(), 1.0f);

    feed.set_switch(false);
    feed.set_light_test(true);
    feed.update(1.0f);
    EXPECT_FLOAT_EQ(feed.get_light_ratioprovider().get_ratioprovider_value(), 1.0f) << "test with power";
    power.set_ratio(0.0f);
    feed.update(1.0f);
    EXPECT_FLOAT_EQ(feed.get_light_ratioprovider().get_ratioprovider_value(), 0.0f) << "test without power";
    EXPECT_FALSE(feed.is_light_on());

    // Power is back and the light test is still on, which would light the lamp in a running sim.
    // The 0 shows that a paused update leaves the old value.
    power.set_ratio(1.0f);
    sim.set_paused(true);
    feed.update(1.0f);
    EXPECT_FLOAT_EQ(feed.get_light_ratioprovider().get_ratioprovider_value(), 0.0f) << "paused: kept";

    ElectricFuelFeed empty(sim, 2, power, "Feed");
    empty.set_light_test(false);
    empty.set_switch(true);
    sim.set_paused(false);
    empty.update(1.0f);
    EXPECT_FALSE(empty.is_light_on()) << "no source tanks";
}

TEST_F(FuelFeedTest, FeedsCatchUpOnTheParkedTimeButNeverBackwards)
{
    ElectricFuelFeed feed(sim, 0, power, "Feed");
    feed.set_tank_from(0);
    feed.set_tank_to(1, 50.0f);
    feed.set_fuelflow_kgs(0.01f);
    feed.set_switch(true);
    DataContainer state;
    feed.save_state(state);
    EXPECT_TRUE(state.get_bool("system.engine.fuel.feed[0].switch"));

    struct Case {
        double parked_s;
        double moved_kg;
    };
    // At 0.01 kg/s, 100 s parked moves 1 kg. A clock that reads earlier than the save, as with
    // -500 s, must move nothing rather than pump fuel back.
    for (const Case& c : {Case{100.0, 1.0}, Case{0.0, 0.0}, Case{-500.0, 0.0}}) {
        set_tanks({20, 10});
        // Tanks and flow are set before load_state because the load itself makes the transfer; no
        // update follows.
        ElectricFuelFeed loaded(sim, 0, power, "Feed");
        loaded.set_tank_from(0);
        loaded.set_tank_to(1, 50.0f);
        loaded.set_fuelflow_kgs(0.01f);
        // The clock is moved only for the load and then put back, so each case counts its parked
        // time from the same save.
        const double saved = clock;
        clock += c.parked_s;
        loaded.load_state(state);
        clock = saved;
        EXPECT_TRUE(loaded.is_switch_on());
        EXPECT_NEAR(tank(1), 10.0 + c.moved_kg, 1e-4) << c.parked_s;
        EXPECT_NEAR(tank(0), 20.0 - c.moved_kg, 1e-4) << c.parked_s;

        set_tanks({20, 10});
        DirectFuelFeed direct(sim);
        EXPECT_STREQ(direct.id(), "system.engine.fuel.feed[01]");
        direct.set_tank_to(1, 50.0f);
        direct.set_fuelflow_kgs(0.01f);
        clock += c.parked_s;
        // Takes the state that the electric feed saved and must catch up by the same amount.
        direct.load_state(state);
        clock = saved;
        EXPECT_NEAR(tank(1), 10.0 + c.moved_kg, 1e-4) << "direct " << c.parked_s;
    }
}

// The limits are met in turn: room for only 0.5 of the 1 kg step, then no room, then a source with
// just 0.25 kg. These amounts are exact in binary, so they can be compared without the tolerance
// that 0.01 kg steps need.
TEST_F(FuelFeedTest, DirectFeedStopsAtTheCapacityAndTheSourceEmpties)
{
    DirectFuelFeed direct(sim);
    direct.set_tank_from(2);
    direct.set_tank_to(0, 10.0f);
    direct.set_fuelflow_kgs(1.0f);
    set_tanks({9.5, 0, 3});
    direct.update(1.0f);
    EXPECT_DOUBLE_EQ(tank(0), 10.0);
    EXPECT_DOUBLE_EQ(tank(2), 2.5);
    direct.update(1.0f);
    EXPECT_DOUBLE_EQ(tank(2), 2.5) << "full";
    set_tanks({0, 0, 0.25});
    direct.update(1.0f);
    EXPECT_DOUBLE_EQ(tank(0), 0.25);
    EXPECT_DOUBLE_EQ(tank(2), 0.0);
}
