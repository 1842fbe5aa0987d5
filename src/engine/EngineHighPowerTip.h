#pragma once

#include <string>

#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class PowerManager;

// Warns, while the power is above the maximum continuous rating, that its time limit
// is near or past.
class EngineHighPowerTip : public IUpdate, public IMessenger
{
public:
    EngineHighPowerTip(const PowerManager& power, float max_continuous_ratio, float time_limit_s);
    ~EngineHighPowerTip() override;

    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

private:
    const PowerManager& mPower;
    float mMaxContinuousRatio;
    float mTimeLimitS;
    float mTimeAboveS = 0.0f;
    std::string mExceededText;
    std::string mAboutToText;
};

} // namespace ZYR
