/*
 * Gives the charge an idle battery loses over a time step, as a negative ratio for the caller to
 * apply.
 */
#include "avionics/UnusedBatteryDischarger.h"

#include "avionics/Battery.h"
#include "core/system/SimulationState.h"

namespace ZYR {

UnusedBatteryDischarger::UnusedBatteryDischarger(const Battery& battery, const ISimAdapter& adapter, float seconds)
    : mAdapter(adapter)
    , mBattery(battery)
    , mSeconds(seconds)
{
}

UnusedBatteryDischarger::~UnusedBatteryDischarger() = default;

double UnusedBatteryDischarger::get_value_diff(float dt) const
{
    if (!(mSeconds > 0.0f) || !SimulationState::damages_act(mAdapter) || mBattery.is_running()) {
        return 0.0;
    }
    // With 1000 seconds and a dt of 1, the result is -0.001 connected and -0.0001 disconnected.
    const double diff = -static_cast<double>(dt) / mSeconds;
    return mBattery.is_connected() ? diff : 0.1 * diff;
}

} // namespace ZYR
