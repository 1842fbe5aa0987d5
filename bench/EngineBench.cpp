// One frame of a piston engine's mixture chain: the stoichiometric monitor over an injector
// kit, the exhaust gas temperatures, the power ratios that read them and the head temperature
// targets.
#include <benchmark/benchmark.h>

#include "FakeSimAdapter.h"
#include "core/ValueProvider.h"
#include "engine/EGTPowerRatioProvider.h"
#include "engine/CHTAlgorithm.h"
#include "engine/Egt.h"
#include "engine/FuelFlowSpread.h"
#include "engine/FuelFlowSpreadsContainer.h"
#include "engine/IRpmProvider.h"
#include "engine/LopPowerRatioProvider.h"
#include "engine/PowerManager.h"
#include "engine/SFCPowerRatioProvider.h"
#include "engine/SfcManager.h"
#include "engine/StoichiometricMonitor.h"
#include "fuel_oil_prop/OilSystem.h"

namespace {

// A constant speed source, 2400 of at most 2700 rpm, so each iteration gives the power chain the
// same input.
struct Rpm : ZYR::IRpmProvider {
    float get_rpm() const override { return 2400; }
    float get_max_rpm() const override { return 2700; }
};

// The parts are locals built from the host towards their consumers, so they are destroyed in the
// opposite order and none outlives what it was built from.
void BM_MixtureChainFrame(benchmark::State& state)
{
    using namespace ZYR;
    FakeSimAdapter sim;
    sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
    sim.set_value(DataId::weather_sigma, 1.0);
    sim.set_array(DataId::flightmodel_engine_engn_running, {1});
    // 250 rad/s is about 2387 rpm, close to the 2400 that Rpm reports.
    sim.set_array(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, {250});
    Rpm rpm;
    PowerManager power(sim, rpm, 0, 180);
    ValueProvider best(100000);
    power.add_best_power_value_provider(best);
    SfcManager sfc(sim);
    sfc.set_low_altitude_sfc(0, 7e-8f, 8e-8f);
    sfc.set_high_altitude_sfc(20000, 7e-8f, 8e-8f);
    ValueProvider flow(0.0075f);
    FuelFlowSpreadsContainer kits(sim, 0);
    FuelFlowSpread& kit = kits.add_ff_spread_usg("Factory", 700);
    const int cylinders = static_cast<int>(state.range(0));
    for (int c = 1; c <= cylinders; ++c) {
        // Cylinder numbers start at 1, and the integer division roughly centres the spreads: 4
        // cylinders get -0.2, 0, 0.2 and 0.4, while 9 run from -0.6 to 1.0.
        kit.add_ff_spread_usg(static_cast<unsigned>(c), 0.2f * static_cast<float>(c - cylinders / 2));
    }
    StoichiometricMonitor monitor(sim, sfc, power, flow);
    monitor.set_ff_spreads(kits);
    Egt egt(sim, monitor, power);
    EGTPowerRatioProvider egt_ratio(sim, egt);
    SFCPowerRatioProvider sfc_ratio(sim, monitor);
    LopPowerRatioProvider lop(sim, egt);
    // The ratio providers can be added only now: they are built on the monitor and the
    // temperatures, which themselves take the power manager.
    power.add_real_power_ratio_provider(egt_ratio);
    power.add_real_power_ratio_provider(sfc_ratio);
    power.add_real_power_ratio_provider(lop);
    OilSystem oil(0, sim, 20, 80);
    CHTAlgorithm cht(power, egt, oil, sim);
    cht.set_cht_limits(200, 425);
    cht.set_ias_params(200, 1.15f, 0.78f);
    for (auto _ : state) {
        // Nothing else drives these parts, so the loop updates them by hand: the monitor before
        // the temperatures built on it, and the head temperatures last.
        power.update(1.0f / 30);
        kits.update(1.0f / 30);
        monitor.update(1.0f / 30);
        egt.update(1.0f / 30);
        lop.update(1.0f / 30);
        cht.update(1.0f / 30);
        benchmark::DoNotOptimize(power.get_current_power_hp());
        benchmark::DoNotOptimize(cht.get_target_chts().back().target_cht_f);
    }
}
BENCHMARK(BM_MixtureChainFrame)->Arg(4)->Arg(9);

} // namespace

BENCHMARK_MAIN();
