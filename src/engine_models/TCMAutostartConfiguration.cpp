/*
 * Builds the graph of start steps once, before the script is run. Control goes from the
 * preparation to a decision step that picks a branch: clear vapour, prime or crank. The priming
 * branch leads back to the decision, so the choice is made afresh with the new amount of fuel.
 */
#include "engine_models/TCMAutostartConfiguration.h"

#include "engine_models/BeforeMotoringAutomaticAction.h"
#include "engine_models/DisableActivatedAutomaticAction.h"
#include "engine_models/MixtureAutomaticAction.h"
#include "engine_models/PistonStarterAutomaticAction.h"
#include "engine_models/PrimingAutomaticAction.h"
#include "engine_models/ThrottleAutomaticAction.h"

namespace ZYR {

TCMAutostartConfiguration::TCMAutostartConfiguration(ISimAdapter& adapter, const Cylinders& cylinders,
                                                     ThrottleSystem& throttle, MixtureHandle& mixture)
    : PistonAutostartConfiguration(adapter, cylinders, throttle, mixture)
{
}

TCMAutostartConfiguration::~TCMAutostartConfiguration() = default;

void TCMAutostartConfiguration::setup_automation()
{
    // The pump and the two behaviours are dereferenced below, so without the parts no step is
    // made.
    if (!has_parts(true))
        return;
    Preparation preparation;
    preparation.cowl_flaps = true;
    preparation.propeller = true;
    OneWayAutomaticAction& prepared = prepare(preparation);
    BeforeMotoringAutomaticAction& decide = decision(true);
    prepared.set_next(decide);

    decide.set_clearvapor_action(clear_vapor_branch(decide));

    auto& rich = hold_mixture("Mixture: full rich", 1.5f, 1.0f);
    auto& full = hold_throttle("Throttle: full", 1.5f, 1.0f);
    auto& pump = make_shown<PrimingAutomaticAction>("Electric Fuel Pump: on", 1.5f, *mFuelPump, *mPrimingBehavior,
                                                    *mStartingBehavior);
    // Made ahead of the chain because its reference is needed again for the way back to the
    // decision.
    auto& primed = release(rich);
    link({&rich, &full, &pump, &release(full), &primed});
    primed.set_next(decide);
    decide.set_priming_action(rich);

    auto& crank_step = crank();
    // One crank step serves both places that ask for one.
    start_branches(decide, crank_step, crank_step, "Mixture: rich", 1.0f, 1.5f, nullptr);
}

} // namespace ZYR
