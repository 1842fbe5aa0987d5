/*
 * Opens a frame by recording time and halt state, and closes it by restoring the frame around it,
 * so frames must close in reverse order on their own thread.
 */
#include "core/system/SimulationFrame.h"

#include <utility>

#include "core/system/SimulationState.h"
#include "helpers/Helpers.h"

namespace ZYR {

std::function<double()> SimulationFrame::mClockSource;

// The frame becomes current only in the body, so a nested one takes its time from the outer frame.
SimulationFrame::SimulationFrame(const ISimAdapter& adapter)
    : mAdapter(adapter)
    , mOuter(mCurrent)
    , mWallTime(clock())
    , mHalted(SimulationState::is_halted(adapter))
{
    mCurrent = this;
}

SimulationFrame::~SimulationFrame()
{
    mCurrent = mOuter;
}

void SimulationFrame::set_clock_source(std::function<double()> source)
{
    mClockSource = std::move(source);
}

double SimulationFrame::unframed_clock()
{
    return mClockSource ? mClockSource() : Helpers::curtime();
}

} // namespace ZYR
