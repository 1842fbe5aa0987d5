#include "engine/EngineSpeedHold.h"

#include "engine/Cylinders.h"

namespace ZYR {

EngineSpeedHold::EngineSpeedHold(Cylinders& cylinders)
    : mCylinders(cylinders)
{
    mCylinders.hold_host_rads();
}

EngineSpeedHold::~EngineSpeedHold()
{
    mCylinders.release_host_rads();
}

} // namespace ZYR
