#pragma once

#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class IRpmProvider;
class ISimAdapter;
class IThrottleDataProvider;

// The throttle plate: from the minimum MAP at a closed throttle to the upstream
// value at a full one, with the pumping of a slow engine added.
class ThrottleMapProvider : public IValueProvider
{
public:
    ThrottleMapProvider(ISimAdapter& adapter, const IValueProvider& upstream, const IThrottleDataProvider& throttle,
                        const IRpmProvider& rpm);
    ~ThrottleMapProvider() override;

    float get_valueprovider_value() const override;
    void set_min_map(float map);

private:
    const IValueProvider& mUpstream;
    const IThrottleDataProvider& mThrottle;
    const IRpmProvider& mRpmProvider;
    float mMinMap = 2.0f;
    LinearInterpolation mRpmMapTerm;
};

} // namespace ZYR
