/*
 * Starts a simulated engine on its starter, opens the throttle fully and leans the mixture in
 * steps, sampling exhaust temperature, lambda, distance from peak and power at each setting. The
 * order matters: the pump primes before cranking, and sampling begins only once combustion is
 * confirmed. The checks then compare samples with one another or with wide limits, so they test
 * the shape of the curve and not exact readings.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "BenchMixture.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

struct Sample {
    float lever;
    float egt_f;
    float lambda;
    float diff_f;
    float hp;
};

} // namespace

// Full throttle at full rich, then leaning step by step to peak and past it.
TEST_F(BenchFixture, LeaningThroughPeakAtFullThrottle)
{
    BenchEngine engine(sim, false);
    BenchMixture mixture(sim, engine);
    mixture.enable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_itt_egt), 1);
    engine.run(3.0f);
    engine.pump.set_switch(true);
    mixture.run(1.0f);
    engine.pump.set_switch(false);
    sim.fire(CommandId::starters_engage_starter_1, ISimAdapter::COMMAND_BEGIN);
    mixture.run(6.0f);
    sim.fire(CommandId::starters_engage_starter_1, ISimAdapter::COMMAND_END);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    mixture.run(15.0f);
    ASSERT_TRUE(engine.combustion.is_running());
    ASSERT_EQ(mixture.egt.get_egt_data().size(), 4u);

    std::vector<Sample> samples;
    // Further lean the misfiring cylinders beat the power and the rpm with it.
    for (int step = 0; step <= 5; ++step) {
        // Steps 0 to 5 give levers of 1.00, 0.95, 0.90, 0.85, 0.80 and 0.75; each gets 4 s to
        // settle before its sample.
        const float lever = 1.0f - 0.05f * static_cast<float>(step);
        set_mixture(lever);
        mixture.run(4.0f);
        samples.push_back({lever, static_cast<float>(sim.value(DataId::flightmodel_engine_engn_egt_c, 0)),
                           mixture.monitor.get_average_lambda(), mixture.egt.get_average_diff_from_peak_f(),
                           engine.power.get_current_power_hp()});
    }
    ASSERT_TRUE(engine.combustion.is_running()) << "still burning at the leanest setting";
    std::string table;
    for (const Sample& s : samples) {
        table += std::to_string(s.lever) + " egt " + std::to_string(s.egt_f) + " lambda " + std::to_string(s.lambda) +
            " diff " + std::to_string(s.diff_f) + " hp " + std::to_string(s.hp) + "\n";
    }
    const auto peak = std::max_element(samples.begin(), samples.end(),
                                       [](const Sample& a, const Sample& b) { return a.egt_f < b.egt_f; });
    // Peak must lie strictly inside the sweep, since a maximum at either end would leave one of
    // the slopes below with nothing to compare.
    EXPECT_NE(peak, samples.begin()) << "full rich is rich of peak\n" << table;
    EXPECT_NE(peak, samples.end() - 1) << "the leanest is lean of peak\n" << table;
    // The last pair compared ends at the peak itself. The 1 degree margin lets two neighbouring
    // samples be nearly level.
    for (auto s = samples.begin(); s + 1 <= peak; ++s) {
        EXPECT_LE(s->egt_f, (s + 1)->egt_f + 1.0f) << "rising to peak\n" << table;
    }
    for (auto s = peak; s + 1 != samples.end(); ++s) {
        EXPECT_GE(s->egt_f + 1.0f, (s + 1)->egt_f) << "falling past peak\n" << table;
    }
    // A drop of more than 100 degrees proves a real lean side, which the tolerant loop above would
    // not.
    EXPECT_LT(samples.back().egt_f, peak->egt_f - 100.0f) << table;
    EXPECT_LT(samples.front().lambda, 1.0f) << table;
    EXPECT_GT(samples.back().lambda, 1.0f) << "lambda crosses 1\n" << table;
    EXPECT_GT(samples.front().diff_f, 0.0f) << table;
    EXPECT_LT(samples.back().diff_f, -50.0f) << table;
    EXPECT_LT(samples.back().hp, peak->hp * 0.9f) << "real power falls lean of peak\n" << table;
}
