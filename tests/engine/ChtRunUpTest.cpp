#include <cmath>

#include "BenchMixture.h"
#include "engine/CHTAlgorithm.h"
#include "fuel_oil_prop/OilSystem.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// The bench engine's heads as the engine model wires them: the CHT algorithm over its power,
// EGT and oil, stepped after the exhausts, the cylinders following its targets a frame later.
class BenchHeads
{
public:
    BenchHeads(FakeSimAdapter& sim, BenchEngine& engine, BenchMixture& mixture)
        : mixture(mixture)
        , oil(0, sim, 20, 80)
        , cht(engine.power, mixture.egt, oil, sim)
    {
        cht.set_cht_limits(200, 425);
        cht.set_ias_params(200, 1.15f, 0.78f);
        cht.set_sigma_diff_per_dec(18);
        cht.set_oil_params(20, 10);
        cht.add_cht_ratio_provider(mixture.exhausts.get_cht_ratioprovider());
        engine.cylinders.set_cht_algorithm(cht);
        oil.set_max_quantity_usg(8);
        oil.set_quantity_ratio(1);
    }
    void run(float seconds, float dt = 1.0f / 30.0f)
    {
        for (float t = 0; t < seconds; t += dt) {
            mixture.frame(dt);
            cht.update(dt);
        }
    }

    BenchMixture& mixture;
    OilSystem oil;
    CHTAlgorithm cht;
};

} // namespace

TEST_F(BenchFixture, HeadsFollowPowerWithTheirLagAndCoolWhenStopped)
{
    sim.set_value(DataId::weather_sigma, 1.0);
    BenchEngine engine(sim, false);
    BenchMixture mixture(sim, engine);
    BenchHeads heads(sim, engine, mixture);
    mixture.enable();
    heads.run(3.0f);
    engine.pump.set_switch(true);
    heads.run(1.0f);
    engine.pump.set_switch(false);
    sim.fire(CommandId::starters_engage_starter_1, ISimAdapter::COMMAND_BEGIN);
    heads.run(6.0f);
    sim.fire(CommandId::starters_engage_starter_1, ISimAdapter::COMMAND_END);
    heads.run(10.0f);
    ASSERT_TRUE(engine.combustion.is_running());
    ASSERT_EQ(engine.cylinders.get_chts_f().size(), 4u) << "one head per EGT record";
    const float idle_target = heads.cht.get_target_cht();
    EXPECT_GT(idle_target, 250.0f);

    // Full throttle: the targets jump with the power, the heads take minutes to follow.
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 1.0);
    heads.run(5.0f);
    const float full_target = heads.cht.get_target_cht();
    const float start_f = engine.cylinders.get_cht_f();
    EXPECT_GT(full_target, idle_target + 80.0f);
    heads.run(60.0f);
    const float after_minute = engine.cylinders.get_cht_f();
    const float target = heads.cht.get_target_chts().back().target_cht_f;
    // About 1 - e^(-60/180) of the gap closes in a minute.
    EXPECT_GT(after_minute, start_f + 0.2f * (target - start_f));
    EXPECT_LT(after_minute, start_f + 0.4f * (target - start_f));
    heads.run(900.0f, 0.1f);
    EXPECT_NEAR(engine.cylinders.get_cht_f(), heads.cht.get_target_chts().back().target_cht_f, 8.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(sim.value(DataId::flightmodel_engine_engn_cht_c, 0)),
                    engine.cylinders.get_cht_f());

    // Leaning well past peak cools the heads' targets.
    const float rich_target = heads.cht.get_target_cht();
    set_mixture(0.75f);
    heads.run(5.0f);
    ASSERT_LT(mixture.egt.get_average_diff_from_peak_f(), -50.0f);
    EXPECT_LT(heads.cht.get_target_cht(), rich_target - 20.0f);

    // Cut off: stopped heads cool by (CHT - air) / 18000 each second.
    set_mixture(0.0f);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.0);
    heads.run(30.0f);
    ASSERT_FALSE(engine.cylinders.is_running());
    const float hot = engine.cylinders.get_cht_f();
    heads.run(10.0f, 0.1f);
    EXPECT_NEAR(engine.cylinders.get_cht_f(), hot - 10.0f * (hot - 59.0f) / 18000.0f, 0.02f);
}
