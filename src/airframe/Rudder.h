#pragma once
#include <memory>

#include "core/system/System.h"

namespace ZYR {

class ISound;

// The rudder's walk-around check: the plug-in sweeps the pedals and the
// rudder knocks at its stops.
class Rudder : public System
{
public:
    explicit Rudder(ISimAdapter& adapter);
    ~Rudder() override;

    void start_walkaround();
    void end_walkaround();
    void set_check_movement(bool moving);
    void set_maximum_check_excursion_ratio(float ratio);
    void set_sounds_gain(float gain);
    float get_heading_ratio() const { return mHeadingRatio; }

    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

private:
    bool mInWalkaround = false;
    bool mCheckMovement = false;
    float mHeadingRatio = 0.0f;
    bool mSoundsLoaded = false;
    bool mStopSoundPlayed = false;
    float mMaxExcursion = 1.0f;
    float mSoundsGain = 1.0f;
    int mSweepDirection = -1;
    std::unique_ptr<ISound> mStop;
};

} // namespace ZYR
