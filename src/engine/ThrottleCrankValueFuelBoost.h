/*
 * Declares a value that update computes and the getter only reads back, so it holds until the next
 * update.
 */
#pragma once

#include "core/IUpdate.h"
#include "core/IValueProvider.h"

namespace ZYR {

class IMixtureDataProvider;
class IThrottleDataProvider;

// The accelerator pump: a one-frame squirt when the throttle opens past 0.3.
class ThrottleCrankValueFuelBoost : public IUpdate, public IValueProvider
{
public:
    ThrottleCrankValueFuelBoost(const IThrottleDataProvider& throttle, const IMixtureDataProvider& mixture, float min,
                                float max);
    ~ThrottleCrankValueFuelBoost() override;

    void update(float dt) override;
    float get_valueprovider_value() const override;

private:
    const IThrottleDataProvider& mThrottle;
    const IMixtureDataProvider& mMixture;
    // The gain at mixture 0; mMax is the gain at mixture 1.
    float mMin;
    float mMax;
    // Starting from zero, a throttle already past 0.3 counts as an opening.
    float mLastThrottle = 0.0f;
    float mValue = 0.0f;
};

} // namespace ZYR
