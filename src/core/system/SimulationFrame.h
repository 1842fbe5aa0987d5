#pragma once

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
    static const SimulationFrame* current();
    bool is_of(const ISimAdapter& adapter) const { return &mAdapter == &adapter; }
    double wall_time() const { return mWallTime; }
    bool is_halted() const { return mHalted; }

private:
    static thread_local const SimulationFrame* mCurrent;

    const ISimAdapter& mAdapter;
    const SimulationFrame* mOuter;
    double mWallTime;
    bool mHalted;
};

} // namespace ZYR
