#pragma once

#include <memory>

#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class ISimCamera;
class ISound;

// The shudder of the airframe while an engine passes through a speed band, heard at
// the listener, with one gain on the way up and another on the way down.
class FuselageResonanceSound : public IUpdate
{
public:
    // engine: 0-based.
    FuselageResonanceSound(unsigned engine, const ISimAdapter& adapter, const ISimCamera& camera);
    FuselageResonanceSound(const FuselageResonanceSound&) = delete;
    FuselageResonanceSound& operator=(const FuselageResonanceSound&) = delete;

    void update(float dt) override;
    ~FuselageResonanceSound() override;

    void set_resonance_min_rpm(float rpm);
    void set_resonance_max_rpm(float rpm);
    // Below the band (start-up) and above it (shut-down).
    void set_resonance_startup_gain(float gain);
    void set_resonance_shutdown_gain(float gain);

private:
    const ISimAdapter& mAdapter;
    const ISimCamera& mCamera;
    unsigned mEngine;
    std::unique_ptr<ISound> mSound;
    bool mLoaded = false;
    float mLowerRads;
    float mUpperRads;
    float mStartupGain = 1.0f;
    float mShutdownGain = 1.0f;
};

} // namespace ZYR
