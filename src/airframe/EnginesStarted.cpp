/*
 * Reads the host's running flag engine by engine and stops at the first one above 0; check turns
 * to the startup preference only when none is found, so with no engines that preference alone
 * decides.
 */
#include "airframe/EnginesStarted.h"

#include "helpers/Helpers.h"

#include "host/ISimAdapter.h"

namespace ZYR {

bool EnginesStarted::any_running(const ISimAdapter& adapter)
{
    const int engines = Helpers::engine_count(adapter);
    for (int engine = 0; engine < engines; ++engine) {
        if (adapter.get_int(DataId::flightmodel_engine_engn_running, engine) > 0) {
            return true;
        }
    }
    return false;
}

bool EnginesStarted::check(const ISimAdapter& adapter)
{
    return any_running(adapter) || adapter.get_int(DataId::operation_prefs_startup_running) != 0;
}

} // namespace ZYR
