#include "engine/IgnitionMaxRatioRequest.h"

#include "engine/IRpmProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

IgnitionMaxRatioRequest::IgnitionMaxRatioRequest(const ISimAdapter& adapter, const IRpmProvider& rpm,
                                                 unsigned engine_index, int run_position)
    : m_sim(adapter)
    , m_rpm(rpm)
    , m_engine_index(engine_index)
    , m_run_position(run_position)
{
}

IgnitionMaxRatioRequest::~IgnitionMaxRatioRequest() = default;

float IgnitionMaxRatioRequest::get_max_allowed_ratio() const
{
    if (m_sim.get_int(DataId::cockpit2_engine_actuators_ignition_key, static_cast<int>(m_engine_index)) ==
        m_run_position) {
        return 1.0f;
    }
    return m_rpm.get_rpm() > 500.0f ? 1.0f : 0.0f;
}

} // namespace ZYR
