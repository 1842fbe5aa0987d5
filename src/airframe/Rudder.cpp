/*
 * Drives the heading control during a walk-around, either sweeping it or bringing it back to
 * centre, and knocks at the excursion limit. start_walkaround overrides the joystick's heading
 * axis and end_walkaround releases it, so a start needs its matching end. Outside that pair update
 * does nothing.
 */
#include "airframe/Rudder.h"

#include <algorithm>
#include <cmath>

#include "airframe/SoundLoader.h"
#include "core/Random.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const DataId kHeading = DataId::cockpit2_controls_yoke_heading_ratio;

} // namespace

Rudder::Rudder(ISimAdapter& adapter)
    : System(adapter)
{
    set_name("Rudder");
}

Rudder::~Rudder() = default;

void Rudder::start_walkaround()
{
    mInWalkaround = true;
    get_adapter().set_int(DataId::operation_override_override_joystick_heading, 1);
    get_adapter().set_float(kHeading, 0.0f);
    mHeadingRatio = 0.0f;
}

void Rudder::end_walkaround()
{
    get_adapter().set_int(DataId::operation_override_override_joystick_heading, 0);
    get_adapter().set_float(kHeading, 0.0f);
    mHeadingRatio = 0.0f;
    mInWalkaround = false;
}

void Rudder::set_check_movement(bool moving)
{
    mCheckMovement = moving;
}
void Rudder::set_maximum_check_excursion_ratio(float ratio)
{
    mMaxExcursion = ratio;
}
void Rudder::set_sounds_gain(float gain)
{
    mSoundsGain = gain;
}

void Rudder::on_disable()
{
    System::on_disable();
    // The flag is set only with a non-null mStop, so it also guards the pointer.
    if (mSoundsLoaded) {
        mStop->stop();
        mStop.reset();
        mSoundsLoaded = false;
    }
}

void Rudder::update(float dt)
{
    if (!mInWalkaround) {
        return;
    }
    if (!mSoundsLoaded) {
        mStop = SoundLoader::load(get_adapter(), "rudder_1.wav", EQUALIZER_EXTERNAL);
        mSoundsLoaded = mStop != nullptr;
    }
    if (mCheckMovement) {
        // The speed scales with the excursion: centre to stop takes half a second whatever the
        // limit is.
        mHeadingRatio += 2.0f * dt * mMaxExcursion * static_cast<float>(mSweepDirection);
        // The direction is assigned, not flipped, so a ratio still beyond the limit on the next
        // frame cannot turn outward again.
        if (mHeadingRatio >= mMaxExcursion) {
            mSweepDirection = -1;
        } else if (mHeadingRatio <= -mMaxExcursion) {
            mSweepDirection = 1;
        }
    } else if (mHeadingRatio < -0.1f) {
        // Never past the centre: a long frame would swing it from side to side for good.
        mHeadingRatio = std::min(mHeadingRatio + 5.0f * dt, 0.0f);
    } else if (mHeadingRatio > 0.1f) {
        mHeadingRatio = std::max(mHeadingRatio - 5.0f * dt, 0.0f);
    } else {
        mHeadingRatio = 0.0f;
    }
    get_adapter().set_float(kHeading, mHeadingRatio);
    // Leaving the stop rearms the knock, which gives one knock per arrival.
    if (std::fabs(mHeadingRatio) < mMaxExcursion) {
        mStopSoundPlayed = false;
    } else if (!mStopSoundPlayed) {
        if (mSoundsLoaded) {
            // The draw of 0 to 49 adds at most 0.098 to the gain, and below it spreads the pitch
            // from 0.95 to 0.999.
            mStop->set_gain(mSoundsGain + static_cast<float>(Random::draw() % 50) * 0.1f / 50.0f);
            mStop->set_pitch(0.95f + static_cast<float>(Random::draw() % 50) * 0.05f / 50.0f);
            mStop->play(false);
        }
        mStopSoundPlayed = true;
    }
}

bool Rudder::is_running() const
{
    return false;
}

} // namespace ZYR
