/*
 * Builds a turbocharged, fuel-injected engine from separate parts, wires them by reference and
 * steps them once per frame. The constructor creates the parts, tune adds numbers, damages and
 * cross links, and the automatic start comes last because it needs what tune made. At run time the
 * parts form a loop: manifold pressure sets fuel flow and charted power, these set the mixture and
 * the exhaust temperature, the exhaust drives the turbo, and the compressor feeds the manifold
 * again. for_each_frame_part is the one list of frame steps, shared by update and get_frame_order.
 * The remaining methods pass a call on to the parts concerned, so a new part has to be entered in
 * each list that applies to it.
 */
#include "engine_models/TSIO520R.h"

#include "airframe/BackfireSounds.h"
#include "airframe/EngineCoolingSounds.h"
#include "airframe/StartupSounds.h"
#include "avionics/Battery.h"
#include "core/GeneralSettings.h"
#include "core/IMessageQueue.h"
#include "core/LambdaManifoldPressureProvider.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/Point.h"
#include "core/system/TimeDamage.h"
#include "core/TimeQualityReducer.h"
#include "core/TimeQuantityReducer.h"
#include "core/ValueToRatioProvider.h"
#include "engine/BasicFuelFlowValueProvider.h"
#include "engine/CHTAlgorithm.h"
#include "engine/Combustion.h"
#include "engine/CombustionStartBehavior.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Cylinders.h"
#include "engine/EGTPowerRatioProvider.h"
#include "engine/Egt.h"
#include "engine/EngineHighCHTTip.h"
#include "engine/EngineHighChtDamage.h"
#include "engine/EngineHighMapDamage.h"
#include "engine/EngineHighPowerDamage.h"
#include "engine/EngineHighPowerTip.h"
#include "engine/EngineLowChtDamage.h"
#include "engine/EngineLowOilPressFailure.h"
#include "engine/EngineLowOilQualityDamage.h"
#include "engine/EngineMonitor.h"
#include "engine/EngineOversquareDamage.h"
#include "engine/EngineOversquareTip.h"
#include "engine/EngineRpmLowCHTTip.h"
#include "engine/EngineRpmLowOilTempTip.h"
#include "engine/EngineSpeedHold.h"
#include "engine/HeldAir.h"
#include "engine/EngineStartLowCHTTip.h"
#include "engine/ExhaustType.h"
#include "engine/FuelFlow.h"
#include "engine/FuelFlowSpreadsContainer.h"
#include "engine/LopPowerRatioProvider.h"
#include "engine/MagnetosPowerRatioProvider.h"
#include "engine/ManifoldPressure.h"
#include "engine/MixtureHandle.h"
#include "engine/MultiAltitudePowerProvider.h"
#include "engine/MultipleExhausts.h"
#include "engine/OatPowerRatioProvider.h"
#include "engine/PolynomialPowerProvider.h"
#include "engine/PowerManager.h"
#include "engine/PrimingBehavior.h"
#include "engine/PumpValueFuelBoost.h"
#include "engine/RamAirMapProvider.h"
#include "engine/RedboxDamage.h"
#include "engine/SfcManager.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "engine/StarterLinearSpeedUpdater.h"
#include "engine/StartingBehavior.h"
#include "engine/StoichiometricMonitor.h"
#include "engine/SuperCharger.h"
#include "engine/SuperChargerController.h"
#include "engine/TachTimeRatioProvider.h"
#include "engine/Throttle.h"
#include "engine/ThrottleMapProvider.h"
#include "engine/ThrottleSystem.h"
#include "engine/TurboRpmProvider.h"
#include "engine/VaporLockBehavior.h"
#include "engine/VibrationModel.h"
#include "engine_models/EnginePreHeaterEffects.h"
#include "engine_models/FramePartList.h"
#include "engine_models/FramePartUpdate.h"
#include "engine_models/TCMAutostartConfiguration.h"
#include "engine_models/TurboContinentalTuning.h"
#include "fuel_oil_prop/ChtBasedOilTemp.h"
#include "fuel_oil_prop/CylindersStatusQuantityReducer.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"
#include "fuel_oil_prop/FuelFilter.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilPump.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/OilSystemHighPressFailure.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/Propeller.h"
#include "fuel_oil_prop/PropellerAnimation.h"
#include "fuel_oil_prop/VDownPropellerStopAngleProvider.h"
#include "helpers/Units.h"
#include "host/ISimAdapter.h"

namespace ZYR::TCM {

namespace {
constexpr float MAX_RPM = 2700.0f;
// Goes to both the wastegate controller and the manifold pressure, and is also the last point of
// the 2700 rpm power curves. The high pressure damage starts from 37, half an inch above, so a
// change here has to be carried through to those places.
constexpr float MAX_MAP_INHG = 36.5f;
constexpr float OIL_TBO_H = TurboContinentalTuning::OIL_TBO_H;
constexpr float OIL_MIN_USG = TurboContinentalTuning::OIL_MIN_USG;
// Also used below to work out how fast the oil is consumed, so it has to stay above OIL_MIN_USG:
// equal values would lead to a division by zero there.
constexpr float OIL_FULL_USG = 2.75f;
constexpr float CYLINDERS_TBO_H = 1600.0f;
} // namespace

// The order of creation follows the references: a part is made after those it takes in its
// constructor. Where two parts need each other, or one is needed before it exists, the link is
// closed later by a setter, by a lambda or in tune.
TSIO520R::TSIO520R(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery, float x, float y,
                   float z)
    : EngineConfiguration(adapter, selector, x, y, z)
    , mAmbientMap(adapter)
    , mEngine(selector.get_engine_number())
{
    set_name("Teledyne Continental Motors TSIO-520-R");
    // Changes a setting of the whole program, not of this engine: building one makes the engine
    // monitor option visible.
    GeneralSettings::get_instance()->set_setting_visible(SettingsId::engine_monitor_on, true);

    mOilSystem.reset(new OilSystem(mEngine, adapter, 30, 60));
    mStarter.reset(new Starter(adapter, mEngine));
    mStarter->set_position(x, y, z);
    mStarter->add_power_source(battery);
    mPropeller.reset(new Propeller(static_cast<int>(mEngine), adapter));
    mPropellerAnimation.reset(new PropellerAnimation(mEngine, adapter, *mStarter));
    mPropellerAnimation->set_position(x, y, z);
    mGovernor.reset(new PropGovernor(adapter, *mOilSystem, mEngine, MAX_RPM));
    // The governor needs the oil system in its constructor and the oil system needs the governor,
    // so the second half of the link can only be made here.
    mOilSystem->set_prop_governor(*mGovernor);
    mMixtureHandle.reset(new MixtureHandle(mEngine, adapter));
    mFuelPump.reset(new DualSpeedFuelPump(mEngine, *mMixtureHandle, battery, adapter));
    mFuelPump->set_position(x, y, z);
    mCylinders.reset(new Cylinders(mEngine, adapter, MAX_RPM, 39000, true));
    // The starter is made before the cylinders, because the propeller animation takes it, and so
    // it learns its speed source afterwards.
    mStarter->set_speed_source(*mCylinders);
    mCylinders->set_position(x, y, z);
    set_tbo_reference_system(*mCylinders);
    mFuelSystem.reset(new FuelSystem(adapter, *mCylinders, *mFuelPump, selector));
    mPumpBoost.reset(new PumpValueFuelBoost(adapter, *mFuelPump, *mMixtureHandle));
    mFuelFilter.reset(new FuelFilter(mEngine, adapter, 200));
    mPowerCurves.reset(new MultiAltitudePowerProvider(adapter));
    mCowlFlaps.reset(new CowlFlapsSystem(mEngine, adapter));
    mSfcManager.reset(new SfcManager(adapter));
    mOilTemp.reset(new ChtBasedOilTemp(adapter, *mCylinders, *mOilSystem));
    mThrottleSystem.reset(new ThrottleSystem(adapter, mEngine));
    mThrottle.reset(new Throttle(adapter, mEngine));
    mNacellesCover.reset(new NacellesCover(adapter, mEngine));
    mNacellesCover->set_position(x, y, z);
    mStartupSounds.reset(new StartupSounds(adapter, *mCylinders));
    mStartupSounds->set_position(x, y, z);
    mPowerManager.reset(new PowerManager(adapter, *mCylinders, mEngine, 310));
    mSparkPlugs.reset(new SparkPlugs(adapter, *mCylinders, *mMixtureHandle));
    // Receives the engine while it is still under construction. The parts created further down do
    // not exist yet at this point, so the monitor can do no more than keep the reference.
    mEngineMonitor.reset(new EngineMonitor(*this));
    // Made empty, because the fuel flow needs a reference to it now while its function depends on
    // the manifold pressure, which is created further down. tune fills in the function.
    mBaseFuelFlow.reset(new BasicFuelFlowValueProvider());
    mFuelFlow.reset(new FuelFlow(adapter, *mBaseFuelFlow, *mFuelSystem, mEngine));
    mCombustion.reset(new Combustion(adapter, *mCylinders, *mStarter, mFuelFlow->get_ff_kg_s_valueprovider()));
    mInjectorKits.reset(new FuelFlowSpreadsContainer(adapter, mEngine));
    mMixtureMonitor.reset(
        new StoichiometricMonitor(adapter, *mSfcManager, *mPowerManager, mFuelFlow->get_ff_kg_s_valueprovider()));
    mBackfireSounds.reset(new BackfireSounds(adapter, *mMixtureMonitor));
    mBackfireSounds->set_position(x, y, z);
    mEgt.reset(new Egt(adapter, *mMixtureMonitor, *mPowerManager));
    mExhausts.reset(new MultipleExhausts(adapter, mEngine));
    mChtAlgorithm.reset(new CHTAlgorithm(*mPowerManager, *mCowlFlaps, *mEgt, *mOilSystem, adapter));
    mTurboRpm.reset(new TurboRpmProvider(adapter, *mCylinders, *mMixtureHandle, *mEgt, 27000));
    mRamAirMap.reset(new RamAirMapProvider(adapter, mAmbientMap));
    mCompressor.reset(new SuperCharger(adapter, *mRamAirMap, *mTurboRpm, mEngine));
    // The wastegate wants a pressure source before mManifoldPressure exists, and mManifoldPressure
    // depends on the compressor side in turn. The lambda breaks the circle: it captures the engine
    // and follows the pointer when called. A call before the manifold pressure is created would
    // follow a null pointer.
    mDeferredMap.reset(new LambdaManifoldPressureProvider([this]() { return mManifoldPressure->get_map(); }));
    mWastegate.reset(new SuperChargerController(adapter, *mDeferredMap, *mThrottle, *mTurboRpm, MAX_MAP_INHG));
    // Here the air path comes together: ambient pressure, ram air, compressor, throttle, and in
    // the next line the manifold pressure itself.
    mThrottleMap.reset(new ThrottleMapProvider(adapter, *mCompressor, *mThrottleSystem, *mCylinders));
    mManifoldPressure.reset(new ManifoldPressure(adapter, *mThrottleMap, *mCylinders, MAX_MAP_INHG, mEngine));
    mTachTime.reset(new TachTimeRatioProvider(*mCylinders, 2566));
    mVibrationModel.reset(new VibrationModel(adapter, mEngine, TurboContinentalTuning::vibration_amplitude_vs_rpm(),
                                             TurboContinentalTuning::vibration_frequency_vs_rpm()));

    // Four parts share one tachometer ratio for their overhaul counters, so running hours are
    // weighted alike for the cylinders, the fuel pump, the fuel filter and the oil system.
    mCylinders->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelPump->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelFilter->set_tbo_counter_ratioprovider(*mTachTime);
    mOilSystem->set_tbo_counter_ratioprovider(*mTachTime);

    // Has to stand between the parts and the automatic start. It dereferences nearly everything
    // created above, and it creates the starting, priming and vapor lock behaviours that the
    // automatic start is given below.
    tune();

    mAutostart.reset(new TCMAutostartConfiguration(adapter, *mCylinders, *mThrottleSystem, *mMixtureHandle));
    mAutostart->set_starter(*mStarter);
    mAutostart->set_battery(battery);
    mAutostart->set_starting_behavior(*mStartingBehavior);
    mAutostart->set_priming_behavior(*mPrimingBehavior);
    mAutostart->set_vaporlock_behavior(*mVaporLockBehavior);
    mAutostart->set_fuel_pump(*mFuelPump);
    mAutostart->set_fuel_system(*mFuelSystem);
    mAutostart->set_throttle_start_setting(0.15f);
    // Comes after the setters, so the sequence is set up with its starter, battery, pumps and
    // behaviours in place.
    mAutostart->setup_automation();
}

// Defaulted here, where the includes above make the part types complete, so that the unique_ptr
// members can delete them.
TSIO520R::~TSIO520R() = default;

void TSIO520R::tune()
{
    ISimAdapter& adapter = get_adapter();

    // Oil.
    TurboContinentalTuning::tune_oil(*mOilSystem, *mOilTemp, OIL_FULL_USG);
    // Hours become seconds here, and the span is twice the oil's overhaul time. With an OIL_TBO_H
    // of 50, for instance, it would be 2 x 50 x 3600 = 360000 s.
    mOilQualityReducer.reset(new TimeQualityReducer(2.0f * OIL_TBO_H * 3600.0f));
    mOilSystem->add_oil_quality_reducer(*mOilQualityReducer);
    // Stretches the time for a full tank so that one oil overhaul period uses 95 % of the oil
    // between full and minimum. Were the minimum 1.375 gallons, half the tank would be usable, the
    // divisor 0.95 x 0.5 = 0.475, and the full tank would last about 2.1 periods. After one period
    // some 1.44 gallons would be left, just above the minimum.
    mOilQuantityReducer.reset(
        new TimeQuantityReducer(OIL_TBO_H * 3600.0f / (0.95f * (OIL_FULL_USG - OIL_MIN_USG) / OIL_FULL_USG)));
    mOilSystem->add_oil_quantity_reducer(*mOilQuantityReducer);
    mOilBurnReducer.reset(new CylindersStatusQuantityReducer(*mCylinders, 3600));
    mOilSystem->add_oil_quantity_reducer(*mOilBurnReducer);
    mOilHighPressFailure.reset(new OilSystemHighPressFailure(mOilSystem.get(), adapter, 100, 1));
    // Registered with the pump inside the oil system, not with the oil system itself, so it is the
    // pump that this failure acts on.
    mOilSystem->get_pump().add_failure(*mOilHighPressFailure);
    mLowOilTempTip.reset(new EngineRpmLowOilTempTip(*mOilSystem, *mCylinders, adapter, 105, 2000));
    mLowOilTempTip->set_has_turbo(true);

    // Starter.
    mStarterSpeedUpdater.reset(new StarterLinearSpeedUpdater(*mStarter, 15, 15, 30));
    mStarterTimeDamage.reset(new TimeDamage(*mStarter, adapter, 15, 60));
    TurboContinentalTuning::tune_starter(*mStarter, *mStarterSpeedUpdater, *mStarterTimeDamage);
    // The starter is entered as a source of power next to the charts, which join the same list at
    // the end of tune.
    mPowerManager->add_best_power_value_provider(*mStarter);

    // Propeller.
    mPropeller->set_feather_pitch(8, 90);
    mPropeller->set_feather_multiplier_and_ref(0.2f, 24, 38);

    // Spark plugs.
    TurboContinentalTuning::tune_spark_plugs(*mSparkPlugs);
    // One of several real-power ratios; the others follow near the end of tune, once the exhaust
    // temperature and the outside air ratio exist.
    mPowerManager->add_real_power_ratio_provider(*mSparkPlugs);

    // Fuel pump, compressor and throttle.
    mFuelPump->set_flows(0.008f, 0.0103f);
    mCompressor->set_boost_mult(2.5f);
    mThrottleSystem->add_throttle_min_ratio_request(*mThrottle);

    // Cylinders and their head temperatures.
    mCylinders->set_maximum_tbo_h(CYLINDERS_TBO_H);
    mCylinders->set_cylinders_count(6);
    mCylinders->set_oil_system(*mOilSystem);
    // The lower limit of 200 is also the figure given to mLowChtDamage below. Move both together,
    // or the temperature model and the damage will work from different limits.
    mChtAlgorithm->set_cht_limits(200, 460);
    mChtAlgorithm->set_cowl_params(1.05f, 0.8f);
    mChtAlgorithm->set_ias_params(200, 1.2f, 0.7f);
    mChtAlgorithm->set_sigma_diff_per_dec(18);
    mChtAlgorithm->set_oil_params(20, 10);
    mCylinders->set_cht_algorithm(*mChtAlgorithm);

    // Failures and damages of the cylinders.
    mLowOilPressFailure.reset(new EngineLowOilPressFailure(*mCylinders, *mOilSystem, adapter, 10, 120));
    mCylinders->add_failure(*mLowOilPressFailure);
    mLowStatusFailure.reset(new LowStatusFailure(*mCylinders, 0.05f));
    mCylinders->add_failure(*mLowStatusFailure);
    mHighMapDamage.reset(new EngineHighMapDamage(*mManifoldPressure, adapter, 37, 3600));
    mCylinders->add_damage(*mHighMapDamage);
    // 0.94 of the 310 hp given to mPowerManager is 291.4 hp, which is the charted power at 2600
    // rpm and 35 inHg at 2000 ft. The tip below takes the same 0.94 and 300, so the two have to be
    // changed as a pair.
    mHighPowerDamage.reset(new EngineHighPowerDamage(adapter, *mPowerManager, 0.94f, 300, 3600));
    mCylinders->add_damage(*mHighPowerDamage);
    mHighPowerTip.reset(new EngineHighPowerTip(*mPowerManager, 0.94f, 300));
    mOversquareDamage.reset(new EngineOversquareDamage(adapter, *mManifoldPressure, *mCylinders, 1800));
    // Each row gives an rpm and the manifold pressures where its band starts and ends. The rows go
    // up in rpm, and the pressures never fall from one to the next. At 2200 rpm the band runs from
    // 31 to 35 inHg, so 33 lies in its middle; the 2450 rpm row repeats those figures and keeps
    // the band level up to there.
    mOversquareDamage->add_limit_pair(1900, 26, 30);
    mOversquareDamage->add_limit_pair(2200, 31, 35);
    mOversquareDamage->add_limit_pair(2450, 31, 35);
    mOversquareDamage->add_limit_pair(2500, 35, 38);
    mCylinders->add_damage(*mOversquareDamage);
    // Reads its limits from the damage object, so the rows above are the one place to edit.
    mOversquareTip.reset(new EngineOversquareTip(adapter, *mOversquareDamage));
    mLowChtDamage.reset(new EngineLowChtDamage(adapter, *mCylinders, *mPowerManager, 200));
    mCylinders->add_damage(*mLowChtDamage);
    mLowChtTip.reset(new EngineRpmLowCHTTip(*mLowChtDamage, adapter));
    mHighChtDamage.reset(new EngineHighChtDamage(adapter, *mCylinders, 450, 500, 500));
    mCylinders->add_damage(*mHighChtDamage);
    // The tip's 400 is below the 450 at which the damage object's figures begin, which leaves room
    // for a warning before harm is done.
    mHighChtTip.reset(new EngineHighCHTTip(*mCylinders, adapter, 400));
    mLowOilQualityDamage.reset(
        new EngineLowOilQualityDamage(*mOilSystem, adapter, 0.25f, CYLINDERS_TBO_H * 3600.0f * OIL_TBO_H));
    mCylinders->add_damage(*mLowOilQualityDamage);
    mRedboxDamage.reset(new RedboxDamage(adapter, *mPowerManager, *mEgt, *mCylinders));
    mCylinders->add_damage(*mRedboxDamage);
    // Lets the condition of the cylinders count in the power: the wear collected through the
    // damages above reaches the engine's output by this link.
    mPowerManager->add_status_provider(*mCylinders);

    // Cowl flaps.
    mCowlFlaps->set_detents_number(8);
    mCowlFlaps->set_handlesound_gain(8);

    // Priming and start.
    mPrimingBehavior.reset(new PrimingBehavior(*mCylinders, *mFuelSystem, adapter));
    mPrimingBehavior->set_fuel_burn_kgsec(0.015f);
    mPrimingBehavior->add_fuelflow_data_provider(*mPumpBoost);
    mStartingBehavior.reset(new StartingBehavior(adapter, *mCylinders, *mPrimingBehavior, *mFuelSystem, *mStarter));
    // Each of the three calls gives two pairs of temperature and fuel mass, one for 0 and one for
    // 226 degrees C. A cold engine wants 0.02 kg and accepts 0.01 to 0.04; a hot one wants 0.005
    // kg and accepts 0.003 to 0.008. Minimum, optimum and maximum have to keep this order at both
    // ends, or no amount of fuel would fit.
    mStartingBehavior->set_minimum_priming_values(0, 0.01f, 226, 0.003f);
    mStartingBehavior->set_optimum_priming_values(0, 0.02f, 226, 0.005f);
    mStartingBehavior->set_maximum_priming_values(0, 0.04f, 226, 0.008f);
    mStartingBehavior->set_flooded_startup_mixture_ratio(0.62f);
    mStartingBehavior->set_behavioral_rpm_limit(150);
    mMixtureMonitor->set_starting_behavor(*mStartingBehavior);
    // The starting behaviour can both raise and cap combustion, so it is entered in both lists.
    // The vapor lock behaviour below can only hold combustion back and is entered just as a
    // maximum.
    mCombustion->add_min_combustion_ratio_request(*mStartingBehavior);
    mCombustion->add_max_combustion_ratio_request(*mStartingBehavior);
    mStartupSounds->add_combustion_data_provider(*mStartingBehavior);
    // The threshold is written in Celsius and converted, since the tip takes Fahrenheit: 5 degrees
    // C is 41 degrees F.
    mColdStartTip.reset(new EngineStartLowCHTTip(*mCylinders, Helpers::degc_to_degf(5), true));
    mVaporLockBehavior.reset(new VaporLockBehavior(adapter, *mCylinders, *mFuelSystem));
    mCombustion->add_max_combustion_ratio_request(*mVaporLockBehavior);
    // Stepped in each frame from now on, but not yet connected to the power manager;
    // use_combustion_start_behavior does that.
    mCombustionStartBehavior.reset(new CombustionStartBehavior(adapter, *mCylinders));

    // Propeller animation and sounds.
    mStopAngle.reset(new VDownPropellerStopAngleProvider());
    TurboContinentalTuning::tune_propeller_and_backfires(*mPropellerAnimation, *mStopAngle, *mBackfireSounds);
    mCoolingSounds.reset(new EngineCoolingSounds(adapter, *mCylinders, get_x(), get_y(), get_z()));

    // Specific fuel consumption, exhaust temperature and the lean misfire.
    mSfcManager->set_low_altitude_sfc(
        2000, {{0.49f, 6.3e-8f}, {0.66f, 6.56e-8f}, {0.8f, 6.6e-8f}, {0.85f, 6.6e-8f}, {1, 7.9e-8f}});
    mSfcManager->set_high_altitude_sfc(
        24000, {{0.49f, 6.3e-8f}, {0.66f, 6.56e-8f}, {0.74f, 6.62e-8f}, {0.85f, 6.62e-8f}, {1, 7.92e-8f}});
    TurboContinentalTuning::tune_egt(*mEgt, *mExhausts);
    mLopPowerRatio.reset(new LopPowerRatioProvider(adapter, *mEgt));

    // Fuel flow follows the manifold pressure.
    mBaseFuelFlow->set_ff_function_pph(*mManifoldPressure, {{0, 0}, {0.33f, 15}, {0.83f, 145}, {1, 190}});
    mFuelFlow->add_boost_ratio_provider(*mMixtureHandle);
    mPropSpeed.reset(new DatarefValueProvider(adapter, DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, true));
    // The dataref is an array with one entry per engine, so the index selects this engine's
    // propeller.
    mPropSpeed->set_array_index(static_cast<int>(mEngine));
    // The dataref is in rad/s, so the rpm marks are converted: 1000 rpm is about 104.7 rad/s. The
    // ratio is 0 at standstill. At 525 rpm, halfway from 50 to 1000, it is halfway from 0.4 to
    // 0.75, which is 0.575.
    mPropSpeedFuelRatio = ValueToRatioProvider::from_linear_interpolation(*mPropSpeed,
                                                                          {{0, 0},
                                                                           {Helpers::rpm_to_rads(50), 0.4f},
                                                                           {Helpers::rpm_to_rads(1000), 0.75f},
                                                                           {Helpers::rpm_to_rads(MAX_RPM), 1}});
    mFuelFlow->add_boost_ratio_provider(*mPropSpeedFuelRatio);
    // A correction for fuel alone: no change up to 0 degrees, then down to 0.95 at 40, so 0.975 at
    // 20 on a straight line.
    mOatFuelRatio.reset(new OatPowerRatioProvider(adapter, {{-20, 1}, {0, 1}, {40, 0.95f}}));
    mFuelFlow->add_boost_ratio_provider(*mOatFuelRatio);
    // Goes to the fuel flow here and to the power manager below, so cold air adds fuel and power
    // in step. On a straight line between its two points the ratio is 1 at 0 degrees.
    mOatPowerRatio.reset(new OatPowerRatioProvider(adapter, {{-20, 1.055f}, {20, 0.945f}}));
    mFuelFlow->add_boost_ratio_provider(*mOatPowerRatio);
    // Entered as a value, not a ratio: the pump contributes an amount of its own, where the
    // providers above scale the flow.
    mFuelFlow->add_boost_value_provider(*mPumpBoost);

    // Injector kits and exhausts.
    TurboContinentalTuning::add_injector_kits(*mInjectorKits, *mEgt);
    mMixtureMonitor->set_ff_spreads(*mInjectorKits);
    mVibrationModel->add_ratio_provider(mInjectorKits->get_vibrations_ratioprovider());
    mExhausts->add_exhaust_type("Factory", 1800);
    // The returned reference is to the stored type, so the three ratios below take effect on it
    // directly. Measured against 1, this exhaust brings less vibration and cooler heads but a gas
    // temperature 3 % higher.
    ExhaustType& tuned_exhaust = mExhausts->add_exhaust_type("Tuned", 2700);
    tuned_exhaust.vibration_ratio = 0.6f;
    tuned_exhaust.cht_ratio = 0.9f;
    tuned_exhaust.egt_ratio = 1.03f;
    // The fitted exhaust acts on several parts, so its ratios are handed out one by one: torque,
    // vibration and head temperature. A link left out here would make that side of the exhaust
    // have no effect.
    mPowerManager->add_torque_ratio_provider(mExhausts->get_power_ratioprovider());
    mVibrationModel->add_ratio_provider(mExhausts->get_vibrations_ratioprovider());
    mChtAlgorithm->add_cht_ratio_provider(mExhausts->get_cht_ratioprovider());

    // The remaining real-power ratios.
    mEgtPowerRatio.reset(new EGTPowerRatioProvider(adapter, *mEgt));
    mMagnetosPowerRatio.reset(new MagnetosPowerRatioProvider(adapter, 0.9f, mEngine));
    mPowerManager->add_real_power_ratio_provider(*mLopPowerRatio);
    mPowerManager->add_real_power_ratio_provider(*mOatPowerRatio);
    mPowerManager->add_real_power_ratio_provider(*mEgtPowerRatio);
    mPowerManager->add_real_power_ratio_provider(*mMagnetosPowerRatio);

    // Power charts at three altitudes: hp over MAP for each rpm.
    struct Curve {
        float rpm;
        // First index the altitude, in the order of altitudes_ft, second index the two upper
        // points of the curve. Each point is manifold pressure in inHg, then horsepower.
        Point points[3][2];
    };
    // The 2700 rpm row ends at 36.5 inHg with 325.5 hp in each of the three columns. That is 105 %
    // of the 310 hp given to the power manager, so the charts let the turbo hold full power up to
    // 24000 ft.
    const Curve curves[] = {
        {2200, {{{22, 142.6f}, {30, 210.8f}}, {{20, 139.5f}, {28, 204.6f}}, {{20, 145.7f}, {22, 161.2f}}}},
        {2300, {{{22, 151.9f}, {30, 220.1f}}, {{22, 167.4f}, {30, 229.4f}}, {{20, 161.2f}, {26, 201.5f}}}},
        {2400, {{{22, 158.1f}, {30, 235.6f}}, {{22, 176.7f}, {30, 238.7f}}, {{22, 176.7f}, {28, 220.1f}}}},
        {2500, {{{22, 164.3f}, {30, 248}}, {{22, 186}, {30, 251.1f}}, {{22, 182.9f}, {28, 229.4f}}}},
        {2600, {{{22, 167.4f}, {35, 291.4f}}, {{22, 192.2f}, {35, 288.3f}}, {{22, 186}, {35, 269.7f}}}},
        {2700, {{{22, 173.6f}, {36.5f, 325.5f}}, {{22, 195.3f}, {36.5f, 325.5f}}, {{22, 192.2f}, {36.5f, 325.5f}}}},
    };
    const float altitudes_ft[] = {2000, 16000, 24000};
    // The bound has to match both altitudes_ft and the first dimension of points, so a fourth
    // altitude means a change in three places.
    for (unsigned a = 0; a < 3; ++a) {
        // A borrowed pointer: mPowerCurves hands out the chart, and nothing here deletes it.
        PolynomialPowerProvider* chart =
            mPowerCurves->add_polynomial_power_provider(altitudes_ft[a], *mManifoldPressure, *mCylinders, mEngine);
        // Each curve is fitted through five points: three low ones common to the charts, then the
        // two from the table. For 2400 rpm at 16000 ft these are 5 hp at 8 inHg, 20 at 11, 55 at
        // 15, 176.7 at 22 and 238.7 at 30. The pressures within a curve have to differ, as no
        // polynomial passes through two powers at one pressure.
        for (const Curve& curve : curves)
            chart->interpolate_polynomial_hp(curve.rpm,
                                             {{8, 5}, {11, 20}, {15, 55}, curve.points[a][0], curve.points[a][1]});
    }
    // Entered after the charts are filled, so the power manager never gets hold of an empty set.
    mPowerManager->add_best_power_value_provider(*mPowerCurves);
}

// Reaches the same parts as on_disable, in nearly the same order. A part added to one has to be
// added to the other, or it would be started without being stopped.
void TSIO520R::on_enable()
{
    mOilSystem->on_enable();
    mStarter->on_enable();
    mPropeller->on_enable();
    mGovernor->on_enable();
    mMixtureHandle->on_enable();
    mThrottleSystem->on_enable();
    mFuelPump->on_enable();
    mFuelSystem->on_enable();
    mFuelFilter->on_enable();
    mCylinders->on_enable();
    mVibrationModel->on_enable();
    mNacellesCover->on_enable();
    mPropellerAnimation->on_enable();
    mCowlFlaps->on_enable();
    mPowerManager->on_enable();
    mSparkPlugs->on_enable();
    mCoolingSounds->on_enable();
    mBackfireSounds->on_enable();
    mStartupSounds->on_enable();
    mEgt->on_enable();
    mFuelFlow->on_enable();
    mCombustion->on_enable();
}

void TSIO520R::on_disable()
{
    mOilSystem->on_disable();
    mStarter->on_disable();
    mPropeller->on_disable();
    mGovernor->on_disable();
    mMixtureHandle->on_disable();
    mThrottleSystem->on_disable();
    mFuelPump->on_disable();
    mFuelSystem->on_disable();
    mFuelFilter->on_disable();
    mCylinders->on_disable();
    mVibrationModel->on_disable();
    mNacellesCover->on_disable();
    mPropellerAnimation->on_disable();
    mCowlFlaps->on_disable();
    mPowerManager->on_disable();
    mSparkPlugs->on_disable();
    mBackfireSounds->on_disable();
    mStartupSounds->on_disable();
    mCoolingSounds->on_disable();
    mEgt->on_disable();
    mFuelFlow->on_disable();
    mCombustion->on_disable();
}

// The base class writes first, then the parts. Calculated parts such as the manifold pressure and
// the turbo speed are not saved; they are worked out again as the engine runs.
void TSIO520R::save_state(IDataReceiver& receiver) const
{
    EngineConfiguration::save_state(receiver);
    mStarter->save_state(receiver);
    mOilSystem->save_state(receiver);
    mPropeller->save_state(receiver);
    mGovernor->save_state(receiver);
    mMixtureHandle->save_state(receiver);
    mThrottleSystem->save_state(receiver);
    mThrottle->save_state(receiver);
    mFuelPump->save_state(receiver);
    mFuelSystem->save_state(receiver);
    mFuelFilter->save_state(receiver);
    mCylinders->save_state(receiver);
    mVibrationModel->save_state(receiver);
    mNacellesCover->save_state(receiver);
    mPropellerAnimation->save_state(receiver);
    mCowlFlaps->save_state(receiver);
    mSparkPlugs->save_state(receiver);
    mBackfireSounds->save_state(receiver);
    mStartupSounds->save_state(receiver);
    mInjectorKits->save_state(receiver);
    mExhausts->save_state(receiver);
}

// Reads back the same set of parts that save_state writes, but not in the same order: the oil
// system is saved before the cylinders and loaded after them. Stored values therefore have to be
// found by key and not by position.
void TSIO520R::load_state(const IDataProvider& provider)
{
    EngineConfiguration::load_state(provider);
    mStarter->load_state(provider);
    mPropeller->load_state(provider);
    mGovernor->load_state(provider);
    mMixtureHandle->load_state(provider);
    mThrottleSystem->load_state(provider);
    mThrottle->load_state(provider);
    mFuelPump->load_state(provider);
    mFuelSystem->load_state(provider);
    mFuelFilter->load_state(provider);
    mCylinders->load_state(provider);
    mOilSystem->load_state(provider);
    mVibrationModel->load_state(provider);
    mNacellesCover->load_state(provider);
    mPropellerAnimation->load_state(provider);
    mCowlFlaps->load_state(provider);
    mSparkPlugs->load_state(provider);
    mBackfireSounds->load_state(provider);
    mStartupSounds->load_state(provider);
    mInjectorKits->load_state(provider);
    mExhausts->load_state(provider);
}

// Shows the visitor more than what is saved: the compressor, the turbo speed, the manifold
// pressure and the start behaviours are visited too. The base class comes first, then the
// cylinders.
void TSIO520R::accept(ISystemVisitor& visitor)
{
    EngineConfiguration::accept(visitor);
    mCylinders->accept(visitor);
    mOilSystem->accept(visitor);
    mStarter->accept(visitor);
    mPropeller->accept(visitor);
    mGovernor->accept(visitor);
    mMixtureHandle->accept(visitor);
    mThrottleSystem->accept(visitor);
    mFuelPump->accept(visitor);
    mFuelSystem->accept(visitor);
    mFuelFilter->accept(visitor);
    mVibrationModel->accept(visitor);
    mNacellesCover->accept(visitor);
    mPropellerAnimation->accept(visitor);
    mCowlFlaps->accept(visitor);
    mStartingBehavior->accept(visitor);
    mPrimingBehavior->accept(visitor);
    mMixtureMonitor->accept(visitor);
    mSparkPlugs->accept(visitor);
    mPowerManager->accept(visitor);
    mEgt->accept(visitor);
    mBackfireSounds->accept(visitor);
    mStartupSounds->accept(visitor);
    mFuelFlow->accept(visitor);
    mCompressor->accept(visitor);
    mTurboRpm->accept(visitor);
    mInjectorKits->accept(visitor);
    mExhausts->accept(visitor);
    mManifoldPressure->accept(visitor);
}

// The order decides how fresh a value is: a part sees this frame's results from those above it and
// the last frame's from those below. The wastegate and the fuel flow, for instance, come before
// the manifold pressure. The compressor and the throttle map have no step here; others hold
// references to them. Since the body is a template in this file, it can be used from here alone
// unless it is instantiated explicitly.
template <class Step>
void TSIO520R::for_each_frame_part(Step& step) const
{
    step(mOilSystem);
    step(mStarter);
    step(mStarterSpeedUpdater);
    step(mPropeller);
    step(mGovernor);
    step(mPowerCurves);
    step(mMixtureHandle);
    step(mThrottleSystem);
    step(mThrottle);
    step(mWastegate);
    step(mFuelPump);
    step(mFuelSystem);
    step(mFuelFilter);
    step(mCylinders);
    step(mVibrationModel);
    step(mNacellesCover);
    step(mPropellerAnimation);
    step(mCowlFlaps);
    step(mMixtureMonitor);
    step(mPowerManager);
    step(mSparkPlugs);
    step(mBackfireSounds);
    step(mStartupSounds);
    step(mCoolingSounds);
    step(mEgt);
    step(mEngineMonitor);
    step(mFuelFlow);
    step(mManifoldPressure);
    step(mCombustion);
    step(mPumpBoost);
    step(mInjectorKits);
    step(mLopPowerRatio);
    step(mExhausts);
    step(mChtAlgorithm);
    step(mTurboRpm);
    // The start logic runs after combustion, exhaust and turbo have had their step, so the limits
    // it sets on combustion are felt in the next frame.
    step(mPrimingBehavior);
    step(mStartingBehavior);
    step(mVaporLockBehavior);
    step(mCombustionStartBehavior);
    step(mLowOilPressFailure);
    step(mOilHighPressFailure);
    step(mOversquareDamage);
    step(mStarterTimeDamage);
    step(mRedboxDamage);
    step(mHighPowerDamage);
    // Kept twice: the engine's wear and head temperatures are tuned to it.
    step(mCylinders);
    step(mOversquareTip);
    step(mHighPowerTip);
    step(mLowChtTip);
    step(mHighChtTip);
    step(mLowOilTempTip);
    // Last, so the automatic start judges the engine by the finished frame, and what it operates
    // is picked up by the parts in the next one.
    step(mAutostart);
}

void TSIO520R::update(float dt)
{
    // Both guards have to remain named local objects: they last until the function returns and so
    // span the base update and the whole walk. Without names they would be gone at the end of
    // their own line. They are released in reverse, the air first and then the speed.
    const EngineSpeedHold hold(get_adapter(), *mCylinders);
    const HeldAir air(get_adapter());
    EngineConfiguration::update(dt);
    FramePartUpdate step{dt};
    for_each_frame_part(step);
}

// Goes through the same walk as update, with a step that collects instead of updating. The walk
// passes the cylinders twice, so do not treat the result as a set of different parts. The pointers
// still belong to the engine and are valid as long as it lives.
std::vector<IUpdate*> TSIO520R::get_frame_order() const
{
    FramePartList list;
    for_each_frame_part(list);
    return list.parts;
}

bool TSIO520R::is_running() const
{
    // An automatic start in progress already counts as running, even while the simulator still
    // reports 0 for this engine.
    if (mAutostart->is_running())
        return true;
    return get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngine)) > 0;
}

void TSIO520R::set_preheater(const EnginePreHeater& preheater) const
{
    // The parts hold the first effects; a second pre-heater would leave them dangling.
    if (mPreHeaterEffects) {
        // Reported and then ignored, so the caller gets no error back and the first pre-heater
        // stays in effect.
        Log::log() << get_name() << ": the pre-heater is already attached" << std::endl;
        return;
    }
    mPreHeaterEffects.reset(
        new EnginePreHeaterEffects(get_adapter(), preheater, *mCylinders, *mOilSystem, *mNacellesCover));
}

void TSIO520R::set_winterization_kit(const WinterizationKit& kit) const
{
    // Passed straight to the head temperature model. Nothing is created here, so the guard needed
    // for the pre-heater has no counterpart.
    mChtAlgorithm->set_winterization_kit_diff(kit, 35);
}

void TSIO520R::register_messenger(IMessageQueue& queue)
{
    queue.add_messenger(*mStarter);
    queue.add_messenger(*mPropeller);
    queue.add_messenger(*mFuelPump);
    queue.add_messenger(*mFuelSystem);
    queue.add_messenger(*mFuelFilter);
    queue.add_messenger(*mCylinders);
    queue.add_messenger(*mOversquareTip);
    queue.add_messenger(*mLowChtTip);
    queue.add_messenger(*mLowOilTempTip);
    queue.add_messenger(*mHighChtTip);
    queue.add_messenger(*mMixtureHandle);
    queue.add_messenger(*mCowlFlaps);
    queue.add_messenger(*mNacellesCover);
    queue.add_messenger(*mVaporLockBehavior);
    queue.add_messenger(*mStartingBehavior);
    queue.add_messenger(*mColdStartTip);
    queue.add_messenger(*mHighPowerTip);
    queue.add_messenger(*mSparkPlugs);
    queue.add_messenger(*mRedboxDamage);
    queue.add_messenger(*mHighMapDamage);
    queue.add_messenger(*mEngineMonitor);
    // The oil system and the automatic start enter their own messengers, so they get the queue
    // instead of being added to it. A new tip or damage with something to say has to be added to
    // the list above, or its messages will not be shown.
    mOilSystem->register_messenger(queue);
    mAutostart->register_messenger(queue);
}

void TSIO520R::autostart()
{
    // Sets the sequence going; mAutostart also has a step in each frame, and is_running reports
    // true while it is at work.
    mAutostart->execute();
}

void TSIO520R::use_combustion_start_behavior()
{
    // Each call adds the behaviour to the power ratios, so one call per engine is enough. It needs
    // a finished constructor, as tune creates the object.
    mPowerManager->add_real_power_ratio_provider(*mCombustionStartBehavior);
}

} // namespace ZYR::TCM
