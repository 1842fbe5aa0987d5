/*
 * Gives both bridge factories a null default, so an adapter overrides only those its host can
 * serve.
 */
#include "host/IPluginsAdapter.h"

#include "host/IGtnBridge.h"
#include "host/IRainBridge.h"

namespace ZYR {

std::unique_ptr<IRainBridge> IPluginsAdapter::create_rain_bridge(ISimAdapter&, ProductId) const
{
    return nullptr;
}

std::unique_ptr<IGtnBridge> IPluginsAdapter::create_gtn_bridge() const
{
    return nullptr;
}

} // namespace ZYR
