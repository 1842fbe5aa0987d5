#pragma once

namespace zyr_standin {

// What the host's own piston engine gives while no plug-in holds the engines, as a stand-in, not a
// flight model: the throttle opens the intake to a share of the outside air's pressure, the
// manifold pressure makes the torque (none below what the engine's own friction and pumping
// take), and the fuel flow follows the power the torque makes at the engine's speed. Whether it
// runs is the host's word (ENGN_running); the speed comes from the rotation model, against the
// propeller's load.
class PistonOutput
{
public:
    struct Parameters {
        // Power at full throttle at the reference speed in sea-level air, W: 180 hp at 2700 rpm,
        // where the aircraft gives none.
        float max_power_w = 134000.0f;
        float reference_rads = 282.7f;
        // The manifold pressure as a share of the outside air's, at a closed and an open throttle.
        float idle_manifold_share = 0.35f;
        float full_manifold_share = 0.97f;
        // The share of sea-level pressure in the manifold that only overcomes friction and pumping.
        float friction_manifold_share = 0.3f;
        // Fuel per unit of power (0.45 lb per hp and hour), kg/J, and what it burns at idle, kg/s.
        float fuel_kg_per_j = 7.6e-8f;
        float idle_fuel_kgs = 0.001f;
    };

    struct Piston {
        bool running;
        float throttle_ratio; // 0 to 1
        float outside_inhg;   // the outside air's pressure
        float speed_rads;     // the engine's speed so far
    };

    struct Output {
        float manifold_inhg;
        float torque_nm;
        float power_w;
        float fuel_flow_kgs;
    };

    static Output step(const Piston& piston, const Parameters& parameters);
};

} // namespace zyr_standin
