/*
 * Turns a polled ratio into one-shot sounds by comparing each update's value with the one before.
 * update creates absent sounds through create, advances them, and on an edge hands over pitch and
 * gain. Creation is lazy, so the equalizer and the rolloff factor must be set before the first
 * update after construction or on_disable, while a new position also reaches live sounds. The
 * factories build a value, a ratio on top of it and a sound that takes ownership of both.
 */
#include "airframe/RatioTriggeredSound.h"

#include "helpers/Helpers.h"

#include "airframe/SoundLoader.h"
#include "core/system/DatarefValueProvider.h"
#include "core/system/SimulationState.h"
#include "core/ValueToRatioProvider.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

// The falling edge of a single sound plays it this much lower.
constexpr float OFF_PITCH_FACTOR = 0.85f;

} // namespace

RatioTriggeredSound::RatioTriggeredSound(const ISimAdapter& adapter, const char* path, const IRatioProvider& trigger)
    : mAdapter(adapter)
    , mTrigger(trigger)
    , mOnPath(path != nullptr ? path : "")
{
}

RatioTriggeredSound::RatioTriggeredSound(const ISimAdapter& adapter, const char* path_on, const char* path_off,
                                         const IRatioProvider& trigger)
    : RatioTriggeredSound(adapter, path_on, trigger)
{
    mHasOff = path_off != nullptr;
    mOffPath = mHasOff ? path_off : "";
}

RatioTriggeredSound::~RatioTriggeredSound() = default;

std::unique_ptr<RatioTriggeredSound> RatioTriggeredSound::from_int_dataref(const ISimAdapter& adapter, const char* path,
                                                                           DataId id, int off_value, int on_value)
{
    return from_int_v_dataref(adapter, path, id, -1, off_value, on_value);
}

std::unique_ptr<RatioTriggeredSound> RatioTriggeredSound::from_int_v_dataref(const ISimAdapter& adapter,
                                                                             const char* path, DataId id, int index,
                                                                             int off_value, int on_value)
{
    auto value = std::make_unique<DatarefValueProvider>(adapter, id, false);
    value->set_array_index(index < 0 ? -1 : index);
    // Equal values make a step at that value.
    std::unique_ptr<IRatioProvider> ratio = ValueToRatioProvider::from_linear_interpolation(
        *value, {{static_cast<float>(off_value), 0.0f}, {static_cast<float>(on_value), 1.0f}});
    std::unique_ptr<RatioTriggeredSound> sound(new RatioTriggeredSound(adapter, path, *ratio));
    // The sound already refers to the ratio. Moving the pointers leaves the objects at their
    // addresses, and without these two lines both would be destroyed on return.
    sound->mOwnedValue = std::move(value);
    sound->mOwnedTrigger = std::move(ratio);
    return sound;
}

void RatioTriggeredSound::on_enable() {}

void RatioTriggeredSound::on_disable()
{
    // mPrevious is kept, so a ratio that crosses an edge while disabled sounds on the next update.
    if (mOnSound) {
        mOnSound->stop();
        mOnSound.reset();
    }
    if (mOffSound) {
        mOffSound->stop();
        mOffSound.reset();
    }
}

void RatioTriggeredSound::set_equalizer_type(EqualizerType type)
{
    mEqualizer = type;
}

void RatioTriggeredSound::set_position(const ISimCamera& camera, float x, float y, float z)
{
    mCamera = &camera;
    mX = x;
    mY = y;
    mZ = z;
    if (mOffSound) {
        mOffSound->set_position(camera, x, y, z);
    }
    if (mOnSound) {
        mOnSound->set_position(camera, x, y, z);
    }
}

void RatioTriggeredSound::set_pitch(float pitch)
{
    mPitch = pitch;
}

void RatioTriggeredSound::set_gain(float gain)
{
    // Read at the next edge; a sound already playing keeps its gain.
    mGain = gain;
}

void RatioTriggeredSound::set_rolloff_factor(float factor)
{
    mRolloffFactor = factor;
}

void RatioTriggeredSound::set_gain_when_engines_on(float gain)
{
    mGainEnginesOn = gain;
}

std::unique_ptr<ISound> RatioTriggeredSound::create(const std::string& path) const
{
    std::unique_ptr<ISound> sound = SoundLoader::load_path(mAdapter, path.c_str(), mEqualizer);
    // The rolloff factor is applied only together with a position, so it has no effect until
    // set_position has supplied a camera.
    if (sound && mCamera != nullptr) {
        sound->set_position(*mCamera, mX, mY, mZ);
        sound->set_rolloff_factor(mRolloffFactor);
    }
    return sound;
}

float RatioTriggeredSound::engine_factor() const
{
    // Written as a negation so that NaN also gives the neutral factor 1.
    if (!(mGainEnginesOn < 1.0f)) {
        return 1.0f;
    }
    const int engines = Helpers::engine_count(mAdapter);
    for (int i = 0; i < engines; ++i) {
        if (mAdapter.get_int(DataId::flightmodel_engine_engn_running, i) > 0) {
            return mGainEnginesOn;
        }
    }
    return 1.0f;
}

void RatioTriggeredSound::play_on(float pitch, float gain)
{
    // A sound still playing is not restarted, so with a single sound a quick fall after a rise
    // stays silent.
    if (!mOnSound || mOnSound->is_playing()) {
        return;
    }
    mOnSound->set_pitch(pitch);
    mOnSound->set_gain(gain);
    mOnSound->play(false);
}

void RatioTriggeredSound::update(float dt)
{
    if (!mOnSound) {
        mOnSound = create(mOnPath);
    }
    if (mHasOff && !mOffSound) {
        mOffSound = create(mOffPath);
    }
    const float f = engine_factor();
    const float r = mTrigger.get_ratioprovider_value();
    // A move from 0.4 to 1 is a rise and one from 0.5 to 0 a fall; from 1 to 0.5 is neither.
    // mPrevious starts at 0, so a ratio already at 1 sounds on the first update.
    const bool rise = mPrevious < 1.0f && r >= 1.0f;
    const bool fall = mPrevious > 0.0f && r <= 0.0f;
    if (mOnSound) {
        mOnSound->update(dt);
    }
    if (mOffSound) {
        mOffSound->update(dt);
    }
    // An edge while paused or replaying is passed over, not kept for later.
    if (!SimulationState::is_halted(mAdapter)) {
        const float gain = SoundLoader::finite_or(f * mGain, 0.0f);
        if (rise) {
            play_on(mPitch, gain);
        } else if (mOffSound && mOffSound->is_loaded()) {
            if (fall && !mOffSound->is_playing()) {
                mOffSound->set_pitch(mPitch);
                mOffSound->set_gain(gain);
                mOffSound->play(false);
            }
        } else if (fall) {
            play_on(OFF_PITCH_FACTOR * mPitch, gain);
        }
    }
    // Stored even while halted, which is what discards those edges.
    mPrevious = r;
}

} // namespace ZYR
