#pragma once

#include "host/DataId.h"
#include "host/ISimAdapter.h"

namespace ZYR {

class Cylinders;

// Holds an engine's speed for one frame of its model: within it, every part that takes the
// speed from the cylinders, or asks for it here, gets the host's value read as the frame began
// instead of a host read each (the speed is asked dozens of times a frame).
class EngineSpeedHold
{
public:
    EngineSpeedHold(const ISimAdapter& adapter, Cylinders& cylinders);
    ~EngineSpeedHold();

    EngineSpeedHold(const EngineSpeedHold&) = delete;
    EngineSpeedHold& operator=(const EngineSpeedHold&) = delete;

    // The speed of engine in rad/s as the host gives it, not guarded: the held one while the
    // innermost hold on this thread is of that engine of adapter, else read from the host.
    static float host_rads(const ISimAdapter& adapter, int engine)
    {
        const EngineSpeedHold* held = sCurrent;
        if (held != nullptr && &held->mAdapter == &adapter && held->mEngine == engine) {
            return held->mRads;
        }
        return adapter.get_float(DataId::flightmodel_engine_engn_tacrad, engine);
    }

private:
    // Initialised by a constant, so that reading it needs no call.
    static inline thread_local const EngineSpeedHold* sCurrent = nullptr;

    const ISimAdapter& mAdapter;
    Cylinders& mCylinders;
    const EngineSpeedHold* mOuter;
    int mEngine;
    float mRads;
};

} // namespace ZYR
