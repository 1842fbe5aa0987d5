/*
 * Builds a nine-cylinder supercharged radial engine from separate part models, tunes them and
 * drives them frame by frame. The constructor first creates the parts, then the tune methods wire
 * ratios, damages, failures and fuel sources between them. Pressure and speed set a base fuel
 * flow, which passes through one of two metering modes and a delay to the mixture monitor, and
 * from there to exhaust temperature, cylinder temperature and power. Small lambdas join values
 * from several parts and read them when called, not when built. Enabling, saving, loading,
 * visiting and updating go by separate lists, so a new part must be entered in those that concern
 * it.
 */
#include "engine_models/WaspJunior.h"

#include "airframe/BackfireSounds.h"
#include "airframe/ChtPreHeaterEffect.h"
#include "airframe/EngineCoolingSounds.h"
#include "airframe/OilPreHeaterEffect.h"
#include "airframe/StartupSounds.h"
#include "avionics/Battery.h"
#include "core/system/DatarefValueProvider.h"
#include "core/GeneralSettings.h"
#include "core/IMessageQueue.h"
#include "core/LambdaMaxRatioRequest.h"
#include "core/LambdaRatioProvider.h"
#include "core/LambdaValueProvider.h"
#include "core/LambdaValueUpdater.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/TimeDamage.h"
#include "core/TimeQualityReducer.h"
#include "core/ValueToRatioProvider.h"
#include "engine/AutomaticFuelFlowValueProvider.h"
#include "engine/BasicFuelFlowValueProvider.h"
#include "engine/BoosterCoil.h"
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
#include "engine/FuelFlow.h"
#include "engine/FuelFlowSpread.h"
#include "engine/GearedRpmProvider.h"
#include "engine/LopPowerRatioProvider.h"
#include "engine/MagnetosPowerRatioProvider.h"
#include "engine/ManifoldPressure.h"
#include "engine/MixtureHandle.h"
#include "engine/MultipleFuelFlowProviders.h"
#include "engine/NegativeAlphaPowerProvider.h"
#include "engine/OatPowerRatioProvider.h"
#include "engine/ParametricAltitudePowerProvider.h"
#include "engine/PolynomialPowerProvider.h"
#include "engine/PowerManager.h"
#include "engine/PrimingBehavior.h"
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
#include "engine/SuperCharger.h"
#include "engine/TachTimeRatioProvider.h"
#include "engine/Throttle.h"
#include "engine/ThrottleCrankValueFuelBoost.h"
#include "engine/ThrottleMapProvider.h"
#include "engine/ThrottleSystem.h"
#include "engine/VibrationModel.h"
#include "engine_models/FramePartList.h"
#include "engine_models/FramePartUpdate.h"
#include "engine_models/WaspJuniorAutostartConfiguration.h"
#include "fuel_oil_prop/ChtBasedOilTemp.h"
#include "fuel_oil_prop/CylindersStatusQuantityReducer.h"
#include "fuel_oil_prop/FuelFilter.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/HandPrimer.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilFilter.h"
#include "fuel_oil_prop/OilPump.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/OilSystemHighPressFailure.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/Propeller.h"
#include "fuel_oil_prop/PropellerAnimation.h"
#include "fuel_oil_prop/VDownPropellerStopAngleProvider.h"
#include "fuel_oil_prop/WobblePump.h"
#include "helpers/Helpers.h"
#include "helpers/OilGrades.h"
#include "helpers/Units.h"
#include "host/ISimAdapter.h"

namespace ZYR::PWC {

namespace {

// The governor and the cylinders get this speed, and the oil burn in tune_oil takes it as the
// speed of full consumption, so a change here shifts all three.
constexpr float MAX_RPM = 2300.0f;
constexpr float RATED_HP = 450.0f;
constexpr float REFERENCE_MAP_INHG = 34.5f;
constexpr float OIL_TBO_H = 50.0f;
constexpr float CYLINDERS_TBO_H = 1400.0f;
constexpr float PRIMER_FULL_PSI = 3.0f;

// Expects low to be no greater than high. A NaN fails both comparisons and comes back unchanged.
float clamped(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}

} // namespace

// The curve members are filled in the initializer list, ahead of the tune calls, and the lambdas
// made there look them up through the captured this. The engine therefore has to stay at one
// address: a copy or move would leave the lambdas reading the old object.
WaspJunior::WaspJunior(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery,
                       const IRatioProvider& starter_power, const IRatioProvider& booster_coil_power,
                       bool propeller_may_bend, float x, float y, float z)
    : EngineConfiguration(adapter, selector, x, y, z)
    , mEngine(selector.get_engine_number())
    , mX(x)
    , mY(y)
    , mZ(z)
    , mAmbientMap(adapter)
    , mFuelPressureVsRpm({{200, 0}, {400, 3}, {1000, 4.5f}, {2300, 5.5f}})
    , mStartWindowVsOilC({{0, 25}, {40, 0}})
    , mPowerVsOilC({{0, 0.15f}, {40, 1}})
    , mAutoLeanVsPower({{0.1f, 1.06f}, {0.15f, 1}, {0.61f, 1}, {0.65f, 1.13f}})
    , mAutoRichVsPower({{0, 1.09f}, {0.61f, 1.08f}, {0.65f, 1.13f}})
    , mN1VsRpm({{0, 0}, {300, 10}, {1000, 23}, {2300, 100}, {2530, 110}})
{
    GeneralSettings::get_instance()->set_setting_visible(SettingsId::engine_monitor_on, true);
    set_name("Pratt & Witney R-985 Wasp Junior");
    // The calls depend on one another. create_parts makes the objects the rest dereference;
    // tune_fuel_pressure makes the hand primer that tune_start_logic and tune_fuel_flow need;
    // tune_power_ratios makes the altitude ratio used by tune_fuel_flow and tune_power.
    // create_autostart comes last because it takes the booster coil, starting and priming objects
    // made on the way.
    create_parts(selector, propeller_may_bend);
    tune_fuel_pressure();
    tune_oil();
    tune_starter(starter_power);
    tune_propeller_and_plugs();
    tune_cylinders();
    tune_damages();
    tune_start_logic(selector);
    tune_combustion_start(booster_coil_power);
    tune_sounds_and_animation();
    tune_consumption();
    tune_power_ratios();
    tune_fuel_flow();
    tune_power();
    create_autostart(battery);

    // The lists hold plain pointers to parts owned elsewhere, and the loops over them don't test
    // for null. They can be filled only now that the parts exist, and resetting a listed part
    // later would leave its entry dangling.
    mActivationOrder = {mOilSystem.get(),     mStarter.get(),       mPropeller.get(),
                        mGovernor.get(),      mMixtureHandle.get(), mThrottleSystem.get(),
                        mFuelSystem.get(),    mFuelFilter.get(),    mCylinders.get(),
                        mVibration.get(),     mNacellesCover.get(), mPropellerAnimation.get(),
                        mPowerManager.get(),  mSparkPlugs.get(),    mBackfireSounds.get(),
                        mStartupSounds.get(), mCoolingSounds.get(), mEgt.get(),
                        mFuelFlow.get(),      mCombustion.get()};
    // Holds the same parts as the load list below, in another order, so a part can't count on its
    // data being read back in the sequence it was written. A part added to one list needs adding
    // to the other.
    mSaveOrder = {mStarter.get(),
                  mOilSystem.get(),
                  mPropeller.get(),
                  mGovernor.get(),
                  mMixtureHandle.get(),
                  mThrottleSystem.get(),
                  mThrottle.get(),
                  mFuelSystem.get(),
                  mFuelFilter.get(),
                  mCylinders.get(),
                  mVibration.get(),
                  mNacellesCover.get(),
                  mPropellerAnimation.get(),
                  mSparkPlugs.get(),
                  mBackfireSounds.get(),
                  mStartupSounds.get(),
                  mCarburettor.get(),
                  mBoosterCoil.get(),
                  mMetering.get()};
    // The cylinders load before the oil system.
    mLoadOrder = {mStarter.get(),
                  mPropeller.get(),
                  mGovernor.get(),
                  mMixtureHandle.get(),
                  mThrottleSystem.get(),
                  mThrottle.get(),
                  mFuelSystem.get(),
                  mFuelFilter.get(),
                  mCylinders.get(),
                  mOilSystem.get(),
                  mVibration.get(),
                  mNacellesCover.get(),
                  mPropellerAnimation.get(),
                  mSparkPlugs.get(),
                  mBackfireSounds.get(),
                  mStartupSounds.get(),
                  mCarburettor.get(),
                  mBoosterCoil.get(),
                  mMetering.get()};
}

// Defaulted in this file, where the part types are complete, as the deletes done by the smart
// pointers need.
WaspJunior::~WaspJunior() = default;

// Parts receive references to earlier parts, so a reset has to stand after those of its arguments.
// The cylinders, for example, must exist before the wobble pump, and the pump before the fuel
// system. Moving a line up past one it depends on would dereference a null pointer.
void WaspJunior::create_parts(const FuelSelector& selector, bool propeller_may_bend)
{
    ISimAdapter& sim = get_adapter();
    mOilSystem.reset(new OilSystem(mEngine, sim, 60, 70));
    mStarter.reset(new Starter(sim, mEngine));
    mStarter->set_position(mX, mY, mZ);
    mPropeller.reset(new Propeller(static_cast<int>(mEngine), sim));
    mPropeller->set_can_be_bent(propeller_may_bend);
    mPropellerAnimation.reset(new PropellerAnimation(mEngine, sim, *mStarter));
    mPropellerAnimation->set_position(mX, mY, mZ);
    mGovernor.reset(new PropGovernor(sim, *mOilSystem, mEngine, MAX_RPM));
    // The governor takes the oil system in its constructor, so the reverse link has to be set
    // afterwards.
    mOilSystem->set_prop_governor(*mGovernor);
    mCylinders.reset(new Cylinders(mEngine, sim, MAX_RPM, 39000, true));
    // The starter is built before the cylinders, because the propeller animation needs it, and so
    // gets its speed source late.
    mStarter->set_speed_source(*mCylinders);
    mCylinders->set_position(mX, mY, mZ);
    set_tbo_reference_system(*mCylinders);
    mMixtureHandle.reset(new MixtureHandle(mEngine, sim));
    mWobblePump.reset(new WobblePump(sim, *mCylinders, selector, mEngine, -0.05f, 0.08f, -0.67f));
    mFuelSystem.reset(new FuelSystem(sim, *mCylinders, *mWobblePump, selector));
    mFuelSystem->set_cht_pipestemp_factor(0.1f);
    mFuelSystem->set_fuel_burnout_time_s(3);
    mFuelFilter.reset(new FuelFilter(mEngine, sim, 200));
    mSfcManager.reset(new SfcManager(sim));
    mOilTemp.reset(new ChtBasedOilTemp(sim, *mCylinders, *mOilSystem));
    mThrottleSystem.reset(new ThrottleSystem(sim, mEngine));
    mThrottle.reset(new Throttle(sim, mEngine));
    mNacellesCover.reset(new NacellesCover(sim, mEngine));
    mNacellesCover->set_position(mX, mY, mZ);
    mPowerManager.reset(new PowerManager(sim, *mCylinders, mEngine, RATED_HP));
    mPowerManager->set_limit_low_rpm_power(false);
    mStartupSounds.reset(new StartupSounds(sim, *mCylinders));
    mStartupSounds->set_position(mX, mY, mZ);
    mSparkPlugs.reset(new SparkPlugs(sim, *mCylinders, *mMixtureHandle));
    mEngineMonitor.reset(new EngineMonitor(*this));
    mEngineMonitor->set_ff_unit(EngineMonitor::USG_PER_HOUR);
    mEngineMonitor->set_cht_use_deg_c(true);
    mEngineMonitor->set_oilt_use_deg_c(true);
    mMetering.reset(new MultipleFuelFlowProviders(sim, mEngine));
    mBaseFuelFlow.reset(new BasicFuelFlowValueProvider());
    // In this mode the flow follows the lever directly: a base flow of 40 with the mixture
    // commanded at 0.5 gives 20. The order of the two add_ff_provider calls matters, since
    // is_using_automixture takes index 1 to be the second one.
    mConventionalMetering.reset(new LambdaValueProvider(
        [this] { return mBaseFuelFlow->get_valueprovider_value() * mMixtureHandle->get_commanded_mixture_ratio(); }));
    mMetering->add_ff_provider(*mConventionalMetering, "Conventional");
    mAutomaticMetering.reset(
        new AutomaticFuelFlowValueProvider(sim, *mBaseFuelFlow, *mMixtureHandle, *mSfcManager, *mPowerManager));
    mMetering->add_ff_provider(*mAutomaticMetering, "AMC");
    // Reads the metering object and not one of the two modes, so a switch between them needs no
    // rewiring further on.
    mFuelFlow.reset(new FuelFlow(sim, *mMetering, *mFuelSystem, mEngine));
    // From here the intake pressure is built as a chain in which a provider wraps the one before:
    // ambient, ram air, throttle, carburettor ice, supercharger and last the manifold pressure. A
    // new effect on the pressure belongs between two of these links.
    mRamAirMap.reset(new RamAirMapProvider(sim, mAmbientMap));
    mThrottleMap.reset(new ThrottleMapProvider(sim, *mRamAirMap, *mThrottleSystem, *mCylinders));
    mCarburettor.reset(new Carburettor(sim, *mCylinders, *mThrottleSystem));
    mCarburettorIceMap.reset(new CarburettorIceMapProvider(*mCarburettor, *mThrottleMap));
    mCarburettorIcePower.reset(new CarburettorIcePowerRatioProvider(sim, *mCarburettor));
    mImpellerRpm.reset(new GearedRpmProvider(*mCylinders, 10));
    mSuperCharger.reset(new SuperCharger(sim, *mCarburettorIceMap, *mImpellerRpm, mEngine));
    mManifoldPressure.reset(new ManifoldPressure(sim, *mSuperCharger, *mCylinders, REFERENCE_MAP_INHG, mEngine));
    // The mixture monitor and the combustion both read this wrapped flow instead of mFuelFlow, so
    // a change in metering reaches them through the same delay and they can't disagree about the
    // fuel.
    mRetardedFuelFlow.reset(new RetardedFuelFlow(mFuelFlow->get_ff_kg_s_valueprovider(), *mManifoldPressure, 2));
    mMixtureMonitor.reset(new StoichiometricMonitor(sim, *mSfcManager, *mPowerManager, *mRetardedFuelFlow));
    mCombustion.reset(new Combustion(sim, *mCylinders, *mStarter, *mRetardedFuelFlow));
    mBackfireSounds.reset(new BackfireSounds(sim, *mMixtureMonitor));
    mBackfireSounds->set_position(mX, mY, mZ);
    mEgt.reset(new Egt(sim, *mMixtureMonitor, *mPowerManager));
    mChtAlgorithm.reset(new CHTAlgorithm(*mPowerManager, *mEgt, *mOilSystem, sim));
    // Cylinders, fuel filter and oil share this one ratio, so engine speed weighs on their hours
    // in the same way.
    mTachTime.reset(new TachTimeRatioProvider(*mCylinders, 2000));
    mCylinders->set_tbo_counter_ratioprovider(*mTachTime);
    mFuelFilter->set_tbo_counter_ratioprovider(*mTachTime);
    mOilSystem->set_tbo_counter_ratioprovider(*mTachTime);
    mPowerCurves.reset(new ParametricAltitudePowerProvider(sim, *mManifoldPressure, *mCylinders, mEngine));
    // Adds about 876 ft for each inch of mercury below the standard 29.92. At 1000 m with 28.92
    // inHg that is 3281 + 876, or some 4157 ft; above 29.92 the correction turns negative.
    mPressureAltitude.reset(new LambdaValueProvider([this] {
        const float elevation_ft =
            static_cast<float>(HeldAir::elevation_m(get_adapter())) * 3.2808399f;
        const float baro_inhg = HeldAir::sealevel_baro_inhg(get_adapter());
        return elevation_ft + (29.92f - baro_inhg) * 876.374528453f;
    }));
    mVibration.reset(new VibrationModel(sim, mEngine, {{0, 0}, {400, 1}, {700, 1}, {1800, 0.7f}, {2300, 1}},
                                        {{500, 22}, {2300, 8}}));
}

void WaspJunior::tune_fuel_pressure()
{
    ISimAdapter& sim = get_adapter();
    // The hand-made pressure adds to what the engine-driven pump makes as it turns.
    mFuelPressureTarget.reset(new LambdaValueProvider([this] {
        // At 1000 rpm the curve gives 4.5 psi, so 2 psi pumped by hand makes a target of 6.5. At
        // 200 rpm the curve gives 0 and the target is the hand pressure alone, which is why a
        // start depends on pumping.
        return mWobblePump->get_current_boost_psi() + mFuelPressureVsRpm.get_y_value(mCylinders->get_rpm());
    }));
    mFuelSystem->set_target_fuel_pressure_psi(*mFuelPressureTarget);
    mFuelSystem->set_engineoff_fuelpress_tc(1);
    // The primer fills in proportion to the hand pressure up to 3 psi: 1.5 psi gives 0.5, and 3
    // psi or more gives 1.
    mPrimerFill.reset(new LambdaRatioProvider(
        [this] { return clamped(mWobblePump->get_current_boost_psi() / PRIMER_FULL_PSI, 0.0f, 1.0f); }));
    mHandPrimer.reset(new HandPrimer(sim, *mPrimerFill, mEngine, -0.585f, -0.22f, -0.42f));
    // Priming uses the pressure up.
    mPrimingUsesBoost.reset(new LambdaValueUpdater([this](float dt) {
        // The change is negative and scales with the frame time: a flow ratio of 1 over 0.02 s
        // takes off 0.003 psi. Without flow the updater changes nothing.
        const float flow = mHandPrimer->get_fuelflow_ratioprovider().get_ratioprovider_value();
        return flow > 0.0f ? -0.15 * flow * dt : 0.0;
    }));
    // This closes a loop: the pressure decides how well the primer fills, and the primer's flow
    // then lowers the pressure. Long priming therefore needs more strokes of the pump.
    mWobblePump->add_boost_updater(*mPrimingUsesBoost);
}

void WaspJunior::tune_oil()
{
    ISimAdapter& sim = get_adapter();
    mOilSystem->set_maximum_tbo_h(OIL_TBO_H);
    // The quantities are written in imperial gallons and converted, so the limits come to about
    // 0.3 and 6.3 US gallons.
    mOilSystem->set_min_quantity_usg(Helpers::impgal_to_usg(0.25f));
    mOilSystem->set_max_quantity_usg(Helpers::impgal_to_usg(5.25f));
    mOilSystem->set_allowed_grades_number(3);
    mOilSystem->set_allowed_grade(0, SAE_40);
    mOilSystem->set_allowed_grade(1, SAE_50);
    mOilSystem->set_allowed_grade(2, SAE_60);
    // The grade set here is one of the three allowed just above; keep it so when the list changes.
    mOilSystem->set_grade(SAE_40);
    mOilTemp->set_cht_temp_f(200, 430);
    // Given in Celsius but handed over in Fahrenheit, like the cylinder range above: 40 and 80 °C
    // become 104 and 176 °F.
    mOilTemp->set_oil_temp_f(Helpers::degc_to_degf(40), Helpers::degc_to_degf(80));
    mOilTemp->set_t_constant(0.01);
    mOilSystem->add_runtime_temperature_updater(*mOilTemp);
    mOilSystem->get_filter().set_maximum_tbo_h(OIL_TBO_H);
    mLowOilTempTip.reset(new EngineRpmLowOilTempTip(*mOilSystem, *mCylinders, sim, 100, 1400));
    mLowOilTempTip->set_has_turbo(true);
    // Comes to 2 x 50 x 3600 = 360,000 s, or 100 hours, so oil changed at its 50 hour interval has
    // used half of that time.
    mOilAgeing.reset(new TimeQualityReducer(2 * OIL_TBO_H * 3600));
    mOilSystem->add_oil_quality_reducer(*mOilAgeing);
    mOilBurn.reset(new LambdaValueUpdater([this](float dt) {
        // At 2300 rpm this takes one unit of oil in 28,800 s, which is 8 hours; at 1150 rpm the
        // same unit lasts 16. A stopped engine burns none. The double literals keep the tiny step
        // of a single frame from being worked out in float.
        return mCylinders->is_running() ? -(dt / 28800.0) * mCylinders->get_rpm() / MAX_RPM : 0.0;
    }));
    mOilSystem->add_oil_quantity_reducer(*mOilBurn);
    mOilWearBurn.reset(new CylindersStatusQuantityReducer(*mCylinders, 3600));
    mOilSystem->add_oil_quantity_reducer(*mOilWearBurn);
    mOilHighPressFailure.reset(new OilSystemHighPressFailure(mOilSystem.get(), sim, 100, 1));
    mOilSystem->get_pump().add_failure(*mOilHighPressFailure);
    mOilSystem->get_overhaul_action()->set_available_in_flight(true);
}

void WaspJunior::tune_starter(const IRatioProvider& starter_power)
{
    mStarter->add_power_source(starter_power);
    mStarter->set_sound_gain_correction(0.6f);
    mStarterHeat.reset(new StarterLinearSpeedUpdater(*mStarter, 15, 15, 30));
    mStarter->set_speed_updater(*mStarterHeat);
    mStarter->set_maximum_tbo_h(500);
    mStarterTimeDamage.reset(new TimeDamage(*mStarter, get_adapter(), 15, 60));
    mStarter->add_damage(*mStarterTimeDamage);
    // The starter is registered as a source of best power, as the power curves are in tune_power,
    // so the power manager gets cranking and combustion through one interface.
    mPowerManager->add_best_power_value_provider(*mStarter);
}

void WaspJunior::tune_propeller_and_plugs()
{
    mPropeller->set_feather_pitch(8.7f, 30);
    mSparkPlugs->set_fouling_balance(0.2f);
    // Two plugs for each of the nine cylinders set in tune_cylinders; change the two counts
    // together.
    mSparkPlugs->set_count(18);
    SparkPlugFoulingType& massive = mSparkPlugs->add_sparkplugs_type("Massive", "Fouling more", 31);
    massive.set_fouling_params(300, 750, 500, 20);
    mPowerManager->add_real_power_ratio_provider(*mSparkPlugs);
    mThrottleSystem->add_throttle_min_ratio_request(*mThrottle);
}

void WaspJunior::tune_cylinders()
{
    mCylinders->set_maximum_tbo_h(CYLINDERS_TBO_H);
    mCylinders->set_cylinders_count(9);
    mCylinders->set_oil_system(*mOilSystem);
    // The same 200 to 430 range is given to the oil temperature model in tune_oil, so the two have
    // to be changed together. The high temperature damage below starts from 450, outside this
    // range.
    mChtAlgorithm->set_cht_limits(200, 430);
    mChtAlgorithm->set_ias_params(140, 1.1f, 0.8f);
    mChtAlgorithm->set_sigma_diff_per_dec(18);
    mChtAlgorithm->set_oil_params(20, 10);
    mCylinders->set_cht_algorithm(*mChtAlgorithm);
    mCylinders->set_cht_t_constant(0.00278f);
}

// Failures and damages are added to the cylinders, which is how they take effect. The tips aren't
// added there: they are stepped in the frame list and registered as messengers, and merely inform.
// Several tips are built from a damage object, so that damage has to be created first.
void WaspJunior::tune_damages()
{
    ISimAdapter& sim = get_adapter();
    mLowOilPressFailure.reset(new EngineLowOilPressFailure(*mCylinders, *mOilSystem, sim, 10, 120));
    mCylinders->add_failure(*mLowOilPressFailure);
    mLowStatusFailure.reset(new LowStatusFailure(*mCylinders, 0.05f));
    mCylinders->add_failure(*mLowStatusFailure);
    mHighMapDamage.reset(new EngineHighMapDamage(*mManifoldPressure, sim, 37.5f, 3600));
    mCylinders->add_damage(*mHighMapDamage);
    mHighPowerDamage.reset(new EngineHighPowerDamage(sim, *mPowerManager, 0.94f, 600, 3600));
    mCylinders->add_damage(*mHighPowerDamage);
    // The tip's threshold of 0.88 lies below the 0.94 of the damage, which leaves room for a
    // warning before wear sets in. Keep that order when tuning either number.
    mHighPowerTip.reset(new EngineHighPowerTip(*mPowerManager, 0.88f, 600));
    mOversquareDamage.reset(new EngineOversquareDamage(sim, *mManifoldPressure, *mCylinders, 1800));
    // A row holds a speed and two pressures, the lower one first, and the rows go up in speed: 32
    // and 34 at 1400 rpm, 35 and 38 at 1800.
    mOversquareDamage->add_limit_pair(1100, 27, 31);
    mOversquareDamage->add_limit_pair(1400, 32, 34);
    mOversquareDamage->add_limit_pair(1600, 32, 36);
    mOversquareDamage->add_limit_pair(1800, 35, 38);
    mCylinders->add_damage(*mOversquareDamage);
    mOversquareTip.reset(new EngineOversquareTip(sim, *mOversquareDamage));
    mLowChtDamage.reset(new EngineLowChtDamage(sim, *mCylinders, *mPowerManager, 180));
    mCylinders->add_damage(*mLowChtDamage);
    mLowChtTip.reset(new EngineRpmLowCHTTip(*mLowChtDamage, sim));
    mHighChtDamage.reset(new EngineHighChtDamage(sim, *mCylinders, 450, 500, 500));
    mCylinders->add_damage(*mHighChtDamage);
    // Set to 400 while the damage starts from 450, so the message can come while there is still
    // time to cool the engine.
    mHighChtTip.reset(new EngineHighCHTTip(*mCylinders, sim, 400));
    mHighChtTip->has_cowl_flaps(false);
    mLowOilQualityDamage.reset(
        new EngineLowOilQualityDamage(*mOilSystem, sim, 0.25f, CYLINDERS_TBO_H * 3600 * OIL_TBO_H));
    mCylinders->add_damage(*mLowOilQualityDamage);
    mRedboxDamage.reset(new RedboxDamage(sim, *mPowerManager, *mEgt, *mCylinders));
    mCylinders->add_damage(*mRedboxDamage);
    // The damages above act on the cylinders, and this link lets their condition reach the power
    // manager.
    mPowerManager->add_status_provider(*mCylinders);
}

void WaspJunior::tune_start_logic(const FuelSelector& selector)
{
    ISimAdapter& sim = get_adapter();
    mPriming.reset(new PrimingBehavior(*mCylinders, selector, sim));
    mPriming->add_fuelflow_data_provider(mHandPrimer->get_fuelflow_valueprovider());
    mPriming->set_fuel_burn_kgsec(1);
    mPriming->set_running_min_rpm(200);
    // Pumping the throttle primes too.
    mThrottleCrankBoost.reset(new ThrottleCrankValueFuelBoost(*mThrottleSystem, *mMixtureHandle, 0, 0.3f));
    mPriming->add_fuelflow_data_provider(*mThrottleCrankBoost);
    mStarting.reset(new StartingBehavior(sim, *mCylinders, *mPriming, *mFuelSystem, *mStarter));
    // The three calls must stay in rising order at both ends of the range: 0.08, 0.16 and 0.22 at
    // 0, then 0, 0.03 and 0.06 at 150. Otherwise the minimum, optimum and maximum would cross.
    mStarting->set_minimum_priming_values(0, 0.08f, 150, 0);
    mStarting->set_optimum_priming_values(0, 0.16f, 150, 0.03f);
    mStarting->set_maximum_priming_values(0, 0.22f, 150, 0.06f);
    mStarting->set_flooded_startup_mixture_ratio(0.62f);
    mStarting->set_behavioral_rpm_limit(150);
    mStarting->set_startup_delays(0.2f, 3);
    // The monitor was built in create_parts, before the starting behavior existed, so the link is
    // made here.
    mMixtureMonitor->set_starting_behavor(*mStarting);
    mStartLowChtTip.reset(new EngineStartLowCHTTip(*mCylinders, 41, true));
    // The cranking source needs mStarting, which in turn needs mPriming, so it can't join the
    // other two priming sources further up. It is added to the same priming object as soon as it
    // exists.
    mEngineCrankBoost.reset(
        new EngineCrankValueFuelBoost(*mStarter, *mMixtureHandle, *mFuelSystem, *mStarting, 0, 0.005f));
    mPriming->add_fuelflow_data_provider(*mEngineCrankBoost);
    // The same object is registered as a lower and an upper bound, so it can hold combustion up
    // during a good start as well as keep it down during a poor one.
    mCombustion->add_min_combustion_ratio_request(*mStarting);
    mCombustion->add_max_combustion_ratio_request(*mStarting);
    mStartupSounds->add_combustion_data_provider(*mStarting);
}

void WaspJunior::tune_combustion_start(const IRatioProvider& booster_coil_power)
{
    ISimAdapter& sim = get_adapter();
    // The start length is 25 with the oil at 0 °C and 0 at 40 °C. The oil temperature is read on
    // demand, so the length shrinks while the engine warms up.
    mStartWindow.reset(
        new LambdaValueProvider([this] { return mStartWindowVsOilC.get_y_value(mOilSystem->get_temp_c()); }));
    // Made and tuned here but not yet tied to power: that happens in
    // use_combustion_start_behavior. The object has to exist in either case, because
    // write_panel_values reads its pop ratio.
    mCombustionStart.reset(new CombustionStartBehavior(sim, *mCylinders));
    mCombustionStart->set_startup_length_valueprovider(*mStartWindow);
    mCombustionStart->set_isteresis_rpm(50, 200);
    // The coil works in two places: it limits the combustion ratio and also enters the real power
    // ratios.
    mBoosterCoil.reset(new BoosterCoil(sim, *mCylinders, *mStarter, booster_coil_power));
    mCombustion->add_max_combustion_ratio_request(*mBoosterCoil);
    mPowerManager->add_real_power_ratio_provider(*mBoosterCoil);
    // A closed throttle chokes the start.
    mClosedThrottleChoke.reset(new LambdaMaxRatioRequest([this] {
        // The limit applies below 100 rpm alone. Written as a negated comparison, it also lets a
        // NaN speed through as no limit.
        if (!(mCylinders->get_rpm() < 100)) {
            return 1.0f;
        }
        const float throttle = mThrottleSystem->get_commanded_throttle_ratio();
        // At 3 % throttle the limit is 0.03 / 0.06 = 0.5, and a fully closed throttle gives 0,
        // which rules out combustion while cranking. From 6 % up there is no limit.
        return throttle < 0.06f ? throttle / 0.06f : 1.0f;
    }));
    mCombustion->add_max_combustion_ratio_request(*mClosedThrottleChoke);
}

void WaspJunior::tune_sounds_and_animation()
{
    mStopAngle.reset(new VDownPropellerStopAngleProvider());
    mPropellerAnimation->set_propeller_stopangle_provider(*mStopAngle);
    mPropellerAnimation->set_engine_dead_centers(18, 0);
    mPropellerAnimation->set_engine_click_max_rpm(50);
    mPropellerAnimation->set_min_speed_rpm(10);
    mBackfireSounds->set_min_stoich_ratio(5.85f);
    mBackfireSounds->set_max_stoich_ratio(6.1f);
    mBackfireSounds->set_gain(4);
    mCoolingSounds.reset(new EngineCoolingSounds(get_adapter(), *mCylinders, mX, mY, mZ));
}

void WaspJunior::tune_consumption()
{
    // Consumption is lowest at 0.67 of power and about a fifth higher at full power. One curve
    // serves both altitudes below, so altitude has no effect on it here; for such an effect the
    // second call needs its own points.
    const Points sfc = {{0.33f, 9.11846e-8f}, {0.44f, 8.27416e-8f}, {0.55f, 8.07153e-8f}, {0.67f, 7.93644e-8f},
                        {0.78f, 8.45201e-8f}, {0.89f, 8.86758e-8f}, {1, 9.58315e-8f}};
    mSfcManager->set_low_altitude_sfc(2000, sfc);
    mSfcManager->set_high_altitude_sfc(24000, sfc);
    mEgt->interpolate_egt_linear({{0, 0}, {0.01f, 700}, {0.5f, 1300}, {1, 1350}, {2, 1800}});
    mEgt->set_reference_cyl_number(3);
    mMixtureMonitor->set_carburettor_air_power_reduction(0.16f);
}

void WaspJunior::tune_power_ratios()
{
    ISimAdapter& sim = get_adapter();
    mLeanMisfire.reset(new LopPowerRatioProvider(sim, *mEgt));
    // Oil at 0 °C leaves 0.15 of the power and oil at 40 °C the whole of it, so a cold engine can
    // run but hardly pull.
    mColdOilPower.reset(new LambdaRatioProvider([this] { return mPowerVsOilC.get_y_value(mOilSystem->get_temp_c()); }));
    mOat.reset(new OatPowerRatioProvider(sim, {{-20, 1.055f}, {20, 0.945f}}));
    mEgtPower.reset(new EGTPowerRatioProvider(sim, *mEgt));
    mMagnetosPower.reset(new MagnetosPowerRatioProvider(sim, 0.97f, 0.945f, mEngine));
    mPowerManager->add_real_power_ratio_provider(*mLeanMisfire);
    mPowerManager->add_real_power_ratio_provider(*mCarburettorIcePower);
    mPowerManager->add_real_power_ratio_provider(*mColdOilPower);
    mPowerManager->add_real_power_ratio_provider(*mOat);
    mPowerManager->add_real_power_ratio_provider(*mEgtPower);
    mPowerManager->add_real_power_ratio_provider(*mMagnetosPower);
    // Looked up by best power and not by real power, since real power itself depends on the
    // mixture being metered. Lean stays at 1 from 0.15 to 0.61 of power, then climbs to 1.13 at
    // 0.65. The rich curve ends at the same point, so at high power both settings enrich alike.
    mAutoLeanEnrichment.reset(new LambdaRatioProvider(
        [this] { return mAutoLeanVsPower.get_y_value(mPowerManager->get_current_best_power_ratio()); }));
    mAutoRichEnrichment.reset(new LambdaRatioProvider(
        [this] { return mAutoRichVsPower.get_y_value(mPowerManager->get_current_best_power_ratio()); }));
    mAutomaticMetering->set_autolean_enrichment_ratioprovider(*mAutoLeanEnrichment);
    mAutomaticMetering->set_autorich_enrichment_ratioprovider(*mAutoRichEnrichment);
    // Used twice later on, for the fuel flow and for the power curves, so that fuel and power
    // change together with altitude: 1.045 at 4000 ft for both.
    mAltitudeRatio = ValueToRatioProvider::from_linear_interpolation(
        *mPressureAltitude, {{0, 1}, {2000, 1.03f}, {4000, 1.045f}, {6000, 1.065f}, {8000, 1.09f}});
}

void WaspJunior::tune_fuel_flow()
{
    ISimAdapter& sim = get_adapter();
    // The breakpoints are MAP over 37 inHg, kept as floats.
    mBaseFuelFlow->set_ff_function_gph(*mManifoldPressure,
                                       {{0, 0}, {3.0f / 37.0f, 15}, {33.0f / 37.0f, 40}, {1, 49}, {38.0f / 37.0f, 50}});
    // The primer's flow goes two ways: to the priming behavior in tune_start_logic and into the
    // engine's flow here, so working the primer also adds fuel while the engine runs.
    mFuelFlow->add_boost_value_provider(mHandPrimer->get_fuelflow_valueprovider());
    mPropSpeed.reset(new DatarefValueProvider(sim, DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, true));
    // The host item is an array over the engines; the index picks this engine's element.
    mPropSpeed->set_array_index(static_cast<int>(mEngine));
    // The host gives the speed in radians per second, so the rpm points are converted: 2300 rpm is
    // about 241 rad/s.
    mPropSpeedRatio = ValueToRatioProvider::from_linear_interpolation(*mPropSpeed,
                                                                      {{0, 0},
                                                                       {Helpers::rpm_to_rads(200), 0.1f},
                                                                       {Helpers::rpm_to_rads(500), 0.3f},
                                                                       {Helpers::rpm_to_rads(1000), 0.4f},
                                                                       {Helpers::rpm_to_rads(2300), 1}});
    mAutomaticMetering->set_rpm_vs_ff_ratio(*mPropSpeedRatio);
    mFuelFlowOat.reset(new OatPowerRatioProvider(sim, {{-20, 1}, {0, 1}, {40, 0.95f}}));
    mFuelFlow->add_boost_ratio_provider(*mPropSpeedRatio);
    mFuelFlow->add_boost_ratio_provider(*mFuelFlowOat);
    mFuelFlow->add_boost_ratio_provider(*mAltitudeRatio);
    // The same air temperature ratio that scales power, 1.055 at -20 °C and 0.945 at 20 °C, so the
    // fuel follows the power and the mixture isn't shifted by it.
    mFuelFlow->add_boost_ratio_provider(*mOat);
    // One record per cylinder: the list also carries a tenth offset (-0.3 USG/h) that names
    // no cylinder, left out so that no cylinder is counted twice.
    mSpread.reset(new FuelFlowSpread("Carburettor"));
    // The offsets fall from cylinder 9, the richest, to cylinder 1, the leanest, and add up to
    // +0.3 USG/h.
    mSpread->add_ff_spread_usg(9, 0.5f);
    mSpread->add_ff_spread_usg(8, 0.4f);
    mSpread->add_ff_spread_usg(7, 0.3f);
    mSpread->add_ff_spread_usg(6, 0.2f);
    mSpread->add_ff_spread_usg(5, 0.1f);
    mSpread->add_ff_spread_usg(4, -0.1f);
    mSpread->add_ff_spread_usg(3, -0.2f);
    mSpread->add_ff_spread_usg(2, -0.4f);
    mSpread->add_ff_spread_usg(1, -0.5f);
    mSpread->set_vibrations_ratio(mEgt->get_average_diff_from_peak_f_valueprovider(), {{-50, 2}, {0, 1}});
    // The spread is shared by the monitor, for the mixture, and the vibration model in the next
    // line, where running lean of the 0 point raises the ratio towards 2 at -50.
    mMixtureMonitor->set_ff_spreads(*mSpread);
    mVibration->add_ratio_provider(*mSpread);
}

void WaspJunior::tune_power()
{
    // The torque has the opposite sign to the speed, so it resists turning in either direction,
    // and it is 0 at rest so that a stopped engine isn't pushed. The two sides aren't mirror
    // images: 800 at -500 but -900 at 500.
    mPowerManager->set_stoptorque({{-2000, 2500},
                                   {-500, 800},
                                   {-100, 120},
                                   {-10, 60},
                                   {0, 0},
                                   {10, -60},
                                   {100, -120},
                                   {500, -900},
                                   {2000, -2500}});
    // The outside pressure counts fully at 0 rpm and no longer at 1500, so a stopped engine shows
    // the pressure of the air around it.
    mManifoldPressure->set_external_press_vs_rpm({{0, 1}, {300, 0.8f}, {700, 0.6f}, {1000, 0.3f}, {1500, 0}});
    mPowerManager->add_best_power_value_provider(*mPowerCurves);
    mPowerCurves->add_power_multiplier_ratioprovider(*mAltitudeRatio);
    PolynomialPowerProvider& charts = mPowerCurves->get_polynomial_power_provider();
    // A row gives horsepower against manifold pressure for one speed: 34 at 500 rpm makes 120 hp,
    // 39 at 2300 rpm makes 500. Pressures within a row must differ, since a polynomial can't pass
    // through two powers at one pressure. Adding a point changes the curve between the others too,
    // so check the whole row afterwards.
    charts.interpolate_polynomial_hp(500, {{8, 1}, {20, 50}, {34, 120}});
    charts.interpolate_polynomial_hp(1000, {{8, 3}, {20, 100}, {34, 120}});
    charts.interpolate_polynomial_hp(1100, {{8, 4}, {20, 110}, {34, 150}});
    charts.interpolate_polynomial_hp(1200, {{8, 5}, {20, 120}, {34, 180}});
    charts.interpolate_polynomial_hp(1300, {{8, 6}, {20, 130}, {34, 210}});
    charts.interpolate_polynomial_hp(1400, {{8, 6}, {20, 140}, {34, 240}});
    charts.interpolate_polynomial_hp(1500, {{8, 6}, {18, 155}, {20, 160}, {34, 267}});
    charts.interpolate_polynomial_hp(1600, {{8, 6}, {18, 160}, {20, 170}, {26.7f, 200}, {28.5f, 220}, {35, 295}});
    charts.interpolate_polynomial_hp(1700, {{8, 6}, {18, 165}, {20, 182}, {35.5f, 325}});
    charts.interpolate_polynomial_hp(1800, {{8, 6}, {18, 170}, {20, 195}, {29, 255}, {36, 345}});
    charts.interpolate_polynomial_hp(1900, {{8, 6}, {18, 175}, {20, 208}, {29.2f, 280}, {36.5f, 380}});
    charts.interpolate_polynomial_hp(2000, {{8, 6}, {20, 218}, {29.7f, 300}, {37.2f, 405}});
    charts.interpolate_polynomial_hp(2100, {{8, 6}, {20, 227}, {38, 430}});
    charts.interpolate_polynomial_hp(2200, {{8, 6}, {20, 235}, {38.5f, 460}});
    charts.interpolate_polynomial_hp(2300, {{8, 6}, {20, 242}, {39, 500}});
    mNegativeAlphaPower.reset(new NegativeAlphaPowerProvider(get_adapter(), *mCylinders, *mCombustion));
    // Power is taken away as the angle falls: 150 hp at -1.5 and 400 hp at -8, converted to watts.
    // The speed curve below brings the effect in between 1000 and 2300 rpm.
    mNegativeAlphaPower->interpolate_alpha_linear(
        {{-8, Helpers::hp_to_watts(-400)}, {-1.5f, Helpers::hp_to_watts(-150)}, {0, 0}});
    mNegativeAlphaPower->interpolate_rpm_linear({{1000, 0}, {2300, 1}});
    mPowerManager->add_real_power_value_provider(*mNegativeAlphaPower);
}

void WaspJunior::create_autostart(const Battery& battery)
{
    // With automatic metering the lever goes to 0.95 of the auto rich position, so a position of
    // 0.8 gives 0.76; with conventional metering it goes fully forward. The mode is checked at
    // each reading, so a later switch counts.
    mRichMixture.reset(new LambdaRatioProvider(
        [this] { return is_using_automixture() ? 0.95f * mAutomaticMetering->get_autorich_position_ratio() : 1.0f; }));
    mAutostart.reset(
        new WaspJuniorAutostartConfiguration(get_adapter(), *mCylinders, *mThrottleSystem, *mMixtureHandle));
    mAutostart->set_starter(*mStarter);
    mAutostart->set_hand_primer(*mHandPrimer);
    mAutostart->set_fuel_pump(*mWobblePump);
    mAutostart->set_battery(battery);
    mAutostart->set_booster_coil(*mBoosterCoil);
    mAutostart->set_starting_behavior(*mStarting);
    mAutostart->set_priming_behavior(*mPriming);
    mAutostart->set_fuel_system(*mFuelSystem);
    // Well above the 0.06 below which mClosedThrottleChoke holds combustion back.
    mAutostart->set_throttle_start_setting(0.15f);
    mAutostart->set_mixture_rich_handleratio_provider(*mRichMixture);
    // Comes after the setters, so the script is set up with the parts they hand over.
    mAutostart->setup_automation();
}

// Optional for the owner of the engine. Call it once, as nothing here checks whether the ratio has
// been added before.
void WaspJunior::use_combustion_start_behavior()
{
    mPowerManager->add_real_power_ratio_provider(*mCombustionStart);
}

bool WaspJunior::is_using_automixture() const
{
    // Index 1 is the provider added second in create_parts, the automatic one.
    return mMetering->get_current_index() == 1;
}

float WaspJunior::get_wobble_pump_ratio() const
{
    return mWobblePump->get_handle_ratio();
}

float WaspJunior::get_primer_fill_ratio() const
{
    return mHandPrimer->get_handle_fill_ratio();
}

void WaspJunior::on_enable()
{
    for (IActivated* part : mActivationOrder)
        part->on_enable();
}

void WaspJunior::on_disable()
{
    // Goes through the parts in the same direction as on_enable, not in reverse.
    for (IActivated* part : mActivationOrder)
        part->on_disable();
}

void WaspJunior::save_state(IDataReceiver& receiver) const
{
    // The base class goes first here and in load_state; keep the two in step.
    EngineConfiguration::save_state(receiver);
    for (const IStateful* part : mSaveOrder)
        part->save_state(receiver);
}

void WaspJunior::load_state(const IDataProvider& provider)
{
    EngineConfiguration::load_state(provider);
    for (IStateful* part : mLoadOrder)
        part->load_state(provider);
}

void WaspJunior::accept(ISystemVisitor& visitor)
{
    EngineConfiguration::accept(visitor);
    // A list of its own, because visitors also reach parts that save no state, such as the power
    // manager, the exhaust temperatures and the fuel flow.
    ISystemVisitable* parts[] = {
        mCylinders.get(),      mOilSystem.get(),          mStarter.get(),        mPropeller.get(),
        mGovernor.get(),       mMixtureHandle.get(),      mThrottleSystem.get(), mWobblePump.get(),
        mHandPrimer.get(),     mFuelSystem.get(),         mFuelFilter.get(),     mVibration.get(),
        mNacellesCover.get(),  mPropellerAnimation.get(), mStarting.get(),       mPriming.get(),
        mMixtureMonitor.get(), mSparkPlugs.get(),         mPowerManager.get(),   mEgt.get(),
        mBackfireSounds.get(), mStartupSounds.get(),      mFuelFlow.get(),       mSuperCharger.get(),
        mCarburettor.get(),    mBoosterCoil.get(),        mMetering.get(),       mManifoldPressure.get()};
    for (ISystemVisitable* part : parts)
        part->accept(visitor);
}

// One list serves two callers: update steps the parts with it and get_frame_order collects them,
// so the reported order can't drift from the real one. The order decides which parts work with
// values of this frame and which with those of the last. The oil temperature model has no entry,
// as it was handed to the oil system as an updater.
template <class Step>
void WaspJunior::for_each_frame_part(Step& step) const
{
    step(mOilSystem);
    step(mStarter);
    step(mStarterHeat);
    step(mPropeller);
    step(mGovernor);
    step(mPowerCurves);
    step(mMixtureHandle);
    step(mThrottleSystem);
    step(mThrottle);
    step(mWobblePump);
    step(mHandPrimer);
    step(mFuelSystem);
    step(mFuelFilter);
    step(mCylinders);
    step(mVibration);
    step(mNacellesCover);
    step(mPropellerAnimation);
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
    step(mLeanMisfire);
    step(mChtAlgorithm);
    step(mCarburettor);
    step(mCarburettorIceMap);
    step(mCarburettorIcePower);
    step(mRetardedFuelFlow);
    step(mThrottleCrankBoost);
    step(mEngineCrankBoost);
    step(mMetering);
    step(mPriming);
    step(mStarting);
    step(mCombustionStart);
    step(mLowOilPressFailure);
    step(mOilHighPressFailure);
    step(mOversquareDamage);
    step(mStarterTimeDamage);
    step(mRedboxDamage);
    step(mHighPowerDamage);
    // The cylinders again, after the damages: the tuning counts on it.
    step(mCylinders);
    step(mOversquareTip);
    step(mHighPowerTip);
    step(mLowChtTip);
    step(mHighChtTip);
    step(mLowOilTempTip);
    step(mAutostart);
}

void WaspJunior::update(float dt)
{
    // Both guards need names: they live until the function returns and so cover the base update
    // and the whole part list, whereas an unnamed temporary would be gone at the end of its line.
    const EngineSpeedHold hold(get_adapter(), *mCylinders);
    const HeldAir air(get_adapter());
    EngineConfiguration::update(dt);
    // Written before the parts are stepped, so the panel shows what the last frame left. A pause
    // stops just this write; the parts are still stepped.
    if (!get_adapter().is_sim_paused())
        write_panel_values();
    FramePartUpdate step{dt};
    for_each_frame_part(step);
}

std::vector<IUpdate*> WaspJunior::get_frame_order() const
{
    FramePartList list;
    for_each_frame_part(list);
    return list.parts;
}

void WaspJunior::write_panel_values()
{
    ISimAdapter& sim = get_adapter();
    // Gives the host an N1 derived from engine speed: 23 at 1000 rpm, 100 at 2300 and 110 at 2530.
    sim.set_float(DataId::flightmodel_engine_engn_n1, static_cast<int>(mEngine),
                  mN1VsRpm.get_y_value(mCylinders->get_rpm()));
    sim.set_float(DataId::thranda_fuel_underprimedoverprimed, mStarting->get_primed_ratio() * 100.0f);
    const float bad_coil = mBoosterCoil->is_bad_combustion() ? 1.0f : 0.0f;
    // A bad coil adds a full 1 to the pop ratio, so 0.4 becomes 1.4 and is cut to 1; without it
    // the pop ratio passes through.
    sim.set_float(DataId::thranda_sound_flooded, clamped(mCombustionStart->get_pop_ratio() + bad_coil, 0.0f, 1.0f));
}

bool WaspJunior::is_running() const
{
    // The start script counts as running too, even while the host's flag for this engine is still
    // 0.
    if (mAutostart->is_running())
        return true;
    return get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngine)) > 0;
}

// The first call wins: a later one with a different heater returns without changing anything. The
// method is const yet creates the two effects, so those members have to be mutable.
void WaspJunior::set_preheater(const EnginePreHeater& preheater) const
{
    // The parts keep the effects by reference: a second cart would leave them dangling.
    if (mChtPreHeater)
        return;
    ISimAdapter& sim = get_adapter();
    mChtPreHeater.reset(new ChtPreHeaterEffect(sim, preheater, *mCylinders, *mNacellesCover));
    mOilPreHeater.reset(new OilPreHeaterEffect(sim, preheater, *mOilSystem, *mNacellesCover));
    // The effects are registered twice per part, once for the frame by frame temperature and once
    // for the state update. The cylinder effect enters through the engine-off list and the oil
    // effect through the runtime list.
    mCylinders->add_cht_engineoff_updater(*mChtPreHeater);
    mCylinders->add_cht_state_updater(*mChtPreHeater);
    mOilSystem->add_runtime_temperature_updater(*mOilPreHeater);
    mOilSystem->add_state_temperature_updater(*mOilPreHeater);
}

void WaspJunior::set_winterization_kit(const WinterizationKit& kit) const
{
    mChtAlgorithm->set_winterization_kit_diff(kit, 35);
}

void WaspJunior::register_messenger(IMessageQueue& queue)
{
    // The pointers are dereferenced without a test, so this relies on the constructor having made
    // them all. A new tip or damage with messages must be entered here to be heard.
    const IMessenger* messengers[] = {
        mStarter.get(),          mPropeller.get(),     mFuelSystem.get(),     mFuelFilter.get(),   mCylinders.get(),
        mOversquareTip.get(),    mLowChtTip.get(),     mLowOilTempTip.get(),  mHighChtTip.get(),   mMixtureHandle.get(),
        mNacellesCover.get(),    mStarting.get(),      mStartLowChtTip.get(), mHighPowerTip.get(), mSparkPlugs.get(),
        mRedboxDamage.get(),     mHighMapDamage.get(), mEngineMonitor.get(),  mCarburettor.get(),  mBoosterCoil.get(),
        mAutomaticMetering.get()};
    for (const IMessenger* messenger : messengers)
        queue.add_messenger(*messenger);
    // The oil system and the start script register themselves with the queue, which is why they
    // aren't in the array.
    mOilSystem->register_messenger(queue);
    mAutostart->register_messenger(queue);
}

void WaspJunior::autostart()
{
    mAutostart->execute();
}

} // namespace ZYR::PWC
