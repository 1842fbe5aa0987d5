#include "economy/LandingReward.h"

#include <cmath>

#include "economy/IBank.h"

namespace ZYR {

LandingReward::LandingReward(const ISimAdapter& adapter, IBank& bank, float max_reward)
    : mTouchdown(adapter)
    , mBank(bank)
    , mMaxReward(max_reward)
{
}

LandingReward::~LandingReward() = default;

void LandingReward::update(float)
{
    if (!mTouchdown.update()) {
        return;
    }
    const float share = 1.0f - std::fabs(mTouchdown.get_touchdown_fpm()) / LIMIT_FPM;
    if (share > 0.0f) {
        mBank.deposit(mMaxReward * share, "Landing reward");
    }
}

} // namespace ZYR
