// One frame of the Lycoming 540 in both forms, running at cruise power on the stand-in host.
#include <benchmark/benchmark.h>

#include "FakeSimAdapter.h"
#include "avionics/Battery.h"
#include "core/RatioProvider.h"
#include "engine_models/O540E4A5.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace {

void BM_O540E4A5Frame(benchmark::State& state)
{
    using namespace ZYR;
    FakeSimAdapter sim;
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
    sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
    sim.set_value(DataId::weather_rho, 1.225);
    sim.set_value(DataId::physics_rho_sea_level, 1.225);
    sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
    sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-1, 1});
    sim.set_array(DataId::flightmodel_weight_m_fuel, {60, 60});
    sim.set_value(DataId::fuel_selector_left, 1);
    sim.set_array(DataId::flightmodel_engine_engn_running, {1});
    sim.set_array(DataId::flightmodel_engine_engn_tacrad, {251});
    sim.set_array(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, {251});
    sim.set_array(DataId::cockpit2_engine_actuators_mixture_ratio, {1});
    sim.set_array(DataId::flightmodel_engine_engn_thro, {0.75});
    sim.set_array(DataId::cockpit2_engine_actuators_ignition_on, {3});
    FuelSelector selector(sim, 0);
    Battery battery(sim, 0, 500);
    RatioProvider power;
    power.set_ratio(1.0f);
    Lycoming::O540E4A5 engine(sim, selector, battery, power, power, 0.0f, 0.263f, -1.36f, state.range(0) != 0);
    selector.on_enable();
    engine.on_enable();
    for (int i = 0; i < 300; ++i) {
        engine.update(1.0f / 30);
    }
    for (auto _ : state) {
        engine.update(1.0f / 30);
        benchmark::DoNotOptimize(sim.get_float(DataId::flightmodel_engine_engn_ff, 0));
    }
    engine.on_disable();
}
// 1: fuel-injected, 0: carburetted.
BENCHMARK(BM_O540E4A5Frame)->Arg(1)->Arg(0);

} // namespace
