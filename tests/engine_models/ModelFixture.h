#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "../engine/BenchEngine.h"
#include "EngineRotation.h"
#include "ShownTexts.h"
#include "avionics/Battery.h"
#include "core/DataContainer.h"
#include "core/RatioProvider.h"
#include "core/SystemExtractor.h"
#include "engine/EngineConfiguration.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace ZYR::EngineTest {

// An aircraft around engine models, parked cold and dark on a standard day: battery and
// magnetos off, parking brake set, standing at 1 g, fuel in both tanks, the engines stopped. It gives the
// models what an aircraft definition gives them (a fuel selector per engine, the battery,
// the bus outputs that power starter and pumps), steps them as the aircraft does and lets
// the stand-in host turn the engines after each frame.
class ModelFixture : public BenchFixture
{
protected:
    void SetUp() override
    {
        BenchFixture::SetUp();
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
        sim.set_value(DataId::cockpit_electrical_battery_on, 0);
        sim.set_array(DataId::cockpit2_engine_actuators_ignition_on, {0, 0});
        sim.set_array(DataId::cockpit2_engine_actuators_ignition_key, {0, 0});
        sim.set_value(DataId::flightmodel_forces_g_nrml, 1.0);
        bus.set_ratio(1.0f);
        pump_bus.set_ratio(1.0f);
    }

    // Parks the aircraft cold and dark again, for the next case of a table; the models of
    // the case before must be gone.
    void restart()
    {
        shown.reset();
        TearDown();
        SetUp();
    }

    // The engine's fuel selector, made on first use; the frames update it before the models.
    FuelSelector& selector(unsigned engine = 0)
    {
        std::unique_ptr<FuelSelector>& made = mSelectors[engine];
        if (!made) {
            made = std::make_unique<FuelSelector>(sim, engine);
            made->on_enable();
        }
        return *made;
    }

    // What the aircraft does once after creating its models.
    void enable(std::initializer_list<EngineConfiguration*> models)
    {
        for (EngineConfiguration* model : models) {
            model->on_enable();
            model->register_messenger(shown);
        }
    }

    // Frames of the aircraft: selectors, then each model, then the host turns the engines.
    void frames(std::initializer_list<EngineConfiguration*> models, float seconds, float dt = 1.0f / 30.0f)
    {
        for (float t = 0; t < seconds; t += dt) {
            for (auto& made : mSelectors) {
                made.second->update(dt);
            }
            for (EngineConfiguration* model : models) {
                model->update(dt);
            }
            shown.poll();
            ZYRTest::rotate_engines(sim, dt);
            if (host_turbines) {
                ZYRTest::rotate_turbines(sim, dt);
            }
            sim.advance_time(dt);
        }
    }

    // The automatic start of the first model from cold and dark, run for the given time.
    void start_from_cold_and_dark(std::initializer_list<EngineConfiguration*> models, float seconds)
    {
        enable(models);
        frames(models, 1.0f);
        (*models.begin())->autostart();
        frames(models, seconds);
    }

    // The model's part of that kind, as other parts find it: by visiting the model.
    template <class Part>
    static Part& part_of(EngineConfiguration& model)
    {
        Part* part = SystemExtractor<Part>(model).extract();
        if (part == nullptr) {
            throw std::runtime_error(std::string("the model visits no ") + typeid(Part).name());
        }
        return *part;
    }

    // A model used, then saved; a fresh one loads that and saves again: the two must match.
    template <class Make, class Use>
    void expect_state_round_trip(Make make_model, Use use)
    {
        DataContainer saved;
        {
            std::unique_ptr<EngineConfiguration> first = make_model();
            use(*first);
            first->save_state(saved);
            shown.reset();
        }
        std::unique_ptr<EngineConfiguration> second = make_model();
        second->load_state(saved);
        DataContainer again;
        second->save_state(again);
        EXPECT_GT(saved.size(), 0u);
        EXPECT_EQ(saved.to_string(), again.to_string());
    }

    // The bus outputs of the starter and of the electric pumps. A battery too weak to crank
    // still runs the pumps: set only the first to 0.
    RatioProvider bus;
    RatioProvider pump_bus;
    // The host runs its own turbines, as it does for a turboprop (the fake host cannot tell
    // the engine kinds apart).
    bool host_turbines = false;
    Battery battery{sim, 0, 500};
    ShownTexts shown;

private:
    std::map<unsigned, std::unique_ptr<FuelSelector>> mSelectors;
};

} // namespace ZYR::EngineTest
