#pragma once
#include <array>
#include <memory>

#include "airframe/LandingGear.h"
#include "core/IRatioProvider.h"

namespace ZYR {

class IRunnable;
class ISound;
class IValueUpdater;

// A retractable gear: follows the host's deployment, stays where it is while
// unpowered, is moved by an emergency extension, and sounds its wind and travel.
class RetractableLandingGear : public LandingGear, public IRatioProvider
{
public:
    explicit RetractableLandingGear(ISimAdapter& adapter);
    ~RetractableLandingGear() override;

    void set_windsound_gain(float gain);
    void set_windsound_speeds(float min_kias, float max_kias);
    void set_transitionsound_gain(float gain);
    void set_transitionsound_rolloff_factor(float factor);
    void set_power_source(const IRatioProvider& power);
    void set_manual_extension_valueupdater(const IValueUpdater& updater, const IRunnable& runnable);

    // 1 until the host has been read (gear down), then the mean of the three gears.
    float get_landing_gear_deploy_ratio() const;
    bool is_deploying() const;
    bool is_gear_handle_down() const;
    bool has_power() const;

    void update(float dt) override;
    bool is_running() const override;
    void overhaul() override;
    void load_sounds() override;
    void unload_sounds() override;
    float get_ratioprovider_value() const override;

private:
    void play_transition(ISound& sound, float ground_volume);

    const IRatioProvider* mPower = nullptr;
    const IValueUpdater* mManualUpdater = nullptr;
    const IRunnable* mManualRunnable = nullptr;
    bool mTransitionStarted = false;
    float mWindGain = 1.0f;
    std::array<float, 3> mDeploy{{-1.0f, -1.0f, -1.0f}};
    float mWindMinKias = 0.0f;
    float mWindMaxKias = 200.0f;
    float mTransitionGain = 1.0f;
    float mTransitionRolloff = 3.0f;
    float mReplaySettle = 0.0f;
    std::unique_ptr<ISound> mWind;
    std::unique_ptr<ISound> mUp;
    std::unique_ptr<ISound> mDown;
};

} // namespace ZYR
