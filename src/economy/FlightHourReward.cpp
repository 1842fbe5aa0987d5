/*
 * Turns engine running time in the air into small deposits, one per update that brings new
 * seconds.
 */
#include "economy/FlightHourReward.h"

#include "economy/IBank.h"
#include "engine/AnyEngineRunningTimeUpdater.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FlightHourReward::FlightHourReward(const ISimAdapter& adapter, IBank& bank, float max_reward_per_hour)
    : mSimAdapter(adapter)
    , mBank(bank)
    , mMaxPerHour(max_reward_per_hour)
    , mRunningTime(std::make_unique<AnyEngineRunningTimeUpdater>(adapter))
{
}

FlightHourReward::~FlightHourReward() = default;

void FlightHourReward::update(float dt)
{
    if (mSimAdapter.get_int(DataId::flightmodel_failures_onground_any) != 0) {
        return;
    }
    const double seconds = mRunningTime->get_value_diff(dt);
    if (seconds > 0.0) {
        // The hourly amount is split by the second: at 100 per hour, half a second pays 100 * 0.5
        // / 3600, about 0.014.
        mBank.deposit(mMaxPerHour * seconds / 3600.0, "Flight hour reward");
    }
}

} // namespace ZYR
