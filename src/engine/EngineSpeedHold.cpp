/*
 * Puts a hold on a per-thread chain and takes it off again, so nested holds must end in the
 * reverse order of their creation.
 */
#include "engine/EngineSpeedHold.h"

#include "engine/Cylinders.h"

namespace ZYR {

EngineSpeedHold::EngineSpeedHold(const ISimAdapter& adapter, Cylinders& cylinders)
    : mAdapter(adapter)
    , mCylinders(cylinders)
    , mOuter(sCurrent)
    , mEngine(static_cast<int>(cylinders.get_engine_number()))
{
    mCylinders.hold_host_rads();
    mRads = mCylinders.get_host_rads();
    // Set last, as host_rads would otherwise hand out mRads before it is filled.
    sCurrent = this;
}

EngineSpeedHold::~EngineSpeedHold()
{
    sCurrent = mOuter;
    mCylinders.release_host_rads();
}

} // namespace ZYR
