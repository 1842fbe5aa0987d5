/*
 * Finds the GTN plug-in by its signature and switches it through the host's plug-in calls, keeping
 * an unsuccessful request as a flag for the next update.
 */
#include "host/xplane/RXPInterface.h"

#include <XPLMPlugin.h>

namespace ZYR {

namespace {

// Looked up every time: the plug-in may be loaded or unloaded at any moment.
int find_gtn()
{
    return XPLMFindPluginBySignature(RXPInterface::mSignature);
}

} // namespace

bool RXPInterface::is_gtn_installed() const
{
    return find_gtn() != -1;
}

bool RXPInterface::private_enable_gtn()
{
    const int id = find_gtn();
    // An absent or already enabled plug-in also gives false, so enable_gtn leaves a retry pending
    // then too.
    return id != -1 && !XPLMIsPluginEnabled(id) && XPLMEnablePlugin(id) == 1;
}

bool RXPInterface::private_disable_gtn()
{
    const int id = find_gtn();
    if (id == -1 || !XPLMIsPluginEnabled(id))
        return false;
    XPLMDisablePlugin(id);
    return true;
}

void RXPInterface::enable_gtn()
{
    mPendingEnable = !private_enable_gtn();
}

void RXPInterface::disable_gtn()
{
    mPendingDisable = !private_disable_gtn();
}

void RXPInterface::update(float /*dt*/)
{
    if (mPendingEnable) {
        private_enable_gtn();
        mPendingEnable = false;
    }
    // Comes second, so disabling has the last word when both are pending.
    if (mPendingDisable) {
        private_disable_gtn();
        mPendingDisable = false;
    }
}

} // namespace ZYR
