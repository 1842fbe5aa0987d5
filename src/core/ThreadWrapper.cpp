/*
 * Owns one thread and ends that ownership in join_if_running, which both the destructor and move
 * assignment go through.
 */
#include "core/ThreadWrapper.h"

#include <utility>

namespace ZYR {

ThreadWrapper::ThreadWrapper(std::function<void()> job)
    : mThread(std::move(job))
{
}

ThreadWrapper::ThreadWrapper(ThreadWrapper&& other) noexcept
    : mThread(std::move(other.mThread))
{
}

ThreadWrapper& ThreadWrapper::operator=(ThreadWrapper&& other)
{
    if (this != &other) {
        // Moving into a std::thread that is still joinable ends the program, so the old job is
        // finished first.
        join_if_running();
        mThread = std::move(other.mThread);
    }
    return *this;
}

ThreadWrapper::~ThreadWrapper()
{
    join_if_running();
}

void ThreadWrapper::join_if_running()
{
    // A job that destroys its own wrapper cannot wait for itself.
    if (mThread.joinable()) {
        // Joining the current thread would throw, and from the destructor that would end the
        // program.
        if (mThread.get_id() == std::this_thread::get_id())
            mThread.detach();
        else
            mThread.join();
    }
}

} // namespace ZYR
