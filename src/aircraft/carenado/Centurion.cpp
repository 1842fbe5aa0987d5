/*
 * Builds the Centurion's systems, wires them to one another and feeds them into the host's frame,
 * visitor, enable and state cycles, with differences between two simulator editions chosen by
 * mVariant. create_systems runs first and calls the other create functions in an order that
 * matters, since later ones dereference members made by earlier ones. The setup functions then use
 * those members for loading, kneeboard, walk-around and towing, and the walk-around also needs the
 * fuel stations made during the loading setup. From there on update, accept, on_enable,
 * on_disable, save_state and load_state walk flat lists of interface pointers drawn from the same
 * members. Parts that an edition or host lacks stay null, so these lists may hold null entries.
 */
#include "aircraft/carenado/Centurion.h"

#include <cstdio>

#include "airframe/Aileron.h"
#include "airframe/AirfoilParameter.h"
#include "airframe/BrakingDamage.h"
#include "airframe/BrakingSystem.h"
#include "airframe/ElectricStallWarning.h"
#include "airframe/Elevator.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/EngineSound.h"
#include "airframe/FallbackAileronTrim.h"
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
#include "airframe/LandingGearRotationTip.h"
#include "airframe/LandingGearSafeOverspeedTip.h"
#include "airframe/LandingGearSideWindDamage.h"
#include "airframe/LandingGearSideWindTip.h"
#include "airframe/OxygenSystem.h"
#include "airframe/PitchTrim.h"
#include "airframe/PitotCoverTip.h"
#include "airframe/PitotSystem.h"
#include "airframe/PolynomialDragCoefficient.h"
#include "airframe/ReplacementDragSystem.h"
#include "airframe/RetractableLandingGear.h"
#include "airframe/Rudder.h"
#include "airframe/RudderTrim.h"
#include "airframe/SlavedGyroWander.h"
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
#include "avionics/Amperometer.h"
#include "avionics/AttitudeDataSource.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/Autopilot.h"
#include "avionics/Avionics.h"
#include "avionics/AvionicsOvervoltageFailure.h"
#include "avionics/AvionicsOvervoltageTip.h"
#include "avionics/Battery.h"
#include "avionics/CHTIndicator.h"
#include "avionics/EGTIndicator.h"
#include "avionics/FuelFlowIndicator.h"
#include "avionics/FuelQuantityIndicator.h"
#include "avionics/Gps.h"
#include "avionics/Light.h"
#include "avionics/Marker.h"
#include "avionics/MaxValueIndicator.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "avionics/PulseLights.h"
#include "avionics/RPMIndicator.h"
#include "avionics/StrobeLight.h"
#include "avionics/Transponder.h"
#include "avionics/UnusedBatteryDischarger.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/CompositeValueProvider.h"
#include "core/CustomSlider.h"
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
#include "core/system/SimCameraHeadingProvider.h"
#include "core/system/SimvarArrayMaxRatioProvider.h"
#include "core/SystemExtractor.h"
#include "core/ValueToRatioProvider.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Cylinders.h"
#include "engine/EngineTorqueRollFix.h"
#include "engine/WinterizationKit.h"
#include "engine_models/TSIO520R.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PropRollFix.h"
#include "helpers/Helpers.h"
#include "helpers/Strings.h"
#include "helpers/Units.h"
#include "host/Color.h"
#include "host/IEqualizer.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "host/ISoundAdapter.h"
#include "kneeboard/CessnaC210KneeboardBuilder.h"
#include "ui/Kneeboard.h"
#include "ui/MessageQueue.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/FuelStation.h"
#include "walkaround/LoadStation.h"
#include "walkaround/StaticElementsManager.h"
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

// Shared by the engine model and the engine sounds placed in create_sound_set, so a move here
// shifts both together.
constexpr float ENGINE_X = 0.0f;
constexpr float ENGINE_Y = 0.175f;
constexpr float ENGINE_Z = -1.86f;
// Mass in one full tank, about 270 lb. The fuel gauges and the fuel stations of the loading both
// take it, so left and right, gauge and station, agree on what full means.
constexpr float TANK_CAPACITY_KG = 122.46f;
// Size given to the picture of each walk-around station in add_station. Pictures drawn to other
// proportions would be stretched to this frame.
constexpr int PICTURE_WIDTH = 300;
constexpr int PICTURE_HEIGHT = 239;
// Serves two purposes in create_sound_set: its presence on disk stands for the whole sound set,
// and it is also the low-rpm sound heard inside the cabin.
constexpr const char* PROBE_SOUND = "engine/T2101.wav";

// Runs f on every member of the list that exists.
template <typename Member, typename F>
void each(const std::vector<Member*>& members, F f)
{
    // Skipping null here is what lets callers list optional members without testing them, such as
    // the gauges built in one edition only.
    for (Member* member : members) {
        if (member != nullptr) {
            f(*member);
        }
    }
}

// Appends the runs one after another and keeps their order. Null pointers are copied through as
// well, so whoever walks the result has to test for them. Member is named by the caller because
// the braced runs mix pointers to different classes.
template <typename Member>
std::vector<Member*> joined(std::initializer_list<std::vector<Member*>> runs)
{
    std::vector<Member*> list;
    for (const std::vector<Member*>& run : runs) {
        list.insert(list.end(), run.begin(), run.end());
    }
    return list;
}

} // namespace

// The base takes its id from the parameter and not from mVariant, because a base class is
// initialized before the members. No aircraft system is built here, so mEngine and the others are
// still empty when this returns.
Centurion::Centurion(ISimAdapter& adapter, const Variant& variant)
    : AircraftConfiguration(adapter, "Cessna TC210M Centurion II", variant.friendly_id)
    , mVariant(variant)
{
    // These providers exist for the newer edition alone. create_sound_set dereferences the
    // throttle, running and composite providers without a test, which holds because create_systems
    // calls it under the same condition.
    if (mVariant.xp11) {
        // Without a camera the heading provider stays null, and create_sound_set then leaves out
        // the equalizer curves that follow the view.
        if (const ISimCamera* camera = adapter.get_sim_camera()) {
            mCameraHeading = std::make_unique<SimCameraHeadingProvider>(*camera);
        }
        mThrottleValue = std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_engine_engn_thro, true);
        mEngineRunningValue =
            std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_engine_engn_running, false);
        mRunningThrottle = std::make_unique<CompositeValueProvider>();
    }
    set_build_number(mVariant.build_number);
    set_flight_hour_max_reward(290.0f);
    set_landing_max_reward(100.0f);
    set_installation_hint_id(mVariant.installation_hint);
    GeneralSettings& settings = *GeneralSettings::get_instance();
    // Visibility and value are separate settings: this block decides what the user sees, the next
    // one gives the starting values. The roll correction starts on in both editions, while the two
    // extra switches of the newer one start off.
    settings.set_setting_visible(correct_roll, true);
    if (mVariant.xp11) {
        settings.set_setting_visible(disable_switch_sounds, true);
        settings.set_setting_visible(use_carenado_static_elements_panel, true);
    }
    settings.set_setting(correct_roll, true);
    if (mVariant.xp11) {
        settings.set_setting(disable_switch_sounds, false);
        settings.set_setting(use_carenado_static_elements_panel, false);
    }
}

// Defaulted here and not in the class definition, so that the included headers make the member
// types complete. A unique_ptr needs the complete type to delete what it holds.
Centurion::~Centurion() = default;

ISystemVisitable& Centurion::engine_parts()
{
    // Dereferences the engine, so this and find_engine_part may be called only after
    // create_systems has made it.
    return *mEngine;
}

template <typename Part>
Part* Centurion::find_engine_part()
{
    // Sends an extractor through the engine's parts and returns what it found. Callers test the
    // result for null, since an engine model need not have a given part. Being a template defined
    // in this source, it can be used with new part types only from here.
    return SystemExtractor<Part>(engine_parts()).extract();
}

std::vector<const EngineSound*> Centurion::get_engine_sounds() const
{
    // Six slots in a fixed order: start, low and high for the cabin, then the same three for
    // outside. Entries are null when create_sound_set did not run or found no sound set, so a
    // caller has to test them.
    return {mEngineStartSound.get(),         mEngineSoundLow.get(),         mEngineSoundHigh.get(),
            mExternalEngineStartSound.get(), mExternalEngineSoundLow.get(), mExternalEngineSoundHigh.get()};
}

// ---- build

void Centurion::create_systems()
{
    // The battery and the fuel selector come first because the engine is constructed with
    // references to both. The engine in turn has to exist before its cylinders can be looked up
    // and before the create functions below use it.
    ISimAdapter& sim = get_sim_adapter();

    mBattery = std::make_unique<Battery>(sim, 0, 408.0f);
    // Positions put x to the right and z toward the tail: the left main tire sits at x -1.28, the
    // right one at 1.28, the nose tire at z -1.45 and the elevator at z 4.78. The electric gyro,
    // avionics, gear and gear horn share this point with the battery.
    mBattery->set_position(-0.2204f, 0.2769f, -0.97f);
    mFuelSelector = std::make_unique<FuelSelector>(sim, 0);
    mEngine = std::make_unique<TCM::TSIO520R>(sim, *mFuelSelector, *mBattery, ENGINE_X, ENGINE_Y, ENGINE_Z);
    // The X-Plane 10 edition's roll correction changed sign with the newer flight model.
    const float roll_factor = mVariant.xp11 ? 0.4f : (sim.get_sim_version() >= 11000 ? -0.6f : 0.6f);
    // The factor is 0.4 for the newer edition on each host version. For the other one it is -0.6
    // on host version 11000 and up and 0.6 below. An engine without cylinders leaves the member
    // null and gets no torque fix.
    if (const Cylinders* cylinders = find_engine_part<Cylinders>()) {
        mEngineTorqueRollFix = std::make_unique<EngineTorqueRollFix>(sim, *cylinders, roll_factor);
    }
    // Decided by the running host and not by the edition, so the older package also gets this fix
    // when flown in a newer simulator.
    if (sim.get_sim_version() >= 11000) {
        mPropRollFix = std::make_unique<PropRollFix>(sim, 25.0f, 100.0f);
    }
    // Needs both the newer edition and a host of at least 11261. The value is written once into
    // the host's aircraft data and not repeated in update.
    if (mVariant.xp11 && sim.get_sim_version() >= 11261) {
        sim.set_float(DataId::aircraft_controls_acf_ailn_tab, 0.015f);
    }

    // Keep this order. The failures need the alternator and radios from create_avionics and the
    // gear, brakes and preheater from create_airframe. The gauges need the pneumatic gyro, which
    // is made in create_vacuum_and_oxygen. The sounds come last and need only the engine and the
    // providers from the constructor.
    create_avionics();
    create_airframe();
    create_forces_and_sounds();
    create_failures_and_lights();
    create_tires();
    create_vacuum_and_oxygen();
    create_drag_curves();
    create_gauges();
    if (mVariant.xp11) {
        create_sound_set();
    }
}

void Centurion::create_avionics()
{
    ISimAdapter& sim = get_sim_adapter();
    // The link runs both ways: the discharger is built on the battery, then handed to it. Building
    // it without add_discharger would leave the battery unaware of it.
    mBatteryDischarger = std::make_unique<UnusedBatteryDischarger>(*mBattery, sim, 31536000.0f);
    mBattery->add_discharger(*mBatteryDischarger);
    mAlternator = std::make_unique<Alternator>(sim, *mEngine, mEngine->get_engine_number());
    // Has no power source yet. The battery is attached in create_failures_and_lights, before
    // create_gauges builds the electric horizon on this gyro.
    mElectricGyro = std::make_unique<Gyro>(sim, 30.0f, "system.electrical.gyro", "Electric Gyros");
    mElectricGyro->set_position(-0.2204f, 0.2769f, -0.97f);
    mGyroWander = std::make_unique<SlavedGyroWander>(sim, *mElectricGyro, DataId::cockpit_gyros_dg_drift_ele_deg);
    mAvionics = std::make_unique<Avionics>(sim, *mBattery);
    mAvionics->set_position(-0.2204f, 0.2769f, -0.97f);
    // Needs the avionics and the alternator, so it follows both. The failures that go with this
    // tip are attached one per component in create_failures_and_lights.
    mOvervoltageTip = std::make_unique<AvionicsOvervoltageTip>(sim, *mAvionics, *mAlternator);
    mGps1 = std::make_unique<Gps>(sim, 1);
    mGps2 = std::make_unique<Gps>(sim, 2);
    mAdf = std::make_unique<AdfRadio>(sim, 1);
    mTransponder = std::make_unique<Transponder>(sim);
    mAutopilot = std::make_unique<Autopilot>(sim);
    mMarker = std::make_unique<Marker>(sim);
    // The lists for frames, visitors and saved state name mAvionics but none of these components,
    // so a radio left out here would be missing from them. A new one also needs an entry in
    // register_messengers and, if overvoltage can harm it, a failure in
    // create_failures_and_lights.
    mAvionics->add_component(*mGps1);
    mAvionics->add_component(*mGps2);
    mAvionics->add_component(*mAdf);
    mAvionics->add_component(*mTransponder);
    mAvionics->add_component(*mMarker);
    mAvionics->add_component(*mAutopilot);
}

void Centurion::create_airframe()
{
    ISimAdapter& sim = get_sim_adapter();
    mBrakes = std::make_unique<BrakingSystem>(sim, 1.0f);
    // The same point as the left main tire below, so a change to the wheel position concerns both
    // lines.
    mBrakes->set_position(-1.28f, -0.76f, 0.5f);
    mRudderTrim = std::make_unique<RudderTrim>(sim);
    mPitchTrim = std::make_unique<PitchTrim>(sim);
    // Stands where a plain aileron trim would, beside the rudder and pitch trims, and is treated
    // like them in the lists.
    mAileronTrim = std::make_unique<FallbackAileronTrim>(sim, 0.180556f, 5.0f);
    mElevator = std::make_unique<Elevator>(sim);
    mElevator->set_down_sound_trigger(-1.0f);
    mElevator->set_up_sound_trigger(0.75f);
    mElevator->set_sounds_gain(0.9f);
    mElevator->set_position(0.0f, 0.0f, 4.78f);
    mRudder = std::make_unique<Rudder>(sim);
    mRudder->set_maximum_check_excursion_ratio(0.4f);
    mRudder->set_sounds_gain(0.35f);
    mRudder->set_position(0.0f, 0.0f, 4.78f);
    mAileron = std::make_unique<Aileron>(sim);
    mAileron->set_position(-4.429f, 0.712f, 0.35f);
    mLandingGear = std::make_unique<RetractableLandingGear>(sim);
    mLandingGear->set_position(-0.2204f, 0.2769f, -0.97f);
    // Takes the brakes by reference, so they have to be made first. The same steering object is
    // later given to the towing.
    mSteering = std::make_unique<Steering>(sim, *mBrakes);
    // The host counts the nose wheel first, so the index is one less than the number in the
    // failure name: left is tire3 with index 2, right is tire2 with index 1, nose is tire1 with
    // index 0. Changing one without the other would pair a tire with another wheel's failure.
    mLeftTire = std::make_unique<Tire>(sim, TIRE_LEFT, DataId::operation_failures_rel_tire3, 2, true);
    mLeftTire->set_position(-1.28f, -0.76f, 0.5f);
    mRightTire = std::make_unique<Tire>(sim, TIRE_RIGHT, DataId::operation_failures_rel_tire2, 1, true);
    mRightTire->set_position(1.28f, -0.76f, 0.5f);
    mNoseTire = std::make_unique<Tire>(sim, TIRE_FRONT, DataId::operation_failures_rel_tire1, 0, false);
    mNoseTire->set_position(0.0f, -0.78f, -1.45f);
    const WalkAround& walkaround = get_walkaround();
    // Captures the walk-around object itself, because capturing a reference refers to what it is
    // bound to. The function therefore stays usable after this method returns, as long as the
    // walk-around lives. Both chocks tips get a copy and ask anew at each call whether a
    // walk-around is running.
    auto walkaround_running = [&walkaround] { return walkaround.is_doing_walkaround(); };
    mLeftChocksTip = std::make_unique<TiresChocksTip>(*mLeftTire, walkaround_running, sim);
    mRightChocksTip = std::make_unique<TiresChocksTip>(*mRightTire, walkaround_running, sim);
    // The rule joins the engine and the landing gear into one condition, and the horn is built on
    // that rule. The rule therefore has to be made first and must live as long as the horn.
    mGearIndicatorRule = std::make_unique<GearIndicatorMapRule>(*mEngine, *mLandingGear, 15.0f);
    mGearWarningHorn = std::make_unique<GearWarningHorn>(sim, *mBattery, *mGearIndicatorRule);
    mGearWarningHorn->set_position(-0.2204f, 0.2769f, -0.97f);
    // The curve and the system that uses it are made here but joined later:
    // create_forces_and_sounds registers the curve, and create_drag_curves fills it with points.
    mDragCoefficient = std::make_unique<PolynomialDragCoefficient>(sim);
    mDragSystem = std::make_unique<ReplacementDragSystem>(sim);
    mWindSound = std::make_unique<StreamedWindSound>(sim);
    mWindSound->set_position(-0.23f, 0.6f, -0.83f);
    // Left and right read the same host array of slider ratios. They differ only in the indices
    // that create_forces_and_sounds assigns, and each is built before the wind sound that takes it
    // by reference.
    mLeftOpeningRatio =
        std::make_unique<SimvarArrayMaxRatioProvider>(sim, DataId::flightmodel2_misc_custom_slider_ratio);
    mLeftTurbulentWindSound = std::make_unique<TurbulentWindSound>(sim, *mLeftOpeningRatio);
    mLeftTurbulentWindSound->set_position(-1.3f, 0.28f, -0.16f);
    mRightOpeningRatio =
        std::make_unique<SimvarArrayMaxRatioProvider>(sim, DataId::flightmodel2_misc_custom_slider_ratio);
    mRightTurbulentWindSound = std::make_unique<TurbulentWindSound>(sim, *mRightOpeningRatio);
    mRightTurbulentWindSound->set_position(1.3f, 0.28f, -0.16f);
    // Built on the battery but also told of the engine, so that the rpm limit and gain set below
    // have an engine speed to relate to.
    mFlaps = std::make_unique<Flaps>(sim, *mBattery);
    mFlaps->set_position(0.0f, 0.712f, 0.35f);
    mFlaps->add_engine(*mEngine);
    mFlaps->set_sound_max_rpm(1200.0f);
    mFlaps->set_sound_max_gain(0.6f);
    mGroundWindFix = std::make_unique<GroundWindEffectFix>(sim);
    // Pairs of angle in degrees and strength, listed in rising order. The value is 0 at 0 and at
    // 180 degrees and peaks at 53.4 for 90 degrees. It is not symmetric: 45 gives 52.0 but 137
    // gives 20.0.
    for (const auto& [angle, value] : std::initializer_list<std::pair<int, float>>{{0, 0.0f},
                                                                                   {22, 31.1f},
                                                                                   {45, 52.0f},
                                                                                   {67, 52.3f},
                                                                                   {90, 53.4f},
                                                                                   {113, 33.9f},
                                                                                   {137, 20.0f},
                                                                                   {159, 9.0f},
                                                                                   {180, 0.0f}}) {
        mGroundWindFix->add_pair(angle, value);
    }
    // Gathers whatever can hold the aircraft in place: the brakes and three tie-downs here, the
    // preheater in create_failures_and_lights and the two main tires in create_tires. The nose
    // tire is not among them. setup_towing lists the same seven objects, so a new one belongs in
    // both.
    mGroundLocker = std::make_unique<GroundLocker>(sim);
    mGroundLocker->add_locking_request(*mBrakes);
    // The 6 equals the number of durations filled in by create_vacuum_and_oxygen, one for each
    // count of people.
    mOxygen = std::make_unique<OxygenSystem>(sim, get_weight_and_balance(), 1700.0f, 6);
    mPitot = std::make_unique<PitotSystem>(sim, *mBattery);
    mPitotCoverTip = std::make_unique<PitotCoverTip>(*mPitot, sim);
    // The index tells the three apart: 0 for left, 1 for right and 2 for the tail. Each is
    // registered with the ground locker as soon as it is made.
    mLeftTieDown = std::make_unique<TieDown>(sim, 0, 0.0f, 1.0f);
    mGroundLocker->add_locking_request(*mLeftTieDown);
    mRightTieDown = std::make_unique<TieDown>(sim, 1, 1.0f, 0.0f);
    mGroundLocker->add_locking_request(*mRightTieDown);
    mTailTieDown = std::make_unique<TieDown>(sim, 2, 1.0f, 1.0f);
    mGroundLocker->add_locking_request(*mTailTieDown);
    // Made this early because the failure, the gyro power and the vacuum gauge in the later create
    // functions are all built on it.
    mVacuumPump = std::make_unique<VacuumPump>(sim, 0);
    mPreheater = std::make_unique<EnginePreHeater>(sim);
    mPreheater->set_position(1.22f, -0.79f, -2.59f);
    // The resonance is built on the view camera, so it is left out where the host offers none. The
    // message in the log then explains the missing sound.
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        mResonance = std::make_unique<FuselageResonanceSound>(0, sim, *camera);
        mResonance->set_resonance_min_rpm(150.0f);
        mResonance->set_resonance_max_rpm(500.0f);
        // Start and stop use full gain in the newer edition, but 0.2 and 0.6 in the other.
        mResonance->set_resonance_startup_gain(mVariant.xp11 ? 1.0f : 0.2f);
        mResonance->set_resonance_shutdown_gain(mVariant.xp11 ? 1.0f : 0.6f);
    } else {
        Log::log() << name() << ": no view camera, the fuselage resonance stays silent\n";
    }
    // These two calls belong together: the base class stops its own default update of the Hobbs
    // dataref and the engine starts doing it. With only one of them changed, the value would have
    // two writers or none.
    suppress_default_hobbs_dref_update();
    mEngine->enable_default_hobbs_dref_update();
    mSteering->set_steer_max_ratio_nobrakes(0.5f);
    mSteering->set_steer_opening_degsec(0.1f);
    mSteering->set_steer_closing_degsec(0.2f);
    mSteering->set_brake_steer_mult(3.0f);
    mSteering->set_diff_steer_mult(6.0f);
    // Engine and preheater are told of each other, each through its own call. Neither call implies
    // the other, so removing one leaves a link that works in one direction only.
    mEngine->set_preheater(*mPreheater);
    mPreheater->add_engine(*mEngine);
}

void Centurion::create_forces_and_sounds()
{
    ISimAdapter& sim = get_sim_adapter();
    using Helpers::rpm_to_rads;
    // A table from engine speed to axial force. The speed dataref is in radians per second, hence
    // the conversion: 1100 rpm becomes about 115.2 and gives the peak of 100. The force is 0 at
    // 100 rpm and again at 1500 rpm, so it touches only idling and low power.
    mLowSpeedThrust = std::make_unique<AirfoilParameter>(sim, DataId::flightmodel_engine_engn_tacrad,
                                                         DataId::flightmodel_forces_faxil_plug_acf,
                                                         Points{{rpm_to_rads(100.0f), 0.0f},
                                                                {rpm_to_rads(500.0f), 50.0f},
                                                                {rpm_to_rads(1100.0f), 100.0f},
                                                                {rpm_to_rads(1500.0f), 0.0f}});
    // The lower limit lies below zero so that a standing aircraft, at airspeed 0 or slightly
    // negative, is still inside the range. Above 30 the extra thrust no longer applies.
    mLowSpeedThrust->set_min_ias(-1.0f);
    mLowSpeedThrust->set_max_ias(30.0f);
    // Index 0 is the first engine in the host's arrays, the same one the throttle and running
    // providers read.
    mLowSpeedThrust->set_simvar_index(0);
    mDragSystem->add_drag_provider(*mDragCoefficient);
    // A polynomial of the gear ratio with the constant first. It is 0 at ratio 0 and, as the
    // coefficients cancel, also 0 at ratio 1. Halfway, at 0.5, it gives about 0.03, so the extra
    // drag appears while the gear is moving and not at its end positions. Rounding the
    // coefficients would leave a remainder with the gear down.
    mGearDrag = RatioToValueProvider::from_polynomial_coefficients(*mLandingGear,
                                                                   {0.0, 0.349167, -1.26583, 1.83333, -0.916667});
    mDragSystem->add_drag_provider(*mGearDrag);
    // Drag grows in a straight line with the cowl flap opening: half open gives 0.01, fully open
    // 0.02. Without cowl flaps in the engine there is no provider, and the drag system works with
    // the other two.
    if (const CowlFlapsSystem* cowl_flaps = find_engine_part<CowlFlapsSystem>()) {
        mCowlFlapsDrag = RatioToValueProvider::from_linear_interpolation(*cowl_flaps, {{0.0f, 0.0f}, {1.0f, 0.02f}});
        mDragSystem->add_drag_provider(*mCowlFlapsDrag);
    }
    mWinterizationKit = std::make_unique<WinterizationKit>(sim, 1.08f);
    // The kit is owned here and the engine only receives a reference, so the kit has to stay in
    // place for as long as the engine uses it.
    mEngine->set_winterization_kit(*mWinterizationKit);
    mLeftTurbulentWindSound->set_window_wind_max_ias(30.0f);
    // Even slider indices, 0 and 2, belong to the left side and odd ones, 1 and 3, to the right.
    // The order follows the custom sliders of the aircraft model, so a renumbered model needs new
    // indices here.
    mLeftOpeningRatio->set_slider_index(0);
    mLeftOpeningRatio->set_slider_index(2);
    mRightTurbulentWindSound->set_window_wind_max_ias(30.0f);
    mRightOpeningRatio->set_slider_index(1);
    mRightOpeningRatio->set_slider_index(3);
}

void Centurion::create_failures_and_lights()
{
    ISimAdapter& sim = get_sim_adapter();
    // Failures, damages and tips throughout this class follow one pattern: a unique_ptr member
    // owns the object, which is built on its system, and the system then receives a reference.
    // Replacing the member later without telling the system would leave it with a dangling
    // reference.
    mBatteryFailure = std::make_unique<LowStatusFailure>(*mBattery, 0.5f);
    mBattery->add_failure(*mBatteryFailure);
    // The battery powers the electric gyro directly. The pneumatic one cannot take the pump's
    // reading as it is and goes through a converter in create_vacuum_and_oxygen.
    mElectricGyro->add_power_source(*mBattery);
    mElectricGyro->set_gyrosound_gain(0.7f);
    // Builds the failure into the member passed by reference and attaches it to the component. The
    // alternator is the common source of overvoltage, which is why it is taken from the class and
    // not passed in.
    auto overvoltage = [this, &sim](std::unique_ptr<AvionicsOvervoltageFailure>& failure, System& component,
                                    float percent) {
        failure = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, percent);
        component.add_failure(*failure);
    };
    // The ADF and the autopilot get 2.0 percent, the other four components 0.5 percent.
    overvoltage(mGps1Overvoltage, *mGps1, 0.5f);
    overvoltage(mGps2Overvoltage, *mGps2, 0.5f);
    overvoltage(mAdfOvervoltage, *mAdf, 2.0f);
    overvoltage(mAutopilotOvervoltage, *mAutopilot, 2.0f);
    overvoltage(mMarkerOvervoltage, *mMarker, 0.5f);
    overvoltage(mTransponderOvervoltage, *mTransponder, 0.5f);

    mBeacon = std::make_unique<Light>(sim, "beacon", DataId::cockpit2_switches_beacon_on);
    mNavigation = std::make_unique<Light>(sim, "navigation", DataId::cockpit2_switches_navigation_lights_on);
    // Takes no switch dataref, unlike the plain lights around it, and has its own class. This
    // matters in setup_walkaround, where it has to be cast to share a list with them.
    mStrobe = std::make_unique<StrobeLight>(sim, "strobe");
    mStrobe->set_position(-5.51f, 0.75f, -0.278f);
    mLanding = std::make_unique<Light>(sim, "landing", DataId::cockpit2_switches_landing_lights_on);
    mTaxi = std::make_unique<Light>(sim, "taxi", DataId::cockpit2_switches_taxi_light_on);
    // Null in the older edition. The lists that name the pulse lights accept that, but code that
    // dereferences them must test first.
    if (mVariant.xp11) {
        mPulseLights = std::make_unique<PulseLights>(sim, *mBattery);
    }
    mLandingGear->set_windsound_gain(1.5f);
    mLandingGear->set_windsound_speeds(90.0f, 140.0f);
    mLandingGear->set_transitionsound_gain(0.3f);

    // The damage and the tip below carry their own speeds; neither reads them from the other. The
    // value 140 stands in both, so a new limit has to be entered twice or the advice would no
    // longer match the damage.
    mGearOverspeedDamage = std::make_unique<LandingGearOverspeedDamage>(sim, *mLandingGear, 120.0f, 140.0f, 40.0f);
    mLandingGear->add_damage(*mGearOverspeedDamage);
    mGearSafeOverspeedTip = std::make_unique<LandingGearSafeOverspeedTip>(*mLandingGear, sim, 140.0f, 110.0f);
    mGearContactDamage = std::make_unique<LandingGearContactDamage>(sim, 3.5f, 10.0f);
    mLandingGear->add_damage(*mGearContactDamage);
    mGearSideWindDamage = std::make_unique<LandingGearSideWindDamage>(sim, *mLandingGear, 15.0f, 60.0f);
    mLandingGear->add_damage(*mGearSideWindDamage);
    mGearSideWindTip = std::make_unique<LandingGearSideWindTip>(*mLandingGear, sim);
    mGearFailure = std::make_unique<LowStatusFailure>(*mLandingGear, 0.05f);
    mLandingGear->add_failure(*mGearFailure);
    // Watches the gear and the brakes together, so it can be made only after both exist.
    mGearRotationTip = std::make_unique<LandingGearRotationTip>(*mLandingGear, *mBrakes, sim);
    mGearWarningHorn->set_horn_gain(0.7f);
    mBrakes->set_squeaks_gain(0.2f);
    mBrakes->set_spinning_gain(5.0f);
    // The brakes' own wear. Each main tire gets a separate BrakingDamage with other figures in
    // create_tires, built on the same brakes, so one hard stop can count against brakes and tires
    // alike.
    mBrakesDamage = std::make_unique<BrakingDamage>(*mBrakes, sim, 6.0f, 1200.0f, 150.0f);
    mBrakes->add_damage(*mBrakesDamage);
    mBrakesFailure = std::make_unique<LowStatusFailure>(*mBrakes, 0.3f);
    mBrakes->add_failure(*mBrakesFailure);
    // Adds the preheater to the requests begun in create_airframe, so an aircraft with the heater
    // attached is kept from rolling.
    mGroundLocker->add_locking_request(*mPreheater);
}

void Centurion::create_tires()
{
    ISimAdapter& sim = get_sim_adapter();
    // The newer edition uses about half the gain of the other for rolling over bumps, equal for
    // all three wheels.
    const float bumps_gain = mVariant.xp11 ? 0.7f : 1.5f;
    // The nose wheel gets no chock and, unlike the mains below, none of the contact, braked and
    // braking damages, no failure and no place in the ground locker.
    mNoseTire->set_chock_visible(false);
    mNoseTire->set_bumps_gain(bumps_gain);
    mNoseTire->set_touchdown_sound_coeffgain(1.0f);
    mNoseTire->set_price(227.0f);
    // Bundles one side's tire with the five empty member slots that belong to it, so both wheels
    // go through the same code. The slots are references to the class's own unique_ptr members:
    // assigning through them fills the class, even though the loop sees the struct as const.
    struct Main {
        Tire& tire;
        std::unique_ptr<LandingGearContactDamage>& contact;
        std::unique_ptr<TiresBrakedContactDamage>& braked;
        std::unique_ptr<BrakingDamage>& braking;
        std::unique_ptr<LowStatusFailure>& failure;
        std::unique_ptr<TireBrakedContactTip>& tip;
    };
    for (const Main& main : {Main{*mLeftTire, mLeftTireContactDamage, mLeftTireBrakedDamage, mLeftTireBrakingDamage,
                                  mLeftTireFailure, mLeftTireBrakedTip},
                             Main{*mRightTire, mRightTireContactDamage, mRightTireBrakedDamage, mRightTireBrakingDamage,
                                  mRightTireFailure, mRightTireBrakedTip}}) {
        main.tire.set_bumps_gain(bumps_gain);
        main.tire.set_price(227.0f);
        main.tire.set_touchdown_sound_coeffgain(6.5f);
        // Each damage is stored in its slot before the tire receives a reference to it. update
        // later calls the three damages of both tires directly, without testing for null, so none
        // of these assignments may become conditional.
        main.contact = std::make_unique<LandingGearContactDamage>(sim, 3.0f, 11.0f);
        main.tire.add_damage(*main.contact);
        main.braked = std::make_unique<TiresBrakedContactDamage>(sim, main.tire, *mBrakes, 0.2f);
        main.tire.add_damage(*main.braked);
        main.braking = std::make_unique<BrakingDamage>(*mBrakes, sim, 10.0f, 60.0f, 150.0f);
        main.tire.add_damage(*main.braking);
        main.failure = std::make_unique<LowStatusFailure>(main.tire, 0.0f);
        main.tire.add_failure(*main.failure);
        // The two main tires complete the list of things that can hold the aircraft. As they take
        // chocks, this is how a chocked wheel keeps the aircraft where it is.
        mGroundLocker->add_locking_request(main.tire);
        main.tip = std::make_unique<TireBrakedContactTip>(sim, main.tire, *mBrakes);
    }
}

void Centurion::create_vacuum_and_oxygen()
{
    ISimAdapter& sim = get_sim_adapter();
    mVacuumPump->set_maximum_tbo_h(2000.0);
    // Tied to the pump's random failure, which is also the one failure object named in
    // stateful_members. Its own state therefore survives a reload.
    mVacuumPumpFailure = std::make_unique<RandomFailure>(*mVacuumPump, 3000, 60000);
    mVacuumPump->add_failure(*mVacuumPumpFailure);
    // Counts the people from one upward, as the increment takes effect after the value is passed.
    // One person gets 29700 s, or 8.25 hours, two get 5 hours and six get 2 hours. The list must
    // stay in this order, since the position alone says how many people a duration is for.
    unsigned people = 1;
    for (float seconds : {29700.0f, 18000.0f, 12600.0f, 9900.0f, 8100.0f, 7200.0f}) {
        mOxygen->set_duration(people++, seconds);
    }
    mPneumaticGyro = std::make_unique<Gyro>(sim, 5.0f, "system.vacuum.gyro", "Pneumatic Gyros");
    // Turns the pump's reading into a ratio the gyro can use as power. It rises in a straight line
    // from 0 at 0.1 to 1 at 4.5, so a reading of 2.3 gives 0.5. The member has to be kept, because
    // the gyro refers to it as its power source.
    mVacuumGyroPower = ValueToRatioProvider::from_linear_interpolation(*mVacuumPump, {{0.1f, 0.0f}, {4.5f, 1.0f}});
    mPneumaticGyro->add_power_source(*mVacuumGyroPower);
    // Silences this gyro, so that the electric one, with gain 0.7, is the one heard.
    mPneumaticGyro->set_gyrosound_gain(0.0f);
    if (mVariant.xp11) {
        // Written once into the host's aircraft data at build time, for the newer edition alone.
        sim.set_float(DataId::aircraft_controls_acf_flap_cm, -0.7f);
    }
}

void Centurion::create_drag_curves()
{
    // The flight model of the running host decides, not the edition: the older package flown on
    // version 11000 or later also takes the point tables. The first argument names the level a
    // curve belongs to, and its points follow in rising order.
    if (get_sim_adapter().get_sim_version() >= 11000) {
        // Between two points the value follows a straight line. At 131, midway between 125 and
        // 137, this curve gives 0.208, the mean of 0.225 and 0.191.
        mDragCoefficient->add_linear_interpolation(2000.0f, {{125.0f, 0.225f}, {137.0f, 0.191f}, {162.0f, 0.1825f}});
        mDragCoefficient->add_linear_interpolation(10000.0f, {{111.0f, 0.261f}, {122.0f, 0.2235f}, {144.0f, 0.223f}});
        mDragCoefficient->add_linear_interpolation(16000.0f, {{108.5f, 0.2225f}, {130.0f, 0.165f}, {150.0f, 0.15f}});
        mDragCoefficient->add_linear_interpolation(22000.0f, {{115.0f, 0.205f}, {135.0f, 0.1457f}, {153.0f, 0.142f}});
    } else {
        // Coefficients of single precision, as the curves were fitted.
        mDragCoefficient->add_polynomial_coefficients(2000.0f, 125.3f, 162.4f,
                                                      {75.6353f, -2.07685f, 0.0213923f, -9.77889e-05f, 1.67404e-07f});
        // Such coefficients cannot be shortened without harm. In the curve for 2000 the terms at
        // 125.3 reach about 336 and cancel down to roughly 0.16, so a small change in one factor
        // is large against the result.
        mDragCoefficient->add_polynomial_coefficients(22000.0f, 104.0f, 202.0f,
                                                      {2.12813f, -0.0472272f, 0.000363909f, -9.26807e-07f});
    }
    // Silent up to an airspeed of 10, which keeps the wind quiet on the ground, and at full gain
    // by 220.
    mWindSound->set_gain_vs_ias_function({{10.0f, 0.0f}, {220.0f, 1.0f}});
}

void Centurion::create_gauges()
{
    ISimAdapter& sim = get_sim_adapter();
    const bool xp11 = mVariant.xp11;
    mHypoxia = std::make_unique<HypoxiaEffect>(sim);
    // Links the effect to the bottle set up before, so the remaining oxygen decides whether the
    // crew is supplied.
    mHypoxia->add_oxygen_provider(*mOxygen);
    // The effect takes the host's oxygen system over, so the host shows this bottle.
    mOxygen->set_host_system_overridden(true);
    // Collects the items that can be set on a parked aircraft: engine, tires, tie-downs and pitot.
    // The preheater is not registered here, which is why autostart deals with it separately.
    mStaticElements = std::make_unique<StaticElementsManager>(sim);
    mStaticElements->add_engine(*mEngine);
    mStaticElements->add_tire(*mLeftTire);
    mStaticElements->add_tire(*mRightTire);
    mStaticElements->add_tire(*mNoseTire);
    mStaticElements->add_tiedown(*mLeftTieDown);
    mStaticElements->add_tiedown(*mRightTieDown);
    mStaticElements->add_tiedown(*mTailTieDown);
    mStaticElements->add_pitot(*mPitot);
    // Stays null in the older edition, as do the gauges after the early return below.
    if (xp11) {
        mStallWarning = std::make_unique<ElectricStallWarning>(sim, 9.0f, 5.0f);
    }

    mAirspeed = std::make_unique<AirspeedIndicator>(sim);
    // Which gauges shake with the engine depends on the edition. The airspeed and copilot
    // altimeter do so in the newer one only, the vertical speed, rpm, EGT and fuel flow in both,
    // and the pilot altimeter in neither.
    if (xp11) {
        mAirspeed->add_vibration_source(*mEngine);
    }
    mAltimeter = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::PILOT);
    mCopilotAltimeter = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::COPILOT);
    if (xp11) {
        mCopilotAltimeter->add_vibration_source(*mEngine);
    }
    mVsi = std::make_unique<VerticalSpeedIndicator>(sim);
    mVsi->add_vibration_source(*mEngine);
    mAttitudeSource = std::make_unique<AttitudeDataSource>(sim);
    // The X-Plane 10 edition's panel has the pneumatic horizon first.
    mElectricAttitude = std::make_unique<AttitudeIndicator>(sim, xp11 ? 0 : 1, *mElectricGyro, *mAttitudeSource);
    // The electric and pneumatic horizons have different tumble figures, 0.02 and 20 here against
    // 0.08 and 40 below, but share the same limits for spooling down. Both draw on one
    // AttitudeDataSource, so it has to outlive them.
    mElectricAttitude->set_roll_tumble_data(0.02f, 20.0f);
    mElectricAttitude->set_pitch_tumble_data(0.021f, 20.0f);
    mElectricAttitude->set_max_spooldown_pitch(20);
    mElectricAttitude->set_max_spooldown_roll(60);
    // The index is the opposite of the electric horizon's: 1 and 0 in the newer edition, 0 and 1
    // in the other. Changing one alone would make both drive the same instrument.
    mPneumaticAttitude = std::make_unique<AttitudeIndicator>(sim, xp11 ? 1 : 0, *mPneumaticGyro, *mAttitudeSource);
    mPneumaticAttitude->set_roll_tumble_data(0.08f, 40.0f);
    mPneumaticAttitude->set_pitch_tumble_data(0.05f, 40.0f);
    mPneumaticAttitude->set_max_spooldown_pitch(20);
    mPneumaticAttitude->set_max_spooldown_roll(60);
    mRpm = std::make_unique<RPMIndicator>(sim, 0);
    mRpm->add_vibration_source(*mEngine);
    mEgt = std::make_unique<EGTIndicator>(sim, 0);
    mEgt->add_vibration_source(*mEngine);
    // The power source ties the gauge to the battery. The older edition's gauge is left without
    // one.
    if (xp11) {
        mEgt->set_power_source(*mBattery);
    }
    mFuelFlow = std::make_unique<FuelFlowIndicator>(sim, 0);
    mFuelFlow->add_vibration_source(*mEngine);
    mFuelFlow->set_max_oscillation_amplitude(0.000262847f);
    // The gauges from here on belong to the newer edition. In the other their members stay null,
    // so panel_gauges and accept can list them in either case, but nothing may dereference them
    // untested.
    if (!xp11) {
        return;
    }
    mCht = std::make_unique<CHTIndicator>(sim, *mEngine);
    mOilPressure = std::make_unique<OilPressureIndicator>(sim, *mEngine);
    mOilTemperature = std::make_unique<OilTemperatureIndicator>(sim, *mEngine);
    mCht->add_vibration_source(*mEngine);
    mCht->set_power_source(*mBattery);
    mOilPressure->add_vibration_source(*mEngine);
    mOilPressure->set_power_source(*mBattery);
    mOilTemperature->add_vibration_source(*mEngine);
    mOilTemperature->set_power_source(*mBattery);
    // The vector type is spelled out because make_unique cannot deduce a type from a bare braced
    // list. The gauge shows the pump's value directly, without the converter that feeds the gyro.
    mVacuumIndicator =
        std::make_unique<MaxValueIndicator>(sim, "vacuum", std::vector<const IValueProvider*>{mVacuumPump.get()});
    mVacuumIndicator->add_vibration_source(*mEngine);
    // Index 0 is the left tank and 1 the right one, the same numbering the fuel stations use in
    // setup_weightandbalance.
    mLeftFuelQuantity = std::make_unique<FuelQuantityIndicator>(sim, 0, 0, TANK_CAPACITY_KG);
    mLeftFuelQuantity->add_vibration_source(*mEngine);
    mLeftFuelQuantity->set_powersource(*mBattery);
    mRightFuelQuantity = std::make_unique<FuelQuantityIndicator>(sim, 1, 1, TANK_CAPACITY_KG);
    mRightFuelQuantity->add_vibration_source(*mEngine);
    mRightFuelQuantity->set_powersource(*mBattery);
    mAmperometer = std::make_unique<Amperometer>(sim, 0);
    mAmperometer->set_type(Amperometer::BATTERY);
    mAmperometer->add_vibration_source(*mEngine);
}

void Centurion::create_sound_set()
{
    ISimAdapter& sim = get_sim_adapter();
    // Made before the check for the sound files, so it exists whether or not the set is found.
    // What differs is its value: it becomes 1 only after the check has passed.
    mFmodSoundsSlider = std::make_unique<CustomSlider>("tavermond/zyr/engine/disable_fmod_sounds");
    // Drops sounds from an earlier run before anything can return. If the set is not found, the
    // six members are then surely null and no old sound plays along with the host's.
    mExternalEngineStartSound.reset();
    mExternalEngineSoundLow.reset();
    mExternalEngineSoundHigh.reset();
    mEngineStartSound.reset();
    mEngineSoundLow.reset();
    mEngineSoundHigh.reset();

    const ISimFilesAdapter* files = sim.get_files_adapter();
    // The host fills a plain character buffer, so the string is made at full size with zeros and
    // then cut at the first zero. The path must leave room for that zero: without one, find gives
    // npos and resize throws. files must not be null, which the callers ensure.
    auto sound_path = [files](const char* name) {
        std::string path(ISimFilesAdapter::PATH_SIZE, '\0');
        files->get_sound_path(&path[0], path.size(), name);
        path.resize(path.find('\0'));
        return path;
    };
    // Empty if the host has no files adapter or returns an empty path. Anything past the check
    // below therefore knows that files is usable, and the loop can call sound_path without testing
    // again.
    const std::string probe = files != nullptr ? sound_path(PROBE_SOUND) : std::string();
    // Tests a single file for the whole set. The log shows the full path that was tried, or just
    // the relative name if no path could be had.
    if (probe.empty() || !Helpers::file_exists(probe.c_str())) {
        Log::log() << name() << ": no engine sound set (" << (probe.empty() ? PROBE_SOUND : probe.c_str())
                   << " is missing), the host's engine sounds play\n";
        // Leaves the slider without its value of 1, the six sounds null and the equalizer
        // untouched, so the host's own engine sound remains.
        return;
    }
    // Set only now that the replacement is known to be there. Raising it before the check could
    // silence the host's sounds with nothing to take their place.
    mFmodSoundsSlider->set_value(1.0f);
    mEngine->use_combustion_start_behavior();

    const ISimCamera* camera = sim.get_sim_camera();
    // Engine power ratio to gain, shared by all six sounds. It starts at 0.3 and not at zero, so
    // an engine turning without power can still be heard.
    const Points power = {{0.0f, 0.3f}, {0.01f, 0.7f}, {0.4f, 0.8f}, {0.8f, 0.85f}, {1.0f, 1.0f}};
    // One sound to build: the class member to fill, its file, whether it belongs to the cabin, and
    // its pitch and gain over rpm. The member is a reference to the unique_ptr, so the loop stores
    // straight into the class.
    struct SoundRow {
        std::unique_ptr<EngineSound>& member;
        const char* file;
        bool internal;
        Points pitch;
        Points gain;
    };
    // The low and high sounds overlap so that one hands over to the other. The low one peaks with
    // 0.56 at 1500 rpm, where the high one starts from 0. At 2200 rpm the low one has faded to 0
    // and the high one stands at 0.595. Moving one curve alone opens a gap or a bump in loudness.
    const Points low_pitch = {{0.0f, 0.4f}, {100.0f, 0.6f}, {1000.0f, 0.8f}, {2200.0f, 1.5f}};
    const Points low_gain = {{1000.0f, 0.0f}, {1500.0f, 0.56f}, {2200.0f, 0.0f}};
    const Points high_pitch = {{1500.0f, 0.9f}, {2700.0f, 1.25f}};
    const Points high_gain = {{1500.0f, 0.0f}, {2200.0f, 0.595f}, {2800.0f, 0.7f}};
    // Cabin and outside sounds share the low and high curves and differ there only in file and
    // flag. The two start sounds have tables of their own: the cabin one peaks at 0.455, the
    // outside one at 0.7.
    const SoundRow rows[] = {
        {mEngineStartSound,
         "engine/T210startb.wav",
         true,
         {{0.0f, 0.4f}, {100.0f, 0.5f}, {750.0f, 0.8f}, {1500.0f, 1.3f}},
         {{100.0f, 0.0f}, {200.0f, 0.28f}, {1000.0f, 0.455f}, {1500.0f, 0.0f}}},
        {mEngineSoundLow, PROBE_SOUND, true, low_pitch, low_gain},
        {mEngineSoundHigh, "engine/T2102.wav", true, high_pitch, high_gain},
        // Its gain falls slowly from 1000 rpm on.
        {mExternalEngineStartSound,
         "engine/xT210startb.wav",
         false,
         {{0.0f, 0.4f}, {100.0f, 0.6f}, {750.0f, 0.8f}, {1500.0f, 1.3f}},
         {{100.0f, 0.0f}, {200.0f, 0.7f}, {1000.0f, 0.7f}, {15200.0f, 0.0f}}},
        {mExternalEngineSoundLow, "engine/xT2101.wav", false, low_pitch, low_gain},
        {mExternalEngineSoundHigh, "engine/xT2103.wav", false, high_pitch, high_gain},
    };
    for (const SoundRow& row : rows) {
        // The path is a temporary string that ends with this statement, so its pointer is good
        // only during the constructor call.
        row.member = std::make_unique<EngineSound>(sim, *mEngine, sound_path(row.file).c_str());
        // Without a camera the sounds are still made and played, but have no place in the cabin or
        // around the aircraft.
        if (camera != nullptr) {
            row.member->set_position(*camera, ENGINE_X, ENGINE_Y, ENGINE_Z);
        }
        row.member->set_powerratio_to_gain_linear_interpolation(power);
        row.member->set_rpm_to_pitch_linear_interpolation(row.pitch);
        row.member->set_rpm_to_gain_linear_interpolation(row.gain);
        // Separates the two groups of three: true for sounds heard from inside, false for those
        // heard from outside.
        row.member->set_internal(row.internal);
    }

    ISoundAdapter* sounds = sim.get_sound_adapter();
    // Either the sound adapter or its equalizer may be absent. The sounds above work without them
    // and only the shaping by view and throttle is lost.
    IEqualizer* equalizer = sounds != nullptr ? sounds->get_equalizer(EQUALIZER_ENGINE) : nullptr;
    if (equalizer != nullptr && mCameraHeading) {
        // Gain over the camera heading, written for -360 to 360 so that a heading of either sign
        // falls inside. The values repeat each 360 degrees: -180 and 180 both give 0.8, and -360,
        // 0 and 360 give 1.5, so the sound does not jump as the view circles the aircraft. The
        // three tables below keep the same rule, and a changed point must be changed at its
        // counterparts too.
        const Points bright = {{-360.0f, 1.5f}, {-180.0f, 0.8f}, {0.0f, 1.5f}, {180.0f, 0.8f}, {360.0f, 1.5f}};
        equalizer->add_gain_provider(EQ_POSITION_EXTERNAL, *mCameraHeading, bright, bright,
                                     {{-360.0f, 1.2f}, {-180.0f, 2.0f}, {0.0f, 1.2f}, {180.0f, 2.0f}, {360.0f, 1.2f}},
                                     {{-360.0f, 1.5f}, {-180.0f, 4.0f}, {0.0f, 1.5f}, {180.0f, 4.0f}, {360.0f, 1.5f}},
                                     {{-360.0f, 1.5f}, {-180.0f, 2.0f}, {0.0f, 1.5f}, {180.0f, 2.0f}, {360.0f, 1.5f}});
    }
    // The first engine's entries in the host's throttle and running arrays. The indices are set
    // before the providers are joined below.
    mThrottleValue->set_array_index(0);
    mEngineRunningValue->set_array_index(0);
    // Both inputs enter one to one, 0 as 0 and 1 as 1, so neither is rescaled before the composite
    // combines them.
    mRunningThrottle->add_valueprovider(*mThrottleValue, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    mRunningThrottle->add_valueprovider(*mEngineRunningValue, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    equalizer = sounds != nullptr ? sounds->get_equalizer(EQUALIZER_ENGINE) : nullptr;
    // Does not depend on the camera heading, so it applies even where the view-based curves were
    // left out. The gain stays at 1.0 up to 0.75 and then climbs to 2.0 at 1.0, which brings out
    // this band near full throttle with the engine running.
    if (equalizer != nullptr) {
        equalizer->add_gain_provider(EQ_BAND_MID1, EQ_POSITION_ALWAYS, *mRunningThrottle,
                                     {{0.0f, 1.0f}, {0.75f, 1.0f}, {1.0f, 2.0f}});
    }
}

// ---- loading, kneeboard, walk-around, towing

void Centurion::setup_weightandbalance(WeightAndBalance& loading)
{
    using Helpers::inches_to_m;
    using Helpers::lbs_to_kg;
    // Dereferences the engine, so create_systems has to come first. The loading learns from it
    // whether the engine is running.
    loading.add_limiting_runnable(*mEngine);
    // Arms are given in inches and converted. The stations and the envelope below measure from the
    // same datum, so none of them can be shifted alone.
    loading.set_empty_weight_cg(inches_to_m(42.7f));
    loading.set_default_fuel_burn(80.0f, FuelUnit::Lbs);
    loading.set_fuel_unit(FuelUnit::Lbs);

    // Two seats, each preset to 75 kg, so a fresh aircraft starts with 150 kg in the front row.
    // The other rows and the baggage get no preset here.
    auto* front = new LoadStation("Front Row", inches_to_m(37.0f), 0.0f, 2, LoadStationType::People);
    front->set_stowage_weight_kg(0, 75.0f);
    front->set_stowage_weight_kg(1, 75.0f);
    loading.add_load_station(*front);
    loading.add_load_station(*new LoadStation("Middle Row", inches_to_m(71.0f), 0.0f, 2, LoadStationType::People));
    loading.add_load_station(*new LoadStation("Rear Row", inches_to_m(101.0f), 0.0f, 2, LoadStationType::People));
    loading.add_load_station(*new LoadStation("Baggage", inches_to_m(138.0f), 0.0f, 1, LoadStationType::Baggage));

    ISimAdapter& sim = get_sim_adapter();
    // The pointers are kept because setup_walkaround builds its fuel checks on these two stations.
    // It dereferences them untested, so this method has to run before it.
    mLeftFuelStation = new FuelStation(sim, "Left", inches_to_m(43.0f), TANK_CAPACITY_KG, 0);
    loading.add_fuel_station(*mLeftFuelStation);
    mRightFuelStation = new FuelStation(sim, "Right", inches_to_m(43.0f), TANK_CAPACITY_KG, 1);
    loading.add_fuel_station(*mRightFuelStation);

    // Read from the host, so the lower edge of the envelope follows the aircraft file and is not
    // fixed here.
    const float empty_kg = sim.get_float(DataId::aircraft_weight_acf_m_empty);
    auto* envelope = new CGEnvelope();
    // The corners run round the outline: up the forward limit, across the top and down the aft
    // limit to the empty weight again. The forward limit is 37.0 in up to 3000 lb and reaches 42.6
    // in at 3800 lb, so at 3400 lb it lies at 39.8 in. Swapping two corners would make the outline
    // cross itself.
    envelope->add_cg_ref(inches_to_m(37.0f), empty_kg);
    envelope->add_cg_ref(inches_to_m(37.0f), lbs_to_kg(3000.0f));
    envelope->add_cg_ref(inches_to_m(42.6f), lbs_to_kg(3800.0f));
    envelope->add_cg_ref(inches_to_m(53.0f), lbs_to_kg(3800.0f));
    envelope->add_cg_ref(inches_to_m(53.0f), empty_kg);
    loading.add_cg_envelope(*envelope);
}

void Centurion::build_kneeboard(Kneeboard& kneeboard, bool imperial)
{
    CessnaC210KneeboardBuilder builder;
    // The units have to be chosen before the pages are built. The choice is also stored, so
    // on_enable can tell whether the pages still match the setting.
    builder.use_imperial_units(imperial);
    builder.BuildKneeboard(kneeboard);
    mKneeboardImperial = imperial;
}

void Centurion::setup_kneeboard(Kneeboard& kneeboard)
{
    // Uses the units known at this moment. The user's settings may be read later, in which case
    // on_enable builds the pages again.
    build_kneeboard(kneeboard, GeneralSettings::get_instance()->get_setting(imperialunits_on));
}

WalkAroundStation& Centurion::add_station(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station,
                                          unsigned picture, int checklist_height,
                                          std::initializer_list<WalkAroundMode> modes, bool hotspot, const char* title,
                                          Todos todos)
{
    // The common path for all stations: it finds the picture, sets size, modes and hotspot, writes
    // the checklist and registers the station. Picture 3 becomes walkaround/3.png.
    const std::string name = Helpers::format("walkaround/%u.png", picture);
    std::string path;
    if (const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter()) {
        // The same way of getting a path as in create_sound_set: a zeroed buffer, filled by the
        // host and cut at the first zero. Without a files adapter the path stays empty.
        path.assign(ISimFilesAdapter::PATH_SIZE, '\0');
        files->get_image_path(&path[0], path.size(), name.c_str());
        path.resize(path.find('\0'));
    }
    // An unknown path still draws the picture's frame.
    station->set_image(path.empty() ? name.c_str() : path.c_str(), PICTURE_WIDTH, PICTURE_HEIGHT);
    station->set_checklist_height(checklist_height);
    station->set_has_hotspot(hotspot);
    station->set_station_modes(modes);
    KneeboardPage& page = station->get_kneeboard_page();
    page.add_title(title, Color::black, false);
    // The entries are numbered in the order given. The page's start counter must therefore be set
    // before the station is passed in, as the second cabin page does.
    for (const auto& todo : todos) {
        page.add_todo(todo.first, todo.second, Color::black, true, 0);
    }
    // The walk-around gets a reference before ownership moves into mStations. That works because
    // moving a unique_ptr leaves the object where it is, and so does later growth of the vector.
    // The returned reference stays good for the same reason.
    walkaround.add_station(*station);
    mStations.push_back(std::move(station));
    return *mStations.back();
}

void Centurion::setup_walkaround(WalkAround& walkaround)
{
    // Mode lists for the stations below: preflight alone, preflight and postflight for things that
    // are put on or removed, and the separate round for the lights.
    const std::initializer_list<WalkAroundMode> pre = {WALKAROUND_PREFLIGHT};
    const std::initializer_list<WalkAroundMode> pre_post = {WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT};
    const std::initializer_list<WalkAroundMode> lights = {WALKAROUND_LIGHTS_CHECK};
    const WeightAndBalance& loading = get_weight_and_balance();
    // A station without an interactive system, used where the checklist text is enough. The width
    // is fixed at 400 and the height left to the caller.
    auto plain = [](float x, float y, float z, float heading, float pitch, float roll, unsigned height) {
        return std::make_unique<WalkAroundStation>(x, y, z, heading, pitch, roll, 400, height);
    };
    auto lights_station = [this]() {
        // Makes a new object each time, as the round for the lights both starts and ends in the
        // cabin and each station is owned separately. Battery and lights are dereferenced here, so
        // create_systems must have run.
        auto station =
            std::make_unique<LightsStation>(-0.398f, 0.026f, -0.274f, 9.958f, 3.328f, 0.0f, 400, 580, *mBattery);
        // The cast is needed because a braced list in a loop must have one type, and the strobe
        // has a class of its own. The pulse lights are left out; in the older edition they do not
        // exist.
        for (Light* light :
             {mNavigation.get(), static_cast<Light*>(mStrobe.get()), mBeacon.get(), mTaxi.get(), mLanding.get()}) {
            station->add_light(*light);
        }
        return station;
    };
    // Adds a note below the checklist of a station already registered. It works because
    // add_station returns the stored station, whose page can still be changed.
    auto note = [](WalkAroundStation& station, const char* text, unsigned lines) {
        KneeboardPage& page = station.get_kneeboard_page();
        page.add_title("NOTE", Color::black, true);
        page.add_lable(text, Color::black, lines);
    };

    WalkAroundStation& cabin =
        add_station(walkaround, plain(-0.462f, 0.362f, -0.162f, 17.87f, -8.44f, 0.0f, 580), 1, 250, pre, false, "CABIN",
                    {{"Pilot's Operating Handbook", "AVAILABLE IN THE AIRPLANE"},
                     {"Parking Brake", "SET"},
                     {"Avionics Power Switch", "OFF"},
                     {"Ignition Switch", "OFF"},
                     {"Landing Gear Lever", "DOWN"},
                     {"Master Switch", "ON"}});
    // Added through the returned reference, so the warning follows the six numbered entries on the
    // page.
    cabin.get_kneeboard_page().add_title("WARNING", Color::darkred, false);
    cabin.get_kneeboard_page().add_lable(
        "When turning on the master switch, using an external power source, or pulling the propeller through by "
        "hand, treat the propeller as if the ignition switch are on. Do not stand, nor allow anyone else to stand, "
        "within the arc of the propeller, since a loose or broken wire, or a component malfunction, could cause the "
        "propeller to rotate.",
        Color::darkred, 5);
    {
        // The cabin list runs on from the first page.
        auto station = plain(-0.462f, 0.362f, -0.162f, 17.87f, -8.44f, 0.0f, 580);
        // The first cabin page holds six entries, so this one goes on from 7. Adding or removing
        // an entry there means changing this number.
        station->get_kneeboard_page().set_todo_start_counter(7);
        add_station(walkaround, std::move(station), 1, 250, pre, false, "CABIN",
                    {{"Landing Gear Lights", "GREEN"},
                     {"Fuel On-Off Valve", "ON"},
                     {"Fuel Quantity Indicators", "CHECK QUANTITY"},
                     {"Fuel Selector Valve", "ON"},
                     {"Flaps", "FULL DOWN"},
                     {"Master Switch", "OFF"},
                     {"Static Pressure Alternate Source Valve", "OFF"},
                     {"Trim Controls", "NEUTRAL"},
                     {"Oxygen Supply Pressure", "CHECK"}});
    }
    // The first stop of the lights round. It goes on to the tail, right wing, nose and left wing,
    // and the last station in this method returns to the cabin to switch off.
    add_station(walkaround, lights_station(), 1, 100, lights, false, "CABIN",
                {{"Master Switch", "ON"}, {"Lights Switches", "ON"}});
    // The pitch of this view is the one station value taken from the variant, as the editions need
    // different angles at the baggage door.
    note(add_station(walkaround, plain(-1.65f, 0.19f, 2.194f, 94.96f, mVariant.baggage_station_pitch, 0.0f, 400), 1,
                     180, pre, true, "LEFT FUSELAGE", {{"Baggage Door", "CHECK for security"}}),
         "Click on the baggage door handle to open or close it.", 1);
    add_station(walkaround,
                std::make_unique<ElevatorStation>(-1.326f, 0.166f, 6.3145f, 8.38f, -9.36f, 0.0f, 400, 500, *mElevator),
                2, 120, pre, true, "EMPENNAGE", {{"Elevator Surfaces", "CHECK freedom of movement and security"}});
    add_station(walkaround, plain(-1.91f, 0.216f, 7.693f, 34.8f, 11.71f, 0.0f, 500), 2, 120, lights, true, "EMPENNAGE",
                {{"Lights", "CHECK"}});
    add_station(walkaround,
                std::make_unique<RudderStation>(-0.996f, 0.015f, 7.061f, 31.31f, 20.48f, 0.0f, 400, 500, *mRudder), 2,
                120, pre, true, "EMPENNAGE", {{"Rudder Surfaces", "CHECK freedom of movement and security"}});
    // In both preflight and postflight, so the same tie-down can be removed before the flight and
    // put back after it. The wing tie-downs, main wheels, nacelle cover and pitot cover are
    // handled alike.
    add_station(
        walkaround,
        std::make_unique<TieDownStation>(-0.339f, -0.113f, 5.999f, 23.726f, -23.019f, 0.0f, 400, 500, *mTailTieDown), 2,
        120, pre_post, true, "EMPENNAGE", {{"Tail tie-down", "REMOVE"}});
    note(add_station(walkaround, plain(1.243f, 0.336f, 2.844f, -71.23f, -5.235f, 0.0f, 400), 3, 150, pre, true,
                     "RIGHT FUSELAGE", {{"Emergency Locator Antenna", "CHECK for integrity"}}),
         "The Emergency Locator Transmitter (ELT) antenna purpose is to transmit an emergency signal on 121.50 MHz "
         "(currently being dismissed) and 406 MHz in the event of crash.",
         3);
    add_station(walkaround,
                std::make_unique<FlapsStation>(1.391f, 0.2377f, 2.388f, 9.52f, -1.94f, 0.0f, 400, 500, *mFlaps), 3, 80,
                pre, true, "RIGHT WING", {{"Flaps", "CHECK for security"}});
    // Left and right aileron stations share one Aileron object, and the two flaps stations share
    // mFlaps. They differ in place and view angle only.
    add_station(walkaround,
                std::make_unique<AileronStation>(2.91f, 0.31f, 2.095f, 39.3f, 13.0f, 0.0f, 400, 500, *mAileron), 3, 80,
                pre, true, "RIGHT WING", {{"Aileron", "CHECK for freedom of movement and security"}});
    add_station(walkaround, plain(6.7285f, 0.43f, -0.698f, 247.0f, 9.36f, 0.0f, 500), 3, 80, lights, true, "RIGHT WING",
                {{"Lights", "CHECK"}});
    add_station(
        walkaround,
        std::make_unique<TieDownStation>(4.642f, 0.426f, 1.024f, -36.788f, -4.58f, 0.0f, 400, 500, *mRightTieDown), 3,
        80, pre_post, true, "RIGHT WING", {{"Wing Tie-Down", "DISCONNECT"}});
    // Takes the loading and the right tank's station, so what is checked here is the same fuel
    // that the weight and balance works with.
    add_station(walkaround,
                std::make_unique<CheckFuelStation>(2.857f, 1.332f, -0.767f, -173.51f, -25.4f, -0.46f, 400, 500, loading,
                                                   *mRightFuelStation),
                4, 80, pre, true, "RIGHT FUEL TANK", {{"Fuel quantity and color", "CHECK"}});
    add_station(walkaround,
                std::make_unique<TireStation>(2.319f, -0.229f, 0.239f, -79.0f, -27.0f, 0.0f, 400, 500, *mRightTire), 4,
                80, pre_post, true, "RIGHT WHEEL", {{"Main Wheel Tire and Wheel Well", "CHECK"}});
    // A part the engine lacks gets no station.
    if (NacellesCover* cover = find_engine_part<NacellesCover>()) {
        add_station(
            walkaround,
            std::make_unique<NacellesCoverStation>(0.447955f, 0.36f, -3.721f, -161.0f, -11.83f, 0.0f, 400, 500, *cover),
            5, 180, pre_post, true, "NOSE",
            {{"Propeller and Spinner", "CHECK for security and oil leaks"},
             {"Induction air (right inlet)", "CHECK "},
             {"Heater air (left inlet)", "CHECK"},
             {"Oil cooler air (lower inlet)", "CHECK"},
             {"Landing and Taxi Lights", "CHECK for condition"}});
    }
    // Outside the test for the nacelle cover, so the lights round keeps its stop at the nose even
    // if the engine has no cover.
    add_station(walkaround, plain(-0.013f, 0.05f, -4.18f, -181.0f, -0.325f, 0.0f, 500), 5, 100, lights, true, "NOSE",
                {{"Lights", "CHECK"}});
    if (OilSystem* oil = find_engine_part<OilSystem>()) {
        add_station(
            walkaround,
            std::make_unique<OilStation>(-0.743436f, 0.59698f, -2.1972f, -232.26738f, -11.157f, 3.0f, 400, 500, *oil),
            5, 80, pre, true, "ENGINE OIL", {{"Quantity and Color", "CHECK"}});
    }
    add_station(
        walkaround, std::make_unique<TireStation>(-1.48f, -0.69f, -2.031f, -248.0f, -3.27f, 0.0f, 400, 500, *mNoseTire),
        5, 100, pre, true, "NOSE", {{"Nose Gear Doors", "CHECK for security"}, {"Nose Wheel", "CHECK tire and strut"}});
    add_station(walkaround,
                std::make_unique<CheckFuelStation>(-3.1f, 1.332f, -0.767f, -187.51f, -25.4f, -0.46f, 400, 500, loading,
                                                   *mLeftFuelStation),
                5, 80, pre, true, "LEFT FUEL TANK", {{"Fuel quantity and color", "CHECK"}});
    add_station(walkaround,
                std::make_unique<TireStation>(-2.55f, -0.214f, 0.306f, -268.0f, -25.13f, 0.0f, 400, 500, *mLeftTire), 6,
                80, pre_post, true, "LEFT WHEEL", {{"Main Wheel Tire and Wheel Well", "CHECK"}});
    // The one station with a priority, set for postflight through the reference that add_station
    // returns.
    add_station(walkaround,
                std::make_unique<PitotStation>(-2.513f, 0.323f, -1.11f, 228.47f, 9.369f, 0.0f, 400, 500, *mPitot), 7,
                80, pre_post, true, "LEFT WING", {{"Pitot Tube Cover", "REMOVE"}})
        .set_priority_for_mode(WALKAROUND_POSTFLIGHT);
    add_station(
        walkaround,
        std::make_unique<TieDownStation>(-5.397f, 0.3418f, 0.051f, -268.7f, -5.13f, 0.0f, 400, 500, *mLeftTieDown), 7,
        80, pre_post, true, "LEFT WING", {{"Wing Tie-Down", "DISCONNECT"}});
    add_station(walkaround, plain(-6.7285f, 0.43f, -0.698f, -247.0f, 9.36f, 0.0f, 500), 8, 80, lights, true,
                "LEFT WING", {{"Lights", "CHECK"}});
    add_station(walkaround,
                std::make_unique<AileronStation>(-2.91f, 0.31f, 2.095f, 320.7f, 13.0f, 0.0f, 400, 500, *mAileron), 8,
                80, pre, true, "LEFT WING", {{"Aileron", "CHECK for freedom of movement and security"}});
    add_station(walkaround,
                std::make_unique<FlapsStation>(-1.391f, 0.2377f, 2.388f, 9.52f, -1.94f, 0.0f, 400, 500, *mFlaps), 8, 80,
                pre, true, "LEFT WING", {{"Flaps", "CHECK for security"}});
    // Closes the lights round with a station of its own, equal to the first but with the switches
    // to be turned off.
    add_station(walkaround, lights_station(), 1, 100, lights, false, "CABIN",
                {{"Master Switch", "OFF"}, {"Lights Switches", "OFF"}});
}

void Centurion::setup_towing(Towing& towing)
{
    // Places the view ahead of the nose, as z grows toward the tail, and turns it by 180 degrees
    // to look back at the aircraft.
    towing.set_towing_camera_position(0.0f, 0.5f, -4.81f, -180.0f, -5.0f, 0.0f);
    // Comes from the variant, so the editions can differ in how hard the aircraft may be pulled.
    towing.set_max_pull_force(mVariant.max_pull_force);
    towing.set_steering(*mSteering);
    towing.set_max_steer_deg(35.0f);
    // From here on the same brakes, tie-downs, main tires and preheater that were given to the
    // ground locker, so the towing can take account of what still holds the aircraft.
    towing.add_brakingsystem_reference(*mBrakes);
    towing.add_tiedown_reference(*mLeftTieDown);
    towing.add_tiedown_reference(*mRightTieDown);
    towing.add_tiedown_reference(*mTailTieDown);
    towing.add_tire_reference(*mLeftTire);
    towing.add_tire_reference(*mRightTire);
    towing.add_preheater_reference(*mPreheater);
}

void Centurion::register_messengers(MessageQueue& queue)
{
    // The interface is named outright because a braced list of different classes gives nothing to
    // deduce from. Optional members may be null and are skipped. A system missing here still works
    // but its messages do not reach the queue.
    each<IMessenger>({mBattery.get(),
                      mElectricGyro.get(),
                      mAvionics.get(),
                      mOvervoltageTip.get(),
                      mGps1.get(),
                      mGps2.get(),
                      mAdf.get(),
                      mTransponder.get(),
                      mAutopilot.get(),
                      mMarker.get(),
                      mFlaps.get(),
                      mPitchTrim.get(),
                      mAileronTrim.get(),
                      mRudderTrim.get(),
                      mLandingGear.get(),
                      mGearSafeOverspeedTip.get(),
                      mGearSideWindTip.get(),
                      mGearRotationTip.get(),
                      mLeftTire.get(),
                      mRightTire.get(),
                      mNoseTire.get(),
                      mLeftChocksTip.get(),
                      mRightChocksTip.get(),
                      mGearWarningHorn.get(),
                      mBrakes.get(),
                      mOxygen.get(),
                      mWindSound.get(),
                      mPitot.get(),
                      mPitotCoverTip.get(),
                      mRightTireBrakedTip.get(),
                      mLeftTireBrakedTip.get(),
                      mPreheater.get(),
                      mHypoxia.get(),
                      mVacuumPump.get(),
                      mWinterizationKit.get()},
                     [&queue](IMessenger& messenger) { queue.add_messenger(messenger); });
    // Not in the list above, because the engine registers itself with the queue through its own
    // call.
    mEngine->register_messenger(queue);
}

// ---- life cycle

template <typename Member>
std::vector<Member*> Centurion::panel_gauges() const
{
    // Written once for several interfaces: the caller names the interface and each pointer
    // converts to it. update and stateful_members use it, so a class added here has to implement
    // both IUpdate and IStateful. The gyro wander is not a gauge but is handled with them.
    return {mElectricAttitude.get(),
            mPneumaticAttitude.get(),
            mGyroWander.get(),
            mFuelFlow.get(),
            mEgt.get(),
            mAirspeed.get(),
            mVsi.get(),
            mAltimeter.get(),
            mCopilotAltimeter.get(),
            mRpm.get(),
            mCht.get(),
            mOilPressure.get(),
            mOilTemperature.get(),
            mVacuumIndicator.get(),
            mLeftFuelQuantity.get(),
            mRightFuelQuantity.get(),
            mAmperometer.get()};
}

template <typename Member>
std::vector<Member*> Centurion::battery_to_horn() const
{
    // Shared by update, accept, activated_members and stateful_members, so an entry here is
    // updated, visited, enabled and saved in one go. It must implement all four interfaces, or the
    // build fails. The battery stands first, ahead of what draws on it.
    return {mBattery.get(),   mAlternator.get(),     mElectricGyro.get(), mAvionics.get(), mFlaps.get(),
            mPitchTrim.get(), mRudderTrim.get(),     mAileronTrim.get(),  mElevator.get(), mAileron.get(),
            mRudder.get(),    mLandingGear.get(),    mSteering.get(),     mLeftTire.get(), mRightTire.get(),
            mNoseTire.get(),  mGearWarningHorn.get()};
}

void Centurion::update(float dt)
{
    // The base class goes first, then the parts, the damages and finally the tips and sounds, so
    // tips and sounds come after the systems they watch within the same frame.
    AircraftConfiguration::update(dt);
    mFrameParts.update(dt, [this] {
        // One flat list in a fixed order: gauges first, then battery to horn, then the rest, with
        // the engine near the end. Entries missing in this edition are null.
        return joined<IUpdate>({panel_gauges<IUpdate>(),
                                battery_to_horn<IUpdate>(),
                                {mDragCoefficient.get(),
                                 mWindSound.get(),
                                 mGroundWindFix.get(),
                                 mBrakes.get(),
                                 mDragSystem.get(),
                                 mOxygen.get(),
                                 mPneumaticGyro.get(),
                                 mBeacon.get(),
                                 mPulseLights.get(),
                                 mNavigation.get(),
                                 mStrobe.get(),
                                 mLanding.get(),
                                 mTaxi.get(),
                                 mPitot.get(),
                                 mRightTieDown.get(),
                                 mLeftTieDown.get(),
                                 mTailTieDown.get(),
                                 mHypoxia.get(),
                                 mVacuumPump.get(),
                                 mPreheater.get(),
                                 mEngine.get(),
                                 mEngineTorqueRollFix.get(),
                                 mPropRollFix.get(),
                                 mWinterizationKit.get(),
                                 mLeftTurbulentWindSound.get(),
                                 mRightTurbulentWindSound.get(),
                                 mResonance.get(),
                                 mStaticElements.get(),
                                 mFuelSelector.get(),
                                 mLowSpeedThrust.get(),
                                 mStallWarning.get(),
                                 mGroundLocker.get(),
                                 mGps1Overvoltage.get(),
                                 mGps2Overvoltage.get(),
                                 mAdfOvervoltage.get(),
                                 mMarkerOvervoltage.get(),
                                 mAutopilotOvervoltage.get(),
                                 mTransponderOvervoltage.get()}});
    });
    // The damages keep their own state besides what their systems apply.
    mBrakesDamage->update(dt);
    // Called directly and without a test for null, which is allowed because the create functions
    // make these damages in both editions. Calling update before create_systems would dereference
    // empty members.
    mGearContactDamage->update(dt);
    mGearSideWindDamage->update(dt);
    mLeftTireContactDamage->update(dt);
    mRightTireContactDamage->update(dt);
    mLeftTireBrakingDamage->update(dt);
    mRightTireBrakingDamage->update(dt);
    mLeftTireBrakedDamage->update(dt);
    mRightTireBrakedDamage->update(dt);
    mFrameTips.update(dt, [this] {
        // Tips, the sound slider and the engine sounds form the second list. The slider and the
        // sounds are null in the older edition, and the sounds also when their files were not
        // found.
        return std::vector<IUpdate*>{mOvervoltageTip.get(),
                                     mGearSafeOverspeedTip.get(),
                                     mGearSideWindTip.get(),
                                     mGearRotationTip.get(),
                                     mLeftChocksTip.get(),
                                     mRightChocksTip.get(),
                                     mPitotCoverTip.get(),
                                     mLeftTireBrakedTip.get(),
                                     mRightTireBrakedTip.get(),
                                     mFmodSoundsSlider.get(),
                                     mExternalEngineStartSound.get(),
                                     mExternalEngineSoundLow.get(),
                                     mExternalEngineSoundHigh.get(),
                                     mEngineStartSound.get(),
                                     mEngineSoundLow.get(),
                                     mEngineSoundHigh.get()};
    });
}

void Centurion::accept(ISystemVisitor& visitor)
{
    // The base class is visited first. Null members are dropped by each, so a visitor never meets
    // one. The gauges are listed here by hand because the gyro wander, part of panel_gauges, comes
    // near the end in this order.
    AircraftConfiguration::accept(visitor);
    each(joined<ISystemVisitable>(
             {{mAirspeed.get(), mAltimeter.get(), mCopilotAltimeter.get(), mVsi.get(), mElectricAttitude.get(),
               mPneumaticAttitude.get(), mRpm.get(), mEgt.get(), mFuelFlow.get(), mCht.get(), mOilPressure.get(),
               mOilTemperature.get(), mVacuumIndicator.get(), mLeftFuelQuantity.get(), mRightFuelQuantity.get(),
               mAmperometer.get()},
              battery_to_horn<ISystemVisitable>(),
              {mWindSound.get(),
               mGroundWindFix.get(),
               mBrakes.get(),
               mDragSystem.get(),
               mOxygen.get(),
               mPneumaticGyro.get(),
               mBeacon.get(),
               mNavigation.get(),
               mStrobe.get(),
               mLanding.get(),
               mTaxi.get(),
               mPulseLights.get(),
               mPitot.get(),
               mLeftTieDown.get(),
               mRightTieDown.get(),
               mTailTieDown.get(),
               mHypoxia.get(),
               mStaticElements.get(),
               mPreheater.get(),
               mWinterizationKit.get(),
               mEngine.get(),
               mVacuumPump.get(),
               mLeftTurbulentWindSound.get(),
               mRightTurbulentWindSound.get(),
               mGyroWander.get(),
               mStallWarning.get(),
               mFmodSoundsSlider.get()}}),
         [&visitor](ISystemVisitable& member) { member.accept(visitor); });
}

std::vector<IActivated*> Centurion::activated_members() const
{
    // The one list behind on_enable and on_disable, so a member that is enabled is also disabled.
    // The panel gauges do not take part.
    return joined<IActivated>({battery_to_horn<IActivated>(),
                               {mWindSound.get(),
                                mGroundWindFix.get(),
                                mBrakes.get(),
                                mDragSystem.get(),
                                mOxygen.get(),
                                mPneumaticGyro.get(),
                                mBeacon.get(),
                                mNavigation.get(),
                                mStrobe.get(),
                                mLanding.get(),
                                mTaxi.get(),
                                mPitot.get(),
                                mRightTieDown.get(),
                                mLeftTieDown.get(),
                                mTailTieDown.get(),
                                mHypoxia.get(),
                                mVacuumPump.get(),
                                mPreheater.get(),
                                mWinterizationKit.get(),
                                mEngine.get(),
                                mLeftTurbulentWindSound.get(),
                                mRightTurbulentWindSound.get(),
                                mGyroWander.get(),
                                mStallWarning.get(),
                                mFuelSelector.get()}});
}

void Centurion::on_enable()
{
    AircraftConfiguration::on_enable();
    // The settings file has been read by now: the kneeboard follows the user's units.
    const bool imperial = GeneralSettings::get_instance()->get_setting(imperialunits_on);
    // Rebuilds only on a real change of units. The old pages have to be cleared first, or the new
    // ones would be added after them.
    if (imperial != mKneeboardImperial) {
        get_kneeboard().clear();
        build_kneeboard(get_kneeboard(), imperial);
    }
    // Runs after the base class and the kneeboard, in the order of the list. Null entries stand
    // for parts this edition or host lacks.
    for (IActivated* member : activated_members()) {
        if (member != nullptr) {
            member->on_enable();
        }
    }
}

void Centurion::on_disable()
{
    // The same order as on_enable, base class first, and not the reverse.
    AircraftConfiguration::on_disable();
    for (IActivated* member : activated_members()) {
        if (member != nullptr) {
            member->on_disable();
        }
    }
}

std::vector<IStateful*> Centurion::stateful_members() const
{
    // Saving and loading share this list, so both cover the same members in the same order. The
    // method is const yet returns pointers that may change their targets, since a const unique_ptr
    // does not make its object const; load_state relies on that. A system left out loses its state
    // on a reload.
    return joined<IStateful>({panel_gauges<IStateful>(),
                              battery_to_horn<IStateful>(),
                              {mWindSound.get(),
                               mGroundWindFix.get(),
                               mBrakes.get(),
                               mDragSystem.get(),
                               mOxygen.get(),
                               mPneumaticGyro.get(),
                               mBeacon.get(),
                               mNavigation.get(),
                               mStrobe.get(),
                               mPulseLights.get(),
                               mLanding.get(),
                               mTaxi.get(),
                               mPitot.get(),
                               mRightTieDown.get(),
                               mLeftTieDown.get(),
                               mTailTieDown.get(),
                               mHypoxia.get(),
                               mVacuumPump.get(),
                               mVacuumPumpFailure.get(),
                               mPreheater.get(),
                               mEngine.get(),
                               mWinterizationKit.get(),
                               mLeftTurbulentWindSound.get(),
                               mRightTurbulentWindSound.get(),
                               mFuelSelector.get(),
                               mStallWarning.get()}});
}

void Centurion::save_state(IDataReceiver& receiver) const
{
    // The base class writes its part first, and load_state reads in the same order.
    AircraftConfiguration::save_state(receiver);
    for (const IStateful* member : stateful_members()) {
        if (member != nullptr) {
            member->save_state(receiver);
        }
    }
}

void Centurion::load_state(const IDataProvider& provider)
{
    AircraftConfiguration::load_state(provider);
    // Members that are null in this edition are passed over, so a state saved with more gauges can
    // still be offered to an aircraft with fewer.
    for (IStateful* member : stateful_members()) {
        if (member != nullptr) {
            member->load_state(provider);
        }
    }
}

void Centurion::refresh_serial_number()
{
    // The remainder keeps the draw within 0 to 999, so the numbers run from 210 61773 to 210
    // 62772. A draw of 1234, for example, leaves 234 and gives 210 62007. The formatted text is a
    // temporary that lasts until the call returns.
    set_serial_number(Helpers::format("210 %d", static_cast<int>(Random::draw() % 1000 + 61773)).c_str());
}

void Centurion::autostart()
{
    // Clears the parked items before the engine is started, so it does not start with covers,
    // chocks or tie-downs in place. The preheater is not one of the manager's elements and has to
    // be removed by its own call, also before the start.
    mStaticElements->set_all_statics(false);
    mPreheater->disable_and_hide();
    mEngine->autostart();
}

} // namespace ZYR::XPlane::Carenado
