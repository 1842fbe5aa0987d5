/*
 * Stateless formulas for heat, air density and oil viscosity; the viscosity pair first fits a line
 * through two reference points and then evaluates it at a temperature.
 */
#include "helpers/Atmosphere.h"

#include <cmath>

namespace ZYR {

float Helpers::heat_equation(float a, float b, float c)
{
    // The arguments a and b enter as given, with no power taken here; with a positive c the sign
    // follows a - b.
    return (a - b) * 5.670373e-8f * c;
}

float Helpers::air_density_kgm3(float temperature_degc, float pressure_hpa)
{
    // The factor 100 turns hPa into Pa. 15 degC and 1013.25 hPa give about 1.225 kg/m3.
    return pressure_hpa * 100.0f / ((temperature_degc + 273.15f) * 287.05f);
}

float Helpers::air_density_ratio(float temperature_degc, float pressure_hpa)
{
    return air_density_kgm3(temperature_degc, pressure_hpa) / 1.2253f;
}

float Helpers::air_density_kglt(float temperature_degc, float pressure_hpa)
{
    return pressure_hpa / 1000.0f * 28.8f / ((temperature_degc + 273.15f) * 0.0821f) / 1000.0f;
}

float Helpers::kinematic_viscosity(float temperature_degc, float temperature_a_degc, float viscosity_a_cst,
                                   float temperature_b_degc, float viscosity_b_cst)
{
    return kinematic_viscosity(viscosity_line(temperature_a_degc, viscosity_a_cst, temperature_b_degc, viscosity_b_cst),
                               temperature_degc);
}

namespace {

// Added when the line is fitted and subtracted when it is evaluated; both must use the same value
// for the reference points to come out again.
const double mWaltherOffset = static_cast<double>(0.7f);

} // namespace

Helpers::ViscosityLine Helpers::viscosity_line(float temperature_a_degc, float viscosity_a_cst,
                                               float temperature_b_degc, float viscosity_b_cst)
{
    auto w = [](double nu) { return std::log10(std::log10(nu + mWaltherOffset)); };
    const double ta = static_cast<double>(temperature_a_degc) + 273.15;
    const double tb = static_cast<double>(temperature_b_degc) + 273.15;
    const double wb = w(viscosity_b_cst);
    // The two temperatures must differ, or this divides by zero, and both viscosities must exceed
    // 0.3 cSt for the double logarithm to exist. An oil that thins with heat gets a positive
    // slope.
    const float m = static_cast<float>((wb - w(viscosity_a_cst)) / (std::log10(ta) - std::log10(tb)));
    const float base = static_cast<float>(wb + static_cast<double>(m) * std::log10(tb));
    return {m, base};
}

float Helpers::kinematic_viscosity(const ViscosityLine& line, float temperature_degc)
{
    const double t = static_cast<double>(temperature_degc) + 273.15;
    const double result =
        std::pow(10.0, std::pow(10.0, static_cast<double>(line.base) - static_cast<double>(line.slope) * std::log10(t))) -
        mWaltherOffset;
    return static_cast<float>(result);
}

} // namespace ZYR
