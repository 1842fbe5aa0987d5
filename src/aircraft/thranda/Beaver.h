/*
 * Declares the DHC-2 Beaver as one configuration object that holds its parts as members, most of
 * them through unique_ptr, and overrides the calls that build, enable, update, save and visit
 * them. The private list functions return the parts as pointers to one interface at a time, so
 * that a life-cycle call can run over a list. Raw pointer members are aliases to objects held
 * elsewhere and start as null. Some members stay null on the seaplane, so code that walks the
 * parts has to allow for gaps.
 */
#pragma once
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "aircraft/AircraftConfiguration.h"
#include "aircraft/FrameParts.h"
#include "core/system/DatarefValueProvider.h"
#include "walkaround/WalkAroundMode.h"

namespace ZYR {

// Names are enough here because the members below hold these types through pointers. The
// unique_ptr members still need the complete types wherever they are destroyed, so a source file
// that defines the constructor or destructor has to include the real headers.
class AdfRadio;
class Aileron;
class AirspeedIndicator;
class Alternator;
class AltimeterIndicator;
class AttitudeDataSource;
class Autopilot;
class Avionics;
class Battery;
class BoosterCoil;
class BrakingDamage;
class BrakingSystem;
class CHTIndicator;
class CircuitBreaker;
class ComRadio;
class CustomSlider;
class Dirt;
class Elevator;
class EnginePreHeater;
class FallbackAileronTrim;
class Flaps;
class FuelPressureIndicator;
class FuelQuantityIndicator;
class FuelSelector;
class FuelStation;
class FuelSystem;
class Gps;
class GroundLocker;
class Gyro;
class IActivated;
class IStateful;
class ISystemVisitable;
class IUpdate;
class LambdaActivationController;
class LambdaRatioProvider;
class Lamp;
class LandingGear;
class LandingGearContactDamage;
class Light;
class LowStatusFailure;
class Marker;
class NacellesCover;
class NavRadio;
class OilPressureIndicator;
class OilTemperatureIndicator;
class PitchTrim;
class PitotSystem;
class PolynomialDragCoefficient;
class RPMIndicator;
class ReplacementDragSystem;
class Rudder;
class RudderTrim;
class StaticElementsManager;
class StrobeLight;
class ThrandaElementsMonitor;
class TieDown;
class Tire;
class TireBrakedContactTip;
class TiresBrakedContactDamage;
class Transponder;
class UnusedBatteryDischarger;
class VerticalSpeedIndicator;
class WalkAroundStation;

namespace PWC {
class WaspJunior;
}

namespace XPlane::Thranda {

// The DHC-2 Beaver package: a Wasp Junior radial on a tail-dragger, or on floats when the
// notes name the seaplane. Its cockpit animations are the package's own datarefs, written
// every frame.
class Beaver : public AircraftConfiguration
{
public:
    // Target of the booster-coil guard animation while the guard is open.
    static constexpr float COVER_OPEN_RATIO = 1.96f;
    static constexpr float COVER_RATE = 8.0f;
    // Below this the fuel-pressure warning lights while the battery is on.
    static constexpr float FUEL_PRESSURE_WARNING_PSI = 2.5f;

    explicit Beaver(ISimAdapter& adapter);
    // Defined out of line, since an inline destructor would need the complete type of each part
    // held by unique_ptr, and this header only names them.
    ~Beaver() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void refresh_serial_number() override;
    void autostart() override;

    bool is_seaplane() const { return mSeaplane; }
    // Whether the package's cargo pod is fitted, and whether it stands on its wheels.
    bool cargo_pod_fitted() const;
    bool on_wheels() const;

    // Null before create_systems.
    PWC::WaspJunior* get_engine_model() const { return mEngine.get(); }
    // Null when the engine has none.
    BoosterCoil* get_booster_coil() const { return mBoosterCoil; }
    // The getters that return a reference dereference their pointer without a test, so they may be
    // called only once the member has been built. Those that return a pointer can be tested for
    // null first.
    const CustomSlider& get_booster_coil_cover() const { return *mBoosterCoilCover; }
    const Lamp& get_fuel_pressure_warning() const { return *mFuelPressureWarning; }
    Battery& get_battery() const { return *mBattery; }
    Tire& get_left_tire() const { return *mLeftTire; }
    Tire& get_right_tire() const { return *mRightTire; }
    // Null on the seaplane.
    Tire* get_tail_tire() const { return mTailTire.get(); }
    EnginePreHeater* get_preheater() const { return mPreHeater.get(); }
    const PolynomialDragCoefficient& get_drag_coefficient() const { return *mDragCoefficient; }
    // Reads the raw alias mExternalTank, which starts as null, so the tank has to be assigned
    // before the first call.
    FuelStation& get_external_tank() const { return *mExternalTank; }
    const std::vector<std::unique_ptr<WalkAroundStation>>& get_stations() const { return mStations; }

protected:
    void create_systems() override;
    void setup_kneeboard(Kneeboard& kneeboard) override;
    void setup_walkaround(WalkAround& walkaround) override;
    void setup_weightandbalance(WeightAndBalance& weight_and_balance) override;
    void register_messengers(MessageQueue& queue) override;
    // Where the parts the definition borrows from the engine are looked up: the engine.
    virtual ISystemVisitable& engine_parts() const;

private:
    // One main wheel with its damages, failure and braked-touchdown tip.
    struct Wheel {
        // Declared first so that it is destroyed last: members go in reverse order, so the tip,
        // the failure and the three damages are gone before the tire they belong to.
        std::unique_ptr<Tire> tire;
        std::unique_ptr<LandingGearContactDamage> contact_damage;
        std::unique_ptr<TiresBrakedContactDamage> braked_contact_damage;
        std::unique_ptr<BrakingDamage> braking_damage;
        std::unique_ptr<LowStatusFailure> failure;
        std::unique_ptr<TireBrakedContactTip> braked_contact_tip;
    };

    void create_electrics();
    void create_controls();
    void create_ground_handling();
    void create_gauges();
    void create_drag();
    void tune_main_wheel(Wheel& wheel);
    float fuel_pressure_warning() const;
    void update_package_items();
    void step_cover(float dt);
    // Runs of members that several orders share.
    template <typename Member>
    std::vector<Member*> gauges() const;
    // The Member argument picks the interface, while the parts and their order stay the same. A
    // part can stand in such a list only if its pointer converts to that interface; otherwise the
    // call does not compile.
    template <typename Member>
    std::vector<Member*> breakers() const;
    template <typename Member>
    std::vector<Member*> controls_and_lights() const;
    template <typename Member>
    std::vector<Member*> wheels() const;
    // The runs one after the other, without the members the variant lacks.
    template <typename Member>
    static std::vector<Member*> joined(std::initializer_list<std::vector<Member*>> runs);
    // There are four lists because the interfaces differ: a part may need a frame update without
    // having any state to save. A new part has to be added to each list that concerns it, or that
    // call passes it by.
    std::vector<IActivated*> activated_members() const;
    std::vector<IStateful*> stateful_members() const;
    std::vector<IUpdate*> frame_members() const;
    std::vector<ISystemVisitable*> visited_members() const;
    // Fills the station's checklist page and settings, keeps it and hands it to the walk-around.
    void add_station(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station, int checklist_height,
                     std::initializer_list<WalkAroundMode> modes, bool hotspot, const char* title,
                     std::initializer_list<std::pair<const char*, const char*>> todos);

    // Decides which optional parts exist, such as the tail tire, so it has to be settled before
    // the systems are built.
    bool mSeaplane = false;
    // Being declared before the parts, the stations would by default be destroyed after them. The
    // destructor has to clear this list itself if the stations must go first.
    std::vector<std::unique_ptr<WalkAroundStation>> mStations;

    std::unique_ptr<AltimeterIndicator> mPilotAltimeter;
    std::unique_ptr<AltimeterIndicator> mCopilotAltimeter;
    std::unique_ptr<VerticalSpeedIndicator> mVerticalSpeed;
    std::unique_ptr<AirspeedIndicator> mAirspeed;
    std::unique_ptr<AttitudeDataSource> mAttitudeSource;
    std::unique_ptr<OilPressureIndicator> mOilPressure;
    std::unique_ptr<OilTemperatureIndicator> mOilTemperature;
    std::unique_ptr<FuelPressureIndicator> mFuelPressure;
    std::unique_ptr<RPMIndicator> mRpm;
    std::unique_ptr<CHTIndicator> mCht;
    std::unique_ptr<FuelQuantityIndicator> mFuelQuantity0;
    std::unique_ptr<FuelQuantityIndicator> mFuelQuantity1;
    std::unique_ptr<FuelQuantityIndicator> mFuelQuantity2;

    std::unique_ptr<CircuitBreaker> mStarterBreaker;
    std::unique_ptr<CircuitBreaker> mFuelPressBreaker;
    std::unique_ptr<CircuitBreaker> mEngInstrBreaker;
    std::unique_ptr<CircuitBreaker> mOilTempBreaker;
    std::unique_ptr<CircuitBreaker> mBoostCoilBreaker;

    // The engine's; null when it has none.
    FuelSystem* mFuelSystem = nullptr;
    // Declared ahead of the lamp, so the lamp is destroyed before the signal.
    std::unique_ptr<LambdaRatioProvider> mFuelPressureWarningSignal;
    std::unique_ptr<Lamp> mFuelPressureWarning;

    std::unique_ptr<PWC::WaspJunior> mEngine;
    // The engine's; null when it has none.
    BoosterCoil* mBoosterCoil = nullptr;
    // Borrowed: no unique_ptr here holds the cover, so it must not be deleted through this member,
    // and it needs a null test before use.
    NacellesCover* mNacellesCover = nullptr;
    std::unique_ptr<CustomSlider> mBoosterCoilCover;

    std::unique_ptr<PitotSystem> mPitot;
    std::unique_ptr<Gyro> mGyro;
    std::unique_ptr<FuelSelector> mFuelSelector;
    std::unique_ptr<Battery> mBattery;
    std::unique_ptr<Alternator> mAlternator;
    std::unique_ptr<Avionics> mAvionics;
    std::unique_ptr<Autopilot> mAutopilot;
    std::unique_ptr<EnginePreHeater> mPreHeater;
    std::unique_ptr<Gps> mGps1;
    std::unique_ptr<Gps> mGps2;
    std::unique_ptr<ComRadio> mCom1;
    std::unique_ptr<ComRadio> mCom2;
    std::unique_ptr<NavRadio> mNav1;
    std::unique_ptr<NavRadio> mNav2;
    std::unique_ptr<Transponder> mTransponder;
    std::unique_ptr<AdfRadio> mAdf;
    std::unique_ptr<Marker> mMarker;

    // Declared after the battery so that it is destroyed before it.
    std::unique_ptr<UnusedBatteryDischarger> mBatteryDischarger;

    std::unique_ptr<FallbackAileronTrim> mAileronTrim;
    std::unique_ptr<PitchTrim> mPitchTrim;
    std::unique_ptr<RudderTrim> mRudderTrim;
    std::unique_ptr<Flaps> mFlaps;
    std::unique_ptr<Elevator> mElevator;
    std::unique_ptr<Aileron> mAileron;
    std::unique_ptr<Rudder> mRudder;

    std::unique_ptr<Light> mBeacon;
    std::unique_ptr<Light> mNavigation;
    std::unique_ptr<StrobeLight> mStrobe;
    // Held by value, which is why the header includes DatarefValueProvider.h instead of just
    // naming the class.
    DatarefValueProvider mLeftStrobeFlash;
    DatarefValueProvider mRightStrobeFlash;
    std::unique_ptr<Light> mLanding;

    std::unique_ptr<LandingGear> mLandingGear;
    std::unique_ptr<Tire> mTailTire;
    Wheel mRight;
    Wheel mLeft;
    // Aliases of the wheels' tyres, for the orders that name them.
    Tire* mRightTire = nullptr;
    // These two stay null until they are set, and they dangle if the tire inside mRight or mLeft
    // is replaced, so wheel and alias have to change together.
    Tire* mLeftTire = nullptr;
    std::unique_ptr<BrakingSystem> mBrakes;
    std::unique_ptr<StaticElementsManager> mStaticElements;
    std::unique_ptr<ThrandaElementsMonitor> mElementsMonitor;
    std::unique_ptr<GroundLocker> mGroundLocker;
    std::unique_ptr<TieDown> mRightWingTieDown;
    std::unique_ptr<TieDown> mLeftWingTieDown;
    std::unique_ptr<TieDown> mTailTieDown;

    // Owned by the weight and balance; kept for the fuel checks.
    FuelStation* mFrontTank = nullptr;
    FuelStation* mCenterTank = nullptr;
    FuelStation* mRearTank = nullptr;
    FuelStation* mLeftTipTank = nullptr;
    FuelStation* mRightTipTank = nullptr;

    std::unique_ptr<LambdaActivationController> mCargoPod;
    std::unique_ptr<LambdaActivationController> mWheels;

    FuelStation* mExternalTank = nullptr;

    std::unique_ptr<Dirt> mDirt;

    // Damages and failures come after the gear, the brakes and the battery, so they are destroyed
    // first, while those parts still exist.
    std::unique_ptr<BrakingDamage> mBrakingDamage;
    std::unique_ptr<LandingGearContactDamage> mGearDamage;
    std::unique_ptr<LowStatusFailure> mBatteryFailure;
    std::unique_ptr<LowStatusFailure> mGearFailure;
    std::unique_ptr<LowStatusFailure> mBrakesFailure;

    std::unique_ptr<ReplacementDragSystem> mDrag;
    std::unique_ptr<PolynomialDragCoefficient> mDragCoefficient;
    FrameParts mFrameParts;
};

} // namespace XPlane::Thranda
} // namespace ZYR
