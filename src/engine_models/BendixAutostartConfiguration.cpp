/*
 * Builds the step graph of the injected start: preparation, then a decision step that branches to
 * vapour clearing, priming or cranking. The priming branch leads back to the decision, so the
 * engine's state is judged afresh after each round. The setters only store flags that
 * setup_automation() reads, so they must be called before it.
 */
#include "engine_models/BendixAutostartConfiguration.h"

#include "engine_models/BeforeMotoringAutomaticAction.h"
#include "engine_models/DisableActivatedAutomaticAction.h"
#include "engine_models/IntDrefAutomaticAction.h"
#include "engine_models/MixtureAutomaticAction.h"
#include "engine_models/PistonStarterAutomaticAction.h"
#include "engine_models/PrimingAutomaticAction.h"
#include "engine_models/ThrottleAutomaticAction.h"

namespace ZYR {

BendixAutostartConfiguration::BendixAutostartConfiguration(ISimAdapter& adapter, const Cylinders& cylinders,
                                                           ThrottleSystem& throttle, MixtureHandle& mixture,
                                                           bool all_tanks)
    : PistonAutostartConfiguration(adapter, cylinders, throttle, mixture)
    , mAllTanks(all_tanks)
{
}

BendixAutostartConfiguration::~BendixAutostartConfiguration() = default;

void BendixAutostartConfiguration::set_has_cowl_flaps(bool has)
{
    mCowlFlaps = has;
}

void BendixAutostartConfiguration::set_has_propeller_governor(bool has)
{
    mPropellerGovernor = has;
}

void BendixAutostartConfiguration::set_mags(bool mags)
{
    mMags = mags;
}

void BendixAutostartConfiguration::setup_automation()
{
    if (!has_parts(true))
        return;
    Preparation preparation;
    preparation.all_tanks = mAllTanks;
    preparation.cowl_flaps = mCowlFlaps;
    // Set here explicitly, like all_tanks; the carburettor start leaves both at their defaults.
    preparation.skip_battery_if_on = false;
    preparation.propeller = mPropellerGovernor;
    OneWayAutomaticAction& prepared = prepare(preparation);
    BeforeMotoringAutomaticAction& decide = decision(true);
    prepared.set_next(decide);

    decide.set_clearvapor_action(clear_vapor_branch(decide));

    auto& rich = hold_mixture("Mixture: full rich", 1.5f, 1.0f);
    auto& inch = hold_throttle("Throttle: open 1 inch", 1.5f, 0.1f);
    auto& pump = make_shown<PrimingAutomaticAction>("Electric Fuel Pump: on", 1.5f, *mFuelPump, *mPrimingBehavior,
                                                    *mStartingBehavior);
    auto& closed_after = hold_mixture("Mixture: closed", 0.5f, 0.0f);
    auto& primed = release(closed_after);
    // Throttle and rich mixture are held until the pump step is done, then released, the later
    // request first; the closed mixture gets its own hold and release before the decision.
    link({&rich, &inch, &pump, &release(inch), &release(rich), &closed_after, &primed});
    // Closes the loop; the decision step breaks it when a round has added no fuel.
    primed.set_next(decide);
    decide.set_priming_action(rich);

    auto& crank_step = crank();
    // The step that the decision enters and the crank step are passed on separately below, because
    // magneto steps may come between them.
    OneWayAutomaticAction* before_crank = &crank_step;
    if (mMags) {
        auto& left =
            make_shown<IntDrefAutomaticAction>("Magnetos: on", 0.75f, mSim, DataId::asdg_pa18_left_mag, 1, 0.75f);
        auto& right =
            make_shown<IntDrefAutomaticAction>("Magnetos: on", 0.75f, mSim, DataId::asdg_pa18_right_mag, 1, 0.75f);
        link({&left, &right, &crank_step});
        before_crank = &left;
    }

    // The nullptr fills the place where the carburettor start passes its pump-off step.
    start_branches(decide, *before_crank, crank_step, "Mixture: closed", 0.0f, 0.2f, nullptr);
}

} // namespace ZYR
