#pragma once

namespace zyr_standin {

// A stand-in for the host's engine rotation, not a flight model. While a plug-in holds
// the engine override, the engine speed follows the torque the plug-in writes, minus a
// propeller load that grows with the square of the speed and with the blade pitch, plus
// the starter's torque (falling with speed) while the starter makes torque, over one inertia. It lets an
// engine be seen to crank, catch, run up and stop without a simulator.
class RotationModel
{
public:
    struct Parameters {
        // Engine and propeller, kg m^2.
        float inertia = 2.0f;
        // Load torque per rad^2/s^2 and per degree of pitch: about 180 hp at 2700 rpm with 20 degrees.
        float load_per_degree = 0.0003f;
        // Pitch used when the host gives none, degrees.
        float default_pitch_deg = 20.0f;
        // The starter's torque on the crankshaft at rest, N m, falling to 0 at its free speed.
        float starter_torque = 140.0f;
        float starter_free_speed_rads = 26.18f; // 250 rpm
        // Bearing friction, N m, which brings a free engine to rest.
        float friction = 4.0f;
    };

    struct Engine {
        float speed_rads;    // current engine speed
        float torque_nm;     // the torque the plug-in wrote
        bool starter_torque; // the starter makes torque
        float pitch_deg;     // blade pitch; 0 or less takes the default
    };

    // The engine speed after dt seconds; never negative.
    static float step(const Engine& engine, float dt);
    static float step(const Engine& engine, float dt, const Parameters& parameters);
};

} // namespace zyr_standin
