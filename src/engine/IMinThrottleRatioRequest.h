#pragma once

namespace ZYR {

// A lower limit on the throttle of an engine.
class IMinThrottleRatioRequest
{
public:
    virtual float get_min_allowed_throttle_ratio() const = 0;
    virtual ~IMinThrottleRatioRequest() = default;
};

} // namespace ZYR
