#pragma once
#include <array>
#include <memory>

#include "core/system/System.h"

namespace ZYR {

class ISound;

// The ailerons' stop sounds, and the walk-around check that sweeps the yoke.
class Aileron : public System
{
public:
    explicit Aileron(ISimAdapter& adapter);
    ~Aileron() override;

    void start_walkaround();
    void end_walkaround();
    void set_check_movement(bool moving);
    float get_roll_ratio() const { return mRollRatio; }

    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

private:
    // Wing +x: stop sounds 1 and 2; wing -x: 1 and 2.
    enum SoundId {
        RIGHT_1,
        RIGHT_2,
        LEFT_1,
        LEFT_2,
        SOUNDS
    };

    bool mInWalkaround = false;
    bool mCheckMovement = false;
    bool mSoundsLoaded = false;
    float mRollRatio = 0.0f;
    float mPreviousRollRatio = 0.0f;
    int mSweepDirection = -1;
    std::array<std::unique_ptr<ISound>, SOUNDS> mSounds;
};

} // namespace ZYR
