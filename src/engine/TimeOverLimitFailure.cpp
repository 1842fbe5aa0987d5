/*
 * Accumulates the time a derived class reports its condition as over the limit, and compares that
 * time with the allowed one when asked.
 */
#include "engine/TimeOverLimitFailure.h"

#include "core/system/SimulationState.h"

namespace ZYR {

TimeOverLimitFailure::TimeOverLimitFailure(const ISimAdapter& adapter, float time_s, std::string message,
                                           std::string description)
    : mAdapter(adapter)
    , mTimeS(time_s)
    , mMessage(std::move(message))
    , mDescription(std::move(description))
{
}

TimeOverLimitFailure::~TimeOverLimitFailure() = default;

void TimeOverLimitFailure::update(float dt)
{
    // A halted simulation freezes the count rather than clearing it.
    if (SimulationState::is_halted(mAdapter)) {
        return;
    }
    // A single update within the limit discards the whole count, so separate short excesses never
    // add up.
    mTimeOverS = is_over_limit() ? mTimeOverS + dt : 0.0f;
}

bool TimeOverLimitFailure::is_failing() const
{
    return SimulationState::damages_on() && mTimeOverS > mTimeS;
}

const char* TimeOverLimitFailure::get_message() const
{
    return mMessage.c_str();
}

const char* TimeOverLimitFailure::get_description() const
{
    return mDescription.c_str();
}

float TimeOverLimitFailure::get_time_over_s() const
{
    return mTimeOverS;
}

} // namespace ZYR
