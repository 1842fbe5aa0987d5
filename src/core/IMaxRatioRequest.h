#pragma once

namespace ZYR {

// An upper limit one part asks another to respect on a ratio it controls.
class IMaxRatioRequest
{
public:
    virtual float get_max_allowed_ratio() const = 0;
    virtual ~IMaxRatioRequest() = default;
};

} // namespace ZYR
