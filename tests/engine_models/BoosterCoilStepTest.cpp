#include <vector>

#include "../engine/BenchEngine.h"
#include "engine/BoosterCoil.h"
#include "engine_models/BoosterCoilAutomaticAction.h"

namespace ZYR::EngineTest {
namespace {

class BoosterCoilStepTest : public BenchFixture
{
protected:
    struct Frame {
        bool cover;
        bool on;
        bool handed_over;
    };
    // The coil as the step leaves it after each frame, until it hands over.
    std::vector<Frame> run(BoosterCoilAutomaticAction& step, float dt)
    {
        std::vector<Frame> frames;
        for (int frame = 0; frame < 20; ++frame) {
            step.update(dt);
            const bool handed_over = step.get_next() != &step;
            frames.push_back({coil.get_cover(), coil.get_switch(), handed_over});
            if (handed_over)
                break;
        }
        return frames;
    }
    bool same(const std::vector<Frame>& a, const std::vector<Frame>& b) const
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (a[k].cover != b[k].cover || a[k].on != b[k].on || a[k].handed_over != b[k].handed_over)
                return false;
        }
        return true;
    }

    BenchEngine engine{sim, true};
    RatioProvider power;
    BoosterCoil coil{sim, engine.cylinders, engine.starter, power};
};

TEST_F(BoosterCoilStepTest, LiftsTheGuardThenThrowsTheSwitchAndDoesSoAgainOnTheNextRun)
{
    BoosterCoilAutomaticAction on(coil, true);
    // 0.15 s a frame: the guard goes up from 0.2 s, the switch on at 0.7 s; the chain
    // moves on in the frame after.
    const std::vector<Frame> expected = {{false, false, false}, {true, false, false}, {true, false, false},
                                         {true, false, false},  {true, true, false},  {true, true, true}};
    EXPECT_TRUE(same(run(on, 0.15f), expected));

    // The timer starts again from 0 on the next start.
    coil.set_cover(false);
    EXPECT_TRUE(same(run(on, 0.15f), expected));
}

TEST_F(BoosterCoilStepTest, SwitchesOffAtOnceAndLeavesTheGuardOpen)
{
    coil.set_switch(true);
    BoosterCoilAutomaticAction off(coil, false);
    const std::vector<Frame> expected = {{true, false, false}, {true, false, true}};
    EXPECT_TRUE(same(run(off, 0.25f), expected));
}

} // namespace
} // namespace ZYR::EngineTest
