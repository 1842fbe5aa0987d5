/*
 * Assembles a twin-engine aircraft in three variants: it builds the parts, wires them together,
 * fills in the loading, walk-around and towing setups, and then passes the life-cycle calls on to
 * the parts. create_systems builds in dependency order, because many constructors take references
 * to parts made earlier. A part that a variant lacks stays a null pointer, and the lists behind
 * update, visiting, enabling and state skip it. setup_walkaround uses parts from create_systems
 * and fuel stations from setup_weightandbalance, so both must have run before it.
 */
#include "aircraft/carenado/BaronB58Base.h"

#include <cstring>
#include <string>

#include "airframe/Aileron.h"
#include "airframe/AirfoilParameter.h"
#include "airframe/BrakingDamage.h"
#include "airframe/BrakingSystem.h"
#include "airframe/Elevator.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/Flaps.h"
#include "airframe/FuselageResonanceSound.h"
#include "airframe/GroundLocker.h"
#include "airframe/GroundWindEffectFix.h"
#include "airframe/Gyro.h"
#include "airframe/HypoxiaEffect.h"
#include "airframe/LandingGearContactDamage.h"
#include "airframe/LandingGearOverspeedDamage.h"
#include "airframe/LandingGearOverspeedTip.h"
#include "airframe/LowVacuumWarning.h"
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
#include "avionics/LowVoltsWarning.h"
#include "avionics/Marker.h"
#include "avionics/MaxValueIndicator.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "avionics/RPMIndicator.h"
#include "avionics/StrobeLight.h"
#include "avionics/Transponder.h"
#include "avionics/UnusedBatteryDischarger.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/system/DatarefValueProvider.h"
#include "core/GeneralSettings.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/LambdaValueProvider.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/Random.h"
#include "core/system/RandomFailure.h"
#include "core/RatioToValueProvider.h"
#include "core/system/SimvarArrayMaxRatioProvider.h"
#include "core/SystemExtractor.h"
#include "core/ValueToRatioProvider.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/PowerManager.h"
#include "engine/WinterizationKit.h"
#include "engine_models/IO550C.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/PropSyncShake.h"
#include "helpers/Strings.h"
#include "helpers/Units.h"
#include "host/Color.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "kneeboard/BaronB58KneeboardBuilder.h"
#include "ui/KneeboardPage.h"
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

// Width and height handed to each station that make_station builds, whatever its kind.
constexpr unsigned STATION_WIDTH = 400;
constexpr unsigned STATION_HEIGHT = 650;
// Size at which add_station asks for the checklist picture to be drawn. It also applies when only
// the bare picture name is known.
constexpr int PICTURE_WIDTH = 350;
constexpr int PICTURE_HEIGHT = 282;
// Added to the y of each camera pose when is_laminar() holds and the simulator version is above
// 11299. The first pose's 0.951706 then becomes -0.098294, while x, z and the angles stay as
// listed.
constexpr double LAMINAR_CAMERA_OFFSET_M = -1.05;

// Each list names every member of the family once; a member this aircraft lacks is null.
template <typename... Members>
void update_each(float dt, Members*... members)
{
    (..., (members != nullptr ? members->update(dt) : void()));
}

// The comma fold runs from left to right, so the argument order is the order of the visit. Null
// arguments are skipped, which lets accept name the parts of all variants in one list.
template <typename... Members>
void accept_each(ISystemVisitor& visitor, Members*... members)
{
    (..., (members != nullptr ? members->accept(visitor) : void()));
}

// Takes pointers of unrelated types and hands the queue a reference to each non-null one, in
// argument order. The queue is given no ownership here: the aircraft's smart pointers keep the
// objects.
template <typename... Members>
void register_each(MessageQueue& queue, const Members*... members)
{
    (..., (members != nullptr ? queue.add_messenger(*members) : void()));
}

// The members of a list this aircraft has.
template <typename Member>
std::vector<Member*> present(std::initializer_list<Member*> members)
{
    // Callers name the element type, as in present<System>, so pointers to different derived
    // classes are converted to the common base before they get here. A null pointer stays null
    // through that conversion, so the test below still finds it.
    std::vector<Member*> list;
    for (Member* member : members) {
        if (member != nullptr) {
            list.push_back(member);
        }
    }
    // The order of the input is kept. This matters because these lists also fix the order of
    // enabling, saving and loading.
    return list;
}

// Looks inside an engine for a part of the given type and returns a plain pointer to it, or null
// when the engine has none. Each caller tests for null before use. The pointer carries no
// ownership, so it must not be used after the engine is gone.
template <typename Part>
Part* find_part(TCM::IO550C& engine)
{
    return SystemExtractor<Part>(engine).extract();
}

} // namespace

// One walk-around station as the Carenado v4 package has it; the Laminar package moves its camera.
struct BaronB58Base::StationPlan {
    // Selects which station class make_station builds and which aircraft part it is tied to. Plain
    // gives the base WalkAroundStation with no part behind it. A new value also needs its own case
    // in that switch, or make_station returns null and the station is silently left out.
    enum Kind {
        Plain,
        Lights,
        ElevatorCheck,
        RudderCheck,
        AileronCheck,
        FlapsCheck,
        TieDownCheck,
        TireCheck,
        Fuel,
        Oil,
        Nacelles,
        Pitot
    };
    Kind kind;
    // Index into the part arrays of make_station. Tie-downs and tires have three entries, but
    // engines only two, so Oil and Nacelles plans must use 0 or 1. Fuel treats 0 as left and any
    // other value as right. Kinds that do not look at it carry 0, even for stations on the right
    // wing.
    int side; // 0 left, 1 right, 2 tail or nose
    // Number of the picture file: 6 becomes "walkaround/6.png". Several stations may share one
    // picture.
    unsigned picture;
    int checklist_height;
    // An initializer_list only points at its elements. The plans refer to lists local to
    // setup_walkaround, so a StationPlan must not be kept after that method returns.
    std::initializer_list<WalkAroundMode> modes;
    // Gives the station priority in the post-flight mode. Of the plans in the table, only the
    // pitot station sets it.
    bool first_in_postflight;
    // False switches the station's hotspot off. The three cockpit plans use this.
    bool hotspot;
    const char* title;
    std::initializer_list<std::pair<const char*, const char*>> todos;
    // Adds an empty label to the page and, if the caller also allows it, the note about navigation
    // lights. It is set on the fin and on both wing-tip light checks.
    bool lights_labels;
};

// Sets only the identity, rewards and settings of the aircraft. The parts come later, in
// create_systems, so the methods that dereference them cannot be used on a freshly constructed
// object.
BaronB58Base::BaronB58Base(ISimAdapter& adapter, Variant variant, const char* friendly_id, const char* hint,
                           unsigned build)
    : AircraftConfiguration(adapter, "Beechcraft Baron B58", friendly_id)
    , mVariant(variant)
{
    // Both strobe providers are made together or not at all. create_systems later tests only the
    // first one to choose between the two StrobeLight constructors, so the pair must stay
    // complete.
    if (!is_laminar()) {
        mStrobeValue1 = std::make_unique<DatarefValueProvider>(adapter, DataId::valdren_lights_strobe_switch, true);
        mStrobeValue2 = std::make_unique<DatarefValueProvider>(adapter, DataId::valdren_lights_strobe_switch, true);
    }
    set_build_number(build);
    set_flight_hour_max_reward(500.0f);
    set_landing_max_reward(100.0f);
    set_installation_hint_id(hint);
    // The settings object is a shared instance, so constructing an aircraft changes settings seen
    // outside this class. Each option is first made visible and then given its starting value.
    GeneralSettings& settings = *GeneralSettings::get_instance();
    settings.set_setting_visible(SettingsId::engine_differencies, true);
    if (is_v4()) {
        settings.set_setting_visible(SettingsId::disable_switch_sounds, true);
        settings.set_setting_visible(SettingsId::use_carenado_static_elements_panel, true);
    }
    // Writes the value outright, so whatever was set before the construction is replaced.
    // create_random_differences does not consult this option itself: it hands its offsets to the
    // engines in any case.
    settings.set_setting(SettingsId::engine_differencies, true);
    if (is_v4()) {
        settings.set_setting(SettingsId::disable_switch_sounds, false);
        settings.set_setting(SettingsId::use_carenado_static_elements_panel, false);
    }
    // Both providers read the same array dataref, and the index tells them apart: element 1 for
    // the first and element 2 for the second. Testing one pointer covers both, as they are created
    // as a pair.
    if (mStrobeValue1) {
        mStrobeValue1->set_array_index(1);
        mStrobeValue2->set_array_index(2);
    }
}

// Stations are built with references to parts such as the battery, tires and engines, so they must
// go while those parts still exist. After this body the language destroys the members in reverse
// order of declaration. A part constructed from another must therefore be declared after it.
BaronB58Base::~BaronB58Base()
{
    // Stations first, then the members in the reverse of their creation.
    mStations.clear();
}

// Dereferences mBattery, so the battery must be created before either engine. The selector must be
// the one for the same side, as the caller pairs them.
std::unique_ptr<TCM::IO550C> BaronB58Base::create_engine(const FuelSelector& selector, float x, float y, float z)
{
    return std::make_unique<TCM::IO550C>(get_sim_adapter(), selector, *mBattery, x, y, z);
}

// 0 gives the left tie-down, 1 the right, and any other value the tail, so an index such as 7 is
// not rejected but also yields the tail. The three objects must exist, which holds once
// create_systems has run.
TieDown& BaronB58Base::get_tie_down(unsigned index) const
{
    return index == 0 ? *mLeftTieDown : index == 1 ? *mRightTieDown : *mTailTieDown;
}

// Returns null when the engine on that side has no CowlFlapsSystem, because create_systems makes
// the provider only if it finds one. It is also null before create_systems has run, so callers
// must test the result.
const RatioToValueProvider* BaronB58Base::get_cowl_flaps_drag(bool right) const
{
    return right ? mRightCowlFlapsDrag.get() : mLeftCowlFlapsDrag.get();
}

// ---- build

void BaronB58Base::create_systems()
{
    // The order of the statements below is a dependency order. Many constructors take a
    // dereferenced member, so moving a line above the part it uses would dereference a null
    // pointer. The battery comes first because the engines, avionics, pitot system and flaps all
    // take it.
    ISimAdapter& sim = get_sim_adapter();

    mBattery = std::make_unique<Battery>(sim, 0, 270.0f);
    mBattery->set_position(-0.24f, 0.45f, -0.6f);
    // Index 0 is the left side and 1 the right. The engines sit at mirrored x positions, -1.66 and
    // 1.66, so negative x is left throughout the positions in this method.
    mLeftFuelSelector = std::make_unique<FuelSelector>(sim, 0);
    mLeftEngine = create_engine(*mLeftFuelSelector, -1.66f, 0.03f, -0.47f);
    mRightFuelSelector = std::make_unique<FuelSelector>(sim, 1);
    mRightEngine = create_engine(*mRightFuelSelector, 1.66f, 0.03f, -0.47f);

    // The beat needs both governors.
    const PropGovernor* left_governor = find_part<PropGovernor>(*mLeftEngine);
    // A governor may be missing from either engine, and then mPropSyncShake stays null. The code
    // that tunes it tests for that, and the update and activation lists skip it.
    const PropGovernor* right_governor = find_part<PropGovernor>(*mRightEngine);
    if (left_governor != nullptr && right_governor != nullptr) {
        mPropSyncShake = std::make_unique<PropSyncShake>(sim, *left_governor, *right_governor, 1700.0f, 2700.0f);
    }

    mBatteryDischarger = std::make_unique<UnusedBatteryDischarger>(*mBattery, sim, 31536000.0f);
    // The discharger is known to the battery alone. It appears in none of the update or state
    // lists of this class, so without this call nothing here would refer to it again.
    mBattery->add_discharger(*mBatteryDischarger);
    mElectricGyro = std::make_unique<Gyro>(sim, 30.0f, "systems.electrical.gyro", "Electric Gyros");
    mElectricGyro->set_position(-0.24f, 0.45f, -0.6f);
    // The wander is built on the electric gyro, so it must follow it. For the Laminar variant the
    // pointer stays null, and the lists that name it drop it.
    if (!is_laminar()) {
        mGyroWander = std::make_unique<SlavedGyroWander>(sim, *mElectricGyro, DataId::cockpit_gyros_dg_drift_ele_deg);
    }

    mAvionics = std::make_unique<Avionics>(sim, *mBattery);
    mAvionics->set_position(-0.24f, 0.45f, -0.6f);
    mGps1 = std::make_unique<Gps>(sim, 1);
    mGps2 = std::make_unique<Gps>(sim, 2);
    mAdf = std::make_unique<AdfRadio>(sim, 1);
    mTransponder = std::make_unique<Transponder>(sim);
    mAutopilot = std::make_unique<Autopilot>(sim);
    if (is_v4()) {
        mAutopilot->set_bank_mode(5);
    }
    mMarker = std::make_unique<Marker>(sim);
    // From here on the Avionics object stands for its components. They are missing from the lists
    // used for update, visiting, enabling and state, where only mAvionics appears. A new radio
    // must therefore be added here, and it also needs an entry in register_messengers if it has
    // messages, since those are registered one by one.
    mAvionics->add_component(*mGps1);
    mAvionics->add_component(*mGps2);
    mAvionics->add_component(*mAdf);
    mAvionics->add_component(*mTransponder);
    mAvionics->add_component(*mMarker);
    mAvionics->add_component(*mAutopilot);

    // Must come before the steering and the tires' tips and damages, which all take a reference to
    // it.
    mBrakingSystem = std::make_unique<BrakingSystem>(sim, 1.0f);
    mBrakingSystem->set_position(-1.47f, -0.6f, -0.5f);
    mPitotSystem = std::make_unique<PitotSystem>(sim, *mBattery);
    mPitotCoverTip = std::make_unique<PitotCoverTip>(*mPitotSystem, sim);
    mElevator = std::make_unique<Elevator>(sim);
    mElevator->set_position(0.0f, 0.43f, 4.82f);
    mAileron = std::make_unique<Aileron>(sim);
    mAileron->set_position(-3.73f, 0.046f, 0.958f);
    mRudder = std::make_unique<Rudder>(sim);
    mRudder->set_position(0.0f, 0.43f, 4.82f);
    mRudderTrim = std::make_unique<RudderTrim>(sim);
    mPitchTrim = std::make_unique<PitchTrim>(sim);
    mLandingGear = std::make_unique<RetractableLandingGear>(sim);
    mLandingGear->set_position(0.0f, -0.35f, -0.6f);
    mSteering = std::make_unique<Steering>(sim, *mBrakingSystem);
    // Has to stand before the main-wheel wiring, the tie to the ground locker and the static
    // elements, all of which dereference the tires.
    create_tires();

    // The alternator takes its number from the engine rather than from a literal, so the two
    // cannot drift apart.
    mLeftAlternator = std::make_unique<Alternator>(sim, *mLeftEngine, mLeftEngine->get_engine_number());
    mRightAlternator = std::make_unique<Alternator>(sim, *mRightEngine, mRightEngine->get_engine_number());
    mOvervoltageTip = std::make_unique<AvionicsOvervoltageTip>(sim, *mAvionics, *mLeftAlternator, *mRightAlternator);
    if (is_laminar()) {
        mLowVoltsWarning = std::make_unique<LowVoltsWarning>(sim);
        mLowVoltsWarning->add_alternator(*mLeftAlternator);
        mLowVoltsWarning->add_alternator(*mRightAlternator);
    }
    // Starts out empty. create_drag_curves fills it near the end of this method, and it takes
    // effect as one of the providers added to mDragSystem.
    mDragCoefficient = std::make_unique<PolynomialDragCoefficient>(sim);
    mDragSystem = std::make_unique<ReplacementDragSystem>(sim);
    mWindSound = std::make_unique<StreamedWindSound>(sim);
    mWindSound->set_position(-0.24f, 0.73f, -3.24f);
    // Both turbulence sounds are driven by an opening ratio. Which element of the array is read is
    // set further down with set_slider_index: element 2 for the left and, for the right, element 0
    // of the door array on v4 or element 1 of the slider array otherwise. Source and index must be
    // changed together.
    mLeftOpeningRatio =
        std::make_unique<SimvarArrayMaxRatioProvider>(sim, DataId::flightmodel2_misc_custom_slider_ratio);
    mLeftTurbulentWindSound = std::make_unique<TurbulentWindSound>(sim, *mLeftOpeningRatio);
    mLeftTurbulentWindSound->set_position(-1.5f, 0.55f, -0.039f);
    mRightOpeningRatio = std::make_unique<SimvarArrayMaxRatioProvider>(
        sim, is_v4() ? DataId::flightmodel2_misc_door_open_ratio : DataId::flightmodel2_misc_custom_slider_ratio);
    mRightTurbulentWindSound = std::make_unique<TurbulentWindSound>(sim, *mRightOpeningRatio);
    mRightTurbulentWindSound->set_position(1.6f, 0.53f, 0.22f);
    mFlaps = std::make_unique<Flaps>(sim, *mBattery);
    mFlaps->set_position(0.0f, 0.046f, 0.958f);
    // Kept as a lambda because the variants run it at different points. v4 calls it after writing
    // the flap value to the simulator, and the others call it at once. The two conditions exclude
    // each other, so each aircraft runs it once and its engines are added to the flaps only once.
    auto tune_flaps = [this] {
        mFlaps->add_engine(*mLeftEngine);
        mFlaps->add_engine(*mRightEngine);
        mFlaps->set_check_diff(0.03f);
        mFlaps->set_sound_max_rpm(1200.0f);
        mFlaps->set_sound_max_gain(0.2f);
    };
    if (!is_v4()) {
        tune_flaps();
    }
    mLeftVacuumPump = std::make_unique<VacuumPump>(sim, 0);
    mRightVacuumPump = std::make_unique<VacuumPump>(sim, 1);
    // Only this variant has the warning. Both pumps are added as sources, so they must already
    // exist.
    if (is_laminar()) {
        mLowVacuumWarning = std::make_unique<LowVacuumWarning>(sim, 4.0f);
        mLowVacuumWarning->add_vacuum_source(*mLeftVacuumPump);
        mLowVacuumWarning->add_vacuum_source(*mRightVacuumPump);
    }
    mPreheater = std::make_unique<EnginePreHeater>(sim);
    mPreheater->set_position(1.49f, 0.573f, 2.2f);
    // The adapter may have no camera. In that case both resonance sounds stay null, and the tuning
    // loop below and the update list pass over them.
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        mLeftResonanceSound = std::make_unique<FuselageResonanceSound>(0, sim, *camera);
        mRightResonanceSound = std::make_unique<FuselageResonanceSound>(1, sim, *camera);
    } else {
        Log::log() << name() << ": no view camera, the fuselage resonance stays silent\n";
    }
    // Collects the parts that can ask for the aircraft to be held in place: the braking system,
    // the preheater, both main tires and all three tie-downs. The nose tire is not among them. The
    // requests are added as each part is set up further down.
    mGroundLocker = std::make_unique<GroundLocker>(sim);
    mGroundLocker->add_locking_request(*mBrakingSystem);

    // v4 gets its flap value here, whereas the v3 variant gets -0.9 in create_drag_curves. The
    // Laminar variant writes no such value.
    if (is_v4()) {
        sim.set_float(DataId::aircraft_controls_acf_flap_cm, -1.0f);
        tune_flaps();
    } else if (is_laminar()) {
        mSteering->set_steer_max_speed_kts(20.0f);
    }
    // Either pointer may be null when there was no camera, so each is tested before it is tuned.
    for (FuselageResonanceSound* sound : {mLeftResonanceSound.get(), mRightResonanceSound.get()}) {
        if (sound != nullptr) {
            sound->set_resonance_min_rpm(350.0f);
            sound->set_resonance_max_rpm(500.0f);
            sound->set_resonance_startup_gain(0.2f);
            sound->set_resonance_shutdown_gain(0.6f);
        }
    }

    // Needs both engines. It runs before the right governor is slaved to the left one, so the rpm
    // offsets are already in place when that link is made.
    create_random_differences();

    mLeftOpeningRatio->set_slider_index(2);
    mRightOpeningRatio->set_slider_index(is_v4() ? 0 : 1);
    mRightEngine->slave_prop_governor_to(*mLeftEngine);
    if (mPropSyncShake) {
        if (is_v4()) {
            mPropSyncShake->set_min_max_pitch(0.4f, 1.0f);
            mPropSyncShake->set_sound_gain(0.875f);
        } else {
            // This branch serves the two variants other than v4: 0.3 to 0.8 for Laminar and 0.4 to
            // 1.1 for v3. They share the sound gain of 0.53.
            mPropSyncShake->set_min_max_pitch(is_laminar() ? 0.3f : 0.4f, is_laminar() ? 0.8f : 1.1f);
            mPropSyncShake->set_sound_gain(0.53f);
        }
    }
    // The link goes both ways: each engine is given the heater, and the heater is given each
    // engine. Dropping one half would leave one side unaware of the other.
    mLeftEngine->set_preheater(*mPreheater);
    mRightEngine->set_preheater(*mPreheater);
    mPreheater->add_engine(*mLeftEngine);
    mPreheater->add_engine(*mRightEngine);
    mWinterizationKit = std::make_unique<WinterizationKit>(sim, 1.145f);
    mLeftEngine->set_winterization_kit(*mWinterizationKit);
    mRightEngine->set_winterization_kit(*mWinterizationKit);
    mGroundWindFix = std::make_unique<GroundWindEffectFix>(sim);
    mGroundWindFix->add_pair(0, 0.0f);
    mGroundWindFix->add_pair(45, 100.0f);
    mGroundWindFix->add_pair(90, 110.0f);
    mGroundWindFix->add_pair(180, 0.0f);
    mDragSystem->add_drag_provider(*mDragCoefficient);
    // Extra drag by cowl flap opening: nothing at ratio 0 and 0.015 at ratio 1, with straight-line
    // values between, so half open adds 0.0075. Each engine gets its own provider, and both are
    // added on top of mDragCoefficient.
    const Points cowl_drag = {{0.0f, 0.0f}, {1.0f, 0.015f}};
    // An engine without cowl flaps simply adds no drag provider, and get_cowl_flaps_drag then
    // returns null for that side.
    if (const CowlFlapsSystem* cowl = find_part<CowlFlapsSystem>(*mLeftEngine)) {
        mLeftCowlFlapsDrag = RatioToValueProvider::from_linear_interpolation(*cowl, cowl_drag);
        mDragSystem->add_drag_provider(*mLeftCowlFlapsDrag);
    }
    if (const CowlFlapsSystem* cowl = find_part<CowlFlapsSystem>(*mRightEngine)) {
        mRightCowlFlapsDrag = RatioToValueProvider::from_linear_interpolation(*cowl, cowl_drag);
        mDragSystem->add_drag_provider(*mRightCowlFlapsDrag);
    }

    // The failure watches the battery and the battery holds the failure, so two steps are needed:
    // build it from the part, then register it with the same part. The gear, brakes, tires and
    // pumps below follow this pattern.
    mBatteryFailure = std::make_unique<LowStatusFailure>(*mBattery, 0.5f);
    mBattery->add_failure(*mBatteryFailure);
    mElectricGyro->add_power_source(*mBattery);
    mElectricGyro->set_gyrosound_gain(1.5f);
    mElectricGyro->set_gyrosound_max_engine_rpm(800.0f);
    // Creates one failure for one pair of component and alternator. The object is stored in the
    // aircraft's own member and the component gets only a reference. Since either alternator can
    // be the cause, each of the six components is wired twice, giving twelve failures, which
    // update also runs one by one.
    auto overvoltage = [&sim](std::unique_ptr<AvionicsOvervoltageFailure>& failure, System& component,
                              const Alternator& alternator, float percent) {
        failure = std::make_unique<AvionicsOvervoltageFailure>(sim, alternator, percent);
        component.add_failure(*failure);
    };
    overvoltage(mGps1LeftOvervoltage, *mGps1, *mLeftAlternator, 0.5f);
    overvoltage(mGps1RightOvervoltage, *mGps1, *mRightAlternator, 0.5f);
    overvoltage(mGps2LeftOvervoltage, *mGps2, *mLeftAlternator, 0.5f);
    overvoltage(mGps2RightOvervoltage, *mGps2, *mRightAlternator, 0.5f);
    overvoltage(mAdfLeftOvervoltage, *mAdf, *mLeftAlternator, 2.0f);
    overvoltage(mAdfRightOvervoltage, *mAdf, *mRightAlternator, 2.0f);
    overvoltage(mAutopilotLeftOvervoltage, *mAutopilot, *mLeftAlternator, 2.0f);
    overvoltage(mAutopilotRightOvervoltage, *mAutopilot, *mRightAlternator, 2.0f);
    overvoltage(mMarkerLeftOvervoltage, *mMarker, *mLeftAlternator, 2.0f);
    overvoltage(mMarkerRightOvervoltage, *mMarker, *mRightAlternator, 2.0f);
    overvoltage(mTransponderLeftOvervoltage, *mTransponder, *mLeftAlternator, 2.0f);
    overvoltage(mTransponderRightOvervoltage, *mTransponder, *mRightAlternator, 2.0f);

    mBeaconLight = std::make_unique<Light>(sim, "beacon", DataId::cockpit2_switches_beacon_on);
    mNavigationLight = std::make_unique<Light>(sim, "navigation", DataId::cockpit2_switches_navigation_lights_on);
    // With the providers from the constructor the strobe follows the two array elements. Without
    // them the shorter constructor is used and no source is passed in.
    if (mStrobeValue1) {
        mStrobeLight = std::make_unique<StrobeLight>(sim, "strobe", *mStrobeValue1, *mStrobeValue2);
    } else {
        mStrobeLight = std::make_unique<StrobeLight>(sim, "strobe");
    }
    mStrobeLight->set_position(5.605f, 0.26f, 0.15f);
    // Both landing lights read the same switch array and differ only in the index, 1 for left and
    // 2 for right.
    mLeftLandingLight =
        std::make_unique<Light>(sim, "landing.left", DataId::cockpit2_switches_landing_lights_switch, 1);
    mRightLandingLight =
        std::make_unique<Light>(sim, "landing.right", DataId::cockpit2_switches_landing_lights_switch, 2);
    mTaxiLight = std::make_unique<Light>(sim, "taxi", DataId::cockpit2_switches_taxi_light_on);
    mCockpitLight1 = std::make_unique<Light>(sim, "cockpit1", DataId::cockpit2_switches_instrument_brightness_ratio, 1);
    mCockpitLight2 = std::make_unique<Light>(sim, "cockpit2", DataId::cockpit2_switches_panel_brightness_ratio, 2);

    mLandingGear->set_windsound_gain(1.5f);
    mLandingGear->set_windsound_speeds(90.0f, 200.0f);
    mLandingGear->set_transitionsound_gain(0.5f);
    // The tip below is given the same 152 as the first value here. Changing only one of the two
    // would make the damage and its message disagree.
    mGearOverspeedDamage = std::make_unique<LandingGearOverspeedDamage>(sim, *mLandingGear, 152.0f, 180.0f, 40.0f);
    mLandingGear->add_damage(*mGearOverspeedDamage);
    mGearOverspeedTip = std::make_unique<LandingGearOverspeedTip>(*mLandingGear, sim, 152.0f);
    mGearContactDamage = std::make_unique<LandingGearContactDamage>(sim, 4.0f, 11.0f);
    mLandingGear->add_damage(*mGearContactDamage);
    mGearFailure = std::make_unique<LowStatusFailure>(*mLandingGear, 0.05f);
    mLandingGear->add_failure(*mGearFailure);

    mBrakingSystem->set_squeaks_gain(0.1f);
    mBrakingSystem->set_spinning_gain(1.0f);
    mBrakesDamage = std::make_unique<BrakingDamage>(*mBrakingSystem, sim, 6.0f, 1200.0f, 150.0f);
    mBrakingSystem->add_damage(*mBrakesDamage);
    mBrakesFailure = std::make_unique<LowStatusFailure>(*mBrakingSystem, 0.3f);
    mBrakingSystem->add_failure(*mBrakesFailure);
    // Added here rather than beside the other heater calls, but any place after both objects exist
    // would do.
    mGroundLocker->add_locking_request(*mPreheater);

    // The nose tire shows no chock and, unlike the main wheels, gets no damage, failure or locking
    // request of its own.
    mNoseTire->set_chock_visible(false);
    mNoseTire->set_bumps_gain(1.5f);
    mNoseTire->set_touchdown_sound_coeffgain(1.0f);
    mNoseTire->set_price(189.0f);
    // Sets up one main wheel. The reference parameters are the aircraft's own members for that
    // side, so ownership ends up there while the tire receives only references. Both wheels go
    // through the same code and so share the same limits. Passing the members of the wrong side
    // would compile without complaint.
    auto main_wheel = [this, &sim](Tire& tire, std::unique_ptr<LandingGearContactDamage>& contact,
                                   std::unique_ptr<TiresBrakedContactDamage>& braked,
                                   std::unique_ptr<BrakingDamage>& braking, std::unique_ptr<LowStatusFailure>& failure,
                                   std::unique_ptr<TireBrakedContactTip>& tip) {
        tire.set_bumps_gain(1.5f);
        tire.set_touchdown_sound_coeffgain(6.5f);
        tire.set_price(328.0f);
        contact = std::make_unique<LandingGearContactDamage>(sim, 3.0f, 11.0f);
        tire.add_damage(*contact);
        braked = std::make_unique<TiresBrakedContactDamage>(sim, tire, *mBrakingSystem, 0.2f);
        tire.add_damage(*braked);
        // A second BrakingDamage on the same braking system, this time charged to the tire. Its
        // limits, 10 and 60, differ from the 6 and 1200 used for the brakes themselves, so the two
        // wear independently.
        braking = std::make_unique<BrakingDamage>(*mBrakingSystem, sim, 10.0f, 60.0f, 150.0f);
        tire.add_damage(*braking);
        failure = std::make_unique<LowStatusFailure>(tire, 0.0f);
        tire.add_failure(*failure);
        mGroundLocker->add_locking_request(tire);
        tip = std::make_unique<TireBrakedContactTip>(sim, tire, *mBrakingSystem);
    };
    main_wheel(*mLeftTire, mLeftTireContactDamage, mLeftTireBrakedDamage, mLeftTireBrakingDamage, mLeftTireFailure,
               mLeftTireBrakedTip);
    main_wheel(*mRightTire, mRightTireContactDamage, mRightTireBrakedDamage, mRightTireBrakingDamage, mRightTireFailure,
               mRightTireBrakedTip);
    // The index passed to the constructor matches get_tie_down and the side field of StationPlan:
    // 0 left, 1 right, 2 tail.
    mLeftTieDown = std::make_unique<TieDown>(sim, 0, 0.0f, 1.0f);
    mGroundLocker->add_locking_request(*mLeftTieDown);
    mRightTieDown = std::make_unique<TieDown>(sim, 1, 1.0f, 0.0f);
    mGroundLocker->add_locking_request(*mRightTieDown);
    mTailTieDown = std::make_unique<TieDown>(sim, 2, 1.0f, 1.0f);
    mGroundLocker->add_locking_request(*mTailTieDown);

    mStallBuffeting = std::make_unique<StallBuffeting>(sim, 10.0f, 1050.0f, 32.5f);
    // One rpm expressed in radians per second, used as a factor so that the table below can be
    // written in rpm. For example, 500 rpm becomes about 52.4.
    const float rpm = Helpers::rpm_to_rads(1.0f);
    // Gives a pump its service life, a random failure and, except on the Laminar variant, a table
    // from engine speed to vacuum. The table is linear between points: 600 rpm lies halfway
    // between 500 and 700, so the result is halfway between 3.0 and 3.7, which is 3.35. The three
    // parameters let the pumps differ only in the upper range.
    auto vacuum_pump = [this, rpm](VacuumPump& pump, std::unique_ptr<RandomFailure>& failure, float at_1500,
                                   float at_1800, float at_2500) {
        pump.set_maximum_tbo_h(2000.0);
        failure = std::make_unique<RandomFailure>(pump, 3000, 60000);
        pump.add_failure(*failure);
        if (!is_laminar()) {
            pump.set_vacuum_linear_interpolation({{0.0f, 0.2f},
                                                  {300.0f * rpm, 0.2f},
                                                  {500.0f * rpm, 3.0f},
                                                  {700.0f * rpm, 3.7f},
                                                  {1000.0f * rpm, 3.8f},
                                                  {1500.0f * rpm, at_1500},
                                                  {1800.0f * rpm, at_1800},
                                                  {2500.0f * rpm, at_2500},
                                                  {3000.0f * rpm, 5.0f}});
        }
    };
    vacuum_pump(*mLeftVacuumPump, mLeftVacuumPumpFailure, 4.25f, 4.75f, 4.8f);
    // The right pump reads 0.1 higher than the left at 1500, 1800 and 2500 rpm. Up to 1000 rpm and
    // at 3000 the two are equal.
    vacuum_pump(*mRightVacuumPump, mRightVacuumPumpFailure, 4.35f, 4.85f, 4.9f);
    mPneumaticGyro = std::make_unique<Gyro>(sim, 5.0f, "system.vacuum.gyro", "Pneumatic Gyros");
    // The electric gyro already has an audible gain of 1.5, while this one is kept silent.
    mPneumaticGyro->set_gyrosound_gain(0.0f);
    // Turns pump vacuum into a power ratio for the gyro: 0.1 gives 0 and 4.5 gives 1. A vacuum of
    // 3.0, which the table above yields at 500 rpm, comes to (3.0 - 0.1) / 4.4, about 0.66.
    const Points gyro_power = {{0.1f, 0.0f}, {4.5f, 1.0f}};
    mLeftVacuumGyroPower = ValueToRatioProvider::from_linear_interpolation(*mLeftVacuumPump, gyro_power);
    mRightVacuumGyroPower = ValueToRatioProvider::from_linear_interpolation(*mRightVacuumPump, gyro_power);
    // Both pumps are added as separate sources, so the gyro knows about each of them and not just
    // about one combined value.
    mPneumaticGyro->add_power_source(*mLeftVacuumGyroPower);
    mPneumaticGyro->add_power_source(*mRightVacuumGyroPower);
    create_drag_curves();
    mWindSound->set_gain_vs_ias_function({{10.0f, 0.0f}, {250.0f, 1.0f}});
    mHypoxia = std::make_unique<HypoxiaEffect>(sim);
    mStaticElements = std::make_unique<StaticElementsManager>(sim);
    // Hands over the parts that autostart later clears with a single call to set_all_statics. The
    // nose tire and the preheater are not among them, which is why autostart deals with the heater
    // separately.
    mStaticElements->add_engine(*mLeftEngine);
    mStaticElements->add_engine(*mRightEngine);
    mStaticElements->add_tire(*mLeftTire);
    mStaticElements->add_tire(*mRightTire);
    mStaticElements->add_tiedown(*mLeftTieDown);
    mStaticElements->add_tiedown(*mRightTieDown);
    mStaticElements->add_tiedown(*mTailTieDown);
    mStaticElements->add_pitot(*mPitotSystem);

    if (is_v4()) {
        // The table rises from 0 to 6000 at an airspeed of 85 and is back at 0 by 120. Halfway
        // down, at 102.5, it stands at 3000.
        mLiftForceParameter = std::make_unique<AirfoilParameter>(
            sim, DataId::flightmodel_position_indicated_airspeed, DataId::flightmodel_forces_fnrml_plug_acf,
            Points{{0.0f, 0.0f}, {85.0f, 6000.0f}, {120.0f, 0.0f}});
        // Plain pointers into the engines, which keep ownership. The lambda below reads them
        // through this on each call, so they must stay valid as long as mPowerProduct is in use.
        mLeftPowerManager = find_part<PowerManager>(*mLeftEngine);
        mRightPowerManager = find_part<PowerManager>(*mRightEngine);
        // The roll moment needs both engines' power.
        if (mLeftPowerManager != nullptr && mRightPowerManager != nullptr) {
            // The product is large only when both engines deliver power. Two full engines give 1
            // and the table's 2400. Two at half give 0.25, so 200 + 0.25 * 2200 = 750. One dead
            // engine gives 0 and leaves the base value of 200.
            mPowerProduct = std::make_unique<LambdaValueProvider>([this] {
                return mLeftPowerManager->get_current_power_ratio() * mRightPowerManager->get_current_power_ratio();
            });
            mRollMomentParameter = std::make_unique<AirfoilParameter>(
                sim, *mPowerProduct, DataId::flightmodel_forces_l_plug_acf, Points{{0.0f, 200.0f}, {1.0f, 2400.0f}});
        }
    }

    // Stands last because the gauges take the battery, engines, gyros and vacuum pumps by
    // reference.
    create_gauges();
}

void BaronB58Base::create_tires()
{
    // Called from create_systems after the braking system and steering exist. It makes the three
    // wheels and the chocks tips. The damages and failures of the main wheels are added later in
    // create_systems.
    ISimAdapter& sim = get_sim_adapter();
    mNoseTire = std::make_unique<Tire>(sim, TIRE_FRONT, DataId::operation_failures_rel_tire1, 0, false);
    mNoseTire->set_position(0.0f, -0.6f, -1.57f);
    // The wheel index of the main tires is swapped between variants: the right tire is 2 on
    // Laminar and 1 otherwise, and the left tire takes the other value. The failure dataref stays
    // with its side in all variants, so only the index may be switched.
    mRightTire =
        std::make_unique<Tire>(sim, TIRE_RIGHT, DataId::operation_failures_rel_tire2, is_laminar() ? 2 : 1, true);
    mRightTire->set_position(1.47f, -0.6f, -0.5f);
    mLeftTire =
        std::make_unique<Tire>(sim, TIRE_LEFT, DataId::operation_failures_rel_tire3, is_laminar() ? 1 : 2, true);
    mLeftTire->set_position(-1.47f, -0.6f, -0.5f);
    const WalkAround& walkaround = get_walkaround();
    // The capture refers to the WalkAround object itself and not to the local name, so the tips
    // can go on calling the lambda after this method returns. It is asked at the time of each
    // call, hence a walk-around that starts later is still noticed.
    auto walkaround_running = [&walkaround] { return walkaround.is_doing_walkaround(); };
    mLeftChocksTip = std::make_unique<TiresChocksTip>(*mLeftTire, walkaround_running, sim);
    mRightChocksTip = std::make_unique<TiresChocksTip>(*mRightTire, walkaround_running, sim);
}

void BaronB58Base::create_random_differences()
{
    // Whole number from -20 to 19. The cast to int comes before the subtraction so that results
    // below 20 turn negative instead of wrapping round if the draw is unsigned.
    const float d = static_cast<float>(static_cast<int>(Random::draw() % 40) - 20);
    // Whole number from 25 to 49. Its smallest value is greater than the largest size of d, and
    // this is what keeps the two offsets on opposite sides of zero.
    const float e = static_cast<float>(Random::draw() % 25 + 25);
    // The two offsets differ by e and never share a sign.
    const float g = d <= 0.0f ? e + d : d - e;
    // At the extremes, d = -20 with e = 25 gives g = 5, and d = 19 with e = 25 gives g = -6. For d
    // = 0 the right engine has no offset and the left gets the whole of e. The engines therefore
    // differ by at least 25 and at most 49.
    mLeftEngine->set_prop_governor_rpm_diff(g);
    mRightEngine->set_prop_governor_rpm_diff(d);
    mLeftEngine->set_next_engine(*mRightEngine);
    // The left throttle's difference is the same in every run.
    mLeftEngine->set_throttle_ratio_diff(static_cast<float>(Random::draw_seeded(1500) % 2) / 100.0f);
    // Either 0 or 0.01, drawn anew each time, unlike the left engine's seeded value.
    mRightEngine->set_throttle_ratio_diff(static_cast<float>(Random::draw() % 2) / 100.0f);
    // Yields one of five steps: -0.025, -0.015, -0.005, 0.005 or 0.015. Because 2.5 is taken from
    // a whole number, the result can never be zero, so each engine has some mixture difference.
    // The lambda is called once per engine to get independent draws.
    auto mixture = [] { return static_cast<float>((static_cast<double>(Random::draw() % 5) - 2.5) / 100.0); };
    mLeftEngine->set_mixture_ratio_diff(mixture());
    mRightEngine->set_mixture_ratio_diff(mixture());
}

void BaronB58Base::create_drag_curves()
{
    // Adds curves to the empty mDragCoefficient. It must be called once, after that object exists,
    // since a second call would add the curves again.
    ISimAdapter& sim = get_sim_adapter();
    const int version = sim.get_sim_version();
    PolynomialDragCoefficient& drag = *mDragCoefficient;
    // Each variant has its own numbers, and two of them also choose by simulator version. The
    // curves are keyed by their first argument, and inside each one the points run from the
    // highest first value down to the lowest.
    switch (mVariant) {
        case Variant::CarenadoV4:
            drag.add_linear_interpolation(2000.0f, {{190.0f, 0.2525f}, {173.0f, 0.25125f}, {152.0f, 0.226f}});
            drag.add_linear_interpolation(10000.0f, {{170.0f, 0.2165f}, {164.0f, 0.215f}, {153.0f, 0.1865f}});
            drag.add_linear_interpolation(16000.0f, {{148.0f, 0.175f}, {140.0f, 0.1648f}, {128.0f, 0.11f}});
            break;
        case Variant::CarenadoV3:
            if (version >= 11000) {
                drag.add_linear_interpolation(2000.0f, {{190.0f, 0.1285f}, {173.0f, 0.139f}, {152.0f, 0.1325f}});
                drag.add_linear_interpolation(10000.0f, {{170.0f, 0.142f}, {164.0f, 0.143f}, {153.0f, 0.141f}});
                drag.add_linear_interpolation(16000.0f, {{148.0f, 0.075f}, {140.0f, 0.064f}, {128.0f, 0.054f}});
            } else {
                // For older simulators the same relation is given as polynomials, each with the
                // range it is meant for. Read with the constant term first, this one gives about
                // 0.020 at 152 and about 0.074 at 190.
                drag.add_polynomial_coefficients(2000.0f, 152.0f, 190.0f, {-2.31208, 0.0264799, -7.32714e-05});
                drag.add_polynomial_coefficients(10000.0f, 145.0f, 164.0f, {-0.360947, 0.00257895});
                drag.add_polynomial_coefficients(12000.0f, 137.0f, 162.0f, {0.656925, -0.0102377, 4.02597e-05});
                drag.add_polynomial_coefficients(16000.0f, 135.0f, 148.0f, {-5.17362, 0.0710346, -0.000242308});
            }
            // Placed after the version test, so both branches of this variant write it. v4 writes
            // its own value, -1.0, in create_systems.
            sim.set_float(DataId::aircraft_controls_acf_flap_cm, -0.9f);
            break;
        case Variant::Laminar:
            // Below version 11000 this variant adds no curve at all, and mDragCoefficient stays as
            // it was created.
            if (version >= 11000) {
                drag.add_linear_interpolation(2000.0f, {{190.0f, 0.065f}, {173.0f, 0.088f}, {152.0f, 0.125f}});
                if (version >= 112600) {
                    drag.add_linear_interpolation(10000.0f, {{170.0f, 0.072f}, {164.0f, 0.097f}, {153.0f, 0.106f}});
                } else {
                    drag.add_linear_interpolation(10000.0f, {{170.0f, 0.045f}, {164.0f, 0.0714f}, {153.0f, 0.064f}});
                }
                drag.add_linear_interpolation(16000.0f, {{148.0f, 0.0425f}, {140.0f, 0.0875f}, {128.0f, 0.083f}});
            }
            break;
    }
}

void BaronB58Base::create_gauges()
{
    // Runs at the end of create_systems. Gauges that a variant lacks are left null, and update,
    // accept and stateful_members skip them or name them only in the list for the other variants.
    ISimAdapter& sim = get_sim_adapter();
    const bool v4 = is_v4();
    mAirspeedIndicator = std::make_unique<AirspeedIndicator>(sim);
    mAltimeter = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::PILOT);
    if (is_laminar()) {
        mCopilotAltimeter = std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::COPILOT);
    }
    mVsi = std::make_unique<VerticalSpeedIndicator>(sim);
    mAttitudeDataSource = std::make_unique<AttitudeDataSource>(sim);
    // Builds one attitude indicator on the gyro that drives it. The tumble and spool-down limits
    // are set here so that both sides behave alike. Both indicators share mAttitudeDataSource,
    // which must therefore be created first.
    auto attitude = [this, &sim](unsigned index, const Gyro& gyro) {
        auto indicator = std::make_unique<AttitudeIndicator>(sim, index, gyro, *mAttitudeDataSource);
        indicator->set_roll_tumble_data(0.08f, 40.0f);
        indicator->set_pitch_tumble_data(0.05f, 40.0f);
        indicator->set_max_spooldown_pitch(20);
        indicator->set_max_spooldown_roll(60);
        return indicator;
    };
    // The pilot's indicator runs on the vacuum gyro and the copilot's on the electric one, so
    // losing one power source does not take away both. The Laminar variant has only the pilot's.
    mPilotAttitudeIndicator = attitude(0, *mPneumaticGyro);
    if (!is_laminar()) {
        mCopilotAttitudeIndicator = attitude(1, *mElectricGyro);
    }
    // Adds both engines as vibration sources, so a gauge for one side also reacts to the engine on
    // the other.
    auto shake = [this](Indicator& gauge) {
        gauge.add_vibration_source(*mLeftEngine);
        gauge.add_vibration_source(*mRightEngine);
    };
    // Must equal tank_kg in setup_weightandbalance, which repeats the same choice of 228 or 264.
    // If they differed, the gauge and the loading page would disagree about a full tank.
    const float full_tank_kg = v4 ? 228.0f : 264.0f;
    mLeftFuelQuantityIndicator = std::make_unique<FuelQuantityIndicator>(sim, 0, 0, full_tank_kg);
    mRightFuelQuantityIndicator = std::make_unique<FuelQuantityIndicator>(sim, 1, 1, full_tank_kg);
    for (FuelQuantityIndicator* gauge : {mLeftFuelQuantityIndicator.get(), mRightFuelQuantityIndicator.get()}) {
        shake(*gauge);
        gauge->set_powersource(*mBattery);
    }
    mLeftFuelFlowIndicator = std::make_unique<FuelFlowIndicator>(sim, 0);
    mRightFuelFlowIndicator = std::make_unique<FuelFlowIndicator>(sim, 1);
    // Fuel flow gauges take battery power only on v4. The fuel quantity gauges above take it on
    // all variants.
    for (FuelFlowIndicator* gauge : {mLeftFuelFlowIndicator.get(), mRightFuelFlowIndicator.get()}) {
        shake(*gauge);
        if (v4) {
            gauge->set_power_source(*mBattery);
        }
    }
    // A lambda because v3 creates this gauge here, whereas v4 creates it at the very end. The
    // Laminar variant has none. It is given both pumps and, going by its class, shows the higher
    // of their values.
    auto vacuum_indicator = [this, &sim, &shake] {
        mVacuumIndicator = std::make_unique<MaxValueIndicator>(
            sim, "vacuum", std::vector<const IValueProvider*>{mLeftVacuumPump.get(), mRightVacuumPump.get()});
        shake(*mVacuumIndicator);
    };
    if (mVariant == Variant::CarenadoV3) {
        vacuum_indicator();
    }
    // The v4 panel's engine gauges shake; the others' show the exact value.
    auto engine_gauge = [this, v4, &shake](PoweredIndicator& gauge) {
        if (v4) {
            shake(gauge);
        } else {
            gauge.set_max_error(0.0f);
        }
        gauge.set_power_source(*mBattery);
    };
    // The exhaust gauges are tied to a side by index, while the oil and cylinder head gauges below
    // take the engine object. Both forms must name the same side.
    mLeftEgtIndicator = std::make_unique<EGTIndicator>(sim, 0);
    engine_gauge(*mLeftEgtIndicator);
    mRightEgtIndicator = std::make_unique<EGTIndicator>(sim, 1);
    engine_gauge(*mRightEgtIndicator);
    if (v4) {
        mLeftOilPressureIndicator = std::make_unique<OilPressureIndicator>(sim, *mLeftEngine);
        engine_gauge(*mLeftOilPressureIndicator);
        mRightOilPressureIndicator = std::make_unique<OilPressureIndicator>(sim, *mRightEngine);
        engine_gauge(*mRightOilPressureIndicator);
        mLeftOilTemperatureIndicator = std::make_unique<OilTemperatureIndicator>(sim, *mLeftEngine);
        engine_gauge(*mLeftOilTemperatureIndicator);
        mRightOilTemperatureIndicator = std::make_unique<OilTemperatureIndicator>(sim, *mRightEngine);
        engine_gauge(*mRightOilTemperatureIndicator);
    }
    mLeftChtIndicator = std::make_unique<CHTIndicator>(sim, *mLeftEngine);
    engine_gauge(*mLeftChtIndicator);
    mRightChtIndicator = std::make_unique<CHTIndicator>(sim, *mRightEngine);
    engine_gauge(*mRightChtIndicator);
    // The rpm gauges get vibration but no power source, so they go through shake directly and not
    // through engine_gauge.
    if (v4) {
        mLeftRpmIndicator = std::make_unique<RPMIndicator>(sim, 0);
        shake(*mLeftRpmIndicator);
        mRightRpmIndicator = std::make_unique<RPMIndicator>(sim, 1);
        shake(*mRightRpmIndicator);
        vacuum_indicator();
    }
}

// Needs the engines from create_systems. It also sets mLeftFuelStation and mRightFuelStation,
// which the Fuel case of make_station dereferences, so it has to run before setup_walkaround.
void BaronB58Base::setup_weightandbalance(WeightAndBalance& loading)
{
    using Helpers::inches_to_m;
    using Helpers::lbs_to_kg;
    ISimAdapter& sim = get_sim_adapter();
    loading.add_limiting_runnable(*mLeftEngine);
    loading.add_limiting_runnable(*mRightEngine);
    // All arms in this method are written in inches and converted on the spot, so 78.5 inches
    // becomes about 1.994 m. A new station must do the same to line up with the envelope below.
    loading.set_empty_weight_cg(inches_to_m(78.5f));
    loading.set_default_fuel_burn(31.0f, FuelUnit::USG);
    loading.set_fuel_unit(FuelUnit::USG);

    // Makes a row of two seats at the given arm. Only the front row is then given a preset weight,
    // 75 kg in each seat.
    auto seats = [](const char* name, float arm_in) {
        return new LoadStation(name, inches_to_m(arm_in), 0.0f, 2, LoadStationType::People);
    };
    LoadStation* front = seats("Front Seats", 82.0f);
    front->set_stowage_weight_kg(0, 75.0f);
    front->set_stowage_weight_kg(1, 75.0f);
    loading.add_load_station(*front);
    loading.add_load_station(*seats("Middle Seats", 115.0f));
    loading.add_load_station(*seats("Rear Seats", 152.0f));
    // The same choice as full_tank_kg in create_gauges; change both together.
    const float tank_kg = is_v4() ? 228.0f : 264.0f;
    mLeftFuelStation = new FuelStation(sim, "Left", inches_to_m(79.5f), tank_kg, 0);
    loading.add_fuel_station(*mLeftFuelStation);
    mRightFuelStation = new FuelStation(sim, "Right", inches_to_m(79.5f), tank_kg, 1);
    loading.add_fuel_station(*mRightFuelStation);
    loading.add_load_station(*new LoadStation("Nose Baggages", inches_to_m(15.0f), 0.0f, 1, LoadStationType::Baggage));
    loading.add_load_station(*new LoadStation("Rear Baggages", inches_to_m(190.0f), 0.0f, 1, LoadStationType::Baggage));

    // The lower edge of the envelope is the simulator's own empty weight, so it follows the loaded
    // model. The upper corners are fixed in pounds.
    const float empty_kg = sim.get_float(DataId::aircraft_weight_acf_m_empty);
    // The points trace the outline in order: up the forward limit, across the top and down the aft
    // limit. Between 4200 and 5500 lb the forward limit slopes from 74 to 78.3 inches, so at 4850
    // lb it is 76.15 inches. Shuffling the calls would describe a different shape.
    auto* envelope = new CGEnvelope();
    envelope->add_cg_ref(inches_to_m(74.0f), empty_kg);
    envelope->add_cg_ref(inches_to_m(74.0f), lbs_to_kg(4200.0f));
    envelope->add_cg_ref(inches_to_m(78.3f), lbs_to_kg(5500.0f));
    envelope->add_cg_ref(inches_to_m(86.0f), lbs_to_kg(5500.0f));
    envelope->add_cg_ref(inches_to_m(86.0f), empty_kg);
    loading.add_cg_envelope(*envelope);
}

// Turns a plan and a camera pose into the matching station and binds it to the part picked by
// plan.side. The result may be null, and add_station then leaves the station out. The parts and,
// for Fuel, the fuel stations must already exist, because they are dereferenced here.
std::unique_ptr<WalkAroundStation> BaronB58Base::make_station(const StationPlan& plan, float x, float y, float z,
                                                              float heading, float pitch)
{
    constexpr unsigned W = STATION_WIDTH;
    constexpr unsigned H = STATION_HEIGHT;
    // Index 2 means the tail for tie-downs but the nose for tires, and has no entry for engines.
    // The index is not checked, so the plan table must respect this.
    TieDown* tie_downs[] = {mLeftTieDown.get(), mRightTieDown.get(), mTailTieDown.get()};
    Tire* tires[] = {mLeftTire.get(), mRightTire.get(), mNoseTire.get()};
    TCM::IO550C* engines[] = {mLeftEngine.get(), mRightEngine.get()};
    switch (plan.kind) {
        case StationPlan::Plain:
            return std::make_unique<WalkAroundStation>(x, y, z, heading, pitch, 0.0f, W, H);
        case StationPlan::Lights: {
            auto station = std::make_unique<LightsStation>(x, y, z, heading, pitch, 0.0f, W, H, *mBattery);
            // The cast is needed because the loop deduces a single element type from the braces,
            // and a StrobeLight pointer beside Light pointers would not compile.
            for (Light* light : {mNavigationLight.get(), static_cast<Light*>(mStrobeLight.get()), mBeaconLight.get(),
                                 mTaxiLight.get(), mLeftLandingLight.get(), mRightLandingLight.get()}) {
                station->add_light(*light);
            }
            return station;
        }
        case StationPlan::ElevatorCheck:
            return std::make_unique<ElevatorStation>(x, y, z, heading, pitch, 0.0f, W, H, *mElevator);
        case StationPlan::RudderCheck:
            return std::make_unique<RudderStation>(x, y, z, heading, pitch, 0.0f, W, H, *mRudder);
        case StationPlan::AileronCheck:
            return std::make_unique<AileronStation>(x, y, z, heading, pitch, 0.0f, W, H, *mAileron);
        case StationPlan::FlapsCheck:
            return std::make_unique<FlapsStation>(x, y, z, heading, pitch, 0.0f, W, H, *mFlaps);
        case StationPlan::TieDownCheck:
            return std::make_unique<TieDownStation>(x, y, z, heading, pitch, 0.0f, W, H, *tie_downs[plan.side]);
        case StationPlan::TireCheck:
            return std::make_unique<TireStation>(x, y, z, heading, pitch, 0.0f, W, H, *tires[plan.side]);
        case StationPlan::Fuel:
            return std::make_unique<CheckFuelStation>(x, y, z, heading, pitch, 0.0f, W, H, get_weight_and_balance(),
                                                      plan.side == 0 ? *mLeftFuelStation : *mRightFuelStation);
        case StationPlan::Oil:
            // No station stands over a part the engine lacks.
            if (OilSystem* oil = find_part<OilSystem>(*engines[plan.side])) {
                return std::make_unique<OilStation>(x, y, z, heading, pitch, 0.0f, W, H, *oil);
            }
            return nullptr;
        case StationPlan::Nacelles:
            if (NacellesCover* cover = find_part<NacellesCover>(*engines[plan.side])) {
                return std::make_unique<NacellesCoverStation>(x, y, z, heading, pitch, 0.0f, W, H, *cover);
            }
            return nullptr;
        case StationPlan::Pitot:
            return std::make_unique<PitotStation>(x, y, z, heading, pitch, 0.0f, W, H, *mPitotSystem);
    }
    // All values of Kind return above, so this line is reached only by a value outside the
    // enumeration. add_station treats it like a missing part.
    return nullptr;
}

// Builds one station, fills its kneeboard page from the plan and registers it. The order of the
// calls is the order in which the walk-around receives the stations.
void BaronB58Base::add_station(WalkAround& walkaround, const StationPlan& plan, float x, float y, float z,
                               float heading, float pitch, bool note_label)
{
    std::unique_ptr<WalkAroundStation> station = make_station(plan, x, y, z, heading, pitch);
    // Happens when an engine has no oil system or nacelles cover. The remaining stations are still
    // added.
    if (!station) {
        return;
    }
    const std::string name = Helpers::format("walkaround/%u.png", plan.picture);
    std::string path;
    // Without a files adapter the path stays empty and the bare picture name is used instead.
    if (const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter()) {
        // The string serves as a zero-filled buffer that the adapter writes a C string into. The
        // resize then cuts it at the first zero byte. If nothing was written, the path becomes
        // empty and the fallback to the bare name applies.
        path.assign(ISimFilesAdapter::PATH_SIZE, '\0');
        files->get_image_path(&path[0], path.size(), name.c_str());
        path.resize(std::strlen(path.c_str()));
    }
    // An unknown path still draws the picture's frame.
    station->set_image(path.empty() ? name.c_str() : path.c_str(), PICTURE_WIDTH, PICTURE_HEIGHT);
    station->set_checklist_height(plan.checklist_height);
    // A plan for pre-flight alone leaves the station's modes untouched, so it relies on what a new
    // station starts with. The size is tested first, so the first element is read only when there
    // is one.
    if (!(plan.modes.size() == 1 && *plan.modes.begin() == WALKAROUND_PREFLIGHT)) {
        station->set_station_modes(plan.modes);
    }
    if (plan.first_in_postflight) {
        station->set_priority_for_mode(WALKAROUND_POSTFLIGHT);
    }
    if (!plan.hotspot) {
        station->set_has_hotspot(false);
    }
    KneeboardPage& page = station->get_kneeboard_page();
    page.add_title(plan.title, Color::black, false);
    for (const auto& todo : plan.todos) {
        page.add_todo(todo.first, todo.second, Color::black, true, 0);
    }
    // The note depends on two conditions: the plan must carry light labels and the caller must
    // allow the note. The caller's flag has no effect on other plans.
    if (plan.lights_labels) {
        page.add_lable("", Color::black, 1);
        if (note_label) {
            page.add_lable("NOTE: Nav lights not visible in walkaround because of 3D model error", Color::black, 2);
        }
    }
    // The walk-around gets a reference before ownership moves into mStations. Moving the
    // unique_ptr does not move the station itself, so the reference stays valid even if the vector
    // grows later. The station then lives until the destructor clears the vector.
    walkaround.add_station(*station);
    mStations.push_back(std::move(station));
}

void BaronB58Base::setup_walkaround(WalkAround& walkaround)
{
    using S = StationPlan;
    // These lists, like engine_todos below, are named locals because the plans only point at their
    // elements. They have to outlive the loop at the end of this method.
    const std::initializer_list<WalkAroundMode> P = {WALKAROUND_PREFLIGHT};
    const std::initializer_list<WalkAroundMode> PF = {WALKAROUND_PREFLIGHT, WALKAROUND_POSTFLIGHT};
    const std::initializer_list<WalkAroundMode> L = {WALKAROUND_LIGHTS_CHECK};
    const char* const LEFT_LE = "LEFT WING LEADING EDGE";
    const char* const RIGHT_LE = "RIGHT WING LEADING EDGE";
    const char* const CLEAR = "CLEAR OF OBSTRUCTIONS";
    const char* const AILERONS = "CHECK CONDITION AND FREEDOM OF MOVEMENT";
    const std::initializer_list<std::pair<const char*, const char*>> engine_todos = {
        {"Engine Cowling", "CHECK"},
        {"Engine Air Intake", "REMOVE COVER AND CHECK"},
        {"Propeller", "CHECK"}};
    // The pose tables refer to these plans by position, counting from 1. Inserting or removing an
    // entry shifts the later numbers, so both pose tables must then be renumbered. The order here
    // does not decide the order of the tour: that comes from the pose table in use.
    const S plans[] = {
        {S::Plain,
         0,
         1,
         250,
         P,
         false,
         false,
         "COCKPIT",
         {{"Control Lock", "REMOVE AND STOW"},
          {"Parking Brake", "SET"},
          {"All Switches", "OFF"},
          {"Trim Tab", "SET TO ZERO"}},
         false},
        {S::Lights, 0, 1, 100, L, false, false, "COCKPIT", {{"Master Switch", "ON"}, {"Lights Switches", "ON"}}, false},
        {S::Plain,
         0,
         2,
         250,
         P,
         false,
         true,
         "RIGHT FUSELAGE",
         {{"Load Distribution", "CHECK AND SECURED"}, {"Static Port", CLEAR}},
         false},
        {S::Plain, 0, 3, 100, L, false, true, "FIN", {{"Lights", "CHECK"}}, true},
        {S::ElevatorCheck, 0, 3, 100, P, false, true, "ELEVATOR", {{"Control Surfaces", CLEAR}}, false},
        {S::RudderCheck,
         0,
         3,
         100,
         P,
         false,
         true,
         "RUDDER",
         {{"Control Surfaces", CLEAR}, {"Tail Cone and Lights", "CHECK"}},
         false},
        {S::TieDownCheck, 2, 3, 100, PF, false, true, "TIE DOWN", {{"Tie Down", "REMOVE"}}, false},
        {S::Plain,
         0,
         4,
         250,
         P,
         false,
         true,
         "FUSELAGE LEFT SIDE",
         {{"Cabin Air Inlet", CLEAR},
          {"Cabin Air Outlet", CLEAR},
          {"Static Port", CLEAR},
          {"All Antennas and Lower Beacon", "CHECK"}},
         false},
        {S::FlapsCheck,
         0,
         5,
         100,
         P,
         false,
         true,
         "LEFT WING TRAILING EDGE",
         {{"Flaps", "CHECK GENERAL CONDITIONS"}},
         false},
        {S::AileronCheck, 0, 5, 100, P, false, true, "LEFT WING TRAILING EDGE", {{"Ailerons", AILERONS}}, false},
        {S::Plain, 0, 6, 100, L, false, true, LEFT_LE, {{"Lights", "CHECK"}}, true},
        {S::Fuel, 0, 6, 100, P, false, true, LEFT_LE, {{"Fuel", "CHECK QUANTITY"}}, false},
        {S::TieDownCheck, 0, 6, 100, PF, false, true, LEFT_LE, {{"Tie Down", "REMOVE"}}, false},
        {S::TireCheck, 0, 6, 100, PF, false, true, LEFT_LE, {{"Chocks", "REMOVE"}}, false},
        {S::Oil, 0, 6, 100, P, false, true, LEFT_LE, {{"Engine Oil", "CHECK QUANTITY"}}, false},
        {S::Plain, 0, 6, 200, L, false, true, LEFT_LE, {{"Landing Light", "CHECK"}}, false},
        {S::Nacelles, 0, 6, 200, PF, false, true, "LEFT ENGINE", engine_todos, false},
        {S::Pitot, 0, 7, 100, PF, true, true, "NOSE SECTION", {{"Pitot", "REMOVE COVER, EXAMINE"}}, false},
        {S::Plain, 0, 7, 100, L, false, true, "NOSE SECTION", {{"Taxi Light", "CHECK"}}, false},
        {S::TireCheck,
         2,
         7,
         200,
         P,
         false,
         true,
         "NOSE SECTION",
         {{"Taxi Light", "CHECK"}, {"Heater Air Inlets", "CHECK AND CLEAR"}},
         false},
        {S::Plain, 0, 7, 100, P, false, true, "NOSE SECTION", {{"Baggage Door", "SECURE"}}, false},
        {S::Oil, 1, 8, 100, P, false, true, RIGHT_LE, {{"Engine Oil", "CHECK QUANTITY"}}, false},
        {S::Nacelles, 1, 8, 200, PF, false, true, "RIGHT ENGINE", engine_todos, false},
        {S::Plain, 0, 8, 200, L, false, true, RIGHT_LE, {{"Landing Light", "CHECK"}}, false},
        {S::TireCheck, 1, 8, 100, PF, false, true, RIGHT_LE, {{"Chocks", "REMOVE"}}, false},
        {S::TieDownCheck, 1, 8, 100, PF, false, true, RIGHT_LE, {{"Tie Down", "REMOVE"}}, false},
        {S::Fuel, 1, 8, 100, P, false, true, RIGHT_LE, {{"Fuel", "CHECK QUANTITY"}}, false},
        {S::Plain, 0, 8, 100, L, false, true, RIGHT_LE, {{"Lights", "CHECK"}}, true},
        {S::AileronCheck, 0, 9, 100, P, false, true, "RIGHT WING TRAILING EDGE", {{"Ailerons", AILERONS}}, false},
        {S::FlapsCheck,
         0,
         9,
         100,
         P,
         false,
         true,
         "RIGHT WING TRAILING EDGE",
         {{"Flaps", "CHECK GENERAL CONDITIONS"}},
         false},
        {S::Lights,
         0,
         1,
         100,
         L,
         false,
         false,
         "COCKPIT",
         {{"Master Switch", "OFF"}, {"Lights Switches", "OFF"}},
         false},
    };
    // The camera of each station: (station of the table above, x, y, z, heading, pitch).
    struct Pose {
        // Counts from 1, so the loop below subtracts 1 before indexing. A value of 0 or one above
        // 31 would reach outside the table.
        unsigned plan;
        double x, y, z;
        float heading, pitch;
    };
    // Used for both v3 and v4. It visits the plans in their table order, 1 to 31.
    static const Pose carenado[] = {
        {1, 0.183601, 0.50142, -0.171331, -22.24f, -12.94f},
        {2, -0.308, 0.13, -0.4, 2.135f, 13.529f},
        {3, 1.590693, 0.3443, 2.59, -52.53f, -7.84f},
        {4, 3, 0.85, 5.49, -77.0f, 9.0f},
        {5, 1.936, 0.3875, 6.7429, -22.81f, 7.92f},
        {6, 1.4323, 0.3726, 7.0311, -29.96f, 17.44f},
        {7, 0.8592, -0.07, 5.81, -27.73f, 0.1f},
        {8, -1.6868, 0.3291, 2.9894, 56.83f, -1.54f},
        {9, -2.5781, 0.3525, 2.5157, 24.69f, -8.05f},
        {10, -4.435, 0.3952, 1.658, 24.699f, -8.05f},
        {11, -6.089, 0.464, -0.62, -235.0f, -10.0f},
        {12, -4.6072, 0.48, -1.31, -176.0f, -8.16f},
        {13, -3.568, -0.608, -1.511, -220.0f, -0.6f},
        {14, -2.89, -0.32, -1.516, -219.0f, -4.31f},
        {15, -2.544, 0.574, -1.69, -231.0f, -11.77f},
        {16, -2.48, 0.22, -2.37, -225.0f, -4.65f},
        {17, -1.67, 0.337, -3.04, -180.0f, -4.83f},
        {18, -1.05, -0.288, -3.554, -216.0f, -4.26f},
        {19, -1.05, -0.288, -3.554, -216.0f, -4.26f},
        {20, -1.05, -0.288, -3.554, -216.0f, -4.26f},
        {21, 1.3847, 0.6632, -2.66, -114.34f, -2.64f},
        {22, 0.9961, 0.403, -1.59, -227.0f, -5.12f},
        {23, 1.67, 0.337, -3.04, -180.0f, -4.83f},
        {24, 2.48, 0.22, -2.37, 225.0f, -4.65f},
        {25, 2.89, -0.32, -1.516, -141.0f, -4.31f},
        {26, 3.568, -0.608, -1.511, -140.0f, -0.6f},
        {27, 4.6072, 0.48, -1.31, -184.0f, -8.16f},
        {28, 6.089, 0.464, -0.62, -125.0f, -10.0f},
        {29, 4.435, 0.3952, 1.658, -24.699f, -8.05f},
        {30, 2.5781, 0.3525, 2.5157, -24.69f, -8.05f},
        {31, -0.308, 0.13, -0.4, 2.135f, 13.529f},
    };
    // Visits the same 31 plans with its own cameras and in a different order around the wings: for
    // instance 16 comes before 13, and 23 before 22.
    static const Pose laminar[] = {
        {1, -0.265754, 0.951706, -0.026056, 358.0f, 7.33f},
        {2, -0.265754, 0.951706, -0.026056, 358.0f, 7.33f},
        {3, 2.3158, 1.24, 2.75, -65.53f, -1.0f},
        {4, 1.79, 1.12, 6.45, -61.0f, 35.0f},
        {5, -1.2532, 1.06, 7.9271, 19.0f, 7.0f},
        {6, -1.2532, 1.06, 7.9271, 19.0f, 19.0f},
        {7, -0.78, 1.09, 6.9777, 23.0f, -6.29f},
        {8, -3.5, 1.246, 2.762, 81.0f, 2.33f},
        {9, -2.7123, 1.179, 2.707, 34.73f, -9.27f},
        {10, -4.76, 1.27, 2.385, 28.86f, -5.48f},
        {11, -6.31, 1.35, -0.58, 122.94f, -5.65f},
        {12, -4.359, 1.38, -1.41, -157.0f, -9.79f},
        {16, -4.63, 1.15, -1.73, -171.0f, -7.78f},
        {13, -3.154, 0.42, -1.22, 161.0f, 1.144f},
        {14, -3.154, 0.42, -1.22, 130.0f, 1.144f},
        {15, -3.176, 1.265, -1.2, 116.0f, -6.31f},
        {17, -1.76, 1.22, -2.61, -180.0f, -10.0f},
        {18, -1.76, 1.22, -2.61, 107.0f, -16.0f},
        {19, -0.27, 0.812, -4.033, 170.0f, -2.74f},
        {20, -0.27, 0.812, -4.033, 170.0f, -16.0f},
        {21, 2.105, 1.39, -1.85, -99.0f, -2.28f},
        {23, 1.76, 1.22, -2.61, -180.0f, -10.0f},
        {22, 3.176, 1.265, -1.2, -116.0f, -6.31f},
        {25, 3.154, 0.42, -1.22, -130.0f, 1.144f},
        {26, 3.154, 0.42, -1.22, -161.0f, 1.144f},
        {24, 4.63, 1.15, -1.73, 171.0f, -7.78f},
        {27, 4.359, 1.38, -1.41, 157.0f, -9.79f},
        {28, 6.31, 1.35, -0.58, -122.94f, -5.65f},
        {29, 3.26, 1.268, 3.1, 13.0f, -3.16f},
        {30, 1.977, 1.11, 3.046, -3.48f, -7.71f},
        {31, -0.265754, 0.951706, -0.026056, 358.0f, 7.33f},
    };
    // Stays zero for the other variants and for older simulators, so the listed heights are then
    // used unchanged.
    double offset = 0.0;
    if (is_laminar() && get_sim_adapter().get_sim_version() > 11299) {
        offset = LAMINAR_CAMERA_OFFSET_M;
    }
    // The conditional yields an array only because both tables have the same number of entries.
    // With different lengths they would decay to pointers and the loop would not compile, so a
    // pose added to one table needs a counterpart in the other.
    for (const Pose& pose : is_laminar() ? laminar : carenado) {
        // The Laminar model shows no nav-light note on its tail and left wing-tip stations.
        const bool note = !is_laminar() || (pose.plan != 4 && pose.plan != 11);
        // The offset is added in double precision and the sum is narrowed afterwards. The note
        // flag matters only for plans 4, 11 and 28, the ones with light labels, so on the Laminar
        // variant the note appears only at the right wing tip.
        add_station(walkaround, plans[pose.plan - 1], static_cast<float>(pose.x), static_cast<float>(pose.y + offset),
                    static_cast<float>(pose.z), pose.heading, pose.pitch, note);
    }
}

void BaronB58Base::setup_kneeboard(Kneeboard& kneeboard)
{
    BaronB58KneeboardBuilder().BuildKneeboard(kneeboard);
}

// Passes the parts that matter for towing by reference, so create_systems must have run. The tail
// tie-down and the nose tire are not passed.
void BaronB58Base::setup_towing(Towing& towing)
{
    // The two models need different camera poses; the remaining towing values are common to all
    // variants.
    if (is_laminar()) {
        towing.set_towing_camera_position(0.0f, -0.02f, -4.81f, -180.0f, 0.6f, 0.0f);
    } else {
        towing.set_towing_camera_position(0.0f, 0.2f, -4.49f, -180.0f, -3.73f, 0.0f);
    }
    towing.set_max_pull_force(3000.0f);
    towing.set_steering(*mSteering);
    towing.set_max_steer_deg(35.0f);
    towing.add_brakingsystem_reference(*mBrakingSystem);
    towing.add_tiedown_reference(*mLeftTieDown);
    towing.add_tiedown_reference(*mRightTieDown);
    towing.add_tire_reference(*mLeftTire);
    towing.add_tire_reference(*mRightTire);
    towing.add_preheater_reference(*mPreheater);
}

// Messengers are registered one by one, including the radios that are otherwise reached through
// mAvionics. The shared list names optional parts as well, since null ones are skipped.
void BaronB58Base::register_messengers(MessageQueue& queue)
{
    register_each(queue, mBattery.get(), mElectricGyro.get(), mAvionics.get(), mOvervoltageTip.get(), mGps1.get(),
                  mGps2.get(), mAdf.get(), mTransponder.get(), mAutopilot.get(), mMarker.get(), mFlaps.get(),
                  mPitchTrim.get(), mRudderTrim.get(), mLandingGear.get(), mGearOverspeedTip.get(), mLeftTire.get(),
                  mRightTire.get(), mNoseTire.get(), mBrakingSystem.get(), mWindSound.get(), mLeftChocksTip.get(),
                  mRightChocksTip.get(), mPitotCoverTip.get(), mRightTireBrakedTip.get(), mLeftTireBrakedTip.get(),
                  mHypoxia.get(), mLeftVacuumPump.get(), mRightVacuumPump.get(), mWinterizationKit.get(),
                  mPreheater.get(), mLeftTurbulentWindSound.get(), mRightTurbulentWindSound.get());
    // Engines are not passed as messengers themselves but register through their own method. Both
    // always exist after create_systems, so no null test is needed.
    mLeftEngine->register_messenger(queue);
    mRightEngine->register_messenger(queue);
}

// ---- life cycle

void BaronB58Base::update(float dt)
{
    // The base class goes first. Then come the gauges, the common systems, the variant's extras
    // and finally the ground locker, failures, damages and tips. The gauges thus run before the
    // engines and pumps they were built from.
    AircraftConfiguration::update(dt);
    // Two lists are needed because the order differs as well as the fittings: here the right fuel
    // flow gauge goes before the left, and in the other branch the left goes first.
    if (is_laminar()) {
        update_each(dt, mPilotAttitudeIndicator.get(), mLeftFuelQuantityIndicator.get(),
                    mRightFuelQuantityIndicator.get(), mRightFuelFlowIndicator.get(), mLeftFuelFlowIndicator.get(),
                    mAirspeedIndicator.get(), mVsi.get(), mAltimeter.get(), mCopilotAltimeter.get(),
                    mLeftEgtIndicator.get(), mRightEgtIndicator.get(), mLeftChtIndicator.get(),
                    mRightChtIndicator.get());
    } else {
        update_each(dt, mPilotAttitudeIndicator.get(), mCopilotAttitudeIndicator.get(),
                    mLeftFuelQuantityIndicator.get(), mRightFuelQuantityIndicator.get(), mGyroWander.get(),
                    mLeftFuelFlowIndicator.get(), mRightFuelFlowIndicator.get(), mAirspeedIndicator.get(), mVsi.get(),
                    mAltimeter.get(), mVacuumIndicator.get(), mLeftEgtIndicator.get(), mRightEgtIndicator.get(),
                    mLeftOilPressureIndicator.get(), mRightOilPressureIndicator.get(),
                    mLeftOilTemperatureIndicator.get(), mRightOilTemperatureIndicator.get(), mLeftChtIndicator.get(),
                    mRightChtIndicator.get(), mLeftRpmIndicator.get(), mRightRpmIndicator.get());
    }
    // Some neighbours depend on this order. The drag coefficient is updated before the drag system
    // that uses it, and the battery and alternators before the avionics. A new part must be added
    // here by hand, because this list is separate from systems_run.
    update_each(dt, mPitotSystem.get(), mBattery.get(), mLeftAlternator.get(), mRightAlternator.get(),
                mElectricGyro.get(), mAvionics.get(), mFlaps.get(), mElevator.get(), mRudder.get(), mAileron.get(),
                mPitchTrim.get(), mRudderTrim.get(), mLandingGear.get(), mSteering.get(), mLeftTire.get(),
                mRightTire.get(), mNoseTire.get(), mDragCoefficient.get(), mWindSound.get(), mGroundWindFix.get(),
                mStallBuffeting.get(), mBrakingSystem.get(), mDragSystem.get(), mPneumaticGyro.get(),
                mBeaconLight.get(), mNavigationLight.get(), mStrobeLight.get(), mLeftLandingLight.get(),
                mRightLandingLight.get(), mTaxiLight.get(), mCockpitLight1.get(), mCockpitLight2.get(),
                mLeftTieDown.get(), mRightTieDown.get(), mTailTieDown.get(), mLeftVacuumPump.get(),
                mRightVacuumPump.get(), mLowVacuumWarning.get(), mPreheater.get(), mLeftEngine.get(),
                mRightEngine.get(), mPropSyncShake.get(), mWinterizationKit.get(), mLeftTurbulentWindSound.get(),
                mRightTurbulentWindSound.get(), mRightResonanceSound.get(), mLeftResonanceSound.get());
    if (is_laminar()) {
        update_each(dt, mRightFuelSelector.get(), mLeftFuelSelector.get(), mStaticElements.get(),
                    mLowVoltsWarning.get());
    } else {
        // The lift and roll parameters come after the engines, so the power product is read after
        // both engines have been updated in the same step. They are null except on v4.
        update_each(dt, mStaticElements.get(), mLeftFuelSelector.get(), mRightFuelSelector.get(),
                    mLiftForceParameter.get(), mRollMomentParameter.get());
    }
    // The ground locker follows the brakes, tires, tie-downs and preheater, so it runs after the
    // parts whose requests it holds have been updated. Damages, failures and tips come after it.
    update_each(dt, mGroundLocker.get(), mGps1LeftOvervoltage.get(), mGps1RightOvervoltage.get(),
                mGps2LeftOvervoltage.get(), mGps2RightOvervoltage.get(), mAdfLeftOvervoltage.get(),
                mAdfRightOvervoltage.get(), mMarkerLeftOvervoltage.get(), mMarkerRightOvervoltage.get(),
                mAutopilotLeftOvervoltage.get(), mAutopilotRightOvervoltage.get(), mTransponderLeftOvervoltage.get(),
                mTransponderRightOvervoltage.get(), mBrakesDamage.get(), mGearContactDamage.get(),
                mLeftTireContactDamage.get(), mRightTireContactDamage.get(), mLeftTireBrakingDamage.get(),
                mRightTireBrakingDamage.get(), mLeftTireBrakedDamage.get(), mRightTireBrakedDamage.get(),
                mOvervoltageTip.get(), mGearOverspeedTip.get(), mLeftChocksTip.get(), mRightChocksTip.get(),
                mPitotCoverTip.get(), mRightTireBrakedTip.get(), mLeftTireBrakedTip.get(), mHypoxia.get());
}

// Visits the gauges, then the shared list from systems_run, then the engine side. One list serves
// all variants here because the order does not change between them.
void BaronB58Base::accept(ISystemVisitor& visitor)
{
    AircraftConfiguration::accept(visitor);
    accept_each(visitor, mAirspeedIndicator.get(), mAltimeter.get(), mCopilotAltimeter.get(), mVsi.get(),
                mPilotAttitudeIndicator.get(), mCopilotAttitudeIndicator.get(), mLeftFuelQuantityIndicator.get(),
                mRightFuelQuantityIndicator.get(), mLeftFuelFlowIndicator.get(), mRightFuelFlowIndicator.get(),
                mVacuumIndicator.get(), mLeftEgtIndicator.get(), mRightEgtIndicator.get(),
                mLeftOilPressureIndicator.get(), mRightOilPressureIndicator.get(), mLeftOilTemperatureIndicator.get(),
                mRightOilTemperatureIndicator.get(), mLeftChtIndicator.get(), mRightChtIndicator.get(),
                mLeftRpmIndicator.get(), mRightRpmIndicator.get());
    // No null test is needed, as systems_run has already dropped missing parts.
    for (System* member : systems_run()) {
        member->accept(visitor);
    }
    accept_each(visitor, mStaticElements.get(), mPreheater.get(), mLeftEngine.get(), mRightEngine.get(),
                mWinterizationKit.get(), mPropSyncShake.get(), mLeftVacuumPump.get(), mRightVacuumPump.get(),
                mLeftTurbulentWindSound.get(), mRightTurbulentWindSound.get(), mGyroWander.get());
}

// The common middle section of accept, activated_members and stateful_members. A part added here
// is visited, enabled, disabled, saved and loaded in one go, but it is not updated: update keeps
// its own list. The pointers are only borrowed, and the vector is built anew on each call.
std::vector<System*> BaronB58Base::systems_run() const
{
    return present<System>({mPitotSystem.get(),
                            mBattery.get(),
                            mLeftAlternator.get(),
                            mRightAlternator.get(),
                            mElectricGyro.get(),
                            mAvionics.get(),
                            mFlaps.get(),
                            mElevator.get(),
                            mRudder.get(),
                            mAileron.get(),
                            mPitchTrim.get(),
                            mRudderTrim.get(),
                            mLandingGear.get(),
                            mSteering.get(),
                            mLeftTire.get(),
                            mRightTire.get(),
                            mNoseTire.get(),
                            mWindSound.get(),
                            mGroundWindFix.get(),
                            mStallBuffeting.get(),
                            mBrakingSystem.get(),
                            mDragSystem.get(),
                            mPneumaticGyro.get(),
                            mBeaconLight.get(),
                            mNavigationLight.get(),
                            mStrobeLight.get(),
                            mLeftLandingLight.get(),
                            mRightLandingLight.get(),
                            mTaxiLight.get(),
                            mCockpitLight1.get(),
                            mCockpitLight2.get(),
                            mLeftTieDown.get(),
                            mRightTieDown.get(),
                            mTailTieDown.get(),
                            mHypoxia.get()});
}

// Gives the order for both on_enable and on_disable: the shared systems, then the engine side,
// then the fuel selectors.
std::vector<IActivated*> BaronB58Base::activated_members() const
{
    // Held in a named variable because the next line needs begin and end from the same vector; two
    // separate calls would give iterators into two different ones. The range constructor then
    // converts each pointer to its base type.
    const std::vector<System*> systems = systems_run();
    std::vector<IActivated*> list(systems.begin(), systems.end());
    const std::vector<IActivated*> engines =
        present<IActivated>({mLeftVacuumPump.get(), mRightVacuumPump.get(), mPreheater.get(), mWinterizationKit.get(),
                             mLeftEngine.get(), mRightEngine.get(), mPropSyncShake.get(), mLeftTurbulentWindSound.get(),
                             mRightTurbulentWindSound.get(), mGyroWander.get()});
    list.insert(list.end(), engines.begin(), engines.end());
    // The selectors are inserted without a null filter, since create_systems makes them for all
    // variants. Only their order depends on the variant.
    if (is_laminar()) {
        list.insert(list.end(), {mLeftFuelSelector.get(), mRightFuelSelector.get()});
    } else {
        list.insert(list.end(), {mRightFuelSelector.get(), mLeftFuelSelector.get()});
    }
    return list;
}

// Collects the parts whose state is kept: gauges, shared systems, engine side, then the remaining
// few. The flag changes only the order of the engine side, not its contents. Saving passes false
// and loading passes true, so the stored data must be found by something other than its position
// in the sequence.
std::vector<IStateful*> BaronB58Base::stateful_members(bool load_order) const
{
    std::vector<IStateful*> list;
    if (is_laminar()) {
        list = present<IStateful>({mPilotAttitudeIndicator.get(), mLeftFuelQuantityIndicator.get(),
                                   mRightFuelQuantityIndicator.get(), mRightFuelFlowIndicator.get(),
                                   mLeftFuelFlowIndicator.get(), mAirspeedIndicator.get(), mVsi.get(), mAltimeter.get(),
                                   mCopilotAltimeter.get(), mLeftEgtIndicator.get(), mRightEgtIndicator.get(),
                                   mLeftChtIndicator.get(), mRightChtIndicator.get()});
    } else {
        list = present<IStateful>({mPilotAttitudeIndicator.get(),
                                   mCopilotAttitudeIndicator.get(),
                                   mLeftFuelQuantityIndicator.get(),
                                   mRightFuelQuantityIndicator.get(),
                                   mLeftFuelFlowIndicator.get(),
                                   mRightFuelFlowIndicator.get(),
                                   mAirspeedIndicator.get(),
                                   mVsi.get(),
                                   mAltimeter.get(),
                                   mVacuumIndicator.get(),
                                   mLeftEgtIndicator.get(),
                                   mRightEgtIndicator.get(),
                                   mLeftOilPressureIndicator.get(),
                                   mRightOilPressureIndicator.get(),
                                   mLeftOilTemperatureIndicator.get(),
                                   mRightOilTemperatureIndicator.get(),
                                   mLeftChtIndicator.get(),
                                   mRightChtIndicator.get(),
                                   mLeftRpmIndicator.get(),
                                   mRightRpmIndicator.get()});
    }
    // Kept in a variable for the same reason as in activated_members: both iterators must belong
    // to one vector.
    const std::vector<System*> run = systems_run();
    const std::vector<IStateful*> systems(run.begin(), run.end());
    list.insert(list.end(), systems.begin(), systems.end());
    // Saved with each pump's failure beside it; loaded pumps first, the kit after the engines.
    const std::vector<IStateful*> engines = load_order
        ? present<IStateful>({mLeftVacuumPump.get(), mRightVacuumPump.get(), mLeftVacuumPumpFailure.get(),
                              mRightVacuumPumpFailure.get(), mPreheater.get(), mLeftEngine.get(), mRightEngine.get(),
                              mWinterizationKit.get()})
        : present<IStateful>({mLeftVacuumPump.get(), mLeftVacuumPumpFailure.get(), mRightVacuumPump.get(),
                              mRightVacuumPumpFailure.get(), mWinterizationKit.get(), mPreheater.get(),
                              mLeftEngine.get(), mRightEngine.get()});
    list.insert(list.end(), engines.begin(), engines.end());
    // Same order for saving and loading. The wander is filtered out where it does not exist.
    const std::vector<IStateful*> rest =
        present<IStateful>({mLeftTurbulentWindSound.get(), mRightTurbulentWindSound.get(), mGyroWander.get(),
                            mLeftFuelSelector.get(), mRightFuelSelector.get()});
    list.insert(list.end(), rest.begin(), rest.end());
    return list;
}

void BaronB58Base::on_enable()
{
    AircraftConfiguration::on_enable();
    for (IActivated* member : activated_members()) {
        member->on_enable();
    }
}

void BaronB58Base::on_disable()
{
    // The parts are disabled in the same order in which they were enabled, not in reverse.
    AircraftConfiguration::on_disable();
    for (IActivated* member : activated_members()) {
        member->on_disable();
    }
}

void BaronB58Base::save_state(IDataReceiver& receiver) const
{
    AircraftConfiguration::save_state(receiver);
    // The pointers are narrowed to const here, because saving must not change the parts although
    // the shared list hands out modifiable ones.
    for (const IStateful* member : stateful_members(false)) {
        member->save_state(receiver);
    }
}

void BaronB58Base::load_state(const IDataProvider& provider)
{
    AircraftConfiguration::load_state(provider);
    // Loads into the parts that exist at this moment, so create_systems must have run. Null parts
    // were already filtered out, and a variant therefore never touches the state of a gauge it
    // lacks.
    for (IStateful* member : stateful_members(true)) {
        member->load_state(provider);
    }
}

void BaronB58Base::refresh_serial_number()
{
    // The number runs from TH-1472 to TH-2471: a remainder of 28, for example, gives TH-1500. A
    // new draw may repeat an earlier number.
    set_serial_number(Helpers::format("TH-%d", 1472 + static_cast<int>(Random::draw() % 1000)).c_str());
}

void BaronB58Base::autostart()
{
    // The static elements and the heater are cleared before the engine is started, so the start
    // does not begin with covers, chocks or tie-downs still set. The heater needs its own call
    // because it was not given to mStaticElements.
    mStaticElements->set_all_statics(false);
    mPreheater->disable_and_hide();
    // The engine chain starts the right engine after this one.
    mLeftEngine->autostart();
}

} // namespace ZYR::XPlane::Carenado
