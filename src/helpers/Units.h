/*
 * Converts pressures, speeds, temperatures, angles, lengths, masses, volumes, flows, torque and
 * power by fixed factors. The functions are stateless and check no range, so negative or
 * non-finite input simply runs through the arithmetic. Where two functions are inverses, one
 * multiplies and the other divides by the same factor, so change both together.
 */
#pragma once
#include <cstddef>

namespace ZYR {

namespace Helpers {

// Unit conversions, inline: the parts convert every frame.
inline float inhg_to_hpa(float inhg)
{
    return inhg * 33.863754f;
}
inline float rpm_to_rads(float rpm)
{
    // One turn is two pi radians, so 60 rpm gives about 6.2832 rad/s.
    return static_cast<float>(static_cast<double>(rpm / 60.0f * 2.0f) * 3.14159265359);
}
inline float rads_to_rpm(float rads)
{
    return static_cast<float>(static_cast<double>(rads) / 6.28318530718 * 60.0);
}
inline float degc_to_degf(float degc)
{
    return degc * 1.8f + 32.0f;
}
inline double double_degc_to_degf(double degc)
{
    // The factor is the float 1.8f widened, about 1.79999995, so 100 degrees gives about
    // 211.999995 and agrees with the float version's factor.
    return degc * static_cast<double>(1.8f) + 32.0;
}
inline float degf_to_degc(float degf)
{
    // The offset comes off before scaling: 212 becomes 180, then 100.
    return (degf - 32.0f) * 5.0f / 9.0f;
}
inline float rad_to_deg(float rad)
{
    return rad * 57.29578f;
}
inline float deg_to_rad(float deg)
{
    return deg / 57.29578f;
}
inline float m_to_inches(float m)
{
    return m * 39.37008f;
}
inline float inches_to_m(float inches)
{
    return inches / 39.37008f;
}
inline float lbs_to_kg(float lbs)
{
    return lbs * 0.45359236f;
}
inline float kg_to_lbs(float kg)
{
    return kg / 0.45359236f;
}
inline float usg_to_lt(float usg)
{
    return static_cast<float>(static_cast<double>(usg) * 3.78);
}
inline float lt_to_usg(float lt)
{
    return static_cast<float>(static_cast<double>(lt) / 3.78);
}
inline float impgal_to_usg(float impgal)
{
    return static_cast<float>(static_cast<double>(impgal) * 1.20095);
}
inline float pph_to_kgs(float pph)
{
    // Pounds per hour to kilograms per second: 7941.6 / 2.206 / 3600 is 1.
    return static_cast<float>(static_cast<double>(pph) / 2.206 / 3600.0);
}
inline float kgs_to_pph(float kgs)
{
    return static_cast<float>(static_cast<double>(kgs * 3600.0f) * 2.206);
}
inline float lbsft_to_nm(float lbsft)
{
    return static_cast<float>(static_cast<double>(lbsft) * 1.35582);
}
inline float ms_to_kts(float ms)
{
    return static_cast<float>(static_cast<double>(ms) * 1.94384);
}
inline float watts_to_hp(float watts)
{
    return watts / 745.6999f;
}
inline float hp_to_watts(float hp)
{
    return hp * 745.6999f;
}
inline float ft_to_m(float ft)
{
    return ft * 0.3048f;
}
inline float m_to_ft(float m)
{
    return m / 0.3048f;
}

} // namespace Helpers

} // namespace ZYR
