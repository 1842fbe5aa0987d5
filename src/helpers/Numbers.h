#pragma once

namespace ZYR {

namespace Helpers {

// Comparisons, limits and number bases.
float limit_between(float value, float min, float max);
float raise(float x, float ratio);
bool float_eq(float a, float b);
bool float_eq(float a, float b, float tolerance);
bool double_eq(double a, double b);
float fix_angle_deg(float angle_deg);
float elastic(float t, float b, float c, float d);
unsigned int bcd_to_dec(unsigned int bcd);
unsigned int dec_to_bcd(unsigned int dec);

} // namespace Helpers

} // namespace ZYR
