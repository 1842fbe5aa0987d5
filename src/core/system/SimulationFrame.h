#pragma once

#include <functional>

namespace ZYR {

class ISimAdapter;

// One frame of the parts' updates. While it is open, the wall clock and the host's pause and
// replay state are those read when it opened: every part and every job asks for them each
// frame, and none of them moves within a frame.
class SimulationFrame
{
public:
    explicit SimulationFrame(const ISimAdapter& adapter);
    ~SimulationFrame();

    SimulationFrame(const SimulationFrame&) = delete;
    SimulationFrame& operator=(const SimulationFrame&) = delete;

    // The frame open on this thread, or null.
    static const SimulationFrame* current() { return mCurrent; }
    // The parts' wall clock, seconds since the epoch: in an open frame, the one read as the
    // frame opened.
    static double clock()
    {
        const SimulationFrame* frame = current();
        return frame != nullptr ? frame->mWallTime : unframed_clock();
    }
    // The source of that clock outside a frame; an empty function restores the real one. For
    // tests.
    static void set_clock_source(std::function<double()> source);
    bool is_of(const ISimAdapter& adapter) const { return &mAdapter == &adapter; }
    double wall_time() const { return mWallTime; }
    bool is_halted() const { return mHalted; }

private:
    static double unframed_clock();

    // Initialised by a constant, so that reading it needs no call.
    static inline thread_local const SimulationFrame* mCurrent = nullptr;
    static std::function<double()> mClockSource;

    const ISimAdapter& mAdapter;
    const SimulationFrame* mOuter;
    double mWallTime;
    bool mHalted;
};

} // namespace ZYR
