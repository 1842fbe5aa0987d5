/*
 * Steps a piston engine's speed and a turbine's gas generator through time. The functions hold no
 * state: the caller passes the present values in and feeds the results into the next call. For the
 * piston, step cuts the frame into short substeps, each weighing torque against a load taken from
 * the blades' angle to the air. For the turbine, step_turbine first settles whether it is lit,
 * then picks targets for N1 and temperature and moves both towards them. Unusable inputs fall back
 * to defaults, so that a NaN does not carry over from frame to frame.
 */
#include "RotationModel.h"

#include "FirstOrder.h"

#include <algorithm>
#include <cmath>

namespace zyr_standin {

RotationModel::Parameters RotationModel::with_propeller(const Propeller& propeller)
{
    Parameters parameters;
    if (valid_propeller_value(propeller.load_per_degree)) {
        parameters.load_per_degree = propeller.load_per_degree;
    }
    if (valid_propeller_value(propeller.blade_station_m)) {
        parameters.blade_station_m = propeller.blade_station_m;
    }
    if (valid_propeller_value(propeller.inertia)) {
        parameters.inertia = propeller.inertia;
    }
    return parameters;
}

bool RotationModel::valid_propeller_value(float value)
{
    // NaN fails the comparison and infinity the second test.
    return value > 0.0f && std::isfinite(value);
}

float RotationModel::step(const Engine& engine, float dt)
{
    return step(engine, dt, Parameters());
}

float RotationModel::step(const Engine& engine, float dt, const Parameters& parameters)
{
    float speed = std::isfinite(engine.speed_rads) ? engine.speed_rads : 0.0f;
    // The negated comparisons also catch NaN, which a plain "dt <= 0" would let through.
    if (!(dt > 0.0f) || !std::isfinite(dt) || !(parameters.inertia > 0.0f)) {
        return speed < 0.0f ? 0.0f : speed;
    }
    // The load stiffens with speed: short steps keep a long frame from overshooting the balance.
    const int steps = static_cast<int>(std::min(1000.0f, std::ceil(dt / mLongestStepS)));
    // A frame of 0.033 s gives 7 steps of about 0.0047 s. Beyond 5 s the limit of 1000 steps holds
    // and the steps grow longer instead.
    const float h = dt / static_cast<float>(steps);
    for (int n = 0; n < steps; ++n) {
        speed = substep(engine, speed, h, parameters);
    }
    return speed;
}

float RotationModel::substep(const Engine& engine, float speed, float h, const Parameters& parameters)
{
    float drive = std::isfinite(engine.torque_nm) ? engine.torque_nm : 0.0f;
    // At half the free speed the starter adds half its torque, 70 N m by default. The test keeps
    // the term from turning into a brake above the free speed.
    if (engine.starter_torque && speed < parameters.starter_free_speed_rads) {
        drive += parameters.starter_torque * (1.0f - speed / parameters.starter_free_speed_rads);
    }
    // A windmilling propeller, its blades meeting the air from the front, drives the engine.
    Engine now = engine;
    // The inflow angle depends on the speed, so each substep passes its own speed, not the one the
    // frame began with.
    now.speed_rads = speed;
    const float angle = attack_deg(now, parameters);
    // By default at 282.7 rad/s and 20 degrees this is about 480 N m; a negative angle makes it
    // negative, which adds to the drive.
    const float load = parameters.load_per_degree * angle * speed * speed;
    float next = speed + (drive - load) / parameters.inertia * h;
    // Friction only slows: it takes up to what is left of the speed.
    const float friction_step = parameters.friction / parameters.inertia * h;
    // Taken off after the other torques, and no further than 0: a torque weaker than friction
    // leaves a standing engine at rest. NaN also fails the test and ends as 0.
    next = next > friction_step ? next - friction_step : 0.0f;
    return std::isfinite(next) ? next : 0.0f;
}

float RotationModel::gathered_airspeed_ms(float previous_ms, float airspeed_ms, float dt, const Parameters& parameters)
{
    const float target = std::isfinite(airspeed_ms) ? std::max(0.0f, airspeed_ms) : 0.0f;
    // A negative or NaN previous value means there is no history to follow.
    if (!(previous_ms >= 0.0f) || !std::isfinite(previous_ms)) {
        return target;
    }
    const float most = std::isfinite(dt) ? std::max(0.0f, dt) * parameters.acceleration_ms2 : 0.0f;
    // Going from 50 towards 60 m/s over 0.1 s at 3 m/s^2 allows 0.3, so the result is 50.3; a
    // closer target is met exactly. A zero or unusable dt holds the previous value.
    return std::min(previous_ms + most, std::max(previous_ms - most, target));
}

float RotationModel::inflow_deg(float speed_rads, float airspeed_ms, const Parameters& parameters)
{
    if (!(parameters.blade_station_m > 0.0f) || !(airspeed_ms > 0.0f) || !std::isfinite(airspeed_ms)) {
        return 0.0f;
    }
    const float blade_speed =
        std::isfinite(speed_rads) ? std::max(0.0f, speed_rads) * parameters.blade_station_m : 0.0f;
    // Equal air and blade speeds give 45 degrees; atan2 also takes a blade at rest, giving 90,
    // where a division would fail. The factor turns radians into degrees.
    return std::atan2(airspeed_ms, blade_speed) * 57.29578f;
}

float RotationModel::attack_deg(const Engine& engine, const Parameters& parameters)
{
    return blade_pitch_deg(engine.pitch_deg, parameters) - inflow_deg(engine.speed_rads, engine.airspeed_ms, parameters);
}

float RotationModel::blade_pitch_deg(float pitch_deg)
{
    return blade_pitch_deg(pitch_deg, Parameters());
}

float RotationModel::blade_pitch_deg(float pitch_deg, const Parameters& parameters)
{
    return pitch_deg > 0.0f && std::isfinite(pitch_deg) ? pitch_deg : parameters.default_pitch_deg;
}

RotationModel::Turbine RotationModel::step_turbine(const Turbine& turbine, float dt)
{
    return step_turbine(turbine, dt, TurbineParameters());
}

RotationModel::Turbine RotationModel::step_turbine(const Turbine& turbine, float dt,
                                                   const TurbineParameters& parameters)
{
    Turbine next = turbine;
    // Comes first because the temperature below falls back on it.
    next.oat_c = finite_or(turbine.oat_c, 15.0f);
    next.n1_pct = std::max(0.0f, finite_or(turbine.n1_pct, 0.0f));
    next.itt_c = finite_or(turbine.itt_c, next.oat_c);
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return next;
    }
    // Cutting the fuel puts the flame out at once. Lighting needs the starter and enough N1, but a
    // lit turbine stays lit without either. The N1 tested is the one from before this step.
    next.running = turbine.fuel && (turbine.running || (turbine.starter && next.n1_pct >= parameters.lightoff_n1_pct));

    const float throttle = std::min(1.0f, std::max(0.0f, finite_or(turbine.throttle_ratio, 0.0f)));
    const float ratio = turbine.idle_ratio > 0.0f && std::isfinite(turbine.idle_ratio) ? turbine.idle_ratio : 1.0f;
    // An idle ratio of 2 gives 62.5 + 8 = 70.5 percent by default; the clamp keeps idle at or
    // below full N1.
    const float idle_n1 =
        std::min(100.0f, std::max(0.0f, parameters.idle_n1_pct + parameters.idle_n1_per_ratio_pct * (ratio - 1.0f)));
    float target_n1 = 0.0f;
    float itt_target = next.oat_c;
    float itt_time_constant = parameters.cooling_time_constant_s;
    if (next.running) {
        // The throttle spans what lies between idle and 100: half throttle over an idle of 62.5
        // aims at 81.25.
        target_n1 = idle_n1 + throttle * (100.0f - idle_n1);
        // Below idle the idle temperature rise grows with N1: just lit at 12 percent, it is 12 /
        // 62.5 of 540, about 104 degrees.
        const float spooled = idle_n1 > 0.0f ? std::min(1.0f, next.n1_pct / idle_n1) : 1.0f;
        itt_target +=
            parameters.idle_itt_rise_c * spooled + (parameters.full_itt_rise_c - parameters.idle_itt_rise_c) * throttle;
        itt_time_constant = parameters.itt_time_constant_s;
    } else if (turbine.starter) {
        target_n1 = parameters.starter_n1_pct;
    }
    // Serves every fall in N1, also that of a lit turbine whose throttle is pulled back.
    float n1_time_constant = parameters.rundown_time_constant_s;
    if (target_n1 > next.n1_pct) {
        n1_time_constant = next.running ? parameters.spool_time_constant_s : parameters.starter_time_constant_s;
    }
    next.n1_pct = std::max(0.0f, finite_or(approach(next.n1_pct, target_n1, dt, n1_time_constant), 0.0f));
    next.itt_c = finite_or(approach(next.itt_c, itt_target, dt, itt_time_constant), next.oat_c);
    return next;
}

bool RotationModel::fuel_on(float condition_lever)
{
    return fuel_on(condition_lever, TurbineParameters());
}

bool RotationModel::fuel_on(float condition_lever, const TurbineParameters& parameters)
{
    // The cut-off position itself still counts as off, and so does an unusable lever value.
    return std::isfinite(condition_lever) && condition_lever > parameters.cut_off_lever;
}

float RotationModel::idle_ratio(float condition_lever, float low, float high)
{
    return idle_ratio(condition_lever, low, high, TurbineParameters());
}

float RotationModel::idle_ratio(float condition_lever, float low, float high, const TurbineParameters& parameters)
{
    const float span = 1.0f - parameters.low_idle_lever;
    const float lever = finite_or(condition_lever, 0.0f);
    // With low idle at 0.5, a lever at 0.75 blends halfway. Without a span above low idle the low
    // ratio is kept, which avoids dividing by 0.
    const float blend = span > 0.0f ? std::min(1.0f, std::max(0.0f, (lever - parameters.low_idle_lever) / span)) : 0.0f;
    return low + (high - low) * blend;
}

} // namespace zyr_standin
