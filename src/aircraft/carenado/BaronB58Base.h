/*
 * Declares the shared base for three packages of one twin-engine aircraft, selected by a variant
 * value that the derived class passes to the protected constructor. The object owns its systems,
 * damages, failures, gauges and walk-around stations through unique_ptr members, while a few raw
 * pointers refer to parts owned elsewhere. The protected overrides fill those members, and the
 * public ones carry enabling, frames, state and visitors to them. Member lists built by private
 * helpers fix the order in which those passes reach the systems. Getters that return a reference
 * need their member to exist, so they are for use after the systems have been created.
 */
#pragma once
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "aircraft/AircraftConfiguration.h"
#include "walkaround/WalkAroundMode.h"

namespace ZYR {

// Forward declarations are enough here because the members are held by pointer and the methods
// only name these types. A source file that creates, destroys or calls one of them has to include
// its real header, since unique_ptr cannot delete an incomplete type.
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
class AvionicsOvervoltageFailure;
class AvionicsOvervoltageTip;
class Battery;
class BrakingDamage;
class BrakingSystem;
class CHTIndicator;
class CowlFlapsSystem;
class DatarefValueProvider;
class EGTIndicator;
class Elevator;
class EnginePreHeater;
class Flaps;
class FuelFlowIndicator;
class FuelQuantityIndicator;
class FuelSelector;
class FuelStation;
class FuselageResonanceSound;
class Gps;
class GroundLocker;
class GroundWindEffectFix;
class Gyro;
class HypoxiaEffect;
class LambdaValueProvider;
class LandingGearContactDamage;
class LandingGearOverspeedDamage;
class LandingGearOverspeedTip;
class Light;
class LowStatusFailure;
class LowVacuumWarning;
class LowVoltsWarning;
class Marker;
class MaxValueIndicator;
class OilPressureIndicator;
class OilTemperatureIndicator;
class PitchTrim;
class PitotCoverTip;
class PitotSystem;
class PolynomialDragCoefficient;
class PowerManager;
class PropSyncShake;
class RandomFailure;
class RatioToValueProvider;
class ReplacementDragSystem;
class RetractableLandingGear;
class RPMIndicator;
class Rudder;
class RudderTrim;
class SimvarArrayMaxRatioProvider;
class SlavedGyroWander;
class StallBuffeting;
class StaticElementsManager;
class Steering;
class System;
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
class ValueToRatioProvider;
class VacuumPump;
class VerticalSpeedIndicator;
class WalkAroundStation;
class WinterizationKit;

namespace TCM {
class IO550C;
}

namespace XPlane::Carenado {

// The Baron B58 twin, two IO-550-C: the one builder of its three packages, whose
// differences are the variant's flags. Members a variant does not have stay null and
// every list skips them.
class BaronB58Base : public AircraftConfiguration
{
public:
    // The helpers is_v4 and is_laminar test two of the values; CarenadoV3 has no helper of its own
    // and is the case in which both return false. A fourth value would land in that same case
    // until the code that branches on the helpers is extended.
    enum class Variant {
        CarenadoV3,
        CarenadoV4,
        Laminar
    };

    // Defined in a source file rather than defaulted here, because destroying the unique_ptr
    // members needs the complete types that this header only forward declares.
    ~BaronB58Base() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    // The traversal driver calls beginVisit and endVisit around this.
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void refresh_serial_number() override;
    void autostart() override;

    Variant variant() const { return mVariant; }
    // This getter and its neighbours that return a reference dereference the owning pointer
    // without a check. Calling one while its member is still null is undefined behaviour, so a
    // system that a variant may lack should get a pointer getter like get_prop_sync_shake instead.
    TCM::IO550C& get_left_engine() const { return *mLeftEngine; }
    TCM::IO550C& get_right_engine() const { return *mRightEngine; }
    Battery& get_battery() const { return *mBattery; }
    EnginePreHeater& get_preheater() const { return *mPreheater; }
    StaticElementsManager& get_static_elements() const { return *mStaticElements; }
    Steering& get_steering() const { return *mSteering; }
    BrakingSystem& get_braking_system() const { return *mBrakingSystem; }
    // Chooses among mLeftTieDown, mRightTieDown and mTailTieDown, which is why it takes an index
    // where the tyres have a getter each.
    TieDown& get_tie_down(unsigned index) const;
    Tire& get_left_tire() const { return *mLeftTire; }
    Tire& get_right_tire() const { return *mRightTire; }
    Tire& get_nose_tire() const { return *mNoseTire; }
    // Null where the variant or a missing engine part leaves them out.
    const PropSyncShake* get_prop_sync_shake() const { return mPropSyncShake.get(); }
    const AirfoilParameter* get_roll_moment_parameter() const { return mRollMomentParameter.get(); }
    const RatioToValueProvider* get_cowl_flaps_drag(bool right) const;

protected:
    // Protected, so a package is made through a derived class that supplies the variant, its texts
    // and its build number. The v3 class passes 65 and the v4 class passes 9, and neither adds
    // systems of its own.
    BaronB58Base(ISimAdapter& adapter, Variant variant, const char* friendly_id, const char* hint, unsigned build);

    // The engine on the given side; a seam for a model without some part.
    virtual std::unique_ptr<TCM::IO550C> create_engine(const FuelSelector& selector, float x, float y, float z);

    void create_systems() override;
    void setup_kneeboard(Kneeboard& kneeboard) override;
    void setup_towing(Towing& towing) override;
    void setup_walkaround(WalkAround& walkaround) override;
    void setup_weightandbalance(WeightAndBalance& weight_and_balance) override;
    void register_messengers(MessageQueue& queue) override;

private:
    // Only named here and used by reference in the two station helpers, so the source file can
    // change its fields without touching this header.
    struct StationPlan;

    bool is_v4() const { return mVariant == Variant::CarenadoV4; }
    bool is_laminar() const { return mVariant == Variant::Laminar; }
    // Pitot to hypoxia: the run of members the enable, state and visiting lists share.
    std::vector<System*> systems_run() const;
    // The members come back as IActivated pointers that own nothing. A list must not be kept
    // beyond the life of the members it points to.
    std::vector<IActivated*> activated_members() const;
    // Load order differs from the save order around the engines.
    std::vector<IStateful*> stateful_members(bool load_order) const;
    void create_random_differences();
    void create_drag_curves();
    void create_tires();
    void create_gauges();
    void add_station(WalkAround& walkaround, const StationPlan& plan, float x, float y, float z, float heading,
                     float pitch, bool note_label);
    // Returns a station that the caller owns, unlike add_station, which works on the walk-around
    // it is given.
    std::unique_ptr<WalkAroundStation> make_station(const StationPlan& plan, float x, float y, float z, float heading,
                                                    float pitch);

    // Const, so the variant cannot change during the life of the object. Code that tests it while
    // building and code that tests it later get the same answer, and a member left null for a
    // variant stays consistent with those tests.
    const Variant mVariant;
    // The Carenado packages' own strobe flashes; null on the Laminar package.
    std::unique_ptr<DatarefValueProvider> mStrobeValue1;
    std::unique_ptr<DatarefValueProvider> mStrobeValue2;

    std::unique_ptr<Battery> mBattery;
    // Each selector is declared ahead of the engine of its side, which create_engine builds from a
    // selector reference. Members are destroyed in reverse order of declaration, so by default an
    // engine goes before the selector it was given.
    std::unique_ptr<FuelSelector> mLeftFuelSelector;
    std::unique_ptr<TCM::IO550C> mLeftEngine;
    std::unique_ptr<FuelSelector> mRightFuelSelector;
    std::unique_ptr<TCM::IO550C> mRightEngine;
    std::unique_ptr<PropSyncShake> mPropSyncShake;
    std::unique_ptr<UnusedBatteryDischarger> mBatteryDischarger;
    std::unique_ptr<Gyro> mElectricGyro;
    std::unique_ptr<SlavedGyroWander> mGyroWander;
    std::unique_ptr<Avionics> mAvionics;
    std::unique_ptr<Gps> mGps1;
    std::unique_ptr<Gps> mGps2;
    std::unique_ptr<AdfRadio> mAdf;
    std::unique_ptr<Transponder> mTransponder;
    std::unique_ptr<Autopilot> mAutopilot;
    std::unique_ptr<Marker> mMarker;
    std::unique_ptr<BrakingSystem> mBrakingSystem;
    std::unique_ptr<PitotSystem> mPitotSystem;
    std::unique_ptr<PitotCoverTip> mPitotCoverTip;
    std::unique_ptr<Elevator> mElevator;
    std::unique_ptr<Aileron> mAileron;
    std::unique_ptr<Rudder> mRudder;
    std::unique_ptr<RudderTrim> mRudderTrim;
    std::unique_ptr<PitchTrim> mPitchTrim;
    std::unique_ptr<RetractableLandingGear> mLandingGear;
    std::unique_ptr<Steering> mSteering;
    std::unique_ptr<Tire> mNoseTire;
    std::unique_ptr<Tire> mRightTire;
    std::unique_ptr<Tire> mLeftTire;
    std::unique_ptr<TiresChocksTip> mLeftChocksTip;
    std::unique_ptr<TiresChocksTip> mRightChocksTip;
    std::unique_ptr<Alternator> mLeftAlternator;
    std::unique_ptr<Alternator> mRightAlternator;
    std::unique_ptr<AvionicsOvervoltageTip> mOvervoltageTip;
    std::unique_ptr<LowVoltsWarning> mLowVoltsWarning;
    std::unique_ptr<PolynomialDragCoefficient> mDragCoefficient;
    std::unique_ptr<ReplacementDragSystem> mDragSystem;
    std::unique_ptr<StreamedWindSound> mWindSound;
    // The opening ratio of a side is declared before the wind sound of that side, so the default
    // destruction order removes the sound first. Keep such pairs together when adding members.
    std::unique_ptr<SimvarArrayMaxRatioProvider> mLeftOpeningRatio;
    std::unique_ptr<TurbulentWindSound> mLeftTurbulentWindSound;
    std::unique_ptr<SimvarArrayMaxRatioProvider> mRightOpeningRatio;
    std::unique_ptr<TurbulentWindSound> mRightTurbulentWindSound;
    std::unique_ptr<Flaps> mFlaps;
    std::unique_ptr<VacuumPump> mLeftVacuumPump;
    std::unique_ptr<VacuumPump> mRightVacuumPump;
    std::unique_ptr<LowVacuumWarning> mLowVacuumWarning;
    std::unique_ptr<EnginePreHeater> mPreheater;
    std::unique_ptr<FuselageResonanceSound> mLeftResonanceSound;
    std::unique_ptr<FuselageResonanceSound> mRightResonanceSound;
    std::unique_ptr<GroundLocker> mGroundLocker;
    std::unique_ptr<WinterizationKit> mWinterizationKit;
    std::unique_ptr<GroundWindEffectFix> mGroundWindFix;
    std::unique_ptr<RatioToValueProvider> mLeftCowlFlapsDrag;
    std::unique_ptr<RatioToValueProvider> mRightCowlFlapsDrag;
    std::unique_ptr<LowStatusFailure> mBatteryFailure;
    // An overvoltage failure is tied to a single alternator, so a twin needs two for each
    // consumer. The six consumers here, two GPS units, ADF, autopilot, marker and transponder,
    // make twelve members.
    std::unique_ptr<AvionicsOvervoltageFailure> mGps1LeftOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mGps1RightOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mGps2LeftOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mGps2RightOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAdfLeftOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAdfRightOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAutopilotLeftOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAutopilotRightOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mMarkerLeftOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mMarkerRightOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mTransponderLeftOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mTransponderRightOvervoltage;
    std::unique_ptr<Light> mBeaconLight;
    std::unique_ptr<Light> mNavigationLight;
    std::unique_ptr<StrobeLight> mStrobeLight;
    std::unique_ptr<Light> mLeftLandingLight;
    std::unique_ptr<Light> mRightLandingLight;
    std::unique_ptr<Light> mTaxiLight;
    std::unique_ptr<Light> mCockpitLight1;
    std::unique_ptr<Light> mCockpitLight2;
    std::unique_ptr<LandingGearOverspeedDamage> mGearOverspeedDamage;
    std::unique_ptr<LandingGearOverspeedTip> mGearOverspeedTip;
    std::unique_ptr<LandingGearContactDamage> mGearContactDamage;
    std::unique_ptr<LowStatusFailure> mGearFailure;
    std::unique_ptr<BrakingDamage> mBrakesDamage;
    std::unique_ptr<LowStatusFailure> mBrakesFailure;
    // Each main tyre has the same set of five: contact damage, braked contact damage, braking
    // damage, failure and tip. The nose tyre has no such set, so a change to one main tyre
    // normally has its twin in the other group.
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
    std::unique_ptr<TieDown> mLeftTieDown;
    std::unique_ptr<TieDown> mRightTieDown;
    std::unique_ptr<TieDown> mTailTieDown;
    std::unique_ptr<StallBuffeting> mStallBuffeting;
    std::unique_ptr<RandomFailure> mLeftVacuumPumpFailure;
    std::unique_ptr<RandomFailure> mRightVacuumPumpFailure;
    std::unique_ptr<Gyro> mPneumaticGyro;
    std::unique_ptr<ValueToRatioProvider> mLeftVacuumGyroPower;
    std::unique_ptr<ValueToRatioProvider> mRightVacuumGyroPower;
    std::unique_ptr<HypoxiaEffect> mHypoxia;
    std::unique_ptr<StaticElementsManager> mStaticElements;
    std::unique_ptr<AirfoilParameter> mLiftForceParameter;
    // Owned by the engines.
    PowerManager* mLeftPowerManager = nullptr;
    // A plain pointer into an engine, so it must not be deleted here and is dangling once that
    // engine is gone.
    PowerManager* mRightPowerManager = nullptr;
    std::unique_ptr<LambdaValueProvider> mPowerProduct;
    std::unique_ptr<AirfoilParameter> mRollMomentParameter;

    std::unique_ptr<AirspeedIndicator> mAirspeedIndicator;
    std::unique_ptr<AltimeterIndicator> mAltimeter;
    std::unique_ptr<AltimeterIndicator> mCopilotAltimeter;
    std::unique_ptr<VerticalSpeedIndicator> mVsi;
    std::unique_ptr<AttitudeDataSource> mAttitudeDataSource;
    std::unique_ptr<AttitudeIndicator> mPilotAttitudeIndicator;
    std::unique_ptr<AttitudeIndicator> mCopilotAttitudeIndicator;
    std::unique_ptr<FuelQuantityIndicator> mLeftFuelQuantityIndicator;
    std::unique_ptr<FuelQuantityIndicator> mRightFuelQuantityIndicator;
    std::unique_ptr<FuelFlowIndicator> mLeftFuelFlowIndicator;
    std::unique_ptr<FuelFlowIndicator> mRightFuelFlowIndicator;
    std::unique_ptr<MaxValueIndicator> mVacuumIndicator;
    std::unique_ptr<EGTIndicator> mLeftEgtIndicator;
    std::unique_ptr<EGTIndicator> mRightEgtIndicator;
    std::unique_ptr<OilPressureIndicator> mLeftOilPressureIndicator;
    std::unique_ptr<OilPressureIndicator> mRightOilPressureIndicator;
    std::unique_ptr<OilTemperatureIndicator> mLeftOilTemperatureIndicator;
    std::unique_ptr<OilTemperatureIndicator> mRightOilTemperatureIndicator;
    std::unique_ptr<CHTIndicator> mLeftChtIndicator;
    std::unique_ptr<CHTIndicator> mRightChtIndicator;
    std::unique_ptr<RPMIndicator> mLeftRpmIndicator;
    std::unique_ptr<RPMIndicator> mRightRpmIndicator;

    // Owned by the weight and balance.
    FuelStation* mLeftFuelStation = nullptr;
    // Filled with a station that this class does not delete. It stays null until the loading has
    // been set up, and code that needs the tank has to run after that.
    FuelStation* mRightFuelStation = nullptr;

    // Owns the walk-around stations. Being the last member declared, it is destroyed first by
    // default, while the systems that stations refer to still exist.
    std::vector<std::unique_ptr<WalkAroundStation>> mStations;
};

} // namespace XPlane::Carenado
} // namespace ZYR
