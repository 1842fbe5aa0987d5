/*
 * Checks that the fuel pressure needle follows the fuel system of the engine it is given. The
 * gauge looks for that system among the engine's parts, so the tests build an engine with one or
 * without. When it is present the needle eases towards its pressure and freezes while paused; when
 * it is missing the needle rests at 0.
 */
#include <gtest/gtest.h>

#include "AvionicsFixture.h"
#include "EngineStub.h"
#include "avionics/FuelPressureIndicator.h"
#include "engine/EngineConfiguration.h"
#include "engine/IFuelPump.h"
#include "engine/IRpmProvider.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"

namespace ZYR::AvionicsTest {
namespace {

struct Rpm : IRpmProvider {
    float get_rpm() const override { return 2000.0f; }
    float get_max_rpm() const override { return 2700.0f; }
};

struct Pump : IFuelPump {
    bool is_on() const override { return true; }
    unsigned number() const override { return 1; }
};

// An engine model with only a fuel system, or none.
class FuelEngine : public ZYRTest::EngineStub
{
public:
    FuelEngine(ISimAdapter& adapter, const FuelSelector& selector, FuelSystem* fuel)
        : EngineStub(adapter, selector)
        , fuel(fuel)
    {
        // The engine does not own the fuel system: the caller keeps it alive. A null pointer
        // leaves the engine without that part, which is the case the second test needs.
        if (fuel != nullptr) {
            add_part(*fuel);
        }
    }
    FuelSystem* fuel;
};

class FuelPressureGaugeTest : public AvionicsFixture
{
protected:
    Rpm rpm;
    Pump pump;
    Ratio available{1.0f};
    FuelSelector selector{sim, 1};
};

TEST_F(FuelPressureGaugeTest, FollowsTheEnginesFuelSystem)
{
    FuelSystem fuel(sim, rpm, pump, available);
    FuelEngine engine(sim, selector, &fuel);
    FuelPressureIndicator gauge(sim, engine);
    EXPECT_STREQ(gauge.get_id(), "indicator.fuelpressure[1]");
    EXPECT_STREQ(gauge.get_name(), "Fuel Press Indicator #2");
    EXPECT_EQ(gauge.get_engine_number(), fuel.get_engine_number());
    const float target = fuel.get_fuel_pressure_psi();
    gauge.update(1.0f / 30.0f);
    // The rate is 2.5 per second, so the first frame covers a twelfth of the pressure; the needle
    // is not allowed below 0.
    EXPECT_NEAR(gauge.get_value(), std::max(0.0f, target * 2.5f / 30.0f), 1e-4);
    sim.set_paused(true);
    const float before = gauge.get_value();
    gauge.update(1.0f / 30.0f);
    EXPECT_EQ(gauge.get_value(), before);
}

TEST_F(FuelPressureGaugeTest, WithoutAFuelSystemItRestsAtZero)
{
    FuelEngine engine(sim, selector, nullptr);
    FuelPressureIndicator gauge(sim, engine);
    gauge.update(1.0f / 30.0f);
    EXPECT_EQ(gauge.get_value(), 0.0f);
    // Without a fuel system the number falls back to 0, although the selector was made for engine
    // 1.
    EXPECT_EQ(gauge.get_engine_number(), 0u);
}

} // namespace
} // namespace ZYR::AvionicsTest
