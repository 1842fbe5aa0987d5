#include "engine/TachTimeRatioProvider.h"

#include "engine/Cylinders.h"

namespace ZYR {

TachTimeRatioProvider::TachTimeRatioProvider(const Cylinders& cylinders, float reference_rpm)
    : mCylinders(cylinders)
    , mReferenceRpm(reference_rpm)
{
}

TachTimeRatioProvider::~TachTimeRatioProvider() = default;

float TachTimeRatioProvider::get_ratioprovider_value() const
{
    // Without a reference speed the hours do not count.
    return mReferenceRpm > 0.0f ? mCylinders.get_rpm() / mReferenceRpm : 0.0f;
}

} // namespace ZYR
