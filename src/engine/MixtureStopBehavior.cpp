/*
 * Times how long the starter turns a stopped engine, and drops the allowed ratio to zero while
 * both that time and the commanded mixture exceed their limits. Calls to update feed the timer
 * that get_max_allowed_ratio reads; a running engine is not capped.
 */
#include "engine/MixtureStopBehavior.h"

#include "engine/Cylinders.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/Starter.h"

namespace ZYR {

MixtureStopBehavior::MixtureStopBehavior(const IMixtureDataProvider& mixture, const Starter& starter,
                                         const Cylinders& cylinders, float mixture_limit, float crank_time_limit_s)
    : mMixture(mixture)
    , mStarter(starter)
    , mCylinders(cylinders)
    , mMixtureLimit(mixture_limit)
    , mCrankTimeLimitS(crank_time_limit_s)
{
}

MixtureStopBehavior::~MixtureStopBehavior() = default;

void MixtureStopBehavior::update(float dt)
{
    if (mStarter.is_running() && !mStarter.is_failing() && !mCylinders.is_running() && !mCylinders.is_failing()) {
        mCrankTimeS += dt;
    } else if (mCylinders.get_rpm() < 1.0f) {
        // In between, the time is held: a break in cranking does not clear it while the cylinders
        // still turn at 1 rpm or more.
        mCrankTimeS = 0.0f;
    }
}

float MixtureStopBehavior::get_max_allowed_ratio() const
{
    if (mCylinders.is_running()) {
        return 1.0f;
    }
    return mCrankTimeS > mCrankTimeLimitS && mMixture.get_commanded_mixture_ratio() > mMixtureLimit ? 0.0f : 1.0f;
}

} // namespace ZYR
