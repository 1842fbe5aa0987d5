#pragma once

namespace ZYR {

// A lower limit on the mixture lever; minima are applied before maxima.
class IMinMixtureRatioRequest
{
public:
    virtual float get_min_allowed_mixture_ratio() const = 0;
    virtual ~IMinMixtureRatioRequest() = default;
};

} // namespace ZYR
