/*
 * Runs visitors over an avionics master that holds a COM and a NAV radio: one repairs, one wears
 * parts out and one publishes values. SetUp builds the master and registers both radios with it,
 * so one accept on the master is enough to repair them too. The parts read and write a simulated
 * host through sim, and the tests check the outcome there and on the parts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "../manager/ManagerFixture.h"
#include "AvionicsFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"
#include "avionics/Avionics.h"
#include "avionics/ComRadio.h"
#include "avionics/NavRadio.h"
#include "publisher/InternalDataPublisher.h"

namespace ZYR::AvionicsTest {
namespace {

const char* const mSwitch = "tavermond/zyr/system.avionics/switch";

struct Writer : ManagerTest::RecordingPublisher {
    void publish_int(const char* name, std::function<int()> getter, std::function<void(int)> setter) override
    {
        // The setter is copied into the map before it is moved on; in the other order the map
        // would store a moved-from function.
        setters[name] = setter;
        RecordingPublisher::publish_int(name, std::move(getter), std::move(setter));
    }
    std::map<std::string, std::function<void(int)>> setters;
};

class AvionicsVisitorsTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_engines(1, 0);
        master.reset(new Avionics(sim, bus));
        master->add_component(com);
        master->add_component(nav);
    }
    Ratio bus{1.0f};
    std::unique_ptr<Avionics> master;
    ComRadio com{sim, 1};
    NavRadio nav{sim, 1};
};

TEST_F(AvionicsVisitorsTest, RepairOverhaulsMasterAndComponentsWearOutLeavesThem)
{
    set_damages(true);
    CoreTest::FixedFailure failure("broken");
    failure.failing = true;
    com.add_failure(failure);
    nav.set_visible(false);
    nav.add_failure(failure);
    sim.set_value(DataId::cockpit2_switches_avionics_power_on, 1);
    master->update(0.1f);
    // Nav is hidden, so it is updated directly to put its failure in effect before the repair.
    nav.update(0.1f);
    ASSERT_TRUE(com.is_failing());
    ASSERT_TRUE(nav.is_failing());
    failure.failing = false;
    SystemsRepairVisitor repair;
    master->accept(repair);
    EXPECT_FALSE(com.is_failing());
    // Hidden, so only through the master's own overhaul.
    EXPECT_FALSE(nav.is_failing());
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_com1), 0.0);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_nav1), 0.0);
    EXPECT_EQ(com.get_status(), 1.0f);

    WearOutVisitor wear(WORNOUT_FLYING_CLUB);
    master->accept(wear);
    EXPECT_EQ(master->get_status(), 1.0f);
    EXPECT_EQ(com.get_status(), 1.0f);
}

TEST_F(AvionicsVisitorsTest, PublisherMasterSwitchIgnoresBadWrites)
{
    Writer writer;
    InternalDataPublisher publisher(writer);
    master->accept(publisher);
    // Stops the test when the switch was not published, since setters[mSwitch] would then create
    // an empty function and calling it throws.
    ASSERT_EQ(writer.ints.count(mSwitch), 1u);
    EXPECT_EQ(writer.writable.count(mSwitch), 1u);
    EXPECT_EQ(writer.ints[mSwitch](), 0);
    writer.setters[mSwitch](1);
    EXPECT_TRUE(master->is_switch_on());
    // The switch is on when these values arrive, so a value wrongly taken as off would show.
    for (int bad : {-1, 2, 1000}) {
        writer.setters[mSwitch](bad);
        EXPECT_TRUE(master->is_switch_on()) << bad;
    }
    EXPECT_EQ(writer.ints[mSwitch](), 1);
    writer.setters[mSwitch](0);
    EXPECT_FALSE(master->is_switch_on());

    Writer passive;
    InternalDataPublisher passive_publisher(passive);
    // The master is made passive before the second visit; a publisher that visits it now gets no
    // switch entry.
    master->enable_passive_mode();
    master->accept(passive_publisher);
    EXPECT_EQ(passive.ints.count(mSwitch), 0u);
}

} // namespace
} // namespace ZYR::AvionicsTest
