#pragma once
#include <memory>

#include "economy/IReward.h"

namespace ZYR {

class AnyEngineRunningTimeUpdater;
class IBank;
class ISimAdapter;

// The hourly reward, paid pro rata while airborne with an engine running.
class FlightHourReward : public IReward
{
public:
    FlightHourReward(const ISimAdapter& adapter, IBank& bank, float max_reward_per_hour);
    ~FlightHourReward() override;

    void update(float dt) override;

private:
    const ISimAdapter& mSimAdapter;
    IBank& mBank;
    float mMaxPerHour;
    std::unique_ptr<AnyEngineRunningTimeUpdater> mRunningTime;
};

} // namespace ZYR
