/*
 * Checks when an engine burns: fuel flow, speed, ignition, failures and the start of the flight
 * decide it, and requests from other parts can force or forbid it. The tests set those inputs,
 * advance Combustion by a frame and read its state or what it writes to the host. Further tests
 * cover the host's engine override, turn-taking between two engines, the pops of a cold start and
 * the ignition key's request.
 */
#include <cmath>

#include "EngineFixture.h"
#include "core/IMaxRatioRequest.h"
#include "core/RatioProvider.h"
#include "core/ValueProvider.h"
#include "engine/Combustion.h"
#include "engine/CombustionStartBehavior.h"
#include "engine/IMinRatioRequest.h"
#include "engine/IRpmProvider.h"
#include "engine/IgnitionMaxRatioRequest.h"
#include "engine/Starter.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// The default of 0 forces nothing, so a registered request has no effect until a test raises it.
struct MinRequest : IMinRatioRequest {
    float value = 0;
    float get_min_allowed_ratio() const override { return value; }
};

// The default of 1 forbids nothing; 0 rules combustion out.
struct MaxRequest : IMaxRatioRequest {
    float value = 1;
    float get_max_allowed_ratio() const override { return value; }
};

class CombustionTest : public EngineFixture
{
protected:
    // Fuel flow starts at zero, so nothing burns on fuel until a test supplies some.
    CombustionTest()
        : cylinders(0, sim, 2700, 40000, true)
        , starter(sim, 0)
        , fuel_flow(0.0f)
        , combustion(sim, cylinders, starter, fuel_flow)
    {
    }
    // Each call is a frame of 0.05 s and not a mere query, so the number of calls matters where
    // time accumulates.
    bool burns_after_frame()
    {
        combustion.update(0.05f);
        return combustion.is_running();
    }

    Cylinders cylinders;
    Starter starter;
    ValueProvider fuel_flow;
    Combustion combustion;
};

} // namespace

TEST_F(CombustionTest, FiresWithFuelFromTwentyRpm)
{
    fuel_flow.set_value(0.01f);
    struct Case {
        float rpm;
        bool burns;
    } cases[] = {{0, false}, {19, false}, {20, true}, {2500, true}};
    // The speed limit is inclusive: 19 rpm does not fire and 20 does.
    for (const Case& c : cases) {
        set_rpm(c.rpm);
        EXPECT_EQ(burns_after_frame(), c.burns) << c.rpm;
        EXPECT_EQ(sim.value(DataId::flightmodel_engine_engn_running, 0), c.burns ? 1 : 0);
    }
}

TEST_F(CombustionTest, RequestsForceAndForbidMaximaWin)
{
    MinRequest primed;
    MaxRequest flooded;
    combustion.add_min_combustion_ratio_request(primed);
    combustion.add_max_combustion_ratio_request(flooded);
    set_rpm(150);
    EXPECT_FALSE(burns_after_frame()) << "no fuel, no request";
    primed.value = 0.6f;
    EXPECT_TRUE(burns_after_frame());
    // The minimum request still stands at 0.6 here, so this shows that forbidding beats forcing.
    flooded.value = 0.0f;
    EXPECT_FALSE(burns_after_frame());
    flooded.value = 1.0f;
    // With the maximum back at 1 and the minimum at 0, only the fuel decides. A flow of exactly
    // 0.0001 is not enough; it must be above that.
    fuel_flow.set_value(0.0001f);
    primed.value = 0.0f;
    EXPECT_FALSE(burns_after_frame()) << "at the fuel threshold";
}

TEST_F(CombustionTest, IgnitionOffMagnetosFailedAndFailingCylindersStopIt)
{
    fuel_flow.set_value(0.01f);
    set_rpm(1000);
    ASSERT_TRUE(burns_after_frame());
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 0);
    EXPECT_FALSE(burns_after_frame());
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 1);
    sim.set_value(DataId::operation_failures_rel_maglft0, 6);
    EXPECT_TRUE(burns_after_frame()) << "one magneto left";
    sim.set_value(DataId::operation_failures_rel_magrgt0, 6);
    EXPECT_FALSE(burns_after_frame());
    // One magneto is restored so that the engine failure alone is left to stop combustion.
    sim.set_value(DataId::operation_failures_rel_maglft0, 0);
    sim.set_value(DataId::operation_failures_rel_engfai0, 6);
    // The failure reaches combustion through the cylinders, so they are updated before the frame
    // that is checked.
    cylinders.update(0.05f);
    EXPECT_FALSE(burns_after_frame());
}

TEST_F(CombustionTest, FlightStartedRunningOrAloftBurnsForOneAccumulatedSecond)
{
    // Ignition is off and there is no fuel, so what burns here burns because of the way the flight
    // began.
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 0);
    sim.set_value(DataId::flightmodel_position_y_agl, 300.0);
    for (int i = 0; i < 19; ++i) {
        ASSERT_TRUE(burns_after_frame()) << i;
    }
    sim.set_value(DataId::flightmodel_position_y_agl, 0.0);
    EXPECT_FALSE(burns_after_frame()) << "the condition is tested every frame";
    sim.set_value(DataId::operation_prefs_startup_running, 1);
    EXPECT_TRUE(burns_after_frame());
    // Nineteen frames aloft take 0.95 s, and these two bring the burning time to 1.05 s, so the
    // next frame is refused.
    EXPECT_TRUE(burns_after_frame());
    EXPECT_FALSE(burns_after_frame()) << "one second accumulated";
}

TEST_F(CombustionTest, EnableTakesTheEngineAndDisableGivesItBack)
{
    // A generator failure present beforehand must be cleared on enabling.
    sim.set_value(DataId::operation_failures_rel_genera0, 6);
    combustion.on_enable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_engines), 1);
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_genera0), 0);
    combustion.on_disable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_engines), 0);
}

TEST_F(CombustionTest, CrankingHandsTheEngineBackForOneFrameEachSecond)
{
    RatioProvider battery;
    battery.set_ratio(1.0f);
    // The starter gets a full power source and is engaged, which makes the frames below count as
    // cranking.
    starter.add_power_source(battery);
    starter.set_engaged(true);
    set_rpm(150);
    int released = 0;
    // Fifty frames are 2.5 s, which contain two whole seconds and so two releases.
    for (int i = 0; i < 50; ++i) {
        combustion.update(0.05f);
        released += sim.value(DataId::operation_override_override_engines) == 0 ? 1 : 0;
    }
    EXPECT_EQ(released, 2);
}

TEST_F(CombustionTest, TwinEnginesTakeTurnsInTenthsOfASecond)
{
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 2);
    sim.set_value(DataId::flightmodel_engine_engn_gen_amp, 1, 5.0);
    Cylinders right(1, sim, 2700, 40000, true);
    Starter right_starter(sim, 1);
    Combustion second(sim, right, right_starter, fuel_flow);
    // Right engine: no steady combustion, its generator gives current, standing still.
    struct Case {
        double elapsed;
        bool turn;
    } cases[] = {{0.05, false}, {0.15, true}, {0.25, false}, {1.35, true}};
    // The engine with index 1 has its turn in the odd tenths: 0.15 s lies in tenth 1 and 1.35 s in
    // tenth 13, while 0.05 s and 0.25 s lie in the even tenths 0 and 2.
    for (const Case& c : cases) {
        sim.set_elapsed_time(c.elapsed);
        // Cleared before each case, so a 6 can only come from the update that follows.
        sim.set_value(DataId::operation_failures_rel_genera1, 0);
        Combustion fresh(sim, right, right_starter, fuel_flow);
        fresh.update(0.05f);
        EXPECT_EQ(sim.value(DataId::operation_failures_rel_genera1), c.turn ? 6 : 0) << c.elapsed;
    }
}

TEST_F(CombustionTest, ColdStartPopsAndAHotOneDoesNot)
{
    sim.set_value(DataId::weather_temperature_ambient_c, 0.0);
    // Loading an empty state makes the heads take the air temperature just set, here 0 C.
    cylinders.load_state(DataContainer());
    CombustionStartBehavior pops(sim, cylinders);
    set_rpm(450);
    sim.set_elapsed_time(10.0);
    // This first update at 10 s marks the start from which the pops are timed.
    pops.update(0.05f);
    EXPECT_FLOAT_EQ(pops.get_pop_ratio(), 1.0f);
    EXPECT_FLOAT_EQ(pops.get_ratioprovider_value(), 1.0f);
    // The first pop begins 0.6 s after the start and lasts 0.6 s.
    int popping_frames = 0;
    float first_pop = -1;
    // The loop ends with the first normal frame after a pop, so a later pop is not counted. At
    // exactly 0.6 s the pop has not begun; the frame at 0.65 s is the first to show it, and 12
    // frames make up its 0.6 s.
    for (int i = 1; i <= 30; ++i) {
        sim.set_elapsed_time(10.0 + i * 0.05);
        pops.update(0.05f);
        if (pops.get_ratioprovider_value() < 1.0f) {
            EXPECT_FLOAT_EQ(pops.get_ratioprovider_value(), 0.01f);
            if (first_pop < 0) {
                first_pop = i * 0.05f;
            }
            ++popping_frames;
        } else if (first_pop > 0) {
            break;
        }
    }
    EXPECT_NEAR(first_pop, 0.65f, 1e-3);
    EXPECT_EQ(popping_frames, 12);
    // Just over 5 s after the start the tendency to pop is gone.
    sim.set_elapsed_time(15.1);
    pops.update(0.05f);
    EXPECT_FLOAT_EQ(pops.get_pop_ratio(), 0.0f);
    EXPECT_FLOAT_EQ(pops.get_ratioprovider_value(), 1.0f);

    sim.set_value(DataId::weather_temperature_ambient_c, 100.0);
    cylinders.load_state(DataContainer());
    CombustionStartBehavior hot(sim, cylinders);
    // Two seconds, long enough to cover the time in which the cold engine had its first pop.
    for (int i = 0; i < 40; ++i) {
        sim.set_elapsed_time(20.0 + i * 0.05);
        hot.update(0.05f);
        EXPECT_FLOAT_EQ(hot.get_ratioprovider_value(), 1.0f);
    }
}

TEST_F(CombustionTest, IgnitionRequestAllowsOffTheRunPositionAbove500Rpm)
{
    FixedRpm rpm;
    // The last two arguments are the engine's index and the key position that counts as run.
    IgnitionMaxRatioRequest request(sim, rpm, 1, 3);
    struct Case {
        int key;
        float rpm;
        float allowed;
    } cases[] = {{3, 0, 1}, {0, 500, 0}, {0, 501, 1}, {4, 100, 0}};
    // In the run position combustion is allowed even at a standstill. In another position it needs
    // more than 500 rpm, so 500 is refused and 501 passes; position 4 at cranking speed is refused
    // as well.
    for (const Case& c : cases) {
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 1, c.key);
        rpm.rpm = c.rpm;
        EXPECT_EQ(request.get_max_allowed_ratio(), c.allowed) << c.key << " " << c.rpm;
    }
}
