/*
 * Combines the host's running flag with the propeller speed, as a propeller can also windmill with
 * its engine stopped. A speed that is not finite counts as 0 and gives false.
 */
#include "engine/EngineTurning.h"

#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

bool EngineTurning::is_running_above_400_rpm(const ISimAdapter& adapter, unsigned engine)
{
    const int index = static_cast<int>(engine);
    if (adapter.get_int(DataId::flightmodel_engine_engn_running, index) == 0) {
        return false;
    }
    // 400 rpm in rad/s.
    return FiniteValues::host_float(adapter, DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, index) >=
        41.887902f;
}

} // namespace ZYR
