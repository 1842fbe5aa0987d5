#pragma once
#include <memory>

#include "installer/setup/ProductId.h"

namespace ZYR {

class IGtnBridge;
class IPluginRef;
class IRainBridge;
class ISimAdapter;

// Finds other plug-ins of the host by signature.
class IPluginsAdapter
{
public:
    // A new reference for every call (owned by the adapter), or null when the
    // host knows no such plug-in.
    virtual IPluginRef* find_plugin(const char* signature) const = 0;
    virtual ~IPluginsAdapter() = default;
    // The bridges an aircraft definition owns to the rain and GTN plug-ins; null where
    // the host has none.
    virtual std::unique_ptr<IRainBridge> create_rain_bridge(ISimAdapter& adapter, ProductId product) const;
    virtual std::unique_ptr<IGtnBridge> create_gtn_bridge() const;
};

} // namespace ZYR
