#pragma once

#include "economy/IReward.h"
#include "airframe/TouchDownDataProvider.h"

namespace ZYR {

class IBank;

// The landing reward: the full amount for a touchdown without sink, nothing
// from LIMIT_FPM down.
class LandingReward : public IReward
{
public:
    static constexpr float LIMIT_FPM = 600.0f;

    LandingReward(const ISimAdapter& adapter, IBank& bank, float max_reward);
    ~LandingReward() override;

    void update(float dt) override;

private:
    TouchDownDataProvider mTouchdown;
    IBank& mBank;
    float mMaxReward;
};

} // namespace ZYR
