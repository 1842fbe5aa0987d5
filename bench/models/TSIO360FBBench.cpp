// One frame of the TSIO-360-FB with all its parts, its engine running at cruise.
#include "CruiseHost.h"
#include "core/RatioProvider.h"
#include "engine_models/TSIO360FB.h"

namespace {

// Follows the same sequence as cruise_frames_of, with one breaker provider at full ratio passed
// for both supplies.
void BM_TSIO360FBFrame(benchmark::State& state)
{
    using namespace ZYR;
    FakeSimAdapter sim;
    ZYRTest::FakeFlight::set_cruising_engines(sim, 1);
    FuelSelector selector(sim, 0);
    Battery battery(sim, 0, 500);
    RatioProvider breaker;
    breaker.set_ratio(1.0f);
    TCM::TSIO360FB model(sim, selector, battery, breaker, breaker, false, 0.0f, 0.11f, -2.0f);
    model.on_enable();
    const float dt = 1.0f / 30.0f;
    // 30 updates of 1/30 s make one second of warm-up. The host clock stands still meanwhile and
    // advances only with the timed frames.
    for (int i = 0; i < 30; ++i) {
        model.update(dt);
    }
    for (auto _ : state) {
        ZYRBench::run_frame(sim, model, dt);
        sim.advance_time(dt);
    }
    model.on_disable();
}
BENCHMARK(BM_TSIO360FBFrame)->Unit(benchmark::kNanosecond);

} // namespace
