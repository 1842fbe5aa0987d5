#pragma once

namespace ZYR {

// The change of a quantity over the last dt seconds; the caller adds it.
class IValueUpdater
{
public:
    virtual double get_value_diff(float dt) const = 0;
    virtual ~IValueUpdater() = default;
};

} // namespace ZYR
