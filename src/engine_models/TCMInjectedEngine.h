/*
 * Declares the common base of a family of engines: the parts they own, the numbers that tell one
 * engine from another, and the stretches of the frame they share. A derived engine passes its
 * simulator adapter, fuel selector, battery, position and Tuning to the protected constructor, and
 * the private create and tune steps take that same Tuning. The class declares no update of its
 * own; a derived engine walks its frame through the four Step templates and can place other parts
 * between them. Pre-heater and winterization kit are attached later, through const methods.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/Point.h"
#include "engine/EngineConfiguration.h"
#include "engine_models/FramePartList.h"
#include "engine_models/FramePartUpdate.h"

namespace ZYR {

// Names are enough for types that this header holds by pointer or reference. The full types are
// needed where a part is created, replaced or destroyed, so a change inside one of these parts
// does not force each user of the header to recompile.
class AdditionalThrust;
class AspiratedMapProvider;
class Battery;
class BackfireSounds;
class BasicFuelFlowValueProvider;
class CHTAlgorithm;
class ChtBasedOilTemp;
class ChtPreHeaterEffect;
class Combustion;
class CowlFlapsSystem;
class Cylinders;
class CylindersStatusQuantityReducer;
class DatarefValueProvider;
class DualSpeedFuelPump;
class EGTPowerRatioProvider;
class Egt;
class EngineCoolingSounds;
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
class FuelFlowSpreadsContainer;
class FuelPump;
class FuelSystem;
class LopPowerRatioProvider;
class LowStatusFailure;
class MagnetosPowerRatioProvider;
class ManifoldPressure;
class MixtureHandle;
class MultiAltitudePowerProvider;
class MultipleExhausts;
class NacellesCover;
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
class RedboxDamage;
class SfcManager;
class SparkPlugs;
class Starter;
class StarterLinearSpeedUpdater;
class StartingBehavior;
class StartupSounds;
class StoichiometricMonitor;
class TCMAutostartConfiguration;
class TachTimeRatioProvider;
class Throttle;
class ThrottleMapProvider;
class ThrottleSystem;
class TimeDamage;
class TimeQualityReducer;
class TimeQuantityReducer;
class VDownPropellerStopAngleProvider;
class ValueToRatioProvider;
class VaporLockBehavior;
class VibrationModel;

namespace TCM {

// The normally aspirated, fuel-injected six-cylinder Continental engines: one set of
// parts, wired and stepped alike, tuned with each engine's own numbers.
class TCMInjectedEngine : public EngineConfiguration
{
public:
    // Has to be defined where the part types are complete, because the unique_ptr members delete
    // their parts there. An inline default here would not compile for code that knows the parts by
    // name alone.
    ~TCMInjectedEngine() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    bool is_running() const override;
    // Meant to be called once: a second pre-heater is ignored, the first one's effects stay.
    void set_preheater(const EnginePreHeater& preheater) const override;
    // Const like set_preheater, although it changes how the engine behaves: the constness of a
    // unique_ptr does not extend to the part it points to.
    void set_winterization_kit(const WinterizationKit& kit) const override;
    void register_messenger(IMessageQueue& queue) override;
    void autostart() override;

protected:
    // Horsepower against MAP (inHg) at one rpm.
    struct PowerCurve {
        float rpm;
        // Pressure is the first coordinate and power the second, so a point {22, 158.1} means
        // 158.1 hp at 22 inHg.
        Points hp_vs_map;
    };
    // The power data nests in the order altitude, rpm, manifold pressure: a chart holds the curves
    // of one altitude, a curve the points of one rpm.
    struct AltitudeChart {
        float altitude_ft;
        std::vector<PowerCurve> curves;
    };
    // Fuel mass for a start in three grades, each given for a cold and a hot engine. hot_c is the
    // temperature that belongs to the hot amounts; the cold ones carry none here. At either end
    // the grades should rise from minimum through optimum to maximum, as in TSIO520R, where the
    // cold amounts are 0.01, 0.02 and 0.04 kg.
    struct StartPriming {
        float hot_c;
        float minimum_cold_kg, minimum_hot_kg;
        float optimum_cold_kg, optimum_hot_kg;
        float maximum_cold_kg, maximum_hot_kg;
    };
    // One row of a limit table: at this rpm the band opens at map_start_inhg and closes at
    // map_limit_inhg, so the start belongs below the limit. TSIO520R gives its oversquare damage
    // rows of the same shape, for example 1900 rpm with 26 and 30 inHg.
    struct OversquareLimit {
        float rpm, map_start_inhg, map_limit_inhg;
    };
    // What one engine of the family has of its own.
    struct Tuning {
        // Just the pointer is stored, so the text has to live as long as the Tuning is read. A
        // string literal does.
        const char* name;
        float rated_hp;
        float overhaul_price;
        bool dual_speed_pump;
        bool additional_thrust;
        // Exhausts and power manager right after the SFC, power curves after the plugs.
        bool early_power_manager;
        float oil_pressure_multiplier; // below 0: the oil system's own
        // Long runs of neighbouring floats: when a Tuning is filled by position, two swapped
        // numbers still compile, so the values must follow the field order exactly.
        float oil_cht_low_f, oil_cht_high_f, oil_low_f, oil_high_f;
        float min_blade_pitch;
        bool feathering;
        float plug_price_massive, plug_price_fine_wire;
        float pump_max_flow_kgs, pump_low_flow_kgs;
        float cht_low_f, cht_high_f, cowl_closed, cowl_open, ias_factor_0, ias_factor_200;
        std::vector<OversquareLimit> oversquare;
        float low_cht_f;
        StartPriming priming;
        float pipes_cht_share; // below 0: the fuel lines' own
        float click_gain;
        float backfire_min, backfire_max;
        float sfc_low, sfc_high;
        Points egt_rise;
        Points egt_power_vs_ff; // empty: not set
        Points base_flow_gph;
        // Given over rpm, while the simulator reports propeller rotation in rad/s, so one side has
        // to be converted before the two meet.
        Points prop_speed_ratio_rpm;
        Points oat_ratio;
        Points vibration_amplitude;
        float throttle_start_setting;
        bool monitor_deg_c;
        std::vector<AltitudeChart> power_charts;
    };

    // Protected, so an engine of this kind can be built only as the base of a derived class. No
    // member keeps the Tuning: what is needed after construction has to reach the parts before the
    // constructor returns.
    TCMInjectedEngine(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery, float x, float y,
                      float z, const Tuning& tuning);

    // Runs of the frame that the family's engines share, each walked in its engine's own place.
    // From the oil system to the cylinders.
    template <class Step>
    void oil_fuel_and_cylinders(Step& step) const;
    // From the throttle system to the backfire sounds.
    template <class Step>
    void controls_and_power(Step& step) const;
    // Pump boost, injector kits, lean misfire, exhausts.
    template <class Step>
    void mixture_parts(Step& step) const;
    // The frame's end: start logic, timed failures and damages, tips, the script.
    template <class Step>
    void start_and_wear(Step& step) const;

    // The three references are borrowed. The adapter, the selector and the battery have to outlive
    // the engine, and a reference member cannot be bound anew later.
    ISimAdapter& mSim;
    unsigned mEngine;
    const FuelSelector& mSelector;
    const Battery& mBattery;
    bool mGovernorMessages = false;

    // Members are destroyed from the bottom of the list up, so among these parts mOilSystem goes
    // last. Keep a part above the ones that refer to it, or they may be left with a dead reference
    // while the engine is torn down.
    std::unique_ptr<OilSystem> mOilSystem;
    std::unique_ptr<Starter> mStarter;
    std::unique_ptr<Propeller> mPropeller;
    std::unique_ptr<PropellerAnimation> mPropellerAnimation;
    std::unique_ptr<PropGovernor> mGovernor;
    std::unique_ptr<MixtureHandle> mMixture;
    std::unique_ptr<FuelPump> mFuelPump;
    // A plain pointer that owns nothing and starts null. Test it before use, since a dual speed
    // pump is a choice made per engine in Tuning.
    DualSpeedFuelPump* mDualSpeedPump = nullptr;
    std::unique_ptr<Cylinders> mCylinders;
    std::unique_ptr<FuelSystem> mFuelLines;
    std::unique_ptr<PumpValueFuelBoost> mPumpBoost;
    std::unique_ptr<FuelFilter> mFuelFilter;
    std::unique_ptr<MultiAltitudePowerProvider> mPowerCurves;
    std::unique_ptr<CowlFlapsSystem> mCowlFlaps;
    std::unique_ptr<SfcManager> mSfc;
    std::unique_ptr<ChtBasedOilTemp> mOilTemp;
    std::unique_ptr<ThrottleSystem> mThrottleSystem;
    std::unique_ptr<Throttle> mThrottle;
    std::unique_ptr<NacellesCover> mNacellesCover;
    std::unique_ptr<StartupSounds> mStartupSounds;
    std::unique_ptr<PowerManager> mPowerManager;
    std::unique_ptr<SparkPlugs> mSparkPlugs;
    std::unique_ptr<EngineMonitor> mEngineMonitor;
    std::unique_ptr<AspiratedMapProvider> mAspiratedMap;
    std::unique_ptr<RamAirMapProvider> mRamAirMap;
    std::unique_ptr<ThrottleMapProvider> mThrottleMap;
    std::unique_ptr<ManifoldPressure> mManifoldPressure;
    std::unique_ptr<BasicFuelFlowValueProvider> mBaseFuelFlow;
    std::unique_ptr<FuelFlow> mFuelFlow;
    std::unique_ptr<Combustion> mCombustion;
    std::unique_ptr<FuelFlowSpreadsContainer> mInjectorKits;
    std::unique_ptr<StoichiometricMonitor> mStoichiometricMonitor;
    std::unique_ptr<BackfireSounds> mBackfireSounds;
    std::unique_ptr<Egt> mEgt;
    std::unique_ptr<MultipleExhausts> mExhausts;
    std::unique_ptr<CHTAlgorithm> mChtAlgorithm;
    std::unique_ptr<TachTimeRatioProvider> mTachTime;
    std::unique_ptr<VibrationModel> mVibration;
    std::unique_ptr<TimeQualityReducer> mOilQualityReducer;
    std::unique_ptr<TimeQuantityReducer> mOilQuantityReducer;
    std::unique_ptr<CylindersStatusQuantityReducer> mOilWearReducer;
    std::unique_ptr<OilSystemHighPressFailure> mOilHighPressFailure;
    std::unique_ptr<StarterLinearSpeedUpdater> mStarterHeating;
    std::unique_ptr<TimeDamage> mStarterWear;
    std::unique_ptr<AdditionalThrust> mAdditionalThrust;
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
    std::unique_ptr<PrimingBehavior> mPriming;
    std::unique_ptr<StartingBehavior> mStartingBehavior;
    std::unique_ptr<EngineStartLowCHTTip> mStartLowChtTip;
    std::unique_ptr<VaporLockBehavior> mVaporLock;
    std::unique_ptr<VDownPropellerStopAngleProvider> mStopAngle;
    std::unique_ptr<EngineCoolingSounds> mCoolingSounds;
    std::unique_ptr<LopPowerRatioProvider> mLeanMisfire;
    std::unique_ptr<OatPowerRatioProvider> mOatRatio;
    std::unique_ptr<EGTPowerRatioProvider> mEgtRatio;
    std::unique_ptr<MagnetosPowerRatioProvider> mMagnetosRatio;
    std::unique_ptr<DatarefValueProvider> mPropSpeed;
    std::unique_ptr<ValueToRatioProvider> mPropSpeedRatio;
    std::unique_ptr<TCMAutostartConfiguration> mAutostart;
    // Mutable because set_preheater is const and still has to fill this pointer and the next. Both
    // start null, so code that reads them has to allow for an engine without a pre-heater.
    mutable std::unique_ptr<ChtPreHeaterEffect> mChtPreHeater;
    mutable std::unique_ptr<OilPreHeaterEffect> mOilPreHeater;

private:
    // Private, so a derived engine influences these steps through its Tuning alone and cannot
    // repeat one. A part has to exist before it is tuned, which ties the tune steps to the create
    // steps.
    void create_parts(const Tuning& tuning);
    void create_power(const Tuning& tuning);
    void tune(const Tuning& tuning);
    void tune_oil_and_starter(const Tuning& tuning);
    void tune_cylinders(const Tuning& tuning);
    void tune_start(const Tuning& tuning);
    void tune_power(const Tuning& tuning);
    void create_autostart(const Tuning& tuning);
};

} // namespace TCM
} // namespace ZYR
