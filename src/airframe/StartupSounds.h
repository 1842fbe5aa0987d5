#pragma once

#include <array>
#include <memory>
#include <vector>

#include "airframe/RandomSequence.h"
#include "core/system/System.h"

namespace ZYR {

class Cylinders;
class ICombustionDataProvider;
class ISound;

// The irregular pops of an engine that is being cranked, and its crackle as it catches.
class StartupSounds : public System
{
public:
    StartupSounds(ISimAdapter& adapter, const Cylinders& cylinders);
    ~StartupSounds() override;

    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;

    // Kept by reference; the engine models add their starting behaviour.
    void add_combustion_data_provider(const ICombustionDataProvider& provider);
    void set_gain(float gain);

private:
    static constexpr int SOUND_COUNT = 6;

    void load();
    // False when the drawn sound still plays.
    bool pop(float volume);

    std::vector<const ICombustionDataProvider*> mProviders;
    const Cylinders& mCylinders;
    bool mLoaded = false;
    std::array<std::unique_ptr<ISound>, SOUND_COUNT> mSounds;
    float mNextCrankingPopTime = -1000.0f;
    float mNextCatchingPopTime = -1000.0f;
    float mCatchTime = -1000.0f;
    int mLastIndex = -1;
    float mGain = 0.2f;
    RandomSequence mRandom;
};

} // namespace ZYR
