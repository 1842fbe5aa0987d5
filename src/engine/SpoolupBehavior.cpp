/*
 * Turns the moment an engine catches into a temporary minimum throttle. update() watches the
 * cylinders' speed and running state, remembers the start time, and stores the bump that the
 * getter hands out.
 */
#include "engine/SpoolupBehavior.h"

#include <cmath>

#include "engine/Cylinders.h"
#include "host/ISimAdapter.h"

namespace ZYR {

SpoolupBehavior::SpoolupBehavior(const ISimAdapter& adapter, const Cylinders& cylinders, float duration_s,
                                 float amplitude)
    : mSim(adapter)
    , mCylinders(cylinders)
    , mDurationS(duration_s)
    , mAmplitude(amplitude)
{
}

SpoolupBehavior::~SpoolupBehavior() = default;

void SpoolupBehavior::update(float)
{
    const float t = static_cast<float>(mSim.get_elapsed_time());
    const float rpm = mCylinders.get_rpm();
    const bool running = mCylinders.is_running();
    const bool started_now = running && rpm > 400.0f;
    const bool stopped = !running && rpm < 100.0f;
    // Between 100 and 400 rpm the state holds, so a wavering speed cannot restart the bump; only a
    // stopped engine rearms it.
    if (mStarted) {
        if (stopped) {
            mStartTime = -1.0f;
            mStarted = false;
        }
    } else if (started_now) {
        mStarted = true;
        mStartTime = t;
    }
    if (mStartTime <= -1.0f || t - mStartTime > mDurationS || !(mDurationS > 0.0f)) {
        mMinThrottle = 0.0f;
    } else {
        // With 4 s and an amplitude of 0.2, 1 s gives 0.14 and 2 s the peak of 0.2.
        mMinThrottle = mAmplitude * std::sin(3.14159265358979f * (t - mStartTime) / mDurationS);
    }
}

float SpoolupBehavior::get_min_allowed_throttle_ratio() const
{
    return mMinThrottle;
}

} // namespace ZYR
