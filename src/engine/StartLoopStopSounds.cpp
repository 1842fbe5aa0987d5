/*
 * Moves three sounds through one start, run and stop cycle, one call per frame. It stores nothing
 * itself: the caller passes the last answer back in as the state, and the sounds' own playing
 * status decides the rest.
 */
#include "engine/StartLoopStopSounds.h"

#include "host/ISound.h"

namespace ZYR {

namespace {

void play(ISound& sound, bool loop, const float* pitch)
{
    if (pitch != nullptr) {
        sound.set_pitch(*pitch);
    }
    sound.play(loop);
}

} // namespace

unsigned StartLoopStopSounds::step(unsigned state, bool on, ISound& start, ISound& loop, ISound& stop,
                                   const float* pitch)
{
    switch (state) {
        case 0:
            if (!on) {
                return 0;
            }
            if (!start.is_playing()) {
                play(start, false, pitch);
            }
            return 1;
        case 1:
            if (on) {
                // The loop takes over once the start sound has ended or passed 95 %, which hides
                // the gap between them.
                if ((start.is_playing() && start.get_current_offset_ratio() <= 0.95f) || loop.is_playing()) {
                    return 1;
                }
                play(loop, true, pitch);
                start.stop();
                return 2;
            }
            if (start.is_playing()) {
                // Must be read before start.stop(): a start cut at 0.4 sets the stop sound to 0.4.
                stop.set_current_offset_ratio(start.get_current_offset_ratio());
            }
            start.stop();
            loop.stop();
            // State 2 with the part still off makes the next call play the stop sound.
            return 2;
        case 2:
            if (pitch != nullptr) {
                loop.set_pitch(*pitch);
            }
            if (on) {
                return 2;
            }
            if (loop.is_playing()) {
                loop.stop();
            }
            if (!stop.is_playing()) {
                play(stop, false, pitch);
            }
            return 0;
        default:
            return state;
    }
}

} // namespace ZYR
