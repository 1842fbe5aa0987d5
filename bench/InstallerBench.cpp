// The installer's text patches on a 1 MB text with one line in a hundred
// changed; bench/dmp_python.py times Debian's Python module on the same case.
#include <benchmark/benchmark.h>

#include <vector>

#include "PatchCase.h"
#include "installer/DiffMatchPatch.h"

namespace {

const ZYRBench::PatchCase& patch_case()
{
    static const ZYRBench::PatchCase c = ZYRBench::make_patch_case();
    return c;
}

void BM_PatchMake(benchmark::State& state)
{
    const ZYR::DiffMatchPatch dmp;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dmp.patch_make(patch_case().old_text, patch_case().new_text));
    }
}
BENCHMARK(BM_PatchMake)->Unit(benchmark::kMillisecond);

void BM_PatchApply(benchmark::State& state)
{
    const ZYR::DiffMatchPatch dmp;
    const ZYR::DiffMatchPatch::Patches patches = dmp.patch_make(patch_case().old_text, patch_case().new_text);
    std::vector<bool> applied;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dmp.patch_apply(patches, patch_case().old_text, applied));
    }
    if (dmp.patch_apply(patches, patch_case().old_text, applied) != patch_case().new_text) {
        state.SkipWithError("the patched text differs from the new text");
    }
    state.counters["patches"] = static_cast<double>(patches.size());
}
BENCHMARK(BM_PatchApply)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
