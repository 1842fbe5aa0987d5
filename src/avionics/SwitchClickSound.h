#pragma once

#include <memory>
#include <string>

namespace ZYR {

class IRatioProvider;
class ISimAdapter;
class ISound;

// One-shot clicks that follow a ratio: the on-sound when it rises to 1, the off-sound
// (without one, the on-sound at pitch 0.85) when it falls to 0. A click still playing
// is not restarted. The sounds are made at the first update.
class SwitchClickSound
{
public:
    SwitchClickSound(const ISimAdapter& adapter, std::string on_path, std::string off_path,
                     const IRatioProvider& ratio);
    ~SwitchClickSound();

    void update(float dt);
    void set_position(float x, float y, float z);
    void set_rolloff_factor(float factor);
    void set_gain(float gain);

private:
    void create();

    const ISimAdapter& mAdapter;
    const IRatioProvider& mRatio;
    std::string mOnPath;
    std::string mOffPath;
    std::unique_ptr<ISound> mOn;
    std::unique_ptr<ISound> mOff;
    bool mCreated = false;
    float mLast = 0.0f;
    float mX = 0.0f;
    float mY = 0.0f;
    float mZ = 0.0f;
    float mRolloff = 1.0f;
    float mGain = 1.0f;
};

} // namespace ZYR
