#pragma once

namespace ZYR {

// Asks for the simulation to be shut down; the host plug-in itself stays enabled.
class IPluginDisabler
{
public:
    virtual void trigger_plugin_disable() = 0;
    virtual ~IPluginDisabler() = default;
};

} // namespace ZYR
