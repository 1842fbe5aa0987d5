/*
 * Assembles a six-cylinder injected engine from its part models and passes the host's events on to
 * them. The constructor works in a fixed order: create_parts makes the objects, tune sets their
 * figures and connects them, and create_autostart builds the start script on the result. Air and
 * throttle give manifold pressure, throttle and mixture give fuel flow, and these feed the
 * combustion, EGT, power and cylinder temperature models. The parts refer to each other directly,
 * so a part must exist before another is built on it. After construction the work is fan-out:
 * enabling, state, visitors, messages and the frame walks each go through the parts in their own
 * order.
 */
#include "engine_models/TCMInjectedEngine.h"

#include "airframe/BackfireSounds.h"
#include "airframe/ChtPreHeaterEffect.h"
#include "airframe/EngineCoolingSounds.h"
#include "airframe/OilPreHeaterEffect.h"
#include "airframe/StartupSounds.h"
#include "avionics/Battery.h"
#include "core/system/DatarefValueProvider.h"
#include "core/GeneralSettings.h"
#include "core/IMessageQueue.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/TimeDamage.h"
#include "core/TimeQualityReducer.h"
#include "core/TimeQuantityReducer.h"
#include "core/ValueToRatioProvider.h"
#include "engine/AdditionalThrust.h"
#include "engine/AspiratedMapProvider.h"
#include "engine/BasicFuelFlowValueProvider.h"
#include "engine/CHTAlgorithm.h"
#include "engine/Combustion.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Cylinders.h"
#include "engine/EGTPowerRatioProvider.h"
#include "engine/Egt.h"
#include "engine/EngineHighCHTTip.h"
#include "engine/EngineHighChtDamage.h"
#include "engine/EngineLowChtDamage.h"
#include "engine/EngineLowOilPressFailure.h"
#include "engine/EngineLowOilQualityDamage.h"
#include "engine/EngineMonitor.h"
#include "engine/EngineOversquareDamage.h"
#include "engine/EngineOversquareTip.h"
#include "engine/EngineRpmLowCHTTip.h"
#include "engine/EngineStartLowCHTTip.h"
#include "engine/ExhaustType.h"
#include "engine/FuelFlow.h"
#include "engine/FuelFlowSpread.h"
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
#include "engine/SparkPlugFoulingType.h"
#include "engine/SparkPlugs.h"
#include "engine/Starter.h"
#include "engine/StarterLinearSpeedUpdater.h"
#include "engine/StartingBehavior.h"
#include "engine/StoichiometricMonitor.h"
#include "engine/TachTimeRatioProvider.h"
#include "engine/Throttle.h"
#include "engine/ThrottleMapProvider.h"
#include "engine/ThrottleSystem.h"
#include "engine/VaporLockBehavior.h"
#include "engine/VibrationModel.h"
#include "engine_models/TCMAutostartConfiguration.h"
#include "fuel_oil_prop/ChtBasedOilTemp.h"
#include "fuel_oil_prop/CylindersStatusQuantityReducer.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"
#include "fuel_oil_prop/FuelFilter.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilFilter.h"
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
constexpr float OIL_HOURS = 50.0f;
// The gallon between minimum and full is the margin from which tune_oil_and_starter works out the
// oil consumption.
constexpr float OIL_MIN_USG = 2.0f;
constexpr float OIL_FULL_USG = 3.0f;
constexpr float CYLINDERS_HOURS = 1700.0f;
constexpr float HOURS_TO_S = 3600.0f;

} // namespace

// The host adapter, selector and battery come in by reference and are kept by reference, so they
// must outlive the engine.
TCMInjectedEngine::TCMInjectedEngine(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery,
                                     float x, float y, float z, const Tuning& tuning)
    : EngineConfiguration(adapter, selector, x, y, z)
    , mSim(adapter)
    , mEngine(selector.get_engine_number())
    , mSelector(selector)
    , mBattery(battery)
{
    set_name(tuning.name);
    GeneralSettings::get_instance()->set_setting_visible(SettingsId::engine_monitor_on, true);
    // Must come before the lines below, which dereference the tach-time provider that create_parts
    // makes near its end.
    create_parts(tuning);
    // Hours since overhaul count at tach-time rate.
    mCylinders->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelPump->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelFilter->set_tbo_counter_ratioprovider(*mTachTime);
    mOilSystem->set_tbo_counter_ratioprovider(*mTachTime);
    // Must run before the autostart is created: tune_start makes the starting, priming and
    // vapour-lock behaviours that the script takes.
    tune(tuning);
    create_autostart(tuning);
}

TCMInjectedEngine::~TCMInjectedEngine() = default;

// Makes the parts in the order of their dependencies; where two parts need each other, the second
// link is set afterwards. Both values of early_power_manager end with the same parts, and only the
// order of creation differs.
void TCMInjectedEngine::create_parts(const Tuning& tuning)
{
    const float x = get_x();
    const float y = get_y();
    const float z = get_z();
    mOilSystem.reset(new OilSystem(mEngine, mSim, 30, 60));
    mStarter.reset(new Starter(mSim, mEngine));
    mStarter->set_position(x, y, z);
    mPropeller.reset(new Propeller(static_cast<int>(mEngine), mSim));
    mPropellerAnimation.reset(new PropellerAnimation(mEngine, mSim, *mStarter));
    mPropellerAnimation->set_position(x, y, z);
    mGovernor.reset(new PropGovernor(mSim, *mOilSystem, mEngine, MAX_RPM));
    // The governor is built on the oil system and the oil system also wants the governor, so this
    // half of the pair is linked once both exist.
    mOilSystem->set_prop_governor(*mGovernor);
    mMixture.reset(new MixtureHandle(mEngine, mSim));
    if (tuning.dual_speed_pump) {
        // The plain pointer keeps the derived type for set_flows in tune_oil_and_starter. The
        // object itself belongs to mFuelPump from the next line on, so mDualSpeedPump must never
        // be deleted.
        mDualSpeedPump = new DualSpeedFuelPump(mEngine, *mMixture, mBattery, mSim);
        mFuelPump.reset(mDualSpeedPump);
    } else {
        mFuelPump.reset(new FuelPump(mEngine, *mMixture, mBattery, mSim, FuelPump::ELECTRIC_FUEL_PUMP));
    }
    mFuelPump->set_position(x, y, z);
    mCylinders.reset(new Cylinders(mEngine, mSim, MAX_RPM, tuning.overhaul_price, true));
    // The starter is made before the cylinders, because the propeller animation needs it, so its
    // speed source can only be set here.
    mStarter->set_speed_source(*mCylinders);
    mCylinders->set_position(x, y, z);
    // The cylinders stand for the whole engine where its hours are asked for.
    set_tbo_reference_system(*mCylinders);
    // The selector's ratio says whether the selected tank feeds the engine.
    mFuelLines.reset(new FuelSystem(mSim, *mCylinders, *mFuelPump, mSelector));
    mPumpBoost.reset(new PumpValueFuelBoost(mSim, *mFuelPump, *mMixture));
    mFuelFilter.reset(new FuelFilter(mEngine, mSim, 200));
    // The power curves come here or after the spark plugs, depending on the flag. They stay empty
    // until tune_power adds the charts.
    if (!tuning.early_power_manager) {
        mPowerCurves.reset(new MultiAltitudePowerProvider(mSim));
    }
    mCowlFlaps.reset(new CowlFlapsSystem(mEngine, mSim));
    mSfc.reset(new SfcManager(mSim));
    // The early order makes the exhausts and the power manager here. Otherwise the manager follows
    // the startup sounds and the exhausts wait for create_power.
    if (tuning.early_power_manager) {
        mExhausts.reset(new MultipleExhausts(mSim, mEngine));
        mPowerManager.reset(new PowerManager(mSim, *mCylinders, mEngine, tuning.rated_hp));
    }
    mOilTemp.reset(new ChtBasedOilTemp(mSim, *mCylinders, *mOilSystem));
    // Oil temperature while running is derived from the cylinder heads, so the updater needs both
    // the cylinders and the oil system to be there first.
    mOilSystem->add_runtime_temperature_updater(*mOilTemp);
    mThrottleSystem.reset(new ThrottleSystem(mSim, mEngine));
    mThrottle.reset(new Throttle(mSim, mEngine));
    mNacellesCover.reset(new NacellesCover(mSim, mEngine));
    mNacellesCover->set_position(x, y, z);
    mStartupSounds.reset(new StartupSounds(mSim, *mCylinders));
    mStartupSounds->set_position(x, y, z);
    if (!tuning.early_power_manager) {
        mPowerManager.reset(new PowerManager(mSim, *mCylinders, mEngine, tuning.rated_hp));
    }
    mSparkPlugs.reset(new SparkPlugs(mSim, *mCylinders, *mMixture));
    if (tuning.early_power_manager) {
        mPowerCurves.reset(new MultiAltitudePowerProvider(mSim));
    }
    mEngineMonitor.reset(new EngineMonitor(*this));
    // Needs the power manager, which by now exists in either order, as well as the cowl flaps,
    // throttle system and fuel lines.
    create_power(tuning);
    // Tach time comes from the cylinders and is handed back to them in the constructor to count
    // their own hours.
    mTachTime.reset(new TachTimeRatioProvider(*mCylinders, 2566));
    mVibration.reset(new VibrationModel(mSim, mEngine, tuning.vibration_amplitude, {{800, 40}, {2700, 12}}));
}

// Builds the chain from air to heat, each link on the ones before it: manifold pressure, fuel
// flow, combustion, mixture monitor, EGT, and last the cylinder head temperatures. Moving a line
// up would dereference a part not yet made.
void TCMInjectedEngine::create_power(const Tuning&)
{
    // The pressure providers are nested: aspirated pressure goes into ram air, that into the
    // throttle's pressure, and that into the manifold pressure the rest of the engine reads.
    mAspiratedMap.reset(new AspiratedMapProvider(mSim));
    mRamAirMap.reset(new RamAirMapProvider(mSim, *mAspiratedMap));
    mThrottleMap.reset(new ThrottleMapProvider(mSim, *mRamAirMap, *mThrottleSystem, *mCylinders));
    mManifoldPressure.reset(new ManifoldPressure(mSim, *mThrottleMap, *mCylinders, 29, mEngine));
    // Created without a curve; tune_power sets its flow as a function of the throttle.
    mBaseFuelFlow.reset(new BasicFuelFlowValueProvider());
    mFuelFlow.reset(new FuelFlow(mSim, *mBaseFuelFlow, *mFuelLines, mEngine));
    // Combustion and the mixture monitor take the same flow provider in kg/s, so both work from
    // one fuel flow.
    mCombustion.reset(new Combustion(mSim, *mCylinders, *mStarter, mFuelFlow->get_ff_kg_s_valueprovider()));
    mInjectorKits.reset(new FuelFlowSpreadsContainer(mSim, mEngine));
    mStoichiometricMonitor.reset(
        new StoichiometricMonitor(mSim, *mSfc, *mPowerManager, mFuelFlow->get_ff_kg_s_valueprovider()));
    // The injector kits are still empty at this point. tune_power fills them later, and the
    // monitor sees that because it is given the container itself.
    mStoichiometricMonitor->set_ff_spreads(*mInjectorKits);
    mBackfireSounds.reset(new BackfireSounds(mSim, *mStoichiometricMonitor));
    mBackfireSounds->set_position(get_x(), get_y(), get_z());
    mEgt.reset(new Egt(mSim, *mStoichiometricMonitor, *mPowerManager));
    // The early order has already made the exhausts. Making them again would destroy the first
    // object.
    if (!mExhausts) {
        mExhausts.reset(new MultipleExhausts(mSim, mEngine));
    }
    mChtAlgorithm.reset(new CHTAlgorithm(*mPowerManager, *mCowlFlaps, *mEgt, *mOilSystem, mSim));
}

// Hands the same tuning to four steps. They add providers, damages and failures to parts that
// already exist, so this is meant to run once per engine.
void TCMInjectedEngine::tune(const Tuning& tuning)
{
    tune_oil_and_starter(tuning);
    tune_cylinders(tuning);
    tune_start(tuning);
    tune_power(tuning);
}

void TCMInjectedEngine::tune_oil_and_starter(const Tuning& tuning)
{
    mOilSystem->set_maximum_tbo_h(OIL_HOURS);
    mOilSystem->set_min_quantity_usg(OIL_MIN_USG);
    mOilSystem->set_max_quantity_usg(OIL_FULL_USG);
    // The count and the indices 0 to 2 belong together: a further grade needs both a higher count
    // and the next index.
    mOilSystem->set_allowed_grades_number(3);
    mOilSystem->set_allowed_grade(0, SAE_30);
    mOilSystem->set_allowed_grade(1, SAE_10W30);
    mOilSystem->set_allowed_grade(2, SAE_50);
    // A negative multiplier means that the tuning sets none and the oil system keeps its own. Zero
    // is a real value and is applied.
    if (tuning.oil_pressure_multiplier >= 0.0f) {
        mOilSystem->set_pressure_multiplier(tuning.oil_pressure_multiplier);
    }
    mOilTemp->set_cht_temp_f(tuning.oil_cht_low_f, tuning.oil_cht_high_f);
    mOilTemp->set_oil_temp_f(tuning.oil_low_f, tuning.oil_high_f);
    mOilTemp->set_t_constant(0.007);
    mOilSystem->get_filter().set_maximum_tbo_h(100);
    // The oil loses its quality over twice its hours, and uses 95 % of its margin in its hours.
    mOilQualityReducer.reset(new TimeQualityReducer(2.0f * OIL_HOURS * HOURS_TO_S));
    mOilSystem->add_oil_quality_reducer(*mOilQualityReducer);
    // The argument is the time in which the full 3 gallons would go: 180,000 s / (0.95 x 1/3) is
    // about 568,400 s, or 158 h. In 50 h that takes 0.95 gallon, just short of the 1 gallon down
    // to the minimum.
    mOilQuantityReducer.reset(
        new TimeQuantityReducer(OIL_HOURS * HOURS_TO_S / (0.95f * (OIL_FULL_USG - OIL_MIN_USG) / OIL_FULL_USG)));
    mOilSystem->add_oil_quantity_reducer(*mOilQuantityReducer);
    // A second reducer next to the one by time, so that oil use also depends on the state of the
    // cylinders.
    mOilWearReducer.reset(new CylindersStatusQuantityReducer(*mCylinders, 3600));
    mOilSystem->add_oil_quantity_reducer(*mOilWearReducer);
    // The failure watches the oil system but is added to its pump, so it is the pump that fails.
    mOilHighPressFailure.reset(new OilSystemHighPressFailure(mOilSystem.get(), mSim, 100, 1));
    mOilSystem->get_pump().add_failure(*mOilHighPressFailure);

    mStarter->add_power_source(mBattery);
    mStarterHeating.reset(new StarterLinearSpeedUpdater(*mStarter, 30, 15, 30));
    mStarter->set_speed_updater(*mStarterHeating);
    mStarter->set_maximum_tbo_h(500);
    mStarterWear.reset(new TimeDamage(*mStarter, mSim, 30, 60));
    mStarter->add_damage(*mStarterWear);
    // The starter is one of two sources of best power; the other is the set of power curves added
    // in tune_power.
    mPowerManager->add_best_power_value_provider(*mStarter);

    mPropeller->set_feather_pitch(tuning.min_blade_pitch, 40);
    mPropeller->set_feather_multiplier_and_ref(0.5f, 30, 40);
    // Without feathering the governor is simply never given a feather point.
    if (tuning.feathering) {
        mGovernor->set_feather_rpm_pitch(1900, 78);
    }

    // Two plugs for each of the six cylinders set in tune_cylinders.
    mSparkPlugs->set_count(12);
    mSparkPlugs->set_fouling_balance(0.2f);
    mSparkPlugs->add_sparkplugs_type("Massive", "Fouling more", tuning.plug_price_massive)
        .set_fouling_params(480, 900, 500, 20);
    mSparkPlugs->add_sparkplugs_type("Fine Wire", "More effective", tuning.plug_price_fine_wire)
        .set_fouling_params(960, 800, 400, 50);
    // First of five ratios on real power. Lean misfire, outside air temperature, EGT and the
    // magnetos are added in tune_power.
    mPowerManager->add_real_power_ratio_provider(*mSparkPlugs);

    if (tuning.additional_thrust) {
        // Hosts before version 11000 get half the thrust. Between the two points the curve is a
        // straight line, so midway, at 15.5/285, it gives 250 on an old host and 500 on a newer
        // one. The second table fades that from full at 0 to nothing at 30.
        const bool old_host = mSim.get_sim_version() < 11000;
        // Stays null when the tuning has no additional thrust, which is why the methods below test
        // it before use.
        mAdditionalThrust = AdditionalThrust::from_linear_interpolation(
            mSim, *mPowerManager, {{9.0f / 285.0f, 0}, {22.0f / 285.0f, old_host ? 500.0f : 1000.0f}},
            {{0, 1}, {30, 0}});
    }

    // The dual-speed pump takes a low and a maximum flow, the plain one just the maximum.
    if (mDualSpeedPump != nullptr) {
        mDualSpeedPump->set_flows(tuning.pump_low_flow_kgs, tuning.pump_max_flow_kgs);
    } else {
        mFuelPump->set_max_fuel_flow(tuning.pump_max_flow_kgs);
    }
    mFuelPump->set_sounds_gain(1.5f);
    mThrottleSystem->add_throttle_min_ratio_request(*mThrottle);
}

void TCMInjectedEngine::tune_cylinders(const Tuning& tuning)
{
    mCylinders->set_maximum_tbo_h(CYLINDERS_HOURS);
    // The number six also stands behind the plug count, the dead centres in tune_start and the
    // injector tables and loop in tune_power. Change them together.
    mCylinders->set_cylinders_count(6);
    mCylinders->set_oil_system(*mOilSystem);
    // The link goes one way: the cylinders ask the algorithm for their temperature, and the
    // algorithm was built in create_power without them.
    mCylinders->set_cht_algorithm(*mChtAlgorithm);
    mChtAlgorithm->set_cht_limits(tuning.cht_low_f, tuning.cht_high_f);
    mChtAlgorithm->set_cowl_params(tuning.cowl_closed, tuning.cowl_open);
    mChtAlgorithm->set_ias_params(200, tuning.ias_factor_0, tuning.ias_factor_200);
    mChtAlgorithm->set_sigma_diff_per_dec(18);
    mChtAlgorithm->set_oil_params(20, 10);

    // Failures and damages are owned by the engine and added to the cylinders by reference, so the
    // members must live as long as the cylinders use them.
    mLowOilPressFailure.reset(new EngineLowOilPressFailure(*mCylinders, *mOilSystem, mSim, 30, 120));
    mCylinders->add_failure(*mLowOilPressFailure);
    mLowStatusFailure.reset(new LowStatusFailure(*mCylinders, 0.05f));
    mCylinders->add_failure(*mLowStatusFailure);
    mOversquareDamage.reset(new EngineOversquareDamage(mSim, *mManifoldPressure, *mCylinders, 1800));
    // With an empty list the damage exists but has no limit pair to act on.
    for (const OversquareLimit& limit : tuning.oversquare) {
        mOversquareDamage->add_limit_pair(limit.rpm, limit.map_start_inhg, limit.map_limit_inhg);
    }
    mCylinders->add_damage(*mOversquareDamage);
    // The tip is built on the damage object, so its advice follows the same limits that do the
    // harm. The low-temperature tip below is tied to its damage in the same way.
    mOversquareTip.reset(new EngineOversquareTip(mSim, *mOversquareDamage));
    mLowChtDamage.reset(new EngineLowChtDamage(mSim, *mCylinders, *mPowerManager, tuning.low_cht_f));
    mCylinders->add_damage(*mLowChtDamage);
    mRpmLowChtTip.reset(new EngineRpmLowCHTTip(*mLowChtDamage, mSim));
    mHighChtDamage.reset(new EngineHighChtDamage(mSim, *mCylinders, 450, 500, 500));
    mCylinders->add_damage(*mHighChtDamage);
    mHighChtTip.reset(new EngineHighCHTTip(*mCylinders, mSim, 400));
    mLowOilQualityDamage.reset(
        new EngineLowOilQualityDamage(*mOilSystem, mSim, 0.25f, CYLINDERS_HOURS * HOURS_TO_S * OIL_HOURS));
    mCylinders->add_damage(*mLowOilQualityDamage);
    mRedboxDamage.reset(new RedboxDamage(mSim, *mPowerManager, *mEgt, *mCylinders));
    mCylinders->add_damage(*mRedboxDamage);
    // Lets the wear collected by the cylinders reach the power manager.
    mPowerManager->add_status_provider(*mCylinders);

    mCowlFlaps->set_detents_number(8);
    mCowlFlaps->set_handlesound_gain(8);
}

// Makes the three behaviours that govern a start and connects them to models built earlier. The
// autostart reads the same objects, so its priming step and the engine agree on what is enough
// fuel.
void TCMInjectedEngine::tune_start(const Tuning& tuning)
{
    mPriming.reset(new PrimingBehavior(*mCylinders, *mFuelLines, mSim));
    // The boost pump's flow counts as priming fuel, which is what lets the autostart prime with
    // the pump alone.
    mPriming->add_fuelflow_data_provider(*mPumpBoost);
    mStartingBehavior.reset(new StartingBehavior(mSim, *mCylinders, *mPriming, *mFuelLines, *mStarter));
    const StartPriming& p = tuning.priming;
    // Minimum, optimum and maximum are each given by two points, at 0 and at hot_c, all three on
    // the same temperatures. The autostart's priming step stops once the heads hold more than the
    // optimum.
    mStartingBehavior->set_minimum_priming_values(0, p.minimum_cold_kg, p.hot_c, p.minimum_hot_kg);
    mStartingBehavior->set_optimum_priming_values(0, p.optimum_cold_kg, p.hot_c, p.optimum_hot_kg);
    mStartingBehavior->set_maximum_priming_values(0, p.maximum_cold_kg, p.hot_c, p.maximum_hot_kg);
    mStartingBehavior->set_flooded_startup_mixture_ratio(0.62f);
    mStartingBehavior->set_behavioral_rpm_limit(300);
    // Negative leaves the fuel lines' own share in place; zero is applied.
    if (tuning.pipes_cht_share >= 0.0f) {
        mFuelLines->set_cht_pipestemp_factor(tuning.pipes_cht_share);
    }
    mStoichiometricMonitor->set_starting_behavor(*mStartingBehavior);
    // The starting behaviour can both hold combustion up and hold it down, so it is added on both
    // sides.
    mCombustion->add_min_combustion_ratio_request(*mStartingBehavior);
    mCombustion->add_max_combustion_ratio_request(*mStartingBehavior);
    mStartupSounds->add_combustion_data_provider(*mStartingBehavior);
    mVaporLock.reset(new VaporLockBehavior(mSim, *mCylinders, *mFuelLines));
    // Vapour lock is added as an upper limit only: it can choke combustion but never keep it
    // going.
    mCombustion->add_max_combustion_ratio_request(*mVaporLock);
    mStartLowChtTip.reset(new EngineStartLowCHTTip(*mCylinders, 41, true));

    mStopAngle.reset(new VDownPropellerStopAngleProvider());
    mPropellerAnimation->set_propeller_stopangle_provider(*mStopAngle);
    mPropellerAnimation->set_engine_dead_centers(6, 0);
    mPropellerAnimation->set_engine_click_max_rpm(250);
    mPropellerAnimation->set_clicks_gain(tuning.click_gain);
    mBackfireSounds->set_min_stoich_ratio(tuning.backfire_min);
    mBackfireSounds->set_max_stoich_ratio(tuning.backfire_max);
    mBackfireSounds->set_gain(4);
    mCoolingSounds.reset(new EngineCoolingSounds(mSim, *mCylinders, get_x(), get_y(), get_z()));
}

// Connects fuel, exhaust, injectors and power curves. It reads the throttle system, the exhausts
// and the EGT model, so it relies on create_parts having finished.
void TCMInjectedEngine::tune_power(const Tuning& tuning)
{
    mSfc->set_low_altitude_sfc(2000, tuning.sfc_low, tuning.sfc_low);
    mSfc->set_high_altitude_sfc(10000, tuning.sfc_high, tuning.sfc_high);

    // An empty table keeps the EGT model's own multiplier.
    if (!tuning.egt_power_vs_ff.empty()) {
        mEgt->set_power_vs_ff_multiplier(tuning.egt_power_vs_ff);
    }
    mEgt->interpolate_egt_linear(tuning.egt_rise);
    mEgt->set_reference_cyl_number(3);
    mEgt->add_egt_ratio_provider(mExhausts->get_egt_ratioprovider());

    mLeanMisfire.reset(new LopPowerRatioProvider(mSim, *mEgt));
    mPowerManager->add_real_power_ratio_provider(*mLeanMisfire);

    // The base flow follows the throttle. The mixture and the propeller speed then enter as
    // ratios, and the boost pump as a value of its own.
    mBaseFuelFlow->set_ff_function_gph(*mThrottleSystem, tuning.base_flow_gph);
    mFuelFlow->add_boost_ratio_provider(*mMixture);
    mPropSpeed.reset(new DatarefValueProvider(mSim, DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, true));
    // The dataref is an array with one entry per engine, so the index makes a twin's second engine
    // read its own propeller.
    mPropSpeed->set_array_index(static_cast<int>(mEngine));
    Points prop_speed_ratio;
    // The tuning gives its points in rpm while the dataref is in radians per second, so x is
    // converted: 2700 rpm becomes about 282.7. The ratio in y is left as it is.
    for (const Point& point : tuning.prop_speed_ratio_rpm) {
        prop_speed_ratio.push_back({Helpers::rpm_to_rads(point.x), point.y});
    }
    mPropSpeedRatio = ValueToRatioProvider::from_linear_interpolation(*mPropSpeed, prop_speed_ratio);
    mFuelFlow->add_boost_ratio_provider(*mPropSpeedRatio);
    mFuelFlow->add_boost_value_provider(*mPumpBoost);

    const IValueProvider& egt_offset = mEgt->get_average_diff_from_peak_f_valueprovider();
    FuelFlowSpread& factory = mInjectorKits->add_ff_spread_usg("Factory", 700);
    // The factory injectors differ by 1.2 between the leanest and the richest cylinder, the tuned
    // set by only 0.4. Even flow is what lets the tuned kit run smoother.
    const float factory_spread[] = {-0.6f, -0.3f, 0.0f, 0.2f, 0.4f, 0.6f};
    FuelFlowSpread& tuned = mInjectorKits->add_ff_spread_usg("Tuned", 1099);
    const float tuned_spread[] = {0.6f, 0.8f, 0.5f, 0.4f, 0.4f, 0.5f};
    // Cylinders are numbered from 1 and the tables from 0, hence the minus one. Both tables need
    // an entry for each of the six.
    for (unsigned cylinder = 1; cylinder <= 6; ++cylinder) {
        factory.add_ff_spread_usg(cylinder, factory_spread[cylinder - 1]);
        tuned.add_ff_spread_usg(cylinder, tuned_spread[cylinder - 1]);
    }
    // On factory injectors vibration doubles as the average EGT offset goes from 0 to -50. The
    // tuned kit has the single point 0.6.
    factory.set_vibrations_ratio(egt_offset, {{-50, 2}, {0, 1}});
    tuned.set_vibrations_ratio(egt_offset, {{0, 0.6f}});
    mVibration->add_ratio_provider(mInjectorKits->get_vibrations_ratioprovider());

    mExhausts->add_exhaust_type("Factory", 1800);
    // The reference is used to set the ratios on the type just added; the factory type keeps its
    // defaults.
    ExhaustType& tuned_exhaust = mExhausts->add_exhaust_type("Tuned", 2700);
    tuned_exhaust.vibration_ratio = 0.6f;
    tuned_exhaust.cht_ratio = 0.9f;
    tuned_exhaust.egt_ratio = 1.03f;
    // The chosen exhaust acts in four places: EGT, connected above, then torque, vibration and
    // head temperature here.
    mPowerManager->add_torque_ratio_provider(mExhausts->get_power_ratioprovider());
    mVibration->add_ratio_provider(mExhausts->get_vibrations_ratioprovider());
    mChtAlgorithm->add_cht_ratio_provider(mExhausts->get_cht_ratioprovider());

    mOatRatio.reset(new OatPowerRatioProvider(mSim, tuning.oat_ratio));
    mPowerManager->add_real_power_ratio_provider(*mOatRatio);
    mEgtRatio.reset(new EGTPowerRatioProvider(mSim, *mEgt));
    mPowerManager->add_real_power_ratio_provider(*mEgtRatio);
    mMagnetosRatio.reset(new MagnetosPowerRatioProvider(mSim, 0.9f, mEngine));
    mPowerManager->add_real_power_ratio_provider(*mMagnetosRatio);

    // One provider for each altitude, holding a curve of power against manifold pressure for each
    // rpm.
    for (const AltitudeChart& chart : tuning.power_charts) {
        PolynomialPowerProvider* provider =
            mPowerCurves->add_polynomial_power_provider(chart.altitude_ft, *mManifoldPressure, *mCylinders, mEngine);
        // A chart for which no provider is given is left out, and the others are still loaded.
        if (provider == nullptr) {
            continue;
        }
        for (const PowerCurve& curve : chart.curves) {
            provider->interpolate_polynomial_hp(curve.rpm, curve.hp_vs_map);
        }
    }
    // Joins the starter as the second source of best power.
    mPowerManager->add_best_power_value_provider(*mPowerCurves);

    // Only switches to Celsius; without the flag the monitor keeps the unit it has.
    if (tuning.monitor_deg_c) {
        mEngineMonitor->set_use_deg_c(true);
    }
    mEngineMonitor->set_ff_unit(EngineMonitor::USG_PER_HOUR);
}

// Gives the script its parts and then builds it. The parts must be set first, because
// setup_automation checks them at once and makes no step if they are missing.
void TCMInjectedEngine::create_autostart(const Tuning& tuning)
{
    mAutostart.reset(new TCMAutostartConfiguration(mSim, *mCylinders, *mThrottleSystem, *mMixture));
    mAutostart->set_starter(*mStarter);
    mAutostart->set_battery(mBattery);
    mAutostart->set_starting_behavior(*mStartingBehavior);
    mAutostart->set_priming_behavior(*mPriming);
    mAutostart->set_vaporlock_behavior(*mVaporLock);
    mAutostart->set_fuel_pump(*mFuelPump);
    mAutostart->set_fuel_system(*mFuelLines);
    mAutostart->set_throttle_start_setting(tuning.throttle_start_setting);
    mAutostart->setup_automation();
}

// Passes the event to the parts that take part in enabling. on_disable reaches the same set, so a
// part added here belongs there too.
void TCMInjectedEngine::on_enable()
{
    mPowerManager->on_enable();
    mSparkPlugs->on_enable();
    mMixture->on_enable();
    mFuelPump->on_enable();
    mFuelLines->on_enable();
    mFuelFilter->on_enable();
    mCylinders->on_enable();
    if (mAdditionalThrust) {
        mAdditionalThrust->on_enable();
    }
    mThrottleSystem->on_enable();
    mVibration->on_enable();
    mNacellesCover->on_enable();
    mPropellerAnimation->on_enable();
    mCowlFlaps->on_enable();
    mOilSystem->on_enable();
    mStarter->on_enable();
    mPropeller->on_enable();
    mGovernor->on_enable();
    mBackfireSounds->on_enable();
    mCoolingSounds->on_enable();
    mStartupSounds->on_enable();
    mCombustion->on_enable();
    mFuelFlow->on_enable();
    // The gauges show this engine's EGT, not the host's.
    mEgt->on_enable();
}

// The order is not the reverse of on_enable: the oil system, starter, propeller and governor go
// first here.
void TCMInjectedEngine::on_disable()
{
    mOilSystem->on_disable();
    mStarter->on_disable();
    mPropeller->on_disable();
    mGovernor->on_disable();
    mMixture->on_disable();
    mFuelPump->on_disable();
    mFuelLines->on_disable();
    mFuelFilter->on_disable();
    mCylinders->on_disable();
    if (mAdditionalThrust) {
        mAdditionalThrust->on_disable();
    }
    mThrottleSystem->on_disable();
    mVibration->on_disable();
    mNacellesCover->on_disable();
    mPropellerAnimation->on_disable();
    mCowlFlaps->on_disable();
    mPowerManager->on_disable();
    mSparkPlugs->on_disable();
    mBackfireSounds->on_disable();
    mStartupSounds->on_disable();
    mCoolingSounds->on_disable();
    mCombustion->on_disable();
    mFuelFlow->on_disable();
    mEgt->on_disable();
}

// Saves the parts that keep something between sessions, after the base class. load_state must name
// the same parts, or a saved value would never come back.
void TCMInjectedEngine::save_state(IDataReceiver& receiver) const
{
    EngineConfiguration::save_state(receiver);
    mOilSystem->save_state(receiver);
    mPropeller->save_state(receiver);
    mGovernor->save_state(receiver);
    mMixture->save_state(receiver);
    mFuelPump->save_state(receiver);
    mFuelLines->save_state(receiver);
    mFuelFilter->save_state(receiver);
    mCylinders->save_state(receiver);
    if (mAdditionalThrust) {
        mAdditionalThrust->save_state(receiver);
    }
    mThrottleSystem->save_state(receiver);
    mThrottle->save_state(receiver);
    mVibration->save_state(receiver);
    mNacellesCover->save_state(receiver);
    mPropellerAnimation->save_state(receiver);
    mCowlFlaps->save_state(receiver);
    mSparkPlugs->save_state(receiver);
    mStarter->save_state(receiver);
    mBackfireSounds->save_state(receiver);
    mStartupSounds->save_state(receiver);
    mInjectorKits->save_state(receiver);
    mExhausts->save_state(receiver);
}

// Restores the parts written by save_state, with the starter first and the oil system only after
// the cylinders.
void TCMInjectedEngine::load_state(const IDataProvider& provider)
{
    EngineConfiguration::load_state(provider);
    mStarter->load_state(provider);
    mPropeller->load_state(provider);
    mGovernor->load_state(provider);
    mMixture->load_state(provider);
    mFuelPump->load_state(provider);
    mFuelLines->load_state(provider);
    mFuelFilter->load_state(provider);
    mCylinders->load_state(provider);
    mOilSystem->load_state(provider);
    if (mAdditionalThrust) {
        mAdditionalThrust->load_state(provider);
    }
    mThrottleSystem->load_state(provider);
    mThrottle->load_state(provider);
    mVibration->load_state(provider);
    mNacellesCover->load_state(provider);
    mPropellerAnimation->load_state(provider);
    mCowlFlaps->load_state(provider);
    mSparkPlugs->load_state(provider);
    mBackfireSounds->load_state(provider);
    mStartupSounds->load_state(provider);
    mInjectorKits->load_state(provider);
    mExhausts->load_state(provider);
}

// Shows the visitor the base class and then the parts. Unlike the saved state, this includes the
// calculating models, such as the power manager, EGT, fuel flow and manifold pressure.
void TCMInjectedEngine::accept(ISystemVisitor& visitor)
{
    EngineConfiguration::accept(visitor);
    mCylinders->accept(visitor);
    mOilSystem->accept(visitor);
    mPropeller->accept(visitor);
    mGovernor->accept(visitor);
    mMixture->accept(visitor);
    mFuelPump->accept(visitor);
    mFuelLines->accept(visitor);
    mFuelFilter->accept(visitor);
    if (mAdditionalThrust) {
        mAdditionalThrust->accept(visitor);
    }
    mThrottleSystem->accept(visitor);
    mVibration->accept(visitor);
    mNacellesCover->accept(visitor);
    mPropellerAnimation->accept(visitor);
    mCowlFlaps->accept(visitor);
    mStartingBehavior->accept(visitor);
    mPriming->accept(visitor);
    mStoichiometricMonitor->accept(visitor);
    mSparkPlugs->accept(visitor);
    mStarter->accept(visitor);
    mPowerManager->accept(visitor);
    mBackfireSounds->accept(visitor);
    mStartupSounds->accept(visitor);
    mEgt->accept(visitor);
    mFuelFlow->accept(visitor);
    mInjectorKits->accept(visitor);
    mExhausts->accept(visitor);
    mManifoldPressure->accept(visitor);
}

// First of four groups that together form one walk over the parts of a frame. Step is any callable
// that takes the owning pointers, so one list serves both updating the parts and listing them. The
// order of the lines is the order in which the parts are visited. The bodies are in this source
// file, so each Step type needs its own explicit instantiations below, one per group.
template <class Step>
void TCMInjectedEngine::oil_fuel_and_cylinders(Step& step) const
{
    step(mOilSystem);
    step(mStarter);
    // Follows the starter, whose speed it works on.
    step(mStarterHeating);
    step(mPropeller);
    step(mGovernor);
    step(mPowerCurves);
    step(mMixture);
    step(mFuelPump);
    step(mFuelLines);
    step(mFuelFilter);
    step(mCylinders);
}

// Second group: the controls, then the mixture monitor ahead of the power manager that is built
// into it.
template <class Step>
void TCMInjectedEngine::controls_and_power(Step& step) const
{
    step(mThrottleSystem);
    step(mThrottle);
    step(mVibration);
    step(mNacellesCover);
    step(mPropellerAnimation);
    step(mCowlFlaps);
    step(mStoichiometricMonitor);
    step(mPowerManager);
    step(mSparkPlugs);
    step(mBackfireSounds);
}

// Third group, kept apart so that an engine can place the parts acting on fuel flow and exhaust
// where it needs them in its walk.
template <class Step>
void TCMInjectedEngine::mixture_parts(Step& step) const
{
    step(mPumpBoost);
    step(mInjectorKits);
    step(mLeanMisfire);
    step(mExhausts);
}

// Fourth group: the start behaviours first, then failures and damages, then the tips.
template <class Step>
void TCMInjectedEngine::start_and_wear(Step& step) const
{
    step(mPriming);
    step(mStartingBehavior);
    step(mVaporLock);
    step(mLowOilPressFailure);
    step(mOilHighPressFailure);
    step(mOversquareDamage);
    step(mStarterWear);
    step(mRedboxDamage);
    step(mOversquareTip);
    step(mRpmLowChtTip);
    step(mHighChtTip);
    // Last, so that it sees what this frame made.
    step(mAutostart);
}

// The two walks the family's engines take.
template void TCMInjectedEngine::oil_fuel_and_cylinders(FramePartUpdate&) const;
template void TCMInjectedEngine::controls_and_power(FramePartUpdate&) const;
template void TCMInjectedEngine::mixture_parts(FramePartUpdate&) const;
template void TCMInjectedEngine::start_and_wear(FramePartUpdate&) const;
template void TCMInjectedEngine::oil_fuel_and_cylinders(FramePartList&) const;
template void TCMInjectedEngine::controls_and_power(FramePartList&) const;
template void TCMInjectedEngine::mixture_parts(FramePartList&) const;
template void TCMInjectedEngine::start_and_wear(FramePartList&) const;

// Also true while the start script is at work, although the engine may not have fired yet.
bool TCMInjectedEngine::is_running() const
{
    if (mAutostart->is_running()) {
        return true;
    }
    // The host's flag is an array with one entry per engine.
    return mSim.get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngine)) > 0;
}

// Attaches one pre-heater for the life of the engine. The method is const, yet it fills two owned
// members, so these have to be mutable.
void TCMInjectedEngine::set_preheater(const EnginePreHeater& preheater) const
{
    // Going on would destroy the effects that the cylinders and the oil system were given the
    // first time.
    if (mChtPreHeater) {
        Log::log() << get_name() << ": a pre-heater is already attached, the second one is ignored\n";
        return;
    }
    mChtPreHeater.reset(new ChtPreHeaterEffect(mSim, preheater, *mCylinders, *mNacellesCover));
    mOilPreHeater.reset(new OilPreHeaterEffect(mSim, preheater, *mOilSystem, *mNacellesCover));
    // The head effect is added both for the engine at rest and for restoring a state, the oil
    // effect for running and for restoring. Both also take the nacelle covers into account.
    mCylinders->add_cht_engineoff_updater(*mChtPreHeater);
    mCylinders->add_cht_state_updater(*mChtPreHeater);
    mOilSystem->add_runtime_temperature_updater(*mOilPreHeater);
    mOilSystem->add_state_temperature_updater(*mOilPreHeater);
}

// Goes to the head temperature algorithm alone. The oil follows indirectly, because its running
// temperature is derived from the heads.
void TCMInjectedEngine::set_winterization_kit(const WinterizationKit& kit) const
{
    mChtAlgorithm->set_winterization_kit_diff(kit, 40);
}

// Registers the parts that have something to tell the pilot. The oil system and the autostart add
// their own messengers, since each holds several.
void TCMInjectedEngine::register_messenger(IMessageQueue& queue)
{
    queue.add_messenger(*mStarter);
    queue.add_messenger(*mPropeller);
    // The governor speaks only on engines that have this flag set.
    if (mGovernorMessages) {
        queue.add_messenger(*mGovernor);
    }
    queue.add_messenger(*mFuelPump);
    queue.add_messenger(*mFuelLines);
    queue.add_messenger(*mFuelFilter);
    queue.add_messenger(*mCylinders);
    queue.add_messenger(*mOversquareTip);
    queue.add_messenger(*mRpmLowChtTip);
    queue.add_messenger(*mHighChtTip);
    queue.add_messenger(*mMixture);
    queue.add_messenger(*mNacellesCover);
    queue.add_messenger(*mVaporLock);
    queue.add_messenger(*mStartingBehavior);
    queue.add_messenger(*mStartLowChtTip);
    queue.add_messenger(*mSparkPlugs);
    queue.add_messenger(*mRedboxDamage);
    queue.add_messenger(*mEngineMonitor);
    mOilSystem->register_messenger(queue);
    // Registers the script's steps one by one, so it counts on the constructor having built them.
    mAutostart->register_messenger(queue);
}

// Only starts the script. Its steps advance when the walk in start_and_wear reaches mAutostart,
// and meanwhile is_running reports true.
void TCMInjectedEngine::autostart()
{
    mAutostart->execute();
}

} // namespace ZYR::TCM
