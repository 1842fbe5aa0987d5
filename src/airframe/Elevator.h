/*
 * Combines three users of the same pitch value, namely sounds, walk-around and locks, in one
 * system driven by update().
 */
#pragma once
#include <memory>

#include "core/system/System.h"

namespace ZYR {

class ISound;

// The elevator's stop sounds, its walk-around check, and the outside model's
// elevator locks, which hold the yoke while fitted.
class Elevator : public System
{
public:
    explicit Elevator(ISimAdapter& adapter);
    // Defined in the source file, because ISound is incomplete here.
    ~Elevator() override;

    void start_walkaround();
    void end_walkaround();
    void set_check_movement(bool moving);
    void set_up_sound_trigger(float trigger);
    void set_down_sound_trigger(float trigger);
    void set_sounds_gain(float gain);
    void set_support_locks(bool supported);
    bool get_support_locks() const;
    void toggle_locks();
    bool are_locks_visible() const;
    void set_locks_visible(bool visible);
    float get_pitch_ratio() const { return mPitchRatio; }

    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

private:
    void play_stop(ISound& sound);

    bool mSupportLocks = false;
    // True while this object has the host's joystick pitch overridden.
    bool mYokeOverridden = false;
    // Lock states waiting to be restored, 0 or 1; -1 means none.
    int mSavedLockRight = -1;
    int mSavedLockLeft = -1;
    bool mInWalkaround = false;
    // Sweeps the elevator towards 1 when true and back towards -1 when false, during a
    // walk-around.
    bool mCheckMovement = false;
    bool mSoundsLoaded = false;
    bool mUpPlayed = false;
    float mUpTrigger = 1.0f;
    // Starts as played, so an elevator already resting at the lower end on the first update makes
    // no sound.
    bool mDownPlayed = true;
    // Seconds of unpaused time before loaded lock states are written.
    float mLockRestoreDelay = 2.0f;
    float mPitchRatio = 0.0f;
    float mDownTrigger = -1.0f;
    float mSoundsGain = 1.0f;
    std::unique_ptr<ISound> mUp;
    std::unique_ptr<ISound> mDown;
};

} // namespace ZYR
