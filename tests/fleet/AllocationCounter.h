#pragma once

namespace ZYRTest {

// Counts the heap allocations through operator new that this thread makes while an instance
// lives; this program replaces the global operator new to do so. Other threads' allocations
// (the log's writer, workers) are not counted. With ZYR_TRACE_ALLOCATIONS set in the
// environment, each counted allocation also prints its stack to stderr.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long count() const;

private:
    long mStart;
};

} // namespace ZYRTest
