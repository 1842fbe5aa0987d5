#pragma once
#include <cfloat>
#include <climits>
#include <cmath>

namespace zyr_standin {

// A number as a host's int item holds it: truncated, saturated at the int range, 0 for NaN.
inline int int_value(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// A number as a host's float item holds it: beyond the float range it is an infinity.
inline float float_value(double value)
{
    if (value > static_cast<double>(FLT_MAX)) {
        return HUGE_VALF;
    }
    if (value < -static_cast<double>(FLT_MAX)) {
        return -HUGE_VALF;
    }
    return static_cast<float>(value);
}

} // namespace zyr_standin
