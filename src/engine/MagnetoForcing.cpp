/*
 * Counts frames up to a set number, makes one check on the next, then answers false for good.
 */
#include "engine/MagnetoForcing.h"

#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

MagnetoForcing::MagnetoForcing(unsigned force_update)
    : mForceUpdate(force_update)
{
}

bool MagnetoForcing::step(const ISimAdapter& adapter, bool& counting)
{
    counting = false;
    if (mUpdateCount < mForceUpdate) {
        ++mUpdateCount;
        counting = true;
        return false;
    }
    if (mUpdateCount > mForceUpdate) {
        return false;
    }
    // Moving past the limit before the check is what makes it happen once; the count then stays
    // there and cannot overflow.
    mUpdateCount = mForceUpdate + 1;
    return adapter.get_int(DataId::operation_prefs_startup_running) != 0 ||
        FiniteValues::host_float(adapter, DataId::flightmodel_position_y_agl) > 10.0f;
}

} // namespace ZYR
