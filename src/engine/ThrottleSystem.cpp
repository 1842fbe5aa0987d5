#include "engine/ThrottleSystem.h"

#include "core/ISystemVisitor.h"
#include "engine/FiniteValues.h"
#include "engine/IMinThrottleRatioRequest.h"
#include "host/ISimAdapter.h"

namespace ZYR {

ThrottleSystem::ThrottleSystem(ISimAdapter& adapter, unsigned engine_number)
    : System(adapter)
    , m_engine_number(engine_number)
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
    get_adapter().set_int(DataId::operation_override_override_throttles, 0);
}

void ThrottleSystem::update(float dt)
{
    System::update(dt);
    m_real_throttle_ratio = 0.0f;
    for (const IMinThrottleRatioRequest* request : m_min_requests) {
        const float ratio = request->get_min_allowed_throttle_ratio();
        if (ratio > m_real_throttle_ratio) {
            m_real_throttle_ratio = ratio;
        }
    }
    m_real_throttle_ratio = FiniteValues::or_fallback(m_real_throttle_ratio, 0.0f);
}

bool ThrottleSystem::is_running() const
{
    return false;
}

float ThrottleSystem::get_real_throttle_ratio() const
{
    return m_real_throttle_ratio;
}

float ThrottleSystem::get_commanded_throttle_ratio() const
{
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_engn_thro, static_cast<int>(m_engine_number));
}

float ThrottleSystem::get_ratioprovider_value() const
{
    return get_commanded_throttle_ratio();
}

void ThrottleSystem::add_throttle_min_ratio_request(const IMinThrottleRatioRequest& request)
{
    m_min_requests.push_back(&request);
}

unsigned ThrottleSystem::get_engine_number() const
{
    return m_engine_number;
}

} // namespace ZYR
