/*
 * Checks an oscillator that adds a sine wave to a base value, with an amplitude that depends on
 * the band in which x lies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ValueOscillator.h"

using ZYR::ValueOscillator;

namespace {

const float mPeakTime = static_cast<float>(M_PI / 40.0); // sin(20 t) = 1

// At x 0.5 the amplitude is halfway between 0.01 and 0.025, so 0.0175, and the peak gives 1.0175.
// Three times the peak time makes the sine -1, hence 0.9825.
TEST(ValueOscillatorTest, WobblesByTheAmplitudeInterpolatedInItsBand)
{
    ValueOscillator oscillator;
    oscillator.add_pair(0.0f, 1.0f, 0.01f, 0.025f, 20.0f);
    struct Case {
        float x;
        float t;
        float expected;
    } const cases[] = {
        {0.5f, mPeakTime, 1.0175f},
        {0.0f, mPeakTime, 1.01f},          // lower bound included
        {1.0f, mPeakTime, 1.025f},         // upper bound included
        {0.5f, 3.0f * mPeakTime, 0.9825f}, // trough
        {0.5f, 0.0f, 1.0f},
        {1.5f, mPeakTime, 1.0f}, // outside every band
        {-0.1f, mPeakTime, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.expected, oscillator.get_value(1.0f, c.x, c.t), 1e-6) << "x " << c.x << ", t " << c.t;
    }
}

TEST(ValueOscillatorTest, TheFirstBandAddedDecidesWhereBandsOverlap)
{
    ValueOscillator oscillator;
    oscillator.add_pair(0.0f, 1.0f, 0.1f, 0.1f, 20.0f);
    oscillator.add_pair(0.5f, 2.0f, 0.3f, 0.3f, 20.0f);
    // 0.75 lies in both bands and takes 0.1 from the first. A base of 2 shows that the wave is
    // added: scaling the base would give 2.2.
    EXPECT_NEAR(2.1f, oscillator.get_value(2.0f, 0.75f, mPeakTime), 1e-6);
    EXPECT_NEAR(2.3f, oscillator.get_value(2.0f, 1.5f, mPeakTime), 1e-6);
}

// Interpolating across such a band would divide by its width of 0, so the lower amplitude is taken
// as it is.
TEST(ValueOscillatorTest, ABandOfZeroWidthUsesItsLowestAmplitude)
{
    ValueOscillator oscillator;
    oscillator.add_pair(2.0f, 2.0f, 0.1f, 0.5f, 20.0f);
    EXPECT_NEAR(1.1f, oscillator.get_value(1.0f, 2.0f, mPeakTime), 1e-6);
}

TEST(ValueOscillatorTest, WithoutBandsTheBaseIsUnchanged)
{
    const ValueOscillator oscillator;
    EXPECT_FLOAT_EQ(0.42f, oscillator.get_value(0.42f, 0.5f, mPeakTime));
}

} // namespace
