/*
 * Assembles a complete piston engine from the production parts and runs it against a fake
 * simulator, so tests can exercise the parts together. The constructor does all the wiring, a flag
 * choosing between the carburetted and injected variants, and each frame steps the parts in a
 * fixed order before the host turns the engine. Parts read one another through provider
 * references, so a value produced late in a frame reaches earlier parts in the next one. The
 * fixture supplies the simulator values that such an engine starts from.
 */
#pragma once

#include <memory>

#include "EngineFixture.h"
#include "EngineRotation.h"
#include "core/RatioProvider.h"
#include "engine/AspiratedMapProvider.h"
#include "engine/BasicFuelFlowValueProvider.h"
#include "engine/Carburettor.h"
#include "engine/CarburettorIceMapProvider.h"
#include "engine/CarburettorIcePowerRatioProvider.h"
#include "engine/Combustion.h"
#include "engine/CombustionStartBehavior.h"
#include "engine/EngineCrankValueFuelBoost.h"
#include "engine/FuelFlow.h"
#include "engine/ManifoldPressure.h"
#include "engine/MixtureHandle.h"
#include "engine/PolynomialPowerProvider.h"
#include "engine/PowerManager.h"
#include "engine/PrimingBehavior.h"
#include "engine/PumpValueFuelBoost.h"
#include "engine/RamAirMapProvider.h"
#include "engine/RetardedFuelFlow.h"
#include "engine/Starter.h"
#include "engine/StarterLinearSpeedUpdater.h"
#include "engine/StartingBehavior.h"
#include "engine/Throttle.h"
#include "engine/ThrottleCrankValueFuelBoost.h"
#include "engine/ThrottleMapProvider.h"
#include "engine/ThrottleSystem.h"
#include "engine/VaporLockBehavior.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"

namespace ZYR::EngineTest {

// One piston engine wired as an engine model wires it, carburetted or injected, stepped
// in the model's frame order, with the stand-in host's rotation after each frame.
class BenchEngine
{
public:
    // Air passes from ambient through ram to the throttle plate, then to manifold pressure and the
    // power table; the carburetted variant puts the icing stage between ram and plate. Fuel
    // reaches combustion through the retarded flow when carburetted, and straight from the flow
    // when injected. The casts give both branches of each conditional the common provider type,
    // without which they would not compile.
    BenchEngine(FakeSimAdapter& sim, bool carburetted)
        : sim(sim)
        , carburetted(carburetted)
        , selector(sim, 0)
        , cylinders(0, sim, 2700, 40000, true)
        , starter(sim, 0)
        , starter_heat(starter, 30, 15, 30)
        , mixture(0, sim)
        , pump(0, mixture, battery, sim, FuelPump::ELECTRIC_FUEL_PUMP)
        , lines(sim, cylinders, pump, selector)
        , throttle_system(sim, 0)
        , throttle(sim, 0)
        , ambient(sim)
        , ram(sim, ambient)
        , carburettor(sim, cylinders, throttle_system)
        , iced(carburettor, ram)
        , plate(sim, carburetted ? static_cast<const IValueProvider&>(iced) : ram, throttle_system, cylinders)
        , map(sim, plate, cylinders, 29, 0)
        , power(sim, cylinders, 0, 180)
        , power_table(sim, map, cylinders, 0)
        , ice_stumbles(sim, carburettor)
        , priming(cylinders, lines, sim)
        , start(sim, cylinders, priming, lines, starter)
        , crank_boost(starter, mixture, lines, start, 0.0005f, 0.002f)
        , pump_boost(sim, pump, mixture)
        , squirt(throttle_system, mixture, 0.001f, 0.004f)
        , flow(sim, base_flow, lines, 0)
        , retarded(flow.get_ff_kg_s_valueprovider(), map, 2)
        , combustion(sim, cylinders, starter,
                     carburetted ? static_cast<const IValueProvider&>(retarded) : flow.get_ff_kg_s_valueprovider())
        , vapour(sim, cylinders, lines)
    {
        battery.set_ratio(1.0f);
        cylinders.set_cylinders_count(4);
        // One target for each of the four cylinders set above, numbered from 1.
        cht_targets.set({{1, 350}, {2, 360}, {3, 355}, {4, 365}});
        cylinders.set_cht_algorithm(cht_targets);
        starter.add_power_source(battery);
        starter.set_speed_updater(starter_heat);
        pump.set_max_fuel_flow(0.01f);
        throttle_system.add_throttle_min_ratio_request(throttle);
        // Each curve pairs manifold pressure with horsepower at one rpm. At 2700 rpm a pressure of
        // 29 gives 180, the same figure the power manager is constructed with.
        power_table.interpolate_polynomial_hp(700, {{5, 4}, {29, 50}});
        power_table.interpolate_polynomial_hp(2700, {{5, 10}, {29, 180}});
        power.add_best_power_value_provider(power_table);
        // The starter counts as a power source next to the table, so cranking can supply power
        // before the engine fires.
        power.add_best_power_value_provider(starter);
        if (carburetted) {
            power.add_real_power_ratio_provider(ice_stumbles);
        }
        // The priming window runs from 0.0005 to 0.004 with the optimum at 0.002; the crank boost
        // and throttle squirt are constructed with amounts in this same range.
        start.set_minimum_priming_values({{0, 0.0005f}});
        start.set_maximum_priming_values({{0, 0.004f}});
        start.set_optimum_priming_values({{0, 0.002f}});
        start.set_behavioral_rpm_limit(300);
        // Priming gathers fuel from three sources: the electric pump, cranking and throttle
        // movement.
        priming.add_fuelflow_data_provider(pump_boost);
        priming.add_fuelflow_data_provider(crank_boost);
        priming.add_fuelflow_data_provider(squirt);
        // Idle 2 gal/h to full throttle 14 gal/h, times the mixture lever.
        base_flow.set_ff_function_gph(throttle_system, {{0, 2}, {1, 14}});
        // With the throttle full open and the lever at half, 14 gal/h becomes 7.
        flow.add_boost_ratio_provider(mixture);
        // The starting behavior supplies both the lower and the upper bound on combustion, so it
        // can hold the engine alight as well as keep it from catching.
        combustion.add_min_combustion_ratio_request(start);
        combustion.add_max_combustion_ratio_request(start);
        // Vapour lock limits combustion only in the injected variant, although its part is stepped
        // in both.
        if (!carburetted) {
            combustion.add_max_combustion_ratio_request(vapour);
        }
    }

    // Neither the constructor nor the frame calls this, so a test that needs the enable step must
    // call it itself, after the simulator values are set.
    void enable()
    {
        combustion.on_enable();
        flow.on_enable();
        power.on_enable();
        throttle_system.on_enable();
        lines.on_enable();
        selector.on_enable();
    }

    // One frame in the engine model's order, then the host turns the engine.
    void frame(float dt, bool rotate = true)
    {
        selector.update(dt);
        starter.update(dt);
        starter_heat.update(dt);
        mixture.update(dt);
        pump.update(dt);
        lines.update(dt);
        cylinders.update(dt);
        power_table.update(dt);
        power.update(dt);
        // Combustion steps before the fuel flow, so anything the flow computes in its own update
        // reaches combustion one frame later.
        combustion.update(dt);
        flow.update(dt);
        // Icing is refreshed before the manifold pressure that draws on it, but the carburettor
        // itself steps near the end, so its update affects the icing stage in the next frame.
        if (carburetted) {
            iced.update(dt);
        }
        map.update(dt);
        crank_boost.update(dt);
        pump_boost.update(dt);
        squirt.update(dt);
        // Follows both of its inputs, the fuel flow and the manifold pressure.
        retarded.update(dt);
        throttle_system.update(dt);
        throttle.update(dt);
        // The three boosts have already stepped, so priming sees this frame's amounts, and the
        // starting behavior then sees this frame's priming.
        priming.update(dt);
        start.update(dt);
        vapour.update(dt);
        if (carburetted) {
            carburettor.update(dt);
            ice_stumbles.update(dt);
        }
        // With rotate false the host leaves the rotation alone while every part still steps and
        // time still advances.
        if (rotate) {
            ZYRTest::rotate_engines(sim, dt);
        }
        // Time moves last, so all parts in a frame see the same elapsed time.
        sim.advance_time(dt);
    }

    // Steps whole frames until the summed time reaches the request: 0.1 s at a dt of 0.04 takes
    // three frames. Rounding in the float sum can shift the count by one over long runs. The dt
    // must be positive or the loop never ends, and zero seconds runs nothing.
    void run(float seconds, float dt = 1.0f / 30.0f)
    {
        for (float t = 0; t < seconds; t += dt) {
            frame(dt);
        }
    }

    float rpm() const { return cylinders.get_rpm(); }

    // The lines fill, the pump primes for a second, the starter cranks until the engine has caught.
    void prime_and_start()
    {
        run(3.0f);
        pump.set_switch(true);
        run(1.0f);
        pump.set_switch(false);
        // The command is begun once and ended after the six seconds, as a held starter key would
        // be. Nothing here checks that the engine caught, so callers should test the rpm.
        sim.fire(CommandId::starters_engage_starter_1, ISimAdapter::COMMAND_BEGIN);
        run(6.0f);
        sim.fire(CommandId::starters_engage_starter_1, ISimAdapter::COMMAND_END);
    }

    void save_state(IDataReceiver& state) const
    {
        selector.save_state(state);
        cylinders.save_state(state);
        starter.save_state(state);
        mixture.save_state(state);
        pump.save_state(state);
        lines.save_state(state);
        throttle_system.save_state(state);
        throttle.save_state(state);
        // Saved for the injected variant too, so both variants go through the same sequence of
        // parts.
        carburettor.save_state(state);
    }

    // Borrowed from the test, so the simulator must outlive the bench.
    FakeSimAdapter& sim;
    bool carburetted;
    // Members are built in declaration order, whatever the initializer list says. Parts that
    // others take by reference or query while being built, such as the battery for the pump or the
    // flow for the retarded flow, must stay above their users.
    RatioProvider battery;
    FuelSelector selector;
    // Fixed targets used by default; BenchHeads gives the cylinders its own algorithm instead.
    FixedChtTargets cht_targets;
    Cylinders cylinders;
    Starter starter;
    StarterLinearSpeedUpdater starter_heat;
    MixtureHandle mixture;
    FuelPump pump;
    FuelSystem lines;
    ThrottleSystem throttle_system;
    Throttle throttle;
    AspiratedMapProvider ambient;
    RamAirMapProvider ram;
    Carburettor carburettor;
    CarburettorIceMapProvider iced;
    ThrottleMapProvider plate;
    ManifoldPressure map;
    PowerManager power;
    PolynomialPowerProvider power_table;
    CarburettorIcePowerRatioProvider ice_stumbles;
    PrimingBehavior priming;
    StartingBehavior start;
    EngineCrankValueFuelBoost crank_boost;
    PumpValueFuelBoost pump_boost;
    ThrottleCrankValueFuelBoost squirt;
    BasicFuelFlowValueProvider base_flow;
    FuelFlow flow;
    RetardedFuelFlow retarded;
    Combustion combustion;
    VaporLockBehavior vapour;
};

// A host at rest on a standard day: one engine, left tank with fuel selected, magnetos on,
// mixture rich, throttle closed, propeller not feathered.
class BenchFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Set after the base setup, so these values replace any defaults it put in place.
        sim.set_value(DataId::operation_override_override_engines, 0);
        sim.set_array(DataId::aircraft_overflow_acf_tank_x, {-1, 1});
        sim.set_array(DataId::flightmodel_weight_m_fuel, {60, 60});
        sim.set_value(DataId::fuel_selector_left, 1);
        sim.set_value(DataId::weather_barometer_current_inhg, 29.92);
        sim.set_value(DataId::weather_barometer_sealevel_inhg, 29.92);
        sim.set_value(DataId::weather_dewpoi_sealevel_c, 5.0);
        sim.set_value(DataId::physics_rho_sea_level, 1.225);
        sim.set_value(DataId::weather_rho, 1.225);
        sim.set_array(DataId::cockpit2_engine_actuators_prop_mode, {1, 1});
        // Lever and engine mixture are both written, since no flight model runs here to copy one
        // into the other.
        sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 0, 1.0);
        sim.set_value(DataId::flightmodel_engine_engn_mixt, 0, 1.0);
        sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.0);
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 0, 3);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_elapsed_time(50.0);
    }
    // The host's flight model copies the lever into its mixture.
    void set_mixture(float lever)
    {
        // Only the first engine is changed, the one the bench is built on.
        sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 0, lever);
        sim.set_value(DataId::flightmodel_engine_engn_mixt, 0, lever);
    }
};

} // namespace ZYR::EngineTest
