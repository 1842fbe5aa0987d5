/*
 * Checks how a slider approaches its target over timed updates, how a direct set overrides that
 * motion, and how a visitor finds it by name. Each update moves the value by the remaining
 * distance times the constant times the time step.
 */
#include <gtest/gtest.h>

#include "core/CustomSlider.h"
#include "core/ISystemVisitor.h"

using namespace ZYR;

namespace {

class SliderCollector : public ISystemVisitor
{
public:
    using ISystemVisitor::visit;
    void visit(CustomSlider& slider) override { found = &slider; }
    CustomSlider* found = nullptr;
};

} // namespace

TEST(CustomSliderTest, FollowsTargetWithLag)
{
    struct Case {
        float k;
        std::vector<float> expected; // after each 0.1 s update from 0 towards 1
    };
    const Case cases[] = {
        {4, {0.4f, 0.64f, 0.784f}},
        {8, {0.8f, 0.96f}},
        {20, {2.0f, 0.0f}}, // a step above 1 is not limited
    };
    for (const auto& c : cases) {
        CustomSlider slider("tavermond/zyr/headset/ratio");
        EXPECT_EQ(slider.get_valueprovider_value(), 0.0f);
        EXPECT_EQ(slider.get_ratioprovider_value(), 0.0f);
        slider.set_t_constant(c.k);
        slider.set_target_value(1);
        for (float e : c.expected) {
            slider.update(0.1f);
            EXPECT_NEAR(slider.get_valueprovider_value(), e, 1e-5) << "k " << c.k;
            EXPECT_EQ(slider.get_ratioprovider_value(), slider.get_valueprovider_value());
        }
    }
}

TEST(CustomSliderTest, SetValueJumpsAndHolds)
{
    CustomSlider slider("tavermond/zyr/engine/disable_fmod_sounds");
    slider.set_target_value(1);
    slider.update(0.1f);
    slider.set_value(0.3f);
    EXPECT_FLOAT_EQ(slider.get_valueprovider_value(), 0.3f);
    for (int i = 0; i < 10; ++i) {
        slider.update(0.1f);
    }
    // The earlier target of 1 no longer pulls, so set_value must move the target along with the
    // value.
    EXPECT_FLOAT_EQ(slider.get_valueprovider_value(), 0.3f);
}

TEST(CustomSliderTest, VisitedUnderItsOwnName)
{
    std::string name = "tavermond/zyr/engine/boostercoil/cover/ratio";
    CustomSlider slider(name.c_str());
    // Changing the caller's buffer proves that the slider holds its own copy of the name.
    name[0] = 'X';
    SliderCollector collector;
    slider.accept(collector);
    ASSERT_EQ(collector.found, &slider);
    EXPECT_STREQ(collector.found->get_name(), "tavermond/zyr/engine/boostercoil/cover/ratio");
}
