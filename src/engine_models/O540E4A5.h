/*
 * Assembles one engine model from a large set of separately owned parts and presents them to the
 * simulator through the EngineConfiguration interface. The private helpers split the set-up:
 * create_parts takes the fuel and position inputs, the tune_ methods have only the members to work
 * on, and create_script takes the battery. Once built, the parts are shared state, since the
 * life-cycle, frame and messenger calls all reach them through the same pointers. One flag,
 * mInjected, tells the two variants apart, so a pointer may be null in one of them and code that
 * walks the parts has to allow for that.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/EngineConfiguration.h"

namespace ZYR {

// Forward declarations are enough here because the parts are held by pointer, which keeps their
// headers out of whatever includes this one. Holding a part by value, or calling one from an
// inline method in this class, would need its full header.
class AspiratedMapProvider;
class BackfireSounds;
class BasicFuelFlowValueProvider;
class Battery;
class CHTAlgorithm;
class Carburettor;
class CarburettorIceMapProvider;
class CarburettorIcePowerRatioProvider;
class ChtBasedOilTemp;
class ChtPreHeaterEffect;
class Combustion;
class CombustionStartBehavior;
class Cylinders;
class CylindersStatusQuantityReducer;
class DatarefValueProvider;
class EGTPowerRatioProvider;
class Egt;
class EngineCoolingSounds;
class EngineCrankValueFuelBoost;
class EngineHighCHTTip;
class EngineHighChtDamage;
class EngineLowChtDamage;
class EngineLowOilPressFailure;
class EngineLowOilQualityDamage;
class EngineMonitor;
class EngineOversquareDamage;
class EngineOversquareTip;
class EngineRpmLowCHTTip;
class EngineStartLowCHTTip;
class FuelFilter;
class FuelFlow;
class FuelFlowSpread;
class FuelFlowSpreadsContainer;
class FuelPump;
class FuelSystem;
class IRatioProvider;
class LambdaValueProvider;
class LopPowerRatioProvider;
class LowStatusFailure;
class MagnetosPowerRatioProvider;
class ManifoldPressure;
class MixtureHandle;
class MixtureStopBehavior;
class MultipleExhausts;
class NacellesCover;
class NegativeGFuelCutoffBehavior;
class OatPowerRatioProvider;
class OilPreHeaterEffect;
class OilSystem;
class OilSystemHighPressFailure;
class ParametricAltitudePowerProvider;
class PistonAutostartConfiguration;
class PowerManager;
class PrimingBehavior;
class PropGovernor;
class Propeller;
class PropellerAnimation;
class PumpValueFuelBoost;
class RamAirMapProvider;
class RedboxDamage;
class RetardedFuelFlow;
class SfcManager;
class SparkPlugs;
class Starter;
class StarterLinearSpeedUpdater;
class StartingBehavior;
class StartupSounds;
class StoichiometricMonitor;
class TachTimeRatioProvider;
class Throttle;
class ThrottleCrankValueFuelBoost;
class ThrottleMapProvider;
class ThrottleSystem;
class TimeDamage;
class TimeQualityReducer;
class TimeQuantityReducer;
class VDownPropellerStopAngleProvider;
class ValueToRatioProvider;
class VibrationModel;

namespace Lycoming {

// The six-cylinder 260 hp Lycoming 540-E4A5, fuel-injected (IO-540-E4A5) or carburetted
// (O-540-E4A5), with a constant-speed propeller.
class O540E4A5 : public EngineConfiguration
{
public:
    // The battery, the selector and the two ratio providers arrive by reference and are not owned
    // by the engine. The last four arguments are three floats and a bool, which convert to one
    // another silently, so a call with them in the wrong order still compiles.
    O540E4A5(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery,
             const IRatioProvider& starter_power, const IRatioProvider& pump_power, float x, float y, float z,
             bool injected);
    // Has to be defined in a source file that includes the part headers. unique_ptr needs the
    // complete type to delete its object, so a defaulted destructor in this header would fail to
    // compile against the forward declarations.
    ~O540E4A5() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;
    // Const by the signature of the base class, yet it creates two parts. That is why the pointers
    // it fills are mutable.
    void set_preheater(const EnginePreHeater& preheater) const override;
    // Being const, this cannot replace a part, as no mutable pointer exists for the kit. It can
    // still change a part's state, because a const unique_ptr gives non-const access to what it
    // points to.
    void set_winterization_kit(const WinterizationKit& kit) const override;
    void register_messenger(IMessageQueue& queue) override;
    void autostart() override;
    // The parts each frame steps, in the order it steps them.
    std::vector<IUpdate*> get_frame_order() const;

    // The public interface has no setter for this, so callers can treat the variant as chosen at
    // construction.
    bool is_injected() const;

    // The fuel pressure the lines settle to, in psi: the injected pump feeds the servo far
    // above the carburettor's float bowl.
    static float target_fuel_pressure_psi(bool injected, bool engine_running, float rpm, bool pump_running);

private:
    // Single place for the frame sequence, with the action on each part supplied by the caller.
    // Step is taken by non-const reference, so a lambda must be stored in a named variable first;
    // a temporary will not bind. The template body has to be visible wherever it is called.
    template <class Step>
    void for_each_frame_part(Step& step) const;
    // The variant is not among the arguments, so a choice between injected and carburetted parts
    // has to come from mInjected, which must be set before this runs. The part pointers start out
    // null, so this also has to come before the tuning steps that use them.
    void create_parts(const FuelSelector& selector, const IRatioProvider& pump_power, float x, float y, float z);
    void tune_oil();
    // The starter ratio is passed in here and not to create_parts, so the starter must already
    // exist when this is called.
    void tune_starter(const IRatioProvider& starter_power);
    void tune_cylinders();
    void tune_start();
    void tune_fuel_flow();
    void tune_power();
    void create_script(const Battery& battery);

    // Neither this nor mEngine has a default initialiser, so the constructor must set both before
    // anything reads them.
    bool mInjected;
    unsigned mEngine;

    // From here on the declaration order matters: members are destroyed in reverse, so a part goes
    // away before those declared above it. The oil system is therefore the last part to be
    // destroyed. A part that uses another in its destructor must be declared below it.
    std::unique_ptr<OilSystem> mOilSystem;
    std::unique_ptr<Starter> mStarter;
    std::unique_ptr<Propeller> mPropeller;
    std::unique_ptr<PropellerAnimation> mPropellerAnimation;
    std::unique_ptr<PropGovernor> mPropGovernor;
    std::unique_ptr<Cylinders> mCylinders;
    std::unique_ptr<MixtureHandle> mMixtureHandle;
    // A DualPumpFuelPump when injected.
    std::unique_ptr<FuelPump> mFuelPump;
    std::unique_ptr<NegativeGFuelCutoffBehavior> mNegativeGCutoff;
    std::unique_ptr<FuelSystem> mFuelSystem;
    std::unique_ptr<FuelFilter> mFuelFilter;
    std::unique_ptr<SfcManager> mSfcManager;
    std::unique_ptr<ChtBasedOilTemp> mOilTemp;
    std::unique_ptr<ThrottleSystem> mThrottleSystem;
    std::unique_ptr<Throttle> mThrottle;
    std::unique_ptr<NacellesCover> mNacellesCover;
    std::unique_ptr<StartupSounds> mStartupSounds;
    std::unique_ptr<PowerManager> mPowerManager;
    std::unique_ptr<AspiratedMapProvider> mAspiratedMap;
    std::unique_ptr<RamAirMapProvider> mRamAirMap;
    std::unique_ptr<BasicFuelFlowValueProvider> mBaseFuelFlow;
    std::unique_ptr<FuelFlow> mFuelFlow;
    std::unique_ptr<Carburettor> mCarburettor;
    std::unique_ptr<CarburettorIceMapProvider> mCarburettorIceMap;
    std::unique_ptr<ThrottleMapProvider> mThrottleMap;
    std::unique_ptr<ManifoldPressure> mManifoldPressure;
    std::unique_ptr<CarburettorIcePowerRatioProvider> mCarburettorIcePower;
    std::unique_ptr<RetardedFuelFlow> mRetardedFuelFlow;
    std::unique_ptr<Combustion> mCombustion;
    std::unique_ptr<StoichiometricMonitor> mStoichiometricMonitor;
    std::unique_ptr<ParametricAltitudePowerProvider> mAltitudePower;
    std::unique_ptr<BackfireSounds> mBackfireSounds;
    std::unique_ptr<Egt> mEgt;
    std::unique_ptr<SparkPlugs> mSparkPlugs;
    std::unique_ptr<EngineMonitor> mEngineMonitor;
    std::unique_ptr<CHTAlgorithm> mChtAlgorithm;
    std::unique_ptr<MultipleExhausts> mExhausts;
    std::unique_ptr<TachTimeRatioProvider> mTachTime;
    std::unique_ptr<VibrationModel> mVibrationModel;

    std::unique_ptr<TimeQualityReducer> mOilQualityReducer;
    std::unique_ptr<TimeQuantityReducer> mOilQuantityReducer;
    std::unique_ptr<CylindersStatusQuantityReducer> mOilBurnReducer;
    std::unique_ptr<OilSystemHighPressFailure> mOilHighPressFailure;
    std::unique_ptr<StarterLinearSpeedUpdater> mStarterSpeed;
    std::unique_ptr<TimeDamage> mStarterTimeDamage;

    std::unique_ptr<EngineLowOilPressFailure> mLowOilPressFailure;
    std::unique_ptr<LowStatusFailure> mLowStatusFailure;
    std::unique_ptr<EngineOversquareDamage> mOversquareDamage;
    std::unique_ptr<EngineOversquareTip> mOversquareTip;
    std::unique_ptr<EngineLowChtDamage> mLowChtDamage;
    std::unique_ptr<EngineRpmLowCHTTip> mRpmLowChtTip;
    std::unique_ptr<EngineHighChtDamage> mHighChtDamage;
    std::unique_ptr<EngineHighCHTTip> mHighChtTip;
    std::unique_ptr<EngineLowOilQualityDamage> mLowOilQualityDamage;
    std::unique_ptr<RedboxDamage> mRedboxDamage;
    std::unique_ptr<LambdaValueProvider> mFuelPressureTarget;

    std::unique_ptr<PrimingBehavior> mPrimingBehavior;
    std::unique_ptr<PumpValueFuelBoost> mPumpBoost;
    std::unique_ptr<MixtureStopBehavior> mMixtureStop;
    std::unique_ptr<ThrottleCrankValueFuelBoost> mAcceleratorPump;
    std::unique_ptr<StartingBehavior> mStartingBehavior;
    std::unique_ptr<EngineCrankValueFuelBoost> mCrankBoost;
    std::unique_ptr<EngineStartLowCHTTip> mStartLowChtTip;
    std::unique_ptr<CombustionStartBehavior> mCombustionStart;
    std::unique_ptr<VDownPropellerStopAngleProvider> mStopAngle;
    std::unique_ptr<EngineCoolingSounds> mCoolingSounds;

    // These two value providers stand above the two ratio providers that follow, and so outlive
    // them at destruction.
    std::unique_ptr<DatarefValueProvider> mPropSpeed;
    std::unique_ptr<DatarefValueProvider> mBarometer;
    std::unique_ptr<ValueToRatioProvider> mPropSpeedBoost;
    std::unique_ptr<ValueToRatioProvider> mBarometerBoost;
    std::unique_ptr<OatPowerRatioProvider> mOatPower;
    std::unique_ptr<EGTPowerRatioProvider> mEgtPower;
    std::unique_ptr<FuelFlowSpreadsContainer> mInjectorKits;
    std::unique_ptr<FuelFlowSpread> mCarburettorSpread;
    std::unique_ptr<LopPowerRatioProvider> mLopPower;
    std::unique_ptr<MagnetosPowerRatioProvider> mMagnetosPower;

    // Declared after the parts above, so the script is destroyed while they still exist.
    std::unique_ptr<PistonAutostartConfiguration> mScript;

    // Made by set_preheater, which the aircraft calls once.
    mutable std::unique_ptr<ChtPreHeaterEffect> mChtPreHeater;
    // Null until set_preheater has run, as is mChtPreHeater, so code using either must check
    // first, as the OptionalParts helpers do.
    mutable std::unique_ptr<OilPreHeaterEffect> mOilPreHeater;
};

} // namespace Lycoming
} // namespace ZYR
