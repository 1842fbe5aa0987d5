#include "core/system/SimulationState.h"

#include "core/GeneralSettings.h"
#include "core/system/SimulationFrame.h"
#include "host/ISimAdapter.h"

namespace ZYR {

bool SimulationState::is_halted(const ISimAdapter& adapter)
{
    const SimulationFrame* frame = SimulationFrame::current();
    if (frame != nullptr && frame->is_of(adapter)) {
        return frame->is_halted();
    }
    return adapter.is_sim_paused() || adapter.get_int(DataId::operation_prefs_replay_mode) != 0;
}

bool SimulationState::damages_on()
{
    return GeneralSettings::get_instance()->get_setting(SettingsId::damages_on);
}

bool SimulationState::damages_act(const ISimAdapter& adapter)
{
    return damages_on() && !is_halted(adapter);
}

} // namespace ZYR
