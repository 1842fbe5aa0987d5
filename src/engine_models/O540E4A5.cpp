/*
 * Builds a six-cylinder engine, carburetted or injected, out of shared parts and wires them
 * together. Air passes through a chain of map providers to manifold pressure, which sets the base
 * fuel flow and the chart power; fuel flow then feeds combustion and the mixture monitor, and from
 * there exhaust temperature, cylinder temperature and power follow. The constructor runs its steps
 * in a fixed order because later ones use objects made by earlier ones. Afterwards each update
 * walks one ordered list of parts, and the other overrides forward to the parts. The mInjected
 * flag decides which pointers are set.
 */
#include "engine_models/O540E4A5.h"

#include <algorithm>

#include "helpers/OilGrades.h"
#include "helpers/Units.h"
#include "airframe/BackfireSounds.h"
#include "airframe/ChtPreHeaterEffect.h"
#include "airframe/EngineCoolingSounds.h"
#include "airframe/OilPreHeaterEffect.h"
#include "airframe/StartupSounds.h"
#include "core/system/DatarefValueProvider.h"
#include "core/GeneralSettings.h"
#include "core/IMessageQueue.h"
#include "core/LambdaValueProvider.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/TimeDamage.h"
#include "core/TimeQualityReducer.h"
#include "core/TimeQuantityReducer.h"
#include "core/ValueToRatioProvider.h"
#include "engine/AspiratedMapProvider.h"
#include "engine/BasicFuelFlowValueProvider.h"
#include "engine/CHTAlgorithm.h"
#include "engine/Carburettor.h"
#include "engine/CarburettorIceMapProvider.h"
#include "engine/CarburettorIcePowerRatioProvider.h"
#include "engine/Combustion.h"
#include "engine/CombustionStartBehavior.h"
#include "engine/Cylinders.h"
#include "engine/EGTPowerRatioProvider.h"
#include "engine/Egt.h"
#include "engine/EngineCrankValueFuelBoost.h"
#include "engine/EngineHighCHTTip.h"
#include "engine/EngineHighChtDamage.h"
#include "engine/EngineLowChtDamage.h"
#include "engine/EngineLowOilPressFailure.h"
#include "engine/EngineLowOilQualityDamage.h"
#include "engine/EngineMonitor.h"
#include "engine/EngineOversquareDamage.h"
#include "engine/EngineOversquareTip.h"
#include "engine/EngineRpmLowCHTTip.h"
#include "engine/EngineSpeedHold.h"
#include "engine/HeldAir.h"
#include "engine/EngineStartLowCHTTip.h"
#include "engine/ExhaustType.h"
#include "engine/FuelFlow.h"
#include "engine/FuelFlowSpread.h"
#include "engine/FuelFlowSpreadsContainer.h"
#include "engine/LopPowerRatioProvider.h"
#include "engine/MagnetosPowerRatioProvider.h"
#include "engine/ManifoldPressure.h"
#include "engine/MixtureHandle.h"
#include "engine/MixtureStopBehavior.h"
#include "engine/MultipleExhausts.h"
#include "engine/OatPowerRatioProvider.h"
#include "engine/ParametricAltitudePowerProvider.h"
#include "engine/PolynomialPowerProvider.h"
#include "engine/PowerManager.h"
#include "engine/PrimingBehavior.h"
#include "engine/PumpValueFuelBoost.h"
#include "engine/RamAirMapProvider.h"
#include "engine/RedboxDamage.h"
#include "engine/RetardedFuelFlow.h"
#include "engine/SfcManager.h"
#include "engine/SparkPlugFoulingType.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "engine/StarterLinearSpeedUpdater.h"
#include "engine/StartingBehavior.h"
#include "engine/StoichiometricMonitor.h"
#include "engine/TachTimeRatioProvider.h"
#include "engine/Throttle.h"
#include "engine/ThrottleCrankValueFuelBoost.h"
#include "engine/ThrottleMapProvider.h"
#include "engine/ThrottleSystem.h"
#include "engine/VibrationModel.h"
#include "engine_models/BendixAutostartConfiguration.h"
#include "engine_models/CarburettorAutostartConfiguration.h"
#include "engine_models/FramePartList.h"
#include "engine_models/FramePartUpdate.h"
#include "fuel_oil_prop/ChtBasedOilTemp.h"
#include "fuel_oil_prop/CylindersStatusQuantityReducer.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/FuelFilter.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/NegativeGFuelCutoffBehavior.h"
#include "fuel_oil_prop/OilPump.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/OilSystemHighPressFailure.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/Propeller.h"
#include "fuel_oil_prop/PropellerAnimation.h"
#include "fuel_oil_prop/VDownPropellerStopAngleProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR::Lycoming {

namespace {

constexpr float RATED_HP = 260.0f;
// Shared by the propeller governor and the cylinders, so both work to the same limit. The rpm
// curves further down repeat 2700 as a literal and do not follow this constant.
constexpr float MAX_RPM = 2700.0f;
constexpr float REFERENCE_MAP_INHG = 29.0f;
// Besides the oil's own service limit, this sets the pace of both time-based oil reducers in
// tune_oil, so changing it also changes how fast oil ages and how fast it is used up.
constexpr float OIL_TBO_H = 50.0f;
constexpr float OIL_MIN_USG = 2.0f;
constexpr float OIL_MAX_USG = 3.0f;
constexpr float CYLINDERS_TBO_H = 2000.0f;
// Sizes the offset table and is passed on as the cylinder count and the number of dead centres.
// The spark plug count and the carburettor offsets are written as literals and have to be changed
// along with it.
constexpr unsigned CYLINDERS = 6;
constexpr float WINTERIZATION_KIT_DIFF_F = 40.0f;

// Per-cylinder injector or carburettor offsets, USG/h, cylinder 1 first.
struct Spread {
    float usg[CYLINDERS];
};

// Table positions count from 0 and cylinder numbers from 1, hence the c + 1: in the injected
// factory kit, usg[0] = -0.4 goes to cylinder 1 and usg[5] = 0.27 to cylinder 6. A table with too
// few values compiles, and the cylinders left out get 0.
void add_offsets(FuelFlowSpread& spread, const Spread& offsets)
{
    for (unsigned c = 0; c < CYLINDERS; ++c) {
        spread.add_ff_spread_usg(c + 1, offsets.usg[c]);
    }
}

} // namespace

// The order of the steps matters. create_parts makes the objects the tuning steps dereference;
// tune_start makes the crank and pump boosts that tune_fuel_flow registers; create_script comes
// last because it needs the starting and priming behaviours. The engine number comes from the
// selector, so the fuel source and the per-engine host values refer to the same engine.
O540E4A5::O540E4A5(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery,
                   const IRatioProvider& starter_power, const IRatioProvider& pump_power, float x, float y, float z,
                   bool injected)
    : EngineConfiguration(adapter, selector, x, y, z)
    , mInjected(injected)
    , mEngine(selector.get_engine_number())
{
    // The settings object is a process-wide singleton, so building one engine of this kind makes
    // the monitor setting visible for the whole program, not just for this model.
    GeneralSettings::get_instance()->set_setting_visible(SettingsId::engine_monitor_on, true);
    set_name(injected ? "Lycoming IO-540-E4A5" : "Lycoming O-540-E4A5");
    create_parts(selector, pump_power, x, y, z);
    tune_oil();
    mFuelPump->set_sounds_gain(0.2f);
    tune_starter(starter_power);
    tune_cylinders();
    tune_start();
    tune_fuel_flow();
    tune_power();
    create_script(battery);
}

// Defined here rather than inline because deleting a part through unique_ptr needs its complete
// type, which the includes above provide.
O540E4A5::~O540E4A5() = default;

// Creates the parts in dependency order, since most constructors take references to parts that
// must already exist. Where two parts need each other, the first is built alone and gets its
// partner through a setter afterwards. Parts that belong to one fuel variant are left null on the
// other, so later code tests mInjected before it dereferences them.
void O540E4A5::create_parts(const FuelSelector& selector, const IRatioProvider& pump_power, float x, float y, float z)
{
    ISimAdapter& sim = get_adapter();
    mOilSystem.reset(new OilSystem(mEngine, sim, 40.0f, 85.0f));
    mStarter.reset(new Starter(sim, mEngine));
    mStarter->set_position(x, y, z);
    mPropeller.reset(new Propeller(static_cast<int>(mEngine), sim));
    mPropellerAnimation.reset(new PropellerAnimation(mEngine, sim, *mStarter));
    mPropellerAnimation->set_position(x, y, z);
    mPropGovernor.reset(new PropGovernor(sim, *mOilSystem, mEngine, MAX_RPM));
    mPropGovernor->set_time_const(0.5f);
    // Closes a loop: the governor is constructed with the oil system, so the oil system can learn
    // of the governor only now. The starter and its speed source, the cylinders, are joined in the
    // same way just below.
    mOilSystem->set_prop_governor(*mPropGovernor);
    mCylinders.reset(new Cylinders(mEngine, sim, MAX_RPM, 46000.0f, true));
    mStarter->set_speed_source(*mCylinders);
    mMixtureHandle.reset(new MixtureHandle(mEngine, sim));
    // Both variants keep their pump behind the same FuelPump pointer, so the rest of the file
    // handles either without a cast. Only the dual-pump type gets a flow limit here.
    if (mInjected) {
        mFuelPump.reset(new DualPumpFuelPump(mEngine, *mMixtureHandle, pump_power, sim));
        mFuelPump->set_max_fuel_flow(0.0035f);
    } else {
        mFuelPump.reset(new FuelPump(mEngine, *mMixtureHandle, pump_power, sim, FuelPump::ELECTRIC_FUEL_PUMP));
    }
    mFuelPump->set_position(x - 0.57f, y, z);
    // The selector's ratio is what reaches the engine; the carburetted engine's float bowl
    // also starves after sustained negative g.
    const IRatioProvider& fuel_source = selector;
    // The injected engine draws straight from the selector and has a burn-out time of 1 s. The
    // carburetted one reads the selector through the negative-g cutoff, built with 5.0, and has 6
    // s. mNegativeGCutoff therefore exists only on the carburetted engine.
    if (mInjected) {
        mFuelSystem.reset(new FuelSystem(sim, *mCylinders, *mFuelPump, fuel_source));
        mFuelSystem->set_fuel_burnout_time_s(1.0f);
    } else {
        mNegativeGCutoff.reset(new NegativeGFuelCutoffBehavior(sim, fuel_source, 5.0f));
        mFuelSystem.reset(new FuelSystem(sim, *mCylinders, *mFuelPump, *mNegativeGCutoff));
        mFuelSystem->set_fuel_burnout_time_s(6.0f);
    }
    mFuelFilter.reset(new FuelFilter(mEngine, sim, 200.0));
    mCylinders->set_position(x, y, z);
    set_tbo_reference_system(*mCylinders);
    mSfcManager.reset(new SfcManager(sim));
    mOilTemp.reset(new ChtBasedOilTemp(sim, *mCylinders, *mOilSystem));
    mThrottleSystem.reset(new ThrottleSystem(sim, mEngine));
    mThrottle.reset(new Throttle(sim, mEngine));
    mNacellesCover.reset(new NacellesCover(sim, mEngine));
    mNacellesCover->set_position(x, y, z);
    mStartupSounds.reset(new StartupSounds(sim, *mCylinders));
    mStartupSounds->set_position(x, y, z);
    mPowerManager.reset(new PowerManager(sim, *mCylinders, mEngine, RATED_HP));
    mAspiratedMap.reset(new AspiratedMapProvider(sim));
    mRamAirMap.reset(new RamAirMapProvider(sim, *mAspiratedMap));
    mBaseFuelFlow.reset(new BasicFuelFlowValueProvider());
    mFuelFlow.reset(new FuelFlow(sim, *mBaseFuelFlow, *mFuelSystem, mEngine));
    // The branches differ in two places. The carburetted engine puts the icing provider between
    // ram air and throttle, so ice acts on the air before manifold pressure is worked out. It also
    // sends fuel flow through RetardedFuelFlow, and combustion and the mixture monitor must both
    // take that delayed flow, or they would work from different amounts of fuel in the same frame.
    if (mInjected) {
        mThrottleMap.reset(new ThrottleMapProvider(sim, *mRamAirMap, *mThrottleSystem, *mCylinders));
        mManifoldPressure.reset(new ManifoldPressure(sim, *mThrottleMap, *mCylinders, REFERENCE_MAP_INHG, mEngine));
        mCombustion.reset(new Combustion(sim, *mCylinders, *mStarter, mFuelFlow->get_ff_kg_s_valueprovider()));
        mStoichiometricMonitor.reset(
            new StoichiometricMonitor(sim, *mSfcManager, *mPowerManager, mFuelFlow->get_ff_kg_s_valueprovider()));
    } else {
        mCarburettor.reset(new Carburettor(sim, *mCylinders, *mThrottleSystem));
        mCarburettorIceMap.reset(new CarburettorIceMapProvider(*mCarburettor, *mRamAirMap));
        mThrottleMap.reset(new ThrottleMapProvider(sim, *mCarburettorIceMap, *mThrottleSystem, *mCylinders));
        mManifoldPressure.reset(new ManifoldPressure(sim, *mThrottleMap, *mCylinders, REFERENCE_MAP_INHG, mEngine));
        mCarburettorIcePower.reset(new CarburettorIcePowerRatioProvider(sim, *mCarburettor));
        mRetardedFuelFlow.reset(new RetardedFuelFlow(mFuelFlow->get_ff_kg_s_valueprovider(), *mManifoldPressure, 2));
        mCombustion.reset(new Combustion(sim, *mCylinders, *mStarter, *mRetardedFuelFlow));
        mStoichiometricMonitor.reset(new StoichiometricMonitor(sim, *mSfcManager, *mPowerManager, *mRetardedFuelFlow));
    }
    // Built after the two branches join, because it takes the manifold pressure that each of them
    // creates in its own way.
    mAltitudePower.reset(new ParametricAltitudePowerProvider(sim, *mManifoldPressure, *mCylinders, mEngine));
    mBackfireSounds.reset(new BackfireSounds(sim, *mStoichiometricMonitor));
    mBackfireSounds->set_position(x, y, z);
    mEgt.reset(new Egt(sim, *mStoichiometricMonitor, *mPowerManager));
    mSparkPlugs.reset(new SparkPlugs(sim, *mCylinders, *mMixtureHandle));
    mEngineMonitor.reset(new EngineMonitor(*this));
    mEngineMonitor->set_ff_unit(EngineMonitor::USG_PER_HOUR);
    mChtAlgorithm.reset(new CHTAlgorithm(*mPowerManager, *mEgt, *mOilSystem, sim));
    mExhausts.reset(new MultipleExhausts(sim, mEngine));
    // One ratio provider is shared by the cylinders, fuel pump, fuel filter and oil system, so
    // their service time is counted at the same rate. It is built from the cylinders with 2566 as
    // its reference. The starter is not given it.
    mTachTime.reset(new TachTimeRatioProvider(*mCylinders, 2566.0f));
    mCylinders->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelPump->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelFilter->set_tbo_counter_ratioprovider(*mTachTime);
    mOilSystem->set_tbo_counter_ratioprovider(*mTachTime);
    // The curve is steep at the lean end and flat at the rich end: half travel already gives 0.75,
    // the step from 0.1 to 0.2 adds 0.15 and the last one adds 0.01. The ends stay at 0 and 1, so
    // full cut-off and full rich remain reachable.
    mMixtureHandle->set_handle_to_mixture_function({{0.0f, 0.0f},
                                                    {0.1f, 0.2f},
                                                    {0.2f, 0.35f},
                                                    {0.3f, 0.5f},
                                                    {0.4f, 0.65f},
                                                    {0.5f, 0.75f},
                                                    {0.6f, 0.84f},
                                                    {0.7f, 0.91f},
                                                    {0.8f, 0.95f},
                                                    {0.9f, 0.99f},
                                                    {1.0f, 1.0f}});
    // In the first curve vibration peaks at 800 rpm with 1, falls to 0.1 between 1500 and 2100,
    // and climbs back to 1 at 2700. The exhaust and fuel-spread ratios are added to this model
    // later, in tune_power.
    mVibrationModel.reset(new VibrationModel(sim, mEngine,
                                             {{0, 0}, {800, 1}, {1000, 0.6f}, {1500, 0.1f}, {2100, 0.1f}, {2700, 1}},
                                             {{800, 35}, {2700, 10}}));
}

void O540E4A5::tune_oil()
{
    mOilSystem->set_maximum_tbo_h(OIL_TBO_H);
    mOilSystem->set_min_quantity_usg(OIL_MIN_USG);
    mOilSystem->set_max_quantity_usg(OIL_MAX_USG);
    // The count has to match the grades that follow: three grades at indices 0 to 2.
    mOilSystem->set_allowed_grades_number(3);
    mOilSystem->set_allowed_grade(0, SAE_20W50);
    mOilSystem->set_allowed_grade(1, SAE_50);
    mOilSystem->set_allowed_grade(2, SAE_30);
    mOilTemp->set_cht_temp_f(302.0f, 480.0f);
    mOilTemp->set_oil_temp_f(122.0f, 220.0f);
    mOilTemp->set_t_constant(0.007);
    mOilSystem->add_runtime_temperature_updater(*mOilTemp);
    mOilSystem->get_filter().set_maximum_tbo_h(100.0);
    // 2 x 50 h x 3600 gives 360,000 s, or 100 h: quality is paced at twice the oil's service
    // limit.
    mOilQualityReducer.reset(new TimeQualityReducer(2.0f * OIL_TBO_H * 3600.0f));
    mOilSystem->add_oil_quality_reducer(*mOilQualityReducer);
    // The usable share of a full sump is (3 - 2) / 3 = 0.333, and 0.95 of that is 0.317. Dividing
    // 180,000 s by it gives about 568,000 s, or 158 h. Put the other way, 50 h is 31.7 percent of
    // that time, and 31.7 percent of 3 USG is 0.95 USG, just under the gallon between maximum and
    // minimum.
    mOilQuantityReducer.reset(
        new TimeQuantityReducer(OIL_TBO_H * 3600.0f / (((OIL_MAX_USG - OIL_MIN_USG) / OIL_MAX_USG) * 0.95f)));
    mOilSystem->add_oil_quantity_reducer(*mOilQuantityReducer);
    // A second quantity reducer beside the timed one, driven by the cylinders' condition, so oil
    // use can depend on engine wear as well as on hours.
    mOilBurnReducer.reset(new CylindersStatusQuantityReducer(*mCylinders, 3600.0f));
    mOilSystem->add_oil_quantity_reducer(*mOilBurnReducer);
    mOilHighPressFailure.reset(new OilSystemHighPressFailure(mOilSystem.get(), get_adapter(), 100.0f, 1.0f));
    // The failure is attached to the pump inside the oil system, while this model keeps ownership
    // of it and steps it each frame.
    mOilSystem->get_pump().add_failure(*mOilHighPressFailure);
}

// Connects the starter to its power source, speed curve and wear, then sets up propeller
// feathering and the spark plugs. Everything it dereferences, the power manager included, comes
// from create_parts.
void O540E4A5::tune_starter(const IRatioProvider& starter_power)
{
    mStarter->add_power_source(starter_power);
    mStarterSpeed.reset(new StarterLinearSpeedUpdater(*mStarter, 30.0f, 15.0f, 30.0f));
    mStarter->set_speed_updater(*mStarterSpeed);
    mStarter->set_maximum_tbo_h(500.0);
    mStarter->set_sound_gain_correction(1.75f);
    mStarterTimeDamage.reset(new TimeDamage(*mStarter, get_adapter(), 30.0f, 60.0f));
    mStarter->add_damage(*mStarterTimeDamage);
    // The starter joins the same list of best-power providers that later receives the altitude
    // chart, so its power while cranking reaches the power manager by the same route as combustion
    // power.
    mPowerManager->add_best_power_value_provider(*mStarter);

    mPropeller->set_feather_pitch(12.0f, 40.0f);
    mPropeller->set_feather_multiplier_and_ref(0.5f, 30.0f, 40.0f);

    mSparkPlugs->set_fouling_balance(0.2f);
    // Two plugs for each of the six cylinders. This is a literal, so it does not follow CYLINDERS.
    mSparkPlugs->set_count(12);
    mSparkPlugs->add_sparkplugs_type("Massive", "Fouling more", 32.2f).set_fouling_params(480, 900, 500, 20);
    mSparkPlugs->add_sparkplugs_type("Fine Wire", "More effective", 85.2f).set_fouling_params(960, 800, 400, 50);
    mPowerManager->add_real_power_ratio_provider(*mSparkPlugs);
}

// Sets cylinder temperatures and limits, then attaches the failures and damages. The cylinders are
// only told about these objects; the model owns them, and those that need time to pass are also
// listed in for_each_frame_part. A new damage that needs stepping has to be added in both places.
void O540E4A5::tune_cylinders()
{
    ISimAdapter& sim = get_adapter();
    mThrottleSystem->add_throttle_min_ratio_request(*mThrottle);
    mCylinders->set_maximum_tbo_h(CYLINDERS_TBO_H);
    mCylinders->set_cylinders_count(CYLINDERS);
    mCylinders->set_oil_system(*mOilSystem);
    // The same limits on every host version.
    mChtAlgorithm->set_cht_limits(350.0f, 440.0f);
    mChtAlgorithm->set_cowl_params(1.0f, 1.0f);
    mChtAlgorithm->set_ias_params(180.0f, 1.0f, 0.8f);
    mChtAlgorithm->set_sigma_diff_per_dec(18.0f);
    mChtAlgorithm->set_oil_params(20.0f, 10.0f);
    mCylinders->set_cht_algorithm(*mChtAlgorithm);

    mLowOilPressFailure.reset(new EngineLowOilPressFailure(*mCylinders, *mOilSystem, sim, 25.0f, 120.0f));
    mCylinders->add_failure(*mLowOilPressFailure);
    mLowStatusFailure.reset(new LowStatusFailure(*mCylinders, 0.05f));
    mCylinders->add_failure(*mLowStatusFailure);
    // The limits rise with rpm, from 20 and 22 at 1000 to 30 and 31 at 2500, so more manifold
    // pressure is tolerated the faster the engine turns. The tip below is built from this object
    // and has no limits of its own, so retuning these rows retunes both.
    mOversquareDamage.reset(new EngineOversquareDamage(sim, *mManifoldPressure, *mCylinders, 1800.0f));
    mOversquareDamage->add_limit_pair(1000, 20, 22);
    mOversquareDamage->add_limit_pair(1900, 23, 25);
    mOversquareDamage->add_limit_pair(2200, 26, 30);
    mOversquareDamage->add_limit_pair(2500, 30, 31);
    mCylinders->add_damage(*mOversquareDamage);
    mOversquareTip.reset(new EngineOversquareTip(sim, *mOversquareDamage));
    mLowChtDamage.reset(new EngineLowChtDamage(sim, *mCylinders, *mPowerManager, 300.0f));
    mCylinders->add_damage(*mLowChtDamage);
    // The tip takes the damage object rather than its own threshold, so the 300 given to the
    // low-temperature damage is its only source.
    mRpmLowChtTip.reset(new EngineRpmLowCHTTip(*mLowChtDamage, sim));
    mHighChtDamage.reset(new EngineHighChtDamage(sim, *mCylinders, 500.0f, 650.0f, 500.0f));
    mCylinders->add_damage(*mHighChtDamage);
    // The tip is set at 435, well below the 500 where the damage object's figures begin, which
    // leaves the pilot room to react before the cylinders suffer.
    mHighChtTip.reset(new EngineHighCHTTip(*mCylinders, sim, 435.0f));
    mHighChtTip->has_cowl_flaps(false);
    mLowOilQualityDamage.reset(
        new EngineLowOilQualityDamage(*mOilSystem, sim, 0.25f, CYLINDERS_TBO_H * 3600.0f * OIL_TBO_H));
    mCylinders->add_damage(*mLowOilQualityDamage);
    mRedboxDamage.reset(new RedboxDamage(sim, *mPowerManager, *mEgt, *mCylinders));
    mCylinders->add_damage(*mRedboxDamage);
    mPowerManager->add_status_provider(*mCylinders);

    // The lambda outlives this function. The flag is copied into a local so that it can be
    // captured by value without this. The two references are bound to the objects behind
    // mCylinders and mFuelPump, not to the locals, so they stay valid until one of those pointers
    // is reset or destroyed.
    const bool injected = mInjected;
    const Cylinders& cylinders = *mCylinders;
    const FuelPump& pump = *mFuelPump;
    mFuelPressureTarget.reset(new LambdaValueProvider([injected, &cylinders, &pump] {
        return target_fuel_pressure_psi(injected, cylinders.is_running(), cylinders.get_rpm(), pump.is_running());
    }));
    mFuelSystem->set_target_fuel_pressure_psi(*mFuelPressureTarget);
}

// Picks the pressure from the first case that matches, so the order of the tests is the priority:
// slow running, electric pump, engine running, crank turning, standstill. It reads only its
// arguments, which lets the lambda above call it without the object. The first value of each pair
// is for the injected engine, the second for the carburetted one.
float O540E4A5::target_fuel_pressure_psi(bool injected, bool engine_running, float rpm, bool pump_running)
{
    // Between 500 and 1000 rpm pressure falls as speed rises, whatever the pump does. At 750 rpm
    // the injected engine gets 45 - 15 = 30 psi and the carburetted one 9 - 3 = 6 psi. The clamp
    // bounds equal the formula's values at the two ends. Both ends are excluded, so at exactly
    // 1000 rpm the later cases decide.
    if (engine_running && rpm > 500.0f && rpm < 1000.0f) {
        return injected ? std::clamp(45.0f - rpm / 50.0f, 25.0f, 35.0f) : std::clamp(9.0f - rpm / 250.0f, 5.0f, 7.0f);
    }
    // Tested before the running case, so the pump gives the same 25 or 4.95 psi whether the engine
    // is stopped, cranking or above the slow range. Switching it off with the engine running drops
    // that to 24 or 4.2.
    if (pump_running) {
        return injected ? 25.0f : 4.95f;
    }
    if (engine_running) {
        return injected ? 24.0f : 4.2f;
    }
    // The engine is neither running nor fed by the pump here, so this is a crank being turned by
    // the starter or the airflow. The 2 rpm threshold keeps tiny residual speeds at zero pressure.
    if (rpm > 2.0f) {
        return injected ? 1.0f : 0.5f;
    }
    return 0.0f;
}

// Builds the start sequence from the inside out: priming first, then the starting behaviour that
// reads it, then the crank boost that needs the starting behaviour. The crank boost is finally
// added back to priming as a fuel source, which is why it cannot be a constructor argument.
void O540E4A5::tune_start()
{
    ISimAdapter& sim = get_adapter();
    mPrimingBehavior.reset(new PrimingBehavior(*mCylinders, *mFuelSystem, sim));
    // Each variant gets its own extra priming source: the electric pump when injected, throttle
    // movement when carburetted. Only the injected engine also gets a limit on combustion tied to
    // the mixture handle.
    if (mInjected) {
        mPumpBoost.reset(new PumpValueFuelBoost(sim, *mFuelPump, *mMixtureHandle));
        mPumpBoost->set_min_max_ff_ratios(0.7f, 0.3f);
        mPumpBoost->with_engine_off_only(true);
        mPrimingBehavior->add_fuelflow_data_provider(*mPumpBoost);
        mPrimingBehavior->set_unflooding_constant(0.015f);
        mMixtureStop.reset(new MixtureStopBehavior(*mMixtureHandle, *mStarter, *mCylinders, 0.5f, 0.5f));
        mCombustion->add_max_combustion_ratio_request(*mMixtureStop);
    } else {
        mAcceleratorPump.reset(new ThrottleCrankValueFuelBoost(*mThrottleSystem, *mMixtureHandle, 0.0f, 0.3f));
        mPrimingBehavior->add_fuelflow_data_provider(*mAcceleratorPump);
    }
    mStartingBehavior.reset(new StartingBehavior(sim, *mCylinders, *mPrimingBehavior, *mFuelSystem, *mStarter));
    // Within each variant the minimum, optimum and maximum must stay in rising order at both
    // points. Injected they run 0.002, 0.004, 0.02 at 0 and 0.0005, 0.001, 0.01 at 246. The
    // carburetted amounts are larger throughout, for example an optimum of 0.03 against 0.004 at
    // 0.
    if (mInjected) {
        mStartingBehavior->set_minimum_priming_values(0, 0.002f, 246, 0.0005f);
        mStartingBehavior->set_optimum_priming_values(0, 0.004f, 246, 0.001f);
        mStartingBehavior->set_maximum_priming_values(0, 0.02f, 246, 0.01f);
        mStartingBehavior->set_flooded_startup_mixture_ratio(1.0f);
        mStartingBehavior->set_startup_delays(0.1f, 1.0f);
    } else {
        mStartingBehavior->set_minimum_priming_values(0, 0.02f, 246, 0.0082041f);
        mStartingBehavior->set_optimum_priming_values(0, 0.03f, 246, 0.0123f);
        mStartingBehavior->set_maximum_priming_values(0, 0.06f, 246, 0.02091f);
        mStartingBehavior->set_flooded_startup_mixture_ratio(0.62f);
        mStartingBehavior->set_startup_delays(0.2f, 3.0f);
    }
    mStartingBehavior->set_behavioral_rpm_limit(300.0f);
    // The monitor is created in create_parts, before any starting behaviour exists, so the link
    // has to be made here.
    mStoichiometricMonitor->set_starting_behavor(*mStartingBehavior);
    if (mInjected) {
        mCrankBoost.reset(new EngineCrankValueFuelBoost(*mStarter, *mMixtureHandle, *mFuelSystem, *mStartingBehavior,
                                                        0.00025f, 0.0022f));
        mCrankBoost->set_allow_flooding(true);
    } else {
        mCrankBoost.reset(
            new EngineCrankValueFuelBoost(*mStarter, *mMixtureHandle, *mFuelSystem, *mStartingBehavior, 0.0f, 0.005f));
    }
    mPrimingBehavior->add_fuelflow_data_provider(*mCrankBoost);
    mStartLowChtTip.reset(new EngineStartLowCHTTip(*mCylinders, 41.0f, true));
    // The same object supplies both the lower and the upper bound on combustion, so it can hold
    // combustion up as well as keep it down during a start. On the injected engine the
    // mixture-stop limit is a second upper bound beside it.
    mCombustion->add_min_combustion_ratio_request(*mStartingBehavior);
    mCombustion->add_max_combustion_ratio_request(*mStartingBehavior);
    mStartupSounds->add_combustion_data_provider(*mStartingBehavior);
    mCombustionStart.reset(new CombustionStartBehavior(sim, *mCylinders));
    mPowerManager->add_real_power_ratio_provider(*mCombustionStart);

    mStopAngle.reset(new VDownPropellerStopAngleProvider());
    mPropellerAnimation->set_propeller_stopangle_provider(*mStopAngle);
    mPropellerAnimation->set_engine_dead_centers(CYLINDERS, 0.0f);
    mPropellerAnimation->set_engine_click_max_rpm(250.0f);
    mPropellerAnimation->set_clicks_gain(0.95f);

    // Only a narrow band of the monitor's mixture ratio, from 1.87 to 2.0, is set for backfires.
    mBackfireSounds->set_min_stoich_ratio(1.87f);
    mBackfireSounds->set_max_stoich_ratio(2.0f);
    mBackfireSounds->set_gain(4.0f);
    // Created here instead of in create_parts, so the position comes from the base class getters.
    // on_enable and the frame list dereference it, so this step cannot be skipped.
    mCoolingSounds.reset(new EngineCoolingSounds(sim, *mCylinders, get_x(), get_y(), get_z()));
}

// Base flow comes from manifold pressure. The mixture handle, propeller speed and barometer are
// added as ratios, the crank and pump boosts as values. The boosts come from tune_start, which
// must have run first.
void O540E4A5::tune_fuel_flow()
{
    ISimAdapter& sim = get_adapter();
    mSfcManager->set_low_altitude_sfc(2000.0f, 7.4e-8f, 7.65e-8f);
    mSfcManager->set_high_altitude_sfc(10000.0f, 7.3e-8f, 8e-8f);
    mFuelFlow->add_boost_ratio_provider(*mMixtureHandle);
    mFuelFlow->add_boost_value_provider(*mCrankBoost);
    if (mInjected) {
        mFuelFlow->add_boost_value_provider(*mPumpBoost);
    }
    // Gallons per hour against manifold pressure. The slope changes at each point: 22.5 per unit
    // up to one third, 32 in the middle stretch, and 9 over the last sixth, where flow goes from
    // 23.5 to 25.
    mBaseFuelFlow->set_ff_function_gph(*mManifoldPressure, {{0, 0}, {0.3333f, 7.5f}, {0.8333f, 23.5f}, {1, 25}});
    // The host reports propeller speed for each engine in an array, so the index selects this one.
    // The values are in radians per second, which is why the curve points are converted from rpm:
    // 2500 rpm is about 262 rad/s and gives a ratio of 0.9.
    mPropSpeed.reset(new DatarefValueProvider(sim, DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, true));
    mPropSpeed->set_array_index(static_cast<int>(mEngine));
    mPropSpeedBoost = ValueToRatioProvider::from_linear_interpolation(*mPropSpeed,
                                                                      {{Helpers::rpm_to_rads(0), 0},
                                                                       {Helpers::rpm_to_rads(1000), 0.35f},
                                                                       {Helpers::rpm_to_rads(2500), 0.9f},
                                                                       {Helpers::rpm_to_rads(2700), 1}});
    mFuelFlow->add_boost_ratio_provider(*mPropSpeedBoost);
    mBarometer.reset(new DatarefValueProvider(sim, DataId::weather_barometer_current_inhg, true));
    // The ratio is 1 at 29.92 inHg, standard sea-level pressure. It rises to 1.05 at 26 and 1.5 at
    // 17, and falls to 0.4 at 54.48. The reading applies to the whole aircraft, so no array index
    // is set.
    mBarometerBoost = ValueToRatioProvider::from_linear_interpolation(
        *mBarometer, {{17, 1.5f}, {26, 1.05f}, {29.92f, 1}, {54.48f, 0.4f}});
    mFuelFlow->add_boost_ratio_provider(*mBarometerBoost);
}

void O540E4A5::tune_power()
{
    ISimAdapter& sim = get_adapter();
    // The factory type keeps the default ratios, and only the tuned one is changed, through the
    // reference returned when it is added. Its four ratios go to different parts: power to the
    // power manager, vibration to the vibration model, and cylinder and exhaust temperature to
    // their own algorithms.
    mExhausts->add_exhaust_type("Factory", 1800.0f);
    ExhaustType& tuned = mExhausts->add_exhaust_type("Tuned", 2700.0f);
    tuned.power_ratio = 1.035f;
    tuned.vibration_ratio = 0.6f;
    tuned.cht_ratio = 0.95f;
    tuned.egt_ratio = 1.03f;
    mPowerManager->add_torque_ratio_provider(mExhausts->get_power_ratioprovider());
    mVibrationModel->add_ratio_provider(mExhausts->get_vibrations_ratioprovider());
    mChtAlgorithm->add_cht_ratio_provider(mExhausts->get_cht_ratioprovider());

    mStoichiometricMonitor->set_carburettor_air_power_reduction(0.16f);
    // One percent more power at the cold point, one percent less at the warm one.
    mOatPower.reset(new OatPowerRatioProvider(sim, {{-5, 1.01f}, {5, 0.99f}}));
    mPowerManager->add_real_power_ratio_provider(*mOatPower);
    mEgtPower.reset(new EGTPowerRatioProvider(sim, *mEgt));
    mPowerManager->add_real_power_ratio_provider(*mEgtPower);

    mEgt->interpolate_egt_linear({{0, 500}, {0.5f, 1300}, {1, 1500}, {2, 2000}});
    mEgt->set_reference_cyl_number(3);
    mEgt->add_egt_ratio_provider(mExhausts->get_egt_ratioprovider());

    // Shared by the vibration curves of both fuel variants. In the factory kit and the carburettor
    // spread, vibration doubles at 50 F below peak and is 1 at peak; the tuned kit stays at 0.6
    // across that range.
    const IValueProvider& offset_from_peak = mEgt->get_average_diff_from_peak_f_valueprovider();
    // The mixture monitor receives either a container of selectable kits or one fixed spread
    // through the same call. The factory kit spans 0.67 USG/h between its leanest and richest
    // cylinder and the tuned kit 0.34. The carburettor offsets span 1.0 and add up to zero, so
    // they shift fuel between cylinders without changing the total.
    if (mInjected) {
        mInjectorKits.reset(new FuelFlowSpreadsContainer(sim, mEngine));
        FuelFlowSpread& factory = mInjectorKits->add_ff_spread_usg("Factory", 700.0f);
        factory.set_vibrations_ratio(offset_from_peak, {{-50, 2}, {0, 1}});
        add_offsets(factory, {{-0.4f, -0.3f, 0.0f, 0.2f, 0.25f, 0.27f}});
        FuelFlowSpread& tuned_kit = mInjectorKits->add_ff_spread_usg("Tuned", 899.0f);
        tuned_kit.set_vibrations_ratio(offset_from_peak, {{-50, 0.6f}, {0, 0.6f}});
        add_offsets(tuned_kit, {{0.45f, 0.55f, 0.35f, 0.25f, 0.23f, 0.21f}});
        mStoichiometricMonitor->set_ff_spreads(*mInjectorKits);
        mVibrationModel->add_ratio_provider(mInjectorKits->get_vibrations_ratioprovider());
    } else {
        mCarburettorSpread.reset(new FuelFlowSpread("Carburetor"));
        mCarburettorSpread->set_vibrations_ratio(offset_from_peak, {{-50, 2}, {0, 1}});
        mCarburettorSpread->add_ff_spread_usg(5, 0.5f);
        mCarburettorSpread->add_ff_spread_usg(4, 0.3f);
        mCarburettorSpread->add_ff_spread_usg(3, 0.1f);
        mCarburettorSpread->add_ff_spread_usg(6, -0.1f);
        mCarburettorSpread->add_ff_spread_usg(2, -0.3f);
        mCarburettorSpread->add_ff_spread_usg(1, -0.5f);
        mStoichiometricMonitor->set_ff_spreads(*mCarburettorSpread);
        mVibrationModel->add_ratio_provider(*mCarburettorSpread);
    }

    mLopPower.reset(new LopPowerRatioProvider(sim, *mEgt));
    if (!mInjected) {
        mLopPower->set_limit_egt(-35.0f);
    }
    mPowerManager->add_real_power_ratio_provider(*mLopPower);
    mMagnetosPower.reset(new MagnetosPowerRatioProvider(sim, 0.9f, mEngine));
    mPowerManager->add_real_power_ratio_provider(*mMagnetosPower);
    // mCarburettorIcePower is null on the injected engine, so it may be dereferenced only behind
    // this test.
    if (!mInjected) {
        mPowerManager->add_real_power_ratio_provider(*mCarburettorIcePower);
    }

    mPowerManager->add_best_power_value_provider(*mAltitudePower);
    // Each row is one rpm with points of manifold pressure and horsepower. At 17 inHg power grows
    // from 80 hp at 1500 rpm to 122 at 2700. The last point moves with rpm, and at 2700 it gives
    // 262 hp at 28 inHg, close to RATED_HP. Keep power rising along a row and from row to row when
    // editing.
    PolynomialPowerProvider& chart = mAltitudePower->get_polynomial_power_provider();
    chart.interpolate_polynomial_hp(1500, {{8, 3}, {12, 45}, {17, 80}, {25, 93}});
    chart.interpolate_polynomial_hp(1800, {{8, 3}, {12, 50}, {17.5f, 90}, {25, 143}});
    chart.interpolate_polynomial_hp(1900, {{8, 3}, {12, 51}, {17, 90}, {25.5f, 156}});
    chart.interpolate_polynomial_hp(2000, {{8, 3}, {12, 53}, {17, 95}, {26.2f, 174}});
    chart.interpolate_polynomial_hp(2100, {{8, 3}, {12, 55}, {17, 100}, {27, 192}});
    chart.interpolate_polynomial_hp(2200, {{8, 3}, {12, 57}, {17, 106}, {27.7f, 210}});
    chart.interpolate_polynomial_hp(2300, {{8, 3}, {12, 59}, {17, 112}, {28.6f, 230}});
    chart.interpolate_polynomial_hp(2400, {{8, 3}, {12, 61}, {17, 116}, {28.5f, 240}});
    chart.interpolate_polynomial_hp(2500, {{8, 3}, {12, 63}, {17, 117}, {28.3f, 248}});
    chart.interpolate_polynomial_hp(2600, {{8, 3}, {12, 64}, {17, 120}, {28.2f, 254}});
    chart.interpolate_polynomial_hp(2700, {{8, 3}, {12, 65}, {17, 122}, {28, 262}});
    mAltitudePower->set_pressure_altitude_power_coefficient(0.016f);
}

// Each script is set up through its concrete type first, because mScript is declared as a more
// general type, and then handed over to it. setup_automation runs after all the setters, so the
// parts the script works with are known by then.
void O540E4A5::create_script(const Battery& battery)
{
    ISimAdapter& sim = get_adapter();
    if (mInjected) {
        auto* script = new BendixAutostartConfiguration(sim, *mCylinders, *mThrottleSystem, *mMixtureHandle, false);
        script->set_throttle_start_setting(0.15f);
        mScript.reset(script);
    } else {
        auto* script = new CarburettorAutostartConfiguration(sim, *mCylinders, *mThrottleSystem, *mMixtureHandle);
        script->set_has_prop_handle(true);
        script->set_throttle_start_setting(0.1f);
        mScript.reset(script);
    }
    mScript->set_starter(*mStarter);
    mScript->set_battery(battery);
    mScript->set_starting_behavior(*mStartingBehavior);
    mScript->set_priming_behavior(*mPrimingBehavior);
    mScript->set_fuel_pump(*mFuelPump);
    mScript->set_fuel_system(*mFuelSystem);
    mScript->setup_automation();
}

bool O540E4A5::is_injected() const
{
    return mInjected;
}

// Forwards to the parts that need to act when the model becomes active. on_disable covers the same
// set in a different order, so a part added to one belongs in the other too.
void O540E4A5::on_enable()
{
    mPowerManager->on_enable();
    mSparkPlugs->on_enable();
    mMixtureHandle->on_enable();
    mFuelPump->on_enable();
    mFuelSystem->on_enable();
    mFuelFilter->on_enable();
    mCylinders->on_enable();
    mThrottleSystem->on_enable();
    mVibrationModel->on_enable();
    mNacellesCover->on_enable();
    mPropellerAnimation->on_enable();
    mOilSystem->on_enable();
    mStarter->on_enable();
    mPropeller->on_enable();
    mPropGovernor->on_enable();
    mBackfireSounds->on_enable();
    mStartupSounds->on_enable();
    mCoolingSounds->on_enable();
    mCombustion->on_enable();
    mFuelFlow->on_enable();
    // Like the other piston models it shows its own exhaust temperatures on the gauges.
    mEgt->on_enable();
}

void O540E4A5::on_disable()
{
    mOilSystem->on_disable();
    mStarter->on_disable();
    mPropeller->on_disable();
    mPropGovernor->on_disable();
    mMixtureHandle->on_disable();
    mFuelPump->on_disable();
    mFuelSystem->on_disable();
    mFuelFilter->on_disable();
    mCylinders->on_disable();
    mThrottleSystem->on_disable();
    mVibrationModel->on_disable();
    mNacellesCover->on_disable();
    mPropellerAnimation->on_disable();
    mPowerManager->on_disable();
    mSparkPlugs->on_disable();
    mBackfireSounds->on_disable();
    mCoolingSounds->on_disable();
    mStartupSounds->on_disable();
    mCombustion->on_disable();
    mFuelFlow->on_disable();
    mEgt->on_disable();
}

// Saves the base class first, then the parts. load_state restores the same set but not in the same
// order, for example the oil system after the cylinders, so values have to be matched by something
// other than call position. A part added here must be added there as well.
void O540E4A5::save_state(IDataReceiver& receiver) const
{
    EngineConfiguration::save_state(receiver);
    mOilSystem->save_state(receiver);
    mPropeller->save_state(receiver);
    mPropGovernor->save_state(receiver);
    mMixtureHandle->save_state(receiver);
    mFuelPump->save_state(receiver);
    mFuelSystem->save_state(receiver);
    mFuelFilter->save_state(receiver);
    mCylinders->save_state(receiver);
    mThrottleSystem->save_state(receiver);
    mThrottle->save_state(receiver);
    mVibrationModel->save_state(receiver);
    mNacellesCover->save_state(receiver);
    mPropellerAnimation->save_state(receiver);
    mSparkPlugs->save_state(receiver);
    mStarter->save_state(receiver);
    mBackfireSounds->save_state(receiver);
    mStartupSounds->save_state(receiver);
    // Only the part that exists for this variant is stored, so a carburetted state holds no
    // injector kits and an injected one no carburettor.
    if (mInjected) {
        mInjectorKits->save_state(receiver);
    } else {
        mCarburettor->save_state(receiver);
    }
    mExhausts->save_state(receiver);
}

void O540E4A5::load_state(const IDataProvider& provider)
{
    EngineConfiguration::load_state(provider);
    mStarter->load_state(provider);
    mPropeller->load_state(provider);
    mPropGovernor->load_state(provider);
    mMixtureHandle->load_state(provider);
    mFuelPump->load_state(provider);
    mFuelSystem->load_state(provider);
    mFuelFilter->load_state(provider);
    mCylinders->load_state(provider);
    mOilSystem->load_state(provider);
    mThrottleSystem->load_state(provider);
    mThrottle->load_state(provider);
    mVibrationModel->load_state(provider);
    mNacellesCover->load_state(provider);
    mPropellerAnimation->load_state(provider);
    mSparkPlugs->load_state(provider);
    mBackfireSounds->load_state(provider);
    mStartupSounds->load_state(provider);
    if (mInjected) {
        mInjectorKits->load_state(provider);
    } else {
        mCarburettor->load_state(provider);
    }
    mExhausts->load_state(provider);
}

// Reaches more parts than saving does: the starting and priming behaviours, mixture monitor, power
// manager, exhaust temperature, fuel flow and manifold pressure are visited although their state
// is not saved.
void O540E4A5::accept(ISystemVisitor& visitor)
{
    EngineConfiguration::accept(visitor);
    mCylinders->accept(visitor);
    mOilSystem->accept(visitor);
    mPropeller->accept(visitor);
    mPropGovernor->accept(visitor);
    mMixtureHandle->accept(visitor);
    mFuelPump->accept(visitor);
    mFuelSystem->accept(visitor);
    mFuelFilter->accept(visitor);
    mThrottleSystem->accept(visitor);
    mVibrationModel->accept(visitor);
    mNacellesCover->accept(visitor);
    mPropellerAnimation->accept(visitor);
    mStartingBehavior->accept(visitor);
    mPrimingBehavior->accept(visitor);
    mStoichiometricMonitor->accept(visitor);
    mSparkPlugs->accept(visitor);
    mStarter->accept(visitor);
    mPowerManager->accept(visitor);
    mBackfireSounds->accept(visitor);
    mStartupSounds->accept(visitor);
    mEgt->accept(visitor);
    mFuelFlow->accept(visitor);
    if (mInjected) {
        mInjectorKits->accept(visitor);
    } else {
        mCarburettor->accept(visitor);
    }
    mExhausts->accept(visitor);
    mManifoldPressure->accept(visitor);
}

// The single source for frame order, used by both update and get_frame_order. The parts read each
// other, so moving a line can change whether a reader sees this frame's value or the previous one.
// Fuel flow follows the manifold pressure it depends on, and the power manager follows the mixture
// monitor. The variant branch keeps null pointers from being passed on.
template <class Step>
void O540E4A5::for_each_frame_part(Step& step) const
{
    step(mOilSystem);
    step(mStarter);
    step(mStarterSpeed);
    step(mPropeller);
    step(mPropGovernor);
    step(mAltitudePower);
    step(mMixtureHandle);
    step(mFuelPump);
    step(mFuelSystem);
    step(mFuelFilter);
    step(mCylinders);
    step(mEngineMonitor);
    step(mEgt);
    step(mCombustion);
    step(mManifoldPressure);
    step(mFuelFlow);
    if (mInjected) {
        step(mPumpBoost);
        step(mInjectorKits);
        step(mMixtureStop);
    } else {
        step(mAcceleratorPump);
        step(mCarburettor);
        step(mCarburettorIceMap);
        step(mCarburettorIcePower);
        step(mRetardedFuelFlow);
        step(mNegativeGCutoff);
    }
    step(mLopPower);
    step(mCrankBoost);
    step(mExhausts);
    step(mChtAlgorithm);
    step(mThrottleSystem);
    step(mThrottle);
    step(mVibrationModel);
    step(mNacellesCover);
    step(mPropellerAnimation);
    step(mStoichiometricMonitor);
    step(mPowerManager);
    step(mSparkPlugs);
    step(mBackfireSounds);
    step(mStartupSounds);
    step(mCoolingSounds);
    step(mPrimingBehavior);
    step(mStartingBehavior);
    step(mCombustionStart);
    step(mLowOilPressFailure);
    step(mOilHighPressFailure);
    step(mOversquareDamage);
    step(mStarterTimeDamage);
    step(mRedboxDamage);
    step(mOversquareTip);
    step(mRpmLowChtTip);
    step(mHighChtTip);
    // The script goes last, so it sees parts that have already been stepped, and what it sets is
    // picked up by their next step.
    step(mScript);
}

// The two guards are named so that they live until the function returns; as unnamed temporaries
// they would be gone before the first part is stepped. They are created before the base update, so
// it runs under them too, and they are released in reverse order.
void O540E4A5::update(float dt)
{
    const EngineSpeedHold hold(get_adapter(), *mCylinders);
    const HeldAir air(get_adapter());
    EngineConfiguration::update(dt);
    FramePartUpdate step{dt};
    for_each_frame_part(step);
}

// Runs the same walk with a collector instead of a stepper, so the reported order cannot drift
// from the real one. The result depends on the fuel variant. The pointers do not own anything and
// are valid only as long as this model.
std::vector<IUpdate*> O540E4A5::get_frame_order() const
{
    FramePartList list;
    for_each_frame_part(list);
    return list.parts;
}

// A running start script counts as a running engine, so this can be true before the host's flag is
// set. The fuel pressure target asks the cylinders instead and is not affected by the script.
bool O540E4A5::is_running() const
{
    if (mScript->is_running()) {
        return true;
    }
    return get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngine)) > 0;
}

void O540E4A5::set_preheater(const EnginePreHeater& preheater) const
{
    // Attaching works once. The cylinders and oil system have been given references to the
    // effects, so a second pass would register more of them and destroy the ones already in use.
    // The first pre-heater stays and the attempt is logged.
    if (mChtPreHeater) {
        Log::log() << get_name() << ": the pre-heater is already attached" << std::endl;
        return;
    }
    ISimAdapter& sim = get_adapter();
    mChtPreHeater.reset(new ChtPreHeaterEffect(sim, preheater, *mCylinders, *mNacellesCover));
    mOilPreHeater.reset(new OilPreHeaterEffect(sim, preheater, *mOilSystem, *mNacellesCover));
    // Each effect is registered twice: the cylinder one for the engine-off and the state update,
    // the oil one for the runtime and the state update. The method is const, so the effects have
    // to be held in mutable members.
    mCylinders->add_cht_engineoff_updater(*mChtPreHeater);
    mCylinders->add_cht_state_updater(*mChtPreHeater);
    mOilSystem->add_runtime_temperature_updater(*mOilPreHeater);
    mOilSystem->add_state_temperature_updater(*mOilPreHeater);
}

void O540E4A5::set_winterization_kit(const WinterizationKit& kit) const
{
    mChtAlgorithm->set_winterization_kit_diff(kit, WINTERIZATION_KIT_DIFF_F);
}

// Parts that produce messages are added directly, while the oil system and the script register
// whatever they contain themselves. The carburettor is added only where it exists.
void O540E4A5::register_messenger(IMessageQueue& queue)
{
    queue.add_messenger(*mStarter);
    queue.add_messenger(*mPropeller);
    queue.add_messenger(*mFuelPump);
    queue.add_messenger(*mFuelSystem);
    queue.add_messenger(*mFuelFilter);
    queue.add_messenger(*mCylinders);
    queue.add_messenger(*mOversquareTip);
    queue.add_messenger(*mRpmLowChtTip);
    queue.add_messenger(*mHighChtTip);
    queue.add_messenger(*mMixtureHandle);
    queue.add_messenger(*mNacellesCover);
    queue.add_messenger(*mStartingBehavior);
    queue.add_messenger(*mStartLowChtTip);
    queue.add_messenger(*mSparkPlugs);
    queue.add_messenger(*mRedboxDamage);
    queue.add_messenger(*mEngineMonitor);
    if (!mInjected) {
        queue.add_messenger(*mCarburettor);
    }
    mOilSystem->register_messenger(queue);
    mScript->register_messenger(queue);
}

// Starts the script built in create_script. It is stepped with the other parts in update, and
// is_running reports true while it runs.
void O540E4A5::autostart()
{
    mScript->execute();
}

} // namespace ZYR::Lycoming
