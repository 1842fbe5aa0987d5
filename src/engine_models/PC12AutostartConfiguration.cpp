/*
 * Builds the automatic start sequence as a chain of steps, where the links and not the order of
 * creation decide what runs next. The chain sets the brakes, levers and fuel, then branches on bus
 * voltage, and both branches meet again at the beacon before the pumps, starter and generators.
 * The base class supplies the step factories and the first and last markers.
 */
#include "engine_models/PC12AutostartConfiguration.h"

#include "engine_models/FuelSelectorAutomaticAction.h"
#include "engine_models/MultipleWaysAutomaticAction.h"
#include "engine_models/ParkingBrakeAutomaticAction.h"
#include "engine_models/TurbineStarterAutomaticAction.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PC12AutostartConfiguration::PC12AutostartConfiguration(ISimAdapter& adapter, int engine)
    : TurbopropAutostartConfiguration(adapter, engine)
{
}

PC12AutostartConfiguration::~PC12AutostartConfiguration() = default;

void PC12AutostartConfiguration::setup_automation()
{
    auto& brakes = make_shown<ParkingBrakeAutomaticAction>("Parking brakes: On", 1.5f, mSim);
    set_first_action(brakes);
    OneWayAutomaticAction& manual_override =
        command("Manual Override Lever: Off", 1.5f, CommandId::flight_controls_vector_sweep_forward);
    OneWayAutomaticAction& power_lever =
        set_float_element("Power Control Lever: Idle", 1.5f, DataId::flightmodel_engine_engn_thro, 0.0f, mEngine);
    OneWayAutomaticAction& condition_lever = set_float_element(
        "Condition Lever: Shut Off", 1.5f, DataId::cockpit2_engine_actuators_mixture_ratio, 0.0f, mEngine);
    auto& fuel = make_shown<FuelSelectorAutomaticAction>("Fuel Shut Off: Off", 0.0f, mSim, true);
    link({&brakes, &manual_override, &power_lever, &condition_lever, &fuel});

    ISimAdapter& sim = mSim;
    // The returned number selects a successor in the order of the add_next calls below. With 0 V
    // on bus 0 it gives 0 and leads to battery 1; with 24 V it gives 1 and goes straight to the
    // beacon. Swapping those two calls would reverse the choice.
    auto& powered = make<MultipleWaysAutomaticAction>(
        [&sim] { return sim.get_float(DataId::cockpit2_electrical_bus_volts, 0) > 0.0f ? 1u : 0u; });
    fuel.set_next(powered);
    // The last two arguments are the value and then the array element, so 1, 0 switches on element
    // 0.
    OneWayAutomaticAction& battery_1 =
        set_int_element("Battery 1: On", 1.5f, DataId::cockpit_electrical_battery_array_on, 1, 0);
    OneWayAutomaticAction& battery_2 =
        set_int_element("Battery 2: On", 1.5f, DataId::cockpit_electrical_battery_array_on, 1, 1);
    OneWayAutomaticAction& beacon = set_int("Beacon: On", 1.5f, DataId::cockpit2_switches_beacon_on, 1);
    powered.add_next(battery_1);
    powered.add_next(beacon);
    OneWayAutomaticAction& left_pump =
        set_int_element("LH Fuel Pump: On", 1.5f, DataId::cockpit_engine_fuel_pump_on, 1, 0);
    OneWayAutomaticAction& right_pump =
        set_int_element("RH Fuel Pump: On", 1.5f, DataId::cockpit_engine_fuel_pump_on, 1, 1);
    TurbineStarterAutomaticAction& starter = start_turbine();
    OneWayAutomaticAction& generator_1 =
        set_int_element("Generator 1: On", 1.5f, DataId::cockpit_electrical_generator_on, 1, 0);
    OneWayAutomaticAction& generator_2 =
        set_int_element("Generator 2: On", 1.5f, DataId::cockpit_electrical_generator_on, 1, 1);
    link({&battery_1, &battery_2, &beacon, &left_pump, &right_pump, &starter});
    // The starter ends the linked list above, so this call is what joins the generator steps to
    // the chain.
    starter.set_afterstart_action(generator_1);
    link({&generator_1, &generator_2});
    set_last_action(generator_2);
}

} // namespace ZYR
