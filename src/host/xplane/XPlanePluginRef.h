#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "host/IPluginRef.h"

namespace ZYR {

// A plug-in found in the host. Outgoing messages wait in a queue guarded by
// the mutex (the one lock of the host bridge) and leave from the window-phase
// draw callback on the main thread.
class XPlanePluginRef : public IPluginRef
{
public:
    explicit XPlanePluginRef(int plugin_id);
    XPlanePluginRef(const XPlanePluginRef&) = delete;
    XPlanePluginRef& operator=(const XPlanePluginRef&) = delete;

    bool enabled() const override;
    unsigned int register_message_callback(MessageCallback callback) override;
    void send_message(int message, void* param) override;
    void send_message(int message, const void* payload, std::size_t size) override;
    void remove_message_callback(unsigned int handle) override;
    ~XPlanePluginRef() override;

    void on_message_received(int sender, long message, void* param);
    // Sends what was queued, in order; main thread.
    void call_invokes();
    static int invoke(int phase, int before, void* reference);

    static constexpr int mWindowPhase = 50;

private:
    struct Callback {
        unsigned int handle;
        MessageCallback function;
    };

    void enqueue(std::function<void()> send);

    std::mutex mMutex;
    int mPluginId;
    std::vector<Callback> mCallbacks;
    std::vector<std::function<void()>> mQueue;
    unsigned int mLastHandle = 0;
};

} // namespace ZYR
