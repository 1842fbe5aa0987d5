#include "RotationModel.h"

#include <cmath>

namespace zyr_standin {

float RotationModel::step(const Engine& engine, float dt)
{
    return step(engine, dt, Parameters());
}

float RotationModel::step(const Engine& engine, float dt, const Parameters& parameters)
{
    float speed = std::isfinite(engine.speed_rads) ? engine.speed_rads : 0.0f;
    if (!(dt > 0.0f) || !std::isfinite(dt) || !(parameters.inertia > 0.0f)) {
        return speed < 0.0f ? 0.0f : speed;
    }
    const float pitch =
        engine.pitch_deg > 0.0f && std::isfinite(engine.pitch_deg) ? engine.pitch_deg : parameters.default_pitch_deg;
    float drive = std::isfinite(engine.torque_nm) ? engine.torque_nm : 0.0f;
    if (engine.starter_torque && speed < parameters.starter_free_speed_rads) {
        drive += parameters.starter_torque * (1.0f - speed / parameters.starter_free_speed_rads);
    }
    const float load = parameters.load_per_degree * pitch * speed * speed;
    float next = speed + (drive - load) / parameters.inertia * dt;
    // Friction only slows: it takes up to what is left of the speed.
    const float friction_step = parameters.friction / parameters.inertia * dt;
    next = next > friction_step ? next - friction_step : 0.0f;
    return std::isfinite(next) ? next : 0.0f;
}

} // namespace zyr_standin
