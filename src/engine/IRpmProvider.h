#pragma once

namespace ZYR {

// The speed of an engine or of a turbocharger, in rpm.
class IRpmProvider
{
public:
    virtual float get_rpm() const = 0;
    virtual float get_max_rpm() const = 0;
    virtual ~IRpmProvider() = default;
};

} // namespace ZYR
