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
    const IThrottleDataProvider& m_throttle;
    const IMixtureDataProvider& m_mixture;
    float m_min;
    float m_max;
    float m_last_throttle = 0.0f;
    float m_value = 0.0f;
};

} // namespace ZYR
