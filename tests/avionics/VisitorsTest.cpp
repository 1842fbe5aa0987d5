/*
 * Runs the repair, wear-out and publishing visitors over one small set of electrical parts and
 * checks what each leaves behind. The parts form a chain, battery to breaker to lamp and pulse
 * lights, and a visitor reaches them through one accept call on their owner. Repair and wear-out
 * change the parts directly. The publisher instead hands getters and setters to a recording host,
 * and the tests call these later to show that they act on the live parts.
 */
#include <gtest/gtest.h>

#include "../manager/ManagerFixture.h"
#include "AvionicsFixture.h"
#include "avionics/Battery.h"
#include "avionics/CircuitBreaker.h"
#include "avionics/Lamp.h"
#include "avionics/Phosphorus.h"
#include "avionics/PulseLights.h"
#include "core/ISystemVisitable.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"
#include "publisher/InternalDataPublisher.h"

namespace ZYR::AvionicsTest {
namespace {

// One part of each electrical kind, visited in order.
struct Aircraft : ISystemVisitable {
    explicit Aircraft(ISimAdapter& sim)
        : battery(sim, 0, 100.0f)
        , breaker(sim, battery, "starter")
        , lamp(sim, breaker, 4, "Gear")
        , phosphorus(sim, 1)
        , pulse(sim, breaker)
    {
    }
    void accept(ISystemVisitor& visitor) override
    {
        battery.accept(visitor);
        breaker.accept(visitor);
        lamp.accept(visitor);
        phosphorus.accept(visitor);
        pulse.accept(visitor);
    }
    // Members are built in this order whatever the constructor's list says. The breaker takes the
    // battery, and the lamp and pulse lights take the breaker, so a supplier must stay above the
    // parts it feeds.
    Battery battery;
    CircuitBreaker breaker;
    Lamp lamp;
    Phosphorus phosphorus;
    PulseLights pulse;
};

class VisitorsTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        // The base setup goes first, so that the engine state and charge below are written on top
        // of it. The parts already exist by then, since fixture members are built before SetUp
        // runs.
        AvionicsFixture::SetUp();
        set_engines(1, 0);
        // A low charge at index 0, the index the battery was built with, gives the repair test
        // something to restore.
        sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 20.0);
    }
    Aircraft aircraft{sim};
    ManagerTest::RecordingPublisher host;
};

TEST_F(VisitorsTest, RepairRechargesAndPushesBreakersIn)
{
    // Three parts are put out of order in different ways first, so the expectations below can't
    // pass on fresh defaults alone.
    aircraft.breaker.set_switch(false);
    aircraft.lamp.set_status(0.01f);
    aircraft.phosphorus.set_status(0.5f);
    SystemsRepairVisitor repair;
    aircraft.accept(repair);
    EXPECT_FLOAT_EQ(aircraft.battery.get_charge_ratio(), 1.0f);
    EXPECT_TRUE(aircraft.breaker.is_switch_on());
    EXPECT_EQ(aircraft.lamp.get_status(), 1.0f);
    EXPECT_EQ(aircraft.phosphorus.get_status(), 1.0f);
    EXPECT_FALSE(aircraft.pulse.is_mounted());
}

TEST_F(VisitorsTest, WearOutWearsTheBattery)
{
    // Battery and breaker get the same 1000 hours, so the different results below come from how
    // the visitor treats each kind: the battery wears, the breaker keeps status 1.
    aircraft.battery.set_maximum_tbo_h(1000.0);
    aircraft.breaker.set_maximum_tbo_h(1000.0);
    WearOutVisitor wear(WORNOUT_FLYING_CLUB);
    aircraft.accept(wear);
    EXPECT_FLOAT_EQ(aircraft.battery.get_status(), wear.get_worn_status());
    // The used share is taken off the maximum: a share of 0.3 would leave 700 of the 1000 hours.
    EXPECT_NEAR(aircraft.battery.get_tbo_h(), 1000.0 * (1.0 - wear.get_used_share()), 1e-3);
    EXPECT_EQ(aircraft.breaker.get_status(), 1.0f);
    // A lamp by its own table: at this level 0.02 or 0.1 to 0.4.
    const float lamp = aircraft.lamp.get_status();
    EXPECT_TRUE(lamp == 0.02f || (lamp >= 0.1f - 1e-6f && lamp <= 0.4f + 1e-6f)) << lamp;
    // The second visitor brings the worn lamp back to 1, so wearing out sets a status outright and
    // can also raise it.
    WearOutVisitor none(WORNOUT_BRAND_NEW);
    aircraft.accept(none);
    EXPECT_EQ(aircraft.lamp.get_status(), 1.0f);
}

TEST_F(VisitorsTest, PublisherNamesEachItemAfterTheStateId)
{
    InternalDataPublisher publisher(host);
    aircraft.accept(publisher);
    const std::string battery = "tavermond/zyr/system.electrical.battery[0]/switch";
    const std::string in = "tavermond/zyr/system.electrical.cb.starter/in";
    const std::string load = "tavermond/zyr/system.electrical.cb.starter/load";
    // These must stop the test on failure: indexing a missing name further down would yield an
    // empty function, and calling that throws.
    ASSERT_EQ(host.ints.count(battery), 1u);
    ASSERT_EQ(host.ints.count(in), 1u);
    ASSERT_EQ(host.floats.count(load), 1u);
    EXPECT_EQ(host.writable.count(battery), 1u);
    EXPECT_EQ(host.writable.count(in), 1u);
    EXPECT_EQ(host.writable.count(load), 0u);
    // The published number runs against the boolean: 1 before set_switch(true), 0 after it. The
    // same getter gives both, so it reads the battery at call time.
    EXPECT_EQ(host.ints[battery](), 1);
    aircraft.battery.set_switch(true);
    EXPECT_EQ(host.ints[battery](), 0);
    EXPECT_FLOAT_EQ(host.floats[load](), aircraft.battery.get_ratioprovider_value());
    for (const char* name :
         {"tavermond/zyr/systems.lamp[4]/light", "tavermond/zyr/systems.lamp[4]/glow",
          "tavermond/zyr/phosphorus[1]/glow", "tavermond/zyr/systems.PulseLights/light1_spill",
          "tavermond/zyr/systems.PulseLights/light2_spill", "tavermond/zyr/systems.PulseLights/light1_animation",
          "tavermond/zyr/systems.PulseLights/light2_brightness"}) {
        EXPECT_EQ(host.floats.count(name), 1u) << name;
        EXPECT_EQ(host.writable.count(name), 0u) << name;
    }
    EXPECT_EQ(host.writable.count("tavermond/zyr/systems.lamp[4]/tap"), 1u);
    EXPECT_EQ(host.ints["tavermond/zyr/systems.lamp[4]/tap"](), 0);
    aircraft.lamp.set_tap(true);
    EXPECT_EQ(host.ints["tavermond/zyr/systems.lamp[4]/tap"](), 1);
}

TEST_F(VisitorsTest, PeerWritesOutOfRangeAreIgnored)
{
    struct Writer : ManagerTest::RecordingPublisher {
        void publish_int(const char* name, std::function<int()> getter, std::function<void(int)> setter) override
        {
            // The setter is copied before the next line moves it into the base class; in the other
            // order an emptied function could be stored here.
            setters[name] = setter;
            RecordingPublisher::publish_int(name, std::move(getter), std::move(setter));
        }
        std::map<std::string, std::function<void(int)>> setters;
    } writer;
    InternalDataPublisher publisher(writer);
    aircraft.accept(publisher);
    // References into a std::map survive later insertions, so looking up the second setter leaves
    // this one valid.
    auto& battery = writer.setters["tavermond/zyr/system.electrical.battery[0]/switch"];
    auto& in = writer.setters["tavermond/zyr/system.electrical.cb.starter/in"];
    battery(2);
    EXPECT_EQ(aircraft.battery.get_tristate_switch(), 2);
    for (int bad : {-1, 3, 1000}) {
        battery(bad);
        EXPECT_EQ(aircraft.battery.get_tristate_switch(), 2) << bad;
        // The breaker is tried with 2, 3 and 1000. The 2 replaces -1 because it is a valid battery
        // position but must not move the breaker.
        in(bad == -1 ? 2 : bad);
        EXPECT_TRUE(aircraft.breaker.is_switch_on()) << bad;
    }
    // An accepted value at the end shows that the setter is connected, so the ignored writes above
    // were really refused.
    in(0);
    EXPECT_FALSE(aircraft.breaker.is_switch_on());
}

} // namespace
} // namespace ZYR::AvionicsTest
