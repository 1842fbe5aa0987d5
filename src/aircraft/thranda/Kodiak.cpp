/*
 * Builds and runs the Thranda Kodiak: one PT6 engine, two batteries, avionics, gear on wheels or
 * in amphibian floats, and a guided walk-around. The constructor reads the aircraft description
 * once to choose the variant, create_systems makes the parts in the order they depend on each
 * other, and the setup functions hand them to the loading, the walk-around and the kneeboard.
 * Frame updates, enabling, saving and visiting run over lists that share a few templates, so a
 * part is reached by such a call only if it stands in that call's list. Parts the variant lacks
 * are null in those lists.
 */
#include "aircraft/thranda/Kodiak.h"

#include <cstring>
#include <string>

#include "aircraft/MainWheelWear.h"
#include "aircraft/PartForwarding.h"
#include "airframe/Aileron.h"
#include "airframe/AirfoilParameter.h"
#include "airframe/BrakingDamage.h"
#include "airframe/BrakingSystem.h"
#include "airframe/Elevator.h"
#include "airframe/FallbackAileronTrim.h"
#include "airframe/Flaps.h"
#include "airframe/GroundLocker.h"
#include "airframe/Gyro.h"
#include "airframe/LandingGear.h"
#include "airframe/LandingGearContactDamage.h"
#include "airframe/LandingGearOperationDamage.h"
#include "airframe/LandingGearOperationTip.h"
#include "airframe/LandingGearOverspeedDamage.h"
#include "airframe/LandingGearOverspeedTip.h"
#include "airframe/OxygenSystem.h"
#include "airframe/PitchTrim.h"
#include "airframe/PitotSystem.h"
#include "airframe/RetractableLandingGear.h"
#include "airframe/Rudder.h"
#include "airframe/RudderTrim.h"
#include "airframe/Steering.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "airframe/TireBrakedContactTip.h"
#include "airframe/TiresBrakedContactDamage.h"
#include "avionics/AdfRadio.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/Alternator.h"
#include "avionics/AltimeterIndicator.h"
#include "avionics/AttitudeDataSource.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/Autopilot.h"
#include "avionics/Avionics.h"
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
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/MaxRatioProvider.h"
#include "core/Random.h"
#include "core/SystemExtractor.h"
#include "engine_models/EngineBeforeStartVisitor.h"
#include "engine_models/PT6.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "helpers/Strings.h"
#include "helpers/Units.h"
#include "host/Color.h"
#include "host/ISimAdapter.h"
#include "kneeboard/KodiakKneeboardBuilder.h"
#include "ui/KneeboardPage.h"
#include "ui/MessageQueue.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/FuelStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/ThrandaElementsMonitor.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/WeightAndBalance.h"
#include "walkaround/ui/stations/AileronStation.h"
#include "walkaround/ui/stations/CheckFuelStation.h"
#include "walkaround/ui/stations/ElevatorLocksStation.h"
#include "walkaround/ui/stations/ElevatorStation.h"
#include "walkaround/ui/stations/FlapsStation.h"
#include "walkaround/ui/stations/LightsStation.h"
#include "walkaround/ui/stations/NacellesCoverStation.h"
#include "walkaround/ui/stations/PitotStation.h"
#include "walkaround/ui/stations/TieDownStation.h"
#include "walkaround/ui/stations/TireStation.h"

namespace ZYR::XPlane::Thranda {

namespace {

// The host gives the description in a buffer of at most this many bytes.
constexpr std::size_t DESCRIPTION_SIZE = 240;
constexpr unsigned SEATS = 10;
// Capacity of one battery; create_electrics makes two, so the aircraft carries 2 x 827 = 1654 Wh.
constexpr float BATTERY_WH = 827.0f;
// 365 days of 86400 s, handed to the dischargers of both batteries.
constexpr float YEAR_S = 31536000.0f;
// Capacity of one wing tank. At the 0.802 kg/l set in setup_weightandbalance it is about 615
// litres or 162 US gallons, and the two tanks together hold 986 kg.
constexpr float TANK_KG = 493.0f;
constexpr unsigned WIDTH = 400;
constexpr unsigned CABIN_HEIGHT = 580;
constexpr unsigned OUTSIDE_HEIGHT = 400;
constexpr int CHECKLIST_HEIGHT = 100;
constexpr int COVER_CHECKLIST_HEIGHT = 150;

// Returns the description cut at the first zero byte or at DESCRIPTION_SIZE, whichever comes
// first. The buffer starts zeroed, so if the host writes nothing the result is empty and the
// aircraft counts as the wheeled variant.
std::string read_description(const ISimAdapter& sim)
{
    char text[ISimAdapter::TEXT_BUFFER_SIZE] = {};
    sim.get_plane_descr(text);
    return std::string(text, strnlen(text, DESCRIPTION_SIZE));
}

// Seconds a full bottle lasts at 10000, 15000, 20000 and 25000 ft, for 1 to 8 people aboard.
constexpr float OXYGEN_DURATIONS[8][4] = {
    {226800.0f, 120600.0f, 86400.0f, 28800.0f}, {106200.0f, 60300.0f, 43200.0f, 15300.0f},
    {19080.0f, 17640.0f, 15480.0f, 12240.0f},   {14040.0f, 13680.0f, 12600.0f, 10800.0f},
    {13140.0f, 12780.0f, 11700.0f, 9900.0f},    {11880.0f, 11520.0f, 10800.0f, 8640.0f},
    {9000.0f, 8640.0f, 8460.0f, 6660.0f},       {3600.0f, 3600.0f, 3420.0f, 3240.0f},
};

} // namespace

Kodiak::Kodiak(ISimAdapter& adapter)
    : AircraftConfiguration(adapter, "Quest Kodiak", "Thranda Kodiak XP11")
    , mLeftStrobeFlash(adapter, DataId::thranda_lights_strobe, true)
    , mRightStrobeFlash(adapter, DataId::thranda_lights_strobe, true)
    , mPeople(adapter, SEATS)
{
    set_build_number(21);
    set_flight_hour_max_reward(2500.0f);
    set_landing_max_reward(200.0f);
    set_bank_account_initial_amount(50000.0f);
    set_support_towing(false);
    set_fully_support_weightandbalance_window(false);
    set_support_experimental_fm(true);
    // Settles the variant. create_ground_handling, create_gear and setup_walkaround branch on this
    // flag, so it has to be set before the systems are built.
    mAmphibian = Helpers::contains(read_description(adapter).c_str(), "Amphibian");
    GeneralSettings* settings = GeneralSettings::get_instance();
    settings->set_setting_visible(disable_switch_sounds, true);
    settings->set_setting(disable_switch_sounds, false);
    // Both providers read the same strobe dataref; the array index is what separates left (1) from
    // right (2).
    mLeftStrobeFlash.set_array_index(1);
    mRightStrobeFlash.set_array_index(2);
}

Kodiak::~Kodiak()
{
    // Stations first; the parts then go in the reverse of their creation.
    mStations.clear();
}

// ---- build

void Kodiak::create_systems()
{
    // The order follows what each step borrows. Controls need mBatteryPower, ground handling needs
    // the batteries and mAvionics, and the gear step needs tires, brakes, steering and the ground
    // locker. Statics also need the engine, the pitots and the elevator, and the gyros need
    // mAvionics. Moving a step up would dereference a pointer that is still null.
    create_electrics();
    create_controls();
    create_ground_handling();
    create_gear();
    create_statics();
    create_gauges_and_forces();
}

void Kodiak::create_electrics()
{
    ISimAdapter& sim = get_sim_adapter();
    mBattery1 = std::make_unique<Battery>(sim, 0, BATTERY_WH);
    mBattery2 = std::make_unique<Battery>(sim, 1, BATTERY_WH);
    mDischarger1 = std::make_unique<UnusedBatteryDischarger>(*mBattery1, sim, YEAR_S);
    mBattery1->add_discharger(*mDischarger1);
    mBattery1->set_min_maintenance_voltage(24.0f);
    mDischarger2 = std::make_unique<UnusedBatteryDischarger>(*mBattery2, sim, YEAR_S);
    mBattery2->add_discharger(*mDischarger2);
    mBattery2->set_min_maintenance_voltage(24.0f);
    // Stands for both batteries at once: the engine, the avionics, the flaps and the pitot heads
    // are given this provider, so none of them is tied to battery 1 or battery 2.
    mBatteryPower = std::make_unique<MaxRatioProvider>();
    mBatteryPower->add_ratioprovider(*mBattery1);
    mBatteryPower->add_ratioprovider(*mBattery2);

    mFuelSelector = std::make_unique<FuelSelector>(sim, 0);
    mEngine = std::make_unique<PWC::PT6>(sim, *mFuelSelector, *mBatteryPower, PWC::PT6::PT6A_34, 0, 0.0f, 0.0f, 0.0f);
    mEngine->set_idles(1.055f, 1.7f);
    mEngine->set_inertial_sep_duration(20.0f);
    mEngine->set_inertial_sep_impact_ratio(1.0f);
    sim.set_float(DataId::aircraft_controls_acf_rsc_mingov_prp, 105.0f);

    mAlternator1 = std::make_unique<Alternator>(sim, *mEngine, 0);
    mAlternator2 = std::make_unique<Alternator>(sim, *mEngine, 1);
    mAvionics = std::make_unique<Avionics>(sim, *mBatteryPower);
    mAvionics->enable_passive_mode();
    mAvionics->set_position(-0.2204f, 0.2769f, -0.97f);
}

void Kodiak::create_controls()
{
    ISimAdapter& sim = get_sim_adapter();
    mRudderTrim = std::make_unique<RudderTrim>(sim);
    mPitchTrim = std::make_unique<PitchTrim>(sim);
    mAileronTrim = std::make_unique<FallbackAileronTrim>(sim, 0.180556f, 5.0f);

    mElevator = std::make_unique<Elevator>(sim);
    mElevator->set_down_sound_trigger(-1.0f);
    mElevator->set_up_sound_trigger(0.75f);
    mElevator->set_sounds_gain(0.9f);
    mElevator->set_support_locks(true);
    // Positions are x to the right, y up and z towards the tail. The elevator therefore sits at z
    // 4.78, the left tire at x -2.14 and the nose tire at z -2.9. A wrong sign puts the part on
    // the opposite side.
    mElevator->set_position(0.0f, 0.0f, 4.78f);
    mRudder = std::make_unique<Rudder>(sim);
    mRudder->set_maximum_check_excursion_ratio(0.4f);
    mRudder->set_sounds_gain(0.35f);
    mRudder->set_position(0.0f, 0.0f, 4.78f);
    mAileron = std::make_unique<Aileron>(sim);
    mAileron->set_position(-4.429f, 0.712f, 0.35f);
    mFlaps = std::make_unique<Flaps>(sim, *mBatteryPower);
    mFlaps->set_position(0.0f, 0.712f, 0.35f);
    mFlaps->set_mute_motor_sound(true);
    mPitot1 = std::make_unique<PitotSystem>(sim, *mBatteryPower, 0);
    mPitot2 = std::make_unique<PitotSystem>(sim, *mBatteryPower, 1);
    mFlaps->set_sound_max_rpm(1200.0f);
    mFlaps->set_sound_max_gain(0.6f);
}

// Makes more than the ground parts: oxygen, lights, flap coefficients, battery failures and radios
// are set up here too. The ground locker comes first, because the brakes, and later the tie-downs
// and the wheel wear, are connected to it.
void Kodiak::create_ground_handling()
{
    ISimAdapter& sim = get_sim_adapter();
    mGroundLocker = std::make_unique<GroundLocker>(sim);

    mOxygen = std::make_unique<OxygenSystem>(sim, mPeople, 1850.0f, 8);
    mOxygen->set_is_emergency(false);
    // Row people - 1 holds the figures for that many aboard, because the table counts from zero.
    // For 3 people, row 2 gives 19080 s (5.3 h) at 10000 ft and 12240 s (3.4 h) at 25000 ft. The
    // loop bound must not exceed the table's 8 rows, or the index runs past its end.
    for (unsigned people = 1; people <= 8; ++people) {
        const float* seconds = OXYGEN_DURATIONS[people - 1];
        mOxygen->set_duration(
            people,
            Points{{10000.0f, seconds[0]}, {15000.0f, seconds[1]}, {20000.0f, seconds[2]}, {25000.0f, seconds[3]}});
    }

    mBeacon = std::make_unique<Light>(sim, "beacon", DataId::cockpit2_switches_beacon_on);
    mNavigation = std::make_unique<Light>(sim, "navigation", DataId::cockpit2_switches_navigation_lights_on);
    mStrobe = std::make_unique<StrobeLight>(sim, "strobe", mLeftStrobeFlash, mRightStrobeFlash);
    mStrobe->set_position(-8.07f, 0.959f, 1.067f);
    mLanding = std::make_unique<Light>(sim, "landing", DataId::cockpit2_switches_landing_lights_on);
    mTaxi = std::make_unique<Light>(sim, "taxi", DataId::cockpit2_switches_taxi_light_on);

    mBrakes = std::make_unique<BrakingSystem>(sim, 1.0f);
    mBrakes->set_position(-2.14f, -0.8f, 0.53f);
    mGroundLocker->add_locking_request(*mBrakes);
    mSteering = std::make_unique<Steering>(sim, *mBrakes);

    // The amphibian's wheels stand in the floats: no chocks, and no nose wheel.
    mLeftTire = std::make_unique<Tire>(sim, TIRE_LEFT, DataId::operation_failures_rel_tire3, 2, !mAmphibian);
    mLeftTire->set_position(-2.14f, -0.8f, 0.53f);
    // The integer before the chock flag is one less than the number in the failure name: nose 0
    // with rel_tire1, right 1 with rel_tire2, left 2 with rel_tire3. The two have to change
    // together, or a wheel is paired with another wheel's failure.
    mRightTire = std::make_unique<Tire>(sim, TIRE_RIGHT, DataId::operation_failures_rel_tire2, 1, !mAmphibian);
    mRightTire->set_position(2.14f, -0.8f, 0.53f);
    // On the amphibian mFrontTire stays null. Code that calls it directly tests it first, and the
    // part lists pass the null on to PartForwarding::join.
    if (!mAmphibian) {
        mFrontTire = std::make_unique<Tire>(sim, TIRE_FRONT, DataId::operation_failures_rel_tire1, 0, false);
        mFrontTire->set_position(0.0f, -0.825f, -2.9f);
    }

    // Written once: the host keeps them for the session.
    sim.set_float(DataId::aircraft_controls_acf_flap_cd, 0.152f);
    sim.set_float(DataId::aircraft_controls_acf_flap_cl, 1.4f);
    sim.set_float(DataId::aircraft_controls_acf_flap_cm, -1.2f);

    mBattery1Failure = std::make_unique<LowStatusFailure>(*mBattery1, 0.5f);
    mBattery1->add_failure(*mBattery1Failure);
    mBattery2Failure = std::make_unique<LowStatusFailure>(*mBattery2, 0.5f);
    mBattery2->add_failure(*mBattery2Failure);

    mGps1 = std::make_unique<Gps>(sim, 1);
    mGps2 = std::make_unique<Gps>(sim, 2);
    mAdf = std::make_unique<AdfRadio>(sim, 1);
    mTransponder1 = std::make_unique<Transponder>(sim);
    mTransponder2 = std::make_unique<Transponder>(sim);
    mMarker = std::make_unique<Marker>(sim);
    mAutopilot = std::make_unique<Autopilot>(sim);
    // The lists for frames, activation, state and visits name mAvionics but none of these
    // components, so their link to those calls is their place in the avionics. A new radio has to
    // be added here as well as created.
    mAvionics->add_component(*mGps1);
    mAvionics->add_component(*mGps2);
    mAvionics->add_component(*mAdf);
    mAvionics->add_component(*mTransponder1);
    mAvionics->add_component(*mTransponder2);
    mAvionics->add_component(*mMarker);
    mAvionics->add_component(*mAutopilot);
    // Not added to the avionics. It stands in the frame list alone, so it is updated with the
    // parts but is not in the lists for enabling, saving or visiting.
    mCoupledNav = std::make_unique<CoupledNavReceiver>(sim, 1, 2);
}

void Kodiak::create_gear()
{
    ISimAdapter& sim = get_sim_adapter();
    if (mAmphibian) {
        // Held under its concrete type while it is tuned and while the retractable-gear damages
        // and tips are built on it. Moving the pointer into mLandingGear afterwards leaves the
        // object where it is in memory, so references taken to it stay valid.
        auto gear = std::make_unique<RetractableLandingGear>(sim);
        gear->set_windsound_gain(0.7f);
        gear->set_windsound_speeds(130.0f, 250.0f);
        // This object and the three that follow exist on the amphibian only. On wheels their
        // pointers stay null, so later code has to test them, as register_messengers does with the
        // two tips.
        mGearOverspeedDamage = std::make_unique<LandingGearOverspeedDamage>(sim, *gear, 185.0f, 220.0f, 40.0f);
        gear->add_damage(*mGearOverspeedDamage);
        mGearOverspeedTip = std::make_unique<LandingGearOverspeedTip>(*gear, sim, 182.0f);
        mGearOperationDamage = std::make_unique<LandingGearOperationDamage>(sim, *gear, 140.0f, 180.0f, 20.0f);
        gear->add_damage(*mGearOperationDamage);
        mGearOperationTip = std::make_unique<LandingGearOperationTip>(*gear, sim, 140.0f);
        mLandingGear = std::move(gear);
    } else {
        mLandingGear = std::make_unique<LandingGear>(sim);
    }
    mLandingGear->set_position(0.0f, -0.33f, 0.65f);
    mGearContactDamage = std::make_unique<LandingGearContactDamage>(sim, 4.0f, 11.0f);
    mLandingGear->add_damage(*mGearContactDamage);
    mGearFailure = std::make_unique<LowStatusFailure>(*mLandingGear, 0.05f);
    mLandingGear->add_failure(*mGearFailure);

    if (mFrontTire) {
        mFrontTire->set_chock_visible(false);
        mFrontTire->set_bumps_gain(0.5f);
        mFrontTire->set_touchdown_sound_coeffgain(1.0f);
        mFrontTire->set_price(400.0f);
    }
    // Needs mBrakes and mGroundLocker, which tune_main_wheel dereferences. The returned objects
    // must be kept, because update and register_messengers use them without a null test.
    mLeftWear = tune_main_wheel(*mLeftTire);
    mRightWear = tune_main_wheel(*mRightTire);

    mBrakes->set_squeaks_gain(0.2f);
    mBrakes->set_spinning_gain(5.0f);
    // This damage belongs to the brakes as a whole. Each main wheel has one more in its
    // MainWheelWear, and update steps all three.
    mBrakingDamage = std::make_unique<BrakingDamage>(*mBrakes, sim, 6.0f, 1200.0f, 150.0f);
    mBrakes->add_damage(*mBrakingDamage);
    mBrakesFailure = std::make_unique<LowStatusFailure>(*mBrakes, 0.3f);
    mBrakes->add_failure(*mBrakesFailure);
    mSteering->set_steer_max_speed_kts(20.0f);
}

// Gives one main wheel the settings both sides share and returns the object through which its
// damages and braked-touchdown tip are reached. The caller owns the result; the tire, the brakes
// and the ground locker stay with the aircraft.
std::unique_ptr<MainWheelWear> Kodiak::tune_main_wheel(Tire& tire)
{
    tire.set_bumps_gain(0.5f);
    tire.set_price(500.0f);
    tire.set_touchdown_sound_coeffgain(6.5f);
    return std::make_unique<MainWheelWear>(get_sim_adapter(), tire, *mBrakes, *mGroundLocker);
}

void Kodiak::create_statics()
{
    ISimAdapter& sim = get_sim_adapter();
    mLeftWingTieDown = std::make_unique<TieDown>(sim, 0, 0.0f, 1.0f);
    mRightWingTieDown = std::make_unique<TieDown>(sim, 1, 1.0f, 0.0f);
    mTailTieDown = std::make_unique<TieDown>(sim, 2, 1.0f, 1.0f);
    // The three start disabled, so a new aircraft is not tied down unless a loaded state says
    // otherwise. Each one also registers with the ground locker, as the brakes did earlier.
    for (TieDown* tiedown : {mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get()}) {
        tiedown->set_enabled(false);
        mGroundLocker->add_locking_request(*tiedown);
    }

    // The nose wheel takes no chocks, so neither list has it.
    mStaticElements = std::make_unique<StaticElementsManager>(sim);
    // This manager is given the whole engine and the elevator, while the monitor below gets the
    // nacelles cover and no elevator. A part added to one is therefore not covered by the other.
    mStaticElements->add_engine(*mEngine);
    mStaticElements->add_tire(*mLeftTire);
    mStaticElements->add_tire(*mRightTire);
    mStaticElements->add_pitot(*mPitot1);
    mStaticElements->add_pitot(*mPitot2);
    mStaticElements->add_tiedown(*mLeftWingTieDown);
    mStaticElements->add_tiedown(*mRightWingTieDown);
    mStaticElements->add_tiedown(*mTailTieDown);
    mStaticElements->add_elevator(*mElevator);

    // Looked up before the monitor and the walk-around need it. The result may be null, and both
    // leave out their cover entry then.
    mCover = find_nacelles_cover();
    mElementsMonitor = std::make_unique<ThrandaElementsMonitor>(sim);
    if (mCover != nullptr) {
        mElementsMonitor->add_engine(*mCover);
    }
    mElementsMonitor->add_tire(*mLeftTire);
    mElementsMonitor->add_tire(*mRightTire);
    mElementsMonitor->add_pitot(*mPitot1);
    mElementsMonitor->add_pitot(*mPitot2);
    mElementsMonitor->add_tiedown(*mLeftWingTieDown);
    mElementsMonitor->add_tiedown(*mRightWingTieDown);
    mElementsMonitor->add_tiedown(*mTailTieDown);
}

// Searches the engine for its cover instead of making one. The cover is the engine's, so the
// pointer is good only as long as mEngine is and must not be deleted here.
NacellesCover* Kodiak::find_nacelles_cover()
{
    return SystemExtractor<NacellesCover>(*mEngine).extract();
}

void Kodiak::create_gauges_and_forces()
{
    ISimAdapter& sim = get_sim_adapter();
    mAltimeter1 = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::PILOT);
    mAltimeter2 = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::COPILOT);
    mStandbyAltimeter = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::STANDBY);
    mVerticalSpeed1 = std::make_unique<VerticalSpeedIndicator>(sim);
    mVerticalSpeed2 = std::make_unique<VerticalSpeedIndicator>(sim);
    mAirspeed1 = std::make_unique<AirspeedIndicator>(sim);
    mAirspeed2 = std::make_unique<AirspeedIndicator>(sim);
    mAttitudeSource = std::make_unique<AttitudeDataSource>(sim);
    // The gyros follow the avionics bus, not the batteries.
    mGyro = std::make_unique<Gyro>(sim, 3.0f, "system.electrical.gyro", "Electric Gyros");
    mGyro->add_power_source(*mAvionics);
    mGyro->set_gyrosound_gain(0.0f);
    mAttitude = std::make_unique<AttitudeIndicator>(sim, 0, *mGyro, *mAttitudeSource);

    // Adds a pitching moment that depends on the angle of attack: nothing at 8 degrees and -9000
    // at 11, the minus sign pushing the nose down. On a straight line between the two points, 9.5
    // degrees gives -4500.
    mStallPitchDown = std::make_unique<AirfoilParameter>(sim, DataId::flightmodel2_misc_aoa_angle_degrees,
                                                         DataId::flightmodel_forces_m_plug_acf,
                                                         Points{{8.0f, 0.0f}, {11.0f, -9000.0f}});
    // The two effects divide the height range at 50 ft: this one is set for above it, the
    // ground-effect lift for 0 to 50 ft.
    mStallPitchDown->set_min_agl_ft(50.0f);
    mStallPitchDown->set_max_agl_ft(100000.0f);
    // Chosen once: a later change of the flight model waits for the next aircraft load.
    const float peak = sim.get_int(DataId::operation_prefs_using_experimental_fm) != 0 ? 2500.0f : 4000.0f;
    // Extra lift against indicated airspeed: zero at 35 kt, greatest at 45 and back to zero at 65.
    // The peak is 2500 with the experimental flight model and 4000 without it. Halfway down, at 55
    // kt, a straight line gives 1250 or 2000.
    mGroundEffectLift = std::make_unique<AirfoilParameter>(sim, DataId::flightmodel_position_indicated_airspeed,
                                                           DataId::flightmodel_forces_fnrml_plug_acf,
                                                           Points{{35.0f, 0.0f}, {45.0f, peak}, {65.0f, 0.0f}});
    mGroundEffectLift->set_min_agl_ft(0.0f);
    mGroundEffectLift->set_max_agl_ft(50.0f);
}

// Has to run before setup_walkaround, which dereferences both tank pointers set here. Arms are
// written in inches and converted to metres, so the empty centre of gravity at 72.28 in becomes
// 1.836 m.
void Kodiak::setup_weightandbalance(WeightAndBalance& loading)
{
    using Helpers::inches_to_m;
    using Helpers::lbs_to_kg;
    ISimAdapter& sim = get_sim_adapter();
    loading.add_limiting_runnable(*mEngine);
    loading.set_empty_weight_cg(inches_to_m(72.28f));
    loading.set_fuel_unit(FuelUnit::USG);
    loading.set_fuel_density_kglt(0.802f);
    // The raw pointer is kept for the walk-around's fuel checks, and this class does not delete
    // it. Both tanks sit at the same arm, so moving fuel from one to the other does not shift the
    // centre of gravity lengthwise.
    mLeftTank = new FuelStation(sim, "Left", inches_to_m(83.4f), TANK_KG, 0);
    loading.add_fuel_station(*mLeftTank);
    mRightTank = new FuelStation(sim, "Right", inches_to_m(83.4f), TANK_KG, 1);
    loading.add_fuel_station(*mRightTank);
    // The corners run up the forward side to 6800 lb and down the aft side. From 5000 to 6800 lb
    // the forward limit slides back from 64.0 to 69.3 in, so at 5900 lb it stands at 66.65 in. The
    // aft limit stays at 80.8 in from 3775 to 6800 lb.
    auto* envelope = new CGEnvelope();
    envelope->add_cg_ref(inches_to_m(64.0f), lbs_to_kg(3775.0f));
    envelope->add_cg_ref(inches_to_m(64.0f), lbs_to_kg(5000.0f));
    envelope->add_cg_ref(inches_to_m(69.3f), lbs_to_kg(6800.0f));
    envelope->add_cg_ref(inches_to_m(80.8f), lbs_to_kg(6800.0f));
    envelope->add_cg_ref(inches_to_m(80.8f), lbs_to_kg(3775.0f));
    loading.add_cg_envelope(*envelope);
}

// Adds the stations in one walking order: cabin, left side and wing, tail, right wing and side,
// nose. That sequence serves three modes, and a station's mode list says where it belongs. The
// lights check, for example, has five stations: cabin, left wing, tail, right wing and cabin
// again.
void Kodiak::setup_walkaround(WalkAround& walkaround)
{
    // Static constants can be used inside the lambdas below without being captured, which is why
    // plain needs no capture.
    static constexpr unsigned W = WIDTH;
    static constexpr unsigned C = CABIN_HEIGHT;
    static constexpr unsigned H = OUTSIDE_HEIGHT;
    static constexpr int L = CHECKLIST_HEIGHT;
    // These lists refer to arrays that live only while this function runs, so they may be passed
    // down but must not be kept.
    const std::initializer_list<WalkAroundMode> pre = {WALKAROUND_PREFLIGHT};
    const std::initializer_list<WalkAroundMode> post = {WALKAROUND_POSTFLIGHT};
    const std::initializer_list<WalkAroundMode> pre_post = {WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT};
    const std::initializer_list<WalkAroundMode> lights = {WALKAROUND_LIGHTS_CHECK};
    const std::initializer_list<WalkAroundMode> lights_pre = {WALKAROUND_LIGHTS_CHECK, WALKAROUND_PREFLIGHT};
    const WeightAndBalance& loading = get_weight_and_balance();
    auto plain = [](float x, float y, float z, float heading, float pitch, unsigned height) {
        return std::make_unique<WalkAroundStation>(x, y, z, heading, pitch, 0.0f, W, height);
    };
    // Makes a new station on each call because two are needed: one opens the lights check and the
    // other closes it, and each is handed over by unique_ptr.
    auto lights_station = [this]() {
        auto station =
            std::make_unique<LightsStation>(-0.344f, 0.632f, -0.664f, 10.63f, -18.186f, 0.0f, W, C, *mBattery1);
        // The cast gives the braced list a single element type; StrobeLight* beside Light* would
        // not compile here.
        for (Light* light :
             {mNavigation.get(), static_cast<Light*>(mStrobe.get()), mBeacon.get(), mTaxi.get(), mLanding.get()}) {
            station->add_light(*light);
        }
        return station;
    };
    auto jet_fuel = [&loading](float x, float y, float z, float heading, float pitch, const FuelStation& tank) {
        auto station = std::make_unique<CheckFuelStation>(x, y, z, heading, pitch, 0.0f, W, H, loading, tank);
        station->set_fuel_type(CheckFuelStation::JET_A1);
        return station;
    };

    mStations.add(walkaround, lights_station(), L, lights, true, "CABIN",
                  {{"Master Switch or Ext Power", "ON"}, {"Lights Switches", "ON"}});
    mStations.add(walkaround, plain(-0.344f, 0.632f, -0.664f, 10.63f, -18.186f, C), L, pre, false, "CABIN",
                  {{"FAA Approved Flight Manual", "ACCESSIBLE TO PILOT"},
                   {"Garmin G1000\u2122 Cockpit Reference Guide", "ACCESSIBLE TO PILOT"},
                   {"Control Lock", "REMOVE"},
                   {"Parking Brake", "SET"},
                   {"All Electrical Switches", "OFF"},
                   {"All Circuit Breakers", "IN"}});
    mStations.add(walkaround, plain(-0.038f, 0.654f, -0.727f, 7.252f, 67.291f, C), L, pre, false, "CABIN",
                  {{"Fuel Selector Valves", "BOTH ON and CHECK AGAINST STOPS"}});
    // The camera is the same here, in the next station and in the last cabin one. The master
    // switch is turned on in this page, is still on for the heat checks and goes off in the last
    // page, so the order of these stations matters.
    mStations.add(walkaround, plain(-0.394f, 0.47f, -0.497f, 18.082f, -13.269f, C), L, pre, false, "CABIN",
                  {{"Emergency Power Lever", "NORMAL"},
                   {"Fuel Firewall Shutoff Valve", "OPEN"},
                   {"Fire Extinguishers", "CHECK PRESSURE and SECURE"},
                   {"Master Switch", "ON"},
                   {"Avionics Switch", "ON"},
                   {"PFD", "CHECK ON"},
                   {"MFD", "CHECK SYSTEM ID and JEPPESEN DATABASE CURRENCY"},
                   {"PFD Cooling Fan", "CHECK OPERATING"},
                   {"MFD Cooling Fan", "CHECK OPERATING"},
                   {"Fuel Quantity", "CHECK"},
                   {"FUEL LOW L-R Annunciator", "CHECK NOT SHOWN ON PFD"},
                   {"FUEL PRESS LOW Annunciator", "CHECK SHOWN ON PFD"},
                   {"OIL PRESS LOW Annunciator", "CHECK SHOWN ON PFD"},
                   {"GENERATOR OFF Annunciator", "CHECK SHOWN ON PFD"},
                   {"LOW VOLTS Annunciator", "CHECK SHOWN ON PFD"},
                   {"STARTER ON Annunciator", "CHECK NOT SHOWN ON PFD"},
                   {"IGNITION ON Annunciator", "CHECK NOT SHOWN ON PFD"},
                   {"CHIP DETECT Annunciator", "CHECK NOT SHOWN ON PFD"},
                   {"Standby Attitude Indicator Battery", "TEST"},
                   {"Wing Flaps", "FULL DOWN"}});
    mStations.add(walkaround, plain(-0.394f, 0.47f, -0.497f, 18.082f, -13.269f, C), L, pre, false, "CABIN",
                  {{"Engine Inlet Switch", "BYPASS"},
                   {"Pitot/Stall Warning Heat Switch", "ON"},
                   {"Stall Warning Vane", "CHECK WARM"},
                   {"Stall Warning Horn", "CHECK"},
                   {"Pitot Heat", "CHECK WARM, then OFF"}});
    mStations.add(
        walkaround, plain(0.14f, 0.498f, -0.77f, -4.72f, -12.68f, C), L, pre, false, "CABIN",
        {{"Oxygen Control Panel", "ON and CHECK"}, {"Oxygen Masks", "CHECK"}, {"Oxygen Control Panel", "OFF"}});
    mStations.add(walkaround, plain(-0.394f, 0.47f, -0.497f, 18.082f, -13.269f, C), L, pre, false, "CABIN",
                  {{"Master Switch", "OFF"}});

    // The amphibian's wheel is viewed from farther out (x -4.3 against -2.797) and from lower
    // down, to suit wheels that stand in the floats. The right side repeats this with x and
    // heading mirrored.
    std::unique_ptr<TireStation> left_tire = mAmphibian
        ? std::make_unique<TireStation>(-4.3f, -1.05f, -0.63f, 118.0f, -6.0f, 0.0f, W, H, *mLeftTire)
        : std::make_unique<TireStation>(-2.797f, -0.4f, -1.242f, -214.9f, -10.237f, 0.0f, W, H, *mLeftTire);
    // Stations with both modes come back after the flight. Postflight takes left tire, left
    // tie-down, left pitot, tail tie-down, elevator locks, right pitot, right tie-down, right tire
    // and, where the engine has a cover, the nose.
    mStations.add(walkaround, std::move(left_tire), L, pre_post, true, "LEFT SIDE",
                  {{"Left Main Landing Gear", "CHECK"}});
    mStations.add(walkaround, jet_fuel(-1.325f, 1.284f, -0.393f, -207.224f, -33.643f, *mLeftTank), L, pre, true,
                  "LEFT WING LEADING EDGE", {{"Fuel Quantity", "CHECK VISUALLY"}});
    mStations.add(
        walkaround,
        std::make_unique<TieDownStation>(-4.373f, 0.14f, -1.81f, -212.724f, 7.673f, 0.0f, W, H, *mLeftWingTieDown), L,
        pre_post, true, "LEFT WING LEADING EDGE", {{"Wing Tie Downs", "DISCONNECT"}});
    mStations.add(walkaround,
                  std::make_unique<PitotStation>(-4.373f, 0.14f, -1.81f, -121.973f, 24.781f, 0.0f, W, H, *mPitot1), L,
                  pre_post, true, "LEFT WING LEADING EDGE", {{"Left Pitot/Static Tube", "CHECK"}});
    mStations.add(
        walkaround, plain(-7.377f, 0.778f, -1.793f, -202.051f, 9.351f, H), L, lights_pre, true,
        "LEFT WING LEADING EDGE",
        {{"Landing and Taxi Lights", "CHECK Condition"}, {"Navigation and Strobe Lights", "CHECK Condition"}});
    mStations.add(walkaround,
                  std::make_unique<AileronStation>(-6.927f, 0.621f, 2.735f, 42.507f, 11.514f, 0.0f, W, H, *mAileron), L,
                  pre, true, "LEFT WING TRAILING EDGE", {{"Aileron and Trim Tab", "CHECK"}, {"Static Wicks", "CHECK"}});
    mStations.add(walkaround,
                  std::make_unique<FlapsStation>(-3.042f, 0.428f, 4.015f, 11.167f, 3.867f, 0.0f, W, H, *mFlaps), L, pre,
                  true, "LEFT WING TRAILING EDGE", {{"Flap and Flap Tracks", "CHECK"}});
    mStations.add(walkaround, plain(-3.042f, 0.428f, 4.015f, 50.026f, 2.967f, H), L, pre, true, "EMPENNAGE",
                  {{"Baggage and Cargo", "CHECK SECURE"},
                   {"Aft Fire Extinguisher", "CHECK PRESSURE and SECURE"},
                   {"Aft Cargo Door", "CLOSED and LATCHED"}});
    mStations.add(
        walkaround,
        std::make_unique<TieDownStation>(-1.487f, 0.327f, 7.078f, 47.373f, -6.204f, 0.0f, W, H, *mTailTieDown), L,
        pre_post, true, "EMPENNAGE", {{"Tail Tie Down", "DISCONNECT"}});
    // Preflight and postflight share this view but use different station types: here the locks
    // come off and the stabilizer is checked, while in the next one the locks are set.
    mStations.add(
        walkaround, std::make_unique<ElevatorStation>(-0.573f, 0.291f, 8.483f, -3.707f, 11.03f, 0.0f, W, H, *mElevator),
        L, pre, true, "EMPENNAGE", {{"Horizontal Stabilizer Locks", "REMOVE"}, {"Horizontal Stabilizer", "CHECK"}});
    mStations.add(
        walkaround,
        std::make_unique<ElevatorLocksStation>(-0.573f, 0.291f, 8.483f, -3.707f, 11.03f, 0.0f, W, H, *mElevator), L,
        post, true, "EMPENNAGE", {{"Horizontal Stabilizer Locks", "SET"}});
    // The tail has one page for the preflight and a short one for the lights check from the same
    // view, whereas each wing's lights station serves both modes with one page.
    mStations.add(walkaround, plain(-0.684f, -0.092f, 9.025f, 13.041f, 36.681f, H), L, pre, true, "EMPENNAGE",
                  {{"Vertical Stabilizer", "CHECK"},
                   {"Control Surfaces and Trim Tabs", "CHECK"},
                   {"Static Wicks", "CHECK"},
                   {"Antennas", "CHECK"},
                   {"Aft Navigation Light", "CHECK"}});
    mStations.add(walkaround, plain(-0.684f, -0.092f, 9.025f, 13.041f, 36.681f, H), L, lights, true, "EMPENNAGE",
                  {{"Aft Nav Light", "CHECK"}});
    mStations.add(walkaround,
                  std::make_unique<FlapsStation>(1.805f, 0.432f, 3.553f, 10.448f, 9.852f, 0.0f, W, H, *mFlaps), L, pre,
                  true, "RIGHT WING TRAILING EDGE", {{"Flap and Flap Tracks", "CHECK Condition and Security"}});
    mStations.add(walkaround,
                  std::make_unique<AileronStation>(5.109f, 0.421f, 4.16f, 12.145f, 10.018f, 0.0f, W, H, *mAileron), L,
                  pre, true, "RIGHT WING TRAILING EDGE", {{"Aileron", "CHECK"}, {"Static Wicks", "CHECK"}});
    mStations.add(
        walkaround, plain(7.199f, 0.625f, -1.609f, -142.921f, 17.453f, H), L, lights_pre, true,
        "RIGHT WING LEADING EDGE",
        {{"Navigation and Strobe Lights", "CHECK Condition"}, {"Landing and Taxi Lights", "CHECK Condition"}});
    mStations.add(walkaround,
                  std::make_unique<PitotStation>(7.199f, 0.625f, -1.609f, -110.029f, 8.035f, 0.0f, W, H, *mPitot2), L,
                  pre_post, true, "RIGHT WING LEADING EDGE", {{"Pitot/Static Tube", "CHECK"}});
    mStations.add(
        walkaround,
        std::make_unique<TieDownStation>(5.275f, 0.489f, -1.013f, -100.914f, -1.247f, 0.0f, W, H, *mRightWingTieDown),
        L, pre_post, true, "RIGHT WING LEADING EDGE", {{"Wing Tie Downs", "DISCONNECT"}});
    mStations.add(walkaround, jet_fuel(1.42f, 1.299f, -0.847f, -155.313f, -16.41f, *mRightTank), L, pre, true,
                  "RIGHT WING LEADING EDGE", {{"Fuel Quantity", "CHECK VISUALLY"}, {"Fuel Filler Caps", "SECURE"}});
    std::unique_ptr<TireStation> right_tire = mAmphibian
        ? std::make_unique<TireStation>(4.3f, -1.05f, -0.63f, -118.0f, -6.0f, 0.0f, W, H, *mRightTire)
        : std::make_unique<TireStation>(2.592f, -0.107f, -1.085f, -138.113f, -24.001f, 0.0f, W, H, *mRightTire);
    mStations.add(walkaround, std::move(right_tire), L, pre_post, true, "RIGHT SIDE",
                  {{"Right Main Landing Gear", "CHECK"}});
    mStations.add(walkaround, plain(2.497f, 0.44f, -3.536f, -98.573f, -10.584f, H), L, pre, true, "NOSE",
                  {{"Right Engine Cowling", "Check"}});
    if (mFrontTire) {
        mStations.add(
            walkaround,
            std::make_unique<TireStation>(-0.096f, -0.267f, -5.189f, -178.967f, -8.656f, 0.0f, W, H, *mFrontTire), L,
            pre, true, "NOSE", {{"Nose Wheel Strut and Tire", "CHECK"}});
    }
    // Without the engine's cover there is nothing for the nose station to fit or remove.
    if (mCover != nullptr) {
        mStations.add(
            walkaround,
            std::make_unique<NacellesCoverStation>(-0.096f, 0.441f, -5.127f, -179.882f, -3.867f, 0.0f, W, H, *mCover),
            COVER_CHECKLIST_HEIGHT, pre_post, true, "NOSE",
            {{"Propeller", "CHECK"},
             {"Propeller Spinner", "CHECK for Security and Condition"},
             {"Oil Cooler Inlet", "CHECK for OBSTRUCTIONS"},
             {"Left Engine Cowling", "CHECK"}});
    }
    mStations.add(walkaround, plain(-2.353f, 0.376f, -3.424f, -247.834f, -3.136f, H), L, pre, true, "NOSE",
                  {{"Engine Compartment", "CHECK for Leaks and General Condition"},
                   {"Brake Fluid Reservoir", "CHECK Proper Level"},
                   {"Oil Dipstick/Filler Cap", "CHECK Oil Level; Close and Secure"},
                   {"Left Engine Cowling", "CLOSED and SECURE"},
                   {"EPA Fuel Reservoir", "DRAIN"},
                   {"Oil/Fuel Reservoir", "DRAIN"}});
    mStations.add(walkaround, plain(-1.706f, 0.723f, -2.719f, -222.974f, -0.124f, H), L, pre, true, "NOSE",
                  {{"Windshield", "CLEAN and Check for Damage"}});
    // The second lights station closes the lights check. It has to stay last, so that the switches
    // go off only after the wings and the tail have been looked at.
    mStations.add(walkaround, lights_station(), L, lights, false, "CABIN",
                  {{"Lights Switches", "OFF"}, {"Master Switch or Ext Power", "OFF"}});
}

void Kodiak::setup_kneeboard(Kneeboard& kneeboard)
{
    // The builder is given *files, so a host without a files adapter has to leave early. The
    // kneeboard is then left as it was passed in.
    const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter();
    if (files == nullptr) {
        Log::log() << name() << ": no package files, the kneeboard stays empty\n";
        return;
    }
    KodiakKneeboardBuilder(*files).BuildKneeboard(kneeboard);
}

// Needs the systems to be built, since the parts are dereferenced without a test. The two gear
// tips are the exception, being null on the wheeled variant. The engine adds its own messengers at
// the end.
void Kodiak::register_messengers(MessageQueue& queue)
{
    queue.add_messenger(*mAvionics);
    queue.add_messenger(mLeftWear->get_braked_contact_tip());
    queue.add_messenger(mRightWear->get_braked_contact_tip());
    if (mGearOverspeedTip) {
        queue.add_messenger(*mGearOverspeedTip);
    }
    if (mGearOperationTip) {
        queue.add_messenger(*mGearOperationTip);
    }
    queue.add_messenger(*mGps1);
    queue.add_messenger(*mGps2);
    queue.add_messenger(*mAdf);
    queue.add_messenger(*mTransponder1);
    queue.add_messenger(*mTransponder2);
    queue.add_messenger(*mMarker);
    queue.add_messenger(*mAutopilot);
    queue.add_messenger(*mOxygen);
    mEngine->register_messenger(queue);
}

// ---- life cycle

template <typename Member>
std::vector<Member*> Kodiak::instruments_and_engine() const
{
    // The braces convert each part pointer to Member*, so a part that lacks the interface is
    // caught at compile time. The instruments stand before the engine in the lists built from this
    // one.
    return {mAltimeter1.get(),     mAltimeter2.get(), mStandbyAltimeter.get(), mVerticalSpeed1.get(),
            mVerticalSpeed2.get(), mAirspeed1.get(),  mAirspeed2.get(),        mGyro.get(),
            mAttitude.get(),       mEngine.get()};
}

// Used by accept as it stands and by the longer electrics_to_tires. Batteries come first, then
// alternators and avionics, then controls and lights; a change of order here moves the parts in
// each list built on it.
template <typename Member>
std::vector<Member*> Kodiak::electrics_to_lights() const
{
    return {mBattery1.get(),   mBattery2.get(),  mAlternator1.get(), mAlternator2.get(), mAvionics.get(),
            mRudderTrim.get(), mPitchTrim.get(), mAileronTrim.get(), mElevator.get(),    mRudder.get(),
            mAileron.get(),    mFlaps.get(),     mBeacon.get(),      mNavigation.get(),  mStrobe.get(),
            mLanding.get(),    mTaxi.get()};
}

// Adds brakes, gear, steering and tires for the frame, activation and state lists. accept does not
// use it, because it places these parts in another order.
template <typename Member>
std::vector<Member*> Kodiak::electrics_to_tires() const
{
    return PartForwarding::join<Member>(
        {electrics_to_lights<Member>(),
         {mBrakes.get(), mLandingGear.get(), mSteering.get(), mLeftTire.get(), mRightTire.get(), mFrontTire.get()}});
}

// After the base class, a frame has three passes: the parts, then the damage trackers, then the
// tips. The first and last hand over a function that builds the list, not the list itself.
void Kodiak::update(float dt)
{
    AircraftConfiguration::update(dt);
    mFrameParts.update(dt, [this] {
        return PartForwarding::join<IUpdate>(
            {instruments_and_engine<IUpdate>(),
             electrics_to_tires<IUpdate>(),
             {mStaticElements.get(), mElementsMonitor.get(), mFuelSelector.get(), mOxygen.get(), mLeftWingTieDown.get(),
              mRightWingTieDown.get(), mTailTieDown.get(), mCoupledNav.get(), mPitot1.get(), mPitot2.get(),
              mGroundLocker.get(), mStallPitchDown.get(), mGroundEffectLift.get()}});
    });
    // The trackers whose damages their parts apply in the next frame.
    mBrakingDamage->update(dt);
    mLeftWear->get_braking_damage().update(dt);
    mRightWear->get_braking_damage().update(dt);
    mLeftWear->get_contact_damage().update(dt);
    mRightWear->get_contact_damage().update(dt);
    mLeftWear->get_braked_contact_damage().update(dt);
    mRightWear->get_braked_contact_damage().update(dt);
    mGearContactDamage->update(dt);
    // The two gear tips are null on the wheeled variant, so this list holds four live tips on the
    // amphibian and two otherwise.
    mFrameTips.update(dt, [this] {
        return std::vector<IUpdate*>{&mLeftWear->get_braked_contact_tip(), &mRightWear->get_braked_contact_tip(),
                                     mGearOverspeedTip.get(), mGearOperationTip.get()};
    });
}

std::vector<IActivated*> Kodiak::activated_members() const
{
    // Of the instruments-and-engine group the engine alone is listed, so the gauges get no enable
    // or disable call from here. One list serves both calls, which keeps them matched.
    return PartForwarding::join<IActivated>({{mEngine.get()},
                                             electrics_to_tires<IActivated>(),
                                             {mPitot1.get(), mPitot2.get(), mOxygen.get(), mLeftWingTieDown.get(),
                                              mRightWingTieDown.get(), mTailTieDown.get(), mFuelSelector.get()}});
}

// Loaded in the order saved.
std::vector<IStateful*> Kodiak::stateful_members() const
{
    // Saving and loading both call this function, so their orders cannot drift apart. The static
    // elements, the ground locker, the coupled receiver and the two airfoil parameters are not
    // listed, so nothing of theirs is stored through it.
    return PartForwarding::join<IStateful>({instruments_and_engine<IStateful>(),
                                            electrics_to_tires<IStateful>(),
                                            {mFuelSelector.get(), mPitot1.get(), mPitot2.get(), mOxygen.get(),
                                             mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get()}});
}

void Kodiak::on_enable()
{
    AircraftConfiguration::on_enable();
    PartForwarding::enable(activated_members());
}

void Kodiak::on_disable()
{
    AircraftConfiguration::on_disable();
    PartForwarding::disable(activated_members());
}

void Kodiak::save_state(IDataReceiver& receiver) const
{
    AircraftConfiguration::save_state(receiver);
    PartForwarding::save(stateful_members(), receiver);
}

void Kodiak::load_state(const IDataProvider& provider)
{
    AircraftConfiguration::load_state(provider);
    PartForwarding::load(stateful_members(), provider);
}

void Kodiak::accept(ISystemVisitor& visitor)
{
    // After the base class the parts are visited in an order of this function's own: the gear
    // before the brakes, and the tires after the tie-downs. A visitor that keeps the first match
    // it meets would depend on that order.
    AircraftConfiguration::accept(visitor);
    PartForwarding::visit(
        PartForwarding::join<ISystemVisitable>(
            {instruments_and_engine<ISystemVisitable>(),
             electrics_to_lights<ISystemVisitable>(),
             {mLandingGear.get(), mBrakes.get(), mSteering.get(), mOxygen.get(), mLeftWingTieDown.get(),
              mRightWingTieDown.get(), mTailTieDown.get(), mLeftTire.get(), mRightTire.get(), mFrontTire.get(),
              mStaticElements.get(), mPitot1.get(), mPitot2.get()}}),
        visitor);
}

void Kodiak::refresh_serial_number()
{
    // The remainder keeps the number between 100 and 887: a draw of 0 or 788 gives 100, and 787
    // gives 887. Each call draws again, so the number changes with every refresh.
    set_serial_number(Helpers::format("%d", static_cast<int>(Random::draw() % 788 + 100)).c_str());
}

void Kodiak::configure_autostart_visitor(EngineBeforeStartVisitor& visitor)
{
    visitor.set_max_itt_c(100.0f);
}

void Kodiak::autostart()
{
    // Clears the static elements before the start, so that the engine is not started with them
    // still set. The same manager holds the engine, the main tires, both pitots, the tie-downs and
    // the elevator.
    mStaticElements->set_all_statics(false);
    mEngine->autostart();
}

} // namespace ZYR::XPlane::Thranda
