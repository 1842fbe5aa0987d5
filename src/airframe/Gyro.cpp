/*
 * Models a gyro's speed from its power sources and plays matching sounds. Each update picks a
 * target from the sources, moves the speed towards it, derives the sign of the change, and then
 * steps a three-phase sound sequence and sets the gain. Speed is worked out before the sounds are
 * loaded, so the instruments' readings don't depend on the sound files. The sources are kept as
 * bare pointers and must outlive the gyro.
 */
#include "airframe/Gyro.h"

#include <algorithm>

#include "airframe/SoundLoader.h"
#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// A source has to exceed this ratio to count as power, both for the sounds and for the target
// speed.
const float kPowered = 0.1f;
const float kRunDownFactor = 20.0f;

} // namespace

Gyro::Gyro(ISimAdapter& adapter, float spinup_s, const char* id, const char* name)
    : System(adapter)
    , mSpinup(spinup_s)
    , mGainCurve(Points{{200, 1}, {1000, 0}})
{
    set_id(id ? id : "");
    set_name(name ? name : "");
}

Gyro::~Gyro()
{
    unload_sounds();
}

void Gyro::add_power_source(const IRatioProvider& source)
{
    mSources.push_back(&source);
}
void Gyro::set_gyrosound_gain(float gain)
{
    mSoundGain = gain;
}
void Gyro::set_gyrosound_max_engine_rpm(float rpm)
{
    mSoundEngineRads = Helpers::rpm_to_rads(rpm);
}
unsigned Gyro::get_number() const
{
    return 0;
}
float Gyro::get_gyro_speed_ratio() const
{
    return mSpeed;
}
int Gyro::get_gyro_speed_derivative_sign() const
{
    return mDerivative;
}

bool Gyro::is_running() const
{
    for (const IRatioProvider* source : mSources) {
        if (source->get_ratioprovider_value() > kPowered) {
            return true;
        }
    }
    return false;
}

// Does nothing unless all three sounds were loaded, so the pointers used here are not null.
void Gyro::unload_sounds()
{
    if (!mSoundsLoaded) {
        return;
    }
    for (auto& sound : mSounds) {
        sound->stop();
        sound.reset();
    }
    mSoundsLoaded = false;
}

void Gyro::on_disable()
{
    System::on_disable();
    unload_sounds();
}

// Phase 0 waits for power, phase 1 plays the spin-up, and phase 2 waits for power to go. The
// caller must have all three sounds loaded, as they are dereferenced at once.
void Gyro::step_sounds(bool powered)
{
    ISound& up = *mSounds[UP];
    ISound& loop = *mSounds[LOOP];
    ISound& down = *mSounds[DOWN];
    switch (mPhase) {
        case 0:
            if (powered) {
                if (down.is_playing()) {
                    // Mirrors the position so the pitch carries on: a run-down stopped at 0.25 of
                    // its length sets the spin-up to 0.75.
                    up.set_current_offset_ratio(1.0f - down.get_current_offset_ratio());
                    down.stop();
                }
                if (!up.is_playing()) {
                    up.play(false);
                    mPhase = 1;
                }
            }
            break;
        case 1:
            if (!powered && up.is_playing()) {
                // Power lost at 0.3 of the spin-up sets the run-down to 0.7; phase 2 starts that
                // sound on the next call.
                down.set_current_offset_ratio(1.0f - up.get_current_offset_ratio());
                up.stop();
                mPhase = 2;
            }
            if (!up.is_playing() || up.get_current_offset_ratio() > 0.999f) {
                loop.play(true);
                up.stop();
                mPhase = 2;
            }
            break;
        default:
            if (!powered && !down.is_playing()) {
                down.play(false);
                loop.stop();
                mPhase = 0;
            }
            break;
    }
}

void Gyro::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    const bool powered = is_running();
    float target = 0.0f;
    // A failed gyro keeps target 0 and runs down even with its supply on.
    if (!is_failing()) {
        for (const IRatioProvider* source : mSources) {
            const float value = source->get_ratioprovider_value();
            if (value > kPowered) {
                target = std::max(target, value);
            }
        }
    }
    if (dt > 0.0f) {
        // Without a spin-up time the gyro is at its target at once.
        if (target > mSpeed) {
            // With a spin-up time of 10 s, a step of 0.1 s adds 0.01 here, while the run-down
            // below takes off 0.0005.
            mSpeed = mSpinup > 0.0f ? mSpeed + dt / mSpinup : target;
        } else if (mSpeed > target) {
            mSpeed = mSpinup > 0.0f ? mSpeed - dt / (kRunDownFactor * mSpinup) : target;
        }
    }
    // Has to come before the previous speed is overwritten, or the sign would be 0 each time.
    mDerivative = mSpeed > mPreviousSpeed ? 1 : (mSpeed < mPreviousSpeed ? -1 : 0);
    mPreviousSpeed = mSpeed;
    // A negative count means not yet read; the host is asked once and the answer kept.
    if (mEngineCount < 0) {
        mEngineCount = Helpers::engine_count(sim);
    }
    if (!mSoundsLoaded) {
        const char* const files[SOUNDS] = {"gyroUp.wav", "gyroLoop.wav", "gyroDn.wav"};
        bool loaded = true;
        for (int i = 0; i < SOUNDS; ++i) {
            // If one file fails to load, the flag stays false and the next update tries all three
            // again.
            mSounds[i] = SoundLoader::load(sim, files[i], EQUALIZER_INTERNAL);
            if (!mSounds[i]) {
                loaded = false;
                break;
            }
            SoundLoader::place(sim, mSounds[i].get(), get_x(), get_y(), get_z());
            mSounds[i]->set_rolloff_factor(2.0f);
        }
        mSoundsLoaded = loaded;
    }
    if (!mSoundsLoaded) {
        return;
    }
    step_sounds(powered);
    float gain = 0.0f;
    if (!sim.is_sim_paused()) {
        float rpm = 0.0f;
        for (int i = 0; i < mEngineCount; ++i) {
            rpm = std::max(rpm, Helpers::rads_to_rpm(sim.get_float(DataId::flightmodel_engine_engn_tacrad, i)));
        }
        // The fastest engine sets the masking: the curve gives full gain at 200 rpm and silence at
        // 1000.
        gain = mGainCurve.get_y_value(rpm) * mSoundGain *
            Helpers::limit_between(sim.get_float(DataId::operation_sound_fan_volume_ratio), 0.0f, 1.0f);
    }
    for (auto& sound : mSounds) {
        sound->set_gain(gain);
        sound->update(dt);
    }
}

} // namespace ZYR
