#pragma once

#include <array>
#include <memory>

#include "airframe/RandomSequence.h"
#include "core/system/System.h"

namespace ZYR {

class IStoichiometricMonitor;
class ISound;

// Random backfire bangs while an engine's mixture is far too rich.
class BackfireSounds : public System
{
public:
    BackfireSounds(ISimAdapter& adapter, const IStoichiometricMonitor& monitor);
    ~BackfireSounds() override;

    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

    // The window of the monitor's average SFC ratio in which it bangs.
    void set_min_stoich_ratio(float ratio);
    void set_max_stoich_ratio(float ratio);
    // The sound layer limits the final gain to 1.
    void set_gain(float gain);
    unsigned get_engine_number() const;

private:
    static constexpr int SOUND_COUNT = 4;

    void load();

    const IStoichiometricMonitor& mMonitor;
    bool mLoaded = false;
    std::array<std::unique_ptr<ISound>, SOUND_COUNT> mSounds;
    float mNextBackfireTime = -1000.0f;
    int mLastIndex = -1;
    float mMinRatio = 4.0f;
    float mMaxRatio = 12.0f;
    float mGain = 1.0f;
    RandomSequence mRandom;
};

} // namespace ZYR
