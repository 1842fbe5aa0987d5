// One frame of the radial with all its parts, its engine running at cruise.
#include "CruiseHost.h"
#include "core/RatioProvider.h"
#include "engine_models/WaspJunior.h"

namespace {

void BM_WaspJuniorFrame(benchmark::State& state)
{
    using namespace ZYR;
    FakeSimAdapter sim;
    ZYRBench::set_cruise(sim, 1);
    // The radial's package has the panel items the model writes.
    sim.set_value(DataId::thranda_fuel_underprimedoverprimed, 0);
    sim.set_value(DataId::thranda_sound_flooded, 0);
    FuelSelector selector(sim, 0);
    Battery battery(sim, 0, 500);
    RatioProvider bus;
    bus.set_ratio(1.0f);
    PWC::WaspJunior model(sim, selector, battery, bus, bus, true, 0.0f, 0.5f, -2.21f);
    model.use_combustion_start_behavior();
    model.on_enable();
    const float dt = 1.0f / 30.0f;
    for (int i = 0; i < 30; ++i) {
        model.update(dt);
    }
    for (auto _ : state) {
        model.update(dt);
        sim.advance_time(dt);
    }
    model.on_disable();
}
BENCHMARK(BM_WaspJuniorFrame)->Unit(benchmark::kNanosecond);

} // namespace
