#pragma once
#include <cstddef>

namespace ZYR {

namespace Helpers {

// Unit conversions.
float inhg_to_hpa(float inhg);
float rpm_to_rads(float rpm);
float rads_to_rpm(float rads);
float degc_to_degf(float degc);
double double_degc_to_degf(double degc);
float degf_to_degc(float degf);
float rad_to_deg(float rad);
float deg_to_rad(float deg);
float m_to_inches(float m);
float inches_to_m(float inches);
float lbs_to_kg(float lbs);
float kg_to_lbs(float kg);
float usg_to_lt(float usg);
float lt_to_usg(float lt);
float impgal_to_usg(float impgal);
float pph_to_kgs(float pph);
float kgs_to_pph(float kgs);
float lbsft_to_nm(float lbsft);
float ms_to_kts(float ms);
float watts_to_hp(float watts);
float hp_to_watts(float hp);
float ft_to_m(float ft);
float m_to_ft(float m);

} // namespace Helpers

} // namespace ZYR
