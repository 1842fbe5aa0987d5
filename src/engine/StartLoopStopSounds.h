#pragma once

namespace ZYR {

class ISound;

// The sound sequence of a part that starts, runs and stops: the start sound once, then
// the loop; a stop during the start sound plays the stop sound from the point the start
// sound had reached. The caller keeps the state: 0 idle, 1 starting, 2 running.
class StartLoopStopSounds
{
public:
    StartLoopStopSounds() = delete;

    // One frame of the sequence; answers the next state. With a pitch, every sound it
    // starts (and the loop, every frame it runs) takes that pitch.
    static unsigned step(unsigned state, bool on, ISound& start, ISound& loop, ISound& stop, const float* pitch);
};

} // namespace ZYR
