/*
 * Declares one aircraft class that owns its simulated systems, gauges, sounds, damage models and
 * walk-around stations through unique_ptr members and ties them to the hooks of
 * AircraftConfiguration. A small Variant record passed to the constructor is copied and kept, and
 * both editions are told apart through it. The private create steps take no arguments and return
 * nothing, so they share their results through the members. The setup hooks receive the kneeboard,
 * towing, walk-around and weight-and-balance objects from outside. Order matters throughout:
 * members are listed in creation order, and C++ destroys them in reverse.
 */
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aircraft/AircraftConfiguration.h"
#include "aircraft/FrameParts.h"
#include "walkaround/WalkAroundMode.h"

namespace ZYR {

// Forward declarations are enough here because the class holds these types only through pointers,
// references and unique_ptr. Code that calls into one of them, or creates or destroys one, must
// include its full header.
class AdfRadio;
class Aileron;
class AirfoilParameter;
class AirspeedIndicator;
class Alternator;
class AltimeterIndicator;
class Amperometer;
class AttitudeDataSource;
class AttitudeIndicator;
class Autopilot;
class Avionics;
class AvionicsOvervoltageFailure;
class AvionicsOvervoltageTip;
class Battery;
class BrakingDamage;
class BrakingSystem;
class CHTIndicator;
class CompositeValueProvider;
class CustomSlider;
class DatarefValueProvider;
class EGTIndicator;
class ElectricStallWarning;
class Elevator;
class EnginePreHeater;
class EngineSound;
class EngineTorqueRollFix;
class FallbackAileronTrim;
class Flaps;
class FuelFlowIndicator;
class FuelQuantityIndicator;
class FuelSelector;
class FuelStation;
class FuselageResonanceSound;
class GearIndicatorMapRule;
class GearWarningHorn;
class Gps;
class GroundLocker;
class GroundWindEffectFix;
class Gyro;
class HypoxiaEffect;
class LandingGearContactDamage;
class LandingGearOverspeedDamage;
class LandingGearRotationTip;
class LandingGearSafeOverspeedTip;
class LandingGearSideWindDamage;
class LandingGearSideWindTip;
class Light;
class LowStatusFailure;
class Marker;
class MaxValueIndicator;
class OilPressureIndicator;
class OilTemperatureIndicator;
class OxygenSystem;
class PitchTrim;
class PitotCoverTip;
class PitotSystem;
class PolynomialDragCoefficient;
class PropRollFix;
class PulseLights;
class RPMIndicator;
class RandomFailure;
class RatioToValueProvider;
class ReplacementDragSystem;
class RetractableLandingGear;
class Rudder;
class RudderTrim;
class SimCameraHeadingProvider;
class SimvarArrayMaxRatioProvider;
class SlavedGyroWander;
class StaticElementsManager;
class Steering;
class StreamedWindSound;
class StrobeLight;
class TieDown;
class Tire;
class TireBrakedContactTip;
class TiresBrakedContactDamage;
class TiresChocksTip;
class Transponder;
class TurbulentWindSound;
class UnusedBatteryDischarger;
class VacuumPump;
class ValueToRatioProvider;
class VerticalSpeedIndicator;
class WalkAroundStation;
class WinterizationKit;

namespace TCM {
// Centurion reaches this as TCM::TSIO520R, and lookup walks outwards from Carenado through XPlane
// to ZYR. A namespace named TCM added inside XPlane or Carenado would hide this one.
class TSIO520R;
}

namespace XPlane::Carenado {

// The Cessna TC210M Centurion II packages: a turbocharged single with retractable gear,
// an electric and a vacuum gyro and built-in oxygen. The X-Plane 10 and 11 editions share
// this build; the newer one adds gauges, pulse lights, a stall warning, host fixes and its
// own engine sound set.
class Centurion : public AircraftConfiguration
{
public:
    // A plain aggregate filled by position, so reordering fields silently changes what existing
    // initialisers mean. Trailing fields left out become zero or false: a list that stops after
    // max_pull_force gives baggage_station_pitch 0 and xp11 false, which selects the X-Plane 10
    // edition.
    struct Variant {
        // Both strings are bare pointers, and copying a Variant copies only the pointers. The text
        // must outlive the aircraft, as string literals do.
        const char* friendly_id;
        const char* installation_hint;
        unsigned build_number;
        float max_pull_force;
        // Pitch of the left fuselage station's camera.
        float baggage_station_pitch;
        // The X-Plane 11 edition.
        bool xp11;
    };

    // The variant may be a temporary, since the object keeps its own copy in mVariant. The
    // constructor body also needs the full member types, because it has to destroy members already
    // built if it throws.
    Centurion(ISimAdapter& adapter, const Variant& variant);
    // Must be defined in a source file where the member types are complete. Defaulting it here
    // would make unique_ptr delete incomplete types, which does not compile.
    ~Centurion() override;

    void on_enable() override;
    void on_disable() override;
    // Being const does not protect the systems: a const unique_ptr still yields a mutable object,
    // so the compiler will not stop a save from changing one.
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    // The traversal driver calls beginVisit and endVisit around this.
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void refresh_serial_number() override;
    void autostart() override;

    // This getter and the next two dereference without a check, so they may be called only once
    // the member behind them is set; before that the behaviour is undefined. They return
    // references to objects the aircraft owns, which must not be kept beyond its lifetime.
    TCM::TSIO520R& get_engine_model() const { return *mEngine; }
    StaticElementsManager& get_static_elements() const { return *mStaticElements; }
    EnginePreHeater& get_preheater() const { return *mPreheater; }
    // Null until the sound set is found.
    const CustomSlider* get_fmod_sounds_slider() const { return mFmodSoundsSlider.get(); }
    // The six engine sounds in creation order; null members where none was made.
    std::vector<const EngineSound*> get_engine_sounds() const;
    // These two report presence through the pointer itself, so they answer false until the member
    // is made as well as when the edition or host goes without it.
    bool has_prop_roll_fix() const { return mPropRollFix != nullptr; }
    bool has_engine_torque_roll_fix() const { return mEngineTorqueRollFix != nullptr; }

protected:
    void create_systems() override;
    void setup_kneeboard(Kneeboard& kneeboard) override;
    void setup_towing(Towing& towing) override;
    void setup_walkaround(WalkAround& walkaround) override;
    void setup_weightandbalance(WeightAndBalance& weight_and_balance) override;
    void register_messengers(MessageQueue& queue) override;

    // Where the engine's own parts are looked up: the engine model.
    virtual ISystemVisitable& engine_parts();

private:
    using Todos = std::initializer_list<std::pair<const char*, const char*>>;

    // An unfilled member is null, so a step that uses another step's member has to run after it.
    // When moving an object between steps, check who reads it as well as who makes it.
    void create_avionics();
    void create_airframe();
    void create_forces_and_sounds();
    void create_failures_and_lights();
    void create_tires();
    void create_vacuum_and_oxygen();
    void create_drag_curves();
    void create_gauges();
    void create_sound_set();
    // The unit choice arrives as an argument, separate from mKneeboardImperial, which holds the
    // choice of the last build and so lets a change be noticed.
    void build_kneeboard(Kneeboard& kneeboard, bool imperial);
    // Runs the fixed orders share: the panel's gauges as updated and saved, and the
    // electrics to the gear horn.
    template <typename Member>
    std::vector<Member*> panel_gauges() const;
    // Member appears only in the return type and cannot be deduced, so callers name it, as in
    // battery_to_horn<IStateful>(). Every listed system must convert to that interface, with its
    // full type visible where the template is instantiated.
    template <typename Member>
    std::vector<Member*> battery_to_horn() const;
    // The enable and state orders; null members are skipped by the callers.
    std::vector<IActivated*> activated_members() const;
    // The result is a snapshot of raw pointers that own nothing. A member created or reset
    // afterwards is not reflected in it, so gather the list again instead of keeping it.
    std::vector<IStateful*> stateful_members() const;
    // A part of the engine, looked up once; a miss is logged and gives null.
    template <typename Part>
    Part* find_engine_part();
    // Picture, checklist, modes and hot spot, then handed to the walk-around and kept.
    WalkAroundStation& add_station(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station, unsigned picture,
                                   int checklist_height, std::initializer_list<WalkAroundMode> modes, bool hotspot,
                                   const char* title, Todos todos);

    // Declared first, so it is ready before the other members are initialised and is destroyed
    // after them. Being const, the edition cannot change during the object's life.
    const Variant mVariant;
    // The unit choice the kneeboard was last built with.
    bool mKneeboardImperial = false;

    // Built by the constructor of the X-Plane 11 edition, for its sound set; the heading
    // needs a host camera.
    std::unique_ptr<SimCameraHeadingProvider> mCameraHeading;
    // These providers stand ahead of the engine sounds in the class, so they outlive them on
    // destruction. mRunningThrottle in turn goes before the two value providers above it.
    std::unique_ptr<DatarefValueProvider> mThrottleValue;
    std::unique_ptr<DatarefValueProvider> mEngineRunningValue;
    std::unique_ptr<CompositeValueProvider> mRunningThrottle;

    // In creation order; members the variant or the host lacks stay null.
    std::unique_ptr<Battery> mBattery;
    // Place a new system below those it refers to. Reverse destruction then removes it first, and
    // what it refers to is still alive while its destructor runs.
    std::unique_ptr<FuelSelector> mFuelSelector;
    std::unique_ptr<TCM::TSIO520R> mEngine;
    std::unique_ptr<EngineTorqueRollFix> mEngineTorqueRollFix;
    std::unique_ptr<PropRollFix> mPropRollFix;
    std::unique_ptr<UnusedBatteryDischarger> mBatteryDischarger;
    std::unique_ptr<Alternator> mAlternator;
    std::unique_ptr<Gyro> mElectricGyro;
    std::unique_ptr<SlavedGyroWander> mGyroWander;
    std::unique_ptr<Avionics> mAvionics;
    std::unique_ptr<AvionicsOvervoltageTip> mOvervoltageTip;
    std::unique_ptr<Gps> mGps1;
    std::unique_ptr<Gps> mGps2;
    std::unique_ptr<AdfRadio> mAdf;
    std::unique_ptr<Transponder> mTransponder;
    std::unique_ptr<Autopilot> mAutopilot;
    std::unique_ptr<Marker> mMarker;
    std::unique_ptr<BrakingSystem> mBrakes;
    std::unique_ptr<RudderTrim> mRudderTrim;
    std::unique_ptr<PitchTrim> mPitchTrim;
    std::unique_ptr<FallbackAileronTrim> mAileronTrim;
    std::unique_ptr<Elevator> mElevator;
    std::unique_ptr<Rudder> mRudder;
    std::unique_ptr<Aileron> mAileron;
    std::unique_ptr<RetractableLandingGear> mLandingGear;
    std::unique_ptr<Steering> mSteering;
    std::unique_ptr<Tire> mLeftTire;
    std::unique_ptr<Tire> mRightTire;
    std::unique_ptr<Tire> mNoseTire;
    // Chocks tips exist for the left and right tires only; mNoseTire has no counterpart here or
    // among the tire damage members below.
    std::unique_ptr<TiresChocksTip> mLeftChocksTip;
    std::unique_ptr<TiresChocksTip> mRightChocksTip;
    std::unique_ptr<GearIndicatorMapRule> mGearIndicatorRule;
    std::unique_ptr<GearWarningHorn> mGearWarningHorn;
    std::unique_ptr<PolynomialDragCoefficient> mDragCoefficient;
    std::unique_ptr<ReplacementDragSystem> mDragSystem;
    std::unique_ptr<StreamedWindSound> mWindSound;
    // On both sides the ratio provider precedes its wind sound, so the sound is destroyed first.
    // Keep the pairs in this order.
    std::unique_ptr<SimvarArrayMaxRatioProvider> mLeftOpeningRatio;
    std::unique_ptr<TurbulentWindSound> mLeftTurbulentWindSound;
    std::unique_ptr<SimvarArrayMaxRatioProvider> mRightOpeningRatio;
    std::unique_ptr<TurbulentWindSound> mRightTurbulentWindSound;
    std::unique_ptr<Flaps> mFlaps;
    std::unique_ptr<GroundWindEffectFix> mGroundWindFix;
    std::unique_ptr<GroundLocker> mGroundLocker;
    std::unique_ptr<OxygenSystem> mOxygen;
    std::unique_ptr<PitotSystem> mPitot;
    std::unique_ptr<PitotCoverTip> mPitotCoverTip;
    std::unique_ptr<TieDown> mLeftTieDown;
    std::unique_ptr<TieDown> mRightTieDown;
    std::unique_ptr<TieDown> mTailTieDown;
    std::unique_ptr<VacuumPump> mVacuumPump;
    std::unique_ptr<EnginePreHeater> mPreheater;
    std::unique_ptr<FuselageResonanceSound> mResonance;
    std::unique_ptr<AirfoilParameter> mLowSpeedThrust;
    std::unique_ptr<RatioToValueProvider> mGearDrag;
    std::unique_ptr<RatioToValueProvider> mCowlFlapsDrag;
    std::unique_ptr<WinterizationKit> mWinterizationKit;
    std::unique_ptr<LowStatusFailure> mBatteryFailure;
    // One failure object for each of the two Gps members, the ADF, autopilot, marker and
    // transponder. A further radio needs its own member here to be covered in the same way.
    std::unique_ptr<AvionicsOvervoltageFailure> mGps1Overvoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mGps2Overvoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAdfOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAutopilotOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mMarkerOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mTransponderOvervoltage;
    std::unique_ptr<Light> mBeacon;
    std::unique_ptr<Light> mNavigation;
    std::unique_ptr<StrobeLight> mStrobe;
    std::unique_ptr<Light> mLanding;
    std::unique_ptr<Light> mTaxi;
    std::unique_ptr<PulseLights> mPulseLights;
    std::unique_ptr<LandingGearOverspeedDamage> mGearOverspeedDamage;
    std::unique_ptr<LandingGearSafeOverspeedTip> mGearSafeOverspeedTip;
    std::unique_ptr<LandingGearContactDamage> mGearContactDamage;
    std::unique_ptr<LandingGearSideWindDamage> mGearSideWindDamage;
    std::unique_ptr<LandingGearSideWindTip> mGearSideWindTip;
    std::unique_ptr<LowStatusFailure> mGearFailure;
    std::unique_ptr<LandingGearRotationTip> mGearRotationTip;
    std::unique_ptr<BrakingDamage> mBrakesDamage;
    std::unique_ptr<LowStatusFailure> mBrakesFailure;
    // The left and right tires carry the same five members: contact damage, braked contact damage,
    // braking damage, failure and braked tip. Mirror any change to one set in the other.
    std::unique_ptr<LandingGearContactDamage> mLeftTireContactDamage;
    std::unique_ptr<TiresBrakedContactDamage> mLeftTireBrakedDamage;
    std::unique_ptr<BrakingDamage> mLeftTireBrakingDamage;
    std::unique_ptr<LowStatusFailure> mLeftTireFailure;
    std::unique_ptr<TireBrakedContactTip> mLeftTireBrakedTip;
    std::unique_ptr<LandingGearContactDamage> mRightTireContactDamage;
    std::unique_ptr<TiresBrakedContactDamage> mRightTireBrakedDamage;
    std::unique_ptr<BrakingDamage> mRightTireBrakingDamage;
    std::unique_ptr<LowStatusFailure> mRightTireFailure;
    std::unique_ptr<TireBrakedContactTip> mRightTireBrakedTip;
    std::unique_ptr<RandomFailure> mVacuumPumpFailure;
    // Same class as mElectricGyro but a separate object, so the two hold their state
    // independently.
    std::unique_ptr<Gyro> mPneumaticGyro;
    std::unique_ptr<ValueToRatioProvider> mVacuumGyroPower;
    std::unique_ptr<HypoxiaEffect> mHypoxia;
    std::unique_ptr<StaticElementsManager> mStaticElements;
    std::unique_ptr<ElectricStallWarning> mStallWarning;
    std::unique_ptr<AirspeedIndicator> mAirspeed;
    std::unique_ptr<AltimeterIndicator> mAltimeter;
    std::unique_ptr<AltimeterIndicator> mCopilotAltimeter;
    std::unique_ptr<VerticalSpeedIndicator> mVsi;
    std::unique_ptr<AttitudeDataSource> mAttitudeSource;
    std::unique_ptr<AttitudeIndicator> mElectricAttitude;
    std::unique_ptr<AttitudeIndicator> mPneumaticAttitude;
    std::unique_ptr<RPMIndicator> mRpm;
    std::unique_ptr<EGTIndicator> mEgt;
    std::unique_ptr<FuelFlowIndicator> mFuelFlow;
    std::unique_ptr<CHTIndicator> mCht;
    std::unique_ptr<OilPressureIndicator> mOilPressure;
    std::unique_ptr<OilTemperatureIndicator> mOilTemperature;
    std::unique_ptr<MaxValueIndicator> mVacuumIndicator;
    std::unique_ptr<FuelQuantityIndicator> mLeftFuelQuantity;
    std::unique_ptr<FuelQuantityIndicator> mRightFuelQuantity;
    std::unique_ptr<Amperometer> mAmperometer;
    std::unique_ptr<CustomSlider> mFmodSoundsSlider;
    // The order of these six matters to readers of get_engine_sounds(), where position identifies
    // the sound and gaps stay null. If only mEngineStartSound exists, the list is null except at
    // index 3.
    std::unique_ptr<EngineSound> mExternalEngineStartSound;
    std::unique_ptr<EngineSound> mExternalEngineSoundLow;
    std::unique_ptr<EngineSound> mExternalEngineSoundHigh;
    std::unique_ptr<EngineSound> mEngineStartSound;
    std::unique_ptr<EngineSound> mEngineSoundLow;
    std::unique_ptr<EngineSound> mEngineSoundHigh;

    // Owned by the weight and balance.
    FuelStation* mLeftFuelStation = nullptr;
    // Observing pointers, null until the stations exist. Test before use, do not delete them, and
    // do not use them after the weight and balance has gone.
    FuelStation* mRightFuelStation = nullptr;

    // Stations are held by pointer, so the reference add_station returns stays valid when the
    // vector grows and moves its elements. It ends when that station is erased or the aircraft is
    // destroyed.
    std::vector<std::unique_ptr<WalkAroundStation>> mStations;
    // Held by value, which is why FrameParts.h is included instead of forward declared. As the
    // last members, these two are destroyed before the stations and systems above.
    FrameParts mFrameParts;
    FrameParts mFrameTips;
};

} // namespace XPlane::Carenado
} // namespace ZYR
