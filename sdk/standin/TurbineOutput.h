#pragma once

namespace zyr_standin {

// What the host's own free turbine gives at its shaft while no plug-in holds the engines, as a
// stand-in, not a flight model. The gas generator's speed makes the power, less in thin air; the
// propeller turns where its governor holds it, or slower where the power cannot turn it at the
// finest pitch; under a plug-in's pitch it turns where the power meets the load of that pitch.
// The torque is the power over the propeller's speed, and the fuel flow follows the power.
class TurbineOutput
{
public:
    struct Parameters {
        // Power at 100 % N1 in sea-level air, W, as the aircraft gives it.
        float max_power_w = 500000.0f;
        // The gas generator makes no shaft power below this N1; above it, power grows with the square.
        float zero_power_n1_pct = 55.0f;
        // Fuel per unit of shaft power (0.55 lb per shp and hour), kg/J, and what the engine burns
        // beyond that, as a share of the full power's fuel.
        float fuel_kg_per_j = 9.3e-8f;
        float base_fuel_share = 0.15f;
        // The load's pitch offset (the blades drag at no pitch), degrees, and the pitch at which
        // the full power holds the redline.
        float load_offset_deg = 3.0f;
        float reference_pitch_deg = 30.0f;
        float propeller_time_constant_s = 1.0f;
        // The most torque, as a multiple of the full power's at the redline, while the propeller is slow.
        float stall_torque_ratio = 2.0f;
    };

    struct Shaft {
        float n1_pct;
        bool running;
        float sigma;           // the air's density over sea level's
        float propeller_rads;  // the propeller's speed so far
        float lever_rads;      // the speed the propeller lever asks for
        float min_governed_rads;
        float redline_rads;
        bool pitch_given;      // a plug-in holds the blade pitch
        float pitch_deg;       // that pitch, or the finest pitch the host's governor may take
    };

    struct Output {
        float power_w;
        float propeller_rads;
        float torque_nm;
        float fuel_flow_kgs;
        float n2_pct; // the propeller's speed over its redline
    };

    static Output step(const Shaft& shaft, float dt);
    static Output step(const Shaft& shaft, float dt, const Parameters& parameters);
    // The parameters with an aircraft's full power: none (0) or one that is not a positive number keeps the default.
    static Parameters with_max_power(float max_power_w);
    // The power the gas generator makes at an N1 in air of a density ratio.
    static float power_w(float n1_pct, float sigma, const Parameters& parameters);
    // The speed at which a power meets the load of a pitch, for a propeller whose redline is given.
    static float balance_rads(float power_w, float pitch_deg, float redline_rads, const Parameters& parameters);
};

} // namespace zyr_standin
