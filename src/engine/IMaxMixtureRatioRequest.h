#pragma once

namespace ZYR {

// An upper limit on the mixture lever; applied after every minimum.
class IMaxMixtureRatioRequest
{
public:
    virtual float get_max_allowed_mixture_ratio() const = 0;
    virtual ~IMaxMixtureRatioRequest() = default;
};

} // namespace ZYR
