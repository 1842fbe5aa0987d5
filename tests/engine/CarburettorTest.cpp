/*
 * Checks how carburettor ice builds, melts and disturbs the power, and how the heat lever works
 * and is saved. The fixture starts from the worst case, saturated air with the throat at freezing
 * point, half throttle and a turning engine, and each test changes what it needs before stepping
 * the carburettor with run(). Ice accumulates over those steps, so the durations within a test add
 * up.
 */
#include <cmath>
#include <cstring>

#include "EngineFixture.h"
#include "core/Random.h"
#include "engine/Carburettor.h"
#include "engine/CarburettorIcePowerRatioProvider.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class CarburettorTest : public EngineFixture
{
protected:
    // The throttle and cylinders are declared before the carburettor, which takes them by
    // reference and must be built after them.
    CarburettorTest()
        : cylinders(0, sim, 2700, 40000, true)
        , carburettor(sim, cylinders, throttle)
    {
    }
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Throat at 0 C with the throttle at half: 30 C outside, saturated air.
        sim.set_value(DataId::weather_temperature_ambient_c, 30.0);
        sim.set_value(DataId::weather_dewpoi_sealevel_c, 30.0);
        throttle.commanded = 0.5f;
        set_rpm(2000);
    }
    // The small margin keeps rounding in the summed time from adding a step. With the default
    // step, run(0.5f) is exactly one update.
    void run(float seconds, float dt = 0.5f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            carburettor.update(dt);
        }
    }
    // Checks on each call that the returned length matches the text written, so no message means
    // both an empty buffer and a length of 0.
    std::string message() const
    {
        char buffer[512] = "";
        const int length = carburettor.get_message(buffer);
        EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
        return buffer;
    }

    FixedThrottle throttle;
    Cylinders cylinders;
    Carburettor carburettor;
};

} // namespace

TEST_F(CarburettorTest, SaturatedAirAtZeroCelsiusIcesFullyInFifteenMinutes)
{
    run(0.5f);
    EXPECT_FLOAT_EQ(carburettor.get_relative_humidity(), 1.0f);
    EXPECT_FLOAT_EQ(carburettor.get_icing_prob(), 1.0f);
    // Together with the first step this makes 900 s, the time for full ice at probability 1.
    run(899.5f);
    EXPECT_NEAR(carburettor.get_icing_ratio(), 1.0f, 1e-3);
    EXPECT_EQ(message(), "Engine 1 is picking up carburettor ice. Turn on the carburettor heat.");
    // No update follows the change of speed: the ice is still there, and the message alone depends
    // on the present rpm.
    set_rpm(100);
    EXPECT_EQ(message(), "") << "no message below 101 rpm";
}

TEST_F(CarburettorTest, NoIcingInDryAirOrAtHighThrottle)
{
    struct Case {
        double dew_c;
        float throttle;
    } cases[] = {{25.0, 0.5f}, {30.0, 0.9f}, {30.0, 1.0f}};
    // The first row dries the air at half throttle; the other two keep it saturated and open the
    // throttle, so either condition is shown to prevent ice by itself.
    for (const Case& c : cases) {
        sim.set_value(DataId::weather_dewpoi_sealevel_c, c.dew_c);
        throttle.commanded = c.throttle;
        run(10.0f);
        EXPECT_FLOAT_EQ(carburettor.get_icing_prob(), 0.0f) << c.dew_c << " " << c.throttle;
        EXPECT_FLOAT_EQ(carburettor.get_icing_ratio(), 0.0f);
    }
    // Relative humidity of 0.8 at most never ices.
    sim.set_value(DataId::weather_dewpoi_sealevel_c, 26.0);
    throttle.commanded = 0.5f;
    run(1.0f);
    EXPECT_LE(carburettor.get_relative_humidity(), 0.8f);
    EXPECT_FLOAT_EQ(carburettor.get_icing_prob(), 0.0f);
}

TEST_F(CarburettorTest, IceMeltsStoppedInTwoMinutesAndRunningInThirtySeconds)
{
    // Ice grows by 1/900 a second, so 270 s give 0.3.
    run(270.0f);
    ASSERT_NEAR(carburettor.get_icing_ratio(), 0.3f, 1e-3);
    set_rpm(0);
    // Stopped, full ice melts in 120 s, so 0.3 needs 36 s: a trace is left after 35.5 s and none
    // half a second later.
    run(35.5f);
    EXPECT_GT(carburettor.get_icing_ratio(), 0.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(carburettor.get_icing_ratio(), 0.0f);

    set_rpm(2000);
    run(270.0f);
    throttle.commanded = 1.0f;
    // Running, full ice melts in 30 s, so 0.3 needs 9 s. Full throttle is what ends the icing and
    // lets the melting begin.
    run(8.5f);
    EXPECT_GT(carburettor.get_icing_ratio(), 0.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(carburettor.get_icing_ratio(), 0.0f);
}

TEST_F(CarburettorTest, HeatRisesWithTheHeadsAboveTheAir)
{
    struct Case {
        float heat;
        float cht_above_oat_c;
        float rise;
    } cases[] = {{1.0f, 200.0f, 50.0f}, {0.5f, 0.0f, 0.0f}, {0.5f, 100.0f, 13.75f}, {0.0f, 200.0f, 0.0f}};
    // The rise is not simply the product of lever and head temperature: half of both gives 13.75
    // C, not a quarter of 50. Without heat, or with heads no warmer than the air, there is none.
    for (const Case& c : cases) {
        // load_cht takes Fahrenheit: 200 C above the air of 30 C is 446 F.
        load_cht(cylinders, (30.0f + c.cht_above_oat_c) * 1.8f + 32.0f);
        sim.set_value(DataId::flightmodel_engine_engn_heat, 0, c.heat);
        carburettor.update(0.1f);
        EXPECT_NEAR(carburettor.get_temp_rise_c(), c.rise, 1e-3) << c.heat << " " << c.cht_above_oat_c;
    }
}

TEST_F(CarburettorTest, HeatCommandsMoveTheLeverAndTheStateKeepsIt)
{
    // The command constants count engines from 1, the published names from 0.
    EXPECT_EQ(sim.published_name(CommandId::carburettor_heat_up_1), "tavermond/zyr/engine/carburettor/increase_heat_0");
    EXPECT_EQ(sim.published_description(CommandId::carburettor_heat_down_1), "Decrease carburettor heat #0");
    Cylinders second(1, sim, 2700, 40000, true);
    Carburettor other(sim, second, throttle);
    EXPECT_EQ(sim.published_name(CommandId::carburettor_heat_down_2),
              "tavermond/zyr/engine/carburettor/decrease_heat_1");

    // A step is 0.02. From 0.99 the lever still moves, to 1.01, and from there a held command
    // moves it no further.
    sim.set_value(DataId::flightmodel_engine_engn_heat, 0, 0.99);
    EXPECT_EQ(sim.fire(CommandId::carburettor_heat_up_1, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_heat, 0), 1.01, 1e-6);
    sim.fire(CommandId::carburettor_heat_up_1, ISimAdapter::COMMAND_CONTINUE);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_heat, 0), 1.01, 1e-6);
    // Releasing the command does not move the lever, whereas holding it does, even without a begin
    // before it.
    sim.fire(CommandId::carburettor_heat_down_1, ISimAdapter::COMMAND_END);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_heat, 0), 1.01, 1e-6);
    sim.set_value(DataId::flightmodel_engine_engn_heat, 0, 0.5);
    sim.fire(CommandId::carburettor_heat_down_1, ISimAdapter::COMMAND_CONTINUE);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_heat, 0), 0.48, 1e-6);
    // The second carburettor's lever stays put: the commands act on their own engine's index.
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_heat, 1), 0.0, 1e-6);

    DataContainer state;
    carburettor.save_state(state);
    EXPECT_NEAR(state.get_float("systems.engine[0].carburettor.heat_ratio"), 0.48f, 1e-6);
    sim.set_value(DataId::flightmodel_engine_engn_heat, 0, 0.0);
    carburettor.load_state(state);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_heat, 0), 0.48, 1e-6);
    // A saved value that is not a number is logged and skipped, so the lever keeps the 0.48 from
    // the load before.
    DataContainer edited;
    edited.set_string("systems.engine[0].carburettor.heat_ratio", "nan");
    carburettor.load_state(edited);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_heat, 0), 0.48, 1e-6);
    EXPECT_TRUE(logger.contains("systems.engine[0].carburettor.heat_ratio is not a number"));
}

TEST_F(CarburettorTest, HeavyIceStumblesEveryFewSecondsAndRecovers)
{
    // A fixed seed makes the drawn intervals and lengths the same on each run.
    Random::seed(7);
    CarburettorIcePowerRatioProvider stumbles(sim, carburettor);
    run(900.0f);
    ASSERT_GT(carburettor.get_icing_ratio(), 0.5f);
    int stumbling = 0;
    float lowest = 1.0f;
    // The host's clock and the step advance together. The carburettor is not updated here, so the
    // ice stays at its level for the 20 s.
    for (int i = 0; i < 400; ++i) {
        sim.advance_time(0.05);
        stumbles.update(0.05f);
        lowest = std::min(lowest, stumbles.get_ratioprovider_value());
        stumbling += stumbles.get_ratioprovider_value() < 0.99f ? 1 : 0;
    }
    // 20 s: stumbles 1 to 2 s apart (the ice is nearly full), each 0.1 to 0.2 s.
    EXPECT_LT(lowest, 0.5f);
    // Stumbles of 2 to 4 frames at these intervals give well over 10 low frames; fewer than 400
    // means the power comes back in between.
    EXPECT_GT(stumbling, 10);
    EXPECT_LT(stumbling, 400);
}
