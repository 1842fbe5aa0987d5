#pragma once

#include "BenchMixture.h"
#include "engine/CHTAlgorithm.h"
#include "engine/CowlFlapsSystem.h"
#include "fuel_oil_prop/OilSystem.h"

namespace ZYR::EngineTest {

// The bench engine's heads as the engine model wires them: cowl flaps, and the CHT algorithm
// over power, EGT, cowl flaps and oil, stepped after the exhausts; the cylinders follow its
// targets a frame later.
class BenchHeads
{
public:
    BenchHeads(FakeSimAdapter& sim, BenchEngine& engine, BenchMixture& mixture)
        : mixture(mixture)
        , oil(0, sim, 20, 80)
        , cowl(0, sim)
        , cht(engine.power, cowl, mixture.egt, oil, sim)
    {
        cht.set_cht_limits(200, 425);
        cht.set_ias_params(200, 1.15f, 0.78f);
        cht.set_sigma_diff_per_dec(18);
        cht.set_oil_params(20, 10);
        cht.set_cowl_params(1.05f, 0.8f);
        cht.add_cht_ratio_provider(mixture.exhausts.get_cht_ratioprovider());
        engine.cylinders.set_cht_algorithm(cht);
        oil.set_max_quantity_usg(8);
        oil.set_quantity_ratio(1);
    }

    void frame(float dt, bool rotate = true)
    {
        mixture.frame(dt, rotate);
        cowl.update(dt);
        cht.update(dt);
    }

    void run(float seconds, float dt = 1.0f / 30.0f)
    {
        for (float t = 0; t < seconds; t += dt) {
            frame(dt);
        }
    }

    void save_state(IDataReceiver& state) const
    {
        mixture.save_state(state);
        cowl.save_state(state);
    }

    BenchMixture& mixture;
    OilSystem oil;
    CowlFlapsSystem cowl;
    CHTAlgorithm cht;
};

} // namespace ZYR::EngineTest
