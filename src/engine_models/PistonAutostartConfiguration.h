#pragma once

#include <initializer_list>

#include "engine_models/ScriptedAutomationConfiguration.h"

namespace ZYR {

class AutomaticAction;
class Battery;
class BeforeMotoringAutomaticAction;
class Cylinders;
class DisableActivatedAutomaticAction;
class FuelPump;
class FuelSystem;
class IActivated;
class IRatioProvider;
class ISimAdapter;
class MixtureAutomaticAction;
class MixtureHandle;
class OneWayAutomaticAction;
class PistonStarterAutomaticAction;
class PrimingBehavior;
class Starter;
class StartingBehavior;
class ThrottleAutomaticAction;
class ThrottleSystem;
class VaporLockBehavior;

// What the piston-engine start scripts share: the engine's parts, the cockpit
// preparation, the lever holds and the crank, check and alternator at the end.
class PistonAutostartConfiguration : public ScriptedAutomationConfiguration
{
public:
    PistonAutostartConfiguration(ISimAdapter& adapter, const Cylinders& cylinders, ThrottleSystem& throttle,
                                 MixtureHandle& mixture);
    ~PistonAutostartConfiguration() override;

    void set_starter(Starter& starter);
    void set_starting_behavior(const StartingBehavior& behavior);
    void set_priming_behavior(const PrimingBehavior& behavior);
    void set_battery(const Battery& battery);
    void set_fuel_system(const FuelSystem& fuel_system);
    void set_fuel_pump(FuelPump& pump);
    void set_vaporlock_behavior(const VaporLockBehavior& behavior);
    void set_throttle_start_setting(float ratio);

protected:
    struct Preparation {
        bool all_tanks = false;
        bool cowl_flaps = false;
        bool skip_battery_if_on = true;
        bool propeller = false;
    };
    // A mixture hold: a fixed lever ratio, or one read from a provider while held.
    struct MixtureRatio {
        MixtureRatio(float fixed)
            : ratio(fixed)
        {
        }
        MixtureRatio(const IRatioProvider& provider)
            : source(&provider)
        {
        }
        float ratio = 0.0f;
        const IRatioProvider* source = nullptr;
    };
    // What follows the crank: the short hold at start throttle and this mixture, and the
    // optional steps just before and just after the engine check.
    struct RunUp {
        const char* mixture_text = nullptr;
        MixtureRatio mixture = 1.0f;
        float mixture_delay = 1.5f;
        OneWayAutomaticAction* before_check = nullptr;
        OneWayAutomaticAction* after_check = nullptr;
    };
    // Logs and answers false when a part the graph needs was not given.
    bool has_parts(bool needs_pump) const;
    // The first steps up to the beacon (or the propeller); the first is the chain's start.
    OneWayAutomaticAction& prepare(const Preparation& preparation);
    BeforeMotoringAutomaticAction& decision(bool with_vapor_lock);
    MixtureAutomaticAction& hold_mixture(const char* message, float delay, MixtureRatio ratio);
    ThrottleAutomaticAction& hold_throttle(const char* message, float delay, float ratio);
    DisableActivatedAutomaticAction& release(IActivated& request);
    PistonStarterAutomaticAction& crank();
    // From the crank: the holds made before are released, a short hold at start throttle
    // and the run-up mixture, then the check and the alternator.
    void run_up(PistonStarterAutomaticAction& crank, std::initializer_list<IActivated*> holds, const RunUp& tail);
    // The unflood branch (mixture closed, full throttle) and the start branch (the start
    // mixture, throttle at the start setting) into the crank, then the run-up.
    void start_branches(BeforeMotoringAutomaticAction& decide, OneWayAutomaticAction& crank_entry,
                        PistonStarterAutomaticAction& crank, const char* start_mixture_text, MixtureRatio start_mixture,
                        const RunUp& tail);
    // The same with a full-rich run-up, silent but for its delay.
    void start_branches(BeforeMotoringAutomaticAction& decide, OneWayAutomaticAction& crank_entry,
                        PistonStarterAutomaticAction& crank, const char* start_mixture_text, float start_mixture,
                        float run_up_mixture_delay, OneWayAutomaticAction* before_check);
    // The clear-vapour-lock branch, back to the decision.
    OneWayAutomaticAction& clear_vapor_branch(AutomaticAction& back);

    ISimAdapter& mSim;
    const Cylinders& mCylinders;
    ThrottleSystem& mThrottleSystem;
    MixtureHandle& mMixtureHandle;
    Starter* mStarter = nullptr;
    const StartingBehavior* mStartingBehavior = nullptr;
    const PrimingBehavior* mPrimingBehavior = nullptr;
    const Battery* mBattery = nullptr;
    const FuelSystem* mFuelSystem = nullptr;
    FuelPump* mFuelPump = nullptr;
    const VaporLockBehavior* mVaporLock = nullptr;
    float mThrottleStartSetting = 0.1f;
};

} // namespace ZYR
