#include "host/xplane/XPlanePluginsAdapter.h"

#include <XPLMPlugin.h>

#include "aircraft/dastrel/SF260RainGlass.h"
#include "host/xplane/LibrainInterface.h"
#include "host/xplane/RXPInterface.h"

namespace ZYR {

namespace {

// Shared by every bridge of the product; it holds no state.
const XPlane::Dastrel::SF260RainGlass mSF260Glass;

} // namespace

XPlanePluginsAdapter::~XPlanePluginsAdapter() = default;

IPluginRef* XPlanePluginsAdapter::find_plugin(const char* signature) const
{
    if (!signature)
        return nullptr;
    const int id = XPLMFindPluginBySignature(signature);
    if (id == -1)
        return nullptr;
    mRefs.push_back(std::make_unique<XPlanePluginRef>(id));
    return mRefs.back().get();
}

std::unique_ptr<IRainBridge> XPlanePluginsAdapter::create_rain_bridge(ISimAdapter& adapter, ProductId product) const
{
    auto bridge = std::make_unique<LibrainInterface>(adapter, product);
    if (product == DASTREL_SF260)
        bridge->set_glass_setup(mSF260Glass);
    return bridge;
}

std::unique_ptr<IGtnBridge> XPlanePluginsAdapter::create_gtn_bridge() const
{
    return std::make_unique<RXPInterface>();
}

void XPlanePluginsAdapter::on_message_received(int sender, long message, void* param)
{
    // A callback may find a plug-in and so grow the list: index, don't iterate.
    const std::size_t count = mRefs.size();
    for (std::size_t i = 0; i < count; ++i)
        mRefs[i]->on_message_received(sender, message, param);
}

} // namespace ZYR
