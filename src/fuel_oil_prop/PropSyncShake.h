#pragma once

#include <memory>

#include "core/IActivated.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class ISound;
class PropGovernor;

// The slow beat of two unsynchronised propellers of a twin: a looping sound that pulses
// with their speed difference and fades as they come together, quieter and shifted in pitch
// with the camera outside. Also the speed each engine's propeller indication shows.
class PropSyncShake : public IUpdate, public IActivated, public ISystemVisitable
{
public:
    PropSyncShake(ISimAdapter& adapter, const PropGovernor& left, const PropGovernor& right, float min_rpm,
                  float max_rpm);
    ~PropSyncShake() override;

    void update(float dt) override;
    void on_disable() override;
    void on_enable() override;
    void accept(ISystemVisitor& visitor) override;

    void set_sound_gain(float gain);
    void set_min_max_pitch(float min, float max);
    // Both at their mean while close together, each its own when far apart; 0 beyond engine 1.
    float get_current_rpm(unsigned engine) const;

private:
    // The whole rpm between the two propellers.
    float rpm_difference() const;
    void release_sound();

    ISimAdapter& mAdapter;
    const PropGovernor& mLeftGovernor;
    const PropGovernor& mRightGovernor;
    std::unique_ptr<ISound> mBeatSound;
    bool mSoundCreated = false;
    float mMinRadsec;
    float mMaxRadsec;
    float mMinPitch = 0.5f;
    float mMaxPitch = 1.0f;
    float mSoundGain = 1.0f;
    float mBeatPhase = 0.0f;
    float mMaxRpmDifference = 400.0f;
    float mLastCameraDistance = 0.0f;
};

} // namespace ZYR
