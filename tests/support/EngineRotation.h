#pragma once

#include <algorithm>

#include "FakeSimAdapter.h"
#include "RotationModel.h"

namespace ZYRTest {

// The stand-in host's engine rotation on the fake adapter: what the host does each frame
// after the plug-in's flight loop, so that engine tests see their torque turn the engine.
inline void rotate_engines(ZYR::FakeSimAdapter& sim, float dt)
{
    using ZYR::DataId;
    if (sim.get_int(DataId::operation_override_override_engines) == 0 || sim.is_sim_paused()) {
        return;
    }
    const int engines = std::min(sim.get_int(DataId::aircraft_engine_acf_num_engines), 8);
    for (int n = 0; n < engines; ++n) {
        const zyr_standin::RotationModel::Engine engine{
            sim.get_float(DataId::flightmodel_engine_engn_tacrad, n),
            sim.get_float(DataId::flightmodel_engine_engn_trq, n),
            sim.get_int(DataId::flightmodel2_engines_starter_making_torque, n) != 0,
            sim.get_float(DataId::flightmodel_engine_point_pitch_deg_use, n),
        };
        const float speed = zyr_standin::RotationModel::step(engine, dt);
        sim.set_float(DataId::flightmodel_engine_engn_tacrad, n, speed);
        sim.set_float(DataId::flightmodel_engine_point_tacrad, n, speed);
        sim.set_float(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, n, speed);
    }
}

// The stand-in host's own turbines on the fake adapter (every engine is one here; the host
// picks them by engine type): the gas generator follows the held starter and the fuel, and
// the host writes N1, ITT, running and starter, as it does while the engine override is off.
inline void rotate_turbines(ZYR::FakeSimAdapter& sim, float dt)
{
    using ZYR::CommandId;
    using ZYR::DataId;
    using Kind = ZYR::FakeSimAdapter::CallKind;
    if (sim.get_int(DataId::operation_override_override_engines) != 0 || sim.is_sim_paused()) {
        return;
    }
    const auto held = [&sim](CommandId id) { return sim.call_count(Kind::start, id) > sim.call_count(Kind::end, id); };
    const bool powered = sim.get_float(DataId::cockpit2_electrical_bus_volts, 0) > 0.0f ||
        (sim.get_int(DataId::cockpit_electrical_battery_array_on, 0) != 0 &&
         sim.get_float(DataId::cockpit_electrical_battery_charge_watt_hr, 0) > 0.0f);
    bool fuel_in_tanks = false;
    for (int tank = 0; tank < std::min(sim.get_int(DataId::aircraft_overflow_acf_num_tanks), 9); ++tank) {
        fuel_in_tanks = fuel_in_tanks || sim.get_float(DataId::flightmodel_weight_m_fuel, tank) > 0.0f;
    }
    const DataId throttle = sim.get_int(DataId::operation_override_override_throttles) != 0
        ? DataId::flightmodel_engine_engn_thro_use
        : DataId::flightmodel_engine_engn_thro;
    const int engines = std::min(sim.get_int(DataId::aircraft_engine_acf_num_engines), 8);
    for (int n = 0; n < engines; ++n) {
        const bool cranking = powered &&
            (held(CommandId::engines_engage_starters) ||
             (n < 2 && held(n == 0 ? CommandId::starters_engage_starter_1 : CommandId::starters_engage_starter_2)));
        const float lever = sim.get_float(DataId::cockpit2_engine_actuators_mixture_ratio, n);
        const zyr_standin::RotationModel::Turbine turbine{
            sim.get_float(DataId::flightmodel_engine_engn_n1, n),
            sim.get_float(DataId::flightmodel_engine_engn_itt_c, n),
            sim.get_int(DataId::flightmodel_engine_engn_running, n) != 0,
            cranking,
            fuel_in_tanks && zyr_standin::RotationModel::fuel_on(lever),
            zyr_standin::RotationModel::idle_ratio(lever, sim.get_float(DataId::aircraft2_engine_low_idle_ratio),
                                                   sim.get_float(DataId::aircraft2_engine_high_idle_ratio)),
            sim.get_float(throttle, n),
            sim.get_float(DataId::weather_temperature_ambient_c),
        };
        const zyr_standin::RotationModel::Turbine next = zyr_standin::RotationModel::step_turbine(turbine, dt);
        sim.set_float(DataId::flightmodel_engine_engn_n1, n, next.n1_pct);
        sim.set_float(DataId::flightmodel_engine_engn_itt_c, n, next.itt_c);
        sim.set_int(DataId::flightmodel_engine_engn_running, n, next.running ? 1 : 0);
        sim.set_int(DataId::flightmodel2_engines_starter_is_running, n, cranking ? 1 : 0);
    }
}

} // namespace ZYRTest
