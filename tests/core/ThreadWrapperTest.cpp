/*
 * Checks that a ThreadWrapper waits for its job when it is destroyed or replaced, and does not
 * wait when it holds nothing or is dropped by its own job. Gates hold the jobs at a known point,
 * so the order of events does not depend on thread timing.
 */
#include "core/ThreadWrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using ZYR::ThreadWrapper;

namespace {

// A job that runs until the test opens its gate.
struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    bool started = false;
    // Atomic because the job sets it after giving up the mutex, while the test reads it without a
    // lock.
    std::atomic<bool> finished{false};

    std::function<void()> job()
    {
        return [this] {
            std::unique_lock<std::mutex> lock(mutex);
            started = true;
            cv.notify_all();
            cv.wait(lock, [this] { return open; });
            lock.unlock();
            // The delay leaves finished false for a while after release(), so a wrapper that
            // returned without waiting would be caught.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
        };
    }
    void wait_started()
    {
        std::unique_lock<std::mutex> lock(mutex);
        cv.wait(lock, [this] { return started; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        cv.notify_all();
    }
};

} // namespace

TEST(ThreadWrapperTest, DestructionWaitsForTheJob)
{
    Gate gate;
    {
        ThreadWrapper worker(gate.job());
        gate.wait_started();
        // The gate must open before the scope ends, or the destructor would wait for ever.
        gate.release();
    }
    EXPECT_TRUE(gate.finished);
}

TEST(ThreadWrapperTest, ReplacementWaitsForTheOldJobWhileTheNewOneRuns)
{
    Gate old_job;
    Gate new_job;
    ThreadWrapper worker(old_job.job());
    old_job.wait_started();
    ThreadWrapper replacement(new_job.job());
    new_job.wait_started(); // already running before the wait begins
    old_job.release();
    worker = std::move(replacement);
    EXPECT_TRUE(old_job.finished);
    EXPECT_FALSE(new_job.finished);
    new_job.release();
    worker = ThreadWrapper([] {});
    EXPECT_TRUE(new_job.finished);
}

TEST(ThreadWrapperTest, MovedFromWrapperDoesNotWait)
{
    Gate gate;
    {
        ThreadWrapper holder(gate.job());
        gate.wait_started();
        ThreadWrapper taken(std::move(holder));
        auto start = std::chrono::steady_clock::now();
        {
            // The gate is still closed here, so a wrapper that wrongly waited for the job would
            // never return.
            ThreadWrapper gone(std::move(holder));
        }                              // holds nothing: returns at once
        holder = ThreadWrapper([] {}); // nor does replacing what it lost
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
        EXPECT_FALSE(gate.finished);
        gate.release();
    }
    EXPECT_TRUE(gate.finished);
}

TEST(ThreadWrapperTest, JobMayDropItsOwnWrapper)
{
    // A job may end by replacing the wrapper that runs it; it must not wait for itself.
    std::mutex mutex;
    std::unique_ptr<ThreadWrapper> self;
    std::atomic<bool> done{false};
    {
        // The new thread may start at once. Holding the mutex until self is assigned keeps the job
        // from resetting a pointer that is not yet set.
        std::lock_guard<std::mutex> lock(mutex);
        self = std::make_unique<ThreadWrapper>([&] {
            {
                std::lock_guard<std::mutex> inner(mutex);
                self.reset();
            }
            done = true;
        });
    }
    // Gives the job about two seconds, so a job waiting for itself fails the check below.
    for (int i = 0; i < 2000 && !done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(done);
}
