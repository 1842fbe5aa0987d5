/*
 * Builds the switch and lever steps of a turboprop start as two linked chains joined by the
 * starter step. The first chain runs from the battery switches to the starter; the second brings
 * in the generators and switches the ignition off again. setup_automation creates the steps with
 * the base class helpers, then links them and marks the first and the last.
 */
#include "engine_models/KodiakAutostartConfiguration.h"

#include "engine_models/FuelSelectorAutomaticAction.h"
#include "engine_models/ParkingBrakeAutomaticAction.h"
#include "engine_models/TurbineStarterAutomaticAction.h"

namespace ZYR {

KodiakAutostartConfiguration::KodiakAutostartConfiguration(ISimAdapter& adapter, int engine)
    : TurbopropAutostartConfiguration(adapter, engine)
{
}

KodiakAutostartConfiguration::~KodiakAutostartConfiguration() = default;

void KodiakAutostartConfiguration::setup_automation()
{
    OneWayAutomaticAction& master_1 =
        set_int_element("Master Switch: On", 1.5f, DataId::cockpit_electrical_battery_array_on, 1, 0);
    set_first_action(master_1);
    OneWayAutomaticAction& master_2 =
        set_int_element("Master Switch: On", 0.1f, DataId::cockpit_electrical_battery_array_on, 1, 1);
    OneWayAutomaticAction& avionics =
        set_int("Avionics Master Switch: On", 1.5f, DataId::thranda_electrical_avionicsbus, 1);
    auto& brakes = make_shown<ParkingBrakeAutomaticAction>("Parking brake: Set", 1.5f, mSim);
    // The last argument selects all tanks, so this step sets the host selectors to 4 without
    // looking at the fuel in them. The outside model's own left and right switches follow as
    // separate steps.
    auto& fuel = make_shown<FuelSelectorAutomaticAction>("Fuel Shut Off: Off", 0.0f, mSim, true);
    OneWayAutomaticAction& right_tank =
        set_int("Fuel Selector R: On", 1.5f, DataId::thranda_cockpit_actuators_fuelswr_571, 1);
    OneWayAutomaticAction& left_tank =
        set_int("Fuel Selector L: On", 1.5f, DataId::thranda_cockpit_actuators_fuelswl_572, 1);
    OneWayAutomaticAction& emergency_lever =
        command("Emergency Power Lever: Off", 1.5f, CommandId::flight_controls_vector_sweep_forward);
    OneWayAutomaticAction& power_lever =
        set_float_element("Power Lever: Idle", 1.5f, DataId::flightmodel_engine_engn_thro, 0.0f, mEngine);
    OneWayAutomaticAction& propeller_lever =
        set_float_element("Propeller Control Lever: Feather", 1.5f,
                          DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 0.0f, 0);
    OneWayAutomaticAction& condition_lever = set_float_element(
        "Fuel Condition Lever: Cut Off", 1.5f, DataId::cockpit2_engine_actuators_mixture_ratio, 0.0f, mEngine);
    OneWayAutomaticAction& beacon = set_int("Beacon: On", 1.5f, DataId::cockpit2_switches_beacon_on, 1);
    OneWayAutomaticAction& aux_pump =
        set_int_element("Auxiliary Fuel Pump: On", 1.5f, DataId::cockpit_engine_fuel_pump_on, 1, 0);
    OneWayAutomaticAction& ignition_on = set_int("Ignition Switch: On", 1.5f, DataId::thranda_electrical_autoign, 1);
    TurbineStarterAutomaticAction& starter = start_turbine();
    // The sequence is set by this list. A new step has to be added here as well as created above,
    // and ignition must stay ahead of the starter.
    link({&master_1, &master_2, &avionics, &brakes, &fuel, &right_tank, &left_tank, &emergency_lever, &power_lever,
          &propeller_lever, &condition_lever, &beacon, &aux_pump, &ignition_on, &starter});

    OneWayAutomaticAction& generator =
        set_int_element("Generator: On", 1.5f, DataId::cockpit_electrical_generator_on, 1, 0);
    OneWayAutomaticAction& alternator =
        set_int_element("Alternator: On", 1.5f, DataId::cockpit_electrical_generator_on, 1, 1);
    OneWayAutomaticAction& ignition_off = set_int("Ignition Switch: Off", 1.5f, DataId::thranda_electrical_autoign, 0);
    // The starter ends the first chain and is not linked to the generator, but receives it as its
    // after-start action. This is the only connection between the two chains.
    starter.set_afterstart_action(generator);
    link({&generator, &alternator, &ignition_off});
    // The end marker belongs on the final step of the second chain, so a step added after ignition
    // off must take it over.
    set_last_action(ignition_off);
}

} // namespace ZYR
