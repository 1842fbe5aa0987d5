#pragma once

#include <memory>
#include <string>

#include "core/IActivated.h"
#include "core/IUpdate.h"
#include "host/DataId.h"
#include "host/ISoundAdapter.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;
class ISimCamera;
class ISound;
class IValueProvider;

// One-shot sounds on the edges of a ratio: one when it reaches 1 and, when it falls
// back to 0, a second one or the first at a lower pitch.
class RatioTriggeredSound : public IUpdate, public IActivated
{
public:
    RatioTriggeredSound(const ISimAdapter& adapter, const char* path, const IRatioProvider& trigger);
    RatioTriggeredSound(const ISimAdapter& adapter, const char* path_on, const char* path_off,
                        const IRatioProvider& trigger);
    RatioTriggeredSound(const RatioTriggeredSound&) = delete;
    RatioTriggeredSound& operator=(const RatioTriggeredSound&) = delete;

    void update(float dt) override;
    ~RatioTriggeredSound() override;
    void on_enable() override;
    // Stops and releases both sounds; the next update makes them again.
    void on_disable() override;

    void set_equalizer_type(EqualizerType type);
    // Applied at once to the sounds that exist.
    void set_position(const ISimCamera& camera, float x, float y, float z);
    void set_pitch(float pitch);
    void set_gain(float gain);
    void set_rolloff_factor(float factor);
    // The gain factor while any engine runs; only values below 1 act.
    void set_gain_when_engines_on(float gain);

    // A click when the int item moves from the off value to the on value, and a lower one back.
    static std::unique_ptr<RatioTriggeredSound> from_int_dataref(const ISimAdapter& adapter, const char* path,
                                                                 DataId id, int off_value, int on_value);
    // The same on one element of an array item; a negative index reads the scalar.
    static std::unique_ptr<RatioTriggeredSound> from_int_v_dataref(const ISimAdapter& adapter, const char* path,
                                                                   DataId id, int index, int off_value, int on_value);

private:
    std::unique_ptr<ISound> create(const std::string& path) const;
    float engine_factor() const;
    void play_on(float pitch, float gain);

    const ISimAdapter& mAdapter;
    const IRatioProvider& mTrigger;
    const ISimCamera* mCamera = nullptr;
    std::unique_ptr<IRatioProvider> mOwnedTrigger;
    std::unique_ptr<IValueProvider> mOwnedValue;
    std::unique_ptr<ISound> mOnSound;
    std::unique_ptr<ISound> mOffSound;
    std::string mOnPath;
    std::string mOffPath;
    bool mHasOff = false;
    EqualizerType mEqualizer = EQUALIZER_NONE;
    float mX = 0.0f;
    float mY = 0.0f;
    float mZ = 0.0f;
    float mPrevious = 0.0f;
    float mPitch = 1.0f;
    float mGain = 1.0f;
    float mRolloffFactor = 1.0f;
    float mGainEnginesOn = 1.0f;
};

} // namespace ZYR
