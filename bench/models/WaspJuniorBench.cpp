// One frame of the radial with all its parts, its engine running at cruise.
#include "CruiseHost.h"
#include "core/RatioProvider.h"
#include "engine_models/WaspJunior.h"

namespace {

void BM_WaspJuniorFrame(benchmark::State& state)
{
    using namespace ZYR;
    RatioProvider bus;
    bus.set_ratio(1.0f);
    ZYRBench::cruise_frames_of(
        state, 1, 0, [&bus](FakeSimAdapter& sim, const FuelSelector& selector, const Battery& battery) {
            // The radial's package has the panel items the model writes.
            sim.set_value(DataId::thranda_fuel_underprimedoverprimed, 0);
            sim.set_value(DataId::thranda_sound_flooded, 0);
            auto model = std::make_unique<PWC::WaspJunior>(sim, selector, battery, bus, bus, true, 0.0f, 0.5f, -2.21f);
            model->use_combustion_start_behavior();
            return model;
        });
}
BENCHMARK(BM_WaspJuniorFrame)->Unit(benchmark::kNanosecond);

} // namespace
