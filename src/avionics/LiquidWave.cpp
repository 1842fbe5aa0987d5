/*
 * Turns frame-to-frame changes of g-load into decaying cosine waves and sums them into one ratio.
 * An update measures the excitation, starts a wave if it is strong enough, retires spent ones and
 * adds up the rest, weighted by the fill curve. Two index lists share out the pool, and each
 * record belongs to exactly one of them between calls.
 */
#include "avionics/LiquidWave.h"

#include <algorithm>
#include <cmath>

#include "core/LinearInterpolation.h"
#include "core/Random.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// The curve scales the slosh by fill: nothing when empty or full, all of it at half.
LiquidWave::LiquidWave(const ISimAdapter& adapter)
    : mFillCurve(new LinearInterpolation({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}))
    , mAdapter(adapter)
{
    for (int i = 0; i < POOL_SIZE; ++i) {
        mFree[static_cast<std::size_t>(i)] = i;
    }
}

LiquidWave::~LiquidWave() = default;

float LiquidWave::get_wave_ratio(float time_left, float amplitude) const
{
    // A wave of amplitude 0.8 with 10 s left of 40 counts 0.2.
    return time_left / mWaveLife * amplitude;
}

float LiquidWave::get_wave_ratio(const wave_t& wave) const
{
    return get_wave_ratio(wave.time_left, wave.amplitude);
}

// Appending at the end keeps the active list oldest first. When no record is free all 20 are
// active, so the head exists; an excitation no stronger than that wave is dropped.
void LiquidWave::start_wave(float excitation)
{
    int record = -1;
    if (mFreeCount > 0) {
        record = mFree[0];
        std::copy(mFree.begin() + 1, mFree.begin() + mFreeCount, mFree.begin());
        --mFreeCount;
    } else if (excitation > get_wave_ratio(mPool[static_cast<std::size_t>(mActive[0])])) {
        // The pool is in use: the oldest wave starts again if the new one is stronger.
        record = mActive[0];
        std::copy(mActive.begin() + 1, mActive.begin() + mActiveCount, mActive.begin());
        --mActiveCount;
    }
    if (record < 0) {
        return;
    }
    wave_t& wave = mPool[static_cast<std::size_t>(record)];
    wave.time_left = mWaveLife;
    wave.amplitude = excitation;
    // A phase of 0 to 39 whole seconds and a period of 1.00 to 1.99 s keep waves from successive
    // frames from ringing in step.
    wave.phase = static_cast<float>(Random::draw() % static_cast<unsigned>(mWaveLife));
    wave.period =
        mPeriodBase * 0.5f + static_cast<float>(Random::draw() % static_cast<unsigned>(mPeriodBase * 50.0f)) / 100.0f;
    mActive[static_cast<std::size_t>(mActiveCount++)] = record;
}

void LiquidWave::update(float dt)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    dt = std::min(1.0f / 30.0f, std::max(0.0f, dt));
    mWarmupTimer += dt;
    if (mWarmupTimer > mWaveLife) {
        mWarmupTimer = 0.0f;
    }
    const float normal = mAdapter.get_float(DataId::flightmodel_forces_g_nrml);
    const float axial = mAdapter.get_float(DataId::flightmodel_forces_g_axil);
    const float side = mAdapter.get_float(DataId::flightmodel_forces_g_side);
    float excitation = 0.0f;
    // No time passed: no wave, rather than a division by zero.
    if (mWarmupTimer >= 0.0f && dt > 0.0f) {
        // With factors of 1, a change of 0.03 g in normal load alone over 0.02 s gives 0.03 / 3 /
        // 0.02 = 0.5.
        excitation = (std::fabs(normal - mLastNormal) * mNormalFactor + std::fabs(axial - mLastAxial) * mAxialFactor +
                      std::fabs(side - mLastSide) * mSideFactor) /
            3.0f / dt;
        excitation = std::isfinite(excitation) ? std::min(1.0f, std::max(0.0f, excitation)) : 0.0f;
    }
    mLastNormal = normal;
    mLastAxial = axial;
    mLastSide = side;
    if (excitation > 0.01f) {
        start_wave(excitation);
    }
    // Equal lifetimes and the oldest-first order mean that testing the head finds every spent
    // wave.
    while (mActiveCount > 0 && mPool[static_cast<std::size_t>(mActive[0])].time_left <= 0.0f) {
        mFree[static_cast<std::size_t>(mFreeCount++)] = mActive[0];
        std::copy(mActive.begin() + 1, mActive.begin() + mActiveCount, mActive.begin());
        --mActiveCount;
    }
    if (mActiveCount == 0) {
        mSloshRatio = 0.0f;
        return;
    }
    const double fill = mFillCurve->get_y_value(mFillRatio);
    double sum = 0.0;
    for (int i = 0; i < mActiveCount; ++i) {
        wave_t& wave = mPool[static_cast<std::size_t>(mActive[static_cast<std::size_t>(i)])];
        sum += get_wave_ratio(wave) *
            std::cos((mWaveLife - wave.time_left + wave.phase) / wave.period * 2.0 * 3.14159265359) * fill;
        wave.time_left -= dt;
    }
    // Troughs can make the sum negative; they are cut to 0.
    mSloshRatio = static_cast<float>(std::min(1.0, std::max(0.0, sum)));
}

float LiquidWave::get_ratioprovider_value() const
{
    return mSloshRatio;
}

void LiquidWave::set_g_factors(float normal, float axial, float side)
{
    mNormalFactor = normal;
    mAxialFactor = axial;
    mSideFactor = side;
}

void LiquidWave::set_liquid_quantity_ratio(float ratio)
{
    // A non-finite quantity counts as empty, which stills the slosh.
    mFillRatio = std::isfinite(ratio) ? ratio : 0.0f;
}

int LiquidWave::get_active_count() const
{
    return mActiveCount;
}

// The index must be from 0 to get_active_count() - 1. The record behind the reference is reused
// for later waves.
const LiquidWave::wave_t& LiquidWave::get_active(int index) const
{
    return mPool[static_cast<std::size_t>(mActive[static_cast<std::size_t>(index)])];
}

} // namespace ZYR
