/*
 * Works out one time step of a free turbine and its propeller from a shaft state the caller passes
 * in. Power comes first, from N1 and air density; power and pitch then give the speed the
 * propeller tends to, which a governor may cap. The speed moves towards that target, and torque,
 * fuel flow and N2 follow from the new speed and the power. Nothing is kept between calls, so the
 * caller must feed the returned propeller speed into the next step.
 */
#include "TurbineOutput.h"

#include "FirstOrder.h"

#include <algorithm>
#include <cmath>

namespace zyr_standin {

namespace {

// An aircraft without a propeller redline turns at some 2100 rpm.
constexpr float mDefaultRedlineRads = 220.0f;

} // namespace

TurbineOutput::Parameters TurbineOutput::with_max_power(float max_power_w)
{
    Parameters parameters;
    parameters.max_power_w = positive_or(max_power_w, parameters.max_power_w);
    return parameters;
}

float TurbineOutput::power_w(float n1_pct, float sigma, const Parameters& parameters)
{
    const float span = 100.0f - parameters.zero_power_n1_pct;
    const float above = finite_or(n1_pct, 0.0f) - parameters.zero_power_n1_pct;
    // The negated comparisons also send a NaN to zero power, and they keep the division below from
    // a zero span.
    if (!(span > 0.0f) || !(above > 0.0f)) {
        return 0.0f;
    }
    // At 77.5 % N1 with the defaults, 22.5 / 45 gives 0.5, and its square a quarter of full power:
    // 125 kW at a density ratio of 1.
    const float share = above / span;
    const float density = std::max(0.0f, finite_or(sigma, 1.0f));
    return parameters.max_power_w * share * share * density;
}

float TurbineOutput::balance_rads(float power_w, float pitch_deg, float redline_rads, const Parameters& parameters)
{
    const float reference = parameters.reference_pitch_deg + parameters.load_offset_deg;
    // Even reversed or flat blades churn the air.
    const float load = std::max(0.5f, finite_or(pitch_deg, 0.0f) + parameters.load_offset_deg);
    if (!(power_w > 0.0f) || !(parameters.max_power_w > 0.0f) || !(reference > 0.0f)) {
        return 0.0f;
    }
    // The cube root inverts a load that grows with the cube of the speed. With the defaults, full
    // power at 30 degrees gives 33 / 33, so the redline itself.
    return redline_rads * std::cbrt(power_w / parameters.max_power_w * reference / load);
}

TurbineOutput::Output TurbineOutput::step(const Shaft& shaft, float dt)
{
    return step(shaft, dt, Parameters());
}

TurbineOutput::Output TurbineOutput::step(const Shaft& shaft, float dt, const Parameters& parameters)
{
    const float redline = shaft.redline_rads > 0.0f && std::isfinite(shaft.redline_rads) ? shaft.redline_rads
                                                                                          : mDefaultRedlineRads;
    const float sigma = std::max(0.0f, finite_or(shaft.sigma, 1.0f));
    Output out{};
    out.propeller_rads = std::max(0.0f, finite_or(shaft.propeller_rads, 0.0f));
    out.power_w = shaft.running ? power_w(shaft.n1_pct, sigma, parameters) : 0.0f;

    float target = balance_rads(out.power_w, shaft.pitch_deg, redline, parameters);
    if (!shaft.pitch_given) {
        // The host's governor holds the lever's speed within its range, as far as the power goes.
        const float low = std::min(redline, std::max(0.0f, finite_or(shaft.min_governed_rads, 0.0f)));
        target = std::min(target, std::min(redline, std::max(low, finite_or(shaft.lever_rads, low))));
    }
    if (dt > 0.0f && std::isfinite(dt)) {
        out.propeller_rads = approach(out.propeller_rads, target, dt, parameters.propeller_time_constant_s);
    }

    // With the defaults and a 220 rad/s redline this is about 4545 Nm; it caps the quotient below,
    // which would grow without bound as the speed nears zero.
    const float stall_torque = parameters.stall_torque_ratio * parameters.max_power_w / redline;
    out.torque_nm = out.propeller_rads > 0.0f ? std::min(stall_torque, out.power_w / out.propeller_rads)
                                              : (out.power_w > 0.0f ? stall_torque : 0.0f);
    out.fuel_flow_kgs = shaft.running
        ? parameters.fuel_kg_per_j * (out.power_w + parameters.base_fuel_share * parameters.max_power_w * sigma)
        : 0.0f;
    out.n2_pct = out.propeller_rads / redline * 100.0f;
    return out;
}

} // namespace zyr_standin
