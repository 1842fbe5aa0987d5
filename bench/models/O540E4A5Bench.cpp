// One frame of the Lycoming 540 in both forms, at cruise on the stand-in host.
#include <memory>

#include "CruiseHost.h"
#include "core/RatioProvider.h"
#include "engine_models/O540E4A5.h"

namespace {

void BM_O540E4A5Frame(benchmark::State& state)
{
    using namespace ZYR;
    RatioProvider bus;
    bus.set_ratio(1.0f);
    const bool injected = state.range(0) != 0;
    ZYRBench::cruise_frames_of(
        state, 1, 0, [&bus, injected](FakeSimAdapter& sim, const FuelSelector& selector, const Battery& battery) {
            return std::make_unique<Lycoming::O540E4A5>(sim, selector, battery, bus, bus, 0.0f, 0.263f, -1.36f,
                                                        injected);
        });
}
// 1: fuel-injected, 0: carburetted.
BENCHMARK(BM_O540E4A5Frame)->Arg(1)->Arg(0);

} // namespace
