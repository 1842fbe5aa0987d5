#pragma once

namespace ZYR {

namespace Helpers {

// Formulas of the air, heat and oil.
float heat_equation(float a, float b, float c);
float air_density_kgm3(float temperature_degc, float pressure_hpa);
float air_density_ratio(float temperature_degc, float pressure_hpa);
float air_density_kglt(float temperature_degc, float pressure_hpa);
// Walther relation through two reference points; temperatures in degC, viscosities in cSt.
float kinematic_viscosity(float temperature_degc, float temperature_a_degc, float viscosity_a_cst,
                          float temperature_b_degc, float viscosity_b_cst);
// The same in two steps, for an oil whose reference points stay: its line through them once,
// then the viscosity at each temperature on it.
struct ViscosityLine {
    float slope;
    float base;
};
ViscosityLine viscosity_line(float temperature_a_degc, float viscosity_a_cst, float temperature_b_degc,
                             float viscosity_b_cst);
float kinematic_viscosity(const ViscosityLine& line, float temperature_degc);

} // namespace Helpers

} // namespace ZYR
