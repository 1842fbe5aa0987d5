#include "aircraft/dastrel/SF260.h"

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
#include "core/DatarefValueProvider.h"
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
#include "core/SimCameraHeadingProvider.h"
#include "core/SwitchCommand.h"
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
constexpr int COCKPIT_VIEW = 1026;
constexpr float TIP_TRANSFER_KG = 34.62f;
constexpr float TRANSFER_RATE_KGS = 0.02271f;

// Calls f on every member whose kind has the interface.
template <typename Interface, typename Member>
Interface* as(Member* member)
{
    if constexpr (std::is_convertible_v<Member*, Interface*>) {
        return member;
    } else {
        return nullptr;
    }
}

template <typename Member, typename = void>
struct has_plain_update : std::false_type {
};
template <typename Member>
struct has_plain_update<Member, std::void_t<decltype(std::declval<Member&>().update(0.0f))>> : std::true_type {
};

} // namespace

SF260::SF260(ISimAdapter& adapter)
    : AircraftConfiguration(adapter, NAME, FRIENDLY_ID)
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
    if (const ISimCamera* camera = adapter.get_sim_camera()) {
        mCameraHeading = std::make_unique<SimCameraHeadingProvider>(*camera);
    }
    mGtx330 = nullptr;
    mLowVoltageRpm = 0.0f;

    adapter.publish_command("tavermond/zyr/headset/toggle", "Toggle the headsets", CommandId::sf260_headset_toggle);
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
    read_variant();
    change_settings();
}

void SF260::read_variant()
{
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
    if (!mG1000) {
        mSettings.set_setting_visible(SettingsId::pilot_use_altimeter_inhg, true);
    }
    mSettings.set_setting(SettingsId::pilot_use_altimeter_inhg, false);
    mSettings.set_setting_visible(SettingsId::copilot_use_altimeter_inhg, true);
    mSettings.set_setting(SettingsId::copilot_use_altimeter_inhg, false);
    mSettings.set_setting_visible(SettingsId::advancedrain, true);
    mSettings.set_setting(SettingsId::advancedrain, true);
    mSettings.set_setting_visible(SettingsId::sf260_low_fuel_lamp_mode, mMilitary);
    mSettings.set_setting(SettingsId::sf260_low_fuel_lamp_mode, true);
}

SF260::~SF260()
{
    ISimAdapter& sim = get_sim_adapter();
    sim.unregister_command(mHeadsetCommand);
    for (unsigned handle : mViewHandlers) {
        sim.unregister_command(handle);
    }
    mUpdated.clear();
    mActivated.clear();
    mStateful.clear();
    mVisited.clear();
    while (!mOwned.empty()) {
        mOwned.pop_back();
    }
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
}

template <typename Member>
Member* SF260::keep(std::unique_ptr<Member> member, unsigned lists)
{
    Member* kept = member.get();
    mOwned.emplace_back(member.release(), [](void* owned) { delete static_cast<Member*>(owned); });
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

CircuitBreaker* SF260::get_breaker(const std::string& name) const
{
    for (CircuitBreaker* breaker : mBreakers) {
        if (name == breaker->get_dataref_id()) {
            return breaker;
        }
    }
    return nullptr;
}

CircuitBreaker* SF260::add_breaker(const char* name, const IRatioProvider& upstream, float amperes)
{
    ISimAdapter& sim = get_sim_adapter();
    CircuitBreaker* breaker = keep(std::make_unique<CircuitBreaker>(sim, upstream, name));
    breaker->set_switch(true);
    mBreakers.push_back(breaker);
    if (amperes > 0.0f) {
        keep(std::make_unique<BusLoad>(sim, *breaker, amperes));
    }
    return breaker;
}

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

    // 2. The first two switch clicks go here, before the DME source command; the others after it.
    create_dme_source();

    // 3. Fuel selector, engine, ignition keys, self-discharge, ground locker.
    create_engine();

    // 4. The avionics of the variant with their knobs, the pneumatic gyro, audio panel and ADF go here.

    // 5. Brakes to the ground wind correction; the tires' chocks tips follow the tires.
    create_ground_handling();

    // 6. Alternators (then the overvoltage tip and cockpit wind sound), flaps, stall warning
    // (then the vacuum pump and resonance sound), canopy (then the window wind sound),
    // propeller disc (then the fuel-selector tip), belts, pilot head.
    create_alternators();
    create_cabin();

    // 7. The avionics-type switch of the classic panel goes here, before the pilot position.
    create_pilot_position();

    // 8. Hobbs time, canopy tuning (then the canopy airflow sound), flaps tuning (then the
    // flaps tip), stall buffet (then the HSI readouts), cabin ventilation (then the resonance tuning).
    tune_canopy_and_flaps();

    // 9. Fuel-selector positions and the military transfer pumps (then the tip-tank click).
    create_fuel_positions();
    if (mMilitary) {
        create_transfer_pumps();
    }

    // 10. Steering tuning and pre-heater links (then the battery failure, electric gyro power and
    // overvoltage failures), exterior lights (then the cockpit wind tuning), gear, brake and tire
    // tuning (their damages, failures and tips follow), tie-downs, hypoxia (then the vacuum
    // pump's overhaul period and failure and the pneumatic gyro power).
    tune_steering_and_preheater();
    create_lights();
    tune_gear_brakes_tires();
    create_tiedowns();
    mHypoxia = keep(std::make_unique<HypoxiaEffect>(get_sim_adapter()));

    // 11. Aerodynamic corrections (the belly-landing sound follows the belly friction).
    create_aerodynamics();

    // 12. The static elements; the gauges, then the lamps and annunciators follow.
    create_static_elements();

    // 13. Engine sound layers, exterior wind sounds and equalizers go here.
}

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
    if (!mG1000) {
        mAvionics->set_emergency_power_source(*mSecondBattery);
    }
    mAvionics->set_position(0.103f, 0.047f, -0.156f);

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

void SF260::create_engine()
{
    ISimAdapter& sim = get_sim_adapter();
    mFuelSelector = keep(std::make_unique<CustomFuelSelector>(sim, 0));
    mFuelSelector->set_position(0.0f, -0.0418f, -0.135f);
    const IRatioProvider& pump_power =
        mMilitary ? static_cast<const IRatioProvider&>(*get_breaker("fuelpump")) : *mMainBattery;
    mEnginePower->set_array_index(0);
    mEngine = keep(std::make_unique<Lycoming::O540E4A5>(sim, *mFuelSelector, *mMainBattery, *get_breaker("starter"),
                                                        pump_power, 0.0f, 0.263f, -1.36f, mMilitary));
    mIgnitionKeys = keep(std::make_unique<InvertedIgnitionKeys>(sim, mFuelSelector->get_engine_number()));
    mIgnitionKeys->set_position(-0.462f, 0.109f, -0.19f);
    auto* discharger = keep(std::make_unique<UnusedBatteryDischarger>(*mMainBattery, sim, 31536000.0f), NONE);
    mMainBattery->add_discharger(*discharger);
    mGroundLocker = keep(std::make_unique<GroundLocker>(sim));
}

void SF260::create_ground_handling()
{
    ISimAdapter& sim = get_sim_adapter();
    mBrakes = keep(std::make_unique<BrakingSystem>(sim, 1.0f));
    mBrakes->set_position(1.27f, -0.78f, 0.61f);
    mGroundLocker->add_locking_request(*mBrakes);
    mPitot = keep(std::make_unique<PitotSystem>(sim, *mMainBattery));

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

    mSteering = keep(std::make_unique<Steering>(sim, *mBrakes));
    mPreHeater = keep(std::make_unique<EnginePreHeater>(sim));
    mPreHeater->set_position(0.68f, -0.82f, -2.72f);

    mGroundWind = keep(std::make_unique<GroundWindEffectFix>(sim));
    const std::pair<int, float> wind[] = {{0, 0.0f},    {22, 31.1f},  {45, 52.0f}, {67, 52.3f}, {90, 53.4f},
                                          {113, 33.9f}, {137, 20.0f}, {159, 9.0f}, {180, 0.0f}};
    for (const auto& pair : wind) {
        mGroundWind->add_pair(pair.first, pair.second);
    }
}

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
    if (mG1000) {
        mSecondAlternator = keep(std::make_unique<Alternator>(sim, *mEngine, 1));
        mSecondAlternator->set_force_on(true);
    }
}

void SF260::create_cabin()
{
    ISimAdapter& sim = get_sim_adapter();
    mFlaps = keep(std::make_unique<ContinuousModeFlaps>(sim, *get_breaker("flaps"), 5.0f));
    mFlaps->set_position(0.0f, 0.6f, 0.88f);
    mStallWarning = keep(std::make_unique<ElectricStallWarning>(sim, 11.0f, 6.5f));
    mStallWarning->set_position(-0.3f, 0.516f, -0.242f);
    mStallWarning->set_power_source(*get_breaker("warn"));
    mCanopy = keep(std::make_unique<Canopy>(sim));
    mPropellerDisc = keep(std::make_unique<PropellerDisc>(sim, 0));
    mBelts = keep(std::make_unique<Belts>(sim));
    if (const ISimCamera* camera = sim.get_sim_camera()) {
        mPilotHead = keep(std::make_unique<PilotHeadMovement>(sim, *camera, 0));
    } else {
        Log::log() << name() << ": no view camera, the pilot's head stays still\n";
    }
}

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

    auto shift_head = [this](ISimAdapter::CommandPhase) {
        if (mPilotPosition->get_current_value() == 1 && mViewType->get_valueprovider_value() == COCKPIT_VIEW) {
            get_sim_adapter().set_float(DataId::graphics_view_pilots_head_x, 0.3f);
        }
        return ISimAdapter::COMMAND_CONTINUE_HOST;
    };
    mViewHandlers.push_back(sim.on_command(CommandId::view_3d_cockpit_cmnd_look, shift_head));
    mViewHandlers.push_back(sim.on_command(CommandId::view_default_view, shift_head));
}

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
    suppress_default_hobbs_dref_update();
    mEngine->enable_default_hobbs_dref_update();

    mCanopy->set_position(-0.518527f, 0.18988f, 0.594028f);
    mCanopy->set_handle_position(0.0f, 0.66f, 0.033251f);
    mCanopy->set_canopy_back_position(0.0f, 0.4f, 1.97f);
    mCanopy->set_handle_limit(0.1f);
    mCanopy->set_canopy_open_limit_linearinterpolation(
        {{0.0f, 1.0f}, {40.0f, 1.0f}, {41.0f, 0.1f}, {120.0f, 0.1f}, {121.0f, 0.0f}});

    mFlaps->add_engine(*mEngine);
    mFlaps->set_check_diff(0.03f);
    mFlaps->set_sound_max_rpm(400.0f);
    mFlaps->set_sound_max_gain(0.3f);
    auto* limit = keep(ValueToRatioProvider::from_linear_interpolation(*mIndicatedAirspeed,
                                                                       {{0.0f, 1.0f}, {75.0f, 1.0f}, {105.0f, 0.91f}}),
                       NONE);
    mFlaps->add_maxvalue_ratioprovider(*limit);

    mStallBuffet = keep(std::make_unique<StallBuffeting>(sim, 9.0f, 950.0f, 32.5f));
    mCabinVentilation = keep(std::make_unique<CabinVentilation>(sim, *mEngine));
}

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

void SF260::create_transfer_pumps()
{
    ISimAdapter& sim = get_sim_adapter();
    mDualPump = SystemExtractor<DualPumpFuelPump>(*mEngine).extract();

    const Battery& battery = *mMainBattery;
    auto* tip_power =
        keep(std::make_unique<LambdaRatioProvider>([&battery] { return battery.is_running() ? 1.0f : 0.0f; }), NONE);
    mTipTankPump = keep(std::make_unique<ElectricFuelFeed>(sim, 0, *tip_power, "Tip Tanks Trans. Pump"));
    mTipTankPump->set_tank_to(0, TIP_TRANSFER_KG);
    mTipTankPump->set_tanks_from({2, 3});
    mTipTankPump->set_can_overflow(false);
    mTipTankPump->set_min_fuel_for_transfer_kg(2.16f);
    mTipTankPump->set_fuelflow_kgs(TRANSFER_RATE_KGS);

    // The right main tops up the left one while the engine's pump runs and the tips are not emptied into it.
    auto* transfer_power =
        keep(std::make_unique<LambdaRatioProvider>([this] {
                 return mDualPump != nullptr && mDualPump->is_running() && !mTipTankPump->is_feeding() ? 1.0f : 0.0f;
             }),
             NONE);
    mTransferPump = keep(std::make_unique<ElectricFuelFeed>(sim, 1, *transfer_power, "R to L Fuel Trans. Pump"));
    mTransferPump->set_tank_to(0, TIP_TRANSFER_KG);
    mTransferPump->set_tank_from(1);
    mTransferPump->set_can_overflow(false);
    mTransferPump->set_min_fuel_for_transfer_kg(2.0f);
    mTransferPump->set_fuelflow_kgs(TRANSFER_RATE_KGS);
    mTransferPump->set_switch(true);
}

void SF260::tune_steering_and_preheater()
{
    mSteering->set_max_steer_deg(30.0f);
    auto* opening = keep(std::make_unique<CompositeValueProvider>(), NONE);
    opening->add_valueprovider(*mEnginePower, {{0.0f, 0.15f}, {Helpers::hp_to_watts(262.0f), 1.2f}});
    mSteering->set_steer_opening_degsec_vaueprovider(*opening);
    mSteering->set_brake_steer_mult(1.2f);

    mEngine->set_preheater(*mPreHeater);
    mPreHeater->add_engine(*mEngine);
    mGroundLocker->add_locking_request(*mPreHeater);
    mGroundLocker->add_locking_request(*mLeftTire);
    mGroundLocker->add_locking_request(*mRightTire);
}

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
    keep(std::make_unique<BusLoad>(sim, *mInstrumentsLight, 2.0f));
}

void SF260::tune_gear_brakes_tires()
{
    mGear->set_transitionsound_gain(0.35f);
    mGear->set_transitionsound_rolloff_factor(2.0f);
    mGear->set_power_source(*get_breaker("landing_gear_power"));
    mGear->set_manual_extension_valueupdater(*mEmergencyExtension, *mEmergencyExtension);
    mGearLights->set_nose_wheel_index(0);
    mGearLights->set_left_wheel_index(1);
    mGearLights->set_right_wheel_index(2);

    mBrakes->set_parking_brake_handle_position(-0.055454f, -0.003891f, -0.231726f);
    mBrakes->set_squeaks_gain(0.2f);
    mBrakes->set_spinning_gain(5.0f);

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
    mFrontTire->set_chock_visible(false);
}

void SF260::create_tiedowns()
{
    ISimAdapter& sim = get_sim_adapter();
    const float ratios[3][2] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    for (unsigned i = 0; i < 3; ++i) {
        mTieDowns[i] = keep(std::make_unique<TieDown>(sim, i, ratios[i][0], ratios[i][1]));
        mGroundLocker->add_locking_request(*mTieDowns[i]);
    }
}

void SF260::create_aerodynamics()
{
    ISimAdapter& sim = get_sim_adapter();
    auto composite = [this] { return keep(std::make_unique<CompositeValueProvider>(), NONE); };
    auto parameter = [this, &sim](const IValueProvider& input, DataId target, Points curve) {
        return keep(std::make_unique<AirfoilParameter>(sim, input, target, std::move(curve)));
    };

    mGearDeploy->set_array_index(0);
    mBellyFriction = composite();
    mBellyFriction->add_valueprovider(*mGearDeploy, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    mBellyFriction->add_valueprovider(*mOnGround, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    mBellyFriction->add_valueprovider(*mIndicatedAirspeed, {{0.0f, 0.0f}, {200.0f, 200.0f}});
    AirfoilParameter* belly = parameter(*mBellyFriction, DataId::flightmodel_forces_faxil_plug_acf,
                                        {{0.0f, 0.0f}, {1.0f, 100.0f}, {200.0f, 24000.0f}});
    belly->set_min_ias(0.0f);
    belly->set_min_agl_ft(-10.0f);
    // The belly-landing sound follows here, on the same composite.

    CompositeValueProvider* roll = composite();
    roll->add_valueprovider(*mIndicatedAirspeed, {{0.0f, 0.0f}, {90.0f, 1.0f}, {120.0f, 0.0f}});
    roll->add_valueprovider(*mYokeRoll, {{-1.0f, -1.0f}, {1.0f, 1.0f}});
    parameter(*roll, DataId::flightmodel_forces_l_plug_acf, {{-1.0f, -7000.0f}, {1.0f, 7000.0f}});

    keep(std::make_unique<AirfoilParameter>(sim, DataId::flightmodel2_misc_aoa_angle_degrees,
                                            DataId::flightmodel_forces_faxil_plug_acf,
                                            Points{{15.0f, 0.0f}, {20.0f, 5000.0f}, {25.0f, 0.0f}}));

    auto* drag = keep(std::make_unique<ReplacementDragSystem>(sim));
    mCanopyDrag = composite();
    mCanopyDrag->add_ratioprovider(*mCanopy, {{0.0f, 0.0f}, {0.1f, 0.08f}, {1.0f, 0.4f}});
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

    CompositeValueProvider* sideslip = composite();
    sideslip->add_valueprovider(*mYawString, {{-10.0f, -1.0f}, {-4.0f, 0.0f}, {4.0f, 0.0f}, {10.0f, 1.0f}});
    sideslip->add_valueprovider(*mIndicatedAirspeed, {{30.0f, 0.0f}, {160.0f, 1.0f}});
    parameter(*sideslip, DataId::flightmodel_forces_faxil_plug_acf, {{-1.0f, 1200.0f}, {0.0f, 0.0f}, {1.0f, 1200.0f}});
}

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
    if (files == nullptr) {
        Log::log() << name() << ": no package files, the kneeboard stays empty\n";
        return;
    }
    SF260KneeboardBuilder builder(*files);
    builder.set_is_baf(mMilitary);
    builder.BuildKneeboard(kneeboard);
}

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

void SF260::update(float dt)
{
    AircraftConfiguration::update(dt);
    if (!mG1000) {
        run_classic_visibility();
    }
    mHeadset->update(dt);
    for (const auto& update_member : mUpdated) {
        update_member(dt);
    }
}

void SF260::on_enable()
{
    AircraftConfiguration::on_enable();
    for (IActivated* member : mActivated) {
        member->on_enable();
    }
}

void SF260::on_disable()
{
    AircraftConfiguration::on_disable();
    for (IActivated* member : mActivated) {
        member->on_disable();
    }
}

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

void SF260::refresh_serial_number()
{
    const int first = static_cast<int>(Random::draw() % 20) + 76;
    const int second = static_cast<int>(Random::draw() % 1200) + 800;
    set_serial_number(Helpers::format("%d-%04d", first, second).c_str());
}

void SF260::autostart()
{
    if (mStaticElements != nullptr) {
        mStaticElements->set_all_statics(false);
    }
    mEngine->autostart();
}

} // namespace ZYR::XPlane::Dastrel
