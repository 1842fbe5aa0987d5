/*
 * Assembles a PC-12 out of single parts (batteries, engine, avionics, gear, tyres, instruments)
 * that are tied together by reference. The constructor leaves those parts empty and create_systems
 * builds them, so the set-up methods, the frame update, saving, loading and visiting rely on it
 * having run. setup_weightandbalance makes the fuel stations that setup_walkaround dereferences,
 * so it has to come first of the two. Calls on the aircraft go to the base class and then to the
 * parts through hand-kept lists, so a new part must be entered in those that concern it. The
 * destructor takes the parts down in reverse.
 */
#include "aircraft/carenado/PC12.h"

#include "airframe/Aileron.h"
#include "airframe/BrakingDamage.h"
#include "airframe/BrakingSystem.h"
#include "airframe/Elevator.h"
#include "airframe/FallbackAileronTrim.h"
#include "airframe/Flaps.h"
#include "airframe/GroundLocker.h"
#include "airframe/Gyro.h"
#include "airframe/LandingGearContactDamage.h"
#include "airframe/LandingGearOperationDamage.h"
#include "airframe/LandingGearOperationTip.h"
#include "airframe/LandingGearOverspeedDamage.h"
#include "airframe/LandingGearOverspeedTip.h"
#include "airframe/OxygenSystem.h"
#include "airframe/PitchTrim.h"
#include "airframe/PitotSystem.h"
#include "airframe/PolynomialDragCoefficient.h"
#include "airframe/ReplacementDragSystem.h"
#include "airframe/RetractableLandingGear.h"
#include "airframe/Rudder.h"
#include "airframe/RudderTrim.h"
#include "airframe/Steering.h"
#include "airframe/Tire.h"
#include "airframe/TireBrakedContactTip.h"
#include "airframe/TiresBrakedContactDamage.h"
#include "airframe/Towing.h"
#include "avionics/AdfRadio.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/Alternator.h"
#include "avionics/AltimeterIndicator.h"
#include "avionics/AttitudeDataSource.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/Autopilot.h"
#include "avionics/Avionics.h"
#include "avionics/AvionicsOvervoltageFailure.h"
#include "avionics/AvionicsOvervoltageTip.h"
#include "avionics/Battery.h"
#include "avionics/CoupledNavReceiver.h"
#include "avionics/Gps.h"
#include "avionics/Light.h"
#include "avionics/Marker.h"
#include "avionics/StrobeLight.h"
#include "avionics/Transponder.h"
#include "avionics/UnusedBatteryDischarger.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/GeneralSettings.h"
#include "core/system/GenericSystem.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/MaxRatioProvider.h"
#include "core/Random.h"
#include "core/system/RandomFailure.h"
#include "core/SystemExtractor.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "engine_models/EngineBeforeStartVisitor.h"
#include "engine_models/PT6.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "helpers/Strings.h"
#include "host/Color.h"
#include "host/ISimAdapter.h"
#include "kneeboard/PC12KneeboardBuilder.h"
#include "ui/KneeboardPage.h"
#include "ui/MessageQueue.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/DatarefSaver.h"
#include "walkaround/FuelStation.h"
#include "walkaround/LoadStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/WeightAndBalance.h"
#include "walkaround/ui/stations/AileronStation.h"
#include "walkaround/ui/stations/CheckFuelStation.h"
#include "walkaround/ui/stations/FlapsStation.h"
#include "walkaround/ui/stations/LightsStation.h"
#include "walkaround/ui/stations/NacellesCoverStation.h"
#include "walkaround/ui/stations/PitotStation.h"
#include "walkaround/ui/stations/TireStation.h"

namespace ZYR::XPlane::Carenado {

namespace {

// Shared by both batteries, so a change here alters the pair.
constexpr float BATTERY_WH = 960.0f;
// 365 days of 86,400 seconds give 31,536,000. Both battery dischargers are built with this period.
constexpr float ONE_YEAR_S = 31536000.0f;
// Sizes passed to the stations: WIDE by TALL (400 by 580) for the inspection stops and the cabin
// lights stop, SQUARE for both sides of the outside light checks.
constexpr unsigned WIDE = 400;
constexpr unsigned TALL = 580;
constexpr unsigned SQUARE = 400;
// Lights pages hold one or two entries and get this lower height, while the inspection pages, the
// longest with 21 entries, share the one below.
constexpr int LIGHTS_CHECKLIST_HEIGHT = 100;
constexpr int INSPECTION_CHECKLIST_HEIGHT = 250;
// One volt under the 24 V maintenance minimum that create_systems sets on the batteries: at 23.5 V
// a battery is below the maintenance mark but still above this start limit.
constexpr float MIN_START_VOLTS = 23.0f;
constexpr float MAX_START_ITT_C = 100.0f;

} // namespace

// Creates none of the parts held by pointer; those stay null until create_systems runs. The two
// strobe flashes are plain members instead, so they exist from here on and outlive the strobe
// light that is built on them.
PC12::PC12(ISimAdapter& adapter)
    : AircraftConfiguration(adapter, "Pilatus PC-12 10A", "Carenado PC12 XP11")
    , mLeftStrobeFlash(adapter, DataId::thranda_lights_strobe, true)
    , mRightStrobeFlash(adapter, DataId::thranda_lights_strobe, true)
{
    set_build_number(11);
    set_flight_hour_max_reward(2500.0f);
    set_landing_max_reward(200.0f);
    set_bank_account_initial_amount(50000.0f);
    GeneralSettings& settings = *GeneralSettings::get_instance();
    // Showing a setting and giving it a value are separate calls. The values are written on each
    // construction, so whatever the shared settings object held for these two is replaced: static
    // elements panel off, ITT limiter on.
    settings.set_setting_visible(SettingsId::use_carenado_static_elements_panel, true);
    settings.set_setting_visible(SettingsId::itt_limiter, true);
    settings.set_setting(SettingsId::use_carenado_static_elements_panel, false);
    settings.set_setting(SettingsId::itt_limiter, true);
    // Both flashes use the same dataref, so the array index is what tells them apart: element 1
    // for the left strobe, element 2 for the right.
    mLeftStrobeFlash.set_array_index(1);
    mRightStrobeFlash.set_array_index(2);
}

// Resetting an empty pointer does nothing, so this body also works when create_systems has not
// run. A part added there needs its reset here at the mirrored place; otherwise its end would
// depend on the order of the declarations in the class.
PC12::~PC12()
{
    // The stations were built with references to the flaps, aileron, pitots, tyres, lights, first
    // battery and engine cover, so they go before those parts.
    mStations.clear();
    // The reverse of creation: a part goes before the parts it refers to.
    mAttitude.reset();
    mGyro.reset();
    mAttitudeSource.reset();
    mAirspeed2.reset();
    mAirspeed1.reset();
    mVerticalSpeed2.reset();
    mVerticalSpeed1.reset();
    mAltimeter2.reset();
    mAltimeter1.reset();
    mAltimeter0.reset();
    // The drag system was given the coefficient as its provider, so the system goes first.
    mDragSystem.reset();
    mDragCoefficient.reset();
    mStaticElements.reset();
    mPressurizationFailure.reset();
    mPressurization.reset();
    mBrakesFailure.reset();
    mBrakingDamage.reset();
    mGearOperationTip.reset();
    mGearOperationDamage.reset();
    mGearFailure.reset();
    mGearContactDamage.reset();
    mGearOverspeedTip.reset();
    mGearOverspeedDamage.reset();
    mRadioOvervoltages.clear();
    mCoupledNav.reset();
    mAutopilot.reset();
    mMarker.reset();
    mTransponder2.reset();
    mTransponder1.reset();
    mAdf.reset();
    mGps2.reset();
    mGps1.reset();
    mBattery2Failure.reset();
    mBattery1Failure.reset();
    mNoseTire.reset();
    // Right before left, since create_wheel handled the left one first. The tip, the failure and
    // two of the damages were given the tyre or the brakes, so the tyre goes last within a wheel
    // and the brakes go after both wheels.
    for (Wheel* wheel : {&mRight, &mLeft}) {
        wheel->braked_contact_tip.reset();
        wheel->failure.reset();
        wheel->braking_damage.reset();
        wheel->braked_contact_damage.reset();
        wheel->contact_damage.reset();
        wheel->tire.reset();
    }
    mSteering.reset();
    mGear.reset();
    mBrakes.reset();
    mTaxi.reset();
    mLanding.reset();
    mStrobe.reset();
    mNavigation.reset();
    mBeacon.reset();
    mOxygen.reset();
    mGroundLocker.reset();
    mPitot2.reset();
    mPitot1.reset();
    mFlaps.reset();
    mAileron.reset();
    mRudder.reset();
    mElevator.reset();
    mAileronTrim.reset();
    mPitchTrim.reset();
    mRudderTrim.reset();
    mOvervoltageTip.reset();
    mAvionics.reset();
    // From here the chain runs down to the batteries: the generators were built on the engine, the
    // engine on the fuel selector and the battery power, and the battery power on the two
    // batteries.
    mGenerator2.reset();
    mGenerator1.reset();
    mEcsSwitch.reset();
    mEngine.reset();
    mFuelSelector.reset();
    mBatteryPower.reset();
    mDischarger2.reset();
    mDischarger1.reset();
    mBattery2.reset();
    mBattery1.reset();
}

// ---- build

void PC12::create_systems()
{
    // The build order is a dependency order: many constructors below take a reference obtained by
    // dereferencing a pointer filled further up, and doing that with a null pointer is undefined
    // behaviour. Before moving a block, check which parts its arguments name.
    ISimAdapter& sim = get_sim_adapter();

    mBattery1 = std::make_unique<Battery>(sim, 0, BATTERY_WH);
    mBattery2 = std::make_unique<Battery>(sim, 1, BATTERY_WH);
    // Battery and discharger refer to each other. The battery has to exist first because the
    // discharger's constructor takes it, so the link back needs the separate add_discharger call.
    mDischarger1 = std::make_unique<UnusedBatteryDischarger>(*mBattery1, sim, ONE_YEAR_S);
    mBattery1->add_discharger(*mDischarger1);
    mBattery1->set_min_maintenance_voltage(24.0f);
    mDischarger2 = std::make_unique<UnusedBatteryDischarger>(*mBattery2, sim, ONE_YEAR_S);
    mBattery2->add_discharger(*mDischarger2);
    mBattery2->set_min_maintenance_voltage(24.0f);
    // Combines both batteries into one power source. The engine, avionics, flaps and pitots are
    // built on this object, so none of them has to know which battery is feeding it.
    mBatteryPower = std::make_unique<MaxRatioProvider>();
    mBatteryPower->add_ratioprovider(*mBattery1);
    mBatteryPower->add_ratioprovider(*mBattery2);
    // Written once at build time; update does not repeat it, so a value set later by something
    // else is not overwritten from here.
    sim.set_float(DataId::cockpit2_autopilot_toga_pitch_deg, 7.5f);

    // Made before the engine, whose constructor takes it.
    mFuelSelector = std::make_unique<FuelSelector>(sim, 0);
    mEngine = std::make_unique<PWC::PT6>(sim, *mFuelSelector, *mBatteryPower, PWC::PT6::PT6A_67B, 0, 0.0f, 0.0f, 0.0f);
    mEngine->set_idles(1.35f, 1.9f);
    mEngine->set_gear_ratio(1.4f);
    // Carries the cockpit switch position across sessions: the object is listed in
    // stateful_members and stepped in update like a system of its own.
    mEcsSwitch = std::make_unique<DatarefSaver>(sim, DataId::thranda_bt_481, "systems.ecs.switch", true);
    mGenerator1 = std::make_unique<Alternator>(sim, *mEngine, 0);
    mGenerator2 = std::make_unique<Alternator>(sim, *mEngine, 1);
    mAvionics = std::make_unique<Avionics>(sim, *mBatteryPower);
    mAvionics->enable_passive_mode();
    mAvionics->set_position(-0.2204f, 0.2769f, -0.97f);
    // Built on the avionics and both generators, so it has to follow all three.
    mOvervoltageTip = std::make_unique<AvionicsOvervoltageTip>(sim, *mAvionics, *mGenerator1, *mGenerator2);

    mRudderTrim = std::make_unique<RudderTrim>(sim);
    mPitchTrim = std::make_unique<PitchTrim>(sim);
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
    mFlaps = std::make_unique<Flaps>(sim, *mBatteryPower);
    mFlaps->set_position(0.0f, 0.712f, 0.35f);
    mPitot1 = std::make_unique<PitotSystem>(sim, *mBatteryPower, 0);
    mPitot2 = std::make_unique<PitotSystem>(sim, *mBatteryPower, 1);
    mFlaps->set_sound_max_rpm(1200.0f);
    mFlaps->set_sound_max_gain(0.6f);
    mGroundLocker = std::make_unique<GroundLocker>(sim);

    // The weight and balance object is requested while the systems are still being built, so it
    // must exist by then, before its load and fuel stations matter.
    mOxygen = std::make_unique<OxygenSystem>(sim, get_weight_and_balance(), 1600.0f, 1);
    mOxygen->set_is_emergency(true);
    mOxygen->set_duration(1, 1500.0f);

    mBeacon = std::make_unique<Light>(sim, "beacon", DataId::cockpit2_switches_beacon_on);
    mNavigation = std::make_unique<Light>(sim, "navigation", DataId::cockpit2_switches_navigation_lights_on);
    // Uses the two flash members whose array indices the constructor has already set, so left and
    // right are distinct by the time the light is made.
    mStrobe = std::make_unique<StrobeLight>(sim, "strobe", mLeftStrobeFlash, mRightStrobeFlash);
    mStrobe->set_position(-8.07f, 0.959f, 1.067f);
    mLanding = std::make_unique<Light>(sim, "landing", DataId::cockpit2_switches_landing_lights_on);
    mTaxi = std::make_unique<Light>(sim, "taxi", DataId::cockpit2_switches_taxi_light_on);

    mBrakes = std::make_unique<BrakingSystem>(sim, 1.0f);
    mBrakes->set_position(-2.14f, -0.8f, 0.53f);
    // The locker collects requests from several parts. The brakes join here and each main tyre
    // joins in create_wheel; the nose tyre adds none.
    mGroundLocker->add_locking_request(*mBrakes);
    mGear = std::make_unique<RetractableLandingGear>(sim);
    mGear->set_position(0.0f, -0.33f, 0.65f);
    mSteering = std::make_unique<Steering>(sim, *mBrakes);
    // The failure dataref number is one above the wheel index: left is tyre 3 with index 2, right
    // is tyre 2 with index 1, nose is tyre 1 with index 0. Keep the two in step, or a burst would
    // show on a different wheel from the one being tracked.
    mLeft.tire = std::make_unique<Tire>(sim, TIRE_LEFT, DataId::operation_failures_rel_tire3, 2, true);
    mLeft.tire->set_position(-2.14f, -0.8f, 0.53f);
    mRight.tire = std::make_unique<Tire>(sim, TIRE_RIGHT, DataId::operation_failures_rel_tire2, 1, true);
    mRight.tire->set_position(2.14f, -0.8f, 0.53f);
    mNoseTire = std::make_unique<Tire>(sim, TIRE_FRONT, DataId::operation_failures_rel_tire1, 0, false);
    mNoseTire->set_position(0.0f, -0.825f, -2.9f);

    // Drag, lift and pitching moment coefficients of the flaps in the simulator's own aircraft
    // model. They are set during the build and update does not touch them again.
    sim.set_float(DataId::aircraft_controls_acf_flap_cd, 0.152f);
    sim.set_float(DataId::aircraft_controls_acf_flap_cl, 1.4f);
    sim.set_float(DataId::aircraft_controls_acf_flap_cm, -1.2f);

    // The failure is built on the battery, and the battery then has to be told about the failure.
    // The two lines belong together here and for the gear, brakes and tyres as well.
    mBattery1Failure = std::make_unique<LowStatusFailure>(*mBattery1, 0.5f);
    mBattery1->add_failure(*mBattery1Failure);
    mBattery2Failure = std::make_unique<LowStatusFailure>(*mBattery2, 0.5f);
    mBattery2->add_failure(*mBattery2Failure);

    // Radios are registered with the avionics as soon as they are made. Their overvoltage failures
    // follow further down through create_radio, once the whole set exists.
    mGps1 = std::make_unique<Gps>(sim, 1);
    mAvionics->add_component(*mGps1);
    mGps2 = std::make_unique<Gps>(sim, 2);
    mAvionics->add_component(*mGps2);
    mAdf = std::make_unique<AdfRadio>(sim, 1);
    mAvionics->add_component(*mAdf);
    mTransponder1 = std::make_unique<Transponder>(sim);
    mAvionics->add_component(*mTransponder1);
    mTransponder2 = std::make_unique<Transponder>(sim);
    mAvionics->add_component(*mTransponder2);
    mMarker = std::make_unique<Marker>(sim);
    mAvionics->add_component(*mMarker);
    mAutopilot = std::make_unique<Autopilot>(sim);
    mAvionics->add_component(*mAutopilot);
    // Not registered as an avionics component, unlike the radios above, so it gets a call of its
    // own in update.
    mCoupledNav = std::make_unique<CoupledNavReceiver>(sim, 1, 2);

    // Seven radios with two generators each leave 14 entries in mRadioOvervoltages. The ADF and
    // the autopilot are given 2.0, the other five 0.5.
    create_radio(*mGps1, 0.5f);
    create_radio(*mGps2, 0.5f);
    create_radio(*mAdf, 2.0f);
    create_radio(*mAutopilot, 2.0f);
    mAutopilot->set_bank_mode(5);
    create_radio(*mMarker, 0.5f);
    create_radio(*mTransponder1, 0.5f);
    create_radio(*mTransponder2, 0.5f);

    mGear->set_windsound_gain(1.5f);
    mGear->set_windsound_speeds(130.0f, 250.0f);
    mGear->set_transitionsound_gain(0.5f);
    // The tip repeats the first speed of the damage, 236 here and 177 for gear operation below.
    // Change both places together, or the advice and the wear no longer refer to the same speed.
    mGearOverspeedDamage = std::make_unique<LandingGearOverspeedDamage>(sim, *mGear, 236.0f, 260.0f, 40.0f);
    mGearOverspeedTip = std::make_unique<LandingGearOverspeedTip>(*mGear, sim, 236.0f);
    mGear->add_damage(*mGearOverspeedDamage);
    mGearContactDamage = std::make_unique<LandingGearContactDamage>(sim, 4.0f, 11.0f);
    mGear->add_damage(*mGearContactDamage);
    mGearFailure = std::make_unique<LowStatusFailure>(*mGear, 0.05f);
    mGear->add_failure(*mGearFailure);
    mGearOperationDamage = std::make_unique<LandingGearOperationDamage>(sim, *mGear, 177.0f, 200.0f, 20.0f);
    mGearOperationTip = std::make_unique<LandingGearOperationTip>(*mGear, sim, 177.0f);
    mGear->add_damage(*mGearOperationDamage);

    // The nose tyre is configured by hand and does not go through create_wheel, so it gets no
    // damages, failure, tip or locking request.
    mNoseTire->set_chock_visible(false);
    mNoseTire->set_bumps_gain(0.5f);
    mNoseTire->set_touchdown_sound_coeffgain(1.0f);
    mNoseTire->set_price(400.0f);
    // Must come after the brakes, the ground locker and both main tyres are made, because
    // create_wheel dereferences them.
    create_wheel(mLeft);
    create_wheel(mRight);

    mBrakes->set_squeaks_gain(0.2f);
    mBrakes->set_spinning_gain(5.0f);
    // This one wears the brakes themselves. create_wheel makes two more objects of the same class
    // from the same brakes, with other figures, and adds them to the tyres.
    mBrakingDamage = std::make_unique<BrakingDamage>(*mBrakes, sim, 6.0f, 1200.0f, 150.0f);
    mBrakes->add_damage(*mBrakingDamage);
    mBrakesFailure = std::make_unique<LowStatusFailure>(*mBrakes, 0.3f);
    mBrakes->add_failure(*mBrakesFailure);
    mSteering->set_steer_max_speed_kts(20.0f);

    mPressurization = std::make_unique<GenericSystem>(sim, "Pressurization System", "systems.pressurization");
    mPressurization->set_failure_simvar(DataId::operation_failures_rel_depres_slow);
    mPressurization->set_failure_status_level(0.0f);
    mPressurization->set_maximum_tbo_h(1000.0);
    mPressurization->set_type(GenericSystem::OTHER_SYSTEM);
    // A const view of the adapter, so the callback below can read datarefs but not write them.
    // Capturing this reference by reference binds to the adapter itself, so the callback may run
    // long after this method has returned, as long as the adapter lives.
    const ISimAdapter& host = sim;
    mPressurization->set_is_running([&host] {
        // The system counts as running while the cabin differential is strictly above 0.01 psi.
        // The float is widened to double first, so a reading of 0.01f becomes about 0.0099999998
        // and does not count.
        return static_cast<double>(host.get_float(DataId::cockpit2_pressurization_indicators_pressure_diffential_psi)) >
            0.01;
    });
    // Unlike the low status failures, this one is itself listed in stateful_members, so it is
    // saved and loaded next to the system it belongs to.
    mPressurizationFailure = std::make_unique<RandomFailure>(*mPressurization, 10000, 1000000);
    mPressurizationFailure->set_custom_id(".random.new_expected");
    mPressurization->add_failure(*mPressurizationFailure);

    // Covers the engine, the two main tyres and the two pitots. The nose tyre is not registered,
    // in line with its hidden chock. autostart relies on this set when it clears the static
    // elements.
    mStaticElements = std::make_unique<StaticElementsManager>(sim);
    mStaticElements->add_engine(*mEngine);
    mStaticElements->add_tire(*mLeft.tire);
    mStaticElements->add_tire(*mRight.tire);
    mStaticElements->add_pitot(*mPitot1);
    mStaticElements->add_pitot(*mPitot2);

    mDragCoefficient = std::make_unique<PolynomialDragCoefficient>(sim);
    mDragSystem = std::make_unique<ReplacementDragSystem>(sim);
    // Each row pairs a first figure with two points. On a straight line through the 10000 row, 200
    // lies halfway between 216 and 184, which gives (0.171 + 0.189) / 2 = 0.180. The 2000 row is
    // flat: both of its points hold 0.1765.
    mDragCoefficient->add_linear_interpolation(2000.0f, {{225.0f, 0.1765f}, {205.0f, 0.1765f}});
    mDragCoefficient->add_linear_interpolation(10000.0f, {{216.0f, 0.171f}, {184.0f, 0.189f}});
    mDragCoefficient->add_linear_interpolation(20000.0f, {{195.0f, 0.1535f}, {155.0f, 0.1995f}});
    mDragCoefficient->add_linear_interpolation(30000.0f, {{157.0f, 0.167f}, {120.0f, 0.197f}});
    mDragSystem->add_drag_provider(*mDragCoefficient);

    // The member numbers follow this mapping: 0 is the pilot's altimeter, 1 the copilot's, 2 the
    // standby one.
    mAltimeter0 = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::PILOT);
    mAltimeter1 = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::COPILOT);
    mAltimeter2 = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::STANDBY);
    mVerticalSpeed1 = std::make_unique<VerticalSpeedIndicator>(sim);
    mVerticalSpeed2 = std::make_unique<VerticalSpeedIndicator>(sim);
    mAirspeed1 = std::make_unique<AirspeedIndicator>(sim);
    mAirspeed2 = std::make_unique<AirspeedIndicator>(sim);
    mAttitudeSource = std::make_unique<AttitudeDataSource>(sim);
    // Draws its power from the avionics rather than straight from the batteries. The gain of zero
    // mutes its sound.
    mGyro = std::make_unique<Gyro>(sim, 3.0f, "system.electrical.gyro", "Electric Gyros");
    mGyro->add_power_source(*mAvionics);
    mGyro->set_gyrosound_gain(0.0f);
    // Comes last because it takes both the gyro and the attitude source made just above.
    mAttitude = std::make_unique<AttitudeIndicator>(sim, 0, *mGyro, *mAttitudeSource);
}

// Gives a main wheel its wear, its failure and its tip, with the same figures for left and right.
// The tyre must already be in the wheel, and the brakes and the ground locker must exist. Calling
// it twice for one wheel would replace the owned objects while the tyre had already been handed
// the first ones.
void PC12::create_wheel(Wheel& wheel)
{
    ISimAdapter& sim = get_sim_adapter();
    Tire& tire = *wheel.tire;
    tire.set_bumps_gain(0.5f);
    tire.set_price(500.0f);
    tire.set_touchdown_sound_coeffgain(6.5f);
    wheel.contact_damage = std::make_unique<LandingGearContactDamage>(sim, 3.0f, 11.0f);
    tire.add_damage(*wheel.contact_damage);
    // Needs the tyre and the brakes together, since it concerns touching down with the brakes
    // applied. The tip at the end is built on the same pair.
    wheel.braked_contact_damage = std::make_unique<TiresBrakedContactDamage>(sim, tire, *mBrakes, 0.2f);
    tire.add_damage(*wheel.braked_contact_damage);
    wheel.braking_damage = std::make_unique<BrakingDamage>(*mBrakes, sim, 10.0f, 60.0f, 150.0f);
    tire.add_damage(*wheel.braking_damage);
    // Built on the tyre itself, so it has to be destroyed before the tyre.
    wheel.failure = std::make_unique<LowStatusFailure>(tire, 0.0f);
    tire.add_failure(*wheel.failure);
    mGroundLocker->add_locking_request(tire);
    wheel.braked_contact_tip = std::make_unique<TireBrakedContactTip>(sim, tire, *mBrakes);
}

// Attaches one overvoltage failure per generator, so either generator can harm the radio
// independently of the other. Both generators must exist, because their pointers are dereferenced
// here. The same percent goes to both failures.
void PC12::create_radio(AvionicsComponent& radio, float percent)
{
    ISimAdapter& sim = get_sim_adapter();
    for (const Alternator* generator : {mGenerator1.get(), mGenerator2.get()}) {
        // The vector owns the failures through pointers. When it grows, the pointers move but the
        // failure objects keep their addresses, so the reference given to the radio on the next
        // line stays valid.
        mRadioOvervoltages.push_back(std::make_unique<AvionicsOvervoltageFailure>(sim, *generator, percent));
        radio.add_failure(*mRadioOvervoltages.back());
    }
}

// The builder is a temporary that is gone after the call, so the pages have to be complete in the
// kneeboard when BuildKneeboard returns.
void PC12::setup_kneeboard(Kneeboard& kneeboard)
{
    const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter();
    // A missing files adapter is an accepted case: it is logged and the aircraft goes on without
    // kneeboard pages. The test has to precede the builder, which takes a reference.
    if (files == nullptr) {
        Log::log() << name() << ": no package files, the kneeboard stays empty\n";
        return;
    }
    PC12KneeboardBuilder(*files).BuildKneeboard(kneeboard);
}

// Works on the parts that roll and steer, so create_systems must have run. The camera stands ahead
// of the nose at z -7.4 and is turned by 180 degrees to look back at the aircraft.
void PC12::setup_towing(Towing& towing)
{
    towing.set_towing_camera_position(0.0f, 0.4f, -7.4f, -180.0f, 0.6f, 0.0f);
    towing.set_max_pull_force(3500.0f);
    towing.set_steering(*mSteering);
    towing.set_max_steer_deg(35.0f);
    towing.add_brakingsystem_reference(*mBrakes);
    towing.add_tire_reference(*mLeft.tire);
    towing.add_tire_reference(*mRight.tire);
}

// Fills in masses, arms and the centre of gravity outline. It also sets mLeftTank and mRightTank,
// which setup_walkaround uses for its fuel checks.
void PC12::setup_weightandbalance(WeightAndBalance& loading)
{
    loading.set_empty_weight_cg(5.882f);
    loading.set_fuel_unit(FuelUnit::Lbs);
    // Worked number for the burn below: 416 lb is about 188.7 kg, and at 0.804 kg per litre that
    // is about 234.7 litres. With another density in force the same weight would stand for another
    // volume.
    loading.set_fuel_density_kglt(0.804f);
    // After the density, so that the burn reads back as 416 lb/h in Jet A-1.
    loading.set_default_fuel_burn(416.0f, FuelUnit::Lbs);

    // Fixes the second number at zero and the type at People, so that a row is described by its
    // name, arm and seat count alone.
    auto people = [](const char* name, float arm_m, unsigned seats) {
        return new LoadStation(name, arm_m, 0.0f, seats, LoadStationType::People);
    };
    LoadStation* pilots = people("Pilots", 4.071f, 2);
    // Kept in a variable because the seats get starting weights: 75 kg in the first and nothing in
    // the second, which means one pilot on board by default.
    pilots->set_stowage_weight_kg(0, 75.0f);
    pilots->set_stowage_weight_kg(1, 0.0f);
    loading.add_load_station(*pilots);
    loading.add_load_station(*people("Pax Row 1", 5.46f, 2));
    loading.add_load_station(*people("Pax Row 2", 6.29f, 2));
    loading.add_load_station(*people("Pax Row 3", 7.1f, 2));
    loading.add_load_station(*people("Pax Row 4", 7.9f, 2));
    // The last row has a single seat, which brings the passenger total to 2 + 2 + 2 + 2 + 1 = 9.
    // The wardrobe shares its arm of 8.7.
    loading.add_load_station(*people("Pax Row 5", 8.7f, 1));
    loading.add_load_station(*new LoadStation("Wardrobe", 8.7f, 0.0f, 1, LoadStationType::Baggage));
    loading.add_load_station(*new LoadStation("Rear Baggage", 9.3f, 0.0f, 1, LoadStationType::Baggage));

    ISimAdapter& sim = get_sim_adapter();
    // These pointers are kept, unlike those of the load stations, because the walkaround needs the
    // same objects again. The last argument is the tank index, 0 for left and 1 for right.
    mLeftTank = new FuelStation(sim, "Left", 5.8f, 611.0f, 0);
    loading.add_fuel_station(*mLeftTank);
    mRightTank = new FuelStation(sim, "Right", 5.8f, 611.0f, 1);
    loading.add_fuel_station(*mRightTank);

    auto* envelope = new CGEnvelope();
    // The points go round the outline in order: up the forward edge, across the top at 4500 kg,
    // down the aft edge and back along the bottom. Sorting them would change the shape. Just the
    // first pair names its type, and the bare braces after it take the same one.
    for (const auto& [arm_m, weight_kg] : {std::pair<float, float>{5.61f, 2600.0f},
                                           {5.69f, 3700.0f},
                                           {5.895f, 4500.0f},
                                           {6.12f, 4500.0f},
                                           {6.7f, 3600.0f},
                                           {6.7f, 3000.0f},
                                           {5.73f, 2600.0f}}) {
        envelope->add_cg_ref(arm_m, weight_kg);
    }
    loading.add_cg_envelope(*envelope);
}

// Searches the engine for its cover with a visitor instead of keeping a pointer to it. The result
// can be null, so the caller has to test it.
NacellesCover* PC12::find_nacelles_cover()
{
    return SystemExtractor<NacellesCover>(*mEngine).extract();
}

// Final step for each stop of the tour, whether it comes from add_inspection or is built by hand.
// Ownership ends up in mStations and the walkaround receives a reference, so a station has to live
// as long as the tour uses it.
void PC12::add_station(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station, int checklist_height,
                       std::initializer_list<WalkAroundMode> modes, bool hotspot)
{
    station->set_checklist_height(checklist_height);
    station->set_station_modes(modes);
    station->set_has_hotspot(hotspot);
    // Registration comes before the move because station is null afterwards. The object itself
    // stays where it is, so the reference remains valid when mStations grows.
    walkaround.add_station(*station);
    mStations.push_back(std::move(station));
}

// Fills the page from a plain list of label and action pairs and hands the station on. A null
// title gives a page without a heading. Stops that need extra labels or a heading in the middle
// build their page themselves and call add_station directly.
void PC12::add_inspection(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station,
                          std::initializer_list<WalkAroundMode> modes, bool hotspot, const char* title, Todos todos)
{
    // The page has to be filled before the call at the end, since moving the station away leaves
    // this pointer null.
    KneeboardPage& page = station->get_kneeboard_page();
    if (title != nullptr) {
        page.add_title(title, Color::black, true);
    }
    for (const auto& [label, action] : todos) {
        page.add_todo(label, action, Color::black, true, 0);
    }
    add_station(walkaround, std::move(station), INSPECTION_CHECKLIST_HEIGHT, modes, hotspot);
}

// Adds the lights tour first and then the inspection round: left rear fuselage, tail, right wing,
// nose, left wing, cabin and cockpit. It dereferences the parts from create_systems and the fuel
// stations from setup_weightandbalance, so both must have run.
void PC12::setup_walkaround(WalkAround& walkaround)
{
    // An initializer_list refers to an array that lives as long as the named variable. The lambdas
    // below capture the list by reference and are called inside this method, so it is still valid
    // when they use it.
    const std::initializer_list<WalkAroundMode> lights = {WALKAROUND_LIGHTS_CHECK};
    const std::initializer_list<WalkAroundMode> pre = {WALKAROUND_PREFLIGHT};
    const std::initializer_list<WalkAroundMode> pre_post = {WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT};
    const WeightAndBalance& loading = get_weight_and_balance();

    // Makes the cabin stop where the light switches are worked. It is called once to switch on and
    // once to switch off, so two separate stations share the same place and lights.
    auto lights_station = [this, &walkaround, &lights](Todos todos) {
        auto station =
            std::make_unique<LightsStation>(-0.07f, 1.08f, -1.65f, -0.71f, 66.0f, 0.0f, WIDE, TALL, *mBattery1);
        // The strobe has a type of its own, so its pointer is cast to Light. Without the cast the
        // entries of the braced list would differ in type and the loop would not compile.
        for (Light* light :
             {mNavigation.get(), static_cast<Light*>(mStrobe.get()), mBeacon.get(), mTaxi.get(), mLanding.get()}) {
            station->add_light(*light);
        }
        KneeboardPage& page = station->get_kneeboard_page();
        page.add_title("CABIN", Color::black, false);
        for (const auto& [label, action] : todos) {
            page.add_todo(label, action, Color::black, true, 0);
        }
        add_station(walkaround, std::move(station), LIGHTS_CHECKLIST_HEIGHT, lights, false);
    };
    // An outside stop with a single entry. It has a hotspot, whereas the cabin lights stops and
    // the cockpit pages do not.
    auto light_check = [this, &walkaround, &lights](float x, float y, float z, float heading, float pitch,
                                                    const char* title) {
        auto station = std::make_unique<WalkAroundStation>(x, y, z, heading, pitch, 0.0f, SQUARE, SQUARE);
        KneeboardPage& page = station->get_kneeboard_page();
        page.add_title(title, Color::black, false);
        page.add_todo("Lights", "CHECK", Color::black, true, 0);
        add_station(walkaround, std::move(station), LIGHTS_CHECKLIST_HEIGHT, lights, true);
    };
    // For stops that show a page but act on no part. The size is fixed here, so just the place and
    // the two angles vary.
    auto plain = [](float x, float y, float z, float heading, float pitch) {
        return std::make_unique<WalkAroundStation>(x, y, z, heading, pitch, 0.0f, WIDE, TALL);
    };

    // Switch-on comes before the four outside checks and switch-off after them. The switch-off
    // list is also reversed: lights first, then the power that feeds them.
    lights_station({{"Master Switch or Ext Power", "ON"}, {"Lights Switches", "ON"}});
    // x grows towards the right wing and z towards the tail: the left wing stop is at x -10, the
    // tail stop at z 13 and the nose stop at z -12. Heading 0 looks forward, so the tail stop uses
    // 0 and the nose stop -180.
    light_check(-10.0f, 0.23f, -1.6f, 123.0f, 4.0f, "LEFT WING");
    light_check(0.0f, 1.0f, 13.0f, 0.0f, 16.0f, "TAIL");
    light_check(10.0f, 0.23f, -1.6f, -123.0f, 4.0f, "RIGHT WING");
    light_check(0.0f, 0.2f, -12.0f, -180.0f, 1.0f, "TAXI/LANDING LIGHTS");
    lights_station({{"Lights Switches", "OFF"}, {"Master Switch or Ext Power", "OFF"}});

    add_inspection(walkaround, plain(-2.614f, 0.754f, 1.939f, 112.815f, -4.06f), pre, true, "FUSELAGE/CARGO",
                   {{"Luggage", "CHECKED and SECURED"},
                    {"Cargo", "CHECK"},
                    {"Tie Down Straps", "CHECK "},
                    {"Cargo Door", "CHECK lower attachment lugs for condition."},
                    {"Cargo Door", "CLOSED and LOCKED"}});
    {
        // Built by hand because a blank line and a condition stand between two entries, which a
        // list of label and action pairs cannot express.
        auto station = plain(-3.474f, 0.683f, 3.966f, 112.822f, -4.06f);
        KneeboardPage& page = station->get_kneeboard_page();
        page.add_title("EMPENNAGE", Color::black, true);
        page.add_todo("Static ports", "CHECK CLEAR of OBSTRUCTIONS", Color::black, true, 0);
        page.add_todo("External Power Door", "CLOSED", Color::black, true, 0);
        page.add_lable("", Color::black, 0);
        page.add_lable("If a larger capacity oxygen system is installed in the rear fuselage:", Color::black, 1);
        page.add_todo("Oxygen rupture disc", "INTACT", Color::black, true, 0);
        add_station(walkaround, std::move(station), INSPECTION_CHECKLIST_HEIGHT, pre, true);
    }
    add_inspection(walkaround, plain(-4.039f, 0.604f, 6.148f, 107.505f, 15.66f), pre, true, "EMPENNAGE",
                   {{"Rudder and trim tab", "CHECK VISUALLY"},
                    {"Vertical stabilizer", "CHECK VISUALLY"},
                    {"Elevator assembly", "CHECK VISUALLY"}});
    add_inspection(walkaround, plain(3.213f, 0.574f, 6.068f, 227.935f, 37.139f), pre, true, "EMPENNAGE",
                   {{"Horizontal stabilizer", "CHECK VISUALLY"},
                    {"Deicing Boots", "CHECK VISUALLY"},
                    {"Static discharge wicks", "CHECK"},
                    {"Dorsal and ventral fairings", "CHECK"},
                    {"General condition", "CHECK"}});
    add_inspection(walkaround,
                   std::make_unique<FlapsStation>(2.222f, 0.25f, 3.145f, -0.094f, -11.062f, 0.0f, WIDE, TALL, *mFlaps),
                   pre, true, "RIGHT WING TRAILING EDGE", {{"Flaps", "CHECK CONDITION"}});
    add_inspection(
        walkaround,
        std::make_unique<AileronStation>(6.105f, 0.498f, 3.173f, 5.516f, -1.596f, 0.0f, WIDE, TALL, *mAileron), pre,
        true, "RIGHT WING TRAILING EDGE",
        {{"Aileron", "CHECK CONDITION"}, {"Static discharge wicks", "CHECK"}, {"General condition", "CHECK"}});
    add_inspection(walkaround, plain(9.032f, 0.5f, -0.58f, 244.314f, -1.752f), pre, true, "RIGHT WING LEADING EDGE",
                   {{"Nav/Strobe light", "CHECK CONDITION"}});
    {
        // The fuel type has to be set on the concrete class, before the pointer is handed over as
        // a plain WalkAroundStation. The stop needs both the loading and the tank, which is why
        // the tank pointers were kept.
        auto station = std::make_unique<CheckFuelStation>(5.045f, 0.808f, -0.82f, -156.0f, -17.0f, 0.0f, WIDE, TALL,
                                                          loading, *mRightTank);
        station->set_fuel_type(CheckFuelStation::JET_A1);
        add_inspection(
            walkaround, std::move(station), pre, true, "RIGHT WING LEADING EDGE",
            {{"Fuel tank vent", "CLEAR of OBSTRUCTIONS"}, {"Fuel quantity and filler cap ", "CHECK and SECURE"}});
    }
    // One of the stops that also appear after the flight. The others are the second pitot, the two
    // main tyres and the cowling cover; the remaining inspection stops are for preflight.
    add_inspection(
        walkaround,
        std::make_unique<PitotStation>(6.798f, -0.203f, -1.168f, 210.871f, 7.625f, 0.0f, WIDE, TALL, *mPitot2),
        pre_post, true, "RIGHT WING LEADING EDGE",
        {{"Pitot probe", "COVER REMOVED and CHECKED"}, {"De-Icing boot", "CHECK GENERAL CONDITION"}});
    add_inspection(
        walkaround,
        std::make_unique<TireStation>(3.911f, -0.412f, -0.902f, 228.757f, -9.842f, 0.0f, WIDE, TALL, *mRight.tire),
        pre_post, true, "RIGHT WING LEADING EDGE",
        {{"Main landing gear", "CHECK"}, {"Brake assembly", "CHECK"}, {"Wheel Chocks", "REMOVED"}});
    // Without the engine's cover there is nothing for this station to act on.
    if (NacellesCover* cover = find_nacelles_cover()) {
        add_inspection(
            walkaround,
            std::make_unique<NacellesCoverStation>(2.578f, 0.536f, -3.9f, -89.452f, 2.568f, 0.0f, WIDE, TALL, *cover),
            pre_post, true, "NOSE SECTION (Right)", {{"Cowling RH", "CHECK and SECURE"}});
    }
    add_inspection(walkaround, plain(-0.161f, 0.65f, -6.629f, 175.722f, -4.436f), pre, true, "NOSE SECTION",
                   {{"Blades", "CHECK"},
                    {"De-Icing Boots", "CHECK"},
                    {"Spinner", "CHECK"},
                    {"Air Inlet and Exhaust Covers", "REMOVED and STOWED"},
                    {"Air Inlets", "CHECK for OBSTRUCTIONS"},
                    {"Exhaust System", "CHECK"}});
    add_inspection(
        walkaround,
        std::make_unique<TireStation>(-1.0f, -0.508f, -4.238f, 148.457f, -3.891f, 0.0f, WIDE, TALL, *mNoseTire), pre,
        true, "NOSE SECTION", {{"Wheel Chocks", "REMOVED"}, {"Nose Gear and Doors", "CHECK"}});
    add_inspection(walkaround, plain(-1.874f, 0.715f, -4.188f, 116.704f, -3.303f), pre, true, "NOSE SECTION",
                   {{"Oil Quantity", "CHECK"}, {"General Condition", "CHECK"}});
    add_inspection(walkaround, plain(-1.874f, 0.715f, -4.188f, 91.64f, -8.44f), pre, true, "NOSE SECTION (Left)",
                   {{"Cowling LH", "CHECK and SECURE"}});
    add_inspection(walkaround, plain(-1.782f, 0.773f, -3.713f, 140.775f, 8.917f), pre, true, "NOSE SECTION (Left)",
                   {{"Windshield", "CHECK CLEAN"}});
    add_inspection(
        walkaround,
        std::make_unique<TireStation>(-3.067f, -0.19f, -1.449f, 155.841f, -15.428f, 0.0f, WIDE, TALL, *mLeft.tire),
        pre_post, true, "LEFT WING LEADING EDGE",
        {{"Main landing gear", "CHECK"}, {"Brake assembly", "CHECK"}, {"Wheel Chocks", "REMOVED"}});
    add_inspection(walkaround, plain(-3.07f, 0.259f, -1.422f, 197.301f, -10.937f), pre, true, "LEFT WING LEADING EDGE",
                   {{"De Icing boot", "CHECK GENERAL CONDITION"}});
    add_inspection(
        walkaround,
        std::make_unique<PitotStation>(-5.264f, 0.073f, -1.034f, 218.215f, 4.818f, 0.0f, WIDE, TALL, *mPitot1),
        pre_post, true, "LEFT WING LEADING EDGE", {{"Pitot probe", "COVER REMOVED and CHECKED"}});
    {
        auto station = std::make_unique<CheckFuelStation>(-4.457f, 0.655f, -0.669f, 204.486f, -24.715f, 0.0f, WIDE,
                                                          TALL, loading, *mLeftTank);
        station->set_fuel_type(CheckFuelStation::JET_A1);
        add_inspection(walkaround, std::move(station), pre, true, "LEFT WING LEADING EDGE",
                       {{"Fuel tank vent", "CLEAR of OBSTRUCTIONS"}});
    }
    add_inspection(walkaround, plain(-8.584f, 0.565f, -1.382f, 143.772f, -2.228f), pre, true, "LEFT WING LEADING EDGE",
                   {{"Nav/Strobe light", "CHECK CONDITION"}, {"General condition", "CHECK"}});
    add_inspection(
        walkaround,
        std::make_unique<AileronStation>(-8.737f, 0.578f, 2.869f, 43.765f, 2.068f, 0.0f, WIDE, TALL, *mAileron), pre,
        true, "LEFT WING TRAILING EDGE",
        {{"Static discharge wicks", "CHECK SECURITY and CONDITION"}, {"Aileron and trim tab", "CHECK CONDITION"}});
    add_inspection(
        walkaround, std::make_unique<FlapsStation>(-3.914f, 0.18f, 2.514f, 31.127f, -6.401f, 0.0f, WIDE, TALL, *mFlaps),
        pre, true, "LEFT WING TRAILING EDGE", {{"Flaps", "CHECK CONDITION"}, {"General condition", "CHECK"}});
    add_inspection(walkaround, plain(-0.108f, 1.141f, -0.7f, 169.045f, -14.815f), pre, true, "CABIN",
                   {{"Main Entry Door", "CLOSED and LOCKED"},
                    {"Hand luggage", "SECURED/STOWED"},
                    {"Passenger Seat", "CHECK "},
                    {"Passenger Seat Belts", "FASTENED"}});
    // No hotspot from here on: the three cockpit pages are reached without a marker on the
    // aircraft.
    add_inspection(walkaround, plain(-0.016f, 1.196f, -1.385f, 3.125f, 18.13f), pre, false, "COCKPIT",
                   {{"MASTER POWER switch", "ON and guarded."},
                    {"External Power switch", "OFF"},
                    {"BATT 1 switch", "OFF"},
                    {"BATT 2 switch", "OFF (if 2nd battery installed)"}});
    // The null title leaves this page without a heading, so it reads as a continuation of the
    // COCKPIT page before it.
    add_inspection(walkaround, plain(-0.027f, 1.158f, -1.258f, 0.554f, -18.454f), pre, false, nullptr,
                   {{"Flight Control Lock", "REMOVED and placed in STOWAGE POINT"},
                    {"Parking Brake", "SET"},
                    {"Landing Gear Handle", "DOWN"},
                    {"Circuit Breakers", "CHECK IN"},
                    {"Power Control Lever", "IDLE"},
                    {"Condition Lever", "CUT-OFF/FEATHER"},
                    {"Fuel Shut-off Lever", "OPEN"},
                    {"Fuel Pumps", "OFF"},
                    {"Ignition switch", "AUTO"},
                    {"Starter switch", "OFF"},
                    {"Generator 1 switch", "OFF"},
                    {"Generator 2 switch", "OFF"},
                    {"Avionics Master switches", "OFF"},
                    {"Pitot Heat switches", "OFF"},
                    {"Inertial Separator", "OPEN"},
                    {"Exterior Lights switches", "OFF"},
                    {"Flap selector", "UP"},
                    {"Trims", "SET for takeoff"},
                    {"Oxygen pressure", "CHECK"},
                    {"ECS switch", "OFF"},
                    {"CABIN PRESS switch", "AUTO/GUARDED"}});
    {
        // The same place and angles as the stop before, so the view holds still while the long
        // cockpit list turns to its next page.
        auto station = plain(-0.027f, 1.158f, -1.258f, 0.554f, -18.454f);
        KneeboardPage& page = station->get_kneeboard_page();
        for (const auto& [label, action] : Todos{{"Cab. Press. - Altitude", "SET to cruise alt. + 500 ft"},
                                                 {"Cab. Press. - Rate", "SET"},
                                                 {"Emergency Depress switch", "NORM/GUARDED"},
                                                 {"Flap Interrupt switch", "NORM/GUARDED"}}) {
            page.add_todo(label, action, Color::black, true, 0);
        }
        // The caution belongs between the fourth and the fifth entry, which is why the entries are
        // split over two loops around it. Merging the loops would move the warning away from its
        // place.
        page.add_title("CAUTION", Color::black, false);
        page.add_lable("TO PREVENT DAMAGE TO ENGINE CONTROLS, DO NOT MOVE THE POWER CONTROL LEVER AFT OF THE IDLE "
                       "DETENT WITH ENGINE NOT RUNNING.",
                       Color::black, 2);
        for (const auto& [label, action] : Todos{{"Manual Override Lever", "OFF and stowed properly"},
                                                 {"Cockpit/Instrument/", "OFF"},
                                                 {"Cabin Lights", "OFF"},
                                                 {"Emergency Lights switch", "DISARM"},
                                                 {"Standby Attitude switch", "OFF"},
                                                 {"Fire Warning Test", "CHECK"},
                                                 {"Fuel Quantity", "CHECK"},
                                                 {"ECS Firewall Shut-off lever", "FULLY IN"}}) {
            page.add_todo(label, action, Color::black, true, 0);
        }
        add_station(walkaround, std::move(station), INSPECTION_CHECKLIST_HEIGHT, pre, false);
    }
}

// Lets the parts that give advice reach the message queue. The queue is handed references, so
// create_systems must have run before. A tip that is built and updated but not entered here has no
// route to the queue from this class.
void PC12::register_messengers(MessageQueue& queue)
{
    queue.add_messenger(*mAvionics);
    queue.add_messenger(*mLeft.braked_contact_tip);
    queue.add_messenger(*mRight.braked_contact_tip);
    queue.add_messenger(*mGearOverspeedTip);
    queue.add_messenger(*mGearOperationTip);
    queue.add_messenger(*mGps1);
    queue.add_messenger(*mGps2);
    queue.add_messenger(*mAdf);
    queue.add_messenger(*mTransponder1);
    queue.add_messenger(*mTransponder2);
    queue.add_messenger(*mMarker);
    queue.add_messenger(*mAutopilot);
    queue.add_messenger(*mOxygen);
    // Built and updated every frame, so its tip is shown too.
    queue.add_messenger(*mOvervoltageTip);
    // The engine enters its own messengers, so this class does not need to know how many it has.
    mEngine->register_messenger(queue);
}

// ---- life cycle

std::vector<IActivated*> PC12::activated_members() const
{
    // One list serves on_enable and on_disable, so a part entered here gets both calls. The
    // pointers stay owned by the aircraft. The instruments, the gyro and the static elements are
    // not in the list and get neither call from this class.
    return {mEngine.get(),   mBattery1.get(),   mBattery2.get(),       mGenerator1.get(),  mGenerator2.get(),
            mAvionics.get(), mRudderTrim.get(), mPitchTrim.get(),      mAileronTrim.get(), mElevator.get(),
            mRudder.get(),   mAileron.get(),    mFlaps.get(),          mBeacon.get(),      mNavigation.get(),
            mStrobe.get(),   mLanding.get(),    mTaxi.get(),           mBrakes.get(),      mGear.get(),
            mSteering.get(), mLeft.tire.get(),  mRight.tire.get(),     mNoseTire.get(),    mPitot1.get(),
            mPitot2.get(),   mDragSystem.get(), mPressurization.get(), mOxygen.get(),      mFuelSelector.get()};
}

// The base class goes first, then the parts in list order. The map's FMS line is switched off in
// the simulator while this aircraft is enabled.
void PC12::on_enable()
{
    AircraftConfiguration::on_enable();
    get_sim_adapter().set_int(DataId::graphics_misc_kill_map_fms_line, 1);
    for (IActivated* member : activated_members()) {
        member->on_enable();
    }
}

// Gives the FMS line back to the simulator's map. The parts are walked in the same order as on
// enabling, not in reverse, because both methods use the same list.
void PC12::on_disable()
{
    AircraftConfiguration::on_disable();
    get_sim_adapter().set_int(DataId::graphics_misc_kill_map_fms_line, 0);
    for (IActivated* member : activated_members()) {
        member->on_disable();
    }
}

// Steps the parts one after another in a fixed order once the base class is done. A part further
// down sees what those above it did in this frame, while a part further up works with what those
// below it left in the last one. Moving a line can therefore shift an effect by a frame.
void PC12::update(float dt)
{
    AircraftConfiguration::update(dt);
    mAltimeter0->update(dt);
    mAltimeter1->update(dt);
    mAltimeter2->update(dt);
    mVerticalSpeed1->update(dt);
    mVerticalSpeed2->update(dt);
    mAirspeed1->update(dt);
    mAirspeed2->update(dt);
    // Comes before the attitude indicator built on it, but also before the avionics that power it.
    // What the avionics change in their own update therefore reaches the gyro on the next frame.
    mGyro->update(dt);
    mAttitude->update(dt);
    mEngine->update(dt);
    mBattery1->update(dt);
    mBattery2->update(dt);
    mGenerator1->update(dt);
    mGenerator2->update(dt);
    mAvionics->update(dt);
    mOvervoltageTip->update(dt);
    mRudderTrim->update(dt);
    mPitchTrim->update(dt);
    mAileronTrim->update(dt);
    mElevator->update(dt);
    mRudder->update(dt);
    mAileron->update(dt);
    mFlaps->update(dt);
    mBeacon->update(dt);
    mNavigation->update(dt);
    mStrobe->update(dt);
    mLanding->update(dt);
    mTaxi->update(dt);
    mBrakes->update(dt);
    mGear->update(dt);
    mSteering->update(dt);
    mLeft.tire->update(dt);
    mRight.tire->update(dt);
    mNoseTire->update(dt);
    mStaticElements->update(dt);
    mFuelSelector->update(dt);
    mPressurization->update(dt);
    mEcsSwitch->update(dt);
    mOxygen->update(dt);
    // Runs after both generators, so the failures work from this frame's electrical state. The
    // loop covers the entries that create_radio made for the seven radios.
    for (const auto& failure : mRadioOvervoltages) {
        failure->update(dt);
    }
    mCoupledNav->update(dt);
    mPitot1->update(dt);
    mPitot2->update(dt);
    // Placed after the brakes and the tyres, whose locking requests it holds.
    mGroundLocker->update(dt);
    mBrakingDamage->update(dt);
    mLeft.braking_damage->update(dt);
    mRight.braking_damage->update(dt);
    mLeft.contact_damage->update(dt);
    mRight.contact_damage->update(dt);
    mLeft.braked_contact_damage->update(dt);
    mRight.braked_contact_damage->update(dt);
    mGearContactDamage->update(dt);
    mLeft.braked_contact_tip->update(dt);
    mRight.braked_contact_tip->update(dt);
    mGearOverspeedTip->update(dt);
    mGearOperationTip->update(dt);
    // The coefficient has to be brought up to date before the drag system that draws on it; the
    // other way round the drag would lag by a frame.
    mDragCoefficient->update(dt);
    mDragSystem->update(dt);
}

// Lists the parts whose state is kept. Saving and loading get the same 41 members, and just the
// place of the drag system differs. A part left out here starts afresh in each session, even if it
// has a save_state method.
std::vector<IStateful*> PC12::stateful_members(bool loading) const
{
    std::vector<IStateful*> members = {
        mAltimeter0.get(), mAltimeter1.get(), mAltimeter2.get(),  mVerticalSpeed1.get(), mVerticalSpeed2.get(),
        mAirspeed1.get(),  mAirspeed2.get(),  mGyro.get(),        mAttitude.get(),       mEngine.get(),
        mBattery1.get(),   mBattery2.get(),   mGenerator1.get(),  mGenerator2.get(),     mAvionics.get(),
        mRudderTrim.get(), mPitchTrim.get(),  mAileronTrim.get(), mElevator.get(),       mRudder.get(),
        mAileron.get(),    mFlaps.get(),      mBeacon.get(),      mNavigation.get(),     mStrobe.get(),
        mLanding.get(),    mTaxi.get(),       mBrakes.get(),      mGear.get(),           mSteering.get(),
        mLeft.tire.get(),  mRight.tire.get(), mNoseTire.get(),    mFuelSelector.get(),   mPitot1.get(),
        mPitot2.get()};
    // On loading, the drag system goes in ahead of the pressurization, the ECS switch and the
    // oxygen. On saving it is added after them, further down.
    if (loading) {
        members.push_back(mDragSystem.get());
    }
    members.insert(members.end(),
                   {mPressurization.get(), mPressurizationFailure.get(), mEcsSwitch.get(), mOxygen.get()});
    if (!loading) {
        members.push_back(mDragSystem.get());
    }
    return members;
}

// Writes the base class state first and then the parts in the saving order.
void PC12::save_state(IDataReceiver& receiver) const
{
    AircraftConfiguration::save_state(receiver);
    for (const IStateful* member : stateful_members(false)) {
        member->save_state(receiver);
    }
}

// Fills parts that already exist and creates none, so create_systems has to run before a saved
// state can be loaded.
void PC12::load_state(const IDataProvider& provider)
{
    AircraftConfiguration::load_state(provider);
    for (IStateful* member : stateful_members(true)) {
        member->load_state(provider);
    }
}

// Shows the visitor the base class first and then the listed parts, in this order. A visitor can
// find a part only if it is listed here or if a listed part passes the visitor on.
void PC12::accept(ISystemVisitor& visitor)
{
    AircraftConfiguration::accept(visitor);
    const std::vector<ISystemVisitable*> visited = {
        mAltimeter0.get(),     mAltimeter1.get(), mAltimeter2.get(),  mVerticalSpeed1.get(), mVerticalSpeed2.get(),
        mAirspeed1.get(),      mAirspeed2.get(),  mGyro.get(),        mAttitude.get(),       mEngine.get(),
        mBattery1.get(),       mBattery2.get(),   mGenerator1.get(),  mGenerator2.get(),     mAvionics.get(),
        mRudderTrim.get(),     mPitchTrim.get(),  mAileronTrim.get(), mElevator.get(),       mRudder.get(),
        mAileron.get(),        mFlaps.get(),      mBeacon.get(),      mNavigation.get(),     mStrobe.get(),
        mLanding.get(),        mTaxi.get(),       mGear.get(),        mBrakes.get(),         mSteering.get(),
        mPressurization.get(), mOxygen.get(),     mLeft.tire.get(),   mRight.tire.get(),     mNoseTire.get(),
        mStaticElements.get(), mPitot1.get(),     mPitot2.get(),      mDragSystem.get()};
    for (ISystemVisitable* member : visited) {
        member->accept(visitor);
    }
}

void PC12::refresh_serial_number()
{
    // The remainder lies between 0 and 787 for a draw that is not negative, so the number runs
    // from 100 to 887 and has three digits. A draw of 1000 gives 1000 % 788 = 212, plus 100 makes
    // 312.
    set_serial_number(Helpers::format("%d", static_cast<int>(Random::draw() % 788 + 100)).c_str());
}

// Supplies the limits for the checks before an engine start: at least 23 V from the battery and an
// ITT of no more than 100 degrees C.
void PC12::configure_autostart_visitor(EngineBeforeStartVisitor& visitor)
{
    visitor.set_min_batt_volt(MIN_START_VOLTS);
    visitor.set_max_itt_c(MAX_START_ITT_C);
}

// The static elements are cleared before the start is triggered, so the engine does not begin its
// sequence with them still in place. This includes those at the tyres and pitots, as the manager
// holds them too.
void PC12::autostart()
{
    mStaticElements->set_all_statics(false);
    mEngine->autostart();
}

} // namespace ZYR::XPlane::Carenado
