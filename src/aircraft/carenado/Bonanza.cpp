/*
 * Builds and runs a single-engine Bonanza whose packages differ by the flags of a variant record.
 * The constructor makes the few value sources and activations the later steps rely on,
 * create_systems builds and wires the systems in order of dependency, and the setup methods hand
 * them to the loading, walk-around, towing and kneeboard. The loading has to be set up before the
 * walk-around, which uses its fuel stations. After that, update, on_enable, on_disable,
 * save_state, load_state and accept each walk a list of members in a fixed order. Members a
 * variant lacks stay null and the list helpers drop them.
 */
#include "aircraft/carenado/Bonanza.h"

#include <algorithm>

#include "airframe/Aileron.h"
#include "airframe/AirfoilParameter.h"
#include "airframe/BrakingDamage.h"
#include "airframe/BrakingSystem.h"
#include "airframe/ElectricStallWarning.h"
#include "airframe/Elevator.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/Flaps.h"
#include "airframe/FuselageResonanceSound.h"
#include "airframe/GearIndicatorMapRule.h"
#include "airframe/GearWarningHorn.h"
#include "airframe/GroundLocker.h"
#include "airframe/GroundWindEffectFix.h"
#include "airframe/Gyro.h"
#include "airframe/HypoxiaEffect.h"
#include "airframe/LandingGearContactDamage.h"
#include "airframe/LandingGearOverspeedDamage.h"
#include "airframe/LandingGearOverspeedTip.h"
#include "airframe/PitchTrim.h"
#include "airframe/PitotCoverTip.h"
#include "airframe/PitotSystem.h"
#include "airframe/PolynomialDragCoefficient.h"
#include "airframe/ReplacementDragSystem.h"
#include "airframe/RetractableLandingGear.h"
#include "airframe/Rudder.h"
#include "airframe/RudderTrim.h"
#include "airframe/SlavedGyroWander.h"
#include "airframe/StallBuffeting.h"
#include "airframe/Steering.h"
#include "airframe/StreamedWindSound.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "airframe/TireBrakedContactTip.h"
#include "airframe/TiresBrakedContactDamage.h"
#include "airframe/TiresChocksTip.h"
#include "airframe/Towing.h"
#include "airframe/TurbulentWindSound.h"
#include "airframe/VacuumPump.h"
#include "avionics/AdfRadio.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/Alternator.h"
#include "avionics/AltimeterIndicator.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/Autopilot.h"
#include "avionics/Avionics.h"
#include "avionics/AvionicsOvervoltageFailure.h"
#include "avionics/AvionicsOvervoltageTip.h"
#include "avionics/Battery.h"
#include "avionics/ComRadio.h"
#include "avionics/EGTIndicator.h"
#include "avionics/FuelFlowIndicator.h"
#include "avionics/FuelQuantityIndicator.h"
#include "avionics/Gps.h"
#include "avionics/Light.h"
#include "avionics/Marker.h"
#include "avionics/NavRadio.h"
#include "avionics/RPMIndicator.h"
#include "avionics/StrobeLight.h"
#include "avionics/Transponder.h"
#include "avionics/UnusedBatteryDischarger.h"
#include "avionics/VacuumPilotAttitudeDataSource.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/CompositeValueProvider.h"
#include "core/system/DatarefValueProvider.h"
#include "core/GeneralSettings.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/Random.h"
#include "core/system/RandomFailure.h"
#include "core/RatioToValueProvider.h"
#include "core/system/SimvarArrayMaxRatioProvider.h"
#include "core/SystemExtractor.h"
#include "core/ValueToRatioProvider.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/WinterizationKit.h"
#include "engine_models/IO520BB.h"
#include "fuel_oil_prop/ElectricFuelFeed.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Strings.h"
#include "helpers/Units.h"
#include "host/Color.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "kneeboard/BonanzaF33ABKneeboardBuilder.h"
#include "kneeboard/BonanzaV35BKneeboardBuilder.h"
#include "ui/KneeboardPage.h"
#include "ui/MessageQueue.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/ExtraWeight.h"
#include "walkaround/FuelStation.h"
#include "walkaround/LoadStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/WBCustomSliderActivation.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/WeightAndBalance.h"
#include "walkaround/ui/stations/AileronStation.h"
#include "walkaround/ui/stations/CheckFuelStation.h"
#include "walkaround/ui/stations/ElevatorStation.h"
#include "walkaround/ui/stations/FlapsStation.h"
#include "walkaround/ui/stations/LightsStation.h"
#include "walkaround/ui/stations/NacellesCoverStation.h"
#include "walkaround/ui/stations/OilStation.h"
#include "walkaround/ui/stations/PitotStation.h"
#include "walkaround/ui/stations/RudderStation.h"
#include "walkaround/ui/stations/TieDownStation.h"
#include "walkaround/ui/stations/TireStation.h"

namespace ZYR::XPlane::Carenado {

namespace {

constexpr float ENGINE_X = 0.0f;
constexpr float ENGINE_Y = 0.17f;
constexpr float ENGINE_Z = -1.64f;
// Two activations are built on this one slider, one for the value 1 and one for 0. The tip tanks'
// weights, fuel stations and envelope hang on the first, the envelope without tips on the second.
constexpr unsigned TIP_TANKS_SLIDER = 10;
// Used for both width and height, so the station pictures are laid out as squares.
constexpr int PICTURE_SIZE = 350;

// The number of lines a note takes is not measured but given by hand where the note is used, for
// example 4 for NOTE_STATIC_RIGHT and 5 for NOTE_STATIC_LEFT. When a text grows, its count in
// setup_walkaround has to grow with it.
const char* const NOTE_BAGGAGE_DOOR = "Click on the baggage door handle to open or close it.";
const char* const NOTE_STATIC_RIGHT =
    "The static pressure button is the red circled sensor behind the baggage comparment door. It's also called "
    "'Static Pressure Port' and it's part of the pitot-static system.  If it's obstructed it will lead the "
    "altimeter, the vertical speed and the airspeed indicators to provide misleading indications.";
const char* const NOTE_ELT =
    "The Emergency Locator Transmitter (ELT) antenna is the black one near the rudder leading edge. Its purpose is "
    "to transmit an emergency signal on 121.50 MHz (currently being dismissed) and 406 MHz in the event of crash.";
const char* const NOTE_STATIC_LEFT =
    "The static pressure button is the red circled sensor in the bottom left corner of the window. It's also called "
    "'Static Pressure Port' and it's part of the pitot-static system. If it's obstructed it will lead the altimeter, "
    "the vertical speed and the airspeed indicators to provide misleading indications.";
const char* const NOTE_PITOT =
    "If the pitot tube is covered or obstructed, the airpseed indicator will provide misleading indications or not "
    "work at all.";

} // namespace

// Only prepares identity, rewards, settings and value sources. The systems are not built here but
// in create_systems, so members such as mEngine are still null when the constructor returns.
Bonanza::Bonanza(ISimAdapter& adapter, const Variant& variant)
    : AircraftConfiguration(adapter, variant.name, variant.friendly_id)
    , mVariant(variant)
{
    // These three sources exist on the V4 packages alone. create_forces dereferences them under
    // the same flag, so both conditions have to change together.
    if (mVariant.v4) {
        mIasValue =
            std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_position_indicated_airspeed, true);
        mFlapHandleValue = std::make_unique<DatarefValueProvider>(
            adapter, DataId::flightmodel2_controls_flap_handle_deploy_ratio, true);
        mYokePitchValue =
            std::make_unique<DatarefValueProvider>(adapter, DataId::cockpit2_controls_yoke_pitch_ratio, true);
    }
    set_build_number(mVariant.build_number);
    set_flight_hour_max_reward(270.0f);
    set_landing_max_reward(100.0f);
    set_installation_hint_id(mVariant.installation_hint);
    if (mVariant.v4) {
        // Shown and off until the settings file, read after this, says otherwise.
        GeneralSettings& settings = *GeneralSettings::get_instance();
        // Both settings get the same treatment: visible first, then set to false. On packages
        // other than the V4 ones neither setting is touched.
        for (SettingsId setting : {SettingsId::disable_switch_sounds, SettingsId::use_carenado_static_elements_panel}) {
            settings.set_setting_visible(setting, true);
            settings.set_setting(setting, false);
        }
    }
    // Made here and not in create_systems because the loading and the walk-around dereference them
    // later. They stay null on the other variants, where no code path may use them.
    if (mVariant.v35b) {
        mTipTanksFitted = std::make_unique<WBCustomSliderActivation>(adapter, TIP_TANKS_SLIDER, 1);
        mTipTanksNotFitted = std::make_unique<WBCustomSliderActivation>(adapter, TIP_TANKS_SLIDER, 0);
    }
}

// Members go in the reverse order of their creation; the stations first, as they refer to the members.
Bonanza::~Bonanza()
{
    // Clearing the vector destroys the stations themselves, since it holds the owning pointers
    // that add_station moved in.
    mStations.clear();
    mFuelFlowIndicator.reset();
    mRightTipFuelQuantityIndicator.reset();
    mLeftTipFuelQuantityIndicator.reset();
    mRightFuelQuantityIndicator.reset();
    mLeftFuelQuantityIndicator.reset();
    mEgtIndicator.reset();
    mRpmIndicator.reset();
    mAttitudeIndicator.reset();
    mAttitudeDataSource.reset();
    mVsi.reset();
    mCopilotAltimeter.reset();
    mAltimeter.reset();
    mAirspeedIndicator.reset();
    mStaticElements.reset();
    mHypoxia.reset();
    mStallWarning.reset();
    mPitchMomentParameter.reset();
    mPitchMomentValue.reset();
    mFlapLiftParameter.reset();
    mFlapLiftValue.reset();
    mVacuumGyroPower.reset();
    mPneumaticGyro.reset();
    mVacuumPumpFailure.reset();
    mStallBuffeting.reset();
    mTailTieDown.reset();
    mRightTieDown.reset();
    mLeftTieDown.reset();
    // The right wheel goes first because create_systems tunes the left one first. Inside a wheel
    // the order is the reverse of tune_main_wheel, and the tyre itself stays until later, as these
    // parts were built from it or added to it.
    for (MainWheel* wheel : {&mRight, &mLeft}) {
        wheel->braked_tip.reset();
        wheel->failure.reset();
        wheel->braking_damage.reset();
        wheel->braked_damage.reset();
        wheel->contact_damage.reset();
    }
    mBrakesFailure.reset();
    mBrakesDamage.reset();
    mGearFailure.reset();
    mGearContactDamage.reset();
    mGearOverspeedTip.reset();
    mGearOverspeedDamage.reset();
    mCockpitLight2.reset();
    mCockpitLight1.reset();
    mTaxiLight.reset();
    mLandingLight.reset();
    mStrobeLight.reset();
    mNavigationLight.reset();
    mBeaconLight.reset();
    mTransponderOvervoltage.reset();
    mMarkerOvervoltage.reset();
    mAutopilotOvervoltage.reset();
    mAdf2Overvoltage.reset();
    mAdf1Overvoltage.reset();
    mComNavOvervoltage.reset();
    mGpsOvervoltage.reset();
    mBatteryFailure.reset();
    mCowlFlapsDrag.reset();
    mLowSpeedThrustParameter.reset();
    mGroundWindFix.reset();
    mWinterizationKit.reset();
    mGroundLocker.reset();
    mResonanceSound.reset();
    mPreheater.reset();
    mVacuumPump.reset();
    mRightTipTankPump.reset();
    mLeftTipTankPump.reset();
    mFlaps.reset();
    mRightTurbulentWindSound.reset();
    mRightOpeningRatio.reset();
    mLeftTurbulentWindSound.reset();
    mLeftOpeningRatio.reset();
    mWindSound.reset();
    mDragSystem.reset();
    mDragCoefficient.reset();
    mOvervoltageTip.reset();
    mAlternator.reset();
    mGearWarningHorn.reset();
    mGearIndicatorRule.reset();
    mRightChocksTip.reset();
    mLeftChocksTip.reset();
    // These two are plain aliases of the tyres owned by mLeft and mRight. They are cleared just
    // before the tyres are destroyed, so they never point to a deleted tyre.
    mLeftTire = nullptr;
    mRightTire = nullptr;
    // create_wheels makes the nose, right and left tyres in that order, hence left, right and nose
    // here. The chocks tips, which were given the tyres, are already gone.
    mLeft.tire.reset();
    mRight.tire.reset();
    mNoseTire.reset();
    mSteering.reset();
    mLandingGear.reset();
    mPitchTrim.reset();
    mRudderTrim.reset();
    mRudder.reset();
    mAileron.reset();
    mElevator.reset();
    mPitotCoverTip.reset();
    mPitotSystem.reset();
    mBrakingSystem.reset();
    mMarker.reset();
    mAutopilot.reset();
    mTransponder.reset();
    mAdf2.reset();
    mAdf1.reset();
    mNavRadio.reset();
    mComRadio.reset();
    mGps.reset();
    mAvionics.reset();
    mGyroWander.reset();
    mElectricGyro.reset();
    mBatteryDischarger.reset();
    // By now the gauges, flaps, horn rule and alternator that were given the engine are destroyed.
    // The fuel selector and the battery follow it, because the engine was constructed from both.
    mEngine.reset();
    mFuelSelector.reset();
    mBattery.reset();
    mTipTanksNotFitted.reset();
    mTipTanksFitted.reset();
    // The value sources from the constructor go last. The force parameters and composites that
    // read them were released much earlier.
    mYokePitchValue.reset();
    mFlapHandleValue.reset();
    mIasValue.reset();
}

// Gives SystemExtractor a place to search for parts that sit inside the engine, such as the cowl
// flaps, oil system and engine cover. It dereferences mEngine, so it can be called only after
// create_systems has made the engine.
ISystemVisitable& Bonanza::engine_parts() const
{
    return *mEngine;
}

// ---- build

void Bonanza::create_braking_system()
{
    // Called from one of two places in create_systems, depending on the variant. Either way it has
    // to run before the steering and the wheels, which take the braking system by reference. The
    // position is the one create_wheels gives to mRight.tire.
    mBrakingSystem = std::make_unique<BrakingSystem>(get_sim_adapter(), 1.0f);
    mBrakingSystem->set_position(-1.5f, -0.71f, 0.09f);
}

// The order of construction follows the references: a system is made only after those passed to
// its constructor. Tuning, damages and failures come once the systems exist. A new member also
// needs its place in the destructor and, where it applies, in the ordered lists at the end.
void Bonanza::create_systems()
{
    ISimAdapter& sim = get_sim_adapter();

    mBattery = std::make_unique<Battery>(sim, 0, 372.0f);
    // The same point is used for the electric gyro, the avionics and the gear warning horn. If the
    // battery bay moves, those three positions have to move with it.
    mBattery->set_position(-0.229f, 0.248f, -0.588f);
    mFuelSelector = std::make_unique<FuelSelector>(sim, 0);
    // The engine takes the selector and the battery by reference, so both must exist first and
    // outlive it.
    mEngine = std::make_unique<TCM::IO520BB>(sim, *mFuelSelector, *mBattery, ENGINE_X, ENGINE_Y, ENGINE_Z);
    mBatteryDischarger = std::make_unique<UnusedBatteryDischarger>(*mBattery, sim, 31536000.0f);
    mBattery->add_discharger(*mBatteryDischarger);
    // The gyro is created without a source of power. It gets the battery further down through
    // add_power_source, together with its sound gain.
    mElectricGyro = std::make_unique<Gyro>(sim, 30.0f, "system.electrical.gyro", "Electric Gyros");
    mElectricGyro->set_position(-0.229f, 0.248f, -0.588f);
    mGyroWander = std::make_unique<SlavedGyroWander>(sim, *mElectricGyro, DataId::cockpit_gyros_dg_drift_ele_deg);

    mAvionics = std::make_unique<Avionics>(sim, *mBattery);
    mAvionics->set_position(-0.229f, 0.248f, -0.588f);
    mGps = std::make_unique<Gps>(sim, 1);
    // The COM and NAV receivers are both built with index 2 and later share one overvoltage
    // failure, so they fail as one unit.
    mComRadio = std::make_unique<ComRadio>(sim, 2);
    mNavRadio = std::make_unique<NavRadio>(sim, 2);
    // The V35B's one ADF receiver takes the first one's place.
    mAdf1 = std::make_unique<AdfRadio>(sim, 1);
    // On the V35B the pointer stays null. Code that dereferences mAdf2 therefore checks it first,
    // and the member lists leave it out.
    if (!mVariant.v35b) {
        mAdf2 = std::make_unique<AdfRadio>(sim, 2);
    }
    mTransponder = std::make_unique<Transponder>(sim);
    mAutopilot = std::make_unique<Autopilot>(sim);
    mMarker = std::make_unique<Marker>(sim);
    // The radios are handed to the avionics and appear in none of the update, visiting, activation
    // or state lists. A new radio must be added here to belong to the avionics.
    mAvionics->add_component(*mGps);
    mAvionics->add_component(*mComRadio);
    mAvionics->add_component(*mNavRadio);
    mAvionics->add_component(*mAdf1);
    if (mAdf2) {
        mAvionics->add_component(*mAdf2);
    }
    mAvionics->add_component(*mTransponder);
    mAvionics->add_component(*mMarker);
    mAvionics->add_component(*mAutopilot);

    // The V35B builds its brakes after the landing gear and the other variants build them here.
    // Exactly one of the two branches runs, so the braking system is created once.
    if (!mVariant.v35b) {
        create_braking_system();
    }
    mPitotSystem = std::make_unique<PitotSystem>(sim, *mBattery);
    mPitotCoverTip = std::make_unique<PitotCoverTip>(*mPitotSystem, sim);
    mElevator = std::make_unique<Elevator>(sim);
    mElevator->set_position(0.0f, 0.0f, 4.588f);
    mAileron = std::make_unique<Aileron>(sim);
    mAileron->set_position(-3.545f, -0.06f, 0.5f);
    mRudder = std::make_unique<Rudder>(sim);
    mRudder->set_position(0.0f, 0.0f, 4.588f);
    mRudderTrim = std::make_unique<RudderTrim>(sim);
    mPitchTrim = std::make_unique<PitchTrim>(sim);
    mLandingGear = std::make_unique<RetractableLandingGear>(sim);
    mLandingGear->set_position(0.0f, -0.51f, -0.66f);
    if (mVariant.v35b) {
        create_braking_system();
    }
    // Takes the braking system by reference, so this line is the latest point by which
    // create_braking_system must have run.
    mSteering = std::make_unique<Steering>(sim, *mBrakingSystem);
    // Has to come before the tyre tuning, the static elements and mLeftTire or mRightTire are
    // used, since those depend on what it creates.
    create_wheels();

    // The rule is built from the engine and the gear, and the horn from the rule, which fixes the
    // order of these lines. The destructor takes them down the other way round.
    mGearIndicatorRule = std::make_unique<GearIndicatorMapRule>(*mEngine, *mLandingGear, 13.5f);
    mGearWarningHorn = std::make_unique<GearWarningHorn>(sim, *mBattery, *mGearIndicatorRule);
    mGearWarningHorn->set_position(-0.229f, 0.248f, -0.588f);
    // The engine number comes from the engine itself and is not repeated as a constant, so
    // alternator and engine cannot disagree on it.
    mAlternator = std::make_unique<Alternator>(sim, *mEngine, mEngine->get_engine_number());
    mOvervoltageTip = std::make_unique<AvionicsOvervoltageTip>(sim, *mAvionics, *mAlternator);
    mDragCoefficient = std::make_unique<PolynomialDragCoefficient>(sim);
    mDragSystem = std::make_unique<ReplacementDragSystem>(sim);
    mWindSound = std::make_unique<StreamedWindSound>(sim);
    mWindSound->set_position(-0.104f, 0.43f, -0.528f);
    // Left and right providers read the same dataref array and are identical at this point. They
    // become different only through set_slider_index further down, with 2 for the left and 1 for
    // the right.
    mLeftOpeningRatio =
        std::make_unique<SimvarArrayMaxRatioProvider>(sim, DataId::flightmodel2_misc_custom_slider_ratio);
    mLeftTurbulentWindSound = std::make_unique<TurbulentWindSound>(sim, *mLeftOpeningRatio);
    mLeftTurbulentWindSound->set_position(-1.47f, 0.42f, -0.16f);
    mRightOpeningRatio =
        std::make_unique<SimvarArrayMaxRatioProvider>(sim, DataId::flightmodel2_misc_custom_slider_ratio);
    mRightTurbulentWindSound = std::make_unique<TurbulentWindSound>(sim, *mRightOpeningRatio);
    mRightTurbulentWindSound->set_position(1.51f, 0.42f, -0.16f);
    mFlaps = std::make_unique<Flaps>(sim, *mBattery);
    mFlaps->set_position(0.0f, -0.06f, 0.5f);
    mFlaps->add_engine(*mEngine);
    mFlaps->set_check_diff(0.03f);
    mFlaps->set_sound_max_rpm(1200.0f);
    mFlaps->set_sound_max_gain(0.3f);
    // Only the V35B has these pumps. Here they get a battery and a label; the flow and the tanks
    // they move fuel between are set in the later V35B block.
    if (mVariant.v35b) {
        mLeftTipTankPump = std::make_unique<ElectricFuelFeed>(sim, 0, *mBattery, "left tip tank electric pump");
        mRightTipTankPump = std::make_unique<ElectricFuelFeed>(sim, 1, *mBattery, "right tip tank electric pump");
    }
    mVacuumPump = std::make_unique<VacuumPump>(sim, 0);
    mPreheater = std::make_unique<EnginePreHeater>(sim);
    mPreheater->set_position(1.25f, -0.5f, -2.46f);
    // The sound needs a camera reference, so without a camera it is not made and mResonanceSound
    // stays null. The tuning below checks for that, and updated_members drops the null pointer.
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        mResonanceSound = std::make_unique<FuselageResonanceSound>(0, sim, *camera);
    } else {
        Log::log() << name() << ": no view camera, the fuselage resonance stays silent\n";
    }
    mGroundLocker = std::make_unique<GroundLocker>(sim);
    // The brakes are the first to be registered as a reason to hold the aircraft. The main tyres,
    // the tie-downs and the pre-heater follow in later lines.
    mGroundLocker->add_locking_request(*mBrakingSystem);
    // This call and the next belong together: the hobbs update is withdrawn from the configuration
    // and turned on in the engine. Changing only one would not leave exactly one of them
    // responsible for it.
    suppress_default_hobbs_dref_update();
    mEngine->enable_default_hobbs_dref_update();

    // The same threshold chooses between the drag tables in create_drag_curves, so pitch trim and
    // drag switch at the same simulator version.
    if (sim.get_sim_version() >= 11000) {
        mPitchTrim->set_trim_time_multipliers(5.0f, 1.0f);
    }
    if (mResonanceSound) {
        mResonanceSound->set_resonance_min_rpm(350.0f);
        mResonanceSound->set_resonance_max_rpm(500.0f);
        mResonanceSound->set_resonance_startup_gain(0.2f);
        mResonanceSound->set_resonance_shutdown_gain(0.6f);
    }
    mSteering->set_max_steer_deg(30.0f);
    mSteering->set_steer_opening_degsec(0.4f);
    mSteering->set_brake_steer_mult(1.2f);
    // The link is made in both directions: the engine learns of its pre-heater here and the
    // pre-heater of its engine on the next line.
    mEngine->set_preheater(*mPreheater);
    mPreheater->add_engine(*mEngine);
    // These indexes are what separates the two openings. Swapping them would make the left wind
    // sound follow the right opening and the other way round.
    mLeftOpeningRatio->set_slider_index(2);
    mRightOpeningRatio->set_slider_index(1);
    mWinterizationKit = std::make_unique<WinterizationKit>(sim, 1.145f);
    mEngine->set_winterization_kit(*mWinterizationKit);
    mGroundWindFix = std::make_unique<GroundWindEffectFix>(sim);
    // Pairs of angle and coefficient in rising order of angle. The effect is nil at 0 and 180,
    // highest at 45 with 72.0, and weaker towards the tail, with 19.0 at 159 against 51.1 at 22.
    for (const auto& [angle, coefficient] : std::initializer_list<std::pair<int, float>>{{0, 0.0f},
                                                                                         {22, 51.1f},
                                                                                         {45, 72.0f},
                                                                                         {67, 62.3f},
                                                                                         {90, 63.4f},
                                                                                         {113, 43.9f},
                                                                                         {137, 30.0f},
                                                                                         {159, 19.0f},
                                                                                         {180, 0.0f}}) {
        mGroundWindFix->add_pair(angle, coefficient);
    }

    using Helpers::rpm_to_rads;
    // The input dataref is in radians per second, so the table's rpm values are converted first:
    // 500 rpm becomes about 52.4 and 1100 rpm about 115.2. The added force starts from 0 at 100
    // rpm, peaks at 250 at 1100 rpm and is back to 0 at 1300 rpm.
    mLowSpeedThrustParameter = std::make_unique<AirfoilParameter>(sim, DataId::flightmodel_engine_engn_tacrad,
                                                                  DataId::flightmodel_forces_faxil_plug_acf,
                                                                  Points{{rpm_to_rads(100.0f), 0.0f},
                                                                         {rpm_to_rads(500.0f), 150.0f},
                                                                         {rpm_to_rads(1100.0f), 250.0f},
                                                                         {rpm_to_rads(1300.0f), 0.0f}});
    // The lower limit lies below zero so that an aircraft standing still, at an airspeed of 0,
    // falls inside the range. With the upper limit of 30 the force belongs to taxiing and the
    // start of the take-off run.
    mLowSpeedThrustParameter->set_min_ias(-1.0f);
    mLowSpeedThrustParameter->set_max_ias(30.0f);
    mLowSpeedThrustParameter->set_simvar_index(0);
    mDragSystem->add_drag_provider(*mDragCoefficient);
    // Without cowl flaps there is nothing for their drag to follow.
    if (CowlFlapsSystem* cowl_flaps = SystemExtractor<CowlFlapsSystem>(engine_parts()).extract()) {
        // Turns the opening ratio into extra drag on a straight line: closed adds 0, half open
        // adds 0.01 and fully open adds 0.02.
        mCowlFlapsDrag = RatioToValueProvider::from_linear_interpolation(*cowl_flaps, {{0.0f, 0.0f}, {1.0f, 0.02f}});
        mDragSystem->add_drag_provider(*mCowlFlapsDrag);
    }

    // A failure has to be created and then added to the system it belongs to. The thresholds
    // differ by system: 0.5 for the battery, 0.3 for the brakes, 0.05 for the gear and 0.0 for the
    // main tyres. These failures are not part of updated_members.
    mBatteryFailure = std::make_unique<LowStatusFailure>(*mBattery, 0.5f);
    mBattery->add_failure(*mBatteryFailure);
    mElectricGyro->add_power_source(*mBattery);
    mElectricGyro->set_gyrosound_gain(0.8f);
    // Tied to the alternator because that is where the overvoltage comes from. The GPS is built
    // with 0.5, the other avionics with 2.0. These failures also need their place in
    // updated_members.
    mGpsOvervoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 0.5f);
    mGps->add_failure(*mGpsOvervoltage);
    // One chance for the COM and the NAV receiver of the same unit.
    mComNavOvervoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 2.0f);
    mComRadio->add_failure(*mComNavOvervoltage);
    mNavRadio->add_failure(*mComNavOvervoltage);
    mAdf1Overvoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 2.0f);
    mAdf1->add_failure(*mAdf1Overvoltage);
    // Follows the check made when the receiver was created. On the V35B both the receiver and its
    // failure stay null.
    if (mAdf2) {
        mAdf2Overvoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 2.0f);
        mAdf2->add_failure(*mAdf2Overvoltage);
    }
    mAutopilotOvervoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 2.0f);
    mAutopilot->add_failure(*mAutopilotOvervoltage);
    mMarkerOvervoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 2.0f);
    mMarker->add_failure(*mMarkerOvervoltage);
    mTransponderOvervoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 2.0f);
    mTransponder->add_failure(*mTransponderOvervoltage);

    mBeaconLight = std::make_unique<Light>(sim, "beacon", DataId::cockpit2_switches_beacon_on);
    mNavigationLight = std::make_unique<Light>(sim, "navigation", DataId::cockpit2_switches_navigation_lights_on);
    // The strobe has its own class and is given no switch dataref here, unlike the plain lights
    // around it.
    mStrobeLight = std::make_unique<StrobeLight>(sim, "strobe");
    mStrobeLight->set_position(4.7f, 0.2f, -0.23f);
    mLandingLight = std::make_unique<Light>(sim, "landing", DataId::cockpit2_switches_landing_lights_on);
    mTaxiLight = std::make_unique<Light>(sim, "taxi", DataId::cockpit2_switches_taxi_light_on);
    // The two cockpit lights read different elements, 0 and 1, of the same brightness array.
    mCockpitLight1 = std::make_unique<Light>(sim, "cockpit1", DataId::cockpit2_switches_instrument_brightness_ratio, 0);
    mCockpitLight2 = std::make_unique<Light>(sim, "cockpit2", DataId::cockpit2_switches_instrument_brightness_ratio, 1);

    mLandingGear->set_windsound_gain(1.5f);
    // The speed of 154 appears three times: as the upper end of the wind sound, as the start value
    // of the overspeed damage and in the overspeed tip. Changing the gear limit means changing the
    // three of them together.
    mLandingGear->set_windsound_speeds(90.0f, 154.0f);
    mLandingGear->set_transitionsound_gain(0.5f);
    mGearOverspeedDamage = std::make_unique<LandingGearOverspeedDamage>(sim, *mLandingGear, 154.0f, 170.0f, 40.0f);
    mLandingGear->add_damage(*mGearOverspeedDamage);
    mGearOverspeedTip = std::make_unique<LandingGearOverspeedTip>(*mLandingGear, sim, 154.0f);
    mGearContactDamage = std::make_unique<LandingGearContactDamage>(sim, 4.0f, 11.0f);
    mLandingGear->add_damage(*mGearContactDamage);
    mGearFailure = std::make_unique<LowStatusFailure>(*mLandingGear, 0.05f);
    mLandingGear->add_failure(*mGearFailure);
    mGearWarningHorn->set_horn_gain(0.7f);
    mBrakingSystem->set_squeaks_gain(0.2f);
    mBrakingSystem->set_spinning_gain(5.0f);
    mBrakesDamage = std::make_unique<BrakingDamage>(*mBrakingSystem, sim, 6.0f, 1200.0f, 150.0f);
    mBrakingSystem->add_damage(*mBrakesDamage);
    mBrakesFailure = std::make_unique<LowStatusFailure>(*mBrakingSystem, 0.3f);
    mBrakingSystem->add_failure(*mBrakesFailure);
    // The V35B registers the pre-heater after the tie-downs, the other variants here, ahead of the
    // tyres. As with the brakes, just one of the two branches runs.
    if (!mVariant.v35b) {
        mGroundLocker->add_locking_request(*mPreheater);
    }
    // The nose tyre shows no chock, costs less than a main tyre and gets no damages or failure of
    // its own, which is why it does not go through tune_main_wheel.
    mNoseTire->set_chock_visible(false);
    mNoseTire->set_bumps_gain(1.5f);
    mNoseTire->set_touchdown_sound_coeffgain(1.0f);
    mNoseTire->set_price(189.0f);
    // Left before right, and the destructor relies on that order. Both calls need the tyres, the
    // braking system and the ground locker to exist.
    tune_main_wheel(mLeft);
    tune_main_wheel(mRight);
    mLeftTieDown = std::make_unique<TieDown>(sim, 0, 0.0f, 1.0f);
    mGroundLocker->add_locking_request(*mLeftTieDown);
    mRightTieDown = std::make_unique<TieDown>(sim, 1, 1.0f, 0.0f);
    mGroundLocker->add_locking_request(*mRightTieDown);
    mTailTieDown = std::make_unique<TieDown>(sim, 2, 1.0f, 1.0f);
    mGroundLocker->add_locking_request(*mTailTieDown);
    if (mVariant.v35b) {
        mGroundLocker->add_locking_request(*mPreheater);
    }

    mStallBuffeting = std::make_unique<StallBuffeting>(sim, mVariant.v35b ? 12.0f : 9.0f, 950.0f, 32.5f);
    if (mVariant.v35b) {
        // The comparison with the left pump tells which side the loop is on. The left pump moves
        // fuel from tank 2 to tank 0 at 0.0161, the right one from tank 3 to tank 1 at 0.0162. The
        // tank numbers are the same as those of the fuel stations in setup_weightandbalance.
        for (ElectricFuelFeed* pump : {mRightTipTankPump.get(), mLeftTipTankPump.get()}) {
            const bool left = pump == mLeftTipTankPump.get();
            pump->set_fuelflow_kgs(left ? 0.0161f : 0.0162f);
            pump->set_tank_from(left ? 2 : 3);
            pump->set_tank_to(left ? 0 : 1, 100.0f);
        }
    }
    mVacuumPump->set_maximum_tbo_h(2000.0);
    mVacuumPumpFailure = std::make_unique<RandomFailure>(*mVacuumPump, 3000, 60000);
    mVacuumPump->add_failure(*mVacuumPumpFailure);
    mPneumaticGyro = std::make_unique<Gyro>(sim, 5.0f, "system.vacuum.gyro", "Pneumatic Gyros");
    // Maps the pump's output to gyro power on a straight line: 0.1 or less of travel gives
    // nothing, 2.05 gives half power and 4.0 gives full power.
    mVacuumGyroPower = ValueToRatioProvider::from_linear_interpolation(*mVacuumPump, {{0.1f, 0.0f}, {4.0f, 1.0f}});
    mPneumaticGyro->add_power_source(*mVacuumGyroPower);
    // A gain of zero keeps this gyro silent, while the electric one is heard at 0.8.
    mPneumaticGyro->set_gyrosound_gain(0.0f);

    // Fills mDragCoefficient, which was already given to the drag system above. Only the object is
    // shared, so its curves may be added afterwards.
    create_drag_curves();
    create_forces();
    // The wind is silent at an airspeed of 40 and reaches full gain at 160.
    mWindSound->set_gain_vs_ias_function({{40.0f, 0.0f}, {160.0f, 1.0f}});
    mHypoxia = std::make_unique<HypoxiaEffect>(sim);
    // Comes after the tyres, tie-downs and pitot system because it is given references to each of
    // them. autostart later uses it to clear the static elements in one call.
    mStaticElements = std::make_unique<StaticElementsManager>(sim);
    mStaticElements->add_engine(*mEngine);
    for (Tire* tire : {mLeftTire, mRightTire, mNoseTire.get()}) {
        mStaticElements->add_tire(*tire);
    }
    for (TieDown* tie_down : {mLeftTieDown.get(), mRightTieDown.get(), mTailTieDown.get()}) {
        mStaticElements->add_tiedown(*tie_down);
    }
    mStaticElements->add_pitot(*mPitotSystem);
    // Runs last because the gauges refer to the engine, the battery and the pneumatic gyro.
    create_instruments();
}

// Makes the three tyres and the two chocks tips. Each tyre is bound to its own failure dataref and
// index: nose 0, right 1 and left 2. Damages and failures are left to tune_main_wheel, as the
// ground locker does not exist yet.
void Bonanza::create_wheels()
{
    ISimAdapter& sim = get_sim_adapter();
    mNoseTire = std::make_unique<Tire>(sim, TIRE_FRONT, DataId::operation_failures_rel_tire1, 0, false);
    mNoseTire->set_position(0.0f, -0.71f, -1.55f);
    mRight.tire = std::make_unique<Tire>(sim, TIRE_RIGHT, DataId::operation_failures_rel_tire2, 1, true);
    mRight.tire->set_position(-1.5f, -0.71f, 0.09f);
    mLeft.tire = std::make_unique<Tire>(sim, TIRE_LEFT, DataId::operation_failures_rel_tire3, 2, true);
    mLeft.tire->set_position(1.5f, -0.71f, 0.09f);
    // Shortcuts into the two MainWheel records, which remain the owners. The member lists and
    // setup methods use these names.
    mRightTire = mRight.tire.get();
    mLeftTire = mLeft.tire.get();
    const WalkAround& walkaround = get_walkaround();
    // The tips are given a question to ask, not an answer, so they can follow a walk-around that
    // starts or ends later. The lambda holds a reference, so the walk-around has to outlive both
    // tips.
    auto walkaround_running = [&walkaround] { return walkaround.is_doing_walkaround(); };
    mLeftChocksTip = std::make_unique<TiresChocksTip>(*mLeftTire, walkaround_running, sim);
    mRightChocksTip = std::make_unique<TiresChocksTip>(*mRightTire, walkaround_running, sim);
}

// Gives one main wheel its sounds, price, three damages, failure and tip, the same for either
// side. The tyre, mBrakingSystem and mGroundLocker are dereferenced without a check and must
// already exist.
void Bonanza::tune_main_wheel(MainWheel& wheel)
{
    ISimAdapter& sim = get_sim_adapter();
    Tire& tire = *wheel.tire;
    tire.set_bumps_gain(1.5f);
    tire.set_price(328.0f);
    tire.set_touchdown_sound_coeffgain(6.5f);
    // Each damage is owned by the wheel record and added to the tyre by reference. The record must
    // therefore keep it alive for as long as the tyre may use it.
    wheel.contact_damage = std::make_unique<LandingGearContactDamage>(sim, 3.0f, 11.0f);
    tire.add_damage(*wheel.contact_damage);
    wheel.braked_damage = std::make_unique<TiresBrakedContactDamage>(sim, tire, *mBrakingSystem, 0.2f);
    tire.add_damage(*wheel.braked_damage);
    wheel.braking_damage = std::make_unique<BrakingDamage>(*mBrakingSystem, sim, 10.0f, 60.0f, 150.0f);
    tire.add_damage(*wheel.braking_damage);
    wheel.failure = std::make_unique<LowStatusFailure>(tire, 0.0f);
    tire.add_failure(*wheel.failure);
    // Registers the tyre as a further reason to hold the aircraft on the ground. The nose tyre is
    // never registered.
    mGroundLocker->add_locking_request(tire);
    wheel.braked_tip = std::make_unique<TireBrakedContactTip>(sim, tire, *mBrakingSystem);
}

// Chooses one set of three curves, for 2000, 8000 and 14000, and adds it to the drag coefficient.
// The V4 packages have a set of their own whatever the simulator version, so their flag is tested
// first; the others are split by version.
void Bonanza::create_drag_curves()
{
    PolynomialDragCoefficient& drag = *mDragCoefficient;
    if (mVariant.v4) {
        // Each pair is an airspeed and the drag coefficient at that speed. The speeds reach less
        // far with height, from 160.96 at 2000 down to 131.39 at 14000.
        drag.add_linear_interpolation(2000.0f,
                                      {{127.0f, 0.1704f}, {141.0f, 0.1664f}, {151.6f, 0.1665f}, {160.96f, 0.1602f}});
        drag.add_linear_interpolation(8000.0f,
                                      {{121.0f, 0.172f}, {133.0f, 0.17455f}, {145.0f, 0.186f}, {154.0f, 0.172f}});
        drag.add_linear_interpolation(14000.0f, {{112.0f, 0.188f}, {123.69f, 0.1655f}, {131.39f, 0.16075f}});
    } else if (get_sim_adapter().get_sim_version() >= 11000) {
        drag.add_linear_interpolation(2000.0f,
                                      {{127.0f, 0.1478f}, {141.84f, 0.1405f}, {152.36f, 0.1365f}, {161.4f, 0.1252f}});
        drag.add_linear_interpolation(8000.0f,
                                      {{121.0f, 0.138f}, {133.0f, 0.151f}, {145.0f, 0.135f}, {151.58f, 0.1245f}});
        drag.add_linear_interpolation(14000.0f, {{110.0f, 0.1505f}, {123.69f, 0.119f}, {131.39f, 0.1008f}});
    } else {
        // Older simulators get polynomials with the constant term first, followed by rising powers
        // of airspeed. The two speeds bound the range of each curve. Worked at 140, the first row
        // gives about 0.127, close to the values in the tables above. The large terms nearly
        // cancel, so rounding the coefficients would spoil the result. The last row has three
        // terms and is a parabola.
        drag.add_polynomial_coefficients(2000.0f, 125.7f, 161.6f, {-14.6919, 0.303851, -0.00206354, 4.63733e-06});
        drag.add_polynomial_coefficients(8000.0f, 119.6f, 151.0f, {-7.29107, 0.157211, -0.00110595, 2.57678e-06});
        drag.add_polynomial_coefficients(14000.0f, 112.6f, 130.8f, {-1.93619, 0.0337324, -0.000136218});
    }
}

// Adds forces and the electric stall warning for the V4 packages. On the other variants it returns
// at once, the members stay null and the lists skip them.
void Bonanza::create_forces()
{
    if (!mVariant.v4) {
        return;
    }
    ISimAdapter& sim = get_sim_adapter();
    mFlapLiftValue = std::make_unique<CompositeValueProvider>();
    // The airspeed part is a peak: nothing at 40, full at 54 and nothing again at 70. Extra lift
    // from the flaps is therefore limited to speeds around the approach.
    mFlapLiftValue->add_valueprovider(*mIasValue, {{40.0f, 0.0f}, {54.0f, 1.0f}, {70.0f, 0.0f}});
    mFlapLiftValue->add_valueprovider(*mFlapHandleValue, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    // Reads the composite, so that has to be complete and must outlive the parameter. The
    // destructor releases the parameter first.
    mFlapLiftParameter = std::make_unique<AirfoilParameter>(
        sim, *mFlapLiftValue, DataId::flightmodel_forces_fnrml_plug_acf, Points{{0.0f, 0.0f}, {1.0f, 1000.0f}});
    mPitchMomentValue = std::make_unique<CompositeValueProvider>();
    // The yoke ratio keeps its sign, so pushing and pulling give opposite moments through the
    // symmetric table from -1500 to 1500 below.
    mPitchMomentValue->add_valueprovider(*mYokePitchValue, {{-1.0f, -1.0f}, {1.0f, 1.0f}});
    // The speed part is 0.8 at 40, full from 50 to 60 and gone at 80.
    mPitchMomentValue->add_valueprovider(*mIasValue, {{40.0f, 0.8f}, {50.0f, 1.0f}, {60.0f, 1.0f}, {80.0f, 0.0f}});
    mPitchMomentParameter =
        std::make_unique<AirfoilParameter>(sim, *mPitchMomentValue, DataId::flightmodel_forces_m_plug_acf,
                                           Points{{-1.0f, -1500.0f}, {0.0f, 0.0f}, {1.0f, 1500.0f}});
    mStallWarning = std::make_unique<ElectricStallWarning>(sim, 9.0f, 5.0f);
}

// Builds the gauges, which only refer to the systems that feed, power or shake them. The order
// here is the reverse of the gauge block in the destructor.
void Bonanza::create_instruments()
{
    ISimAdapter& sim = get_sim_adapter();
    // Only the older packages shake these two with the engine.
    const bool shaken = !mVariant.v4 && !mVariant.v35b;
    mAirspeedIndicator = std::make_unique<AirspeedIndicator>(sim);
    // Applies to the airspeed indicator and the copilot's altimeter. The pilot's altimeter gets no
    // vibration source on any variant.
    if (shaken) {
        mAirspeedIndicator->add_vibration_source(*mEngine);
    }
    mAltimeter = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::PILOT);
    // The V35B leaves mCopilotAltimeter null, so it drops out of the update, visiting and state
    // lists.
    if (!mVariant.v35b) {
        mCopilotAltimeter = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::COPILOT);
        if (shaken) {
            mCopilotAltimeter->add_vibration_source(*mEngine);
        }
    }
    mVsi = std::make_unique<VerticalSpeedIndicator>(sim);
    mAttitudeDataSource = std::make_unique<VacuumPilotAttitudeDataSource>(sim);
    // Combines the vacuum gyro, which decides whether the indicator has power, with the data
    // source for the attitude. Both must exist before it.
    mAttitudeIndicator = std::make_unique<AttitudeIndicator>(sim, 0, *mPneumaticGyro, *mAttitudeDataSource);
    mAttitudeIndicator->set_roll_tumble_data(0.09f, 40.0f);
    mAttitudeIndicator->set_pitch_tumble_data(0.1f, 40.0f);
    mAttitudeIndicator->set_max_spooldown_pitch(20);
    mAttitudeIndicator->set_max_spooldown_roll(60);
    mRpmIndicator = std::make_unique<RPMIndicator>(sim, 0);
    mRpmIndicator->add_vibration_source(*mEngine);
    mEgtIndicator = std::make_unique<EGTIndicator>(sim, 0);
    mEgtIndicator->add_vibration_source(*mEngine);
    // Makes one fuel gauge that shakes with the engine and depends on the battery. The tank number
    // is passed twice to the constructor, so gauge and tank share one index. The lambda is used
    // only inside this method, so its captured references stay valid.
    auto gauge = [this, &sim](unsigned tank, float full_kg) {
        auto indicator = std::make_unique<FuelQuantityIndicator>(sim, tank, tank, full_kg);
        indicator->add_vibration_source(*mEngine);
        indicator->set_powersource(*mBattery);
        return indicator;
    };
    mLeftFuelQuantityIndicator = gauge(0, 108.72f);
    mRightFuelQuantityIndicator = gauge(1, 108.72f);
    // Tanks 2 and 3 are the tip tanks. On the other variants these two gauges stay null.
    if (mVariant.v35b) {
        mLeftTipFuelQuantityIndicator = gauge(2, 155.0f);
        mRightTipFuelQuantityIndicator = gauge(3, 155.0f);
    }
    mFuelFlowIndicator = std::make_unique<FuelFlowIndicator>(sim, 0);
    mFuelFlowIndicator->add_vibration_source(*mEngine);
}

// ---- loading, walk-around, towing, kneeboard

CGEnvelope* Bonanza::envelope(std::initializer_list<std::pair<float, float>> points, float empty_kg) const
{
    // The new envelope is returned as a raw pointer. The caller may still attach an activation
    // controller and then passes it to the loading; this class keeps no pointer to it.
    auto* envelope = new CGEnvelope();
    // Points are written in inches and pounds and stored in metres and kilograms: {82.1, 3400}
    // becomes about 2.085 m and 1542 kg. The order of the points is the outline of the envelope
    // and has to be kept.
    for (const auto& [arm_in, weight_lbs] : points) {
        // A weight of 0 stands for the host's empty mass.
        envelope->add_cg_ref(Helpers::inches_to_m(arm_in),
                             weight_lbs > 0.0f ? Helpers::lbs_to_kg(weight_lbs) : empty_kg);
    }
    return envelope;
}

// Sets up seats, baggage, tanks and centre of gravity limits. It needs the engine from
// create_systems and, on the V35B, the tip tank activations from the constructor. It must run
// before setup_walkaround, which dereferences the fuel stations stored here.
void Bonanza::setup_weightandbalance(WeightAndBalance& loading)
{
    using Helpers::inches_to_m;
    ISimAdapter& sim = get_sim_adapter();
    const bool v35b = mVariant.v35b;
    loading.add_limiting_runnable(*mEngine);
    loading.set_empty_weight_cg(inches_to_m(v35b ? 78.5f : 81.91f));
    loading.set_default_fuel_burn(15.0f, FuelUnit::USG);
    loading.set_fuel_unit(FuelUnit::USG);

    // Both front seats start with 75 kg, so 150 kg in total. The rear seats and the baggage get no
    // starting weight here.
    auto* front = new LoadStation("Front Seats", inches_to_m(v35b ? 85.0f : 86.0f), 0.0f, 2, LoadStationType::People);
    front->set_stowage_weight_kg(0, 75.0f);
    front->set_stowage_weight_kg(1, 75.0f);
    loading.add_load_station(*front);
    loading.add_load_station(
        *new LoadStation("Rear Seats", inches_to_m(v35b ? 121.0f : 124.0f), 0.0f, 2, LoadStationType::People));
    loading.add_load_station(
        *new LoadStation("Baggage", inches_to_m(v35b ? 150.0f : 140.0f), 0.0f, 1, LoadStationType::Baggage));

    const float main_kg = v35b ? 100.69f : 108.862f;
    // The pointer is kept because the fuel check station in the walk-around needs the same tank
    // object. The station itself is handed to the loading.
    mLeftFuelStation = new FuelStation(sim, v35b ? "Left Main" : "Left", inches_to_m(75.0f), main_kg, 0);
    loading.add_fuel_station(*mLeftFuelStation);
    mRightFuelStation = new FuelStation(sim, v35b ? "Right Main" : "Right", inches_to_m(75.0f), main_kg, 1);
    loading.add_fuel_station(*mRightFuelStation);
    if (v35b) {
        // Adds one tip tank as two things, the tank's own weight and its fuel station, both tied
        // to mTipTanksFitted so that they come and go together. Called for tanks 2 and 3, it adds
        // an empty weight of 10.42 for each side.
        auto tip = [&](const char* name, std::uint32_t tank) {
            auto* weight = new ExtraWeight(10.42f, inches_to_m(89.5f));
            weight->add_activation_controller(*mTipTanksFitted);
            loading.add_extra_empty_weight(*weight);
            auto* station = new FuelStation(sim, name, inches_to_m(89.5f), 54.432f, tank);
            station->add_activation_controller(*mTipTanksFitted);
            loading.add_fuel_station(*station);
            return station;
        };
        mLeftTipFuelStation = tip("Left Tip", 2);
        mRightTipFuelStation = tip("Right Tip", 3);
    }

    // Read from the simulator at this moment and used as the lower edge of the envelopes, so the
    // outline starts at the real empty mass of the loaded model.
    const float empty_kg = sim.get_float(DataId::aircraft_weight_acf_m_empty);
    if (!v35b) {
        // One envelope without an activation controller is enough where there are no tip tanks,
        // and the rest of the method concerns the V35B alone.
        loading.add_cg_envelope(
            *envelope({{77.0f, 0.0f}, {77.0f, 2800.0f}, {82.1f, 3400.0f}, {86.7f, 3400.0f}, {86.7f, 0.0f}}, empty_kg));
        return;
    }
    // The limits without tip tanks. The two envelopes have the same lower part and differ at the
    // top: 3400 lb up to 84.4 in here, against 3600 lb up to 83.8 in with the tanks fitted.
    CGEnvelope* without_tips =
        envelope({{77.0f, 0.0f}, {77.0f, 2900.0f}, {82.1f, 3400.0f}, {84.4f, 3400.0f}, {85.7f, 3000.0f}, {85.7f, 0.0f}},
                 empty_kg);
    without_tips->add_activation_controller(*mTipTanksNotFitted);
    loading.add_cg_envelope(*without_tips);
    CGEnvelope* with_tips =
        envelope({{77.0f, 0.0f}, {77.0f, 2900.0f}, {82.1f, 3600.0f}, {83.8f, 3600.0f}, {85.7f, 3000.0f}, {85.7f, 0.0f}},
                 empty_kg);
    // Tied to the opposite slider value from the envelope above, so the slider decides which of
    // the two outlines applies.
    with_tips->add_activation_controller(*mTipTanksFitted);
    loading.add_cg_envelope(*with_tips);
}

// Turns a picture number into a path, so 3 becomes walkaround/3.png below the package's image
// folder. Without a files adapter, or when the adapter gives back an empty path, the short
// relative name is returned instead.
std::string Bonanza::image_path(unsigned picture) const
{
    const std::string name = Helpers::format("walkaround/%u.png", picture);
    const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter();
    if (files == nullptr) {
        return name;
    }
    // Filled with zeros, so a call that writes nothing leaves an empty string and not random
    // bytes.
    std::vector<char> path(ISimFilesAdapter::PATH_SIZE, '\0');
    files->get_image_path(path.data(), path.size(), name.c_str());
    // Forces an end to the string even if the adapter has filled the whole buffer, because the
    // next line reads up to the first zero.
    path.back() = '\0';
    // An unknown path still draws the picture's frame.
    return path[0] != '\0' ? std::string(path.data()) : name;
}

// Applies a layout to a station, registers it and takes over its ownership. The order of the calls
// is the order in which the stations reach the walk-around.
void Bonanza::add_station(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station,
                          const StationLayout& layout)
{
    station->set_image(image_path(layout.picture).c_str(), PICTURE_SIZE, PICTURE_SIZE);
    station->set_checklist_height(layout.checklist_height);
    station->set_has_hotspot(layout.hotspot);
    station->set_station_modes(layout.modes);
    if (layout.first_in_postflight) {
        station->set_priority_for_mode(WALKAROUND_POSTFLIGHT);
    }
    KneeboardPage& page = station->get_kneeboard_page();
    // Zero means no change to the numbering. The second cabin page passes 7 because the first one
    // ends after six items.
    if (layout.start_counter > 0) {
        page.set_todo_start_counter(layout.start_counter);
    }
    for (const Page& entry : layout.entries) {
        switch (entry.kind) {
            case Page::TITLE:
                page.add_title(entry.text, Color::black, false);
                break;
            case Page::TODO:
                page.add_todo(entry.text, entry.action, Color::black, true, 0);
                break;
            case Page::NOTE:
                page.add_lable(entry.text, Color::black, entry.lines);
                break;
        }
    }
    // Registration comes before the move, since the local pointer is null afterwards. Moving it
    // changes the owner but not the address, so the reference given to the walk-around stays good.
    walkaround.add_station(*station);
    mStations.push_back(std::move(station));
}

// Creates the stations for the preflight, postflight and lights check tours. The braces after each
// station fill the layout by position: picture, checklist height, hotspot, modes, first in
// postflight, start counter and entries. It relies on create_systems and setup_weightandbalance
// having run.
void Bonanza::setup_walkaround(WalkAround& walkaround)
{
    static constexpr unsigned W = 400;
    static constexpr unsigned SQUARE = 400;
    static constexpr unsigned TALL = 650;
    const bool v35b = mVariant.v35b;
    // Named lists, so their contents live until the end of the method and can be shared by the
    // stations below.
    const std::initializer_list<WalkAroundMode> pre = {WALKAROUND_PREFLIGHT};
    const std::initializer_list<WalkAroundMode> pre_post = {WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT};
    const std::initializer_list<WalkAroundMode> lights = {WALKAROUND_LIGHTS_CHECK};
    // These three helpers fill the fields an entry does not use with null or 0, so the tables
    // below show only what matters.
    auto title = [](const char* text) { return Page{Page::TITLE, text, nullptr, 0}; };
    auto todo = [](const char* label, const char* action) { return Page{Page::TODO, label, action, 0}; };
    auto note = [](const char* text, unsigned lines) { return Page{Page::NOTE, text, nullptr, lines}; };
    // For stations that only show a view and a checklist and have no system to operate. The width
    // is fixed and just the height varies.
    auto plain = [](float x, float y, float z, float heading, float pitch, float roll, unsigned height) {
        return std::make_unique<WalkAroundStation>(x, y, z, heading, pitch, roll, W, height);
    };
    // Called twice, for the first and the last stop of the lights check, because each station has
    // a single owner and cannot be registered twice through one object.
    auto lights_station = [this]() {
        auto station =
            std::make_unique<LightsStation>(-0.36f, -0.006f, -0.0768f, 0.846f, 11.47f, 0.0f, W, TALL, *mBattery);
        // The casts give the list a single element type, as the strobe is a StrobeLight and the
        // others are plain Light pointers.
        for (Light* light : {static_cast<Light*>(mNavigationLight.get()), static_cast<Light*>(mStrobeLight.get()),
                             mBeaconLight.get(), mTaxiLight.get(), mLandingLight.get()}) {
            station->add_light(*light);
        }
        return station;
    };
    const WeightAndBalance& loading = get_weight_and_balance();
    // The additional argument ties the station to the fitted tip tanks. mTipTanksFitted is null on
    // the other variants, so this helper may be called only under the V35B flag.
    auto tip_check = [&](float x, float y, float z, float heading, float pitch, float roll, const FuelStation& tank) {
        auto station = std::make_unique<CheckFuelStation>(x, y, z, heading, pitch, roll, W, SQUARE, loading, tank,
                                                          *mTipTanksFitted);
        station->set_fuel_type(CheckFuelStation::AVGAS);
        return station;
    };
    const char* const cabin = v35b ? "CABIN" : "COCKPIT";

    add_station(walkaround, plain(0.275561f, 0.567f, 0.2184f, -32.24f, -16.94f, 0.0f, TALL),
                {1,
                 250,
                 false,
                 pre,
                 false,
                 0,
                 {title("CABIN"), todo("Pilot's Operating Handbook", "AVAILABLE IN THE AIRPLANE"),
                  todo("Parking Brake", "SET"), todo("Avionics Power Switch", "OFF"), todo("Ignition Switch", "OFF"),
                  todo("Landing Gear Lever", "DOWN"), todo("Master Switch", "ON")}});
    // Continues the previous cabin page from the same viewpoint. The checklist is split in two
    // because the second half needs the master switch that the first half turned on.
    add_station(walkaround, plain(0.275561f, 0.567f, 0.2184f, -32.24f, -16.94f, 0.0f, TALL),
                {1,
                 250,
                 false,
                 pre,
                 false,
                 7,
                 {title("CABIN"), todo("Low Voltage and Alternator Out Warning Lights", "ON"),
                  todo("Landing Gear Lights", "GREEN"), todo("Fuel Quantity Indicators", "CHECK QUANTITY"),
                  todo("Flaps", "FULL DOWN"), todo("Master Switch", "OFF"), todo("Trim Controls", "NEUTRAL")}});
    // Opens the lights check by switching on the lights that the following stops look at. The last
    // station of this method switches them off again.
    add_station(
        walkaround, lights_station(),
        {1, 100, false, lights, false, 0, {title(cabin), todo("Master Switch", "ON"), todo("Lights Switches", "ON")}});
    add_station(walkaround, plain(2.148f, 0.405f, 2.875f, -50.0f, -3.54f, 0.0f, SQUARE),
                {2,
                 250,
                 true,
                 pre,
                 false,
                 0,
                 {title("RIGHT FUSELAGE"), todo("Baggage Compartment Door", "SECURED"), title("NOTE"),
                  note(NOTE_BAGGAGE_DOOR, 1), todo("Static Pressure Button", "UNOBSTRUCTED"), title("NOTE"),
                  note(NOTE_STATIC_RIGHT, 4)}});
    // Stands at the same spot as the preflight station before it, turned ten degrees further, and
    // has a separate short page because it belongs to the lights check.
    add_station(walkaround, plain(2.148f, 0.405f, 2.875f, -60.0f, -3.54f, 0.0f, SQUARE),
                {2, 100, true, lights, false, 0, {title("RIGHT FUSELAGE"), todo("Beacon", "CHECK")}});
    add_station(
        walkaround,
        std::make_unique<ElevatorStation>(2.1533f, 0.303f, 6.311f, -45.0f, 0.0f, 0.0f, W, SQUARE, *mElevator),
        {3,
         200,
         true,
         pre,
         false,
         0,
         {title("EMPENNAGE"), todo("Elevator Surfaces", "CHECK"), todo("Emergency Locator Transmitter", "CHECKED"),
          title("NOTE"), note(NOTE_ELT, 3), todo("Position Light", "CHECK")}});
    add_station(walkaround, plain(-0.167f, 0.065f, 6.238f, 6.049f, -0.321f, 0.0f, SQUARE),
                {3, 100, true, lights, false, 0, {title("EMPENNAGE"), todo("Lights", "CHECK")}});
    // The V-tail has no rudder of its own to check.
    if (!v35b) {
        add_station(walkaround,
                    std::make_unique<RudderStation>(-0.98f, 0.269f, 6.553f, 34.72f, 21.66f, 0.0f, W, SQUARE, *mRudder),
                    {3, 100, true, pre, false, 0, {title("EMPENNAGE"), todo("Rudder Surfaces", "CHECK")}});
    }
    add_station(
        walkaround,
        std::make_unique<TieDownStation>(-0.763f, 0.122f, 5.696f, 38.35f, -12.89f, 0.0f, W, SQUARE, *mTailTieDown),
        {3, 100, true, pre_post, false, 0, {title("EMPENNAGE"), todo("Rear Tie-Down", "Remove")}});
    // Picture 4 is used for this one stop on the left side of the fuselage.
    add_station(
        walkaround, plain(-1.826f, 0.387f, 2.492f, 102.32f, 5.54f, 0.0f, SQUARE),
        {4,
         250,
         true,
         pre,
         false,
         0,
         {title("LEFT FUSELAGE"), todo("Cabin Air Intake", "CHECK"), todo("Static Pressure Button", "UNOBSTRUCTED"),
          title("NOTE"), note(NOTE_STATIC_LEFT, 5), todo("All Antennas", "CHECK")}});
    // The left and right flap stations operate the same mFlaps object, and the aileron stations
    // share mAileron in the same way.
    add_station(walkaround,
                std::make_unique<FlapsStation>(-1.829f, 0.2411f, 2.504f, 10.4f, -10.75f, 0.0f, W, SQUARE, *mFlaps),
                {5, 100, true, pre, false, 0, {title("LEFT FLAP"), todo("Flap", "CHECK")}});
    add_station(walkaround,
                std::make_unique<AileronStation>(-5.109f, 0.319f, 1.3f, 65.34f, 1.99f, 0.0f, W, SQUARE, *mAileron),
                {5, 100, true, pre, false, 0, {title("LEFT AILERON"), todo("Aileron", "CHECK")}});
    add_station(walkaround, plain(-6.23f, 0.417f, -0.51f, -252.0f, -0.136f, 0.0f, SQUARE),
                {5, 100, true, lights, false, 0, {title("LEFT WING TIP"), todo("Lights", "CHECK")}});
    if (v35b) {
        add_station(
            walkaround, tip_check(-5.28f, 0.56f, 0.047f, 83.2f, -28.5f, 5.06f, *mLeftTipFuelStation),
            {5, 80, true, pre, false, 0, {title("LEFT FUEL TIP TANK"), todo("Fuel quantity and color", "CHECK")}});
    }
    add_station(
        walkaround,
        std::make_unique<TieDownStation>(-4.444f, 0.153f, -1.032f, 137.87f, -15.0f, 0.0f, W, SQUARE, *mLeftTieDown),
        {6, 100, true, pre_post, false, 0, {title("LEFT TIEDOWN"), todo("Tiedown", "REMOVE")}});
    // The one station with the postflight priority flag set, so it is given precedence there for
    // putting the cover back on. The note takes one line on the V35B and two elsewhere, which is
    // set by hand.
    add_station(
        walkaround,
        std::make_unique<PitotStation>(-1.911f, -0.089f, -1.2496f, -138.5f, -3.071f, 0.0f, W, SQUARE, *mPitotSystem),
        {6,
         150,
         true,
         pre_post,
         true,
         0,
         {title("LEFT WING LEADING EDGE"), todo("Pitot Tube", "CHECK, REMOVE Cover"), title("NOTE"),
          note(NOTE_PITOT, v35b ? 1 : 2)}});
    // The V35B has another viewpoint for the left main tank. Both branches give the same pointer
    // type, as the conditional operator requires; on the right side one viewpoint serves all
    // variants.
    add_station(walkaround,
                v35b ? std::make_unique<CheckFuelStation>(-2.15f, 0.28f, -0.99f, -171.0f, -15.0f, -0.8f, W, SQUARE,
                                                          loading, *mLeftFuelStation)
                     : std::make_unique<CheckFuelStation>(-2.367f, 0.471f, -1.04f, -169.0f, -34.7f, -0.8f, W, SQUARE,
                                                          loading, *mLeftFuelStation),
                {7, 80, true, pre, false, 0, {title("LEFT FUEL TANK"), todo("Fuel quantity and color", "CHECK")}});
    add_station(
        walkaround,
        std::make_unique<TireStation>(-0.907f, -0.321f, -1.08f, -145.0f, -12.5f, 0.0f, W, SQUARE, *mLeftTire),
        {7,
         100,
         true,
         pre_post,
         false,
         0,
         {title("LEFT LANDING GEAR"), todo("Wheel Well Door, Tire and Strut", "CHECK"), todo("Chocks", "REMOVED")}});
    add_station(
        walkaround,
        std::make_unique<TireStation>(-1.462f, -0.402f, -2.514f, 131.0f, -1.27f, 0.0f, W, SQUARE, *mNoseTire),
        {8, 100, true, pre, false, 0, {title("NOSE LANDING GEAR"), todo("Wheel Well Door, Tire and Strut", "CHECK")}});
    // No station stands in for an engine part the model does not have.
    if (OilSystem* oil = SystemExtractor<OilSystem>(engine_parts()).extract()) {
        add_station(walkaround,
                    std::make_unique<OilStation>(-1.1528f, 0.34423f, -2.42384f, -220.35f, 1.8f, 3.0f, W, 500, *oil),
                    {8, 80, true, pre, false, 0, {title("ENGINE OIL"), todo("Quantity and Color", "CHECK")}});
    }
    if (NacellesCover* cover = SystemExtractor<NacellesCover>(engine_parts()).extract()) {
        // Present only when the extractor has found a cover inside the engine. Otherwise the
        // engine compartment page, with its propeller and air intake items, is left out as well.
        add_station(walkaround,
                    std::make_unique<NacellesCoverStation>(-0.1355f, 0.314f, -3.748f, -180.0f, -0.612f, 0.0f, W, SQUARE,
                                                           *cover),
                    {8,
                     150,
                     true,
                     pre_post,
                     false,
                     0,
                     {title("ENGINE COMPARTMENT"), todo("Engine Cover", "REMOVE"), todo("Propeller", "CHECK"),
                      todo("Landing and Taxi Lights", "CHECK"), todo("Induction Air Intake", "CHECK")}});
    }
    add_station(walkaround, plain(0.0f, -0.13f, -3.936f, 180.0f, -1.309f, 0.0f, SQUARE),
                {8, 100, true, lights, false, 0, {title("NOSE LIGHTS"), todo("Lights", "CHECK")}});
    add_station(
        walkaround,
        std::make_unique<TireStation>(0.765f, -0.409f, -1.378f, -195.0f, -2.89f, 0.0f, W, SQUARE, *mRightTire),
        {9,
         100,
         true,
         pre_post,
         false,
         0,
         {title("RIGHT LANDING GEAR"), todo("Wheel Well Door, Tire and Strut", "CHECK"), todo("Chocks", "REMOVED")}});
    add_station(walkaround,
                std::make_unique<CheckFuelStation>(2.135f, 0.471f, -1.095f, -180.0f, -28.29f, 0.17f, W, SQUARE, loading,
                                                   *mRightFuelStation),
                {9, 80, true, pre, false, 0, {title("RIGHT FUEL TANK"), todo("Fuel quantity and color", "CHECK")}});
    add_station(
        walkaround,
        std::make_unique<TieDownStation>(3.858f, 0.065f, -1.5f, -146.41f, -4.84f, 0.0f, W, SQUARE, *mRightTieDown),
        {10, 100, true, pre_post, false, 0, {title("RIGHT TIEDOWN"), todo("Tiedown", "REMOVE")}});
    // The suffix keeps the picture number unsigned. A value chosen at run time is not a constant,
    // so a plain int would be a narrowing conversion, which braces do not allow.
    add_station(walkaround, plain(6.23f, 0.417f, -0.51f, 252.0f, -0.136f, 0.0f, SQUARE),
                {v35b ? 10u : 11u, 100, true, lights, false, 0, {title("RIGHT WING TIP"), todo("Lights", "CHECK")}});
    if (v35b) {
        add_station(
            walkaround, tip_check(5.35f, 0.5f, 0.111f, -68.1f, -15.1f, -4.57f, *mRightTipFuelStation),
            {10, 80, true, pre, false, 0, {title("RIGHT FUEL TIP TANK"), todo("Fuel quantity and color", "CHECK")}});
    }
    add_station(walkaround,
                std::make_unique<AileronStation>(5.533f, 0.546f, 1.536f, -62.72f, 0.659f, 0.0f, W, SQUARE, *mAileron),
                {11, 100, true, pre, false, 0, {title("RIGHT AILERON"), todo("Aileron", "CHECK")}});
    add_station(walkaround,
                std::make_unique<FlapsStation>(2.457f, 0.262f, 2.406f, -24.05f, -4.55f, 0.0f, W, SQUARE, *mFlaps),
                {11, 100, true, pre, false, 0, {title("RIGHT FLAP"), todo("Flap", "CHECK")}});
    // Registered last, so that the lights check ends in the cabin where it began, now with the
    // switches turned off.
    add_station(walkaround, lights_station(),
                {1,
                 100,
                 false,
                 lights,
                 false,
                 0,
                 {title(cabin), todo("Master Switch", "OFF"), todo("Lights Switches", "OFF")}});
}

// Gives the towing the parts that matter while the aircraft is pulled. They are passed as
// references to members, so create_systems must have run.
void Bonanza::setup_towing(Towing& towing)
{
    towing.set_towing_camera_position(0.0f, 0.31f, -3.98f, -180.0f, -3.29f, 0.0f);
    towing.set_max_pull_force(2500.0f);
    towing.set_steering(*mSteering);
    // Five degrees more than the 30 that create_systems sets on the steering itself.
    towing.set_max_steer_deg(35.0f);
    towing.add_brakingsystem_reference(*mBrakingSystem);
    towing.add_tiedown_reference(*mLeftTieDown);
    towing.add_tiedown_reference(*mRightTieDown);
    // The main tyres and wing tie-downs are registered; the nose tyre and the tail tie-down are
    // not.
    towing.add_tire_reference(*mLeftTire);
    towing.add_tire_reference(*mRightTire);
    towing.add_preheater_reference(*mPreheater);
}

// Without a files adapter the builders have no source for their pages, so the method logs this and
// leaves the kneeboard untouched.
void Bonanza::setup_kneeboard(Kneeboard& kneeboard)
{
    const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter();
    if (files == nullptr) {
        Log::log() << name() << ": no package files, the kneeboard stays empty\n";
        return;
    }
    // The builders are temporary objects that live only during the call. Every variant other than
    // the V35B uses the F33A one.
    if (mVariant.v35b) {
        BonanzaV35BKneeboardBuilder(*files).BuildKneeboard(kneeboard);
    } else {
        BonanzaF33ABKneeboardBuilder(*files).BuildKneeboard(kneeboard);
    }
}

// Registers the systems that may have something to tell the pilot. The queue is given references
// to members, so a system has to exist when this runs; the ones a variant lacks are filtered out.
void Bonanza::register_messengers(MessageQueue& queue)
{
    for (const IMessenger* messenger : present<const IMessenger>({mBattery.get(),
                                                                  mElectricGyro.get(),
                                                                  mAvionics.get(),
                                                                  mOvervoltageTip.get(),
                                                                  mGps.get(),
                                                                  mComRadio.get(),
                                                                  mNavRadio.get(),
                                                                  mAdf1.get(),
                                                                  mAdf2.get(),
                                                                  mTransponder.get(),
                                                                  mAutopilot.get(),
                                                                  mMarker.get(),
                                                                  mFlaps.get(),
                                                                  mPitchTrim.get(),
                                                                  mRudderTrim.get(),
                                                                  mLandingGear.get(),
                                                                  mGearOverspeedTip.get(),
                                                                  mLeftTire,
                                                                  mRightTire,
                                                                  mNoseTire.get(),
                                                                  mGearWarningHorn.get(),
                                                                  mBrakingSystem.get(),
                                                                  mWindSound.get(),
                                                                  mLeftChocksTip.get(),
                                                                  mRightChocksTip.get(),
                                                                  mPitotCoverTip.get(),
                                                                  mRight.braked_tip.get(),
                                                                  mLeft.braked_tip.get(),
                                                                  mHypoxia.get(),
                                                                  mLeftTipTankPump.get(),
                                                                  mRightTipTankPump.get(),
                                                                  mVacuumPump.get(),
                                                                  mWinterizationKit.get(),
                                                                  mPreheater.get(),
                                                                  mLeftTurbulentWindSound.get(),
                                                                  mRightTurbulentWindSound.get()})) {
        queue.add_messenger(*messenger);
    }
    // The engine is missing from the list above because it registers through a method of its own.
    mEngine->register_messenger(queue);
}

// ---- the fixed orders

template <typename Member>
std::vector<Member*> Bonanza::present(std::initializer_list<Member*> members)
{
    // Starts from an empty list, so the result holds the non-null members in the order given.
    std::vector<Member*> list;
    add(list, members);
    return list;
}

// The element type is named at each call because a braced list of different pointer types cannot
// be deduced. Each pointer is converted to the wanted interface while the list is formed.
template <typename Member>
void Bonanza::add(std::vector<Member*>& list, std::initializer_list<Member*> members)
{
    // Members a variant or a missing engine part leaves out are null.
    for (Member* member : members) {
        if (member != nullptr) {
            list.push_back(member);
        }
    }
}

// The second form takes one of the shared runs. System pointers are converted to the wanted
// interface here, so System has to derive from each interface the runs are used with. The runs may
// contain null entries, and this check is what removes them.
template <typename Member>
void Bonanza::add(std::vector<Member*>& list, const std::vector<System*>& run)
{
    for (System* member : run) {
        if (member != nullptr) {
            list.push_back(member);
        }
    }
}

// Shared by the update, visiting, activation and state lists. Inserting a member here puts it at
// the same place in all four.
std::vector<System*> Bonanza::controls_run() const
{
    return {mPitotSystem.get(), mBattery.get(), mAlternator.get(), mElectricGyro.get(), mAvionics.get(),  mFlaps.get(),
            mElevator.get(),    mRudder.get(),  mAileron.get(),    mPitchTrim.get(),    mRudderTrim.get()};
}

// Also part of all four lists. It uses the tyre aliases, so create_wheels must have set them.
std::vector<System*> Bonanza::wheels_run() const
{
    return {mLeftTire, mRightTire, mNoseTire.get(), mGearWarningHorn.get()};
}

// Used by the visiting, activation and state lists but not by the update, which lists the same
// members itself in another order. A member added here must therefore be added to updated_members
// separately. The pumps are null on variants without tip tanks.
std::vector<System*> Bonanza::brakes_run() const
{
    return {mGroundWindFix.get(), mStallBuffeting.get(), mBrakingSystem.get(), mLeftTipTankPump.get(),
            mRightTipTankPump.get()};
}

// Used by all four lists. Besides the lights it holds the drag system, the pneumatic gyro and the
// tie-downs, which share this place in the orders.
std::vector<System*> Bonanza::lights_run() const
{
    return {mDragSystem.get(),    mPneumaticGyro.get(), mBeaconLight.get(),  mNavigationLight.get(),
            mStrobeLight.get(),   mLandingLight.get(),  mTaxiLight.get(),    mCockpitLight1.get(),
            mCockpitLight2.get(), mLeftTieDown.get(),   mRightTieDown.get(), mTailTieDown.get()};
}

// The order matters where one member uses what another worked out. The drag coefficient stands
// before the drag system, the pre-heater before the engine, and the ground locker after the
// brakes, tyres, pre-heater and tie-downs that may ask it to hold the aircraft. The gauges stand
// first and so ahead of the systems they show.
std::vector<IUpdate*> Bonanza::updated_members() const
{
    std::vector<IUpdate*> list;
    add<IUpdate>(list,
                 {mAttitudeIndicator.get(), mLeftFuelQuantityIndicator.get(), mRightFuelQuantityIndicator.get(),
                  mLeftTipFuelQuantityIndicator.get(), mRightTipFuelQuantityIndicator.get(), mGyroWander.get(),
                  mFuelFlowIndicator.get(), mEgtIndicator.get(), mAirspeedIndicator.get(), mVsi.get(), mAltimeter.get(),
                  mCopilotAltimeter.get(), mRpmIndicator.get()});
    add<IUpdate>(list, controls_run());
    add<IUpdate>(list, {mLandingGear.get(), mSteering.get()});
    add<IUpdate>(list, wheels_run());
    // Written out instead of using brakes_run: here the brakes follow the pumps, and the right
    // pump precedes the left.
    add<IUpdate>(list,
                 {mDragCoefficient.get(), mWindSound.get(), mGroundWindFix.get(), mStallBuffeting.get(),
                  mRightTipTankPump.get(), mLeftTipTankPump.get(), mBrakingSystem.get()});
    add<IUpdate>(list, lights_run());
    add<IUpdate>(list,
                 {mVacuumPump.get(), mPreheater.get(), mEngine.get(), mWinterizationKit.get(),
                  mLeftTurbulentWindSound.get(), mRightTurbulentWindSound.get(), mResonanceSound.get(),
                  mStaticElements.get(), mFuelSelector.get(), mLowSpeedThrustParameter.get(), mFlapLiftParameter.get(),
                  mPitchMomentParameter.get(), mStallWarning.get(), mGroundLocker.get()});
    // Failures with a state of their own.
    add<IUpdate>(list,
                 {mGpsOvervoltage.get(), mComNavOvervoltage.get(), mAdf1Overvoltage.get(), mAdf2Overvoltage.get(),
                  mMarkerOvervoltage.get(), mAutopilotOvervoltage.get(), mTransponderOvervoltage.get()});
    return list;
}

// Runs one frame: the base class, the listed members, the damages, the tips and the hypoxia effect
// at the end. It dereferences the damages directly and so needs create_systems to have finished.
void Bonanza::update(float dt)
{
    AircraftConfiguration::update(dt);
    mFrameParts.update(dt, [this] { return updated_members(); });
    // The damages follow the systems, so they judge the state that the brakes, gear and tyres have
    // reached in this same frame. They exist on each variant, which is why there is no null check.
    mBrakesDamage->update(dt);
    mGearContactDamage->update(dt);
    mLeft.contact_damage->update(dt);
    mRight.contact_damage->update(dt);
    mLeft.braking_damage->update(dt);
    mRight.braking_damage->update(dt);
    mLeft.braked_damage->update(dt);
    mRight.braked_damage->update(dt);
    // The list is passed as a function that builds it, as with mFrameParts above, not as a
    // finished list.
    mFrameTips.update(dt, [this] {
        return present<IUpdate>({mOvervoltageTip.get(), mGearOverspeedTip.get(), mLeftChocksTip.get(),
                                 mRightChocksTip.get(), mPitotCoverTip.get(), mRight.braked_tip.get(),
                                 mLeft.braked_tip.get()});
    });
    mHypoxia->update(dt);
}

// The order in which a visitor meets the systems. The fuel selector, which is in the other three
// lists, is not visited, and the radios are not listed because they belong to the avionics.
std::vector<ISystemVisitable*> Bonanza::visited_members() const
{
    std::vector<ISystemVisitable*> list;
    add<ISystemVisitable>(
        list,
        {mAirspeedIndicator.get(), mAltimeter.get(), mCopilotAltimeter.get(), mVsi.get(), mAttitudeIndicator.get(),
         mRpmIndicator.get(), mEgtIndicator.get(), mLeftFuelQuantityIndicator.get(), mRightFuelQuantityIndicator.get(),
         mLeftTipFuelQuantityIndicator.get(), mRightTipFuelQuantityIndicator.get(), mFuelFlowIndicator.get()});
    add<ISystemVisitable>(list, controls_run());
    add<ISystemVisitable>(list, {mLandingGear.get(), mSteering.get()});
    add<ISystemVisitable>(list, wheels_run());
    add<ISystemVisitable>(list, {mWindSound.get()});
    add<ISystemVisitable>(list, brakes_run());
    add<ISystemVisitable>(list, lights_run());
    add<ISystemVisitable>(list,
                          {mHypoxia.get(), mStaticElements.get(), mPreheater.get(), mEngine.get(),
                           mWinterizationKit.get(), mVacuumPump.get(), mLeftTurbulentWindSound.get(),
                           mRightTurbulentWindSound.get(), mGyroWander.get(), mStallWarning.get()});
    return list;
}

// The base class is visited first. The list contains no null pointers, so members are called
// without a check.
void Bonanza::accept(ISystemVisitor& visitor)
{
    AircraftConfiguration::accept(visitor);
    for (ISystemVisitable* member : visited_members()) {
        member->accept(visitor);
    }
}

// Builds the order for enabling or for disabling. Apart from the pre-heater and the kit, both
// orders are the same, so disabling is not the reverse of enabling. The gauges take no part in it.
std::vector<IActivated*> Bonanza::activated_members(bool enabling) const
{
    // The pre-heater and the winterization kit sit at a place of their own in each of the four orders.
    const bool v35b = mVariant.v35b;
    System* heater = mPreheater.get();
    System* kit = mWinterizationKit.get();
    // Returns the pair when this is its place and an empty run otherwise. The return type is
    // spelled out because the two return statements could not be deduced to one type.
    auto heater_and_kit = [&](bool here, bool kit_first) -> std::vector<System*> {
        if (!here) {
            return {};
        }
        return kit_first ? std::vector<System*>{kit, heater} : std::vector<System*>{heater, kit};
    };
    std::vector<IActivated*> list;
    add<IActivated>(list, controls_run());
    // Of the four calls with these conditions exactly one applies, so the pair is added once.
    // Disabling puts it after the controls on the V35B and after the gear elsewhere. Enabling puts
    // it after the wind sound on the V35B and after the steering elsewhere, where the kit comes
    // before the heater.
    add<IActivated>(list, heater_and_kit(v35b && !enabling, false));
    add<IActivated>(list, {mLandingGear.get()});
    add<IActivated>(list, heater_and_kit(!v35b && !enabling, false));
    add<IActivated>(list, {mSteering.get()});
    add<IActivated>(list, heater_and_kit(!v35b && enabling, true));
    add<IActivated>(list, wheels_run());
    add<IActivated>(list, {mWindSound.get()});
    add<IActivated>(list, heater_and_kit(v35b && enabling, false));
    add<IActivated>(list, brakes_run());
    add<IActivated>(list, lights_run());
    add<IActivated>(list,
                    {mHypoxia.get(), mVacuumPump.get(), mEngine.get(), mLeftTurbulentWindSound.get(),
                     mRightTurbulentWindSound.get(), mGyroWander.get(), mStallWarning.get(), mFuelSelector.get()});
    return list;
}

// The base class comes first, then the members in the enabling order.
void Bonanza::on_enable()
{
    AircraftConfiguration::on_enable();
    for (IActivated* member : activated_members(true)) {
        member->on_enable();
    }
}

// Here too the base class goes first, followed by the members in the disabling order.
void Bonanza::on_disable()
{
    AircraftConfiguration::on_disable();
    for (IActivated* member : activated_members(false)) {
        member->on_disable();
    }
}

// Lists what is saved and restored. Saving and loading must cover the same members, or a value
// would be written and never read back, or the reverse.
std::vector<IStateful*> Bonanza::stateful_members(bool loading) const
{
    std::vector<IStateful*> list;
    add<IStateful>(list,
                   {mAttitudeIndicator.get(), mLeftFuelQuantityIndicator.get(), mRightFuelQuantityIndicator.get(),
                    mLeftTipFuelQuantityIndicator.get(), mRightTipFuelQuantityIndicator.get(), mFuelFlowIndicator.get(),
                    mEgtIndicator.get(), mAirspeedIndicator.get(), mVsi.get(), mAltimeter.get(),
                    mCopilotAltimeter.get(), mRpmIndicator.get()});
    add<IStateful>(list, controls_run());
    add<IStateful>(list, {mLandingGear.get(), mSteering.get()});
    add<IStateful>(list, wheels_run());
    add<IStateful>(list, {mWindSound.get()});
    add<IStateful>(list, brakes_run());
    add<IStateful>(list, lights_run());
    // The vacuum pump's random failure is the one failure whose state is kept; the others are left
    // out.
    add<IStateful>(list, {mHypoxia.get(), mVacuumPump.get(), mVacuumPumpFailure.get()});
    // The engine is loaded after its pre-heater and kit, so that it starts from their state.
    if (loading) {
        // Both branches hold the same three members and differ in order only, so a member added to
        // one has to be added to the other.
        add<IStateful>(list, {mWinterizationKit.get(), mPreheater.get(), mEngine.get()});
    } else {
        add<IStateful>(list, {mEngine.get(), mPreheater.get(), mWinterizationKit.get()});
    }
    add<IStateful>(list,
                   {mLeftTurbulentWindSound.get(), mRightTurbulentWindSound.get(), mGyroWander.get(),
                    mFuelSelector.get(), mStallWarning.get()});
    return list;
}

// Saves the base class, then the members in the order for saving, with the engine ahead of its
// pre-heater and kit.
void Bonanza::save_state(IDataReceiver& receiver) const
{
    AircraftConfiguration::save_state(receiver);
    for (const IStateful* member : stateful_members(false)) {
        member->save_state(receiver);
    }
}

// Needs the systems to exist, as it restores state into members that are already built and creates
// none.
void Bonanza::load_state(const IDataProvider& provider)
{
    AircraftConfiguration::load_state(provider);
    for (IStateful* member : stateful_members(true)) {
        member->load_state(provider);
    }
}

void Bonanza::refresh_serial_number()
{
    // The remainder lies between 0 and 99 for a non-negative draw, so the number is one of a
    // hundred starting at serial_first. With a first number of 500 and a draw of 1234 it would be
    // 534.
    const int number = static_cast<int>(Random::draw() % 100) + mVariant.serial_first;
    // The variant's format string receives exactly one int, so a new variant needs a format with
    // one matching placeholder.
    set_serial_number(Helpers::format(mVariant.serial_format, number).c_str());
}

// Clears the static elements and puts the pre-heater away before the engine is started, so that
// neither is still in place with the engine running.
void Bonanza::autostart()
{
    mStaticElements->set_all_statics(false);
    mPreheater->disable_and_hide();
    mEngine->autostart();
}

} // namespace ZYR::XPlane::Carenado
