#pragma once

namespace ZYR {

// A ratio, normally 0 to 1; not clamped.
class IRatioProvider
{
public:
    virtual float get_ratioprovider_value() const = 0;
    virtual ~IRatioProvider() = default;
};

} // namespace ZYR
