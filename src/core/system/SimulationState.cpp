/*
 * Reads the halt state straight from the host, for callers with no matching open frame.
 */
#include "core/system/SimulationState.h"

#include "host/ISimAdapter.h"

namespace ZYR {

bool SimulationState::is_host_halted(const ISimAdapter& adapter)
{
    return adapter.is_sim_paused() || adapter.get_int(DataId::operation_prefs_replay_mode) != 0;
}

} // namespace ZYR
