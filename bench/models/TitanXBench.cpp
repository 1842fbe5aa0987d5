// One frame of the Titan X with all its parts, running at cruise on the tests' stand-in host.
#include <benchmark/benchmark.h>

#include "CruiseHost.h"
#include "FakeSimAdapter.h"
#include "avionics/Battery.h"
#include "core/DataContainer.h"
#include "engine_models/TitanX.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace {

// Sets up the whole cruise by hand, item by item, then warms the model up and times it. The parts
// handed to the model are declared before it, so they are destroyed after it.
void BM_TitanXFrame(benchmark::State& state)
{
    using namespace ZYR;
    FakeSimAdapter sim;
    sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
    sim.set_value(DataId::weather_sigma, 1.0);
    sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
    sim.set_value(DataId::weather_rho, 1.225);
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    // The tank count must agree with the two arrays below, which describe the tanks in the same
    // order: 60 at x -1 and 60 at x 1.
    sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
    sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-1, 1});
    sim.set_array(DataId::flightmodel_weight_m_fuel, {60, 60});
    sim.set_value(DataId::fuel_selector_left, 1);
    // In X-Plane this override leaves the engine's calculation to the plug-in.
    sim.set_value(DataId::operation_override_override_engines, 1);
    sim.set_array(DataId::flightmodel_engine_engn_running, {1});
    // Engine, propeller point and propeller all turn at 250 rad/s, about 2387 rpm, so the three
    // readings of the speed agree.
    sim.set_array(DataId::flightmodel_engine_engn_tacrad, {250});
    sim.set_array(DataId::flightmodel_engine_point_tacrad, {250});
    sim.set_array(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, {250});
    sim.set_array(DataId::flightmodel_engine_engn_thro, {0.75});
    sim.set_array(DataId::flightmodel_engine_engn_mixt, {1});
    sim.set_array(DataId::cockpit2_engine_actuators_mixture_ratio, {1});
    sim.set_array(DataId::cockpit2_engine_actuators_ignition_on, {3});
    sim.set_array(DataId::cockpit2_engine_actuators_ignition_key, {3});
    sim.set_array(DataId::cockpit_electrical_battery_array_on, {1});
    sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {500});
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 90.0);
    FuelSelector selector(sim, 0);
    Battery battery(sim, 0, 500);
    DataContainer data;
    Lycoming::TitanX model(sim, selector, battery, data, false, 0.0f, 0.4f, -1.335f);
    model.on_enable();
    const float dt = 1.0f / 30.0f;
    // Past the first frames, which create sounds and settle the lags.
    for (int i = 0; i < 300; ++i) {
        // The warm-up covers 10 seconds and moves the host clock along with the model. It calls
        // update directly, without the simulation frame that the timed loop opens.
        model.update(dt);
        sim.advance_time(dt);
    }
    for (auto _ : state) {
        ZYRBench::run_frame(sim, model, dt);
        // The clock step lies inside the timed loop, so its cost is part of each measured frame.
        sim.advance_time(dt);
    }
    model.on_disable();
}
BENCHMARK(BM_TitanXFrame)->Unit(benchmark::kNanosecond);

} // namespace
