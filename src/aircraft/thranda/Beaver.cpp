/*
 * Assembles one Beaver from airframe, engine, avionics and walkaround parts and drives them while
 * it is loaded. create_systems() reads the plane's notes first, because the choice of landplane or
 * seaplane decides which parts exist, then builds in dependency order so that later parts can take
 * references to earlier ones. The setup and registration methods hand those parts to the rest of
 * the program. Enabling, saving, loading, visiting and updating then walk lists of the same parts,
 * typed by the interface in use and stripped of nulls.
 */
#include "aircraft/thranda/Beaver.h"

#include <algorithm>

#include "airframe/Aileron.h"
#include "airframe/BrakingDamage.h"
#include "airframe/BrakingSystem.h"
#include "airframe/Dirt.h"
#include "airframe/Elevator.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/FallbackAileronTrim.h"
#include "airframe/Flaps.h"
#include "airframe/GroundLocker.h"
#include "airframe/Gyro.h"
#include "airframe/LandingGear.h"
#include "airframe/LandingGearContactDamage.h"
#include "airframe/PitchTrim.h"
#include "airframe/PitotSystem.h"
#include "airframe/PolynomialDragCoefficient.h"
#include "airframe/ReplacementDragSystem.h"
#include "airframe/Rudder.h"
#include "airframe/RudderTrim.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "airframe/TireBrakedContactTip.h"
#include "airframe/TiresBrakedContactDamage.h"
#include "avionics/AdfRadio.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/Alternator.h"
#include "avionics/AltimeterIndicator.h"
#include "avionics/AttitudeDataSource.h"
#include "avionics/Autopilot.h"
#include "avionics/Avionics.h"
#include "avionics/Battery.h"
#include "avionics/CHTIndicator.h"
#include "avionics/CircuitBreaker.h"
#include "avionics/ComRadio.h"
#include "avionics/FuelPressureIndicator.h"
#include "avionics/FuelQuantityIndicator.h"
#include "avionics/Gps.h"
#include "avionics/Lamp.h"
#include "avionics/Light.h"
#include "avionics/Marker.h"
#include "avionics/NavRadio.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "avionics/RPMIndicator.h"
#include "avionics/StrobeLight.h"
#include "avionics/Transponder.h"
#include "avionics/UnusedBatteryDischarger.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/CustomSlider.h"
#include "core/GeneralSettings.h"
#include "core/LambdaRatioProvider.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/Random.h"
#include "core/SystemExtractor.h"
#include "engine/BoosterCoil.h"
#include "engine_models/WaspJunior.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Strings.h"
#include "helpers/Units.h"
#include "host/Color.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "kneeboard/BeaverKneeboardBuilder.h"
#include "ui/MessageQueue.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/FuelStation.h"
#include "walkaround/LambdaActivationController.h"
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
#include "walkaround/ui/stations/OilStation.h"
#include "walkaround/ui/stations/PitotStation.h"
#include "walkaround/ui/stations/RudderStation.h"
#include "walkaround/ui/stations/TieDownStation.h"
#include "walkaround/ui/stations/TireStation.h"

namespace ZYR::XPlane::Thranda {

namespace {

// Compared in full with the plane's notes in create_systems(): any other text, even a longer one
// that begins this way, gives the landplane.
constexpr const char* SEAPLANE_NOTES = "Beaver Seaplane";
constexpr unsigned WIDTH = 400;
// Height of the stations titled CABIN; the others pass 400, or 500 for the oil check.
constexpr unsigned TALL = 580;
// The cabin checks' lift above the floats.
constexpr double SEAPLANE_LIFT_M = 0.15;

} // namespace

// Leaves the airframe, engine and avionics to create_systems(), since the plane's notes decide
// which of them exist. What is set here holds for both variants.
Beaver::Beaver(ISimAdapter& adapter)
    : AircraftConfiguration(adapter, "De Havilland Canada DHC-2 Beaver", "Thranda Beaver XP11")
    , mLeftStrobeFlash(adapter, DataId::thranda_lights_strobe, true)
    , mRightStrobeFlash(adapter, DataId::thranda_lights_strobe, true)
{
    set_build_number(12);
    set_flight_hour_max_reward(2000.0f);
    set_landing_max_reward(400.0f);
    set_bank_account_initial_amount(50000.0f);
    set_support_towing(false);
    set_fully_support_weightandbalance_window(false);
    set_support_experimental_fm(true);
    set_load_state_wait_s(2.0f);

    GeneralSettings* settings = GeneralSettings::get_instance();
    // The settings object is a shared instance, so these calls change what is shown for the whole
    // program and not a field of this aircraft.
    settings->set_setting_visible(SettingsId::sidemenuoffset, true);
    settings->set_setting_visible(SettingsId::advancedsteering, false);

    // Read at each use: the pod and the floats can change while the aircraft is loaded.
    mCargoPod = std::make_unique<LambdaActivationController>([this] { return cargo_pod_fitted(); });
    // Both lambdas capture this, so they are valid only while the Beaver exists at the same
    // address.
    mWheels = std::make_unique<LambdaActivationController>([this] { return on_wheels(); });

    // Both sources read the same array and only the index tells them apart: element 1 is the left
    // flash, element 2 the right. create_controls() passes them to the strobe in that order.
    mLeftStrobeFlash.set_array_index(1);
    mRightStrobeFlash.set_array_index(2);
    // Values for the time before create_systems(): update_package_items() takes a null coil for a
    // closed cover.
    mBoosterCoil = nullptr;
    mSeaplane = false;
}

// Takes down by hand the parts that hold references to others. Whatever is not reset here is
// destroyed after this body, in reverse order of declaration, so a new part that looks at another
// one needs either a place in this list or a declaration after the part it looks at.
Beaver::~Beaver()
{
    // The stations and the gauges look at the parts; they go first.
    mStations.clear();
    mFuelQuantity2.reset();
    mFuelQuantity1.reset();
    mFuelQuantity0.reset();
    mCht.reset();
    mRpm.reset();
    mFuelPressure.reset();
    mOilTemperature.reset();
    mOilPressure.reset();
    mAttitudeSource.reset();
    mAirspeed.reset();
    mVerticalSpeed.reset();
    mCopilotAltimeter.reset();
    mPilotAltimeter.reset();
    mElementsMonitor.reset();
    mStaticElements.reset();
    // The lamp was built on a reference to the signal, so it has to go before the signal does.
    mFuelPressureWarning.reset();
    mFuelPressureWarningSignal.reset();
    mBoosterCoilCover.reset();
}

// Gives SystemExtractor its starting point, so a search covers what the engine lets a visitor
// reach and not the whole aircraft. It dereferences mEngine, so create_electrics() must have built
// the engine first. Callers test the extracted pointer for null before they use it, and nothing in
// this class deletes it.
ISystemVisitable& Beaver::engine_parts() const
{
    return *mEngine;
}

// Zero and negative values both count as no pod.
bool Beaver::cargo_pod_fitted() const
{
    return get_sim_adapter().get_int(DataId::thranda_views_cargopod) > 0;
}

// Only the value 1 means floats; any other value counts as wheels. This is the live state, unlike
// mSeaplane, which is read once while the systems are built.
bool Beaver::on_wheels() const
{
    return get_sim_adapter().get_int(DataId::thranda_amphib) != 1;
}

// ---- build

void Beaver::create_systems()
{
    ISimAdapter& sim = get_sim_adapter();
    // Zero-filled, so a buffer the host does not write to reads as no text and selects the
    // landplane.
    char notes[ISimAdapter::TEXT_BUFFER_SIZE] = {};
    sim.get_plane_notes(notes);
    // The buffer ends inside its size whatever the host wrote.
    notes[sizeof notes - 1] = '\0';
    mSeaplane = std::string(notes) == SEAPLANE_NOTES;

    // mSeaplane must be settled before the first of these calls, because the engine takes it as a
    // constructor argument. The order matters too: ground handling uses the engine from the
    // electrics and the elevator and pitot from the controls, and the gauges use the engine, the
    // breakers and the avionics.
    create_electrics();
    create_controls();
    create_ground_handling();
    create_drag();
    create_gauges();
}

// Builds from the source of power outwards: battery, breakers, fuel selector, engine, then the
// alternator and avionics. Each constructor takes references to parts made above it, so moving a
// line up can dereference a null pointer.
void Beaver::create_electrics()
{
    ISimAdapter& sim = get_sim_adapter();
    mBattery = std::make_unique<Battery>(sim, 0, 410.0f);
    mBatteryDischarger = std::make_unique<UnusedBatteryDischarger>(*mBattery, sim, 31536000.0f);
    mBattery->add_discharger(*mBatteryDischarger);
    mBattery->set_min_maintenance_voltage(24.0f);

    mStarterBreaker = std::make_unique<CircuitBreaker>(sim, *mBattery, "starter");
    // This breaker is fed by the battery and in turn feeds the fuel pressure and oil temperature
    // breakers, so it has to exist before those two.
    mEngInstrBreaker = std::make_unique<CircuitBreaker>(sim, *mBattery, "eng_instr");
    mFuelPressBreaker = std::make_unique<CircuitBreaker>(sim, *mEngInstrBreaker, "fuel_press");
    mBoostCoilBreaker = std::make_unique<CircuitBreaker>(sim, *mBattery, "boostcoil");
    mOilTempBreaker = std::make_unique<CircuitBreaker>(sim, *mEngInstrBreaker, "oil_temp");

    mFuelSelector = std::make_unique<FuelSelector>(sim, 0);
    // The selector's left, center and right slots hold the front, center and rear tanks: indices
    // 0, 1 and 2 are the ones setup_weightandbalance() gives to those fuel stations. Keep the two
    // places in step.
    mFuelSelector->set_left_tank_index(0);
    mFuelSelector->set_center_tank_index(1);
    mFuelSelector->set_right_tank_index(2);

    // The engine refers to the selector, the battery and two of the breakers, and its sixth
    // argument is true for the landplane only.
    mEngine = std::make_unique<PWC::WaspJunior>(sim, *mFuelSelector, *mBattery, *mStarterBreaker, *mBoostCoilBreaker,
                                                !mSeaplane, 0.0f, 0.5f, -2.21f);
    mEngine->use_combustion_start_behavior();

    mBoosterCoilCover = std::make_unique<CustomSlider>("tavermond/zyr/engine/boostercoil/cover/ratio");
    // The same constant limits the time step in step_cover(), so the slider's rate and that limit
    // have to change together.
    mBoosterCoilCover->set_t_constant(COVER_RATE);
    // May be null if the engine offers no such coil; update_package_items() checks for that before
    // it asks for the cover.
    mBoosterCoil = SystemExtractor<BoosterCoil>(engine_parts()).extract();

    mAlternator = std::make_unique<Alternator>(sim, *mEngine, 0);
    mAvionics = std::make_unique<Avionics>(sim, *mBattery);
    mAvionics->set_switch_sound_gain(0.0f);
    mAvionics->set_position(0.26f, 0.65f, -0.9f);
}

void Beaver::create_controls()
{
    ISimAdapter& sim = get_sim_adapter();
    mRudderTrim = std::make_unique<RudderTrim>(sim);
    mPitchTrim = std::make_unique<PitchTrim>(sim);
    mAileronTrim = std::make_unique<FallbackAileronTrim>(sim, 0.180556f, 5.0f);

    mElevator = std::make_unique<Elevator>(sim);
    mElevator->set_down_sound_trigger(-1.0f);
    mElevator->set_up_sound_trigger(0.75f);
    mElevator->set_sounds_gain(0.9f);
    mElevator->set_position(0.0f, -0.54f, 6.12f);
    mRudder = std::make_unique<Rudder>(sim);
    mRudder->set_maximum_check_excursion_ratio(0.4f);
    mRudder->set_sounds_gain(0.35f);
    mRudder->set_position(0.0f, -0.07f, 6.18f);
    mAileron = std::make_unique<Aileron>(sim);
    mAileron->set_position(-4.4f, 0.99f, 1.02f);
    mFlaps = std::make_unique<Flaps>(sim);
    mFlaps->set_position(-2.0f, 0.94f, 1.0f);
    mFlaps->set_mute_motor_sound(true);

    mPitot = std::make_unique<PitotSystem>(sim, *mBattery, 0);
    mDirt = std::make_unique<Dirt>(sim, "overall");
    // Both build times are 14400 seconds, which is four hours.
    mDirt->set_bugs_build_time_sec(14400.0f);
    mDirt->set_dust_build_time_sec(14400.0f);
    mDirt->set_bugs_max_speed_kts(100.0f);
    mDirt->set_dust_max_speed_kts(100.0f);

    mBeacon = std::make_unique<Light>(sim, "beacon", DataId::cockpit2_switches_beacon_on);
    mNavigation = std::make_unique<Light>(sim, "navigation", DataId::cockpit2_switches_navigation_lights_on);
    // Unlike the other three lights, the strobe is driven by the two flash sources set up in the
    // constructor and not by a cockpit switch.
    mStrobe = std::make_unique<StrobeLight>(sim, "strobe", mLeftStrobeFlash, mRightStrobeFlash);
    mStrobe->set_position(-6.2f, 1.29f, -0.04f);
    mLanding = std::make_unique<Light>(sim, "landing", DataId::cockpit2_switches_landing_lights_on);
}

// Builds the wheels, brakes, radios, gear and tie-downs, and links them to the parts that watch
// them. The brakes and the ground locker come before the calls to tune_main_wheel(), which
// dereferences both. The seaplane gets no tail tire and no pre-heater, so those two pointers stay
// null and later uses have to allow for it.
void Beaver::create_ground_handling()
{
    ISimAdapter& sim = get_sim_adapter();
    mBrakes = std::make_unique<BrakingSystem>(sim, 1.0f);
    mBrakes->set_position(-1.57f, -0.94f, -0.87f);
    // The failure's number is one higher than the wheel index beside it: tire3 with 2 on the left,
    // tire2 with 1 on the right, tire1 with 0 at the tail. A mismatch would pair a tire with
    // another wheel's failure. Negative x is the left side.
    mLeft.tire = std::make_unique<Tire>(sim, TIRE_LEFT, DataId::operation_failures_rel_tire3, 2, true);
    mLeft.tire->set_position(-1.57f, -0.94f, -0.87f);
    mRight.tire = std::make_unique<Tire>(sim, TIRE_RIGHT, DataId::operation_failures_rel_tire2, 1, true);
    mRight.tire->set_position(1.57f, -0.94f, -0.87f);
    // Plain pointers to the tires that mLeft and mRight own. Replacing either tire later would
    // leave these dangling, so they must be set again if that is ever done.
    mLeftTire = mLeft.tire.get();
    mRightTire = mRight.tire.get();
    if (!mSeaplane) {
        mTailTire = std::make_unique<Tire>(sim, TIRE_REAR, DataId::operation_failures_rel_tire1, 0, false);
        mTailTire->set_position(0.0f, -0.9f, 5.81f);
    }
    mGroundLocker = std::make_unique<GroundLocker>(sim);
    mGroundLocker->add_locking_request(*mBrakes);
    if (!mSeaplane) {
        mPreHeater = std::make_unique<EnginePreHeater>(sim);
        mPreHeater->set_position(1.49f, 0.573f, 2.2f);
        // The link goes both ways: the engine learns of the pre-heater and the pre-heater of the
        // engine.
        mEngine->set_preheater(*mPreHeater);
        mPreHeater->add_engine(*mEngine);
    }

    // A failure is built on the part it watches and then added to that same part. Gear, brakes and
    // main tires repeat this pattern below, with their own thresholds.
    mBatteryFailure = std::make_unique<LowStatusFailure>(*mBattery, 0.5f);
    mBattery->add_failure(*mBatteryFailure);

    mGps1 = std::make_unique<Gps>(sim, 1);
    mGps2 = std::make_unique<Gps>(sim, 2);
    mCom1 = std::make_unique<ComRadio>(sim, 1);
    mCom2 = std::make_unique<ComRadio>(sim, 2);
    mNav1 = std::make_unique<NavRadio>(sim, 1);
    mNav2 = std::make_unique<NavRadio>(sim, 2);
    mAdf = std::make_unique<AdfRadio>(sim, 1);
    mTransponder = std::make_unique<Transponder>(sim);
    mMarker = std::make_unique<Marker>(sim);
    mAutopilot = std::make_unique<Autopilot>(sim);
    // The element type is spelled out because these pointers have different classes, and a bare
    // braced list could not be deduced. The avionics must already exist here.
    for (AvionicsComponent* component : std::initializer_list<AvionicsComponent*>{
             mGps1.get(), mGps2.get(), mCom1.get(), mCom2.get(), mNav1.get(), mNav2.get(), mAdf.get(),
             mTransponder.get(), mMarker.get(), mAutopilot.get()}) {
        mAvionics->add_component(*component);
    }
    mAutopilot->set_round_altitude(false);

    mLandingGear = std::make_unique<LandingGear>(sim);
    mGearDamage = std::make_unique<LandingGearContactDamage>(sim, 4.0f, 11.0f);
    mLandingGear->add_damage(*mGearDamage);
    mGearFailure = std::make_unique<LowStatusFailure>(*mLandingGear, 0.05f);
    mLandingGear->add_failure(*mGearFailure);

    if (mTailTire) {
        mTailTire->set_chock_visible(false);
        mTailTire->set_bumps_gain(0.5f);
        mTailTire->set_touchdown_sound_coeffgain(1.0f);
        mTailTire->set_price(400.0f);
    }
    // Both calls need the brakes and the ground locker made above.
    tune_main_wheel(mLeft);
    tune_main_wheel(mRight);

    mBrakes->set_squeaks_gain(0.2f);
    mBrakes->set_spinning_gain(5.0f);
    mBrakingDamage = std::make_unique<BrakingDamage>(*mBrakes, sim, 6.0f, 1200.0f, 150.0f);
    mBrakes->add_damage(*mBrakingDamage);
    mBrakesFailure = std::make_unique<LowStatusFailure>(*mBrakes, 0.3f);
    mBrakes->add_failure(*mBrakesFailure);
    if (mPreHeater) {
        mGroundLocker->add_locking_request(*mPreHeater);
    }

    mLeftWingTieDown = std::make_unique<TieDown>(sim, 0, 0.0f, 1.0f);
    mRightWingTieDown = std::make_unique<TieDown>(sim, 1, 1.0f, 0.0f);
    mTailTieDown = std::make_unique<TieDown>(sim, 2, 1.0f, 1.0f);
    // The three pointers share one type, so the braced list needs no explicit element type. The
    // tie-downs start disabled, yet they are given to the locker now, so enabling one later needs
    // no further registration.
    for (TieDown* tiedown : {mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get()}) {
        tiedown->set_enabled(false);
        mGroundLocker->add_locking_request(*tiedown);
    }

    // The static elements manager and the package's elements monitor are told of the same tires,
    // pitot and tie-downs. A part added to one of them probably belongs in the other as well,
    // though the elevator goes only to the manager.
    mStaticElements = std::make_unique<StaticElementsManager>(sim);
    mStaticElements->add_engine(*mEngine);
    mStaticElements->add_tire(*mLeftTire);
    mStaticElements->add_tire(*mRightTire);
    mStaticElements->add_pitot(*mPitot);
    for (TieDown* tiedown : {mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get()}) {
        mStaticElements->add_tiedown(*tiedown);
    }
    mStaticElements->add_elevator(*mElevator);

    mElementsMonitor = std::make_unique<ThrandaElementsMonitor>(sim);
    // Kept in a member because setup_walkaround() uses it again for the nose station. Null means
    // that neither the monitor nor the walkaround gets a cover.
    mNacellesCover = SystemExtractor<NacellesCover>(engine_parts()).extract();
    if (mNacellesCover != nullptr) {
        mElementsMonitor->add_engine(*mNacellesCover);
    }
    mElementsMonitor->add_tire(*mLeftTire);
    mElementsMonitor->add_tire(*mRightTire);
    mElementsMonitor->add_pitot(*mPitot);
    for (TieDown* tiedown : {mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get()}) {
        mElementsMonitor->add_tiedown(*tiedown);
    }
}

// Gives one main wheel its sounds, price, damage sources, failure and contact tip. The caller must
// have set wheel.tire, mBrakes and mGroundLocker, as all three are dereferenced. The Wheel keeps
// what is made here: update() steps the three damage objects and the tip, and
// register_messengers() passes the tip to the queue.
void Beaver::tune_main_wheel(Wheel& wheel)
{
    ISimAdapter& sim = get_sim_adapter();
    Tire& tire = *wheel.tire;
    tire.set_bumps_gain(0.5f);
    tire.set_price(500.0f);
    tire.set_touchdown_sound_coeffgain(6.5f);
    wheel.contact_damage = std::make_unique<LandingGearContactDamage>(sim, 3.0f, 11.0f);
    tire.add_damage(*wheel.contact_damage);
    wheel.braked_contact_damage = std::make_unique<TiresBrakedContactDamage>(sim, tire, *mBrakes, 0.2f);
    tire.add_damage(*wheel.braked_contact_damage);
    // Built on the brakes that both wheels share but added to this tire, so each wheel has its own
    // damage object beside the one the brakes carry themselves.
    wheel.braking_damage = std::make_unique<BrakingDamage>(*mBrakes, sim, 10.0f, 60.0f, 150.0f);
    tire.add_damage(*wheel.braking_damage);
    wheel.failure = std::make_unique<LowStatusFailure>(tire, 0.0f);
    tire.add_failure(*wheel.failure);
    mGroundLocker->add_locking_request(tire);
    wheel.braked_contact_tip = std::make_unique<TireBrakedContactTip>(sim, tire, *mBrakes);
}

void Beaver::create_drag()
{
    ISimAdapter& sim = get_sim_adapter();
    mDrag = std::make_unique<ReplacementDragSystem>(sim);
    mDragCoefficient = std::make_unique<PolynomialDragCoefficient>(sim);
    mDrag->add_drag_provider(*mDragCoefficient);
    // One curve at 0 ft serves every altitude.
    if (mSeaplane) {
        // The floats get the higher coefficients, 0.435 to 0.48, where the landplane has 0.338 to
        // 0.357. The curve is chosen once from mSeaplane and does not follow a later change of the
        // live gear state.
        mDragCoefficient->add_linear_interpolation(0.0f, {{100.0f, 0.435f}, {108.0f, 0.48f}});
    } else {
        mDragCoefficient->add_linear_interpolation(0.0f, {{108.0f, 0.338f}, {118.0f, 0.357f}});
    }
}

// Builds the indicators on the engine, breakers and avionics that already exist, then the fuel
// pressure warning on top of them.
void Beaver::create_gauges()
{
    ISimAdapter& sim = get_sim_adapter();
    mPilotAltimeter = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::PILOT);
    mPilotAltimeter->add_vibration_source(*mEngine);
    mCopilotAltimeter = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::COPILOT);
    mCopilotAltimeter->add_vibration_source(*mEngine);
    mVerticalSpeed = std::make_unique<VerticalSpeedIndicator>(sim);
    mAirspeed = std::make_unique<AirspeedIndicator>(sim);
    mAttitudeSource = std::make_unique<AttitudeDataSource>(sim);
    mGyro = std::make_unique<Gyro>(sim, 3.0f, "system.electrical.gyro", "Electric Gyros");
    mGyro->add_power_source(*mAvionics);

    mOilPressure = std::make_unique<OilPressureIndicator>(sim, *mEngine);
    mOilPressure->add_vibration_source(*mEngine);
    // Oil pressure and cylinder head temperature take power straight from the engine instrument
    // breaker, while oil temperature and fuel pressure sit behind breakers of their own that this
    // one feeds. The fuel quantity gauges use the battery directly.
    mOilPressure->set_power_source(*mEngInstrBreaker);
    mOilTemperature = std::make_unique<OilTemperatureIndicator>(sim, *mEngine);
    mOilTemperature->add_vibration_source(*mEngine);
    mOilTemperature->set_power_source(*mOilTempBreaker);
    mOilTemperature->set_default_off_value(-100.0f);
    mFuelPressure = std::make_unique<FuelPressureIndicator>(sim, *mEngine);
    mFuelPressure->add_vibration_source(*mEngine);
    mFuelPressure->set_power_source(*mFuelPressBreaker);
    mRpm = std::make_unique<RPMIndicator>(sim, 0);
    mRpm->add_vibration_source(*mEngine);
    mCht = std::make_unique<CHTIndicator>(sim, *mEngine);
    mCht->add_vibration_source(*mEngine);
    mCht->set_power_source(*mEngInstrBreaker);

    // These capacities repeat the front, center and rear tanks of setup_weightandbalance(): 210 lb
    // is about 95.3 kg and 150 lb about 68 kg. Change them in both places, or the gauges and the
    // fuel stations will disagree about a full tank.
    const float main_kg = Helpers::lbs_to_kg(210.0f);
    const float rear_kg = Helpers::lbs_to_kg(150.0f);
    mFuelQuantity0 = std::make_unique<FuelQuantityIndicator>(sim, 0, 0, main_kg);
    mFuelQuantity1 = std::make_unique<FuelQuantityIndicator>(sim, 1, 1, main_kg);
    mFuelQuantity2 = std::make_unique<FuelQuantityIndicator>(sim, 2, 2, rear_kg);
    for (FuelQuantityIndicator* gauge : {mFuelQuantity0.get(), mFuelQuantity1.get(), mFuelQuantity2.get()}) {
        gauge->set_powersource(*mBattery);
        gauge->add_vibration_source(*mEngine);
    }

    // Has to come from the engine before the warning can work: fuel_pressure_warning() returns 0
    // as long as this pointer is null.
    mFuelSystem = SystemExtractor<FuelSystem>(engine_parts()).extract();
    // The lamp keeps a reference to this provider, so the provider is made first. Its lambda
    // recomputes the warning whenever it is called.
    mFuelPressureWarningSignal = std::make_unique<LambdaRatioProvider>([this] { return fuel_pressure_warning(); });
    mFuelPressureWarning = std::make_unique<Lamp>(sim, *mFuelPressureWarningSignal, 0, "Fuel Press. Warning");
}

// Returns 1 to light the lamp and 0 to leave it dark. It stays dark without a fuel system or a
// running battery, and also at exactly the limit, since the comparison is strict.
float Beaver::fuel_pressure_warning() const
{
    if (mFuelSystem == nullptr || !mBattery->is_running()) {
        return 0.0f;
    }
    // A pressure that is not a number lights nothing.
    return mFuelSystem->get_fuel_pressure_psi() < FUEL_PRESSURE_WARNING_PSI ? 1.0f : 0.0f;
}

// Describes the loading in inches and pounds and converts each figure to metres and kilograms on
// the way in. It also fills the tank pointers that setup_walkaround() dereferences, so it has to
// run before that method.
void Beaver::setup_weightandbalance(WeightAndBalance& loading)
{
    using Helpers::inches_to_m;
    using Helpers::lbs_to_kg;
    ISimAdapter& sim = get_sim_adapter();
    loading.add_limiting_runnable(*mEngine);
    loading.set_empty_weight_cg(inches_to_m(132.6f));
    loading.set_fuel_unit(FuelUnit::USG);
    loading.set_fuel_density_kglt(0.72f);

    // Example: the front tank's 210 lb become about 95.3 kg, which at 0.72 kg per litre is about
    // 132 litres, or 35 US gallons. The index ties the station to a tank; 0 to 2 match the fuel
    // selector and the gauges, while the tip tanks, 3 and 4, and the external tank, 5, have no
    // gauge here.
    auto tank = [&](const char* name, float arm_in, float capacity_lb, unsigned index) {
        return new FuelStation(sim, name, inches_to_m(arm_in), lbs_to_kg(capacity_lb), index);
    };
    mFrontTank = tank("Front Tank", 95.5f, 210.0f, 0);
    loading.add_fuel_station(*mFrontTank);
    mCenterTank = tank("Center Tank", 119.6f, 210.0f, 1);
    loading.add_fuel_station(*mCenterTank);
    mRearTank = tank("Rear Tank", 140.0f, 150.0f, 2);
    loading.add_fuel_station(*mRearTank);
    mLeftTipTank = tank("Left Tip Tank", 140.0f, 129.0f, 3);
    loading.add_fuel_station(*mLeftTipTank);
    mRightTipTank = tank("Right Tip Tank", 140.0f, 129.0f, 4);
    loading.add_fuel_station(*mRightTipTank);
    // The external tank hangs in the cargo pod: no pod, no fuel.
    mExternalTank = tank("External Tank", 100.0f, 259.0f, 5);
    mExternalTank->add_activation_controller(*mCargoPod);
    loading.add_fuel_station(*mExternalTank);

    // The points go up the forward limit and down the aft one. Arms grow towards the tail, as the
    // front tank at 95.5 in and the rear one at 140 in show. The forward limit is 126 in from 2500
    // to 3250 lb and reaches 142 in at 6200 lb; the aft limit is 146.5 in at both ends. Keep this
    // order when adding a point.
    auto* envelope = new CGEnvelope();
    envelope->add_cg_ref(inches_to_m(126.0f), lbs_to_kg(2500.0f));
    envelope->add_cg_ref(inches_to_m(126.0f), lbs_to_kg(3250.0f));
    envelope->add_cg_ref(inches_to_m(142.0f), lbs_to_kg(6200.0f));
    envelope->add_cg_ref(inches_to_m(146.5f), lbs_to_kg(6200.0f));
    envelope->add_cg_ref(inches_to_m(146.5f), lbs_to_kg(2500.0f));
    loading.add_cg_envelope(*envelope);
}

// Completes a station that the caller has built: layout, modes and a page with a title and to-do
// items in the order given. It then registers the station and keeps it. The station must not be
// null.
void Beaver::add_station(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station, int checklist_height,
                         std::initializer_list<WalkAroundMode> modes, bool hotspot, const char* title,
                         std::initializer_list<std::pair<const char*, const char*>> todos)
{
    station->set_checklist_height(checklist_height);
    // Sets the fuel type here for each fuel check, so the calls in setup_walkaround() need not
    // repeat it. For other kinds of station the cast gives null and nothing happens.
    if (auto* fuel = dynamic_cast<CheckFuelStation*>(station.get())) {
        fuel->set_fuel_type(CheckFuelStation::AVGAS);
    }
    station->set_station_modes(modes);
    station->set_has_hotspot(hotspot);
    KneeboardPage& page = station->get_kneeboard_page();
    page.add_title(title, Color::black, false);
    for (const auto& todo : todos) {
        page.add_todo(todo.first, todo.second, Color::black, true, 0);
    }
    // Register before the move: afterwards the local pointer is null. Moving the unique_ptr leaves
    // the station at its address, so a reference taken here stays good for as long as mStations
    // holds it, even when the vector grows.
    walkaround.add_station(*station);
    mStations.push_back(std::move(station));
}

// Adds the stations one by one, beginning with the cabin lights check that switches on and ending
// with the one that switches off. It relies on the systems from create_systems() and on the tanks
// from setup_weightandbalance(). Parts that may be absent are tested first, and their stations are
// left out.
void Beaver::setup_walkaround(WalkAround& walkaround)
{
    // Named variables keep the arrays behind these lists alive until the method returns, so each
    // add_station() call can read them.
    const std::initializer_list<WalkAroundMode> pre = {WALKAROUND_PREFLIGHT};
    const std::initializer_list<WalkAroundMode> pre_post = {WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT};
    const std::initializer_list<WalkAroundMode> lights = {WALKAROUND_LIGHTS_CHECK};
    const std::initializer_list<WalkAroundMode> lights_pre = {WALKAROUND_LIGHTS_CHECK, WALKAROUND_PREFLIGHT};
    // Taken from the variant fixed at build time. On the seaplane a cabin height of 0.216 becomes
    // 0.366; on the landplane it is unchanged.
    const double lift = mSeaplane ? SEAPLANE_LIFT_M : 0.0;
    // Heights of the stations the floats lift.
    auto y = [lift](double height) { return static_cast<float>(height + lift); };
    const WeightAndBalance& loading = get_weight_and_balance();
    OilSystem* oil = SystemExtractor<OilSystem>(engine_parts()).extract();

    auto plain = [](float px, float py, float pz, float heading, float pitch, unsigned height) {
        return std::make_unique<WalkAroundStation>(px, py, pz, heading, pitch, 0.0f, WIDTH, height);
    };
    // Makes a new station on each call, because the check appears twice, at the start and at the
    // end, and each one is moved into mStations. Both refer to the same four lights and the same
    // battery.
    auto lights_station = [this, &y]() {
        auto station =
            std::make_unique<LightsStation>(0.279f, y(0.216), -0.34f, 0.0f, 8.567f, 0.0f, WIDTH, TALL, *mBattery);
        for (Light* light :
             std::initializer_list<Light*>{mNavigation.get(), mStrobe.get(), mBeacon.get(), mLanding.get()}) {
            station->add_light(*light);
        }
        return station;
    };

    add_station(walkaround, lights_station(), 100, lights, true, "CABIN",
                {{"Master Switch", "ON"}, {"Lights Switches", "ON"}});
    add_station(walkaround, plain(-0.273f, y(0.148), -0.372f, 21.413f, -9.578f, TALL), 100, pre, false, "CABIN",
                {{"Parking Brake", "SET"}});
    add_station(walkaround, plain(0.279f, y(0.216), -0.34f, 0.0f, 8.567f, TALL), 100, pre, false, "CABIN",
                {{"All Electrical Switches", "OFF"}, {"All Circuit Breakers", "IN (or Collared)"}});
    add_station(
        walkaround, plain(-0.32f, y(0.758), -0.165f, 40.975f, -12.402f, TALL), 100, pre, false, "CABIN",
        {{"Throttle", "IDLE"}, {"Propeller Control", "FULL DECREASE RPM"}, {"Mixture Control Lever", "IDLE CUT-OFF"}});
    add_station(walkaround, plain(0.257f, y(0.15), -0.471f, -23.464f, 21.864f, TALL), 100, pre, false, "CABIN",
                {{"Master Switch", "ON"}, {"Fuel Level", "CHECK"}, {"Master Switch", "OFF"}});
    // Without an oil system in the engine there is nothing for the station to refer to, so it is
    // skipped.
    if (oil != nullptr) {
        auto station =
            std::make_unique<OilStation>(0.338f, y(0.258), -0.424f, -12.135f, -27.022f, 0.0f, WIDTH, 500, *oil);
        station->use_quarts(false);
        add_station(walkaround, std::move(station), 80, pre, true, "ENGINE OIL", {{"Quantity and Color", "CHECK"}});
    }
    add_station(walkaround, plain(0.004f, y(0.261), -0.182f, 6.95f, -55.764f, TALL), 100, pre, false, "CABIN",
                {{"Flaps", "DOWN"}});
    // One station covers the three main tanks together; the tip tanks and the external tank have
    // stations of their own further on.
    add_station(walkaround,
                std::make_unique<CheckFuelStation>(
                    -1.942f, y(0.044), -0.916f, 140.492f, -6.732f, 0.0f, WIDTH, 400, loading,
                    std::initializer_list<const FuelStation*>{mFrontTank, mCenterTank, mRearTank}),
                100, pre, true, "MAIN FUEL TANKS", {{"Fuel Quantity", "CHECK"}});

    // Ties the station to mWheels, which asks on_wheels() at each use, so the check can come and
    // go with the gear state while the aircraft stays loaded.
    auto main_tire = [this](Tire& tire, float px, float py, float pz, float heading, float pitch) {
        auto station = std::make_unique<TireStation>(px, py, pz, heading, pitch, 0.0f, WIDTH, 400, tire);
        station->set_activation_controller(*mWheels);
        return station;
    };
    // The two variants have separate viewpoints for this wheel, written out in full, so the height
    // does not pass through y() and must not be lifted again. The right wheel below is handled the
    // same way.
    add_station(walkaround,
                mSeaplane ? main_tire(*mLeftTire, -3.297f, -1.593f, 0.762f, 97.297f, -3.541f)
                          : main_tire(*mLeftTire, -3.319f, -0.2f, -0.601f, 92.747f, -23.289f),
                100, pre_post, true, "LEFT SIDE", {{"Left Main Landing Gear", "CHECK"}});
    // Uses the same pod controller as the external tank's fuel station, so the check and the fuel
    // depend on one condition.
    add_station(walkaround,
                std::make_unique<CheckFuelStation>(-1.299f, y(-0.198), -2.087f, 155.829f, -4.01f, 0.0f, WIDTH, 400,
                                                   loading, *mExternalTank, *mCargoPod),
                100, pre, true, "EXTERNAL TANK", {{"Fuel Quantity", "CHECK"}});
    // Without the engine's cover there is nothing to check here.
    if (mNacellesCover != nullptr) {
        add_station(walkaround,
                    std::make_unique<NacellesCoverStation>(0.146f, y(0.276), -6.532f, -171.697f, 12.465f, 0.0f, WIDTH,
                                                           400, *mNacellesCover),
                    150, pre_post, true, "NOSE",
                    {{"Engine inlet", "CHECK for obstructions"},
                     {"Engine Compartment", "CHECK for Leaks and General Condition"},
                     {"Propeller", "CHECK"}});
    }
    add_station(walkaround,
                mSeaplane ? main_tire(*mRightTire, 3.607f, -1.417f, 1.63f, -53.588f, 0.599f)
                          : main_tire(*mRightTire, 3.58f, -0.614f, -1.889f, -106.992f, -3.496f),
                100, pre_post, true, "RIGHT SIDE", {{"Right Main Landing Gear", "CHECK"}});
    add_station(
        walkaround,
        std::make_unique<TieDownStation>(6.81f, y(0.374), 0.763f, -74.65f, 4.68f, 0.0f, WIDTH, 400, *mRightWingTieDown),
        100, pre_post, true, "RIGHT WING LEADING EDGE", {{"Wing Tie Downs", "DISCONNECT"}});
    add_station(walkaround, plain(-3.052f, y(0.195), 4.379f, 53.808f, 4.056f, 400), 100, lights, true, "FUSELAGE",
                {{"Rotating beacon", "CHECK Condition"}});
    add_station(walkaround, plain(8.441f, y(0.67), 0.267f, -87.26f, 10.374f, 400), 100, lights_pre, true,
                "RIGHT WING LEADING EDGE", {{"Navigation and Strobe Lights", "CHECK Condition"}});
    add_station(walkaround,
                std::make_unique<CheckFuelStation>(6.062f, y(1.652), -0.421f, 217.801f, -26.176f, 0.0f, WIDTH, 400,
                                                   loading, *mRightTipTank),
                100, pre, true, "RIGHT TIP TANK", {{"Fuel Quantity", "CHECK"}});
    add_station(walkaround,
                std::make_unique<AileronStation>(4.463f, y(0.357), 3.856f, 5.128f, 9.309f, 0.0f, WIDTH, 400, *mAileron),
                100, pre, true, "RIGHT WING TRAILING EDGE", {{"Aileron", "CHECK"}});
    add_station(walkaround,
                std::make_unique<FlapsStation>(1.628f, y(0.341), 3.862f, 5.128f, 9.309f, 0.0f, WIDTH, 400, *mFlaps),
                100, pre, true, "RIGHT WING TRAILING EDGE", {{"Flap", "CHECK Condition and Security"}});
    add_station(
        walkaround,
        std::make_unique<TieDownStation>(2.808f, y(0.069), 4.725f, -88.071f, -15.705f, 0.0f, WIDTH, 400, *mTailTieDown),
        100, pre_post, true, "EMPENNAGE", {{"Tail Tie Down", "DISCONNECT"}});
    add_station(
        walkaround,
        std::make_unique<ElevatorStation>(2.146f, y(-0.015), 8.686f, -24.852f, -2.041f, 0.0f, WIDTH, 400, *mElevator),
        100, pre, true, "EMPENNAGE", {{"Horizontal Stabilizer", "CHECK"}});
    add_station(
        walkaround,
        std::make_unique<RudderStation>(2.146f, y(-0.015), 8.686f, -24.822f, 8.584f, 0.0f, WIDTH, 400, *mRudder), 100,
        pre, true, "EMPENNAGE", {{"Tail and Rudder", "CHECK"}});
    // Only the landplane has this tire, so y() adds nothing to the height here.
    if (mTailTire) {
        add_station(
            walkaround,
            std::make_unique<TireStation>(1.78f, y(-0.994), 7.711f, -34.396f, 3.195f, 0.0f, WIDTH, 400, *mTailTire),
            100, pre, true, "TAIL", {{"Tail Wheel Strut and Tire", "CHECK"}});
    }
    // Refers to the same flaps object as the station on the right wing; the aileron stations on
    // both sides share one object in the same way.
    add_station(walkaround,
                std::make_unique<FlapsStation>(-2.036f, y(0.052), 4.043f, 0.0f, 8.808f, 0.0f, WIDTH, 400, *mFlaps), 100,
                pre, true, "LEFT WING TRAILING EDGE", {{"Flap", "CHECK"}});
    add_station(walkaround,
                std::make_unique<AileronStation>(-4.191f, y(0.302), 4.081f, 0.0f, 8.808f, 0.0f, WIDTH, 400, *mAileron),
                100, pre, true, "LEFT WING TRAILING EDGE", {{"Aileron", "CHECK"}});
    add_station(walkaround, plain(-8.296f, y(0.454), -0.16f, 108.092f, 14.085f, 400), 100, lights_pre, true,
                "LEFT WING LEADING EDGE", {{"Navigation and Strobe Lights", "CHECK Condition"}});
    add_station(walkaround,
                std::make_unique<CheckFuelStation>(-5.757f, y(1.563), -0.472f, 197.252f, -25.93f, 0.0f, WIDTH, 400,
                                                   loading, *mLeftTipTank),
                100, pre, true, "LEFT TIP TANK", {{"Fuel Quantity", "CHECK"}});
    add_station(
        walkaround,
        std::make_unique<PitotStation>(-3.637f, y(0.583), -1.726f, 209.895f, 26.685f, 0.0f, WIDTH, 400, *mPitot), 100,
        pre_post, true, "LEFT WING LEADING EDGE", {{"Left Pitot/Static Tube", "CHECK"}});
    add_station(walkaround,
                std::make_unique<TieDownStation>(-3.637f, y(0.583), -1.726f, 216.396f, 9.043f, 0.0f, WIDTH, 400,
                                                 *mLeftWingTieDown),
                100, pre_post, true, "LEFT WING LEADING EDGE", {{"Wing Tie Downs", "DISCONNECT"}});
    // Closes the round with the lights checklist turned about: the light switches go off before
    // the master switch. It has no hotspot, unlike the first station at this position.
    add_station(walkaround, lights_station(), 100, lights, false, "CABIN",
                {{"Lights Switches", "OFF"}, {"Master Switch", "OFF"}});
}

// The builder needs the package's files. Without them the method logs a line and returns, so a
// missing adapter costs the pages and not the aircraft.
void Beaver::setup_kneeboard(Kneeboard& kneeboard)
{
    const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter();
    if (files == nullptr) {
        Log::log() << name() << ": no package files, the kneeboard stays empty\n";
        return;
    }
    BeaverKneeboardBuilder(*files).BuildKneeboard(kneeboard);
}

// Needs the built systems, as nearly every line dereferences a part. Only the pre-heater is
// tested, because the seaplane has none. The engine is given the queue and registers itself.
void Beaver::register_messengers(MessageQueue& queue)
{
    queue.add_messenger(*mAvionics);
    queue.add_messenger(*mLeft.braked_contact_tip);
    queue.add_messenger(*mRight.braked_contact_tip);
    queue.add_messenger(*mGps1);
    queue.add_messenger(*mGps2);
    queue.add_messenger(*mCom1);
    queue.add_messenger(*mCom2);
    queue.add_messenger(*mNav1);
    queue.add_messenger(*mNav2);
    queue.add_messenger(*mAdf);
    queue.add_messenger(*mTransponder);
    queue.add_messenger(*mMarker);
    queue.add_messenger(*mAutopilot);
    if (mPreHeater) {
        queue.add_messenger(*mPreHeater);
    }
    mEngine->register_messenger(queue);
}

// ---- life cycle

template <typename Member>
std::vector<Member*> Beaver::gauges() const
{
    // The braces convert each pointer to the interface named by Member, so one run serves several
    // lists. A gauge added here is then saved, loaded, updated and visited, but not enabled or
    // disabled.
    return {mPilotAltimeter.get(), mCopilotAltimeter.get(), mVerticalSpeed.get(), mAirspeed.get(), mGyro.get(),
            mOilPressure.get(),    mOilTemperature.get(),   mFuelPressure.get(),  mRpm.get(),      mCht.get(),
            mFuelQuantity0.get(),  mFuelQuantity1.get(),    mFuelQuantity2.get()};
}

// Used by all four member lists, so a breaker added here takes part in the whole life cycle.
template <typename Member>
std::vector<Member*> Beaver::breakers() const
{
    return {mStarterBreaker.get(), mFuelPressBreaker.get(), mEngInstrBreaker.get(), mBoostCoilBreaker.get(),
            mOilTempBreaker.get()};
}

// Also used by all four lists: a part added here must implement each of the interfaces they name.
template <typename Member>
std::vector<Member*> Beaver::controls_and_lights() const
{
    return {mAlternator.get(), mAvionics.get(), mRudderTrim.get(), mPitchTrim.get(), mAileronTrim.get(),
            mElevator.get(),   mRudder.get(),   mAileron.get(),    mFlaps.get(),     mBeacon.get(),
            mNavigation.get(), mStrobe.get(),   mLanding.get()};
}

// The last entry is null on the seaplane, so pass this run through joined() before walking it.
// visited_members() names the same parts itself, and a change here has to be repeated there.
template <typename Member>
std::vector<Member*> Beaver::wheels() const
{
    return {mBrakes.get(), mLandingGear.get(), mLeftTire, mRightTire, mTailTire.get()};
}

// Joins the runs in the order given and drops the nulls, which lets callers dereference each entry
// without a test. The order of the rest is kept: on the seaplane the five wheel entries shrink to
// four, still with the brakes first.
template <typename Member>
std::vector<Member*> Beaver::joined(std::initializer_list<std::vector<Member*>> runs)
{
    std::vector<Member*> list;
    for (const std::vector<Member*>& run : runs) {
        list.insert(list.end(), run.begin(), run.end());
    }
    // The seaplane has no tail tire and no pre-heater.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    return list;
}

// The parts that on_enable() and on_disable() reach, with the engine and battery first. Unlike the
// other three lists, it has no gauges.
std::vector<IActivated*> Beaver::activated_members() const
{
    using M = IActivated;
    return joined<M>({{mEngine.get(), mBattery.get()},
                      breakers<M>(),
                      controls_and_lights<M>(),
                      wheels<M>(),
                      {mPitot.get(), mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get(),
                       mPreHeater.get(), mFuelPressureWarning.get(), mDrag.get(), mFuelSelector.get()}});
}

// Saving and loading both walk this list, so a part entered here is covered in both directions and
// in the same order.
std::vector<IStateful*> Beaver::stateful_members() const
{
    using M = IStateful;
    return joined<M>({gauges<M>(),
                      breakers<M>(),
                      {mEngine.get(), mBattery.get()},
                      controls_and_lights<M>(),
                      wheels<M>(),
                      {mFuelSelector.get(), mPitot.get(), mLeftWingTieDown.get(), mRightWingTieDown.get(),
                       mTailTieDown.get(), mPreHeater.get(), mDirt.get(), mFuelPressureWarning.get(), mDrag.get()}});
}

// The parts update() steps in its main loop, in this order. Gauges come before the engine and
// battery, so within a frame they step before the parts they were built on. The damage objects,
// contact tips, warning lamp and drag are missing because update() steps them itself; adding them
// here would step them twice.
std::vector<IUpdate*> Beaver::frame_members() const
{
    using M = IUpdate;
    return joined<M>(
        {gauges<M>(),
         {mBoosterCoilCover.get()},
         breakers<M>(),
         {mDirt.get(), mEngine.get(), mBattery.get()},
         controls_and_lights<M>(),
         wheels<M>(),
         {mStaticElements.get(), mElementsMonitor.get(), mFuelSelector.get(), mLeftWingTieDown.get(),
          mRightWingTieDown.get(), mTailTieDown.get(), mPitot.get(), mGroundLocker.get(), mPreHeater.get()}});
}

// Lists the parts a visitor can reach from the aircraft. The gear and tires are named one by one
// here instead of through wheels().
std::vector<ISystemVisitable*> Beaver::visited_members() const
{
    using M = ISystemVisitable;
    return joined<M>(
        {gauges<M>(),
         breakers<M>(),
         {mEngine.get(), mBattery.get()},
         controls_and_lights<M>(),
         {mLandingGear.get(), mBrakes.get(), mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get(),
          mPreHeater.get(), mDirt.get(), mBoosterCoilCover.get(), mLeftTire, mRightTire, mTailTire.get(),
          mStaticElements.get(), mPitot.get(), mFuelPressureWarning.get(), mDrag.get()}});
}

void Beaver::on_enable()
{
    AircraftConfiguration::on_enable();
    for (IActivated* member : activated_members()) {
        member->on_enable();
    }
}

// Walks the parts in the same order as on_enable(), not in reverse, after the base class has had
// its turn.
void Beaver::on_disable()
{
    AircraftConfiguration::on_disable();
    for (IActivated* member : activated_members()) {
        member->on_disable();
    }
}

void Beaver::save_state(IDataReceiver& receiver) const
{
    AircraftConfiguration::save_state(receiver);
    for (const IStateful* member : stateful_members()) {
        member->save_state(receiver);
    }
}

// The mirror of save_state(): base class first, then the same list.
void Beaver::load_state(const IDataProvider& provider)
{
    AircraftConfiguration::load_state(provider);
    for (IStateful* member : stateful_members()) {
        member->load_state(provider);
    }
}

void Beaver::accept(ISystemVisitor& visitor)
{
    AircraftConfiguration::accept(visitor);
    for (ISystemVisitable* member : visited_members()) {
        member->accept(visitor);
    }
}

// Carries state between the parts and the package's own data. update() calls it before the parts
// are stepped, so the new cover target is used in the same frame, while the engine values written
// here date from before the engine's own step in that loop.
void Beaver::update_package_items()
{
    ISimAdapter& sim = get_sim_adapter();
    const bool open = mBoosterCoil != nullptr && mBoosterCoil->get_cover();
    mBoosterCoilCover->set_target_value(open ? COVER_OPEN_RATIO : 0.0f);

    // The emergency throttle is forced to 0 only while automixture is in use; otherwise its value
    // is left alone.
    if (mEngine->is_using_automixture()) {
        sim.set_float(DataId::thranda_engine_emergthrottle, 0.0f);
        sim.set_float(DataId::thranda_actuators_automixture, 1.0f);
    } else {
        sim.set_float(DataId::thranda_actuators_automixture, 0.0f);
    }

    // The package draws no chocks on water or on floats.
    if (sim.get_int(DataId::thranda_amphib) == 1 || sim.get_int(DataId::flightmodel_ground_surface_texture_type) == 1) {
        mLeftTire->set_chock_visible(false);
        mRightTire->set_chock_visible(false);
    }

    // Copied to the package on each call, whatever the mixture mode.
    sim.set_float(DataId::thranda_fuel_wobblepump, mEngine->get_wobble_pump_ratio());
    sim.set_float(DataId::thranda_fuel_primerfill, mEngine->get_primer_fill_ratio());
}

// Moves the cover by one frame. A dt of zero, below zero or not a number leaves it where it is.
// The cap is 1 / COVER_RATE: with a rate of 4, a frame of 0.5 s would count as 0.25 s.
void Beaver::step_cover(float dt)
{
    // At most the whole way to the target in one frame: a long frame cannot overshoot.
    if (dt > 0.0f) {
        mBoosterCoilCover->update(std::min(dt, 1.0f / COVER_RATE));
    }
}

// Runs one frame: base class, data exchange with the package, the listed parts, and last the
// damage, tips, lamp and drag. The damage objects thus step after the brakes, tires and gear they
// belong to have been updated.
void Beaver::update(float dt)
{
    AircraftConfiguration::update(dt);
    update_package_items();
    for (IUpdate* member : mFrameParts.listed([this] { return frame_members(); })) {
        // The cover is picked out by its address because it needs the limited step; calling its
        // update() directly with a long dt would bypass that limit.
        if (member == mBoosterCoilCover.get()) {
            step_cover(dt);
        } else {
            member->update(dt);
        }
    }
    mBrakingDamage->update(dt);
    mLeft.braking_damage->update(dt);
    mRight.braking_damage->update(dt);
    mLeft.contact_damage->update(dt);
    mRight.contact_damage->update(dt);
    mLeft.braked_contact_damage->update(dt);
    mRight.braked_contact_damage->update(dt);
    mGearDamage->update(dt);
    mLeft.braked_contact_tip->update(dt);
    mRight.braked_contact_tip->update(dt);
    mFuelPressureWarning->update(dt);
    mDrag->update(dt);
    mDragCoefficient->update(dt);
}

// Draws a new number on each call. The remainder runs from 0 to 787, so a draw that is not
// negative gives 100 to 887, three digits in each case. Example: a draw of 1000 leaves 212 and
// yields 312.
void Beaver::refresh_serial_number()
{
    set_serial_number(Helpers::format("%d", static_cast<int>(Random::draw() % 788 + 100)).c_str());
}

void Beaver::autostart()
{
    // Clears the static elements before the engine is told to start, so that they are out of the
    // way by then.
    mStaticElements->set_all_statics(false);
    mEngine->autostart();
}

} // namespace ZYR::XPlane::Thranda
