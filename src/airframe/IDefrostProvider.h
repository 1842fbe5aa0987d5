#pragma once

namespace ZYR {

// The cabin's current defrost ratio, 0 to 1.
class IDefrostProvider
{
public:
    virtual float get_defrost_ratio() const = 0;
    virtual ~IDefrostProvider() = default;
};

} // namespace ZYR
