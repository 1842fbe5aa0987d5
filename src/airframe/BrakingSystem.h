#pragma once
#include <array>
#include <memory>

#include "airframe/IGroundLockingRequest.h"
#include "core/system/JoystickHelper.h"
#include "core/system/System.h"
#include "host/ISimAdapter.h"

namespace ZYR {

class ISound;

// The wheel brakes: takes over the host's brake commands, splits command
// braking by the rudder pedals (automatic differential brakes), applies it
// gradually (smooth brakes), drives the parking-brake handle, sets the host's
// braking coefficient from its wear and holds the parked aircraft.
class BrakingSystem : public System, public IGroundLockingRequest
{
public:
    BrakingSystem(ISimAdapter& adapter, float max_braking_coeff);
    ~BrakingSystem() override;

    void set_max_braking_coeff(float coeff);
    void set_spinning_gain(float gain);
    void set_squeaks_gain(float gain);
    void set_parking_brake_handle_position(float x, float y, float z);
    float get_parking_brake_handle_ratio() const;
    // The cockpit handle was moved.
    void set_parking_brake_handle_ratio(float ratio);
    // How hard the brakes are applied, 0 to 1.
    float get_braking_ratio() const;
    // Radians per second.
    float get_wheel_speed() const;
    void load_sounds();
    void unload_sounds();
    void stop_disc_sounds();

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    void overhaul() override;

    float get_right_ground_locking_request_ratio() const override;
    float get_left_ground_locking_request_ratio() const override;

    float get_commanded_parking_ratio() const { return mCommandedParking; }
    float get_parking_brake_handle_target() const { return mHandleTarget; }

private:
    static constexpr int SQUEALS = 10;

    // brakes_max and brakes_regular: held while pressed, commanding that parking ratio.
    ISimAdapter::CommandResult command_braking(ISimAdapter::CommandPhase phase, bool& held, float ratio);
    bool engines_running() const;
    void move_handle(float dt);
    void drive_toe_brake(DataId id, float target, float& last, bool auto_diff, bool smooth, float dt);
    void drive_parking_brake(bool smooth, float dt);
    void play_sounds(float braking, float dt);

    float mMaxCoeff;
    bool mBrakesMaxHeld = false;
    bool mBrakesRegularHeld = false;
    bool mLeftHeld = false;
    bool mRightHeld = false;
    float mCommandedParking = -1.0f;
    float mHandleRatio = 0.0f;
    float mHandleTarget = 0.0f;
    float mPreviousHandleRatio = 0.0f;
    float mHandleX = -1000.0f;
    float mHandleY = -1000.0f;
    float mHandleZ = -1000.0f;
    float mLastLeftTarget = 0.0f;
    float mLastRightTarget = 0.0f;
    mutable bool mToeAxesInUse = false;
    bool mOverrideHeld = false;
    int mEngineCount = 1;
    float mDiscLevel = 0.0f;
    bool mSquealPlayed = false;
    float mSpinningGain = 1.0f;
    float mSquealsGain = 500.0f;
    bool mSoundsLoaded = false;
    std::unique_ptr<ISound> mLeftDisc;
    std::unique_ptr<ISound> mRightDisc;
    std::unique_ptr<ISound> mHandleSound;
    std::array<std::unique_ptr<ISound>, SQUEALS> mSqueals;
    JoystickHelper mJoystick;
    std::array<unsigned, 5> mHandles{};
};

} // namespace ZYR
