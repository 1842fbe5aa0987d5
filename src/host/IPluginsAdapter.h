#pragma once

namespace ZYR {

class IPluginRef;

// Finds other plug-ins of the host by signature.
class IPluginsAdapter
{
public:
    // A new reference for every call (owned by the adapter), or null when the
    // host knows no such plug-in.
    virtual IPluginRef* find_plugin(const char* signature) const = 0;
    virtual ~IPluginsAdapter() = default;
};

} // namespace ZYR
