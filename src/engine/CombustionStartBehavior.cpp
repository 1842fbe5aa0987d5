/*
 * Times the misfires after a start and offers them as a power ratio. update opens a window when
 * the rpm rises past the high threshold, then alternates waits and pops inside it.
 * get_ratioprovider_value reads the flag the last update left, so it is only as fresh as that
 * update.
 */
#include "engine/CombustionStartBehavior.h"

#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

CombustionStartBehavior::CombustionStartBehavior(ISimAdapter& adapter, const Cylinders& cylinders)
    : mSim(adapter)
    , mCylinders(cylinders)
    , mDefaultStartupLength([&cylinders] {
        // 5 s for heads at or below 0 C, none at 100 C.
        return (1.0f - Helpers::limit_between(cylinders.get_cht_c(), 0.0f, 100.0f) / 100.0f) * 5.0f;
    })
    , mStartupLength(&mDefaultStartupLength)
{
}

CombustionStartBehavior::~CombustionStartBehavior() = default;

void CombustionStartBehavior::set_startup_length_valueprovider(const IValueProvider& provider)
{
    mStartupLength = &provider;
}

void CombustionStartBehavior::set_isteresis_rpm(float low, float high)
{
    mHysteresisLowRpm = low;
    mHysteresisHighRpm = high;
}

void CombustionStartBehavior::set_pops_length_s(float min, float max)
{
    mMinPopLengthS = min;
    mMaxPopLengthS = max;
}

float CombustionStartBehavior::get_pop_ratio() const
{
    return mPopRatio;
}

void CombustionStartBehavior::update(float dt)
{
    const float t = static_cast<float>(mSim.get_elapsed_time());
    const float rpm = mCylinders.get_rpm();
    // Two thresholds keep an rpm that wavers between them from opening a second window.
    if (mStarted && rpm < mHysteresisLowRpm) {
        mStartTime = -1.0f;
        mStarted = false;
    }
    if (!mStarted && rpm > mHysteresisHighRpm) {
        mStarted = true;
        mStartTime = t;
        mWindowLengthS = FiniteValues::or_fallback(mStartupLength->get_valueprovider_value(), 0.0f);
    }
    mPopping = false;
    if (t > mStartTime + mWindowLengthS) {
        mPopRatio = 0.0f;
        return;
    }
    if (mPopRemainingS <= 0.0f && mWindowLengthS > 0.0f) {
        // Halfway through the window the ratio is 0.5, so by default the length is 0.05 + 0.55 *
        // 0.5 = 0.325 s, used both as the wait before the pop and as its duration.
        mPopRatio = 1.0f - (t - mStartTime) / mWindowLengthS;
        const float length = mMinPopLengthS + (mMaxPopLengthS - mMinPopLengthS) * mPopRatio;
        mNextPopTime = t + length;
        mPopRemainingS = length;
    } else if (t > mNextPopTime && mPopRemainingS > 0.0f) {
        mPopping = true;
        mPopRemainingS -= dt;
    }
}

float CombustionStartBehavior::get_ratioprovider_value() const
{
    return mCylinders.get_rpm() < 1500.0f && mPopping ? 0.01f : 1.0f;
}

} // namespace ZYR
