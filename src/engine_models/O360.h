/*
 * Declares an engine model that owns its parts through unique_ptr and exposes them to the
 * simulator through the EngineConfiguration overrides for enabling, saving, visiting and updating.
 * Private steps create the parts, tune them and connect them. The mount picked at construction
 * decides which parts exist, so code that reaches one through its pointer must allow for null.
 * Members are destroyed in reverse order of declaration, which makes their order in the class part
 * of its behaviour.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/system/DatarefValueProvider.h"
#include "core/LinearInterpolation.h"
#include "engine/EngineConfiguration.h"

namespace ZYR {

// Forward declarations are enough because the class holds these types through unique_ptr or takes
// them by reference. Deleting through such a pointer needs the complete type, so the constructor
// and destructor have to be defined in a source file that includes the part headers.
class AspiratedMapProvider;
class BackfireSounds;
class BasicFuelFlowValueProvider;
class Battery;
class Carburettor;
class CarburettorIceMapProvider;
class CarburettorIcePowerRatioProvider;
class CHTAlgorithm;
class ChtBasedOilTemp;
class ChtPreHeaterEffect;
class Combustion;
class Cylinders;
class CylindersStatusQuantityReducer;
class EGTPowerRatioProvider;
class Egt;
class EngineCoolingSounds;
class EngineCrankValueFuelBoost;
class EngineHighChtDamage;
class EngineHighCHTTip;
class EngineLeanOfPeakDamage;
class EngineLeanOfPeakTip;
class EngineLowChtDamage;
class EngineLowOilPressFailure;
class EngineLowOilQualityDamage;
class EngineMonitor;
class EngineRpmLowOilTempTip;
class EngineStartLowCHTTip;
class FixedPitchPropGovernor;
class FuelFilter;
class FuelFlow;
class FuelFlowSpread;
class FuelFlowSpreadsContainer;
class FuelPump;
class FuelSystem;
class IRatioProvider;
class IValueProvider;
class LopPowerRatioProvider;
class LowStatusFailure;
class MagnetosPowerRatioProvider;
class ManifoldPressure;
class MixtureHandle;
class MixtureStopBehavior;
class MultiAltitudePowerProvider;
class MultipleExhausts;
class NacellesCover;
class NegativeAlphaPowerProvider;
class NegativeGFuelCutoffBehavior;
class OatPowerRatioProvider;
class OilPreHeaterEffect;
class OilSystem;
class OilSystemHighPressFailure;
class PowerManager;
class PrimingBehavior;
class PropGovernor;
class Propeller;
class PropellerAnimation;
class PumpValueFuelBoost;
class RamAirMapProvider;
class RandomPropellerStopAngleProvider;
class RetardedFuelFlow;
class ScriptedAutomationConfiguration;
class SfcManager;
class SparkPlugs;
class SpoolupBehavior;
class Starter;
class StarterLinearSpeedUpdater;
class StartingBehavior;
class StartupSounds;
class StoichiometricMonitor;
class TachTimeRatioProvider;
class Throttle;
class ThrottleAdvancePowerRatioProvider;
class ThrottleCrankValueFuelBoost;
class ThrottleMapProvider;
class ThrottleSystem;
class TimeDamage;
class TimeQualityReducer;
class TimeQuantityReducer;
class ValueToRatioProvider;
class ValueToValueProvider;
class VibrationModel;

namespace Lycoming {

// The four-cylinder O-360 family: the carburetted O-360-A3A on a fixed-pitch propeller, the
// injected IO-360-L2A whose propeller the host turns alone, and the injected 200 hp IO-360-C1C
// on a constant-speed propeller. Parts a mount does not build stay null and are skipped.
class O360 : public EngineConfiguration
{
public:
    // The values are written out, so reordering the names cannot shift them. A test for fuel
    // injection has to accept two of them: comparing with INJECTED alone misses
    // INJECTED_CONSTANT_SPEED.
    enum Mount {
        CARBURETTED_FIXED_PITCH = 0,
        INJECTED = 1,
        INJECTED_CONSTANT_SPEED = 2
    };

    // The two flags sit side by side and three floats follow, so swapped arguments still compile;
    // check the order at each call. The flag names reappear on create_autostart and create_parts.
    // Battery is taken by non-const reference, unlike the selector and both power sources.
    O360(ISimAdapter& adapter, Mount mount, const FuelSelector& selector, Battery& battery,
         const IRatioProvider& starter_power, const IRatioProvider& pump_power, bool autostart_both_tanks,
         bool host_cylinder_failures, float x, float y, float z);
    ~O360() override;
    // The unique_ptr members rule out copying in any case. Because the copy operations are
    // declared, the compiler adds no move operations either, so a model stays at the address where
    // it was built and references to it keep their meaning.
    O360(const O360&) = delete;
    O360& operator=(const O360&) = delete;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;
    // Const although it attaches equipment: the pre-heater effects live in mutable members, and
    // constness of a unique_ptr does not extend to the object it points to, so other parts can
    // still be changed.
    void set_preheater(const EnginePreHeater& preheater) const override;
    void set_winterization_kit(const WinterizationKit& kit) const override;
    void register_messenger(IMessageQueue& queue) override;
    void autostart() override;
    // The parts each frame steps, in the order it steps them.
    std::vector<IUpdate*> get_frame_order() const;

    Mount get_mount() const;
    float get_rated_power_hp() const;

private:
    // One list of parts can serve several jobs because the action is a template argument. It comes
    // by non-const reference, so it can gather results as it goes. With only the declaration here,
    // callers belong in the source file that defines the body.
    template <class Step>
    void for_each_frame_part(Step& step) const;
    bool injected() const;
    // The part pointers start out null, so a step that touches a part depends on an earlier step
    // having built it. These helpers return nothing and share their results through the members.
    void create_parts(const FuelSelector& selector, const IRatioProvider& pump_power, bool host_cylinder_failures);
    void tune_oil();
    void tune_starter(const IRatioProvider& starter_power);
    void tune_power_and_plugs();
    void tune_fuel_pump_and_cylinders();
    void tune_failures_and_tips();
    void tune_start();
    void tune_propeller_and_sounds();
    void tune_fuel_flow();
    void tune_power_corrections();
    void tune_exhausts_and_kits();
    void tune_power_charts();
    void tune_extras();
    void create_autostart(Battery& battery, bool autostart_both_tanks);
    void write_host_outputs();

    // These three plain values have no default initialisers, so the constructor must set them
    // before a helper reads them. Members are initialised in declaration order, whatever order the
    // initialiser list shows.
    Mount mMount;
    unsigned mEngine;
    float mRatedPowerHp;
    // Held by value, which is why their headers are included above. Being declared before the
    // owned parts, they are built first and destroyed last, so a part that reads one can do so
    // until its own destruction is over.
    DatarefValueProvider mTacradProvider;
    DatarefValueProvider mPropSpeedProvider;
    DatarefValueProvider mBarometerProvider;
    LinearInterpolation mN1Curve;

    std::unique_ptr<OilSystem> mOilSystem;
    std::unique_ptr<Starter> mStarter;
    std::unique_ptr<StarterLinearSpeedUpdater> mStarterSpeed;
    std::unique_ptr<Propeller> mPropeller;
    std::unique_ptr<FixedPitchPropGovernor> mFixedPitchGovernor;
    std::unique_ptr<PropGovernor> mPropGovernor;
    std::unique_ptr<PropellerAnimation> mPropellerAnimation;
    std::unique_ptr<MixtureHandle> mMixtureHandle;
    std::unique_ptr<FuelPump> mFuelPump;
    std::unique_ptr<FuelFilter> mFuelFilter;
    std::unique_ptr<Cylinders> mCylinders;
    std::unique_ptr<NegativeGFuelCutoffBehavior> mNegativeGCutoff;
    std::unique_ptr<FuelSystem> mFuelSystem;
    std::unique_ptr<SfcManager> mSfcManager;
    std::unique_ptr<PowerManager> mPowerManager;
    std::unique_ptr<ChtBasedOilTemp> mOilTemp;
    std::unique_ptr<ThrottleSystem> mThrottleSystem;
    std::unique_ptr<Throttle> mThrottle;
    std::unique_ptr<NacellesCover> mNacellesCover;
    std::unique_ptr<StartupSounds> mStartupSounds;
    std::unique_ptr<SparkPlugs> mSparkPlugs;
    std::unique_ptr<BasicFuelFlowValueProvider> mBaseFuelFlow;
    std::unique_ptr<FuelFlow> mFuelFlow;
    std::unique_ptr<AspiratedMapProvider> mAspiratedMap;
    std::unique_ptr<RamAirMapProvider> mRamAirMap;
    std::unique_ptr<Carburettor> mCarburettor;
    std::unique_ptr<CarburettorIceMapProvider> mCarburettorIceMap;
    std::unique_ptr<ThrottleMapProvider> mThrottleMap;
    std::unique_ptr<ManifoldPressure> mManifoldPressure;
    std::unique_ptr<CarburettorIcePowerRatioProvider> mCarburettorIcePower;
    std::unique_ptr<RetardedFuelFlow> mRetardedFuelFlow;
    std::unique_ptr<Combustion> mCombustion;
    std::unique_ptr<StoichiometricMonitor> mStoichiometricMonitor;
    std::unique_ptr<BackfireSounds> mBackfireSounds;
    std::unique_ptr<MultiAltitudePowerProvider> mAltitudePower;
    std::unique_ptr<Egt> mEgt;
    std::unique_ptr<CHTAlgorithm> mChtAlgorithm;
    std::unique_ptr<MultipleExhausts> mExhausts;
    std::unique_ptr<TachTimeRatioProvider> mTachTime;
    std::unique_ptr<EngineMonitor> mEngineMonitor;
    std::unique_ptr<VibrationModel> mVibrationModel;

    std::unique_ptr<TimeQualityReducer> mOilQualityReducer;
    std::unique_ptr<TimeQuantityReducer> mOilQuantityReducer;
    std::unique_ptr<CylindersStatusQuantityReducer> mOilStatusQuantityReducer;
    std::unique_ptr<OilSystemHighPressFailure> mOilHighPressFailure;
    std::unique_ptr<TimeDamage> mStarterTimeDamage;

    std::unique_ptr<EngineLowOilPressFailure> mLowOilPressFailure;
    std::unique_ptr<LowStatusFailure> mLowStatusFailure;
    std::unique_ptr<EngineLowChtDamage> mLowChtDamage;
    std::unique_ptr<EngineRpmLowOilTempTip> mRpmLowOilTempTip;
    std::unique_ptr<EngineHighChtDamage> mHighChtDamage;
    std::unique_ptr<EngineHighCHTTip> mHighChtTip;
    std::unique_ptr<EngineLowOilQualityDamage> mLowOilQualityDamage;
    // Damage and tip each have two objects of the same class, so a Low and a High setting can
    // exist side by side. Retuning one leaves its twin as it was.
    std::unique_ptr<EngineLeanOfPeakDamage> mLeanOfPeakDamageLow;
    std::unique_ptr<EngineLeanOfPeakDamage> mLeanOfPeakDamageHigh;
    std::unique_ptr<EngineLeanOfPeakTip> mLeanOfPeakTipLow;
    std::unique_ptr<EngineLeanOfPeakTip> mLeanOfPeakTipHigh;

    std::unique_ptr<PrimingBehavior> mPrimingBehavior;
    std::unique_ptr<PumpValueFuelBoost> mPumpFuelBoost;
    std::unique_ptr<MixtureStopBehavior> mMixtureStop;
    std::unique_ptr<ThrottleCrankValueFuelBoost> mThrottleCrankFuelBoost;
    std::unique_ptr<StartingBehavior> mStartingBehavior;
    std::unique_ptr<EngineCrankValueFuelBoost> mEngineCrankFuelBoost;
    std::unique_ptr<EngineStartLowCHTTip> mStartLowChtTip;
    std::unique_ptr<SpoolupBehavior> mSpoolup;
    std::unique_ptr<RandomPropellerStopAngleProvider> mStopAngle;
    std::unique_ptr<EngineCoolingSounds> mCoolingSounds;

    std::unique_ptr<ValueToValueProvider> mSfcMultiplier;
    std::unique_ptr<ValueToRatioProvider> mPropSpeedFuelBoost;
    std::unique_ptr<ValueToRatioProvider> mBarometerFuelBoost;
    std::unique_ptr<LopPowerRatioProvider> mLopPowerRatio;
    std::unique_ptr<OatPowerRatioProvider> mOatPowerRatio;
    std::unique_ptr<EGTPowerRatioProvider> mEgtPowerRatio;
    std::unique_ptr<MagnetosPowerRatioProvider> mMagnetosPowerRatio;
    std::unique_ptr<FuelFlowSpreadsContainer> mInjectorKits;
    std::unique_ptr<FuelFlowSpread> mCarburettorSpread;
    std::unique_ptr<NegativeAlphaPowerProvider> mNegativeAlphaPower;
    std::unique_ptr<ThrottleAdvancePowerRatioProvider> mThrottleAdvancePower;

    mutable std::unique_ptr<ChtPreHeaterEffect> mChtPreHeater;
    mutable std::unique_ptr<OilPreHeaterEffect> mOilPreHeater;

    // Declared last and so destroyed first, while the starter, pump, cylinders and other parts
    // above still exist.
    std::unique_ptr<ScriptedAutomationConfiguration> mAutostart;
};

} // namespace Lycoming
} // namespace ZYR
