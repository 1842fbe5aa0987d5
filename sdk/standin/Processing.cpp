// Flight loops, elapsed time and the frame counter.
#include "State.h"

#include <algorithm>
#include <cmath>

using namespace zyr_standin;

namespace {

// Counts the walks under way, nested ones included; above 0, removed loops are only marked,
// because erasing would shift the list under a walk.
int mWalkingFlightLoops = 0;

// A negative interval counts frames, a positive one seconds from now, and 0 leaves the loop
// dormant. So -3 waits for the third frame, while -0.2 rounds to 0 and is raised to 1.
void schedule(FlightLoop& loop, float interval)
{
    loop.interval = interval;
    if (interval < 0.0f) {
        loop.frames_left = std::max(1, static_cast<int>(std::lround(-interval)));
    } else if (interval > 0.0f) {
        loop.due_s = state().elapsed_s + interval;
    }
}

void purge_flight_loops()
{
    auto& list = state().flight_loops;
    for (size_t i = 0; i < list.size();) {
        if (list[i]->removed) {
            list.erase(list.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

} // namespace

namespace zyr_standin {

void run_flight_loops(float dt)
{
    State& s = state();
    ++mWalkingFlightLoops;
    // Loops registered by a callback go on the end, beyond this count, and wait for the next run.
    const size_t count = s.flight_loops.size();
    for (size_t i = 0; i < count; ++i) {
        FlightLoop* loop = s.flight_loops[i].get();
        if (loop->removed || loop->interval == 0.0f) {
            continue;
        }
        if (loop->interval < 0.0f) {
            if (--loop->frames_left > 0) {
                // The small margin keeps rounding in the summed time from delaying a due loop by a
                // frame.
                continue;
            }
        } else if (s.elapsed_s + 1e-9 < loop->due_s) {
            continue;
        }
        // On the first call this is the time since registration.
        const float since_last = static_cast<float>(s.elapsed_s - loop->last_call_s);
        loop->last_call_s = s.elapsed_s;
        float next;
        {
            PluginScope scope(loop->owner);
            next = loop->callback(since_last, dt, s.cycle, loop->ref);
        }
        // A callback may unregister its own loop; the object lives on until the purge, so the flag
        // can still be read here.
        if (!loop->removed) {
            schedule(*loop, next);
        }
    }
    // Only the outermost walk purges.
    if (--mWalkingFlightLoops == 0) {
        purge_flight_loops();
    }
}

} // namespace zyr_standin

float XPLMGetElapsedTime(void)
{
    return static_cast<float>(state().elapsed_s);
}

int XPLMGetCycleNumber(void)
{
    return state().cycle;
}

void XPLMRegisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, float inInterval, void* inRefcon)
{
    if (inFlightLoop == nullptr) {
        return;
    }
    auto loop = std::make_unique<FlightLoop>();
    loop->callback = inFlightLoop;
    loop->ref = inRefcon;
    loop->owner = state().current_plugin;
    loop->last_call_s = state().elapsed_s;
    schedule(*loop, inInterval);
    state().flight_loops.push_back(std::move(loop));
}

void XPLMUnregisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, void* inRefcon)
{
    auto& list = state().flight_loops;
    for (size_t i = 0; i < list.size(); ++i) {
        // Just one live match goes: a callback registered twice with the same reference needs two
        // calls.
        if (!list[i]->removed && list[i]->callback == inFlightLoop && list[i]->ref == inRefcon) {
            list[i]->removed = true;
            break;
        }
    }
    if (mWalkingFlightLoops == 0) {
        purge_flight_loops();
    }
}
