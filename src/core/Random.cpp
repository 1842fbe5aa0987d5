#include "core/Random.h"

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

void Random::seed(unsigned seed)
{
    std::lock_guard<std::mutex> lock(mRandomMutex);
    mEngine.seed(seed);
}

void Random::set_source(std::function<unsigned()> source)
{
    std::lock_guard<std::mutex> lock(mRandomMutex);
    mSource = std::move(source);
}

} // namespace ZYR
