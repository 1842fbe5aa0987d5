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
    const ISimAdapter& m_sim;
    const Cylinders& m_cylinders;
    float m_start_time = -1.0f;
    float m_min_throttle = 0.0f;
    float m_duration_s;
    float m_amplitude;
    bool m_started = false;
};

} // namespace ZYR
