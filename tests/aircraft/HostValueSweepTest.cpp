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
#include "FakeFlight.h"
#include "LogCapture.h"
#include "aircraft/AircraftConfiguration.h"

namespace ZYR {
namespace {

// Elements set of each item: enough for every engine, tank and wheel array.
constexpr int ELEMENTS = 16;
constexpr int SCALAR = -1;

std::string describe(DataId id)
{
    const char* name = ZYRTest::dataref_name(id);
    return name != nullptr ? name : "DataId " + std::to_string(static_cast<int>(id));
}

using ZYRTest::FakeFlight;

class HostValueSweepTest : public ::testing::TestWithParam<FakeFlight::Aircraft>
{};

// Built and flown a little in cruise, the autostart run.
std::unique_ptr<FakeFlight> cruising(const FakeFlight::Aircraft& aircraft)
{
    auto flight = std::make_unique<FakeFlight>(aircraft);
    flight->frames(10, 0.05f);
    flight->aircraft().autostart();
    flight->frames(100, 0.05f);
    return flight;
}

TEST_P(HostValueSweepTest, OnlyFiniteValuesReachTheHost)
{
    ZYRTest::LogCapture log;
    auto flying = cruising(GetParam());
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
            flying->frames(3, 0.05f);
            for (int index = SCALAR; index < ELEMENTS; ++index) {
                sim.set_value(id, index, kept[static_cast<std::size_t>(index - SCALAR)]);
            }
            sim.set_active(id, active);
            flying->frames(2, 0.05f);
            const std::vector<DataId> bad = sim.non_finite_writes();
            if (!bad.empty()) {
                std::ostringstream written;
                for (DataId item : bad) {
                    written << " " << describe(item);
                }
                ADD_FAILURE() << describe(id) << " = " << value << " wrote" << written.str();
                // A fresh aircraft, so that the next fault found is the next item's own.
                flying.reset();
                flying = cruising(GetParam());
                ASSERT_LT(++faults, 30) << "and more";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fleet, HostValueSweepTest, ::testing::ValuesIn(FakeFlight::fleet()),
                         [](const ::testing::TestParamInfo<FakeFlight::Aircraft>& info) {
                             return FakeFlight::test_name(info.param);
                         });

} // namespace
} // namespace ZYR
