/*
 * Checks that fuel pumps, hand-operated parts and an electric feed publish their values through
 * InternalDataPublisher, and that writes from outside reach them. A part accepts the publisher as
 * a visitor, which registers getters and setters with a recording host; the tests then call these
 * by name. They act on the live part, so they may be called only while it exists.
 */
#include <string>

#include "../engine/EngineFixture.h"
#include "../manager/ManagerFixture.h"
#include "core/RatioProvider.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"
#include "fuel_oil_prop/ElectricFuelFeed.h"
#include "fuel_oil_prop/HandPrimer.h"
#include "fuel_oil_prop/WobblePump.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class FuelPartsPublisherTest : public EngineFixture
{
protected:
    // Builds the full name under which the host records an item: the prefix, then the part's id, a
    // slash and the value's name.
    std::string item(const char* name) const { return std::string(InternalDataPublisher::PREFIX) + name; }
    FixedMixture mixture;
    RatioProvider power;
    FixedRpm rpm;
    ManagerTest::RecordingPublisher host;
};

} // namespace

TEST_F(FuelPartsPublisherTest, PumpVariantsPublishThePumpItemsAndTheirSwitches)
{
    DualPumpFuelPump dual(0, mixture, power, sim);
    DualSpeedFuelPump speed(1, mixture, power, sim);
    InternalDataPublisher publisher(host);
    dual.accept(publisher);
    speed.accept(publisher);
    for (const char* name : {"system.engine[0].fuelpump/switch", "system.engine[0].fuelpump/on",
                             "system.engine[0].fuelpump/switch_position", "system.engine[0].fuelpump/main_on",
                             "system.engine[0].fuelpump/aux_on", "system.engine[0].fuelpump/aux_reset_press",
                             "system.engine[1].fuelpump/switch", "system.engine[1].fuelpump/high_switch",
                             "system.engine[1].fuelpump/high_on"}) {
        EXPECT_EQ(host.ints.count(item(name)), 1u) << name;
    }
    EXPECT_EQ(host.floats.count(item("system.engine[1].fuelpump/rpm_ratio")), 1u);

    // Positions go from 0 to 2. The setter leaves the 2 in place on a write of 3 or -1, whereas
    // loading a saved -3 gives 0.
    auto& position = host.int_setters.at(item("system.engine[0].fuelpump/switch_position"));
    position(2);
    EXPECT_EQ(dual.get_switch_position(), 2u);
    position(3);
    position(-1);
    EXPECT_EQ(dual.get_switch_position(), 2u) << "out of range: ignored";
    // Writing the high switch turns the basic switch on as well, since high speed is a state of a
    // pump that is switched on.
    host.int_setters.at(item("system.engine[1].fuelpump/high_switch"))(1);
    EXPECT_TRUE(speed.is_high_switch_on());
    EXPECT_EQ(host.ints.at(item("system.engine[1].fuelpump/switch"))(), 1);
}

TEST_F(FuelPartsPublisherTest, HandPartsAndFeedsPublishTheirHandlesAndLight)
{
    RatioProvider fuel;
    HandPrimer primer(sim, fuel, 0, 0.0f, 0.0f, 0.0f);
    WobblePump wobble(sim, rpm, fuel, 0, 0.0f, 0.0f, 0.0f);
    power.set_ratio(1.0f);
    // The 2 is the feed's own number; its item names carry no engine index.
    ElectricFuelFeed feed(sim, 2, power, "Feed");
    InternalDataPublisher publisher(host);
    primer.accept(publisher);
    wobble.accept(publisher);
    feed.accept(publisher);

    host.float_setters.at(item("system.engine[0].handprimer/handle_ratio"))(0.75f);
    primer.update(0.1f);
    EXPECT_FLOAT_EQ(host.floats.at(item("system.engine[0].handprimer/handle_ratio"))(), 0.75f);
    EXPECT_EQ(host.floats.count(item("system.engine[0].handprimer/fill_ratio")), 1u);
    // After one update of 0.1 s a full handle has given 1.3 psi of boost.
    host.float_setters.at(item("system.engine[0].wobblepump/handle_ratio"))(1.0f);
    wobble.update(0.1f);
    EXPECT_FLOAT_EQ(host.floats.at(item("system.engine[0].wobblepump/boost_psi"))(), 1.3f);
    host.float_setters.at(item("system.engine[0].wobblepump/handle_ratio"))(1.5f);
    EXPECT_FLOAT_EQ(wobble.get_handle_ratio(), 1.0f) << "out of range: ignored";

    // The light shows the test after an update, while the switch written below takes effect at
    // once.
    host.int_setters.at(item("system.engine.fuel.feed[2]/light_test"))(1);
    feed.update(0.1f);
    EXPECT_FLOAT_EQ(host.floats.at(item("system.engine.fuel.feed[2]/light"))(), 1.0f);
    host.int_setters.at(item("system.engine.fuel.feed[2]/switch"))(1);
    EXPECT_TRUE(feed.is_switch_on());
}
