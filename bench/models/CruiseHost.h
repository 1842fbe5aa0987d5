#pragma once

#include <memory>

#include <benchmark/benchmark.h>

#include "FakeSimAdapter.h"
#include "avionics/Battery.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace ZYRBench {

// The stand-in host with its engines running at cruise on a standard day, battery and
// magnetos on, tanks full: every part of an engine model has work to do each frame.
inline void set_cruise(ZYR::FakeSimAdapter& sim, int engines)
{
    using ZYR::DataId;
    const double rads = 2400.0 * 3.14159265358979 / 30.0;
    sim.set_value(DataId::aircraft_engine_acf_num_engines, engines);
    sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
    sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-1, 1});
    sim.set_array(DataId::flightmodel_weight_m_fuel, {60, 60});
    sim.set_value(DataId::fuel_selector_left, 1);
    sim.set_value(DataId::fuel_selector_right, 3);
    sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
    sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
    sim.set_value(DataId::weather_rho, 1.225);
    sim.set_value(DataId::physics_rho_sea_level, 1.225);
    sim.set_value(DataId::weather_sigma, 1.0);
    sim.set_value(DataId::cockpit_electrical_battery_on, 1);
    sim.set_array(DataId::cockpit_electrical_battery_array_on, {1});
    sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {500});
    for (int n = 0; n < engines; ++n) {
        sim.set_value(DataId::flightmodel_engine_engn_running, n, 1);
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, n, rads);
        sim.set_value(DataId::flightmodel_engine_point_tacrad, n, rads);
        sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, n, rads);
        sim.set_value(DataId::flightmodel_engine_engn_thro, n, 0.75);
        sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, n, 1.0);
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, n, 3);
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, n, 3);
    }
}

// Frames of the engine model that `make` builds (from the host, the engine's fuel selector
// and the battery) on engine `engine` of a cruising aircraft of `engines` engines, after the
// first frames that load its sounds and settle its parts.
template <class Make>
void cruise_frames_of(benchmark::State& state, int engines, unsigned engine, Make make)
{
    ZYR::FakeSimAdapter sim;
    set_cruise(sim, engines);
    ZYR::FuelSelector selector(sim, engine);
    ZYR::Battery battery(sim, 0, 500);
    auto model = make(sim, selector, battery);
    model->on_enable();
    const float dt = 1.0f / 30.0f;
    for (int i = 0; i < 30; ++i) {
        model->update(dt);
    }
    for (auto _ : state) {
        model->update(dt);
        sim.advance_time(dt);
    }
    model->on_disable();
}

// The same for a model built from those and its position alone.
template <class Model>
void cruise_frames(benchmark::State& state, int engines, unsigned engine, float x, float y, float z)
{
    cruise_frames_of(
        state, engines, engine,
        [x, y, z](ZYR::FakeSimAdapter& sim, const ZYR::FuelSelector& selector, const ZYR::Battery& battery) {
            return std::make_unique<Model>(sim, selector, battery, x, y, z);
        });
}

} // namespace ZYRBench
