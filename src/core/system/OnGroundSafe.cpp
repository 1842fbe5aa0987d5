// The one helper that reads the host: it lives with the system framework,
// above the host interfaces, while its declaration stays with the others.
#include "helpers/Helpers.h"

#include "host/ISimAdapter.h"

namespace ZYR {

bool Helpers::on_ground_safe(const ISimAdapter& adapter)
{
    const int engines = adapter.get_int(DataId::aircraft_engine_acf_num_engines);
    for (int i = 0; i < engines; ++i) {
        if (adapter.get_int(DataId::flightmodel_engine_engn_running, i) == 1) {
            return false;
        }
    }
    if (adapter.get_int(DataId::flightmodel_failures_onground_any) < 1) {
        return false;
    }
    return adapter.get_float(DataId::flightmodel_position_groundspeed) < 2.0f;
}

} // namespace ZYR
