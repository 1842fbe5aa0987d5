#include "avionics/BusLoad.h"

#include <algorithm>
#include <cmath>

#include "core/IRatioProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

BusLoad::BusLoad(ISimAdapter& adapter, const IRatioProvider& consumer, float amperes)
    : m_adapter(adapter)
    , m_consumer(consumer)
    , m_amperes(amperes)
{
}

BusLoad::~BusLoad() = default;

void BusLoad::update(float)
{
    if (m_adapter.is_sim_paused()) {
        return;
    }
    // A host reset of the load would otherwise leave a negative base.
    const float base = std::max(0.0f, m_adapter.get_float(DataId::cockpit2_electrical_plugin_bus_load_amps, 0)
                                          - m_contribution);
    const float contribution = m_consumer.get_ratioprovider_value() * m_amperes;
    m_contribution = std::isfinite(contribution) ? contribution : 0.0f;
    m_adapter.set_float(DataId::cockpit2_electrical_plugin_bus_load_amps, 0, base + m_contribution);
}

void BusLoad::on_enable() { }

void BusLoad::on_disable()
{
    const float load = m_adapter.get_float(DataId::cockpit2_electrical_plugin_bus_load_amps, 0);
    m_adapter.set_float(DataId::cockpit2_electrical_plugin_bus_load_amps, 0, load - m_contribution);
    m_contribution = 0.0f;
}

float BusLoad::get_contribution() const { return m_contribution; }

} // namespace ZYR
