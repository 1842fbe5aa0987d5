/*
 * Lets a part read a manifold pressure without knowing its source.
 */
#pragma once

namespace ZYR {

class IManifoldPressureProvider
{
public:
    virtual float get_map() const = 0;
    virtual ~IManifoldPressureProvider() = default;
};

} // namespace ZYR
