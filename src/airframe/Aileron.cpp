/*
 * Follows the simulator's roll control and plays sounds when it reaches either stop. During a
 * walkaround it takes over the roll axis and, while the movement check is on, sweeps it back and
 * forth itself. update does the work each frame, including loading the sounds on first use;
 * start_walkaround and end_walkaround take and release the override around it.
 */
#include "airframe/Aileron.h"

#include "airframe/SoundLoader.h"
#include "helpers/Helpers.h"
#include "core/Random.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const DataId kRoll = DataId::cockpit2_controls_yoke_roll_ratio;

} // namespace

Aileron::Aileron(ISimAdapter& adapter)
    : System(adapter)
{
    set_name("Aileron");
}

Aileron::~Aileron() = default;

void Aileron::start_walkaround()
{
    mInWalkaround = true;
    get_adapter().set_int(DataId::operation_override_override_joystick_roll, 1);
    // Gives a random starting deflection around neutral: a draw of 175 leaves 75, which becomes
    // 0.75 and then 0.25.
    mRollRatio = static_cast<float>(Random::draw() % 100) / 100.0f - 0.5f;
    get_adapter().set_float(kRoll, mRollRatio);
}

void Aileron::end_walkaround()
{
    get_adapter().set_int(DataId::operation_override_override_joystick_roll, 0);
    get_adapter().set_float(kRoll, 0.0f);
    mRollRatio = 0.0f;
    mInWalkaround = false;
}

void Aileron::set_check_movement(bool moving)
{
    mCheckMovement = moving;
}

void Aileron::on_disable()
{
    System::on_disable();
    if (mSoundsLoaded) {
        for (auto& sound : mSounds) {
            sound->stop();
            sound.reset();
        }
        // Clearing the flag makes the next update load the sounds again.
        mSoundsLoaded = false;
    }
}

void Aileron::update(float dt)
{
    ISimAdapter& sim = get_adapter();
    if (!mSoundsLoaded) {
        const char* const files[SOUNDS] = {"ailerons_1.wav", "ailerons_2.wav", "ailerons_1.wav", "ailerons_2.wav"};
        bool loaded = true;
        for (int i = 0; i < SOUNDS; ++i) {
            mSounds[i] = SoundLoader::load(sim, files[i], EQUALIZER_EXTERNAL);
            // One missing sound keeps the flag false, so nothing plays and the next update tries
            // the whole set again.
            loaded = loaded && mSounds[i];
            if (mSounds[i]) {
                // Indexes below LEFT_1 are placed at x, the others mirrored at -x.
                SoundLoader::place(sim, mSounds[i].get(), i < LEFT_1 ? get_x() : -get_x(), get_y(), get_z());
            }
        }
        mSoundsLoaded = loaded;
    }
    if (mSoundsLoaded) {
        for (auto& sound : mSounds) {
            sound->update(dt);
        }
    }
    if (mInWalkaround && mCheckMovement) {
        // The rate is 2.0 per second, so a dt of 0.02 moves the ratio by 0.04 and a full sweep
        // from -1 to 1 takes about one second.
        mRollRatio += 2.0f * dt * static_cast<float>(mSweepDirection);
        sim.set_float(kRoll, mRollRatio);
    } else {
        mRollRatio = sim.get_float(kRoll);
    }
    // Without this test, a control held at its stop would restart the sounds every frame.
    const bool changed = !Helpers::float_eq(mRollRatio, mPreviousRollRatio);
    if (mRollRatio >= 1.0f) {
        // Set outside a walkaround too, so a later sweep first moves away from the stop last
        // reached.
        mSweepDirection = -1;
        if (changed && mSoundsLoaded) {
            mSounds[RIGHT_1]->play(false);
            mSounds[LEFT_2]->play(false);
        }
    } else if (mRollRatio <= -1.0f) {
        mSweepDirection = 1;
        if (changed && mSoundsLoaded) {
            mSounds[RIGHT_2]->play(false);
            mSounds[LEFT_1]->play(false);
        }
    }
    mPreviousRollRatio = mRollRatio;
}

bool Aileron::is_running() const
{
    return false;
}

} // namespace ZYR
