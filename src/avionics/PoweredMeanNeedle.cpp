/*
 * Smooths samples with a running mean and eases the needle toward it, both after power comes on
 * and after it goes.
 */
#include "avionics/PoweredMeanNeedle.h"

#include <cmath>

namespace ZYR {

PoweredMeanNeedle::PoweredMeanNeedle(unsigned frames)
    : mMean(frames)
{
}

void PoweredMeanNeedle::step(float dt, bool powered, float sample)
{
    if (!powered) {
        mMean.push_value(0.0f);
        mNeedle += dt * (mMean.get_value() - mNeedle);
        // Makes the next power-on ease in again.
        mPoweredTime = 0.0f;
        return;
    }
    mMean.push_value(std::isfinite(sample) ? sample : 0.0f);
    if (mPoweredTime < 2.0f) {
        // At dt 0.02 this closes a tenth of the gap, five times the unpowered rate.
        mNeedle += dt * (mMean.get_value() - mNeedle) * 5.0f;
        mPoweredTime += dt;
    } else {
        mNeedle = mMean.get_value();
    }
}

float PoweredMeanNeedle::get_needle() const
{
    return mNeedle;
}

} // namespace ZYR
