#pragma once

#include "core/LowPassFilter.h"

namespace ZYR {

// A needle over the mean of the last frames of a value: after power comes on it eases
// toward the mean for two seconds and then follows it exactly; without power the mean
// fills with zeros and the needle sinks with it.
class PoweredMeanNeedle
{
public:
    explicit PoweredMeanNeedle(unsigned frames);

    // dt already limited by the gauge.
    void step(float dt, bool powered, float sample);
    float get_needle() const;

private:
    LowPassFilter mMean;
    float mNeedle = 0.0f;
    float mPoweredTime = 0.0f;
};

} // namespace ZYR
