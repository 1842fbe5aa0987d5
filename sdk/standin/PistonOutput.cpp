/*
 * Computes one moment of a piston engine from its inputs alone, in a chain from throttle to
 * manifold pressure, torque, power and fuel flow, and keeps nothing between calls.
 */
#include "PistonOutput.h"

#include "FirstOrder.h"

#include <algorithm>
#include <cmath>

namespace zyr_standin {

namespace {

constexpr float mSeaLevelInhg = 29.92f;

} // namespace

PistonOutput::Output PistonOutput::step(const Piston& piston, const Parameters& parameters)
{
    // Zeroed, so the early return for a stopped engine gives no torque, power or fuel flow.
    Output out{};
    const float outside = std::max(0.0f, finite_or(piston.outside_inhg, mSeaLevelInhg));
    // A stopped engine's manifold holds the outside air.
    out.manifold_inhg = outside;
    if (!piston.running) {
        return out;
    }
    const float throttle = std::clamp(finite_or(piston.throttle_ratio, 0.0f), 0.0f, 1.0f);
    const float share =
        parameters.idle_manifold_share + (parameters.full_manifold_share - parameters.idle_manifold_share) * throttle;
    out.manifold_inhg = outside * share;
    const float working = 1.0f - parameters.friction_manifold_share;
    // In sea-level air a closed throttle gives (0.35 - 0.3) / 0.7, about 0.07 of full torque, and
    // an open one (0.97 - 0.3) / 0.7, about 0.96.
    const float charge = working > 0.0f
        ? std::max(0.0f, out.manifold_inhg / mSeaLevelInhg - parameters.friction_manifold_share) / working
        : 0.0f;
    const float full_torque =
        parameters.reference_rads > 0.0f ? parameters.max_power_w / parameters.reference_rads : 0.0f;
    out.torque_nm = full_torque * charge;
    out.power_w = out.torque_nm * std::max(0.0f, finite_or(piston.speed_rads, 0.0f));
    out.fuel_flow_kgs = parameters.fuel_kg_per_j * out.power_w + parameters.idle_fuel_kgs;
    return out;
}

} // namespace zyr_standin
