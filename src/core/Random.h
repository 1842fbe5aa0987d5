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
    static void seed(unsigned seed);
    // Replaces the generator, for tests; an empty function restores it.
    static void set_source(std::function<unsigned()> source);
};

} // namespace ZYR
