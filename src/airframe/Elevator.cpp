/*
 * Decides who moves the elevator on each frame: fitted locks hold the pitch at zero, else a
 * walk-around check sweeps it, else the host's yoke is read. The resulting mPitchRatio triggers a
 * stop sound when it reaches either end. mYokeOverridden remembers that the host's joystick input
 * is cut off, so that it can be given back. Loaded lock states are not applied at once but wait
 * for update().
 */
#include "airframe/Elevator.h"

#include "airframe/SoundLoader.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "core/Random.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const DataId kPitch = DataId::cockpit2_controls_yoke_pitch_ratio;
const DataId kLockLeft = DataId::thranda_covers_elevatorcoverl;
const DataId kLockRight = DataId::thranda_covers_elevatorcoverr;
const DataId kOverride = DataId::operation_override_override_joystick_pitch;
// Ratio per second, so a full sweep from -1 to 1 takes 0.4 s.
const float kCheckRate = 5.0f;

// A lock value from the state file: 0 or 1, else none (logged).
int read_lock(const IDataProvider& provider, const char* key)
{
    // The result -1 tells load_state() that there is nothing to restore.
    if (!provider.has_number(key)) {
        return -1;
    }
    const double value = provider.get_double(key);
    // Comparing as a double also turns down fractions and a value that is not a number before the
    // cast.
    if (value != 0.0 && value != 1.0) {
        Log::log() << "State value " << key << " out of range, default kept" << std::endl;
        return -1;
    }
    return static_cast<int>(value);
}

} // namespace

Elevator::Elevator(ISimAdapter& adapter)
    : System(adapter)
{
    set_name("Elevator");
}

Elevator::~Elevator() = default;

void Elevator::start_walkaround()
{
    mInWalkaround = true;
    // The override comes first, so that the joystick no longer competes with the pitch written
    // next.
    get_adapter().set_int(kOverride, 1);
    get_adapter().set_float(kPitch, -1.0f);
    mPitchRatio = -1.0f;
    mYokeOverridden = true;
}

void Elevator::end_walkaround()
{
    get_adapter().set_int(kOverride, 0);
    get_adapter().set_float(kPitch, 0.0f);
    mPitchRatio = 0.0f;
    mInWalkaround = false;
    mYokeOverridden = false;
}

void Elevator::set_check_movement(bool moving)
{
    mCheckMovement = moving;
}
void Elevator::set_up_sound_trigger(float trigger)
{
    mUpTrigger = trigger;
}
void Elevator::set_down_sound_trigger(float trigger)
{
    mDownTrigger = trigger;
}
void Elevator::set_sounds_gain(float gain)
{
    mSoundsGain = gain;
}
void Elevator::set_support_locks(bool supported)
{
    mSupportLocks = supported;
}
bool Elevator::get_support_locks() const
{
    return mSupportLocks;
}

void Elevator::toggle_locks()
{
    ISimAdapter& sim = get_adapter();
    // Each side flips by itself: left fitted and right off become left off and right fitted.
    sim.set_int(kLockLeft, sim.get_int(kLockLeft) == 0 ? 1 : 0);
    sim.set_int(kLockRight, sim.get_int(kLockRight) == 0 ? 1 : 0);
}

bool Elevator::are_locks_visible() const
{
    if (get_adapter().get_int(DataId::operation_prefs_replay_mode) > 0) {
        return false;
    }
    // The left lock stands for the pair.
    return get_adapter().get_int(kLockLeft) != 0;
}

void Elevator::set_locks_visible(bool visible)
{
    get_adapter().set_int(kLockLeft, visible ? 1 : 0);
    get_adapter().set_int(kLockRight, visible ? 1 : 0);
}

void Elevator::on_disable()
{
    System::on_disable();
    if (mSoundsLoaded) {
        mUp->stop();
        mDown->stop();
        mUp.reset();
        mDown.reset();
        mSoundsLoaded = false;
    }
    // Gives the joystick back, which would otherwise stay cut off with nothing left to write the
    // pitch.
    if (mYokeOverridden) {
        get_adapter().set_int(kOverride, 0);
        mYokeOverridden = false;
    }
}

void Elevator::play_stop(ISound& sound)
{
    // Varies the pitch from 0.9 to 0.998 so that repeated stops do not sound identical; a draw of
    // 25 gives 0.95.
    sound.set_pitch(0.9f + static_cast<float>(Random::draw() % 50) * 0.1f / 50.0f);
    sound.play(false);
}

void Elevator::update(float dt)
{
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    // Both saved values must be present. The delay counts unpaused time, and resetting the values
    // to -1 makes the restore happen once, so later changes by the user stand.
    if (mSupportLocks && mSavedLockLeft >= 0 && mSavedLockRight >= 0) {
        mLockRestoreDelay -= dt;
        if (mLockRestoreDelay <= 0.0f) {
            sim.set_int(kLockLeft, mSavedLockLeft);
            sim.set_int(kLockRight, mSavedLockRight);
            mSavedLockLeft = -1;
            mSavedLockRight = -1;
        }
    }
    if (!mSoundsLoaded) {
        mUp = SoundLoader::load(sim, "elevator_up.wav", EQUALIZER_EXTERNAL);
        mDown = SoundLoader::load(sim, "elevator_down.wav", EQUALIZER_EXTERNAL);
        // Both sounds are needed; if one is missing, loading is tried again on the next update.
        mSoundsLoaded = mUp && mDown;
        for (ISound* sound : {mUp.get(), mDown.get()}) {
            if (sound) {
                SoundLoader::place(sim, sound, get_x(), get_y(), get_z());
                sound->set_rolloff_factor(2.0f);
            }
        }
    } else {
        mUp->update(dt);
        mDown->update(dt);
    }
    // One fitted lock is enough, and it takes precedence over the walk-around check. mPitchRatio
    // stays as it was, so locks cause no stop sound.
    if (mSupportLocks && (sim.get_int(kLockLeft) != 0 || sim.get_int(kLockRight) != 0)) {
        sim.set_int(kOverride, 1);
        mYokeOverridden = true;
        sim.set_float(kPitch, 0.0f);
    } else if (mInWalkaround) {
        if (mCheckMovement) {
            // The end test comes before the step, so the ratio can pass 1 by up to one step. With
            // dt 0.05 s a step is 0.25, and a sweep takes about eight frames.
            if (mPitchRatio < 1.0f) {
                mPitchRatio += kCheckRate * dt;
            }
        } else if (mPitchRatio > -1.0f) {
            mPitchRatio -= kCheckRate * dt;
        }
        sim.set_float(kPitch, mPitchRatio);
    } else {
        // Reached when the locks have come off outside a walk-around: the override goes before the
        // yoke is read again.
        if (mSupportLocks && mYokeOverridden) {
            sim.set_int(kOverride, 0);
            mYokeOverridden = false;
        }
        mPitchRatio = sim.get_float(kPitch);
    }
    // The flag lets the sound play once per arrival; moving back below the trigger arms it again.
    // It is set without loaded sounds too, so no late sound follows.
    if (mPitchRatio < mUpTrigger) {
        mUpPlayed = false;
    } else if (!mUpPlayed) {
        if (mSoundsLoaded) {
            play_stop(*mUp);
        }
        mUpPlayed = true;
    }
    if (mPitchRatio > mDownTrigger) {
        mDownPlayed = false;
    } else if (!mDownPlayed) {
        if (mSoundsLoaded) {
            play_stop(*mDown);
        }
        mDownPlayed = true;
    }
}

void Elevator::save_state(IDataReceiver& receiver) const
{
    if (mSupportLocks) {
        receiver.set_int("elevator.locks.l", get_adapter().get_int(kLockLeft));
        receiver.set_int("elevator.locks.r", get_adapter().get_int(kLockRight));
    }
}

void Elevator::load_state(const IDataProvider& provider)
{
    if (!mSupportLocks) {
        return;
    }
    const int left = read_lock(provider, "elevator.locks.l");
    const int right = read_lock(provider, "elevator.locks.r");
    if (left >= 0) {
        // Only noted here; update() writes it to the host once the delay has passed.
        mSavedLockLeft = left;
    }
    if (right >= 0) {
        mSavedLockRight = right;
    }
}

bool Elevator::is_running() const
{
    return false;
}

} // namespace ZYR
