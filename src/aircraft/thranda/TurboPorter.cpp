/*
 * Assembles a single-turboprop tailwheel aircraft from shared parts and passes the host's calls on
 * to them. create_systems builds the parts in a fixed order, because later ones take references to
 * earlier ones. The weight and balance setup then makes the two tanks that the walk-around
 * stations need, so it has to run before the walk-around setup. Each frame, the base class is
 * updated first, then the list of parts, then the damage trackers. Enabling, disabling, saving,
 * loading and visiting work alike: the base class goes first, then a list of borrowed pointers
 * goes to PartForwarding.
 */
#include "aircraft/thranda/TurboPorter.h"

#include <string>

#include "aircraft/MainWheelWear.h"
#include "aircraft/PartForwarding.h"
#include "airframe/Aileron.h"
#include "airframe/BrakingDamage.h"
#include "airframe/BrakingSystem.h"
#include "airframe/Elevator.h"
#include "airframe/FallbackAileronTrim.h"
#include "airframe/Flaps.h"
#include "airframe/GroundLocker.h"
#include "airframe/Gyro.h"
#include "airframe/LandingGear.h"
#include "airframe/LandingGearContactDamage.h"
#include "airframe/PitchTrim.h"
#include "airframe/PitotSystem.h"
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
#include "avionics/Gps.h"
#include "avionics/Light.h"
#include "avionics/Marker.h"
#include "avionics/StrobeLight.h"
#include "avionics/Transponder.h"
#include "avionics/UnusedBatteryDischarger.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/Random.h"
#include "core/SystemExtractor.h"
#include "engine_models/EngineBeforeStartVisitor.h"
#include "engine_models/PT6.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "helpers/Strings.h"
#include "helpers/Units.h"
#include "host/ISimAdapter.h"
#include "kneeboard/TurboPorterKneeboardBuilder.h"
#include "ui/MessageQueue.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/FuelStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/ThrandaElementsMonitor.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/WeightAndBalance.h"
#include "walkaround/ui/stations/AileronStation.h"
#include "walkaround/ui/stations/CheckFuelStation.h"
#include "walkaround/ui/stations/ElevatorStation.h"
#include "walkaround/ui/stations/FlapsStation.h"
#include "walkaround/ui/stations/LightsStation.h"
#include "walkaround/ui/stations/NacellesCoverStation.h"
#include "walkaround/ui/stations/PitotStation.h"
#include "walkaround/ui/stations/RudderStation.h"
#include "walkaround/ui/stations/TieDownStation.h"
#include "walkaround/ui/stations/TireStation.h"

namespace ZYR::XPlane::Thranda {

namespace {

constexpr float BATTERY_WH = 427.0f;
// 365 days of 86400 seconds.
constexpr float YEAR_S = 31536000.0f;
// Mass for one tank, not for both. At the 0.802 kg per litre set in setup_weightandbalance it is
// about 320 litres, or 84.5 US gallons.
constexpr float TANK_KG = 256.57f;
constexpr unsigned WIDTH = 400;
// Station views inside the cabin use this height; those around the airframe use OUTSIDE_HEIGHT.
// Both share WIDTH.
constexpr unsigned CABIN_HEIGHT = 580;
constexpr unsigned OUTSIDE_HEIGHT = 400;
constexpr int CHECKLIST_HEIGHT = 100;
constexpr int COVER_CHECKLIST_HEIGHT = 150;

} // namespace

// Sets the fixed figures of the aircraft and the two strobe providers, and makes no parts; those
// wait for create_systems.
TurboPorter::TurboPorter(ISimAdapter& adapter)
    : AircraftConfiguration(adapter, "Pilatus PC-6 Turbo Porter", "Thranda Turbo Porter XP11")
    , mLeftStrobeFlash(adapter, DataId::thranda_lights_strobe, true)
    , mRightStrobeFlash(adapter, DataId::thranda_lights_strobe, true)
{
    set_build_number(0);
    set_flight_hour_max_reward(2500.0f);
    set_landing_max_reward(200.0f);
    set_bank_account_initial_amount(50000.0f);
    set_support_towing(false);
    set_fully_support_weightandbalance_window(false);
    set_support_experimental_fm(true);
    // Both providers watch the same dataref, so the array index is what tells left from right:
    // element 1 for the left flash, element 2 for the right.
    mLeftStrobeFlash.set_array_index(1);
    mRightStrobeFlash.set_array_index(2);
}

TurboPorter::~TurboPorter()
{
    // Stations first; the parts then go in the reverse of their creation.
    mStations.clear();
}

// ---- build

void TurboPorter::create_systems()
{
    // The order follows the references. Electrics give the battery, engine and avionics that the
    // later steps use; ground handling gives the tires, brakes and locker that create_gear needs;
    // statics need the pitot and elevator from create_controls; the gauges need the avionics for
    // the gyro. Moving a step ahead of one it depends on would dereference an empty pointer.
    create_electrics();
    create_controls();
    create_ground_handling();
    create_gear();
    create_statics();
    create_gauges();
}

void TurboPorter::create_electrics()
{
    ISimAdapter& sim = get_sim_adapter();
    mBattery = std::make_unique<Battery>(sim, 0, BATTERY_WH);
    // The two refer to each other: the discharger is built on the battery, then registered with
    // it. The aircraft keeps ownership of both.
    mDischarger = std::make_unique<UnusedBatteryDischarger>(*mBattery, sim, YEAR_S);
    mBattery->add_discharger(*mDischarger);
    mBattery->set_min_maintenance_voltage(24.0f);

    // Has to exist before the engine, whose constructor takes the selector and the battery by
    // reference.
    mFuelSelector = std::make_unique<FuelSelector>(sim, 0);
    mEngine = std::make_unique<PWC::PT6>(sim, *mFuelSelector, *mBattery, PWC::PT6::PT6A_27, 0, 0.0f, 0.0f, 0.0f);
    mEngine->set_idles(1.055f, 1.7f);
    mEngine->set_inertial_sep_duration(20.0f);
    mEngine->set_inertial_sep_impact_ratio(1.0f);
    // Goes straight to the host's aircraft data instead of through the engine model, unlike the
    // settings just above.
    sim.set_float(DataId::aircraft_controls_acf_rsc_mingov_prp, 105.0f);

    mAlternator = std::make_unique<Alternator>(sim, *mEngine, 0);
    mAvionics = std::make_unique<Avionics>(sim, *mBattery);
    mAvionics->enable_passive_mode();
    // Positions in this aircraft have x growing to the right, y upward and z toward the tail. The
    // avionics thus sit left of the centreline and ahead of the origin, while the tail wheel below
    // has z 6.919.
    mAvionics->set_position(-0.2204f, 0.2769f, -0.97f);
}

void TurboPorter::create_controls()
{
    ISimAdapter& sim = get_sim_adapter();
    mRudderTrim = std::make_unique<RudderTrim>(sim);
    mPitchTrim = std::make_unique<PitchTrim>(sim);
    mAileronTrim = std::make_unique<FallbackAileronTrim>(sim, 0.180556f, 5.0f);

    mElevator = std::make_unique<Elevator>(sim);
    mElevator->set_down_sound_trigger(-1.0f);
    mElevator->set_up_sound_trigger(0.75f);
    mElevator->set_sounds_gain(0.9f);
    // The rudder gets the same point at the tail, so the two differ in gain (0.9 against 0.35) but
    // not in place.
    mElevator->set_position(0.0f, 0.0f, 4.78f);
    mRudder = std::make_unique<Rudder>(sim);
    mRudder->set_maximum_check_excursion_ratio(0.4f);
    mRudder->set_sounds_gain(0.35f);
    mRudder->set_position(0.0f, 0.0f, 4.78f);
    mAileron = std::make_unique<Aileron>(sim);
    mAileron->set_position(-4.429f, 0.712f, 0.35f);
    mFlaps = std::make_unique<Flaps>(sim, *mBattery);
    mFlaps->set_position(0.0f, 0.712f, 0.35f);
    mFlaps->set_mute_motor_sound(true);
    mPitot = std::make_unique<PitotSystem>(sim, *mBattery, 0);
    mFlaps->set_sound_max_rpm(1200.0f);
    mFlaps->set_sound_max_gain(0.6f);
}

// Covers more than the ground: besides the locker, brakes, steering and tires it makes the lights,
// the battery failure and the avionics components. The brakes come before the steering, which
// takes them by reference.
void TurboPorter::create_ground_handling()
{
    ISimAdapter& sim = get_sim_adapter();
    mGroundLocker = std::make_unique<GroundLocker>(sim);

    mBeacon = std::make_unique<Light>(sim, "beacon", DataId::cockpit2_switches_beacon_on);
    mNavigation = std::make_unique<Light>(sim, "navigation", DataId::cockpit2_switches_navigation_lights_on);
    // Takes the two providers that the constructor prepared, so they have to stay alive as long as
    // the strobe does.
    mStrobe = std::make_unique<StrobeLight>(sim, "strobe", mLeftStrobeFlash, mRightStrobeFlash);
    mStrobe->set_position(-8.07f, 0.959f, 1.067f);
    mLanding = std::make_unique<Light>(sim, "landing", DataId::cockpit2_switches_landing_lights_on);
    mTaxi = std::make_unique<Light>(sim, "taxi", DataId::cockpit2_switches_taxi_light_on);

    mBrakes = std::make_unique<BrakingSystem>(sim, 1.0f);
    mBrakes->set_position(-2.14f, -0.8f, 0.53f);
    // The locker gathers requests from several parts. The brakes register here, and the three
    // tie-downs do so in create_statics, which is why the locker is made first.
    mGroundLocker->add_locking_request(*mBrakes);
    mSteering = std::make_unique<Steering>(sim, *mBrakes);
    // The third wheel is behind the main ones, at z 6.919 against -0.731, so the steering has to
    // be told.
    mSteering->set_tail_dragger(true);

    // In the three tires the failure number is the wheel index plus one: tire3 with index 2 for
    // the left, tire2 with 1 for the right, tire1 with 0 for the tail. Keep each pair together, or
    // a failure would be tied to a different wheel than the one it belongs to.
    mLeftTire = std::make_unique<Tire>(sim, TIRE_LEFT, DataId::operation_failures_rel_tire3, 2, true);
    mLeftTire->set_position(-1.522f, -1.271f, -0.731f);
    mRightTire = std::make_unique<Tire>(sim, TIRE_RIGHT, DataId::operation_failures_rel_tire2, 1, true);
    mRightTire->set_position(1.522f, -1.271f, -0.731f);
    // The tail wheel takes the TIRE_FRONT slot and wheel index 0, although it sits at the back.
    mTailTire = std::make_unique<Tire>(sim, TIRE_FRONT, DataId::operation_failures_rel_tire1, 0, false);
    mTailTire->set_position(0.0f, -1.241f, 6.919f);

    // Written once: the host keeps them for the session.
    sim.set_float(DataId::aircraft_controls_acf_flap_cd, 0.152f);
    sim.set_float(DataId::aircraft_controls_acf_flap_cl, 1.4f);
    sim.set_float(DataId::aircraft_controls_acf_flap_cm, -1.2f);

    // The gear and the brakes follow the same two steps in create_gear: build the failure on the
    // part with its limit, then register it with that part. The limits are 0.5 here, 0.05 for the
    // gear and 0.3 for the brakes.
    mBatteryFailure = std::make_unique<LowStatusFailure>(*mBattery, 0.5f);
    mBattery->add_failure(*mBatteryFailure);

    // The GPS units are numbered from 1, while the battery, engine and tanks count from 0. Each
    // device is also registered with the avionics, which create_electrics has already made.
    mGps1 = std::make_unique<Gps>(sim, 1);
    mAvionics->add_component(*mGps1);
    mGps2 = std::make_unique<Gps>(sim, 2);
    mAvionics->add_component(*mGps2);
    mAdf = std::make_unique<AdfRadio>(sim, 1);
    mAvionics->add_component(*mAdf);
    mTransponder = std::make_unique<Transponder>(sim);
    mAvionics->add_component(*mTransponder);
    mMarker = std::make_unique<Marker>(sim);
    mAvionics->add_component(*mMarker);
    mAutopilot = std::make_unique<Autopilot>(sim);
    mAvionics->add_component(*mAutopilot);
}

void TurboPorter::create_gear()
{
    ISimAdapter& sim = get_sim_adapter();
    mLandingGear = std::make_unique<LandingGear>(sim);
    mLandingGear->set_position(0.0f, -0.33f, 0.65f);
    // Registered with the gear but owned by the aircraft, whose update method also has to advance
    // it every frame.
    mGearContactDamage = std::make_unique<LandingGearContactDamage>(sim, 4.0f, 11.0f);
    mLandingGear->add_damage(*mGearContactDamage);
    mGearFailure = std::make_unique<LowStatusFailure>(*mLandingGear, 0.05f);
    mLandingGear->add_failure(*mGearFailure);

    // The tail wheel is tuned by hand because it gets no wear tracker and shows no chocks. It is
    // also cheaper: 400 against 500 for a main wheel, so a full set of three comes to 1400.
    mTailTire->set_chock_visible(false);
    mTailTire->set_bumps_gain(0.5f);
    mTailTire->set_touchdown_sound_coeffgain(1.0f);
    mTailTire->set_price(400.0f);
    // Needs the brakes and the ground locker from create_ground_handling, since the tracker takes
    // both by reference.
    mLeftWear = tune_main_wheel(*mLeftTire);
    mRightWear = tune_main_wheel(*mRightTire);

    mBrakes->set_squeaks_gain(0.2f);
    mBrakes->set_spinning_gain(5.0f);
    mBrakingDamage = std::make_unique<BrakingDamage>(*mBrakes, sim, 6.0f, 1200.0f, 150.0f);
    mBrakes->add_damage(*mBrakingDamage);
    mBrakesFailure = std::make_unique<LowStatusFailure>(*mBrakes, 0.3f);
    mBrakes->add_failure(*mBrakesFailure);
    mSteering->set_steer_max_speed_kts(20.0f);
}

// Gives both main wheels the same settings and returns a new wear tracker tied to the tire, the
// brakes and the locker. The caller must store the result, because update and register_messengers
// use both trackers without a null test.
std::unique_ptr<MainWheelWear> TurboPorter::tune_main_wheel(Tire& tire)
{
    tire.set_bumps_gain(0.5f);
    tire.set_price(500.0f);
    tire.set_touchdown_sound_coeffgain(6.5f);
    return std::make_unique<MainWheelWear>(get_sim_adapter(), tire, *mBrakes, *mGroundLocker);
}

void TurboPorter::create_statics()
{
    ISimAdapter& sim = get_sim_adapter();
    mLeftWingTieDown = std::make_unique<TieDown>(sim, 0, 0.0f, 1.0f);
    mRightWingTieDown = std::make_unique<TieDown>(sim, 1, 1.0f, 0.0f);
    mTailTieDown = std::make_unique<TieDown>(sim, 2, 1.0f, 1.0f);
    // The tie-downs start switched off, and each one becomes a source of locking requests beside
    // the brakes.
    for (TieDown* tiedown : {mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get()}) {
        tiedown->set_enabled(false);
        mGroundLocker->add_locking_request(*tiedown);
    }

    // The tail wheel takes no chocks, so neither list has it.
    mStaticElements = std::make_unique<StaticElementsManager>(sim);
    // This manager takes the engine itself and the elevator. The monitor further down takes the
    // engine's cover instead and no elevator, so a new ground item may have to be added to both.
    mStaticElements->add_engine(*mEngine);
    mStaticElements->add_tire(*mLeftTire);
    mStaticElements->add_tire(*mRightTire);
    mStaticElements->add_pitot(*mPitot);
    mStaticElements->add_tiedown(*mLeftWingTieDown);
    mStaticElements->add_tiedown(*mRightWingTieDown);
    mStaticElements->add_tiedown(*mTailTieDown);
    mStaticElements->add_elevator(*mElevator);

    // Looked up once, after the engine exists, and kept for setup_walkaround. The pointer is
    // borrowed from the engine, so it must not be deleted here.
    mCover = find_nacelles_cover();
    mElementsMonitor = std::make_unique<ThrandaElementsMonitor>(sim);
    // add_engine needs a real object to refer to. With no cover the monitor still gets the tires,
    // the pitot and the tie-downs.
    if (mCover != nullptr) {
        mElementsMonitor->add_engine(*mCover);
    }
    mElementsMonitor->add_tire(*mLeftTire);
    mElementsMonitor->add_tire(*mRightTire);
    mElementsMonitor->add_pitot(*mPitot);
    mElementsMonitor->add_tiedown(*mLeftWingTieDown);
    mElementsMonitor->add_tiedown(*mRightWingTieDown);
    mElementsMonitor->add_tiedown(*mTailTieDown);
}

// Sends an extractor through the engine to pick out its cover, so mEngine has to be built first.
// The result may be null, and both places that use it test for that.
NacellesCover* TurboPorter::find_nacelles_cover()
{
    return SystemExtractor<NacellesCover>(*mEngine).extract();
}

void TurboPorter::create_gauges()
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
    // The gyros follow the avionics bus, not the battery.
    mGyro = std::make_unique<Gyro>(sim, 3.0f, "system.electrical.gyro", "Electric Gyros");
    mGyro->add_power_source(*mAvionics);
    // A gain of zero keeps the gyros silent while they still run and feed the attitude indicator.
    mGyro->set_gyrosound_gain(0.0f);
    // Takes the gyro and the data source by reference, so both are made before it.
    mAttitude = std::make_unique<AttitudeIndicator>(sim, 0, *mGyro, *mAttitudeSource);
}

// Works in metres and kilograms, converting from inches and pounds on the way in. It also sets
// mLeftTank and mRightTank, which setup_walkaround dereferences without a test.
void TurboPorter::setup_weightandbalance(WeightAndBalance& loading)
{
    using Helpers::inches_to_m;
    using Helpers::lbs_to_kg;
    ISimAdapter& sim = get_sim_adapter();
    loading.add_limiting_runnable(*mEngine);
    // 132.6 inches is about 3.37 m. The fuel sits further back at 149.57 inches, so filling the
    // tanks moves the centre of gravity aft.
    loading.set_empty_weight_cg(inches_to_m(132.6f));
    loading.set_fuel_unit(FuelUnit::USG);
    loading.set_fuel_density_kglt(0.802f);
    // The weight and balance gets the station, and the member keeps a borrowed pointer for the
    // fuel checks. The last argument is the tank index, 0 for left and 1 for right.
    mLeftTank = new FuelStation(sim, "Left", inches_to_m(149.57f), TANK_KG, 0);
    loading.add_fuel_station(*mLeftTank);
    mRightTank = new FuelStation(sim, "Right", inches_to_m(149.57f), TANK_KG, 1);
    loading.add_fuel_station(*mRightTank);
    // The corners run round the envelope in order, so keep their sequence. The forward limit stays
    // at 126 inches up to 3250 lb, then slopes to 142 inches at 6200 lb; halfway, at 4725 lb, it
    // is 134 inches. The aft limit is 146.5 inches throughout, which leaves a range of 4.5 inches
    // at the top weight against 20.5 at 2500 lb.
    auto* envelope = new CGEnvelope();
    envelope->add_cg_ref(inches_to_m(126.0f), lbs_to_kg(2500.0f));
    envelope->add_cg_ref(inches_to_m(126.0f), lbs_to_kg(3250.0f));
    envelope->add_cg_ref(inches_to_m(142.0f), lbs_to_kg(6200.0f));
    envelope->add_cg_ref(inches_to_m(146.5f), lbs_to_kg(6200.0f));
    envelope->add_cg_ref(inches_to_m(146.5f), lbs_to_kg(2500.0f));
    loading.add_cg_envelope(*envelope);
}

// Adds the stations in walking order: cabin, left side and wing, tail, right wing and side, nose,
// and the cabin again. The mode list of each station says in which checks it appears. Needs the
// parts from create_systems and the tanks from setup_weightandbalance.
void TurboPorter::setup_walkaround(WalkAround& walkaround)
{
    // Static, so the lambdas can use these without capturing them. make_unique takes its arguments
    // by reference, and a plain local passed that way would need a capture.
    static constexpr unsigned W = WIDTH;
    static constexpr unsigned C = CABIN_HEIGHT;
    static constexpr unsigned H = OUTSIDE_HEIGHT;
    static constexpr int L = CHECKLIST_HEIGHT;
    // The arrays behind these named lists live until the method ends, which covers the add calls
    // below.
    const std::initializer_list<WalkAroundMode> pre = {WALKAROUND_PREFLIGHT};
    const std::initializer_list<WalkAroundMode> pre_post = {WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT};
    const std::initializer_list<WalkAroundMode> lights = {WALKAROUND_LIGHTS_CHECK};
    const std::initializer_list<WalkAroundMode> lights_pre = {WALKAROUND_LIGHTS_CHECK, WALKAROUND_PREFLIGHT};
    const WeightAndBalance& loading = get_weight_and_balance();
    // Makes a station tied to no part, for points that are just looked at. The height is a
    // parameter because such stations occur both in the cabin and outside.
    auto plain = [](float x, float y, float z, float heading, float pitch, unsigned height) {
        return std::make_unique<WalkAroundStation>(x, y, z, heading, pitch, 0.0f, W, height);
    };
    // Called twice, for the first and the last station. Each call makes a new object, because
    // ownership of a station moves into the list.
    auto lights_station = [this]() {
        auto station = std::make_unique<LightsStation>(0.366f, 0.423f, -0.124f, -2.606f, 2.984f, 0.0f, W, C, *mBattery);
        // The cast gives the braced list a single element type. With a StrobeLight pointer among
        // Light pointers the type could not be deduced and the loop would not compile.
        for (Light* light :
             {mNavigation.get(), static_cast<Light*>(mStrobe.get()), mBeacon.get(), mTaxi.get(), mLanding.get()}) {
            station->add_light(*light);
        }
        return station;
    };
    // Ties a check station to one tank and to the shared loading, and sets the fuel type for both
    // wings in one place.
    auto jet_fuel = [&loading](float x, float y, float z, float heading, float pitch, const FuelStation& tank) {
        auto station = std::make_unique<CheckFuelStation>(x, y, z, heading, pitch, 0.0f, W, H, loading, tank);
        station->set_fuel_type(CheckFuelStation::JET_A1);
        return station;
    };

    // The lights check has four stations: this one to switch on, the two wing tips, and the last
    // one to switch off.
    mStations.add(walkaround, lights_station(), L, lights, true, "CABIN",
                  {{"Master Switch or Ext Power", "ON"}, {"Lights Switches", "ON"}});
    mStations.add(
        walkaround, plain(-0.342f, 0.463f, 0.177f, 17.184f, 6.764f, C), L, pre, false, "CABIN",
        {{"Parking Brake", "SET"}, {"All Electrical Switches", "OFF"}, {"All Circuit Breakers", "IN (or Collared)"}});
    mStations.add(walkaround, plain(-0.431f, 0.138f, -0.239f, -12.01f, -12.591f, C), L, pre, false, "CABIN",
                  {{"Fuel Selector Valves", "ON"}});
    // The order of the items matters: the master switch goes on before the fuel level is read and
    // the flaps are run down, and off again last. The flap stations outside then find the flaps
    // extended.
    mStations.add(walkaround, plain(-0.012f, 0.43f, -0.087f, 23.078f, -9.435f, C), L, pre, false, "CABIN",
                  {{"Throttle", "IDLE"},
                   {"Propeller Control", "FULL FORWARD"},
                   {"Idle Control Lever", "IDLE CUT-OFF"},
                   {"Master Switch", "ON"},
                   {"Fuel Level", "CHECK"},
                   {"Wing Flaps", "FULL DOWN"},
                   {"Master Switch", "OFF"}});
    // Stations marked for postflight too are those whose parts the elements monitor holds: two
    // main tires, pitot, three tie-downs and the engine cover. That makes seven, or six when there
    // is no cover.
    mStations.add(walkaround,
                  std::make_unique<TireStation>(-3.319f, -0.2f, -0.601f, 92.747f, -23.289f, 0.0f, W, H, *mLeftTire), L,
                  pre_post, true, "LEFT SIDE", {{"Left Main Landing Gear", "CHECK"}});
    mStations.add(walkaround, jet_fuel(-2.292f, 1.71f, -1.018f, 172.173f, -20.695f, *mLeftTank), L, pre, true,
                  "LEFT WING LEADING EDGE", {{"Fuel Quantity", "CHECK VISUALLY"}});
    mStations.add(walkaround,
                  std::make_unique<PitotStation>(-3.739f, 0.29f, 0.547f, 96.491f, 9.342f, 0.0f, W, H, *mPitot), L,
                  pre_post, true, "LEFT WING LEADING EDGE", {{"Left Pitot/Static Tube", "CHECK"}});
    mStations.add(
        walkaround,
        std::make_unique<TieDownStation>(-5.715f, 0.498f, -0.929f, 134.991f, 5.803f, 0.0f, W, H, *mLeftWingTieDown), L,
        pre_post, true, "LEFT WING LEADING EDGE", {{"Wing Tie Downs", "DISCONNECT"}});
    mStations.add(walkaround, plain(-10.411f, 0.237f, -0.054f, 112.454f, 25.253f, H), L, lights_pre, true,
                  "LEFT WING LEADING EDGE", {{"Navigation and Strobe Lights", "CHECK Condition"}});
    // The right wing station further down is built on the same aileron object, so the two are
    // separate views of one part. The flaps are handled likewise.
    mStations.add(walkaround,
                  std::make_unique<AileronStation>(-6.063f, -0.26f, 5.01f, 11.257f, 29.532f, 0.0f, W, H, *mAileron), L,
                  pre, true, "LEFT WING TRAILING EDGE", {{"Aileron", "CHECK"}});
    mStations.add(walkaround,
                  std::make_unique<FlapsStation>(-2.895f, -0.34f, 5.595f, 11.257f, 29.532f, 0.0f, W, H, *mFlaps), L,
                  pre, true, "LEFT WING TRAILING EDGE", {{"Flap and Flap Tracks", "CHECK"}});
    mStations.add(walkaround,
                  std::make_unique<TieDownStation>(-1.553f, -0.881f, 8.822f, 36.027f, 9.72f, 0.0f, W, H, *mTailTieDown),
                  L, pre_post, true, "EMPENNAGE", {{"Tail Tie Down", "DISCONNECT"}});
    mStations.add(walkaround,
                  std::make_unique<ElevatorStation>(-2.041f, -0.045f, 9.94f, 25.474f, 5.324f, 0.0f, W, H, *mElevator),
                  L, pre, true, "EMPENNAGE", {{"Horizontal Stabilizer", "CHECK"}});
    // Stands at the same point as the elevator station and just turns the view, with heading
    // 33.523 instead of 25.474.
    mStations.add(walkaround,
                  std::make_unique<RudderStation>(-2.041f, -0.045f, 9.94f, 33.523f, 21.238f, 0.0f, W, H, *mRudder), L,
                  pre, true, "EMPENNAGE", {{"Tail and Rudder", "CHECK"}});
    // No chocks to toggle: the tail wheel takes none.
    mStations.add(walkaround,
                  std::make_unique<TireStation>(1.953f, -0.863f, 8.048f, -41.934f, 2.752f, 0.0f, W, H, *mTailTire), L,
                  pre, true, "TAIL", {{"Tail Wheel Strut and Tire", "CHECK"}});
    mStations.add(walkaround,
                  std::make_unique<FlapsStation>(2.109f, 0.084f, 5.005f, 5.458f, 15.794f, 0.0f, W, H, *mFlaps), L, pre,
                  true, "RIGHT WING TRAILING EDGE", {{"Flap and Flap Tracks", "CHECK Condition and Security"}});
    mStations.add(walkaround,
                  std::make_unique<AileronStation>(5.755f, -0.043f, 5.318f, 5.458f, 15.794f, 0.0f, W, H, *mAileron), L,
                  pre, true, "RIGHT WING TRAILING EDGE", {{"Aileron", "CHECK"}});
    mStations.add(walkaround, plain(10.643f, 0.259f, -0.129f, -93.766f, 18.215f, H), L, lights_pre, true,
                  "RIGHT WING LEADING EDGE", {{"Navigation and Strobe Lights", "CHECK Condition"}});
    mStations.add(
        walkaround,
        std::make_unique<TieDownStation>(6.81f, 0.374f, 0.763f, -74.65f, 4.68f, 0.0f, W, H, *mRightWingTieDown), L,
        pre_post, true, "RIGHT WING LEADING EDGE", {{"Wing Tie Downs", "DISCONNECT"}});
    // Dereferences mRightTank, as the left wing station does with mLeftTank, so both tanks have to
    // exist by now.
    mStations.add(walkaround, jet_fuel(2.378f, 1.262f, -1.259f, -146.426f, -4.421f, *mRightTank), L, pre, true,
                  "RIGHT WING LEADING EDGE", {{"Fuel Quantity", "CHECK VISUALLY"}, {"Fuel Filler Caps", "SECURE"}});
    mStations.add(walkaround,
                  std::make_unique<TireStation>(3.58f, -0.614f, -1.889f, -106.992f, -3.496f, 0.0f, W, H, *mRightTire),
                  L, pre_post, true, "RIGHT SIDE", {{"Right Main Landing Gear", "CHECK"}});
    // Without the engine's cover there is nothing for the nose station to fit or remove.
    if (mCover != nullptr) {
        // Uses the taller checklist height, unlike the other stations.
        mStations.add(
            walkaround,
            std::make_unique<NacellesCoverStation>(0.146f, 0.276f, -6.532f, -171.697f, 12.465f, 0.0f, W, H, *mCover),
            COVER_CHECKLIST_HEIGHT, pre_post, true, "NOSE",
            {{"Propeller", "CHECK"},
             {"Propeller Spinner", "CHECK for Security and Condition"},
             {"Oil Cooler Inlet", "CHECK for OBSTRUCTIONS"}});
    }
    // Tied to no part, so the nose keeps this station even when the cover is null.
    mStations.add(walkaround, plain(-3.067f, 0.578f, -1.567f, 95.904f, 5.111f, H), L, pre, true, "NOSE",
                  {{"Engine Compartment", "CHECK for Leaks and General Condition"},
                   {"Brake Fluid Reservoir", "CHECK Proper Level"},
                   {"Oil Dipstick/Filler Cap", "CHECK Oil Level; Close and Secure"},
                   {"Left Engine Cowling", "CLOSED and SECURE"},
                   {"EPA Fuel Reservoir", "DRAIN"},
                   {"Oil/Fuel Reservoir", "DRAIN"}});
    // Closes the lights check with the items of the first station reversed: lights off, then power
    // off.
    mStations.add(walkaround, lights_station(), L, lights, false, "CABIN",
                  {{"Lights Switches", "OFF"}, {"Master Switch or Ext Power", "OFF"}});
}

void TurboPorter::setup_kneeboard(Kneeboard& kneeboard)
{
    const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter();
    // Without a files adapter the builder has nothing to refer to, so the method logs and returns
    // and the rest of the setup can go on.
    if (files == nullptr) {
        Log::log() << name() << ": no package files, the kneeboard stays empty\n";
        return;
    }
    TurboPorterKneeboardBuilder(*files).BuildKneeboard(kneeboard);
}

// Dereferences the parts directly, so create_systems has to have finished. The two contact tips
// belong to the wear trackers and are passed on from there.
void TurboPorter::register_messengers(MessageQueue& queue)
{
    queue.add_messenger(*mAvionics);
    queue.add_messenger(mLeftWear->get_braked_contact_tip());
    queue.add_messenger(mRightWear->get_braked_contact_tip());
    queue.add_messenger(*mGps1);
    queue.add_messenger(*mGps2);
    queue.add_messenger(*mAdf);
    queue.add_messenger(*mTransponder);
    queue.add_messenger(*mMarker);
    queue.add_messenger(*mAutopilot);
    // The engine is given the queue and registers by itself, instead of being added like the
    // others.
    mEngine->register_messenger(queue);
}

// ---- life cycle

template <typename Member>
std::vector<Member*> TurboPorter::instruments_and_engine() const
{
    // Converts nine gauges and the engine to the interface asked for, so a type used as Member has
    // to be a base of each of them. The engine closes the run, which puts it ahead of the battery
    // and alternator wherever electrics follow.
    return {mAltimeter1.get(),     mAltimeter2.get(), mStandbyAltimeter.get(), mVerticalSpeed1.get(),
            mVerticalSpeed2.get(), mAirspeed1.get(),  mAirspeed2.get(),        mGyro.get(),
            mAttitude.get(),       mEngine.get()};
}

// Fifteen parts, from the battery to the taxi light. electrics_to_tires puts this run in front of
// its own, so a part added here also reaches updating, enabling, disabling, saving and loading,
// besides accept, which uses the run directly.
template <typename Member>
std::vector<Member*> TurboPorter::electrics_to_lights() const
{
    return {mBattery.get(),     mAlternator.get(), mAvionics.get(), mRudderTrim.get(), mPitchTrim.get(),
            mAileronTrim.get(), mElevator.get(),   mRudder.get(),   mAileron.get(),    mFlaps.get(),
            mBeacon.get(),      mNavigation.get(), mStrobe.get(),   mLanding.get(),    mTaxi.get()};
}

template <typename Member>
std::vector<Member*> TurboPorter::electrics_to_tires() const
{
    // Adds brakes, gear, steering and the three tires to the fifteen parts, giving 21. The brakes
    // stay ahead of the steering that refers to them.
    return PartForwarding::join<Member>(
        {electrics_to_lights<Member>(),
         {mBrakes.get(), mLandingGear.get(), mSteering.get(), mLeftTire.get(), mRightTire.get(), mTailTire.get()}});
}

void TurboPorter::update(float dt)
{
    AircraftConfiguration::update(dt);
    // The lambda supplies the parts in update order: ten instruments and engine, 21 from electrics
    // to tires, then eight more, 39 in total. Capturing this is enough, as the call happens inside
    // the method.
    mFrameParts.update(dt, [this] {
        return PartForwarding::join<IUpdate>(
            {instruments_and_engine<IUpdate>(),
             electrics_to_tires<IUpdate>(),
             {mStaticElements.get(), mElementsMonitor.get(), mFuelSelector.get(), mLeftWingTieDown.get(),
              mRightWingTieDown.get(), mTailTieDown.get(), mPitot.get(), mGroundLocker.get()}});
    });
    // The trackers whose damages their parts apply in the next frame.
    mBrakingDamage->update(dt);
    // The wear trackers are not in the list above, so their contents are advanced by hand. Each
    // holds three damages and one tip, which makes eight calls for the two wheels, beside those
    // for the brakes and the gear. A damage left out here would stop following the aircraft.
    mLeftWear->get_braking_damage().update(dt);
    mRightWear->get_braking_damage().update(dt);
    mLeftWear->get_contact_damage().update(dt);
    mRightWear->get_contact_damage().update(dt);
    mLeftWear->get_braked_contact_damage().update(dt);
    mRightWear->get_braked_contact_damage().update(dt);
    mGearContactDamage->update(dt);
    // These are the same two tips that register_messengers puts in the message queue.
    mLeftWear->get_braked_contact_tip().update(dt);
    mRightWear->get_braked_contact_tip().update(dt);
}

// Takes the engine alone instead of the instruments run, so the gauges get no enable or disable
// call. With the 21 parts and five more the list has 27 entries.
std::vector<IActivated*> TurboPorter::activated_members() const
{
    return PartForwarding::join<IActivated>(
        {{mEngine.get()},
         electrics_to_tires<IActivated>(),
         {mPitot.get(), mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get(), mFuelSelector.get()}});
}

// Loaded in the order saved.
std::vector<IStateful*> TurboPorter::stateful_members() const
{
    // Saving and loading both use this one list, so their orders cannot drift apart. Moving,
    // adding or removing an entry changes both at once, and with that the order in which earlier
    // saved states are read.
    return PartForwarding::join<IStateful>(
        {instruments_and_engine<IStateful>(),
         electrics_to_tires<IStateful>(),
         {mFuelSelector.get(), mPitot.get(), mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get()}});
}

void TurboPorter::on_enable()
{
    AircraftConfiguration::on_enable();
    PartForwarding::enable(activated_members());
}

// Passes the same list as on_enable, so a part that was enabled is also disabled.
void TurboPorter::on_disable()
{
    AircraftConfiguration::on_disable();
    PartForwarding::disable(activated_members());
}

void TurboPorter::save_state(IDataReceiver& receiver) const
{
    AircraftConfiguration::save_state(receiver);
    PartForwarding::save(stateful_members(), receiver);
}

void TurboPorter::load_state(const IDataProvider& provider)
{
    AircraftConfiguration::load_state(provider);
    PartForwarding::load(stateful_members(), provider);
}

void TurboPorter::accept(ISystemVisitor& visitor)
{
    // Starts from the shorter lights run because the gear, brakes, steering and tires follow in an
    // order of their own, with the tie-downs in between. The static elements are visited too,
    // though they are not in the saved list.
    AircraftConfiguration::accept(visitor);
    PartForwarding::visit(PartForwarding::join<ISystemVisitable>(
                              {instruments_and_engine<ISystemVisitable>(),
                               electrics_to_lights<ISystemVisitable>(),
                               {mLandingGear.get(), mBrakes.get(), mSteering.get(), mLeftWingTieDown.get(),
                                mRightWingTieDown.get(), mTailTieDown.get(), mLeftTire.get(), mRightTire.get(),
                                mTailTire.get(), mStaticElements.get(), mPitot.get()}}),
                          visitor);
}

void TurboPorter::refresh_serial_number()
{
    // The remainder is taken before 100 is added, so a non-negative draw gives a number from 100
    // to 887: a draw of 0 gives 100, and 1000 gives 212 + 100 = 312. The formatted string is a
    // temporary that lives until set_serial_number returns.
    set_serial_number(Helpers::format("%d", static_cast<int>(Random::draw() % 788 + 100)).c_str());
}

void TurboPorter::configure_autostart_visitor(EngineBeforeStartVisitor& visitor)
{
    // Sets the visitor's temperature limit to 100 degrees Celsius, in place of whatever it held
    // before.
    visitor.set_max_itt_c(100.0f);
}

void TurboPorter::autostart()
{
    // Goes first so that the ground items registered in create_statics, such as the tie-downs, are
    // switched off before the engine starts.
    mStaticElements->set_all_statics(false);
    mEngine->autostart();
}

} // namespace ZYR::XPlane::Thranda
