/*
 * Gathers one simulated aircraft in a single configuration class that owns its batteries, engine,
 * radios, controls, gear, damages and gauges through unique_ptr members. The base class reaches it
 * through overrides that build the parts, set up the kneeboard, towing, walk-around and loading,
 * run the frame update, and save, load or visit the systems. Public getters lend single parts by
 * reference and never give up ownership. The part types are mostly just forward declared, so a
 * source file that calls into a part has to include that part's own header.
 */
#pragma once
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "aircraft/AircraftConfiguration.h"
#include "core/system/DatarefValueProvider.h"
#include "walkaround/WalkAroundMode.h"

namespace ZYR {

// A declared name is enough for the unique_ptr and plain pointer members, and it keeps the part
// headers out of the files that include this one. DatarefValueProvider is included in full because
// two members hold it by value, which needs its size.
class AdfRadio;
class Aileron;
class AirspeedIndicator;
class Alternator;
class AltimeterIndicator;
class AttitudeDataSource;
class AttitudeIndicator;
class Autopilot;
class Avionics;
class AvionicsComponent;
class AvionicsOvervoltageFailure;
class AvionicsOvervoltageTip;
class Battery;
class BrakingDamage;
class BrakingSystem;
class CoupledNavReceiver;
class DatarefSaver;
class Elevator;
class FallbackAileronTrim;
class Flaps;
class FuelSelector;
class FuelStation;
class GenericSystem;
class Gps;
class GroundLocker;
class Gyro;
class IActivated;
class IStateful;
class ISystemVisitable;
class LandingGearContactDamage;
class LandingGearOperationDamage;
class LandingGearOperationTip;
class LandingGearOverspeedDamage;
class LandingGearOverspeedTip;
class Light;
class LowStatusFailure;
class Marker;
class MaxRatioProvider;
class NacellesCover;
class OxygenSystem;
class PitchTrim;
class PitotSystem;
class PolynomialDragCoefficient;
class RandomFailure;
class ReplacementDragSystem;
class RetractableLandingGear;
class Rudder;
class RudderTrim;
class StaticElementsManager;
class Steering;
class StrobeLight;
class Tire;
class TireBrakedContactTip;
class TiresBrakedContactDamage;
class Transponder;
class UnusedBatteryDischarger;
class VerticalSpeedIndicator;
class WalkAroundStation;

namespace PWC {
// PT6 belongs to ZYR::PWC, so it needs its own namespace block. Declared inside Carenado it would
// name a different, unrelated type.
class PT6;
}

namespace XPlane::Carenado {

// The Pilatus PC-12 package: one PT6A-67B, two batteries and generators,
// retractable tricycle gear, pressurisation and an emergency oxygen bottle.
class PC12 : public AircraftConfiguration
{
public:
    explicit PC12(ISimAdapter& adapter);
    // Must be defined in a source file that includes the part headers: destroying a unique_ptr
    // needs the complete type, so defaulting the destructor here would not compile.
    ~PC12() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void refresh_serial_number() override;
    void configure_autostart_visitor(EngineBeforeStartVisitor& visitor) override;
    void autostart() override;

    // The getters dereference their unique_ptr without a test, so the part must have been made
    // before the call. The reference ends with the aircraft. A const aircraft still lends a
    // modifiable part, because unique_ptr does not pass constness on.
    PWC::PT6& get_engine_model() const { return *mEngine; }
    // Zero picks the first battery and every other number the second, with no range check: 1 and 7
    // both give mBattery2.
    Battery& get_battery(unsigned n) const { return n == 0 ? *mBattery1 : *mBattery2; }
    GenericSystem& get_pressurization() const { return *mPressurization; }
    OxygenSystem& get_oxygen() const { return *mOxygen; }
    StaticElementsManager& get_static_elements() const { return *mStaticElements; }
    Tire& get_left_tire() const { return *mLeft.tire; }
    Tire& get_right_tire() const { return *mRight.tire; }
    Tire& get_nose_tire() const { return *mNoseTire; }
    // The two tanks come from plain pointers that start as null, so these getters may be called
    // only once the pointers have been set.
    FuelStation& get_left_tank() const { return *mLeftTank; }
    FuelStation& get_right_tank() const { return *mRightTank; }

protected:
    void create_systems() override;
    void setup_kneeboard(Kneeboard& kneeboard) override;
    void setup_towing(Towing& towing) override;
    void setup_walkaround(WalkAround& walkaround) override;
    void setup_weightandbalance(WeightAndBalance& weight_and_balance) override;
    void register_messengers(MessageQueue& queue) override;
    // The engine's cover for its walk-around station; null (logged) when the engine has none.
    virtual NacellesCover* find_nacelles_cover();

private:
    // One main wheel with its damages, failure and braked-touchdown tip.
    struct Wheel {
        // Members are destroyed last to first, so the tip, failure and damages go before the tire.
        // Keep the tire at the top, or it would be gone while they still exist.
        std::unique_ptr<Tire> tire;
        std::unique_ptr<LandingGearContactDamage> contact_damage;
        std::unique_ptr<TiresBrakedContactDamage> braked_contact_damage;
        std::unique_ptr<BrakingDamage> braking_damage;
        std::unique_ptr<LowStatusFailure> failure;
        std::unique_ptr<TireBrakedContactTip> braked_contact_tip;
    };
    using Todos = std::initializer_list<std::pair<const char*, const char*>>;

    void create_wheel(Wheel& wheel);
    void create_radio(AvionicsComponent& radio, float percent);
    // The pointers are borrowed from the unique_ptr members, so the list must not outlive the
    // aircraft or be used to delete anything.
    std::vector<IActivated*> activated_members() const;
    // Save and load share the parts; the load takes the drag system earlier.
    std::vector<IStateful*> stateful_members(bool loading) const;
    // The station is taken by value, so the caller gives up ownership with std::move and must not
    // use its own pointer afterwards.
    void add_station(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station, int checklist_height,
                     std::initializer_list<WalkAroundMode> modes, bool hotspot);
    void add_inspection(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station,
                        std::initializer_list<WalkAroundMode> modes, bool hotspot, const char* title, Todos todos);

    // Held by value and declared ahead of the parts, these two are built before them and destroyed
    // after them, so a part may keep a reference to either.
    DatarefValueProvider mLeftStrobeFlash;
    DatarefValueProvider mRightStrobeFlash;

    // Declaration order matters from here on: members are destroyed in reverse, so what stands
    // lower goes before the batteries and the engine. Put a new part below the parts it refers to.
    std::unique_ptr<Battery> mBattery1;
    std::unique_ptr<Battery> mBattery2;
    std::unique_ptr<UnusedBatteryDischarger> mDischarger1;
    std::unique_ptr<UnusedBatteryDischarger> mDischarger2;
    std::unique_ptr<MaxRatioProvider> mBatteryPower;
    std::unique_ptr<FuelSelector> mFuelSelector;
    std::unique_ptr<PWC::PT6> mEngine;
    std::unique_ptr<DatarefSaver> mEcsSwitch;
    std::unique_ptr<Alternator> mGenerator1;
    std::unique_ptr<Alternator> mGenerator2;
    std::unique_ptr<Avionics> mAvionics;
    std::unique_ptr<AvionicsOvervoltageTip> mOvervoltageTip;
    std::unique_ptr<RudderTrim> mRudderTrim;
    std::unique_ptr<PitchTrim> mPitchTrim;
    std::unique_ptr<FallbackAileronTrim> mAileronTrim;
    std::unique_ptr<Elevator> mElevator;
    std::unique_ptr<Rudder> mRudder;
    std::unique_ptr<Aileron> mAileron;
    std::unique_ptr<Flaps> mFlaps;
    std::unique_ptr<PitotSystem> mPitot1;
    std::unique_ptr<PitotSystem> mPitot2;
    std::unique_ptr<GroundLocker> mGroundLocker;
    std::unique_ptr<OxygenSystem> mOxygen;
    std::unique_ptr<Light> mBeacon;
    std::unique_ptr<Light> mNavigation;
    std::unique_ptr<StrobeLight> mStrobe;
    std::unique_ptr<Light> mLanding;
    std::unique_ptr<Light> mTaxi;
    std::unique_ptr<BrakingSystem> mBrakes;
    std::unique_ptr<RetractableLandingGear> mGear;
    std::unique_ptr<Steering> mSteering;
    Wheel mLeft;
    Wheel mRight;
    std::unique_ptr<Tire> mNoseTire;
    std::unique_ptr<LowStatusFailure> mBattery1Failure;
    std::unique_ptr<LowStatusFailure> mBattery2Failure;
    std::unique_ptr<Gps> mGps1;
    std::unique_ptr<Gps> mGps2;
    std::unique_ptr<AdfRadio> mAdf;
    std::unique_ptr<Transponder> mTransponder1;
    std::unique_ptr<Transponder> mTransponder2;
    std::unique_ptr<Marker> mMarker;
    std::unique_ptr<Autopilot> mAutopilot;
    std::unique_ptr<CoupledNavReceiver> mCoupledNav;
    // Two per radio, generator 1's first, in the order they were made.
    std::vector<std::unique_ptr<AvionicsOvervoltageFailure>> mRadioOvervoltages;
    std::unique_ptr<LandingGearOverspeedDamage> mGearOverspeedDamage;
    std::unique_ptr<LandingGearOverspeedTip> mGearOverspeedTip;
    std::unique_ptr<LandingGearContactDamage> mGearContactDamage;
    std::unique_ptr<LowStatusFailure> mGearFailure;
    std::unique_ptr<LandingGearOperationDamage> mGearOperationDamage;
    std::unique_ptr<LandingGearOperationTip> mGearOperationTip;
    std::unique_ptr<BrakingDamage> mBrakingDamage;
    std::unique_ptr<LowStatusFailure> mBrakesFailure;
    std::unique_ptr<GenericSystem> mPressurization;
    std::unique_ptr<RandomFailure> mPressurizationFailure;
    std::unique_ptr<StaticElementsManager> mStaticElements;
    std::unique_ptr<PolynomialDragCoefficient> mDragCoefficient;
    std::unique_ptr<ReplacementDragSystem> mDragSystem;
    std::unique_ptr<AltimeterIndicator> mAltimeter0;
    std::unique_ptr<AltimeterIndicator> mAltimeter1;
    std::unique_ptr<AltimeterIndicator> mAltimeter2;
    std::unique_ptr<VerticalSpeedIndicator> mVerticalSpeed1;
    std::unique_ptr<VerticalSpeedIndicator> mVerticalSpeed2;
    std::unique_ptr<AirspeedIndicator> mAirspeed1;
    std::unique_ptr<AirspeedIndicator> mAirspeed2;
    std::unique_ptr<AttitudeDataSource> mAttitudeSource;
    std::unique_ptr<Gyro> mGyro;
    std::unique_ptr<AttitudeIndicator> mAttitude;

    // Owned by the weight and balance; kept for the fuel checks.
    FuelStation* mLeftTank = nullptr;
    FuelStation* mRightTank = nullptr;

    // Declared last, so the stations are destroyed first, while the systems above still exist.
    std::vector<std::unique_ptr<WalkAroundStation>> mStations;
};

} // namespace XPlane::Carenado
} // namespace ZYR
