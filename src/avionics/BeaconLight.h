#pragma once

#include <memory>

#include "avionics/Light.h"

namespace ZYR {

class ISound;

// The beacon with its motor: a start sound, a loop while it turns and a stop sound,
// quieter as the engines speed up.
class BeaconLight : public Light
{
public:
    BeaconLight(ISimAdapter& adapter, const char* name, DataId switch_id, const IRatioProvider& power);
    ~BeaconLight() override;

    void on_disable() override;
    void update(float dt) override;

    // Multiplies the engine-speed gain; the product is kept within 0..1.
    void set_sounds_gain(float gain);
    // 1.1 with the engines stopped, falling linearly to 0.1 at 110 rad/s; 0 while paused.
    float get_current_gain() const;

private:
    enum SoundState {
        IDLE = 0,
        STARTING = 1,
        TURNING = 2
    };

    void step_sounds(bool on);

    const IRatioProvider& mPower;
    float mSoundsGain = 1.0f;
    float mReferenceSpeed = 110.0f;
    float mGainFactor = 1.0f;
    bool mSoundsCreated = false;
    int mState = IDLE;
    int mEngineCount = -1;
    std::unique_ptr<ISound> mStart;
    std::unique_ptr<ISound> mStop;
    std::unique_ptr<ISound> mLoop;
};

} // namespace ZYR
