// One frame of the TSIO-520-R with all its parts, its engine running at cruise.
#include "CruiseHost.h"
#include "engine_models/TSIO520R.h"

namespace {

void BM_TSIO520RFrame(benchmark::State& state)
{
    ZYRBench::cruise_frames<ZYR::TCM::TSIO520R>(state, 1, 0, 0.0f, 0.175f, -1.86f);
}
BENCHMARK(BM_TSIO520RFrame)->Unit(benchmark::kNanosecond);

} // namespace
