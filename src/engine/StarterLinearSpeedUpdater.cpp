/*
 * Keeps a heat counter for a starter and answers how its cool ratio changes in a frame; update()
 * must run as well, since get_value_diff() only reads the counter.
 */
#include "engine/StarterLinearSpeedUpdater.h"

#include "engine/Starter.h"

namespace ZYR {

StarterLinearSpeedUpdater::StarterLinearSpeedUpdater(const Starter& starter, float heat_time_s, float fade_time_s,
                                                     float recover_time_s)
    : mStarter(starter)
    , mHeatTimeS(heat_time_s)
    , mFadeTimeS(fade_time_s)
    , mRecoverTimeS(recover_time_s)
{
}

StarterLinearSpeedUpdater::~StarterLinearSpeedUpdater() = default;

void StarterLinearSpeedUpdater::update(float dt)
{
    if (mStarter.is_running()) {
        // With a heat time of 30 s, 30 s of cranking reach 1, the limit for fading. The counter is
        // not capped, so longer cranking takes longer to work off.
        mHeat += dt / mHeatTimeS;
    } else if (mHeat > 0.0f) {
        mHeat -= dt / mRecoverTimeS;
    } else {
        mHeat = 0.0f;
    }
}

double StarterLinearSpeedUpdater::get_value_diff(float dt) const
{
    if (mStarter.is_running() && mHeat > 1.0f) {
        return -dt / mFadeTimeS;
    }
    return dt / mRecoverTimeS;
}

} // namespace ZYR
