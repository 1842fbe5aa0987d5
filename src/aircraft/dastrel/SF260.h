/*
 * Declares the aircraft object that builds an SF-260's systems, cockpit parts and sounds, owns
 * them, and drives them through the AircraftConfiguration callbacks. The constructor makes the
 * host bridges and value providers, and create_systems then makes the rest through many small
 * steps. Those steps pass new objects to keep, which takes ownership in one type-erased list and
 * enters each object in the lists for updating, activation, state and visiting. Creation order is
 * therefore also the order within those lists, so moving a step changes more than construction.
 * The raw pointers are non-owning aliases used to wire parts together, to order messengers and to
 * answer the getters.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aircraft/AircraftConfiguration.h"
#include "host/CommandId.h"
#include "host/DataId.h"

namespace ZYR {

// Forward declarations are enough because the header uses these types only as pointers, references
// or template arguments. The source file that builds or destroys them needs the full definitions.
class AileronTrim;
class Aileron;
class AirfoilParameter;
class Alternator;
class Avionics;
class AvionicsComponent;
class Battery;
class Belts;
class BrakingSystem;
class CabinVentilation;
class Canopy;
class CircuitBreaker;
class CompositeValueProvider;
class ContinuousModeFlaps;
class ControlAuthority;
class CustomFuelSelector;
class CustomSlider;
class DatarefValueProvider;
class DragKnob;
class DualPumpFuelPump;
class ElectricFuelFeed;
class ElectricStallWarning;
class Elevator;
class EnginePreHeater;
class GearIndicatorLights;
class GearWarningHorn;
class GeneralSettings;
class Gps;
class GroundLocker;
class GroundWindEffectFix;
class GTX330Transponder;
class IGtnBridge;
class IRainBridge;
class HypoxiaEffect;
class IActivated;
class IMessenger;
class InvertedIgnitionKeys;
class IRatioProvider;
class IStateful;
class ISystemVisitable;
class KX165ANavCom;
class LambdaRatioProvider;
class Light;
class ManualIntDatarefSwitch;
class PilotHeadMovement;
class PitchTrim;
class PitotSystem;
class PolynomialDragCoefficient;
class PressKnob;
class PropellerDisc;
class RatioTriggeredSound;
class ReplacementDragSystem;
class RetractableLandingGear;
class Rudder;
class SF260EmergencyLGExtension;
class SF260GearWarningRule;
class SimCameraHeadingProvider;
class StallBuffeting;
class StaticElementsManager;
class Steering;
class SwitchCommand;
class TieDown;
class Tire;
class AS399AHSI;
class FuselageResonanceSound;
class Gyro;
class KFC225Autopilot;
class StreamedWindSound;
class KR87Adf;
class VacuumPump;

namespace Lycoming {
class O540E4A5;
}

namespace XPlane::Dastrel {

// The SIAI-Marchetti SF-260D package in its four variants: civil or military
// ("SF260D BAF" in the notes), classic panel or G1000.
class SF260 : public AircraftConfiguration
{
public:
    explicit SF260(ISimAdapter& adapter);
    // Defined out of line because the unique_ptr members point to types that are incomplete here,
    // and deleting them needs the complete types. std::vector does not promise an order for
    // destroying its elements, so the reverse order documented for mOwned has to be produced
    // explicitly.
    ~SF260() override;

    void on_enable() override;
    void on_disable() override;
    // Const on this method does not reach the objects behind mStateful, since the list stores
    // plain pointers to non-const.
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    // The traversal driver calls beginVisit and endVisit around this.
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void refresh_serial_number() override;
    void autostart() override;

    // The two flags are independent, which gives the four variants: military true with G1000 false
    // is the military classic panel. Both start false, so before they are set the object reads as
    // civil and classic.
    bool is_military() const { return mMilitary; }
    bool is_g1000() const { return mG1000; }

    // Dereferences without a check, so it relies on the constructor having built mHeadset. The
    // pointer getters below can return null instead.
    const CustomSlider& get_headset() const { return *mHeadset; }
    // Returns a reference to the live list, not a copy. Adding a knob later can reallocate it and
    // invalidate iterators a caller still holds.
    const std::vector<DragKnob*>& get_drag_knobs() const { return mDragKnobs; }
    const std::vector<PressKnob*>& get_press_knobs() const { return mPressKnobs; }
    // Null until create_systems, or when the variant has none.
    CircuitBreaker* get_breaker(const std::string& name) const;
    const std::vector<CircuitBreaker*>& get_breakers() const { return mBreakers; }
    Battery* get_main_battery() const { return mMainBattery; }
    Battery* get_second_battery() const { return mSecondBattery; }
    Avionics* get_avionics() const { return mAvionics; }
    // Index 0 selects the first alternator and every other value the second, so 1 and 5 give the
    // same pointer. The result can be null, as both aliases start out null.
    Alternator* get_alternator(unsigned index) const { return index == 0 ? mAlternator : mSecondAlternator; }
    CustomFuelSelector* get_fuel_selector() const { return mFuelSelector; }
    Lycoming::O540E4A5* get_engine_model() const { return mEngine; }
    ElectricFuelFeed* get_tip_tank_pump() const { return mTipTankPump; }
    ElectricFuelFeed* get_transfer_pump() const { return mTransferPump; }
    DualPumpFuelPump* get_dual_pump() const { return mDualPump; }
    EnginePreHeater* get_preheater() const { return mPreHeater; }
    Light* get_instruments_light() const { return mInstrumentsLight; }
    RetractableLandingGear* get_gear() const { return mGear; }
    Tire* get_front_tire() const { return mFrontTire; }
    Tire* get_left_tire() const { return mLeftTire; }
    Tire* get_right_tire() const { return mRightTire; }
    BrakingSystem* get_brakes() const { return mBrakes; }
    PitotSystem* get_pitot() const { return mPitot; }
    Canopy* get_canopy() const { return mCanopy; }
    ContinuousModeFlaps* get_flaps() const { return mFlaps; }
    ManualIntDatarefSwitch* get_pilot_position() const { return mPilotPosition; }
    CompositeValueProvider* get_belly_friction() const { return mBellyFriction; }
    StaticElementsManager* get_static_elements() const { return mStaticElements; }

protected:
    // Until this has run, the aliases it fills are still null, so code that may run earlier must
    // test the getters' results.
    void create_systems() override;
    void setup_kneeboard(Kneeboard& kneeboard) override;
    void setup_walkaround(WalkAround& walkaround) override;
    void setup_weightandbalance(WeightAndBalance& weight_and_balance) override;
    void register_messengers(MessageQueue& queue) override;

private:
    // The operations a kept member takes part in, as far as its kind has them.
    enum Lists : unsigned {
        // Ownership alone: the member lives as long as the aircraft keeps it but is entered in no
        // list.
        NONE = 0,
        UPDATE = 1,
        ACTIVATE = 2,
        STATE = 4,
        VISIT = 8,
        // Each flag is one bit, so combinations stay distinct: ALL is 1 + 2 + 4 + 8 = 15, while
        // UPDATE | STATE is 5 and leaves out activation and visiting. The operators yield an
        // unsigned value, which is the type keep takes.
        ALL = UPDATE | ACTIVATE | STATE | VISIT
    };
    using Owned = std::unique_ptr<void, void (*)(void*)>;

    // Owns the member and enters it, after every member kept before it, into
    // the lists of the operations it takes part in.
    template <typename Member>
    Member* keep(std::unique_ptr<Member> member, unsigned lists = ALL);
    // Takes the upstream ratio by reference, so that provider must already exist when the breaker
    // is added.
    CircuitBreaker* add_breaker(const char* name, const IRatioProvider& upstream, float amperes);
    // Hands the component to the avionics bus and keeps it for the messenger order.
    void add_to_bus(AvionicsComponent& component);
    std::string sound_path(const char* name) const;

    void read_variant();
    void change_settings();
    void create_electrical();
    void create_dme_source();
    void create_engine();
    void create_ground_handling();
    void create_gear();
    void create_tires();
    void create_alternators();
    void create_cabin();
    void create_pilot_position();
    // The tune steps work on parts that earlier steps have made. Run before the matching create
    // step, they would find the aliases still null.
    void tune_canopy_and_flaps();
    void create_fuel_positions();
    void create_transfer_pumps();
    void tune_steering_and_preheater();
    void create_lights();
    void tune_gear_brakes_tires();
    void create_tiedowns();
    void create_aerodynamics();
    void create_static_elements();
    void place_for_pilot(int index);
    void run_classic_visibility();

    // The panel, its gauges, lamps and sounds, step by step of create_systems.
    RatioTriggeredSound* add_switch_click(const char* file, DataId id, int index, int off, int on, float x, float y,
                                          float z, float pitch);
    // The switch clicks are built in two halves so that other members can be kept between them.
    // Merging the halves would shift the place of those members in every list that keep fills.
    void create_switch_clicks_before_dme();
    void create_switch_clicks_after_dme();
    void create_avionics();
    void create_g1000_suite();
    void create_classic_suite();
    void add_press_knob(const char* id, CommandId command);
    void add_drag_knob(const char* id, CommandId up, CommandId down);
    void create_ground_tips();
    void create_alternator_sounds_and_tips();
    void create_vacuum_and_resonance();
    void create_avionics_type_switch();
    void tune_avionics_type_switch_and_hsi();
    void create_canopy_airflow_sound();
    void create_flaps_tip();
    void tune_resonance();
    void create_tip_tank_click();
    void create_electrical_failures();
    void tune_cockpit_wind();
    void create_gear_brake_tire_damages();
    void create_vacuum_failure_and_gyro_power();
    void create_belly_landing_sound();
    void create_gauges();
    void create_lamps();
    void create_annunciators();
    void create_markings_and_propeller_slap();
    void create_engine_sounds();
    void create_exterior_sounds();
    void create_equalizers();

    // Built by the constructor, in this order; the bridges are null where the host has none.
    std::unique_ptr<IRainBridge> mRain;
    std::unique_ptr<IGtnBridge> mGtn;
    // Non-owning, like the press knob list below: clearing it frees nothing, and its pointers must
    // not be used after the knobs are destroyed.
    std::vector<DragKnob*> mDragKnobs;
    std::vector<PressKnob*> mPressKnobs;
    // Members are initialised in declaration order and destroyed in reverse, whatever the
    // initialiser list says. These providers come before mOwned, so they outlive the kept systems,
    // which may therefore hold references to them.
    std::unique_ptr<DatarefValueProvider> mYokeRoll;
    std::unique_ptr<DatarefValueProvider> mOnGround;
    std::unique_ptr<DatarefValueProvider> mGearDeploy;
    std::unique_ptr<DatarefValueProvider> mIndicatedAirspeed;
    std::unique_ptr<DatarefValueProvider> mYawString;
    std::unique_ptr<DatarefValueProvider> mRollRate;
    std::unique_ptr<DatarefValueProvider> mEnginePower;
    // Null without a view camera.
    std::unique_ptr<SimCameraHeadingProvider> mCameraHeading;
    std::unique_ptr<CustomSlider> mHeadset;
    std::unique_ptr<DatarefValueProvider> mThrottle;
    std::unique_ptr<DatarefValueProvider> mEngineSpeed;
    std::unique_ptr<DatarefValueProvider> mEngineRunning;
    // Declared after the throttle, engine speed and engine running providers, so it can refer to
    // them from construction until its own destruction.
    std::unique_ptr<CompositeValueProvider> mThrottleRunning;
    std::unique_ptr<DatarefValueProvider> mViewType;
    GTX330Transponder* mGtx330 = nullptr;
    float mLowVoltageRpm = 0.0f;
    unsigned mHeadsetCommand = 0;
    bool mMilitary = false;
    bool mG1000 = false;
    // A reference has to be bound in the constructor and cannot be reseated. The settings object
    // is not owned here and must outlive the aircraft.
    GeneralSettings& mSettings;

    // Every member create_systems builds, in creation order; deleted in the reverse one.
    std::vector<Owned> mOwned;
    // Holds callables rather than interface pointers, so updated members need no common base
    // class. Any pointer captured in a callable is valid only while mOwned still holds the object.
    std::vector<std::function<void(float)>> mUpdated;
    // This list and the two below hold the same objects as mOwned under different interfaces, so a
    // member can appear in several of them but is deleted only through mOwned.
    std::vector<IActivated*> mActivated;
    std::vector<IStateful*> mStateful;
    std::vector<ISystemVisitable*> mVisited;
    std::vector<unsigned> mViewHandlers;

    // Aliases of kept members, for the wiring and the messenger order.
    Battery* mMainBattery = nullptr;
    Battery* mSecondBattery = nullptr;
    Avionics* mAvionics = nullptr;
    std::vector<CircuitBreaker*> mBreakers;
    SwitchCommand* mDmeSource = nullptr;
    CustomFuelSelector* mFuelSelector = nullptr;
    Lycoming::O540E4A5* mEngine = nullptr;
    InvertedIgnitionKeys* mIgnitionKeys = nullptr;
    GroundLocker* mGroundLocker = nullptr;
    BrakingSystem* mBrakes = nullptr;
    PitotSystem* mPitot = nullptr;
    Elevator* mElevator = nullptr;
    Aileron* mAileron = nullptr;
    Rudder* mRudder = nullptr;
    PitchTrim* mPitchTrim = nullptr;
    AileronTrim* mAileronTrim = nullptr;
    RetractableLandingGear* mGear = nullptr;
    SF260GearWarningRule* mHornRule = nullptr;
    GearWarningHorn* mHorn = nullptr;
    // A separate instance of the type used for mHornRule, so the horn and the lights do not share
    // one rule object.
    SF260GearWarningRule* mLightsRule = nullptr;
    GearIndicatorLights* mGearLights = nullptr;
    SF260EmergencyLGExtension* mEmergencyExtension = nullptr;
    Tire* mFrontTire = nullptr;
    // The order of these pointers has no bearing on creation order, which follows the calls to
    // keep.
    Tire* mRightTire = nullptr;
    Tire* mLeftTire = nullptr;
    Steering* mSteering = nullptr;
    EnginePreHeater* mPreHeater = nullptr;
    GroundWindEffectFix* mGroundWind = nullptr;
    Alternator* mAlternator = nullptr;
    Alternator* mSecondAlternator = nullptr;
    ContinuousModeFlaps* mFlaps = nullptr;
    ElectricStallWarning* mStallWarning = nullptr;
    Canopy* mCanopy = nullptr;
    PropellerDisc* mPropellerDisc = nullptr;
    Belts* mBelts = nullptr;
    PilotHeadMovement* mPilotHead = nullptr;
    ManualIntDatarefSwitch* mPilotPosition = nullptr;
    StallBuffeting* mStallBuffet = nullptr;
    CabinVentilation* mCabinVentilation = nullptr;
    DualPumpFuelPump* mDualPump = nullptr;
    ElectricFuelFeed* mTipTankPump = nullptr;
    ElectricFuelFeed* mTransferPump = nullptr;
    Light* mBeacon = nullptr;
    Light* mInstrumentsLight = nullptr;
    // Three slots, indices 0 to 2, each null until filled.
    TieDown* mTieDowns[3] = {nullptr, nullptr, nullptr};
    HypoxiaEffect* mHypoxia = nullptr;
    CompositeValueProvider* mBellyFriction = nullptr;
    CompositeValueProvider* mCanopyDrag = nullptr;
    StaticElementsManager* mStaticElements = nullptr;

    // Filled through add_to_bus, so the order of those calls decides the messenger order of the
    // components.
    std::vector<AvionicsComponent*> mAvionicsComponents;
    // Set by the switch clicks; moved by the pilot position.
    RatioTriggeredSound* mGeneratorClick = nullptr;
    // Set by the avionics step of the classic panel; read by the visibility rule.
    Gps* mGps = nullptr;
    // Stays null on the G1000 panel, as only the classic avionics step sets it, so shared code
    // must check it first.
    KX165ANavCom* mNavCom1 = nullptr;
    ManualIntDatarefSwitch* mAvionicsType = nullptr;
    // Messengers of the damages, failures, tips, gyros and vacuum steps, in the
    // order register_messengers names them; each stays null until its step builds it.
    IMessenger* mOvervoltageTip = nullptr;
    IMessenger* mFlapsTip = nullptr;
    IMessenger* mGearTip = nullptr;
    // A list instead of a single pointer, so having no tire tips shows as an empty vector rather
    // than null.
    std::vector<IMessenger*> mTireTips;
    IMessenger* mPitotCoverTip = nullptr;
    IMessenger* mFuelSelectorTip = nullptr;
    IMessenger* mPneumaticGyro = nullptr;
    // Typed as IMessenger for registration only; mVacuum below carries the concrete pump type for
    // wiring.
    IMessenger* mVacuumPump = nullptr;

    // The panel's own parts, kept by the steps above.
    Gyro* mElectricGyro = nullptr;
    Gyro* mVacuumGyro = nullptr;
    VacuumPump* mVacuum = nullptr;
    AS399AHSI* mHsi = nullptr;
    KR87Adf* mAdf = nullptr;
    KFC225Autopilot* mKfc225 = nullptr;
    KX165ANavCom* mNavCom2 = nullptr;
    StreamedWindSound* mCockpitWind = nullptr;
    FuselageResonanceSound* mResonance = nullptr;
};

} // namespace XPlane::Dastrel
} // namespace ZYR
