// The helpers that read the host: they live with the system framework,
// above the host interfaces, while their declarations stay with the others.
#include "helpers/Helpers.h"

#include "host/ISimAdapter.h"

namespace ZYR {

bool Helpers::on_ground_safe(const ISimAdapter& adapter)
{
    const int engines = engine_count(adapter);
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

int Helpers::engine_count(const ISimAdapter& adapter)
{
    const int engines = adapter.get_int(DataId::aircraft_engine_acf_num_engines);
    return engines < 0 ? 0 : (engines > MAX_ENGINES ? MAX_ENGINES : engines);
}

} // namespace ZYR
