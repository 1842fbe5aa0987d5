#pragma once

#include <algorithm>
#include <string>

#include "TCMModelFixture.h"
#include "airframe/EnginePreHeater.h"
#include "engine/Cylinders.h"
#include "engine/WinterizationKit.h"
#include "fuel_oil_prop/OilSystem.h"

namespace ZYR::EngineTest {

// The cold and dark aircraft of the Continental models, with what the turbocharged
// models' tests share: the start through the Continental script, a battery that goes flat
// at the crank, the pre-heater, the winterization kit and the state round trip.
class TurboTCMFixture : public TCMModelFixture
{
protected:
    static constexpr const char* FAILED =
        "The startup attempt failed. Check the status of your engine using the tech report.";

    void run(EngineConfiguration& model, float seconds) { frames({&model}, seconds); }

    bool shown_last(const char* text) const { return !shown.texts.empty() && shown.texts.back() == text; }
    bool start_ended() const { return shown_last("Alternator: on") || shown_last(FAILED); }

    // Enabled, its messages shown afresh, started by its own script, then left to run.
    void start(EngineConfiguration& model, float settle_s)
    {
        model.on_enable();
        shown.reset();
        model.register_messenger(shown);
        model.autostart();
        run_until({&model}, 240, [this] { return start_ended(); });
        run(model, settle_s);
    }

    // What the Continental script shows from cold and dark.
    static Texts continental_start_texts()
    {
        return {"Parking brakes: On",     "Fuel Selector: Set", "Cowl flaps: Open",
                "Avionics: off",          "Battery: On",        "Beacon: On",
                "Propeller: High RPM",    "Mixture: full rich", "Throttle: full",
                "Electric Fuel Pump: on", "Mixture: rich",      "Throttle: open 1 inch",
                "Starter: engage",        "Alternator: on"};
    }

    // From cold and dark through its script, every text in order, then running on its own fuel
    // at the start throttle with the alternator on; the model counts as running from the start.
    void expect_start_to_idle(EngineConfiguration& model)
    {
        model.on_enable();
        model.register_messenger(shown);
        model.autostart();
        EXPECT_TRUE(model.is_running());
        run_until({&model}, 240, [this] { return start_ended(); });
        EXPECT_EQ(shown.texts, continental_start_texts());
        run(model, 30);
        EXPECT_TRUE(model.is_running());
        EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 1);
        EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
        EXPECT_GT(sim.get_float(DataId::flightmodel_engine_engn_ff, 0), 0.0f);
        const float rpm = part_of<Cylinders>(model).get_rpm();
        EXPECT_GT(rpm, 800.0f);
        EXPECT_LT(rpm, 1400.0f);
        model.on_disable();
    }

    // A flat battery is refused before a start; one that goes flat as the starter engages
    // leaves the engine dead at the check: the failure text, no alternator.
    void expect_failure_when_flat_at_the_crank(EngineConfiguration& model)
    {
        model.on_enable();
        model.register_messenger(shown);
        model.autostart();
        run_until({&model}, 240, [this] { return shown_last("Starter: engage"); });
        ASSERT_TRUE(shown_last("Starter: engage"));
        sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 0);
        run_until({&model}, 120, [this] { return start_ended(); });
        EXPECT_TRUE(shown_last(FAILED));
        EXPECT_EQ(std::count(shown.texts.begin(), shown.texts.end(), "Alternator: on"), 0);
        EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 0);
        EXPECT_EQ(sim.write_count(DataId::cockpit_electrical_generator_on), 0);
        // Once the failure text has had its 20 s.
        run(model, 25);
        EXPECT_FALSE(model.is_running());
        model.on_disable();
    }

    // Attached once (a second pre-heater is refused), it warms the heads and the oil of the
    // stopped engine.
    void expect_preheater_warms(EngineConfiguration& model)
    {
        EnginePreHeater preheater(sim);
        model.set_preheater(preheater);
        model.set_preheater(preheater);
        EXPECT_TRUE(logger.contains("the pre-heater is already attached"));
        model.on_enable();
        run(model, 5);
        const float cold_cht = part_of<Cylinders>(model).get_cht_f();
        const float cold_oil = part_of<OilSystem>(model).get_temp_f();
        preheater.set_running(true);
        preheater.enable_fast_warmup();
        run(model, 30);
        EXPECT_GT(part_of<Cylinders>(model).get_cht_f(), cold_cht + 10.0f);
        EXPECT_GT(part_of<OilSystem>(model).get_temp_f(), cold_oil + 10.0f);
        model.on_disable();
    }

    void expect_winterization_rise(EngineConfiguration& model, float rise_f)
    {
        WinterizationKit kit(sim, 1.0f);
        model.set_winterization_kit(kit);
        model.on_enable();
        run(model, 1);
        const float without = part_of<Cylinders>(model).get_chts_f().front().target_cht_f;
        kit.enable(true);
        run(model, 1);
        EXPECT_NEAR(part_of<Cylinders>(model).get_chts_f().front().target_cht_f - without, rise_f, 0.5f);
        model.on_disable();
    }

    // Stopped, as a parked aircraft is saved: the keys that follow the host's engine agree.
    void stop_the_host_engine()
    {
        sim.set_array(DataId::flightmodel_engine_engn_tacrad, {0, 0});
        sim.set_array(DataId::flightmodel_engine_engn_running, {0, 0});
    }
};

} // namespace ZYR::EngineTest
