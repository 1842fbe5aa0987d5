/*
 * Collects minimum throttle requests and reduces them to one real ratio in update, which the
 * getter then serves until the next update. The commanded ratio takes another path: it is read
 * live from the host on each call.
 */
#include "engine/ThrottleSystem.h"

#include "core/ISystemVisitor.h"
#include "engine/FiniteValues.h"
#include "engine/IMinThrottleRatioRequest.h"
#include "host/ISimAdapter.h"

namespace ZYR {

ThrottleSystem::ThrottleSystem(ISimAdapter& adapter, unsigned engine_number)
    : System(adapter)
    , mEngineNumber(engine_number)
{
}

ThrottleSystem::~ThrottleSystem() = default;

void ThrottleSystem::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void ThrottleSystem::on_enable()
{
    System::on_enable();
    // TurboPropFadec writes 1 to this same host flag when enabled, so the last of the two to run
    // decides it.
    get_adapter().set_int(DataId::operation_override_override_throttles, 0);
}

void ThrottleSystem::update(float dt)
{
    System::update(dt);
    mRealThrottleRatio = 0.0f;
    for (const IMinThrottleRatioRequest* request : mMinRequests) {
        const float ratio = request->get_min_allowed_throttle_ratio();
        // Requests of 0.2 and 0.35 leave 0.35; with no request, or only negative ones, the ratio
        // stays 0. A NaN fails the comparison and is passed over.
        if (ratio > mRealThrottleRatio) {
            mRealThrottleRatio = ratio;
        }
    }
    mRealThrottleRatio = FiniteValues::or_fallback(mRealThrottleRatio, 0.0f);
}

bool ThrottleSystem::is_running() const
{
    return false;
}

float ThrottleSystem::get_real_throttle_ratio() const
{
    return mRealThrottleRatio;
}

float ThrottleSystem::get_commanded_throttle_ratio() const
{
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_engn_thro,
                                    static_cast<int>(mEngineNumber));
}

float ThrottleSystem::get_ratioprovider_value() const
{
    return get_commanded_throttle_ratio();
}

void ThrottleSystem::add_throttle_min_ratio_request(const IMinThrottleRatioRequest& request)
{
    // Only the address is kept, so the request must outlive this system's updates.
    mMinRequests.push_back(&request);
}

unsigned ThrottleSystem::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
