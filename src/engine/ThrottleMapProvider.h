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
    const IValueProvider& m_upstream;
    const IThrottleDataProvider& m_throttle;
    const IRpmProvider& m_rpm_provider;
    float m_min_map = 2.0f;
    LinearInterpolation m_rpm_map_term;
};

} // namespace ZYR
