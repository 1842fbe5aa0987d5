/*
 * Overwrites the whole plug-in yaw moment with 0 in each update that finds the host paused or
 * replaying, whoever wrote it, and otherwise leaves it untouched.
 */
#include "airframe/GroundWindEffectAutoFix.h"

#include "host/ISimAdapter.h"

namespace ZYR {

GroundWindEffectAutoFix::GroundWindEffectAutoFix(ISimAdapter& adapter)
    : System(adapter)
{
}

GroundWindEffectAutoFix::~GroundWindEffectAutoFix() = default;

bool GroundWindEffectAutoFix::is_running() const
{
    return true;
}

void GroundWindEffectAutoFix::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused() || sim.get_int(DataId::operation_prefs_replay_mode) > 0) {
        sim.set_float(DataId::flightmodel_forces_n_plug_acf, 0.0f);
    }
}

} // namespace ZYR
