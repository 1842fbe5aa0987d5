/*
 * Runs one long scenario on an injected engine with its mixture and head parts attached: start,
 * idle, full throttle, leaning and cut-off. It compares the temperature of the heads with the
 * moving target, which jumps with the power while the heads lag behind. The phases depend on each
 * other, since each begins with the heat left by the last.
 */
#include "BenchHeads.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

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
    // The engine's figure is the last cylinder's head, so it is compared with the last record and
    // not with the average target.
    const float target = heads.cht.get_target_chts().back().target_cht_f;
    // About 1 - e^(-60/180) of the gap closes in a minute.
    EXPECT_GT(after_minute, start_f + 0.2f * (target - start_f));
    EXPECT_LT(after_minute, start_f + 0.4f * (target - start_f));
    // Fifteen minutes are five time constants, after which less than 1 percent of the gap is left.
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
    // From 400 F, for example, the loss is 341 / 18000 a second, about 0.19 F in 10 s, so the
    // tolerance of 0.02 F still tells cooling from none.
    EXPECT_NEAR(engine.cylinders.get_cht_f(), hot - 10.0f * (hot - 59.0f) / 18000.0f, 0.02f);
}
