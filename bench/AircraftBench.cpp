// One frame of each aircraft in cruise, its systems and its panels, on the tests' stand-in host.
#include <benchmark/benchmark.h>

#include <string>

#include "FakeFlight.h"
#include "core/GeneralSettings.h"

namespace {

void BM_AircraftFrame(benchmark::State& state, ZYRTest::FakeFlight::Aircraft aircraft)
{
    ZYR::GeneralSettings::destroy_instance();
    {
        ZYRTest::FakeFlight flight(aircraft);
        const float dt = 1.0f / 30.0f;
        // Past the first half minute, which makes sounds, shows tips and settles lags.
        flight.frames(900, dt);
        for (auto _ : state) {
            flight.frame(dt);
        }
    }
    ZYR::GeneralSettings::destroy_instance();
}

// Named by the package, without spaces.
std::string bench_name(const char* package)
{
    std::string name = "BM_AircraftFrame/";
    for (const char* c = package; *c != '\0'; ++c) {
        name += *c == ' ' ? '_' : *c;
    }
    return name;
}

const bool mRegistered = [] {
    for (const ZYRTest::FakeFlight::Aircraft& aircraft : ZYRTest::FakeFlight::fleet()) {
        benchmark::RegisterBenchmark(bench_name(aircraft.name).c_str(), BM_AircraftFrame, aircraft)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
