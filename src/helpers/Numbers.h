#pragma once

#include <cmath>

namespace ZYR {

namespace Helpers {

// Comparisons, limits and number bases; the small ones inline, as the parts ask every frame.
inline float limit_between(float value, float min, float max)
{
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}
inline float raise(float x, float ratio)
{
    return x + std::fabs(x) * ratio;
}
inline bool float_eq(float a, float b, float tolerance)
{
    const float d = a - b;
    return !(d < -tolerance) && !(d > tolerance);
}
inline bool float_eq(float a, float b)
{
    return float_eq(a, b, 1e-9f);
}
inline bool double_eq(double a, double b)
{
    const double d = a - b;
    return !(d < -1e-19) && !(d > 1e-19);
}
float fix_angle_deg(float angle_deg);
float elastic(float t, float b, float c, float d);
unsigned int bcd_to_dec(unsigned int bcd);
unsigned int dec_to_bcd(unsigned int dec);

} // namespace Helpers

} // namespace ZYR
