/*
 * Builds the automatic engine start as a graph of linked steps. The setters supply the parts this
 * engine needs beyond the common piston ones, and they must be called before setup_automation,
 * which otherwise logs a message and builds nothing. The chain prepares the engine, sets the
 * propeller lever and raises fuel pressure, then reaches a decision that can go through priming
 * and come back, or go on to the coil and the crank.
 */
#include "engine_models/WaspJuniorAutostartConfiguration.h"

#include "core/Log.h"
#include "engine/Cylinders.h"
#include "engine_models/BeforeMotoringAutomaticAction.h"
#include "engine_models/BoosterCoilAutomaticAction.h"
#include "engine_models/DisableActivatedAutomaticAction.h"
#include "engine_models/FloatvDrefAutomaticAction.h"
#include "engine_models/MixtureAutomaticAction.h"
#include "engine_models/PistonStarterAutomaticAction.h"
#include "engine_models/PrimingAutomaticAction.h"
#include "engine_models/WobblePumpAutomaticAction.h"

namespace ZYR {

namespace {
constexpr float STEP_DELAY_S = 1.5f;
// The dataref takes radians per second: 950 * 2 * pi / 60 = 99.48.
constexpr float LOW_RPM_RADS = 99.48f; // 950 rpm
constexpr float START_FUEL_PRESSURE_PSI = 3.5f;
constexpr float MAX_CRANKING_S = 25.0f;
// In revolutions per minute, unlike LOW_RPM_RADS; 200 rpm is about 20.9 rad/s.
constexpr float START_RPM = 200.0f;
constexpr int BOTH_MAGNETOS = 3;
} // namespace

WaspJuniorAutostartConfiguration::WaspJuniorAutostartConfiguration(ISimAdapter& adapter, const Cylinders& cylinders,
                                                                   ThrottleSystem& throttle, MixtureHandle& mixture)
    : PistonAutostartConfiguration(adapter, cylinders, throttle, mixture)
{
    set_throttle_start_setting(0.07f);
}

WaspJuniorAutostartConfiguration::~WaspJuniorAutostartConfiguration() = default;

// Like the other setters, keeps only the address, so the part must outlive this script.
void WaspJuniorAutostartConfiguration::set_fuel_pump(WobblePump& pump)
{
    mWobblePump = &pump;
}

void WaspJuniorAutostartConfiguration::set_hand_primer(HandPrimer& primer)
{
    mHandPrimer = &primer;
}

void WaspJuniorAutostartConfiguration::set_booster_coil(BoosterCoil& coil)
{
    mBoosterCoil = &coil;
}

void WaspJuniorAutostartConfiguration::set_mixture_rich_handleratio_provider(const IRatioProvider& provider)
{
    mRichMixture = &provider;
}

void WaspJuniorAutostartConfiguration::setup_automation()
{
    // These pointers are dereferenced further down without another test, so the check has to come
    // first.
    if (mBattery == nullptr || mWobblePump == nullptr || mHandPrimer == nullptr || mBoosterCoil == nullptr ||
        mRichMixture == nullptr) {
        Log::log("Cannot autostart: nullptrs\n");
        return;
    }
    // Leaving here is still harmless to the graph, as no step has been made or linked yet.
    if (!has_parts(false))
        return;
    Preparation preparation;
    OneWayAutomaticAction& prepared = prepare(preparation);
    // The lever of the engine being started, like the other scripts.
    auto& propeller = make_shown<FloatvDrefAutomaticAction>(
        "Propeller: Full Decrease RPM", STEP_DELAY_S, mSim,
        DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, LOW_RPM_RADS,
        static_cast<int>(mCylinders.get_engine_number()), STEP_DELAY_S);
    auto& pressure = make_shown<WobblePumpAutomaticAction>("Fuel Pressure: use wobble pump to max 5PSI", STEP_DELAY_S,
                                                           *mWobblePump, *mFuelSystem, START_FUEL_PRESSURE_PSI);
    // Made before the priming steps because two paths lead into it: the pressure step and the end
    // of priming.
    BeforeMotoringAutomaticAction& decide = decision(false);
    link({&prepared, &propeller, &pressure});
    pressure.set_next(decide);

    auto& rich = hold_mixture("Mixture: full rich or auto-rich", STEP_DELAY_S, *mRichMixture);
    auto& primer = make_shown<PrimingAutomaticAction>("Primer: pump as required", STEP_DELAY_S, *mHandPrimer,
                                                      *mPrimingBehavior, *mStartingBehavior);
    // Gives back the mixture lever that the rich step holds during priming.
    auto& rich_released = release(rich);
    link({&rich, &primer, &rich_released});
    // Closes the loop: decide, rich, primer, release, then decide again, so the engine's state is
    // judged afresh after priming.
    rich_released.set_next(decide);
    decide.set_priming_action(rich);

    // The coil goes on before every crank, after unflooding too.
    auto& coil_on = make_shown<BoosterCoilAutomaticAction>("Booster Coil: on", STEP_DELAY_S, *mBoosterCoil, true);
    auto& crank_step = crank();
    crank_step.set_max_starter_time(MAX_CRANKING_S);
    crank_step.set_start_rpm(START_RPM);
    crank_step.set_start_magneto(BOTH_MAGNETOS);
    link({&coil_on, &crank_step});

    RunUp tail;
    tail.mixture_text = "Mixture: ensure full rich or auto-rich";
    tail.mixture = *mRichMixture;
    tail.mixture_delay = 0.5f;
    // A second coil step, with false to switch off what coil_on switched on.
    tail.after_check = &make_shown<BoosterCoilAutomaticAction>("Booster Coil: off", STEP_DELAY_S, *mBoosterCoil, false);
    // Receives coil_on as well as crank_step, so that the branches can enter at the coil; entering
    // at the crank would skip it.
    start_branches(decide, coil_on, crank_step, "Mixture: rich or auto-rich", *mRichMixture, tail);
}

} // namespace ZYR
