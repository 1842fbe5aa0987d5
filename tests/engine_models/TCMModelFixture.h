#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "VisitOrder.h"
#include "engine/ManifoldPressure.h"
#include "engine/MultiAltitudePowerProvider.h"
#include "engine/Throttle.h"
#include "engine/ThrottleSystem.h"
#include "engine_models/TCMAutostartConfiguration.h"
#include "engine_models/TCMInjectedEngine.h"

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

// The model fixture's aircraft with a charged battery: these engines' starter and boost pump
// run on the battery itself.
class TCMModelFixture : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        sim.set_array(DataId::cockpit_electrical_battery_array_on, {0});
        sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {500});
        sim.set_array(DataId::cockpit2_electrical_battery_voltage_actual_volts, {24});
    }

    // The model fixture's frames, the host's first battery following the master switch, as
    // the only switch these engines' scripts turn.
    void frames(std::initializer_list<EngineConfiguration*> models, float seconds, float dt = 1.0f / 30.0f)
    {
        run_until(
            models, seconds, [] { return false; }, dt);
    }
    // Frames until done() answers true, at most the given time.
    template <class Done>
    void run_until(std::initializer_list<EngineConfiguration*> models, float seconds, Done done,
                   float dt = 1.0f / 30.0f)
    {
        for (float t = 0; t < seconds && !done(); t += dt) {
            sim.set_value(DataId::cockpit_electrical_battery_array_on, 0,
                          sim.get_int(DataId::cockpit_electrical_battery_on));
            ModelFixture::frames(models, dt, dt);
        }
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
};

} // namespace ZYR::EngineTest
