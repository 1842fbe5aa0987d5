// One frame of the O-360 with all its parts, running at 2400 rpm on the ground, per mount.
#include <benchmark/benchmark.h>

#include "CruiseHost.h"
#include "FakeSimAdapter.h"
#include "avionics/Battery.h"
#include "core/RatioProvider.h"
#include "engine_models/O360.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "helpers/Helpers.h"

namespace {

using namespace ZYR;

// One engine on the ground in sea-level standard air, with full mixture, throttle at 0.7 and two
// equally filled tanks at x -1 and 1. The shaft speed is left out here, because the warm-up frames
// write it.
void set_running_host(FakeSimAdapter& sim)
{
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
    sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
    sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
    sim.set_value(DataId::weather_rho, 1.225);
    sim.set_value(DataId::weather_sigma, 1.0);
    sim.set_value(DataId::physics_rho_sea_level, 1.225);
    sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
    sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-1, 1});
    sim.set_array(DataId::flightmodel_weight_m_fuel, {60, 60});
    sim.set_value(DataId::fuel_selector_left, 1);
    sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 0, 1.0);
    sim.set_value(DataId::flightmodel_engine_engn_mixt, 0, 1.0);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.7);
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_on, 0, 3);
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 0, 3);
    sim.set_elapsed_time(100.0);
}

void BM_O360Frame(benchmark::State& state)
{
    FakeSimAdapter sim;
    set_running_host(sim);
    FuelSelector selector(sim, 0);
    Battery battery(sim, 0, 500);
    RatioProvider bus;
    bus.set_ratio(1.0f);
    // The benchmark argument is cast to the mount without a check, so the registered arguments
    // must be values of that enum. One bus at full ratio serves as both supplies.
    Lycoming::O360 model(sim, static_cast<Lycoming::O360::Mount>(state.range(0)), selector, battery, bus, bus, false,
                         true, 0.0f, 0.0f, -1.5f);
    selector.on_enable();
    model.on_enable();
    const float dt = 1.0f / 30.0f;
    // The host holds the engine at 2400 rpm; the plug-in's frames run as in flight.
    const float radsec = Helpers::rpm_to_rads(2400);
    // The three speed items are written again before each update, so the model starts from 2400
    // rpm (about 251.3 rad/s) whatever the last update left there. The selector is updated ahead
    // of the model that was built on it.
    auto frame = [&] {
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, radsec);
        sim.set_value(DataId::flightmodel_engine_point_tacrad, 0, radsec);
        sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0, radsec);
        selector.update(dt);
        model.update(dt);
        sim.advance_time(dt);
    };
    // 300 frames of 1/30 s make 10 seconds, which takes the host clock from 100 to about 110 s.
    for (int i = 0; i < 300; ++i) {
        frame();
    }
    // Only the model's update within a simulation frame is timed. The speed writes, the selector's
    // update and the clock step belong to the warm-up.
    for (auto _ : state) {
        ZYRBench::run_frame(sim, model, dt);
        benchmark::ClobberMemory();
    }
    model.on_disable();
}
BENCHMARK(BM_O360Frame)->ArgName("mount")->Arg(0)->Arg(1)->Arg(2);

} // namespace
