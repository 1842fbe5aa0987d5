/*
 * Draws come from a private engine, seeded at construction, and are reduced by remainder.
 */
#include "airframe/RandomSequence.h"

#include "core/Random.h"

namespace ZYR {

RandomSequence::RandomSequence()
    : mEngine(Random::draw())
{
}

unsigned RandomSequence::below(unsigned n)
{
    if (n == 0) {
        return 0;
    }
    return static_cast<unsigned>(mEngine()) % n;
}

} // namespace ZYR
