#include "engine/Throttle.h"

#include <string>

#include "core/IDataReceiver.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

std::string diff_key(unsigned engine)
{
    return "system.engine[" + std::to_string(engine) + "].throttlediff";
}

} // namespace

Throttle::Throttle(const ISimAdapter& adapter, unsigned engine_number)
    : m_adapter(adapter)
    , m_engine_number(engine_number)
{
}

Throttle::~Throttle() = default;

void Throttle::update(float)
{
    m_throttle_request =
        FiniteValues::host_float(m_adapter, DataId::flightmodel_engine_engn_thro, static_cast<int>(m_engine_number));
}

void Throttle::save_state(IDataReceiver& receiver) const
{
    receiver.set_float(diff_key(m_engine_number).c_str(), m_max_allowed_error_ratio);
}

void Throttle::load_state(const IDataProvider& provider)
{
    FiniteValues::load_float(provider, diff_key(m_engine_number), m_max_allowed_error_ratio);
}

float Throttle::get_min_allowed_throttle_ratio() const { return m_throttle_request; }
void Throttle::set_throttle_request(float ratio) { m_throttle_request = ratio; }
void Throttle::set_max_allowed_error_ratio(float ratio) { m_max_allowed_error_ratio = ratio; }
float Throttle::get_max_allowed_error_ratio() const { return m_max_allowed_error_ratio; }
unsigned Throttle::get_engine_number() const { return m_engine_number; }

} // namespace ZYR
