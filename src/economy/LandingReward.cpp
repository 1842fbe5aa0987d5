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

void LandingReward::update(float dt)
{
    // A bounce is not a second landing: the provider measures only after 20 s in the air.
    mTouchdown.update(dt);
    if (!mTouchdown.is_data_available()) {
        return;
    }
    const float share = 1.0f - std::fabs(mTouchdown.consume_data()) / LIMIT_FPM;
    if (share > 0.0f) {
        mBank.deposit(mMaxReward * share, "Landing reward");
    }
}

} // namespace ZYR
