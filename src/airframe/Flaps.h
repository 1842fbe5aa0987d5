/*
 * Declares a flaps system that works with or without a power source and is wired up through
 * add_engine and the setters. check only stores the button state; update acts on it once both
 * start_walkaround and enter_walkaround_station have been called. Other parts can read the
 * position as a ratio, without asking the host.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/system/System.h"

namespace ZYR {

class ISystemVisitable;
class ISound;

// What the host's flaps lack: the motor sounds faded by the engines, flaps
// pinned while unpowered, the position kept across flights, and the
// walk-around check that moves them a little by hand.
class Flaps : public System, public ISystemVisitor, public IRatioProvider
{
public:
    explicit Flaps(ISimAdapter& adapter);
    // power is kept by address, so it must outlive the updates that ask it.
    Flaps(ISimAdapter& adapter, const IRatioProvider& power);
    ~Flaps() override;

    void add_engine(ISystemVisitable& engine);
    void set_sound_max_rpm(float rpm);
    void set_sound_max_gain(float gain);
    void set_check_diff(float diff);
    void set_mute_motor_sound(bool mute);
    void start_walkaround();
    void end_walkaround();
    void enter_walkaround_station();
    void exit_walkaround_station();
    bool ui_should_mute_sounds() const;
    void check(bool pressed);
    void load_sounds();
    void unload_sounds();
    int get_motor_sound_state() const { return mMotorState; }

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    using ISystemVisitor::visit;
    void visit(Cylinders& cylinders) override;
    float get_ratioprovider_value() const override;

protected:
    bool powered() const;
    bool is_in_walkaround() const { return mInWalkaround; }
    // For derived classes: true pins the cockpit handle along with the flaps while power is out.
    bool mHoldHandleWithoutPower = false;

private:
    // The order matters: load_sounds treats the entries before CHECK_1 as motor samples, and
    // SOUNDS, being last, is the count that sizes mSounds.
    enum SoundId {
        ON,
        OFF,
        LOOP,
        CHECK_1,
        CHECK_2,
        SOUNDS
    };

    void play_check(SoundId id);
    void set_motor_gains();
    void run_motor_sounds(float speed);

    bool mInWalkaround = false;
    const IRatioProvider* mPower = nullptr;
    std::vector<const Cylinders*> mCylinders;
    bool mSoundsLoaded = false;
    bool mStationActive = false;
    bool mCheckPressed = false;
    bool mCheckMoved = false;
    // Set by the first change of position update sees and kept from then on; is_running reports
    // it.
    bool mMoved = false;
    bool mMuteMotorSound = false;
    float mPreviousDeploy = 0.0f;
    float mDeploy = 0.0f;
    float mCheckDiff = 0.01f;
    float mSoundMaxRpm = 1000.0f;
    float mSoundMaxGain = 1.0f;
    int mMotorState = 0;
    std::unique_ptr<ISound> mSounds[SOUNDS];
};

} // namespace ZYR
