#include <gtest/gtest.h>

#include "FakeSimAdapter.h"
#include "engine/AnyEngineRunningTimeUpdater.h"

using namespace ZYR;

namespace {

TEST(AnyEngineRunningTimeTest, CountsWhileAnyEngineRunsAndRereadsAnEngineCountOfZero)
{
    FakeSimAdapter sim;
    AnyEngineRunningTimeUpdater running(sim);
    sim.set_value(DataId::flightmodel_engine_engn_running, 1, 1.0);

    // The host reports no engines at first: nothing counts, and the count is asked again.
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 0);
    EXPECT_EQ(running.get_value_diff(0.5f), 0.0);
    sim.set_value(DataId::aircraft_engine_acf_num_engines, -1);
    EXPECT_EQ(running.get_value_diff(0.5f), 0.0);

    // A twin with only its second engine running.
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 2);
    EXPECT_EQ(running.get_value_diff(0.5f), 0.5);
    sim.set_paused(true);
    EXPECT_EQ(running.get_value_diff(0.5f), 0.0);
    sim.set_paused(false);
    sim.set_value(DataId::flightmodel_engine_engn_running, 1, 0.0);
    EXPECT_EQ(running.get_value_diff(0.5f), 0.0);

    // Once known, the count is kept.
    sim.set_value(DataId::flightmodel_engine_engn_running, 1, 1.0);
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 0);
    EXPECT_EQ(running.get_value_diff(0.25f), 0.25);
}

} // namespace
