/*
 * Builds the step graph of the carburettor start: preparation, fuel pump on, then a decision step
 * that leads to the cranking branches. The setters only store options that setup_automation()
 * reads, so they must be called before it.
 */
#include "engine_models/CarburettorAutostartConfiguration.h"

#include "engine/Cylinders.h"
#include "engine_models/BeforeMotoringAutomaticAction.h"
#include "engine_models/CommandAutomaticAction.h"
#include "engine_models/MixtureAutomaticAction.h"
#include "engine_models/PistonStarterAutomaticAction.h"
#include "engine_models/ThrottleAutomaticAction.h"

namespace ZYR {

CarburettorAutostartConfiguration::CarburettorAutostartConfiguration(ISimAdapter& adapter, const Cylinders& cylinders,
                                                                     ThrottleSystem& throttle, MixtureHandle& mixture)
    : PistonAutostartConfiguration(adapter, cylinders, throttle, mixture)
{
}

CarburettorAutostartConfiguration::~CarburettorAutostartConfiguration() = default;

void CarburettorAutostartConfiguration::set_has_cowl_flaps(bool has)
{
    mCowlFlaps = has;
}

void CarburettorAutostartConfiguration::set_has_prop_handle(bool has)
{
    mPropHandle = has;
}

void CarburettorAutostartConfiguration::set_start_magneto(int position)
{
    mStartMagneto = position;
}

void CarburettorAutostartConfiguration::setup_automation()
{
    if (!has_parts(false))
        return;
    // Engines count from 0: number 0 works fuel pump 1, any other number fuel pump 2.
    const bool first_engine = mCylinders.get_engine_number() == 0;
    Preparation preparation;
    preparation.cowl_flaps = mCowlFlaps;
    preparation.propeller = mPropHandle;
    OneWayAutomaticAction& prepared = prepare(preparation);
    auto& pump_on = make_shown<CommandAutomaticAction>(
        "Fuel Pump: on", 1.5f, mSim, first_engine ? CommandId::fuel_fuel_pump_1_on : CommandId::fuel_fuel_pump_2_on,
        1.5f);
    BeforeMotoringAutomaticAction& decide = decision(false);
    // The pump step stands before the decision, so a branch that returns to decide does not
    // command the pump on again.
    link({&prepared, &pump_on});
    pump_on.set_next(decide);

    auto& crank_step = crank();
    // 0 is passed on as a position like any other; a negative value, such as the default -1,
    // leaves the crank step's own setting.
    if (mStartMagneto >= 0)
        crank_step.set_start_magneto(mStartMagneto);

    auto& pump_off = make_shown<CommandAutomaticAction>(
        "Fuel Pump: off", 1.5f, mSim, first_engine ? CommandId::fuel_fuel_pump_1_off : CommandId::fuel_fuel_pump_2_off,
        1.5f);
    // No magneto steps come before the crank here, so the same step is both entry and crank.
    start_branches(decide, crank_step, crank_step, "Mixture: rich", 1.0f, 1.5f, &pump_off);
}

} // namespace ZYR
