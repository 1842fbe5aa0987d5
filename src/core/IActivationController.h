#pragma once

namespace ZYR {

// Switches something on and off: loading items, envelopes, stations, warnings.
class IActivationController
{
public:
    virtual bool is_active() const = 0;
    virtual ~IActivationController() = default;
};

} // namespace ZYR
