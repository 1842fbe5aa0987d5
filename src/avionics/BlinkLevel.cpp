/*
 * Turns elapsed time into a ramping level, which is_lit cuts at one half.
 */
#include "avionics/BlinkLevel.h"

#include <cmath>

namespace ZYR {

void BlinkLevel::update(float elapsed_s, float dt)
{
    // At 3.75 s the phase is fmod(7.5, 2) = 1.5, so the level rises.
    const float phase = std::fmod(2.0f * elapsed_s, 2.0f);
    if (phase >= 1.0f) {
        if (mLevel < 1.0f) {
            mLevel += 20.0f * dt;
        }
    } else if (mLevel > 0.0f) {
        mLevel -= 20.0f * dt;
    }
}

float BlinkLevel::get_level() const
{
    return mLevel;
}

bool BlinkLevel::is_lit() const
{
    return mLevel > 0.5f;
}

} // namespace ZYR
