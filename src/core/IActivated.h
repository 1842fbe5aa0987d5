#pragma once

namespace ZYR {

// Switched on and off with the plug-in or its owner.
class IActivated
{
public:
    virtual void on_enable() = 0;
    virtual void on_disable() = 0;
    virtual ~IActivated() = default;
};

} // namespace ZYR
