/*
 * Lets the automatic steps work the hand primer and the wobble pump frame by frame until
 * get_next() no longer returns the step itself. In both loops the step is updated first, then the
 * pump, then whatever takes the fuel, so a step decides on the result of the frame before.
 */
#include <algorithm>

#include "../engine/BenchEngine.h"
#include "core/LambdaValueProvider.h"
#include "engine_models/PrimingAutomaticAction.h"
#include "engine_models/WobblePumpAutomaticAction.h"
#include "fuel_oil_prop/HandPrimer.h"
#include "fuel_oil_prop/WobblePump.h"

namespace ZYR::EngineTest {
namespace {

using HandPumpStepsTest = BenchFixture;

TEST_F(HandPumpStepsTest, HandPrimerStrokesFullyUpAndDownUntilTheHeadsHoldTheOptimalFuel)
{
    BenchEngine engine(sim, false);
    RatioProvider fill;
    fill.set_ratio(1.0f);
    HandPrimer primer(sim, fill, 0, 0, 0, 0);
    engine.priming.add_fuelflow_data_provider(primer.get_fuelflow_valueprovider());
    engine.enable();
    engine.run(1.0f);
    engine.start.set_optimum_priming_values({{0, 0.02f}}); // more than one stroke holds
    PrimingAutomaticAction step(primer, engine.priming, engine.start);
    const float dt = 0.05f;
    int tops = 0;
    int bottoms = 0;
    bool rising = true;
    int frames = 0;
    // Handing over ends the loop before the count goes up, so frames reaches 2000 (100 s at 0.05 s
    // a frame) when the step got stuck.
    do {
        step.update(dt);
        primer.update(dt);
        engine.frame(dt);
        const float handle = primer.get_handle_ratio();
        // The flag counts a turn once, even if the handle rests at 1 or 0 for several frames.
        if (rising && handle >= 1.0f) {
            ++tops;
            rising = false;
        } else if (!rising && handle <= 0.0f) {
            ++bottoms;
            rising = true;
        }
    } while (step.get_next() == &step && ++frames < 2000);
    EXPECT_LT(frames, 2000);
    EXPECT_GE(tops, 2);
    EXPECT_GE(bottoms, 1);
    EXPECT_GT(engine.priming.get_fuel_in_head_kg(), engine.start.get_optimal_fuel_in_head_kg());
}

TEST_F(HandPumpStepsTest, WobblePumpStrokesUntilTheLinesHoldTheTargetAndStopsOnAnUpStroke)
{
    BenchEngine engine(sim, false);
    RatioProvider fuel;
    fuel.set_ratio(1.0f);
    WobblePump wobble(sim, engine.cylinders, fuel, 0, 0, 0, 0);
    LambdaValueProvider boost([&wobble] { return wobble.get_current_boost_psi(); });
    engine.lines.set_target_fuel_pressure_psi(boost);
    engine.lines.set_engineoff_fuelpress_tc(1.0f);
    WobblePumpAutomaticAction step(wobble, engine.lines, 3.5f);
    const float dt = 0.05f;
    int frames = 0;
    float highest = 0.0f;
    do {
        step.update(dt);
        wobble.update(dt);
        engine.lines.update(dt);
        highest = std::max(highest, wobble.get_handle_ratio());
    } while (step.get_next() == &step && ++frames < 2000);
    EXPECT_LT(frames, 2000);
    EXPECT_GE(engine.lines.get_fuel_pressure_psi(), 3.5f);
    // Equality, not a lower bound: the strokes reached the top and went no further.
    EXPECT_FLOAT_EQ(highest, 1.0f);
}

} // namespace
} // namespace ZYR::EngineTest
