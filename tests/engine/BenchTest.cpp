/*
 * Drives a complete bench engine against the fake host and checks what pilot actions do to it:
 * priming, cranking, idle, full throttle, cut-off, an empty tank, flooding and vapour lock.
 * Controls go in as host values, fired commands or the pump switch, then run() or frame() lets
 * time pass and the outcome is read from the engine's parts and the host. The phases of a scenario
 * build on the state left by the one before, so their order and durations matter.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "BenchEngine.h"
#include "core/Random.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// The parameter is handed to BenchEngine as its second argument: true builds the carburetted
// engine, false the injected one.
class BenchTest : public BenchFixture, public ::testing::WithParamInterface<bool>
{};

} // namespace

TEST_P(BenchTest, ColdAndDarkToCutOff)
{
    BenchEngine engine(sim, GetParam());
    engine.enable();
    engine.run(3.0f);
    EXPECT_FLOAT_EQ(engine.rpm(), 0.0f) << "cold and dark";
    EXPECT_FLOAT_EQ(engine.lines.get_ratioprovider_value(), 1.0f) << "the lines have filled from the tank";

    // Fuel pump for a second primes the heads.
    engine.pump.set_switch(true);
    engine.run(1.0f);
    engine.pump.set_switch(false);
    engine.run(1.0f);
    const float primed = engine.priming.get_fuel_in_head_kg();
    EXPECT_GT(primed, 0.0005f);
    EXPECT_LT(primed, 0.004f);
    EXPECT_GT(engine.lines.get_fuel_pressure_psi(), 0.0f);

    // Crank: the key to START, held until the engine catches.
    sim.fire(CommandId::starters_engage_starter_1, ISimAdapter::COMMAND_BEGIN);
    EXPECT_EQ(sim.value(DataId::cockpit2_engine_actuators_ignition_key, 0), 4);
    engine.run(0.5f);
    EXPECT_TRUE(engine.starter.is_running());
    EXPECT_GT(engine.rpm(), 100.0f) << "cranking";
    EXPECT_LT(engine.rpm(), 300.0f);
    float caught_after = -1;
    // At most 10 s in steps of 1/30 s. The time is taken before it is advanced, so catching in the
    // first frame gives 0, and -1 is left to mean that it never caught.
    for (float t = 0; t < 10.0f && caught_after < 0; t += 1.0f / 30) {
        engine.frame(1.0f / 30);
        // The speed is tested as well because cranking alone stays under 300 rpm; above 500 the
        // engine turns under its own power.
        if (engine.combustion.is_running() && engine.rpm() > 500.0f) {
            caught_after = t;
        }
    }
    // An assertion rather than an expectation, since the idle and run-up checks mean nothing
    // without a running engine.
    ASSERT_GE(caught_after, 0.0f) << "the engine catches";
    sim.fire(CommandId::starters_engage_starter_1, ISimAdapter::COMMAND_END);
    EXPECT_EQ(sim.value(DataId::cockpit2_engine_actuators_ignition_key, 0), 3);

    // Idle.
    engine.run(10.0f);
    EXPECT_TRUE(engine.combustion.is_running());
    EXPECT_GT(engine.rpm(), 700.0f);
    EXPECT_LT(engine.rpm(), 1500.0f);
    EXPECT_FALSE(engine.starter.is_running());
    EXPECT_GT(sim.value(DataId::flightmodel_engine_engn_ff, 0), 0.001);
    EXPECT_LT(engine.map.get_map(), 15.0f);

    // Run-up at full throttle.
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    engine.run(15.0f);
    EXPECT_GT(engine.rpm(), 2300.0f);
    EXPECT_LT(engine.rpm(), 2800.0f);
    EXPECT_GT(engine.map.get_map(), 28.0f);
    EXPECT_GT(engine.power.get_current_power_hp(), 120.0f);
    // The product is about 0.0106, so the tolerance of 1e-4 admits an error of about 1 percent.
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_ff, 0), 14 * 3.785 * 0.72 / 3600, 1e-4);

    // Mixture to cut-off: the engine stops.
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.0);
    // Five seconds at closed throttle bring the engine down from the run-up before the mixture is
    // cut.
    engine.run(5.0f);
    set_mixture(0.0f);
    // A carburetted engine burns the retarded flow for up to 2 s more at low manifold pressure.
    engine.run(2.5f);
    EXPECT_FALSE(engine.combustion.is_running());
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(DataId::flightmodel_engine_engn_ff, 0)), 0.0f);
    engine.run(40.0f);
    EXPECT_LT(engine.rpm(), 20.0f) << "stopped";
    EXPECT_EQ(sim.value(DataId::flightmodel_engine_engn_running, 0), 0);
}

TEST_P(BenchTest, EmptyTankStarvesTheEngineWithinTheLinesTime)
{
    BenchEngine engine(sim, GetParam());
    engine.enable();
    engine.prime_and_start();
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    engine.run(10.0f);
    ASSERT_TRUE(engine.combustion.is_running());

    // The right tank is empty; the lines hold 2 s of full-throttle fuel.
    sim.set_value(DataId::flightmodel_weight_m_fuel, 1, 0.0);
    sim.set_value(DataId::fuel_selector_left, 3);
    engine.run(1.8f);
    EXPECT_TRUE(engine.combustion.is_running()) << "still burning what the lines hold";
    // Then the flow decays at 0.008 kg/s a second once the lines are dry.
    engine.run(3.0f);
    EXPECT_FALSE(engine.combustion.is_running()) << "starved";
    engine.run(30.0f);
    EXPECT_LT(engine.rpm(), 100.0f);
}

TEST_P(BenchTest, OverPrimedStartFloodsAndShowsTheMessage)
{
    BenchEngine engine(sim, GetParam());
    engine.enable();
    engine.run(3.0f);
    engine.pump.set_switch(true);
    // Four seconds of pump instead of one carry the heads past 0.004 kg, the upper bound checked
    // for a normal start.
    engine.run(4.0f);
    engine.pump.set_switch(false);
    engine.run(0.5f);
    EXPECT_GT(engine.priming.get_fuel_in_head_kg(), 0.004f);
    sim.fire(CommandId::starters_engage_starter_1, ISimAdapter::COMMAND_BEGIN);
    engine.run(5.0f);
    EXPECT_TRUE(engine.start.is_flooded());
    EXPECT_FALSE(engine.combustion.is_running());
    EXPECT_LT(engine.rpm(), 300.0f) << "cranking only";
    char message[512] = "";
    ASSERT_GT(engine.start.get_message(message), 0);
    EXPECT_STREQ(message,
                 "Engine #1 is flooded by fuel. Set mixture full lean, max throttle and crank the engine. As soon "
                 "as it starts, set mixture full rich again and reduce the RPMs.");
    EXPECT_EQ(engine.start.get_message_type(), 3);
}

// The returned names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Chains, BenchTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Carburetted" : "Injected";
                         });

TEST_F(BenchFixture, VapourLockStumblesARunningInjectedEngineWithTheSeededDraw)
{
    BenchEngine engine(sim, false);
    engine.enable();
    engine.prime_and_start();
    engine.run(12.0f);
    ASSERT_TRUE(engine.combustion.is_running());

    // A draw above the liquid share forbids combustion; the injected model has the lock.
    sim.set_value(DataId::weather_temperature_ambient_c, 116.0);
    // Only the lines are updated, so they soak in the heat for 300 s while the rest of the engine
    // stands still.
    for (int i = 0; i < 30; ++i) {
        engine.lines.update(10.0f);
    }
    ASSERT_LT(engine.lines.get_fuel_ratio(), 0.8f);
    // A constant source makes the draws repeat, so the result no longer hangs on chance.
    Random::set_source([] { return 99u; });
    int stopped_frames = 0;
    for (int i = 0; i < 30; ++i) {
        engine.frame(1.0f / 30);
        stopped_frames += engine.combustion.is_running() ? 0 : 1;
    }
    // The last draw with all liquid holds for half a second; from then on every draw forbids it.
    EXPECT_GE(stopped_frames, 15);
    EXPECT_FALSE(engine.combustion.is_running());
    EXPECT_GT(engine.rpm(), 500.0f) << "still spinning down";
    char message[256] = "";
    EXPECT_GT(engine.vapour.get_message(message), 0);
}
