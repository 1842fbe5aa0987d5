#pragma once

#include "core/IUpdate.h"
#include "core/IValueProvider.h"

namespace ZYR {

// A relief valve: pressure above the threshold passes at first and is bled off over the time constant.
class PressureReleaseMapProvider : public IValueProvider, public IUpdate
{
public:
    PressureReleaseMapProvider(const IValueProvider& upstream, float threshold, float time_constant);
    ~PressureReleaseMapProvider() override;

    float get_valueprovider_value() const override;
    void update(float dt) override;

private:
    const IValueProvider& mUpstream;
    float mThreshold;
    float mTimeConstant;
    float mRelease = 0.0f;
};

} // namespace ZYR
