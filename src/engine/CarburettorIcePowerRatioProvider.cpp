/*
 * Makes an iced engine stumble: short, randomly timed power drops to a target of 0.35, with a slow
 * recovery between them. Each update plans the next stumble if none is pending, runs it down once
 * its start time has passed, and moves the stored ratio towards the target.
 */
#include "engine/CarburettorIcePowerRatioProvider.h"

#include <cmath>

#include "core/Random.h"
#include "engine/Carburettor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// A draw below x: the remainder of the draw divided by x.
float random_below(double x)
{
    // Guards fmod against a zero or negative divisor, which arrives when the ice is at 1 or more.
    if (!(x > 0.0)) {
        return 0.0f;
    }
    return static_cast<float>(std::fmod(static_cast<double>(Random::draw()), x));
}

} // namespace

CarburettorIcePowerRatioProvider::CarburettorIcePowerRatioProvider(const ISimAdapter& adapter,
                                                                   const Carburettor& carburettor)
    : mSim(adapter)
    , mCarburettor(carburettor)
{
}

CarburettorIcePowerRatioProvider::~CarburettorIcePowerRatioProvider() = default;

float CarburettorIcePowerRatioProvider::get_ratioprovider_value() const
{
    return mRatio;
}

void CarburettorIcePowerRatioProvider::update(float dt)
{
    if (mSim.is_sim_paused()) {
        return;
    }
    const float t = static_cast<float>(mSim.get_elapsed_time());
    const float ice = mCarburettor.get_icing_ratio();
    const float heat = mCarburettor.get_heat_ratio();
    float target = 1.0f;
    if (ice <= 0.0f) {
        mNextStumbleTime = -1.0f;
        mStumbleRemainingS = -1.0f;
        // Draws a delay of 1 to 4 s while the intake is clear. It is spent once, on the first
        // stumble planned with heat on.
        if (mPendingDelayS <= 0.0f) {
            mPendingDelayS = static_cast<float>(Random::draw() % 4 + 1);
        }
    } else {
        if (mStumbleRemainingS <= 0.0f) {
            bool scheduled = false;
            // Ice of 0.5 or less without heat plans nothing. At 0.6 the wait is 1 s plus a draw
            // below 2.4 s; heat shortens it to 0.25 s plus a draw below 2 s.
            if (ice > 0.5f && heat <= 0.0f) {
                mNextStumbleTime = t + 1.0f + random_below((1.0 - ice) * 6.0);
                scheduled = true;
            } else if (heat > 0.0f) {
                mNextStumbleTime = t + 0.25f + random_below((1.0 - ice) * 5.0);
                if (mPendingDelayS > 0.0f) {
                    mNextStumbleTime += mPendingDelayS;
                    mPendingDelayS = 0.0f;
                }
                scheduled = true;
            }
            if (scheduled) {
                mStumbleRemainingS = 0.1f + random_below(ice * 0.1);
            }
        }
        // The duration counts down only after the start time, so a waiting stumble keeps its full
        // length.
        if (t > mNextStumbleTime && mStumbleRemainingS > 0.0f) {
            mStumbleRemainingS -= dt;
            if (mStumbleRemainingS > 0.0f) {
                target = 0.35f;
            } else {
                mNextStumbleTime = -1.0f;
                mStumbleRemainingS = -1.0f;
            }
        }
    }
    if (mRatio > target) {
        // Falling is far faster than recovering: a 0.02 s frame closes 40 percent of the gap
        // downwards but 1.5 percent upwards. The check after it stops frames over 0.05 s from
        // undershooting.
        mRatio += (target - mRatio) * dt * 20.0f;
        if (mRatio < target) {
            mRatio = target;
        }
    } else {
        mRatio += (target - mRatio) * dt * 0.75f;
    }
    if (!std::isfinite(mRatio)) {
        mRatio = target;
    }
}

} // namespace ZYR
