/*
 * Voices the beacon's motor with three sounds and a small state machine. The first update creates
 * them; each later unpaused one steps the machine with power and switch, then gives all three the
 * same gain. If the switch is reversed midway, the opposite sound is set to the mirrored offset,
 * so the motor seems to carry on from its present speed. The helpers skip a null sound, so the
 * states advance without it.
 */
#include "avionics/BeaconLight.h"

#include "helpers/Helpers.h"

#include <algorithm>
#include <cmath>

#include "avionics/PartSounds.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

bool playing(const std::unique_ptr<ISound>& sound)
{
    return sound && sound->is_playing();
}
float offset(const std::unique_ptr<ISound>& sound)
{
    return sound ? sound->get_current_offset_ratio() : 0.0f;
}
void stop(const std::unique_ptr<ISound>& sound)
{
    if (sound) {
        sound->stop();
    }
}
void play(const std::unique_ptr<ISound>& sound, bool loop)
{
    if (sound) {
        sound->play(loop);
    }
}
void seek(const std::unique_ptr<ISound>& sound, float ratio)
{
    if (sound) {
        sound->set_current_offset_ratio(ratio);
    }
}

} // namespace

BeaconLight::BeaconLight(ISimAdapter& adapter, const char* name, DataId switch_id, const IRatioProvider& power)
    : Light(adapter, name, switch_id)
    , mPower(power)
{
}

BeaconLight::~BeaconLight() = default;

void BeaconLight::on_disable()
{
    Light::on_disable();
    stop(mStop);
    stop(mLoop);
    stop(mStart);
}

void BeaconLight::set_sounds_gain(float gain)
{
    mSoundsGain = gain;
}

float BeaconLight::get_current_gain() const
{
    const ISimAdapter& adapter = get_adapter();
    // The engine count is -1 until the first update, and the gain is 0 until then.
    if (mEngineCount < 0 || adapter.get_int(DataId::time_paused) != 0) {
        return 0.0f;
    }
    float fastest = 0.0f;
    for (int engine = 0; engine < mEngineCount; ++engine) {
        fastest = std::max(fastest, adapter.get_float(DataId::flightmodel_engine_engn_tacrad, engine));
    }
    if (fastest > mReferenceSpeed) {
        return 0.1f;
    }
    // With the fastest engine at 55 rad/s this gives 1.1 - 0.5 = 0.6. The 1.1 at standstill
    // exceeds full gain and is limited in update.
    return (1.1f - fastest / 110.0f) * mGainFactor;
}

void BeaconLight::update(float dt)
{
    Light::update(dt);
    ISimAdapter& adapter = get_adapter();
    if (!mSoundsCreated) {
        // Set whatever the outcome, so a sound that could not be created is not tried again on
        // every update.
        mSoundsCreated = true;
        mStart = PartSounds::create_named(adapter, "beacon_on.wav", EQUALIZER_EXTERNAL);
        mLoop = PartSounds::create_named(adapter, "beacon_loop.wav", EQUALIZER_EXTERNAL);
        mStop = PartSounds::create_named(adapter, "beacon_off.wav", EQUALIZER_EXTERNAL);
        for (ISound* sound : {mStart.get(), mLoop.get(), mStop.get()}) {
            if (sound != nullptr) {
                PartSounds::place(adapter, *sound, get_x(), get_y(), get_z());
                sound->set_gain(std::min(1.0f, std::max(0.0f, mSoundsGain)));
            }
        }
    }
    if (mEngineCount < 0) {
        mEngineCount = Helpers::engine_count(adapter);
    }
    if (adapter.is_sim_paused()) {
        for (ISound* sound : {mStart.get(), mLoop.get(), mStop.get()}) {
            if (sound != nullptr) {
                // Mutes without touching the state; the next unpaused update sets the gain again.
                sound->set_gain(0.0f);
            }
        }
        return;
    }
    step_sounds(mPower.get_ratioprovider_value() > 0.0f && adapter.get_int(get_switch_id()) > 0);
    const float gain = get_current_gain() * mSoundsGain;
    // A NaN would pass through min and max unpredictably, so it is replaced by 0 first.
    const float limited = std::isfinite(gain) ? std::min(1.0f, std::max(0.0f, gain)) : 0.0f;
    for (ISound* sound : {mStart.get(), mLoop.get(), mStop.get()}) {
        if (sound != nullptr) {
            sound->set_gain(limited);
            sound->update(dt);
        }
    }
}

// IDLE waits for the switch, STARTING plays the spin-up until it hands over to the loop, and
// TURNING holds the loop until switched off.
void BeaconLight::step_sounds(bool on)
{
    switch (mState) {
        case TURNING:
            if (!on && !playing(mStop)) {
                play(mStop, false);
                stop(mLoop);
                mState = IDLE;
            }
            break;
        case STARTING:
            // Switched off at 0.3 of the spin-up, the stop sound is set to 0.7. The state becomes
            // TURNING, whose next step with the switch still off plays it and returns to IDLE.
            if (!on && playing(mStart)) {
                // Run down from where the spin-up had got to.
                seek(mStop, 1.0f - offset(mStart));
                stop(mStart);
                mState = TURNING;
            }
            // The loop starts just before the spin-up ends, to avoid a gap. A missing start sound
            // counts as finished.
            if (!playing(mStart) || offset(mStart) > 0.999f) {
                play(mLoop, true);
                stop(mStart);
                mState = TURNING;
            }
            break;
        default:
            if (on) {
                // The reverse case: a run-down interrupted at 0.25 sets the start sound to 0.75.
                if (playing(mStop)) {
                    seek(mStart, 1.0f - offset(mStop));
                    stop(mStop);
                }
                if (!playing(mStart)) {
                    play(mStart, false);
                    mState = STARTING;
                }
            }
            break;
    }
}

} // namespace ZYR
