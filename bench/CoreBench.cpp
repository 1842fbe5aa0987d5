// The key/value store: overwriting every key of a large store.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/DataContainer.h"

namespace {

// Each timed iteration builds an empty store, inserts all the keys and then writes them again, so
// the time covers the store's growth as well as the overwriting. The key strings are made once
// before the loop, which keeps their formatting out of it.
void BM_OverwriteEveryKey(benchmark::State& state)
{
    std::vector<std::string> keys;
    for (int i = 0; i < state.range(0); ++i) {
        keys.push_back("system." + std::to_string(i) + ".status");
    }
    for (auto _ : state) {
        ZYR::DataContainer store;
        for (const std::string& key : keys) {
            store.set_int(key.c_str(), 1);
        }
        for (const std::string& key : keys) {
            store.set_int(key.c_str(), 2);
        }
        benchmark::DoNotOptimize(store.size());
    }
}
BENCHMARK(BM_OverwriteEveryKey)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
