// One frame of the turboprop in each configuration, running at ground idle on the stand-in host.
#include <benchmark/benchmark.h>

#include "CruiseHost.h"
#include "FakeSimAdapter.h"
#include "core/RatioProvider.h"
#include "engine_models/PT6.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace {

// The running state is given to the engine as host values, including a propeller speed of 110
// rad/s, about 1050 rpm. The arrays hold one element each, for the single engine at index 0.
void BM_PT6Frame(benchmark::State& state)
{
    using namespace ZYR;
    FakeSimAdapter sim;
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_array(DataId::flightmodel_engine_engn_running, {1});
    sim.set_array(DataId::flightmodel_engine_engn_n1, {64});
    sim.set_array(DataId::flightmodel_engine_engn_itt_c, {560});
    sim.set_array(DataId::flightmodel_engine_engn_trq, {800});
    sim.set_array(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, {110});
    sim.set_array(DataId::cockpit2_engine_actuators_mixture_ratio, {0.3});
    sim.set_array(DataId::flightmodel_engine_engn_thro, {0.1});
    FuelSelector selector(sim, 0);
    RatioProvider power;
    power.set_ratio(1.0f);
    // The cast does not check the number, so each registered argument must be a value of the
    // configuration enum.
    const auto configuration = static_cast<PWC::PT6::Configuration>(state.range(0));
    PWC::PT6 engine(sim, selector, power, configuration, 0, 0.0f, 0.0f, 1.2f);
    engine.on_enable();
    // These 300 updates of 1/30 s are 10 seconds of engine time before the timing starts. Time
    // passes through the step alone, as the host clock is not advanced here.
    for (int i = 0; i < 300; ++i) {
        engine.update(1.0f / 30);
    }
    for (auto _ : state) {
        ZYRBench::run_frame(sim, engine, 1.0f / 30);
        benchmark::DoNotOptimize(sim.get_float(DataId::flightmodel_engine_engn_itt_c, 0));
    }
    engine.on_disable();
}
// 0: PT6A-67B, 1: PT6A-34, 2: PT6A-27.
BENCHMARK(BM_PT6Frame)->Arg(0)->Arg(1)->Arg(2);

} // namespace
