/*
 * Declares a piston engine put together from separately owned parts, which it presents to the
 * simulation as one system and as one power value. The constructor receives the outside systems
 * and the engine data, and the private tuning methods then add to the basic parts and finally to
 * the start script. The parts sit in owning pointers, so the order of the fields is part of the
 * design: it decides which part can refer to which while the engine is built and torn down.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/IValueProvider.h"
#include "engine/EngineConfiguration.h"

namespace ZYR {

// Names are enough here because the parts are held by unique_ptr or passed by reference. A source
// file that creates, calls or destroys a part has to include that part's own header.
class AspiratedMapProvider;
class BackfireSounds;
class BasicFuelFlowValueProvider;
class Battery;
class BendixAutostartConfiguration;
class CHTAlgorithm;
class Combustion;
class CombustionStartBehavior;
class Cylinders;
class CylindersStatusQuantityReducer;
class ChtBasedOilTemp;
class DatarefValueProvider;
class Egt;
class EGTPowerRatioProvider;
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
class EngineRpmLowCHTTip;
class EngineStartLowCHTTip;
class FuelFilter;
class FuelFlow;
class FuelFlowSpreadsContainer;
class FuelPump;
class FuelSystem;
class IDataProvider;
class IgnitionKeys;
class LopPowerRatioProvider;
class LowStatusFailure;
class MagnetosPowerRatioProvider;
class ManifoldPressure;
class MixtureHandle;
class MultiAltitudePowerProvider;
class MultipleExhausts;
class NacellesCover;
class OatPowerRatioProvider;
class OilSystem;
class OilSystemHighPressFailure;
class PassivePropGovernor;
class PowerManager;
class PrimingBehavior;
class Propeller;
class PropellerAnimation;
class PumpValueFuelBoost;
class RamAirMapProvider;
class RandomPropellerStopAngleProvider;
class SfcManager;
class SparkPlugs;
class Starter;
class StarterLinearSpeedUpdater;
class StartingBehavior;
class StartupSounds;
class StoichiometricMonitor;
class TachTimeRatioProvider;
class Throttle;
class ThrottleMapProvider;
class ThrottleSystem;
class TimeDamage;
class TimeQualityReducer;
class TimeQuantityReducer;
class ValueToRatioProvider;
class VibrationModel;

namespace Lycoming {

// The four-cylinder Titan X (320 or 340 cubic inches), fuel-injected, whose rating, oil
// intervals and spark-plug types come from the aircraft's engine data file. As a value
// provider it gives the engine's current power, hp.
class TitanX : public EngineConfiguration, public IValueProvider
{
public:
    // engine_data: the loaded engine data file, read here only; an empty one gives every
    // default. all_tanks goes to the start script's fuel-selector step.
    TitanX(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery, const IDataProvider& engine_data,
           bool all_tanks, float x, float y, float z);
    // Defined out of line because destroying a unique_ptr needs the complete type, and this header
    // only has forward declarations. Defaulting it here would stop files that include nothing but
    // this header from compiling. Declaring it also suppresses the implicit move, and the
    // unique_ptr fields rule out copying, so an engine stays where it was built and references to
    // it or its parts are not left behind by a move.
    ~TitanX() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;
    // This engine takes no pre-heater effect.
    void set_preheater(const EnginePreHeater& preheater) const override;
    // A const setter can still pass the kit on to a part: const makes the unique_ptr fields
    // themselves const, not the objects they point to.
    void set_winterization_kit(const WinterizationKit& kit) const override;
    void register_messenger(IMessageQueue& queue) override;
    void autostart() override;
    // The parts each frame steps, in the order it steps them.
    std::vector<IUpdate*> get_frame_order() const;
    float get_valueprovider_value() const override;

private:
    // The step is taken by non-const reference, so it can gather results from one part to the
    // next, as a list of pointers does, but a temporary lambda will not bind to it; give the
    // lambda a name first. The method is const so that const callers such as get_frame_order can
    // use it, and the parts it reaches through the pointers stay modifiable.
    template <class Step>
    void for_each_frame_part(Step& step) const;
    // Four floats in a row: swapped arguments compile without a warning. The order is that of the
    // TitanXEngineData fields, so its defaults would arrive as 50, 2, 3, 100. Exchanging the
    // middle two would make 3 the minimum and 2 the maximum, undoing the range check made there.
    void tune_oil(float oil_tbo_h, float min_usg, float max_usg, float filter_tbo_h);
    void tune_starter_and_plugs(const Battery& battery, const IDataProvider& engine_data);
    // No field of this class keeps the rating, so each step that depends on it takes max_hp as an
    // argument. Pass the same figure to all of them, or cylinders, fuel flow and power will be
    // tuned for different engines.
    void tune_cylinders(float max_hp);
    void tune_start_logic();
    void tune_fuel_flow(float max_hp);
    void tune_power(float max_hp);
    // Belongs after the tune methods, since the fields they fill are null until then. The script
    // must not outlive the parts either, which its place at the end of the fields ensures.
    void create_script(const Battery& battery, bool all_tanks, float max_hp);

    // Declared ahead of the parts, so it already has its value when their initialisers run.
    unsigned mEngine;

    // Fields are initialised from top to bottom, whatever order a constructor's initialiser list
    // uses, and destroyed from bottom to top. A part that keeps a reference to another therefore
    // has to stand below it. Moving a line can leave a part built on a null pointer, or one that
    // reaches for a destroyed neighbour during shutdown.
    std::unique_ptr<OilSystem> mOilSystem;
    std::unique_ptr<Starter> mStarter;
    std::unique_ptr<Propeller> mPropeller;
    std::unique_ptr<PropellerAnimation> mPropellerAnimation;
    std::unique_ptr<MixtureHandle> mMixtureHandle;
    std::unique_ptr<FuelPump> mFuelPump;
    std::unique_ptr<Cylinders> mCylinders;
    std::unique_ptr<FuelSystem> mFuelSystem;
    std::unique_ptr<PumpValueFuelBoost> mPumpBoost;
    std::unique_ptr<FuelFilter> mFuelFilter;
    std::unique_ptr<SfcManager> mSfcManager;
    std::unique_ptr<PowerManager> mPowerManager;
    std::unique_ptr<ChtBasedOilTemp> mOilTemperature;
    std::unique_ptr<ThrottleSystem> mThrottleSystem;
    std::unique_ptr<Throttle> mThrottle;
    std::unique_ptr<NacellesCover> mNacellesCover;
    std::unique_ptr<StartupSounds> mStartupSounds;
    std::unique_ptr<SparkPlugs> mSparkPlugs;
    std::unique_ptr<AspiratedMapProvider> mAmbientMap;
    std::unique_ptr<RamAirMapProvider> mRamAirMap;
    std::unique_ptr<PassivePropGovernor> mGovernor;
    std::unique_ptr<ThrottleMapProvider> mThrottleMap;
    std::unique_ptr<ManifoldPressure> mManifoldPressure;
    std::unique_ptr<BasicFuelFlowValueProvider> mBaseFuelFlow;
    std::unique_ptr<FuelFlow> mFuelFlow;
    std::unique_ptr<Combustion> mCombustion;
    std::unique_ptr<FuelFlowSpreadsContainer> mInjectorKits;
    std::unique_ptr<StoichiometricMonitor> mMixtureMonitor;
    std::unique_ptr<BackfireSounds> mBackfireSounds;
    std::unique_ptr<MultiAltitudePowerProvider> mPowerCurves;
    std::unique_ptr<Egt> mEgt;
    std::unique_ptr<CHTAlgorithm> mChtAlgorithm;
    std::unique_ptr<MultipleExhausts> mExhausts;
    std::unique_ptr<TachTimeRatioProvider> mTachTime;
    std::unique_ptr<EngineMonitor> mEngineMonitor;
    std::unique_ptr<IgnitionKeys> mIgnitionKeys;
    std::unique_ptr<VibrationModel> mVibrationModel;

    // Made while tuning.
    std::unique_ptr<TimeQualityReducer> mOilQualityReducer;
    // Like its neighbours in this group, it is null until its tuning step has run. The group
    // stands below the basic parts, so these helpers are destroyed while the parts they were tuned
    // for still exist.
    std::unique_ptr<TimeQuantityReducer> mOilQuantityReducer;
    std::unique_ptr<CylindersStatusQuantityReducer> mOilBurnReducer;
    std::unique_ptr<OilSystemHighPressFailure> mOilHighPressFailure;
    std::unique_ptr<StarterLinearSpeedUpdater> mStarterSpeed;
    std::unique_ptr<TimeDamage> mStarterDamage;
    std::unique_ptr<EngineLowOilPressFailure> mLowOilPressFailure;
    std::unique_ptr<LowStatusFailure> mLowStatusFailure;
    std::unique_ptr<EngineLowChtDamage> mLowChtDamage;
    std::unique_ptr<EngineRpmLowCHTTip> mLowChtTip;
    std::unique_ptr<EngineHighChtDamage> mHighChtDamage;
    std::unique_ptr<EngineHighCHTTip> mHighChtTip;
    std::unique_ptr<EngineLowOilQualityDamage> mLowOilQualityDamage;
    // Both slots start out null, as do those of mLeanTips. Code that loops over either array
    // before tuning has filled it must not dereference the entries.
    std::array<std::unique_ptr<EngineLeanOfPeakDamage>, 2> mLeanDamages;
    std::array<std::unique_ptr<EngineLeanOfPeakTip>, 2> mLeanTips;
    std::unique_ptr<PrimingBehavior> mPriming;
    std::unique_ptr<StartingBehavior> mStarting;
    std::unique_ptr<EngineCrankValueFuelBoost> mCrankBoost;
    std::unique_ptr<EngineStartLowCHTTip> mStartLowChtTip;
    std::unique_ptr<CombustionStartBehavior> mCombustionStart;
    std::unique_ptr<RandomPropellerStopAngleProvider> mStopAngle;
    std::unique_ptr<EngineCoolingSounds> mCoolingSounds;
    std::unique_ptr<DatarefValueProvider> mPropSpeed;
    // Stands below mPropSpeed so that the ratio is destroyed before its source; the barometer pair
    // follows the same order.
    std::unique_ptr<ValueToRatioProvider> mPropSpeedRatio;
    std::unique_ptr<DatarefValueProvider> mBarometer;
    std::unique_ptr<ValueToRatioProvider> mBarometerRatio;
    std::unique_ptr<LopPowerRatioProvider> mLopRatio;
    std::unique_ptr<OatPowerRatioProvider> mOatRatio;
    std::unique_ptr<EGTPowerRatioProvider> mEgtRatio;
    std::unique_ptr<MagnetosPowerRatioProvider> mMagnetosRatio;

    // Made last, destroyed first.
    std::unique_ptr<BendixAutostartConfiguration> mScript;
};

} // namespace Lycoming
} // namespace ZYR
