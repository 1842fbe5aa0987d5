/*
 * Checks how each cylinder's EGT follows its fuel flow, how it cools, and what reaches the host
 * and a publisher. The tests set the mixture in kit.data or change host values, advance time with
 * run, then read the records back from egt. In these numbers a settled EGT is a peak of 1559 deg F
 * less the size of the distance from peak, which is positive when rich and negative when lean. The
 * reading lags behind its target, so a test has to run long enough before it compares settled
 * values.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../manager/ManagerFixture.h"
#include "MixtureFixture.h"
#include "core/RatioProvider.h"
#include "engine/Egt.h"
#include "helpers/Helpers.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class EgtTest : public MixtureFixture
{};

} // namespace

TEST_F(EgtTest, RichAndPeakCylindersSettleOnTheirOffsets)
{
    // The reading starts at 0, so half way to cylinder 2's target of 1539 is 769.5, and its offset
    // has likewise reached half of -20.
    run(1, 0.05f);
    ASSERT_EQ(egt.get_egt_data().size(), 2u);
    EXPECT_EQ(egt.get_egt_data()[0].cylinder_number, 1u);
    EXPECT_EQ(egt.get_egt_data()[1].cylinder_number, 2u);
    EXPECT_NEAR(egt.get_egt_data()[1].egt_f, 1539.0f / 2, 0.5f) << "half way in half the lag";
    EXPECT_NEAR(egt.get_egt_data()[1].diff_from_peak_f, -10.0f, 0.1f);
    run(1, 0.5f);
    EXPECT_NEAR(egt.get_egt_data()[0].egt_f, 1459.0f, 0.5f) << "a long frame jumps to the target";
    EXPECT_NEAR(egt.get_egt_data()[0].diff_from_peak_f, 100.0f, 0.1f);
    EXPECT_NEAR(egt.get_egt_data()[1].egt_f, 1539.0f, 0.5f);
    EXPECT_NEAR(egt.get_egt_data()[1].diff_from_peak_f, -20.0f, 0.1f);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_egt_c, 0), 1459.0, 0.5) << "cylinder 1, in deg F";
    // The offsets are averaged with their signs, (100 - 20) / 2 = 40, and the EGTs give (1459 +
    // 1539) / 2 = 1499.
    EXPECT_NEAR(egt.get_average_diff_from_peak_f(), 40.0f, 0.1f);
    EXPECT_NEAR(egt.get_average_diff_from_peak_f_valueprovider().get_valueprovider_value(), 40.0f, 0.1f);
    EXPECT_NEAR(egt.get_average_egt_f(), 1499.0f, 0.5f);

    // The ratio scales the peak before the offset comes off: 1559 * 1.03 - 20 = 1585.8. Scaling
    // the finished EGT would give 1585.2, just outside the tolerance.
    RatioProvider tuned;
    tuned.set_ratio(1.03f);
    egt.add_egt_ratio_provider(tuned);
    run(1, 0.5f);
    EXPECT_NEAR(egt.get_egt_data()[1].egt_f, 1559.0f * 1.03f - 20.0f, 0.5f);

    egt.set_reference_cyl_number(7);
    run(1);
    EXPECT_DOUBLE_EQ(sim.value(DataId::flightmodel_engine_engn_egt_c, 0), 0.0) << "no such cylinder";
    EXPECT_FLOAT_EQ(egt.get_reference_egt_f(), 0.0f);
}

TEST_F(EgtTest, LeaningPastPeakLowersTheEgtAndAStoppedEngineCools)
{
    struct Case {
        float pph_from_ideal;
        float diff_f;
    };
    float last_egt = 0;
    // The distance passes 0 at 2 pph and goes on falling: from -30 to -60 pph it drops by 270,
    // which is 9 deg F per pph.
    for (const Case& c : {Case{20, 210}, Case{8, 100}, Case{2, 0}, Case{-30, -290}, Case{-60, -560}}) {
        kit.data = {{1, Helpers::pph_to_kgs(c.pph_from_ideal)}};
        run(3);
        EXPECT_NEAR(egt.get_egt_data()[0].diff_from_peak_f, c.diff_f, 0.5f) << c.pph_from_ideal;
        last_egt = egt.get_egt_data()[0].egt_f;
    }
    EXPECT_NEAR(last_egt, 1559.0f - 560.0f, 0.5f) << "far lean of peak";

    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
    run(3);
    // 59 deg F is the outside air at 15 deg C.
    EXPECT_NEAR(egt.get_egt_data()[0].egt_f, 59.0f, 0.01f);
    EXPECT_NEAR(egt.get_egt_data()[0].diff_from_peak_f, -560.0f, 0.5f) << "the offset keeps its value";
}

TEST_F(EgtTest, OverrideIsHandedBackOnlyWhenItWasOurs)
{
    egt.on_enable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_itt_egt), 1);
    egt.on_disable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_itt_egt), 0);
    // With the override already set by someone else, enabling and disabling must leave it at 1.
    sim.set_value(DataId::operation_override_override_itt_egt, 1);
    egt.on_enable();
    egt.on_disable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_itt_egt), 1);
}

TEST_F(EgtTest, OnlyFiniteEgtReachesTheHost)
{
    // 1e30 is finite, but a product of two such floats overflows. The passes share one egt, so a
    // NaN kept in its state would also show up in later passes.
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e30f};
    for (float value : values) {
        sim.set_value(DataId::weather_temperature_ambient_c, value);
        sim.set_value(DataId::weather_sigma, value);
        fuel_flow.set_value(value);
        run(2);
        EXPECT_TRUE(std::isfinite(sim.value(DataId::flightmodel_engine_engn_egt_c, 0))) << value;
        EXPECT_TRUE(std::isfinite(egt.get_average_diff_from_peak_f())) << value;
    }
}

// The monitor rebuilds its records when the kit changes size; the EGT keeps its own and
// follows the new ones pairwise, never the freed ones.
TEST_F(EgtTest, RebuiltMonitorRecordsAreFollowedPairwise)
{
    run(1);
    kit.data = {{1, Helpers::pph_to_kgs(8.0f)}, {2, 0.0f}, {3, Helpers::pph_to_kgs(20.0f)}};
    run(2);
    // A third data item adds no record here.
    ASSERT_EQ(egt.get_egt_data().size(), 2u);
    EXPECT_NEAR(egt.get_egt_data()[0].diff_from_peak_f, 100.0f, 0.1f);
    kit.data = {{1, Helpers::pph_to_kgs(20.0f)}};
    run(2);
    EXPECT_NEAR(egt.get_egt_data()[0].diff_from_peak_f, 210.0f, 0.1f);
    EXPECT_NEAR(egt.get_egt_data()[1].egt_f, 59.0f, 0.01f) << "no data item left: outside air";
}

TEST_F(EgtTest, PausedHostFreezesTheEgt)
{
    run(1);
    const float before = egt.get_egt_data()[0].egt_f;
    sim.set_paused(true);
    // Stopping the engine would cool the reading if time still ran.
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
    run(3);
    EXPECT_FLOAT_EQ(egt.get_egt_data()[0].egt_f, before);
}

TEST_F(EgtTest, PublishedReadings)
{
    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    egt.accept(publisher);
    run(1);
    const std::string id = std::string(InternalDataPublisher::PREFIX) + "system.engine[0].egt/";
    EXPECT_NEAR(host.floats.at(id + "reference_f")(), 1459.0f, 0.5f);
    EXPECT_NEAR(host.floats.at(id + "average_f")(), 1499.0f, 0.5f);
    EXPECT_NEAR(host.floats.at(id + "average_diff_from_peak_f")(), 40.0f, 0.1f);
    const std::vector<float> diffs = host.read_float_array(id + "cylinder_diff_from_peak_f");
    EXPECT_NEAR(diffs[0], 100.0f, 0.1f);
    EXPECT_NEAR(diffs[1], -20.0f, 0.1f);
    // There is no third cylinder, so its array element reads 0.
    EXPECT_FLOAT_EQ(diffs[2], 0.0f);
    EXPECT_NEAR(host.read_float_array(id + "cylinder_egt_f")[1], 1539.0f, 0.5f);
}
