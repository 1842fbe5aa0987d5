/*
 * Supplies a bench for wear tests: a stoichiometric monitor with fixed answers, and a fixture
 * joining cylinders to a power manager whose best power comes from a value the test sets. The
 * setters also run the update or warm-up that carries the new value into the models.
 */
#pragma once

#include "EngineFixture.h"
#include "core/DataContainer.h"
#include "core/ValueProvider.h"
#include "engine/IStoichiometricMonitor.h"
#include "engine/PowerManager.h"
#include "helpers/Helpers.h"

namespace ZYR::EngineTest {

struct FixedMonitor : IStoichiometricMonitor {
    float sfc = 1;
    bool valid = true;
    float get_average_sfc_ratio() const override { return sfc; }
    bool has_valid_data() const override { return valid; }
    unsigned get_engine_number() const override { return 0; }
};

// An engine of 200 hp whose head temperature, speed and best power the test sets, with
// damages on.
class WearFixture : public EngineFixture
{
protected:
    WearFixture()
        : cylinders(0, sim, 2700, 40000, true)
        , power(sim, cylinders, 0, 200)
    {
    }
    void SetUp() override
    {
        EngineFixture::SetUp();
        set_damages(true);
        set_replay(false);
        power.add_best_power_value_provider(best_w);
        power.set_limit_low_rpm_power(false);
    }
    void set_cht(float cht_f)
    {
        load_cht(cylinders, cht_f);
        warm_up(cylinders);
    }
    void run_engine(float rpm)
    {
        set_rpm(rpm);
        warm_up(cylinders);
    }
    void set_power(float best_ratio)
    {
        // The ratio is a share of 200 hp: 0.5 stands for 100 hp, converted to watts.
        best_w.set_value(best_ratio * Helpers::hp_to_watts(200));
        power.update(0.1f);
    }

    // Must stay above power, whose constructor takes it: members are built in declaration order.
    Cylinders cylinders;
    ValueProvider best_w;
    PowerManager power;
};

} // namespace ZYR::EngineTest
