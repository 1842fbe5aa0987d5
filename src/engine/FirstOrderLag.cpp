/*
 * Takes one capped step toward the target; a result that is not finite leaves the value unchanged.
 */
#include "engine/FirstOrderLag.h"

#include <algorithm>
#include <cmath>

namespace ZYR {

float FirstOrderLag::step(float value, float target, float dt, float cap, float rate)
{
    const float next = value + (target - value) * std::min(dt, cap) * rate;
    return std::isfinite(next) ? next : value;
}

} // namespace ZYR
