/*
 * Builds one aircraft out of many small simulation parts and then runs them as a group. The
 * constructor reads the plane's notes to choose between civil or military and classic or G1000
 * panels, and create_systems makes the matching parts in a fixed order, where later steps use
 * pointers set by earlier ones. Parts pass through keep, which owns them and enters them in lists
 * for updating, activating, saving and visiting. The life-cycle methods call the base class first
 * and then walk those lists in build order. The destructor removes the command handlers, then
 * destroys the parts newest first, and last the value providers they read.
 */
#include "aircraft/dastrel/SF260.h"

#include "aircraft/dastrel/SF260Annunciators.h"
#include "aircraft/dastrel/SF260Equalizers.h"
#include "airframe/EngineSound.h"
#include "airframe/FlapsOverspeedTip.h"
#include "airframe/FuselageResonanceSound.h"
#include "airframe/Gyro.h"
#include "airframe/GyroFreeSlaveController.h"
#include "airframe/LandingGearContactDamage.h"
#include "airframe/LandingGearOverspeedDamage.h"
#include "airframe/LandingGearOverspeedTip.h"
#include "airframe/PitotCoverTip.h"
#include "airframe/PropellerSlapSound.h"
#include "airframe/ProviderControlledSound.h"
#include "airframe/StreamedWindSound.h"
#include "airframe/TireBrakedContactTip.h"
#include "airframe/TiresBrakedContactDamage.h"
#include "airframe/TiresChocksTip.h"
#include "airframe/TurbulentWindSound.h"
#include "airframe/VacuumPump.h"
#include "airframe/BrakingDamage.h"
#include "avionics/AS399AHSI.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/AltimeterIndicator.h"
#include "avionics/Amperometer.h"
#include "avionics/AttitudeDataSource.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/Autopilot.h"
#include "avionics/AvionicsOvervoltageFailure.h"
#include "avionics/AvionicsOvervoltageTip.h"
#include "avionics/CHTIndicator.h"
#include "avionics/ChronoCrown.h"
#include "avionics/EGTIndicator.h"
#include "avionics/FlapsIndicator.h"
#include "avionics/FuelFlowIndicator.h"
#include "avionics/FuelPressureIndicator.h"
#include "avionics/FuelQuantityIndicator.h"
#include "avionics/G1000.h"
#include "avionics/GMeter.h"
#include "avionics/GTX330Transponder.h"
#include "avionics/Gma340AudioPanel.h"
#include "avionics/GnsLightInterface.h"
#include "avionics/KFC225Autopilot.h"
#include "avionics/KR87Adf.h"
#include "avionics/Lamp.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "avionics/Phosphorus.h"
#include "avionics/RMI.h"
#include "avionics/RPMIndicator.h"
#include "avionics/Transponder.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/RandomFailure.h"
#include "core/RatioToRatioProvider.h"
#include "engine/Cylinders.h"
#include "fuel_oil_prop/FuelSelectorPumpTip.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "host/ISoundAdapter.h"
#include "walkaround/ui/WalkAround.h"
#include <cstring>
#include <type_traits>

#include "airframe/Aileron.h"
#include "airframe/AileronTrim.h"
#include "airframe/AirfoilParameter.h"
#include "airframe/Belts.h"
#include "airframe/BrakingSystem.h"
#include "airframe/CabinVentilation.h"
#include "airframe/Canopy.h"
#include "airframe/ContinuousModeFlaps.h"
#include "airframe/ControlAuthority.h"
#include "airframe/DragKnob.h"
#include "airframe/ElectricStallWarning.h"
#include "airframe/Elevator.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/GearIndicatorLights.h"
#include "airframe/GearWarningHorn.h"
#include "airframe/GroundLocker.h"
#include "airframe/GroundWindEffectFix.h"
#include "airframe/HypoxiaEffect.h"
#include "airframe/ManualIntDatarefSwitch.h"
#include "airframe/PilotHeadMovement.h"
#include "airframe/PitchTrim.h"
#include "airframe/PitotSystem.h"
#include "airframe/PolynomialDragCoefficient.h"
#include "airframe/PressKnob.h"
#include "airframe/RatioTriggeredSound.h"
#include "airframe/ReplacementDragSystem.h"
#include "airframe/RetractableLandingGear.h"
#include "airframe/Rudder.h"
#include "airframe/SF260EmergencyLGExtension.h"
#include "airframe/SF260GearWarningRule.h"
#include "airframe/StallBuffeting.h"
#include "airframe/Steering.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "avionics/Alternator.h"
#include "avionics/Avionics.h"
#include "avionics/AvionicsComponent.h"
#include "avionics/Battery.h"
#include "avionics/BeaconLight.h"
#include "avionics/BusLoad.h"
#include "avionics/CircuitBreaker.h"
#include "avionics/Gps.h"
#include "avionics/KX165ANavCom.h"
#include "avionics/Light.h"
#include "avionics/UnusedBatteryDischarger.h"
#include "core/CompositeValueProvider.h"
#include "core/CustomSlider.h"
#include "core/system/DatarefValueProvider.h"
#include "core/GeneralSettings.h"
#include "core/IActivated.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IMessenger.h"
#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/LambdaRatioProvider.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/system/SimCameraHeadingProvider.h"
#include "core/system/SwitchCommand.h"
#include "core/SystemExtractor.h"
#include "core/ValueToRatioProvider.h"
#include "engine_models/O540E4A5.h"
#include "fuel_oil_prop/CustomFuelSelector.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/ElectricFuelFeed.h"
#include "fuel_oil_prop/PropellerDisc.h"
#include "engine/InvertedIgnitionKeys.h"
#include "helpers/Strings.h"
#include "helpers/Units.h"
#include "host/IGtnBridge.h"
#include "host/IPluginsAdapter.h"
#include "host/IRainBridge.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "kneeboard/SF260KneeboardBuilder.h"
#include "ui/MessageQueue.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR::XPlane::Dastrel {

namespace {

constexpr const char* NAME = "SIAI-Marchetti SF-260D";
constexpr const char* FRIENDLY_ID = "SF260";
// Compared with the host's view type to tell whether the user sits in the 3D cockpit. Whole
// numbers of this size are exact in a float, so the equality tests on it hold.
constexpr int COCKPIT_VIEW = 1026;
// The fill level given to both transfer pumps for tank 0. It lies 0.15 kg below the 34.77 kg
// capacity that create_gauges gives the same tank.
constexpr float TIP_TRANSFER_KG = 34.62f;
// In kg per second, about 81.8 kg per hour: moving 10 kg takes roughly 440 seconds.
constexpr float TRANSFER_RATE_KGS = 0.02271f;

// Calls f on every member whose kind has the interface.
template <typename Interface, typename Member>
Interface* as(Member* member)
{
    // Decided at compile time, so a member without the interface costs nothing and still compiles.
    // The conversion may shift the address when the member has several bases, which is why the
    // result must come from here and not from a cast through void.
    if constexpr (std::is_convertible_v<Member*, Interface*>) {
        return member;
    } else {
        return nullptr;
    }
}

// The fallback: a type counts as having no plain update unless the specialisation below fits it.
template <typename Member, typename = void>
struct has_plain_update : std::false_type {
};
// Chosen when calling update(0.0f) on the member compiles. When it does not, the substitution
// drops this version silently and the false one stays, so keep can ask about types that share no
// base class.
template <typename Member>
struct has_plain_update<Member, std::void_t<decltype(std::declval<Member&>().update(0.0f))>> : std::true_type {
};

} // namespace

// Only the value providers, the optional bridges and the variant are set up here; the parts follow
// in create_systems. The rain and GTN bridges stay null when the host offers no plugins adapter,
// and each use tests for that. The name and id passed to the base are placeholders until
// read_variant extends them.
SF260::SF260(ISimAdapter& adapter)
    : AircraftConfiguration(adapter, NAME, FRIENDLY_ID)
    , mRain(adapter.get_plugins_adapter() ? adapter.get_plugins_adapter()->create_rain_bridge(adapter, DASTREL_SF260)
                                          : nullptr)
    , mGtn(adapter.get_plugins_adapter() ? adapter.get_plugins_adapter()->create_gtn_bridge() : nullptr)
    , mYokeRoll(std::make_unique<DatarefValueProvider>(adapter, DataId::cockpit2_controls_yoke_roll_ratio, true))
    , mOnGround(std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_failures_onground_any, false))
    , mGearDeploy(std::make_unique<DatarefValueProvider>(adapter, DataId::aircraft_parts_acf_gear_deploy, true))
    , mIndicatedAirspeed(
          std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_position_indicated_airspeed, true))
    , mYawString(std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel2_misc_yaw_string_angle, true))
    , mRollRate(std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_position_p, true))
    , mEnginePower(std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_engine_engn_power, true))
    , mHeadset(std::make_unique<CustomSlider>("tavermond/zyr/headset/ratio"))
    , mThrottle(std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_engine_engn_thro, true))
    , mEngineSpeed(std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_engine_engn_tacrad, true))
    , mEngineRunning(std::make_unique<DatarefValueProvider>(adapter, DataId::flightmodel_engine_engn_running, false))
    , mThrottleRunning(std::make_unique<CompositeValueProvider>())
    , mViewType(std::make_unique<DatarefValueProvider>(adapter, DataId::graphics_view_view_type, false))
    , mSettings(*GeneralSettings::get_instance())
{
    // Without a camera the heading provider stays null, and create_equalizers passes that null on.
    if (const ISimCamera* camera = adapter.get_sim_camera()) {
        mCameraHeading = std::make_unique<SimCameraHeadingProvider>(*camera);
    }
    // Only the classic panel makes this transponder. The avionics-type callback, the failure
    // helper and the messenger list all test the pointer, so it has to start as null.
    mGtx330 = nullptr;
    mLowVoltageRpm = 0.0f;

    adapter.publish_command("tavermond/zyr/headset/toggle", "Toggle the headsets", CommandId::sf260_headset_toggle);
    // Acts on the start of the press only, so holding the key does not toggle again. A ratio of
    // 0.3 or exactly 0.5 sends the headsets to 1, and 0.8 sends them to 0. The handler captures
    // this, so its handle is kept for the destructor to unregister.
    mHeadsetCommand = adapter.on_command(CommandId::sf260_headset_toggle, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            // By where the headsets are, not where they are going.
            mHeadset->set_target_value(mHeadset->get_valueprovider_value() <= 0.5f ? 1.0f : 0.0f);
        }
        return ISimAdapter::COMMAND_HANDLED;
    });

    set_flight_hour_max_reward(250.0f);
    set_landing_max_reward(100.0f);
    set_support_towing(false);
    // Must come before change_settings, which uses both variant flags.
    read_variant();
    change_settings();
}

// Looks for two markers anywhere in the plane's notes. They are independent, so four variants are
// possible, and empty notes give the civil classic one. With both markers the id becomes "SF260
// Military G1000".
void SF260::read_variant()
{
    // Zero-filled, with the last byte forced to zero after the call, so strstr finds an end even
    // if the adapter writes nothing or fills the whole buffer.
    char notes[ISimAdapter::TEXT_BUFFER_SIZE] = {};
    get_sim_adapter().get_plane_notes(notes);
    notes[sizeof notes - 1] = '\0';
    mMilitary = std::strstr(notes, "SF260D BAF") != nullptr;
    mG1000 = std::strstr(notes, "G1000") != nullptr;

    std::string name = NAME;
    std::string id = FRIENDLY_ID;
    if (mMilitary) {
        name += " Military";
        id += " Military";
    }
    if (mG1000) {
        name += " G1000";
        id += " G1000";
    }
    set_name(name.c_str());
    set_friendly_id(id.c_str());
}

// Set before the settings file is read, so a stored value wins.
void SF260::change_settings()
{
    // With the G1000 the visibility of the pilot's altimeter choice is left as it was, but its
    // value is still set to false below.
    if (!mG1000) {
        mSettings.set_setting_visible(SettingsId::pilot_use_altimeter_inhg, true);
    }
    mSettings.set_setting(SettingsId::pilot_use_altimeter_inhg, false);
    mSettings.set_setting_visible(SettingsId::copilot_use_altimeter_inhg, true);
    mSettings.set_setting(SettingsId::copilot_use_altimeter_inhg, false);
    mSettings.set_setting_visible(SettingsId::advancedrain, true);
    mSettings.set_setting(SettingsId::advancedrain, true);
    // The low-fuel lamp belongs to the annunciators, which are built for the military variant
    // only, so the choice is shown only there.
    mSettings.set_setting_visible(SettingsId::sf260_low_fuel_lamp_mode, mMilitary);
    mSettings.set_setting(SettingsId::sf260_low_fuel_lamp_mode, true);
}

// Tears down in dependency order. The command handlers capture this, so they go first; after that
// no key press can reach a part that is being destroyed.
SF260::~SF260()
{
    ISimAdapter& sim = get_sim_adapter();
    sim.unregister_command(mHeadsetCommand);
    for (unsigned handle : mViewHandlers) {
        sim.unregister_command(handle);
    }
    // These lists only borrow pointers and callbacks into mOwned, so they are emptied before the
    // parts go.
    mUpdated.clear();
    mActivated.clear();
    mStateful.clear();
    mVisited.clear();
    // Removes from the back so that the newest part goes first, because later parts were given
    // references to earlier ones. Clearing the vector in one call would leave the order to the
    // library.
    while (!mOwned.empty()) {
        mOwned.pop_back();
    }
    // The providers follow the parts that read them, in the reverse of the constructor's
    // initialiser list. Resetting one earlier would leave parts with references to a destroyed
    // object.
    mViewType.reset();
    mThrottleRunning.reset();
    mEngineRunning.reset();
    mEngineSpeed.reset();
    mThrottle.reset();
    mHeadset.reset();
    mCameraHeading.reset();
    mEnginePower.reset();
    mRollRate.reset();
    mYawString.reset();
    mIndicatedAirspeed.reset();
    mGearDeploy.reset();
    mOnGround.reset();
    mYokeRoll.reset();
    mGtn.reset();
    mRain.reset();
}

// Takes ownership of a part, enters it in the chosen lists and returns a plain pointer that stays
// valid until the destructor runs. The lists argument is a bit mask, and a bit has an effect only
// if the type has the matching interface. Call order is list order, so it also fixes the order of
// updates, saves and visits. Parts kept with NONE are owned but driven by whoever was given them.
template <typename Member>
Member* SF260::keep(std::unique_ptr<Member> member, unsigned lists)
{
    Member* kept = member.get();
    // The owner stores a void pointer, so the deleter has to cast back to the exact type that was
    // passed in. Captured types differ per call, which is how one vector can hold unrelated
    // classes.
    mOwned.emplace_back(member.release(), [](void* owned) { delete static_cast<Member*>(owned); });
    // IUpdate is tried first and the plain update only if that fails, so a type offering both is
    // still called once per frame.
    if (lists & UPDATE) {
        if (IUpdate* updated = as<IUpdate>(kept)) {
            mUpdated.emplace_back([updated](float dt) { updated->update(dt); });
        } else if constexpr (has_plain_update<Member>::value) {
            // Damages update themselves but are no IUpdate.
            mUpdated.emplace_back([kept](float dt) { kept->update(dt); });
        }
    }
    if (IActivated* activated = as<IActivated>(kept); activated != nullptr && (lists & ACTIVATE)) {
        mActivated.push_back(activated);
    }
    if (IStateful* stateful = as<IStateful>(kept); stateful != nullptr && (lists & STATE)) {
        mStateful.push_back(stateful);
    }
    if (ISystemVisitable* visitable = as<ISystemVisitable>(kept); visitable != nullptr && (lists & VISIT)) {
        mVisited.push_back(visitable);
    }
    return kept;
}

// Without a files adapter the bare file name is returned. Callers often pass
// sound_path(...).c_str() directly into a call; the temporary string lives until that full
// expression ends, so such a pointer must not be stored for later.
std::string SF260::sound_path(const char* name) const
{
    const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter();
    if (files == nullptr) {
        return name;
    }
    char path[ISimAdapter::TEXT_BUFFER_SIZE] = {};
    files->get_sound_path(path, sizeof path, name);
    return path;
}

// A linear search over the breakers added so far, returning null for an unknown name. Many callers
// dereference the result at once, so the name must match one already given to add_breaker.
// "fuelpump" exists only in the military variant, so ask for it only there.
CircuitBreaker* SF260::get_breaker(const std::string& name) const
{
    for (CircuitBreaker* breaker : mBreakers) {
        if (name == breaker->get_dataref_id()) {
            return breaker;
        }
    }
    return nullptr;
}

// Makes a breaker behind the battery or the avionics bus and closes its switch, so it passes power
// from the start. The name is also the key for get_breaker.
CircuitBreaker* SF260::add_breaker(const char* name, const IRatioProvider& upstream, float amperes)
{
    ISimAdapter& sim = get_sim_adapter();
    CircuitBreaker* breaker = keep(std::make_unique<CircuitBreaker>(sim, upstream, name));
    breaker->set_switch(true);
    mBreakers.push_back(breaker);
    // Zero means that no fixed load is attached here. "compass" with 1.8 gets a BusLoad of 1.8 A
    // that hangs on the breaker itself, while "flaps" with 0 gets none.
    if (amperes > 0.0f) {
        keep(std::make_unique<BusLoad>(sim, *breaker, amperes));
    }
    return breaker;
}

// Enters the component twice: the avionics master drives it, and mAvionicsComponents lets
// register_messengers find it later. Ownership stays with keep, so the component must have passed
// through it first.
void SF260::add_to_bus(AvionicsComponent& component)
{
    mAvionics->add_component(component);
    mAvionicsComponents.push_back(&component);
}

// ---- build

void SF260::create_systems()
{
    // 1. Batteries, avionics bus, breakers and bus loads.
    create_electrical();

    // 2. Switch clicks, with the DME source command after the second.
    create_switch_clicks_before_dme();
    create_dme_source();
    create_switch_clicks_after_dme();

    // 3. Fuel selector, engine, ignition keys, self-discharge, ground locker.
    create_engine();

    // 4. The avionics of the variant with their knobs, the pneumatic gyro, audio panel and ADF.
    create_avionics();

    // 5. Brakes to the ground wind correction; the tires' chocks tips follow the tires.
    create_ground_handling();

    // 6. Alternators (then the overvoltage tip and cockpit wind sound), flaps, stall warning
    // (then the vacuum pump and resonance sound), canopy (then the window wind sound),
    // propeller disc (then the fuel-selector tip), belts, pilot head.
    create_alternators();
    // Needs the engine, the fuel selector and the breakers, and makes the vacuum pump and canopy
    // that later steps tune.
    create_cabin();

    // 7. The avionics-type switch of the classic panel, before the pilot position.
    if (!mG1000) {
        // Only the switch is made here. Its entries are added by tune_avionics_type_switch_and_hsi
        // in step 8.
        create_avionics_type_switch();
    }
    create_pilot_position();

    // 8. Hobbs time, canopy tuning (then the canopy airflow sound), flaps tuning (then the
    // flaps tip), stall buffet (then the HSI readouts), cabin ventilation (then the resonance tuning).
    tune_canopy_and_flaps();

    // 9. Fuel-selector positions and the military transfer pumps (then the tip-tank click).
    create_fuel_positions();
    if (mMilitary) {
        // Comes before the click below, which reads the pump's switch, and before the
        // annunciators, which are given both pump pointers.
        create_transfer_pumps();
        create_tip_tank_click();
    }

    // 10. Steering tuning and pre-heater links (then the battery failure, electric gyro power and
    // overvoltage failures), exterior lights (then the cockpit wind tuning), gear, brake and tire
    // tuning (their damages, failures and tips follow), tie-downs, hypoxia (then the vacuum
    // pump's overhaul period and failure and the pneumatic gyro power).
    tune_steering_and_preheater();
    create_electrical_failures();
    create_lights();
    tune_cockpit_wind();
    tune_gear_brakes_tires();
    create_gear_brake_tire_damages();
    create_tiedowns();
    mHypoxia = keep(std::make_unique<HypoxiaEffect>(get_sim_adapter()));
    create_vacuum_failure_and_gyro_power();

    // 11. Aerodynamic corrections (the belly-landing sound follows the belly friction).
    create_aerodynamics();

    // 12. The static elements; the gauges, then the lamps and annunciators follow.
    create_static_elements();
    // Takes both gyros, the ADF and the engine-instruments breaker from the earlier steps, so it
    // cannot move ahead of them.
    create_gauges();
    create_lamps();
    if (mMilitary) {
        // Comes after create_lights as well, since the annunciators are dimmed by the instruments
        // light.
        create_annunciators();
    }
    create_markings_and_propeller_slap();

    // 13. Engine sound layers, exterior wind sounds and equalizers.
    create_engine_sounds();
    create_exterior_sounds();
    create_equalizers();
}

// Makes the two batteries, the avionics master on the main one, and the breakers that the later
// steps look up by name. Nothing else can be built before it, because nearly all power sources are
// handed out from here.
void SF260::create_electrical()
{
    ISimAdapter& sim = get_sim_adapter();
    mMainBattery = keep(std::make_unique<Battery>(sim, 0, 181.0f));
    mMainBattery->set_position(-0.47f, 0.069f, -0.21f);
    mSecondBattery = keep(std::make_unique<Battery>(sim, 1, 100.0f, mG1000 ? "Standby Battery" : "Emergency Battery"));
    mSecondBattery->set_on_sound_path(sound_path("switch_1.wav").c_str());
    mSecondBattery->set_off_sound_path(sound_path("switch_2.wav").c_str());
    mSecondBattery->set_position(0.381f, 0.014f, -0.22f);
    mSecondBattery->set_sound_gain(0.15f);
    mSecondBattery->set_disable_on_all_batteries_on_command(true);

    mAvionics = keep(std::make_unique<Avionics>(sim, *mMainBattery));
    // The classic panel can fall back on the second battery for its avionics. The G1000 variant
    // does not get this link.
    if (!mG1000) {
        mAvionics->set_emergency_power_source(*mSecondBattery);
    }
    mAvionics->set_position(0.103f, 0.047f, -0.156f);

    // The reference chosen here decides what a breaker depends on: those on the battery do not
    // pass through the avionics master, those on the bus do. The fixed loads add up to 6.2 A on
    // the battery side (1.8 + 0.8 + 0.8 + 2.8) and 3.4 A on the bus side.
    const IRatioProvider& battery = *mMainBattery;
    const IRatioProvider& bus = *mAvionics;
    add_breaker("compass", battery, 1.8f);
    add_breaker("altimeter1", battery, 0.8f);
    add_breaker("altimeter2", battery, 0.8f);
    add_breaker("engine_instruments", battery, 2.8f);
    add_breaker("flaps", battery, 0.0f);
    add_breaker("starter", battery, 0.0f);
    add_breaker("warn", battery, 0.0f);
    add_breaker("panel_lights", battery, 0.0f);
    add_breaker("landing_gear_lights", battery, 0.0f);
    add_breaker("landing_gear_power", battery, 0.0f);
    add_breaker("rmi", bus, 0.6f);
    add_breaker("com1", bus, 0.0f);
    add_breaker("com2", bus, 0.0f);
    add_breaker("dme", bus, 1.0f);
    add_breaker("adf", bus, 0.0f);
    add_breaker("ics1", bus, 0.6f);
    add_breaker("ics2", bus, 0.6f);
    add_breaker("autopilot", bus, 0.6f);
    add_breaker("transponder", bus, 0.0f);
    if (mMilitary) {
        add_breaker("fuelpump", battery, 0.0f);
    }
}

// One command steps the DME selector between the values 1 and 2. The click sound made by
// create_switch_clicks_before_dme watches the same dataref with the same two values, so change
// both together.
void SF260::create_dme_source()
{
    ISimAdapter& sim = get_sim_adapter();
    sim.publish_command("tavermond/zyr/avionics/switch_dme_source", "Switch the DME source between NAV1 and NAV2",
                        CommandId::sf260_dme_source_switch);
    mDmeSource = keep(std::make_unique<SwitchCommand>(sim, DataId::cockpit_switches_dme_radio_selector,
                                                      CommandId::sf260_dme_source_switch));
    mDmeSource->add_value(1);
    mDmeSource->add_value(2);
    mDmeSource->set_message("DME Source switched to NAV%d");
}

// The fuel selector is made first because the engine and the ignition keys take it or its engine
// number. The "starter" breaker must already exist, as must "fuelpump" in the military variant.
void SF260::create_engine()
{
    ISimAdapter& sim = get_sim_adapter();
    mFuelSelector = keep(std::make_unique<CustomFuelSelector>(sim, 0));
    mFuelSelector->set_position(0.0f, -0.0418f, -0.135f);
    // The military fuel pump hangs on its own breaker, the civil one directly on the battery. The
    // cast is needed because a breaker and a battery have no common type that the conditional
    // operator would find by itself.
    const IRatioProvider& pump_power =
        mMilitary ? static_cast<const IRatioProvider&>(*get_breaker("fuelpump")) : *mMainBattery;
    // The power dataref is an array with one entry per engine, so the provider has to be pointed
    // at entry 0. The steering curve reads the same provider later.
    mEnginePower->set_array_index(0);
    mEngine = keep(std::make_unique<Lycoming::O540E4A5>(sim, *mFuelSelector, *mMainBattery, *get_breaker("starter"),
                                                        pump_power, 0.0f, 0.263f, -1.36f, mMilitary));
    mIgnitionKeys = keep(std::make_unique<InvertedIgnitionKeys>(sim, mFuelSelector->get_engine_number()));
    mIgnitionKeys->set_position(-0.462f, 0.109f, -0.19f);
    // Enters no list here; the battery gets it through add_discharger on the next line.
    auto* discharger = keep(std::make_unique<UnusedBatteryDischarger>(*mMainBattery, sim, 31536000.0f), NONE);
    mMainBattery->add_discharger(*discharger);
    // Made before the brakes, tires, tie-downs and pre-heater, because each of those steps adds
    // its locking request to it.
    mGroundLocker = keep(std::make_unique<GroundLocker>(sim));
}

// Makes the parts that touch the ground or the outside air, in an order set by their references:
// brakes before steering, and tires before their tips. Links to the engine and the tuning values
// wait for step 10.
void SF260::create_ground_handling()
{
    ISimAdapter& sim = get_sim_adapter();
    mBrakes = keep(std::make_unique<BrakingSystem>(sim, 1.0f));
    mBrakes->set_position(1.27f, -0.78f, 0.61f);
    mGroundLocker->add_locking_request(*mBrakes);
    mPitot = keep(std::make_unique<PitotSystem>(sim, *mMainBattery));
    mPitotCoverTip = keep(std::make_unique<PitotCoverTip>(*mPitot, sim));

    mElevator = keep(std::make_unique<Elevator>(sim));
    mElevator->set_position(0.0f, 0.0f, 4.91f);
    mAileron = keep(std::make_unique<Aileron>(sim));
    mAileron->set_position(-3.34f, 0.6f, 0.88f);
    mRudder = keep(std::make_unique<Rudder>(sim));
    mRudder->set_position(0.0f, 0.0f, 4.91f);
    mPitchTrim = keep(std::make_unique<PitchTrim>(sim));
    mAileronTrim = keep(std::make_unique<AileronTrim>(sim));

    create_gear();
    create_tires();
    create_ground_tips();

    mSteering = keep(std::make_unique<Steering>(sim, *mBrakes));
    mPreHeater = keep(std::make_unique<EnginePreHeater>(sim));
    mPreHeater->set_position(0.68f, -0.82f, -2.72f);

    mGroundWind = keep(std::make_unique<GroundWindEffectFix>(sim));
    // The first numbers run from 0 to 180 in rising order. The effect is zero at both ends, peaks
    // at 53.4 for 90, and is stronger on the low side: 52.0 at 45 against 20.0 at 137.
    const std::pair<int, float> wind[] = {{0, 0.0f},    {22, 31.1f},  {45, 52.0f}, {67, 52.3f}, {90, 53.4f},
                                          {113, 33.9f}, {137, 20.0f}, {159, 9.0f}, {180, 0.0f}};
    for (const auto& pair : wind) {
        mGroundWind->add_pair(pair.first, pair.second);
    }
}

// The horn and the lights each get their own instance of the same warning rule, told apart by the
// last argument: false for the horn, true for the lights. Both also share the
// "landing_gear_lights" breaker, so opening it affects the two together.
void SF260::create_gear()
{
    ISimAdapter& sim = get_sim_adapter();
    mGear = keep(std::make_unique<RetractableLandingGear>(sim));
    mGear->set_position(0.0f, -0.239f, -0.764f);
    mHornRule = keep(std::make_unique<SF260GearWarningRule>(sim, *mEngine, *mGear, false));
    mHorn = keep(std::make_unique<GearWarningHorn>(sim, *get_breaker("landing_gear_lights"), *mHornRule, true));
    mHorn->set_position(0.0f, 0.389f, -0.0866f);
    mLightsRule = keep(std::make_unique<SF260GearWarningRule>(sim, *mEngine, *mGear, true));
    mGearLights = keep(std::make_unique<GearIndicatorLights>(sim, *get_breaker("landing_gear_lights"), *mLightsRule));
    mEmergencyExtension = keep(std::make_unique<SF260EmergencyLGExtension>(sim, *mGear));
}

// The host numbers the wheels nose 0, left 1, right 2, and the failure datarefs run one higher, so
// the right tire pairs tire3 with index 2. tune_gear_brakes_tires gives the gear lights the same
// numbering.
void SF260::create_tires()
{
    ISimAdapter& sim = get_sim_adapter();
    mFrontTire = keep(std::make_unique<Tire>(sim, TIRE_FRONT, DataId::operation_failures_rel_tire1, 0, false));
    mFrontTire->set_position(0.0f, -0.81f, -1.1f);
    mRightTire = keep(std::make_unique<Tire>(sim, TIRE_RIGHT, DataId::operation_failures_rel_tire3, 2, true));
    mRightTire->set_position(1.27f, -0.78f, 0.61f);
    mLeftTire = keep(std::make_unique<Tire>(sim, TIRE_LEFT, DataId::operation_failures_rel_tire2, 1, true));
    mLeftTire->set_position(-1.27f, -0.78f, 0.61f);
}

void SF260::create_alternators()
{
    ISimAdapter& sim = get_sim_adapter();
    mAlternator = keep(std::make_unique<Alternator>(sim, *mEngine, mEngine->get_engine_number()));
    // The second alternator turns with the same engine and is forced on from the start. It exists
    // only with the G1000, so the failures and the overvoltage tip use the first one.
    if (mG1000) {
        mSecondAlternator = keep(std::make_unique<Alternator>(sim, *mEngine, 1));
        mSecondAlternator->set_force_on(true);
    }
    create_alternator_sounds_and_tips();
}

// Makes the flaps, stall warning, vacuum pump, canopy and the pilot's surroundings. The sounds and
// tips are made straight after the part they read, because they take it by reference.
void SF260::create_cabin()
{
    ISimAdapter& sim = get_sim_adapter();
    mFlaps = keep(std::make_unique<ContinuousModeFlaps>(sim, *get_breaker("flaps"), 5.0f));
    mFlaps->set_position(0.0f, 0.6f, 0.88f);
    mStallWarning = keep(std::make_unique<ElectricStallWarning>(sim, 11.0f, 6.5f));
    mStallWarning->set_position(-0.3f, 0.516f, -0.242f);
    mStallWarning->set_power_source(*get_breaker("warn"));
    create_vacuum_and_resonance();
    mCanopy = keep(std::make_unique<Canopy>(sim));
    keep(std::make_unique<TurbulentWindSound>(sim, *mCanopy));
    mPropellerDisc = keep(std::make_unique<PropellerDisc>(sim, 0));
    mFuelSelectorTip = keep(std::make_unique<FuelSelectorPumpTip>(sim, *mEngine, *mFuelSelector));
    mBelts = keep(std::make_unique<Belts>(sim));
    // Head movement needs the camera. Without one the aircraft still loads, and the log notes what
    // is missing.
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        mPilotHead = keep(std::make_unique<PilotHeadMovement>(sim, *camera, 0));
    } else {
        Log::log() << name() << ": no view camera, the pilot's head stays still\n";
    }
}

// Makes the seat switch and ties it to the view. A change moves the seat-dependent parts through
// place_for_pilot and, in the cockpit view, sends the look command again, which brings shift_head
// below into play.
void SF260::create_pilot_position()
{
    ISimAdapter& sim = get_sim_adapter();
    mPilotPosition = keep(std::make_unique<ManualIntDatarefSwitch>(sim, "Pilot Position", "systems.pilot.position",
                                                                   "tavermond/zyr/pilot/position"));
    mPilotPosition->set_visible_in_ui(true);
    mPilotPosition->set_visible_in_datarefs(true);
    mPilotPosition->set_save_state(true);
    if (mMilitary) {
        mPilotPosition->add_name_value("Right", 1);
        mPilotPosition->add_name_value("Left", 0);
    } else {
        mPilotPosition->add_name_value("Left", 0);
        mPilotPosition->add_name_value("Right", 1);
    }
    mPilotPosition->set_onchange_callback([this](int index, int) {
        place_for_pilot(index);
        if (mViewType->get_valueprovider_value() == COCKPIT_VIEW) {
            get_sim_adapter().command_once(CommandId::view_3d_cockpit_cmnd_look);
        }
    });

    // Runs whenever one of the two view commands fires, in any phase. For value 1, the right seat,
    // it sets the head's sideways position to 0.3; for the left seat it leaves the host's own
    // position alone. Returning COMMAND_CONTINUE_HOST lets the host carry out the command as well.
    auto shift_head = [this](ISimAdapter::CommandPhase) {
        if (mPilotPosition->get_current_value() == 1 && mViewType->get_valueprovider_value() == COCKPIT_VIEW) {
            get_sim_adapter().set_float(DataId::graphics_view_pilots_head_x, 0.3f);
        }
        return ISimAdapter::COMMAND_CONTINUE_HOST;
    };
    // The handlers capture this, so their handles are collected for the destructor to unregister.
    mViewHandlers.push_back(sim.on_command(CommandId::view_3d_cockpit_cmnd_look, shift_head));
    mViewHandlers.push_back(sim.on_command(CommandId::view_default_view, shift_head));
}

// Mirrors the sound positions across the cabin's centre line: index 0 gives a side of -1 and any
// other value +1, so the battery switch sits at x = -0.47 or 0.47. The click is skipped when it or
// the camera does not exist; the battery and keys are not tested and must have been made.
void SF260::place_for_pilot(int index)
{
    const float side = index == 0 ? -1.0f : 1.0f;
    mMainBattery->set_position(side * 0.47f, 0.069f, -0.21f);
    const ISimCamera* camera = get_sim_adapter().get_sim_camera();
    if (mGeneratorClick != nullptr && camera != nullptr) {
        mGeneratorClick->set_position(*camera, side * 0.44f, 0.069f, -0.21f);
    }
    mIgnitionKeys->set_position(side * 0.462f, 0.109f, -0.19f);
}

void SF260::tune_canopy_and_flaps()
{
    ISimAdapter& sim = get_sim_adapter();
    // These two calls belong together: the default Hobbs update is switched off on the aircraft's
    // side and on in the engine, so one side does it.
    suppress_default_hobbs_dref_update();
    mEngine->enable_default_hobbs_dref_update();

    mCanopy->set_position(-0.518527f, 0.18988f, 0.594028f);
    mCanopy->set_handle_position(0.0f, 0.66f, 0.033251f);
    mCanopy->set_canopy_back_position(0.0f, 0.4f, 1.97f);
    mCanopy->set_handle_limit(0.1f);
    // Pairs of an input value and the largest opening allowed: full up to 40, a tenth from 41 to
    // 120 and closed from 121. The points one unit apart make nearly a step while staying a
    // continuous curve; 40.5 gives 0.55.
    mCanopy->set_canopy_open_limit_linearinterpolation(
        {{0.0f, 1.0f}, {40.0f, 1.0f}, {41.0f, 0.1f}, {120.0f, 0.1f}, {121.0f, 0.0f}});
    create_canopy_airflow_sound();

    mFlaps->add_engine(*mEngine);
    mFlaps->set_check_diff(0.03f);
    mFlaps->set_sound_max_rpm(400.0f);
    mFlaps->set_sound_max_gain(0.3f);
    // Airspeed limits how far the flaps can travel: all the way up to 75, then falling to 0.91 at
    // 105, so 90 gives 0.955. The flaps read the provider themselves, so it joins no list.
    auto* limit = keep(ValueToRatioProvider::from_linear_interpolation(*mIndicatedAirspeed,
                                                                       {{0.0f, 1.0f}, {75.0f, 1.0f}, {105.0f, 0.91f}}),
                       NONE);
    mFlaps->add_maxvalue_ratioprovider(*limit);
    create_flaps_tip();

    mStallBuffet = keep(std::make_unique<StallBuffeting>(sim, 9.0f, 950.0f, 32.5f));
    // The avionics-type switch and the HSI exist only on the classic panel; calling this with the
    // G1000 would dereference pointers that were never made.
    if (!mG1000) {
        tune_avionics_type_switch_and_hsi();
    }
    mCabinVentilation = keep(std::make_unique<CabinVentilation>(sim, *mEngine));
    tune_resonance();
}

// The military selector only knows the left main tank, because the other tanks reach it through
// the pumps of create_transfer_pumps. The civil positions are added from left to right across the
// wings, so their order differs from the tank numbers 2, 0, 1, 3; "Both Tips" feeds from two tanks
// at once.
void SF260::create_fuel_positions()
{
    if (mMilitary) {
        mFuelSelector->push_tank_index(0, "Left Main");
        return;
    }
    mFuelSelector->push_tank_index(2, "Left Tip");
    mFuelSelector->push_tank_index(0, "Left Main");
    mFuelSelector->push_tank_index(1, "Right Main");
    mFuelSelector->push_tank_index(3, "Right Tip");
    mFuelSelector->push_tank_indexes({2, 3}, "Both Tips");
}

// Two electric pumps feed tank 0, the only one the military engine draws from: one from both tips,
// one from the right main. Both stop at the same level and cannot overfill the tank.
void SF260::create_transfer_pumps()
{
    ISimAdapter& sim = get_sim_adapter();
    // Looks inside the engine for its pump. The result is tested for null wherever the power rule
    // below reads it.
    mDualPump = SystemExtractor<DualPumpFuelPump>(*mEngine).extract();

    const Battery& battery = *mMainBattery;
    // Turns the battery's running state into a plain on or off ratio, worked out anew at each
    // read. The battery was kept earlier and so is destroyed later, which keeps the captured
    // reference valid.
    auto* tip_power =
        keep(std::make_unique<LambdaRatioProvider>([&battery] { return battery.is_running() ? 1.0f : 0.0f; }), NONE);
    mTipTankPump = keep(std::make_unique<ElectricFuelFeed>(sim, 0, *tip_power, "Tip Tanks Trans. Pump"));
    mTipTankPump->set_tank_to(0, TIP_TRANSFER_KG);
    mTipTankPump->set_tanks_from({2, 3});
    mTipTankPump->set_can_overflow(false);
    // Leaves 2.16 kg in the tips, just above the 1.95 kg that their gauges treat as unusable.
    mTipTankPump->set_min_fuel_for_transfer_kg(2.16f);
    mTipTankPump->set_fuelflow_kgs(TRANSFER_RATE_KGS);

    // The right main tops up the left one while the engine's pump runs and the tips are not emptied into it.
    auto* transfer_power =
        keep(std::make_unique<LambdaRatioProvider>([this] {
                 return mDualPump != nullptr && mDualPump->is_running() && !mTipTankPump->is_feeding() ? 1.0f : 0.0f;
             }),
             NONE);
    // The power rule gives 0 while the tip pump feeds, so the two do not fill tank 0 together at
    // twice the rate. It reads mTipTankPump through this, so that pump has to be made first.
    mTransferPump = keep(std::make_unique<ElectricFuelFeed>(sim, 1, *transfer_power, "R to L Fuel Trans. Pump"));
    mTransferPump->set_tank_to(0, TIP_TRANSFER_KG);
    mTransferPump->set_tank_from(1);
    mTransferPump->set_can_overflow(false);
    mTransferPump->set_min_fuel_for_transfer_kg(2.0f);
    mTransferPump->set_fuelflow_kgs(TRANSFER_RATE_KGS);
    // This pump is switched on from the start and is then governed by its power rule alone. The
    // tip pump's switch is left as its constructor sets it.
    mTransferPump->set_switch(true);
}

// Joins parts that were made in different steps: the steering with engine power, the pre-heater
// with the engine, and the ground locker with the pre-heater and main tires.
void SF260::tune_steering_and_preheater()
{
    mSteering->set_max_steer_deg(30.0f);
    auto* opening = keep(std::make_unique<CompositeValueProvider>(), NONE);
    // The curve is written in horsepower but the dataref is in watts, hence the conversion: 262 hp
    // is about 195,400 W. Steering opens at 0.15 without power and at 1.2 at that point.
    opening->add_valueprovider(*mEnginePower, {{0.0f, 0.15f}, {Helpers::hp_to_watts(262.0f), 1.2f}});
    mSteering->set_steer_opening_degsec_vaueprovider(*opening);
    mSteering->set_brake_steer_mult(1.2f);

    // The engine and the pre-heater each need to know the other, so the link is made in both
    // directions once both exist.
    mEngine->set_preheater(*mPreHeater);
    mPreHeater->add_engine(*mEngine);
    mGroundLocker->add_locking_request(*mPreHeater);
    mGroundLocker->add_locking_request(*mLeftTire);
    mGroundLocker->add_locking_request(*mRightTire);
}

// Makes the exterior lights and the instruments light. That one is kept in a member because it
// feeds and dims the panel lamps, so this has to run before create_lamps and create_annunciators.
void SF260::create_lights()
{
    ISimAdapter& sim = get_sim_adapter();
    auto* beacon =
        keep(std::make_unique<BeaconLight>(sim, "beacon", DataId::cockpit2_switches_beacon_on, *mMainBattery));
    beacon->set_position(-0.047f, -0.61f, 2.3759f);
    beacon->set_sounds_gain(0.4f);
    mBeacon = beacon;
    keep(std::make_unique<Light>(sim, "navigation", DataId::cockpit2_switches_navigation_lights_on));
    auto* strobe = keep(std::make_unique<Light>(sim, "strobe", DataId::cockpit2_switches_strobe_lights_on));
    strobe->set_position(-4.31f, -0.04f, 0.08f);
    keep(std::make_unique<Light>(sim, "landing", DataId::cockpit2_switches_landing_lights_on));
    keep(std::make_unique<Light>(sim, "taxi", DataId::cockpit2_switches_taxi_light_on));
    mInstrumentsLight =
        keep(std::make_unique<Light>(sim, "instruments", DataId::cockpit2_switches_instrument_brightness_ratio, 1));
    mInstrumentsLight->set_power_source(*get_breaker("panel_lights"));
    // Adds a 2 A load that follows the light itself and not the breaker, so it depends on the
    // lighting and not only on the supply.
    keep(std::make_unique<BusLoad>(sim, *mInstrumentsLight, 2.0f));
}

void SF260::tune_gear_brakes_tires()
{
    mGear->set_transitionsound_gain(0.35f);
    mGear->set_transitionsound_rolloff_factor(2.0f);
    mGear->set_power_source(*get_breaker("landing_gear_power"));
    // The emergency extension serves as both arguments, so the one object stands behind the whole
    // manual path of the gear.
    mGear->set_manual_extension_valueupdater(*mEmergencyExtension, *mEmergencyExtension);
    mGearLights->set_nose_wheel_index(0);
    mGearLights->set_left_wheel_index(1);
    mGearLights->set_right_wheel_index(2);

    mBrakes->set_parking_brake_handle_position(-0.055454f, -0.003891f, -0.231726f);
    mBrakes->set_squeaks_gain(0.2f);
    mBrakes->set_spinning_gain(5.0f);

    // A local table keeps the three tires on one code path. The main tires share their values; the
    // nose tire has a softer touchdown gain, 1.0 against 6.5, and a higher roll limit.
    struct Tuning {
        Tire* tire;
        float touchdown_gain;
        float roll_max_gs;
        float price;
    };
    for (const Tuning& tuning : {Tuning{mFrontTire, 1.0f, 43.0f, 210.0f}, Tuning{mRightTire, 6.5f, 33.0f, 220.0f},
                                 Tuning{mLeftTire, 6.5f, 33.0f, 220.0f}}) {
        tuning.tire->set_touchdown_sound_coeffgain(tuning.touchdown_gain);
        tuning.tire->set_bumps_gain(0.8f);
        tuning.tire->set_bumps_max_gs(1.0f);
        tuning.tire->set_roll_max_gs(tuning.roll_max_gs);
        tuning.tire->set_price(tuning.price);
    }
    // The nose wheel has no chocks. In keeping with that, only the main tires get a chocks tip and
    // a request to the ground locker.
    mFrontTire->set_chock_visible(false);
}

// Each row of the table holds the two ratios for one tie-down. The loop bound, the table and
// mTieDowns must agree in length, since all three are indexed by i. create_static_elements walks
// the same array, so the tie-downs have to be made before it.
void SF260::create_tiedowns()
{
    ISimAdapter& sim = get_sim_adapter();
    const float ratios[3][2] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    for (unsigned i = 0; i < 3; ++i) {
        mTieDowns[i] = keep(std::make_unique<TieDown>(sim, i, ratios[i][0], ratios[i][1]));
        mGroundLocker->add_locking_request(*mTieDowns[i]);
    }
}

// Corrects the host's flight model by writing extra forces and a replacement drag. Each effect is
// a chain: datarefs go through curves into a composite, and the composite drives one force through
// a last curve.
void SF260::create_aerodynamics()
{
    ISimAdapter& sim = get_sim_adapter();
    // Composites work out their value when something reads them, so they are kept without joining
    // any list.
    auto composite = [this] { return keep(std::make_unique<CompositeValueProvider>(), NONE); };
    auto parameter = [this, &sim](const IValueProvider& input, DataId target, Points curve) {
        return keep(std::make_unique<AirfoilParameter>(sim, input, target, std::move(curve)));
    };

    mGearDeploy->set_array_index(0);
    // The first two curves act as gates: a gear that is fully down gives 0, and so does being in
    // the air. The third passes the airspeed through unchanged up to 200. Friction therefore
    // appears only with the gear up on the ground and grows with speed.
    mBellyFriction = composite();
    mBellyFriction->add_valueprovider(*mGearDeploy, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    mBellyFriction->add_valueprovider(*mOnGround, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    mBellyFriction->add_valueprovider(*mIndicatedAirspeed, {{0.0f, 0.0f}, {200.0f, 200.0f}});
    AirfoilParameter* belly = parameter(*mBellyFriction, DataId::flightmodel_forces_faxil_plug_acf,
                                        {{0.0f, 0.0f}, {1.0f, 100.0f}, {200.0f, 24000.0f}});
    // The lowered limits let this force act at a standstill and at ground level, which is where a
    // belly landing takes place.
    belly->set_min_ias(0.0f);
    belly->set_min_agl_ft(-10.0f);
    create_belly_landing_sound();

    // The roll force follows the yoke in sign. Its strength peaks at an airspeed of 90 and is gone
    // at standstill and from 120.
    CompositeValueProvider* roll = composite();
    roll->add_valueprovider(*mIndicatedAirspeed, {{0.0f, 0.0f}, {90.0f, 1.0f}, {120.0f, 0.0f}});
    roll->add_valueprovider(*mYokeRoll, {{-1.0f, -1.0f}, {1.0f, 1.0f}});
    parameter(*roll, DataId::flightmodel_forces_l_plug_acf, {{-1.0f, -7000.0f}, {1.0f, 7000.0f}});

    keep(std::make_unique<AirfoilParameter>(sim, DataId::flightmodel2_misc_aoa_angle_degrees,
                                            DataId::flightmodel_forces_faxil_plug_acf,
                                            Points{{15.0f, 0.0f}, {20.0f, 5000.0f}, {25.0f, 0.0f}}));

    // The drag system gets two contributions, the canopy's and the fuselage's. A closed canopy
    // adds nothing, a tenth open adds 0.08 and fully open 0.4.
    auto* drag = keep(std::make_unique<ReplacementDragSystem>(sim));
    mCanopyDrag = composite();
    mCanopyDrag->add_ratioprovider(*mCanopy, {{0.0f, 0.0f}, {0.1f, 0.08f}, {1.0f, 0.4f}});
    // One curve per level from 0 to 12000 in steps of 3000. The pairs inside each are listed from
    // the highest first value down, so keep that order when adding points.
    auto* fuselage = keep(std::make_unique<PolynomialDragCoefficient>(sim));
    fuselage->add_linear_interpolation(
        0.0f, {{162.57f, 0.1995f}, {158.51f, 0.1995f}, {157.0f, 0.1995f}, {149.0f, 0.198f}, {130.0f, 0.21f}});
    fuselage->add_linear_interpolation(3000.0f, {{160.36f, 0.1915f}, {148.51f, 0.1915f}, {136.36f, 0.213f}});
    fuselage->add_linear_interpolation(6000.0f, {{154.8f, 0.194f}, {144.87f, 0.2075f}, {130.87f, 0.22f}});
    fuselage->add_linear_interpolation(9000.0f, {{147.15f, 0.19f}, {130.0f, 0.216f}});
    fuselage->add_linear_interpolation(12000.0f, {{141.0f, 0.18f}, {118.78f, 0.204f}});
    drag->add_drag_provider(*mCanopyDrag);
    drag->add_drag_provider(*fuselage);

    keep(std::make_unique<ControlAuthority>(sim, DataId::cockpit2_engine_indicators_power_watts, 0,
                                            DataId::flightmodel_forces_m_plug_acf,
                                            Points{{0.0f, -0.0128944f}, {55.0f, 0.0f}}));

    // Sideslip drag with a dead band: a yaw-string angle between -4 and 4 gives 0, and 10 to
    // either side gives -1 or 1. The last curve maps both signs to the same 1200, so the force
    // does not depend on the side. The airspeed curve fades it in from 30 to 160.
    CompositeValueProvider* sideslip = composite();
    sideslip->add_valueprovider(*mYawString, {{-10.0f, -1.0f}, {-4.0f, 0.0f}, {4.0f, 0.0f}, {10.0f, 1.0f}});
    sideslip->add_valueprovider(*mIndicatedAirspeed, {{30.0f, 0.0f}, {160.0f, 1.0f}});
    parameter(*sideslip, DataId::flightmodel_forces_faxil_plug_acf, {{-1.0f, 1200.0f}, {0.0f, 0.0f}, {1.0f, 1200.0f}});
}

// Collects the parts that can carry covers, chocks, ropes and the like, all of which must exist by
// now. autostart clears the whole set through this one object.
void SF260::create_static_elements()
{
    mStaticElements = keep(std::make_unique<StaticElementsManager>(get_sim_adapter()));
    mStaticElements->add_engine(*mEngine);
    mStaticElements->add_tire(*mLeftTire);
    mStaticElements->add_tire(*mRightTire);
    for (TieDown* tiedown : mTieDowns) {
        mStaticElements->add_tiedown(*tiedown);
    }
    mStaticElements->add_pitot(*mPitot);
    mStaticElements->set_canopy(*mCanopy);
}

// ---- panel, gauges, lamps and sounds

RatioTriggeredSound* SF260::add_switch_click(const char* file, DataId id, int index, int off, int on, float x, float y,
                                             float z, float pitch)
{
    // A negative index means that the dataref is a single integer; zero or more picks an entry of
    // an array. The off and on values are those the sound listens for, which need not be 0 and 1.
    // Without a camera the click is made but not placed in the cabin.
    ISimAdapter& sim = get_sim_adapter();
    const std::string path = sound_path(file);
    auto click = index < 0 ? RatioTriggeredSound::from_int_dataref(sim, path.c_str(), id, off, on)
                           : RatioTriggeredSound::from_int_v_dataref(sim, path.c_str(), id, index, off, on);
    click->set_equalizer_type(EQUALIZER_INTERNAL);
    // Two gains: 0.15 with the engine stopped and 0.4 with it running, so that the click still
    // carries over the noise.
    click->set_gain(0.15f);
    click->set_gain_when_engines_on(0.4f);
    click->set_rolloff_factor(7.0f);
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        click->set_position(*camera, x, y, z);
    }
    click->set_pitch(pitch);
    return keep(std::move(click));
}

void SF260::create_switch_clicks_before_dme()
{
    // The only click whose pointer is stored, because place_for_pilot moves it when the pilot
    // changes seats.
    mGeneratorClick = add_switch_click("switch_1.wav", DataId::cockpit_electrical_generator_on, 0, 0, 1, -0.44f, 0.069f,
                                       -0.21f, 1.0f);
    add_switch_click("switch_2.wav", DataId::cockpit_switches_dme_radio_selector, -1, 1, 2, 0.13f, 0.01f, -0.21f,
                     0.87f);
}

// The rows carry their own index: -1 for single values and 0 for the fuel pump, whose dataref is
// an array. The four recordings are reused, and a recording that comes back gets another pitch, so
// neighbouring switches do not sound alike.
void SF260::create_switch_clicks_after_dme()
{
    struct Click {
        const char* file;
        DataId id;
        int index;
        float x, y, z;
        float pitch;
    };
    const Click clicks[] = {
        {"switch_3.wav", DataId::cockpit2_switches_landing_lights_on, -1, 0.23f, 0.01f, -0.22f, 1.17f},
        {"switch_4.wav", DataId::cockpit_engine_fuel_pump_on, 0, 0.26f, 0.01f, -0.228f, 1.1f},
        {"switch_5.wav", DataId::cockpit2_switches_beacon_on, -1, 0.28f, 0.01f, -0.224f, 1.0f},
        {"switch_1.wav", DataId::cockpit2_switches_navigation_lights_on, -1, 0.3f, 0.01f, -0.223f, 0.9f},
        {"switch_2.wav", DataId::cockpit_switches_pitot_heat_on, -1, 0.333f, 0.01f, -0.225f, 1.12f},
        {"switch_3.wav", DataId::cockpit2_switches_strobe_lights_on, -1, 0.35f, 0.01f, -0.227f, 1.0f},
        {"switch_4.wav", DataId::cockpit_switches_dme_distance_or_time, -1, 0.4f, 0.01f, -0.228f, 0.88f},
    };
    for (const Click& click : clicks) {
        add_switch_click(click.file, click.id, click.index, 0, 1, click.x, click.y, click.z, click.pitch);
    }
}

void SF260::add_press_knob(const char* id, CommandId command)
{
    mPressKnobs.push_back(keep(std::make_unique<PressKnob>(get_sim_adapter(), command, id)));
}

void SF260::add_drag_knob(const char* id, CommandId up, CommandId down)
{
    mDragKnobs.push_back(keep(std::make_unique<DragKnob>(get_sim_adapter(), up, down, id)));
}

// Chooses one of two radio and display suites, then adds what both variants share: the
// vacuum-driven gyro, the audio panel and the ADF. After this call the classic-only pointers are
// set or not, and later steps test them or the variant flag.
void SF260::create_avionics()
{
    if (mG1000) {
        create_g1000_suite();
    } else {
        create_classic_suite();
    }
    ISimAdapter& sim = get_sim_adapter();
    mVacuumGyro = keep(std::make_unique<Gyro>(sim, 5.0f, "system.vacuum.gyro", "Pneumatic Gyros"));
    // A second pointer to the same gyro; the one above is used for tuning and this one for
    // messages.
    mPneumaticGyro = mVacuumGyro;
    keep(std::make_unique<Gma340AudioPanel>(sim, *mAvionics));
    mAdf = keep(std::make_unique<KR87Adf>(sim, *get_breaker("adf"), 1, 866, 1706, 794, 118), NONE);
    add_to_bus(*mAdf);
}

// The bus components are kept here only: the avionics master runs, saves and visits them.
void SF260::create_g1000_suite()
{
    ISimAdapter& sim = get_sim_adapter();
    auto* g1000 = keep(std::make_unique<G1000>(sim, false), NONE);
    auto* transponder = keep(std::make_unique<Transponder>(sim), NONE);
    auto* autopilot = keep(std::make_unique<Autopilot>(sim), NONE);
    autopilot->set_bank_mode(4);
    // The three components belong to keep, but only the bus drives them. Entering them in the
    // lists here as well would update and save them twice.
    add_to_bus(*g1000);
    add_to_bus(*transponder);
    add_to_bus(*autopilot);

    using C = CommandId;
    const char* const prefix = "avionics/garmin/g1000/";
    auto press = [this, prefix](const char* id, C command) {
        // The text passed on lives in a temporary string that ends with this call, so the receiver
        // must not hold on to the pointer itself.
        add_press_knob((std::string(prefix) + id).c_str(), command);
    };
    auto drag = [this, prefix](const char* id, C up, C down) {
        add_drag_knob((std::string(prefix) + id).c_str(), up, down);
    };
    // Ids that start with pilot_pfd use the g1000n1 commands and those with mfd the g1000n3 ones.
    // Within a drag knob the up command comes first; swapping the two reverses the knob.
    press("pilot_pfd_com_small_press_ratio", C::gps_g1000n1_com12);
    drag("pilot_pfd_com_large_knob", C::gps_g1000n1_com_outer_up, C::gps_g1000n1_com_outer_down);
    drag("pilot_pfd_com_small_knob", C::gps_g1000n1_com_inner_up, C::gps_g1000n1_com_inner_down);
    press("mfd_com_small_press_ratio", C::gps_g1000n3_com12);
    drag("mfd_com_large_knob", C::gps_g1000n3_com_outer_up, C::gps_g1000n3_com_outer_down);
    drag("mfd_com_small_knob", C::gps_g1000n3_com_inner_up, C::gps_g1000n3_com_inner_down);
    press("pilot_pfd_nav_small_press_ratio", C::gps_g1000n1_nav12);
    drag("pilot_pfd_nav_large_knob", C::gps_g1000n1_nav_outer_up, C::gps_g1000n1_nav_outer_down);
    drag("pilot_pfd_nav_small_knob", C::gps_g1000n1_nav_inner_up, C::gps_g1000n1_nav_inner_down);
    press("mfd_nav_small_press_ratio", C::gps_g1000n3_nav12);
    drag("mfd_nav_large_knob", C::gps_g1000n3_nav_outer_up, C::gps_g1000n3_nav_outer_down);
    drag("mfd_nav_small_knob", C::gps_g1000n3_nav_inner_up, C::gps_g1000n3_nav_inner_down);
    drag("pilot_pfd_alt_large_knob", C::gps_g1000n1_alt_outer_up, C::gps_g1000n1_alt_outer_down);
    drag("pilot_pfd_alt_small_knob", C::gps_g1000n1_alt_inner_up, C::gps_g1000n1_alt_inner_down);
    drag("mfd_alt_large_knob", C::gps_g1000n3_alt_outer_up, C::gps_g1000n3_alt_outer_down);
    drag("mfd_alt_small_knob", C::gps_g1000n3_alt_inner_up, C::gps_g1000n3_alt_inner_down);
    press("pilot_pfd_fms_small_press_ratio", C::gps_g1000n1_cursor);
    drag("pilot_pfd_fms_large_knob", C::gps_g1000n1_fms_outer_up, C::gps_g1000n1_fms_outer_down);
    drag("pilot_pfd_fms_small_knob", C::gps_g1000n1_fms_inner_up, C::gps_g1000n1_fms_inner_down);
    press("mfd_fms_small_press_ratio", C::gps_g1000n3_cursor);
    drag("mfd_fms_large_knob", C::gps_g1000n3_fms_outer_up, C::gps_g1000n3_fms_outer_down);
    drag("mfd_fms_small_knob", C::gps_g1000n3_fms_inner_up, C::gps_g1000n3_fms_inner_down);
    press("pilot_pfd_crs_press_ratio", C::gps_g1000n1_crs_sync);
    drag("pilot_pfd_crs_knob", C::gps_g1000n1_crs_up, C::gps_g1000n1_crs_down);
    press("mfd_crs_press_ratio", C::gps_g1000n3_crs_sync);
    drag("mfd_crs_knob", C::gps_g1000n3_crs_up, C::gps_g1000n3_crs_down);
    drag("pilot_pfd_range_knob", C::gps_g1000n1_range_up, C::gps_g1000n1_range_down);
    drag("mfd_range_knob", C::gps_g1000n3_range_up, C::gps_g1000n3_range_down);
}

// Makes the round-gauge panel's electric gyro, HSI, GPS, two nav/coms, transponder and autopilot.
// The gyro comes first because the HSI takes it by reference. The radios hang on their own
// breakers and are driven by the avionics bus.
void SF260::create_classic_suite()
{
    ISimAdapter& sim = get_sim_adapter();
    mElectricGyro = keep(std::make_unique<Gyro>(sim, 30.0f, "system.electrical.gyro", "Electric Gyros"));
    mElectricGyro->set_position(-0.2204f, 0.23f, -0.4f);
    // The host's first gyro is slaved while the compass breaker passes power.
    keep(std::make_unique<GyroFreeSlaveController>(sim, *get_breaker("compass"), 0));
    mHsi = keep(std::make_unique<AS399AHSI>(sim, *mElectricGyro, *mAvionics));
    mGps = keep(std::make_unique<Gps>(sim, 1), NONE);
    mNavCom1 = keep(std::make_unique<KX165ANavCom>(sim, *get_breaker("com1"), 1, 868, 1432, 1162, 140), NONE);
    mNavCom2 = keep(std::make_unique<KX165ANavCom>(sim, *get_breaker("com2"), 2, 868, 2044, 1162, 140), NONE);
    mGtx330 = keep(std::make_unique<GTX330Transponder>(sim, *get_breaker("transponder"), 870, 1893, 793, 179), NONE);
    mKfc225 = keep(std::make_unique<KFC225Autopilot>(sim, *get_breaker("autopilot"), 865, 1575, 788, 131), NONE);
    mKfc225->set_bank_mode(4);
    // Shares the "com1" breaker with the first nav/com, so opening it takes away both supplies.
    auto* gns = keep(std::make_unique<GnsLightInterface>(sim, 1));
    gns->set_power_source(*get_breaker("com1"));
    add_to_bus(*mGps);
    add_to_bus(*mNavCom1);
    add_to_bus(*mNavCom2);
    add_to_bus(*mGtx330);
    add_to_bus(*mKfc225);

    using C = CommandId;
    add_press_knob("avionics/garmin/gns1/comnav_press_ratio", C::gps_g430n1_nav_com_tog);
    add_press_knob("avionics/garmin/gns1/cursor_press_ratio", C::gps_g430n1_cursor);
    add_drag_knob("avionics/garmin/gns1/comnav_large_knob", C::gps_g430n1_coarse_up, C::gps_g430n1_coarse_down);
    add_drag_knob("avionics/garmin/gns1/comnav_small_knob", C::gps_g430n1_fine_up, C::gps_g430n1_fine_down);
    add_drag_knob("avionics/garmin/gns1/cursor_large_knob", C::gps_g430n1_chapter_up, C::gps_g430n1_chapter_dn);
    add_drag_knob("avionics/garmin/gns1/cursor_small_knob", C::gps_g430n1_page_up, C::gps_g430n1_page_dn);
}

void SF260::create_ground_tips()
{
    ISimAdapter& sim = get_sim_adapter();
    const WalkAround& walkaround = get_walkaround();
    // Captures the walk-around object and asks it again each time the tip calls, so the answer is
    // current. Capturing a reference variable by reference binds to the object itself, which is
    // why the lambda stays valid after this method returns.
    auto walkaround_running = [&walkaround] { return walkaround.is_doing_walkaround(); };
    for (Tire* tire : {mRightTire, mLeftTire}) {
        mTireTips.push_back(keep(std::make_unique<TiresChocksTip>(*tire, walkaround_running, sim)));
    }
}

// Runs inside create_alternators because the tip needs the first alternator. The wind sound gets
// its curve later, in tune_cockpit_wind.
void SF260::create_alternator_sounds_and_tips()
{
    ISimAdapter& sim = get_sim_adapter();
    mOvervoltageTip = keep(std::make_unique<AvionicsOvervoltageTip>(sim, *mAvionics, *mAlternator));
    mCockpitWind = keep(std::make_unique<StreamedWindSound>(sim));
}

void SF260::create_vacuum_and_resonance()
{
    ISimAdapter& sim = get_sim_adapter();
    mVacuum = keep(std::make_unique<VacuumPump>(sim, 0));
    mVacuumPump = mVacuum;
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        // Stays unset without a camera, so tune_resonance tests it before use.
        mResonance = keep(std::make_unique<FuselageResonanceSound>(0, sim, *camera));
    } else {
        Log::log() << name() << ": no view camera, the fuselage resonance stays silent\n";
    }
}

void SF260::create_avionics_type_switch()
{
    // Made without entries; they are added in step 8. The callback looks at the second argument,
    // the entry's value: 3 is the GTN750, although it is the third entry and not the fourth.
    mAvionicsType = keep(std::make_unique<ManualIntDatarefSwitch>(
        get_sim_adapter(), "Avionics type", "systems.avionics.type", "tavermond/zyr/avionics/gpstype"));
    // A GTN 750 takes the transponder's place in the panel.
    mAvionicsType->set_onchange_callback([this](int, int value) {
        if (mGtx330 != nullptr) {
            mGtx330->set_hidden(value == 3);
        }
    });
}

void SF260::tune_avionics_type_switch_and_hsi()
{
    // The values 0, 2, 3 and 5 have gaps and are part of the contract: run_classic_visibility and
    // the switch's callback compare against them, and the chosen one is saved. Renumbering would
    // change what a stored setting means.
    mAvionicsType->add_name_value("Default G430", 0, 0.75f, 1.0f);
    mAvionicsType->add_name_value("RealityXP GTN650", 2, 0.0f, 1.0f);
    mAvionicsType->add_name_value("RealityXP GTN750", 3, 0.0f, 1.0f);
    mAvionicsType->add_name_value("No GPS", 5, 0.0f, 1.0f);
    mAvionicsType->set_visible_in_ui(true);
    mAvionicsType->set_visible_in_datarefs(true);
    mAvionicsType->set_save_state(true);

    mHsi->set_dme_power_source(*get_breaker("dme"));
    mHsi->set_course_coordinates(1672, 1892, 108, 45);
    mHsi->set_dme_distance_coordinates(1785, 1892, 108, 45);
}

// Wind noise inside the cabin, driven by how far the canopy is open and by airspeed. A closed
// canopy still lets through 0.05; half-way to the first tenth, at 0.05 open, the gain is 0.425.
// The speed curve is zero at rest and 0.5 at 60, so a parked aircraft is silent.
void SF260::create_canopy_airflow_sound()
{
    ISimAdapter& sim = get_sim_adapter();
    auto* sound =
        keep(std::make_unique<ProviderControlledSound>(sim, sound_path("wind_stream.wav").c_str(), EQUALIZER_INTERNAL));
    auto ratio = [this](const IRatioProvider& source, Points points) {
        return keep(RatioToRatioProvider::from_linear_interpolation(source, std::move(points)), NONE);
    };
    sound->add_gain_provider(*ratio(*mCanopy, {{0.0f, 0.05f}, {0.1f, 0.8f}, {1.0f, 1.0f}}));
    sound->add_gain_provider(*keep(
        ValueToRatioProvider::from_linear_interpolation(*mIndicatedAirspeed, {{0.0f, 0.0f}, {120.0f, 1.0f}}), NONE));
    sound->add_pitch_provider(*ratio(*mCanopy, {{0.0f, 0.9f}, {0.01f, 0.1f}, {0.1f, 0.97f}, {0.5f, 0.9f}}));
    sound->set_volume_dataref(DataId::operation_sound_enviro_volume_ratio);
    sound->set_external(false);
}

void SF260::create_flaps_tip()
{
    // The speeds come in pairs with the flap ratio: 125 at 0.4 and 108 at full flaps, so more flap
    // means a lower limit.
    auto* tip = keep(std::make_unique<FlapsOverspeedTip>(get_sim_adapter(), 108.0f));
    tip->set_speeds(0.4f, 125.0f, 1.0f, 108.0f);
    mFlapsTip = tip;
}

void SF260::tune_resonance()
{
    if (mResonance == nullptr) {
        return;
    }
    mResonance->set_resonance_min_rpm(200.0f);
    mResonance->set_resonance_max_rpm(400.0f);
    mResonance->set_resonance_startup_gain(0.6f);
    mResonance->set_resonance_shutdown_gain(0.6f);
}

void SF260::create_tip_tank_click()
{
    // Listens to the pump's own switch and not to a dataref, so the pump must have been made
    // before this.
    keep(std::make_unique<RatioTriggeredSound>(get_sim_adapter(), sound_path("switch_4.wav").c_str(),
                                               mTipTankPump->get_switch_ratioprovider()));
}

// Attaches failures once their targets exist. Each failure is owned by keep and only lent to the
// part that can fail.
void SF260::create_electrical_failures()
{
    ISimAdapter& sim = get_sim_adapter();
    mMainBattery->add_failure(*keep(std::make_unique<LowStatusFailure>(*mMainBattery, 0.5f)));
    // The electric gyro exists on the classic panel only. It runs straight off the main battery,
    // while the vacuum gyro gets its power from the pump.
    if (mElectricGyro != nullptr) {
        mElectricGyro->add_power_source(*mMainBattery);
        mElectricGyro->set_gyrosound_gain(0.7f);
    }
    // Skips components that the variant does not have, so the calls below need no test of the
    // panel type. With the G1000 only the ADF is left to receive a failure. All of them watch the
    // first alternator.
    auto overvoltage = [this, &sim](AvionicsComponent* component, float percent) {
        if (component != nullptr) {
            component->add_failure(*keep(std::make_unique<AvionicsOvervoltageFailure>(sim, *mAlternator, percent)));
        }
    };
    overvoltage(mGps, 0.5f);
    overvoltage(mNavCom1, 0.5f);
    overvoltage(mNavCom2, 0.5f);
    overvoltage(mGtx330, 2.0f);
    overvoltage(mKfc225, 0.5f);
    overvoltage(mAdf, 2.0f);
}

void SF260::tune_cockpit_wind()
{
    mCockpitWind->set_yaw_effect(false);
    mCockpitWind->set_gain_vs_ias_function({{20.0f, 0.0f}, {70.0f, 0.6f}, {160.0f, 1.0f}});
}

// Ties wear and breakage to the gear, brakes and main tires. The damages have no IUpdate base, so
// they run through the plain update branch in keep.
void SF260::create_gear_brake_tire_damages()
{
    ISimAdapter& sim = get_sim_adapter();
    mGear->add_damage(*keep(std::make_unique<LandingGearOverspeedDamage>(sim, *mGear, 115.0f, 140.0f, 30.0f)));
    mGear->add_damage(*keep(std::make_unique<LandingGearContactDamage>(sim, 4.0f, 11.0f)));
    // The tip is set to 108, below the 115 and 140 given to the overspeed damage, so the advice
    // starts at a lower speed than the damage figures.
    mGearTip = keep(std::make_unique<LandingGearOverspeedTip>(*mGear, sim, 108.0f));
    mGear->add_failure(*keep(std::make_unique<LowStatusFailure>(*mGear, 0.05f)));

    mBrakes->add_damage(*keep(std::make_unique<BrakingDamage>(*mBrakes, sim, 10.0f, 1200.0f, 150.0f)));
    mBrakes->add_failure(*keep(std::make_unique<LowStatusFailure>(*mBrakes, 0.3f)));

    // Every main tire gets its own set of objects, because each one follows the state of a single
    // tire. The brakes are shared, so they have to exist first. The nose tire gets none of these.
    for (Tire* tire : {mLeftTire, mRightTire}) {
        tire->add_damage(*keep(std::make_unique<LandingGearContactDamage>(sim, 3.5f, 11.0f)));
        tire->add_damage(*keep(std::make_unique<TiresBrakedContactDamage>(sim, *tire, *mBrakes, 0.2f)));
        tire->add_damage(*keep(std::make_unique<BrakingDamage>(*mBrakes, sim, 10.0f, 60.0f, 150.0f)));
        tire->add_failure(*keep(std::make_unique<LowStatusFailure>(*tire, 0.0f)));
        mTireTips.push_back(keep(std::make_unique<TireBrakedContactTip>(sim, *tire, *mBrakes)));
    }
}

// Joins the vacuum pump from step 6 with the gyro from step 4. The pump's reading becomes a power
// ratio: 0.1 and below gives no power, 4.5 gives full power and 2.3 gives 0.5.
void SF260::create_vacuum_failure_and_gyro_power()
{
    mVacuum->set_maximum_tbo_h(2000.0);
    mVacuum->add_failure(*keep(std::make_unique<RandomFailure>(*mVacuum, 3000, 60000)));
    auto* power = keep(ValueToRatioProvider::from_linear_interpolation(*mVacuum, {{0.1f, 0.0f}, {4.5f, 1.0f}}), NONE);
    mVacuumGyro->add_power_source(*power);
    // Silences this gyro; the electric one has an audible gain of 0.7.
    mVacuumGyro->set_gyrosound_gain(0.0f);
}

// Reads the same composite as the belly friction force, so sound and force start and stop
// together; the composite must therefore be made first. The gain reaches 1 at 50, and the pitch
// climbs from 0.5 at 20 to 1.2 at 100, so a slowing slide sounds lower and then fades.
void SF260::create_belly_landing_sound()
{
    ISimAdapter& sim = get_sim_adapter();
    auto* sound = keep(std::make_unique<ProviderControlledSound>(sim, sound_path("belly_landing.wav").c_str()));
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        sound->set_position(*camera, 0.0f, 0.263f, -1.36f);
    }
    sound->set_internal(true);
    sound->set_external(true);
    sound->set_volume_dataref(DataId::operation_sound_exterior_volume_ratio);
    auto curve = [this](Points points) {
        return keep(ValueToRatioProvider::from_linear_interpolation(*mBellyFriction, std::move(points)), NONE);
    };
    sound->add_gain_provider(*curve({{0.0f, 0.0f}, {50.0f, 1.0f}}));
    sound->add_pitch_provider(*curve({{20.0f, 0.5f}, {100.0f, 1.2f}}));
}

void SF260::create_gauges()
{
    ISimAdapter& sim = get_sim_adapter();
    const IRatioProvider& engine_power = *get_breaker("engine_instruments");
    // An engine gauge: shaken by the engine, fed by the engine-instruments breaker, sticking when worn.
    auto engine_gauge = [this, &engine_power](auto* gauge) {
        gauge->add_vibration_source(*mEngine);
        gauge->set_power_source(engine_power);
        gauge->set_tapable(true);
        return gauge;
    };
    auto attitude_indicator = [this, &sim](unsigned number, const Gyro& gyro, const AttitudeDataSource& source) {
        return keep(std::make_unique<AttitudeIndicator>(sim, number, gyro, source));
    };

    // One attitude source serves both horizons, while the gyro behind each differs: vacuum for
    // this one, electric for the second.
    auto* source = keep(std::make_unique<AttitudeDataSource>(sim));
    // On the classic panel the vacuum horizon is number 0 and the electric one number 1. With the
    // G1000 there is no electric horizon, and the vacuum one takes number 1.
    AttitudeIndicator* attitude = attitude_indicator(mG1000 ? 1 : 0, *mVacuumGyro, *source);
    attitude->set_roll_tumble_data(0.08f, 40.0f);
    attitude->set_pitch_tumble_data(0.05f, 40.0f);
    attitude->set_max_spooldown_pitch(20);
    attitude->set_max_spooldown_roll(60);
    keep(std::make_unique<AirspeedIndicator>(sim))->add_vibration_source(*mEngine);
    keep(std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::COPILOT))->add_vibration_source(*mEngine);
    auto* rmi = keep(std::make_unique<RMI>(sim, *get_breaker("rmi")));
    rmi->set_heading_dataref(DataId::cockpit_gyros_psi_ind_elec_pilot_degm);
    rmi->set_adf1_bearing_provider(*mAdf);
    keep(std::make_unique<GMeter>(sim));
    engine_gauge(keep(std::make_unique<FuelPressureIndicator>(sim, *mEngine)));
    auto* flaps = keep(std::make_unique<FlapsIndicator>(sim, 50.0f));
    // Fed straight from the main battery and not through the instruments breaker. Without power
    // the needle goes to -10.
    flaps->set_power_source(*mMainBattery);
    flaps->set_value_when_off(-10.0f);
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        keep(std::make_unique<ChronoCrown>(sim, *camera, -0.368f, 0.07f, -0.21f));
    } else {
        Log::log() << name() << ": no view camera, the chronometer crown has no click\n";
    }
    // The gauges below exist only on the classic panel; the G1000 variant has just the standby and
    // shared ones above.
    if (mG1000) {
        return;
    }

    keep(std::make_unique<AltimeterIndicator>(sim, AltimeterIndicator::PILOT));
    keep(std::make_unique<VerticalSpeedIndicator>(sim));
    engine_gauge(keep(std::make_unique<FuelFlowIndicator>(sim, 0)));
    auto* loadmeter = keep(std::make_unique<Amperometer>(sim, 0));
    loadmeter->set_tapable(true);
    loadmeter->set_type(Amperometer::GENERATOR);
    engine_gauge(keep(std::make_unique<EGTIndicator>(sim, 0)));
    engine_gauge(keep(std::make_unique<OilPressureIndicator>(sim, *mEngine)));
    engine_gauge(keep(std::make_unique<OilTemperatureIndicator>(sim, *mEngine)));
    engine_gauge(keep(std::make_unique<CHTIndicator>(sim, *mEngine)));
    AttitudeIndicator* second = attitude_indicator(1, *mElectricGyro, *source);
    second->set_roll_tumble_data(0.02f, 20.0f);
    second->set_pitch_tumble_data(0.021f, 20.0f);
    second->set_max_spooldown_pitch(20);
    second->set_max_spooldown_roll(60);
    // Gets vibration and sticking but no power source, so it does not go through engine_gauge,
    // which would tie it to the breaker.
    auto* rpm = keep(std::make_unique<RPMIndicator>(sim, 0));
    rpm->add_vibration_source(*mEngine);
    rpm->set_tapable(true);

    struct Tank {
        unsigned tank;
        float capacity_kg;
        float unusable_kg;
    };
    // Mains are tanks 0 and 1, tips 2 and 3, as in the fuel selector. Capacity and unusable fuel
    // are in kilograms. These gauges name their power setter differently, so they cannot use
    // engine_gauge and repeat its three steps here.
    for (const Tank& t :
         {Tank{0, 34.77f, 0.95f}, Tank{1, 34.77f, 0.95f}, Tank{2, 54.0f, 1.95f}, Tank{3, 54.0f, 1.95f}}) {
        auto* gauge = keep(std::make_unique<FuelQuantityIndicator>(sim, t.tank, t.tank, t.capacity_kg));
        gauge->add_vibration_source(*mEngine);
        gauge->set_unusable_fuel_kg(t.unusable_kg);
        gauge->set_powersource(engine_power);
        gauge->set_tapable(true);
    }
}

void SF260::create_lamps()
{
    ISimAdapter& sim = get_sim_adapter();
    const IRatioProvider& instruments = *mInstrumentsLight;
    auto lamp = [this, &sim](const IRatioProvider& on, unsigned index, const char* name) {
        return keep(std::make_unique<Lamp>(sim, on, index, name));
    };
    // A gear or stall bulb: dimmed with the panel lighting, 1 A from the bus while lit.
    auto indicator = [this, &sim, &lamp, &instruments](const IRatioProvider& on, unsigned index, const char* name) {
        Lamp* bulb = lamp(on, index, name);
        bulb->set_dim_provider(instruments);
        keep(std::make_unique<BusLoad>(sim, *bulb, 1.0f));
    };

    // For these lamps the instruments light is the lamp's own source, so they follow the panel
    // lighting directly. The gear and stall bulbs have a source of their own and use the lighting
    // only to dim.
    lamp(instruments, 5, "Airspeed");
    lamp(instruments, 19, "Standby Altimeter");
    lamp(instruments, 22, "Standby Attitude");
    lamp(instruments, 25, "Carburettor Temp");
    lamp(instruments, 10, "RMI");
    lamp(instruments, 15, "Flaps");
    lamp(instruments, 16, "GMeter");
    lamp(instruments, 26, "Compass");
    indicator(mGearLights->get_nose_light_ratioprovider(), 0, "L/G Nose Green");
    indicator(mGearLights->get_left_light_ratioprovider(), 1, "L/G Left Green");
    indicator(mGearLights->get_right_light_ratioprovider(), 2, "L/G Right Green");
    indicator(mGearLights->get_red_light_ratioprovider(), 3, "L/G Red");
    indicator(mStallWarning->get_light_ratioprovider(), 4, "Stall Warning");
    lamp(instruments, 13, "Fuel Pressure");
    // The battery test light replaces the classic lamps here, so the G1000 variant returns early.
    if (mG1000) {
        // The military panel's "Pitot Off" owns index 34 there.
        const unsigned index = mMilitary ? 35 : 34;
        lamp(mSecondBattery->get_testlight_ratioprovider(), index, "Stdby Batt Test Light");
        return;
    }
    struct Panel {
        unsigned index;
        const char* name;
    };
    // Together with the lamps above, these fill the indexes 0 to 26 without a gap or a repeat.
    // Pick a number outside that range for a new lamp.
    for (const Panel& panel : {Panel{6, "Main Attitude"}, Panel{7, "Main Altimeter"}, Panel{8, "Turn"}, Panel{9, "HSI"},
                               Panel{11, "Vertical Speed"}, Panel{12, "VOR2"}, Panel{14, "EGT"}, Panel{17, "RPM"},
                               Panel{18, "MAP"}, Panel{20, "Left Engine Instruments"},
                               Panel{21, "Right Engine Instruments"}, Panel{23, "Vacuum"}, Panel{24, "Fuel Flow"}}) {
        lamp(instruments, panel.index, panel.name);
    }
}

// Builds the military warning panel: one rules object works out each light's state, and a lamp per
// light reads its ratio. It needs the transfer pumps, the first alternator, the pitot system and
// the instruments light.
void SF260::create_annunciators()
{
    ISimAdapter& sim = get_sim_adapter();
    CircuitBreaker* test = add_breaker("warning_lights", *mMainBattery, 0.0f);
    // add_breaker closes every breaker it makes, so this one, which serves as the lamp test, has
    // to be opened again or the test would be on from the start.
    test->set_switch(false);
    auto* rules = keep(std::make_unique<SF260Annunciators>(sim, mSettings, *test, *mAvionics, *mMainBattery,
                                                           *mAlternator, *mPitot, mDualPump, mTipTankPump),
                       NONE);
    const IRatioProvider& instruments = *mInstrumentsLight;
    auto annunciator = [this, &sim, rules, &instruments](unsigned index, const char* name) {
        Lamp* lamp = keep(std::make_unique<Lamp>(sim, rules->get_ratioprovider(index), index, name));
        // "Pitot Off" is left out of the dimming and so does not depend on the panel lighting.
        if (index != SF260Annunciators::PITOT_OFF) {
            lamp->set_dim_provider(instruments);
        }
    };

    annunciator(SF260Annunciators::INV_OUT, "Inv Out");
    const Cylinders* cylinders = SystemExtractor<Cylinders>(*mEngine).extract();
    // Drawn once per build so that aircraft differ a little: for a draw of 1234 the remainder is
    // 34 and the limit 1184 rpm. For non-negative draws it lies between 1150 and 1249.
    mLowVoltageRpm = 1150.0f + static_cast<float>(Random::draw() % 100);
    // The rules get their cylinders before the "Low Volt" lamp is made and their fuel system
    // before "Fuel Press", so each source is in place before its lamp.
    rules->set_cylinders(cylinders, mLowVoltageRpm);
    annunciator(SF260Annunciators::LOW_VOLT, "Low Volt");
    rules->set_fuel_system(SystemExtractor<FuelSystem>(*mEngine).extract());
    annunciator(SF260Annunciators::FUEL_PRESS, "Fuel Press");
    annunciator(SF260Annunciators::FUEL_LOW, "Fuel Low");
    annunciator(SF260Annunciators::MAIN_OFF, "Main Off");
    annunciator(SF260Annunciators::AUX_OFF, "Aux Off");
    annunciator(SF260Annunciators::TIP_NO_TRANS, "Tip No Trans");
    annunciator(SF260Annunciators::PITOT_OFF, "Pitot Off");
}

void SF260::create_markings_and_propeller_slap()
{
    ISimAdapter& sim = get_sim_adapter();
    keep(std::make_unique<Phosphorus>(sim, 0));
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        keep(std::make_unique<PropellerSlapSound>(sim, *mEngine, *camera, 0.0f, 0.263f, -2.16f));
    } else {
        Log::log() << name() << ": no view camera, the propeller slap stays silent\n";
    }
}

// Layers several recordings of the running engine, each faded by rpm and power, and adds exhaust
// and propeller noise for outside views. The table holds the data and the loop at the end turns
// each row into a sound.
void SF260::create_engine_sounds()
{
    ISimAdapter& sim = get_sim_adapter();
    // These three datarefs are arrays with one entry per engine. The exterior sounds and the
    // equalizers read the same providers afterwards, so the index is set before either is made.
    mThrottle->set_array_index(0);
    mEngineSpeed->set_array_index(0);
    mEngineRunning->set_array_index(0);

    enum Views {
        ALL_VIEWS,
        OUTSIDE
    };
    // Two fields have a special empty value: no power_to_gain points means that engine power has
    // no influence, and a cone_outer of 0 means that the sound goes out equally in all directions.
    struct Layer {
        const char* file;
        Points power_to_gain;
        Points rpm_to_pitch;
        Points rpm_to_gain;
        Views views;
        float cone_heading, cone_inner, cone_outer;
    };
    const Points power = {{0.0f, 0.5f}, {0.01f, 0.85f}, {0.8f, 0.85f}, {1.0f, 1.0f}};
    const Points slap_pitch = {{2200.0f, 1.0f}, {2600.0f, 1.2f}};
    const Points slap_gain = {{0.0f, 0.0f}, {2300.0f, 0.0f}, {2600.0f, 0.5f}};
    // Each recording plays in its own rpm window; the windows overlap to crossfade.
    const Layer layers[] = {
        {"engine/engine-1b.wav",
         {{0.0f, 0.4f}, {0.01f, 0.6f}, {0.8f, 0.95f}, {1.0f, 1.0f}},
         {{0.0f, 0.4f}, {100.0f, 0.6f}, {750.0f, 0.8f}, {1000.0f, 1.0f}},
         {{100.0f, 0.0f}, {400.0f, 0.96f}, {800.0f, 0.96f}, {1000.0f, 0.0f}},
         ALL_VIEWS,
         0.0f,
         0.0f,
         0.0f},
        {"engine/engine-2b.wav",
         power,
         {{750.0f, 0.8f}, {1250.0f, 1.0f}},
         {{750.0f, 0.0f}, {850.0f, 0.96f}, {1150.0f, 0.96f}, {1250.0f, 0.0f}},
         ALL_VIEWS,
         0.0f,
         0.0f,
         0.0f},
        {"engine/engine-3b.wav",
         power,
         {{1100.0f, 0.9f}, {1900.0f, 1.5f}},
         {{1100.0f, 0.0f}, {1200.0f, 1.2f}, {1600.0f, 1.2f}, {1900.0f, 0.0f}},
         ALL_VIEWS,
         0.0f,
         0.0f,
         0.0f},
        {"engine/engine-4b.wav",
         power,
         {{1400.0f, 1.0f}, {2100.0f, 1.4f}},
         {{1500.0f, 0.0f}, {1700.0f, 1.2f}, {1800.0f, 1.2f}, {2200.0f, 0.0f}},
         ALL_VIEWS,
         0.0f,
         0.0f,
         0.0f},
        {"engine/engine-5b.wav",
         power,
         {{1700.0f, 0.7f}, {2600.0f, 1.1f}},
         {{1700.0f, 0.0f}, {2000.0f, 1.2f}, {2550.0f, 1.2f}, {2650.0f, 0.0f}},
         ALL_VIEWS,
         0.0f,
         0.0f,
         0.0f},
        {"engine/engine-6b.wav",
         power,
         {{2500.0f, 0.97f}, {2700.0f, 1.1f}},
         {{2500.0f, 0.0f}, {2600.0f, 1.2f}},
         ALL_VIEWS,
         0.0f,
         0.0f,
         0.0f},
        {"engine/engine-6x.wav",
         power,
         {{1900.0f, 0.3f}, {2700.0f, 1.0f}},
         {{1900.0f, 0.0f}, {2500.0f, 1.2f}, {2700.0f, 1.2f}},
         OUTSIDE,
         0.0f,
         0.0f,
         0.0f},
        {"engine/exhaust.wav",
         {},
         {{1000.0f, 0.5f}, {2700.0f, 0.7f}},
         {{1500.0f, 0.0f}, {2500.0f, 1.0f}, {2700.0f, 0.8f}},
         OUTSIDE,
         180.0f,
         45.0f,
         180.0f},
        {"propeller_slap_hispeed.wav", {}, slap_pitch, slap_gain, OUTSIDE, -80.0f, 45.0f, 140.0f},
        {"propeller_slap_hispeed.wav", {}, slap_pitch, slap_gain, OUTSIDE, 80.0f, 45.0f, 140.0f},
    };
    const ISimCamera* camera = sim.get_sim_camera();
    for (const Layer& layer : layers) {
        auto* sound = keep(std::make_unique<EngineSound>(sim, *mEngine, sound_path(layer.file).c_str()));
        if (camera != nullptr) {
            sound->set_position(*camera, 0.0f, 0.263f, -1.36f);
        }
        if (!layer.power_to_gain.empty()) {
            sound->set_powerratio_to_gain_linear_interpolation(layer.power_to_gain);
        }
        sound->set_rpm_to_pitch_linear_interpolation(layer.rpm_to_pitch);
        // At 1200 rpm, for example, engine-2b is on its way out at 0.48 while engine-3b has just
        // reached 1.2. If a window is moved, move its neighbours too, or a gap opens between the
        // layers.
        sound->set_rpm_to_gain_linear_interpolation(layer.rpm_to_gain);
        if (layer.views == OUTSIDE) {
            sound->set_internal(false);
        }
        // The exhaust points backwards at 180. The propeller recording is used twice, at -80 and
        // 80, so that it is heard to both sides.
        if (layer.cone_outer > 0.0f) {
            sound->set_sound_cones(layer.cone_heading, layer.cone_inner, layer.cone_outer);
        }
    }
}

// Makes three wind sounds for outside views: flow past the engine, the airstream and a whistle at
// speed. The curves are kept without lists, as the sounds read them on demand.
void SF260::create_exterior_sounds()
{
    ISimAdapter& sim = get_sim_adapter();
    auto ratio = [this](const IValueProvider& source, Points points) {
        return keep(ValueToRatioProvider::from_linear_interpolation(source, std::move(points)), NONE);
    };
    auto outside = [this, &sim](const char* file) {
        auto* sound =
            keep(std::make_unique<ProviderControlledSound>(sim, sound_path(file).c_str(), EQUALIZER_EXTERNAL));
        sound->set_internal(false);
        sound->set_external(true);
        return sound;
    };
    using Helpers::rpm_to_rads;
    // Only the outside view of type 1018 hears the flow along the airframe.
    const IRatioProvider& view = *ratio(*mViewType, {{1017.0f, 0.0f}, {1018.0f, 1.0f}, {1019.0f, 0.0f}});
    const ISimCamera* camera = sim.get_sim_camera();

    ProviderControlledSound* engine_wind = outside("engine-wind.wav");
    if (camera != nullptr) {
        engine_wind->set_position(*camera, 0.0f, 0.263f, -1.36f);
    }
    engine_wind->set_rolloff_start_distance(10.0f);
    engine_wind->set_cone_angles(180.0f, 20.0f, 120.0f);
    engine_wind->set_volume_dataref(DataId::operation_sound_exterior_volume_ratio);
    // The view curve is 1 at 1018 and 0 at its whole-number neighbours 1017 and 1019, so it works
    // as an equality test on the view type.
    engine_wind->add_gain_provider(view);
    // The dataref gives radians per second, so the rpm points are converted: 800 rpm is about 83.8
    // and 2000 rpm about 209.4. In between, 1400 rpm gives a gain of 0.5.
    engine_wind->add_gain_provider(*ratio(*mEngineSpeed, {{rpm_to_rads(800.0f), 0.0f}, {rpm_to_rads(2000.0f), 1.0f}}));
    engine_wind->add_pitch_provider(
        *ratio(*mEngineSpeed, {{rpm_to_rads(1000.0f), 0.7f}, {rpm_to_rads(2700.0f), 1.0f}}));

    ProviderControlledSound* stream = outside("wind_stream.wav");
    stream->add_gain_provider(*ratio(*mIndicatedAirspeed, {{10.0f, 0.0f}, {120.0f, 1.0f}}));
    stream->add_gain_provider(view);
    stream->add_pitch_provider(*ratio(*mIndicatedAirspeed, {{0.0f, 0.7f}, {160.0f, 1.0f}, {230.0f, 1.4f}}));
    stream->set_volume_dataref(DataId::operation_sound_exterior_volume_ratio);

    ProviderControlledSound* whistle = outside("fuselage-whistle.wav");
    if (camera != nullptr) {
        whistle->set_position(*camera, 0.0f, 0.0f, 0.0f);
    }
    whistle->set_rolloff_factor(0.3f);
    // Silent up to 100 and at full gain at 230; an airspeed of 165 gives 0.5.
    whistle->add_gain_provider(*ratio(*mIndicatedAirspeed, {{100.0f, 0.0f}, {230.0f, 1.0f}}));
    whistle->add_pitch_provider(*ratio(*mIndicatedAirspeed, {{0.0f, 1.0f}, {230.0f, 1.5f}}));
}

void SF260::create_equalizers()
{
    // The sources are lent, not given. They are destroyed after mOwned is emptied, so the
    // references hold for as long as the equalizers live. The camera heading is the one that may
    // be null and is therefore passed as a pointer.
    keep(std::make_unique<SF260Equalizers>(get_sim_adapter(),
                                           SF260Equalizers::Sources{*mThrottleRunning, *mThrottle, *mEngineRunning,
                                                                    mCameraHeading.get(), *mCanopy, *mHeadset,
                                                                    *mRollRate, *mEngineSpeed}),
         NONE);
}

// ---- set-ups

// No walk-around is given for this aircraft: it stays empty and gets no menu entry.
void SF260::setup_walkaround(WalkAround&) {}

void SF260::setup_weightandbalance(WeightAndBalance& loading)
{
    loading.add_limiting_runnable(*mEngine);
}

void SF260::setup_kneeboard(Kneeboard& kneeboard)
{
    const ISimFilesAdapter* files = get_sim_adapter().get_files_adapter();
    // Without package files there are no pages to load, so the builder is never made and the log
    // records why.
    if (files == nullptr) {
        Log::log() << name() << ": no package files, the kneeboard stays empty\n";
        return;
    }
    SF260KneeboardBuilder builder(*files);
    builder.set_is_baf(mMilitary);
    builder.BuildKneeboard(kneeboard);
}

// Hands over every part that may show messages, in a fixed order. It relies on create_systems
// having run: the helper skips parts that the variant lacks, but the engine is used without a
// test.
void SF260::register_messengers(MessageQueue& queue)
{
    auto add = [&queue](IMessenger* messenger) {
        if (messenger != nullptr) {
            queue.add_messenger(*messenger);
        }
    };
    add(mMainBattery);
    add(mSecondBattery);
    add(mAvionics);
    for (AvionicsComponent* component : mAvionicsComponents) {
        add(component);
    }
    add(mOvervoltageTip);
    add(mFlaps);
    add(mFlapsTip);
    add(mPitchTrim);
    add(mAileronTrim);
    add(mGear);
    add(mGearTip);
    add(mFrontTire);
    add(mRightTire);
    add(mLeftTire);
    for (IMessenger* tip : mTireTips) {
        add(tip);
    }
    add(mBrakes);
    add(mPitotCoverTip);
    add(mPreHeater);
    add(mFuelSelectorTip);
    add(mDmeSource);
    // The military selector has a single position and nothing to report, so the tip-tank pump
    // takes its place in the list.
    if (mMilitary) {
        add(mTipTankPump);
    } else {
        add(mFuelSelector);
    }
    add(mPneumaticGyro);
    add(mVacuumPump);
    mEngine->register_messenger(queue);
}

// ---- life cycle

void SF260::run_classic_visibility()
{
    // Runs each frame, so a change of the switch shows up without a callback. Values 0, 2 and 3
    // show the GPS, and 5 shows the first nav/com instead; any other value hides both.
    if (mAvionicsType == nullptr) {
        return;
    }
    const int type = mAvionicsType->get_current_value();
    // A fitted GPS brings its own com and nav radios in place of the first nav/com.
    if (mGps != nullptr) {
        mGps->set_visible(type == 0 || type == 2 || type == 3);
    }
    if (mNavCom1 != nullptr) {
        mNavCom1->set_visible(type == 5);
    }
}

// The base class goes first, then the bridges, the panel visibility and the headsets, and last the
// parts in build order. A part therefore sees this frame's values from parts made before it and
// last frame's from those made after it.
void SF260::update(float dt)
{
    AircraftConfiguration::update(dt);
    if (mRain) {
        mRain->update(dt);
    }
    if (mGtn) {
        mGtn->update(dt);
    }
    if (!mG1000) {
        run_classic_visibility();
    }
    // The headset slider is a member of its own and not in mOwned, so update and accept have to
    // call it by name.
    mHeadset->update(dt);
    for (const auto& update_member : mUpdated) {
        update_member(dt);
    }
}

// Activates in build order, so a part is enabled after the parts it was built on. The rain bridge
// is optional and not in the list, hence its own call.
void SF260::on_enable()
{
    AircraftConfiguration::on_enable();
    if (mRain) {
        mRain->on_enable();
    }
    for (IActivated* member : mActivated) {
        member->on_enable();
    }
}

// Walks the list in the same direction as on_enable, not in reverse.
void SF260::on_disable()
{
    AircraftConfiguration::on_disable();
    if (mRain) {
        mRain->on_disable();
    }
    for (IActivated* member : mActivated) {
        member->on_disable();
    }
}

// Saves the parts in build order, and load_state walks the same list, so both see the same members
// in the same sequence. Bus components are missing here because the avionics master saves them.
// The headset position is not written.
void SF260::save_state(IDataReceiver& receiver) const
{
    AircraftConfiguration::save_state(receiver);
    for (const IStateful* member : mStateful) {
        member->save_state(receiver);
    }
}

void SF260::load_state(const IDataProvider& provider)
{
    AircraftConfiguration::load_state(provider);
    for (IStateful* member : mStateful) {
        member->load_state(provider);
    }
}

void SF260::accept(ISystemVisitor& visitor)
{
    AircraftConfiguration::accept(visitor);
    mHeadset->accept(visitor);
    for (ISystemVisitable* member : mVisited) {
        member->accept(visitor);
    }
}

// Makes up a number such as 81-0810, from draws of 5 and 10. For non-negative draws the first part
// lies between 76 and 95 and the second between 800 and 1999, padded to four digits.
void SF260::refresh_serial_number()
{
    const int first = static_cast<int>(Random::draw() % 20) + 76;
    const int second = static_cast<int>(Random::draw() % 1200) + 800;
    set_serial_number(Helpers::format("%d-%04d", first, second).c_str());
}

void SF260::autostart()
{
    // Covers, chocks and ropes are taken off before the engine is asked to start. The test covers
    // a call made before create_static_elements has run.
    if (mStaticElements != nullptr) {
        mStaticElements->set_all_statics(false);
    }
    mEngine->autostart();
}

} // namespace ZYR::XPlane::Dastrel
