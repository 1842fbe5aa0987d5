#pragma once

#include <vector>

#include "../core/CoreFixture.h"
#include "core/DataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "core/RatioProvider.h"
#include "engine/ChtTargets.h"
#include "engine/Cylinders.h"
#include "core/IManifoldPressureProvider.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/IRpmProvider.h"
#include "engine/IThrottleDataProvider.h"

namespace ZYR::EngineTest {

// Target head temperatures set by the test.
class FixedChtTargets : public ChtTargets
{
public:
    void update(float) override {}
    void set(const std::vector<ChtData>& targets) { mTargetChts = targets; }
};

struct FixedRpm : IRpmProvider {
    float rpm = 0;
    float max_rpm = 2700;
    float get_rpm() const override { return rpm; }
    float get_max_rpm() const override { return max_rpm; }
};

struct FixedMixture : IMixtureDataProvider {
    float ratio = 1;
    float get_commanded_mixture_ratio() const override { return ratio; }
};

struct FixedMap : IManifoldPressureProvider {
    float map = 25;
    float get_map() const override { return map; }
};

struct FixedThrottle : IThrottleDataProvider {
    float real = 0;
    float commanded = 0;
    float get_real_throttle_ratio() const override { return real; }
    float get_commanded_throttle_ratio() const override { return commanded; }
};

// A fake host with an engine at rest on the ground in standard air, and repeatable draws.
class EngineFixture : public CoreTest::CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        Cylinders::set_seed_source([] { return 12345u; });
        sim.set_value(DataId::weather_temperature_ambient_c, 15.0);
        sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
        sim.set_array(DataId::flightmodel_engine_engn_tacrad, {0, 0});
        sim.set_array(DataId::cockpit2_engine_actuators_ignition_on, {1, 1});
        sim.set_value(DataId::operation_override_override_engines, 1);
    }
    void TearDown() override
    {
        Cylinders::set_seed_source({});
        CoreFixture::TearDown();
    }

    void set_rpm(float rpm, int engine = 0)
    {
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, engine, rpm * 2.0 * 3.14159265358979 / 60.0);
    }
    // The hangar texts are refreshed at most every 0.25 s of wall clock.
    void refresh_texts(System& system)
    {
        clock += 1;
        system.get_overhaul_action()->update(0);
    }
    // Loads the heads of engine 0 at cht_f from a state whose session's end is unknown, so that
    // no cooling for the time since applies; a load starts the warm-up again.
    static void load_cht(Cylinders& cylinders, float cht_f)
    {
        DataContainer state;
        state.set_float("system.engine[0].CHT", cht_f);
        state.set_double("system.engine[0].time", 0.0);
        cylinders.load_state(state);
    }
    // Two updates: the first after construction or a load only counts.
    static void warm_up(Cylinders& cylinders)
    {
        cylinders.update(0.1f);
        cylinders.update(0.1f);
    }
};

} // namespace ZYR::EngineTest
