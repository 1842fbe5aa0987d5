#pragma once

#include <memory>
#include <vector>

#include "core/system/System.h"

namespace ZYR {

class IPropellerStopAngleProvider;
class ISound;
class Starter;

// The engine's own rotation angle for the 3-D propeller: it follows the host while the
// engine turns, and on the ground a stopping engine coasts through the compression of its
// cylinders, swings elastically onto a dead centre and clicks as it passes them.
class PropellerAnimation : public System
{
public:
    PropellerAnimation(unsigned engine_number, ISimAdapter& adapter, const Starter& starter);
    ~PropellerAnimation() override;

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

    void set_propeller_stopangle_provider(const IPropellerStopAngleProvider& provider);
    void set_engine_dead_centers(unsigned count, float first_deg);
    void set_min_speed_rpm(float rpm);
    void set_engine_click_max_rpm(float rpm);
    void set_clicks_gain(float gain);
    unsigned get_engine_number() const;
    float get_engine_rotation_angle() const;
    // The animated speed, rad/s.
    float get_animation_radsec() const;

    void load_sounds();
    void unload_sounds();

private:
    static constexpr int CLICK_COUNT = 4;

    void update_sounds(float dt);

    const Starter& mStarter;
    const IPropellerStopAngleProvider* mStopAngleProvider = nullptr;
    unsigned mEngineNumber;
    float mEngineRadsec = 0.0f;
    int mEngineRunning = 0;
    float mMinSpeedRadsec = 3.0f;
    float mEngineRotationAngle = 0.0f;
    float mLastHostAngle = 0.0f;
    float mAnimationRadsec = 0.0f;
    std::vector<float> mDeadCenters;
    float mSettleTime = 30000.0f;
    float mSettleStartAngle = 0.0f;
    std::unique_ptr<ISound> mClickSounds[CLICK_COUNT];
    int mLastDeadCenter = 0;
    int mNextClickSound = 0;
    bool mSoundsLoaded = false;
    float mClickMaxRadsec = 0.0f;
    float mClicksGain = 1.0f;
};

} // namespace ZYR
