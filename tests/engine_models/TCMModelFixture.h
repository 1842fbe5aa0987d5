#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../engine/BenchEngine.h"
#include "EngineRotation.h"
#include "ShownTexts.h"
#include "VisitOrder.h"
#include "avionics/Battery.h"
#include "core/DataContainer.h"
#include "engine/ManifoldPressure.h"
#include "engine/MultiAltitudePowerProvider.h"
#include "engine/Throttle.h"
#include "engine/ThrottleSystem.h"
#include "engine_models/TCMAutostartConfiguration.h"
#include "engine_models/TCMInjectedEngine.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace ZYR::EngineTest {

// A model with the parts the tests look at made reachable.
template <class Model>
struct Probe : Model {
    using Model::mAdditionalThrust;
    using Model::mAutostart;
    using Model::mChtAlgorithm;
    using Model::mCylinders;
    using Model::mFuelLines;
    using Model::mFuelPump;
    using Model::mGovernor;
    using Model::mManifoldPressure;
    using Model::mMixture;
    using Model::Model;
    using Model::mPowerCurves;
    using Model::mPowerManager;
    using Model::mPriming;
    using Model::mPumpBoost;
    using Model::mSparkPlugs;
    using Model::mStartingBehavior;
    using Model::mThrottle;
    using Model::mThrottleSystem;
};

// A cold and dark aircraft on the ground: battery off, magnetos off, parking brake set, two tanks
// of fuel. Its frame is the aircraft's: the selectors, the engine models, then the host.
class TCMModelFixture : public BenchFixture
{
protected:
    void SetUp() override
    {
        BenchFixture::SetUp();
        sim.set_value(DataId::aircraft_overflow_acf_num_tanks, 2);
        sim.set_value(DataId::cockpit2_controls_parking_brake_ratio, 1.0);
        sim.set_value(DataId::cockpit_electrical_battery_on, 0);
        sim.set_array(DataId::cockpit_electrical_battery_array_on, {0});
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {500});
        sim.set_array(DataId::cockpit2_electrical_battery_voltage_actual_volts, {24});
        sim.set_array(DataId::cockpit2_engine_actuators_ignition_on, {0, 0});
        sim.set_array(DataId::cockpit2_engine_actuators_ignition_key, {0, 0});
        // The selectors find their tanks when they are made.
        left.reset(new FuelSelector(sim, 0));
        right.reset(new FuelSelector(sim, 1));
    }

    void frame(const std::vector<EngineConfiguration*>& engines, float dt)
    {
        left->update(dt);
        right->update(dt);
        // The host's battery switch follows the master switch.
        sim.set_value(DataId::cockpit_electrical_battery_array_on, 0,
                      sim.get_int(DataId::cockpit_electrical_battery_on));
        for (EngineConfiguration* engine : engines)
            engine->update(dt);
        shown.poll();
        ZYRTest::rotate_engines(sim, dt);
        sim.advance_time(dt);
    }
    // Frames until done() answers true, at most the given time.
    template <class Done>
    void run_until(const std::vector<EngineConfiguration*>& engines, float seconds, Done done)
    {
        const float dt = 1.0f / 30.0f;
        for (float t = 0; t < seconds && !done(); t += dt)
            frame(engines, dt);
    }
    void run(const std::vector<EngineConfiguration*>& engines, float seconds)
    {
        run_until(engines, seconds, [] { return false; });
    }

    // The power charts' horsepower of engine 0 running at 2700 rpm with the throttle lever
    // given, once its manifold pressure has settled.
    template <class Model>
    float chart_hp(Probe<Model>& engine, float throttle)
    {
        set_rpm(2700);
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, throttle);
        for (int i = 0; i < 90; ++i) {
            engine.mThrottle->update(1.0f / 30.0f);
            engine.mThrottleSystem->update(1.0f / 30.0f);
            engine.mManifoldPressure->update(1.0f / 30.0f);
        }
        engine.mPowerCurves->update(1.0f / 30.0f);
        return engine.mPowerCurves->get_valueprovider_value() / 745.7f;
    }

    static std::vector<std::string> visit_order(EngineConfiguration& engine)
    {
        ZYRTest::VisitOrder order;
        engine.accept(order);
        return order.names;
    }
    static std::string saved(const EngineConfiguration& engine)
    {
        DataContainer state;
        engine.save_state(state);
        return state.to_string();
    }

    std::unique_ptr<FuelSelector> left;
    std::unique_ptr<FuelSelector> right;
    Battery battery{sim, 0, 500};
    ShownTexts shown;
};

} // namespace ZYR::EngineTest
