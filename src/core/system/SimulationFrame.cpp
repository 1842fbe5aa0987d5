#include "core/system/SimulationFrame.h"

#include "core/system/SimulationState.h"
#include "core/system/System.h"

namespace ZYR {

thread_local const SimulationFrame* SimulationFrame::mCurrent = nullptr;

SimulationFrame::SimulationFrame(const ISimAdapter& adapter)
    : mAdapter(adapter)
    , mOuter(mCurrent)
    , mWallTime(System::wall_time())
    , mHalted(SimulationState::is_halted(adapter))
{
    mCurrent = this;
}

SimulationFrame::~SimulationFrame()
{
    mCurrent = mOuter;
}

const SimulationFrame* SimulationFrame::current()
{
    return mCurrent;
}

} // namespace ZYR
