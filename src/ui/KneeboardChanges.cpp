#include "ui/KneeboardChanges.h"

#include <atomic>

namespace ZYR {

namespace {
// A kneeboard may be built away from the drawing thread.
std::atomic<unsigned> mChanges{0};
} // namespace

void KneeboardChanges::note()
{
    mChanges.fetch_add(1, std::memory_order_relaxed);
}

unsigned KneeboardChanges::count()
{
    return mChanges.load(std::memory_order_relaxed);
}

} // namespace ZYR
