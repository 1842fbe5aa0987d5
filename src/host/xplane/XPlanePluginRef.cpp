/*
 * Queues outgoing plug-in messages as closures and sends them from a draw callback, while incoming
 * ones go straight to the registered callbacks. The host holds this object's address from
 * construction until the destructor unregisters it. The mutex guards the outgoing queue but not
 * the callback list.
 */
#include "host/xplane/XPlanePluginRef.h"

#include <XPLMDisplay.h>
#include <XPLMPlugin.h>

#include <cstring>
#include <memory>
#include <utility>

namespace ZYR {

XPlanePluginRef::XPlanePluginRef(int plugin_id)
    : mPluginId(plugin_id)
{
    XPLMRegisterDrawCallback(&XPlanePluginRef::invoke, mWindowPhase, 0, this);
}

XPlanePluginRef::~XPlanePluginRef()
{
    XPLMUnregisterDrawCallback(&XPlanePluginRef::invoke, mWindowPhase, 0, this);
    std::lock_guard<std::mutex> lock(mMutex);
    mQueue.clear(); // never sent
}

bool XPlanePluginRef::enabled() const
{
    return XPLMIsPluginEnabled(mPluginId) != 0;
}

unsigned int XPlanePluginRef::register_message_callback(MessageCallback callback)
{
    mCallbacks.push_back({++mLastHandle, std::move(callback)});
    return mLastHandle;
}

void XPlanePluginRef::remove_message_callback(unsigned int handle)
{
    // Emptied rather than erased, so a fan-out under way keeps its positions.
    for (Callback& c : mCallbacks)
        if (c.handle == handle)
            c.function = nullptr;
}

void XPlanePluginRef::send_message(int message, void* param)
{
    const int id = mPluginId;
    // Just the pointer is queued: what `param` points to must stay alive until the draw callback
    // has sent it.
    enqueue([id, message, param] { XPLMSendMessageToPlugin(id, message, param); });
}

void XPlanePluginRef::send_message(int message, const void* payload, std::size_t size)
{
    // The closure shares ownership of this copy, so the caller may free its payload as soon as
    // this returns.
    auto copy = std::make_shared<std::vector<unsigned char>>(size);
    if (size > 0)
        std::memcpy(copy->data(), payload, size);
    const int id = mPluginId;
    enqueue([id, message, copy] { XPLMSendMessageToPlugin(id, message, copy->empty() ? nullptr : copy->data()); });
}

void XPlanePluginRef::enqueue(std::function<void()> send)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mQueue.push_back(std::move(send));
}

void XPlanePluginRef::call_invokes()
{
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Taken out under the lock but sent without it: a receiver that answers by queueing
        // another message would otherwise lock the mutex twice. Such a message waits for the next
        // pass.
        due.swap(mQueue);
    }
    for (auto& send : due)
        send();
}

int XPlanePluginRef::invoke(int phase, int /*before*/, void* reference)
{
    if (phase == mWindowPhase && reference)
        static_cast<XPlanePluginRef*>(reference)->call_invokes();
    return 1;
}

void XPlanePluginRef::on_message_received(int sender, long message, void* param)
{
    // The plug-ins adapter offers each message to its references in turn, so each picks out its
    // own plug-in's.
    if (sender != mPluginId)
        return;
    // Only those registered when the message arrived; each is copied before
    // its call, since a callback may register or remove others.
    const std::size_t count = mCallbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        MessageCallback callback = mCallbacks[i].function;
        if (callback)
            callback(message, param);
    }
}

} // namespace ZYR
