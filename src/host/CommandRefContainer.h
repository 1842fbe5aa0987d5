#pragma once
#include <memory>
#include <vector>

#include "host/ISimAdapter.h"

namespace ZYR {

// One command handler and the handle it was given.
struct CallbackContainer {
    unsigned int handle;
    ISimAdapter::CommandHandler handler;
};

// One CommandId's host command and the handlers attached to it, in
// registration order. Handlers may attach or detach handlers of the same
// command while it fans out: the walk covers the handlers attached when it
// began, skips those detached meanwhile, and frees them once it is over.
class CommandRefContainer
{
public:
    CommandRefContainer() = default;
    CommandRefContainer(const CommandRefContainer&) = delete;
    CommandRefContainer& operator=(const CommandRefContainer&) = delete;

    // Opaque host handle, null while the host has no such command.
    void* get_reference() const { return mReference; }
    void set_reference(void* reference) { mReference = reference; }
    // Whether the adapter's host handler is installed for this command.
    bool is_registered() const { return mRegistered; }
    void set_registered(bool registered) { mRegistered = registered; }

    void add(unsigned int handle, ISimAdapter::CommandHandler handler);
    // False when no live handler has that handle.
    bool remove(unsigned int handle);
    bool has_handlers() const;
    // Calls every handler with the phase; true when one of them answered handled.
    bool fan_out(ISimAdapter::CommandPhase phase);

private:
    void purge();

    void* mReference = nullptr;
    bool mRegistered = false;
    std::vector<std::unique_ptr<CallbackContainer>> mHandlers;
    int mWalking = 0;
    bool mDetachedWhileWalking = false;
};

} // namespace ZYR
