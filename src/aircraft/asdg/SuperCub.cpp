/*
 * Assembles one aircraft from its systems, gauges, extra aerodynamic forces, loading stations and
 * walk-around, then drives them on each update. The constructor reads the plane's notes to pick
 * the engine data and variant flags, which the later build steps depend on. create_systems has to
 * run before the walk-around, towing and messenger setups, because those dereference the members
 * it makes. Parts are tied together by plain references while this class holds the owning
 * pointers. Enabling, saving, loading and visiting share one list of airframe parts, whereas
 * update spells out its own order.
 */
#include "aircraft/asdg/SuperCub.h"

#include <algorithm>
#include <filesystem>

#include "airframe/Aileron.h"
#include "airframe/AirfoilParameter.h"
#include "airframe/BrakingDamage.h"
#include "airframe/BrakingSystem.h"
#include "airframe/Elevator.h"
#include "airframe/Flaps.h"
#include "airframe/FuselageResonanceSound.h"
#include "airframe/GroundLocker.h"
#include "airframe/Gyro.h"
#include "airframe/HypoxiaEffect.h"
#include "airframe/IntDatarefSwitch.h"
#include "airframe/LandingGear.h"
#include "airframe/LandingGearContactDamage.h"
#include "airframe/PitchTrim.h"
#include "airframe/PitotCoverTip.h"
#include "airframe/PitotSystem.h"
#include "airframe/Rudder.h"
#include "airframe/Steering.h"
#include "airframe/StreamedWindSound.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "airframe/TireBrakedContactTip.h"
#include "airframe/TiresBrakedContactDamage.h"
#include "airframe/TiresChocksTip.h"
#include "airframe/Towing.h"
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
#include "avionics/Gps.h"
#include "avionics/Light.h"
#include "avionics/NavRadio.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "avionics/RPMIndicator.h"
#include "avionics/Transponder.h"
#include "avionics/UnusedBatteryDischarger.h"
#include "avionics/VacuumPilotAttitudeDataSource.h"
#include "avionics/VariableFuelQuantityIndicator.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/CompositeValueProvider.h"
#include "core/system/DatarefValueProvider.h"
#include "core/FileDataContainer.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/Random.h"
#include "core/system/RandomFailure.h"
#include "core/SystemExtractor.h"
#include "core/ValueToRatioProvider.h"
#include "engine_models/TitanX.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Strings.h"
#include "helpers/Units.h"
#include "host/Color.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "kneeboard/PiperPa18KneeboardBuilder.h"
#include "ui/MessageQueue.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/ExtraWeight.h"
#include "walkaround/FuelStation.h"
#include "walkaround/LoadStation.h"
#include "walkaround/LoadStationOptionActivationRule.h"
#include "walkaround/ui/WalkAround.h"
#include "walkaround/WeightAndBalance.h"
#include "walkaround/ui/stations/AileronStation.h"
#include "walkaround/ui/stations/CheckFuelStation.h"
#include "walkaround/ui/stations/ElevatorStation.h"
#include "walkaround/ui/stations/FlapsStation.h"
#include "walkaround/ui/stations/LightsStation.h"
#include "walkaround/ui/stations/OilStation.h"
#include "walkaround/ui/stations/RudderStation.h"
#include "walkaround/ui/stations/TieDownStation.h"
#include "walkaround/ui/stations/TireStation.h"

namespace ZYR::XPlane::ASDG {

namespace {

// Full scale of both fuel gauges and the end point of their curves. The middle points in
// create_gauges, 12.25, 24.5 and 36.75, are quarters of 49 written out as numbers, so they have to
// be changed together with this value.
constexpr float TANK_CAPACITY_KG = 49.0f;
constexpr float CARGO_POD_KG = 6.79f;
constexpr unsigned STATION_WIDTH = 400;
constexpr unsigned STATION_HEIGHT = 500;
constexpr int PICTURE_SIZE = 300;

// The target datarefs hide an object instead of showing it, so the sense is inverted: 1 removes
// the figure and 0 displays it.
int hidden(bool hide)
{
    return hide ? 1 : 0;
}

// A seat shows the figure of its option only while someone sits in it.
void write_seat(ISimAdapter& sim, const LoadStation& seat, DataId male, DataId female)
{
    // A seat with 75 kg and option 0 writes male 0 and female 1, so the male figure shows. With no
    // weight both get 1, whichever option is selected.
    const bool empty = seat.get_weight_kg() <= 0.0f;
    const unsigned option = seat.get_options().get_current_option_index();
    sim.set_int(male, hidden(empty || option != 0));
    sim.set_int(female, hidden(empty || option != 1));
}

} // namespace

// The engine data container and the dataref providers are made in the initializer list because
// later steps take them by reference: read_variant loads into the container, create_forces uses
// the yoke, airspeed and flap providers, and create_gauges uses the pitch.
SuperCub::SuperCub(ISimAdapter& adapter)
    : AircraftConfiguration(adapter, "Piper PA-18 Super Cub", "ASDG Super Cub")
    , mEngineData(std::make_unique<FileDataContainer>())
    , mYokePitch(std::make_unique<DatarefValueProvider>(adapter, DataId::cockpit2_controls_yoke_pitch_ratio, true))
    , mYokeHeading(std::make_unique<DatarefValueProvider>(adapter, DataId::cockpit2_controls_yoke_heading_ratio, true))
    , mIndicatedAirspeed(
          std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_position_indicated_airspeed, true))
    , mFlapHandle(
          std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel2_controls_flap_handle_deploy_ratio, true))
    , mPitch(std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_position_true_theta, true))
{
    set_build_number(61);
    set_flight_hour_max_reward(200.0f);
    set_landing_max_reward(100.0f);
    set_support_experimental_fm(true);
    // Has to come before the check below, since it is what sets mEngineDataLoaded and
    // mEngineDataPath.
    read_variant();
    // A failed load is only logged and construction goes on. When the notes name neither engine no
    // load is attempted, and the flag and path keep their initial values.
    if (!mEngineDataLoaded) {
        Log::log("Unable to load the engine configuration file\n");
        Log::log(mEngineDataPath.c_str());
        Log::log("\n");
    }
}

// Derives the variant from text in the plane's notes. The searches are case-sensitive and match
// anywhere in the text. X320 is tested first and wins if both engine names occur, while the float
// test is separate and can apply to either engine or to none.
void SuperCub::read_variant()
{
    ISimAdapter& sim = get_sim_adapter();
    char folder[ISimAdapter::TEXT_BUFFER_SIZE] = {};
    char notes[ISimAdapter::TEXT_BUFFER_SIZE] = {};
    sim.get_plane_path(folder);
    sim.get_plane_notes(notes);
    // Both buffers end inside their size whatever the host wrote.
    folder[sizeof folder - 1] = '\0';
    notes[sizeof notes - 1] = '\0';
    const std::string text = notes;
    const char* file = nullptr;
    if (text.find("X320") != std::string::npos) {
        Log::log("Loading the X320...\n");
        file = "x320.cfg";
        // The X320 can have either tire size, so the radius of gear 1 decides: 0.35 counts as
        // large, while exactly 0.3 does not.
        mLargeTires = sim.get_float(DataId::aircraft_parts_acf_gear_tirrad, 1) > 0.3f;
    } else if (text.find("X340") != std::string::npos) {
        Log::log("Loading the X340...\n");
        file = "x340.cfg";
        mX340 = true;
        // Makes create_systems skip the panel switch, so mPanelTypeSwitch stays null and code that
        // uses it has to test for that.
        mPanelTypeSwitchPresent = false;
        mLargeTires = true;
    }
    if (file != nullptr) {
        // For the X320 this gives <plane folder>/plugins/ZYR/data/x320.cfg. The path is kept in a
        // member so that the constructor can log it after a failure.
        mEngineDataPath = (std::filesystem::path(folder) / "plugins" / "ZYR" / "data" / file).string();
        mEngineDataLoaded = mEngineData->load(mEngineDataPath.c_str());
    }
    // Comes after the engine tests on purpose: it overrides the large tires that either branch may
    // have set. An X340 on floats therefore ends with mLargeTires false, which also selects the
    // lower tire price in tune_wheel.
    if (text.find("float") != std::string::npos) {
        mFloat = true;
        mLargeTires = false;
    }
}

// Releases the parts in a written-out order instead of leaving it to the declaration order. The
// gauges go before the engine that several of them refer to, and the engine goes before the fuel
// selector, battery and engine data it was built from. A new part that holds a reference to
// another belongs above the one it uses.
SuperCub::~SuperCub()
{
    mFuelQuantity1.reset();
    mFuelQuantity0.reset();
    mEgt.reset();
    mOilPressure.reset();
    mOilTemperature.reset();
    mRpm.reset();
    mAttitude.reset();
    mAttitudeSource.reset();
    mVerticalSpeed.reset();
    mAltimeter.reset();
    mAirspeed.reset();
    mEngine.reset();
    mFuelSelector.reset();
    mBatteryDischarger.reset();
    mAlternator.reset();
    mBattery.reset();
    mAvionics.reset();
    mGps.reset();
    mComRadio.reset();
    mNavRadio.reset();
    mAdfRadio.reset();
    mTransponder.reset();
    mAutopilot.reset();
    mPitot.reset();
    mFlaps.reset();
    mElevator.reset();
    mAileron.reset();
    mRudder.reset();
    mPitchTrim.reset();
    mLandingGear.reset();
    mBrakes.reset();
    mRight.tire.reset();
    mLeft.tire.reset();
    // These are plain copies of the pointers just released, so they are cleared to keep them from
    // dangling.
    mRightTire = nullptr;
    mLeftTire = nullptr;
    mWindSound.reset();
    mResonance.reset();
    mBeacon.reset();
    mNavigation.reset();
    mStrobe.reset();
    mLanding.reset();
    mTaxi.reset();
    mLeftWingTieDown.reset();
    mRightWingTieDown.reset();
    mTailTieDown.reset();
    mHypoxia.reset();
    mSteering.reset();
    // The parameter was built from a reference to the input, so it goes first within each force.
    for (Force* force : {&mPitchMoment, &mYawMoment, &mLowSpeedYawMoment, &mFlapNormalForce}) {
        force->parameter.reset();
        force->input.reset();
    }
    mGroundLocker.reset();
    mBatteryFailure.reset();
    mGpsOvervoltage.reset();
    mAdfOvervoltage.reset();
    mTransponderOvervoltage.reset();
    mAutopilotOvervoltage.reset();
    mGearFailure.reset();
    mBrakesFailure.reset();
    mVacuumPumpFailure.reset();
    mCargoPodRule.reset();
    mGearDamage.reset();
    mBrakingDamage.reset();
    for (Wheel* wheel : {&mLeft, &mRight}) {
        wheel->failure.reset();
        wheel->contact_damage.reset();
        wheel->braked_contact_damage.reset();
        wheel->braking_damage.reset();
    }
    mOvervoltageTip.reset();
    mPitotCoverTip.reset();
    for (Wheel* wheel : {&mLeft, &mRight}) {
        wheel->chocks_tip.reset();
        wheel->braked_contact_tip.reset();
    }
    mStations.clear();
    mPanelTypeSwitch.reset();
    mGyro.reset();
    mVacuumPump.reset();
    mGyroPower.reset();
    // The providers outlast the forces and fuel gauges that were given references to them, all of
    // which are gone by now.
    mPitch.reset();
    mFlapHandle.reset();
    mIndicatedAirspeed.reset();
    mYokeHeading.reset();
    mYokePitch.reset();
    mEngineData.reset();
}

// ---- build

void SuperCub::create_systems()
{
    ISimAdapter& sim = get_sim_adapter();

    mBattery = std::make_unique<Battery>(sim, 0, 396.0f);
    mBattery->set_position(-0.09f, -0.25f, 1.338f);
    mFuelSelector = std::make_unique<FuelSelector>(sim, 0);
    // Takes the fuel selector, battery and engine data by reference, so those three exist first.
    // The alternator, the flaps, the forces and several gauges need the engine in turn, which
    // fixes its place near the top.
    mEngine =
        std::make_unique<Lycoming::TitanX>(sim, *mFuelSelector, *mBattery, *mEngineData, false, 0.0f, 0.4f, -1.335f);
    mBatteryDischarger = std::make_unique<UnusedBatteryDischarger>(*mBattery, sim, 31536000.0f);
    mBattery->add_discharger(*mBatteryDischarger);
    // The gyro is made without a power source. The vacuum pump that drives it is attached further
    // down, once the pump exists.
    mGyro = std::make_unique<Gyro>(sim, 30.0f, "system.vacuum.gyro", "Pneumatic Gyro");

    mAvionics = std::make_unique<Avionics>(sim, *mBattery);
    mAvionics->set_position(0.0f, 0.215f, -0.649f);
    mGps = std::make_unique<Gps>(sim, 1);
    // The standalone receivers own the state of the ids they share with the GPS's own.
    mGps->set_receivers_state_saved(false);
    mComRadio = std::make_unique<ComRadio>(sim, 1);
    mNavRadio = std::make_unique<NavRadio>(sim, 1);
    mAdfRadio = std::make_unique<AdfRadio>(sim, 1);
    mTransponder = std::make_unique<Transponder>(sim);
    mAutopilot = std::make_unique<Autopilot>(sim);
    // update and the member lists name only mAvionics, not the units inside it. A radio that is
    // not added here would get no update, enable, save or visit through this class.
    mAvionics->add_component(*mGps);
    mAvionics->add_component(*mComRadio);
    mAvionics->add_component(*mNavRadio);
    mAvionics->add_component(*mAdfRadio);
    mAvionics->add_component(*mTransponder);
    mAvionics->add_component(*mAutopilot);

    mBrakes = std::make_unique<BrakingSystem>(sim, -1.0f);
    mBrakes->set_position(-0.867f, -0.64f, -0.531f);
    mPitot = std::make_unique<PitotSystem>(sim, *mBattery);
    // Starts with the cover off; load_state repeats this after restoring a saved state.
    mPitot->set_cover(false);
    mPitotCoverTip = std::make_unique<PitotCoverTip>(*mPitot, sim);
    mElevator = std::make_unique<Elevator>(sim);
    mElevator->set_position(0.0f, -0.459f, 4.469f);
    mAileron = std::make_unique<Aileron>(sim);
    mAileron->set_position(-3.393f, 0.514f, 1.146f);
    mRudder = std::make_unique<Rudder>(sim);
    mRudder->set_position(0.0f, -0.459f, 4.469f);
    mPitchTrim = std::make_unique<PitchTrim>(sim);
    mLandingGear = std::make_unique<LandingGear>(sim);

    mRight.tire = std::make_unique<Tire>(sim, TIRE_RIGHT, DataId::operation_failures_rel_tire3, 1, true);
    mRight.tire->set_position(0.867f, -0.64f, -0.531f);
    mLeft.tire = std::make_unique<Tire>(sim, TIRE_LEFT, DataId::operation_failures_rel_tire2, 2, true);
    mLeft.tire->set_position(-0.867f, -0.64f, -0.531f);
    // Non-owning shortcuts to the two tires. The wheels keep ownership, and the shortcuts serve
    // the tips, the update, the member list, the towing and the walk-around.
    mRightTire = mRight.tire.get();
    mLeftTire = mLeft.tire.get();
    const WalkAround& walkaround = get_walkaround();
    // Captures the walk-around by reference, so the tips get the current answer whenever they ask
    // and not the value at build time. The walk-around therefore has to outlive them.
    auto walkaround_running = [&walkaround] { return walkaround.is_doing_walkaround(); };
    mLeft.chocks_tip = std::make_unique<TiresChocksTip>(*mLeftTire, walkaround_running, sim);
    mRight.chocks_tip = std::make_unique<TiresChocksTip>(*mRightTire, walkaround_running, sim);

    mSteering = std::make_unique<Steering>(sim, *mBrakes);
    // Needs the finished engine, and has to precede the overvoltage tip and the overvoltage
    // failures, which take the alternator by reference.
    mAlternator = std::make_unique<Alternator>(sim, *mEngine, mEngine->get_engine_number());
    mOvervoltageTip = std::make_unique<AvionicsOvervoltageTip>(sim, *mAvionics, *mAlternator);
    mWindSound = std::make_unique<StreamedWindSound>(sim);
    mWindSound->set_position(0.0f, 0.564f, -0.737f);
    mFlaps = std::make_unique<Flaps>(sim);
    mFlaps->set_position(-0.257f, -0.332f, -0.396f);
    mFlaps->add_engine(*mEngine);
    mFlaps->set_check_diff(0.03f);
    mFlaps->set_sound_max_rpm(400.0f);
    mFlaps->set_sound_max_gain(0.3f);
    mGroundLocker = std::make_unique<GroundLocker>(sim);
    mGroundLocker->add_locking_request(*mBrakes);
    mGroundLocker->set_use_gear_axial_force(false);

    mVacuumPump = std::make_unique<VacuumPump>(sim, 0);
    // Converts the pump's value into a drive ratio for the gyro on a straight line from 0.1 to
    // 4.0. A value of 2.05 is halfway and gives (2.05 - 0.1) / 3.9 = 0.5. The provider refers to
    // the pump and the gyro to the provider, hence the order of these steps.
    mGyroPower = ValueToRatioProvider::from_linear_interpolation(*mVacuumPump, {{0.1f, 0.0f}, {4.0f, 1.0f}});
    mGyro->add_power_source(*mGyroPower);
    mGyro->set_gyrosound_gain(0.0f);

    // Hands the default hobbs dataref from the base class over to the engine. Leaving both enabled
    // would give it two writers.
    suppress_default_hobbs_dref_update();
    mEngine->enable_default_hobbs_dref_update();

    // Absent on the X340. update and register_messengers test the pointer, and the member lists
    // drop it when it is null.
    if (mPanelTypeSwitchPresent) {
        mPanelTypeSwitch =
            std::make_unique<IntDatarefSwitch>(sim, "Cockpit type", "systems.panel.type", DataId::asdg_panel_type);
        mPanelTypeSwitch->add_name_value("Modern", 0);
        mPanelTypeSwitch->add_name_value("Vintage", 1);
    }

    // The resonance sound needs the view camera. Without one mResonance stays null, which update
    // checks before use.
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        mResonance = std::make_unique<FuselageResonanceSound>(0, sim, *camera);
        mResonance->set_resonance_min_rpm(350.0f);
        mResonance->set_resonance_max_rpm(500.0f);
        mResonance->set_resonance_startup_gain(0.2f);
        mResonance->set_resonance_shutdown_gain(0.6f);
    } else {
        Log::log("Super Cub: no view camera, the fuselage resonance stays silent\n");
    }

    // Failures and damages follow one pattern from here on: the object is made from the part it
    // concerns, lent to that part by reference, and owned by a member of this class. Both steps
    // are needed, since creating one without adding it leaves the part unaware of it.
    mBatteryFailure = std::make_unique<LowStatusFailure>(*mBattery, 0.5f);
    mBattery->add_failure(*mBatteryFailure);
    // These failures take the alternator as their source, so it must already exist. The GPS gets
    // 0.5 where the ADF, transponder and autopilot get 2.0, and the com and nav radios get none.
    // Unlike the low-status failures, they are stepped from update.
    mGpsOvervoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 0.5f);
    mGps->add_failure(*mGpsOvervoltage);
    mAdfOvervoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 2.0f);
    mAdfRadio->add_failure(*mAdfOvervoltage);
    mTransponderOvervoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 2.0f);
    mTransponder->add_failure(*mTransponderOvervoltage);
    mAutopilotOvervoltage = std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, 2.0f);
    mAutopilot->add_failure(*mAutopilotOvervoltage);

    mBeacon = std::make_unique<Light>(sim, "beacon", DataId::cockpit2_switches_beacon_on);
    mNavigation = std::make_unique<Light>(sim, "navigation", DataId::cockpit2_switches_navigation_lights_on);
    mStrobe = std::make_unique<Light>(sim, "strobe", DataId::cockpit2_switches_strobe_lights_on);
    mLanding = std::make_unique<Light>(sim, "landing", DataId::cockpit2_switches_landing_lights_on);
    mTaxi = std::make_unique<Light>(sim, "taxi", DataId::cockpit2_switches_taxi_light_on);

    mGearDamage = std::make_unique<LandingGearContactDamage>(sim, 4.0f, 11.0f);
    mLandingGear->add_damage(*mGearDamage);
    mGearFailure = std::make_unique<LowStatusFailure>(*mLandingGear, 0.05f);
    mLandingGear->add_failure(*mGearFailure);

    mBrakes->set_squeaks_gain(0.2f);
    mBrakes->set_spinning_gain(5.0f);
    mBrakingDamage = std::make_unique<BrakingDamage>(*mBrakes, sim, 10.0f, 1200.0f, 150.0f);
    mBrakes->add_damage(*mBrakingDamage);
    mBrakesFailure = std::make_unique<LowStatusFailure>(*mBrakes, 0.3f);
    mBrakes->add_failure(*mBrakesFailure);

    // Runs after the brakes and the ground locker have been created, because tune_wheel
    // dereferences both.
    tune_wheel(mLeft, 2.0f);
    tune_wheel(mRight, 1.5f);

    mLeftWingTieDown = std::make_unique<TieDown>(sim, 0, 0.0f, 1.0f);
    mRightWingTieDown = std::make_unique<TieDown>(sim, 1, 1.0f, 0.0f);
    mTailTieDown = std::make_unique<TieDown>(sim, 2, 1.0f, 1.0f);
    // With these three the ground locker has six sources of locking requests: the brakes, the two
    // tires added by tune_wheel, and the tie-downs.
    mGroundLocker->add_locking_request(*mLeftWingTieDown);
    mGroundLocker->add_locking_request(*mRightWingTieDown);
    mGroundLocker->add_locking_request(*mTailTieDown);

    mSteering->set_tail_dragger(true);
    mSteering->set_max_steer_deg(60.0f);
    mSteering->set_force_nosewheel_steering(false);

    mHypoxia = std::make_unique<HypoxiaEffect>(sim);

    mVacuumPump->set_maximum_tbo_h(2000.0);
    // The one failure that is listed in stateful_members, so its state is saved and loaded along
    // with the pump's.
    mVacuumPumpFailure = std::make_unique<RandomFailure>(*mVacuumPump, 3000, 60000);
    mVacuumPump->add_failure(*mVacuumPumpFailure);

    // Both come last: the forces read the engine, and the gauges refer to the engine, battery and
    // gyro made above.
    create_forces();
    create_gauges();
}

// Gives one wheel its sounds, price, damages, failure and tip. The Wheel keeps ownership while the
// tire receives references, so the tire must already be in wheel.tire. The two calls differ only
// in the wheel and its touchdown sound gain.
void SuperCub::tune_wheel(Wheel& wheel, float touchdown_gain)
{
    ISimAdapter& sim = get_sim_adapter();
    Tire& tire = *wheel.tire;
    tire.set_touchdown_sound_coeffgain(touchdown_gain);
    tire.set_chock_visible(false);
    tire.set_bumps_gain(0.77f);
    // Depends on the flag from read_variant. An X340 without floats pays 1445 per tire, and a
    // float variant 189.
    tire.set_price(mLargeTires ? 1445.0f : 189.0f);
    wheel.contact_damage = std::make_unique<LandingGearContactDamage>(sim, 3.0f, 11.0f);
    tire.add_damage(*wheel.contact_damage);
    wheel.braked_contact_damage = std::make_unique<TiresBrakedContactDamage>(sim, tire, *mBrakes, 0.2f);
    tire.add_damage(*wheel.braked_contact_damage);
    wheel.braking_damage = std::make_unique<BrakingDamage>(*mBrakes, sim, 10.0f, 60.0f, 150.0f);
    tire.add_damage(*wheel.braking_damage);
    wheel.failure = std::make_unique<LowStatusFailure>(tire, 0.0f);
    tire.add_failure(*wheel.failure);
    mGroundLocker->add_locking_request(tire);
    wheel.braked_contact_tip = std::make_unique<TireBrakedContactTip>(sim, tire, *mBrakes);
}

// True only if the simulator is version 11300 or later and the user has the experimental flight
// model switched on. The version is tested first, so an older host is not asked for the
// preference. create_forces samples the result once, so a later change of the preference does not
// alter curves that are already built.
bool SuperCub::experimental_fm() const
{
    const ISimAdapter& sim = get_sim_adapter();
    return sim.get_sim_version() >= 11300 && sim.get_int(DataId::operation_prefs_using_experimental_fm) == 1;
}

// Builds four extra forces in the same way. A composite input gathers several providers, each with
// a curve that maps its value to a weight, and an AirfoilParameter maps the result to the amount
// for one of the simulator's plugin force datarefs. Stronger or weaker effects are tuned through
// the end points of the output curve.
void SuperCub::create_forces()
{
    ISimAdapter& sim = get_sim_adapter();
    const bool efm = experimental_fm();
    // The yoke ratios from -1 to 1 pass through unchanged by this curve, while the engine's value
    // maps 0 to 0 and 180 to 1.
    const Points unit = {{-1.0f, -1.0f}, {1.0f, 1.0f}};
    const Points power = {{0.0f, 0.0f}, {180.0f, 1.0f}};
    // Dereferences force.input, so the input has to be created before this is called. That is why
    // each block below starts with it.
    auto build = [&sim](Force& force, DataId target, Points curve) {
        force.parameter = std::make_unique<AirfoilParameter>(sim, *force.input, target, std::move(curve));
    };

    mPitchMoment.input = std::make_unique<CompositeValueProvider>();
    mPitchMoment.input->add_valueprovider(*mEngine, power);
    mPitchMoment.input->add_valueprovider(*mYokePitch, unit);
    // The weight falls from 1 at standstill to 0 at an airspeed of 50, so this pitch help belongs
    // to slow flight and ground running with power on.
    mPitchMoment.input->add_valueprovider(*mIndicatedAirspeed, {{0.0f, 1.0f}, {50.0f, 0.0f}});
    // The experimental flight model gets a smaller moment: full yoke deflection corresponds to
    // 6000 instead of 7000, in both directions.
    const float pitch = efm ? 6000.0f : 7000.0f;
    build(mPitchMoment, DataId::flightmodel_forces_m_plug_acf, {{-1.0f, -pitch}, {1.0f, pitch}});
    mPitchMoment.parameter->set_min_ias(-50.0f);
    mPitchMoment.parameter->set_max_ias(50.0f);

    mYawMoment.input = std::make_unique<CompositeValueProvider>();
    mYawMoment.input->add_valueprovider(*mEngine, power);
    mYawMoment.input->add_valueprovider(*mYokeHeading, unit);
    // Fades out sooner than the pitch moment, reaching 0 at 30 instead of 50.
    mYawMoment.input->add_valueprovider(*mIndicatedAirspeed, {{0.0f, 1.0f}, {30.0f, 0.0f}});
    build(mYawMoment, DataId::flightmodel_forces_n_plug_acf, {{-1.0f, -7000.0f}, {1.0f, 7000.0f}});
    mYawMoment.parameter->set_min_ias(-50.0f);
    mYawMoment.parameter->set_max_ias(40.0f);

    // Drives the same dataref as mYawMoment but has no engine term, so the rudder gets this help
    // with the engine idle too. Its weight is 0 at 40, peaks at 70 and is back to 0 at 100. The
    // other yaw moment has already faded to 0 at 30, so their speed ranges do not overlap. The
    // amount is also far smaller, 400 against 7000.
    mLowSpeedYawMoment.input = std::make_unique<CompositeValueProvider>();
    mLowSpeedYawMoment.input->add_valueprovider(*mYokeHeading, unit);
    mLowSpeedYawMoment.input->add_valueprovider(*mIndicatedAirspeed, {{40.0f, 0.0f}, {70.0f, 1.0f}, {100.0f, 0.0f}});
    build(mLowSpeedYawMoment, DataId::flightmodel_forces_n_plug_acf, {{-1.0f, -400.0f}, {1.0f, 400.0f}});

    // Needs both airspeed and flaps: the speed weight rises from 0 at 30 to 1 at 40 and returns to
    // 0 at 60, and the flap weight is 0 with the handle up. The output starts at 0 instead of a
    // negative value, so the force acts in one direction only.
    mFlapNormalForce.input = std::make_unique<CompositeValueProvider>();
    mFlapNormalForce.input->add_valueprovider(*mIndicatedAirspeed, {{30.0f, 0.0f}, {40.0f, 1.0f}, {60.0f, 0.0f}});
    mFlapNormalForce.input->add_valueprovider(*mFlapHandle, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    build(mFlapNormalForce, DataId::flightmodel_forces_fnrml_plug_acf, {{0.0f, 0.0f}, {1.0f, efm ? 1500.0f : 2500.0f}});

    // Done only under the experimental flight model; otherwise the aircraft keeps its own aileron
    // tab value.
    if (efm) {
        sim.set_float(DataId::aircraft_controls_acf_ailn_tab, 0.0f);
    }
}

// Creates the instruments and ties them to what drives them. The engine, battery and gyro have to
// exist already, and the pitch provider comes from the constructor.
void SuperCub::create_gauges()
{
    ISimAdapter& sim = get_sim_adapter();
    mAirspeed = std::make_unique<AirspeedIndicator>(sim);
    mAltimeter = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::PILOT);
    mVerticalSpeed = std::make_unique<VerticalSpeedIndicator>(sim);
    // Made before the attitude indicator, which takes both this source and the gyro by reference.
    mAttitudeSource = std::make_unique<VacuumPilotAttitudeDataSource>(sim);
    mAttitude = std::make_unique<AttitudeIndicator>(sim, 0, *mGyro, *mAttitudeSource);
    mAttitude->set_roll_tumble_data(0.08f, 40.0f);
    mAttitude->set_pitch_tumble_data(0.05f, 40.0f);
    mAttitude->set_max_spooldown_pitch(20);
    mAttitude->set_max_spooldown_roll(60);

    mRpm = std::make_unique<RPMIndicator>(sim, 0);
    mOilTemperature = std::make_unique<OilTemperatureIndicator>(sim, *mEngine);
    mOilPressure = std::make_unique<OilPressureIndicator>(sim, *mEngine);
    mEgt = std::make_unique<EGTIndicator>(sim, 0);
    // The tachometer, EGT and oil gauges take the engine as their vibration source. The next
    // group, which leaves out the tachometer, is also powered by the battery.
    mRpm->add_vibration_source(*mEngine);
    mOilTemperature->add_vibration_source(*mEngine);
    mOilPressure->add_vibration_source(*mEngine);
    mEgt->add_vibration_source(*mEngine);
    mOilTemperature->set_power_source(*mBattery);
    mOilPressure->set_power_source(*mBattery);
    mEgt->set_power_source(*mBattery);

    // Nose up, the tanks' fuel runs aft of the sender.
    const Points level = {{0.0f, 0.0f}, {TANK_CAPACITY_KG, TANK_CAPACITY_KG}};
    // Each pair is true fuel and indicated fuel. A half tank of 24.5 reads 24.5 in level flight
    // but 4.9 nose up, and a quarter tank of 12.25 reads empty. Empty and full read the same in
    // both attitudes.
    const Points climbing = {{0.0f, 0.0f},
                             {12.25f, 0.0f},
                             {24.5f, 4.9f},
                             {36.75f, 31.85f},
                             {TANK_CAPACITY_KG, TANK_CAPACITY_KG}};
    mFuelQuantity0 = std::make_unique<VariableFuelQuantityIndicator>(sim, 0, 0, TANK_CAPACITY_KG);
    // Ties the level curve to a pitch of 0 and the climbing curve to 13, with the pitch taken from
    // the true_theta dataref.
    mFuelQuantity0->set_function_points(*mPitch, 0.0f, 13.0f, level, climbing);
    mFuelQuantity1 = std::make_unique<VariableFuelQuantityIndicator>(sim, 1, 1, TANK_CAPACITY_KG);
    mFuelQuantity1->set_function_points(*mPitch, 0.0f, 13.0f, level, climbing);
}

void SuperCub::setup_weightandbalance(WeightAndBalance& loading)
{
    using Helpers::inches_to_m;
    // Arms are written in inches and converted to metres; 13.8 in becomes about 0.3505 m.
    loading.set_empty_weight_cg(inches_to_m(13.8f));
    loading.set_default_fuel_burn(8.0f, FuelUnit::USG);
    loading.set_fuel_unit(FuelUnit::USG);

    // The order of the options is a contract with write_seat, which treats index 0 as male and
    // index 1 as female. Swapping these two lines would swap the figures.
    auto seat = [](const char* name, float arm_in) {
        auto* station = new LoadStation(name, inches_to_m(arm_in), 0.0f, 1, LoadStationType::People);
        station->get_options().add_option("Male");
        station->get_options().add_option("Female");
        return station;
    };
    auto baggage = [](const char* name, float arm_in) {
        return new LoadStation(name, inches_to_m(arm_in), 0.0f, 1, LoadStationType::Baggage);
    };

    // The stations are handed over by reference, and a plain pointer is kept for those needed
    // later: update_loading_items reads the seats and the cargo pod, and setup_walkaround needs
    // the tanks. This method therefore has to run before either of them.
    mFrontSeat = seat("Front Seat", 11.0f);
    // Only the front seat gets a starting load, so the aircraft begins with a pilot shown there.
    mFrontSeat->set_stowage_weight_kg(0, 75.0f);
    loading.add_load_station(*mFrontSeat);
    mRearSeat = seat("Rear Seat", 37.0f);
    loading.add_load_station(*mRearSeat);

    ISimAdapter& sim = get_sim_adapter();
    mLeftTank = new FuelStation(sim, "Left", inches_to_m(24.0f), 49.05f, 0);
    loading.add_fuel_station(*mLeftTank);
    mRightTank = new FuelStation(sim, "Right", inches_to_m(24.0f), 49.05f, 1);
    loading.add_fuel_station(*mRightTank);

    loading.add_load_station(*baggage("Baggage", 57.0f));

    mCargoPod = baggage("Cargo Pod", 57.0f);
    // Show must stay at index 0 and Hide at index 1: the rule below is tied to 0, and
    // update_loading_items hides the pod's model when it finds 1.
    mCargoPod->get_options().add_option("Show");
    mCargoPod->get_options().add_option("Hide");
    // Couples the pod's own weight to its visibility: with Show selected, the rule activates an
    // extra 6.79 kg at the pod's arm. That weight is separate from the baggage loaded into the
    // pod. The rule is a member because the extra weight still refers to it after this method
    // returns.
    mCargoPodRule = std::make_unique<LoadStationOptionActivationRule>(mCargoPod->get_options(), 0);
    auto* pod = new ExtraWeight(CARGO_POD_KG, inches_to_m(57.0f));
    pod->add_activation_controller(*mCargoPodRule);
    loading.add_extra_empty_weight(*pod);
    loading.add_load_station(*mCargoPod);

    loading.add_load_station(*baggage("Baggage (Ext)", 86.0f));
    // Uses the same 13.8 in arm as the empty centre of gravity, so weight entered here makes the
    // aircraft heavier without moving its empty balance point.
    loading.add_load_station(*baggage("Extra Empty Weight", 13.8f));

    // Read from the simulator so that the floor of the envelope follows the loaded aircraft
    // instead of a fixed figure.
    const float empty_kg = sim.get_float(DataId::aircraft_weight_acf_m_empty);
    auto* envelope = new CGEnvelope();
    // The points trace the outline in order: up the forward limit, along the slanted edge to the
    // maximum weight, across the top, and down the aft limit to the empty weight. Reordering them
    // would change the shape.
    envelope->add_cg_ref(inches_to_m(10.5f), empty_kg);
    // The forward limit stays upright up to 1300 lb, about 590 kg. If the aircraft is already
    // heavier when empty, say 600 kg, max raises this point to 600 kg so that it does not fall
    // below the starting point.
    envelope->add_cg_ref(inches_to_m(10.5f), std::max(empty_kg, Helpers::lbs_to_kg(1300.0f)));
    envelope->add_cg_ref(inches_to_m(16.2f), Helpers::lbs_to_kg(2000.0f));
    envelope->add_cg_ref(inches_to_m(20.0f), Helpers::lbs_to_kg(2000.0f));
    envelope->add_cg_ref(inches_to_m(20.0f), empty_kg);
    loading.add_cg_envelope(*envelope);
}

// Completes one station and appends it to the tour. It resembles WalkAroundStationList::add but
// also sets a picture. The position, heading and any system to inspect are already inside the
// station passed in, and ownership ends up in mStations.
void SuperCub::add_station(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station, unsigned picture,
                           int checklist_height, std::initializer_list<WalkAroundMode> modes, bool hotspot,
                           const char* title, std::initializer_list<std::pair<const char*, const char*>> todos)
{
    // Picture 3 becomes walkaround/3.png. The number names an image and not the station's place in
    // the tour, so several stations may share one.
    const std::string name = Helpers::format("walkaround/%u.png", picture);
    char path[ISimFilesAdapter::PATH_SIZE] = {};
    // Without a files adapter, or when it leaves the buffer empty, path stays an empty string and
    // the relative name is used instead.
    if (const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter()) {
        files->get_image_path(path, sizeof path, name.c_str());
    }
    // An unknown path still draws the picture's frame.
    station->set_image(path[0] != '\0' ? path : name.c_str(), PICTURE_SIZE, PICTURE_SIZE);
    station->set_checklist_height(checklist_height);
    station->set_station_modes(modes);
    station->set_has_hotspot(hotspot);
    KneeboardPage& page = station->get_kneeboard_page();
    // Passes true where WalkAroundStationList::add passes false to keep the item numbering.
    page.add_title(title, Color::black, true);
    for (const auto& todo : todos) {
        page.add_todo(todo.first, todo.second, Color::black, true, 0);
    }
    // Registered by reference before the move, since the pointer is null afterwards. The station
    // itself does not change address when mStations grows, because the vector holds only pointers.
    walkaround.add_station(*station);
    mStations.push_back(std::move(station));
}

// Lists the stops of the tour in walking order, which is the order they are added in. It needs the
// parts from create_systems and the tanks from setup_weightandbalance. The heights, modes and
// pictures are given per stop, and a stop can belong to more than one mode.
void SuperCub::setup_walkaround(WalkAround& walkaround)
{
    static constexpr unsigned W = STATION_WIDTH;
    static constexpr unsigned H = STATION_HEIGHT;
    // A list declared this way keeps its backing array alive until the method returns, which
    // covers the add_station calls below that pass it on.
    const std::initializer_list<WalkAroundMode> pre = {WALKAROUND_PREFLIGHT};
    const std::initializer_list<WalkAroundMode> pre_post = {WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT};
    const std::initializer_list<WalkAroundMode> lights = {WALKAROUND_LIGHTS_CHECK};
    // Searches the engine for its oil system. The result may be null, so the oil stop has two
    // forms further down.
    OilSystem* oil = SystemExtractor<OilSystem>(*mEngine).extract();
    const WeightAndBalance& loading = get_weight_and_balance();
    auto plain = [](float x, float y, float z, float heading, float pitch, float roll) {
        return std::make_unique<WalkAroundStation>(x, y, z, heading, pitch, roll, W, H);
    };
    // Builds a new station on each call because every station has a single owner, and the lights
    // check visits the cabin twice. The battery and lights are passed by reference, so both
    // stations act on the same switches.
    auto lights_station = [this]() {
        auto station =
            std::make_unique<LightsStation>(-0.0167f, 0.6075f, 0.0505f, 96.0f, 25.25f, 10.0f, W, H, *mBattery);
        for (Light* light : {mBeacon.get(), mNavigation.get(), mLanding.get(), mTaxi.get()}) {
            station->add_light(*light);
        }
        return station;
    };

    add_station(walkaround, plain(0.248f, 0.393f, 0.168f, -30.0f, -15.0f, 0.0f), 1, 150, pre, false, "CABIN",
                {{"Pilot's Operating Handbook", "AVAILABLE IN THE AIRPLANE"},
                 {"Parking Brake", "SET"},
                 {"Magnetos", "OFF"},
                 {"Flaps", "FULL DOWN"}});
    add_station(walkaround, plain(-0.0167f, 0.6075f, 0.0505f, 96.0f, 25.25f, 10.0f), 1, 150, pre, false, "CABIN",
                {{"Master Switch", "OFF"}, {"Avionics Power Switch", "OFF"}});
    add_station(walkaround,
                std::make_unique<TireStation>(2.817f, -0.338f, -1.464f, -114.0f, -0.485f, 0.0f, W, H, *mRightTire), 2,
                60, pre_post, true, "RIGHT TIRE", {{"Tire", "CHECK"}});
    // Without an oil system, a plain station takes the same place, picture and checklist, so the
    // tour keeps its length and order.
    if (oil != nullptr) {
        add_station(walkaround,
                    std::make_unique<OilStation>(1.258f, 0.6767f, -1.0959f, -86.0f, -1.14f, 0.0f, W, H, *oil), 3, 60,
                    pre, true, "OIL", {{"Quantity and Color", "CHECK"}});
    } else {
        add_station(walkaround, plain(1.258f, 0.6767f, -1.0959f, -86.0f, -1.14f, 0.0f), 3, 60, pre, true, "OIL",
                    {{"Quantity and Color", "CHECK"}});
    }
    add_station(walkaround, plain(0.0307f, 0.483f, -2.945f, -179.0f, 2.7f, 0.0f), 3, 60, pre, true, "NOSE",
                {{"Cowl, prop, air filter", "CHECK"}});
    add_station(walkaround,
                std::make_unique<TireStation>(-2.053f, -0.348f, -0.64f, 101.32f, -8.0f, 0.0f, W, H, *mLeftTire), 4, 60,
                pre_post, true, "LEFT TIRE", {{"Tire", "CHECK"}});
    // Takes the weight and balance as well as the tank, which must already have been created by
    // setup_weightandbalance.
    add_station(walkaround,
                std::make_unique<CheckFuelStation>(-0.730226f, 1.1158f, -0.1402f, -186.84f, -29.25f, 0.0f, W, H,
                                                   loading, *mLeftTank),
                5, 60, pre, true, "LEFT FUEL TANK", {{"Fuel quantity and color", "CHECK"}});
    add_station(
        walkaround,
        std::make_unique<TieDownStation>(-4.646f, 0.38f, -0.7434f, -233.28f, 4.59f, 0.0f, W, H, *mLeftWingTieDown), 6,
        60, pre_post, true, "LEFT WING", {{"Wing Tie-Down", "Disconnect"}});
    add_station(walkaround,
                std::make_unique<AileronStation>(-4.434f, -0.027f, 3.1425f, 17.14f, 14.35f, 0.0f, W, H, *mAileron), 7,
                60, pre, true, "LEFT WING", {{"Aileron", "CHECK for freedom of movement and security"}});
    add_station(walkaround,
                std::make_unique<FlapsStation>(-1.964f, 0.1311f, 2.7583f, 18.89f, 9.327f, 0.0f, W, H, *mFlaps), 8, 60,
                pre, true, "LEFT WING", {{"Flaps", "CHECK for security"}});
    // The elevator, rudder and tail tie-down share one viewpoint. They are separate stops because
    // each has its own interaction and picture.
    add_station(walkaround,
                std::make_unique<ElevatorStation>(-0.749f, 0.163f, 6.46f, 14.12f, -7.63f, 0.0f, W, H, *mElevator), 9,
                60, pre, true, "EMPENNAGE", {{"Elevator Surfaces", "CHECK freedom of movement and security"}});
    add_station(walkaround,
                std::make_unique<RudderStation>(-0.749f, 0.163f, 6.46f, 14.12f, -7.63f, 0.0f, W, H, *mRudder), 10, 60,
                pre, true, "EMPENNAGE", {{"Rudder Surfaces", "CHECK freedom of movement and security"}});
    add_station(walkaround,
                std::make_unique<TieDownStation>(-0.749f, 0.163f, 6.46f, 14.12f, -7.63f, 0.0f, W, H, *mTailTieDown), 11,
                60, pre_post, true, "EMPENNAGE", {{"Tail tie-down", "REMOVE"}});
    // The right wing mirrors the left: x and heading change sign while y, z and pitch stay the
    // same, so a viewpoint moved on one side has to be moved on the other. The stops run in
    // reverse, from flaps to fuel tank. Flaps and ailerons are single systems, so both sides
    // inspect the same objects.
    add_station(walkaround,
                std::make_unique<FlapsStation>(1.964f, 0.1311f, 2.7583f, -18.89f, 9.327f, 0.0f, W, H, *mFlaps), 12, 60,
                pre, true, "RIGHT WING", {{"Flaps", "CHECK for security"}});
    add_station(walkaround,
                std::make_unique<AileronStation>(4.434f, -0.027f, 3.1425f, -17.14f, 14.35f, 0.0f, W, H, *mAileron), 13,
                60, pre, true, "RIGHT WING", {{"Aileron", "CHECK for freedom of movement and security"}});
    add_station(
        walkaround,
        std::make_unique<TieDownStation>(4.646f, 0.38f, -0.7434f, 233.28f, 4.59f, 0.0f, W, H, *mRightWingTieDown), 14,
        60, pre_post, true, "RIGHT WING", {{"Wing Tie-Down", "Disconnect"}});
    add_station(walkaround,
                std::make_unique<CheckFuelStation>(0.730226f, 1.1158f, -0.1402f, 186.84f, -29.25f, 0.0f, W, H, loading,
                                                   *mRightTank),
                14, 60, pre, true, "RIGHT FUEL TANK", {{"Fuel quantity and color", "CHECK"}});

    // Start of the lights check, a tour with its own mode. The cabin stop comes first so that the
    // master and lights are on before the outside stops ask for them to be checked.
    add_station(walkaround, lights_station(), 1, 80, lights, false, "CABIN",
                {{"Master Switch", "ON"}, {"Light Switches", "ON"}});
    add_station(walkaround, plain(5.641f, 0.54f, -0.959f, -148.0f, 15.32f, 0.0f), 13, 80, lights, true, "RIGHT WING",
                {{"Light", "CHECK"}});
    add_station(walkaround, plain(-3.61f, 0.5f, -1.038f, 178.0f, 19.74f, 0.0f), 5, 80, lights, true, "LEFT WING",
                {{"Landing and Taxi Lights", "CHECK"}});
    add_station(walkaround, plain(-5.641f, 0.54f, -0.959f, 148.0f, 15.32f, 0.0f), 6, 80, lights, true, "LEFT WING",
                {{"Light", "CHECK"}});
    add_station(walkaround, plain(-1.2f, 0.378f, 3.01f, 145.0f, 14.32f, 0.0f), 9, 80, lights, true, "TAIL",
                {{"Light", "CHECK"}});
    // Closes the lights check back in the cabin, to switch off what the first stop switched on.
    add_station(walkaround, lights_station(), 1, 80, lights, false, "CABIN",
                {{"Master Switch", "OFF"}, {"Light Switches", "OFF"}});
}

void SuperCub::setup_kneeboard(Kneeboard& kneeboard)
{
    const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter();
    // The builder takes the files adapter by reference, so without one the method logs the reason
    // and returns with the kneeboard untouched.
    if (files == nullptr) {
        Log::log() << name() << ": no package files, the kneeboard stays empty\n";
        return;
    }
    // The pages depend on the engine and float flags that read_variant set during construction.
    PiperPa18KneeboardBuilder(*files, mX340, mFloat).BuildKneeboard(kneeboard);
}

// Connects towing to the steering, brakes, tires and tie-downs, so create_systems must have run.
// It passes references to the live parts, which lets towing work with their state at the time of
// use.
void SuperCub::setup_towing(Towing& towing)
{
    towing.set_towing_camera_position(-0.556f, 0.224f, 2.746f, -185.0f, -6.9f, 0.0f);
    towing.set_max_pull_force(2500.0f);
    towing.set_steering(*mSteering);
    towing.set_inversion(true);
    // The same 60 degrees that create_systems gives to mSteering; change the two together.
    towing.set_max_steer_deg(60.0f);
    towing.set_steering_camera_range_coeff(-0.1f);
    towing.add_brakingsystem_reference(*mBrakes);
    towing.add_tiedown_reference(*mLeftWingTieDown);
    towing.add_tiedown_reference(*mRightWingTieDown);
    towing.add_tire_reference(*mLeftTire);
    towing.add_tire_reference(*mRightTire);
}

void SuperCub::register_messengers(MessageQueue& queue)
{
    queue.add_messenger(*mBattery);
    queue.add_messenger(*mGyro);
    queue.add_messenger(*mAvionics);
    queue.add_messenger(*mOvervoltageTip);
    queue.add_messenger(*mGps);
    queue.add_messenger(*mNavRadio);
    queue.add_messenger(*mAdfRadio);
    queue.add_messenger(*mTransponder);
    queue.add_messenger(*mAutopilot);
    queue.add_messenger(*mFlaps);
    queue.add_messenger(*mPitchTrim);
    queue.add_messenger(*mLandingGear);
    queue.add_messenger(*mLeftTire);
    queue.add_messenger(*mRightTire);
    queue.add_messenger(*mBrakes);
    queue.add_messenger(*mWindSound);
    queue.add_messenger(*mLeft.chocks_tip);
    queue.add_messenger(*mRight.chocks_tip);
    queue.add_messenger(*mPitotCoverTip);
    queue.add_messenger(*mRight.braked_contact_tip);
    queue.add_messenger(*mLeft.braked_contact_tip);
    queue.add_messenger(*mHypoxia);
    queue.add_messenger(*mVacuumPump);
    // Null on the X340, and dereferencing it would be undefined.
    if (mPanelTypeSwitch) {
        queue.add_messenger(*mPanelTypeSwitch);
    }
    // The engine gets the queue instead of being added to it, so it decides itself what to
    // register.
    mEngine->register_messenger(queue);
}

// ---- life cycle

void SuperCub::update_loading_items()
{
    ISimAdapter& sim = get_sim_adapter();
    // The front seat drives the datarefs that end in _1 and the rear seat those without a suffix.
    write_seat(sim, *mFrontSeat, DataId::asdg_pa18_hide_mpilot2_1, DataId::asdg_pa18_hide_fpilot_1);
    write_seat(sim, *mRearSeat, DataId::asdg_pa18_hide_mpilot2, DataId::asdg_pa18_hide_fpilot);
    // Index 1 is the Hide option added in setup_weightandbalance, so a pod set to Show writes 0.
    sim.set_int(DataId::asdg_pa18_hide_cargo_pod, hidden(mCargoPod->get_options().get_current_option_index() == 1));
}

// Steps the base class first, then the seat and pod figures, instruments, systems, forces,
// failures, damages and tips. The order matters where one part reads another: a gauge that reads
// the engine in its own update sees the result of the previous pass, because the engine is stepped
// later. New parts have to be added here by hand, as the member lists are not used.
void SuperCub::update(float dt)
{
    AircraftConfiguration::update(dt);
    update_loading_items();
    if (mPanelTypeSwitch) {
        mPanelTypeSwitch->update(dt);
    }

    mAirspeed->update(dt);
    mVerticalSpeed->update(dt);
    mAltimeter->update(dt);
    mAttitude->update(dt);
    mRpm->update(dt);
    mEgt->update(dt);
    mOilTemperature->update(dt);
    mOilPressure->update(dt);
    mFuelQuantity0->update(dt);
    mFuelQuantity1->update(dt);

    mPitot->update(dt);
    mBattery->update(dt);
    mAlternator->update(dt);
    mAvionics->update(dt);
    mFlaps->update(dt);
    mElevator->update(dt);
    mRudder->update(dt);
    mAileron->update(dt);
    mPitchTrim->update(dt);
    mLandingGear->update(dt);
    mLeftTire->update(dt);
    mRightTire->update(dt);
    mWindSound->update(dt);
    mBrakes->update(dt);
    mGyro->update(dt);
    mBeacon->update(dt);
    mNavigation->update(dt);
    mStrobe->update(dt);
    mLanding->update(dt);
    mTaxi->update(dt);
    mLeftWingTieDown->update(dt);
    mRightWingTieDown->update(dt);
    mTailTieDown->update(dt);
    mVacuumPump->update(dt);
    mEngine->update(dt);
    mSteering->update(dt);
    if (mResonance) {
        mResonance->update(dt);
    }
    mFuelSelector->update(dt);

    // The forces follow the engine update, so they work with the engine's value from this pass.
    mPitchMoment.parameter->update(dt);
    mYawMoment.parameter->update(dt);
    mFlapNormalForce.parameter->update(dt);
    mLowSpeedYawMoment.parameter->update(dt);

    // Placed after the brakes, tires and tie-downs, so their locking requests are those of this
    // pass.
    mGroundLocker->update(dt);
    // The overvoltage failures are stepped here one by one. The low-status and random failures get
    // no update from this method.
    mGpsOvervoltage->update(dt);
    mAdfOvervoltage->update(dt);
    mTransponderOvervoltage->update(dt);
    mAutopilotOvervoltage->update(dt);

    mBrakingDamage->update(dt);
    mGearDamage->update(dt);
    mLeft.contact_damage->update(dt);
    mRight.contact_damage->update(dt);
    mLeft.braking_damage->update(dt);
    mRight.braking_damage->update(dt);
    mLeft.braked_contact_damage->update(dt);
    mRight.braked_contact_damage->update(dt);

    // Tips run at the end, when the systems and damages they relate to have been stepped.
    mOvervoltageTip->update(dt);
    mLeft.chocks_tip->update(dt);
    mRight.chocks_tip->update(dt);
    mPitotCoverTip->update(dt);
    mRight.braked_contact_tip->update(dt);
    mLeft.braked_contact_tip->update(dt);
    mHypoxia->update(dt);
}

// The airframe parts common to the enable, state and visitor lists, in the order update uses, with
// the hypoxia effect at the end. The pointers are borrowed and hold only while this object keeps
// the parts. A part added here joins all three lists at once, but it still needs its own line in
// update.
std::vector<System*> SuperCub::airframe_run() const
{
    return {mFlaps.get(),           mElevator.get(),         mRudder.get(),      mAileron.get(),
            mPitchTrim.get(),       mLandingGear.get(),      mLeftTire,          mRightTire,
            mWindSound.get(),       mBrakes.get(),           mGyro.get(),        mBeacon.get(),
            mNavigation.get(),      mStrobe.get(),           mLanding.get(),     mTaxi.get(),
            mLeftWingTieDown.get(), mRightWingTieDown.get(), mTailTieDown.get(), mHypoxia.get()};
}

// Builds the list for one interface: the parts in before, then the airframe run, then the parts in
// after. Member must be a base of System, since each System pointer is converted as it is pushed.
// Naming Member at the call lets the braces hold parts of different classes. The list is rebuilt
// on each call, so it reflects the current pointers.
template <typename Member>
std::vector<Member*> SuperCub::members(std::initializer_list<Member*> before,
                                       std::initializer_list<Member*> after) const
{
    std::vector<Member*> list(before);
    for (System* system : airframe_run()) {
        list.push_back(system);
    }
    list.insert(list.end(), after);
    // Null members (the panel switch of the X340) are left out.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    return list;
}

// Covers the parts that react to enabling and disabling. The gauges are not among them, unlike in
// the state and visitor lists.
std::vector<IActivated*> SuperCub::activated_members() const
{
    return members<IActivated>(
        {mPitot.get(), mBattery.get(), mAlternator.get(), mAvionics.get()},
        {mVacuumPump.get(), mEngine.get(), mSteering.get(), mFuelSelector.get(), mPanelTypeSwitch.get()});
}

// Adds the ten gauges and the vacuum pump's failure to the parts that are enabled. Saving and
// loading both use this list, so they cover the same parts in the same order. The method is const
// yet returns pointers to modifiable parts, which load_state relies on.
std::vector<IStateful*> SuperCub::stateful_members() const
{
    return members<IStateful>({mAirspeed.get(), mVerticalSpeed.get(), mAltimeter.get(), mAttitude.get(), mRpm.get(),
                               mEgt.get(), mOilTemperature.get(), mOilPressure.get(), mFuelQuantity0.get(),
                               mFuelQuantity1.get(), mPitot.get(), mBattery.get(), mAlternator.get(), mAvionics.get()},
                              {mVacuumPump.get(), mVacuumPumpFailure.get(), mEngine.get(), mSteering.get(),
                               mFuelSelector.get(), mPanelTypeSwitch.get()});
}

void SuperCub::on_enable()
{
    AircraftConfiguration::on_enable();
    for (IActivated* member : activated_members()) {
        member->on_enable();
    }
}

// Goes through the base class and the members in the same order as on_enable, not in reverse.
void SuperCub::on_disable()
{
    AircraftConfiguration::on_disable();
    for (IActivated* member : activated_members()) {
        member->on_disable();
    }
}

void SuperCub::save_state(IDataReceiver& receiver) const
{
    AircraftConfiguration::save_state(receiver);
    for (const IStateful* member : stateful_members()) {
        member->save_state(receiver);
    }
}

void SuperCub::load_state(const IDataProvider& provider)
{
    AircraftConfiguration::load_state(provider);
    // Without a panel switch the list has no entry for it, so nothing is read back for that part.
    for (IStateful* member : stateful_members()) {
        member->load_state(provider);
    }
    // The Super Cub never starts with its pitot cover on.
    mPitot->set_cover(false);
}

// Lets a visitor such as WearOutVisitor or SystemsRepairVisitor reach the parts: the base class
// first, then the members one after another, each calling back the visit overload for its own
// type. A part left out of this list is not worn or repaired through this method. The fuel
// selector, for instance, is saved but not visited.
void SuperCub::accept(ISystemVisitor& visitor)
{
    AircraftConfiguration::accept(visitor);
    const std::vector<ISystemVisitable*> visited = members<ISystemVisitable>(
        {mAirspeed.get(), mAltimeter.get(), mVerticalSpeed.get(), mAttitude.get(), mRpm.get(), mEgt.get(),
         mOilTemperature.get(), mOilPressure.get(), mPitot.get(), mFuelQuantity0.get(), mFuelQuantity1.get(),
         mBattery.get(), mPanelTypeSwitch.get(), mAlternator.get(), mAvionics.get()},
        {mEngine.get(), mVacuumPump.get(), mSteering.get()});
    for (ISystemVisitable* member : visited) {
        member->accept(visitor);
    }
}

void SuperCub::refresh_serial_number()
{
    // The remainder runs from 0 to 98 and is not padded, so the length varies: 5 gives 18-83095
    // and 42 gives 18-830942.
    set_serial_number(Helpers::format("18-8309%d", static_cast<int>(Random::draw() % 99)).c_str());
}

bool SuperCub::hide_ui() const
{
    return false;
}

bool SuperCub::is_system_installable() const
{
    return false;
}

void SuperCub::autostart()
{
    mEngine->autostart();
}

} // namespace ZYR::XPlane::ASDG
