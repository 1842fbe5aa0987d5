/*
 * Answers one yes-or-no question from the user's setting, the pause state and the replay mode,
 * keeping no state.
 */
#include "airframe/DamageGate.h"

#include "core/GeneralSettings.h"
#include "host/ISimAdapter.h"

namespace ZYR {

bool DamageGate::open(const ISimAdapter& adapter)
{
    return GeneralSettings::get_instance()->get_setting(SettingsId::damages_on) && !adapter.is_sim_paused() &&
        adapter.get_int(DataId::operation_prefs_replay_mode) <= 0;
}

} // namespace ZYR
