// One frame of the IO-520-BB with all its parts, its engine running at cruise.
#include "CruiseHost.h"
#include "engine_models/IO520BB.h"

namespace {

void BM_IO520BBFrame(benchmark::State& state)
{
    ZYRBench::cruise_frames<ZYR::TCM::IO520BB>(state, 1, 0, 0.0f, 0.17f, -1.64f);
}
BENCHMARK(BM_IO520BBFrame)->Unit(benchmark::kNanosecond);

} // namespace
