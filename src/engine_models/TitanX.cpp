/*
 * Builds one four-cylinder piston engine from separate simulation parts and steps them together.
 * The constructor makes the parts in dependency order, then the tune methods set limits and
 * connect the parts to each other, and create_script adds the automatic start. Throttle, ram air
 * and ambient pressure lead to a manifold pressure, which is an input of both the base fuel flow
 * and the power tables. update walks one fixed list of parts, and many of the remaining methods
 * pass enabling, state, visitors and messages on to the parts.
 */
#include "engine_models/TitanX.h"

#include <string>

#include "airframe/BackfireSounds.h"
#include "airframe/EngineCoolingSounds.h"
#include "airframe/StartupSounds.h"
#include "avionics/Battery.h"
#include "core/system/DatarefValueProvider.h"
#include "core/GeneralSettings.h"
#include "core/IDataProvider.h"
#include "core/IMessageQueue.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/TimeDamage.h"
#include "core/TimeQualityReducer.h"
#include "core/TimeQuantityReducer.h"
#include "core/ValueToRatioProvider.h"
#include "engine/AspiratedMapProvider.h"
#include "engine/BasicFuelFlowValueProvider.h"
#include "engine/CHTAlgorithm.h"
#include "engine/Combustion.h"
#include "engine/CombustionStartBehavior.h"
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
#include "engine/EngineRpmLowCHTTip.h"
#include "engine/EngineSpeedHold.h"
#include "engine/HeldAir.h"
#include "engine/EngineStartLowCHTTip.h"
#include "engine/FuelFlow.h"
#include "engine/FuelFlowSpread.h"
#include "engine/FuelFlowSpreadsContainer.h"
#include "engine/IgnitionKeys.h"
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
#include "engine/VibrationModel.h"
#include "engine_models/BendixAutostartConfiguration.h"
#include "engine_models/FramePartList.h"
#include "engine_models/FramePartUpdate.h"
#include "engine_models/TitanXEngineData.h"
#include "fuel_oil_prop/ChtBasedOilTemp.h"
#include "fuel_oil_prop/CylindersStatusQuantityReducer.h"
#include "fuel_oil_prop/FuelFilter.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilFilter.h"
#include "fuel_oil_prop/OilPump.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/OilSystemHighPressFailure.h"
#include "fuel_oil_prop/PassivePropGovernor.h"
#include "fuel_oil_prop/Propeller.h"
#include "fuel_oil_prop/PropellerAnimation.h"
#include "fuel_oil_prop/RandomPropellerStopAngleProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR::Lycoming {

namespace {

// Rating the charts below are drawn for: their 2700 rpm curves end at 180 hp. tune_power scales
// the charts by it and tune_fuel_flow uses it to pick a flow table.
constexpr float REFERENCE_HP = 180.0f;

// hp over MAP (inHg) of one rpm at one altitude, before scaling to the rating.
struct PowerCurve {
    float rpm;
    Point low;
    Point high;
};

// Holds exactly four rpm curves. If an entry gave fewer, the language would fill the rest with
// zeros and tune_power would still use them.
struct AltitudeCurves {
    float altitude_ft;
    PowerCurve curves[4];
};

// In each point x is manifold pressure and y is power. At altitude 0 and 2400 rpm, for example,
// power runs from 70 hp at 18.2 inHg to 160 hp at 29.6 inHg.
const AltitudeCurves POWER_CHARTS[] = {
    {0,
     {{1600, {19, 55}, {29.6f, 108}},
      {1800, {19, 62}, {29.6f, 124}},
      {2400, {18.2f, 70}, {29.6f, 160}},
      {2700, {18, 105}, {25.5f, 180}}}},
    {10000,
     {{1600, {19, 60}, {29.6f, 110}},
      {1800, {19, 70}, {29.6f, 123}},
      {2400, {18.2f, 100}, {29.6f, 160}},
      {2700, {18, 115}, {25.5f, 180}}}},
    {20000,
     {{1600, {19, 65}, {29.6f, 112}},
      {1800, {19, 77}, {29.6f, 122}},
      {2400, {18.2f, 130}, {29.6f, 160}},
      {2700, {18, 125}, {25.5f, 180}}}},
};

} // namespace

// Creates the parts first and tunes them afterwards. Many constructors below take references to
// earlier parts, so moving a line up can dereference a pointer that is still null.
TitanX::TitanX(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery,
               const IDataProvider& engine_data, bool all_tanks, float x, float y, float z)
    : EngineConfiguration(adapter, selector, x, y, z)
    , mEngine(selector.get_engine_number())
{
    const TitanXEngineData data(engine_data);
    const float max_hp = data.get_max_hp();
    // The joined name is a temporary that ends with this statement, so the pointer is valid only
    // during the call.
    set_name(("Continental Motors Titan X" + data.get_model()).c_str());
    GeneralSettings::get_instance()->set_setting_visible(SettingsId::engine_monitor_on, true);

    mOilSystem = std::make_unique<OilSystem>(mEngine, adapter, 40.0f, 100.0f);
    mStarter = std::make_unique<Starter>(adapter, mEngine);
    mStarter->set_position(x, y, z);
    mPropeller = std::make_unique<Propeller>(static_cast<int>(mEngine), adapter);
    mPropellerAnimation = std::make_unique<PropellerAnimation>(mEngine, adapter, *mStarter);
    mPropellerAnimation->set_position(x, y, z);
    mMixtureHandle = std::make_unique<MixtureHandle>(mEngine, adapter);
    mFuelPump = std::make_unique<FuelPump>(mEngine, *mMixtureHandle, battery, adapter, FuelPump::ELECTRIC_FUEL_PUMP);
    mFuelPump->set_position(x, y, z);
    mCylinders = std::make_unique<Cylinders>(mEngine, adapter, 2700.0f, 40000.0f, true);
    mStarter->set_speed_source(*mCylinders);
    mCylinders->set_position(x, y, z);
    set_tbo_reference_system(*mCylinders);
    mFuelSystem = std::make_unique<FuelSystem>(adapter, *mCylinders, *mFuelPump, selector);
    mPumpBoost = std::make_unique<PumpValueFuelBoost>(adapter, *mFuelPump, *mMixtureHandle);
    mFuelFilter = std::make_unique<FuelFilter>(mEngine, adapter, 200.0);
    mSfcManager = std::make_unique<SfcManager>(adapter);
    mPowerManager = std::make_unique<PowerManager>(adapter, *mCylinders, mEngine, max_hp);
    mOilTemperature = std::make_unique<ChtBasedOilTemp>(adapter, *mCylinders, *mOilSystem);
    mThrottleSystem = std::make_unique<ThrottleSystem>(adapter, mEngine);
    mThrottle = std::make_unique<Throttle>(adapter, mEngine);
    mNacellesCover = std::make_unique<NacellesCover>(adapter, mEngine);
    mNacellesCover->set_position(x, y, z);
    mStartupSounds = std::make_unique<StartupSounds>(adapter, *mCylinders);
    mStartupSounds->set_position(x, y, z);
    mSparkPlugs = std::make_unique<SparkPlugs>(adapter, *mCylinders, *mMixtureHandle);
    // Start of the pressure chain: ram air builds on this provider, the throttle map on ram air,
    // and the manifold pressure on the throttle map.
    mAmbientMap = std::make_unique<AspiratedMapProvider>(adapter);
    mRamAirMap = std::make_unique<RamAirMapProvider>(adapter, *mAmbientMap);
    mGovernor = std::make_unique<PassivePropGovernor>(adapter, mEngine);
    mThrottleMap = std::make_unique<ThrottleMapProvider>(adapter, *mRamAirMap, *mThrottleSystem, *mCylinders);
    mManifoldPressure = std::make_unique<ManifoldPressure>(adapter, *mThrottleMap, *mCylinders, 29.0f, mEngine);
    mBaseFuelFlow = std::make_unique<BasicFuelFlowValueProvider>();
    mFuelFlow = std::make_unique<FuelFlow>(adapter, *mBaseFuelFlow, *mFuelSystem, mEngine);
    // Combustion and the mixture monitor both take the kg/s flow from mFuelFlow, which therefore
    // has to come first.
    mCombustion = std::make_unique<Combustion>(adapter, *mCylinders, *mStarter, mFuelFlow->get_ff_kg_s_valueprovider());
    mInjectorKits = std::make_unique<FuelFlowSpreadsContainer>(adapter, mEngine);
    mMixtureMonitor = std::make_unique<StoichiometricMonitor>(adapter, *mSfcManager, *mPowerManager,
                                                              mFuelFlow->get_ff_kg_s_valueprovider());
    mBackfireSounds = std::make_unique<BackfireSounds>(adapter, *mMixtureMonitor);
    mBackfireSounds->set_position(x, y, z);
    mPowerCurves = std::make_unique<MultiAltitudePowerProvider>(adapter);
    mEgt = std::make_unique<Egt>(adapter, *mMixtureMonitor, *mPowerManager);
    mChtAlgorithm = std::make_unique<CHTAlgorithm>(*mPowerManager, *mEgt, *mOilSystem, adapter);
    mExhausts = std::make_unique<MultipleExhausts>(adapter, mEngine);
    mTachTime = std::make_unique<TachTimeRatioProvider>(*mCylinders, 2566.0f);
    // The monitor receives this engine while its constructor is still running. mScript is null
    // until create_script, so is_running must not be called from there.
    mEngineMonitor = std::make_unique<EngineMonitor>(*this);
    mEngineMonitor->set_ff_unit(EngineMonitor::USG_PER_HOUR);
    mIgnitionKeys = std::make_unique<IgnitionKeys>(adapter, mEngine);
    mVibrationModel = std::make_unique<VibrationModel>(
        adapter, mEngine, Points{{0, 0}, {800, 1.3f}, {1000, 1}, {1500, 0.4f}, {2100, 0.4f}, {2700, 1}},
        Points{{800, 40}, {2700, 12}});

    // One ratio, derived from the cylinders, drives the service-life counters of these four parts,
    // so they age by the same measure. The starter is not connected to it.
    mCylinders->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelPump->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelFilter->set_tbo_counter_ratioprovider(*mTachTime);
    mOilSystem->set_tbo_counter_ratioprovider(*mTachTime);

    // The order matters. tune_cylinders reads back the oil life set by tune_oil, tune_fuel_flow
    // uses the crank boost made by tune_start_logic, and create_script needs the starting and
    // priming objects from there as well.
    tune_oil(data.get_oil_tbo_h(), data.get_min_quantity_usg(), data.get_max_quantity_usg(), data.get_filter_tbo_h());
    tune_starter_and_plugs(battery, engine_data);
    tune_cylinders(max_hp);
    tune_start_logic();
    tune_fuel_flow(max_hp);
    tune_power(max_hp);
    create_script(battery, all_tanks, max_hp);
}

TitanX::~TitanX() = default;

// Sets the oil limits and connects temperature, ageing and consumption to the oil system. Lives
// arrive in hours and are turned into seconds for the timed reducers.
void TitanX::tune_oil(float oil_tbo_h, float min_usg, float max_usg, float filter_tbo_h)
{
    ISimAdapter& adapter = get_adapter();
    mOilSystem->set_maximum_tbo_h(oil_tbo_h);
    mOilSystem->set_min_quantity_usg(min_usg);
    mOilSystem->set_max_quantity_usg(max_usg);
    // The count has to match the grade indexes filled below, 0 to 2.
    mOilSystem->set_allowed_grades_number(3);
    mOilSystem->set_allowed_grade(0, SAE_20W50);
    mOilSystem->set_allowed_grade(1, SAE_30);
    mOilSystem->set_allowed_grade(2, SAE_50);
    // Separate from the head temperature limits in tune_cylinders, where newer simulator versions
    // get 390 instead of 425. A change there does not reach the oil.
    mOilTemperature->set_cht_temp_f(200.0f, 425.0f);
    mOilTemperature->set_oil_temp_f(100.0f, 220.0f);
    mOilTemperature->set_t_constant(0.014);
    mOilSystem->add_runtime_temperature_updater(*mOilTemperature);
    mOilSystem->get_filter().set_maximum_tbo_h(filter_tbo_h);
    // Twice the oil life in seconds: 50 hours gives 2 * 50 * 3600 = 360000.
    mOilQualityReducer = std::make_unique<TimeQualityReducer>(2.0f * oil_tbo_h * 3600.0f);
    mOilSystem->add_oil_quality_reducer(*mOilQualityReducer);
    const float full = mOilSystem->get_max_quantity_usg();
    const float minimum = mOilSystem->get_min_quantity_usg();
    // Stretches the oil life from the usable oil to the full quantity. With 8 gallons full and 4
    // minimum the divisor is 0.95 * 4 / 8 = 0.475, so 50 hours, or 180000 seconds, become about
    // 378947. At a steady rate that empties 8 gallons in that time, 3.8 are gone after 50 hours,
    // 95 percent of the usable 4. The two limits must differ, because their gap is in the divisor.
    mOilQuantityReducer =
        std::make_unique<TimeQuantityReducer>(oil_tbo_h * 3600.0f / (0.95f * (full - minimum) / full));
    mOilSystem->add_oil_quantity_reducer(*mOilQuantityReducer);
    mOilBurnReducer = std::make_unique<CylindersStatusQuantityReducer>(*mCylinders, 3600.0f);
    mOilSystem->add_oil_quantity_reducer(*mOilBurnReducer);
    mOilHighPressFailure = std::make_unique<OilSystemHighPressFailure>(mOilSystem.get(), adapter, 100.0f, 1.0f);
    mOilSystem->get_pump().add_failure(*mOilHighPressFailure);
}

void TitanX::tune_starter_and_plugs(const Battery& battery, const IDataProvider& engine_data)
{
    ISimAdapter& adapter = get_adapter();
    mStarter->add_power_source(battery);
    mStarterSpeed = std::make_unique<StarterLinearSpeedUpdater>(*mStarter, 30.0f, 15.0f, 30.0f);
    mStarter->set_speed_updater(*mStarterSpeed);
    mStarter->set_maximum_tbo_h(500);
    mStarterDamage = std::make_unique<TimeDamage>(*mStarter, adapter, 30.0f, 60.0f);
    mStarter->add_damage(*mStarterDamage);
    // The starter is a source of best power next to the charts that tune_power registers with the
    // same manager.
    mPowerManager->add_best_power_value_provider(*mStarter);

    mPropeller->set_feather_multiplier_and_ref(0.5f, 40.0f, 45.0f);
    mPumpBoost->set_min_max_ff_ratios(0.7f, 0.3f);
    mPumpBoost->with_engine_off_only(true);

    mSparkPlugs->set_fouling_balance(0.2f);
    // Eight plugs make two for each of the four cylinders set in tune_cylinders.
    mSparkPlugs->set_count(8);
    // The two built-in types are a fallback for engine data that supplies none. A single type in
    // the data is enough to leave both out.
    if (mSparkPlugs->add_sparkplugs_types(engine_data) == 0) {
        mSparkPlugs->add_sparkplugs_type("Massive", "Fouling more", 30.2f).set_fouling_params(480, 900, 500, 20);
        mSparkPlugs->add_sparkplugs_type("Fine Wire", "More effective", 84.15f).set_fouling_params(960, 800, 400, 50);
    }
    mPowerManager->add_real_power_ratio_provider(*mSparkPlugs);

    mFuelPump->set_max_fuel_flow(0.0035f);
    mFuelPump->set_sounds_gain(1.5f);
    mThrottleSystem->add_throttle_min_ratio_request(*mThrottle);
}

// Sets the cylinders' service life and heat model, then attaches what can wear or break them.
// Damages and failures go to mCylinders, while the tips are reached through the frame list and
// register_messenger.
void TitanX::tune_cylinders(float max_hp)
{
    ISimAdapter& adapter = get_adapter();
    mCylinders->set_maximum_tbo_h(2000);
    mCylinders->set_cylinders_count(4);
    mCylinders->set_oil_system(*mOilSystem);
    // From version 11350 on, that one included, the upper limit is 390 instead of 425. The lower
    // one is 200 either way.
    if (adapter.get_sim_version() >= 11350) {
        mChtAlgorithm->set_cht_limits(200.0f, 390.0f);
    } else {
        mChtAlgorithm->set_cht_limits(200.0f, 425.0f);
    }
    mChtAlgorithm->set_ias_params(200.0f, 1.15f, 0.78f);
    mChtAlgorithm->set_sigma_diff_per_dec(18.0f);
    mChtAlgorithm->set_oil_params(20.0f, 10.0f);
    mCylinders->set_cht_algorithm(*mChtAlgorithm);
    mCylinders->set_cht_t_constant(0.01112f);

    mLowOilPressFailure = std::make_unique<EngineLowOilPressFailure>(*mCylinders, *mOilSystem, adapter, 30.0f, 120.0f);
    mCylinders->add_failure(*mLowOilPressFailure);
    mLowStatusFailure = std::make_unique<LowStatusFailure>(*mCylinders, 0.05f);
    mCylinders->add_failure(*mLowStatusFailure);
    mLowChtDamage = std::make_unique<EngineLowChtDamage>(adapter, *mCylinders, *mPowerManager, 180.0f);
    mCylinders->add_damage(*mLowChtDamage);
    mLowChtTip = std::make_unique<EngineRpmLowCHTTip>(*mLowChtDamage, adapter);
    mHighChtDamage = std::make_unique<EngineHighChtDamage>(adapter, *mCylinders, 500.0f, 575.0f, 575.0f);
    mCylinders->add_damage(*mHighChtDamage);
    // The tip's 480 lies 20 below the first limit of the damage above, so the message can come
    // before the harm.
    mHighChtTip = std::make_unique<EngineHighCHTTip>(*mCylinders, adapter, 480.0f);
    // Needs both service lives already set: the cylinders' at the top of this method and the oil's
    // in tune_oil.
    mLowOilQualityDamage = std::make_unique<EngineLowOilQualityDamage>(
        *mOilSystem, adapter, 0.25f,
        static_cast<float>(mCylinders->get_maximum_tbo_h() * 3600.0 * mOilSystem->get_maximum_tbo_h()));
    mCylinders->add_damage(*mLowOilQualityDamage);
    // Two power bands that meet at 80 percent: for 180 hp they are 117 to 144 and 144 to 198. The
    // higher band has the wider mixture range, 0.97 to 1.1 against 1.0 to 1.05.
    mLeanDamages[0] = std::make_unique<EngineLeanOfPeakDamage>(adapter, *mMixtureMonitor, 0.65f * max_hp, 0.8f * max_hp,
                                                               1.0f, 1.05f, 360000.0f);
    mLeanDamages[1] = std::make_unique<EngineLeanOfPeakDamage>(adapter, *mMixtureMonitor, 0.8f * max_hp, 1.1f * max_hp,
                                                               0.97f, 1.1f, 360000.0f);
    for (const auto& damage : mLeanDamages) {
        mCylinders->add_damage(*damage);
    }
    // Same power bands as the damages, but with mixture limits further out on both sides, such as
    // 0.95 to 1.06 around 1.0 to 1.05. Keep them outside, so that a tip can appear before damage
    // starts.
    mLeanTips[0] =
        std::make_unique<EngineLeanOfPeakTip>(*mMixtureMonitor, adapter, 0.65f * max_hp, 0.8f * max_hp, 0.95f, 1.06f);
    mLeanTips[1] =
        std::make_unique<EngineLeanOfPeakTip>(*mMixtureMonitor, adapter, 0.8f * max_hp, 1.1f * max_hp, 0.955f, 1.11f);
    mPowerManager->add_status_provider(*mCylinders);
}

// Builds the priming and starting behavior and hands it to the parts that depend on it. mPriming
// comes first because mStarting takes a reference to it.
void TitanX::tune_start_logic()
{
    ISimAdapter& adapter = get_adapter();
    mPriming = std::make_unique<PrimingBehavior>(*mCylinders, *mFuelSystem, adapter);
    mPriming->set_unflooding_constant(0.015f);
    mPriming->set_fuel_burn_kgsec(0.01f);
    mStarting = std::make_unique<StartingBehavior>(adapter, *mCylinders, *mPriming, *mFuelSystem, *mStarter);
    // Keep the three sets ascending: the second value goes 0.002, 0.004, 0.02 and the fourth
    // 0.0005, 0.001, 0.01. The first and third are the same in each set.
    mStarting->set_minimum_priming_values(0.0f, 0.002f, 246.0f, 0.0005f);
    mStarting->set_optimum_priming_values(0.0f, 0.004f, 246.0f, 0.001f);
    mStarting->set_maximum_priming_values(0.0f, 0.02f, 246.0f, 0.01f);
    mStarting->set_flooded_startup_mixture_ratio(1.0f);
    mStarting->set_behavioral_rpm_limit(300.0f);
    mStarting->set_startup_delays(0.2f, 2.0f);
    mMixtureMonitor->set_starting_behavor(*mStarting);
    // The same object is asked for a floor and a ceiling, so during a start it can hold combustion
    // up as well as keep it down.
    mCombustion->add_min_combustion_ratio_request(*mStarting);
    mCombustion->add_max_combustion_ratio_request(*mStarting);
    mStartupSounds->add_combustion_data_provider(*mStarting);
    mCrankBoost = std::make_unique<EngineCrankValueFuelBoost>(*mStarter, *mMixtureHandle, *mFuelSystem, *mStarting,
                                                              0.00025f, 0.02f);
    mCrankBoost->set_allow_flooding(true);
    // Both boosts feed the priming here and the fuel flow in tune_fuel_flow, so a change to either
    // reaches both.
    mPriming->add_fuelflow_data_provider(*mCrankBoost);
    mPriming->add_fuelflow_data_provider(*mPumpBoost);
    // This tip is not stepped in for_each_frame_part; it is reached through register_messenger.
    mStartLowChtTip = std::make_unique<EngineStartLowCHTTip>(*mCylinders, 41.0f, false);
    mCombustionStart = std::make_unique<CombustionStartBehavior>(adapter, *mCylinders);
    mPowerManager->add_real_power_ratio_provider(*mCombustionStart);

    mStopAngle = std::make_unique<RandomPropellerStopAngleProvider>();
    mPropellerAnimation->set_propeller_stopangle_provider(*mStopAngle);
    mPropellerAnimation->set_engine_dead_centers(4, 0.0f);
    mPropellerAnimation->set_engine_click_max_rpm(250.0f);
    mPropellerAnimation->set_clicks_gain(5.0f);
    mBackfireSounds->set_min_stoich_ratio(6.0f);
    mBackfireSounds->set_max_stoich_ratio(30.0f);
    mCoolingSounds = std::make_unique<EngineCoolingSounds>(adapter, *mCylinders, get_x(), get_y(), get_z());
}

// Sets the base flow over manifold pressure, then registers what modifies it. Ratios come from the
// mixture, propeller speed, barometer and, in tune_power, the outside temperature; boost values
// come from the crank and the pump.
void TitanX::tune_fuel_flow(float max_hp)
{
    ISimAdapter& adapter = get_adapter();
    mSfcManager->set_low_altitude_sfc(2000.0f, 7.25e-8f, 6.65e-8f);
    mSfcManager->set_high_altitude_sfc(10000.0f, 7.0e-8f, 6.0e-8f);
    mFuelFlow->add_boost_ratio_provider(*mMixtureHandle);
    mFuelFlow->add_boost_value_provider(*mCrankBoost);
    mFuelFlow->add_boost_value_provider(*mPumpBoost);
    // A rating of exactly 180 takes the second table. Both share the point 2.7 gph at 0.3333, but
    // the second has an extra one at 0.8555 and ends at 15.5 instead of 15.
    if (max_hp < REFERENCE_HP) {
        mBaseFuelFlow->set_ff_function_gph(*mManifoldPressure, {{0, 0}, {0.3333f, 2.7f}, {1, 15}});
    } else {
        mBaseFuelFlow->set_ff_function_gph(*mManifoldPressure, {{0, 0}, {0.3333f, 2.7f}, {0.8555f, 13.4f}, {1, 15.5f}});
    }
    // The simulator value is in radians per second, so the rpm points below are converted. The
    // array index picks this engine's entry.
    mPropSpeed =
        std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, true);
    mPropSpeed->set_array_index(static_cast<int>(mEngine));
    // Linear between points: 500 rpm gives 0.5, anything from 1000 to 2300 gives 1, and 2500 gives
    // 1.075, halfway to 1.15. A stopped propeller gives 0.
    mPropSpeedRatio = ValueToRatioProvider::from_linear_interpolation(*mPropSpeed,
                                                                      {{0, 0},
                                                                       {Helpers::rpm_to_rads(1000), 1},
                                                                       {Helpers::rpm_to_rads(2300), 1},
                                                                       {Helpers::rpm_to_rads(2700), 1.15f}});
    mFuelFlow->add_boost_ratio_provider(*mPropSpeedRatio);
    mBarometer = std::make_unique<DatarefValueProvider>(adapter, DataId::weather_barometer_current_inhg, true);
    // The ratio is 1 at the standard 29.92 inHg and falls as pressure rises: 14.96 gives 1.85 and
    // 42.2 gives 0.7.
    mBarometerRatio =
        ValueToRatioProvider::from_linear_interpolation(*mBarometer, {{0, 2.7f}, {29.92f, 1}, {54.48f, 0.4f}});
    mFuelFlow->add_boost_ratio_provider(*mBarometerRatio);
}

void TitanX::tune_power(float max_hp)
{
    ISimAdapter& adapter = get_adapter();
    mEgt->interpolate_egt_linear({{0, 0}, {0.01f, 700}, {0.3f, 1100}, {1, 1200}, {2, 1800}});
    mEgt->set_reference_cyl_number(1);
    mEgt->add_egt_ratio_provider(mExhausts->get_egt_ratioprovider());
    mLopRatio = std::make_unique<LopPowerRatioProvider>(adapter, *mEgt);
    mLopRatio->set_limit_egt(-70.0f);
    mPowerManager->add_real_power_ratio_provider(*mLopRatio);
    // The straight line through these points crosses 1 at 0 degrees, with more for colder air and
    // less for warmer. The same ratio goes to the fuel flow below, so power and flow shift
    // together.
    mOatRatio = std::make_unique<OatPowerRatioProvider>(adapter, Points{{-20, 1.055f}, {20, 0.945f}});
    mPowerManager->add_real_power_ratio_provider(*mOatRatio);
    mFuelFlow->add_boost_ratio_provider(*mOatRatio);
    mEgtRatio = std::make_unique<EGTPowerRatioProvider>(adapter, *mEgt);
    mPowerManager->add_real_power_ratio_provider(*mEgtRatio);
    mMagnetosRatio = std::make_unique<MagnetosPowerRatioProvider>(adapter, 0.9f, mEngine);
    mPowerManager->add_real_power_ratio_provider(*mMagnetosRatio);

    // The factory exhaust keeps the default ratios of ExhaustType, while the tuned one overrides
    // four of them.
    mExhausts->add_exhaust_type("Factory", 1800.0f);
    ExhaustType& tuned = mExhausts->add_exhaust_type("Tuned", 2700.0f);
    tuned.power_ratio = 1.055f;
    tuned.vibration_ratio = 0.6f;
    tuned.cht_ratio = 0.95f;
    tuned.egt_ratio = 1.03f;
    // Exhaust power acts on torque, unlike the corrections above, which are real power ratios. The
    // exhausts also feed exhaust temperature, vibration and head temperature, so a change of type
    // is felt in four places.
    mPowerManager->add_torque_ratio_provider(mExhausts->get_power_ratioprovider());
    mVibrationModel->add_ratio_provider(mExhausts->get_vibrations_ratioprovider());
    mChtAlgorithm->add_cht_ratio_provider(mExhausts->get_cht_ratioprovider());

    const IValueProvider& offset_from_peak = mEgt->get_average_diff_from_peak_f_valueprovider();
    FuelFlowSpread& factory = mInjectorKits->add_ff_spread_usg("Factory", 700.0f);
    // At -50 from peak the factory kit doubles vibration, easing to 1 at peak. The tuned kit has
    // 0.6 at both points.
    factory.set_vibrations_ratio(offset_from_peak, {{-50, 2}, {0, 1}});
    // One offset per cylinder, the first for cylinder 1. The factory values span 0.6, from -0.4 to
    // 0.2, and the tuned ones 0.3, from 0.25 to 0.55, so the tuned kit is more even.
    const float factory_offsets[] = {-0.4f, -0.3f, 0.0f, 0.2f};
    FuelFlowSpread& tuned_kit = mInjectorKits->add_ff_spread_usg("Tuned", 899.0f);
    tuned_kit.set_vibrations_ratio(offset_from_peak, {{-50, 0.6f}, {0, 0.6f}});
    const float tuned_offsets[] = {0.45f, 0.55f, 0.35f, 0.25f};
    // Cylinders count from 1 and the arrays from 0, hence the minus one. Both arrays need an entry
    // for each pass.
    for (unsigned cylinder = 1; cylinder <= 4; ++cylinder) {
        factory.add_ff_spread_usg(cylinder, factory_offsets[cylinder - 1]);
        tuned_kit.add_ff_spread_usg(cylinder, tuned_offsets[cylinder - 1]);
    }
    mMixtureMonitor->set_ff_spreads(*mInjectorKits);
    mVibrationModel->add_ratio_provider(mInjectorKits->get_vibrations_ratioprovider());

    // Registered while still empty; the loops below add tables to this same object.
    mPowerManager->add_best_power_value_provider(*mPowerCurves);
    // For a 198 hp rating k is 1.1, so a 160 hp point becomes 176 and the 180 hp peak becomes 198.
    const float k = max_hp / REFERENCE_HP;
    for (const AltitudeCurves& chart : POWER_CHARTS) {
        PolynomialPowerProvider* table =
            mPowerCurves->add_polynomial_power_provider(chart.altitude_ft, *mManifoldPressure, *mCylinders, mEngine);
        // Only chart power is scaled. The manifold pressures and the shared low point of 2.5 hp at
        // 8.5 inHg are the same for every rating.
        for (const PowerCurve& curve : chart.curves) {
            table->interpolate_polynomial_hp(
                curve.rpm, {{8.5f, 2.5f}, {curve.low.x, curve.low.y * k}, {curve.high.x, curve.high.y * k}});
        }
    }
}

// Builds the automatic start from parts that already exist, including mStarting and mPriming from
// tune_start_logic.
void TitanX::create_script(const Battery& battery, bool all_tanks, float max_hp)
{
    mScript = std::make_unique<BendixAutostartConfiguration>(get_adapter(), *mCylinders, *mThrottleSystem,
                                                             *mMixtureHandle, all_tanks);
    mScript->set_starter(*mStarter);
    mScript->set_mags(true);
    mScript->set_battery(battery);
    // Strictly above 150 hp, so a rating of exactly 150 counts as having no governor. This only
    // tells the script; mGovernor is created for every rating.
    mScript->set_has_propeller_governor(max_hp > 150.0f);
    mScript->set_starting_behavior(*mStarting);
    mScript->set_priming_behavior(*mPriming);
    mScript->set_fuel_pump(*mFuelPump);
    mScript->set_fuel_system(*mFuelSystem);
    mScript->set_throttle_start_setting(0.1f);
    mScript->setup_automation();
}

// Covers the same parts as on_disable, though in a different order. A part added to one belongs in
// the other too.
void TitanX::on_enable()
{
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
    mBackfireSounds->on_enable();
    mStartupSounds->on_enable();
    mCoolingSounds->on_enable();
    mPowerManager->on_enable();
    mCombustion->on_enable();
    mFuelFlow->on_enable();
    mEgt->on_enable();
}

// Not the reverse of on_enable: the oil system, starter and propeller go first here. The parts
// stay allocated, so the engine can be enabled again.
void TitanX::on_disable()
{
    mOilSystem->on_disable();
    mStarter->on_disable();
    mPropeller->on_disable();
    mMixtureHandle->on_disable();
    mFuelPump->on_disable();
    mFuelSystem->on_disable();
    mFuelFilter->on_disable();
    mCylinders->on_disable();
    mThrottleSystem->on_disable();
    mVibrationModel->on_disable();
    mNacellesCover->on_disable();
    mPropellerAnimation->on_disable();
    mSparkPlugs->on_disable();
    mBackfireSounds->on_disable();
    mStartupSounds->on_disable();
    mCoolingSounds->on_disable();
    mPowerManager->on_disable();
    mCombustion->on_disable();
    mFuelFlow->on_disable();
    mEgt->on_disable();
}

// Writes the base state and then the parts into one receiver. Keep the set of parts equal to the
// one in load_state.
void TitanX::save_state(IDataReceiver& receiver) const
{
    EngineConfiguration::save_state(receiver);
    mOilSystem->save_state(receiver);
    mPropeller->save_state(receiver);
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
    mInjectorKits->save_state(receiver);
    mExhausts->save_state(receiver);
    mIgnitionKeys->save_state(receiver);
}

// Restores the parts that save_state wrote, but in another order: the starter comes first and the
// oil system after the cylinders. Parts therefore cannot rely on their data following the order of
// writing.
void TitanX::load_state(const IDataProvider& provider)
{
    EngineConfiguration::load_state(provider);
    mStarter->load_state(provider);
    mPropeller->load_state(provider);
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
    mInjectorKits->load_state(provider);
    mExhausts->load_state(provider);
    mIgnitionKeys->load_state(provider);
}

// Shows a visitor the base and then the parts. The set differs from the saved one: mStarting,
// mPriming and mPowerManager are visited but not saved here, while mThrottle and mIgnitionKeys are
// saved but not visited.
void TitanX::accept(ISystemVisitor& visitor)
{
    EngineConfiguration::accept(visitor);
    mCylinders->accept(visitor);
    mOilSystem->accept(visitor);
    mPropeller->accept(visitor);
    mMixtureHandle->accept(visitor);
    mFuelPump->accept(visitor);
    mFuelSystem->accept(visitor);
    mFuelFilter->accept(visitor);
    mThrottleSystem->accept(visitor);
    mVibrationModel->accept(visitor);
    mNacellesCover->accept(visitor);
    mPropellerAnimation->accept(visitor);
    mStarting->accept(visitor);
    mPriming->accept(visitor);
    mMixtureMonitor->accept(visitor);
    mSparkPlugs->accept(visitor);
    mStarter->accept(visitor);
    mBackfireSounds->accept(visitor);
    mStartupSounds->accept(visitor);
    mPowerManager->accept(visitor);
    mFuelFlow->accept(visitor);
    mEgt->accept(visitor);
    mInjectorKits->accept(visitor);
    mExhausts->accept(visitor);
    mManifoldPressure->accept(visitor);
}

// The single place that fixes the order of a frame. update and get_frame_order both run it with
// their own kind of step, so the reported order cannot drift from the real one. A part that needs
// updating is added here once.
template <class Step>
void TitanX::for_each_frame_part(Step& step) const
{
    step(mOilSystem);
    step(mStarter);
    step(mStarterSpeed);
    step(mPropeller);
    step(mPowerCurves);
    step(mMixtureHandle);
    step(mFuelPump);
    step(mFuelSystem);
    step(mFuelFilter);
    step(mCylinders);
    step(mThrottleSystem);
    step(mThrottle);
    step(mVibrationModel);
    step(mNacellesCover);
    step(mPropellerAnimation);
    step(mMixtureMonitor);
    step(mSparkPlugs);
    step(mBackfireSounds);
    step(mStartupSounds);
    step(mCoolingSounds);
    // Steps before the head temperature algorithm and the power manager, which both take ratios
    // from the exhausts.
    step(mExhausts);
    step(mGovernor);
    step(mChtAlgorithm);
    step(mPowerManager);
    // Updated twice, before the mixture chain and after the power manager.
    step(mPowerCurves);
    step(mCombustion);
    step(mFuelFlow);
    step(mInjectorKits);
    step(mManifoldPressure);
    step(mEgt);
    step(mCrankBoost);
    step(mPumpBoost);
    step(mLopRatio);
    step(mEngineMonitor);
    step(mIgnitionKeys);
    step(mPriming);
    step(mStarting);
    step(mCombustionStart);
    step(mLowOilPressFailure);
    step(mOilHighPressFailure);
    step(mStarterDamage);
    step(mLowChtTip);
    step(mHighChtTip);
    step(mLeanTips[0]);
    step(mLeanTips[1]);
    // Last, so the script acts on values already updated in this frame; the parts above meet its
    // changes in the next one.
    step(mScript);
}

void TitanX::update(float dt)
{
    // hold and air need their names: as named locals they last until the method returns and span
    // the base update and every part, while unnamed temporaries would be gone at once. They are
    // released in reverse order, air first.
    const EngineSpeedHold hold(get_adapter(), *mCylinders);
    const HeldAir air(get_adapter());
    EngineConfiguration::update(dt);
    FramePartUpdate step{dt};
    for_each_frame_part(step);
}

// Runs the frame list with a collecting step, so nothing is updated. The pointers do not own the
// parts and are valid only as long as this engine.
std::vector<IUpdate*> TitanX::get_frame_order() const
{
    FramePartList list;
    for_each_frame_part(list);
    return list.parts;
}

// Also true while the start script is working, even if the simulator does not yet report this
// engine as running.
bool TitanX::is_running() const
{
    return mScript->is_running() ||
        get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngine)) > 0;
}

// Does nothing: a preheater passed in has no effect on this engine.
void TitanX::set_preheater(const EnginePreHeater&) const {}

// Can be const because only the algorithm behind the pointer changes, not the pointer itself.
void TitanX::set_winterization_kit(const WinterizationKit& kit) const
{
    mChtAlgorithm->set_winterization_kit_diff(kit, 40.0f);
}

// Adds the parts that are messengers themselves. The oil system and the script get the queue
// instead and register on their own.
void TitanX::register_messenger(IMessageQueue& queue)
{
    queue.add_messenger(*mStarter);
    queue.add_messenger(*mPropeller);
    queue.add_messenger(*mFuelPump);
    queue.add_messenger(*mFuelSystem);
    queue.add_messenger(*mFuelFilter);
    queue.add_messenger(*mCylinders);
    queue.add_messenger(*mLowChtTip);
    queue.add_messenger(*mHighChtTip);
    queue.add_messenger(*mMixtureHandle);
    queue.add_messenger(*mNacellesCover);
    queue.add_messenger(*mStarting);
    queue.add_messenger(*mStartLowChtTip);
    queue.add_messenger(*mLeanTips[0]);
    queue.add_messenger(*mLeanTips[1]);
    queue.add_messenger(*mSparkPlugs);
    queue.add_messenger(*mEngineMonitor);
    mOilSystem->register_messenger(queue);
    mScript->register_messenger(queue);
}

// Only launches the script. Its steps are carried on by update, where it is the last part of the
// frame, so update must keep running for the start to proceed.
void TitanX::autostart()
{
    mScript->execute();
}

// The engine's value as a provider is its current power in hp, as held by the power manager.
float TitanX::get_valueprovider_value() const
{
    return mPowerManager->get_current_power_hp();
}

} // namespace ZYR::Lycoming
