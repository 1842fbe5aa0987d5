#pragma once

namespace ZYR {

// The throttle of an engine, 0 to 1: the one its minimum requests impose and the pilot's lever.
class IThrottleDataProvider
{
public:
    virtual float get_real_throttle_ratio() const = 0;
    virtual float get_commanded_throttle_ratio() const = 0;
    virtual ~IThrottleDataProvider() = default;
};

} // namespace ZYR
