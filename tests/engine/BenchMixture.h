#pragma once

#include "BenchEngine.h"
#include "core/DataContainer.h"
#include "engine/EGTPowerRatioProvider.h"
#include "engine/Egt.h"
#include "engine/FuelFlowSpread.h"
#include "engine/FuelFlowSpreadsContainer.h"
#include "engine/LopPowerRatioProvider.h"
#include "engine/MultipleExhausts.h"
#include "engine/SfcManager.h"
#include "engine/StoichiometricMonitor.h"

namespace ZYR::EngineTest {

// The bench engine's mixture parts as an injected engine model wires them: an injector kit
// for the monitor, the EGT with the exhaust's ratio, and the EGT and lean-of-peak power ratios.
class BenchMixture
{
public:
    BenchMixture(FakeSimAdapter& sim, BenchEngine& engine)
        : engine(engine)
        , sfc(sim)
        , kits(sim, 0)
        , monitor(sim, sfc, engine.power, engine.flow.get_ff_kg_s_valueprovider())
        , egt(sim, monitor, engine.power)
        , exhausts(sim, 0)
        , egt_ratio(sim, egt)
        , lop(sim, egt)
    {
        // About 14 gal/h at full rich against an ideal near 11: rich of peak at full throttle.
        sfc.set_low_altitude_sfc(0, 7.5e-8f, 7.5e-8f);
        sfc.set_high_altitude_sfc(20000, 7.5e-8f, 7.5e-8f);
        FuelFlowSpread& factory = kits.add_ff_spread_usg("Factory", 700);
        factory.add_ff_spread_usg(1, -0.2f);
        factory.add_ff_spread_usg(2, 0.0f);
        factory.add_ff_spread_usg(3, 0.1f);
        factory.add_ff_spread_usg(4, 0.1f);
        kits.add_ff_spread_usg("Tuned", 1249);
        monitor.set_ff_spreads(kits);
        monitor.set_starting_behavor(engine.start);
        exhausts.add_exhaust_type("Factory", 1800);
        exhausts.add_exhaust_type("Tuned", 2700).egt_ratio = 1.03f;
        egt.add_egt_ratio_provider(exhausts.get_egt_ratioprovider());
        engine.power.add_real_power_ratio_provider(egt_ratio);
        engine.power.add_real_power_ratio_provider(lop);
    }

    void enable()
    {
        engine.enable();
        egt.on_enable();
    }

    void frame(float dt, bool rotate = true)
    {
        engine.frame(dt, rotate);
        // A direct-drive propeller turns with the engine.
        engine.sim.set_value(DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0,
                             engine.sim.value(DataId::flightmodel_engine_engn_tacrad, 0));
        kits.update(dt);
        egt.update(dt);
        lop.update(dt);
        exhausts.update(dt);
        monitor.update(dt);
    }

    void run(float seconds, float dt = 1.0f / 30.0f)
    {
        for (float t = 0; t < seconds; t += dt) {
            frame(dt);
        }
    }

    void save_state(IDataReceiver& state) const
    {
        engine.save_state(state);
        kits.save_state(state);
        exhausts.save_state(state);
    }

    BenchEngine& engine;
    SfcManager sfc;
    FuelFlowSpreadsContainer kits;
    StoichiometricMonitor monitor;
    Egt egt;
    MultipleExhausts exhausts;
    EGTPowerRatioProvider egt_ratio;
    LopPowerRatioProvider lop;
};

} // namespace ZYR::EngineTest
