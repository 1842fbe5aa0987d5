#pragma once

#include <memory>
#include <vector>

#include "core/IValueProvider.h"
#include "core/system/System.h"
#include "host/DataId.h"
#include "host/ISimAdapter.h"

namespace ZYR {

class Cylinders;
class IRatioProvider;
class IValueUpdater;
class ISound;
class LinearInterpolation;

// The electric starter of one piston engine: cranks while powered and engaged and
// the engine is slow, loses torque when overheated, and takes over the host's
// starter commands. Its value is the cranking power it adds to the engine.
class Starter : public System, public IValueProvider
{
public:
    Starter(ISimAdapter& adapter, unsigned engine_number);
    ~Starter() override;

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;
    void overhaul() override;
    float get_valueprovider_value() const override;

    void load_sounds();
    void unload_sounds();
    ISimAdapter::CommandResult engage_on_command(ISimAdapter::CommandPhase phase, int engine);

    void set_engaged(bool engaged);
    void set_force_ignition(bool force);
    void set_max_rads(float rads);
    void set_sound_pitch_correction(float correction);
    void set_sound_gain_correction(float correction);
    void set_speed_updater(const IValueUpdater& updater);
    void add_power_source(const IRatioProvider& source);

    unsigned get_engine_number() const;
    float get_rpm_ratio() const;
    float get_overheat_ratio() const;
    bool is_engaged() const;
    // The engine's speed is then taken from these cylinders (of the same engine), so that it
    // follows their hold within a frame. Not owned.
    void set_speed_source(const Cylinders& cylinders);
    DataId get_failure_id() const;

private:
    float engine_rads() const;
    float max_power() const;
    // Whether the starter would turn an engine at omega rad/s, its sources' power aside.
    bool is_engaged_at(float omega) const;
    void update_sounds(float dt, float factor);

    unsigned mEngineNumber;
    std::vector<const IRatioProvider*> mPowerSources;
    const IValueUpdater* mSpeedUpdater = nullptr;
    const Cylinders* mSpeedSource = nullptr;
    float mCoolRatio = 1.0f;
    float mMaxRads;
    std::unique_ptr<LinearInterpolation> mCrankingCurve;
    float mCrankingPower = 0.0f;
    bool mEngaged = false;
    bool mForceIgnition = true;
    float mSoundPitchCorrection = 1.0f;
    float mSoundGainCorrection = 1.0f;
    float mRpmRatio = 0.0f;
    std::unique_ptr<ISound> mStartSound;
    std::unique_ptr<ISound> mRunningSound;
    std::unique_ptr<ISound> mStopSound;
    bool mSoundsLoaded = false;
    bool mSoundsStopped = false;
    int mSoundState = 0;
    unsigned mEngageCommandHandle = 0;
    unsigned mAllStartersCommandHandle = 0;
};

} // namespace ZYR
