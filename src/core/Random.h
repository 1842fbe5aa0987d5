#pragma once

#include <functional>

namespace ZYR {

// The one source of random draws of the simulation (failure points, wear-out
// presets), so that a test can make them repeatable.
class Random
{
public:
    Random() = delete;

    // A non-negative draw, as the C library's rand() gives.
    static unsigned draw();
    // The first draw after seeding with this seed, from a generator of its own: the shared
    // sequence and a test's source are left alone, so the result is the same in every run.
    static unsigned draw_seeded(unsigned seed);
    static void seed(unsigned seed);
    // Seeds from the system's entropy and the clock: once at start, so that each
    // session draws its own failure points and presets.
    static void seed_from_entropy();
    // Replaces the generator, for tests; an empty function restores it.
    static void set_source(std::function<unsigned()> source);
};

} // namespace ZYR
