#include "engine/AnyEngineRunningTimeUpdater.h"

#include "helpers/Helpers.h"

#include "host/ISimAdapter.h"

namespace ZYR {

AnyEngineRunningTimeUpdater::AnyEngineRunningTimeUpdater(const ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

AnyEngineRunningTimeUpdater::~AnyEngineRunningTimeUpdater() = default;

double AnyEngineRunningTimeUpdater::get_value_diff(float dt) const
{
    // A host that has not set up the aircraft yet may report no engines at first.
    if (mEngineCount <= 0) {
        mEngineCount = Helpers::engine_count(mSimAdapter);
    }
    if (mEngineCount <= 0 || mSimAdapter.is_sim_paused()) {
        return 0.0;
    }
    for (int engine = 0; engine < mEngineCount; ++engine) {
        if (mSimAdapter.get_int(DataId::flightmodel_engine_engn_running, engine) > 0) {
            return dt;
        }
    }
    return 0.0;
}

} // namespace ZYR
