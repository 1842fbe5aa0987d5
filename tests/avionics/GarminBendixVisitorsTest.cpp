/*
 * Runs repair, wear and publishing visitors over a transponder and an autopilot, then checks that
 * both panels also work without a graphics adapter. The fixture hands the two panels to a master
 * avionics object, so one accept or update on the master reaches both. Repair and wear are read
 * back from the panels and from the simulator's failure values. For publishing, a recording host
 * keeps getters, setters and array sizes under their published names, and the test calls them as
 * an outside client would.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "../manager/ManagerFixture.h"
#include "GlyphFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"
#include "avionics/Avionics.h"
#include "avionics/GTX330Transponder.h"
#include "avionics/KFC225Autopilot.h"
#include "publisher/InternalDataPublisher.h"

namespace ZYR::AvionicsTest {
namespace {

struct Writer : ManagerTest::RecordingPublisher {
    void publish_int(const char* name, std::function<int()> getter, std::function<void(int)> setter) override
    {
        // Copied before the base call, because the move below gives the parameter away. An empty
        // setter is stored too, so a key in this map does not prove that the item can be written.
        setters[name] = setter;
        RecordingPublisher::publish_int(name, std::move(getter), std::move(setter));
    }
    void publish_float_array(const char* name, int size, std::function<void(IDataPublisherArray<float>&)> reader,
                             std::function<void(IDataPublisherArray<float>&)> writer) override
    {
        sizes[name] = size;
        RecordingPublisher::publish_float_array(name, size, std::move(reader), std::move(writer));
    }
    std::map<std::string, std::function<void(int)>> setters;
    std::map<std::string, int> sizes;
};

class GarminBendixVisitorsTest : public GlyphFixture
{
protected:
    void SetUp() override
    {
        GlyphFixture::SetUp();
        set_engines(1, 0);
        sim.set_value(DataId::cockpit2_switches_avionics_power_on, 1);
        sim.set_value(DataId::cockpit_electrical_battery_on, 1);
        master.reset(new Avionics(sim, bus));
        xpdr.reset(new GTX330Transponder(sim, bus, 0, 300, 600, 200));
        otto.reset(new KFC225Autopilot(sim, bus, 0, 600, 600, 130));
        master->add_component(*xpdr);
        master->add_component(*otto);
    }
    void TearDown() override
    {
        // The master goes first because it was given the panels by reference and does not own
        // them. The base fixture goes last, after everything built on its simulator.
        master.reset();
        xpdr.reset();
        otto.reset();
        GlyphFixture::TearDown();
    }
    Ratio bus{1.0f};
    std::unique_ptr<Avionics> master;
    std::unique_ptr<GTX330Transponder> xpdr;
    std::unique_ptr<KFC225Autopilot> otto;
};

TEST_F(GarminBendixVisitorsTest, RepairOverhaulsBothPanelsAndWearOutLeavesThem)
{
    set_damages(true);
    // Both panels get the same failure object, so its one flag switches both.
    CoreTest::FixedFailure failure("broken");
    failure.failing = true;
    xpdr->add_failure(failure);
    otto->add_failure(failure);
    master->update(0.1f);
    ASSERT_EQ(sim.value(DataId::operation_failures_rel_xpndr), 6.0);
    ASSERT_EQ(sim.value(DataId::operation_failures_rel_otto), 6.0);
    // The cause is cleared before the repair. No update runs between the visit and the checks, so
    // the visit itself has to write the two zeros.
    failure.failing = false;
    SystemsRepairVisitor repair;
    master->accept(repair);
    EXPECT_FALSE(xpdr->is_failing());
    EXPECT_FALSE(otto->is_failing());
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_xpndr), 0.0);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_otto), 0.0);

    WearOutVisitor wear(WORNOUT_FLYING_CLUB);
    master->accept(wear);
    EXPECT_EQ(xpdr->get_status(), 1.0f);
    EXPECT_EQ(otto->get_status(), 1.0f);
}

TEST_F(GarminBendixVisitorsTest, PublisherNamesOfBothPanels)
{
    Writer writer;
    InternalDataPublisher publisher(writer);
    master->accept(publisher);
    const std::string kfc = "tavermond/zyr/avionics/bendixking/kfc225/";
    for (const char* button :
         {"ap", "yd", "fd", "hdg", "nav", "apr", "rev", "alt", "vs", "arm", "vsi_up", "vsi_down"}) {
        EXPECT_EQ(writer.floats.count(kfc + button + "_press_ratio"), 1u) << button;
        EXPECT_EQ(writer.writable.count(kfc + button + "_press_ratio"), 0u) << button;
    }
    const std::string large = "tavermond/zyr/bendixking/kfc225/large_knob";
    // Indexing the map with an unknown name would add an empty function, and calling that throws,
    // so both asserts come before the first call.
    ASSERT_EQ(writer.setters.count(large), 1u);
    ASSERT_TRUE(writer.setters[large]);
    sim.set_value(DataId::cockpit_autopilot_altitude, 2000);
    // Writing 1 takes the altitude from 2000 to 3000 with no update in between, so the setter
    // itself must move it.
    writer.setters[large](1);
    EXPECT_EQ(writer.ints[large](), 1);
    EXPECT_EQ(sim.value(DataId::cockpit_autopilot_altitude), 3000.0);
    EXPECT_EQ(writer.writable.count("tavermond/zyr/bendixking/kfc225/small_knob"), 1u);

    const std::string gtx = "tavermond/zyr/avionics/garmin/gtx330/";
    ASSERT_EQ(writer.floats.count(gtx + "brightness_ratio"), 1u);
    EXPECT_EQ(writer.floats[gtx + "brightness_ratio"](), 0.0f);
    // Indexing gives 0 for a name that was never published, so expecting 1 also catches a missing
    // array.
    EXPECT_EQ(writer.sizes[gtx + "spill_ratio"], 1);
    EXPECT_EQ(writer.writable.count(gtx + "brightness_ratio"), 0u);
}

TEST_F(GarminBendixVisitorsTest, WithoutDrawingThePanelsStillWork)
{
    // The adapter is removed before these two panels are built, so that their constructors run
    // without one too. The fixture's own panels were built earlier and take no part here.
    sim.set_graphics_adapter(nullptr);
    GTX330Transponder transponder(sim, bus, 0, 300, 600, 200);
    KFC225Autopilot autopilot(sim, bus, 0, 600, 600, 130);
    // Sixty steps of 0.1 s give the panels 6 s to start up before their state is checked.
    for (int i = 0; i < 60; ++i) {
        transponder.update(0.1f);
        autopilot.update(0.1f);
    }
    transponder.draw();
    autopilot.draw();
    EXPECT_TRUE(transponder.is_display_on());
    EXPECT_TRUE(autopilot.is_powered());
    EXPECT_NE(logger.lines().find("digital_go_olive.png"), std::string::npos);
}

} // namespace
} // namespace ZYR::AvionicsTest
