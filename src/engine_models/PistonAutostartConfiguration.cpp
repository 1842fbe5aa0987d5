/*
 * Supplies the building blocks from which a piston start script is wired as a graph of steps. A
 * script checks its parts, prepares the cockpit, then branches at a decision step into unflooding,
 * normal start or vapour-lock clearing. The first two meet at the crank, and the last returns to
 * the decision. Lever holds are steps registered with the mixture handle or throttle system, and
 * they stay in force until a matching release step is reached. Nothing runs while the graph is
 * built; these methods only create and link steps.
 */
#include "engine_models/PistonAutostartConfiguration.h"

#include "core/Log.h"
#include "engine/Cylinders.h"
#include "engine/MixtureHandle.h"
#include "engine/ThrottleSystem.h"
#include "engine_models/BeforeMotoringAutomaticAction.h"
#include "engine_models/ClearVaporLockAutomaticAction.h"
#include "engine_models/CommandAutomaticAction.h"
#include "engine_models/DisableActivatedAutomaticAction.h"
#include "engine_models/EngineConditionalAutomaticAction.h"
#include "engine_models/FloatvDrefAutomaticAction.h"
#include "engine_models/FuelSelectorAutomaticAction.h"
#include "engine_models/IntDrefAutomaticAction.h"
#include "engine_models/IntvDrefAutomaticAction.h"
#include "engine_models/MixtureAutomaticAction.h"
#include "engine_models/ParkingBrakeAutomaticAction.h"
#include "engine_models/PistonStarterAutomaticAction.h"
#include "engine_models/ThrottleAutomaticAction.h"

namespace ZYR {

namespace {
constexpr float STEP_DELAY_S = 1.5f;
constexpr float HIGH_RPM_RADS = 282.74f; // 2700 rpm
} // namespace

PistonAutostartConfiguration::PistonAutostartConfiguration(ISimAdapter& adapter, const Cylinders& cylinders,
                                                           ThrottleSystem& throttle, MixtureHandle& mixture)
    : mSim(adapter)
    , mCylinders(cylinders)
    , mThrottleSystem(throttle)
    , mMixtureHandle(mixture)
{
}

PistonAutostartConfiguration::~PistonAutostartConfiguration() = default;

// Like the setters below, this keeps only the address, so the part must outlive this object and be
// given before the script is built.
void PistonAutostartConfiguration::set_starter(Starter& starter)
{
    mStarter = &starter;
}

void PistonAutostartConfiguration::set_starting_behavior(const StartingBehavior& behavior)
{
    mStartingBehavior = &behavior;
}

void PistonAutostartConfiguration::set_priming_behavior(const PrimingBehavior& behavior)
{
    mPrimingBehavior = &behavior;
}

void PistonAutostartConfiguration::set_battery(const Battery& battery)
{
    mBattery = &battery;
}

void PistonAutostartConfiguration::set_fuel_system(const FuelSystem& fuel_system)
{
    mFuelSystem = &fuel_system;
}

void PistonAutostartConfiguration::set_fuel_pump(FuelPump& pump)
{
    mFuelPump = &pump;
}

void PistonAutostartConfiguration::set_vaporlock_behavior(const VaporLockBehavior& behavior)
{
    mVaporLock = &behavior;
}

void PistonAutostartConfiguration::set_throttle_start_setting(float ratio)
{
    mThrottleStartSetting = ratio;
}

// Call this before building the graph, because decision, crank and clear_vapor_branch dereference
// these pointers unchecked. The battery and vapour-lock behaviour are not tested; the pump is
// tested only on request.
bool PistonAutostartConfiguration::has_parts(bool needs_pump) const
{
    if (mStarter == nullptr || mStartingBehavior == nullptr || mPrimingBehavior == nullptr || mFuelSystem == nullptr ||
        (needs_pump && mFuelPump == nullptr)) {
        Log::log("Cannot autostart: nullptrs\n");
        return false;
    }
    return true;
}

// Chains the steps through a moving tail, so optional ones slot in without special links. With
// default options the order is brakes, selector, avionics, battery, beacon, and the beacon is
// returned for the caller to link onward. Cowl flaps would come between selector and avionics, the
// propeller after the beacon.
OneWayAutomaticAction& PistonAutostartConfiguration::prepare(const Preparation& preparation)
{
    const int engine = static_cast<int>(mCylinders.get_engine_number());
    auto& brakes = make_shown<ParkingBrakeAutomaticAction>("Parking brakes: On", STEP_DELAY_S, mSim);
    set_first_action(brakes);
    auto& selector =
        make_shown<FuelSelectorAutomaticAction>("Fuel Selector: Set", STEP_DELAY_S, mSim, preparation.all_tanks);
    link({&brakes, &selector});
    OneWayAutomaticAction* last = &selector;
    if (preparation.cowl_flaps) {
        auto& cowl = make_shown<CommandAutomaticAction>("Cowl flaps: Open", STEP_DELAY_S, mSim,
                                                        CommandId::engine_cowl_open_full, STEP_DELAY_S);
        link({last, &cowl});
        last = &cowl;
    }
    auto& avionics = make_shown<CommandAutomaticAction>("Avionics: off", STEP_DELAY_S, mSim,
                                                        CommandId::systems_avionics_off, STEP_DELAY_S);
    auto& battery = make_shown<IntDrefAutomaticAction>("Battery: On", STEP_DELAY_S, mSim,
                                                       DataId::cockpit_electrical_battery_on, 1, STEP_DELAY_S);
    // With the default option, a battery that is already on does not have to be switched again.
    battery.set_skip_if_active(preparation.skip_battery_if_on);
    auto& beacon = make_shown<IntDrefAutomaticAction>("Beacon: On", STEP_DELAY_S, mSim,
                                                      DataId::cockpit2_switches_beacon_on, 1, STEP_DELAY_S);
    link({last, &avionics, &battery, &beacon});
    last = &beacon;
    if (preparation.propeller) {
        // The lever of the engine being started: on a twin the right one too.
        auto& propeller = make_shown<FloatvDrefAutomaticAction>(
            "Propeller: High RPM", STEP_DELAY_S, mSim, DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec,
            HIGH_RPM_RADS, engine, STEP_DELAY_S);
        link({last, &propeller});
        last = &propeller;
    }
    return *last;
}

// Asking for vapour-lock handling without having set a behaviour quietly gives the plain decision.
BeforeMotoringAutomaticAction& PistonAutostartConfiguration::decision(bool with_vapor_lock)
{
    if (with_vapor_lock && mVaporLock != nullptr)
        return make<BeforeMotoringAutomaticAction>(*mFuelSystem, *mPrimingBehavior, *mStartingBehavior, *mVaporLock);
    return make<BeforeMotoringAutomaticAction>(*mFuelSystem, *mPrimingBehavior, *mStartingBehavior);
}

// A provider, when present, takes precedence over the fixed ratio.
MixtureAutomaticAction& PistonAutostartConfiguration::hold_mixture(const char* message, float delay, MixtureRatio ratio)
{
    auto& step = ratio.source != nullptr
        ? make_shown<MixtureAutomaticAction>(message, delay, mMixtureHandle, *ratio.source)
        : make_shown<MixtureAutomaticAction>(message, delay, mMixtureHandle, ratio.ratio);
    // Registered as both minimum and maximum, the step pins the lever: a ratio of 0.0 keeps the
    // mixture closed whatever the handle says.
    mMixtureHandle.add_min_handle_ratio_request(step);
    mMixtureHandle.add_max_handle_ratio_request(step);
    return step;
}

// Registers only a minimum, so unlike the mixture hold this puts a floor under the throttle and no
// ceiling.
ThrottleAutomaticAction& PistonAutostartConfiguration::hold_throttle(const char* message, float delay, float ratio)
{
    auto& step = make_shown<ThrottleAutomaticAction>(message, delay, mSim, mCylinders.get_engine_number(), ratio);
    mThrottleSystem.add_throttle_min_ratio_request(step);
    return step;
}

// Makes the step that ends a hold. A hold without one in its chain would stay in force after the
// script has moved on.
DisableActivatedAutomaticAction& PistonAutostartConfiguration::release(IActivated& request)
{
    return make<DisableActivatedAutomaticAction>(request);
}

// Dereferences mStarter, so has_parts must have succeeded first.
PistonStarterAutomaticAction& PistonAutostartConfiguration::crank()
{
    return make_shown<PistonStarterAutomaticAction>("Starter: engage", STEP_DELAY_S, mSim, *mStarter, mCylinders);
}

// Returns the branch's entry for the caller to attach to the decision. The mixture is released
// before going back, so the next branch can set its own ratio without this hold still pinning the
// lever.
OneWayAutomaticAction& PistonAutostartConfiguration::clear_vapor_branch(AutomaticAction& back)
{
    auto& closed = hold_mixture("Mixture: closed", STEP_DELAY_S, 0.0f);
    auto& clearing = make<ClearVaporLockAutomaticAction>(mSim, *mFuelSystem);
    auto& released = release(closed);
    link({&closed, &clearing, &released});
    released.set_next(back);
    return closed;
}

// Leaves the run-up mixture at the RunUp default of 1.0 and its text null, then forwards to the
// general form.
void PistonAutostartConfiguration::start_branches(BeforeMotoringAutomaticAction& decide,
                                                  OneWayAutomaticAction& crank_entry,
                                                  PistonStarterAutomaticAction& crank, const char* start_mixture_text,
                                                  float start_mixture, float run_up_mixture_delay,
                                                  OneWayAutomaticAction* before_check)
{
    RunUp tail;
    tail.mixture_delay = run_up_mixture_delay;
    tail.before_check = before_check;
    start_branches(decide, crank_entry, crank, start_mixture_text, start_mixture, tail);
}

// Both branches lead to crank_entry, which may be the crank itself or an earlier step. This method
// does not link crank_entry to crank, so a caller passing a separate entry must do that.
void PistonAutostartConfiguration::start_branches(BeforeMotoringAutomaticAction& decide,
                                                  OneWayAutomaticAction& crank_entry,
                                                  PistonStarterAutomaticAction& crank, const char* start_mixture_text,
                                                  MixtureRatio start_mixture, const RunUp& tail)
{
    auto& unflood_mixture = hold_mixture("Mixture: closed", STEP_DELAY_S, 0.0f);
    auto& unflood_throttle = hold_throttle("Throttle: full", STEP_DELAY_S, 1.0f);
    link({&unflood_mixture, &unflood_throttle, &crank_entry});
    decide.set_unflood_action(unflood_mixture);

    auto& start_mixture_hold = hold_mixture(start_mixture_text, STEP_DELAY_S, start_mixture);
    auto& start_throttle = hold_throttle("Throttle: open 1 inch", STEP_DELAY_S, mThrottleStartSetting);
    link({&start_mixture_hold, &start_throttle, &crank_entry});
    decide.set_start_action(start_mixture_hold);

    // The steps after the crank are shared by both branches, so all four holds are released,
    // including the two belonging to the branch not taken.
    run_up(crank, {&unflood_mixture, &unflood_throttle, &start_throttle, &start_mixture_hold}, tail);
}

// Builds the tail from the crank to the alternator. With two holds the order is crank, two
// releases, throttle hold, mixture hold, their releases, then the check. An empty list links the
// crank straight to the throttle hold; null entries are not allowed.
void PistonAutostartConfiguration::run_up(PistonStarterAutomaticAction& crank, std::initializer_list<IActivated*> holds,
                                          const RunUp& tail)
{
    OneWayAutomaticAction* last = &crank;
    for (IActivated* hold : holds) {
        auto& released = release(*hold);
        link({last, &released});
        last = &released;
    }
    // New holds take over once the old ones are released, so an unflood start drops from full
    // throttle to the start setting, 0.1 by default.
    auto& throttle = hold_throttle(nullptr, 0.1f, mThrottleStartSetting);
    auto& mixture = hold_mixture(tail.mixture_text, tail.mixture_delay, tail.mixture);
    auto& throttle_released = release(throttle);
    auto& mixture_released = release(mixture);
    link({last, &throttle, &mixture, &throttle_released, &mixture_released});
    last = &mixture_released;
    // Supply a single step, not the head of a chain, because its successor is linked here; the
    // same goes for after_check.
    if (tail.before_check != nullptr) {
        link({last, tail.before_check});
        last = tail.before_check;
    }
    auto& check = make<EngineConditionalAutomaticAction>(mCylinders);
    auto& failed = make_shown<OneWayAutomaticAction>(
        "The startup attempt failed. Check the status of your engine using the tech report.", 20.0f);
    // Failure leaves the main chain: the message step gets no successor here, so the alternator is
    // reached only through a successful check.
    check.set_failure_action(failed);
    auto& alternator = make_shown<IntvDrefAutomaticAction>(
        "Alternator: on", STEP_DELAY_S, mSim, DataId::cockpit_electrical_generator_on, 1,
        static_cast<int>(mCylinders.get_engine_number()), STEP_DELAY_S);
    link({last, &check});
    last = &check;
    if (tail.after_check != nullptr) {
        link({last, tail.after_check});
        last = tail.after_check;
    }
    link({last, &alternator});
    // Marks the end of the successful path; a script adding steps after the alternator would have
    // to move this mark.
    set_last_action(alternator);
}

} // namespace ZYR
