/*
 * Declares an aircraft made of separately owned parts, from batteries and engine to gauges, tires
 * and walk-around stations. The constructor sets up the members held by value, and create_systems
 * later fills the smart pointers, so the part getters give null until it has run. Other code
 * borrows parts through those getters while ownership stays here. The private list builders gather
 * the same parts under one interface for calls that go to many of them. Declaration order matters,
 * since C++ destroys members from the last to the first.
 */
#pragma once
#include <memory>
#include <vector>

#include "aircraft/AircraftConfiguration.h"
#include "aircraft/FrameParts.h"
#include "aircraft/WalkAroundStationList.h"
#include "core/system/DatarefValueProvider.h"
#include "walkaround/ThrandaPeopleCountProvider.h"

namespace ZYR {

// Naming these classes is enough because the members hold them through pointers. The strobe
// providers, the people count, the station list and the frame parts are held by value and need
// full types, hence the headers included above.
class AdfRadio;
class Aileron;
class AirfoilParameter;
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
class CoupledNavReceiver;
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
class LandingGearOperationDamage;
class LandingGearOperationTip;
class LandingGearOverspeedDamage;
class LandingGearOverspeedTip;
class Light;
class LowStatusFailure;
class MainWheelWear;
class Marker;
class MaxRatioProvider;
class NacellesCover;
class OxygenSystem;
class PitchTrim;
class PitotSystem;
class RetractableLandingGear;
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

// The Quest Kodiak package: a PT6A-34 single on a fixed tricycle gear, or, when the
// description says so, an amphibian on floats with retractable wheels.
class Kodiak : public AircraftConfiguration
{
public:
    explicit Kodiak(ISimAdapter& adapter);
    // Has to be defined where the part types are complete, because unique_ptr needs the full class
    // to delete its object. An inline default here would not compile for code that sees just the
    // forward declarations.
    ~Kodiak() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void refresh_serial_number() override;
    void configure_autostart_visitor(EngineBeforeStartVisitor& visitor) override;
    void autostart() override;

    // Worth checking before get_front_tire, which gives null when this is true.
    bool is_amphibian() const { return mAmphibian; }

    // Null before create_systems.
    PWC::PT6* get_engine_model() const { return mEngine.get(); }
    // Lends the pointer, as the tire, oxygen and statics getters do. The aircraft deletes the
    // part, so a caller must neither delete it nor keep it longer than the aircraft.
    LandingGear* get_landing_gear() const { return mLandingGear.get(); }
    // Null for the amphibian.
    Tire* get_front_tire() const { return mFrontTire.get(); }
    Tire* get_left_tire() const { return mLeftTire.get(); }
    Tire* get_right_tire() const { return mRightTire.get(); }
    OxygenSystem* get_oxygen_system() const { return mOxygen.get(); }
    StaticElementsManager* get_static_elements() const { return mStaticElements.get(); }
    // Null when the engine model holds no cover.
    NacellesCover* get_nacelles_cover() const { return mCover; }
    // The stations stay owned by the list, so the reference is good for as long as the aircraft
    // exists.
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
    // Gives the wear tracker to the caller, which has to store it; mLeftWear and mRightWear are
    // the places for the two.
    std::unique_ptr<MainWheelWear> tune_main_wheel(Tire& tire);
    void create_statics();
    void create_gauges_and_forces();
    // The runs of parts the fixed orders share.
    template <typename Member>
    std::vector<Member*> instruments_and_engine() const;
    // Templates let one run of parts come back under different interfaces, provided each part in
    // the run converts to Member. With no body in the header, they can be instantiated just where
    // their definitions are visible.
    template <typename Member>
    std::vector<Member*> electrics_to_lights() const;
    template <typename Member>
    std::vector<Member*> electrics_to_tires() const;
    // Both lists are fresh vectors of borrowed pointers. A const method can still hand out
    // non-const parts, because a const unique_ptr does not make the object it points to const;
    // save_state relies on this kind of access.
    std::vector<IActivated*> activated_members() const;
    std::vector<IStateful*> stateful_members() const;

    // Built in the constructor.
    DatarefValueProvider mLeftStrobeFlash;
    // Declared ahead of the parts, the two strobe providers are destroyed after them, so a part
    // may hold a reference to them for its whole life.
    DatarefValueProvider mRightStrobeFlash;
    ThrandaPeopleCountProvider mPeople;
    bool mAmphibian = false;

    // Built in create_systems, in this order; destroyed in the reverse one.
    std::unique_ptr<Battery> mBattery1;
    std::unique_ptr<Battery> mBattery2;
    std::unique_ptr<UnusedBatteryDischarger> mDischarger1;
    std::unique_ptr<UnusedBatteryDischarger> mDischarger2;
    std::unique_ptr<MaxRatioProvider> mBatteryPower;
    std::unique_ptr<FuelSelector> mFuelSelector;
    std::unique_ptr<PWC::PT6> mEngine;
    std::unique_ptr<Alternator> mAlternator1;
    std::unique_ptr<Alternator> mAlternator2;
    std::unique_ptr<Avionics> mAvionics;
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
    std::unique_ptr<Steering> mSteering;
    std::unique_ptr<Tire> mLeftTire;
    std::unique_ptr<Tire> mRightTire;
    // Stays empty for the amphibian, so code that lists the three tires has to allow for null
    // here.
    std::unique_ptr<Tire> mFrontTire;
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
    std::unique_ptr<LandingGear> mLandingGear;
    std::unique_ptr<LandingGearOverspeedDamage> mGearOverspeedDamage;
    std::unique_ptr<LandingGearOverspeedTip> mGearOverspeedTip;
    std::unique_ptr<LandingGearOperationDamage> mGearOperationDamage;
    std::unique_ptr<LandingGearOperationTip> mGearOperationTip;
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
    std::unique_ptr<AirfoilParameter> mStallPitchDown;
    std::unique_ptr<AirfoilParameter> mGroundEffectLift;

    // Owned by the weight and balance; kept for the fuel checks.
    FuelStation* mLeftTank = nullptr;
    // Both tank pointers start as null and are borrowed, so nothing in this class may delete them.
    FuelStation* mRightTank = nullptr;

    // Comes after the parts so that the stations, which can refer to parts, are destroyed before
    // them.
    WalkAroundStationList mStations;
    FrameParts mFrameParts;
    FrameParts mFrameTips;
};

} // namespace XPlane::Thranda
} // namespace ZYR
