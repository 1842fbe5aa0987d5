#pragma once

#include <random>

namespace ZYR {

// A part's own sequence of random draws, seeded once from the framework's Random, so
// that two parts never repeat each other's draws and a seeded run repeats exactly.
class RandomSequence
{
public:
    RandomSequence();

    // A whole number from 0 to n - 1; 0 when n is 0.
    unsigned below(unsigned n);

private:
    std::minstd_rand mEngine;
};

} // namespace ZYR
