/*
 * Tests the links of the intake pressure chain one by one and then the lag that follows it. Each
 * provider takes an upstream pressure and changes it: ram air adds, the throttle plate and
 * carburettor ice reduce, the relief bleeds off excess. ManifoldPressure moves its own value
 * towards the end of the chain and writes a blend of it and the ambient to the host. Pressures are
 * in inHg, and providers with a state of their own need update calls before their value changes.
 */
#include <cmath>

#include "EngineFixture.h"
#include "core/ValueProvider.h"
#include "engine/AspiratedMapProvider.h"
#include "engine/Carburettor.h"
#include "engine/CarburettorIceMapProvider.h"
#include "engine/ManifoldPressure.h"
#include "engine/PressureReleaseMapProvider.h"
#include "engine/RamAirMapProvider.h"
#include "engine/ThrottleMapProvider.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class ManifoldPressureTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
        // Air density equals the sea-level density, so density scaling has no effect until a test
        // lowers it.
        sim.set_value(DataId::physics_rho_sea_level, 1.225);
        sim.set_value(DataId::weather_rho, 1.225);
    }
};

} // namespace

TEST_F(ManifoldPressureTest, ThrottlePlateFromMinimumToUpstream)
{
    ValueProvider upstream(29.92f);
    FixedThrottle throttle;
    FixedRpm rpm;
    ThrottleMapProvider plate(sim, upstream, throttle, rpm);
    // With the plate closed, the pressure is a minimum that falls with rpm, from 10 at rest to 2
    // at 2700. Opening it blends linearly towards the upstream: half open at 2700 gives 2 + 0.5 *
    // (29.92 - 2) = 15.96.
    struct Case {
        float throttle;
        float rpm;
        float map;
    } cases[] = {{0, 0, 10}, {0, 600, 8.4f}, {0, 2700, 2}, {1, 0, 29.92f}, {1, 2700, 29.92f}, {0.5f, 2700, 15.96f}};
    for (const Case& c : cases) {
        throttle.real = c.throttle;
        rpm.rpm = c.rpm;
        EXPECT_NEAR(plate.get_valueprovider_value(), c.map, 1e-4) << c.throttle << " " << c.rpm;
    }
    // The rpm is still 2700 from the last case, so the closed-plate minimum of 2 lies above this
    // upstream and has to be capped.
    upstream.set_value(1.0f);
    throttle.real = 0;
    EXPECT_FLOAT_EQ(plate.get_valueprovider_value(), 1.0f) << "never above the upstream";
}

TEST_F(ManifoldPressureTest, RamAirAddsWithDensityScaledSpeed)
{
    AspiratedMapProvider ambient(sim);
    RamAirMapProvider ram(sim, ambient);
    // 200 knots in metres per second; at sea-level density that adds 1 inHg to the ambient 29.92.
    sim.set_value(DataId::flightmodel_position_true_airspeed, 200.0 / 1.94384);
    EXPECT_NEAR(ram.get_valueprovider_value(), 30.92f, 1e-3);
    // Three quarters of the density halves the gain to 0.5 inHg, so the gain is not simply
    // proportional to density.
    sim.set_value(DataId::weather_rho, 1.225 * 0.75);
    EXPECT_NEAR(ram.get_valueprovider_value(), 30.42f, 1e-3);
}

TEST_F(ManifoldPressureTest, LagsTheChainAndShowsTheAmbientToASlowEngine)
{
    ValueProvider chain(20.0f);
    FixedRpm rpm;
    // 29.0 is the divisor of the ratio checked below: 20 / 29 is about 0.69.
    ManifoldPressure map(sim, chain, rpm, 29.0f, 1);
    map.update(1.0f);
    // Despite its name this is the expected pressure, equal to the target, and not a duration.
    const float long_frame = 20.0f;
    EXPECT_FLOAT_EQ(map.get_map(), long_frame) << "a long frame stops at the target, never past it";
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_engine_engn_mpr, 1), 29.92f) << "0 rpm shows the ambient";
    map.update(-1.0f);
    EXPECT_FLOAT_EQ(map.get_map(), long_frame) << "negative time counts as none";
    for (int i = 0; i < 100; ++i) {
        map.update(0.05f);
    }
    EXPECT_NEAR(map.get_map(), 20.0f, 1e-4);
    EXPECT_NEAR(map.get_ratioprovider_value(), 20.0f / 29.0f, 1e-5);
    rpm.rpm = 500;
    map.update(0.05f);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_mpr, 1), 20.0, 1e-4);
    // 54 rpm lies in the blend between ambient and own pressure: 0.9 * 29.92 + 0.1 * 20 = 28.93.
    // At 500 rpm the own pressure was shown alone.
    rpm.rpm = 54;
    map.update(0.05f);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_mpr, 1), 29.92 * 0.9 + 20.0 * 0.1, 1e-3);

    sim.set_paused(true);
    // The write count shows that a paused frame leaves the host's value untouched, not merely
    // rewritten with the same number.
    const int writes = sim.write_count(DataId::flightmodel_engine_engn_mpr);
    chain.set_value(5.0f);
    map.update(0.05f);
    EXPECT_NEAR(map.get_map(), 20.0f, 1e-4);
    EXPECT_EQ(sim.write_count(DataId::flightmodel_engine_engn_mpr), writes);
    sim.set_paused(false);

    // A single point gives the share 0.5 at whatever rpm. The zero-length frame matters: the chain
    // now stands at 5, so a longer one would move the map off 20.
    map.set_external_press_vs_rpm({{0.0f, 0.5f}});
    map.update(0.0f);
    EXPECT_NEAR(sim.value(DataId::flightmodel_engine_engn_mpr, 1), (29.92 + 20.0) / 2, 1e-3);
}

TEST_F(ManifoldPressureTest, StepsEightTimesTheFrameOfTheErrorUpToTheWholeError)
{
    // From 0 towards 20 inHg, one frame: the share of the error it closes at each frame rate.
    struct Case {
        float dt;
        // The share is 8 * dt, capped at 1 from 0.125 s on. At 0.1 s the first frame reaches 16,
        // and the second closes 0.8 of the remaining 4, giving 19.2.
        float share;
    } cases[] = {{1.0f / 60, 8.0f / 60}, {1.0f / 30, 8.0f / 30}, {0.1f, 0.8f}, {0.125f, 1.0f}, {0.25f, 1.0f}};
    for (const Case& c : cases) {
        ValueProvider chain(20.0f);
        FixedRpm rpm;
        // Built anew for each case, so every run starts from 0.
        ManifoldPressure map(sim, chain, rpm, 29.0f, 1);
        map.update(c.dt);
        EXPECT_NEAR(map.get_map(), 20.0f * c.share, 1e-4) << "dt " << c.dt;
        map.update(c.dt);
        const float second = 20.0f * c.share + (20.0f - 20.0f * c.share) * c.share;
        EXPECT_NEAR(map.get_map(), second, 1e-4) << "second frame, dt " << c.dt;
    }
}

TEST_F(ManifoldPressureTest, CarburettorIceNarrowsTheIntake)
{
    // Saturated air with the throat at 0 C ices the carburettor.
    sim.set_value(DataId::weather_temperature_ambient_c, 30.0);
    sim.set_value(DataId::weather_dewpoi_sealevel_c, 30.0);
    Cylinders cylinders(0, sim, 2700, 40000, true);
    FixedThrottle throttle;
    throttle.commanded = 0.5f;
    Carburettor carburettor(sim, cylinders, throttle);
    ValueProvider upstream(28.0f);
    CarburettorIceMapProvider iced(carburettor, upstream);
    iced.update(0.1f);
    EXPECT_FLOAT_EQ(iced.get_valueprovider_value(), 28.0f) << "no ice";
    set_rpm(2000);
    // Ends only because these conditions keep building ice; with drier air or a stopped engine it
    // might not finish.
    while (carburettor.get_icing_ratio() < 0.5f) {
        carburettor.update(0.5f);
    }
    sim.set_value(DataId::weather_dewpoi_sealevel_c, 0.0);
    carburettor.update(0.01f);
    throttle.commanded = 1.0f;
    // Only the provider is updated here, letting it settle while the carburettor's ice is left
    // alone.
    for (int i = 0; i < 20; ++i) {
        iced.update(1.0f);
    }
    // At full throttle half the pressure passes whatever the ice, and the other half shrinks with
    // it: an icing ratio of 0.5 would give 28 * 0.75 = 21. The ratio is read afresh because it
    // ends somewhat off 0.5.
    EXPECT_NEAR(iced.get_valueprovider_value(), 28.0f * (0.5f + 0.5f * (1 - carburettor.get_icing_ratio())), 1e-3);
}

TEST_F(ManifoldPressureTest, ReliefBleedsOffPressureAboveTheThreshold)
{
    ValueProvider turbo(45.0f);
    PressureReleaseMapProvider relief(turbo, 41.0f, 3.0f);
    // Nothing is bled before the first update, so the full 45 passes.
    EXPECT_FLOAT_EQ(relief.get_valueprovider_value(), 45.0f);
    for (int i = 0; i < 60; ++i) {
        relief.update(0.1f);
    }
    // Each 0.1 s frame keeps 1 - 0.1 / 3 of the 4 inHg excess; after 60 frames about 0.52 is left,
    // giving 41.52.
    EXPECT_NEAR(relief.get_valueprovider_value(), 41.0f + 4.0f * std::pow(1 - 0.1f / 3, 60), 1e-3);
    turbo.set_value(40.0f);
    relief.update(0.1f);
    EXPECT_FLOAT_EQ(relief.get_valueprovider_value(), 40.0f);
}
