#pragma once

namespace ZYR {

// A lower limit one part asks another to respect on a ratio. Minima are applied
// before maxima, so an upper limit always wins over it.
class IMinRatioRequest
{
public:
    virtual float get_min_allowed_ratio() const = 0;
    virtual ~IMinRatioRequest() = default;
};

} // namespace ZYR
