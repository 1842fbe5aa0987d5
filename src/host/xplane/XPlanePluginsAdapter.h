#pragma once
#include <memory>
#include <vector>

#include "host/IPluginsAdapter.h"
#include "host/xplane/XPlanePluginRef.h"

namespace ZYR {

// Owns every reference it hands out, for the life of the host adapter.
class XPlanePluginsAdapter : public IPluginsAdapter
{
public:
    XPlanePluginsAdapter() = default;
    XPlanePluginsAdapter(const XPlanePluginsAdapter&) = delete;
    XPlanePluginsAdapter& operator=(const XPlanePluginsAdapter&) = delete;

    IPluginRef* find_plugin(const char* signature) const override;
    ~XPlanePluginsAdapter() override;
    std::unique_ptr<IRainBridge> create_rain_bridge(ISimAdapter& adapter, ProductId product) const override;
    std::unique_ptr<IGtnBridge> create_gtn_bridge() const override;

    // Every message the host delivers to us; main thread.
    void on_message_received(int sender, long message, void* param);

private:
    // Found references are kept: finding is logically const.
    mutable std::vector<std::unique_ptr<XPlanePluginRef>> mRefs;
};

} // namespace ZYR
