// Whatever the host gives, the plug-in gives it back only finite values: each host item
// an aircraft reads in flight is made hostile in turn (not a number, infinities, 0, a
// negative and a huge value), then restored; every write meanwhile and after must be
// finite, so no part keeps a poisoned value either.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DataRefName.h"
#include "FlyingAircraft.h"
#include "aircraft/AircraftConfiguration.h"

namespace ZYR {
namespace {

struct Row {
    ProductId product;
    const char* name;
    int engines;
};

// Elements set of each item: enough for every engine, tank and wheel array.
constexpr int ELEMENTS = 16;
constexpr int SCALAR = -1;

std::string describe(DataId id)
{
    const char* name = ZYRTest::dataref_name(id);
    return name != nullptr ? name : "DataId " + std::to_string(static_cast<int>(id));
}

class HostValueSweepTest : public ::testing::TestWithParam<Row>
{};

TEST_P(HostValueSweepTest, OnlyFiniteValuesReachTheHost)
{
    auto flying = std::make_unique<ZYRTest::FlyingAircraft>(GetParam().product, GetParam().engines);
    ASSERT_NE(flying->get(), nullptr);
    for (DataId id : flying->sim.non_finite_writes()) {
        ADD_FAILURE() << describe(id) << " not finite in plain flight";
    }
    flying->sim.clear_non_finite_writes();

    const double hostile[] = {NAN, HUGE_VAL, -HUGE_VAL, 0.0, -1000.0, 1e30};
    const std::vector<DataId> read = flying->sim.read_ids();
    ASSERT_FALSE(read.empty());
    int faults = 0;
    for (DataId id : read) {
        for (double value : hostile) {
            FakeSimAdapter& sim = flying->sim;
            const bool active = sim.is_data_active(id);
            std::vector<double> kept;
            for (int index = SCALAR; index < ELEMENTS; ++index) {
                kept.push_back(sim.value(id, index));
                sim.set_value(id, index, value);
            }
            flying->run(3);
            for (int index = SCALAR; index < ELEMENTS; ++index) {
                sim.set_value(id, index, kept[static_cast<std::size_t>(index - SCALAR)]);
            }
            sim.set_active(id, active);
            flying->run(2);
            const std::vector<DataId> bad = sim.non_finite_writes();
            if (!bad.empty()) {
                std::ostringstream written;
                for (DataId item : bad) {
                    written << " " << describe(item);
                }
                ADD_FAILURE() << describe(id) << " = " << value << " wrote" << written.str();
                // A fresh aircraft, so that the next fault found is the next item's own.
                flying = std::make_unique<ZYRTest::FlyingAircraft>(GetParam().product, GetParam().engines);
                ASSERT_LT(++faults, 30) << "and more";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Aircraft, HostValueSweepTest,
    ::testing::Values(Row{CARENADO_TC210M_V3, "centurion_v3", 1}, Row{CARENADO_TC210M_V4, "centurion_v4", 1},
                      Row{CARENADO_BONANZA_F33_V3, "bonanza_f33_v3", 1}, Row{CARENADO_BONANZA_F33_V4, "bonanza_f33_v4", 1},
                      Row{CARENADO_BONANZA_V35B_V3, "bonanza_v35b_v3", 1}, Row{CARENADO_BARON_B58_V3, "baron_b58_v3", 2},
                      Row{CARENADO_BARON_B58_V4, "baron_b58_v4", 2}, Row{CARENADO_PC12, "pc12", 1},
                      Row{ASDG_SUPER_CUB, "super_cub", 1}, Row{LAMINAR_C172, "c172", 1}, Row{LAMINAR_B58, "laminar_b58", 2},
                      Row{DASTREL_SF260, "sf260", 1}, Row{THRANDA_KODIAK, "kodiak", 1},
                      Row{THRANDA_TURBO_PORTER, "turbo_porter", 1}, Row{THRANDA_BEAVER, "beaver", 1},
                      Row{JUSTFLIGHT_ARROW, "arrow", 1}, Row{JUSTFLIGHT_TURBO_ARROW, "turbo_arrow", 1},
                      Row{JUSTFLIGHT_DR400, "dr400", 1}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ZYR
