#pragma once

#include "core/IRatioProvider.h"

namespace ZYR {

class Cylinders;

// Counts overhaul hours at tachometer-time rate: the engine speed over a reference speed.
class TachTimeRatioProvider : public IRatioProvider
{
public:
    TachTimeRatioProvider(const Cylinders& cylinders, float reference_rpm);
    ~TachTimeRatioProvider() override;

    float get_ratioprovider_value() const override;

private:
    const Cylinders& mCylinders;
    float mReferenceRpm;
};

} // namespace ZYR
