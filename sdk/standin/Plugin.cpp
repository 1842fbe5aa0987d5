// Plug-in identity, other plug-ins and their messages.
#include "State.h"
#include "XPLMPlugin.h"

#include <cstdio>

using namespace zyr_standin;

namespace zyr_standin {

Plugin* plugin_of(XPLMPluginID id)
{
    for (auto& p : state().plugins) {
        if (p->id == id) {
            return p.get();
        }
    }
    return nullptr;
}

// Works in two passes: the ids of the enabled targets are gathered first, then each is looked up
// again and called, since a receiver may itself enable or disable plug-ins. A broadcast leaves out
// the sender, but a message a plug-in addresses to itself is delivered.
void deliver_message(XPLMPluginID from, XPLMPluginID to, int message, void* param)
{
    std::vector<XPLMPluginID> targets;
    for (auto& p : state().plugins) {
        if (p->enabled && (to == XPLM_NO_PLUGIN_ID ? p->id != from : p->id == to)) {
            targets.push_back(p->id);
        }
    }
    for (XPLMPluginID id : targets) {
        Plugin* p = plugin_of(id);
        // An earlier receiver may have disabled this target since the ids were gathered.
        if (p == nullptr || !p->enabled) {
            continue;
        }
        PluginScope scope(id);
        if (p->peer) {
            // Recorded before the callback runs, so a peer without one still keeps the message.
            p->inbox.push_back(Message{from, message, param});
            if (p->on_message) {
                // A copy is called, so a receiver that replaces on_message does not destroy the
                // function it is running in.
                auto receiver = p->on_message;
                receiver(from, message, param);
            }
        } else if (p->entry.receive != nullptr) {
            p->entry.receive(from, message, param);
        }
    }
}

} // namespace zyr_standin

XPLMPluginID XPLMGetMyID(void)
{
    return state().current_plugin;
}

XPLMPluginID XPLMFindPluginBySignature(const char* inSignature)
{
    if (inSignature == nullptr) {
        return XPLM_NO_PLUGIN_ID;
    }
    for (auto& p : state().plugins) {
        // A plug-in without a signature is never found, not even by an empty one.
        if (!p->signature.empty() && p->signature == inSignature) {
            return p->id;
        }
    }
    return XPLM_NO_PLUGIN_ID;
}

void XPLMGetPluginInfo(XPLMPluginID inPlugin, char* outName, char* outFilePath, char* outSignature,
                       char* outDescription)
{
    Plugin* p = plugin_of(inPlugin);
    // Each buffer given must hold 256 bytes. An unknown id writes empty strings, so the caller
    // does not read stale text.
    auto put = [](char* out, const std::string& text) {
        if (out)
            std::snprintf(out, 256, "%s", text.c_str());
    };
    put(outName, p ? p->name : "");
    put(outFilePath, p ? p->path : "");
    put(outSignature, p ? p->signature : "");
    put(outDescription, p ? p->description : "");
}

int XPLMIsPluginEnabled(XPLMPluginID inPluginID)
{
    Plugin* p = plugin_of(inPluginID);
    return p != nullptr && p->enabled ? 1 : 0;
}

int XPLMEnablePlugin(XPLMPluginID inPluginID)
{
    Plugin* p = plugin_of(inPluginID);
    if (p == nullptr) {
        return 0;
    }
    // Enabling twice succeeds without calling the plug-in's enable entry again.
    if (p->enabled) {
        return 1;
    }
    if (p->peer) {
        // A peer has no enable entry called; its refuse_enable flag decides the answer.
        p->enabled = !p->refuse_enable;
        return p->enabled ? 1 : 0;
    }
    if (!p->started || p->entry.enable == nullptr) {
        return 0;
    }
    int result;
    {
        PluginScope scope(p->id);
        result = p->entry.enable();
    }
    // Set only after the entry returns, so messages sent while it runs pass this plug-in by.
    p->enabled = result != 0;
    return p->enabled ? 1 : 0;
}

void XPLMDisablePlugin(XPLMPluginID inPluginID)
{
    Plugin* p = plugin_of(inPluginID);
    if (p == nullptr || !p->enabled) {
        return;
    }
    // Cleared before the entry runs, so a nested disable returns at once and messages sent
    // meanwhile are not delivered to it.
    p->enabled = false;
    if (!p->peer && p->entry.disable != nullptr) {
        PluginScope scope(p->id);
        p->entry.disable();
    }
}

void XPLMSendMessageToPlugin(XPLMPluginID inPlugin, int inMessage, void* inParam)
{
    deliver_message(state().current_plugin, inPlugin, inMessage, inParam);
}
