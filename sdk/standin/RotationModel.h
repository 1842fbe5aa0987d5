#pragma once

namespace zyr_standin {

// A stand-in for the host's engine rotation, not a flight model. While a plug-in holds
// the engine override, the engine speed follows the torque the plug-in writes, minus a
// propeller load that grows with the square of the speed and with the angle at which the blades
// meet the air (their pitch, less the angle of the air forward speed brings through the disc
// where the aircraft gives its blade station), plus
// the starter's torque (falling with speed) while the starter makes torque, over one inertia,
// in short steps whatever the frame time. It lets an engine be seen to crank, catch, run up and
// stop, and a governor be seen to hold its propeller, without a simulator.
//
// A turbine is the host's own while the override is off: the starter turns the gas generator
// up to its own speed, fuel lights it once it turns fast enough with the starter on, and a lit
// gas generator runs up to idle, and above with the throttle; the inter-turbine temperature
// follows from the outside air, whatever a plug-in last wrote into it.
class RotationModel
{
public:
    struct Parameters {
        // Engine and propeller, kg m^2.
        float inertia = 2.0f;
        // Load torque per rad^2/s^2 and per degree of pitch: about 180 hp at 2700 rpm with 20 degrees.
        float load_per_degree = 0.0003f;
        // Where along the blade the air's angle is taken, m from the hub; 0 leaves the air out,
        // so that the load follows the pitch alone.
        float blade_station_m = 0.0f;
        // The most the air through the disc speeds up or slows down, m/s^2: a light aircraft's 0.3 g.
        float acceleration_ms2 = 3.0f;
        // Pitch used when the host gives none, degrees.
        float default_pitch_deg = 20.0f;
        // The starter's torque on the crankshaft at rest, N m, falling to 0 at its free speed.
        float starter_torque = 140.0f;
        float starter_free_speed_rads = 26.18f; // 250 rpm
        // Bearing friction, N m, which brings a free engine to rest.
        float friction = 4.0f;
    };

    struct Engine {
        float speed_rads;         // current engine speed
        float torque_nm;          // the torque the plug-in wrote
        bool starter_torque;      // the starter makes torque
        float pitch_deg;          // blade pitch; 0 or less takes the default
        float airspeed_ms = 0.0f; // true airspeed through the disc
    };

    // What an aircraft package gives of its propeller, where the defaults would let its engine
    // overspeed or lug: each 0 (none) or not a positive number keeps the default.
    struct Propeller {
        float load_per_degree;
        float blade_station_m;
        float inertia;
    };
    static Parameters with_propeller(const Propeller& propeller);
    static bool valid_propeller_value(float value);

    // The engine speed after dt seconds; never negative.
    static float step(const Engine& engine, float dt);
    static float step(const Engine& engine, float dt, const Parameters& parameters);
    // The airspeed the propeller meets after dt seconds, m/s: a scenario sets the airspeed in steps
    // that an aircraft's mass would take seconds over, so it follows them at most at the
    // parameters' acceleration; the first frame (a previous value below 0) takes it at once.
    static float gathered_airspeed_ms(float previous_ms, float airspeed_ms, float dt, const Parameters& parameters);
    // The angle of the air through the disc at the blade station, degrees: 0 at rest.
    static float inflow_deg(float speed_rads, float airspeed_ms, const Parameters& parameters);
    // The angle at which the blades meet the air, degrees: their pitch less the inflow; below 0 the
    // air drives the propeller.
    static float attack_deg(const Engine& engine, const Parameters& parameters);
    // The blade pitch the propeller turns at: the one given, or the default for none.
    static float blade_pitch_deg(float pitch_deg);
    static float blade_pitch_deg(float pitch_deg, const Parameters& parameters);

    struct TurbineParameters {
        // Where the starter alone holds the gas generator, percent N1, and how fast it gets there.
        float starter_n1_pct = 20.0f;
        float starter_time_constant_s = 4.0f;
        // The fuel lights from this N1 on while the starter turns.
        float lightoff_n1_pct = 12.0f;
        // Idle N1 at an idle ratio of 1, and what each step of the ratio above it adds: the ratio
        // gives the idle more fuel, which the gas generator turns into little more speed.
        float idle_n1_pct = 62.5f;
        float idle_n1_per_ratio_pct = 8.0f;
        float spool_time_constant_s = 4.0f;
        float rundown_time_constant_s = 10.0f;
        // ITT above the outside air at idle and at full throttle, degrees C.
        float idle_itt_rise_c = 540.0f;
        float full_itt_rise_c = 720.0f;
        float itt_time_constant_s = 2.0f;
        float cooling_time_constant_s = 120.0f;
        // The condition lever cuts the fuel off up to here; low idle up to the next, high idle at 1.
        float cut_off_lever = 0.1f;
        float low_idle_lever = 0.5f;
    };

    struct Turbine {
        float n1_pct;
        float itt_c;
        bool running;         // lit
        bool starter;         // the starter turns the gas generator
        bool fuel;            // fuel reaches the engine (condition lever out of cut-off, fuel in the tanks)
        float idle_ratio;     // the host's idle ratio in use; 0 or less takes 1
        float throttle_ratio; // 0 to 1
        float oat_c;
    };

    // The gas generator after dt seconds.
    static Turbine step_turbine(const Turbine& turbine, float dt);
    static Turbine step_turbine(const Turbine& turbine, float dt, const TurbineParameters& parameters);
    // Whether the condition lever lets fuel through.
    static bool fuel_on(float condition_lever);
    static bool fuel_on(float condition_lever, const TurbineParameters& parameters);
    // The idle ratio a condition lever asks for: the low one up to low idle, blending to the high one at 1.
    static float idle_ratio(float condition_lever, float low, float high);
    static float idle_ratio(float condition_lever, float low, float high, const TurbineParameters& parameters);

private:
    // The longest step the speed is integrated over, s.
    static constexpr float mLongestStepS = 0.005f;
    static float substep(const Engine& engine, float speed, float h, const Parameters& parameters);
};

} // namespace zyr_standin
