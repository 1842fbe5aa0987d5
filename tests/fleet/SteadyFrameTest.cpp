// Every aircraft's frame in cruise, with its panels and windows drawn, once it has settled:
// a frame the pilot never feels allocates nothing.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "FakeFlight.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"

namespace ZYRTest {
namespace {

class SteadyFrameTest : public ::testing::TestWithParam<FakeFlight::Aircraft>
{
protected:
    SteadyFrameTest() { ZYR::GeneralSettings::destroy_instance(); }
    ~SteadyFrameTest() override
    {
        ZYR::Log::flush_pending();
        ZYR::GeneralSettings::destroy_instance();
    }
};

TEST_P(SteadyFrameTest, AllocatesNothingInCruiseOnceSettled)
{
    FakeFlight flight(GetParam());
    const float dt = 1.0f / 30.0f;
    // Sounds made, tips shown and lags settled in the first half minute.
    flight.frames(900, dt);
    flight.graphics.counts = {};
    long allocations = 0;
    {
        AllocationCounter counter;
        flight.frames(900, dt);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0) << "over 900 frames; ZYR_TRACE_ALLOCATIONS=1 prints where";
    // The panels did draw: a fleet of unpowered displays would allocate nothing too.
    if (flight.graphics.gauge_callbacks() > 0) {
        EXPECT_GT(flight.graphics.counts.glyphs + flight.graphics.counts.shapes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Fleet, SteadyFrameTest, ::testing::ValuesIn(FakeFlight::fleet()),
                         [](const ::testing::TestParamInfo<FakeFlight::Aircraft>& info) {
                             return FakeFlight::test_name(info.param);
                         });

} // namespace
} // namespace ZYRTest
