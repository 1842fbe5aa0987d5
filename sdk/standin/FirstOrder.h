#pragma once

#include <cmath>

namespace zyr_standin {

inline float finite_or(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// The value where it is a positive number, else the fallback.
inline float positive_or(float value, float fallback)
{
    return value > 0.0f && std::isfinite(value) ? value : fallback;
}

// Towards the target over a time constant, exactly for any frame time.
inline float approach(float value, float target, float dt, float time_constant_s)
{
    if (!(time_constant_s > 0.0f)) {
        return target;
    }
    return value + (target - value) * (1.0f - std::exp(-dt / time_constant_s));
}

} // namespace zyr_standin
