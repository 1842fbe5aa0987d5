#pragma once

#include "core/IUpdate.h"
#include "engine/IMinThrottleRatioRequest.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;

// A short half-sine throttle bump right after an engine catches, so it spools up instead of stalling.
class SpoolupBehavior : public IUpdate, public IMinThrottleRatioRequest
{
public:
    SpoolupBehavior(const ISimAdapter& adapter, const Cylinders& cylinders, float duration_s, float amplitude);
    ~SpoolupBehavior() override;

    void update(float dt) override;
    float get_min_allowed_throttle_ratio() const override;

private:
    const ISimAdapter& mSim;
    const Cylinders& mCylinders;
    float mStartTime = -1.0f;
    float mMinThrottle = 0.0f;
    float mDurationS;
    float mAmplitude;
    bool mStarted = false;
};

} // namespace ZYR
