#pragma once
#include <functional>
#include <thread>

namespace ZYR {

// The one way to start a thread. A started job always runs to its end: whoever
// replaces or destroys the wrapper waits for it.
class ThreadWrapper
{
public:
    explicit ThreadWrapper(std::function<void()> job);
    ThreadWrapper(ThreadWrapper&& other) noexcept;
    ThreadWrapper& operator=(ThreadWrapper&& other);
    ThreadWrapper(const ThreadWrapper&) = delete;
    ThreadWrapper& operator=(const ThreadWrapper&) = delete;
    ~ThreadWrapper();

private:
    void join_if_running();

    std::thread mThread;
};

} // namespace ZYR
