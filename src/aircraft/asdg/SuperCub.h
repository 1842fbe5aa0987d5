/*
 * Declares the aircraft object that owns the simulated systems, gauges, damages, failures and
 * walk-around stations of one tail-dragger, and overrides the base class hooks that build, update,
 * save and visit them. Variant flags and the engine data path sit beside the systems, and public
 * getters expose both. Nearly everything is held through owning pointers that start null, so the
 * systems must be built before a getter that returns a reference is called. Seats, cargo pod and
 * tanks are the exception: they belong to the weight and balance and are only pointed to here.
 * Declaration order of the fields also fixes the order of teardown.
 */
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aircraft/AircraftConfiguration.h"
#include "walkaround/WalkAroundMode.h"

namespace ZYR {

// Forward declarations are enough because the class holds these types only through pointers and
// references. They must stay in this outer namespace: declared inside XPlane::ASDG, they would
// name new, unrelated types.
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
class ComRadio;
class CompositeValueProvider;
class DatarefValueProvider;
class EGTIndicator;
class Elevator;
class FileDataContainer;
class Flaps;
class FuelSelector;
class FuselageResonanceSound;
class Gps;
class GroundLocker;
class Gyro;
class HypoxiaEffect;
class IntDatarefSwitch;
class LandingGear;
class LandingGearContactDamage;
class Light;
class LoadStation;
class LoadStationOptionActivationRule;
class LowStatusFailure;
class NavRadio;
class OilPressureIndicator;
class OilTemperatureIndicator;
class PitchTrim;
class PitotCoverTip;
class PitotSystem;
class RPMIndicator;
class RandomFailure;
class Rudder;
class Steering;
class StreamedWindSound;
class System;
class TieDown;
class Tire;
class TireBrakedContactTip;
class TiresBrakedContactDamage;
class TiresChocksTip;
class Transponder;
class UnusedBatteryDischarger;
class VacuumPilotAttitudeDataSource;
class VacuumPump;
class ValueToRatioProvider;
class VariableFuelQuantityIndicator;
class VerticalSpeedIndicator;
class WalkAroundStation;
class FuelStation;

namespace Lycoming {
// Needs its own nested namespace block, since a qualified name such as Lycoming::TitanX cannot be
// forward declared from outside it.
class TitanX;
}

namespace XPlane::ASDG {

// The Piper PA-18 Super Cub package: a tail-dragger with a Titan X whose data
// file the notes choose (X320 or X340), on wheels or on floats.
class SuperCub : public AircraftConfiguration
{
public:
    explicit SuperCub(ISimAdapter& adapter);
    // Must be defined in a source file where the owned types are complete. The unique_ptr members
    // delete them, and a destructor defaulted in this header would fail to compile in files that
    // see only the forward declarations. The constructor is kept out of line for the same reason,
    // as it destroys members already built if it throws.
    ~SuperCub() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    // The traversal driver calls beginVisit and endVisit around this.
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void refresh_serial_number() override;
    bool hide_ui() const override;
    bool is_system_installable() const override;
    void autostart() override;

    // False is also the starting value of the flag, so an answer taken before the variant has been
    // determined says nothing about the engine.
    bool is_x340() const { return mX340; }
    bool is_float() const { return mFloat; }
    bool has_panel_type_switch() const { return mPanelTypeSwitchPresent; }
    bool has_large_tires() const { return mLargeTires; }
    // Empty when the notes name no engine version.
    const std::string& get_engine_data_path() const { return mEngineDataPath; }
    // Kept separate from the path: a non-empty path only says which file was chosen, and this flag
    // can still be false then.
    bool is_engine_data_loaded() const { return mEngineDataLoaded; }

    // Null before create_systems, or without the switch.
    const IntDatarefSwitch* get_panel_type_switch() const { return mPanelTypeSwitch.get(); }
    // Dereferences the pointer unchecked, as the getters below do, so calling any of them before
    // its object exists is undefined behaviour. The getter is const but the reference is not:
    // callers can change the engine through a const aircraft.
    Lycoming::TitanX& get_engine_model() const { return *mEngine; }
    PitotSystem& get_pitot() const { return *mPitot; }
    // Goes through the raw alias, not the wheel's owning pointer, so the alias has to be set as
    // well as the tyre built.
    Tire& get_left_tire() const { return *mLeftTire; }
    Tire& get_right_tire() const { return *mRightTire; }
    // The seats and the pod are reached through non-owning pointers, so the reference lasts only
    // as long as the weight and balance keeps the station.
    LoadStation& get_front_seat() const { return *mFrontSeat; }
    LoadStation& get_rear_seat() const { return *mRearSeat; }
    LoadStation& get_cargo_pod() const { return *mCargoPod; }

protected:
    // Has to be called after construction: a virtual call made from the base class constructor
    // would not reach this override.
    void create_systems() override;
    void setup_kneeboard(Kneeboard& kneeboard) override;
    void setup_towing(Towing& towing) override;
    void setup_walkaround(WalkAround& walkaround) override;
    void setup_weightandbalance(WeightAndBalance& weight_and_balance) override;
    void register_messengers(MessageQueue& queue) override;

private:
    // One main wheel with its chock tip, damages, failure and braked-touchdown tip.
    struct Wheel {
        // Declared first and so destroyed last. Anything below that refers to the tyre is gone
        // before the tyre is.
        std::unique_ptr<Tire> tire;
        std::unique_ptr<TiresChocksTip> chocks_tip;
        std::unique_ptr<LandingGearContactDamage> contact_damage;
        std::unique_ptr<TiresBrakedContactDamage> braked_contact_damage;
        std::unique_ptr<BrakingDamage> braking_damage;
        std::unique_ptr<LowStatusFailure> failure;
        std::unique_ptr<TireBrakedContactTip> braked_contact_tip;
    };
    // A composite input and the host force or moment it feeds.
    struct Force {
        // Comes before the parameter so that the input outlives it during teardown.
        std::unique_ptr<CompositeValueProvider> input;
        std::unique_ptr<AirfoilParameter> parameter;
    };

    void read_variant();
    // Works on either main wheel through the reference, with the gain passed per call so that the
    // two sides may differ.
    void tune_wheel(Wheel& wheel, float touchdown_gain);
    void create_forces();
    void create_gauges();
    void update_loading_items();
    // Flaps to hypoxia: the run of members every order shares.
    std::vector<System*> airframe_run() const;
    // The members before, the run, the members after; the panel switch only when built.
    template <typename Member>
    std::vector<Member*> members(std::initializer_list<Member*> before, std::initializer_list<Member*> after) const;
    // Returns a fresh list of non-owning pointers. They stay valid only while the owning fields
    // keep their objects, so a stored copy would dangle after one is reset.
    std::vector<IActivated*> activated_members() const;
    std::vector<IStateful*> stateful_members() const;
    bool experimental_fm() const;
    // Gives the station its picture, checklist, modes and hot spot, keeps it and hands it to the walk-around.
    void add_station(WalkAround& walkaround, std::unique_ptr<WalkAroundStation> station, unsigned picture,
                     int checklist_height, std::initializer_list<WalkAroundMode> modes, bool hotspot, const char* title,
                     std::initializer_list<std::pair<const char*, const char*>> todos);

    // The data container and the value providers are declared ahead of the systems, so they are
    // destroyed after them. Moving them below would leave a system that refers to one with a
    // dangling reference during teardown.
    std::unique_ptr<FileDataContainer> mEngineData;
    std::unique_ptr<DatarefValueProvider> mYokePitch;
    std::unique_ptr<DatarefValueProvider> mYokeHeading;
    std::unique_ptr<DatarefValueProvider> mIndicatedAirspeed;
    std::unique_ptr<DatarefValueProvider> mFlapHandle;
    std::unique_ptr<DatarefValueProvider> mPitch;
    std::string mEngineDataPath;
    bool mEngineDataLoaded = false;
    bool mX340 = false;
    bool mFloat = false;
    // Starts true, unlike the other flags. Before the systems are built the flag can therefore
    // report a switch while the switch getter still returns null; test the pointer before using
    // it.
    bool mPanelTypeSwitchPresent = true;
    bool mLargeTires = false;

    std::unique_ptr<Battery> mBattery;
    std::unique_ptr<FuelSelector> mFuelSelector;
    std::unique_ptr<Lycoming::TitanX> mEngine;
    std::unique_ptr<UnusedBatteryDischarger> mBatteryDischarger;
    std::unique_ptr<Gyro> mGyro;
    std::unique_ptr<Avionics> mAvionics;
    std::unique_ptr<Gps> mGps;
    std::unique_ptr<ComRadio> mComRadio;
    std::unique_ptr<NavRadio> mNavRadio;
    std::unique_ptr<AdfRadio> mAdfRadio;
    std::unique_ptr<Transponder> mTransponder;
    std::unique_ptr<Autopilot> mAutopilot;
    std::unique_ptr<BrakingSystem> mBrakes;
    std::unique_ptr<PitotSystem> mPitot;
    std::unique_ptr<PitotCoverTip> mPitotCoverTip;
    std::unique_ptr<Elevator> mElevator;
    std::unique_ptr<Aileron> mAileron;
    std::unique_ptr<Rudder> mRudder;
    std::unique_ptr<PitchTrim> mPitchTrim;
    std::unique_ptr<LandingGear> mLandingGear;
    // Held by value, so the struct itself exists from construction, but its seven pointers start
    // null.
    Wheel mRight;
    Wheel mLeft;
    // Aliases of the wheels' tyres, for the orders that name them.
    Tire* mRightTire = nullptr;
    // Does not follow the owner: replacing or resetting the tyre in its wheel means setting this
    // again.
    Tire* mLeftTire = nullptr;
    std::unique_ptr<Steering> mSteering;
    std::unique_ptr<Alternator> mAlternator;
    std::unique_ptr<AvionicsOvervoltageTip> mOvervoltageTip;
    std::unique_ptr<StreamedWindSound> mWindSound;
    std::unique_ptr<Flaps> mFlaps;
    std::unique_ptr<GroundLocker> mGroundLocker;
    std::unique_ptr<VacuumPump> mVacuumPump;
    std::unique_ptr<ValueToRatioProvider> mGyroPower;
    // May stay null for the whole life of the aircraft, so code that walks the systems has to
    // allow for its absence.
    std::unique_ptr<IntDatarefSwitch> mPanelTypeSwitch;
    std::unique_ptr<FuselageResonanceSound> mResonance;
    // Failures, damages and tie-downs follow the main systems, so they are torn down before the
    // battery, avionics and brakes declared above.
    std::unique_ptr<LowStatusFailure> mBatteryFailure;
    std::unique_ptr<AvionicsOvervoltageFailure> mGpsOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAdfOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mTransponderOvervoltage;
    std::unique_ptr<AvionicsOvervoltageFailure> mAutopilotOvervoltage;
    std::unique_ptr<Light> mBeacon;
    std::unique_ptr<Light> mNavigation;
    std::unique_ptr<Light> mStrobe;
    std::unique_ptr<Light> mLanding;
    std::unique_ptr<Light> mTaxi;
    std::unique_ptr<LandingGearContactDamage> mGearDamage;
    std::unique_ptr<LowStatusFailure> mGearFailure;
    std::unique_ptr<BrakingDamage> mBrakingDamage;
    std::unique_ptr<LowStatusFailure> mBrakesFailure;
    std::unique_ptr<TieDown> mLeftWingTieDown;
    std::unique_ptr<TieDown> mRightWingTieDown;
    std::unique_ptr<TieDown> mTailTieDown;
    std::unique_ptr<HypoxiaEffect> mHypoxia;
    std::unique_ptr<RandomFailure> mVacuumPumpFailure;
    // Each pair is held by value with both pointers null at first.
    Force mPitchMoment;
    Force mYawMoment;
    Force mLowSpeedYawMoment;
    Force mFlapNormalForce;

    // The gauges come after the systems and are destroyed before them, so a gauge never outlives a
    // system declared above that it reads.
    std::unique_ptr<AirspeedIndicator> mAirspeed;
    std::unique_ptr<AltimeterIndicator> mAltimeter;
    std::unique_ptr<VerticalSpeedIndicator> mVerticalSpeed;
    // Precedes the attitude gauge so that the source is still alive while the gauge is destroyed.
    std::unique_ptr<VacuumPilotAttitudeDataSource> mAttitudeSource;
    std::unique_ptr<AttitudeIndicator> mAttitude;
    std::unique_ptr<RPMIndicator> mRpm;
    std::unique_ptr<OilTemperatureIndicator> mOilTemperature;
    std::unique_ptr<OilPressureIndicator> mOilPressure;
    std::unique_ptr<EGTIndicator> mEgt;
    std::unique_ptr<VariableFuelQuantityIndicator> mFuelQuantity0;
    std::unique_ptr<VariableFuelQuantityIndicator> mFuelQuantity1;

    // Owned by the weight and balance; kept for the loading items and the fuel checks.
    LoadStation* mFrontSeat = nullptr;
    // Never delete these five pointers or wrap them in an owner here, as that would free a station
    // twice.
    LoadStation* mRearSeat = nullptr;
    LoadStation* mCargoPod = nullptr;
    FuelStation* mLeftTank = nullptr;
    FuelStation* mRightTank = nullptr;
    // Owned here, although the pod is not.
    std::unique_ptr<LoadStationOptionActivationRule> mCargoPodRule;

    // Holds the stations by pointer, so growth of the vector moves only the pointers and the
    // addresses given to the walk-around stay valid. Removing an entry destroys its station.
    std::vector<std::unique_ptr<WalkAroundStation>> mStations;
};

} // namespace XPlane::ASDG
} // namespace ZYR
