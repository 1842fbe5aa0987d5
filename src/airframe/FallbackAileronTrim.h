#pragma once

#include "airframe/AileronTrim.h"

namespace ZYR {

// An aileron trim that also gives the aircraft its trim range and speed every
// frame; with roll correction on, the range is 0.
class FallbackAileronTrim : public AileronTrim
{
public:
    FallbackAileronTrim(ISimAdapter& adapter, float trim_range, float trim_speed_ratio);
    ~FallbackAileronTrim() override;

    void update(float dt) override;

private:
    float mTrimRange;
    float mTrimSpeedRatio;
};

} // namespace ZYR
