/*
 * Checks the extra fuel that cranking, the electric pump and manifold pressure add to the engine's
 * flow. Each boost has a target, worked out from the present inputs, and a delivered value that
 * follows it over time in update. The tests therefore read the target right after changing an
 * input and work out the delivered value by hand from rate and time step. Starter, pump and fuel
 * lines are the real classes, fed by ratios the fixture sets to full.
 */
#include "EngineFixture.h"
#include "core/IManifoldPressureProvider.h"
#include "core/RatioProvider.h"
#include "engine/EngineCrankValueFuelBoost.h"
#include "engine/ICombustionDataProvider.h"
#include "engine/IFuelPump.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/MapRatioFuelBoost.h"
#include "engine/PumpRatioFuelBoost.h"
#include "engine/PumpValueFuelBoost.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSystem.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// Plain fields let a test change the backfire or priming zone between two reads; the sparkling
// ratio stays at 1.
struct FixedStart : ICombustionDataProvider {
    float backfire = 0;
    float zone = 0;
    float get_sparkling_ratio() const override { return 1; }
    float get_backfire_ratio() const override { return backfire; }
    float get_sparkling_zone_ratio() const override { return zone; }
};

class FuelBoostsTest : public EngineFixture
{
protected:
    FuelBoostsTest()
        : starter(sim, 0)
        , pump(0, mixture, battery, sim, FuelPump::ELECTRIC_FUEL_PUMP)
        , lines(sim, rpm, pump, feed)
    {
    }
    void SetUp() override
    {
        EngineFixture::SetUp();
        battery.set_ratio(1.0f);
        feed.set_ratio(1.0f);
        starter.add_power_source(battery);
        // This limit is the flow the pump boost is expected to give at full throttle.
        pump.set_max_fuel_flow(0.01f);
    }
    // Lines full and under pump pressure.
    void pressurise()
    {
        pump.set_switch(true);
        // Three seconds in 0.05 s steps, the pump before the lines so that they work with its
        // current output.
        for (int i = 0; i < 60; ++i) {
            pump.update(0.05f);
            lines.update(0.05f);
        }
        // The pump gets one update to take in the switch, but the lines get none, so they keep the
        // pressure that the crank test relies on.
        pump.set_switch(false);
        pump.update(0.05f);
    }

    // Members are built in this order whatever the constructor's list says, so the inputs stand
    // before the starter, pump and lines that are handed them.
    FixedRpm rpm;
    RatioProvider battery;
    RatioProvider feed;
    FixedMixture mixture;
    Starter starter;
    FuelPump pump;
    FuelSystem lines;
};

} // namespace

TEST_F(FuelBoostsTest, CrankBoostFlowsUntilTheWindowIsWellPrimedOrABackfire)
{
    FixedStart start;
    EngineCrankValueFuelBoost crank(starter, mixture, lines, start, 0.001f, 0.003f);
    mixture.ratio = 0.5f;
    starter.set_engaged(true);
    EXPECT_FLOAT_EQ(crank.get_target_ff(), 0.0f) << "no fuel pressure";
    pressurise();
    // The mixture picks a point between the two flows: 0.001 + 0.5 * (0.003 - 0.001) = 0.002.
    EXPECT_FLOAT_EQ(crank.get_target_ff(), 0.002f);
    crank.update(0.1f);
    EXPECT_NEAR(crank.get_valueprovider_value(), 0.002f * 0.4f, 1e-7) << "lag 4 a second";
    start.zone = 0.6f;
    EXPECT_FLOAT_EQ(crank.get_target_ff(), 0.0f);
    // The zone goes back to 0 first, so that the backfire alone stops the flow.
    start.zone = 0.0f;
    start.backfire = 1.0f;
    EXPECT_FLOAT_EQ(crank.get_target_ff(), 0.0f);
    crank.set_allow_flooding(true);
    EXPECT_FLOAT_EQ(crank.get_target_ff(), 0.002f) << "flooding allowed from a mixture of 0.2";
    // Backfire is still 1. A mixture of 0.5 passed the 0.2 threshold for flooding; 0.1 does not.
    mixture.ratio = 0.1f;
    EXPECT_FLOAT_EQ(crank.get_target_ff(), 0.0f);
    starter.set_engaged(false);
    // Full mixture shows that the released starter is what stops the flow.
    mixture.ratio = 1.0f;
    EXPECT_FLOAT_EQ(crank.get_target_ff(), 0.0f);
}

TEST_F(FuelBoostsTest, PumpBoostRisesSlowlyFallsFastAndCanSpareARunningEngine)
{
    PumpValueFuelBoost boost(sim, pump, mixture);
    pump.set_switch(true);
    pump.update(0.05f);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    EXPECT_FLOAT_EQ(boost.get_target_ff(), 0.01f);
    boost.update(1.0f);
    EXPECT_NEAR(boost.get_valueprovider_value(), 0.01f * 0.25f, 1e-7) << "dt capped at 0.25 s";
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.0);
    boost.set_min_max_ff_ratios(0.2f, 0.8f);
    // A closed throttle gives the lower ratio: 0.2 * 0.01 = 0.002.
    EXPECT_FLOAT_EQ(boost.get_target_ff(), 0.002f);
    boost.update(0.1f);
    // Falling goes at 4 a second, so 0.1 s covers 0.4 of the gap: 0.0025 - 0.0005 * 0.4 = 0.0023.
    EXPECT_NEAR(boost.get_valueprovider_value(), 0.0025f + (0.002f - 0.0025f) * 0.4f, 1e-7);
    boost.with_engine_off_only(true);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    EXPECT_FLOAT_EQ(boost.get_target_ff(), 0.0f);
    sim.set_paused(true);
    const float held = boost.get_valueprovider_value();
    // The target is 0 by now, so without the pause this step would lower the value.
    boost.update(0.1f);
    EXPECT_FLOAT_EQ(boost.get_valueprovider_value(), held);
}

TEST_F(FuelBoostsTest, RatioBoostsLagTowardsTheirTargets)
{
    FixedMap map;
    map.map = 20;
    // At a MAP of 20, midway on the curve, the target is 1.25. The capped step of 0.1 s covers a
    // tenth of the way from 1.0, giving 1.025.
    MapRatioFuelBoost by_map(sim, map, 0, {{10, 1.5f}, {30, 1.0f}});
    by_map.update(0.1f);
    EXPECT_FLOAT_EQ(by_map.get_ratioprovider_value(), 1.0f) << "engine not running";
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    by_map.update(1.0f);
    EXPECT_NEAR(by_map.get_ratioprovider_value(), 1.0f + 0.25f * 0.1f, 1e-6) << "rising at 1, dt capped 0.1";
    map.map = 30;
    by_map.update(0.05f);
    EXPECT_NEAR(by_map.get_ratioprovider_value(), 1.025f - 0.025f * 0.5f, 1e-6) << "falling at 10";

    PumpRatioFuelBoost by_pump(pump, 2.0f);
    pump.set_switch(true);
    pump.update(0.05f);
    by_pump.update(0.5f);
    // Half a second brings the ratio half of the way from 1.0 to its target of 2.0.
    EXPECT_NEAR(by_pump.get_ratioprovider_value(), 1.5f, 1e-6);
}
