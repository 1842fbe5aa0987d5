#include "host/xplane/XPlanePluginsAdapter.h"

#include <XPLMPlugin.h>

namespace ZYR {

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

void XPlanePluginsAdapter::on_message_received(int sender, long message, void* param)
{
    // A callback may find a plug-in and so grow the list: index, don't iterate.
    const std::size_t count = mRefs.size();
    for (std::size_t i = 0; i < count; ++i)
        mRefs[i]->on_message_received(sender, message, param);
}

} // namespace ZYR
