#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "airframe/RandomSequence.h"
#include "core/IActivated.h"
#include "core/IUpdate.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;
class ISound;
class LinearInterpolation;

// The metallic ticking of a hot engine after shut-down: faster the hotter the heads,
// likelier a few minutes after the engine stopped, on the wall clock.
class EngineCoolingSounds : public IUpdate, public IActivated
{
public:
    // x, y, z: the engine's place in aircraft coordinates.
    EngineCoolingSounds(ISimAdapter& adapter, const Cylinders& cylinders, float x, float y, float z);
    EngineCoolingSounds(const EngineCoolingSounds&) = delete;
    EngineCoolingSounds& operator=(const EngineCoolingSounds&) = delete;

    void update(float dt) override;
    ~EngineCoolingSounds() override;
    // Stops and releases every sound; the next update loads them again.
    void on_disable() override;
    void on_enable() override;

    // The wall clock, seconds since the epoch; an empty function restores the real one. For tests.
    static void set_time_source(std::function<double()> source);

private:
    static constexpr int SOUND_COUNT = 10;

    void load();
    static double now();

    static std::function<double()> mTimeSource;

    ISimAdapter& mAdapter;
    const Cylinders& mCylinders;
    std::vector<std::unique_ptr<ISound>> mSounds;
    std::unique_ptr<LinearInterpolation> mTickInterval;
    std::unique_ptr<LinearInterpolation> mTickProbability;
    bool mTicking = false;
    bool mEngineWasRunning = false;
    double mNextTickTime = 0.0;
    double mShutdownTime = 0.0;
    float mX;
    float mY;
    float mZ;
    int mLastIndex = 0;
    RandomSequence mRandom;
};

} // namespace ZYR
