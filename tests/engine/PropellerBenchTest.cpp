/*
 * Runs an engine, oil system, propeller and governor together in a closed loop, to check that the
 * governor holds its speed and that a ground strike leaves lasting damage. Each frame the parts
 * update in turn, the commanded blade pitch is copied to the actual pitch, and the rotation
 * advances. The lowest and highest rpm seen are kept as a band, which a test resets before the
 * stretch it wants to judge.
 */
#include <cmath>
#include <memory>

#include "BenchEngine.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/Propeller.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// The bench engine with a constant-speed propeller; the host's blades take the pitch written.
class PropellerBenchTest : public BenchFixture
{
protected:
    void SetUp() override
    {
        BenchFixture::SetUp();
        sim.set_array(DataId::aircraft_prop_acf_prop_type, {1});
        sim.set_array(DataId::aircraft_prop_acf_min_pitch, {10});
        sim.set_array(DataId::aircraft_prop_acf_max_pitch, {40});
        sim.set_array(DataId::aircraft_parts_acf_gear_deploy, {1, 1, 1});
        // Speeds are given to the simulator in radians per second, and rpm x pi / 30 converts
        // them.
        sim.set_value(DataId::aircraft_controls_acf_rsc_mingov_prp, 1000 * M_PI / 30);
        sim.set_value(DataId::aircraft_controls_acf_rsc_redline_prp, 2700 * M_PI / 30);
        sim.set_value(DataId::flightmodel2_engines_prop_pitch_deg, 0, 10);
        bench.reset(new BenchEngine(sim, false));
        // The governor holds a reference to the oil system, so the oil system has to be made
        // before it.
        oil.reset(new OilSystem(0, sim, 20, 80));
        propeller.reset(new Propeller(0, sim));
        governor.reset(new PropGovernor(sim, *oil, 0, 2700));
    }
    void run(float seconds)
    {
        const float dt = 1.0f / 30.0f;
        for (float t = 0; t < seconds; t += dt) {
            oil->update(dt);
            propeller->update(dt);
            bench->frame(dt, false);
            governor->update(dt);
            // Stands in for the host, which would move the blades itself. Without this copy the
            // governor's pitch would never act on the engine and the loop would stay open.
            sim.set_value(DataId::flightmodel2_engines_prop_pitch_deg, 0,
                          sim.value(DataId::flightmodel_engine_point_pitch_deg_use, 0));
            ZYRTest::rotate_engines(sim, dt);
            low_rpm = std::min(low_rpm, bench->rpm());
            high_rpm = std::max(high_rpm, bench->rpm());
        }
    }
    // The limits start beyond any real speed on the wrong side, so the first frame afterwards sets
    // both.
    void reset_band()
    {
        low_rpm = 1e9f;
        high_rpm = 0;
    }
    // Made once the host is set up, as an engine model makes its parts.
    std::unique_ptr<BenchEngine> bench;
    std::unique_ptr<OilSystem> oil;
    std::unique_ptr<Propeller> propeller;
    std::unique_ptr<PropGovernor> governor;
    // Starting at 0, the lower limit means nothing until the band has been reset.
    float low_rpm = 0;
    float high_rpm = 0;
};

} // namespace

TEST_F(PropellerBenchTest, GovernorHoldsTheLeverSpeedThroughAThrottleStep)
{
    BenchEngine& engine = *bench;
    engine.enable();
    oil->on_enable();
    propeller->on_enable();
    governor->on_enable();
    engine.prime_and_start();
    ASSERT_TRUE(engine.combustion.is_running());

    // Lever at 2300 rpm of the 1000..2700 range: the governed target is 2300 rpm too.
    sim.set_value(DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 0, 2300 * M_PI / 30);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.7);
    // Gives the governor time to settle; the pitch read afterwards is the baseline for the check
    // that more power coarsens the blades.
    run(20.0f);
    EXPECT_NEAR(engine.rpm(), 2300, 30);
    const float cruise_pitch = static_cast<float>(sim.value(DataId::flightmodel_engine_point_pitch_deg_use, 0));

    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    reset_band();
    run(3.0f);
    EXPECT_LT(high_rpm, 2300 + 150) << "the step overshoots little";
    // The first 3 s after the step are held only to an upper limit. The band starts afresh here,
    // so the tighter 30 rpm on either side applies to the settled stretch alone.
    reset_band();
    run(10.0f);
    EXPECT_GT(low_rpm, 2300 - 30);
    EXPECT_LT(high_rpm, 2300 + 30);
    EXPECT_GT(sim.value(DataId::flightmodel_engine_point_pitch_deg_use, 0), cruise_pitch)
        << "more power takes a coarser blade";
    EXPECT_TRUE(std::isfinite(sim.value(DataId::flightmodel_engine_point_pitch_deg_use, 0)));
}

TEST_F(PropellerBenchTest, AStrikeOnTheGroundBendsThePropellerUntilItsOverhaul)
{
    BenchEngine& engine = *bench;
    Propeller& prop = *propeller;
    engine.enable();
    prop.on_enable();
    engine.prime_and_start();
    run(2.0f);
    ASSERT_TRUE(prop.is_running());

    // One gear leg drops to 0.2 of its extension, which brings the turning propeller to the
    // ground.
    sim.set_value(DataId::aircraft_parts_acf_gear_deploy, 0, 0.2);
    run(0.1f);
    EXPECT_TRUE(prop.is_bent());
    EXPECT_FALSE(prop.is_running());
    // The leg is extended again, so a propeller that merely reported its present clearance would
    // look straight here.
    sim.set_value(DataId::aircraft_parts_acf_gear_deploy, 0, 1.0);
    run(5.0f);
    EXPECT_TRUE(prop.is_bent()) << "it stays bent";

    SystemsRepairVisitor repair;
    // The repair reaches the propeller through its accept method and takes effect without another
    // update.
    prop.accept(repair);
    EXPECT_FALSE(prop.is_bent());
    EXPECT_TRUE(prop.is_running());
}
