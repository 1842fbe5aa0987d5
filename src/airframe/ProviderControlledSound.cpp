/*
 * Plays one looping sound whose gain and pitch are recalculated in each update from registered
 * providers. The setters only store values; update makes the sound when there is none, and create
 * then applies the placement. A halted simulation, a view in which the sound is switched off, or a
 * gain of 0 stops playback but keeps the sound loaded.
 */
#include "airframe/ProviderControlledSound.h"

#include "airframe/SoundLoader.h"
#include "core/IRatioProvider.h"
#include "core/system/SimulationState.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

ProviderControlledSound::ProviderControlledSound(const ISimAdapter& adapter, const char* path)
    : ProviderControlledSound(adapter, path, EQUALIZER_NONE)
{
}

ProviderControlledSound::ProviderControlledSound(const ISimAdapter& adapter, const char* path, EqualizerType equalizer)
    : mAdapter(adapter)
    , mPath(path != nullptr ? path : "")
    , mEqualizer(equalizer)
{
}

ProviderControlledSound::~ProviderControlledSound() = default;

void ProviderControlledSound::on_enable() {}

// Releasing the sound also lets changed placement values take effect, since only create applies
// them.
void ProviderControlledSound::on_disable()
{
    stop();
    mSound.reset();
}

// Stores the address, so the provider must live as long as updates run.
void ProviderControlledSound::add_gain_provider(const IRatioProvider& provider)
{
    mGainProviders.push_back(&provider);
}

void ProviderControlledSound::add_pitch_provider(const IRatioProvider& provider)
{
    mPitchProviders.push_back(&provider);
}

void ProviderControlledSound::set_internal(bool plays)
{
    mInternal = plays;
}

void ProviderControlledSound::set_external(bool plays)
{
    mExternal = plays;
}

// Replaces the host volume item that scales the gain, by default the engine volume.
void ProviderControlledSound::set_volume_dataref(DataId id)
{
    mVolume = id;
}

void ProviderControlledSound::set_position(const ISimCamera& camera, float x, float y, float z)
{
    mCamera = &camera;
    mX = x;
    mY = y;
    mZ = z;
}

void ProviderControlledSound::set_rolloff_factor(float factor)
{
    mRolloffFactor = factor;
}

void ProviderControlledSound::set_rolloff_start_distance(float distance_m)
{
    mRolloffStartDistance = distance_m;
}

void ProviderControlledSound::set_cone_angles(float heading_deg, float inner_deg, float outer_deg)
{
    mConeHeading = heading_deg;
    mConeInner = inner_deg;
    mConeOuter = outer_deg;
}

void ProviderControlledSound::create()
{
    mSound = SoundLoader::load_path(mAdapter, mPath.c_str(), mEqualizer);
    if (!mSound) {
        return;
    }
    // Without a camera there is no position, and the rolloff settings are left out too.
    if (mCamera != nullptr) {
        mSound->set_position(*mCamera, mX, mY, mZ);
        mSound->set_rolloff_factor(mRolloffFactor);
        mSound->set_rolloff_start_distance(mRolloffStartDistance);
    }
    if (mConeInner > 0.0f) {
        mSound->set_cone_angles(mConeHeading, mConeInner, mConeOuter);
    }
}

void ProviderControlledSound::stop()
{
    if (mSound) {
        mSound->stop();
    }
}

void ProviderControlledSound::update(float dt)
{
    // A load that fails is tried again at the next update.
    if (!mSound) {
        create();
        if (!mSound) {
            return;
        }
    }
    if (SimulationState::is_halted(mAdapter)) {
        stop();
        return;
    }
    const bool external = mAdapter.get_int(DataId::graphics_view_view_is_external) != 0;
    // The view is read each time, so moving between inside and outside stops or restarts the sound
    // at once.
    if ((external && !mExternal) || (!external && !mInternal)) {
        stop();
        return;
    }
    const float volume =
        SoundLoader::finite_or(mAdapter.get_float(mVolume), 0.0f) * SoundLoader::master_volume(mAdapter);
    // Starts at 1, so without providers the volume alone decides. Providers of 0.5 and 0.8 with a
    // total volume of 0.5 give 0.2.
    float gain = 1.0f;
    for (const IRatioProvider* provider : mGainProviders) {
        gain *= provider->get_ratioprovider_value();
    }
    // A product that is not finite becomes 0 and so silences the sound.
    gain = SoundLoader::finite_or(gain * volume, 0.0f);
    // Set before play, so a starting loop begins at the right loudness.
    mSound->set_gain(gain);
    if (gain <= 0.0f) {
        if (mSound->is_playing()) {
            mSound->stop();
        }
        return;
    }
    float pitch = 1.0f;
    for (const IRatioProvider* provider : mPitchProviders) {
        pitch *= provider->get_ratioprovider_value();
    }
    // Unlike the gain, a pitch that is not finite falls back to 1, the normal pitch.
    mSound->set_pitch(SoundLoader::finite_or(pitch, 1.0f));
    if (!mSound->is_playing()) {
        mSound->play(true);
    }
    mSound->update(dt);
}

} // namespace ZYR
