/*
 * Declares one aircraft class that serves several packages, each described by a Variant record
 * handed to the protected constructor. The object owns its systems through smart pointers and
 * borrows the fuel stations from the weight and balance. Differences between packages show up as
 * null pointers, so code that walks the systems goes through helpers that collect the members into
 * lists by role: updated, visited, activated or stateful. The order in which fields are declared
 * matters too, since C++ destroys them from the last to the first.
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

// Declared by name only, which is enough for pointers and references. Code that creates, destroys
// or calls one of these needs its full header.
class AdfRadio;
class AirfoilParameter;
class Aileron;
class AirspeedIndicator;
class Alternator;
class AltimeterIndicator;
class AttitudeIndicator;
class Autopilot;
class Avionics;
class AvionicsOvervoltageFailure;
class AvionicsOvervoltageTip;
class Battery;
class BrakingDamage;
class BrakingSystem;
class CGEnvelope;
class ComRadio;
class CompositeValueProvider;
class DatarefValueProvider;
class EGTIndicator;
class ElectricFuelFeed;
class ElectricStallWarning;
class Elevator;
class EnginePreHeater;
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
class ISystemVisitable;
class LandingGearContactDamage;
class LandingGearOverspeedDamage;
class LandingGearOverspeedTip;
class Light;
class LowStatusFailure;
class Marker;
class NavRadio;
class PitchTrim;
class PitotCoverTip;
class PitotSystem;
class PolynomialDragCoefficient;
class RPMIndicator;
class RandomFailure;
class RatioToValueProvider;
class ReplacementDragSystem;
class RetractableLandingGear;
class Rudder;
class RudderTrim;
class SimvarArrayMaxRatioProvider;
class SlavedGyroWander;
class System;
class StallBuffeting;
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
class VacuumPilotAttitudeDataSource;
class VacuumPump;
class ValueToRatioProvider;
class VerticalSpeedIndicator;
class WBCustomSliderActivation;
class WalkAroundStation;
class WinterizationKit;

namespace TCM {
// Has to sit in ZYR::TCM, because the lookup of TCM::IO520BB from inside XPlane::Carenado climbs
// out to ZYR and finds it there.
class IO520BB;
}

namespace XPlane::Carenado {

// The three Bonanza packages: one IO-520-BB, retractable gear, one battery. The F33A for
// host version 11 adds the stall warning and two forces; the V35B has one ADF, one
// altimeter and two tip tanks with transfer pumps, behind custom slider 10.
class Bonanza : public AircraftConfiguration
{
public:
    // A plain aggregate that the packages fill by position, so inserting or swapping a field here
    // means changing each VARIANT definition in step. The text fields are bare pointers and own
    // nothing.
    struct Variant {
        const char* name;
        const char* friendly_id;
        const char* installation_hint;
        // Does not identify a package by itself: the V35B and the F33A for host version 10 both
        // carry 61.
        unsigned build_number;
        // A printf-style pattern with one %d for an int. With 13 in that place, "33-590009-%d"
        // reads 33-590009-13.
        const char* serial_format;
        int serial_first;
        // The F33A for host version 11.
        bool v4;
        // Independent of v4 as far as the type goes. The packages use false/false, true/false and
        // false/true for the pair (v4, v35b).
        bool v35b;
    };

    // Defined in a source file, not here, because destroying the smart pointers needs the full
    // types that this header only names. Defaulting it in the class would break the build for
    // includers without those headers.
    ~Bonanza() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    // The traversal driver calls beginVisit and endVisit around this.
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void refresh_serial_number() override;
    void autostart() override;

    const Variant& get_variant() const { return mVariant; }
    // This and the other getters that return a reference dereference their pointer without a
    // check, so they may be called only once that system exists. The method is const, yet the
    // engine it returns can be modified.
    TCM::IO520BB& get_engine_model() const { return *mEngine; }
    PitchTrim& get_pitch_trim() const { return *mPitchTrim; }
    EnginePreHeater& get_preheater() const { return *mPreheater; }
    StaticElementsManager& get_static_elements() const { return *mStaticElements; }
    // Null on the V35B.
    FuelStation* get_left_fuel_station() const { return mLeftFuelStation; }
    // The V35B's tip pumps; null on the F33A.
    ElectricFuelFeed* get_left_tip_tank_pump() const { return mLeftTipTankPump.get(); }
    // Lends the pump without giving up ownership: callers test for null and must not delete it.
    ElectricFuelFeed* get_right_tip_tank_pump() const { return mRightTipTankPump.get(); }
    // Null when the engine had no cowl flaps.
    const RatioToValueProvider* get_cowl_flaps_drag() const { return mCowlFlapsDrag.get(); }
    const PolynomialDragCoefficient& get_drag_coefficient() const { return *mDragCoefficient; }
    // The list itself is read-only to callers, but the stations in it can still be changed through
    // their pointers.
    const std::vector<std::unique_ptr<WalkAroundStation>>& get_stations() const { return mStations; }

protected:
    // Copies the record into mVariant, so the argument need not outlive the call. The strings its
    // pointers lead to must last as long as the aircraft, which string literals do.
    Bonanza(ISimAdapter& adapter, const Variant& variant);

    void create_systems() override;
    void setup_kneeboard(Kneeboard& kneeboard) override;
    void setup_towing(Towing& towing) override;
    void setup_walkaround(WalkAround& walkaround) override;
    void setup_weightandbalance(WeightAndBalance& weight_and_balance) override;
    void register_messengers(MessageQueue& queue) override;
    // Where the engine's own parts are looked up.
    virtual ISystemVisitable& engine_parts() const;

private:
    // Everything that belongs to one main wheel, kept together so that left and right are built
    // alike. The tyre is declared first and so is destroyed last, after the damage, failure and
    // tip objects beside it.
    struct MainWheel {
        std::unique_ptr<Tire> tire;
        std::unique_ptr<LandingGearContactDamage> contact_damage;
        std::unique_ptr<TiresBrakedContactDamage> braked_damage;
        std::unique_ptr<BrakingDamage> braking_damage;
        std::unique_ptr<LowStatusFailure> failure;
        std::unique_ptr<TireBrakedContactTip> braked_tip;
    };
    struct Page {
        // title, or a todo (label and action), or a note (text and lines).
        enum Kind {
            TITLE,
            TODO,
            NOTE
        } kind;
        const char* text;
        const char* action;
        unsigned lines;
    };
    // Meant to be written in braces as the argument of add_station. Its two initializer lists only
    // refer to their elements, so a copy kept for later would not keep those arrays alive.
    struct StationLayout {
        unsigned picture;
        int checklist_height;
        bool hotspot;
        std::initializer_list<WalkAroundMode> modes;
        bool first_in_postflight;
        int start_counter;
        std::initializer_list<Page> entries;
    };

    // The create steps are private and not virtual, so a package cannot replace them; what differs
    // between packages has to come from mVariant.
    void create_braking_system();
    void create_wheels();
    void create_forces();
    void create_drag_curves();
    void create_instruments();
    // Takes the wheel as an argument, so one body can serve both mLeft and mRight.
    void tune_main_wheel(MainWheel& wheel);
    // Takes over the station: the caller has to move its pointer in and holds null afterwards. Any
    // raw pointer to the station that is needed later must be taken first.
    void add_station(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station, const StationLayout& layout);
    std::string image_path(unsigned picture) const;
    CGEnvelope* envelope(std::initializer_list<std::pair<float, float>> points, float empty_kg) const;

    // Member has to be spelled out when the pointers differ in type, as in
    // present<IUpdate>({...}), since a mixed list gives the compiler no single type to deduce. The
    // body is not in the header, so calls belong in the source file that defines it.
    template <typename Member>
    static std::vector<Member*> present(std::initializer_list<Member*> members);
    // Appends the members that are there.
    template <typename Member>
    static void add(std::vector<Member*>& list, std::initializer_list<Member*> members);
    // Lets a shared run, stored as System pointers, join a list of another interface type.
    template <typename Member>
    static void add(std::vector<Member*>& list, const std::vector<System*>& run);
    // Runs of members that several orders share.
    std::vector<System*> controls_run() const;
    std::vector<System*> wheels_run() const;
    std::vector<System*> brakes_run() const;
    std::vector<System*> lights_run() const;
    // The four lists are returned by value and hold borrowed pointers, so they are valid only
    // while the aircraft keeps those systems.
    std::vector<IUpdate*> updated_members() const;
    std::vector<ISystemVisitable*> visited_members() const;
    // The flag lets enabling and disabling use different lists or orders.
    std::vector<IActivated*> activated_members(bool enabling) const;
    // Takes the direction, so the list for loading may differ from the one for saving.
    std::vector<IStateful*> stateful_members(bool loading) const;

    // Fixed for the life of the aircraft. As the first field it is ready before the others are
    // constructed and outlasts them.
    const Variant mVariant;
    // The value sources stand ahead of the systems and are therefore destroyed after them, so a
    // system that refers to one does not outlive it. Keep new sources above their users.
    std::unique_ptr<DatarefValueProvider> mIasValue;
    std::unique_ptr<DatarefValueProvider> mFlapHandleValue;
    std::unique_ptr<DatarefValueProvider> mYokePitchValue;
    std::unique_ptr<WBCustomSliderActivation> mTipTanksFitted;
    std::unique_ptr<WBCustomSliderActivation> mTipTanksNotFitted;

    std::unique_ptr<Battery> mBattery;
    std::unique_ptr<FuelSelector> mFuelSelector;
    std::unique_ptr<TCM::IO520BB> mEngine;
    std::unique_ptr<UnusedBatteryDischarger> mBatteryDischarger;
    std::unique_ptr<Gyro> mElectricGyro;
    std::unique_ptr<SlavedGyroWander> mGyroWander;
    std::unique_ptr<Avionics> mAvionics;
    std::unique_ptr<Gps> mGps;
    std::unique_ptr<ComRadio> mComRadio;
    std::unique_ptr<NavRadio> mNavRadio;
    std::unique_ptr<AdfRadio> mAdf1;
    // The V35B has a single ADF, so one of the two pointers is null there.
    std::unique_ptr<AdfRadio> mAdf2;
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
    // Held by value: the struct exists from construction, while the pointers inside start null.
    MainWheel mRight;
    MainWheel mLeft;
    std::unique_ptr<TiresChocksTip> mLeftChocksTip;
    std::unique_ptr<TiresChocksTip> mRightChocksTip;
    std::unique_ptr<GearIndicatorMapRule> mGearIndicatorRule;
    std::unique_ptr<GearWarningHorn> mGearWarningHorn;
    std::unique_ptr<Alternator> mAlternator;
    std::unique_ptr<AvionicsOvervoltageTip> mOvervoltageTip;
    std::unique_ptr<PolynomialDragCoefficient> mDragCoefficient;
    std::unique_ptr<ReplacementDragSystem> mDragSystem;
    std::unique_ptr<StreamedWindSound> mWindSound;
    std::unique_ptr<SimvarArrayMaxRatioProvider> mLeftOpeningRatio;
    std::unique_ptr<TurbulentWindSound> mLeftTurbulentWindSound;
    std::unique_ptr<SimvarArrayMaxRatioProvider> mRightOpeningRatio;
    std::unique_ptr<TurbulentWindSound> mRightTurbulentWindSound;
    std::unique_ptr<Flaps> mFlaps;
    std::unique_ptr<ElectricFuelFeed> mLeftTipTankPump;
    std::unique_ptr<ElectricFuelFeed> mRightTipTankPump;
    std::unique_ptr<VacuumPump> mVacuumPump;
    std::unique_ptr<EnginePreHeater> mPreheater;
    std::unique_ptr<FuselageResonanceSound> mResonanceSound;
    std::unique_ptr<GroundLocker> mGroundLocker;
    std::unique_ptr<WinterizationKit> mWinterizationKit;
    std::unique_ptr<GroundWindEffectFix> mGroundWindFix;
    std::unique_ptr<AirfoilParameter> mLowSpeedThrustParameter;
    std::unique_ptr<RatioToValueProvider> mCowlFlapsDrag;
    std::unique_ptr<LowStatusFailure> mBatteryFailure;
    std::unique_ptr<AvionicsOvervoltageFailure> mGpsOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mComNavOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAdf1Overvoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAdf2Overvoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAutopilotOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mMarkerOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mTransponderOvervoltage;
    std::unique_ptr<Light> mBeaconLight;
    std::unique_ptr<Light> mNavigationLight;
    std::unique_ptr<StrobeLight> mStrobeLight;
    std::unique_ptr<Light> mLandingLight;
    std::unique_ptr<Light> mTaxiLight;
    std::unique_ptr<Light> mCockpitLight1;
    std::unique_ptr<Light> mCockpitLight2;
    std::unique_ptr<LandingGearOverspeedDamage> mGearOverspeedDamage;
    std::unique_ptr<LandingGearOverspeedTip> mGearOverspeedTip;
    std::unique_ptr<LandingGearContactDamage> mGearContactDamage;
    std::unique_ptr<LowStatusFailure> mGearFailure;
    std::unique_ptr<BrakingDamage> mBrakesDamage;
    std::unique_ptr<LowStatusFailure> mBrakesFailure;
    std::unique_ptr<TieDown> mLeftTieDown;
    std::unique_ptr<TieDown> mRightTieDown;
    std::unique_ptr<TieDown> mTailTieDown;
    std::unique_ptr<StallBuffeting> mStallBuffeting;
    std::unique_ptr<RandomFailure> mVacuumPumpFailure;
    std::unique_ptr<Gyro> mPneumaticGyro;
    std::unique_ptr<ValueToRatioProvider> mVacuumGyroPower;
    // Declared before the parameter below it, so it is destroyed after it; the pitch moment pair
    // keeps the same order.
    std::unique_ptr<CompositeValueProvider> mFlapLiftValue;
    std::unique_ptr<AirfoilParameter> mFlapLiftParameter;
    std::unique_ptr<CompositeValueProvider> mPitchMomentValue;
    std::unique_ptr<AirfoilParameter> mPitchMomentParameter;
    // Null except on the F33A for host version 11.
    std::unique_ptr<ElectricStallWarning> mStallWarning;
    std::unique_ptr<HypoxiaEffect> mHypoxia;
    std::unique_ptr<StaticElementsManager> mStaticElements;
    std::unique_ptr<AirspeedIndicator> mAirspeedIndicator;
    std::unique_ptr<AltimeterIndicator> mAltimeter;
    // The V35B has one altimeter, so code that handles both pointers must allow for a null.
    std::unique_ptr<AltimeterIndicator> mCopilotAltimeter;
    std::unique_ptr<VerticalSpeedIndicator> mVsi;
    std::unique_ptr<VacuumPilotAttitudeDataSource> mAttitudeDataSource;
    std::unique_ptr<AttitudeIndicator> mAttitudeIndicator;
    std::unique_ptr<RPMIndicator> mRpmIndicator;
    std::unique_ptr<EGTIndicator> mEgtIndicator;
    std::unique_ptr<FuelQuantityIndicator> mLeftFuelQuantityIndicator;
    std::unique_ptr<FuelQuantityIndicator> mRightFuelQuantityIndicator;
    std::unique_ptr<FuelQuantityIndicator> mLeftTipFuelQuantityIndicator;
    std::unique_ptr<FuelQuantityIndicator> mRightTipFuelQuantityIndicator;
    std::unique_ptr<FuelFlowIndicator> mFuelFlowIndicator;
    // Aliases of the main wheels' tyres.
    Tire* mLeftTire = nullptr;
    // Does not own the tyre. If the wheel's tyre is ever replaced, this alias has to be set again
    // or it dangles.
    Tire* mRightTire = nullptr;

    // Owned by the weight and balance.
    FuelStation* mLeftFuelStation = nullptr;
    // Starts null, like its neighbours, and must not be deleted here.
    FuelStation* mRightFuelStation = nullptr;
    FuelStation* mLeftTipFuelStation = nullptr;
    FuelStation* mRightTipFuelStation = nullptr;

    // Each station has its own allocation, so its address stays the same when the vector grows.
    // Being near the end, the stations are destroyed before the systems above.
    std::vector<std::unique_ptr<WalkAroundStation>> mStations;
    FrameParts mFrameParts;
    FrameParts mFrameTips;
};

} // namespace XPlane::Carenado
} // namespace ZYR
