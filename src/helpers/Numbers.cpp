/*
 * Wraps angles, computes an elastic easing curve and converts between BCD and decimal, where both
 * directions share one recursive digit routine with the bases swapped.
 */
#include "helpers/Numbers.h"

#include <cmath>

namespace ZYR {

// The result includes both ends: -90 gives 270, while 360 stays 360.
float Helpers::fix_angle_deg(float angle_deg)
{
    if (!std::isfinite(angle_deg)) {
        return angle_deg; // would never leave the loops
    }
    while (angle_deg < 0.0f) {
        angle_deg += 360.0f;
    }
    while (angle_deg > 360.0f) {
        angle_deg -= 360.0f;
    }
    return angle_deg;
}

float Helpers::elastic(float t, float b, float c, float d)
{
    if (t <= 0.0f) {
        return b;
    }
    if (t / d >= 1.0f) {
        return b + c;
    }
    const float p = 0.3f * d;
    // A quarter period, so the curve starts exactly at b.
    const float s = p / 4.0f;
    return b + c + c * std::pow(2.0f, -10.0f * t / d) * std::sin((t - s) * 6.28318530718f / p);
}

namespace {

unsigned int horner_scheme(unsigned int value, unsigned int from_base, unsigned int to_base)
{
    if (value == 0) {
        return 0;
    }
    return value % from_base + to_base * horner_scheme(value / from_base, from_base, to_base);
}

} // namespace

// 0x25 gives 5 + 10 * 2 = 25.
unsigned int Helpers::bcd_to_dec(unsigned int bcd)
{
    return horner_scheme(bcd, 16, 10);
}
// 25 gives 5 + 16 * 2 = 37, which is 0x25.
unsigned int Helpers::dec_to_bcd(unsigned int dec)
{
    return horner_scheme(dec, 10, 16);
}

} // namespace ZYR
