#pragma once
#include <cstddef>
#include <functional>

namespace ZYR {

// Another plug-in loaded in the host.
class IPluginRef
{
public:
    using MessageCallback = std::function<void(long message, void* param)>;

    virtual bool enabled() const = 0;
    // Called on the main thread for every message this plug-in sends us.
    // The handle removes the callback again; it is never 0.
    virtual unsigned int register_message_callback(MessageCallback callback) = 0;
    // Queued from any thread, sent at the next window-phase draw on the main
    // thread. param travels as a plain value and is never dereferenced here:
    // it must not point at anything that may be gone by then.
    virtual void send_message(int message, void* param) = 0;
    // As above, but the message carries its own copy of size bytes from
    // payload; the receiver gets a pointer to that copy, valid while it handles
    // the message.
    virtual void send_message(int message, const void* payload, std::size_t size) = 0;
    // An owner that dies before the reference drops its callback here; a
    // removed callback is not called again, not even by a fan-out under way.
    virtual void remove_message_callback(unsigned int handle) = 0;
    virtual ~IPluginRef() = default;
};

} // namespace ZYR
