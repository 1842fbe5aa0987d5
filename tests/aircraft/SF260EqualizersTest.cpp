/*
 * Checks the gain curves that SF260Equalizers lays over the engine, internal and external sound
 * channels. The fixture owns the input providers and a RecordingSoundAdapter; make() builds the
 * equalizers over them, and the tests then set a provider and read the resulting gain at once,
 * with no update step. Curves acting on the same band multiply. The flag passed to gain() is true
 * for the outside view and false for the cockpit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakeSimAdapter.h"
#include "RecordingSounds.h"
#include "aircraft/dastrel/SF260Equalizers.h"
#include "core/CompositeValueProvider.h"
#include "core/RatioProvider.h"
#include "core/ValueProvider.h"
#include "helpers/Units.h"

namespace ZYR {
namespace {

using XPlane::Dastrel::SF260Equalizers;
using ZYRTest::RecordingEqualizer;
using ZYRTest::RecordingSoundAdapter;

class SF260EqualizersTest : public ::testing::Test
{
protected:
    // Registered before make() runs, because the equalizers are reached through sim; without an
    // adapter they are not applied.
    SF260EqualizersTest() { sim.set_sound_adapter(&sounds); }

    void make(bool with_camera = true)
    {
        equalizers = std::make_unique<SF260Equalizers>(
            sim,
            SF260Equalizers::Sources{throttle_running, throttle, running, with_camera ? &heading : nullptr, canopy,
                                     headset, roll_rate, engine_speed});
    }
    float cockpit(const RecordingEqualizer& equalizer, EqualizerBand band) const { return equalizer.gain(band, false); }

    FakeSimAdapter sim;
    RecordingSoundAdapter sounds;
    CompositeValueProvider throttle_running;
    ValueProvider throttle;
    ValueProvider running;
    ValueProvider heading;
    RatioProvider canopy;
    ValueProvider headset;
    ValueProvider roll_rate;
    ValueProvider engine_speed;
    // Declared last and so destroyed first, while the providers and recorders its curves use still
    // exist.
    std::unique_ptr<SF260Equalizers> equalizers;
};

TEST_F(SF260EqualizersTest, CanopyAndHeadsetSetTheCockpitVolumes)
{
    make();
    ASSERT_TRUE(equalizers->is_applied());
    struct Case {
        float canopy;
        float headset;
        float engine;
        float internal;
        float external;
    };
    // The last row sits between the end points: canopy 0.1 gives 0.8, and headset 0.5 gives 0.725,
    // halfway between 1 and 0.45, so the engine reads 0.58. The internal channel follows the
    // headset alone, here 0.65.
    for (const Case& c :
         {Case{1.0f, 0.0f, 1.0f, 1.0f, 1.0f}, Case{0.0f, 0.0f, 0.4f, 1.0f, 0.4f}, Case{1.0f, 1.0f, 0.45f, 0.3f, 0.6f},
          Case{0.0f, 1.0f, 0.4f * 0.45f, 0.3f, 0.4f * 0.6f}, Case{0.1f, 0.5f, 0.8f * 0.725f, 0.65f, 0.8f * 0.8f}}) {
        canopy.set_ratio(c.canopy);
        headset.set_value(c.headset);
        SCOPED_TRACE(testing::Message() << "canopy " << c.canopy << " headset " << c.headset);
        EXPECT_NEAR(cockpit(sounds.engine, ZYR::EQ_BAND_VOLUME), c.engine, 1e-5);
        EXPECT_NEAR(cockpit(sounds.internal, ZYR::EQ_BAND_VOLUME), c.internal, 1e-5);
        EXPECT_NEAR(cockpit(sounds.external, ZYR::EQ_BAND_VOLUME), c.external, 1e-5);
    }
    // Closed canopy, or the headset on: the engine's upper bands go to the bottom.
    canopy.set_ratio(0.0f);
    headset.set_value(0.0f);
    EXPECT_EQ(cockpit(sounds.engine, ZYR::EQ_BAND_MID2), 0.0f);
    EXPECT_EQ(cockpit(sounds.engine, ZYR::EQ_BAND_HIGH), 0.0f);
    EXPECT_FLOAT_EQ(cockpit(sounds.engine, ZYR::EQ_BAND_LOW), 3.0f);
    canopy.set_ratio(1.0f);
    headset.set_value(1.0f);
    EXPECT_EQ(cockpit(sounds.engine, ZYR::EQ_BAND_MID2), 0.0f);
    EXPECT_EQ(cockpit(sounds.engine, ZYR::EQ_BAND_HIGH), 0.0f);
    // Outside, neither canopy nor headset acts.
    canopy.set_ratio(0.0f);
    EXPECT_FLOAT_EQ(sounds.external.gain(ZYR::EQ_BAND_VOLUME, true), 1.0f);
}

TEST_F(SF260EqualizersTest, ThrottleViewDirectionAndRollRateShapeTheEngine)
{
    make();
    canopy.set_ratio(1.0f);
    // Mid 1 from the throttle and running product, in every view.
    struct Throttle {
        float throttle;
        float running;
        float mid1;
    };
    // Mid 1 equals the product of throttle and running in the rows from 0.75 to 1, and holds at
    // 0.75 when the product is 0. With the factor of 1.5 for looking ahead, 0.875 reads 1.3125.
    for (const Throttle& t : {Throttle{1.0f, 1.0f, 1.0f}, Throttle{0.75f, 1.0f, 0.75f}, Throttle{1.0f, 0.0f, 0.75f},
                              Throttle{0.875f, 1.0f, 0.875f}}) {
        throttle.set_value(t.throttle);
        running.set_value(t.running);
        // The view-direction curve adds 1.5 looking ahead.
        EXPECT_NEAR(sounds.engine.gain(ZYR::EQ_BAND_MID1, true), t.mid1 * 1.5f, 1e-5) << t.throttle << " " << t.running;
    }
    // The test adds nothing to throttle_running itself, so the last row's product, 0.875 times 1,
    // shows that SF260Equalizers filled it.
    EXPECT_NEAR(throttle_running.get_valueprovider_value(), 0.875f, 1e-6);

    // Outside, looking from behind is brighter than from the front.
    throttle.set_value(1.0f);
    struct View {
        float heading;
        float low;
        float high;
        float volume;
    };
    // -180 and 180 must give the same gains, so the curve has no jump behind the aircraft. 90
    // degrees is halfway: low (1.5 + 0.8) / 2 = 1.15, high 2.75, volume 1.75.
    for (const View& v : {View{0.0f, 1.5f, 1.5f, 1.5f}, View{180.0f, 0.8f, 4.0f, 2.0f}, View{-180.0f, 0.8f, 4.0f, 2.0f},
                          View{90.0f, 1.15f, 2.75f, 1.75f}}) {
        heading.set_value(v.heading);
        EXPECT_NEAR(sounds.engine.gain(ZYR::EQ_BAND_LOW, true), v.low, 1e-5) << v.heading;
        EXPECT_NEAR(sounds.engine.gain(ZYR::EQ_BAND_HIGH, true), v.high, 1e-5) << v.heading;
        EXPECT_NEAR(sounds.engine.gain(ZYR::EQ_BAND_VOLUME, true), v.volume, 1e-5) << v.heading;
    }

    // In the cockpit the roll rate boosts the lows, but only at high rpm.
    struct Roll {
        float degs;
        float rpm;
        float low;
    };
    // The size of the roll rate counts, not its sign, and at 2000 rpm there is no boost. A rate of
    // 60 at 2700 rpm gives 1.5; the open canopy holds this band at 0.5, so the raw gain is 0.75
    // before the division.
    for (const Roll& r : {Roll{100.0f, 2700.0f, 2.0f}, Roll{-100.0f, 2700.0f, 2.0f}, Roll{100.0f, 2000.0f, 1.0f},
                          Roll{10.0f, 2700.0f, 1.0f}, Roll{60.0f, 2700.0f, 1.5f}}) {
        roll_rate.set_value(r.degs);
        engine_speed.set_value(Helpers::rpm_to_rads(r.rpm));
        // Canopy open, headset off: the roll curve alone.
        EXPECT_NEAR(cockpit(sounds.engine, ZYR::EQ_BAND_LOW) / 0.5f, r.low, 1e-4) << r.degs << " " << r.rpm;
    }
}

TEST_F(SF260EqualizersTest, WithoutCameraOrSoundLayerTheRestStillWorks)
{
    make(false);
    // With a camera this heading would raise the high band to 4.0; the expected 1.0 shows that the
    // view curve is absent.
    heading.set_value(180.0f);
    canopy.set_ratio(1.0f);
    EXPECT_FLOAT_EQ(sounds.engine.gain(ZYR::EQ_BAND_HIGH, true), 1.0f);
    equalizers.reset();

    FakeSimAdapter silent;
    SF260Equalizers none(silent,
                         SF260Equalizers::Sources{throttle_running, throttle, running, &heading, canopy, headset,
                                                  roll_rate, engine_speed});
    EXPECT_FALSE(none.is_applied());
}

TEST_F(SF260EqualizersTest, DestructionClearsTheCurvesThatHoldItsProviders)
{
    make();
    EXPECT_FALSE(sounds.engine.curves.empty());
    equalizers.reset();
    // The curves refer to providers owned elsewhere, so one left behind could outlive what it
    // reads. A count of 1 also rules out switching an equalizer off twice.
    for (const RecordingEqualizer* equalizer : {&sounds.engine, &sounds.internal, &sounds.external}) {
        EXPECT_TRUE(equalizer->curves.empty());
        EXPECT_EQ(equalizer->disables, 1);
    }
}

} // namespace
} // namespace ZYR
