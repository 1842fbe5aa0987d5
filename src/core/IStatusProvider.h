#pragma once

namespace ZYR {

// Condition as a ratio from 0 (destroyed) to 1 (as new).
class IStatusProvider
{
public:
    virtual float get_status() const = 0;
    virtual ~IStatusProvider() = default;
};

} // namespace ZYR
