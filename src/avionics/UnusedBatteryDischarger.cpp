#include "avionics/UnusedBatteryDischarger.h"

#include "avionics/Battery.h"
#include "core/SimulationState.h"

namespace ZYR {

UnusedBatteryDischarger::UnusedBatteryDischarger(const Battery& battery, const ISimAdapter& adapter, float seconds)
    : m_adapter(adapter)
    , m_battery(battery)
    , m_seconds(seconds)
{
}

UnusedBatteryDischarger::~UnusedBatteryDischarger() = default;

double UnusedBatteryDischarger::get_value_diff(float dt) const
{
    if (!(m_seconds > 0.0f) || !SimulationState::damages_act(m_adapter) || m_battery.is_running()) {
        return 0.0;
    }
    const double diff = -static_cast<double>(dt) / m_seconds;
    return m_battery.is_connected() ? diff : 0.1 * diff;
}

} // namespace ZYR
