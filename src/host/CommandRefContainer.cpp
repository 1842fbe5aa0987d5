/*
 * Keeps the handlers of one command and calls them in turn, while allowing them to change the list
 * from inside a call. During a walk, removal only marks an entry by zeroing its handle, and the
 * outermost walk erases the marked entries when it ends. Handle 0 therefore means detached, and a
 * live handler needs a non-zero one.
 */
#include "host/CommandRefContainer.h"

#include <algorithm>

namespace ZYR {

void CommandRefContainer::add(unsigned int handle, ISimAdapter::CommandHandler handler)
{
    // Each container has its own allocation, so a running handler stays in place when the vector
    // grows.
    mHandlers.push_back(std::unique_ptr<CallbackContainer>(new CallbackContainer{handle, std::move(handler)}));
}

bool CommandRefContainer::remove(unsigned int handle)
{
    for (auto it = mHandlers.begin(); it != mHandlers.end(); ++it) {
        if ((*it)->handle != handle) {
            continue;
        }
        if (mWalking > 0) {
            // The handler may be the one running: free it after the walk.
            (*it)->handle = 0;
            mDetachedWhileWalking = true;
        } else {
            mHandlers.erase(it);
        }
        return true;
    }
    return false;
}

bool CommandRefContainer::has_handlers() const
{
    return std::any_of(mHandlers.begin(), mHandlers.end(),
                       [](const std::unique_ptr<CallbackContainer>& c) { return c->handle != 0; });
}

bool CommandRefContainer::fan_out(ISimAdapter::CommandPhase phase)
{
    struct Walk {
        CommandRefContainer& owner;
        explicit Walk(CommandRefContainer& c)
            : owner(c)
        {
            ++owner.mWalking;
        }
        ~Walk()
        {
            // Handlers may trigger the same command again. With two nested walks the count drops
            // from 2 to 1 without a purge, and only the step to 0 frees entries. Being a
            // destructor, this also runs when a handler throws.
            if (--owner.mWalking == 0 && owner.mDetachedWhileWalking) {
                owner.purge();
            }
        }
    } walk(*this);

    bool handled = false;
    const std::size_t count = mHandlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed, since handlers attached meanwhile may move the list.
        CallbackContainer& container = *mHandlers[i];
        // An earlier handled answer does not stop the walk; later handlers still see the phase.
        if (container.handle != 0 && container.handler(phase) == ISimAdapter::COMMAND_HANDLED) {
            handled = true;
        }
    }
    return handled;
}

void CommandRefContainer::purge()
{
    mHandlers.erase(std::remove_if(mHandlers.begin(), mHandlers.end(),
                                   [](const std::unique_ptr<CallbackContainer>& c) { return c->handle == 0; }),
                    mHandlers.end());
    mDetachedWhileWalking = false;
}

} // namespace ZYR
