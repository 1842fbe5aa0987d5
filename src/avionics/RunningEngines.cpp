/*
 * Looks for a host engine whose running item is above 0; the overload without a count passes the
 * host's own engine count to the other.
 */
#include "avionics/RunningEngines.h"

#include "helpers/Helpers.h"

#include "host/ISimAdapter.h"

namespace ZYR {

bool RunningEngines::any(const ISimAdapter& adapter)
{
    return any(adapter, Helpers::engine_count(adapter));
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
