/*
 * Declares one turbocharged engine as an owner of many small parts that refer to one another. The
 * constructor receives the outside sources, tune gives the parts their numbers, and from then on
 * update moves the engine on by one frame, in the order that get_frame_order reports. Through
 * get_map the engine also acts as a pressure source, so code that needs nothing but manifold
 * pressure can take it by that interface. The order of the members matters, both when they are
 * built and when they are destroyed.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/system/DatarefValueProvider.h"
#include "core/IManifoldPressureProvider.h"
#include "engine/AspiratedMapProvider.h"
#include "engine/EngineConfiguration.h"

namespace ZYR {

class BackfireSounds;
class BasicFuelFlowValueProvider;
class Battery;
class CHTAlgorithm;
class ChtBasedOilTemp;
class Combustion;
class CombustionStartBehavior;
class Cylinders;
class CylindersStatusQuantityReducer;
class DualSpeedFuelPump;
class EGTPowerRatioProvider;
class Egt;
class EngineCoolingSounds;
class EngineHighCHTTip;
class EngineHighChtDamage;
class EngineHighMapDamage;
class EngineLowChtDamage;
class EngineLowOilPressFailure;
class EngineLowOilQualityDamage;
class EngineMonitor;
class EnginePreHeaterEffects;
class EngineOversquareDamage;
class EngineOversquareTip;
class EngineRpmLowCHTTip;
class EngineRpmLowOilTempTip;
class EngineStartLowCHTTip;
class FixedWastegate;
class FuelFilter;
class FuelFlow;
class FuelFlowSpreadsContainer;
class FuelPump;
class FuelSystem;
class IRatioProvider;
class LambdaManifoldPressureProvider;
class LopPowerRatioProvider;
class LowStatusFailure;
class MagnetosPowerRatioProvider;
class ManifoldPressure;
class MixtureHandle;
class MultipleExhausts;
class MultipleSuperChargerController;
class NacellesCover;
class OatPowerRatioProvider;
class OilSystem;
class OilSystemHighPressFailure;
class ParametricAltitudePowerProvider;
class PowerManager;
class PressureReleaseMapProvider;
class PrimingBehavior;
class PropGovernor;
class Propeller;
class PropellerAnimation;
class PumpValueFuelBoost;
class RamAirMapProvider;
class RedboxDamage;
class SfcManager;
class SparkPlugs;
class Starter;
class StarterLinearSpeedUpdater;
class StartingBehavior;
class StartupSounds;
class StoichiometricMonitor;
class SuperCharger;
class SuperChargerController;
class TCMAutostartConfiguration;
class TachTimeRatioProvider;
class Throttle;
class ThrottleMapProvider;
class ThrottleSystem;
class TimeDamage;
class TimeQualityReducer;
class TimeQuantityReducer;
class TurboRpmProvider;
class ValueToRatioProvider;
class VaporLockBehavior;
class VDownPropellerStopAngleProvider;
class VibrationModel;

namespace TCM {

// The turbocharged, injected six-cylinder Continental of the Turbo Arrow (200 hp,
// 2575 rpm). Its wastegate is a hangar kit: fixed, with a relief valve at 41 inHg,
// or automatic, holding the pressure the throttle asks for. A separate electric primer
// fills the heads for the automatic start.
class TSIO360FB : public EngineConfiguration, public IManifoldPressureProvider
{
public:
    // The starter and the fuel pump take their power ratio from two arguments of the same type, so
    // swapping them compiles: the starter comes first. The class has no member for the selector,
    // the battery or these two, so a part that keeps such a reference relies on the caller to keep
    // the object alive.
    TSIO360FB(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery,
              const IRatioProvider& starter_power, const IRatioProvider& fuel_pump_power, bool host_engine_failures,
              float x, float y, float z);
    // Defined out of line because the parts are incomplete types here, and a unique_ptr needs the
    // full type to delete what it holds.
    ~TSIO360FB() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    // Has to cover the same parts as save_state; a part saved but not loaded would come back with
    // its starting values.
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;
    // Const, yet it creates mPreHeaterEffects, which is mutable for this reason. Code that holds
    // the engine as const can thus still attach a pre-heater.
    void set_preheater(const EnginePreHeater& preheater) const override;
    void set_winterization_kit(const WinterizationKit& kit) const override;
    void register_messenger(IMessageQueue& queue) override;
    void autostart() override;
    // The parts each frame steps, in the order it steps them.
    std::vector<IUpdate*> get_frame_order() const;
    // Part of IManifoldPressureProvider, not of EngineConfiguration, which is why the class has
    // two bases.
    float get_map() const override;

    // Lets the start pops act on the power; without it they run but change nothing.
    void use_combustion_start_behavior();

private:
    // Const so that get_frame_order, itself const, can use the same walk as update. One list
    // serving both keeps the reported order equal to the real one.
    template <class Step>
    void for_each_frame_part(Step& step) const;
    // The battery is a parameter because no member holds it; the other things tuning works on have
    // to be in the members before the call.
    void tune(const Battery& battery);

    // Built first: the parts below read them.
    AspiratedMapProvider mAmbientMap;
    // Held by value like mAmbientMap, which is why this header includes both full types. Members
    // are built in the order of declaration, whatever the constructor's list says, and destroyed
    // in reverse, so these two also outlive the parts below that read them.
    DatarefValueProvider mOutsideAirC;
    unsigned mEngine;

    // Each part from here on is allocated on its own, so its address stays put while the engine
    // lives and others can hold plain references to it. Resetting one of these pointers later
    // would leave such references hanging.
    std::unique_ptr<OilSystem> mOilSystem;
    std::unique_ptr<Starter> mStarter;
    std::unique_ptr<Propeller> mPropeller;
    std::unique_ptr<PropellerAnimation> mPropellerAnimation;
    std::unique_ptr<PropGovernor> mGovernor;
    std::unique_ptr<MixtureHandle> mMixtureHandle;
    std::unique_ptr<DualSpeedFuelPump> mFuelPump;
    // The primer has its own pump and, in mPrimerBoost, its own boost, so its fuel is kept apart
    // from that of mFuelPump.
    std::unique_ptr<FuelPump> mPrimerPump;
    std::unique_ptr<Cylinders> mCylinders;
    std::unique_ptr<FuelSystem> mFuelSystem;
    std::unique_ptr<PumpValueFuelBoost> mPumpBoost;
    std::unique_ptr<PumpValueFuelBoost> mPrimerBoost;
    std::unique_ptr<FuelFilter> mFuelFilter;
    std::unique_ptr<SfcManager> mSfcManager;
    std::unique_ptr<ChtBasedOilTemp> mOilTemp;
    std::unique_ptr<ThrottleSystem> mThrottleSystem;
    std::unique_ptr<Throttle> mThrottle;
    std::unique_ptr<NacellesCover> mNacellesCover;
    std::unique_ptr<PowerManager> mPowerManager;
    std::unique_ptr<StartupSounds> mStartupSounds;
    std::unique_ptr<SparkPlugs> mSparkPlugs;
    std::unique_ptr<EngineMonitor> mEngineMonitor;
    std::unique_ptr<BasicFuelFlowValueProvider> mBaseFuelFlow;
    std::unique_ptr<FuelFlow> mFuelFlow;
    std::unique_ptr<FuelFlowSpreadsContainer> mInjectorKits;
    std::unique_ptr<StoichiometricMonitor> mMixtureMonitor;
    std::unique_ptr<Combustion> mCombustion;
    std::unique_ptr<MultipleExhausts> mExhausts;
    std::unique_ptr<BackfireSounds> mBackfireSounds;
    std::unique_ptr<Egt> mEgt;
    std::unique_ptr<CHTAlgorithm> mChtAlgorithm;
    std::unique_ptr<RamAirMapProvider> mRamAirMap;
    std::unique_ptr<TurboRpmProvider> mTurboRpm;
    std::unique_ptr<SuperCharger> mCompressor;
    std::unique_ptr<FixedWastegate> mFixedWastegate;
    // Pressure control is a loop: the wastegate needs the manifold pressure, which in turn depends
    // on the compressor. TSIO520R closes such a loop with a provider of this type, whose lambda
    // looks the pressure up at the moment of the call.
    std::unique_ptr<LambdaManifoldPressureProvider> mDeferredMap;
    std::unique_ptr<SuperChargerController> mAutomaticWastegate;
    // Stands over the fixed and the automatic wastegate, which is why both have a member instead
    // of one replacing the other. Declared after them, it is destroyed before them.
    std::unique_ptr<MultipleSuperChargerController> mWastegateSelector;
    std::unique_ptr<ThrottleMapProvider> mThrottleMap;
    std::unique_ptr<PressureReleaseMapProvider> mPressureRelief;
    std::unique_ptr<ManifoldPressure> mManifoldPressure;
    std::unique_ptr<TachTimeRatioProvider> mTachTime;
    std::unique_ptr<ParametricAltitudePowerProvider> mPowerCurves;
    std::unique_ptr<VibrationModel> mVibrationModel;

    // Made while tuning.
    std::unique_ptr<EngineRpmLowOilTempTip> mLowOilTempTip;
    // The parts from here down hang on the ones above, and standing lower they are destroyed
    // first. Keep new failures, damages, tips and reducers in this lower half.
    std::unique_ptr<TimeQualityReducer> mOilQualityReducer;
    std::unique_ptr<TimeQuantityReducer> mOilQuantityReducer;
    std::unique_ptr<CylindersStatusQuantityReducer> mOilBurnReducer;
    std::unique_ptr<OilSystemHighPressFailure> mOilHighPressFailure;
    std::unique_ptr<StarterLinearSpeedUpdater> mStarterSpeedUpdater;
    std::unique_ptr<TimeDamage> mStarterTimeDamage;
    std::unique_ptr<EngineLowOilPressFailure> mLowOilPressFailure;
    std::unique_ptr<LowStatusFailure> mLowStatusFailure;
    std::unique_ptr<EngineHighMapDamage> mHighMapDamage;
    std::unique_ptr<EngineOversquareDamage> mOversquareDamage;
    std::unique_ptr<EngineOversquareTip> mOversquareTip;
    std::unique_ptr<EngineLowChtDamage> mLowChtDamage;
    std::unique_ptr<EngineRpmLowCHTTip> mLowChtTip;
    std::unique_ptr<EngineHighChtDamage> mHighChtDamage;
    std::unique_ptr<EngineHighCHTTip> mHighChtTip;
    std::unique_ptr<EngineLowOilQualityDamage> mLowOilQualityDamage;
    std::unique_ptr<RedboxDamage> mRedboxDamage;
    std::unique_ptr<PrimingBehavior> mPrimingBehavior;
    std::unique_ptr<StartingBehavior> mStartingBehavior;
    std::unique_ptr<EngineStartLowCHTTip> mColdStartTip;
    std::unique_ptr<VaporLockBehavior> mVaporLockBehavior;
    std::unique_ptr<CombustionStartBehavior> mCombustionStartBehavior;
    std::unique_ptr<VDownPropellerStopAngleProvider> mStopAngle;
    std::unique_ptr<EngineCoolingSounds> mCoolingSounds;
    std::unique_ptr<LopPowerRatioProvider> mLopPowerRatio;
    std::unique_ptr<OatPowerRatioProvider> mOatPowerRatio;
    std::unique_ptr<EGTPowerRatioProvider> mEgtPowerRatio;
    std::unique_ptr<MagnetosPowerRatioProvider> mMagnetosPowerRatio;
    std::unique_ptr<DatarefValueProvider> mPropSpeed;
    // Works from the reading of mPropSpeed, so it is declared after its source and goes before it.
    std::unique_ptr<ValueToRatioProvider> mPropSpeedFuelRatio;
    // The same type as mOatPowerRatio but a separate object with a job of its own: this one
    // corrects fuel flow, the other power.
    std::unique_ptr<OatPowerRatioProvider> mOatFuelRatio;
    // Destroyed before the starter, pumps and start behaviours declared above it, which an
    // automatic start has to reach.
    std::unique_ptr<TCMAutostartConfiguration> mAutostart;

    // Only after set_preheater.
    mutable std::unique_ptr<EnginePreHeaterEffects> mPreHeaterEffects;
};

} // namespace TCM
} // namespace ZYR
