// One frame of each aircraft in cruise, its systems and its panels, on the tests' stand-in host.
#include <benchmark/benchmark.h>

#include <string>

#include "FakeFlight.h"
#include "core/GeneralSettings.h"

namespace {

void fly(benchmark::State& state, const ZYRTest::FakeFlight::Aircraft& aircraft, bool battery_off)
{
    ZYR::GeneralSettings::destroy_instance();
    {
        ZYRTest::FakeFlight flight(aircraft);
        const float dt = 1.0f / 30.0f;
        if (battery_off) {
            flight.sim.set_array(ZYR::DataId::cockpit_electrical_battery_array_on, {0, 0});
        }
        // Past the first half minute, which makes sounds, shows tips and settles lags (and lets
        // the displays of a dead bus fade out).
        flight.frames(900, dt);
        for (auto _ : state) {
            flight.frame(dt);
        }
    }
    ZYR::GeneralSettings::destroy_instance();
}

void BM_AircraftFrame(benchmark::State& state, ZYRTest::FakeFlight::Aircraft aircraft)
{
    fly(state, aircraft, false);
}

// The same cruise with both battery switches off: the panels' units have no power.
void BM_AircraftFrameBatteryOff(benchmark::State& state, ZYRTest::FakeFlight::Aircraft aircraft)
{
    fly(state, aircraft, true);
}

// Named by the package, without spaces.
std::string bench_name(const char* bench, const char* package)
{
    std::string name = std::string(bench) + "/";
    for (const char* c = package; *c != '\0'; ++c) {
        name += *c == ' ' ? '_' : *c;
    }
    return name;
}

const bool mRegistered = [] {
    for (const ZYRTest::FakeFlight::Aircraft& aircraft : ZYRTest::FakeFlight::fleet()) {
        benchmark::RegisterBenchmark(bench_name("BM_AircraftFrame", aircraft.name).c_str(), BM_AircraftFrame, aircraft)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(bench_name("BM_AircraftFrameBatteryOff", aircraft.name).c_str(),
                                     BM_AircraftFrameBatteryOff, aircraft)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
