// One frame of the IO-550-C with all its parts: the right engine of a twin at cruise.
#include "CruiseHost.h"
#include "engine_models/IO550C.h"

namespace {

void BM_IO550CFrame(benchmark::State& state)
{
    ZYRBench::cruise_frames<ZYR::TCM::IO550C>(state, 2, 1, 1.66f, 0.03f, -0.47f);
}
BENCHMARK(BM_IO550CFrame)->Unit(benchmark::kNanosecond);

} // namespace
