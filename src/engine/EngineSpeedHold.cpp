#include "engine/EngineSpeedHold.h"

#include "engine/Cylinders.h"

namespace ZYR {

EngineSpeedHold::EngineSpeedHold(const ISimAdapter& adapter, const Cylinders& cylinders)
    : mAdapter(adapter)
    , mOuter(sCurrent)
    , mEngine(static_cast<int>(cylinders.get_engine_number()))
    // A hold within a hold of the same engine keeps the first read.
    , mRads(host_rads(adapter, mEngine))
{
    sCurrent = this;
}

EngineSpeedHold::~EngineSpeedHold()
{
    sCurrent = mOuter;
}

} // namespace ZYR
