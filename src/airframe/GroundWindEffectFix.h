#pragma once
#include <map>

#include "core/system/System.h"

namespace ZYR {

// On the ground and rolling, the wind turns the aircraft: a yaw moment from
// the wind speed and the wind's angle off the nose.
class GroundWindEffectFix : public System
{
public:
    explicit GroundWindEffectFix(ISimAdapter& adapter);
    ~GroundWindEffectFix() override;

    // Newton-metres per knot at that angle; an angle given twice keeps its first value.
    void add_pair(int angle_deg, float coefficient);
    bool is_running() const override;
    void update(float dt) override;

private:
    float coefficient_at(int angle) const;

    std::map<int, float> mTable;
    float mLastSimTime = 0.0f;
};

} // namespace ZYR
