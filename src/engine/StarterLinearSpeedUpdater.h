#pragma once

#include "core/IUpdate.h"
#include "core/IValueUpdater.h"

namespace ZYR {

class Starter;

// The overheat of a starter: full torque for heat_time_s of cranking, then the
// cool ratio falls to 0 in fade_time_s; it recovers at 1 per recover_time_s.
class StarterLinearSpeedUpdater : public IValueUpdater, public IUpdate
{
public:
    StarterLinearSpeedUpdater(const Starter& starter, float heat_time_s, float fade_time_s, float recover_time_s);
    ~StarterLinearSpeedUpdater() override;

    void update(float dt) override;
    double get_value_diff(float dt) const override;

private:
    const Starter& mStarter;
    float mHeatTimeS;
    float mFadeTimeS;
    float mRecoverTimeS;
    float mHeat = 0.0f;
};

} // namespace ZYR
