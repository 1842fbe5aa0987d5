/*
 * Checks that the vibration model turns rpm into a shake amplitude and frequency by interpolating
 * two curves, scales the amplitude by its ratio providers and sends both to the host's shake
 * adapter. A recording adapter takes the host's place, and a visitor reaches the model through its
 * harmonics interface. Rpm, pause state and adapter are set on sim before an update, which works
 * from what it finds there.
 */
#include <vector>

#include "EngineFixture.h"
#include "core/ISystemVisitor.h"
#include "core/RatioProvider.h"
#include "engine/VibrationModel.h"
#include "host/IShakeAdapter.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

struct RecordingShake : IShakeAdapter {
    struct Call {
        unsigned engine;
        float ratio;
        float frequency;
    };
    void override_engine_vibrations(bool on) override { overridden = on; }
    // The -1 marks a frequency that has not arrived. A frequency is kept only when it follows a
    // ratio for the same engine, so the ratio has to be sent first.
    void set_engine_vibration_ratio(unsigned engine, float ratio) override { calls.push_back({engine, ratio, -1}); }
    void set_engine_vibration_frequency(unsigned engine, float frequency) override
    {
        if (!calls.empty() && calls.back().engine == engine) {
            calls.back().frequency = frequency;
        }
    }
    float get_gforce_general_sensitivity() const override { return 0; }
    void set_gforce_general_sensitivity(float) override {}

    bool overridden = false;
    std::vector<Call> calls;
};

struct HarmonicsFinder : ISystemVisitor {
    using ISystemVisitor::visit;
    void visit(IHarmonicsProvider& provider) override { found = &provider; }
    IHarmonicsProvider* found = nullptr;
};

class VibrationModelTest : public EngineFixture
{
protected:
    VibrationModelTest()
        : model(sim, 1, {{0, 0}, {800, 1.3f}, {1000, 1}, {1500, 0.4f}, {2100, 0.4f}, {2700, 1}},
                {{800, 40}, {2700, 12}})
    {
    }
    RecordingShake shake;
    VibrationModel model;
};

} // namespace

TEST_F(VibrationModelTest, AmplitudeAndFrequencyFollowTheRpm)
{
    sim.set_shake_adapter(&shake);
    model.on_enable();
    EXPECT_TRUE(shake.overridden);
    // 900 rpm lies halfway between 800 and 1000, so the amplitude is (1.3 + 1) / 2 = 1.15 and the
    // frequency 40 - 28 * 100 / 1900 = 38.5263. Outside the points the end values hold: 40 at 0
    // rpm, 12 at 3000.
    struct Case {
        float rpm;
        float amplitude;
        float frequency;
    } cases[] = {{0, 0, 40}, {900, 1.15f, 38.5263f}, {1800, 0.4f, 25.2632f}, {3000, 1, 12}};
    for (const Case& c : cases) {
        set_rpm(c.rpm, 1);
        model.update(0.1f);
        EXPECT_NEAR(model.get_harmonics_amplitude(), c.amplitude, 1e-4) << c.rpm;
        EXPECT_NEAR(model.get_harmonics_frequency(), c.frequency, 1e-3) << c.rpm;
        ASSERT_FALSE(shake.calls.empty());
        EXPECT_EQ(shake.calls.back().engine, 1u);
        EXPECT_FLOAT_EQ(shake.calls.back().ratio, model.get_harmonics_amplitude());
        EXPECT_FLOAT_EQ(shake.calls.back().frequency, model.get_harmonics_frequency());
    }
    model.on_disable();
    EXPECT_TRUE(shake.overridden) << "the override is never switched off";
}

TEST_F(VibrationModelTest, RatioProvidersScaleTheAmplitude)
{
    RatioProvider exhaust;
    RatioProvider injectors;
    exhaust.set_ratio(1.2f);
    injectors.set_ratio(0.9f);
    model.add_ratio_provider(exhaust);
    model.add_ratio_provider(injectors);
    set_rpm(900, 1);
    model.update(0.1f);
    // The providers multiply with each other: 1.2 * 0.9 = 1.08.
    EXPECT_NEAR(model.get_harmonics_amplitude(), 1.15f * 1.08f, 1e-4);
}

TEST_F(VibrationModelTest, PausedFramesSendNothingAndNoPluginStillComputes)
{
    sim.set_shake_adapter(&shake);
    set_rpm(900, 1);
    sim.set_paused(true);
    model.update(0.1f);
    EXPECT_TRUE(shake.calls.empty());
    // A paused update computes nothing either; 900 rpm would have given 1.15.
    EXPECT_FLOAT_EQ(model.get_harmonics_amplitude(), 0.0f);

    sim.set_paused(false);
    sim.set_shake_adapter(nullptr);
    model.on_enable();
    model.update(0.1f);
    HarmonicsFinder finder;
    model.accept(finder);
    ASSERT_EQ(finder.found, static_cast<IHarmonicsProvider*>(&model));
    EXPECT_NEAR(finder.found->get_harmonics_amplitude(), 1.15f, 1e-4);
    EXPECT_EQ(finder.found->get_number(), 1u);
    EXPECT_TRUE(model.is_running());
}
