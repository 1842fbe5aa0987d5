/*
 * Assembles one complete engine model behind the EngineConfiguration interface and owns the parts
 * it is made of. The private create and tune steps build and configure those parts, while the
 * public overrides carry enabling, saving, loading, frame updates and messages to them. Parts are
 * held by unique_ptr, and the order lists hold plain pointers to objects owned elsewhere. Those
 * lists are fixed at construction, so a listed part has to stay in place for as long as the engine
 * lives.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/LinearInterpolation.h"
#include "engine/AspiratedMapProvider.h"
#include "engine/EngineConfiguration.h"

namespace ZYR {

// Forward declarations are enough here because these classes appear in this header only behind
// pointers and references. The curves and the ambient map are held by value, which is why their
// headers are included above.
class AutomaticFuelFlowValueProvider;
class BackfireSounds;
class BasicFuelFlowValueProvider;
class Battery;
class BoosterCoil;
class Carburettor;
class CarburettorIceMapProvider;
class CarburettorIcePowerRatioProvider;
class CHTAlgorithm;
class ChtBasedOilTemp;
class ChtPreHeaterEffect;
class Combustion;
class CombustionStartBehavior;
class Cylinders;
class CylindersStatusQuantityReducer;
class DatarefValueProvider;
class Egt;
class EGTPowerRatioProvider;
class EngineCoolingSounds;
class EngineCrankValueFuelBoost;
class EngineHighChtDamage;
class EngineHighCHTTip;
class EngineHighMapDamage;
class EngineHighPowerDamage;
class EngineHighPowerTip;
class EngineLowChtDamage;
class EngineLowOilPressFailure;
class EngineLowOilQualityDamage;
class EngineMonitor;
class EngineOversquareDamage;
class EngineOversquareTip;
class EngineRpmLowCHTTip;
class EngineRpmLowOilTempTip;
class EngineStartLowCHTTip;
class FuelFilter;
class FuelFlow;
class FuelFlowSpread;
class FuelSystem;
class GearedRpmProvider;
class HandPrimer;
class IActivated;
class IMessenger;
class IRatioProvider;
class IStateful;
class IUpdate;
class LambdaMaxRatioRequest;
class LambdaRatioProvider;
class LambdaValueProvider;
class LambdaValueUpdater;
class LopPowerRatioProvider;
class LowStatusFailure;
class MagnetosPowerRatioProvider;
class ManifoldPressure;
class MixtureHandle;
class MultipleFuelFlowProviders;
class NacellesCover;
class NegativeAlphaPowerProvider;
class OatPowerRatioProvider;
class OilPreHeaterEffect;
class OilSystem;
class OilSystemHighPressFailure;
class ParametricAltitudePowerProvider;
class PowerManager;
class PrimingBehavior;
class PropGovernor;
class Propeller;
class PropellerAnimation;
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
class SuperCharger;
class TachTimeRatioProvider;
class Throttle;
class ThrottleCrankValueFuelBoost;
class ThrottleMapProvider;
class ThrottleSystem;
class TimeDamage;
class TimeQualityReducer;
class ValueToRatioProvider;
class VDownPropellerStopAngleProvider;
class VibrationModel;
class WaspJuniorAutostartConfiguration;
class WobblePump;

namespace PWC {

// The nine-cylinder supercharged, carburetted radial: started with the wobble pump, the
// hand primer and the booster coil, with a choice of manual or automatic mixture control.
class WaspJunior : public EngineConfiguration
{
public:
    // The private setup steps divide these arguments between them: create_parts takes the selector
    // and the bend flag, tune_starter the starter power, tune_combustion_start the booster coil
    // power, and create_autostart the battery.
    WaspJunior(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery,
               const IRatioProvider& starter_power, const IRatioProvider& booster_coil_power, bool propeller_may_bend,
               float x, float y, float z);
    // Has to be defined in a source file that includes the full part classes, since unique_ptr
    // cannot delete an incomplete type. Defaulting it here would break files that include only
    // this header.
    ~WaspJunior() override;
    // A copied engine would carry order lists that still point at the parts of the source engine.
    // Deleting the copy operations also keeps the compiler from generating moves, so an engine
    // stays where it was built.
    WaspJunior(const WaspJunior&) = delete;
    WaspJunior& operator=(const WaspJunior&) = delete;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;
    // Const in the base interface, although it changes what the engine holds. The pre-heater
    // effects at the end of the class are mutable for this reason.
    void set_preheater(const EnginePreHeater& preheater) const override;
    void set_winterization_kit(const WinterizationKit& kit) const override;
    void register_messenger(IMessageQueue& queue) override;
    void autostart() override;
    // The parts each frame steps, in the order it steps them.
    std::vector<IUpdate*> get_frame_order() const;

    // The start pops then shape the power too.
    void use_combustion_start_behavior();
    bool is_using_automixture() const;
    float get_wobble_pump_ratio() const;
    float get_primer_fill_ratio() const;

private:
    // Step is bound by non-const reference, so whatever it gathers during the walk is still there
    // afterwards, and callers must pass a named object, not a temporary. The walk is const, yet it
    // can still hand out parts that may be modified, because a const unique_ptr does not make its
    // target const. That is how the const get_frame_order can return plain IUpdate pointers.
    template <class Step>
    void for_each_frame_part(Step& step) const;
    // The unique_ptr members start out null, so a part must be created before a tune step can
    // dereference it.
    void create_parts(const FuelSelector& selector, bool propeller_may_bend);
    void tune_fuel_pressure();
    void tune_oil();
    void tune_starter(const IRatioProvider& starter_power);
    void tune_propeller_and_plugs();
    void tune_cylinders();
    void tune_damages();
    // Takes the fuel selector a second time after create_parts, so the selector matters to the
    // start logic as well as to the construction of the parts.
    void tune_start_logic(const FuelSelector& selector);
    void tune_combustion_start(const IRatioProvider& booster_coil_power);
    void tune_sounds_and_animation();
    void tune_consumption();
    void tune_power_ratios();
    void tune_fuel_flow();
    void tune_power();
    void create_autostart(const Battery& battery);
    void write_panel_values();

    unsigned mEngine;
    float mX;
    float mY;
    float mZ;
    // Members are constructed in declaration order and destroyed in reverse. Standing above the
    // parts, this map and the curves below exist before any provider that reads them and outlast
    // it.
    AspiratedMapProvider mAmbientMap;
    // The curves of the small computed providers.
    LinearInterpolation mFuelPressureVsRpm;
    LinearInterpolation mStartWindowVsOilC;
    LinearInterpolation mPowerVsOilC;
    LinearInterpolation mAutoLeanVsPower;
    LinearInterpolation mAutoRichVsPower;
    LinearInterpolation mN1VsRpm;

    // Destruction runs from the bottom of the class upwards, so among the owned parts the oil
    // system is destroyed last. Keep a part below those its destructor may still need.
    std::unique_ptr<OilSystem> mOilSystem;
    std::unique_ptr<Starter> mStarter;
    std::unique_ptr<Propeller> mPropeller;
    std::unique_ptr<PropellerAnimation> mPropellerAnimation;
    std::unique_ptr<PropGovernor> mGovernor;
    std::unique_ptr<Cylinders> mCylinders;
    std::unique_ptr<MixtureHandle> mMixtureHandle;
    std::unique_ptr<WobblePump> mWobblePump;
    std::unique_ptr<FuelSystem> mFuelSystem;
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
    // Conventional and automatic metering are separate objects that exist side by side, so a
    // change to one leaves the other as it was.
    std::unique_ptr<MultipleFuelFlowProviders> mMetering;
    std::unique_ptr<BasicFuelFlowValueProvider> mBaseFuelFlow;
    std::unique_ptr<LambdaValueProvider> mConventionalMetering;
    std::unique_ptr<AutomaticFuelFlowValueProvider> mAutomaticMetering;
    std::unique_ptr<FuelFlow> mFuelFlow;
    std::unique_ptr<RamAirMapProvider> mRamAirMap;
    std::unique_ptr<ThrottleMapProvider> mThrottleMap;
    std::unique_ptr<Carburettor> mCarburettor;
    std::unique_ptr<CarburettorIceMapProvider> mCarburettorIceMap;
    std::unique_ptr<CarburettorIcePowerRatioProvider> mCarburettorIcePower;
    std::unique_ptr<GearedRpmProvider> mImpellerRpm;
    std::unique_ptr<SuperCharger> mSuperCharger;
    std::unique_ptr<ManifoldPressure> mManifoldPressure;
    std::unique_ptr<RetardedFuelFlow> mRetardedFuelFlow;
    std::unique_ptr<StoichiometricMonitor> mMixtureMonitor;
    std::unique_ptr<Combustion> mCombustion;
    std::unique_ptr<BackfireSounds> mBackfireSounds;
    std::unique_ptr<Egt> mEgt;
    std::unique_ptr<CHTAlgorithm> mChtAlgorithm;
    std::unique_ptr<TachTimeRatioProvider> mTachTime;
    std::unique_ptr<ParametricAltitudePowerProvider> mPowerCurves;
    std::unique_ptr<LambdaValueProvider> mPressureAltitude;
    std::unique_ptr<VibrationModel> mVibration;

    // Shares its type with the conventional metering, the pressure altitude and the start window.
    // The compiler cannot notice if two of these are swapped in a setup call, so check the member
    // name when wiring them.
    std::unique_ptr<LambdaValueProvider> mFuelPressureTarget;
    std::unique_ptr<LambdaRatioProvider> mPrimerFill;
    std::unique_ptr<HandPrimer> mHandPrimer;
    std::unique_ptr<LambdaValueUpdater> mPrimingUsesBoost;
    std::unique_ptr<EngineRpmLowOilTempTip> mLowOilTempTip;
    std::unique_ptr<TimeQualityReducer> mOilAgeing;
    std::unique_ptr<LambdaValueUpdater> mOilBurn;
    std::unique_ptr<CylindersStatusQuantityReducer> mOilWearBurn;
    std::unique_ptr<OilSystemHighPressFailure> mOilHighPressFailure;
    std::unique_ptr<StarterLinearSpeedUpdater> mStarterHeat;
    std::unique_ptr<TimeDamage> mStarterTimeDamage;
    std::unique_ptr<EngineLowOilPressFailure> mLowOilPressFailure;
    std::unique_ptr<LowStatusFailure> mLowStatusFailure;
    std::unique_ptr<EngineHighMapDamage> mHighMapDamage;
    // Damage and tip are separate objects here, as they are for oversquare running and for low and
    // high CHT. A limit changed on one of a pair does not carry over to the other.
    std::unique_ptr<EngineHighPowerDamage> mHighPowerDamage;
    std::unique_ptr<EngineHighPowerTip> mHighPowerTip;
    std::unique_ptr<EngineOversquareDamage> mOversquareDamage;
    std::unique_ptr<EngineOversquareTip> mOversquareTip;
    std::unique_ptr<EngineLowChtDamage> mLowChtDamage;
    std::unique_ptr<EngineRpmLowCHTTip> mLowChtTip;
    std::unique_ptr<EngineHighChtDamage> mHighChtDamage;
    std::unique_ptr<EngineHighCHTTip> mHighChtTip;
    std::unique_ptr<EngineLowOilQualityDamage> mLowOilQualityDamage;
    std::unique_ptr<RedboxDamage> mRedboxDamage;
    std::unique_ptr<PrimingBehavior> mPriming;
    std::unique_ptr<ThrottleCrankValueFuelBoost> mThrottleCrankBoost;
    std::unique_ptr<StartingBehavior> mStarting;
    std::unique_ptr<EngineStartLowCHTTip> mStartLowChtTip;
    std::unique_ptr<EngineCrankValueFuelBoost> mEngineCrankBoost;
    std::unique_ptr<LambdaValueProvider> mStartWindow;
    std::unique_ptr<CombustionStartBehavior> mCombustionStart;
    std::unique_ptr<BoosterCoil> mBoosterCoil;
    std::unique_ptr<LambdaMaxRatioRequest> mClosedThrottleChoke;
    std::unique_ptr<VDownPropellerStopAngleProvider> mStopAngle;
    std::unique_ptr<EngineCoolingSounds> mCoolingSounds;
    std::unique_ptr<LopPowerRatioProvider> mLeanMisfire;
    std::unique_ptr<LambdaRatioProvider> mColdOilPower;
    std::unique_ptr<EGTPowerRatioProvider> mEgtPower;
    std::unique_ptr<MagnetosPowerRatioProvider> mMagnetosPower;
    // The lean and rich enrichments have the same type and their own curves, mAutoLeanVsPower and
    // mAutoRichVsPower, so mixing them up would compile without complaint.
    std::unique_ptr<LambdaRatioProvider> mAutoLeanEnrichment;
    std::unique_ptr<LambdaRatioProvider> mAutoRichEnrichment;
    std::unique_ptr<ValueToRatioProvider> mAltitudeRatio;
    std::unique_ptr<DatarefValueProvider> mPropSpeed;
    std::unique_ptr<ValueToRatioProvider> mPropSpeedRatio;
    // A second provider of the same type follows. They are separate instances, so the outside
    // temperature effect on fuel flow can be set apart from the other one.
    std::unique_ptr<OatPowerRatioProvider> mFuelFlowOat;
    std::unique_ptr<OatPowerRatioProvider> mOat;
    std::unique_ptr<FuelFlowSpread> mSpread;
    std::unique_ptr<NegativeAlphaPowerProvider> mNegativeAlphaPower;
    std::unique_ptr<LambdaRatioProvider> mRichMixture;
    // The script keeps plain pointers to the pump, primer, coil and rich-mixture provider it is
    // given. Declared below those members, it is destroyed before them and its pointers never
    // outlive their targets.
    std::unique_ptr<WaspJuniorAutostartConfiguration> mAutostart;

    // The orders the life-cycle calls follow, fixed at construction.
    std::vector<IActivated*> mActivationOrder;
    // Pointers to const, because save_state is const and has only to read the parts, while loading
    // has to modify them and needs its own list. A part with state belongs in both lists: if it
    // were only in this one, its state would be written but not restored.
    std::vector<const IStateful*> mSaveOrder;
    std::vector<IStateful*> mLoadOrder;

    // Both effects are null until something assigns them, so code that uses them must allow for an
    // engine without a pre-heater. Mutable lets a const method replace them. The order lists are
    // not mutable, so such a method cannot add a new effect to them.
    mutable std::unique_ptr<ChtPreHeaterEffect> mChtPreHeater;
    mutable std::unique_ptr<OilPreHeaterEffect> mOilPreHeater;
};

} // namespace PWC
} // namespace ZYR
