/*
 * Sets up a mixture chain for the engine tests: fixed rpm and best power feed the power manager,
 * the monitor compares fuel flow with the ideal for that power, and the EGT is built on the
 * monitor. SetUp computes the ideal flow, so a test can set fuel_flow relative to it before
 * calling run.
 */
#pragma once

#include <vector>

#include "EngineFixture.h"
#include "core/ValueProvider.h"
#include "engine/Egt.h"
#include "engine/IFuelFlowSpread.h"
#include "engine/PowerManager.h"
#include "engine/SfcManager.h"
#include "engine/StoichiometricMonitor.h"
#include "helpers/Helpers.h"

namespace ZYR::EngineTest {

struct FixedSpreads : IFuelFlowSpread {
    const std::vector<FuelFlowSpreadData>& get_ff_spread_data() const override { return data; }
    std::vector<FuelFlowSpreadData> data;
};

// An engine at 0.75 of its best power in 59 deg F sea-level air; cylinder 1 runs
// 8 pph rich of the ideal flow, cylinder 2 just at it.
class MixtureFixture : public EngineFixture
{
protected:
    MixtureFixture()
        : sfc(sim)
        , power(sim, rpm, 0, 180)
        , monitor(sim, sfc, power, fuel_flow)
        , egt(sim, monitor, power)
    {
    }
    void SetUp() override
    {
        EngineFixture::SetUp();
        sim.set_value(DataId::weather_sigma, 1.0);
        // Equal figures at 0 and 20000, so the ideal flow per watt does not change with altitude.
        sfc.set_low_altitude_sfc(0, 7e-8f, 7e-8f);
        sfc.set_high_altitude_sfc(20000, 7e-8f, 7e-8f);
        rpm.rpm = 2400;
        best_w.set_value(0.75f * 180.0f * 745.7f);
        power.add_best_power_value_provider(best_w);
        // Must precede the line below, which reads the current best power from it.
        power.update(0.1f);
        // Watts times kg per joule give kg/s: 135 hp * 745.7 * 7e-8 is about 0.00705.
        ideal = power.get_current_best_power_hp() * 745.7f * 7e-8f;
        fuel_flow.set_value(ideal * 0.99999f);
        kit.data = {{1, Helpers::pph_to_kgs(8.0f)}, {2, 0.0f}};
        monitor.set_ff_spreads(kit);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    }
    void set_prop_rpm(float rpm)
    {
        // Converts to rad/s: 2400 rpm is about 251.3. This is the host's propeller speed, separate
        // from rpm.rpm.
        sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0, rpm * 3.14159265358979 / 30.0);
    }
    void run(int frames, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i) {
            // The monitor goes first so that the EGT works from this frame's mixture.
            monitor.update(dt);
            egt.update(dt);
        }
    }
    // The sources stand before the managers because the constructor hands them over in this order.
    FixedRpm rpm;
    ValueProvider best_w;
    ValueProvider fuel_flow;
    FixedSpreads kit;
    SfcManager sfc;
    PowerManager power;
    StoichiometricMonitor monitor;
    Egt egt;
    float ideal = 0;
};

} // namespace ZYR::EngineTest
