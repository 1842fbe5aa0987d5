#include "avionics/RunningEngines.h"

#include "host/ISimAdapter.h"

namespace ZYR {

bool RunningEngines::any(const ISimAdapter& adapter)
{
    return any(adapter, adapter.get_int(DataId::aircraft_engine_acf_num_engines));
}

bool RunningEngines::any(const ISimAdapter& adapter, int count)
{
    for (int engine = 0; engine < count; ++engine) {
        if (adapter.get_int(DataId::flightmodel_engine_engn_running, engine) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace ZYR
