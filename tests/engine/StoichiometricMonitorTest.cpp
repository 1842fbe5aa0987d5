/*
 * Checks how a monitor compares the fuel flow with the ideal flow, which is best power times
 * specific consumption, and turns the result into a ratio, a lambda and an offset in kg/s. The
 * monitor keeps averages for the engine and a list of records: a single one without an injector
 * kit, otherwise one for each entry's place in the kit. Inputs are set on the providers and the
 * sim, and results change with the next update(). Pause, a stopped engine, starting, missing
 * curves and non-finite input each have their own outcome, and the last test reads the results
 * through a publisher.
 */
#include <cmath>
#include <string>
#include <vector>

#include "../manager/ManagerFixture.h"
#include "BenchEngine.h"
#include "EngineFixture.h"
#include "MixtureFixture.h"
#include "core/ValueProvider.h"
#include "engine/IFuelFlowSpread.h"
#include "engine/IStoichiometricData.h"
#include "engine/PowerManager.h"
#include "engine/SfcManager.h"
#include "engine/StoichiometricMonitor.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// 100 kW of best power at 7e-8 kg/W/s: an ideal flow of 0.007 kg/s.
class StoichiometricMonitorTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        sim.set_array(DataId::flightmodel_engine_engn_running, {1, 1});
        sim.set_array(DataId::cockpit2_engine_actuators_prop_mode, {1, 1});
        sim.set_array(DataId::flightmodel_engine_engn_heat, {0, 0});
        // The same figure at 0 and at 20000, so that altitude does not move the ideal flow and the
        // expected numbers stay simple.
        sfc.set_low_altitude_sfc(0, 7e-8f, 7e-8f);
        sfc.set_high_altitude_sfc(20000, 7e-8f, 7e-8f);
        power.add_best_power_value_provider(best);
        rpm.rpm = 2400;
        // Run after the best power and the speed are set, so that the power manager has its
        // figures before a monitor first reads them.
        power.update(0.1f);
    }

    FixedRpm rpm;
    PowerManager power{sim, rpm, 0, 180};
    ValueProvider best{100000};
    SfcManager sfc{sim};
    ValueProvider flow{0.007f};
    // Members are built in the order they are declared. This one takes sfc, power and flow, so it
    // has to stay below them.
    StoichiometricMonitor monitor{sim, sfc, power, flow};
};

} // namespace

TEST_F(StoichiometricMonitorTest, RatioLambdaAndOffsetAgainstTheIdealFlow)
{
    // The ratio is flow over ideal and the offset is flow minus ideal: 0.0077 / 0.007 = 1.1 and
    // 0.0077 - 0.007 = 0.0007. Lambda is not the inverse of the ratio: at the ideal it is 0.883,
    // on the rich side of 1. Without fuel it reads 10 and not infinity.
    struct Case {
        float flow_kgs;
        float ratio;
        float lambda;
        double offset_kgs;
    } cases[] = {
        {0.0077f, 1.1f, 0.8140008f, 0.0007},    // rich: between the 1.05 and 1.18 points
        {0.007f, 1.0f, 0.8834703f, 0.0},        // at the ideal
        {0.00602f, 0.86f, 1.133787f, -0.00098}, // lean
        {0.0f, 0.0f, 10.0f, -0.007},            // no fuel
    };
    for (const Case& c : cases) {
        flow.set_value(c.flow_kgs);
        monitor.update(0.1f);
        EXPECT_NEAR(monitor.get_average_sfc_ratio(), c.ratio, 1e-4f) << c.flow_kgs;
        EXPECT_NEAR(monitor.get_average_lambda(), c.lambda, 2e-4f) << c.flow_kgs;
        EXPECT_NEAR(monitor.get_average_offset_from_sfc_kgs(), c.offset_kgs, 1e-6) << c.flow_kgs;
        // Without a kit there is one record, numbered 1, which repeats the averages.
        ASSERT_EQ(monitor.get_data().size(), 1u);
        const IStoichiometricData& record = *monitor.get_data()[0];
        EXPECT_EQ(record.get_cylinder_number(), 1u);
        EXPECT_FLOAT_EQ(record.get_sfc_ratio(), monitor.get_average_sfc_ratio());
        EXPECT_FLOAT_EQ(record.get_lambda(), monitor.get_average_lambda());
        EXPECT_NEAR(record.get_offset_from_sfc_kgs(), c.offset_kgs, 1e-6);
    }
    EXPECT_TRUE(monitor.has_valid_data());
    EXPECT_EQ(monitor.get_engine_number(), 0u);
}

TEST_F(StoichiometricMonitorTest, CarburettorHeatMovesTheOffsetTowardsRich)
{
    flow.set_value(0.0077f);
    // The reduction has no effect by itself; it counts only as far as carburettor heat is pulled,
    // which is still 0 here.
    monitor.set_carburettor_air_power_reduction(0.1f);
    monitor.update(0.1f);
    EXPECT_NEAR(monitor.get_average_offset_from_sfc_kgs(), 0.0007, 1e-6) << "no heat pulled";
    // Full heat with a reduction of 0.1 lowers the ideal used for the offset to 0.0063, so the
    // offset becomes 0.0077 - 0.0063 = 0.0014. The ratio is still taken against 0.007 and stays at
    // 1.1.
    sim.set_value(DataId::flightmodel_engine_engn_heat, 0, 1.0);
    monitor.update(0.1f);
    EXPECT_NEAR(monitor.get_average_offset_from_sfc_kgs(), 0.0007 + 0.0007, 1e-6) << "90 % of the ideal";
    EXPECT_NEAR(monitor.get_average_sfc_ratio(), 1.1f, 1e-4f) << "the ratio keeps the whole ideal";
}

TEST_F(StoichiometricMonitorTest, WithoutSfcCurvesTheIdealIsZero)
{
    // A manager without curves gives an ideal of 0. The ratio must then be 0 and not a division by
    // zero, lambda takes its no-fuel value of 10, and the whole flow of 0.007 counts as offset.
    SfcManager missing(sim);
    StoichiometricMonitor bare(sim, missing, power, flow);
    bare.update(0.1f);
    EXPECT_FLOAT_EQ(bare.get_average_sfc_ratio(), 0.0f);
    EXPECT_FLOAT_EQ(bare.get_average_lambda(), 10.0f);
    EXPECT_NEAR(bare.get_average_offset_from_sfc_kgs(), 0.007, 1e-7);
}

TEST_F(StoichiometricMonitorTest, StoppedEngineZeroesTheAveragesButRefreshesTheRecords)
{
    flow.set_value(0.0077f);
    monitor.update(0.1f);
    // Once the engine stops, averages and records part ways. Average ratio and lambda go to 0 and
    // the average offset keeps its last value, while the record is measured afresh from the zero
    // flow: ratio 0, lambda 10, offset 0 - 0.007.
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
    flow.set_value(0.0f);
    monitor.update(0.1f);
    EXPECT_FALSE(monitor.has_valid_data());
    EXPECT_FLOAT_EQ(monitor.get_average_sfc_ratio(), 0.0f);
    EXPECT_FLOAT_EQ(monitor.get_average_lambda(), 0.0f);
    EXPECT_NEAR(monitor.get_average_offset_from_sfc_kgs(), 0.0007, 1e-6) << "kept from the running frame";
    const IStoichiometricData& record = *monitor.get_data()[0];
    EXPECT_FLOAT_EQ(record.get_sfc_ratio(), 0.0f);
    EXPECT_FLOAT_EQ(record.get_lambda(), 10.0f);
    EXPECT_NEAR(record.get_offset_from_sfc_kgs(), -0.007, 1e-6);
}

TEST_F(StoichiometricMonitorTest, InjectorKitGivesEveryCylinderItsOwnMixture)
{
    FixedSpreads kit;
    kit.data = {{1, -0.0001f}, {2, 0.0f}, {3, 0.0001f}, {4, 0.0002f}};
    // Creates the single record first, so that setting the kit has to replace one record with
    // four.
    monitor.update(0.1f);
    monitor.set_ff_spreads(kit);
    monitor.update(0.1f);
    ASSERT_EQ(monitor.get_data().size(), 4u);
    for (unsigned i = 0; i < 4; ++i) {
        const IStoichiometricData& record = *monitor.get_data()[i];
        EXPECT_EQ(record.get_cylinder_number(), i + 1);
        EXPECT_NEAR(record.get_sfc_ratio(), (0.007f + kit.data[i].ff_spread_kgs) / 0.007f, 1e-4f);
        // get_lambda() takes a spread in kg/s and gives the lambda of the average flow plus that
        // spread. Cylinder 1, for example, gets 0.0069 of 0.007, a ratio of 0.986.
        EXPECT_FLOAT_EQ(record.get_lambda(), monitor.get_lambda(kit.data[i].ff_spread_kgs));
        EXPECT_NEAR(record.get_offset_from_sfc_kgs(), kit.data[i].ff_spread_kgs, 1e-6);
    }
    EXPECT_NEAR(monitor.get_average_sfc_ratio(), 1.0f, 1e-4f) << "the engine as a whole";

    // While paused nothing is measured, but a kit of another size is followed at once.
    sim.set_paused(true);
    flow.set_value(0.0077f);
    monitor.update(0.1f);
    EXPECT_NEAR(monitor.get_average_sfc_ratio(), 1.0f, 1e-4f);
    EXPECT_NEAR(monitor.get_data()[3]->get_offset_from_sfc_kgs(), 0.0002, 1e-6);
    // The monitor reads the kit object anew at each update, so changing its data is enough and
    // set_ff_spreads() is not called again. The kit must therefore live as long as updates go on.
    kit.data = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0.0003f}};
    monitor.update(0.1f);
    ASSERT_EQ(monitor.get_data().size(), 6u);
    EXPECT_EQ(monitor.get_data()[5]->get_cylinder_number(), 6u);
    EXPECT_DOUBLE_EQ(monitor.get_data()[5]->get_offset_from_sfc_kgs(), 0.0) << "new and not measured yet";
    sim.set_paused(false);
    monitor.update(0.1f);
    // After the pause the flow of 0.0077 counts at last: 0.0007 for the engine plus the cylinder's
    // own 0.0003.
    EXPECT_NEAR(monitor.get_data()[5]->get_offset_from_sfc_kgs(), 0.0007 + 0.0003, 1e-6);

    kit.data.clear();
    monitor.update(0.1f);
    EXPECT_TRUE(monitor.get_data().empty()) << "a kit without cylinders has no records";
    // The averages do not depend on the records: 0.0077 / 0.007 is still measured with the list
    // empty.
    EXPECT_NEAR(monitor.get_average_sfc_ratio(), 1.1f, 1e-4f);
}

TEST_F(StoichiometricMonitorTest, KitRecordsFollowTheirCylinderInAnyOrder)
{
    // The flow stays at the ideal in this test, so a record's offset equals its cylinder's spread.
    FixedSpreads kit;
    kit.data = {{1, -0.0001f}, {2, 0.0f}, {3, 0.0001f}};
    monitor.set_ff_spreads(kit);
    monitor.update(0.1f);
    struct Case {
        std::vector<FuelFlowSpreadData> spreads;
        double offsets[3]; // of the records of cylinders 1, 2 and 3
    };
    const Case cases[] = {
        {{{1, -0.0001f}, {2, 0.0f}, {3, 0.0001f}}, {-0.0001, 0.0, 0.0001}},
        {{{3, 0.0002f}, {1, -0.0002f}, {2, 0.0001f}}, {-0.0002, 0.0001, 0.0002}},
        // A number twice: its record ends with the last; a cylinder left out keeps its own.
        {{{1, 0.0001f}, {1, 0.0003f}, {2, 0.0f}}, {0.0003, 0.0, 0.0002}},
    };
    // The rows share one monitor and must run in this order: in the last row cylinder 3 is
    // missing, and its 0.0002 comes from the row before.
    for (const Case& c : cases) {
        kit.data = c.spreads;
        monitor.update(0.1f);
        // The size follows the number of entries, not of different cylinders, so the last row with
        // 1, 1 and 2 still has three records.
        ASSERT_EQ(monitor.get_data().size(), 3u);
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_EQ(monitor.get_data()[i]->get_cylinder_number(), i + 1);
            EXPECT_NEAR(monitor.get_data()[i]->get_offset_from_sfc_kgs(), c.offsets[i], 1e-6) << "cylinder " << i + 1;
        }
    }
}

TEST_F(StoichiometricMonitorTest, HostGarbageNeverBecomesNaN)
{
    const float garbage[] = {NAN, INFINITY, -INFINITY};
    for (float value : garbage) {
        // Flow, elevation and carburettor heat turn bad together. The checks ask for finite
        // averages and fix no particular value.
        flow.set_value(value);
        sim.set_value(DataId::flightmodel_position_elevation, value);
        sim.set_value(DataId::flightmodel_engine_engn_heat, 0, value);
        monitor.set_carburettor_air_power_reduction(0.1f);
        monitor.update(0.1f);
        EXPECT_TRUE(std::isfinite(monitor.get_average_lambda())) << value;
        EXPECT_TRUE(std::isfinite(monitor.get_average_sfc_ratio())) << value;
        EXPECT_TRUE(std::isfinite(monitor.get_average_offset_from_sfc_kgs())) << value;
    }
}

// While the start logic still holds a minimum combustion ratio, the mixture is not judged.
TEST_F(BenchFixture, StoichiometricMonitorHoldsOneWhileStarting)
{
    BenchEngine engine(sim, false);
    engine.enable();
    engine.run(3.0f);
    engine.pump.set_switch(true);
    engine.run(1.0f);
    engine.pump.set_switch(false);
    // Stops the test if priming left no minimum ratio, since the checks below would then not be
    // about starting.
    ASSERT_GT(engine.start.get_min_allowed_ratio(), 0.0f) << "primed inside the window";

    SfcManager sfc(sim);
    sfc.set_low_altitude_sfc(0, 7e-8f, 7e-8f);
    sfc.set_high_altitude_sfc(20000, 7e-8f, 7e-8f);
    ValueProvider flow(0.02f);
    StoichiometricMonitor monitor(sim, sfc, engine.power, flow);
    monitor.set_starting_behavor(engine.start);
    // The engine has to count as running, because a stopped one gets averages of 0 before starting
    // can matter.
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    monitor.update(0.1f);
    EXPECT_FLOAT_EQ(monitor.get_average_lambda(), 1.0f);
    EXPECT_FLOAT_EQ(monitor.get_average_sfc_ratio(), 1.0f);
}

TEST_F(StoichiometricMonitorTest, PublishedAveragesAndCylinderArrays)
{
    FixedSpreads kit;
    kit.data = {{1, -0.0001f}, {2, 0.0002f}};
    monitor.set_ff_spreads(kit);
    flow.set_value(0.0077f);
    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    // Published before the first update. The names stay bound to the monitor, so the later reads
    // show new values without publishing again.
    monitor.accept(publisher);
    const std::string id = std::string(InternalDataPublisher::PREFIX) + "system.engine[0].stoichiometric/";
    EXPECT_EQ(host.read_float_array(id + "cylinder_lambda"), std::vector<float>(16, 0.0f)) << "no record yet";
    monitor.update(0.1f);
    EXPECT_NEAR(host.floats.at(id + "sfc_ratio")(), 1.1f, 1e-4f);
    EXPECT_NEAR(host.floats.at(id + "lambda")(), 0.8140008f, 2e-4f);
    EXPECT_NEAR(host.floats.at(id + "offset_kgs")(), 0.0007f, 1e-6f);
    // The arrays have a fixed length of 16, and places without a cylinder read 0. Here 0.0077 -
    // 0.0001 - 0.007 = 0.0006 and 0.0077 + 0.0002 - 0.007 = 0.0009.
    const std::vector<float> offsets = host.read_float_array(id + "cylinder_offset_kgs");
    ASSERT_EQ(offsets.size(), 16u);
    EXPECT_NEAR(offsets[0], 0.0006f, 1e-6f);
    EXPECT_NEAR(offsets[1], 0.0009f, 1e-6f);
    EXPECT_FLOAT_EQ(offsets[2], 0.0f);
    EXPECT_NEAR(host.read_float_array(id + "cylinder_sfc_ratio")[1], 0.0079f / 0.007f, 1e-4f);
    EXPECT_FALSE(host.writable.count(id + "lambda"));
}
