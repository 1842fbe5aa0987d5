/*
 * Copies the host's throttle position for one engine at each update and hands it out as the
 * request. The rigging difference is held beside it and is the only value saved; it does not alter
 * the request here.
 */
#include "engine/Throttle.h"

#include <string>

#include "core/IDataReceiver.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Saving and loading share this key, and the engine number in it keeps the engines' values apart.
std::string diff_key(unsigned engine)
{
    return "system.engine[" + std::to_string(engine) + "].throttlediff";
}

} // namespace

Throttle::Throttle(const ISimAdapter& adapter, unsigned engine_number)
    : mAdapter(adapter)
    , mEngineNumber(engine_number)
{
}

Throttle::~Throttle() = default;

void Throttle::update(float)
{
    // Replaces whatever set_throttle_request stored, so a value set there lasts only until the
    // next update.
    mThrottleRequest =
        FiniteValues::host_float(mAdapter, DataId::flightmodel_engine_engn_thro, static_cast<int>(mEngineNumber));
}

void Throttle::save_state(IDataReceiver& receiver) const
{
    receiver.set_float(diff_key(mEngineNumber).c_str(), mMaxAllowedErrorRatio);
}

void Throttle::load_state(const IDataProvider& provider)
{
    FiniteValues::load_float(provider, diff_key(mEngineNumber), mMaxAllowedErrorRatio);
}

float Throttle::get_min_allowed_throttle_ratio() const
{
    return mThrottleRequest;
}
void Throttle::set_throttle_request(float ratio)
{
    mThrottleRequest = ratio;
}
void Throttle::set_max_allowed_error_ratio(float ratio)
{
    mMaxAllowedErrorRatio = ratio;
}
float Throttle::get_max_allowed_error_ratio() const
{
    return mMaxAllowedErrorRatio;
}
unsigned Throttle::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
