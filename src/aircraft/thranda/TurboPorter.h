/*
 * Declares an aircraft that owns its systems, gauges and ground equipment through unique_ptr
 * members and lends some of them out as raw pointers. Those members stay empty until
 * create_systems fills them, so the order of calls matters to anyone using the accessors. Two
 * private functions gather the parts as lists of interface pointers, so they can be handled alike
 * whatever their concrete type. The engine's cover and the two fuel tanks have other owners, and
 * the class keeps plain pointers to them.
 */
#pragma once
#include <memory>
#include <vector>

#include "aircraft/AircraftConfiguration.h"
#include "aircraft/FrameParts.h"
#include "aircraft/WalkAroundStationList.h"
#include "core/system/DatarefValueProvider.h"

namespace ZYR {

// Forward declarations are enough here because the header holds these types only by pointer. Code
// that creates or destroys the members needs the full definitions.
class AdfRadio;
class Aileron;
class AirspeedIndicator;
class Alternator;
class AltimeterIndicator;
class AttitudeDataSource;
class AttitudeIndicator;
class Autopilot;
class Avionics;
class Battery;
class BrakingDamage;
class BrakingSystem;
class Elevator;
class FallbackAileronTrim;
class Flaps;
class FuelSelector;
class FuelStation;
class Gps;
class GroundLocker;
class Gyro;
class IActivated;
class IStateful;
class LandingGear;
class LandingGearContactDamage;
class Light;
class LowStatusFailure;
class MainWheelWear;
class Marker;
class NacellesCover;
class PitchTrim;
class PitotSystem;
class Rudder;
class RudderTrim;
class StaticElementsManager;
class Steering;
class StrobeLight;
class ThrandaElementsMonitor;
class TieDown;
class Tire;
class Transponder;
class UnusedBatteryDischarger;
class VerticalSpeedIndicator;
class WalkAroundStation;

namespace PWC {
class PT6;
}

namespace XPlane::Thranda {

// The Pilatus PC-6 Turbo Porter package: a PT6A-27 tail-dragger with one battery, a passive
// avionics bus and two wing tanks; the package has no variants.
class TurboPorter : public AircraftConfiguration
{
public:
    explicit TurboPorter(ISimAdapter& adapter);
    // Defined out of line because destroying a unique_ptr needs the complete type, and most member
    // types are incomplete in this header.
    ~TurboPorter() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void refresh_serial_number() override;
    void configure_autostart_visitor(EngineBeforeStartVisitor& visitor) override;
    void autostart() override;

    // Null before create_systems.
    PWC::PT6* get_engine_model() const { return mEngine.get(); }
    // This and the accessors below lend a pointer without passing ownership: callers must not
    // delete it or keep it beyond the life of the aircraft. As with the engine, the result is null
    // while the member is unfilled.
    LandingGear* get_landing_gear() const { return mLandingGear.get(); }
    Tire* get_tail_tire() const { return mTailTire.get(); }
    Tire* get_left_tire() const { return mLeftTire.get(); }
    Tire* get_right_tire() const { return mRightTire.get(); }
    StaticElementsManager* get_static_elements() const { return mStaticElements.get(); }
    // Null when the engine model holds no cover.
    NacellesCover* get_nacelles_cover() const { return mCover; }
    // Returns a reference to the list held inside mStations, so nothing is copied and the stations
    // stay owned there. The reference is valid no longer than this aircraft.
    const std::vector<std::unique_ptr<WalkAroundStation>>& get_stations() const { return mStations.get(); }

protected:
    void create_systems() override;
    void setup_kneeboard(Kneeboard& kneeboard) override;
    void setup_walkaround(WalkAround& walkaround) override;
    void setup_weightandbalance(WeightAndBalance& weight_and_balance) override;
    void register_messengers(MessageQueue& queue) override;

    // The engine's cover, looked up once for the monitor and the nose station.
    virtual NacellesCover* find_nacelles_cover();

private:
    void create_electrics();
    void create_controls();
    void create_ground_handling();
    void create_gear();
    // Takes the tire by reference, so the tire must exist before the call. That agrees with the
    // member order, where both main tires stand ahead of mLeftWear and mRightWear. The caller
    // receives ownership of the result.
    std::unique_ptr<MainWheelWear> tune_main_wheel(Tire& tire);
    void create_statics();
    void create_gauges();
    // The runs of parts the fixed orders share.
    template <typename Member>
    std::vector<Member*> instruments_and_engine() const;
    // Member is the pointer type wanted in the list, for instance IActivated or IStateful, so one
    // run of parts can serve lists of different interfaces. The pointers are borrowed from the
    // unique_ptr members.
    template <typename Member>
    std::vector<Member*> electrics_to_lights() const;
    template <typename Member>
    std::vector<Member*> electrics_to_tires() const;
    std::vector<IActivated*> activated_members() const;
    // Constness of a unique_ptr does not reach the object it points to, so this const function can
    // still hand out mutable pointers. The same list can therefore serve the const save_state and
    // the non-const load_state.
    std::vector<IStateful*> stateful_members() const;

    // Built in the constructor.
    DatarefValueProvider mLeftStrobeFlash;
    // Both flash values are declared ahead of the systems, so they are destroyed after them and
    // outlive mStrobe.
    DatarefValueProvider mRightStrobeFlash;

    // Built in create_systems, in this order; destroyed in the reverse one.
    std::unique_ptr<Battery> mBattery;
    std::unique_ptr<UnusedBatteryDischarger> mDischarger;
    std::unique_ptr<FuelSelector> mFuelSelector;
    std::unique_ptr<PWC::PT6> mEngine;
    std::unique_ptr<Alternator> mAlternator;
    std::unique_ptr<Avionics> mAvionics;
    std::unique_ptr<RudderTrim> mRudderTrim;
    std::unique_ptr<PitchTrim> mPitchTrim;
    std::unique_ptr<FallbackAileronTrim> mAileronTrim;
    std::unique_ptr<Elevator> mElevator;
    std::unique_ptr<Rudder> mRudder;
    std::unique_ptr<Aileron> mAileron;
    std::unique_ptr<Flaps> mFlaps;
    std::unique_ptr<PitotSystem> mPitot;
    std::unique_ptr<GroundLocker> mGroundLocker;
    std::unique_ptr<Light> mBeacon;
    std::unique_ptr<Light> mNavigation;
    std::unique_ptr<StrobeLight> mStrobe;
    std::unique_ptr<Light> mLanding;
    std::unique_ptr<Light> mTaxi;
    std::unique_ptr<BrakingSystem> mBrakes;
    std::unique_ptr<Steering> mSteering;
    std::unique_ptr<Tire> mLeftTire;
    std::unique_ptr<Tire> mRightTire;
    // Typed front, as the stored states of this aircraft have it.
    std::unique_ptr<Tire> mTailTire;
    std::unique_ptr<LowStatusFailure> mBatteryFailure;
    std::unique_ptr<Gps> mGps1;
    std::unique_ptr<Gps> mGps2;
    std::unique_ptr<AdfRadio> mAdf;
    std::unique_ptr<Transponder> mTransponder;
    std::unique_ptr<Marker> mMarker;
    std::unique_ptr<Autopilot> mAutopilot;
    std::unique_ptr<LandingGear> mLandingGear;
    std::unique_ptr<LandingGearContactDamage> mGearContactDamage;
    std::unique_ptr<LowStatusFailure> mGearFailure;
    std::unique_ptr<MainWheelWear> mLeftWear;
    std::unique_ptr<MainWheelWear> mRightWear;
    std::unique_ptr<BrakingDamage> mBrakingDamage;
    std::unique_ptr<LowStatusFailure> mBrakesFailure;
    std::unique_ptr<TieDown> mLeftWingTieDown;
    std::unique_ptr<TieDown> mRightWingTieDown;
    std::unique_ptr<TieDown> mTailTieDown;
    std::unique_ptr<StaticElementsManager> mStaticElements;
    // Owned by the engine model.
    NacellesCover* mCover = nullptr;
    // Declared after mEngine and so destroyed before it, which keeps the engine's cover alive for
    // as long as the monitor exists.
    std::unique_ptr<ThrandaElementsMonitor> mElementsMonitor;
    std::unique_ptr<AltimeterIndicator> mAltimeter1;
    std::unique_ptr<AltimeterIndicator> mAltimeter2;
    std::unique_ptr<AltimeterIndicator> mStandbyAltimeter;
    std::unique_ptr<VerticalSpeedIndicator> mVerticalSpeed1;
    std::unique_ptr<VerticalSpeedIndicator> mVerticalSpeed2;
    std::unique_ptr<AirspeedIndicator> mAirspeed1;
    std::unique_ptr<AirspeedIndicator> mAirspeed2;
    std::unique_ptr<AttitudeDataSource> mAttitudeSource;
    std::unique_ptr<Gyro> mGyro;
    std::unique_ptr<AttitudeIndicator> mAttitude;

    // Owned by the weight and balance; kept for the fuel checks.
    FuelStation* mLeftTank = nullptr;
    // Both tank pointers start as null and must never be deleted here; they are usable only while
    // the weight and balance keeps its stations.
    FuelStation* mRightTank = nullptr;

    // Standing after the systems, the stations are destroyed before the parts they may refer to.
    // Moving this member up would reverse that.
    WalkAroundStationList mStations;
    FrameParts mFrameParts;
};

} // namespace XPlane::Thranda
} // namespace ZYR
