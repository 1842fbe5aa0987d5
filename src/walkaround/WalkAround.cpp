/*
 * Keeps the running flag and the hotspot list; callers get a copy of the list, but its pointers
 * refer to the same positions.
 */
#include "walkaround/WalkAround.h"

namespace ZYR {

WalkAround::WalkAround(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

WalkAround::~WalkAround() = default;

void WalkAround::end_walkaround()
{
    mRunning = false;
}

bool WalkAround::is_running() const
{
    return mRunning;
}

std::list<Position3D*> WalkAround::get_hotspot_positions_list() const
{
    return mHotSpots;
}

} // namespace ZYR
