#pragma once

#include <gtest/gtest.h>

#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "core/IActivationController.h"
#include "core/IRunnable.h"
#include "core/Log.h"
#include "helpers/Units.h"

namespace ZYR::WalkaroundTest {

// A rule or an engine the test switches by hand.
struct Switch : IActivationController, IRunnable {
    bool on = true;
    bool is_active() const override { return on; }
    bool is_running() const override { return on; }
};

inline float in_to_m(float inches)
{
    return inches / 39.37008f;
}

// A parked single-engine aircraft with engines off, on the ground and still.
class WalkaroundFixture : public ::testing::Test
{
protected:
    WalkaroundFixture()
    {
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::flightmodel_position_groundspeed, 0.0);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
    }
    void TearDown() override
    {
        Log::flush_pending();
        Log::unset_logger();
    }

    FakeSimAdapter sim;
};

} // namespace ZYR::WalkaroundTest
