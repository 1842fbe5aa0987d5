#include "core/Random.h"

#include <chrono>
#include <mutex>
#include <random>
#include <utility>

namespace ZYR {

namespace {

std::mutex mRandomMutex;
std::minstd_rand mEngine;
std::function<unsigned()> mSource;

} // namespace

unsigned Random::draw()
{
    std::lock_guard<std::mutex> lock(mRandomMutex);
    if (mSource) {
        return mSource();
    }
    return static_cast<unsigned>(mEngine());
}

unsigned Random::draw_seeded(unsigned seed)
{
    std::minstd_rand engine(seed);
    return static_cast<unsigned>(engine());
}

void Random::seed(unsigned seed)
{
    std::lock_guard<std::mutex> lock(mRandomMutex);
    mEngine.seed(seed);
}

void Random::seed_from_entropy()
{
    unsigned entropy = 0;
    try {
        entropy = std::random_device()();
    } catch (const std::exception&) {
        // No entropy source: the clock alone still differs between sessions.
    }
    const auto ticks =
        static_cast<unsigned long long>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    seed(entropy ^ static_cast<unsigned>(ticks) ^ static_cast<unsigned>(ticks >> 32));
}

void Random::set_source(std::function<unsigned()> source)
{
    std::lock_guard<std::mutex> lock(mRandomMutex);
    mSource = std::move(source);
}

} // namespace ZYR
