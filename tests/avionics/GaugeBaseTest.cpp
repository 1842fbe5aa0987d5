/*
 * Checks what gauges inherit from their common base: wear, calibration job, sticking needle,
 * vibration and saved state. Wear is kept as running time, and most other results follow from its
 * ratio to a full life, so the tests set a status and read the error, texts or saved keys that
 * come out. Time moves only through update, which the tests call with chosen frame lengths. The
 * fixture gives the gauge an id and a maximum error first, since the saved keys start with the id
 * and the size of the error scales with that maximum.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AvionicsFixture.h"
#include "avionics/Indicator.h"
#include "engine/IHarmonicsProvider.h"

namespace ZYR::AvionicsTest {
namespace {

// The smallest concrete gauge: it adds no behaviour to the base, and its empty accept makes
// visitors pass it by.
class Gauge : public Indicator
{
public:
    using Indicator::Indicator;
    void accept(ISystemVisitor&) override {}
};

// An engine's vibration, passed on to a visitor as an engine model does.
struct Shaker : IHarmonicsProvider, ISystemVisitable {
    float get_harmonics_amplitude() const override { return amplitude; }
    float get_harmonics_frequency() const override { return frequency; }
    unsigned get_number() const override { return 0; }
    // The cast picks the visit overload for harmonics, which is how the gauge gets at the
    // amplitude and frequency.
    void accept(ISystemVisitor& visitor) override { visitor.visit(static_cast<IHarmonicsProvider&>(*this)); }
    float amplitude = 0.0f;
    float frequency = 0.0f;
};

// Running time in seconds at which a gauge is fully worn: 1440000 / 3600 = 400 hours. Status is 1
// minus running time over this life, so a status of 0.25 stands for 1080000 s.
const float mWearLife = 1440000.0f;

class GaugeBaseTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_engines(1, 1);
        gauge.set_id("indicator.test");
        gauge.set_name("Test gauge");
        gauge.set_max_error(10.0f);
    }
    Gauge gauge{sim};
};

TEST_F(GaugeBaseTest, OnlyTapableGaugesWearWhileAnEngineRuns)
{
    for (int frame = 0; frame < 20; ++frame) {
        gauge.update(0.05f);
    }
    EXPECT_EQ(gauge.get_running_time(), 0.0f);
    gauge.set_tapable(true);
    // This first update as a tapable gauge adds no running time. The twenty frames below give 20 x
    // 1/30 = 0.667 s, while counting this one as well would give 0.7 and fail.
    gauge.update(0.05f);
    // Twenty frames of a second count 2/3 s, paused or not, and a 5-s stutter counts 1/30 s.
    sim.set_paused(true);
    for (int frame = 0; frame < 20; ++frame) {
        gauge.update(0.05f);
    }
    EXPECT_NEAR(gauge.get_running_time(), 2.0f / 3.0f, 1e-4);
    // A frame of 0.05 s and one of 5 s both count as 1/30 s, so a long stutter cannot age the
    // gauge by its full length.
    gauge.update(5.0f);
    EXPECT_NEAR(gauge.get_running_time(), 2.0f / 3.0f + 1.0f / 30.0f, 1e-4);
    set_engines(1, 0);
    gauge.update(0.05f);
    EXPECT_NEAR(gauge.get_running_time(), 2.0f / 3.0f + 1.0f / 30.0f, 1e-4);
    EXPECT_FLOAT_EQ(sounds.last("finger_tap.wav").gain, 0.6f);
}

TEST_F(GaugeBaseTest, WearRatioTapErrorAndTexts)
{
    MaintenanceAction& job = *gauge.get_overhaul_action();
    // The expected tap error is zero up to a ratio of 0.5 and then follows (ratio - 0.5) x 8, so
    // 0.75 gives 2, 0.9 gives 3.2 and 1.0 gives 4. The job is already urgent at 0.5, before its
    // text says so.
    const struct {
        float ratio;
        float tap_error;
        const char* text;
        bool available, urgent;
    } cases[] = {{0.05f, 0.0f, "OK", false, false},
                 {0.2f, 0.0f, "Needs small caging", true, false},
                 {0.5f, 0.0f, "Needs calibration", true, true},
                 {0.75f, 2.0f, "Needs calibration", true, true},
                 {0.9f, 3.2f, "Needs urgent calibration", true, true},
                 {1.0f, 4.0f, "Needs urgent calibration", true, true}};
    for (const auto& c : cases) {
        gauge.set_status(1.0f - c.ratio);
        // The job's texts and flags are read after a refresh, so that they reflect the status just
        // set.
        refresh(job);
        EXPECT_NEAR(gauge.get_error_ratio(), c.ratio, 1e-5) << c.ratio;
        EXPECT_NEAR(gauge.get_max_tap_error_ratio(), c.tap_error, 1e-4) << c.ratio;
        EXPECT_STREQ(job.get_status_string(), c.text) << c.ratio;
        EXPECT_EQ(job.is_available(), c.available) << c.ratio;
        EXPECT_EQ(job.is_urgent(), c.urgent) << c.ratio;
    }
    EXPECT_STREQ(job.get_action_label(), "Calibrate");
    EXPECT_STREQ(job.get_description(), "Calibrate Test gauge");
    EXPECT_STREQ(job.get_item_label(), "Test gauge");
    EXPECT_FLOAT_EQ(job.get_price(), 50.0f);
    EXPECT_EQ(job.get_required_minutes(), 15u);
    gauge.set_status(1.0f);
    EXPECT_EQ(gauge.get_running_time(), 0.0f);
    // A status below zero is held at full wear, so running time never passes the wear life here.
    gauge.set_status(-3.0f);
    EXPECT_EQ(gauge.get_running_time(), mWearLife);
    EXPECT_TRUE(job.execute());
    EXPECT_EQ(gauge.get_running_time(), 0.0f);
}

TEST_F(GaugeBaseTest, AStuckNeedleAndTheTap)
{
    gauge.set_tapable(true);
    gauge.set_status(0.0f);
    gauge.save_state(state);
    // Loading is what sets the stuck target, here to 4, the largest tap error at full wear.
    gauge.load_state(state);
    // A worn gauge comes back stuck, its error four times the maximum.
    EXPECT_FLOAT_EQ(gauge.get_stuck_target(), 4.0f);
    // The error may lie on either side of the true value, so only its size is checked: maximum
    // error 10 x stuck factor 4 = 40.
    EXPECT_NEAR(std::fabs(gauge.get_value_with_error(100.0f) - 100.0f), 40.0f, 1e-3);
    gauge.update(0.0f);
    ZYRTest::SoundRecord& tap = sounds.last("finger_tap.wav");
    gauge.set_tap(true);
    EXPECT_FLOAT_EQ(gauge.get_stuck_target(), 2.0f);
    EXPECT_EQ(tap.plays, 1);
    // Only a change of the tap state counts. Repeating true neither halves the target again nor
    // plays the sound, while the release further down does both, so a full tap takes 4 to 2 to 1.
    gauge.set_tap(true);
    EXPECT_FLOAT_EQ(gauge.get_stuck_target(), 2.0f);
    EXPECT_EQ(tap.plays, 1);
    gauge.set_tap(false);
    EXPECT_FLOAT_EQ(gauge.get_stuck_target(), 1.0f);
    EXPECT_EQ(tap.plays, 2);
    // The needle follows within a fraction of a second...
    for (int frame = 0; frame < 60; ++frame) {
        gauge.update(1.0f / 30.0f);
    }
    EXPECT_NEAR(gauge.get_stuck_factor(), 1.0f, 0.05f);
    EXPECT_NEAR(std::fabs(gauge.get_error()), 10.0f * gauge.get_stuck_factor(), 1e-3);
    // ...and creeps back over half an hour.
    EXPECT_GT(gauge.get_stuck_target(), 1.0f);
    EXPECT_LT(gauge.get_stuck_target(), 1.01f);
}

TEST_F(GaugeBaseTest, VibrationFromHarmonics)
{
    Shaker engine;
    gauge.add_vibration_source(engine);
    gauge.set_max_oscillation_amplitude(2.0f);
    // Half worn is a ratio at which the tap error is still zero, so any deviation measured below
    // comes from vibration alone.
    gauge.set_status(0.5f);
    engine.amplitude = 3.0f;
    gauge.update(0.02f);
    // No frequency yet: no phase, no vibration.
    EXPECT_EQ(gauge.get_phase(), 0.0);
    EXPECT_FLOAT_EQ(gauge.get_value_with_error(50.0f), 50.0f);
    engine.frequency = 100.0f;
    double largest = 0.0;
    for (int frame = 0; frame < 30; ++frame) {
        gauge.update(0.01f);
        // The peak is collected over many frames, because a single frame may catch the oscillation
        // near zero. The sampled phases need not hit the exact peak of 3, hence the looser lower
        // bound of 2.
        largest = std::max(largest, std::fabs(gauge.get_value_with_error(50.0f) - 50.0));
    }
    // Wear ratio 0.5 x amplitude 2 x harmonics 3, a non-tapable gauge shaking in full.
    EXPECT_GT(largest, 2.0);
    EXPECT_LE(largest, 3.0 + 1e-3);
    sim.set_paused(true);
    gauge.update(0.01f);
    EXPECT_FLOAT_EQ(gauge.get_value_with_error(50.0f), 50.0f);
    // The phase wraps past 3600.
    sim.set_paused(false);
    engine.frequency = 200000.0f;
    gauge.update(1.0f / 30.0f);
    EXPECT_LT(gauge.get_phase(), 3600.0);
}

TEST_F(GaugeBaseTest, StateKeysAndTheResetTime)
{
    gauge.set_status(0.25f);
    gauge.save_state(state);
    // The key is part of the saved format exactly as spelled here. With a status of 0.25 the
    // stored value is 0.75 x 1440000 = 1080000.
    EXPECT_DOUBLE_EQ(state.get_double("indicator.test.runing_time"), 0.75 * mWearLife);
    EXPECT_TRUE(state.has_key("indicator.test.sign"));
    Gauge loaded(sim);
    // The id has to match the saved gauge's and be set before loading, because it forms the start
    // of each key.
    loaded.set_id("indicator.test");
    loaded.set_max_error(10.0f);
    loaded.load_state(state);
    EXPECT_FLOAT_EQ(loaded.get_running_time(), 0.75f * mWearLife);
    EXPECT_EQ(loaded.get_sign(), gauge.get_sign());

    DataContainer old;
    old.set_int("indicator.test.reset_time", 1);
    Gauge reset(sim);
    reset.set_id("indicator.test");
    reset.set_max_error(10.0f);
    reset.load_state(old);
    // A state holding only the reset time brings the gauge back slightly worn, anywhere in a band
    // rather than at a fixed value: 0.0125 to 0.035 of the life, or 5 to 14 hours.
    EXPECT_GE(reset.get_error_ratio(), 0.0125f - 1e-6f);
    EXPECT_LE(reset.get_error_ratio(), 0.035f + 1e-6f);

    // Without a maximum error nothing of the wear is kept.
    DataContainer none;
    Gauge quiet(sim);
    quiet.set_id("indicator.quiet");
    quiet.set_status(0.0f);
    quiet.save_state(none);
    EXPECT_FALSE(none.has_key("indicator.quiet.runing_time"));
}

} // namespace
} // namespace ZYR::AvionicsTest
