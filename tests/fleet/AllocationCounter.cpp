/*
 * Replaces the program's global operator new and delete so that allocations can be counted per
 * thread. The forms of new all end in one function, which adds to a running total while a
 * thread-local depth is above zero. A counter object raises that depth for its lifetime and
 * reports how far the total has moved since it was built. The state is thread-local, so a counter
 * must be built, read and destroyed on the same thread.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

thread_local int mCounting = 0;
// Never reset: each counter remembers where the total stood, so nested counters can share it.
thread_local long mAllocations = 0;
thread_local bool mTracing = false;

// Returns null on failure, which the nothrow forms of new pass on as it is. The request is counted
// before the attempt, so a failed one counts too.
void* allocate(std::size_t size, std::size_t alignment)
{
    if (mCounting > 0) {
        ++mAllocations;
        if (mTracing) {
            // Not counted again: the stack is printed with counting off.
            --mCounting;
            void* frames[32];
            const int depth = backtrace(frames, 32);
            backtrace_symbols_fd(frames, depth, 2);
            static const char separator[] = "----\n";
            (void)!write(2, separator, sizeof separator - 1);
            ++mCounting;
        }
    }
    // operator new must give a non-null pointer even for zero bytes. malloc(0) may return null,
    // which allocate_or_throw would turn into bad_alloc.
    if (size == 0) {
        size = 1;
    }
    void* memory = nullptr;
    // The plain forms pass 0 and take malloc, whose memory already suits max_align_t. Only larger
    // alignments, such as 64, need posix_memalign.
    if (alignment > alignof(std::max_align_t)) {
        if (posix_memalign(&memory, alignment, size) != 0) {
            memory = nullptr;
        }
    } else {
        memory = std::malloc(size);
    }
    return memory;
}

void* allocate_or_throw(std::size_t size, std::size_t alignment)
{
    void* memory = allocate(size, alignment);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

} // namespace

void* operator new(std::size_t size)
{
    return allocate_or_throw(size, 0);
}
void* operator new[](std::size_t size)
{
    return allocate_or_throw(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocate_or_throw(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocate_or_throw(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size, 0);
}
// Memory from malloc and from posix_memalign is both released with free, so the delete forms can
// ignore the size and alignment they are given.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

namespace ZYRTest {

AllocationCounter::AllocationCounter()
    : mStart(mAllocations)
{
    // Only the variable's presence matters: a value of 0 turns tracing on as well. It is read
    // before counting starts, so the first counted allocation is already traced.
    mTracing = std::getenv("ZYR_TRACE_ALLOCATIONS") != nullptr;
    ++mCounting;
}

AllocationCounter::~AllocationCounter()
{
    --mCounting;
}

long AllocationCounter::count() const
{
    return mAllocations - mStart;
}

} // namespace ZYRTest
