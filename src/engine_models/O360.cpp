/*
 * Models a four-cylinder piston engine as many small parts wired together, in one of three mounts:
 * carburetted with fixed pitch, injected, or injected with a constant-speed propeller. The
 * constructor creates the parts, connects and tunes them group by group, and finishes with the
 * autostart script. Each frame update then steps the parts in one fixed walk, which
 * get_frame_order reuses to report the order. Parts that a mount does not build stay null, so
 * enabling, saving, loading, visiting and stepping go through helpers instead of direct calls.
 */
#include "engine_models/O360.h"

#include "airframe/BackfireSounds.h"
#include "airframe/ChtPreHeaterEffect.h"
#include "airframe/EngineCoolingSounds.h"
#include "airframe/OilPreHeaterEffect.h"
#include "airframe/StartupSounds.h"
#include "avionics/Battery.h"
#include "core/GeneralSettings.h"
#include "core/IMessageQueue.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/TimeDamage.h"
#include "core/TimeQualityReducer.h"
#include "core/TimeQuantityReducer.h"
#include "core/ValueToRatioProvider.h"
#include "core/ValueToValueProvider.h"
#include "engine/AspiratedMapProvider.h"
#include "engine/BasicFuelFlowValueProvider.h"
#include "engine/CHTAlgorithm.h"
#include "engine/Carburettor.h"
#include "engine/CarburettorIceMapProvider.h"
#include "engine/CarburettorIcePowerRatioProvider.h"
#include "engine/Combustion.h"
#include "engine/Cylinders.h"
#include "engine/EGTPowerRatioProvider.h"
#include "engine/Egt.h"
#include "engine/EngineCrankValueFuelBoost.h"
#include "engine/EngineHighCHTTip.h"
#include "engine/EngineHighChtDamage.h"
#include "engine/EngineLeanOfPeakDamage.h"
#include "engine/EngineLeanOfPeakTip.h"
#include "engine/EngineLowChtDamage.h"
#include "engine/EngineLowOilPressFailure.h"
#include "engine/EngineLowOilQualityDamage.h"
#include "engine/EngineMonitor.h"
#include "engine/EngineRpmLowOilTempTip.h"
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
#include "engine/MultiAltitudePowerProvider.h"
#include "engine/MultipleExhausts.h"
#include "engine/NegativeAlphaPowerProvider.h"
#include "engine/OatPowerRatioProvider.h"
#include "engine/PolynomialPowerProvider.h"
#include "engine/PowerManager.h"
#include "engine/PrimingBehavior.h"
#include "engine/PumpValueFuelBoost.h"
#include "engine/RamAirMapProvider.h"
#include "engine/RetardedFuelFlow.h"
#include "engine/SfcManager.h"
#include "engine/SparkPlugFoulingType.h"
#include "engine/SparkPlugs.h"
#include "engine/SpoolupBehavior.h"
#include "engine/Starter.h"
#include "engine/StarterLinearSpeedUpdater.h"
#include "engine/StartingBehavior.h"
#include "engine/StoichiometricMonitor.h"
#include "engine/TachTimeRatioProvider.h"
#include "engine/Throttle.h"
#include "engine/ThrottleAdvancePowerRatioProvider.h"
#include "engine/ThrottleCrankValueFuelBoost.h"
#include "engine/ThrottleMapProvider.h"
#include "engine/ThrottleSystem.h"
#include "engine/VibrationModel.h"
#include "engine_models/BendixAutostartConfiguration.h"
#include "engine_models/CarburettorAutostartConfiguration.h"
#include "engine_models/FramePartList.h"
#include "engine_models/FramePartUpdate.h"
#include "engine_models/OptionalParts.h"
#include "fuel_oil_prop/ChtBasedOilTemp.h"
#include "fuel_oil_prop/CylindersStatusQuantityReducer.h"
#include "fuel_oil_prop/FixedPitchPropGovernor.h"
#include "fuel_oil_prop/FuelFilter.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/NegativeGFuelCutoffBehavior.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/OilSystemHighPressFailure.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/Propeller.h"
#include "fuel_oil_prop/PropellerAnimation.h"
#include "fuel_oil_prop/RandomPropellerStopAngleProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {
namespace Lycoming {

using namespace OptionalParts;

namespace {

// Used for the governor and the cylinders. The power charts, fuel tables and N1 curve spell out
// 2700 themselves, so a change here has to be carried into them.
constexpr float MAX_RPM = 2700.0f;
// In hours. tune_oil multiplies it by 3600 where seconds are needed.
constexpr float OIL_TBO_H = 50.0f;
constexpr float OIL_MIN_USG = 1.25f;
constexpr float OIL_MAX_USG = 2.0f;
constexpr float CYLINDERS_TBO_H = 2000.0f;
// From this host version on the host's own head-temperature scale runs cooler.
constexpr int COOLER_CHT_SIM_VERSION = 11350;

// The constant-speed mount leaves the switch and takes the final return, which keeps a return
// value on every path. A mount added without its own case would silently get that name too.
const char* engine_name(O360::Mount mount)
{
    switch (mount) {
        case O360::CARBURETTED_FIXED_PITCH:
            return "Lycoming O-360-A3A";
        case O360::INJECTED:
            return "Lycoming IO-360-L2A";
        case O360::INJECTED_CONSTANT_SPEED:
            break;
    }
    return "Lycoming IO-360-C1C";
}

// The result does more than label the engine: it goes to the power manager and sets the power
// bands of the lean-of-peak damages and tips.
float rated_power_hp(O360::Mount mount)
{
    return mount == O360::INJECTED_CONSTANT_SPEED ? 200.0f : 180.0f;
}

float rads(float rpm)
{
    return Helpers::rpm_to_rads(rpm);
}

float watts(float hp)
{
    return Helpers::hp_to_watts(hp);
}

} // namespace

O360::O360(ISimAdapter& adapter, Mount mount, const FuelSelector& selector, Battery& battery,
           const IRatioProvider& starter_power, const IRatioProvider& pump_power, bool autostart_both_tanks,
           bool host_cylinder_failures, float x, float y, float z)
    : EngineConfiguration(adapter, selector, x, y, z)
    , mMount(mount)
    , mEngine(selector.get_engine_number())
    , mRatedPowerHp(rated_power_hp(mount))
    , mTacradProvider(adapter, DataId::flightmodel_engine_point_tacrad, true)
    , mPropSpeedProvider(adapter, DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, true)
    , mBarometerProvider(adapter, DataId::weather_barometer_current_inhg, true)
    , mN1Curve({{0, 0}, {500, 10}, {1000, 30}, {2700, 100}, {2970, 110}})
{
    // These host items are arrays with one element per engine, so each model has to select its own
    // element before the fuel tables read the providers.
    mTacradProvider.set_array_index(static_cast<int>(mEngine));
    mPropSpeedProvider.set_array_index(static_cast<int>(mEngine));

    set_name(engine_name(mount));
    GeneralSettings::get_instance()->set_setting_visible(SettingsId::engine_monitor_on, true);

    create_parts(selector, pump_power, host_cylinder_failures);

    // The provider is built on the cylinders and therefore has to follow create_parts. Cylinders,
    // pump, filter and oil share this one object, so their overhaul counters advance by the same
    // measure.
    mTachTime.reset(new TachTimeRatioProvider(*mCylinders, 2566));
    mCylinders->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelPump->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelFilter->set_tbo_counter_ratioprovider(*mTachTime);
    mOilSystem->set_tbo_counter_ratioprovider(*mTachTime);

    // These steps dereference parts from create_parts without testing them. Their order also
    // decides the order in which ratio and value providers reach the power manager and the fuel
    // flow.
    tune_oil();
    tune_starter(starter_power);
    tune_power_and_plugs();
    tune_fuel_pump_and_cylinders();
    tune_failures_and_tips();
    tune_start();
    tune_propeller_and_sounds();
    tune_fuel_flow();
    tune_power_corrections();
    tune_exhausts_and_kits();
    tune_power_charts();
    tune_extras();

    // Comes after the tuning because the script is given the starting and priming behaviours,
    // which tune_start creates.
    create_autostart(battery, autostart_both_tanks);
}

O360::~O360() = default;

// True for both injected mounts, so it separates the fuel systems and says nothing about the
// propeller. Code that cares about the propeller compares mMount itself.
bool O360::injected() const
{
    return mMount != CARBURETTED_FIXED_PITCH;
}

O360::Mount O360::get_mount() const
{
    return mMount;
}

float O360::get_rated_power_hp() const
{
    return mRatedPowerHp;
}

// Creation order follows the constructor arguments: a part is made only after the parts it takes
// by reference, because dereferencing a pointer that is still null would be undefined. The oil
// system comes before the propeller governor, for example, and the cylinders before the fuel
// system. When moving a line, check its arguments and the later users of the part.
void O360::create_parts(const FuelSelector& selector, const IRatioProvider& pump_power, bool host_cylinder_failures)
{
    ISimAdapter& sim = get_adapter();
    const float x = get_x();
    const float y = get_y();
    const float z = get_z();

    // There is no default case. A new mount without a case here would leave mOilSystem null, and
    // the governor, oil temperature and CHT parts below dereference it.
    switch (mMount) {
        case CARBURETTED_FIXED_PITCH:
            mOilSystem.reset(new OilSystem(mEngine, sim, 65, 70));
            break;
        case INJECTED:
            mOilSystem.reset(new OilSystem(mEngine, sim, 40, 90));
            break;
        case INJECTED_CONSTANT_SPEED:
            mOilSystem.reset(new OilSystem(mEngine, sim, 50, 65));
            break;
    }
    mStarter.reset(new Starter(sim, mEngine));
    mStarter->set_position(x, y, z);
    mPropeller.reset(new Propeller(static_cast<int>(mEngine), sim));
    // The plain injected mount takes neither branch and has no governor part at all, so both
    // governor pointers can be null together.
    if (mMount == CARBURETTED_FIXED_PITCH) {
        mFixedPitchGovernor.reset(new FixedPitchPropGovernor(
            sim, mEngine, {{0, 8.5f}, {20, 1}, {80, 0.15f}, {90, 0.15f}, {123, 0.3f}, {130, 0.2f}}));
    } else if (mMount == INJECTED_CONSTANT_SPEED) {
        mPropGovernor.reset(new PropGovernor(sim, *mOilSystem, mEngine, MAX_RPM));
        mPropeller->set_feather_pitch(12, 25);
        mPropeller->set_feather_multiplier_and_ref(1, 20, 25);
    }
    mPropellerAnimation.reset(new PropellerAnimation(mEngine, sim, *mStarter));
    mPropellerAnimation->set_position(x, y, z);
    mMixtureHandle.reset(new MixtureHandle(mEngine, sim));
    mFuelPump.reset(new FuelPump(mEngine, *mMixtureHandle, pump_power, sim, FuelPump::ELECTRIC_FUEL_PUMP));
    mFuelPump->set_position(x, y, z);
    mFuelFilter.reset(new FuelFilter(mEngine, sim, 200));
    mCylinders.reset(new Cylinders(mEngine, sim, MAX_RPM, 40000, host_cylinder_failures));
    // Set here and not next to the starter's creation, because the cylinders do not exist until
    // the line above.
    mStarter->set_speed_source(*mCylinders);
    mCylinders->set_position(x, y, z);
    set_tbo_reference_system(*mCylinders);
    // An injected engine draws straight from the selector. On the carburetted one the negative-g
    // cutoff is built on the selector and handed to the fuel system in its place, so it can
    // interrupt the supply.
    if (injected()) {
        mFuelSystem.reset(new FuelSystem(sim, *mCylinders, *mFuelPump, selector));
    } else {
        mNegativeGCutoff.reset(new NegativeGFuelCutoffBehavior(sim, selector, 5));
        mFuelSystem.reset(new FuelSystem(sim, *mCylinders, *mFuelPump, *mNegativeGCutoff));
        mFuelSystem->set_fuel_burnout_time_s(6);
    }
    mSfcManager.reset(new SfcManager(sim));
    mPowerManager.reset(new PowerManager(sim, *mCylinders, mEngine, mRatedPowerHp));
    mOilTemp.reset(new ChtBasedOilTemp(sim, *mCylinders, *mOilSystem));
    mThrottleSystem.reset(new ThrottleSystem(sim, mEngine));
    mThrottle.reset(new Throttle(sim, mEngine));
    mNacellesCover.reset(new NacellesCover(sim, mEngine));
    mNacellesCover->set_position(x, y, z);
    mStartupSounds.reset(new StartupSounds(sim, *mCylinders));
    mStartupSounds->set_position(x, y, z);
    mSparkPlugs.reset(new SparkPlugs(sim, *mCylinders, *mMixtureHandle));
    // mBaseFuelFlow has no curve yet; tune_fuel_flow gives it one once the manifold pressure
    // exists. FuelFlow is built on top of it and adds the boosts registered later.
    mBaseFuelFlow.reset(new BasicFuelFlowValueProvider());
    mFuelFlow.reset(new FuelFlow(sim, *mBaseFuelFlow, *mFuelSystem, mEngine));
    // Manifold pressure is a chain of providers, each wrapping the one before: aspirated, ram air,
    // carburettor ice on the carburetted mount only, throttle, and at the end ManifoldPressure.
    mAspiratedMap.reset(new AspiratedMapProvider(sim));
    mRamAirMap.reset(new RamAirMapProvider(sim, *mAspiratedMap));
    const IValueProvider& fuel_flow_kgs = mFuelFlow->get_ff_kg_s_valueprovider();
    // The two branches differ in what combustion and the stoichiometric monitor read. Injected,
    // both take the fuel flow directly. Carburetted, both take it through RetardedFuelFlow, so
    // they always agree on the same flow.
    if (injected()) {
        mCombustion.reset(new Combustion(sim, *mCylinders, *mStarter, fuel_flow_kgs));
        mThrottleMap.reset(new ThrottleMapProvider(sim, *mRamAirMap, *mThrottleSystem, *mCylinders));
        mManifoldPressure.reset(new ManifoldPressure(sim, *mThrottleMap, *mCylinders, 29, mEngine));
        mStoichiometricMonitor.reset(new StoichiometricMonitor(sim, *mSfcManager, *mPowerManager, fuel_flow_kgs));
    } else {
        mCarburettor.reset(new Carburettor(sim, *mCylinders, *mThrottleSystem));
        mCarburettorIceMap.reset(new CarburettorIceMapProvider(*mCarburettor, *mRamAirMap));
        mThrottleMap.reset(new ThrottleMapProvider(sim, *mCarburettorIceMap, *mThrottleSystem, *mCylinders));
        mManifoldPressure.reset(new ManifoldPressure(sim, *mThrottleMap, *mCylinders, 29, mEngine));
        mCarburettorIcePower.reset(new CarburettorIcePowerRatioProvider(sim, *mCarburettor));
        // Needs the manifold pressure, which is why combustion is created later in this branch
        // than in the injected one.
        mRetardedFuelFlow.reset(new RetardedFuelFlow(fuel_flow_kgs, *mManifoldPressure, 2));
        mCombustion.reset(new Combustion(sim, *mCylinders, *mStarter, *mRetardedFuelFlow));
        mStoichiometricMonitor.reset(new StoichiometricMonitor(sim, *mSfcManager, *mPowerManager, *mRetardedFuelFlow));
    }
    mBackfireSounds.reset(new BackfireSounds(sim, *mStoichiometricMonitor));
    mBackfireSounds->set_position(x, y, z);
    // Holds no chart until tune_power_charts adds them, and is registered with the power manager
    // there.
    mAltitudePower.reset(new MultiAltitudePowerProvider(sim));
    mEgt.reset(new Egt(sim, *mStoichiometricMonitor, *mPowerManager));
    mChtAlgorithm.reset(new CHTAlgorithm(*mPowerManager, *mEgt, *mOilSystem, sim));
    mExhausts.reset(new MultipleExhausts(sim, mEngine));
    // The monitor receives this object while it is still under construction. Parts made further
    // down or in the tune steps, such as mStartingBehavior and mInjectorKits, are null at this
    // point, so the monitor's constructor must not need them.
    mEngineMonitor.reset(new EngineMonitor(*this));
    mEngineMonitor->set_ff_unit(EngineMonitor::USG_PER_HOUR);
    mVibrationModel.reset(new VibrationModel(sim, mEngine,
                                             {{0, 0}, {800, 1.3f}, {1000, 1}, {1500, 0.4f}, {2100, 0.4f}, {2700, 1}},
                                             {{800, 40}, {2700, 12}}));
}

void O360::tune_oil()
{
    ISimAdapter& sim = get_adapter();
    mOilSystem->set_maximum_tbo_h(OIL_TBO_H);
    mOilSystem->set_min_quantity_usg(OIL_MIN_USG);
    mOilSystem->set_max_quantity_usg(OIL_MAX_USG);
    // The number has to match the grades set below, which fill the indices 0 to 2.
    mOilSystem->set_allowed_grades_number(3);
    mOilSystem->set_allowed_grade(0, SAE_20W50);
    mOilSystem->set_allowed_grade(1, SAE_30);
    mOilSystem->set_allowed_grade(2, SAE_50);

    mOilTemp->set_cht_temp_f(200, 425);
    if (injected()) {
        mOilTemp->set_oil_temp_f(75, 245);
    } else {
        mOilTemp->set_oil_temp_f(80, 200);
    }
    mOilTemp->set_t_constant(0.014);
    mOilSystem->add_runtime_temperature_updater(*mOilTemp);

    mOilSystem->get_filter().set_maximum_tbo_h(100);
    // Only the constant-speed mount has this governor, which was itself built on the oil system.
    // The link back can therefore be made only after both exist.
    if (mPropGovernor) {
        mOilSystem->set_prop_governor(*mPropGovernor);
    }

    // Twice 50 hours in seconds: 2 x 50 x 3600 = 360000.
    mOilQualityReducer.reset(new TimeQualityReducer(2.0f * OIL_TBO_H * 3600.0f));
    mOilSystem->add_oil_quality_reducer(*mOilQualityReducer);
    // The share of a full sump that may be used before the minimum is reached: (2.0 - 1.25) / 2.0
    // = 0.375.
    const float usable_ratio = (OIL_MAX_USG - OIL_MIN_USG) / OIL_MAX_USG;
    // 180000 / (0.375 x 0.95) is about 505263 seconds. A full sump draining evenly over that time
    // loses 0.7125 gallons in 50 hours and is left with 1.2875, just above the minimum of 1.25.
    // The factor 0.95 provides that margin.
    mOilQuantityReducer.reset(new TimeQuantityReducer(OIL_TBO_H * 3600.0f / (usable_ratio * 0.95f)));
    mOilSystem->add_oil_quantity_reducer(*mOilQuantityReducer);
    // A second reducer, based on the state of the cylinders, works beside the one based on time,
    // so worn cylinders can add to the oil consumption.
    mOilStatusQuantityReducer.reset(new CylindersStatusQuantityReducer(*mCylinders, 3600));
    mOilSystem->add_oil_quantity_reducer(*mOilStatusQuantityReducer);

    // The failure watches the oil system but is registered with its pump. It also has its own
    // place in the frame walk, so it needs both the registration and the step.
    mOilHighPressFailure.reset(new OilSystemHighPressFailure(mOilSystem.get(), sim, injected() ? 100.0f : 120.0f, 60));
    mOilSystem->get_pump().add_failure(*mOilHighPressFailure);
}

void O360::tune_starter(const IRatioProvider& starter_power)
{
    mStarter->add_power_source(starter_power);
    // The starter is only given a reference to this updater. The updater is a frame part of its
    // own and steps directly after the starter.
    mStarterSpeed.reset(new StarterLinearSpeedUpdater(*mStarter, 30, 15, 30));
    mStarter->set_speed_updater(*mStarterSpeed);
    mStarter->set_maximum_tbo_h(500);
    mStarterTimeDamage.reset(new TimeDamage(*mStarter, get_adapter(), 30, 60));
    mStarter->add_damage(*mStarterTimeDamage);
    // Only the carburetted mount overrides this; the injected ones keep the starter's own default.
    if (mMount == CARBURETTED_FIXED_PITCH) {
        mStarter->set_force_ignition(false);
    }
}

void O360::tune_power_and_plugs()
{
    // The starter is one of two best-power sources. The other is the set of altitude charts, added
    // in tune_power_charts.
    mPowerManager->add_best_power_value_provider(*mStarter);
    mSparkPlugs->set_fouling_balance(0.2f);
    // Two plugs for each of the four cylinders set in tune_fuel_pump_and_cylinders; change the two
    // numbers together.
    mSparkPlugs->set_count(8);
    mSparkPlugs->add_sparkplugs_type("Massive", "Fouling more", 30.2f).set_fouling_params(480, 900, 500, 20);
    mSparkPlugs->add_sparkplugs_type("Fine Wire", "More effective", 82.15f).set_fouling_params(960, 800, 400, 50);
    mPowerManager->add_real_power_ratio_provider(*mSparkPlugs);
}

void O360::tune_fuel_pump_and_cylinders()
{
    mFuelPump->set_max_fuel_flow(0.0035f);
    switch (mMount) {
        case CARBURETTED_FIXED_PITCH:
            mFuelPump->set_sounds_gain(1);
            break;
        case INJECTED:
            mFuelPump->set_sounds_gain(1.5f);
            break;
        case INJECTED_CONSTANT_SPEED:
            mFuelPump->set_sounds_gain(0.4f);
            mFuelSystem->set_target_fuel_pressure_psi(24, 30, 500);
            break;
    }

    // The first of two minimum requests on the throttle system. tune_start adds the spool-up
    // behaviour as the second.
    mThrottleSystem->add_throttle_min_ratio_request(*mThrottle);

    mCylinders->set_maximum_tbo_h(CYLINDERS_TBO_H);
    mCylinders->set_cylinders_count(4);
    mCylinders->set_oil_system(*mOilSystem);

    // The limit is inclusive: version 11350 gets the upper limit 390, version 11349 gets 425. The
    // oil temperature range and the high-CHT damage are given 425 whatever the version.
    if (get_adapter().get_sim_version() >= COOLER_CHT_SIM_VERSION) {
        mChtAlgorithm->set_cht_limits(200, 390);
    } else {
        mChtAlgorithm->set_cht_limits(200, 425);
    }
    mChtAlgorithm->set_ias_params(105, 1, 0.77f);
    mChtAlgorithm->set_sigma_diff_per_dec(18);
    mChtAlgorithm->set_oil_params(20, 10);
    // The cylinders get the algorithm by reference, so the exhaust ratio and the winterization kit
    // added to it later still take effect.
    mCylinders->set_cht_algorithm(*mChtAlgorithm);
    mCylinders->set_cht_t_constant(0.01112f);
}

// Creates the failures, damages and tips and registers the first two with the cylinders, while
// this class keeps ownership. Registration and stepping are separate matters: the low oil pressure
// failure and four of the tips are also in the frame walk, whereas the low-status failure and the
// damages made here are not. A new part needs a decision on both.
void O360::tune_failures_and_tips()
{
    ISimAdapter& sim = get_adapter();
    mLowOilPressFailure.reset(new EngineLowOilPressFailure(*mCylinders, *mOilSystem, sim, 20, 120));
    mCylinders->add_failure(*mLowOilPressFailure);
    mLowStatusFailure.reset(new LowStatusFailure(*mCylinders, 0.2f));
    mCylinders->add_failure(*mLowStatusFailure);
    mLowChtDamage.reset(new EngineLowChtDamage(sim, *mCylinders, *mPowerManager, 180));
    mCylinders->add_damage(*mLowChtDamage);
    mRpmLowOilTempTip.reset(new EngineRpmLowOilTempTip(*mOilSystem, *mCylinders, sim, 75, 1700));
    mHighChtDamage.reset(new EngineHighChtDamage(sim, *mCylinders, 425, 500, 500));
    mCylinders->add_damage(*mHighChtDamage);
    mHighChtTip.reset(new EngineHighCHTTip(*mCylinders, sim, 380));
    mHighChtTip->has_cowl_flaps(false);
    mHighChtTip->has_cht_indicator(false);
    mLowOilQualityDamage.reset(
        new EngineLowOilQualityDamage(*mOilSystem, sim, 0.25f, CYLINDERS_TBO_H * 3600.0f * OIL_TBO_H));
    mCylinders->add_damage(*mLowOilQualityDamage);
    const float hp = mRatedPowerHp;
    // The two damages cover neighbouring power bands that meet at 80 percent of rated power. For
    // 180 hp the lower band runs from 117 to 144 hp and the upper from 144 to 198; for 200 hp they
    // are 130 to 160 and 160 to 220.
    mLeanOfPeakDamageLow.reset(
        new EngineLeanOfPeakDamage(sim, *mStoichiometricMonitor, 0.65f * hp, 0.8f * hp, 1, 1.05f, 360000));
    mCylinders->add_damage(*mLeanOfPeakDamageLow);
    mLeanOfPeakDamageHigh.reset(
        new EngineLeanOfPeakDamage(sim, *mStoichiometricMonitor, 0.8f * hp, 1.1f * hp, 0.97f, 1.1f, 360000));
    mCylinders->add_damage(*mLeanOfPeakDamageHigh);
    // Each tip shares the power band of its damage but has wider limits: 0.95 to 1.06 around 1 to
    // 1.05, and 0.955 to 1.11 around 0.97 to 1.1. Keep them wider, so that the pilot is told
    // before or as the damage begins.
    mLeanOfPeakTipLow.reset(new EngineLeanOfPeakTip(*mStoichiometricMonitor, sim, 0.65f * hp, 0.8f * hp, 0.95f, 1.06f));
    mLeanOfPeakTipHigh.reset(
        new EngineLeanOfPeakTip(*mStoichiometricMonitor, sim, 0.8f * hp, 1.1f * hp, 0.955f, 1.11f));

    // Lets the condition of the cylinders reach the power output, so the damages registered above
    // have an effect on performance.
    mPowerManager->add_status_provider(*mCylinders);
}

// Connects three kinds of object: fuel boosts that supply fuel for the start, the priming
// behaviour that collects it, and the starting behaviour that judges the result and acts on
// combustion. Each is built on the one before, except for the cranking boost, which needs the
// starting behaviour and so comes after it.
void O360::tune_start()
{
    ISimAdapter& sim = get_adapter();
    mPrimingBehavior.reset(new PrimingBehavior(*mCylinders, *mFuelSystem, sim));
    // The injected mounts prime with the fuel pump, whose boost goes to both the fuel flow and the
    // priming. The carburetted mount primes with the throttle, and that boost goes to the priming
    // alone.
    if (injected()) {
        mPumpFuelBoost.reset(new PumpValueFuelBoost(sim, *mFuelPump, *mMixtureHandle));
        mPumpFuelBoost->set_min_max_ff_ratios(0.7f, 0.3f);
        // Confines the pump's boost to a stopped engine, so that running the pump in flight does
        // not enrich the mixture through this path.
        mPumpFuelBoost->with_engine_off_only(true);
        mFuelFlow->add_boost_value_provider(*mPumpFuelBoost);
        mPrimingBehavior->set_unflooding_constant(0.015f);
        mPrimingBehavior->set_fuel_burn_kgsec(0.01f);
        // Registered as an upper limit on combustion, which is how pulling the mixture can stop an
        // injected engine. The carburetted mount has no such part.
        mMixtureStop.reset(new MixtureStopBehavior(*mMixtureHandle, *mStarter, *mCylinders, 0.5f, 2));
        mCombustion->add_max_combustion_ratio_request(*mMixtureStop);
        mPrimingBehavior->add_fuelflow_data_provider(*mPumpFuelBoost);
    } else {
        mThrottleCrankFuelBoost.reset(new ThrottleCrankValueFuelBoost(*mThrottleSystem, *mMixtureHandle, 0, 0.15f));
        mPrimingBehavior->add_fuelflow_data_provider(*mThrottleCrankFuelBoost);
    }

    mStartingBehavior.reset(new StartingBehavior(sim, *mCylinders, *mPrimingBehavior, *mFuelSystem, *mStarter));
    mStartingBehavior->set_unflooding_message(
        "Engine is flooded by fuel. Set mixture full lean, throttle 1/2 to full and crank the engine. As soon as it "
        "starts, set mixture full rich again and reduce the RPMs.");

    // A second test of the same condition, because this boost takes mStartingBehavior, which did
    // not exist at the first one. Unlike the throttle boost it goes to both the priming and the
    // fuel flow on all mounts.
    if (injected()) {
        mEngineCrankFuelBoost.reset(new EngineCrankValueFuelBoost(*mStarter, *mMixtureHandle, *mFuelSystem,
                                                                  *mStartingBehavior, 0.00025f, 0.0022f));
        mEngineCrankFuelBoost->set_allow_flooding(true);
    } else {
        mEngineCrankFuelBoost.reset(
            new EngineCrankValueFuelBoost(*mStarter, *mMixtureHandle, *mFuelSystem, *mStartingBehavior, 0, 0.005f));
    }
    mPrimingBehavior->add_fuelflow_data_provider(*mEngineCrankFuelBoost);
    mFuelFlow->add_boost_value_provider(*mEngineCrankFuelBoost);

    // Each call gives an amount at 0 and another at 246. Minimum, optimum and maximum must stay in
    // rising order at both ends: 0.002, 0.004, 0.02 at the first and 0.0005, 0.001, 0.01 at the
    // second.
    mStartingBehavior->set_minimum_priming_values(0, 0.002f, 246, 0.0005f);
    mStartingBehavior->set_optimum_priming_values(0, 0.004f, 246, 0.001f);
    mStartingBehavior->set_maximum_priming_values(0, 0.02f, 246, 0.01f);
    mStartingBehavior->set_flooded_startup_mixture_ratio(1);
    mStartingBehavior->set_behavioral_rpm_limit(300);
    mStartingBehavior->set_startup_delays(0.2f, 2);
    mStoichiometricMonitor->set_starting_behavor(*mStartingBehavior);

    mStartLowChtTip.reset(new EngineStartLowCHTTip(*mCylinders, 41, false));

    // One object serves as both lower and upper limit, so during a start it can hold combustion up
    // as well as keep it down.
    mCombustion->add_min_combustion_ratio_request(*mStartingBehavior);
    mCombustion->add_max_combustion_ratio_request(*mStartingBehavior);
    mStartupSounds->add_combustion_data_provider(*mStartingBehavior);

    mSpoolup.reset(new SpoolupBehavior(sim, *mCylinders, 2, 0.1f));
    mThrottleSystem->add_throttle_min_ratio_request(*mSpoolup);
}

void O360::tune_propeller_and_sounds()
{
    mStopAngle.reset(new RandomPropellerStopAngleProvider());
    // The other mounts keep the provider's own default offset.
    if (mMount == INJECTED_CONSTANT_SPEED) {
        mStopAngle->set_stop_offset(25);
    }
    mPropellerAnimation->set_propeller_stopangle_provider(*mStopAngle);
    mPropellerAnimation->set_engine_dead_centers(4, 45);
    mPropellerAnimation->set_engine_click_max_rpm(250);
    mPropellerAnimation->set_clicks_gain(1);

    mBackfireSounds->set_min_stoich_ratio(12);
    mBackfireSounds->set_max_stoich_ratio(20);
    mBackfireSounds->set_gain(3);

    mCoolingSounds.reset(new EngineCoolingSounds(get_adapter(), *mCylinders, get_x(), get_y(), get_z()));
}

void O360::tune_fuel_flow()
{
    // The first of the ratios applied on top of the base flow. Propeller speed and barometer
    // follow in this method, and the outside temperature in tune_power_corrections.
    mFuelFlow->add_boost_ratio_provider(*mMixtureHandle);

    switch (mMount) {
        case CARBURETTED_FIXED_PITCH:
            mSfcManager->set_low_altitude_sfc(2000, 6.87e-8f, 6.27e-8f);
            mSfcManager->set_high_altitude_sfc(10000, 6.82e-8f, 5.82e-8f);
            break;
        case INJECTED:
            mSfcManager->set_low_altitude_sfc(2000, 6.85e-8f, 6.25e-8f);
            mSfcManager->set_high_altitude_sfc(10000, 6.8e-8f, 5.8e-8f);
            break;
        case INJECTED_CONSTANT_SPEED: {
            const Points sfc{{0.45f, 7.5e-8f}, {0.55f, 6.9e-8f}, {0.65f, 6.9e-8f},
                             {0.75f, 6.5e-8f}, {0.85f, 6.4e-8f}, {1, 6.2e-8f}};
            // This mount uses one curve at both altitudes, so its specific consumption does not
            // change with height. The other two mounts use lower figures at 10000 than at 2000.
            mSfcManager->set_low_altitude_sfc(2000, sfc);
            mSfcManager->set_high_altitude_sfc(10000, sfc);
            // The host gives engine speed in radians per second, so the rpm points are converted.
            // Between the points the multiplier is linear: 2350 rpm lies halfway and gives
            // 1.02872.
            mSfcMultiplier = ValueToValueProvider::from_linear_interpolation(mTacradProvider,
                                                                             {{rads(2200), 1}, {rads(2500), 1.05744f}});
            mSfcManager->add_sfc_multiplier(*mSfcMultiplier);
            break;
        }
    }

    // The curve is read against the manifold pressure as a ratio, so the last point is the base
    // flow at full pressure: 16 gallons per hour here, 15 for the other mounts.
    if (mMount == INJECTED_CONSTANT_SPEED) {
        mBaseFuelFlow->set_ff_function_gph(*mManifoldPressure,
                                           {{0, 0}, {0.33f, 3}, {0.53f, 7}, {0.66f, 8.5f}, {1, 16}});
    } else {
        mBaseFuelFlow->set_ff_function_gph(*mManifoldPressure, {{0, 0}, {0.3333f, 2.7f}, {1, 15}});
    }

    // Starts out empty and is filled by the switch, so a new mount needs a case or it would
    // interpolate over no points. At 0 rpm the ratio is 0 in all three tables. On the plain
    // injected mount 1650 rpm is halfway between 1000 and 2300 and gives 0.85.
    Points prop_boost;
    switch (mMount) {
        case CARBURETTED_FIXED_PITCH:
            prop_boost = {{rads(0), 0}, {rads(1000), 0.7f}, {rads(2300), 0.9f}, {rads(2700), 1.1f}};
            break;
        case INJECTED:
            prop_boost = {{rads(0), 0}, {rads(1000), 0.75f}, {rads(2300), 0.95f}, {rads(2700), 1.15f}};
            break;
        case INJECTED_CONSTANT_SPEED:
            prop_boost = {{rads(0), 0}, {rads(1000), 0.73f}, {rads(2400), 1}, {rads(2700), 1}};
            break;
    }
    mPropSpeedFuelBoost = ValueToRatioProvider::from_linear_interpolation(mPropSpeedProvider, prop_boost);
    mFuelFlow->add_boost_ratio_provider(*mPropSpeedFuelBoost);
    // The ratio is 1 at standard pressure and rises as pressure falls: 28.96 inHg is halfway
    // between 28 and 29.92 and gives 1.025.
    mBarometerFuelBoost = ValueToRatioProvider::from_linear_interpolation(
        mBarometerProvider, {{0, 2.7f}, {28, 1.05f}, {29.92f, 1}, {54.48f, 0.4f}});
    mFuelFlow->add_boost_ratio_provider(*mBarometerFuelBoost);
}

void O360::tune_power_corrections()
{
    ISimAdapter& sim = get_adapter();
    mEgt->interpolate_egt_linear({{0, 0}, {0.01f, 718}, {0.3f, 1125}, {1, 1225}, {2, 1800}});
    mEgt->set_reference_cyl_number(1);
    // Fetched before tune_exhausts_and_kits has added any exhaust type. This works because the EGT
    // part is given a provider to ask later and not a number.
    mEgt->add_egt_ratio_provider(mExhausts->get_egt_ratioprovider());

    mLopPowerRatio.reset(new LopPowerRatioProvider(sim, *mEgt));
    mLopPowerRatio->set_limit_egt(injected() ? -70.0f : -35.0f);
    mPowerManager->add_real_power_ratio_provider(*mLopPowerRatio);

    // One provider serves both power and fuel flow, so cold air raises the two by the same ratio,
    // 1.055 at -20 and 0.945 at 20, and temperature alone does not shift the mixture.
    mOatPowerRatio.reset(new OatPowerRatioProvider(sim, {{-20, 1.055f}, {20, 0.945f}}));
    mPowerManager->add_real_power_ratio_provider(*mOatPowerRatio);
    mFuelFlow->add_boost_ratio_provider(*mOatPowerRatio);

    mEgtPowerRatio.reset(new EGTPowerRatioProvider(sim, *mEgt));
    mPowerManager->add_real_power_ratio_provider(*mEgtPowerRatio);

    mMagnetosPowerRatio.reset(new MagnetosPowerRatioProvider(sim, 0.95f, mEngine));
    mPowerManager->add_real_power_ratio_provider(*mMagnetosPowerRatio);

    // The pointer itself is the test for the carburetted mount, the only one for which
    // create_parts makes this provider.
    if (mCarburettorIcePower) {
        mPowerManager->add_real_power_ratio_provider(*mCarburettorIcePower);
        mStoichiometricMonitor->set_carburettor_air_power_reduction(0.7f);
    }
}

void O360::tune_exhausts_and_kits()
{
    ExhaustType& factory = mExhausts->add_exhaust_type("Factory", 1800);
    // The factory exhaust is the neutral reference, with all ratios at 1. The tuned one is
    // described relative to it, for instance with 5.5 percent more torque and 10 percent less on
    // the CHT ratio.
    factory.power_ratio = 1;
    factory.vibration_ratio = 1;
    factory.cht_ratio = 1;
    factory.egt_ratio = 1;
    ExhaustType& tuned = mExhausts->add_exhaust_type("Tuned", 2700);
    tuned.power_ratio = 1.055f;
    tuned.vibration_ratio = 0.6f;
    tuned.cht_ratio = 0.9f;
    tuned.egt_ratio = 1.03f;
    // The exhaust acts on torque, unlike the plugs, temperature and magneto providers, which are
    // added as real power ratios.
    mPowerManager->add_torque_ratio_provider(mExhausts->get_power_ratioprovider());
    mVibrationModel->add_ratio_provider(mExhausts->get_vibrations_ratioprovider());
    mChtAlgorithm->add_cht_ratio_provider(mExhausts->get_cht_ratioprovider());

    // Used by both branches to make vibration depend on the distance from peak EGT. With the
    // factory kit or the carburettor the ratio is 1 at peak and 2 at -50.
    const IValueProvider& diff_from_peak = mEgt->get_average_diff_from_peak_f_valueprovider();
    if (injected()) {
        mInjectorKits.reset(new FuelFlowSpreadsContainer(get_adapter(), mEngine));
        // What matters is how far the cylinders lie apart. The factory kit spreads from -0.4 to
        // 0.2, a width of 0.6, the tuned one from 0.25 to 0.55, a width of 0.3. The tuned kit's
        // vibration ratio stays at 0.6 at both points.
        FuelFlowSpread& factory_kit = mInjectorKits->add_ff_spread_usg("Factory", 700);
        factory_kit.add_ff_spread_usg(1, -0.4f);
        factory_kit.add_ff_spread_usg(2, -0.3f);
        factory_kit.add_ff_spread_usg(3, 0);
        factory_kit.add_ff_spread_usg(4, 0.2f);
        factory_kit.set_vibrations_ratio(diff_from_peak, {{-50, 2}, {0, 1}});
        FuelFlowSpread& tuned_kit = mInjectorKits->add_ff_spread_usg("Tuned", 899);
        tuned_kit.add_ff_spread_usg(1, 0.45f);
        tuned_kit.add_ff_spread_usg(2, 0.55f);
        tuned_kit.add_ff_spread_usg(3, 0.35f);
        tuned_kit.add_ff_spread_usg(4, 0.25f);
        tuned_kit.set_vibrations_ratio(diff_from_peak, {{-50, 0.6f}, {0, 0.6f}});
        mStoichiometricMonitor->set_ff_spreads(*mInjectorKits);
        mVibrationModel->add_ratio_provider(mInjectorKits->get_vibrations_ratioprovider());
    } else {
        // A carburettor has one fixed spread and no kits to choose from, so there is nothing here
        // to save or load. The offsets cancel out, leaving the average flow unchanged, but at a
        // width of 1.0 they are further apart than with either injector kit.
        mCarburettorSpread.reset(new FuelFlowSpread("Carburetor"));
        mCarburettorSpread->add_ff_spread_usg(4, -0.5f);
        mCarburettorSpread->add_ff_spread_usg(3, -0.3f);
        mCarburettorSpread->add_ff_spread_usg(2, 0.3f);
        mCarburettorSpread->add_ff_spread_usg(1, 0.5f);
        mCarburettorSpread->set_vibrations_ratio(diff_from_peak, {{-50, 2}, {0, 1}});
        mStoichiometricMonitor->set_ff_spreads(*mCarburettorSpread);
        mVibrationModel->add_ratio_provider(*mCarburettorSpread);
    }
}

// Fills the altitude charts, three for each mount, then adds the loss at negative angle of attack.
// A chart holds curves by rpm, and a curve holds points of manifold pressure and horsepower. Only
// the sea-level charts have a curve for 1000 rpm.
void O360::tune_power_charts()
{
    mPowerManager->add_best_power_value_provider(*mAltitudePower);
    // All charts read the same manifold pressure and cylinders and differ only in altitude and
    // curves. The returned pointer is used only while its curves are being filled in.
    auto chart = [this](float altitude_ft) {
        return mAltitudePower->add_polynomial_power_provider(altitude_ft, *mManifoldPressure, *mCylinders, mEngine);
    };
    switch (mMount) {
        // Altitude mostly changes the middle of the curves: at 2700 rpm and 17 inHg the power is
        // 82 hp at sea level and 106 at 10000 feet, while the top point stays at the rated 180.
        case CARBURETTED_FIXED_PITCH: {
            PolynomialPowerProvider* sea_level = chart(0);
            sea_level->interpolate_polynomial_hp(1000, {{8.5f, 3}, {9, 4.5f}, {19, 25}, {29.6f, 50}});
            sea_level->interpolate_polynomial_hp(2000, {{8.5f, 20}, {17, 58}, {29.2f, 140}});
            sea_level->interpolate_polynomial_hp(2200, {{8.5f, 20}, {17, 68}, {29, 152}});
            sea_level->interpolate_polynomial_hp(2400, {{8.5f, 20}, {17, 72}, {28.8f, 165}});
            sea_level->interpolate_polynomial_hp(2600, {{8.5f, 20}, {17, 80}, {28.6f, 176}});
            sea_level->interpolate_polynomial_hp(2700, {{8.5f, 20}, {17, 82}, {28.6f, 180}});
            PolynomialPowerProvider* mid = chart(10000);
            mid->interpolate_polynomial_hp(2000, {{8.5f, 20}, {17, 80}, {29.2f, 141}});
            mid->interpolate_polynomial_hp(2200, {{8.5f, 20}, {17, 86}, {29, 152}});
            mid->interpolate_polynomial_hp(2400, {{8.5f, 20}, {17, 93}, {28.8f, 165}});
            mid->interpolate_polynomial_hp(2600, {{8.5f, 20}, {17, 100}, {28.6f, 176}});
            mid->interpolate_polynomial_hp(2700, {{8.5f, 20}, {17, 106}, {28.6f, 180}});
            PolynomialPowerProvider* high = chart(12000);
            high->interpolate_polynomial_hp(2000, {{8.5f, 20}, {17, 84}, {29.2f, 141}});
            high->interpolate_polynomial_hp(2200, {{8.5f, 20}, {17, 88}, {29, 152}});
            high->interpolate_polynomial_hp(2400, {{8.5f, 20}, {17, 97}, {28.8f, 164}});
            high->interpolate_polynomial_hp(2600, {{8.5f, 20}, {17, 104}, {28.6f, 176}});
            high->interpolate_polynomial_hp(2700, {{8.5f, 20}, {17, 106}, {28.6f, 180}});
            break;
        }
        // At 2700 rpm the rated 180 hp is already reached at 25.5 inHg in all three charts,
        // whereas the slower curves run on to 29.6.
        case INJECTED: {
            PolynomialPowerProvider* sea_level = chart(0);
            sea_level->interpolate_polynomial_hp(1000, {{8.5f, 3}, {9, 4.5f}, {19, 25}, {29.6f, 50}});
            sea_level->interpolate_polynomial_hp(1600, {{8.5f, 20}, {19, 55}, {29.6f, 108}});
            sea_level->interpolate_polynomial_hp(1800, {{8.5f, 20}, {19, 62}, {29.6f, 124}});
            sea_level->interpolate_polynomial_hp(2400, {{8.5f, 20}, {18.2f, 70}, {29.6f, 160}});
            sea_level->interpolate_polynomial_hp(2700, {{8.5f, 20}, {18, 105}, {25.5f, 180}});
            PolynomialPowerProvider* mid = chart(10000);
            mid->interpolate_polynomial_hp(1600, {{8.5f, 2.5f}, {19, 60}, {29.6f, 110}});
            mid->interpolate_polynomial_hp(1800, {{8.5f, 2.5f}, {19, 70}, {29.6f, 123}});
            mid->interpolate_polynomial_hp(2400, {{8.5f, 2.5f}, {18.2f, 100}, {29.6f, 160}});
            mid->interpolate_polynomial_hp(2700, {{8.5f, 2.5f}, {18, 125}, {25.5f, 180}});
            PolynomialPowerProvider* high = chart(12000);
            high->interpolate_polynomial_hp(1600, {{8.5f, 2.5f}, {19, 65}, {29.6f, 112}});
            high->interpolate_polynomial_hp(1800, {{8.5f, 2.5f}, {19, 77}, {29.6f, 122}});
            high->interpolate_polynomial_hp(2400, {{8.5f, 2.5f}, {18.2f, 102}, {29.6f, 160}});
            high->interpolate_polynomial_hp(2700, {{8.5f, 2.5f}, {18, 127}, {25.5f, 180}});
            break;
        }
        // Here the top points rise with altitude as well. At 2700 rpm and 28.4 inHg the charts
        // give 200, 212 and 222 hp, so only the sea-level chart ends at the rated power.
        case INJECTED_CONSTANT_SPEED: {
            PolynomialPowerProvider* sea_level = chart(0);
            sea_level->interpolate_polynomial_hp(1000, {{8.5f, 3}, {9, 11}, {19, 25}, {29.6f, 50}});
            sea_level->interpolate_polynomial_hp(1800, {{8.5f, 20}, {17, 49.7728f}, {25, 98}});
            sea_level->interpolate_polynomial_hp(
                2200, {{8.5f, 20}, {17, 59.1052f}, {23.7f, 110}, {26.1f, 130}, {27.4f, 146}});
            sea_level->interpolate_polynomial_hp(2300, {{8.5f, 20}, {17, 63.7714f}, {28, 160}});
            sea_level->interpolate_polynomial_hp(2400, {{8.5f, 20}, {17, 65.3268f}, {28.8f, 176}});
            sea_level->interpolate_polynomial_hp(
                2500, {{8.5f, 20}, {17, 69.993f}, {21.7f, 110}, {24.1f, 130}, {26.3f, 150}, {28.8f, 184}});
            sea_level->interpolate_polynomial_hp(2700, {{8.5f, 20}, {17, 77.77f}, {28.4f, 200}});
            PolynomialPowerProvider* mid = chart(8000);
            mid->interpolate_polynomial_hp(1800, {{8.5f, 2.5f}, {17, 51.3282f}, {23, 102}});
            mid->interpolate_polynomial_hp(2200, {{8.5f, 2.5f}, {17, 69.993f}, {20.8f, 110}, {26.8f, 156}});
            mid->interpolate_polynomial_hp(2300, {{8.5f, 2.5f}, {17, 73.8815f}, {27.9f, 172}});
            mid->interpolate_polynomial_hp(2400, {{8.5f, 2.5f}, {17, 77.77f}, {28.4f, 186}});
            mid->interpolate_polynomial_hp(2500,
                                           {{8.5f, 2.5f}, {17, 81.6585f}, {19.3f, 110}, {21.5f, 130}, {28.4f, 196}});
            mid->interpolate_polynomial_hp(2700, {{8.5f, 2.5f}, {17, 88.6578f}, {28.4f, 212}});
            PolynomialPowerProvider* high = chart(16000);
            high->interpolate_polynomial_hp(1800, {{8.5f, 2.5f}, {17, 57.5498f}, {23, 112}});
            high->interpolate_polynomial_hp(2200, {{8.5f, 2.5f}, {17, 77.77f}, {26.8f, 164}});
            high->interpolate_polynomial_hp(2300, {{8.5f, 2.5f}, {17, 82.4362f}, {27.9f, 182}});
            high->interpolate_polynomial_hp(2400, {{8.5f, 2.5f}, {17, 86.3247f}, {28.4f, 194}});
            high->interpolate_polynomial_hp(2500, {{8.5f, 2.5f}, {17, 91.7686f}, {28.4f, 204}});
            high->interpolate_polynomial_hp(2700, {{8.5f, 2.5f}, {17, 97.2125f}, {28.4f, 222}});
            break;
        }
    }

    // Built on the combustion part, so it depends on create_parts, and added as a power value and
    // not as a ratio. Its figures are negative and therefore subtract from the power.
    mNegativeAlphaPower.reset(new NegativeAlphaPowerProvider(get_adapter(), *mCylinders, *mCombustion));
    if (mMount == INJECTED_CONSTANT_SPEED) {
        // Linear between points: an angle of -1 gives -60 hp here. The other mounts lose less at
        // small angles, 45 hp at -4, but reach the same 200 hp at -8.
        mNegativeAlphaPower->interpolate_alpha_linear({{0, 0}, {-2, watts(-120)}, {-6, watts(-200)}});
    } else {
        mNegativeAlphaPower->interpolate_alpha_linear({{0, 0}, {-4, watts(-45)}, {-8, watts(-200)}});
    }
    // Fades the loss in with engine speed: nothing at 1100 rpm, half at 1900 and the full amount
    // at 2700.
    mNegativeAlphaPower->interpolate_rpm_linear({{1100, 0}, {2700, 1}});
    mPowerManager->add_real_power_value_provider(*mNegativeAlphaPower);
}

// Only the carburetted mount gets these, so mThrottleAdvancePower stays null for the others and
// the frame walk has to tolerate that.
void O360::tune_extras()
{
    if (mMount != CARBURETTED_FIXED_PITCH) {
        return;
    }
    // The torque has the opposite sign to its input and is zero at zero, so it opposes motion in
    // both directions. The two halves are not mirror images: 500 gives -1000, but -500 gives 400.
    mPowerManager->set_stoptorque({{-2000, 1600},
                                   {-500, 400},
                                   {-100, 120},
                                   {-10, 20},
                                   {0, 0},
                                   {10, -50},
                                   {100, -500},
                                   {500, -1000},
                                   {2000, -2000}});
    mThrottleAdvancePower.reset(new ThrottleAdvancePowerRatioProvider(*mThrottleSystem, 1, 0.25f));
    mPowerManager->add_real_power_ratio_provider(*mThrottleAdvancePower);
}

void O360::create_autostart(Battery& battery, bool autostart_both_tanks)
{
    ISimAdapter& sim = get_adapter();
    // A plain pointer of the base type, used for the setup that both kinds of script share.
    // Ownership passes to mAutostart below, and the pointer stays valid because mAutostart is not
    // reset again here.
    PistonAutostartConfiguration* script = nullptr;
    if (injected()) {
        script =
            new BendixAutostartConfiguration(sim, *mCylinders, *mThrottleSystem, *mMixtureHandle, autostart_both_tanks);
    } else {
        // Kept under its own type until set_start_magneto has been called, and only then treated
        // as the common base.
        auto* carburettor_script =
            new CarburettorAutostartConfiguration(sim, *mCylinders, *mThrottleSystem, *mMixtureHandle);
        carburettor_script->set_start_magneto(2);
        script = carburettor_script;
    }
    mAutostart.reset(script);
    script->set_starter(*mStarter);
    script->set_battery(battery);
    script->set_starting_behavior(*mStartingBehavior);
    script->set_priming_behavior(*mPrimingBehavior);
    script->set_fuel_pump(*mFuelPump);
    script->set_fuel_system(*mFuelSystem);
    script->set_throttle_start_setting(0.15f);
    // Has to stay last: this call builds the steps, and they need the starter, battery, pump and
    // other parts handed over above.
    script->setup_automation();
}

// Enables the parts that take part in activation. Others, such as mThrottle and mManifoldPressure,
// are only stepped. A part added here must also be added to on_disable, which covers the same set.
void O360::on_enable()
{
    enable(mSparkPlugs);
    enable(mMixtureHandle);
    enable(mFuelPump);
    enable(mFuelSystem);
    enable(mFuelFilter);
    enable(mCylinders);
    enable(mThrottleSystem);
    enable(mVibrationModel);
    enable(mNacellesCover);
    enable(mPropellerAnimation);
    enable(mOilSystem);
    enable(mStarter);
    enable(mPropeller);
    enable(mBackfireSounds);
    enable(mStartupSounds);
    enable(mCoolingSounds);
    enable(mPowerManager);
    enable(mCombustion);
    enable(mFuelFlow);
    enable(mEgt);
    enable(mPropGovernor);
    enable(mFixedPitchGovernor);
}

// Covers the same parts as on_enable, but its order is neither the same nor the reverse: oil
// system, starter and propeller go first here.
void O360::on_disable()
{
    disable(mOilSystem);
    disable(mStarter);
    disable(mPropeller);
    disable(mMixtureHandle);
    disable(mFuelPump);
    disable(mFuelSystem);
    disable(mFuelFilter);
    disable(mCylinders);
    disable(mThrottleSystem);
    disable(mVibrationModel);
    disable(mNacellesCover);
    disable(mPropellerAnimation);
    disable(mSparkPlugs);
    disable(mBackfireSounds);
    disable(mStartupSounds);
    disable(mCoolingSounds);
    disable(mPowerManager);
    disable(mCombustion);
    disable(mFuelFlow);
    disable(mEgt);
    disable(mPropGovernor);
    disable(mFixedPitchGovernor);
}

// The base state goes first, then the parts that carry wear, settings or choices such as the
// exhaust type. Parts that a mount lacks write nothing, so the content of a saved state depends on
// the mount.
void O360::save_state(IDataReceiver& receiver) const
{
    EngineConfiguration::save_state(receiver);
    save(mOilSystem, receiver);
    save(mPropeller, receiver);
    save(mMixtureHandle, receiver);
    save(mFuelPump, receiver);
    save(mFuelSystem, receiver);
    save(mFuelFilter, receiver);
    save(mCylinders, receiver);
    save(mThrottleSystem, receiver);
    save(mThrottle, receiver);
    save(mVibrationModel, receiver);
    save(mNacellesCover, receiver);
    save(mPropellerAnimation, receiver);
    save(mSparkPlugs, receiver);
    save(mStarter, receiver);
    save(mBackfireSounds, receiver);
    save(mStartupSounds, receiver);
    save(mInjectorKits, receiver);
    save(mExhausts, receiver);
    save(mPropGovernor, receiver);
    save(mCarburettor, receiver);
}

// Restores the same parts that save_state writes, but in another order: the starter comes first
// and the oil system after the cylinders. Stored values therefore have to be found by key and not
// by position.
void O360::load_state(const IDataProvider& provider)
{
    EngineConfiguration::load_state(provider);
    load(mStarter, provider);
    load(mPropeller, provider);
    load(mMixtureHandle, provider);
    load(mFuelPump, provider);
    load(mFuelSystem, provider);
    load(mFuelFilter, provider);
    load(mCylinders, provider);
    load(mOilSystem, provider);
    load(mThrottleSystem, provider);
    load(mThrottle, provider);
    load(mVibrationModel, provider);
    load(mNacellesCover, provider);
    load(mPropellerAnimation, provider);
    load(mSparkPlugs, provider);
    load(mBackfireSounds, provider);
    load(mStartupSounds, provider);
    load(mInjectorKits, provider);
    load(mExhausts, provider);
    load(mPropGovernor, provider);
    load(mCarburettor, provider);
}

// Wider than the saved set: the starting and priming behaviours, the stoichiometric monitor and
// the manifold pressure are shown to visitors although they are not saved.
void O360::accept(ISystemVisitor& visitor)
{
    EngineConfiguration::accept(visitor);
    visit(mCylinders, visitor);
    visit(mOilSystem, visitor);
    visit(mPropeller, visitor);
    visit(mMixtureHandle, visitor);
    visit(mFuelPump, visitor);
    visit(mFuelSystem, visitor);
    visit(mFuelFilter, visitor);
    visit(mThrottleSystem, visitor);
    visit(mVibrationModel, visitor);
    visit(mNacellesCover, visitor);
    visit(mPropellerAnimation, visitor);
    visit(mStartingBehavior, visitor);
    visit(mPrimingBehavior, visitor);
    visit(mStoichiometricMonitor, visitor);
    visit(mSparkPlugs, visitor);
    visit(mStarter, visitor);
    visit(mBackfireSounds, visitor);
    visit(mStartupSounds, visitor);
    visit(mPowerManager, visitor);
    visit(mFuelFlow, visitor);
    visit(mEgt, visitor);
    visit(mInjectorKits, visitor);
    visit(mCarburettor, visitor);
    visit(mExhausts, visitor);
    visit(mManifoldPressure, visitor);
    visit(mPropGovernor, visitor);
}

// Runs before the walk in update, so it writes the speed and priming that the parts held before
// this frame's steps.
void O360::write_host_outputs()
{
    ISimAdapter& sim = get_adapter();
    // Only the carburetted mount feeds these two items. During a pause nothing is written and the
    // host keeps its last values.
    if (mMount != CARBURETTED_FIXED_PITCH || sim.is_sim_paused()) {
        return;
    }
    const int engine = static_cast<int>(mEngine);
    // The curve turns rpm into a percentage: 1000 rpm gives 30, 2700 gives 100, and 2970 gives
    // 110.
    sim.set_float(DataId::flightmodel_engine_engn_n1, engine, mN1Curve.get_y_value(mCylinders->get_rpm()));
    // The ratio is written as a percentage. This item takes no engine index, so a second engine of
    // this mount would write to the same place.
    sim.set_float(DataId::thranda_fuel_underprimedoverprimed, mStartingBehavior->get_primed_ratio() * 100.0f);
}

// The one place that fixes the frame order; update and get_frame_order both pass through it. The
// step is called with the owning pointer even if it is null, so unlike FramePartUpdate, a step
// used here has to test it. Moving a line changes whether its readers see values from this frame
// or from the previous one.
template <class Step>
void O360::for_each_frame_part(Step& step) const
{
    step(mOilSystem);
    step(mStarter);
    step(mStarterSpeed);
    step(mPropeller);
    step(mMixtureHandle);
    step(mFuelPump);
    step(mFuelSystem);
    step(mFuelFilter);
    step(mCylinders);
    step(mBackfireSounds);
    step(mStartupSounds);
    step(mCoolingSounds);
    step(mPowerManager);
    step(mAltitudePower);
    step(mCombustion);
    step(mFuelFlow);
    step(mInjectorKits);
    step(mManifoldPressure);
    // EGT is built on the stoichiometric monitor, which steps further down, so it works with what
    // the monitor worked out in the previous frame.
    step(mEgt);
    // The cranking boost exists on all mounts. Of the next three parts an injected engine has only
    // the pump boost, and a carburetted one only the other two.
    step(mEngineCrankFuelBoost);
    step(mPumpFuelBoost);
    step(mThrottleCrankFuelBoost);
    step(mRetardedFuelFlow);
    // Sustained negative g starves a carburettor.
    step(mNegativeGCutoff);
    step(mThrottleAdvancePower);
    step(mLopPowerRatio);
    step(mExhausts);
    step(mChtAlgorithm);
    step(mThrottleSystem);
    step(mThrottle);
    step(mVibrationModel);
    step(mNacellesCover);
    step(mPropellerAnimation);
    step(mStoichiometricMonitor);
    step(mSparkPlugs);
    step(mEngineMonitor);
    step(mPropGovernor);
    step(mFixedPitchGovernor);
    step(mPrimingBehavior);
    step(mStartingBehavior);
    step(mSpoolup);
    step(mMixtureStop);
    step(mCarburettor);
    step(mCarburettorIceMap);
    step(mCarburettorIcePower);
    // Three of the registered failures and damages are stepped in their own right, besides being
    // attached to the part they affect.
    step(mLowOilPressFailure);
    step(mOilHighPressFailure);
    step(mStarterTimeDamage);
    step(mRpmLowOilTempTip);
    step(mHighChtTip);
    step(mLeanOfPeakTipLow);
    step(mLeanOfPeakTipHigh);
    // Last, so that the script sees what this frame produced.
    step(mAutostart);
}

// The sequence is fixed: set up the two frame guards, run the base update, write the host outputs,
// then walk the parts.
void O360::update(float dt)
{
    // These locals are never read again. They matter through their lifetime, which lasts until the
    // walk is over, and must not be turned into temporaries.
    const EngineSpeedHold hold(get_adapter(), *mCylinders);
    const HeldAir air(get_adapter());
    EngineConfiguration::update(dt);
    write_host_outputs();
    // Parts a mount does not build are null and skipped.
    auto step = [dt](const auto& part) { OptionalParts::step(part, dt); };
    for_each_frame_part(step);
}

// The pointers are borrowed from this engine and are valid only as long as it exists. Null parts
// are left out, so the length of the list depends on the mount.
std::vector<IUpdate*> O360::get_frame_order() const
{
    FramePartList list;
    for_each_frame_part(list);
    return list.parts;
}

// Reports true from the moment the autostart script runs, even if the engine has not fired yet.
// Otherwise the host's running flag for this engine decides.
bool O360::is_running() const
{
    if (mAutostart && mAutostart->is_running()) {
        return true;
    }
    return get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngine)) > 0;
}

// Only the first call has an effect; later ones return at once, even with a different preheater.
// Without that test the reset calls would destroy effects that the cylinders and the oil system
// have already been given by reference.
void O360::set_preheater(const EnginePreHeater& preheater) const
{
    if (mChtPreHeater) {
        return;
    }
    ISimAdapter& sim = get_adapter();
    mChtPreHeater.reset(new ChtPreHeaterEffect(sim, preheater, *mCylinders, *mNacellesCover));
    mOilPreHeater.reset(new OilPreHeaterEffect(sim, preheater, *mOilSystem, *mNacellesCover));
    // Each effect is registered twice, once for the running simulation and once for state updates,
    // so the preheater counts in both.
    mCylinders->add_cht_engineoff_updater(*mChtPreHeater);
    mCylinders->add_cht_state_updater(*mChtPreHeater);
    mOilSystem->add_runtime_temperature_updater(*mOilPreHeater);
    mOilSystem->add_state_temperature_updater(*mOilPreHeater);
}

void O360::set_winterization_kit(const WinterizationKit& kit) const
{
    mChtAlgorithm->set_winterization_kit_diff(kit, 40);
}

// Gives the queue to the parts that have something to tell the user. The start tip for low CHT
// appears here but not in the frame walk, so registration is the only call it gets from this class
// after construction.
void O360::register_messenger(IMessageQueue& queue)
{
    show(mStarter, queue);
    show(mPropeller, queue);
    show(mFuelPump, queue);
    show(mFuelSystem, queue);
    show(mFuelFilter, queue);
    show(mCylinders, queue);
    show(mRpmLowOilTempTip, queue);
    show(mHighChtTip, queue);
    show(mMixtureHandle, queue);
    show(mNacellesCover, queue);
    show(mStartingBehavior, queue);
    show(mStartLowChtTip, queue);
    show(mLeanOfPeakTipLow, queue);
    show(mLeanOfPeakTipHigh, queue);
    show(mSparkPlugs, queue);
    show(mEngineMonitor, queue);
    show(mCarburettor, queue);
    // Called directly, without a helper, because all three mounts create an oil system.
    mOilSystem->register_messenger(queue);
    if (mAutostart) {
        mAutostart->register_messenger(queue);
    }
}

// Only starts the script. Its steps then advance through the last call of the frame walk, so
// nothing further happens until update runs.
void O360::autostart()
{
    if (mAutostart) {
        mAutostart->execute();
    }
}

} // namespace Lycoming
} // namespace ZYR
