#pragma once

namespace zyr_standin {

// The air around the aircraft as the host gives it: the standard atmosphere's lapse of
// 6.5 K per km up to the tropopause at 11 km and constant temperature above it, from the
// sea-level pressure and temperature of the day.
class Air
{
public:
    struct Day {
        float sea_level_inhg = 29.92f;
        float sea_level_c = 15.0f;
    };

    struct Point {
        float pressure_inhg;
        float temperature_c;
        float rho_kgm3;
        float sigma; // density over the standard day's sea-level density
        float speed_sound_ms;
    };

    static constexpr float mStandardRho = 1.225f;

    // The air at an elevation above sea level, metres.
    static Point at(const Day& day, double elevation_m);
    // True airspeed, m/s, of an indicated airspeed, knots, in air of that density ratio.
    static float true_airspeed_ms(float indicated_kt, float sigma);
};

} // namespace zyr_standin
